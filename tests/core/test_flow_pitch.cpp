// The live ball and the post-pitch state, driven directly: the handlers run
// on a hand-made game record with the clock moved by hand, and the commit of
// the play-state machine is imitated only as far as the ball's previous
// phase goes.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/runner.h"
#include "core/game_reset.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/tuning.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "league/earned.h"
#include "league/team_game.h"
#include "net/api/net.h"

namespace {

const float kStep = 0.1f;

class FlowPitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    std::memset(g_Game, 0, sizeof(GameState));
    GameReset_All();
    g_Flow = FlowGlobals{};
    g_Clock.frameStep = kStep;
    g_Clock.gameTime = 10.0f;
    g_Net = NetGlobals{};
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    HUD_CreateAll();
    Input_Reset();

    GameState* g = g_Game;
    g->gameType = 0;
    g->gamePace = 1;
    g->scheduledInnings = 9;
    g->inning = 3;
    g->battingSide = 1;
    for (int s = 0; s < 2; ++s) {
      TeamGame& t = g->teams[s];
      t.padIndex = s;
      t.inputDevice = -1;
      std::strcpy(t.roster[0].firstName, s == 0 ? "Hal" : "Vic");
      std::strcpy(t.roster[0].lastName, s == 0 ? "Home" : "Visit");
      t.roster[0].playerId = static_cast<int16_t>(100 + s);
      t.currentPitcher = &t.roster[0];
      t.battingSlot = 4;
    }
    Flow_SetTeamPointers();
    g->playState = g->nextPlayState = PS_PITCH;
  }
  // Leave nothing behind for the tests that follow.
  void TearDown() override {
    Game_FreeRecord();
    GameReset_All();
    g_Flow = FlowGlobals{};  // a test that played headless leaves it so
    g_Net = NetGlobals{};
    HUD_CreateAll();
    Input_Reset();
  }

  // The ball as the live-ball code leaves it. A ball that just changed phase
  // is seen as such in the first handler step.
  static void BallDead(int reason, bool justNow = false) {
    g_Ball.phase = BALL_DEAD;
    g_Ball.deadReason = reason;
    g_Ball.previousPhase = justNow ? BALL_IN_FLIGHT : BALL_DEAD;
  }
  static void BallFielded() {
    g_Ball.phase = g_Ball.previousPhase = BALL_HELD;
    g_Ball.fielded = 1;
  }
  // One Pitch step: the handler, the commit's previous phase, the clock.
  static void PitchStep() {
    Flow_PitchState();
    g_Ball.previousPhase = g_Ball.phase;
    g_Clock.gameTime += g_Clock.frameStep;
  }
  // A skip button on pad 0, which counts when nobody plays.
  static void PressSkip() {
    g_Pads[0].pressed = PAD_BUTTON1;
    Flow_CheckSkip();
    g_Pads[0].pressed = 0;
  }
};

// ---- the play-end delay ----

struct DelayCase {
  const char* what;
  int gameType, pace, outs, pickoff, phase, reason, waitForRunners;
  float expect;
};

