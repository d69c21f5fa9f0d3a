/*
 * Keeps a caret and a sideways scroll as byte offsets into the window text, which is the one copy
 * of the text and is read afresh by the methods that need it. Typing and Backspace build the new
 * string, move the caret, then store the string through SetTextInside, whose flag tells WindowProc
 * to leave the caret alone. A SetWindowText from elsewhere reaches WindowProc with the flag clear
 * and is cut to the limit there. Both offsets must lie on the start of a character, since
 * measuring and drawing begin at them.
 */
#include "frontend/widgets/ui_edit.h"

#include <cstdlib>
#include <string>

#include "frontend/widgets/ui_painter.h"
#include "platform/glyph_text.h"

namespace {
int CountChars(const char* s, int bytes) {
  int n = 0;
  for (int i = 0; i < bytes && s[i] != '\0'; i += Glyph_CharBytes(s + i)) n++;
  return n;
}

// The byte offset of the character before offset (0 at the start).
int PreviousChar(const std::string& s, int offset) {
  if (offset <= 0) return 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character. In "aé" (61 C3 A9) offset 3 steps to 2,
  // a continuation byte, and then to 1.
  int i = offset - 1;
  while (i > 0 && (static_cast<uint8_t>(s[i]) & 0xC0) == 0x80) i--;
  return i;
}
}  // namespace

int64_t CUiEdit::WindowProc(int message, int64_t wParam, int64_t lParam) {
  if (message == UI_WM_CREATE) {  // the caret starts after the text
    caret_ = (int)std::string(GetWindowText()).size();
    scroll_ = 0;
    KeepCaretInSight();
  }
  if (message == UI_WM_SETTEXT && !inside_) {  // the text was set from outside: cut it to the limit
    const std::string text = GetWindowText();
    // Whole characters are counted, so the cut cannot split one: with a limit of 2, "aéb" stops at
    // byte 3 of 4 and becomes "aé". The SetWindowText below enters this branch again, finds the
    // text within the limit and goes no deeper.
    int bytes = 0, chars = 0;
    while (bytes < (int)text.size() && chars < limit_) {
      bytes += Glyph_CharBytes(text.c_str() + bytes);
      chars++;
    }
    if (bytes < (int)text.size()) SetWindowText(text.substr(0, (size_t)bytes).c_str());
    caret_ = (int)std::string(GetWindowText()).size();
    scroll_ = 0;
    KeepCaretInSight();
  }
  return CUiControl::WindowProc(message, wParam, lParam);
}

void CUiEdit::SetLimitText(int chars) {
  limit_ = chars > 0 ? chars : UI_EDIT_DEFAULT_LIMIT;
  // A text within the new limit is not set again, so its caret stays; a cut one gets its caret at
  // the end.
  if (CharCount() > limit_) {
    const std::string text = GetWindowText();
    SetWindowText(text.c_str());  // cut through UI_WM_SETTEXT
  }
}

int CUiEdit::CharCount() const {
  const std::string text = GetWindowText();
  return CountChars(text.c_str(), (int)text.size());
}

void CUiEdit::SetCaret(int offset) {
  const std::string text = GetWindowText();
  // The clamp comes before the text is indexed. OnKeyDown leans on it: whatever offset Right asks
  // for at the end is brought back into range.
  if (offset < 0) offset = 0;
  if (offset > (int)text.size()) offset = (int)text.size();
  while (offset > 0 && offset < (int)text.size() && (static_cast<uint8_t>(text[offset]) & 0xC0) == 0x80) offset--;
  caret_ = offset;
  KeepCaretInSight();
  Invalidate();
}

int CUiEdit::GetNumber() const { return std::atoi(GetWindowText()); }

void CUiEdit::SetNumber(int value) { SetWindowText(std::to_string(value).c_str()); }

int CUiEdit::InsertText(const char* utf8) {
  if (utf8 == nullptr || (GetStyle() & UI_ES_READONLY)) return 0;
  std::string text = GetWindowText();
  std::string add;
  // A text already over the limit gives a negative room, which counts as full below.
  int room = limit_ - CountChars(text.c_str(), (int)text.size()), taken = 0;
  bool refused = false;
  for (const char* p = utf8; *p != '\0';) {
    const int bytes = Glyph_CharBytes(p);
    const bool digit = bytes == 1 && *p >= '0' && *p <= '9';
    const bool control = bytes == 1 && static_cast<uint8_t>(*p) < 0x20;
    // Unwanted characters are dropped before the room is tested, so they do not count as refused.
    // With UI_ES_NUMBER, a limit of 6 and "12345", inserting "a67" skips the a, takes the 6 and
    // refuses the 7: the answer is 1, and UI_EN_CHANGE goes out before UI_EN_MAXTEXT.
    if (!control && (digit || !(GetStyle() & UI_ES_NUMBER))) {
      if (room <= 0) {
        refused = true;
        break;
      }
      add.append(p, (size_t)bytes);
      room--;
      taken++;
    }
    p += bytes;
  }
  if (!add.empty()) {
    text.insert((size_t)caret_, add);
    caret_ += (int)add.size();
    SetTextInside(text);
    KeepCaretInSight();
    Changed();
  }
  if (refused) NotifyParent(UI_EN_MAXTEXT);
  return taken;
}

