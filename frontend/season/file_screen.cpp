/*
 * Draws and runs the modal file screen on top of a FileScreenModel. The FileScreen_ functions
 * change the model; CFileScreen paints it into a Picture, turns clicks and keys into those calls,
 * and itself holds the scroll position, the last click and the background. DoModal repeats this
 * until the model's answer is no longer FILE_SCREEN_PENDING. An installed script answers in place
 * of the player, and then nothing is drawn.
 */
#include "frontend/season/file_screen.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "frontend/frame/main_frame.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {
FileScreenScript g_script = nullptr;
void* g_scriptUser = nullptr;
// Lives as long as the program, because AnswerByName receives a pointer to it long after
// FileScreen_SetScriptedAnswer has returned.
std::string g_scriptedName;

// A null user means a scripted cancel. Any result of FileScreen_Accept other than OK also becomes
// a cancel, as no player is there to correct the name.
int AnswerByName(FileScreenModel* m, void* user) {
  if (user == nullptr) return FILE_SCREEN_ANSWER_CANCEL;
  FileScreen_SetName(m, static_cast<const std::string*>(user)->c_str());
  return FileScreen_Accept(m) == FILE_SCREEN_ANSWER_OK ? FILE_SCREEN_ANSWER_OK : FILE_SCREEN_ANSWER_CANCEL;
}

// Colours of the screen.
const uint32_t kBackdrop = Picture_Rgb(16, 20, 28);
const uint32_t kPanel = Picture_Rgb(40, 48, 64);
const uint32_t kFrame = Picture_Rgb(150, 160, 180);
const uint32_t kTitle = Picture_Rgb(255, 255, 255);
const uint32_t kLabel = Picture_Rgb(200, 205, 215);
const uint32_t kListBack = Picture_Rgb(236, 236, 236);
const uint32_t kListText = Picture_Rgb(20, 20, 20);
const uint32_t kFolderText = Picture_Rgb(30, 60, 130);
const uint32_t kSelectBack = Picture_Rgb(50, 90, 170);
const uint32_t kSelectText = Picture_Rgb(255, 255, 255);
const uint32_t kButton = Picture_Rgb(90, 100, 120);
const uint32_t kNotice = Picture_Rgb(255, 170, 120);

// LIST_H is a whole number of rows, so a click inside the list maps to a row from 0 to
// FILE_SCREEN_ROWS - 1.
enum { TEXT_SIZE = 13, TITLE_SIZE = 16, LIST_H = FILE_SCREEN_ROW_H * FILE_SCREEN_ROWS };

// Clips to the picture. Only the start is clamped, not the end, so x = -3 with w = 10 fills
// columns 0 to 6.
void FillRect(Picture* p, int x, int y, int w, int h, uint32_t colour) {
  for (int row = y < 0 ? 0 : y; row < y + h && row < PICTURE_HEIGHT; row++)
    for (int col = x < 0 ? 0 : x; col < x + w && col < PICTURE_WIDTH; col++) p->pixels[row * PICTURE_WIDTH + col] = colour;
}

void FrameRect(Picture* p, int x, int y, int w, int h, uint32_t colour) {
  FillRect(p, x, y, w, 1, colour);
  FillRect(p, x, y + h - 1, w, 1, colour);
  FillRect(p, x, y, 1, h, colour);
  FillRect(p, x + w - 1, y, 1, h, colour);
}

// The right and bottom edges are outside, so touching boxes share no pixel.
bool Inside(int x, int y, int left, int top, int w, int h) { return x >= left && x < left + w && y >= top && y < top + h; }

void Button(Picture* p, int x, const char* label) {
  FillRect(p, x, FILE_SCREEN_BUTTON_Y, FILE_SCREEN_BUTTON_W, FILE_SCREEN_BUTTON_H, kButton);
  FrameRect(p, x, FILE_SCREEN_BUTTON_Y, FILE_SCREEN_BUTTON_W, FILE_SCREEN_BUTTON_H, kFrame);
  int w = Text_Width(label, TEXT_SIZE);
  Text_Draw(p, x + (FILE_SCREEN_BUTTON_W - w) / 2, FILE_SCREEN_BUTTON_Y + 4, label, kTitle, TEXT_SIZE, 0);
}