TEST_F(FlowPitchTest, PlayEndDelayTable) {
  const DelayCase cases[] = {
      {"wait for runners", 0, 0, 0, 0, BALL_DEAD, BALL_DEAD_BOUNCED_OUT, 1, 10000.0f},
      {"derby wait for runners", 1, 2, 0, 0, BALL_IN_FLIGHT, 0, 1, 10000.0f},
      {"three outs", 0, 1, 3, 1, BALL_DEAD, BALL_DEAD_BOUNCED_OUT, 0, 2.0f},
      {"pickoff", 0, 1, 1, 1, BALL_DEAD, BALL_DEAD_BOUNCED_OUT, 0, 1.5f},
      {"live ball", 0, 1, 1, 0, BALL_HELD, 0, 0, 3.0f},
      {"foul", 0, 1, 0, 0, BALL_DEAD, BALL_DEAD_FOUL, 0, 2.0f},
      {"home run", 0, 1, 0, 0, BALL_DEAD, BALL_DEAD_HOME_RUN, 0, 2.0f},
      {"bounced out", 0, 1, 0, 0, BALL_DEAD, BALL_DEAD_BOUNCED_OUT, 0, 5.0f},
      {"hit batter", 0, 1, 0, 0, BALL_DEAD, BALL_DEAD_HIT_BATTER, 0, 2.0f},
      {"walk", 0, 1, 0, 0, BALL_DEAD, BALL_DEAD_WALK, 0, 1.5f},
      {"balk", 0, 1, 0, 0, BALL_DEAD, BALL_DEAD_BALK, 0, 1.5f},
      {"slow bounced out", 0, 0, 0, 0, BALL_DEAD, BALL_DEAD_BOUNCED_OUT, 0, 9.0f},
      {"slow three outs", 0, 0, 3, 0, BALL_IN_FLIGHT, 0, 0, 3.6f},
      {"fast live ball", 0, 2, 2, 0, BALL_LOOSE, 0, 0, 1.5f},
      {"fast walk", 0, 2, 0, 0, BALL_DEAD, BALL_DEAD_WALK, 0, 0.75f},
      {"derby live", 1, 0, 0, 0, BALL_IN_FLIGHT, 0, 0, 2.5f},
      {"derby dead, pace not applied", 1, 0, 3, 1, BALL_DEAD, BALL_DEAD_BOUNCED_OUT, 0, 2.0f},
      {"unknown reason", 0, 1, 0, 0, BALL_DEAD, 99, 0, 2.0f},
      {"unknown pace", 0, 7, 0, 0, BALL_DEAD, BALL_DEAD_BOUNCED_OUT, 0, 5.0f},
  };
  for (const DelayCase& c : cases) {
    g_Game->gameType = c.gameType;
    g_Game->gamePace = c.pace;
    g_Game->outs = c.outs;
    g_Ball.pickoffInProgress = c.pickoff;
    g_Ball.phase = c.phase;
    g_Ball.deadReason = c.reason;
    g_Flow.playEndDelay = -1.0f;
    Flow_SetPlayEndDelay(c.waitForRunners);
    EXPECT_FLOAT_EQ(g_Flow.playEndDelay, c.expect) << c.what;
  }
}

// ---- when the play may close ----

TEST_F(FlowPitchTest, PlayClosesOnlyWhenDeadOrFieldedAndTheDelayIsSpent) {
  g_Game->outs = 1;
  // Loose, in flight, or held without having been fielded: never closes.
  const int phases[] = {BALL_IN_FLIGHT, BALL_LOOSE, BALL_THROWN, BALL_HELD};
  for (int phase : phases) {
    g_Ball.phase = g_Ball.previousPhase = phase;
    g_Ball.fielded = 0;
    g_Flow.playEndDelay = 0.0f;
    for (int i = 0; i < 5; ++i) PitchStep();
    EXPECT_EQ(g_Game->nextPlayState, PS_PITCH) << phase;
  }
  // Fielded and held: the delay runs down by the frame step first.
  BallFielded();
  g_Flow.playEndDelay = 0.25f;
  PitchStep();
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
}

// A game with no window cuts the delay short once every runner stands, but
// not on the step the ball is caught: the runners have not yet seen it held
// (a runner tagging up on a caught fly goes only then).
TEST_F(FlowPitchTest, HeadlessPlayClosesOneStepAfterTheCatch) {
  g_Flow.headless = 1;
  g_Game->outs = 1;
  BallFielded();
  Flow_SetPlayEndDelay(0);
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH) << "closed before the runners saw the ball held";
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
}

// Runner_CountLive answers 0 until the runners are built, so the reset of
// the delay to 10000 s while a runner runs cannot be scripted here; the
// open-ended wait itself is what keeps the play open meanwhile.
TEST_F(FlowPitchTest, OpenEndedWaitKeepsThePlayOpen) {
  BallFielded();
  Flow_SetPlayEndDelay(1);
  g_Clock.frameStep = 1.0f;
  for (int i = 0; i < 100; ++i) PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  EXPECT_GT(g_Flow.playEndDelay, 9000.0f);
}

