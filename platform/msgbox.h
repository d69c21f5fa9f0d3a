// Message boxes: what the user must see (fixed texts such as
// "This file is incompatible with this version of Varnel Baseball.").
// The window layer installs a presenter that shows a modal box; without one
// (headless runs, tests before a window exists) the box is logged to
// standard error and answered with its default button.
#pragma once

enum {
  MSGBOX_OK = 0,        // one OK button
  MSGBOX_OKCANCEL = 1,
  MSGBOX_YESNO = 4,
  MSGBOX_SYSTEM_MODAL = 0x1000,
};

// Answers.
enum { MSGBOX_ANSWER_OK = 1, MSGBOX_ANSWER_CANCEL = 2, MSGBOX_ANSWER_YES = 6, MSGBOX_ANSWER_NO = 7 };

typedef int (*MsgBoxPresenter)(const char* text, const char* caption, int flags, void* user);

// Shows the box and answers the button pressed.
int MsgBox_Show(const char* text, const char* caption, int flags);
// Installs the presenter (null: back to logging with the default answer).
void MsgBox_SetPresenter(MsgBoxPresenter presenter, void* user);
