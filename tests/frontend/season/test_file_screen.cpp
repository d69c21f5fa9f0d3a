// The file screens: the folder listing filtered and sorted, the selection and
// the edit line, OK with "must exist", Cancel, the keys and clicks of the
// view, the headless answers, and the entries drawn inside the list box.
#include "frontend/season/file_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/text.h"
#include "tests/support/tempdir.h"

namespace {

// A filter is known by its index in this table: 0 lists *.ssn, 1 lists *.*. The count 2 is passed
// beside the table at each call, so a filter added here needs those calls changed too.
const FileScreenFilter kFilters[] = {{"Roster files {*.ssn}", "*.ssn"}, {"All files {*.*}", "*.*"}};

// Folders get square brackets, so a single vector comparison checks kind, name and order together.
std::vector<std::string> Names(const FileScreenModel& m) {
  std::vector<std::string> out;
  for (int i = 0; i < m.entryCount; i++) out.push_back(m.entries[i].isFolder ? "[" + std::string(m.entries[i].name) + "]" : m.entries[i].name);
  return out;
}

class FileScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mixed case matters: in plain byte order "Zeta" would come before "alpha", so the
    // expected lists show that sorting disregards case.
    for (const char* d : {"Zeta", "alpha", "alpha/inner"}) dir.MakeDir(d);
    // ".hidden.ssn" fits both filters yet is expected in no list. "alpha/inner.ssn" may appear
    // only once the screen has gone into alpha.
    for (const char* f : {"b.SSN", "A.ssn", "c.plf", "readme.txt", ".hidden.ssn", "alpha/inner.ssn"}) dir.WriteFile(f, "x");
    model = std::make_unique<FileScreenModel>();
  }
  // The script is set outside any one screen object, so it is cleared here or it would answer for
  // screens in later tests.
  void TearDown() override { FileScreen_SetScript(nullptr, nullptr); }
  // Starts the same model afresh, so a test may call it again for each case.
  void Open(int kind, const char* name, int mustExist) {
    FileScreen_Init(model.get(), kind, "Open Custom", kFilters, 2, dir.path().c_str(), name, mustExist);
  }
  TempDir dir;
  std::unique_ptr<FileScreenModel> model;
};

// Each star takes as much as the rest of the pattern allows: in "aXXbYc" the first takes "XX" and
// the second "Y", while "aXXcYb" fails because no c follows the b. An empty pattern matches
// nothing, "*" matches even an empty name, and "*.*" insists on a dot.
TEST(FileScreenPattern, WildcardsMatchWholeNamesWithoutRegardToCase) {
  struct Case {
    const char* patterns;
    const char* name;
    int want;
  } cases[] = {
      {"*.ssn", "Spring.SSN", 1}, {"*.ssn", "Spring.ssnx", 0}, {"*.ssn", "ssn", 0},  {"?.txt", "a.txt", 1},
      {"?.txt", "ab.txt", 0},     {"*.a;*.b", "q.b", 1},       {"*.a;*.b", "q.c", 0}, {"", "x", 0},
      {"*", "", 1},               {"*.*", "noext", 0},         {"a*b*c", "aXXbYc", 1}, {"a*b*c", "aXXcYb", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FileScreen_MatchPattern(c.patterns, c.name), c.want) << c.patterns << " " << c.name;
}

TEST_F(FileScreenTest, ListsFoldersFirstThenMatchingFilesEachInOrder) {
  Open(FILE_SCREEN_OPEN, "", 1);
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"[..]", "[alpha]", "[Zeta]", "A.ssn", "b.SSN"}));
  // Changing the filter reads the listing again by itself; no further call is needed.
  FileScreen_SetFilter(model.get(), 1);
  EXPECT_EQ(Names(*model),
            (std::vector<std::string>{"[..]", "[alpha]", "[Zeta]", "A.ssn", "b.SSN", "c.plf", "readme.txt"}));
  // A pattern as the start name goes in force over the first filter.
  Open(FILE_SCREEN_OPEN, "*.plf;*.txt", 1);
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"[..]", "[alpha]", "[Zeta]", "c.plf", "readme.txt"}));
  // -1 says that a typed pattern is in force and none of the table's filters.
  EXPECT_EQ(model->filter, -1);
  // An unreadable start folder falls back to the current directory.
  FileScreen_Init(model.get(), FILE_SCREEN_OPEN, "t", kFilters, 2, (dir / "missing").c_str(), "", 1);
  EXPECT_NE(std::string(model->folder), dir / "missing");
}

