// The slider (a track bar): a position in a range along a horizontal
// channel with a thumb. Left and Right (and Up and Down) move it by one,
// Page Up and Page Down by the page, Home and End to the ends; a press on
// the thumb drags it, a press on the channel moves it a page toward the
// press. Each change sends UI_WM_HSCROLL (wParam the position, lParam the
// control) to the parent.
//
// The spin button: two arrows, up above down, stepping a position in a
// range by one (Up and Down too), sending UI_WM_VSCROLL (position, control)
// to the parent; an arrow held down steps again after 400 ms and then every
// 100 ms until it is released. With a buddy edit, the edit shows the
// position.
#pragma once

#include "frontend/widgets/ui_dialog.h"

class CUiEdit;

class CUiSlider : public CUiControl {
 public:
  // The range (max below min is taken as min); the position stays inside.
  void SetRange(int min, int max);
  int GetRangeMin() const { return min_; }
  int GetRangeMax() const { return max_; }
  void SetPos(int pos);  // kept inside the range; no notice
  int GetPos() const { return pos_; }
  void SetPageSize(int page) { page_ = page > 0 ? page : 1; }
  int GetPageSize() const { return page_; }
  // The thumb in the client, and the position a client x stands for.
  UiRect ThumbRect() const;
  int PosFromX(int x) const;

  void OnKeyDown(int key, int repeat) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnMouseMove(int flags, UiPoint p) override;
  void OnLButtonUp(int flags, UiPoint p) override;
  void OnCaptureChanged() override { dragging_ = false; }
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override { return UI_DLGC_WANTARROWS; }

 private:
  void MoveTo(int pos);  // with the notice
  int min_ = 0, max_ = 100, pos_ = 0, page_ = 10;
  bool dragging_ = false;
  int grab_ = 0;  // where in the thumb it was taken
};

class CUiSpin : public CUiControl {
 public:
  void SetRange(int min, int max);
  int GetRangeMin() const { return min_; }
  int GetRangeMax() const { return max_; }
  void SetPos(int pos);  // kept inside; the buddy follows; no notice
  int GetPos() const { return pos_; }
  // The edit that shows the position (null: none).
  void SetBuddy(CUiEdit* buddy);
  // One step up (+1) or down (-1), as a click on an arrow.
  void Step(int delta);
  // Which arrow shows pressed: 1 up, -1 down, 0 none.
  int PressedArrow() const { return pressed_; }
  void SetPressedArrow(int arrow) { pressed_ = arrow; Invalidate(); }

  void OnKeyDown(int key, int repeat) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnLButtonUp(int flags, UiPoint p) override;
  void OnCaptureChanged() override;
  void OnTimer(int id) override;
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override { return UI_DLGC_WANTARROWS; }

  enum { REPEAT_TIMER = 1, REPEAT_FIRST_MS = 400, REPEAT_MS = 100 };

 private:
  void StopRepeat();
  int min_ = 0, max_ = 100, pos_ = 0;
  int pressed_ = 0;
  CUiEdit* buddy_ = nullptr;
};
