// The read-only multi-line text (the box score viewer, the stadium facts):
// lines at '\n' in a monospaced face of the dialog's size, shown from a
// top line, with a scroll bar at the right when there is more than fits.
// Up, Down, Page Up, Page Down, Home and End scroll; a click on the bar's
// arrows scrolls a line, on its track a page. Lines wider than the view are
// cut at its edge; Right and Left move the view sideways by
// UI_TEXT_VIEW_SIDE_STEP columns, until the widest line's end is in sight.
#pragma once
#include <string>
#include <vector>

#include "frontend/widgets/ui_dialog.h"

enum { UI_SCROLLBAR_WIDTH = 16, UI_TEXT_VIEW_SIDE_STEP = 8 };

class CUiTextView : public CUiControl {
 public:
  bool CreateFromItem(CUiWnd* parent, const UiDialogItem& item, const UiRect& rect) override;
  void SetText(const char* utf8);
  int LineCount() const { return (int)lines_.size(); }
  const std::string& Line(int i) const { return lines_[(size_t)i]; }
  int VisibleLines() const;
  int TopLine() const { return top_; }
  // Scrolls so the line is at the top (kept within 0 .. count - visible).
  void SetTopLine(int line);
  void ScrollBy(int lines) { SetTopLine(top_ + lines); }
  // The first column shown (0 unless moved sideways), and how many fit.
  int LeftColumn() const { return left_; }
  int VisibleColumns() const;
  void SetLeftColumn(int column);
  bool HasScrollBar() const { return LineCount() > VisibleLines(); }
  // The thumb of the scroll bar in the client (empty without a bar).
  UiRect ThumbRect() const;

  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  void OnKeyDown(int key, int repeat) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override { return UI_DLGC_WANTARROWS; }

 private:
  void Split();
  UiFont Mono() const;
  std::vector<std::string> lines_;
  int top_ = 0;
  int left_ = 0;
};
