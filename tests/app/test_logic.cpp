#include "app/logic.h"

#include <gtest/gtest.h>

#include <string>

#include "app/shell.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_reset.h"
#include "core/game_state.h"
#include "core/timer.h"
#include "platform/clock.h"
#include "tests/support/tempdir.h"

namespace {

// A game that stands in its game-over wait: every step continues until the
// countdown runs out, and each step that runs counts one network frame.
class LogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();  // the game-over step may write its box score
    Clock_UseManual(5000);
    Timer_InitAll();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    g_Flow = FlowGlobals{};
    g_Game->gameType = 0;
    g_Game->playState = g_Game->nextPlayState = PS_SPECIAL;
    g_Game->specialKind = g_Game->nextSpecialKind = SK_GAME_OVER;
    g_Game->countdown = 1000.0f;
    g_Game->screenSide = 1;
    Engine_CreateLogicTimers();
    BeginGame();
  }
  void TearDown() override {
    Game_FreeRecord();
    GameReset_All();
    Timer_ClearAll();
    Clock_UseReal();
    g_Flow = FlowGlobals{};
    Shell_Reset();
  }

  // What the front end does when a game starts.
  static void BeginGame() {
    g_Shell.appState = APP_STATE_GAME;
    g_Shell.logicCommand = LOGIC_NEW_GAME;
    g_Shell.logicStepResult = FLOW_CONTINUE;
    g_Shell.gameEndPending = 0;
  }
  // A running game: the game state with no teardown due.
  static int Running() { return g_Shell.appState == APP_STATE_GAME && g_Shell.gameEndPending == 0 ? 1 : 0; }

  static int Steps() { return g_Flow.netFrameNumber; }
  static void Advance(uint32_t ms) {
    Clock_AdvanceMs(ms);
    Timer_UpdateAll();
  }
  static TimerSlot* Logic() {
    for (TimerSlot& s : g_Timers) {
      if (std::string(s.name) == "LOGIC") return &s;
    }
    return nullptr;
  }
  // After every callback "LOGIC" runs again from a full 33 ms.
  static void ExpectLogicRearmed() {
    TimerSlot* s = Logic();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mode & TIMER_PAUSED, 0u);
    int32_t ms = -1;
    EXPECT_EQ(Timer_GetMs("LOGIC", &ms), CAPI_RESULT_OK);
    EXPECT_EQ(ms, 33);
  }

  TempDir dir_;
};

TEST_F(LogicTest, CreatesBothTimersAndResetsAnExistingLogic) {
  int32_t ms = -1;
  EXPECT_EQ(Timer_GetMs("SYSTIME", &ms), CAPI_RESULT_OK);
  EXPECT_EQ(ms, 0);
  ASSERT_NE(Logic(), nullptr);
  EXPECT_EQ(Logic()->callback, &Logic_OnTimer);
  EXPECT_NE(Logic()->flags & TIMER_NOTIFY, 0u);

  Advance(20);
  EXPECT_EQ(Timer_GetMs("LOGIC", &ms), CAPI_RESULT_OK);
  EXPECT_EQ(ms, 13);
  Engine_CreateLogicTimers();  // a second start-up reloads "LOGIC"
  EXPECT_EQ(Timer_GetMs("LOGIC", &ms), CAPI_RESULT_OK);
  EXPECT_EQ(ms, 33);
  int logicTimers = 0;
  for (const TimerSlot& s : g_Timers) logicTimers += std::string(s.name) == "LOGIC" ? 1 : 0;
  EXPECT_EQ(logicTimers, 1);
}

TEST_F(LogicTest, OneStepPerThirtyThreeMsAndLateTimeIsDropped) {
  Advance(32);
  EXPECT_EQ(Steps(), 0);
  Advance(1);
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(g_Shell.logicCommand, LOGIC_NORMAL);  // the first step was mode 0
  ExpectLogicRearmed();

  for (int i = 0; i < 5; ++i) Advance(33);
  EXPECT_EQ(Steps(), 6);
  ExpectLogicRearmed();

  // A slow frame runs one step, not the ones it missed.
  Advance(200);
  EXPECT_EQ(Steps(), 7);
  ExpectLogicRearmed();
  Advance(32);
  EXPECT_EQ(Steps(), 7);
  Advance(1);
  EXPECT_EQ(Steps(), 8);
  EXPECT_EQ(Running(), 1);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_CONTINUE);
}

TEST_F(LogicTest, GameOverStopsTheSteps) {
  Advance(33);
  ASSERT_EQ(Steps(), 1);
  g_Game->countdown = 0.0f;
  Advance(33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_GAME_OVER);
  EXPECT_EQ(Running(), 0);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EXPECT_EQ(g_Shell.endReason, END_REASON_GAME_OVER);
  EXPECT_EQ(g_Shell.gameEndPending, 1);
  int stepsAtEnd = Steps();
  for (int i = 0; i < 4; ++i) Advance(33);
  EXPECT_EQ(Steps(), stepsAtEnd);
  ExpectLogicRearmed();  // resumed on the way out without a step too
}