TEST_F(FileScreenTest, SelectionMovesInsideTheListAndFilesFillTheEditLine) {
  Open(FILE_SCREEN_OPEN, "", 1);
  // With nothing selected the position counts as -1, so one step down lands on entry 0.
  FileScreen_MoveSelection(model.get(), 1);
  EXPECT_EQ(model->selected, 0);
  // 0 + 10 is held at the last of the five entries, index 4.
  FileScreen_MoveSelection(model.get(), 10);
  EXPECT_EQ(model->selected, 4);
  EXPECT_STREQ(model->name, "b.SSN");
  FileScreen_Select(model.get(), 1);  // a folder leaves the edit line alone
  EXPECT_STREQ(model->name, "b.SSN");
  FileScreen_MoveSelection(model.get(), -5);
  EXPECT_EQ(model->selected, 0);
  FileScreen_Select(model.get(), -1);
  // Moving up with nothing selected goes to the last entry, not the first.
  FileScreen_MoveSelection(model.get(), -1);
  EXPECT_EQ(model->selected, 4);
  FileScreen_Select(model.get(), 99);  // out of range changes nothing
  EXPECT_EQ(model->selected, 4);
  // The last letter is two bytes in UTF-8. Backspace must remove both, or half a character would
  // stay in the edit line.
  FileScreen_SetName(model.get(), "ab\xc3\xa9");
  FileScreen_Backspace(model.get());
  EXPECT_STREQ(model->name, "ab");
}

TEST_F(FileScreenTest, OkTakesFilesFoldersAndPatternsAndHonoursMustExist) {
  // A backslash separates folders as a slash does, and a full path is taken as it stands, not
  // joined to the open folder. With mustExist 0 the file may be new, but its folder must be there:
  // "nowhere/new" stays pending.
  struct Case {
    int kind, mustExist;
    std::string name;
    int answer;
    std::string chosen;  // with OK
  } cases[] = {
      {FILE_SCREEN_OPEN, 1, "A.ssn", FILE_SCREEN_ANSWER_OK, dir / "A.ssn"},
      {FILE_SCREEN_OPEN, 1, "a.SSN", FILE_SCREEN_ANSWER_OK, dir / "A.ssn"},  // the real spelling
      {FILE_SCREEN_OPEN, 1, "alpha\\inner.ssn", FILE_SCREEN_ANSWER_OK, dir / "alpha/inner.ssn"},
      {FILE_SCREEN_OPEN, 1, dir / "c.plf", FILE_SCREEN_ANSWER_OK, dir / "c.plf"},
      {FILE_SCREEN_OPEN, 1, "new.ssn", FILE_SCREEN_PENDING, ""},
      {FILE_SCREEN_SAVE, 0, "new", FILE_SCREEN_ANSWER_OK, dir / "new"},
      {FILE_SCREEN_SAVE, 0, "nowhere/new", FILE_SCREEN_PENDING, ""},
      {FILE_SCREEN_SAVE, 0, "", FILE_SCREEN_PENDING, ""},
  };
  for (const Case& c : cases) {
    Open(c.kind, "", c.mustExist);
    FileScreen_SetName(model.get(), c.name.c_str());
    EXPECT_EQ(FileScreen_Accept(model.get()), c.answer) << c.name;
    // An answer that stays pending has to leave a notice, so the user learns why the screen did
    // not close.
    if (c.answer == FILE_SCREEN_ANSWER_OK) EXPECT_EQ(std::string(model->chosen), c.chosen) << c.name;
    else EXPECT_NE(model->notice[0], '\0') << c.name;
  }
  // A folder name goes into the folder; a pattern lists by it.
  Open(FILE_SCREEN_OPEN, "", 1);
  FileScreen_SetName(model.get(), "alpha");
  EXPECT_EQ(FileScreen_Accept(model.get()), FILE_SCREEN_PENDING);
  EXPECT_EQ(std::string(model->folder), dir / "alpha");
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"[..]", "[inner]", "inner.ssn"}));
  // Entry 0 is "..", so activating it leads from alpha back to the start folder.
  FileScreen_Activate(model.get(), 0);
  EXPECT_EQ(std::string(model->folder), dir.path());
  FileScreen_SetName(model.get(), "*.txt");
  EXPECT_EQ(FileScreen_Accept(model.get()), FILE_SCREEN_PENDING);
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"[..]", "[alpha]", "[Zeta]", "readme.txt"}));
  // Three folders come first, so index 3 is readme.txt. Activating a file chooses it and accepts
  // it in one step.
  EXPECT_EQ(FileScreen_Activate(model.get(), 3), FILE_SCREEN_ANSWER_OK);
  EXPECT_EQ(std::string(model->chosen), dir / "readme.txt");
}