void Field(Picture* p, int y, const char* label, const char* text, bool caret) {
  Text_Draw(p, FILE_SCREEN_LIST_X, y + 3, label, kLabel, TEXT_SIZE, 0);
  FillRect(p, FILE_SCREEN_FIELD_X, y, FILE_SCREEN_FIELD_W, FILE_SCREEN_FIELD_H, kListBack);
  FrameRect(p, FILE_SCREEN_FIELD_X, y, FILE_SCREEN_FIELD_W, FILE_SCREEN_FIELD_H, kFrame);
  // The returned width places the caret just behind the text; limiting the text to
  // FILE_SCREEN_FIELD_W - 10 leaves the caret room before the frame.
  int w = Text_Draw(p, FILE_SCREEN_FIELD_X + 4, y + 3, text, kListText, TEXT_SIZE, FILE_SCREEN_FIELD_W - 10);
  if (caret) FillRect(p, FILE_SCREEN_FIELD_X + 5 + w, y + 4, 1, FILE_SCREEN_FIELD_H - 8, kListText);
}

void Present(const CFileScreen* screen, Picture* picture) {
  screen->Draw(picture);
  Presenter_ShowPicture(picture);
}
}  // namespace

void FileScreen_SetScript(FileScreenScript script, void* user) {
  // user is kept as a bare pointer, so it must stay valid while the script is installed. A null
  // script brings back the real screen.
  g_script = script;
  g_scriptUser = user;
}

void FileScreen_SetScriptedAnswer(const char* name) {
  g_scriptedName = name != nullptr ? name : "";
  // A null name still installs the script, which then cancels; it does not return to asking the
  // player.
  FileScreen_SetScript(AnswerByName, name != nullptr ? &g_scriptedName : nullptr);
}

CFileScreen::CFileScreen(int kind, const char* title, const FileScreenFilter* filters, int filterCount,
                         const char* folder, const char* fileName, int mustExist)
    : model_(new FileScreenModel), background_(nullptr) {
  FileScreen_Init(model_, kind, title, filters, filterCount, folder, fileName, mustExist);
}

CFileScreen::~CFileScreen() {
  delete model_;
  delete background_;
}

void CFileScreen::SetBackground(const Picture* background) {
  // The picture is copied, so the caller keeps its own. Null goes back to the plain backdrop.
  delete background_;
  background_ = nullptr;
  if (background != nullptr) background_ = new Picture(*background);
}

// The text belongs to the model, so use or copy it before the screen is destroyed.
const char* CFileScreen::GetPathName() const { return model_->answer == FILE_SCREEN_ANSWER_OK ? model_->chosen : ""; }

void CFileScreen::Draw(Picture* p) const {
  // Either branch covers the whole picture, which also wipes the previous frame.
  if (background_ != nullptr) *p = *background_;
  else Picture_Fill(p, kBackdrop);
  const FileScreenModel* m = model_;
  FillRect(p, FILE_SCREEN_PANEL_X, FILE_SCREEN_PANEL_Y, FILE_SCREEN_PANEL_W, FILE_SCREEN_PANEL_H, kPanel);
  FrameRect(p, FILE_SCREEN_PANEL_X, FILE_SCREEN_PANEL_Y, FILE_SCREEN_PANEL_W, FILE_SCREEN_PANEL_H, kFrame);
  Text_Draw(p, FILE_SCREEN_LIST_X, FILE_SCREEN_PANEL_Y + 8, m->title, kTitle, TITLE_SIZE, FILE_SCREEN_LIST_W);
  Text_Draw(p, FILE_SCREEN_LIST_X, FILE_SCREEN_PANEL_Y + 34, m->folder, kLabel, TEXT_SIZE - 2, FILE_SCREEN_LIST_W);

  FillRect(p, FILE_SCREEN_LIST_X, FILE_SCREEN_LIST_Y, FILE_SCREEN_LIST_W, LIST_H, kListBack);
  // Drawn one pixel outside the list, so the frame never covers a row.
  FrameRect(p, FILE_SCREEN_LIST_X - 1, FILE_SCREEN_LIST_Y - 1, FILE_SCREEN_LIST_W + 2, LIST_H + 2, kFrame);
  for (int row = 0; row < FILE_SCREEN_ROWS && top_ + row < m->entryCount; row++) {
    const FileScreenEntry& e = m->entries[top_ + row];
    int y = FILE_SCREEN_LIST_Y + row * FILE_SCREEN_ROW_H;
    bool selected = top_ + row == m->selected;
    if (selected) FillRect(p, FILE_SCREEN_LIST_X, y, FILE_SCREEN_LIST_W, FILE_SCREEN_ROW_H, kSelectBack);
    // The brackets exist only on screen; the entry's name stays as it is.
    std::string text = e.isFolder ? std::string("[") + e.name + "]" : std::string(e.name);
    uint32_t colour = selected ? kSelectText : e.isFolder ? kFolderText : kListText;
    Text_Draw(p, FILE_SCREEN_LIST_X + 6, y + 1, text.c_str(), colour, TEXT_SIZE, FILE_SCREEN_LIST_W - 12);
  }

  Field(p, FILE_SCREEN_NAME_Y, "File name:", m->name, true);
  // A negative filter means none of the listed ones applies, so the bare pattern is shown.
  const char* type = m->filter >= 0 ? m->filters[m->filter].label : m->pattern;
  Field(p, FILE_SCREEN_TYPE_Y, "Files of type:", type, false);
  Text_Draw(p, FILE_SCREEN_LIST_X, FILE_SCREEN_BUTTON_Y + 4, m->notice, kNotice, TEXT_SIZE - 2,
            FILE_SCREEN_OK_X - FILE_SCREEN_LIST_X - 8);
  Button(p, FILE_SCREEN_OK_X, m->kind == FILE_SCREEN_SAVE ? "Save" : "Open");
  Button(p, FILE_SCREEN_CANCEL_X, "Cancel");
}