void CUiEdit::SetTextInside(const std::string& text) {
  // Without the flag UI_WM_SETTEXT would move the caret to the end. It also skips the cut, so the
  // caller must keep to the limit itself.
  inside_ = true;
  SetWindowText(text.c_str());
  inside_ = false;
}

void CUiEdit::Changed() {
  Invalidate();
  NotifyParent(UI_EN_CHANGE);
}

void CUiEdit::OnChar(const char* utf8) {
  if (IsWindowEnabled()) InsertText(utf8);
}

void CUiEdit::OnKeyDown(int key, int) {
  std::string text = GetWindowText();
  const bool readOnly = (GetStyle() & UI_ES_READONLY) != 0;
  switch (key) {
    case UI_KEY_LEFT: SetCaret(PreviousChar(text, caret_)); break;
    case UI_KEY_RIGHT: SetCaret(caret_ + Glyph_CharBytes(text.c_str() + caret_)); break;
    case UI_KEY_HOME: SetCaret(0); break;
    case UI_KEY_END: SetCaret((int)text.size()); break;
    case UI_KEY_BACKSPACE:
      if (readOnly || caret_ == 0) break;
      {
        const int from = PreviousChar(text, caret_);
        text.erase((size_t)from, (size_t)(caret_ - from));
        caret_ = from;
        SetTextInside(text);
        KeepCaretInSight();
        Changed();
      }
      break;
    case UI_KEY_DELETE:
      if (readOnly || caret_ >= (int)text.size()) break;
      // The caret and the text before it stay as they are, so the scroll needs no adjusting.
      text.erase((size_t)caret_, (size_t)Glyph_CharBytes(text.c_str() + caret_));
      SetTextInside(text);
      Changed();
      break;
    default: break;
  }
}

// Scrolling, clicks and painting share this inset; they must agree on where the text begins.
UiRect CUiEdit::TextArea() const { return Ui_InflateRect(GetClientRect(), -3, -2); }

void CUiEdit::KeepCaretInSight() {
  const std::string text = GetWindowText();
  const int width = TextArea().Width();
  // Leftwards the view jumps straight to the caret; rightwards it drops whole characters until the
  // caret's one-pixel bar fits too. The loop ends at the caret even when the area is too narrow
  // for anything.
  if (caret_ < scroll_) scroll_ = caret_;
  while (scroll_ < caret_ && Ui_TextWidthBytes(GetFont(), text.c_str() + scroll_, caret_ - scroll_) > width - 1)
    scroll_ += Glyph_CharBytes(text.c_str() + scroll_);
}

void CUiEdit::OnLButtonDown(int, UiPoint p) {
  const std::string text = GetWindowText();
  const int x = p.x - TextArea().left;
  // Finds the character boundary nearest the click. With boundaries at 0, 8 and 16 pixels, a click
  // at 11 stops at 16 (5 away against 3) and keeps 8; at 12 the tie goes to the right one.
  int best = scroll_;
  for (int i = scroll_; i <= (int)text.size(); i += i < (int)text.size() ? Glyph_CharBytes(text.c_str() + i) : 1) {
    const int w = Ui_TextWidthBytes(GetFont(), text.c_str() + scroll_, i - scroll_);
    if (w - x > 0 && w - x > x - Ui_TextWidthBytes(GetFont(), text.c_str() + scroll_, best - scroll_)) break;
    best = i;
    if (i == (int)text.size()) break;
  }
  SetCaret(best);
}

void CUiEdit::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  const bool enabled = IsWindowEnabled();
  p.FillRect(c, enabled && !(GetStyle() & UI_ES_READONLY) ? UI_COLOUR_WINDOW : UI_COLOUR_FACE);
  p.Bevel(c, true);
  const UiRect area = TextArea();
  CUiPainter inside = p.Within(area);
  const std::string text = GetWindowText();
  const int lineHeight = Ui_LineHeight(GetFont());
  const int top = (area.Height() - lineHeight) / 2;
  inside.TextOut(0, top, text.c_str() + scroll_, GetFont(), enabled ? UI_COLOUR_TEXT : UI_COLOUR_GRAY_TEXT);
  if (LooksFocused()) {
    const int x = Ui_TextWidthBytes(GetFont(), text.c_str() + scroll_, caret_ - scroll_);
    inside.FillRect({x, top, x + 1, top + lineHeight}, UI_COLOUR_TEXT);
  }
}
