/*
 * Drives the game step and the derby step one call at a time on a manual clock, checking the
 * result code and what the step did or left undone. The fixture starts a game and parks it in a
 * quiet state; a test then sets request flags in g_Flow or a state in g_Game, advances time and
 * steps. Results compete in a fixed order, so several tests raise more than one request at once to
 * see which wins. Clock, timers, game record and flow flags are shared, and the time has to
 * advance before the step that should measure it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_reset.h"
#include "core/actor.h"
#include "core/file.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/timer.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "net/api/net.h"
#include "platform/clock.h"

namespace {

// The line-up and the pitcher point into the team's own roster, so a filled team must stay where
// it is; a copy would still point at the old one. Slot 0 is both roster[0] at position 1 and the
// current pitcher.
void MakeTeam(TeamGame* t, int base) {
  std::memset(t, 0, sizeof *t);
  for (int r = 0; r < TEAM_ROSTER; ++r) t->roster[r].playerId = static_cast<int16_t>(base + r);
  for (int slot = 0; slot < 9; ++slot) {
    t->lineup[slot].player = &t->roster[slot];
    t->lineup[slot].position = slot + 1;
  }
  t->currentPitcher = &t->roster[0];
  t->inputDevice = -1;
  t->padIndex = -1;
}

// A started game parked in a state without handler or entry action, so that
// a step only runs the step's own work.
class FlowTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_UseManual(1000);
    Timer_InitAll();
    FILE_ClearSearchDirs();
    Input_Reset();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    std::memset(g_Game, 0, sizeof *g_Game);
    MakeTeam(&g_Game->teams[0], 100);
    MakeTeam(&g_Game->teams[1], 200);
    g_Game->scheduledInnings = 9;
    Random_SetSeed(RANDOM_GAME, 99);
    Game_Start();
    // Comes after Game_Start so that the parked state replaces whatever the start chose.
    Park(PS_PAUSE);
    g_Flow.replayRequested = 0;
    g_Flow.quitRequested = 0;
    g_Flow.derbyQuitRequested = 0;
    g_Flow.leaveForScreen = 0;
    g_Flow.netFrameNumber = 0;
    // This first step creates the "SYSTIME" timer and zeroes the clock, so tests begin at game
    // time 0. The frame number is cleared again afterwards so that they also count frames from 0.
    ASSERT_EQ(Flow_GameTick(LOGIC_NEW_GAME), FLOW_CONTINUE);
    g_Flow.netFrameNumber = 0;
  }
  void TearDown() override {
    Game_FreeRecord();
    GameReset_All();
    Timer_ClearAll();
    Clock_UseReal();
  }
  // Current and next state are made equal so that the step finds no change to commit.
  static void Park(int state) {
    g_Game->playState = state;
    g_Game->nextPlayState = state;
  }
  // Advancing the manual clock is followed by a timer update, so that the timers have taken in the
  // new time before a step reads them.
  static void Pass(uint32_t ms) {
    Clock_AdvanceMs(ms);
    Timer_UpdateAll();
  }
  static int Tick(int mode = LOGIC_NORMAL) {
    Pass(33);
    return Flow_GameTick(mode);
  }
  static int DerbyTick(int mode = LOGIC_NORMAL) {
    Pass(33);
    return Flow_DerbyTick(mode);
  }
  // Shows derby and ordinary overlays together, so a test can tell those a replay hides from those
  // it leaves alone.
  static void ShowGameOverlays() {
    HUD_LineScoreShow();
    HUD_RadarShow();
    HUD_WindRadarShow();
    HUD_BatterCardShow();
    HUD_BatterBoxShow();
    HUD_PlayerStatsShow();
    HUD_PitcherCardShow();
    HUD_PitcherBoxShow();
    HUD_DerbyBoardShow();
  }
};

TEST_F(FlowTickTest, NewGameStepResetsTheClockAndCreatesSysTime) {
  Timer_InitAll();  // no "SYSTIME"
  // Stale values, so that the zeros checked below must come from the new-game step.
  g_Clock.pausedTotal = 12.0f;
  g_Clock.prevTime = 40.0f;
  g_Clock.stepHistory[1] = 3.0f;
  g_Flow.leaveForScreen = 1;
  EXPECT_EQ(Flow_GameTick(LOGIC_NEW_GAME), FLOW_CONTINUE);
  int32_t ms = -1;
  ASSERT_EQ(Timer_GetMs("SYSTIME", &ms), CAPI_RESULT_OK);
  EXPECT_EQ(ms, 0);
  EXPECT_EQ(g_Clock.pausedTotal, 0.0f);
  EXPECT_EQ(g_Clock.gameTime, 0.0f);
  EXPECT_EQ(g_Clock.frameStep, 0.0f);
  EXPECT_EQ(g_Flow.leaveForScreen, 0);

  // A second new game finds the timer and restarts it.
  for (int i = 0; i < 10; ++i) Tick();
  // Ten steps of 33 ms make 0.33 s.
  EXPECT_GT(g_Clock.gameTime, 0.3f);
  EXPECT_EQ(Flow_GameTick(LOGIC_NEW_GAME), FLOW_CONTINUE);
  ASSERT_EQ(Timer_GetMs("SYSTIME", &ms), CAPI_RESULT_OK);
  EXPECT_EQ(ms, 0);
  EXPECT_EQ(g_Clock.gameTime, 0.0f);
}

TEST_F(FlowTickTest, NormalStepRunsTheFieldAndAdvancesTheClock) {
  HUD_CallTextShow(CALL_BALL, 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tick(), FLOW_CONTINUE);
  EXPECT_EQ(g_Flow.netFrameNumber, 3);
  EXPECT_NEAR(g_Clock.gameTime, 0.099f, 1e-4f);
  // The text runs down by a smoothed step, not the raw one: with a history starting at zero, the
  // average over three steps is 0.011, then 0.022, then 0.033. After three steps 0.934 s is left,
  // while the game clock has moved the full 0.099 s.
  EXPECT_NEAR(g_Hud.callText.secondsLeft, 1.0f - (0.011f + 0.022f + 0.033f), 1e-4f);
}

TEST_F(FlowTickTest, ResultsInTheirOrder) {
  // Leave for a screen.
  g_Flow.leaveForScreen = 1;
  EXPECT_EQ(Tick(), FLOW_SUBSTITUTION);
  // Quit goes before the screen and is reported once.
  g_Flow.quitRequested = 1;
  EXPECT_EQ(Tick(), FLOW_QUIT);
  EXPECT_EQ(g_Flow.quitRequested, 0);
  // The screen request is still set, because a normal step reports it without clearing it; only
  // the quit is used up.
  EXPECT_EQ(Tick(), FLOW_SUBSTITUTION);
  g_Flow.leaveForScreen = 0;
  EXPECT_EQ(Tick(), FLOW_CONTINUE);
}

TEST_F(FlowTickTest, GameOverGoesBeforeTheQuitOfTheSameStep) {
  g_Game->playState = PS_SPECIAL;
  g_Game->nextPlayState = PS_SPECIAL;
  g_Game->specialKind = SK_GAME_OVER;
  g_Game->nextSpecialKind = SK_GAME_OVER;
  // A wait that has already run out lets the game over be reported on this very step.
  g_Game->countdown = 0.0f;
  g_Flow.quitRequested = 1;
  g_Flow.leaveForScreen = 1;
  EXPECT_EQ(Tick(), FLOW_GAME_OVER);
  // The quit is used up even though another result was returned, so it can't turn up on a later
  // step.
  EXPECT_EQ(g_Flow.quitRequested, 0);
}

TEST_F(FlowTickTest, ReplayRequestReturnsBeforeMenusPauseAndField) {
  ShowGameOverlays();
  HUD_CallTextShow(CALL_BALL, 1.0f);
  g_Flow.replayRequested = 1;
  g_Flow.quitRequested = 1;
  float left = g_Hud.callText.secondsLeft;
  EXPECT_EQ(Tick(), FLOW_REPLAY);
  EXPECT_EQ(g_Flow.quitRequested, 1);  // not looked at yet
  EXPECT_EQ(g_Flow.netFrameNumber, 0);
  // An exact match is right here: the step returned before the overlays were counted down.
  EXPECT_EQ(g_Hud.callText.secondsLeft, left);
  const int hidden[] = {HUD_LINE_SCORE, HUD_RADAR,        HUD_WIND_RADAR,  HUD_BATTER_CARD, HUD_RUNNERS_BOX,
                        HUD_BATTER_BOX, HUD_PLAYER_STATS, HUD_PITCHER_CARD, HUD_PITCHER_BOX};
  for (int o : hidden) EXPECT_EQ(HUD_IsShown(o), 0) << o;
  EXPECT_EQ(HUD_IsShown(HUD_DERBY_BOARD), 1);
  // Once the replay is over the quit is reported.
  g_Flow.replayRequested = 0;
  EXPECT_EQ(Tick(LOGIC_AFTER_REPLAY), FLOW_QUIT);
}

TEST_F(FlowTickTest, NetHoldSkipsReplayMenusAndFieldButTakesTheQuit) {
  g_Game->networkGame = 1;
  g_Game->networkMaster = 1;
  Park(PS_NET_HOLD);
  HUD_CallTextShow(CALL_BALL, 1.0f);
  g_Flow.replayRequested = 1;
  // The replay request stays set all along, yet no step returns FLOW_REPLAY while the hold lasts.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tick(), FLOW_CONTINUE);
  EXPECT_EQ(g_Flow.netFrameNumber, 0);
  EXPECT_EQ(g_Hud.callText.secondsLeft, 1.0f);
  EXPECT_NEAR(g_Clock.gameTime, 0.099f, 1e-4f);  // the clock still runs
  g_Flow.quitRequested = 1;
  EXPECT_EQ(Tick(), FLOW_QUIT);
  EXPECT_EQ(g_Flow.quitRequested, 0);
}

TEST_F(FlowTickTest, PendingSynchSkipsTheFieldFromTheCommittingStep) {
  g_Game->nextPlayState = PS_SYNCH;
  g_Game->stateAfterSynch = PS_PAUSE;
  g_Flow.replayRequested = 0;
  // The step that commits PS_SYNCH already leaves the field out, so the frame number doesn't move
  // even on the way in.
  EXPECT_EQ(Tick(), FLOW_CONTINUE);
  EXPECT_EQ(g_Game->playState, PS_SYNCH);
  EXPECT_EQ(g_Flow.netFrameNumber, 0);
}

TEST_F(FlowTickTest, NetworkPauseStillUpdatesOverlaysAndFrameNumber) {
  g_Game->networkGame = 1;
  g_Game->networkMaster = 1;
  g_Game->lockstep = 1;
  HUD_CallTextShow(CALL_BALL, 1.0f);
  EXPECT_EQ(Tick(), FLOW_CONTINUE);
  EXPECT_EQ(g_Flow.netFrameOk, 1);
  EXPECT_EQ(g_Flow.netFrameNumber, 1);
  EXPECT_LT(g_Hud.callText.secondsLeft, 1.0f);
}

TEST_F(FlowTickTest, NetWaitModeReportsReadinessWithoutStepping) {
  g_Game->nextPlayState = PS_PRE_AT_BAT;  // would be committed by a step
  // Cleared so that the 1 found afterwards must come from the waiting call.
  g_Flow.netFrameOk = 0;
  EXPECT_EQ(Tick(LOGIC_NET_WAIT), FLOW_NET_BEGINS);  // alone, every machine is ready
  EXPECT_EQ(g_Flow.netFrameOk, 1);
  EXPECT_EQ(g_Game->playState, PS_PAUSE);
  EXPECT_EQ(g_Net.lastClosedPoint, SYNC_GAME_START);
}

TEST_F(FlowTickTest, AfterScreenTakesBackTheStoppedTime) {
  for (int i = 0; i < 5; ++i) Tick();
  float before = g_Clock.gameTime;
  g_Flow.leaveForScreen = 1;
  GameClock_Stop();
  Pass(20000);
  // Called directly and not through Tick, which would add 33 ms to the 20 s being measured.
  EXPECT_EQ(Flow_GameTick(LOGIC_AFTER_SCREEN), FLOW_CONTINUE);
  EXPECT_EQ(g_Flow.resumedStep, 1);
  EXPECT_EQ(g_Flow.leaveForScreen, 0);
  EXPECT_EQ(g_Clock.clockStopped, 0);
  // Game time stood still; the first step measures the stand-still once.
  EXPECT_NEAR(g_Clock.gameTime, before, 1e-3f);
  EXPECT_NEAR(g_Clock.stepHistory[0], 20.0f, 1e-2f);
  const int shown[] = {HUD_RADAR, HUD_LINE_SCORE, HUD_WIND_RADAR, HUD_PITCHER_BOX, HUD_BATTER_BOX};
  for (int o : shown) EXPECT_EQ(HUD_IsShown(o), 1) << o;
  EXPECT_EQ(Tick(), FLOW_CONTINUE);
  // The resumed mark lasts for a single step.
  EXPECT_EQ(g_Flow.resumedStep, 0);
}

TEST_F(FlowTickTest, AfterScreenWithoutAStopKeepsGameTimeGoing) {
  for (int i = 0; i < 5; ++i) Tick();
  float before = g_Clock.gameTime;
  Pass(2000);
  Tick(LOGIC_AFTER_SCREEN);
  // With no stop, the 2 s away count in full, plus the 33 ms that Tick adds.
  EXPECT_NEAR(g_Clock.gameTime, before + 2.033f, 1e-3f);
}

TEST_F(FlowTickTest, AfterReplayInMenusRunsTheMenusEntryAgain) {
  Park(PS_MENUS);
  // Set so that finding it 0 afterwards proves the entry action ran, although the state was
  // PS_MENUS before and after.
  g_Game->peerMenusDone = 1;
  Tick(LOGIC_AFTER_REPLAY);
  EXPECT_EQ(g_Game->playState, PS_MENUS);
  EXPECT_EQ(g_Game->prevPlayState, PS_PRE_AT_BAT);
  EXPECT_EQ(g_Game->stateChanged, 1);
  EXPECT_EQ(g_Game->peerMenusDone, 0);  // cleared by the entry action
  EXPECT_EQ(HUD_IsShown(HUD_RADAR), 1);
}

TEST_F(FlowTickTest, AfterReplayInPauseGoesBackToPreAtBat) {
  // SetUp has parked the game in PS_PAUSE, the state this test starts from.
  Tick(LOGIC_AFTER_REPLAY);
  EXPECT_EQ(g_Game->playState, PS_PRE_AT_BAT);
}

TEST_F(FlowTickTest, DerbyStep) {
  g_Game->gameType = 1;
  // Switched off so that the check below shows the new-game step bringing the catcher back.
  Actor_SetActive(ACTOR_CATCHER, 0);
  EXPECT_EQ(DerbyTick(LOGIC_NEW_GAME), FLOW_CONTINUE);
  EXPECT_EQ(Actor_GetActive(ACTOR_CATCHER), 1);
  // The game's quit word is not the derby's.
  g_Flow.quitRequested = 1;
  g_Flow.leaveForScreen = 1;
  // The screen request is ignored too; the derby step carries on with both words set.
  EXPECT_EQ(DerbyTick(), FLOW_CONTINUE);
  g_Flow.derbyQuitRequested = 1;
  EXPECT_EQ(DerbyTick(), FLOW_QUIT);
  EXPECT_EQ(g_Flow.derbyQuitRequested, 0);
  // A replay hides the derby board and the wind radar only.
  ShowGameOverlays();
  g_Flow.replayRequested = 1;
  g_Flow.derbyQuitRequested = 1;
  EXPECT_EQ(DerbyTick(), FLOW_REPLAY);
  // As in the game step, a replay returns before the quit is looked at, so the request is kept.
  EXPECT_EQ(g_Flow.derbyQuitRequested, 1);
  EXPECT_EQ(HUD_IsShown(HUD_DERBY_BOARD), 0);
  EXPECT_EQ(HUD_IsShown(HUD_WIND_RADAR), 0);
  EXPECT_EQ(HUD_IsShown(HUD_LINE_SCORE), 1);
}

TEST_F(FlowTickTest, DerbyGameOverGoesBeforeQuit) {
  g_Game->gameType = 1;
  g_Game->playState = PS_SPECIAL;
  g_Game->nextPlayState = PS_SPECIAL;
  g_Game->specialKind = SK_GAME_OVER;
  g_Game->nextSpecialKind = SK_GAME_OVER;
  g_Game->countdown = 0.0f;
  g_Flow.derbyQuitRequested = 1;
  EXPECT_EQ(DerbyTick(), FLOW_GAME_OVER);
}

TEST(FlowTickNoGame, StepsWithoutAGameRecordEndTheGame) {
  // Makes sure no record is left from an earlier test, since this one has no fixture to set the
  // state.
  Game_FreeRecord();
  EXPECT_EQ(Flow_GameTick(LOGIC_NORMAL), FLOW_QUIT);
  EXPECT_EQ(Flow_DerbyTick(LOGIC_NORMAL), FLOW_QUIT);
}

}  // namespace