TEST_F(LogicTest, QuitStopsTheSteps) {
  Advance(33);
  g_Flow.quitRequested = 1;
  Advance(33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_QUIT);
  EXPECT_EQ(Running(), 0);
  EXPECT_EQ(g_Shell.endReason, END_REASON_QUIT);
  EXPECT_EQ(g_Flow.quitRequested, 0);
  int stepsAtEnd = Steps();
  Advance(33);
  EXPECT_EQ(Steps(), stepsAtEnd);
}

TEST_F(LogicTest, SubstitutionScreenHoldsTheGameUntilResumedWithMode2) {
  Advance(33);
  g_Flow.leaveForScreen = 1;
  Advance(33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_SUBSTITUTION);
  EXPECT_EQ(g_Shell.endReason, END_REASON_SUSPENDED);
  EXPECT_EQ(Running(), 0);
  int stepsAtScreen = Steps();
  for (int i = 0; i < 3; ++i) Advance(33);
  EXPECT_EQ(Steps(), stepsAtScreen);  // no step while the screen is open

  // The front end's resume: the teardown ran, the step result went back to
  // "continue" and the game state comes back with mode 2.
  g_Shell.gameEndPending = 0;
  g_Shell.logicStepResult = FLOW_CONTINUE;
  g_Shell.appState = APP_STATE_GAME;
  g_Shell.logicCommand = LOGIC_AFTER_SCREEN;
  Advance(33);
  EXPECT_EQ(Steps(), stepsAtScreen + 1);
  EXPECT_EQ(g_Flow.resumedStep, 1);      // the step ran in mode 2
  EXPECT_EQ(g_Flow.leaveForScreen, 0);
  EXPECT_EQ(g_Shell.logicCommand, LOGIC_NORMAL);
  Advance(33);
  EXPECT_EQ(g_Flow.resumedStep, 0);
}

TEST_F(LogicTest, ReplayRequestPlaysBackThenResumesWithMode3) {
  Advance(33);
  g_Flow.replayRequested = 1;
  int stepsBefore = Steps();
  Advance(33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_REPLAY);
  EXPECT_EQ(g_Game->replayPlaying, 1);
  EXPECT_EQ(g_Flow.replayRequested, 0);
  EXPECT_EQ(Steps(), stepsBefore);  // the request skipped the on-field part

  // Playback ends at its first tick; the game step follows in mode 3.
  Advance(33);
  EXPECT_EQ(g_Game->replayPlaying, 0);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_CONTINUE);
  EXPECT_EQ(Steps(), stepsBefore + 1);
  EXPECT_EQ(g_Shell.logicCommand, LOGIC_NORMAL);
  ExpectLogicRearmed();
}

TEST_F(LogicTest, NetworkStartWaitsThenBeginsWithTheNewGameStep) {
  // Alone on the network every machine is ready at the first waiting step.
  g_Shell.logicCommand = LOGIC_NET_WAIT;
  Advance(33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_NET_BEGINS);
  EXPECT_EQ(Steps(), 0);  // the waiting step ran nothing on the field
  // The waiting steps skipped the new-game prologue, so the game begins
  // with it.
  EXPECT_EQ(g_Shell.logicCommand, LOGIC_NEW_GAME);
  g_Clock.stepHistory[0] = 99.0f;  // the prologue clears the clock
  Advance(33);
  EXPECT_EQ(Steps(), 1);
  EXPECT_NE(g_Clock.stepHistory[1], 99.0f);
  EXPECT_EQ(g_Shell.logicCommand, LOGIC_NORMAL);
}

TEST_F(LogicTest, DerbyRunsTheDerbyStep) {
  g_Game->gameType = 1;
  g_Flow.quitRequested = 1;  // a baseball step would report this quit
  Advance(33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_CONTINUE);
  EXPECT_EQ(g_Flow.quitRequested, 1);
  g_Flow.derbyQuitRequested = 1;
  Advance(33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_QUIT);
  EXPECT_EQ(Running(), 0);
}

TEST(LogicNoGame, NothingRunsBeforeAGameBegins) {
  Clock_UseManual(0);
  Timer_InitAll();
  Engine_CreateLogicTimers();
  ASSERT_EQ(g_Game, nullptr);
  g_Shell.appState = APP_STATE_GAME;
  Clock_AdvanceMs(33);
  Timer_UpdateAll();  // no game record: the callback only re-arms
  int32_t ms = -1;
  EXPECT_EQ(Timer_GetMs("LOGIC", &ms), CAPI_RESULT_OK);
  EXPECT_EQ(ms, 33);
  EXPECT_EQ(g_Shell.logicStepResult, FLOW_CONTINUE);
  Shell_Reset();
  Timer_ClearAll();
  Clock_UseReal();
}

}  // namespace
