/*
 * Splits the window text into lines and shows the part that starts at top_ and left_. A text
 * change arrives as UI_WM_SETTEXT, which rebuilds lines_ and brings both offsets back into range.
 * Keys and presses on the bar scroll through SetTopLine and SetLeftColumn, which do the clamping,
 * so callers may ask for positions past either end. OnPaint and OnLButtonDown share ThumbRect,
 * which keeps the drawn thumb and the pressed one the same.
 */
#include "frontend/widgets/ui_text_view.h"

#include "frontend/widgets/ui_painter.h"
#include "platform/glyph_text.h"

bool CUiTextView::CreateFromItem(CUiWnd* parent, const UiDialogItem& item, const UiRect& rect) {
  if (!CUiControl::CreateFromItem(parent, item, rect)) return false;
  // CreateEx stores its text without sending UI_WM_SETTEXT, so the first split has to be made
  // here.
  Split();
  return true;
}

int64_t CUiTextView::WindowProc(int message, int64_t wParam, int64_t lParam) {
  // SetWindowText stores the new text before it sends this message, so Split already reads the new
  // one. The message then takes its normal course.
  if (message == UI_WM_SETTEXT) Split();
  return CUiControl::WindowProc(message, wParam, lParam);
}

void CUiTextView::SetText(const char* utf8) { SetWindowText(utf8); }

void CUiTextView::Split() {
  lines_.clear();
  const std::string text = GetWindowText();
  size_t start = 0;
  // The <= lets a last pass run at the end of the text. "a\r\nb\n" gives "a", "b" and an empty
  // line, which is dropped below; an empty text ends with no lines at all.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
    start = end + 1;
  }
  if (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
  // A shorter text could leave the old offsets past its end, so both are clamped again.
  SetTopLine(top_);
  SetLeftColumn(left_);
  Invalidate();
}

UiFont CUiTextView::Mono() const { return {GLYPH_FACE_MONO, GetFont().sizePx}; }

int CUiTextView::VisibleLines() const {
  const int h = Ui_LineHeight(Mono());
  // The 4 is the 2-pixel border above and below that OnPaint leaves. Only whole lines count: a
  // height of 132 with 12-pixel lines holds 10.
  return h > 0 ? (GetRect().Height() - 4) / h : 0;
}

void CUiTextView::SetTopLine(int line) {
  const int most = LineCount() - VisibleLines();
  // The upper limit comes first: when the text is shorter than the view, most is negative and the
  // next test brings the result back to 0.
  if (line > most) line = most;
  if (line < 0) line = 0;
  if (line != top_) Invalidate();
  top_ = line;
}

UiRect CUiTextView::ThumbRect() const {
  if (!HasScrollBar()) return {0, 0, 0, 0};
  const UiRect c = GetClientRect();
  const int track = c.Height() - 2 * UI_SCROLLBAR_WIDTH;
  int thumb = track * VisibleLines() / LineCount();
  if (thumb < 8) thumb = 8;
  const int range = LineCount() - VisibleLines();
  const int y = UI_SCROLLBAR_WIDTH + (track - thumb) * top_ / (range > 0 ? range : 1);
  return {c.right - UI_SCROLLBAR_WIDTH, y, c.right, y + thumb};
}

int CUiTextView::VisibleColumns() const {
  const int w = Ui_TextWidth(Mono(), "M");
  // The 10 takes in OnPaint's two 2-pixel borders and its 2-pixel text inset. A width of 200 with
  // a bar leaves 174, or 24 columns of 7 pixels.
  const int room = GetRect().Width() - 10 - (HasScrollBar() ? UI_SCROLLBAR_WIDTH : 0);
  return w > 0 && room > 0 ? room / w : 0;
}

void CUiTextView::SetLeftColumn(int column) {
  size_t widest = 0;
  for (const std::string& line : lines_) widest = line.size() > widest ? line.size() : widest;
  // With a widest line of 80 and 24 columns in view, the view stops at column 56.
  const int most = (int)widest - VisibleColumns();
  if (column > most) column = most;
  if (column < 0) column = 0;
  if (column != left_) Invalidate();
  left_ = column;
}

