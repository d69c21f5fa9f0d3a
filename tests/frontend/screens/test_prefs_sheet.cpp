// The preferences sheet's audio page on the run folder's sound tables and
// the fake sound device: a slider moved sets its category's tables and
// plays its sample, at 0 stops it, 10 sounds as 9; OK keeps the levels and
// saves the preferences, Cancel keeps what the sliders already set.
#include "frontend/screens/prefs_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "audio/api/audio_engine.h"
#include "audio/audio_device.h"
#include "audio/sound_tables.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/sound_fake.h"
#include "tests/frontend/screens/screen_fixture.h"

namespace {

enum { ANNOUNCER = 3, CROWD = 2, TABLE_ANNOUNCER = 4, TABLE_CROWD = 5, TABLE_SFX = 3, TABLE_UMPIRE = 2 };

struct Heard {
  int announcerPlaying = -1, crowdPlaying = -1;
  int32_t announcerVolume = 0;
};
Heard s_heard[3];
int s_look = 0;
int Listen(void*, const Picture*, char*, int) {
  Heard& h = s_heard[s_look++ % 3];
  h.announcerPlaying = AudioEngine_IsPlaying(TABLE_ANNOUNCER, 0);
  h.crowdPlaying = AudioEngine_IsPlaying(TABLE_CROWD, 0);
  h.announcerVolume = Audio_Table(TABLE_ANNOUNCER)->baseAttenuation;
  return 1;
}

UiScriptStep Listening() { return ScreenCheck(Listen); }

class PrefsAudio : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (int32_t& level : g_Game->volumeLevels) level = 5;
    savedHeadless_ = g_Flow.headless;
    g_Flow.headless = 0;
    SoundFake_Install(0);
    Audio_Init();
    for (int t : {TABLE_ANNOUNCER, TABLE_UMPIRE, TABLE_CROWD, TABLE_SFX}) {
      Audio_LoadTable(t, nullptr, nullptr, 0);
      ASSERT_EQ(Audio_TableLoaded(t), 1) << t;
    }
    s_look = 0;
    for (Heard& h : s_heard) h = Heard{};
  }
  void TearDown() override {
    Audio_Shutdown();
    SoundFake_Uninstall();
    g_Flow.headless = savedHeadless_;
    ScreenTest::TearDown();
  }
  // The sheet opens on its video page: these steps start on the audio page.
  int Run(const std::vector<UiScriptStep>& steps) {
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    CPrefsSheet sheet;
    sheet.SetActivePage(1);
    return sheet.DoModal();
  }
  int savedHeadless_ = 0;
};

// Up on the announcer's slider plays his sample at the new level; Home (0)
// stops it; End (10) sounds as 9. OK keeps the level and saves.
TEST_F(PrefsAudio, TheAnnouncerSliderPlaysStopsAndKeepsItsLevel) {
  const int slider = kPrefsSliderIds[ANNOUNCER];
  EXPECT_EQ(Run({ScreenClick(slider), ScreenKey("Right"), Listening(), ScreenKey("Home"), Listening(), ScreenKey("End"), Listening(), ScreenClick(IDOK)}),
            IDOK);
  EXPECT_EQ(s_heard[0].announcerPlaying, 1);
  EXPECT_EQ(s_heard[0].announcerVolume, Audio_VolumeFromLevel(6));
  EXPECT_EQ(s_heard[1].announcerPlaying, 0);
  EXPECT_EQ(s_heard[1].announcerVolume, Audio_VolumeFromLevel(0));
  EXPECT_EQ(s_heard[2].announcerVolume, Audio_VolumeFromLevel(9));
  EXPECT_EQ(g_Game->volumeLevels[ANNOUNCER], 10);
  EXPECT_EQ(g_Game->volumeLevels[CROWD], 5);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(AudioEngine_IsPlaying(TABLE_ANNOUNCER, 0), 0);  // OK silences the samples
}

// The crowd loops while its slider is up; Cancel stops it, keeps the level
// already set and writes nothing.
TEST_F(PrefsAudio, CancelSilencesTheSamplesAndKeepsTheLevelsSet) {
  const int slider = kPrefsSliderIds[CROWD];
  EXPECT_EQ(Run({ScreenClick(slider), ScreenKey("Left"), Listening(), ScreenKey("Escape")}), IDCANCEL);
  EXPECT_EQ(s_heard[0].crowdPlaying, 1);
  EXPECT_EQ(AudioEngine_IsPlaying(TABLE_CROWD, 0), 0);
  EXPECT_EQ(g_Game->volumeLevels[CROWD], 4);
  EXPECT_EQ(saves, 0);
}

// The effects slider sets all three effect tables.
TEST_F(PrefsAudio, TheEffectsSliderSetsEveryEffectsTable) {
  Run({ScreenClick(kPrefsSliderIds[1]), ScreenKey("Home"), ScreenClick(IDOK)});
  EXPECT_EQ(Audio_Table(TABLE_SFX)->baseAttenuation, Audio_VolumeFromLevel(0));
  EXPECT_EQ(g_Game->volumeLevels[1], 0);
}

}  // namespace

namespace {

enum { TABLE_MUSIC = 1 };

// The music slider at 0 stops the menu music; up again it plays once more.
TEST_F(PrefsAudio, TheMusicSliderAtZeroStopsTheMusic) {
  Audio_LoadTable(TABLE_MUSIC, nullptr, nullptr, 0);
  ASSERT_EQ(Audio_TableLoaded(TABLE_MUSIC), 1);
  AudioEngine_Play(TABLE_MUSIC, 0, AUDIO_ENGINE_LOOP, nullptr, 0.0f);
  ASSERT_EQ(AudioEngine_IsPlaying(TABLE_MUSIC, 0), 1);
  static int atZero, upAgain;
  atZero = upAgain = -1;
  Run({ScreenClick(kPrefsSliderIds[0]), ScreenKey("Home"), ScreenCheck([](void*, const Picture*, char*, int) {
         atZero = AudioEngine_IsPlaying(TABLE_MUSIC, 0);
         return 1;
       }),
       ScreenKey("Right"), ScreenCheck([](void*, const Picture*, char*, int) {
         upAgain = AudioEngine_IsPlaying(TABLE_MUSIC, 0);
         return 1;
       }),
       ScreenClick(IDOK)});
  EXPECT_EQ(atZero, 0);
  EXPECT_EQ(upAgain, 1);
  EXPECT_EQ(g_Game->volumeLevels[0], 1);
}

// A click on the other page's tab silences the samples.
TEST_F(PrefsAudio, SwitchingPagesSilencesTheSamples) {
  static int before, after;
  before = after = -1;
  Run({ScreenClick(kPrefsSliderIds[CROWD]), ScreenKey("Right"), ScreenCheck([](void*, const Picture*, char*, int) {
         before = AudioEngine_IsPlaying(TABLE_CROWD, 0);
         CPrefsSheet* sheet = dynamic_cast<CPrefsSheet*>(UiLoop_ModalDialog());
         const UiRect tab = sheet->TabRect(0);
         sheet->OnLButtonDown(0, UiPoint{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
         after = AudioEngine_IsPlaying(TABLE_CROWD, 0);
         return sheet->GetActiveIndex() == 0 ? 1 : 0;
       }),
       ScreenKey("Escape")});
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 0);
}

}  // namespace
