// The file screens of the front end: "open" and "save as" pickers drawn
// into the 640x480 front-end picture, modal over the main window. A
// CFileScreen holds its model (frontend/file_screen_model.h), draws it and
// runs its own loop over the program's events until the user answers:
//   keys   Up/Down/Page Up/Page Down/Home/End move the selection, Return is
//          OK (or enters the selected folder), Escape is Cancel, Tab picks
//          the next file type, typing and Backspace edit the file name;
//   mouse  a click selects an entry (or presses OK, Cancel, or the file
//          type box, which picks the next type), a double click on an entry
//          opens it.
// A close or quit request cancels the screen and is left queued for the
// main loop, as are the posted messages that arrive meanwhile.
//
// Without a window, or while a script is installed (tests), the screen
// does not draw: the script answers for the user. With neither, the screen
// answers Cancel and says so on standard error.
#pragma once

#include "frontend/season/file_screen_model.h"

struct Picture;
struct EventRecord;

// A script plays the user: it may call any model function and answers
// FILE_SCREEN_ANSWER_OK (with model->chosen set by FileScreen_Accept) or
// FILE_SCREEN_ANSWER_CANCEL; anything else counts as Cancel.
typedef int (*FileScreenScript)(FileScreenModel* model, void* user);
// Installs the script for every screen from now on (null: none).
void FileScreen_SetScript(FileScreenScript script, void* user);
// Installs a script that types name into the edit line and presses OK once
// (a screen that stays open after that is cancelled); a null name answers
// Cancel. The text is copied.
void FileScreen_SetScriptedAnswer(const char* name);

// Where the parts of the screen lie in the picture.
enum {
  FILE_SCREEN_PANEL_X = 80, FILE_SCREEN_PANEL_Y = 40, FILE_SCREEN_PANEL_W = 480, FILE_SCREEN_PANEL_H = 400,
  FILE_SCREEN_LIST_X = 92, FILE_SCREEN_LIST_Y = 96, FILE_SCREEN_LIST_W = 456,
  FILE_SCREEN_ROW_H = 18, FILE_SCREEN_ROWS = 14,
  FILE_SCREEN_OK_X = 372, FILE_SCREEN_CANCEL_X = 468, FILE_SCREEN_BUTTON_Y = 410,
  FILE_SCREEN_BUTTON_W = 80, FILE_SCREEN_BUTTON_H = 24,
  FILE_SCREEN_FIELD_X = 180, FILE_SCREEN_FIELD_W = 368, FILE_SCREEN_FIELD_H = 22,
  FILE_SCREEN_NAME_Y = 356, FILE_SCREEN_TYPE_Y = 382,
  FILE_SCREEN_DOUBLE_CLICK_MS = 400,
};

class CFileScreen {
 public:
  // kind FILE_SCREEN_OPEN or FILE_SCREEN_SAVE; the rest as FileScreen_Init.
  CFileScreen(int kind, const char* title, const FileScreenFilter* filters, int filterCount, const char* folder,
              const char* fileName, int mustExist);
  ~CFileScreen();
  CFileScreen(const CFileScreen&) = delete;
  CFileScreen& operator=(const CFileScreen&) = delete;

  // The picture the screen lies over (copied; none: a plain dark one).
  void SetBackground(const Picture* background);
  // Runs the screen: FILE_SCREEN_ANSWER_OK or FILE_SCREEN_ANSWER_CANCEL.
  int DoModal();
  // With OK: the full path chosen, "/" between its components.
  const char* GetPathName() const;
  FileScreenModel* Model() { return model_; }

  // The view: the screen drawn over the background into picture.
  void Draw(Picture* picture) const;
  // One event of the loop: 1 when it changed what is shown.
  int HandleEvent(const EventRecord* event);
  // The first entry shown in the list (the list scrolls to keep the
  // selection in sight).
  int TopRow() const { return top_; }

 private:
  void KeepSelectionInSight();
  int Click(int x, int y);
  FileScreenModel* model_;
  Picture* background_;
  int top_ = 0;
  int lastClickRow_ = -1;
  unsigned lastClickMs_ = 0;
};