// Scrolls by the least amount that shows the selection, and does nothing when none is selected
// (-1). If 12 rows were visible from top_ 0, selecting entry 12 would set top_ to 1.
void CFileScreen::KeepSelectionInSight() {
  if (model_->selected < 0) return;
  if (model_->selected < top_) top_ = model_->selected;
  if (model_->selected >= top_ + FILE_SCREEN_ROWS) top_ = model_->selected - FILE_SCREEN_ROWS + 1;
}

int CFileScreen::Click(int x, int y) {
  FileScreenModel* m = model_;
  if (Inside(x, y, FILE_SCREEN_LIST_X, FILE_SCREEN_LIST_Y, FILE_SCREEN_LIST_W, LIST_H)) {
    // With top_ at 5, a click in the third row gives entry 7. A click below the last entry returns
    // 0 and leaves the remembered click alone.
    int index = top_ + (y - FILE_SCREEN_LIST_Y) / FILE_SCREEN_ROW_H;
    if (index >= m->entryCount) return 0;
    unsigned now = Clock_GetMs();
    bool twice = index == lastClickRow_ && now - lastClickMs_ <= FILE_SCREEN_DOUBLE_CLICK_MS;
    // Forgotten after a double click, so a third quick click starts a new pair instead of
    // activating whatever now stands in that row.
    lastClickRow_ = twice ? -1 : index;
    lastClickMs_ = now;
    if (twice) {
      FileScreen_Activate(m, index);
      // Activating can replace the list, and the old offset might lie past the end of a shorter
      // one. Accept and a filter change reset it for the same reason.
      top_ = 0;
    } else {
      FileScreen_Select(m, index);
    }
    return 1;
  }
  if (Inside(x, y, FILE_SCREEN_OK_X, FILE_SCREEN_BUTTON_Y, FILE_SCREEN_BUTTON_W, FILE_SCREEN_BUTTON_H)) {
    FileScreen_Accept(m);
    top_ = 0;
    return 1;
  }
  if (Inside(x, y, FILE_SCREEN_CANCEL_X, FILE_SCREEN_BUTTON_Y, FILE_SCREEN_BUTTON_W, FILE_SCREEN_BUTTON_H)) {
    FileScreen_Cancel(m);
    return 1;
  }
  if (Inside(x, y, FILE_SCREEN_FIELD_X, FILE_SCREEN_TYPE_Y, FILE_SCREEN_FIELD_W, FILE_SCREEN_FIELD_H) && m->filterCount > 0) {
    // Each click steps to the next filter and wraps: with three, 2 goes to 0, and -1 also goes to
    // 0. The filterCount test above keeps the modulo from dividing by zero.
    FileScreen_SetFilter(m, (m->filter + 1) % m->filterCount);
    top_ = 0;
    return 1;
  }
  return 0;
}

