// Saving the season and picking a saved one: the playoff marker refuses a
// name, an existing season is replaced only on Yes and its folder is not
// made again, a new name gets its folder, a folder that cannot be made and
// a writer that fails are reported, the saved folder loads again through
// the roster picker, and the current directory always comes back.
#include "frontend/season/saves.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/season/file_screen.h"
#include "league/season.h"
#include "league/season_context.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "platform/path.h"
#include "tests/support/game_kit.h"
#include "tests/support/season_ptr.h"

namespace {

struct Boxes {
  std::vector<std::string> texts;
  std::vector<int> flags;
  std::deque<int> answers;  // then OK or Yes
};

int Answer(const char* text, const char*, int flags, void* user) {
  Boxes* b = static_cast<Boxes*>(user);
  b->texts.push_back(text);
  b->flags.push_back(flags);
  if (b->answers.empty()) return (flags & 0xF) == MSGBOX_OK ? MSGBOX_ANSWER_OK : MSGBOX_ANSWER_YES;
  int a = b->answers.front();
  b->answers.pop_front();
  return a;
}

bool IsDir(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Cwd() {
  char buf[4096];
  return Path_GetCurrentDir(buf, sizeof buf) > 0 ? buf : "";
}

class Saves : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(GameKit_Enter(&folder_), 1);
    ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats/Rom/Demo"), 1);
  }
  static void TearDownTestSuite() {
    Season_Free(&g_SeasonMode);
    GameKit_Leave(&folder_);
  }
  void SetUp() override {
    kit = folder_.kit->path();
    saves = kit + "/Stats/Saves";
    std::filesystem::create_directories(saves);
    MsgBox_SetPresenter(Answer, &boxes);
    cwd = Cwd();
  }
  void TearDown() override {
    EXPECT_EQ(Cwd(), cwd) << "the current directory came back";
    MsgBox_SetPresenter(nullptr, nullptr);
    FileScreen_SetScript(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);
  }
  // A season saved under name in its own folder, as a save leaves it.
  void SaveAs(const char* name) {
    FileScreen_SetScriptedAnswer(name);
    ASSERT_EQ(Saves_SaveSeason(), 1);
    boxes = Boxes{};
  }
  static GameKitFolder folder_;
  std::string kit, saves, cwd;
  Boxes boxes;
};
GameKitFolder Saves::folder_;

TEST_F(Saves, ANewNameGetsItsFolderWithTheSeasonAndItsMarker) {
  FileScreen_SetScriptedAnswer("Spring");
  EXPECT_EQ(Saves_SaveSeason(), 1);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Season 'Spring' saved sucessfully."});
  EXPECT_EQ(File_Exists((saves + "/Spring/Spring.ssn").c_str()), 1);
  SeasonPtr again = NewSeason();
  EXPECT_EQ(Season_LoadSlot(again.get(), (saves + "/Spring").c_str()), 1);
  EXPECT_EQ(again->numTeams, g_SeasonMode.numTeams);
}

TEST_F(Saves, APlayoffMarkerRefusesTheNameEvenWithoutASeasonOfIt) {
  folder_.kit->WriteFile("Stats/Saves/Fall.plf", "");
  for (const char* name : {"Fall", "Fall.plf"}) {
    boxes = Boxes{};
    FileScreen_SetScriptedAnswer(name);
    EXPECT_EQ(Saves_SaveSeason(), 0) << name;
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"You can't save to this folder because a Playoff has been saved here."});
    EXPECT_FALSE(IsDir(saves + "/Fall"));
  }
}

