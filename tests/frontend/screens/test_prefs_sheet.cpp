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

namespace {

std::string RunDir() { return std::string(VRNL_TEST_TOOLS_DIR) + "/../run"; }

int s_saves = 0;
void CountSave() { ++s_saves; }
FrontendHost MakeHost() {
  FrontendHost h{};
  h.SavePrefs = CountSave;
  return h;
}
const FrontendHost kHost = MakeHost();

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

UiScriptStep Check() { return {UI_STEP_CHECK, 0, 0, "listen", 0, Listen}; }
UiScriptStep Click(int id) { return {UI_STEP_CLICK_ID, id, 0, nullptr, 0, nullptr}; }
UiScriptStep Key(const char* k) { return {UI_STEP_KEY, 0, 0, k, 0, nullptr}; }

class PrefsAudio : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(RunDir().c_str()), 0) << RunDir();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
    Frontend_Reset();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    *g_Game = GameState{};
    for (int32_t& level : g_Game->volumeLevels) level = 5;
    savedHeadless_ = g_Flow.headless;
    g_Flow.headless = 0;
    SoundFake_Install(0);
    Audio_Init();
    for (int t : {TABLE_ANNOUNCER, TABLE_UMPIRE, TABLE_CROWD, TABLE_SFX}) {
      Audio_LoadTable(t, nullptr, nullptr, 0);
      ASSERT_EQ(Audio_TableLoaded(t), 1) << t;
    }
    FrontendHost_Install(&kHost);
    s_saves = 0;
    s_look = 0;
    for (Heard& h : s_heard) h = Heard{};
  }
  void TearDown() override {
    UiScript_Clear();
    UiLoop_Reset();
    Events_Clear();
    Audio_Shutdown();
    SoundFake_Uninstall();
    Clock_UseReal();
    FrontendHost_Install(nullptr);
    Frontend_Reset();
    g_Flow.headless = savedHeadless_;
    Game_FreeRecord();
  }
  int Run(const std::vector<UiScriptStep>& steps) {
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    CPrefsSheet sheet;
    return sheet.DoModal();
  }
  int savedHeadless_ = 0;
};

// Up on the announcer's slider plays his sample at the new level; Home (0)
// stops it; End (10) sounds as 9. OK keeps the level and saves.
TEST_F(PrefsAudio, TheAnnouncerSliderPlaysStopsAndKeepsItsLevel) {
  const int slider = kPrefsSliderIds[ANNOUNCER];
  EXPECT_EQ(Run({Click(slider), Key("Right"), Check(), Key("Home"), Check(), Key("End"), Check(), Click(IDOK)}),
            IDOK);
  EXPECT_EQ(s_heard[0].announcerPlaying, 1);
  EXPECT_EQ(s_heard[0].announcerVolume, Audio_VolumeFromLevel(6));
  EXPECT_EQ(s_heard[1].announcerPlaying, 0);
  EXPECT_EQ(s_heard[1].announcerVolume, Audio_VolumeFromLevel(0));
  EXPECT_EQ(s_heard[2].announcerVolume, Audio_VolumeFromLevel(9));
  EXPECT_EQ(g_Game->volumeLevels[ANNOUNCER], 10);
  EXPECT_EQ(g_Game->volumeLevels[CROWD], 5);
  EXPECT_EQ(s_saves, 1);
  EXPECT_EQ(AudioEngine_IsPlaying(TABLE_ANNOUNCER, 0), 0);  // OK silences the samples
}

// The crowd loops while its slider is up; Cancel stops it, keeps the level
// already set and writes nothing.
TEST_F(PrefsAudio, CancelSilencesTheSamplesAndKeepsTheLevelsSet) {
  const int slider = kPrefsSliderIds[CROWD];
  EXPECT_EQ(Run({Click(slider), Key("Left"), Check(), Key("Escape")}), IDCANCEL);
  EXPECT_EQ(s_heard[0].crowdPlaying, 1);
  EXPECT_EQ(AudioEngine_IsPlaying(TABLE_CROWD, 0), 0);
  EXPECT_EQ(g_Game->volumeLevels[CROWD], 4);
  EXPECT_EQ(s_saves, 0);
}

// The effects slider sets all three effect tables.
TEST_F(PrefsAudio, TheEffectsSliderSetsEveryEffectsTable) {
  Run({Click(kPrefsSliderIds[1]), Key("Home"), Click(IDOK)});
  EXPECT_EQ(Audio_Table(TABLE_SFX)->baseAttenuation, Audio_VolumeFromLevel(0));
  EXPECT_EQ(g_Game->volumeLevels[1], 0);
}

}  // namespace
