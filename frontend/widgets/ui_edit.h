// The single-line edit: its text (UTF-8, at most a limit of characters,
// 30000 unless set), a caret between characters, typing and Backspace,
// Delete, Left, Right, Home and End, a click placing the caret, and a view
// that scrolls sideways to keep the caret in sight. With UI_ES_NUMBER only
// the digits 0-9 are taken; with UI_ES_READONLY nothing changes the text
// but SetWindowText. A change sends UI_EN_CHANGE to the parent; typing
// refused at the limit sends UI_EN_MAXTEXT.
#pragma once

#include <string>

#include "frontend/widgets/ui_dialog.h"

constexpr uint32_t UI_ES_READONLY = 0x0800;
constexpr uint32_t UI_ES_NUMBER = 0x2000;

enum { UI_EDIT_DEFAULT_LIMIT = 30000 };

class CUiEdit : public CUiControl {
 public:
  // The most characters the text may hold (0 or less: the default); a
  // longer text is cut to it.
  void SetLimitText(int chars);
  int GetLimitText() const { return limit_; }
  // Inserts text at the caret as typing would (the style's rules and the
  // limit apply): the characters taken.
  int InsertText(const char* utf8);
  // The caret as a byte offset into the text (0 to its length).
  int GetCaret() const { return caret_; }
  void SetCaret(int byteOffset);
  // The number the text reads as (0 when it is empty or not a number).
  int GetNumber() const;
  void SetNumber(int value);
  int CharCount() const;
  // The first byte shown at the left edge.
  int ScrollOffset() const { return scroll_; }

  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  void OnChar(const char* utf8) override;
  void OnKeyDown(int key, int repeat) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override { return UI_DLGC_WANTARROWS | UI_DLGC_WANTCHARS; }

 private:
  void Changed();
  // Sets the text from inside (typing, deleting), keeping the caret.
  void SetTextInside(const std::string& text);
  void KeepCaretInSight();
  UiRect TextArea() const;
  int limit_ = UI_EDIT_DEFAULT_LIMIT;
  int caret_ = 0;
  int scroll_ = 0;
  bool inside_ = false;
};
