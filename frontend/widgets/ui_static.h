// The controls that only show: a text label (alignment, its own colours,
// drawn over what is under it or on its own back colour, one line ended by
// "..." when it does not fit), a group box (an etched frame with its title)
// and a picture (a bitmap by resource id at the control's corner). None
// takes the focus or the mouse: clicks go to what lies under them.
#pragma once

#include "frontend/widgets/ui_dialog.h"

// Label style bits (the low word of the style).
constexpr uint32_t UI_SS_LEFT = 0x0000;
constexpr uint32_t UI_SS_CENTER = 0x0001;
constexpr uint32_t UI_SS_RIGHT = 0x0002;
constexpr uint32_t UI_SS_VCENTER = 0x0200;      // centred down the control (one line)
constexpr uint32_t UI_SS_SINGLELINE = 0x0100;   // one line, never wrapped
constexpr uint32_t UI_SS_ENDELLIPSIS = 0x4000;  // one line ended by "..." when it does not fit
constexpr uint32_t UI_SS_OPAQUE = 0x0040;       // painted on its back colour (else over what is under it)

class CUiStatic : public CUiControl {
 public:
  void SetTextColour(UiColour colour);
  void SetBackColour(UiColour colour);  // used while opaque
  void SetTransparent(bool transparent);
  bool IsTransparent() const { return !(GetStyle() & UI_SS_OPAQUE); }
  UiColour GetTextColour() const { return text_; }
  // The text flags the style gives (UI_DT_*).
  int TextFlags() const;
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override { return UI_DLGC_STATIC; }
  bool IsHitTransparent() const override { return true; }

 private:
  UiColour text_ = UI_COLOUR_TEXT;
  UiColour back_ = UI_COLOUR_FACE;
};

class CUiGroupBox : public CUiControl {
 public:
  void SetTextColour(UiColour colour);
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override { return UI_DLGC_STATIC; }
  bool IsHitTransparent() const override { return true; }

 private:
  UiColour text_ = UI_COLOUR_TEXT;
};

class CUiPicture : public CUiControl {
 public:
  bool CreateFromItem(CUiWnd* parent, const UiDialogItem& item, const UiRect& rect) override;
  // The bitmap shown (0 none).
  void SetBitmap(int resourceId);
  int GetBitmap() const { return bitmap_; }
  void OnPaint(CUiPainter& painter) override;
  int GetDlgCode() override { return UI_DLGC_STATIC; }
  bool IsHitTransparent() const override { return true; }

 private:
  int bitmap_ = 0;
};
