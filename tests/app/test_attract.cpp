/*
 * Drives attract mode in-process, from arming the idle timer to the end of a demo and the set-up
 * of the demo's game. The code under test works on process-wide state (the game record's attract
 * words, the shell, the named timers, the front end's picture), which the fixture resets around
 * each test. Time is a manual clock: a timer expires when the clock is advanced past its delay and
 * Timer_UpdateAll is then called. No demo is played; the tests that stop one set the running word
 * by hand.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/attract.h"
#include "app/prefs.h"
#include "app/shell.h"
#include "core/game_state.h"
#include "core/timer.h"
#include "engine/api/render_system.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/resource_art.h"
#include "frontend/screens/game_screens.h"
#include "league/club_names.h"
#include "platform/clock.h"
#include "tests/support/tempdir.h"

namespace {

class Attract : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings file is saved and looked for by its bare name, so the temporary folder is
    // entered before anything can write one.
    dir_.Enter();
    Clock_UseManual(1000);
    Timer_InitAll();
    Shell_Reset();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Prefs_SetDefaults();
    Frontend_Reset();
    ClearPicture();
    g_FrontendScreenOpen = 0;
  }
  void TearDown() override {
    g_FrontendScreenOpen = 0;
    Frontend_Reset();
    Frame_ReleaseArt();
    Game_FreeRecord();
    Timer_ClearAll();
    Shell_Reset();
    Clock_UseReal();
  }
  // Points into the current game record, so a write here is what the attract code reads next. It
  // is valid between the record's allocation in SetUp and its release in TearDown.
  int32_t* Words() { return g_Game->attractWords; }
  void SwitchOn(int32_t idleMs, int32_t demoMs) {
    Words()[ATTRACT_WORD_SWITCH] = 1;
    Words()[ATTRACT_WORD_IDLE_MS] = idleMs;
    Words()[ATTRACT_WORD_DEMO_MS] = demoMs;
  }
  // The result alone tells whether the timer exists, so no place is given for the time left.
  static bool TimerExists() { return Timer_GetMs(ATTRACT_TIMER_NAME, nullptr) == CAPI_RESULT_OK; }
  // The front-end picture, blank until the front end paints it.
  static void ClearPicture() {
    Picture_Fill(Display_FrontPicture(), 0);
  }
  // 1 when the picture shows the main screen's background (a placeholder
  // here: there is no art in the test's folder).
  static int ShowsMainScreen() {
    Bitmap background;
    ResourceArt_Load(Frontend_ModeInfo(FRONTEND_MODE_MAIN)->background, &background);
    const Picture* p = Display_FrontPicture();
    // One pixel stands for the whole screen: in a 640x480 picture it is number 240 * 640 + 320 =
    // 153920. It must also differ from 0, or a blank picture would pass for a background that is
    // black there.
    const size_t middle = static_cast<size_t>(PICTURE_HEIGHT / 2) * PICTURE_WIDTH + PICTURE_WIDTH / 2;
    return p->pixels[middle] == background.pixels[middle] && p->pixels[middle] != 0 ? 1 : 0;
  }
  TempDir dir_;
};

TEST_F(Attract, AnIdleDelayBelowOneSwitchesAttractModeOff) {
  for (int32_t delay : {0, -5}) {
    // Needed on each pass, because the refused arming before it cleared the switch and put the
    // idle delay back to 60000.
    SwitchOn(delay, 120000);
    EXPECT_EQ(Attract_Arm(), 0) << delay;
    EXPECT_EQ(Words()[ATTRACT_WORD_SWITCH], 0);
    EXPECT_EQ(Words()[ATTRACT_WORD_IDLE_MS], 60000);
    EXPECT_FALSE(TimerExists());
  }
}

TEST_F(Attract, ArmingNeedsTheSwitchAndCountsTheIdleDelayOnce) {
  EXPECT_EQ(Attract_Arm(), 0) << "switched off";
  EXPECT_FALSE(TimerExists());
  SwitchOn(30000, 120000);
  EXPECT_EQ(Attract_Arm(), 1);
  EXPECT_EQ(Attract_Arm(), 1) << "armed already: nothing new";
  int32_t left = 0;
  ASSERT_EQ(Timer_GetMs(ATTRACT_TIMER_NAME, &left), CAPI_RESULT_OK);
  EXPECT_EQ(left, 30000);
  Clock_AdvanceMs(20000);
  // Lets the timer take in the 20000 ms that passed, which leaves 10000 of its 30000. The full
  // 30000 read below can then come from the restart alone.
  Timer_UpdateAll();
  Attract_RestartIdle();
  ASSERT_EQ(Timer_GetMs(ATTRACT_TIMER_NAME, &left), CAPI_RESULT_OK);
  EXPECT_EQ(left, 30000) << "a key restarts the idle count";
  EXPECT_EQ(Attract_Disarm(), 0);
  EXPECT_FALSE(TimerExists());
  EXPECT_EQ(Attract_IsArmed(), 0);
}

TEST_F(Attract, AModalScreenAtExpiryStartsNoDemo) {
  SwitchOn(5000, 120000);
  ASSERT_EQ(Attract_Arm(), 1);
  g_FrontendScreenOpen = 1;
  g_Shell.appState = APP_STATE_FRONTEND;
  // One millisecond past the 5000 ms delay, so the update that follows finds the timer expired.
  Clock_AdvanceMs(5001);
  Timer_UpdateAll();
  EXPECT_EQ(Attract_IsRunning(), 0);
  EXPECT_EQ(g_Game->attractReturnWord, 0);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EXPECT_EQ(Attract_IsArmed(), 0);
  EXPECT_FALSE(TimerExists()) << "the idle timer waits for the next main screen";
  // The folder is new for this test and nothing here has saved settings, so a file found now would
  // have been written by the expiry.
  FILE* saved = std::fopen(PREFS_FILE_NAME, "rb");
  EXPECT_EQ(saved, nullptr) << "no settings saved for a demo that never started";
  if (saved != nullptr) std::fclose(saved);
  g_FrontendScreenOpen = 0;
  EXPECT_EQ(Attract_Arm(), 1) << "the next switch to the main screen arms again";
}

TEST_F(Attract, StoppingTheDemoReturnsToTheMainScreenWithTheSettingsBack) {
  // Saved before the switch goes on, so the file holds the defaults: attract mode off, pace 1,
  // team 0 under human control. The checks at the end rely on this: pace and control must come
  // back from the file, while the switch must stay 1 although the file has it off.
  Prefs_Save();
  SwitchOn(5000, 120000);
  Words()[ATTRACT_WORD_RUNNING] = 1;
  // The demo's time runs under the same timer name as the idle count, so TimerExists answers for
  // both.
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 120000, nullptr, ATTRACT_TIMER_NAME), CAPI_RESULT_OK);
  g_Shell.appState = APP_STATE_GAME;
  g_Game->teams[0].humanControl = 0;
  g_Game->gamePace = 2;  // as the demo left it
  Attract_StopDemo();
  EXPECT_EQ(Attract_IsRunning(), 0);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EXPECT_EQ(g_Shell.endReason, END_REASON_GAME_OVER);
  EXPECT_EQ(g_Shell.gameEndPending, 1);
  EXPECT_FALSE(TimerExists());
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_MAIN);
  EXPECT_EQ(ShowsMainScreen(), 1) << "the main window repainted, after the main screen is back";
  EXPECT_EQ(g_Game->gamePace, 1) << "the saved settings are back";
  EXPECT_EQ(g_Game->teams[0].humanControl, 1);
  EXPECT_EQ(Words()[ATTRACT_WORD_SWITCH], 1) << "the attract words are kept";
  // Blanked so that a repaint by the second stop would show.
  ClearPicture();
  Attract_StopDemo();
  EXPECT_EQ(Frontend_GetPreviousMode(), FRONTEND_MODE_NONE) << "no demo, nothing to stop";
  EXPECT_EQ(ShowsMainScreen(), 0) << "nor repainted";
}

TEST_F(Attract, TheDemoTimeRunningOutEndsTheDemoAsAStopDoes) {
  SwitchOn(5000, 2000);
  Words()[ATTRACT_WORD_RUNNING] = 1;
  g_Shell.appState = APP_STATE_GAME;
  // Called directly, without waiting for a timer. The running word, set above, makes the expiry
  // mean the end of a demo and not the end of an idle wait. No settings file was saved here, so
  // the return to the main screen is shown to work without one.
  Attract_OnTimer();
  EXPECT_EQ(Attract_IsRunning(), 0);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EXPECT_EQ(g_Shell.gameEndPending, 1);
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_MAIN);
  EXPECT_EQ(ShowsMainScreen(), 1);
}

TEST_F(Attract, TheDemoGameIsClub18AgainstClub23InOnePitchModeComputerAgainstComputer) {
  // As a game set up by the player for himself leaves the record.
  g_Game->setupWord = 1;
  g_Game->computerPlay = 0;
  EXPECT_EQ(Attract_PickDemoTeams(), 1);
  EXPECT_EQ(g_Game->setupWord, 0);
  EXPECT_EQ(g_Game->computerPlay, 1);
  EXPECT_EQ(g_Game->teams[0].teamIndex, 18);
  EXPECT_EQ(g_Game->teams[1].teamIndex, 23);
  // Compares the field's full width, so the characters after a short name must match the table
  // too.
  EXPECT_EQ(std::memcmp(g_Game->teams[0].reserved4, g_ClubNameTable[18], CLUB_NAME_CHARS), 0);
  EXPECT_EQ(std::memcmp(g_Game->teams[1].reserved4, g_ClubNameTable[23], CLUB_NAME_CHARS), 0);
  EXPECT_EQ(g_Game->onePitchMode, 1);
  EXPECT_EQ(g_Game->scheduledInnings, 9);
  EXPECT_EQ(g_Game->dhRule, 0) << "the home club's index is not below 14";
  EXPECT_EQ(g_Game->teams[0].humanControl, 0);
  EXPECT_EQ(g_Game->teams[1].humanControl, 0);
  for (const TeamGame& t : g_Game->teams) {
    EXPECT_EQ(t.controlSettings[0], 1);
    EXPECT_EQ(t.controlSettings[7], 2);
    // Two values are accepted here, 0 and 2, so the test does not settle which one a team gets; a
    // 1 would fail.
    EXPECT_TRUE(t.controlSettings[8] == 0 || t.controlSettings[8] == 2);
  }
}
}  // namespace