TEST_F(FileScreenTest, CancelAnswersWithNoPath) {
  // The name given is an existing file, so the empty path below shows that Cancel ignores the edit
  // line.
  Open(FILE_SCREEN_OPEN, "A.ssn", 1);
  FileScreen_Cancel(model.get());
  EXPECT_EQ(model->answer, FILE_SCREEN_ANSWER_CANCEL);
  EXPECT_STREQ(model->chosen, "");
}

TEST_F(FileScreenTest, HeadlessScreensAnswerFromTheScriptOrCancel) {
  // No script is set yet: the screen cancels at once and names its title on stderr.
  CFileScreen none(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, dir.path().c_str(), "*.ssn", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(none.DoModal(), FILE_SCREEN_ANSWER_CANCEL);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Open Custom"), std::string::npos);

  struct Case {
    const char* name;  // null: Cancel
    int mustExist;
    int answer;
  } cases[] = {{"b.ssn", 1, FILE_SCREEN_ANSWER_OK}, {"gone.ssn", 1, FILE_SCREEN_ANSWER_CANCEL},
               {"gone.ssn", 0, FILE_SCREEN_ANSWER_OK}, {nullptr, 0, FILE_SCREEN_ANSWER_CANCEL}};
  for (const Case& c : cases) {
    // The answer has to be in place before DoModal runs. "gone.ssn" passes only with mustExist 0;
    // otherwise the refused name turns into Cancel, as nobody is there to type another.
    FileScreen_SetScriptedAnswer(c.name);
    CFileScreen screen(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, dir.path().c_str(), "*.ssn", c.mustExist);
    EXPECT_EQ(screen.DoModal(), c.answer) << (c.name ? c.name : "cancel");
    EXPECT_EQ(std::string(screen.GetPathName()).empty(), c.answer != FILE_SCREEN_ANSWER_OK);
  }
  // A script that leaves the screen open counts as Cancel.
  FileScreen_SetScript([](FileScreenModel*, void*) -> int { return FILE_SCREEN_PENDING; }, nullptr);
  CFileScreen open(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, dir.path().c_str(), "*.ssn", 1);
  EXPECT_EQ(open.DoModal(), FILE_SCREEN_ANSWER_CANCEL);
}

EventRecord Key(const char* name) {
  EventRecord e = {};
  e.kind = EVENT_KEY_DOWN;
  std::snprintf(e.keyName, sizeof e.keyName, "%s", name);
  return e;
}

EventRecord Mouse(int x, int y) {
  EventRecord e = {};
  e.kind = EVENT_MOUSE_DOWN;
  e.x = x;
  e.y = y;
  e.button = EVENT_BUTTON_LEFT;
  return e;
}

// Aims at the middle of the row, well away from the edges it shares with its neighbours.
int RowY(int row) { return FILE_SCREEN_LIST_Y + row * FILE_SCREEN_ROW_H + FILE_SCREEN_ROW_H / 2; }

TEST_F(FileScreenTest, KeysAndClicksDriveTheModel) {
  // The manual clock lets the test set the time between two clicks to the millisecond.
  Clock_UseManual(1000);
  CFileScreen screen(FILE_SCREEN_SAVE, "Save Season", kFilters, 2, dir.path().c_str(), "", 0);
  FileScreenModel* m = screen.Model();
  EventRecord e = Key("Down");
  screen.HandleEvent(&e);
  screen.HandleEvent(&e);
  EXPECT_EQ(m->selected, 1);
  e = Key("Return");  // a selected folder with an empty name: go in
  screen.HandleEvent(&e);
  EXPECT_EQ(std::string(m->folder), dir / "alpha");
  e = Mouse(FILE_SCREEN_LIST_X + 10, RowY(0));  // ".." twice in time: up again
  screen.HandleEvent(&e);
  // A gap of exactly the limit still counts as a double click; one millisecond more, further down,
  // does not.
  Clock_AdvanceMs(FILE_SCREEN_DOUBLE_CLICK_MS);
  screen.HandleEvent(&e);
  EXPECT_EQ(std::string(m->folder), dir.path());
  e = Mouse(FILE_SCREEN_LIST_X + 10, RowY(3));  // two slow clicks only select
  screen.HandleEvent(&e);
  Clock_AdvanceMs(FILE_SCREEN_DOUBLE_CLICK_MS + 1);
  screen.HandleEvent(&e);
  EXPECT_EQ(std::string(m->folder), dir.path());
  EXPECT_STREQ(m->name, "A.ssn");
  e = Mouse(FILE_SCREEN_FIELD_X + 5, FILE_SCREEN_TYPE_Y + 5);  // the next file type
  screen.HandleEvent(&e);
  EXPECT_EQ(m->filter, 1);
  // "A.ssn" has five characters, so five presses empty the line and "Fall" becomes the whole name.
  for (int i = 0; i < 5; i++) {
    e = Key("Backspace");
    screen.HandleEvent(&e);
  }
  e = {};
  e.kind = EVENT_TEXT;
  std::snprintf(e.text, sizeof e.text, "Fall");
  screen.HandleEvent(&e);
  e = Mouse(FILE_SCREEN_OK_X + 5, FILE_SCREEN_BUTTON_Y + 5);
  screen.HandleEvent(&e);
  EXPECT_EQ(m->answer, FILE_SCREEN_ANSWER_OK);
  // The typed name is used as it is, with no ending added.
  EXPECT_EQ(std::string(screen.GetPathName()), dir / "Fall");

  CFileScreen other(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, dir.path().c_str(), "", 1);
  e = Key("Escape");
  other.HandleEvent(&e);
  EXPECT_EQ(other.Model()->answer, FILE_SCREEN_ANSWER_CANCEL);
  // The clock is shared by the whole program, so later tests need the real one back.
  Clock_UseReal();
}

TEST_F(FileScreenTest, TheListScrollsToKeepTheSelectionInSight) {
  // Adds 30 files to the five entries already listed. Counting from 100 keeps the names equally
  // long, so they sort in number order.
  for (int i = 0; i < 30; i++) dir.WriteFile("s" + std::to_string(100 + i) + ".ssn", "x");
  CFileScreen screen(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, dir.path().c_str(), "", 1);
  EventRecord e = Key("End");
  screen.HandleEvent(&e);
  // End selects the last entry and scrolls just far enough to put it on the bottom row.
  EXPECT_EQ(screen.TopRow(), screen.Model()->entryCount - FILE_SCREEN_ROWS);
  e = Key("Home");
  screen.HandleEvent(&e);
  EXPECT_EQ(screen.TopRow(), 0);
}

// The dark pixels of one row of the list box (its text).
int InkInRow(const Picture& p, int row) {
  int ink = 0;
  // The lower bound is inside and the upper one outside, so neighbouring rows share no pixel.
  for (int y = FILE_SCREEN_LIST_Y + row * FILE_SCREEN_ROW_H; y < FILE_SCREEN_LIST_Y + (row + 1) * FILE_SCREEN_ROW_H; y++)
    for (int x = FILE_SCREEN_LIST_X; x < FILE_SCREEN_LIST_X + FILE_SCREEN_LIST_W; x++) {
      uint32_t c = p.pixels[y * PICTURE_WIDTH + x];
      // Red is read from bits 16 to 23 and blue from the lowest eight; green is not looked at.
      if (((c >> 16) & 0xFF) < 128 && (c & 0xFF) < 160) ink++;
    }
  return ink;
}

TEST_F(FileScreenTest, TheViewDrawsItsEntriesInsideTheListBox) {
  // Stops the test here, since ink counts mean nothing when no text can be drawn.
  ASSERT_EQ(Text_IsAvailable(), 1) << "DejaVu Sans is needed (tools/deps.sh)";
  CFileScreen screen(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, dir.path().c_str(), "", 1);
  auto picture = std::make_unique<Picture>();
  screen.Draw(picture.get());
  const int entries = screen.Model()->entryCount;
  ASSERT_EQ(entries, 5);
  for (int row = 0; row < FILE_SCREEN_ROWS; row++) {
    // Rows past the last entry must have no dark pixel at all, so text spilling down from above
    // would show up.
    if (row < entries) EXPECT_GT(InkInRow(*picture, row), 20) << row;
    else EXPECT_EQ(InkInRow(*picture, row), 0) << row;
  }
  // A longer name takes more ink than a shorter one in the same place.
  EXPECT_GT(InkInRow(*picture, 1), InkInRow(*picture, 0));  // "[alpha]" over "[..]"
}

}  // namespace