TEST_F(Saves, AnExistingSeasonIsReplacedOnlyOnYesAndItsFolderIsNotMadeAgain) {
  SaveAs("Old");
  struct Case {
    const char* name;  // as typed or picked on the screen, below the saves folder
    int answer;
    int result;
  } cases[] = {{"Old/Old", MSGBOX_ANSWER_YES, 1}, {"Old/Old.ssn", MSGBOX_ANSWER_YES, 1},
               {"Old/Old", MSGBOX_ANSWER_NO, 0},  {"Old/Old", MSGBOX_ANSWER_CANCEL, 0}};
  for (const Case& c : cases) {
    std::filesystem::remove(saves + "/Old/Players.vr");
    boxes = Boxes{};
    boxes.answers = {c.answer};
    FileScreen_SetScriptedAnswer(c.name);
    EXPECT_EQ(Saves_SaveSeason(), c.result) << c.name << " " << c.answer;
    ASSERT_GE(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "This Season file already exists.  Would you like to replace it?");
    EXPECT_EQ(boxes.flags[0], MSGBOX_YESNOCANCEL);
    EXPECT_EQ(boxes.texts.size(), c.result == 1 ? 2u : 1u);
    if (c.result == 1) {
      EXPECT_EQ(boxes.texts[1], "Season 'Old' saved sucessfully.");
    }
    EXPECT_EQ(File_Exists((saves + "/Old/Players.vr").c_str()), c.result) << "written only on Yes";
    EXPECT_FALSE(IsDir(saves + "/Old/Old")) << "no folder made inside the season";
  }
}

TEST_F(Saves, FailuresAreReportedWithTheName) {
  // A regular file where the folder should be made.
  folder_.kit->WriteFile("Stats/Saves/Blocked", "not a folder");
  FileScreen_SetScriptedAnswer("Blocked");
  EXPECT_EQ(Saves_SaveSeason(), 0);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Couldn't create directory.  Season 'Blocked' did not get saved."});
  // A season the writer refuses.
  boxes = Boxes{};
  int teams = g_SeasonMode.numTeams;
  g_SeasonMode.numTeams = 0;
  FileScreen_SetScriptedAnswer("Empty");
  EXPECT_EQ(Saves_SaveSeason(), 0);
  g_SeasonMode.numTeams = teams;
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Season 'Empty' did not get saved."});
  EXPECT_EQ(File_Exists((saves + "/Empty/Empty.ssn").c_str()), 0);
  // Cancel says nothing and writes nothing.
  boxes = Boxes{};
  FileScreen_SetScriptedAnswer(nullptr);
  EXPECT_EQ(Saves_SaveSeason(), 0);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Saves, TheRosterPickerKeepsTheFolderOfTheChosenMarker) {
  SaveAs("Summer");
  std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "Stats//Rom//Demo");
  struct Case {
    const char* name;  // null: Cancel
    int result;
    std::string path;
  } cases[] = {{nullptr, 0, "Stats//Rom//Demo"},
               {"Summer/None.ssn", 0, "Stats//Rom//Demo"},  // the file must exist
               {"Summer/Summer.ssn", 1, saves + "/Summer"}};
  for (const Case& c : cases) {
    FileScreen_SetScriptedAnswer(c.name);
    EXPECT_EQ(Saves_OpenRosterFile(), c.result);
    EXPECT_EQ(std::string(g_RosterSetPath), c.path);
  }
  SeasonPtr again = NewSeason();
  EXPECT_EQ(Season_LoadSlot(again.get(), g_RosterSetPath), 1);
  EXPECT_TRUE(boxes.texts.empty());
}

// The screens start in the saves folder whatever the current directory's
// spelling, and only the season's own folder changes.
TEST_F(Saves, TheScreensStartInTheSavesFolder) {
  std::string seen;
  FileScreen_SetScript(
      [](FileScreenModel* m, void* user) -> int {
        *static_cast<std::string*>(user) = m->folder;
        return FILE_SCREEN_ANSWER_CANCEL;
      },
      &seen);
  EXPECT_EQ(Saves_SaveSeason(), 0);
  EXPECT_EQ(seen, std::filesystem::weakly_canonical(saves).string());
  seen.clear();
  EXPECT_EQ(Saves_OpenRosterFile(), 0);
  EXPECT_EQ(seen, std::filesystem::weakly_canonical(saves).string());
}

}  // namespace
