// The video page of the preferences sheet (CPrefsVideo, template 151 over
// background 482): the graphics back-end, its display device and
// resolution, and the detail words of "gfxopts.bin" (GfxOptionWords):
// player models (0 Low - 2 High), names and numbers, shadows (0 Off -
// 3 High), umpires, low-quality textures, sky (0 Low, 1 High), the viewport
// size (25-100 percent) and the model colours (0 None, 1 Pre-light,
// 2 Realtime; always "None" on the software back-end). A back-end or a
// device that is the only one is shown disabled and its word is 0.
//
// A change of back-end takes effect at once: the display stops and starts
// again on the new one ("ExitPLOVA() Failed!" when it cannot stop, and the
// program ends, as it does when the new one cannot start); the device and
// resolution lists are then rebuilt. OK writes the other words and saves
// the preferences and the graphics options; without a resolution it says
// "You must select a screen resolution." first.
#pragma once

#include "frontend/widgets/chat_key_controls.h"
#include "frontend/widgets/ui_property_sheet.h"
#include "frontend/widgets/ui_edit.h"
#include "frontend/widgets/ui_slider.h"

#define PREFS_VIDEO_STOP_FAILED_TEXT "ExitPLOVA() Failed!"
#define PREFS_VIDEO_NO_MODE_TEXT "You must select a screen resolution."

enum {
  PREFS_VIDEO_TEMPLATE = 151,
  PREFS_VIDEO_BACKGROUND = 482,
  VIDEO_ID_MODE = 1112,
  VIDEO_ID_MODELS = 1113,
  VIDEO_ID_NAMES = 1114,
  VIDEO_ID_SHADOWS = 1115,
  VIDEO_ID_DEVICE = 1116,
  VIDEO_ID_UMPIRES = 1117,
  VIDEO_ID_SKY = 1118,
  VIDEO_ID_VIEWPORT_SPIN = 1119,
  VIDEO_ID_LOW_TEXTURES = 1120,
  VIDEO_ID_COLOURS = 1121,
  VIDEO_ID_MINUTES_SPIN = 1122,
  VIDEO_ID_BACKEND = 1123,
  VIDEO_ID_VIEWPORT = 1129,
  VIDEO_ID_MINUTES = 1130,
  VIDEO_ID_ATTRACT = 1346,
  VIDEO_ID_PROCESSOR = 1407,
  VIDEO_COLOURS_NONE = 0,
  VIDEO_COLOURS_REALTIME = 2,
};

// The processor text of the page: the name, a line break, then what the
// extensions say ("3DNow! and\nMMX detected", "3DNow!\ndetected", "MMX
// detected" or nothing).
void PrefsVideo_ProcessorText(const char* name, int mmx, int amd3dnow, char* out, int size);

class CPrefsVideo : public CUiPropertyPage {
 public:
  CPrefsVideo();

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(int id) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  void OnPaint(CUiPainter& painter) override;

  // The handlers of the device and back-end combos and of ATTRACT MODE.
  void DeviceChanged();
  // 1 when the display runs on the new back-end, 0 when the program ends.
  int BackEndChanged();
  void AttractClicked();

  CChatKeyComboBox backEnd, device, mode, models, shadows, sky, colours;
  CUiEdit viewport, minutes;
  CUiSpin viewportSpin, minutesSpin;

 private:
  void FillBackEnds();
  void FillDevices();
  void FillModes(int device);
  // Selects "w x h" in the mode combo: 1 when it is there.
  int SelectMode(int width, int height);
  void ColoursForBackEnd(int software, int realtime);
  void ShowMinutes();
  class CUiCheckBox* Check(int id) const;
};