void CUiTextView::OnKeyDown(int key, int) {
  switch (key) {
    case UI_KEY_LEFT: SetLeftColumn(left_ - UI_TEXT_VIEW_SIDE_STEP); break;
    case UI_KEY_RIGHT: SetLeftColumn(left_ + UI_TEXT_VIEW_SIDE_STEP); break;
    case UI_KEY_UP: ScrollBy(-1); break;
    case UI_KEY_DOWN: ScrollBy(1); break;
    case UI_KEY_PAGE_UP: ScrollBy(-VisibleLines()); break;
    case UI_KEY_PAGE_DOWN: ScrollBy(VisibleLines()); break;
    case UI_KEY_HOME: SetTopLine(0); break;
    // SetTopLine cuts this back to the last full page.
    case UI_KEY_END: SetTopLine(LineCount()); break;
    default: break;
  }
}

// Only the bar's strip reacts. The tests go from the arrows inwards, and a press on the thumb
// matches none of them, so it does nothing.
void CUiTextView::OnLButtonDown(int, UiPoint p) {
  if (!HasScrollBar() || p.x < GetClientRect().right - UI_SCROLLBAR_WIDTH) return;
  const int h = GetClientRect().Height();
  const UiRect thumb = ThumbRect();
  if (p.y < UI_SCROLLBAR_WIDTH) ScrollBy(-1);
  else if (p.y >= h - UI_SCROLLBAR_WIDTH) ScrollBy(1);
  else if (p.y < thumb.top) ScrollBy(-VisibleLines());
  else if (p.y >= thumb.bottom) ScrollBy(VisibleLines());
}

void CUiTextView::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  p.FillRect(c, UI_COLOUR_WINDOW);
  p.Bevel(c, true);
  const bool bar = HasScrollBar();
  const UiRect area = {2, 2, c.right - 2 - (bar ? UI_SCROLLBAR_WIDTH : 0), c.bottom - 2};
  CUiPainter inside = p.Within(area);
  const UiFont mono = Mono();
  const int h = Ui_LineHeight(mono);
  const UiColour colour = IsWindowEnabled() ? UI_COLOUR_TEXT : UI_COLOUR_GRAY_TEXT;
  // One line more than VisibleLines is drawn, so a partly visible last line shows, cut off by the
  // inner painter. Sideways scrolling just moves the text's start left by whole "M" widths.
  for (int i = 0; i <= VisibleLines() && top_ + i < LineCount(); i++)
    inside.TextOut(2 - left_ * Ui_TextWidth(mono, "M"), i * h, lines_[(size_t)(top_ + i)].c_str(), mono, colour);
  if (bar) {
    const int x = c.right - UI_SCROLLBAR_WIDTH;
    p.FillRect({x, 0, c.right, c.bottom}, Ui_Rgb(224, 224, 224));
    const UiRect up = {x, 0, c.right, UI_SCROLLBAR_WIDTH}, down = {x, c.bottom - UI_SCROLLBAR_WIDTH, c.right, c.bottom};
    for (const UiRect& r : {up, down}) {
      p.FillRect(r, UI_COLOUR_FACE);
      p.Bevel(r, false);
    }
    // The arrows: small triangles.
    for (int row = 0; row < 4; row++) {
      const int cx = x + UI_SCROLLBAR_WIDTH / 2;
      // Each row is 2 * row + 1 pixels wide, from 1 at the tip to 7 at the base; the next call
      // mirrors it from the bottom edge.
      p.FillRect({cx - row, 6 + row, cx + row + 1, 7 + row}, UI_COLOUR_TEXT);
      p.FillRect({cx - row, c.bottom - 7 - row, cx + row + 1, c.bottom - 6 - row}, UI_COLOUR_TEXT);
    }
    const UiRect thumb = ThumbRect();
    p.FillRect(thumb, UI_COLOUR_FACE);
    p.Bevel(thumb, false);
  }
  if (LooksFocused()) p.FocusRect(Ui_InflateRect(area, -1, -1));
}
