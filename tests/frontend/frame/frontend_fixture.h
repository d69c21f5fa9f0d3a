// A front end without a window for one test: its own scratch folder (no
// art there, so every picture is a placeholder unless the test writes
// one), the manual clock, a fresh game record, the shell's fakes counting,
// scripted message-box answers and the menu sounds recorded.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "audio/api/sound.h"
#include "audio/audio_device.h"
#include "audio/sound_tables.h"
#include "core/game_state.h"
#include "core/input.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/lineup_dialog.h"
#include "frontend/screens/game_settings.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "frontend/season/season_screens.h"
#include "frontend/host.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "platform/sound_fake.h"
#include "tests/audio/sound_table_writer.h"
#include "frontend/season/file_screen.h"
#include "tests/frontend/frame/fake_host.h"
#include "tests/support/tempdir.h"

struct ScriptedBoxes {
  std::vector<std::string> texts;
  int answer = MSGBOX_ANSWER_NO;
};

class FrontendTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    FakeHost_Reset();
    Frontend_Reset();
    FrontendScreen_ResetLog();
    Events_Clear();
    Input_Reset();
    Clock_UseManual(100000);
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    *g_Game = GameState{};
    g_SeasonEndStage = 0;
    g_PlayoffView = 0;
    boxes_ = ScriptedBoxes{};
    MsgBox_SetPresenter(&FrontendTest::Answer, &boxes_);
    sounds_.clear();
    s_sounds = &sounds_;
    Sound_Install(&kSoundOps);
    // The front end plays on the sound engine itself: the fake device with
    // a menu-effects table of the test's own.
    Debug_SetSink(&FrontendTest::Trace, nullptr);
    SoundFake_Install(0);
    Audio_Init();
    std::vector<TestSample> effects;
    for (int i = 0; i < 4; i++) effects.push_back(TestConstant(8000, 200, static_cast<int16_t>(i)));
    ASSERT_EQ(TestWriteTableId(SOUND_TABLE_MENU_SFX, effects), 1);
    Audio_LoadTable(SOUND_TABLE_MENU_SFX, nullptr, nullptr, 0);
    ASSERT_EQ(Audio_TableLoaded(SOUND_TABLE_MENU_SFX), 1);
    // The record's levels are all 0 here, which would mute it.
    Audio_SetTableVolume(SOUND_TABLE_MENU_SFX, 0);
    FakeHost_Install();
  }
  void TearDown() override {
    Audio_Shutdown();
    SoundFake_Uninstall();
    Debug_SetSink(nullptr, nullptr);
    Sound_Install(nullptr);
    s_sounds = nullptr;
    MsgBox_SetPresenter(nullptr, nullptr);
    FrontendHost_Install(nullptr);
    FileScreen_SetScript(nullptr, nullptr);
    Frontend_Reset();
    Frame_ReleaseArt();
    UiScript_Clear();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
    FakeHost_Reset();
    Game_FreeRecord();
  }

  static int Answer(const char* text, const char*, int, void* user) {
    auto* b = static_cast<ScriptedBoxes*>(user);
    b->texts.push_back(text);
    return b->answer;
  }

  // The game set-up screen, when it opens, is left by its OK button, and
  // so are the game settings after it.
  static void ScriptSetupOk() {
    static const UiScriptStep kOk[] = {{UI_STEP_CLICK_ID, SETUP_ID_OK, 0, nullptr, 0, nullptr},
                                       {UI_STEP_CLICK_ID, SETTINGS_ID_OK, 0, nullptr, 0, nullptr},
                                       {UI_STEP_CLICK_ID, LINEUP_ID_PLAY_BALL, 0, nullptr, 0, nullptr}};
    UiScript_Install(kOk, 3, nullptr);
  }

  // The events waiting, handed to the window procedure: how many.
  int Pump() {
    EventRecord e;
    int n = 0;
    while (Events_Poll(&e)) {
      Frame_WindowProc(&e);
      ++n;
    }
    return n;
  }

  static void Send(int kind, int x = 0, int y = 0, const char* key = "", int button = EVENT_BUTTON_LEFT) {
    EventRecord e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    snprintf(e.keyName, sizeof e.keyName, "%s", key);
    Frame_WindowProc(&e);
  }

  struct Sound {
    int table, sample;
  };
  static void Play(int table, int sample, int, const Vec3*, float) {
    if (s_sounds != nullptr) s_sounds->push_back(Sound{table, sample});
  }
  // The engine's trace names every sample it starts.
  static void Trace(const char* text, void*) {
    Sound s{};
    unsigned long long frame = 0;
    if (s_sounds != nullptr && std::sscanf(text, "Sound %d:%d starts at device frame %llu", &s.table, &s.sample, &frame) == 3)
      s_sounds->push_back(s);
  }
  int SoundsOf(int table, int sample) const {
    int n = 0;
    for (const Sound& s : sounds_) n += s.table == table && s.sample == sample;
    return n;
  }

  TempDir dir_;
  ScriptedBoxes boxes_;
  std::vector<Sound> sounds_;
  static inline std::vector<Sound>* s_sounds = nullptr;
  static constexpr SoundOps kSoundOps = {&FrontendTest::Play, nullptr, nullptr, nullptr};
};