TEST_F(FlowPitchTest, LineScoreHidesWhenItsDelayRunsOut) {
  HUD_LineScoreShow();
  g_Ball.phase = g_Ball.previousPhase = BALL_IN_FLIGHT;
  g_Flow.lineScoreHideDelay = 0.15f;
  PitchStep();
  EXPECT_EQ(HUD_IsShown(HUD_LINE_SCORE), 1);
  PitchStep();
  EXPECT_EQ(HUD_IsShown(HUD_LINE_SCORE), 0);
  EXPECT_EQ(g_Flow.lineScoreHideDelay, 0.0f);
}

// ---- the next state by how the play ended ----

struct EndCase {
  const char* what;
  int reason;       // -1: not a dead ball (a fielded ball)
  int pitchResult;
  int errorKind;
  int balls, strikes;
  int expectNext;
  int expectBalls, expectStrikes;
  int expectSyncPoint;  // in a network game
  int nextBatter;       // the batting order moved on
};

TEST_F(FlowPitchTest, NextStateByHowThePlayEnded) {
  const EndCase cases[] = {
      // A foul adds a strike up to two; the third foul adds none. (A two-
      // strike foul bunt is strike three, but the batter stand-in never
      // bunts, so that branch cannot be reached here.)
      {"foul 0 strikes", BALL_DEAD_FOUL, 2, 0, 1, 0, PS_MENUS, 1, 1, SYNC_NEXT_BATTER, 0},
      {"foul 1 strike", BALL_DEAD_FOUL, 2, 0, 3, 1, PS_MENUS, 3, 2, SYNC_NEXT_BATTER, 0},
      {"foul 2 strikes", BALL_DEAD_FOUL, 2, 0, 3, 2, PS_MENUS, 3, 2, SYNC_NEXT_BATTER, 0},
      // A pickoff keeps the count unless it also ended the at-bat.
      {"pickoff", -1, 18, 0, 2, 1, PS_MENUS, 2, 1, SYNC_AFTER_PICKOFF, 0},
      {"pickoff on strike three", -1, 18, 0, 2, 3, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
      // A wild pitch or passed ball likewise.
      {"wild pitch", -1, 1, BALL_ERROR_WILD_PITCH, 2, 1, PS_MENUS, 2, 1, SYNC_AFTER_WILD_PITCH, 0},
      {"passed ball", -1, 1, BALL_ERROR_PASSED_BALL, 3, 2, PS_MENUS, 3, 2, SYNC_AFTER_WILD_PITCH, 0},
      {"wild pitch on ball four", -1, 1, BALL_ERROR_WILD_PITCH, 4, 1, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
      {"passed ball on strike three", -1, 1, BALL_ERROR_PASSED_BALL, 1, 3, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
      // Everything else brings up the next batter.
      {"fielded ball", -1, 3, 0, 1, 1, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
      {"throwing error", -1, 3, BALL_ERROR_THROWING, 1, 1, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
      {"bounced out", BALL_DEAD_BOUNCED_OUT, 3, 0, 0, 2, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
      {"hit batter", BALL_DEAD_HIT_BATTER, 19, 0, 1, 1, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
      {"walk", BALL_DEAD_WALK, 1, 0, 4, 1, PS_PRE_AT_BAT, 0, 0, SYNC_NEXT_BATTER, 1},
  };
  for (int network = 0; network <= 1; ++network) {
    for (const EndCase& c : cases) {
      SetUp();
      g_Game->networkGame = network;
      g_Game->outs = 1;
      g_Game->balls = c.balls;
      g_Game->strikes = c.strikes;
      g_Flow.pitchResult = c.pitchResult;
      g_Flow.outsAtPitch = 1;
      if (c.reason >= 0) {
        BallDead(c.reason);
      } else {
        BallFielded();
      }
      g_Ball.errorKind = c.errorKind;
      g_Flow.playEndDelay = 0.0f;
      Flow_PitchState();
      SCOPED_TRACE(testing::Message() << c.what << (network ? " (network)" : ""));
      if (network) {
        EXPECT_EQ(g_Game->nextPlayState, PS_SYNCH);
        EXPECT_EQ(g_Game->stateAfterSynch, c.expectNext);
        EXPECT_EQ(g_Net.syncPoint, c.expectSyncPoint);
      } else {
        EXPECT_EQ(g_Game->nextPlayState, c.expectNext);
      }
      EXPECT_EQ(g_Game->balls, c.expectBalls);
      EXPECT_EQ(g_Game->strikes, c.expectStrikes);
      EXPECT_EQ(g_Game->battingTeam->battingSlot, c.nextBatter ? 5 : 4);
    }
  }
}

TEST_F(FlowPitchTest, PickoffOrWildPitchDoesNotOverrideAPendingSpecial) {
  const int errorKinds[] = {0, BALL_ERROR_WILD_PITCH};
  for (int errorKind : errorKinds) {
    SetUp();
    BallFielded();
    g_Flow.pitchResult = errorKind == 0 ? 18 : 1;
    g_Ball.errorKind = errorKind;
    g_Game->strikes = 1;
    g_Game->nextPlayState = PS_SPECIAL;
    g_Game->nextSpecialKind = SK_BRAWL;
    g_Flow.playEndDelay = 0.0f;
    Flow_PitchState();
    EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL) << errorKind;
    EXPECT_EQ(g_Game->nextSpecialKind, SK_BRAWL) << errorKind;
  }
}

// The third out ends the play with the ball still loose: the fielders leave
// the field and nobody would ever pick it up. With fewer outs a loose ball
// keeps the play open.
TEST_F(FlowPitchTest, ThirdOutEndsThePlayWithTheBallLoose) {
  for (int outs : {2, 3}) {
    g_Game->outs = outs;
    g_Game->nextPlayState = PS_PITCH;
    g_Ball.phase = g_Ball.previousPhase = BALL_LOOSE;
    g_Flow.playEndDelay = 0.0f;
    for (int i = 0; i < 5; ++i) PitchStep();
    if (outs == 3) {
      EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL);
      EXPECT_EQ(g_Game->nextSpecialKind, SK_HALF_INNING_OVER);
    } else {
      EXPECT_EQ(g_Game->nextPlayState, PS_PITCH) << "a loose ball with two outs is still in play";
    }
  }
}

TEST_F(FlowPitchTest, ThirdOutEndsTheHalfInningAndTheCountStays) {
  BallFielded();
  g_Game->outs = 3;
  g_Game->balls = 2;
  g_Game->strikes = 1;
  g_Flow.outsAtPitch = 1;  // a double play
  g_Flow.playEndDelay = 0.0f;
  Flow_PitchState();
  EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g_Game->nextSpecialKind, SK_HALF_INNING_OVER);
  EXPECT_EQ(g_Game->battingTeam->battingSlot, 5);
  EXPECT_EQ(g_Game->balls, 2);
  EXPECT_EQ(g_Game->strikes, 1);
}

TEST_F(FlowPitchTest, PlayWithoutInjuryOrEjectionPostsNoNotice) {
  BallDead(BALL_DEAD_HIT_BATTER);
  g_Flow.pitchResult = 19;
  g_Flow.playEndDelay = 0.0f;
  Flow_PitchState();
  EXPECT_EQ(Notice_ShowStep(), 1);
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
}

// ---- the bases the play ends with ----

// The statistics of a play are scored before its bases are written back;
// the earned-run reconstruction must still end the play on the bases the
// play ended with, or a runner who just reached is missing from it when the
// next play brings the half inning's first misplay.
struct BasesCase {
  const char* what;
  int onFirstBefore;   // a runner on first when the ball was pitched
  int runnerReaches;   // where he ends the play (0: no runner)
  int batterReaches;
  int occupied[3];
  int responsibleIsStarter[3];  // 1: the pitcher who let the runner on
};

TEST_F(FlowPitchTest, TheEarnedRunReconstructionEndsThePlayOnItsBases) {
  const BasesCase cases[] = {
      {"leadoff single", 0, 0, 1, {1, 0, 0}, {0, 0, 0}},
      {"double, the runner from first to third", 1, 3, 2, {0, 1, 1}, {0, 0, 1}},
      {"single, the runner from first to second", 1, 2, 1, {1, 1, 0}, {0, 1, 0}},
  };
  GameState* g = g_Game;
  PlayerRecord* current = &g->fieldingTeam->roster[0];
  PlayerRecord* starter = &g->fieldingTeam->roster[9];  // since relieved
  for (const BasesCase& c : cases) {
    SCOPED_TRACE(c.what);
    Earned_Reset();
    g->outs = 0;
    g->runnerOn1 = c.onFirstBefore ? &g->battingTeam->roster[5] : nullptr;
    g->respPitcher1 = c.onFirstBefore ? starter : nullptr;
    g->runnerOn2 = g->runnerOn3 = g->respPitcher2 = g->respPitcher3 = nullptr;
    Earned_SyncBases();  // as the close of the play before left it
    int reach[2] = {c.batterReaches, c.runnerReaches};
    PlayerRecord* who[2] = {&g->battingTeam->roster[4], g->runnerOn1};
    for (int slot = 0; slot < 4; ++slot) g_Runners[slot] = RunnerRecord{};
    for (int slot = 0; slot < 2; ++slot) {
      if (reach[slot] == 0) continue;
      RunnerRecord& r = g_Runners[slot];
      r.active = 1;
      r.startBase = slot;
      r.base = r.destBase = r.nextBase = reach[slot];
      r.task = RUNNER_TASK_ON_BASE;
      int actor = ACTOR_BATTER + slot;
      g_Actors[actor].player = who[slot];
      Vec3 p = Actor_BasePoint(reach[slot]);
      Actor_SetAnchorPos(actor, &p);
    }
    g->nextPlayState = PS_PITCH;
    BallFielded();
    g_Flow.playEndDelay = 0.0f;
    Flow_PitchState();
    ASSERT_EQ(g->nextPlayState, PS_PRE_AT_BAT) << "the play closed";
    ASSERT_EQ(Earned_IsActive(), 0);
    for (int b = 0; b < 3; ++b) {
      SCOPED_TRACE(b);
      EXPECT_EQ(g_Earned.occupied[b], c.occupied[b]);
      PlayerRecord* expect = !c.occupied[b] ? nullptr : (c.responsibleIsStarter[b] ? starter : current);
      EXPECT_EQ(g_Earned.responsible[b], expect);
    }
  }
}

// ---- the walk-off run ----

TEST_F(FlowPitchTest, WalkOffRunClosesThePlayBeforeTheBallIsDead) {
  GameState* g = g_Game;
  g->inning = 9;
  g->battingSide = 0;
  Flow_SetTeamPointers();
  g->outs = 1;
  g->runs[0] = 4;
  g->runs[1] = 4;
  g_Ball.phase = g_Ball.previousPhase = BALL_LOOSE;
  Flow_SetPlayEndDelay(1);
  PitchStep();
  EXPECT_EQ(g->nextPlayState, PS_PITCH);  // the tie holds: the play goes on

  g->runs[0] = 5;
  g_Flow.walkOffRun = 1;  // as the runners mark it when the run scores
  PitchStep();
  EXPECT_EQ(g->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g->nextSpecialKind, SK_GAME_OVER);
  EXPECT_EQ(g_Ball.phase, BALL_LOOSE);
}

// ---- the home run ----

TEST_F(FlowPitchTest, HomeRunWaitsForTheShotAndTheCelebration) {
  g_Game->outs = 1;
  BallDead(BALL_DEAD_HOME_RUN, true);
  Flow_SetPlayEndDelay(0);
  g_Clock.gameTime = 10.0f;
  PitchStep();
  EXPECT_FLOAT_EQ(g_Flow.homeRunShotEnd, 14.0f);
  EXPECT_EQ(g_Flow.homeRunCelebration, 0);

  // The 4 s shot.
  g_Clock.gameTime = 13.95f;
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  EXPECT_EQ(g_Flow.homeRunCelebration, 0);

  // Then the 8 s celebration, with an open-ended wait.
  g_Clock.gameTime = 14.0f;
  PitchStep();
  EXPECT_EQ(g_Flow.homeRunCelebration, 1);
  EXPECT_FLOAT_EQ(g_Flow.homeRunShotEnd, 22.0f);
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  EXPECT_FLOAT_EQ(g_Flow.playEndDelay, 10000.0f - kStep);

  g_Clock.gameTime = 21.95f;
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);

  // The play closes in the step the celebration ends.
  g_Clock.gameTime = 22.0f;
  PitchStep();
  EXPECT_EQ(g_Flow.homeRunShotEnd, 0.0f);
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
}

TEST_F(FlowPitchTest, SkipButtonCutsTheHomeRunShotThenTheCelebration) {
  g_Game->outs = 0;
  BallDead(BALL_DEAD_HOME_RUN, true);
  Flow_SetPlayEndDelay(0);
  PitchStep();  // the shot begins at 10 s
  PitchStep();
  PressSkip();
  EXPECT_EQ(g_Flow.homeRunShotEnd, 0.0f);
  PitchStep();  // the celebration begins at once
  EXPECT_EQ(g_Flow.homeRunCelebration, 1);
  EXPECT_NEAR(g_Flow.homeRunShotEnd, 10.2f + 8.0f, 1e-4);
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  PressSkip();
  PitchStep();
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
}

TEST_F(FlowPitchTest, DerbyHomeRunHasNoCelebration) {
  g_Game->gameType = 1;
  g_Game->derbyContestantCount = 4;
  g_Game->derbyPitchesPerContestant = 20;
  BallDead(BALL_DEAD_HOME_RUN, true);
  g_Flow.playEndDelay = 10000.0f;
  PitchStep();
  g_Clock.gameTime = 14.0f;
  PitchStep();
  EXPECT_EQ(g_Flow.homeRunCelebration, 0);
  EXPECT_EQ(g_Flow.homeRunShotEnd, 0.0f);
  EXPECT_EQ(g_Flow.playEndDelay, 0.0f);
  // The derby scores the pitch itself and goes on to the next pitch; the
  // baseball ending is not reached.
  EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);
  EXPECT_EQ(g_Game->battingTeam->battingSlot, 4);
}

// ---- post-pitch ----

class FlowPostPitchTest : public FlowPitchTest {
 protected:
  void SetUp() override {
    FlowPitchTest::SetUp();
    g_Game->playState = g_Game->nextPlayState = PS_POST_PITCH;
    g_Ball.phase = g_Ball.previousPhase = BALL_HELD;
    g_Game->outs = 1;
  }
};

TEST_F(FlowPostPitchTest, WaitsAndTheStruckOutBatterLeavesLate) {
  g_Actors[ACTOR_BATTER].active = 1;
  g_Game->strikes = 3;
  g_Flow.postPitchWait = 0.65f;
  Flow_PostPitchState();  // 0.55
  EXPECT_EQ(Actor_GetActive(ACTOR_BATTER), 1);
  Flow_PostPitchState();  // 0.45
  EXPECT_EQ(Actor_GetActive(ACTOR_BATTER), 0);
  EXPECT_EQ(g_Game->nextPlayState, PS_POST_PITCH);
  while (g_Flow.postPitchWait > 0.0f) Flow_PostPitchState();
  EXPECT_EQ(g_Game->nextPlayState, PS_POST_PITCH);
  Flow_PostPitchState();  // the wait is spent: the strikeout
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
  EXPECT_EQ(g_Game->strikes, 0);
}

TEST_F(FlowPostPitchTest, WalkBecomesADeadBallOnWhichTheRunnersAdvance) {
  g_Flow.pitchResult = 1;
  g_Game->balls = 4;
  Flow_PostPitchState();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_WALK);
  EXPECT_EQ(g_Flow.playEndDelay, 10000.0f);
  EXPECT_EQ(g_Game->balls, 4);  // the count is cleared when that play closes
}

TEST_F(FlowPostPitchTest, HitBatterTakesHisBaseUnlessTheBrawlButtonIsHeld) {
  struct Case {
    const char* what;
    int heldPad;
    int network;
    int expectNext;
  } cases[] = {
      {"no button", -1, 0, PS_PITCH},
      {"button on the fielding side's pad", 0, 0, PS_PITCH},
      {"button on the batting side's pad", 1, 0, PS_SPECIAL},
      {"network", 1, 1, PS_SYNCH},
  };
  for (const Case& c : cases) {
    SetUp();
    g_Flow.pitchResult = 19;
    if (c.heldPad >= 0) g_Pads[c.heldPad].held = PAD_BUTTON1;
    g_Game->networkGame = c.network;
    Flow_PostPitchState();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(g_Game->nextPlayState, c.expectNext);
    if (c.expectNext == PS_PITCH) {
      EXPECT_EQ(g_Ball.phase, BALL_DEAD);
      EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_HIT_BATTER);
      EXPECT_EQ(g_Flow.playEndDelay, 10000.0f);
    } else {
      EXPECT_EQ(g_Game->nextSpecialKind, SK_BRAWL);
      EXPECT_EQ(g_Ball.phase, BALL_HELD);
    }
    if (c.network) {
      EXPECT_EQ(g_Game->stateAfterSynch, PS_SPECIAL);
      EXPECT_EQ(g_Net.syncPoint, SYNC_BRAWL);
    }
  }
}