int CFileScreen::HandleEvent(const EventRecord* e) {
  FileScreenModel* m = model_;
  // Remembered so that the list scrolls only when a key really moved the selection.
  int before = m->selected;
  switch (e->kind) {
    // Typed characters arrive as events of their own, so the key-down branch below handles just
    // the named keys.
    case EVENT_TEXT: FileScreen_TypeText(m, e->text); return 1;
    case EVENT_MOUSE_DOWN: return e->button == EVENT_BUTTON_LEFT ? Click(e->x, e->y) : 0;
    case EVENT_KEY_DOWN: break;
    default: return 0;
  }
  // As a std::string the comparisons below test the text, not a pointer.
  const std::string key = e->keyName;
  // Two spellings of the page keys are accepted. On an empty list both Home and End select -1,
  // meaning nothing.
  if (key == "Up") FileScreen_MoveSelection(m, -1);
  else if (key == "Down") FileScreen_MoveSelection(m, 1);
  else if (key == "PageUp" || key == "Page Up") FileScreen_MoveSelection(m, -FILE_SCREEN_ROWS);
  else if (key == "PageDown" || key == "Page Down") FileScreen_MoveSelection(m, FILE_SCREEN_ROWS);
  else if (key == "Home") FileScreen_Select(m, m->entryCount > 0 ? 0 : -1);
  else if (key == "End") FileScreen_Select(m, m->entryCount - 1);
  else if (key == "Escape") FileScreen_Cancel(m);
  else if (key == "Backspace") FileScreen_Backspace(m);
  else if (key == "Tab" && m->filterCount > 0) FileScreen_SetFilter(m, (m->filter + 1) % m->filterCount);
  else if (key == "Return" || key == "Keypad Enter") {
    // Return opens the highlighted folder only while the name is blank or a wildcard. With "*.sav"
    // in the field the folder opens; with "team1" the typed name goes to FileScreen_Accept
    // instead.
    bool folderChosen = m->selected >= 0 && m->entries[m->selected].isFolder &&
                        (m->name[0] == '\0' || std::strpbrk(m->name, "*?") != nullptr);
    if (folderChosen) FileScreen_Activate(m, m->selected);
    else FileScreen_Accept(m);
    // Comes before KeepSelectionInSight, which then scrolls down from the top if the new selection
    // needs it.
    top_ = 0;
  } else {
    // Tells DoModal that nothing changed, so it skips the redraw.
    return 0;
  }
  if (m->selected != before) KeepSelectionInSight();
  return 1;
}

int CFileScreen::DoModal() {
  // A script takes precedence even when a window is open. Without either, the screen cancels at
  // once, as no event could ever end the loop.
  if (g_script != nullptr || !Window_IsOpen()) {
    if (g_script == nullptr) {
      std::fprintf(stderr, "[%s] no window to show the file screen in: cancelled\n", model_->title);
      FileScreen_Cancel(model_);
    } else if (g_script(model_, g_scriptUser) != FILE_SCREEN_ANSWER_OK || model_->answer != FILE_SCREEN_ANSWER_OK) {
      // Reached unless both the script's return value and the model say OK, so a script that
      // returns OK without accepting a file counts as cancelled and the answer is never left
      // pending.
      FileScreen_Cancel(model_);
    }
    return model_->answer;
  }
  Picture* picture = new Picture;
  std::vector<EventRecord> keep;  // for the main loop, once the screen is gone
  // The first picture has to be shown here, because the loop draws only after an event it handled.
  Present(this, picture);
  while (model_->answer == FILE_SCREEN_PENDING) {
    EventRecord e;
    if (!Window_IsOpen()) {
      // Sets an answer before leaving, so the caller does not get FILE_SCREEN_PENDING back.
      FileScreen_Cancel(model_);
      break;
    }
    if (!Events_Poll(&e)) {
      // Rests briefly while the queue is empty instead of spinning; e holds no event yet, hence
      // the continue.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    if (e.kind == EVENT_CLOSE || e.kind == EVENT_QUIT) {
      // Closing the window ends just this screen here, so the event is kept for the main loop to
      // act on too.
      keep.push_back(e);
      FileScreen_Cancel(model_);
    } else if (e.kind == EVENT_POSTED) {
      // Held back rather than injected at once, or the next poll could hand the same event
      // straight back to this loop.
      keep.push_back(e);
    } else if (HandleEvent(&e)) {
      Present(this, picture);
    }
  }
  delete picture;
  // Put back in the order they arrived, once this loop can no longer take them.
  for (const EventRecord& e : keep) Events_Inject(&e);
  Frame_RedrawBackground();
  return model_->answer;
}
