// The buttons: a push button (pressed while the left button is held on it,
// a click when it is released over it, Space or UI_BM_CLICK clicks it
// too), a bitmap button drawn with four state pictures by resource id
// (normal, pressed, focused, disabled; a state without its picture shows
// the normal one, and with no picture at all the button is drawn plain so
// it can still be read and clicked), and the check box and radio button
// (their 8x8 dialog-unit square or circle at the left, the text beside it;
// a click checks the box or the radio button and unchecks the others of
// its group). Each sends UI_BN_CLICKED to its parent.
#pragma once

#include "frontend/widgets/ui_dialog.h"

struct Bitmap;

// Button style bits (the low word).
constexpr uint32_t UI_BS_DEFPUSHBUTTON = 0x0001;  // the default push button (Return, a heavier frame)
constexpr uint32_t UI_BS_LEFTTEXT = 0x0020;       // check box and radio button: text at the left of the box

class CUiButton : public CUiControl {
 public:
  // The click: UI_BN_CLICKED to the parent (which may end the dialog).
  virtual void Click();
  // The pressed look, as the mouse or the gallery sets it.
  void SetState(bool pressed);
  bool IsPressed() const { return pressed_; }
  bool IsDefault() const { return (GetStyle() & UI_BS_DEFPUSHBUTTON) != 0; }
  // Whether it wears the default button's frame now: the focused push
  // button does (Return presses it), else the default one while no other
  // push button of its window has the focus.
  bool ShowsDefaultFrame();
  void SetDefault(bool isDefault) {
    const uint32_t bit = UI_BS_DEFPUSHBUTTON;
    ModifyStyle(isDefault ? 0 : bit, isDefault ? bit : 0);
  }
  void SetTextColour(UiColour colour) { text_ = colour; Invalidate(); }

  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnMouseMove(int flags, UiPoint p) override;
  void OnLButtonUp(int flags, UiPoint p) override;
  void OnCaptureChanged() override;
  void OnKeyDown(int key, int repeat) override;
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override;

 protected:
  // The plain face: bevel, text, default frame and focus.
  void PaintPlain(CUiPainter& painter);
  bool pressed_ = false;
  bool tracking_ = false;
  UiColour text_ = UI_COLOUR_TEXT;
};

// The four states of a bitmap button.
enum { UI_BITMAP_NORMAL = 0, UI_BITMAP_PRESSED = 1, UI_BITMAP_FOCUSED = 2, UI_BITMAP_DISABLED = 3, UI_BITMAP_STATES = 4 };

class CUiBitmapButton : public CUiButton {
 public:
  // The pictures of the four states by resource id (0: none): how many of
  // the given ones were found.
  int LoadBitmaps(int normal, int pressed, int focused, int disabled);
  // The id of a state's picture (0 none).
  int BitmapId(int state) const { return state >= 0 && state < UI_BITMAP_STATES ? ids_[state] : 0; }
  // The state drawn now (UI_BITMAP_*), and the picture it draws (null: plain).
  int ShownState() const;
  const Bitmap* ShownBitmap() const;
  // Sizes the button to its normal picture (the first picture it has when
  // the normal one is missing); with none its size stays.
  void SizeToContent();
  void OnPaint(CUiPainter& painter) override;

 private:
  int ids_[UI_BITMAP_STATES] = {};
};

// What a check box and a radio button share: the check and the box.
class CUiCheckButton : public CUiButton {
 public:
  bool GetCheck() const { return checked_; }
  void SetCheck(bool checked);
  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  int GetDlgCode() override { return 0; }
  // The square's (or circle's) rectangle in the client: 8x8 dialog units
  // of the parent dialog's font, centred down the control.
  UiRect BoxRect() const;
  // The text's rectangle.
  UiRect TextRect() const;

 protected:
  void PaintBox(CUiPainter& painter, bool round);
  bool checked_ = false;
};

class CUiCheckBox : public CUiCheckButton {
 public:
  void Click() override;  // toggles, then notifies
  void OnPaint(CUiPainter& painter) override { PaintBox(painter, false); }
};

class CUiRadioButton : public CUiCheckButton {
 public:
  void Click() override;  // checks this one, unchecks its group's others, then notifies
  void OnPaint(CUiPainter& painter) override { PaintBox(painter, true); }
  int GetDlgCode() override { return UI_DLGC_RADIOBUTTON; }
};
