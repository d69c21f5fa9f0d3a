// Message boxes: what the user must see (fixed texts such as
// "This file is incompatible with this version of Varnel Baseball.").
// While the window is open its box shows, modal in the window, with the
// buttons the flags ask for; without a window (headless runs, tests before a
// window exists), or when the window system cannot show the box, the box is
// logged to standard error and answered with its default button (OK, Yes).
// A presenter installed with MsgBox_SetPresenter (tests' scripted answers)
// goes before both.
#pragma once
#include <cstddef>

enum {
  MSGBOX_OK = 0,        // one OK button
  MSGBOX_OKCANCEL = 1,
  MSGBOX_YESNOCANCEL = 3,  // Escape answers Cancel
  MSGBOX_YESNO = 4,
  MSGBOX_SYSTEM_MODAL = 0x1000,
};

// Answers.
enum { MSGBOX_ANSWER_OK = 1, MSGBOX_ANSWER_CANCEL = 2, MSGBOX_ANSWER_YES = 6, MSGBOX_ANSWER_NO = 7 };

// A presenter answers the button pressed, or 0 when it could not show the
// box (which is then logged and answered by default).
typedef int (*MsgBoxPresenter)(const char* text, const char* caption, int flags, void* user);

// The text with its lines broken to at most columns characters: at a blank
// where one is, else after a folder separator of a long name, else where
// the line is full; its own line ends stay. Writes at most size bytes with
// the terminating zero (twice the text's length plus one always fits) and
// answers the length written. A box in the window shows its text broken at
// MSGBOX_WRAP_COLUMNS, which fits the 640-pixel window.
enum { MSGBOX_WRAP_COLUMNS = 60 };
size_t MsgBox_Wrap(const char* text, int columns, char* out, size_t size);
// Shows the box and answers the button pressed.
int MsgBox_Show(const char* text, const char* caption, int flags);
// Installs the presenter (null: back to logging with the default answer).
void MsgBox_SetPresenter(MsgBoxPresenter presenter, void* user);
