// The preferences sheet ("Varnel 2000 Preferences", OK and Cancel, no
// Apply): its video page first (prefs_video.h), then its audio page (CPrefsAudio, template 1088 over background
// 480): seven sliders 0-10, one per volume category of the game record's
// levels (0 music, 1 effects, 2 crowd, 3 announcer, 4 umpire, 5 vendors
// and hecklers, 6 stadium announcer; a level above 9 sounds as 9). A
// slider moved sets its category's tables at once and plays the
// category's sample (music and crowd looped, music only when it is not
// already playing); at 0 the sample stops, and for music the menu music.
// OK keeps every level and saves the preferences; Cancel stops the samples
// and keeps the levels already set. Switching pages silences the samples.
#pragma once

#include "frontend/screens/prefs_video.h"
#include "frontend/widgets/ui_property_sheet.h"
#include "frontend/widgets/ui_slider.h"

#define PREFS_SHEET_CAPTION "Varnel 2000 Preferences"

enum {
  PREFS_AUDIO_TEMPLATE = 1088,
  PREFS_AUDIO_BACKGROUND = 480,
  PREFS_VOLUME_CATEGORIES = 7,
  PREFS_LEVEL_MAX = 10,
};

// The slider id of each category.
extern const int kPrefsSliderIds[PREFS_VOLUME_CATEGORIES];
// The sound tables each category sets (-1 ends a list), the first being
// the one whose sample 0 is the category's sample.
extern const int kPrefsCategoryTables[PREFS_VOLUME_CATEGORIES][3];
// Stops sample 0 of the sample tables 5, 2, 3, 4, 6 and 7.
void Prefs_StopSamples();

class CPrefsAudio : public CUiPropertyPage {
 public:
  CPrefsAudio();
  // Sets the category's tables to its level and plays or stops its sample.
  static void ApplyVolume(int category, int play);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(int id) override;

  CUiSlider sliders[PREFS_VOLUME_CATEGORIES];

 protected:
  int64_t DefWindowProc(int message, int64_t wParam, int64_t lParam) override;
};

class CPrefsSheet : public CUiPropertySheet {
 public:
  explicit CPrefsSheet(CUiWnd* parent = nullptr);
  bool OnInitDialog() override;
  void OnLButtonDown(int flags, UiPoint p) override;  // a tab click silences the samples

  CPrefsVideo video;
  CPrefsAudio audio;
};