TEST_F(FlowPostPitchTest, CountPitchReturnsToMenus) {
  g_Flow.pitchResult = 1;
  g_Game->balls = 3;
  g_Game->strikes = 2;
  Flow_PostPitchState();
  EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);
  EXPECT_EQ(g_Game->balls, 3);

  SetUp();
  g_Game->networkGame = 1;
  g_Flow.pitchResult = 1;
  g_Game->balls = 1;
  Flow_PostPitchState();
  EXPECT_EQ(g_Game->nextPlayState, PS_SYNCH);
  EXPECT_EQ(g_Game->stateAfterSynch, PS_MENUS);
  EXPECT_EQ(g_Net.syncPoint, SYNC_NEXT_PITCH);
}

TEST_F(FlowPostPitchTest, StrikeoutForTheThirdOutEndsTheHalfInning) {
  g_Flow.pitchResult = 0;
  g_Game->strikes = 3;
  g_Game->outs = 3;
  g_Actors[ACTOR_BATTER].active = 1;
  Flow_PostPitchState();
  EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g_Game->nextSpecialKind, SK_HALF_INNING_OVER);
  EXPECT_EQ(Actor_GetActive(ACTOR_BATTER), 0);
}

TEST_F(FlowPostPitchTest, DerbyScoresThePitchAndNeverWalks) {
  g_Game->gameType = 1;
  g_Game->derbyContestantCount = 4;
  g_Game->derbyPitchesPerContestant = 20;
  g_Flow.pitchResult = 1;
  g_Game->balls = 4;
  Flow_PostPitchState();
  // No walk: the ball stays held and the derby moves on to its next pitch.
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);
}

TEST(FlowPitchNoGame, HandlersIgnoreAMissingGameRecord) {
  Game_FreeRecord();
  g_Pads[0].pressed = PAD_PAUSE;
  Flow_PitchState();
  Flow_PostPitchState();
  Flow_CheckPause();
  Flow_CheckSkip();
  Flow_SynchState();
  Flow_SetPlayEndDelay(0);
  Flow_SetPlayEndDelay(1);
  EXPECT_EQ(g_Flow.playEndDelay, 10000.0f);
  g_Flow = FlowGlobals{};
  Input_Reset();
}

}  // namespace
