/*
 * Runs the sound levels of the preferences and the sheet that holds both pages. The levels live in
 * g_Game->volumeLevels and are written as soon as a slider moves, with ApplyVolume passing them on
 * to the audio tables. OK reads the sliders once more and saves, while Cancel silences the samples
 * without restoring earlier levels. Without a game record the sliders show 0 and no level is
 * stored or applied.
 */
#include "frontend/screens/prefs_sheet.h"

#include "audio/api/audio_engine.h"
#include "core/game_state.h"
#include "frontend/host.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/screens/game_screens.h"

// The position is the category number, shared with kPrefsCategoryTables, the sliders and the
// stored levels, so these must be reordered together.
const int kPrefsSliderIds[PREFS_VOLUME_CATEGORIES] = {1081, 1083, 1085, 1086, 1087, 1088, 1089};
const int kPrefsCategoryTables[PREFS_VOLUME_CATEGORIES][3] = {
    {1, -1, -1}, {3, 0, 8}, {5, -1, -1}, {4, -1, -1}, {2, -1, -1}, {6, -1, -1}, {7, -1, -1},
};

namespace {

enum { TABLE_MENU_MUSIC = 1, TABLE_SAMPLE_CROWD = 5 };

// Each slider sits in the frame the background draws beside its label
// (art_dialogs.cpp: frames at x 250, 330 wide, rows from y 90 every 44).
#define SLIDER(id, row) {UI_KIND_SLIDER, id, nullptr, 168, (92 + 44 * (row)) * 8 / 13, 218, 14, UI_WS_TABSTOP, 0}
const UiDialogItem kAudioItems[] = {
    SLIDER(1081, 0), SLIDER(1083, 1), SLIDER(1085, 2), SLIDER(1086, 3),
    SLIDER(1087, 4), SLIDER(1088, 5), SLIDER(1089, 6),
};
// 612 x 400 pixels of the background: the page with the sheet's caption,
// tabs and buttons fits the picture.
const UiDialogTemplate kAudioTemplate = {PREFS_AUDIO_TEMPLATE, "audio preferences 1088", 0, 0, 408, 246,
                                         "MS Sans Serif", 8, 0, "Audio", kAudioItems,
                                         (int)(sizeof(kAudioItems) / sizeof(kAudioItems[0]))};

int32_t* Levels() { return g_Game != nullptr ? g_Game->volumeLevels : nullptr; }

}  // namespace

// Table 1, the menu music, is left out on purpose of the list, so it plays on when the page closes
// or a tab is clicked.
void Prefs_StopSamples() {
  for (int table : {5, 2, 3, 4, 6, 7}) AudioEngine_Stop(table, 0);
}

// Sets the volume before starting the sample, so that the sample is heard at the new level. For
// category 1 the tables 3, 0 and 8 are set, but only table 3 is played.
void CPrefsAudio::ApplyVolume(int category, int play) {
  int32_t* levels = Levels();
  if (levels == nullptr || category < 0 || category >= PREFS_VOLUME_CATEGORIES) return;
  const int level = levels[category];
  const int* tables = kPrefsCategoryTables[category];
  for (int i = 0; i < 3 && tables[i] >= 0; ++i) Audio_SetTableVolume(tables[i], Audio_VolumeFromLevel(level));
  const int first = tables[0];
  // Restarts the sample at each slider step; music is excepted so that it runs on without a break.
  if (category > 0) AudioEngine_Stop(first, 0);
  // Comes before the test of play, so a level of 0 also stops the sound when OnOK applies the
  // levels silently.
  if (level <= 0) {
    AudioEngine_Stop(first, 0);  // for music: the menu music stops
    return;
  }
  if (!play) return;
  if (first == TABLE_MENU_MUSIC) {
    if (!AudioEngine_IsPlaying(first, 0)) AudioEngine_Play(first, 0, AUDIO_ENGINE_LOOP, nullptr, 0.0f);
  } else {
    AudioEngine_Play(first, 0, first == TABLE_SAMPLE_CROWD ? AUDIO_ENGINE_LOOP : 0, nullptr, 0.0f);
  }
}

CPrefsAudio::CPrefsAudio() : CUiPropertyPage(&kAudioTemplate) {
  for (int k = 0; k < PREFS_VOLUME_CATEGORIES; ++k) Bind(kPrefsSliderIds[k], &sliders[k]);
}

bool CPrefsAudio::OnInitDialog() {
  CUiPropertyPage::OnInitDialog();
  SetBackgroundBitmap(PREFS_AUDIO_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  const int32_t* levels = Levels();
  for (int k = 0; k < PREFS_VOLUME_CATEGORIES; ++k) {
    sliders[k].SetRange(0, PREFS_LEVEL_MAX);
    sliders[k].SetPageSize(1);
    sliders[k].SetPos(levels != nullptr ? levels[k] : 0);
  }
  return true;
}

int64_t CPrefsAudio::DefWindowProc(int message, int64_t wParam, int64_t lParam) {
  if (message == UI_WM_HSCROLL) {
    int32_t* levels = Levels();
    for (int k = 0; k < PREFS_VOLUME_CATEGORIES; ++k) {
      // The message carries the slider's window in lParam; a scroll from any other control matches
      // none and changes nothing.
      if (reinterpret_cast<CUiWnd*>(lParam) != &sliders[k]) continue;
      if (levels != nullptr) levels[k] = sliders[k].GetPos();
      ApplyVolume(k, 1);
    }
    return 0;
  }
  return CUiPropertyPage::DefWindowProc(message, wParam, lParam);
}

// Applies with play 0, so the volumes are set without starting samples. The levels must be stored
// before the save.
void CPrefsAudio::OnOK() {
  Prefs_StopSamples();
  int32_t* levels = Levels();
  for (int k = 0; k < PREFS_VOLUME_CATEGORIES; ++k) {
    if (levels != nullptr) levels[k] = sliders[k].GetPos();
    ApplyVolume(k, 0);
  }
  FrontendHost_SavePrefs();
  Dialog_KillFrontEndTimer(this);
}

void CPrefsAudio::OnCancel() {
  Prefs_StopSamples();
  Dialog_KillFrontEndTimer(this);
}

void CPrefsAudio::OnTimer(int id) { Dialog_OnTimer(this, id); }

CPrefsSheet::CPrefsSheet(CUiWnd* parent) : CUiPropertySheet(PREFS_SHEET_CAPTION, parent) {
  AddPage(&video);
  AddPage(&audio);
}

bool CPrefsSheet::OnInitDialog() {
  CUiPropertySheet::OnInitDialog();
  FrontendScreen_NoteOpened("CPrefsSheet");
  Ui_CenterWindow(this);
  return true;
}

// Silences the samples before the base class can switch the page, whichever part of the sheet was
// clicked.
void CPrefsSheet::OnLButtonDown(int flags, UiPoint p) {
  Prefs_StopSamples();
  CUiPropertySheet::OnLButtonDown(flags, p);
}
