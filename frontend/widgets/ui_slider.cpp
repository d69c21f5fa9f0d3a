#include "frontend/widgets/ui_slider.h"

#include "frontend/widgets/ui_edit.h"
#include "frontend/widgets/ui_painter.h"

namespace {
enum { THUMB_WIDTH = 10, CHANNEL_MARGIN = 6 };

int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

void Triangle(CUiPainter& p, int cx, int cy, bool up, UiColour colour) {
  for (int row = 0; row < 4; row++) {
    const int y = up ? cy - 2 + row : cy + 1 - row;
    p.FillRect({cx - row, y, cx + row + 1, y + 1}, colour);
  }
}
}  // namespace

void CUiSlider::SetRange(int min, int max) {
  min_ = min;
  max_ = max < min ? min : max;
  pos_ = Clamp(pos_, min_, max_);
  Invalidate();
}

void CUiSlider::SetPos(int pos) {
  pos = Clamp(pos, min_, max_);
  if (pos != pos_) Invalidate();
  pos_ = pos;
}

void CUiSlider::MoveTo(int pos) {
  pos = Clamp(pos, min_, max_);
  if (pos == pos_) return;
  pos_ = pos;
  Invalidate();
  if (GetParent() != nullptr) GetParent()->SendMessage(UI_WM_HSCROLL, pos_, reinterpret_cast<int64_t>(this));
}

UiRect CUiSlider::ThumbRect() const {
  const UiRect c = GetClientRect();
  const int span = c.Width() - 2 * CHANNEL_MARGIN - THUMB_WIDTH;
  const int range = max_ - min_;
  const int x = CHANNEL_MARGIN + (range > 0 ? (int)((int64_t)span * (pos_ - min_) / range) : 0);
  return {x, 2, x + THUMB_WIDTH, c.bottom - 2};
}

int CUiSlider::PosFromX(int x) const {
  const int span = GetClientRect().Width() - 2 * CHANNEL_MARGIN - THUMB_WIDTH;
  if (span <= 0) return min_;
  const int along = Clamp(x - CHANNEL_MARGIN, 0, span);
  return min_ + (int)(((int64_t)along * (max_ - min_) + span / 2) / span);
}

void CUiSlider::OnKeyDown(int key, int) {
  switch (key) {
    case UI_KEY_LEFT:
    case UI_KEY_UP: MoveTo(pos_ - 1); break;
    case UI_KEY_RIGHT:
    case UI_KEY_DOWN: MoveTo(pos_ + 1); break;
    case UI_KEY_PAGE_UP: MoveTo(pos_ - page_); break;
    case UI_KEY_PAGE_DOWN: MoveTo(pos_ + page_); break;
    case UI_KEY_HOME: MoveTo(min_); break;
    case UI_KEY_END: MoveTo(max_); break;
    default: break;
  }
}

void CUiSlider::OnLButtonDown(int, UiPoint p) {
  const UiRect thumb = ThumbRect();
  if (p.x >= thumb.left && p.x < thumb.right) {
    dragging_ = true;
    grab_ = p.x - thumb.left;
    SetCapture();
  } else {
    MoveTo(p.x < thumb.left ? pos_ - page_ : pos_ + page_);
  }
}

void CUiSlider::OnMouseMove(int, UiPoint p) {
  if (dragging_) MoveTo(PosFromX(p.x - grab_));
}

void CUiSlider::OnLButtonUp(int, UiPoint p) {
  if (!dragging_) return;
  MoveTo(PosFromX(p.x - grab_));
  dragging_ = false;
  if (Ui_GetCapture() == this) Ui_ReleaseCapture();
}

void CUiSlider::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  const int mid = c.Height() / 2;
  p.Bevel({CHANNEL_MARGIN, mid - 2, c.right - CHANNEL_MARGIN, mid + 2}, true);
  const UiRect thumb = ThumbRect();
  p.FillRect(thumb, IsWindowEnabled() ? UI_COLOUR_FACE : Ui_Rgb(212, 212, 212));
  p.Bevel(thumb, dragging_);
  if (LooksFocused()) p.FocusRect(c);
}

void CUiSpin::SetRange(int min, int max) {
  min_ = min;
  max_ = max < min ? min : max;
  SetPos(pos_);
}

void CUiSpin::SetPos(int pos) {
  pos_ = Clamp(pos, min_, max_);
  if (buddy_ != nullptr && buddy_->IsWindow()) buddy_->SetNumber(pos_);
  Invalidate();
}

void CUiSpin::SetBuddy(CUiEdit* buddy) {
  buddy_ = buddy;
  SetPos(pos_);
}

void CUiSpin::Step(int delta) {
  const int before = pos_;
  SetPos(pos_ + delta);
  if (pos_ != before && GetParent() != nullptr)
    GetParent()->SendMessage(UI_WM_VSCROLL, pos_, reinterpret_cast<int64_t>(this));
}

void CUiSpin::OnKeyDown(int key, int) {
  if (key == UI_KEY_UP) Step(1);
  else if (key == UI_KEY_DOWN) Step(-1);
}

void CUiSpin::OnLButtonDown(int, UiPoint p) {
  pressed_ = p.y < GetClientRect().Height() / 2 ? 1 : -1;
  Invalidate();
  SetCapture();
  SetTimer(REPEAT_TIMER, REPEAT_FIRST_MS);
  Step(pressed_);
}

void CUiSpin::OnTimer(int id) {
  if (id != REPEAT_TIMER || pressed_ == 0) return;
  SetTimer(REPEAT_TIMER, REPEAT_MS);
  Step(pressed_);
}

void CUiSpin::StopRepeat() {
  KillTimer(REPEAT_TIMER);
  if (pressed_ != 0) Invalidate();
  pressed_ = 0;
}

void CUiSpin::OnLButtonUp(int, UiPoint) {
  StopRepeat();
  if (Ui_GetCapture() == this) Ui_ReleaseCapture();
}

void CUiSpin::OnCaptureChanged() { StopRepeat(); }

void CUiSpin::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  const int half = c.Height() / 2;
  const UiRect up = {0, 0, c.right, half}, down = {0, half, c.right, c.bottom};
  const UiColour arrow = IsWindowEnabled() ? UI_COLOUR_TEXT : UI_COLOUR_GRAY_TEXT;
  p.FillRect(up, UI_COLOUR_FACE);
  p.Bevel(up, pressed_ == 1);
  p.FillRect(down, UI_COLOUR_FACE);
  p.Bevel(down, pressed_ == -1);
  Triangle(p, c.right / 2 + (pressed_ == 1), half / 2 + (pressed_ == 1), true, arrow);
  Triangle(p, c.right / 2 + (pressed_ == -1), half + half / 2 + (pressed_ == -1), false, arrow);
  if (LooksFocused()) p.FocusRect(Ui_InflateRect(c, -2, -2));
}
