// The play-state machine on a hand-made game record: the commit rules, the
// game-over rule, the half-inning change, the notices and their substitution
// screens, and the network lockstep guard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ai/defense.h"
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
#include "net/api/net.h"

namespace {

// Seconds per step. Timing checks multiply a step count by this and allow two or three steps of
// slack for rounding and for the step that commits.
const float kStep = 0.033f;

// Gives each test a fresh game record and fresh globals. Side 0 is the home team and side 1 the
// visitors, so battingSide 1 means the top of an inning. The record starts in PS_NONE, from which
// entering any real state counts as a change.
class FlowMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    // Zeroing leaves runners null and scores and counts at 0, so a test sets just what it needs.
    // This works only while GameState stays a plain type without constructors of its own.
    std::memset(g_Game, 0, sizeof(GameState));
    GameReset_All();
    g_Flow = FlowGlobals{};
    g_Clock.frameStep = kStep;
    g_Ball = BallState{};
    g_Net = NetGlobals{};
    Input_Reset();
    HUD_CreateAll();
    for (TuningRecord& t : g_Tuning) Tuning_SetDefaults(&t, TUNING_PRO);

    GameState* g = g_Game;
    g->playState = PS_NONE;
    g->nextPlayState = PS_NONE;
    g->scheduledInnings = 9;
    g->inning = 1;
    g->battingSide = 1;
    g->gamePace = 1;
    for (int side = 0; side < 2; ++side) {
      TeamGame& t = g->teams[side];
      // Index 0 is a usable device, as the pad test shows with the keyboard, so the zeroed field
      // cannot stand for "none".
      t.inputDevice = -1;
      // Home ids start at 100 and the visitors' at 200, so an id also tells the side.
      for (int r = 0; r < TEAM_ROSTER; ++r) t.roster[r].playerId = static_cast<int16_t>(100 * (side + 1) + r);
      for (int i = 0; i < 9; ++i) {
        // The lineup points into the roster and copies nothing. Roster entry 0 is thus both the
        // first batter and the pitcher, which the ejection cases rely on.
        t.lineup[i].player = &t.roster[i];
        t.lineup[i].position = i + 1;
      }
      t.currentPitcher = &t.roster[0];  // he bats first here (no DH)
    }
    // Derives the batting and fielding team pointers from battingSide, so it must follow that
    // assignment. Tests that change battingSide by hand call it again.
    Flow_SetTeamPointers();
    // No player has this id, so the first batter counts as a new one.
    g_Flow.lastBatterId = -1;
  }

  void TearDown() override {
    // The test without a record runs only when g_Game is null, so a record must not outlive its
    // test.
    Game_FreeRecord();
    GameReset_All();
  }

  // Commits a state from outside, as a module writing the next state would.
  static int Enter(int state, int kind = SK_PRE_GAME, int mode = LOGIC_NORMAL) {
    // Flow_Step runs the handler of the current state before it commits, so that handler may still
    // act on or replace this request. Passing LOGIC_AFTER_REPLAY commits without the handler.
    g_Game->nextPlayState = state;
    g_Game->nextSpecialKind = kind;
    return Flow_Step(mode);
  }

  // Back to the state before the first step, without a handler or a commit.
  static void Reset() {
    // Loops over cases need this: entering the state that is already current is no change, and its
    // entry code would not run a second time.
    g_Game->playState = PS_NONE;
    g_Game->nextPlayState = PS_NONE;
  }

  // Steps until the play state leaves `state` (or the limit); the number of
  // steps it took.
  static int StepWhile(int state, int limit) {
    int n = 0;
    // The limit keeps a state that never ends from hanging the run. A count that reaches it then
    // fails the caller's time check: 400 steps are 13.2 s.
    while (g_Game->playState == state && n < limit) {
      Flow_Step(LOGIC_NORMAL);
      ++n;
    }
    return n;
  }
};

// ---------------------------------------------------------------------------
// The game-over rule.

struct OverCase {
  // The text names the row in a failure message. A scheduled length of 0 or less stands for nine
  // innings, and gameType 1 is the derby.
  const char* what;
  int inning, battingSide, outs, home, visitors, scheduled, gameType;
  int over;
};

TEST_F(FlowMachine, GameIsOverFollowsTheRegulationRule) {
  // Before the scheduled inning nothing ends the game. From then on, the top half ends it with
  // three outs and the home side ahead; the bottom half ends it as soon as the home side leads, or
  // with three outs and the visitors ahead. So 3-4 after the top of the 10th goes on, because the
  // home side still bats, while 3-4 after the bottom is over.
  const OverCase cases[] = {
      {"top 9th over, home leads", 9, 1, 3, 5, 3, 9, 0, 1},
      {"top 9th over, home trails", 9, 1, 3, 2, 3, 9, 0, 0},
      {"top 9th over, tied", 9, 1, 3, 3, 3, 9, 0, 0},
      {"top 9th, two outs, home leads", 9, 1, 2, 5, 3, 9, 0, 0},
      {"top 8th over, home leads", 8, 1, 3, 5, 3, 9, 0, 0},
      {"bottom 9th, home takes the lead with one out", 9, 0, 1, 4, 3, 9, 0, 1},
      {"bottom 9th, no outs, tied", 9, 0, 0, 3, 3, 9, 0, 0},
      {"bottom 9th over, tied", 9, 0, 3, 3, 3, 9, 0, 0},
      {"bottom 9th over, visitors lead", 9, 0, 3, 2, 3, 9, 0, 1},
      {"bottom 8th over, visitors lead", 8, 0, 3, 2, 3, 9, 0, 0},
      {"bottom 8th, home leads", 8, 0, 1, 4, 3, 9, 0, 0},
      {"top 10th over, visitors lead", 10, 1, 3, 3, 4, 9, 0, 0},
      {"bottom 10th over, visitors lead", 10, 0, 3, 3, 4, 9, 0, 1},
      {"bottom 10th walk-off", 10, 0, 2, 5, 4, 9, 0, 1},
      {"bottom 14th over, still tied", 14, 0, 3, 6, 6, 9, 0, 0},
      {"7 innings: top 7th over, home leads", 7, 1, 3, 2, 1, 7, 0, 1},
      {"7 innings: bottom 6th over, visitors lead", 6, 0, 3, 1, 2, 7, 0, 0},
      {"7 innings: bottom 7th walk-off", 7, 0, 0, 2, 1, 7, 0, 1},
      {"no length: bottom 7th over, visitors lead", 7, 0, 3, 1, 2, 0, 0, 0},
      {"no length: bottom 9th over, visitors lead", 9, 0, 3, 1, 2, 0, 0, 1},
      {"negative length counts as 9", 8, 1, 3, 5, 3, -4, 0, 0},
      {"1 inning: top 1st over, home leads", 1, 1, 3, 1, 0, 1, 0, 1},
      {"derby never ends by the rule", 9, 0, 3, 2, 3, 9, 1, 0},
      {"derby, home leads", 9, 1, 3, 5, 3, 9, 1, 0},
  };
  for (const OverCase& c : cases) {
    // Each row writes all the fields the rule is tested on, so no row depends on the one before
    // it.
    g_Game->inning = c.inning;
    g_Game->battingSide = c.battingSide;
    g_Game->outs = c.outs;
    g_Game->runs[0] = c.home;
    g_Game->runs[1] = c.visitors;
    g_Game->scheduledInnings = c.scheduled;
    g_Game->gameType = c.gameType;
    EXPECT_EQ(Game_IsOver(), c.over) << c.what;
  }
}

TEST(FlowMachineNoRecord, GameIsOverWithoutARecordIsNotOver) {
  // A plain TEST is used because the fixture would allocate a record. Both calls must cope with a
  // null g_Game.
  if (g_Game != nullptr) GTEST_SKIP() << "a game record is allocated";
  EXPECT_EQ(Game_IsOver(), 0);
  EXPECT_EQ(Flow_Step(LOGIC_NORMAL), 0);
}

TEST_F(FlowMachine, EndPlayPrefersGameOverToTheThirdOut) {
  // Home leads 4-2 after the top of the 9th, so both the game-over rule and the third-out rule
  // apply. The pending PS_PITCH must be replaced by the first of them.
  g_Game->inning = 9;
  g_Game->battingSide = 1;
  g_Game->outs = 3;
  g_Game->runs[0] = 4;
  g_Game->runs[1] = 2;
  g_Game->nextPlayState = PS_PITCH;
  Flow_EndPlay();
  EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g_Game->nextSpecialKind, SK_GAME_OVER);

  // The same three outs in the 8th end only the half inning; a batter who
  // struck out walks off.
  g_Game->inning = 8;
  g_Game->strikes = 3;
  g_Game->nextPlayState = PS_POST_PITCH;
  // The batter starts active so that his removal after the third strike can be seen; the line
  // score is shown for the same reason.
  g_Actors[ACTOR_BATTER].active = 1;
  HUD_LineScoreShow();
  Flow_EndPlay();
  EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g_Game->nextSpecialKind, SK_HALF_INNING_OVER);
  EXPECT_EQ(HUD_IsShown(HUD_LINE_SCORE), 0);
  EXPECT_EQ(g_Actors[ACTOR_BATTER].active, 0);

  // Fewer than three outs: the play's own next state stands.
  g_Game->outs = 2;
  g_Game->nextPlayState = PS_MENUS;
  Flow_EndPlay();
  EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);
}

// ---------------------------------------------------------------------------
// The commit.

TEST_F(FlowMachine, CommitSetsTheChangeFlagsAndRunsTheEntryOnlyOnAChange) {
  EXPECT_EQ(Enter(PS_SPECIAL, SK_PRE_GAME), 0);
  EXPECT_EQ(g_Game->playState, PS_SPECIAL);
  EXPECT_EQ(g_Game->prevPlayState, PS_NONE);
  EXPECT_EQ(g_Game->stateChanged, 1);
  EXPECT_EQ(g_Game->specialChanged, 1);
  EXPECT_FLOAT_EQ(g_Game->countdown, 2.0f);  // the PreGame entry, after the count-down

  // Nothing changes: both flags drop, no entry, the countdown runs on.
  Flow_Step(LOGIC_NORMAL);
  EXPECT_EQ(g_Game->stateChanged, 0);
  EXPECT_EQ(g_Game->specialChanged, 0);
  // The step takes 0.033 s off the 2.0 s. Had the entry run again, the value would be back at 2.0.
  EXPECT_FLOAT_EQ(g_Game->countdown, 2.0f - kStep);

  // Another kind of the same state: the new kind's entry runs.
  Enter(PS_SPECIAL, SK_HALF_INNING_OVER);
  EXPECT_EQ(g_Game->stateChanged, 0);
  EXPECT_EQ(g_Game->specialChanged, 1);
  EXPECT_EQ(g_Game->prevSpecialKind, SK_PRE_GAME);
  EXPECT_EQ(g_Game->specialKind, SK_HALF_INNING_OVER);
  EXPECT_FLOAT_EQ(g_Game->countdown, 10.0f);
}

TEST_F(FlowMachine, LeavingSynchKeepsThePreviousState) {
  Enter(PS_SPECIAL, SK_NOTICE);
  g_Game->countdown = 50.0f;
  // The Notice handler acts at once when no notice is pending and would choose a state of its own,
  // so this mode, which skips handlers, is used to reach Synch and then to leave it.
  Enter(PS_SYNCH, SK_NOTICE, LOGIC_AFTER_REPLAY);
  EXPECT_EQ(g_Game->prevPlayState, PS_SPECIAL);
  Enter(PS_PAUSE, SK_NOTICE, LOGIC_AFTER_REPLAY);
  EXPECT_EQ(g_Game->playState, PS_PAUSE);
  EXPECT_EQ(g_Game->prevPlayState, PS_SPECIAL);  // not Synch
}

TEST_F(FlowMachine, CommitTracksTheBallPhase) {
  // The flag comes from comparing the phase with the one remembered at the last commit, which is
  // then updated. That is why the second step, with the phase unchanged, drops it.
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.previousPhase = BALL_PITCHED;
  Flow_Step(LOGIC_NORMAL);
  EXPECT_EQ(g_Ball.phaseChanged, 1);
  EXPECT_EQ(g_Ball.previousPhase, BALL_IN_FLIGHT);
  Flow_Step(LOGIC_NORMAL);
  EXPECT_EQ(g_Ball.phaseChanged, 0);
}

TEST_F(FlowMachine, ReplayRequestHoldsTheCommitUntilTheReplayIsOver) {
  Enter(PS_SPECIAL, SK_GAME_OVER);
  // With the countdown at 0 the game-over handler has its result of 1 ready, so a step that
  // returns 0 shows the request holding it back.
  g_Game->countdown = 0.0f;
  g_Flow.replayRequested = 1;
  g_Game->nextPlayState = PS_PRE_AT_BAT;
  // The handler's game over is not reported while the replay starts.
  EXPECT_EQ(Flow_Step(LOGIC_NORMAL), 0);
  EXPECT_EQ(g_Game->playState, PS_SPECIAL);

  // Back from the replay: the commit runs, the handler does not.
  g_Flow.replayRequested = 0;
  // PS_PRE_AT_BAT is still pending from the held step. Without this line the commit would leave
  // the game-over state, and the last step could not return 1.
  g_Game->nextPlayState = PS_SPECIAL;
  EXPECT_EQ(Flow_Step(LOGIC_AFTER_REPLAY), 0);
  EXPECT_EQ(Flow_Step(LOGIC_NORMAL), 1);
}

TEST_F(FlowMachine, NoHandlerOrCommitWhileTheLockstepFrameIsMissing) {
  Enter(PS_SPECIAL, SK_GAME_OVER);
  g_Game->networkGame = 1;
  g_Game->lockstep = 1;
  // The guard needs all three: a network game, lockstep on, and no frame for this step.
  g_Flow.netFrameOk = 0;
  g_Game->nextPlayState = PS_PRE_AT_BAT;
  // The ball phase serves as a probe, since previousPhase follows it only when a commit runs.
  g_Ball.phase = BALL_LOOSE;
  float countdown = g_Game->countdown;
  g_Game->countdown = 0.0f;  // the handler would report the end
  EXPECT_EQ(Flow_Step(LOGIC_NORMAL), 0);
  EXPECT_EQ(g_Game->playState, PS_SPECIAL);
  EXPECT_NE(g_Ball.previousPhase, BALL_LOOSE);
  g_Game->countdown = countdown;
  Flow_Step(LOGIC_NORMAL);
  EXPECT_FLOAT_EQ(g_Game->countdown, countdown);  // not counted down either

  // The frame has arrived: handler and commit run.
  g_Flow.netFrameOk = 1;
  g_Game->countdown = 0.0f;
  // The state requested during the hold is withdrawn, so the step stays in Special and later steps
  // can report the end again.
  g_Game->nextPlayState = PS_SPECIAL;
  EXPECT_EQ(Flow_Step(LOGIC_NORMAL), 1);
  EXPECT_EQ(g_Ball.previousPhase, BALL_LOOSE);

  // Between sync points (no lockstep) a missing frame does not matter.
  g_Game->lockstep = 0;
  g_Flow.netFrameOk = 0;
  EXPECT_EQ(Flow_Step(LOGIC_NORMAL), 1);
}

TEST_F(FlowMachine, UnknownStatesHaveNoHandlerNorEntry) {
  g_Game->countdown = 5.0f;
  Enter(PS_NET_HOLD);
  EXPECT_EQ(g_Game->playState, PS_NET_HOLD);
  Enter(42);
  EXPECT_EQ(g_Game->playState, 42);
  EXPECT_EQ(Flow_Step(LOGIC_NORMAL), 0);
  // Three steps have run, two inside Enter and one direct: 5.0 - 0.099 = 4.901. The countdown
  // belongs to the step itself and runs even in a state without a handler.
  EXPECT_FLOAT_EQ(g_Game->countdown, 5.0f - 3 * kStep);
}

TEST_F(FlowMachine, PostPitchWaitByHowThePitchEnded) {
  // The wait is chosen in order: 4 s for a dead ball that hit the batter, then 3 s for three
  // strikes, otherwise 1 s. A walk with one strike therefore waits 1 s.
  struct Case {
    int dead, reason, strikes;
    float wait;
  } cases[] = {
      {1, BALL_DEAD_HIT_BATTER, 3, 4.0f},  // a hit batter wins over the count
      {1, BALL_DEAD_FOUL, 3, 3.0f},
      {0, BALL_DEAD_HIT_BATTER, 3, 3.0f},  // the reason counts only on a dead ball
      {0, 0, 2, 1.0f},
      {1, BALL_DEAD_WALK, 1, 1.0f},
  };
  for (const Case& c : cases) {
    Reset();
    g_Ball.phase = c.dead ? BALL_DEAD : BALL_HELD;
    g_Ball.deadReason = c.reason;
    g_Game->strikes = c.strikes;
    Enter(PS_POST_PITCH);
    EXPECT_FLOAT_EQ(g_Flow.postPitchWait, c.wait) << c.reason << " " << c.strikes;
  }
}

// ---------------------------------------------------------------------------
// Handlers between pitches.

TEST_F(FlowMachine, PreAtBatGoesToMenusOnceTheWaitAndTheNoticesAreOver) {
  // Must be set before the entry, which reads it to choose the skip guard.
  g_Flow.newHalfInning = 1;
  Enter(PS_PRE_AT_BAT);
  EXPECT_FLOAT_EQ(g_Game->countdown, 3.5f);
  EXPECT_FLOAT_EQ(g_Flow.skipGuard, 1.0f);  // a new half inning shows the pitcher card
  // Four seconds is longer than the 3.5 s countdown, so the state ends near step 121 and not near
  // step 106.
  Notice_Post("a", "", "", "", 4.0f, 1);
  int steps = StepWhile(PS_PRE_AT_BAT, 400);
  EXPECT_EQ(g_Game->playState, PS_MENUS);
  // The notice outlasts the wait: its 4 s hold the batter.
  EXPECT_NEAR(steps * kStep, 4.0f, 3 * kStep);
  EXPECT_EQ(g_Flow.newHalfInning, 0);
}

TEST_F(FlowMachine, PreAtBatLeavesAPendingPauseAlone) {
  // A network game reaches the next state through Synch, so the goal moves to stateAfterSynch. A
  // pause that is already pending, directly or behind Synch, keeps its place.
  struct Case {
    int network, pending, after;
    int expectNext, expectAfter;
  } cases[] = {
      {0, PS_PRE_AT_BAT, 0, PS_MENUS, 0},
      {0, PS_PAUSE, 0, PS_PAUSE, 0},
      {1, PS_PRE_AT_BAT, 0, PS_SYNCH, PS_MENUS},
      {1, PS_SYNCH, PS_PAUSE, PS_SYNCH, PS_PAUSE},
      {1, PS_SYNCH, PS_REMOTE_PAUSE, PS_SYNCH, PS_REMOTE_PAUSE},
  };
  for (const Case& c : cases) {
    g_Game->networkGame = c.network;
    // The state is written directly because Enter would run the entry, which sets a new countdown.
    // With 0 left, the handler finishes in this one step.
    g_Game->playState = PS_PRE_AT_BAT;
    g_Game->nextPlayState = c.pending;
    g_Game->stateAfterSynch = c.after;
    g_Game->countdown = 0.0f;
    g_Flow.lineupChanged = 1;
    // Cleared per row so that a sync point left by an earlier row cannot satisfy the check below.
    g_Net.syncPoint = 0;
    Flow_Step(LOGIC_NORMAL);
    EXPECT_EQ(g_Game->playState, c.expectNext) << c.network << " " << c.pending;
    EXPECT_EQ(g_Game->stateAfterSynch, c.expectAfter);
    EXPECT_EQ(g_Flow.lineupChanged, 0);
    if (c.network && c.pending == PS_PRE_AT_BAT) {
      EXPECT_EQ(Net_GetSyncPoint(), SYNC_PRE_AT_BAT_END);
    }
  }
}

TEST_F(FlowMachine, MenusWaitsForBothSidesAndInANetworkGameForThePeer) {
  Enter(PS_MENUS);
  g_Game->bOffenseMenusDone = 1;
  Flow_Step(LOGIC_NORMAL);
  EXPECT_EQ(g_Game->playState, PS_MENUS);
  g_Game->networkGame = 1;
  g_Game->bDefenseMenusDone = 1;
  Flow_Step(LOGIC_NORMAL);
  EXPECT_EQ(g_Game->playState, PS_MENUS);
  // In a network game both local flags are not enough. The peer's flag is used up on leaving, so
  // it cannot let the next visit to the menus through.
  g_Game->peerMenusDone = 1;
  Flow_Step(LOGIC_NORMAL);
  EXPECT_EQ(g_Game->playState, PS_PRE_PITCH);
  EXPECT_EQ(g_Game->peerMenusDone, 0);
}

TEST_F(FlowMachine, EnteringMenusCountsTheRunnersAndResetsTheChoices) {
  // The count is taken from the base pointers: first and third are filled, second is null, which
  // gives 2.
  g_Game->runnerOn1 = &g_Game->teams[1].roster[3];
  g_Game->runnerOn3 = &g_Game->teams[1].roster[4];
  g_Game->bOffenseMenusDone = 1;
  g_Game->bDefenseMenusDone = 1;
  g_GroundMarkers[1].shown = 1;
  g_Ball.errorKind = BALL_ERROR_THROWING;
  // Roster entry 0 of the fielding side is the pitcher, and 0 in throws means left-handed, hence
  // pitcherThrowsLeft below.
  g_Game->teams[0].roster[0].throws = 0;
  Enter(PS_MENUS);
  EXPECT_EQ(g_Game->runnersOn, 2);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0);
  EXPECT_EQ(g_GroundMarkers[1].shown, 0);
  EXPECT_EQ(g_Ball.errorKind, BALL_ERROR_NONE);
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  EXPECT_EQ(g_Flow.pitcherThrowsLeft, 1);
}

TEST_F(FlowMachine, EnteringPreAtBatResetsTheAlignmentFields) {
  // With all bits set, both the bits that are cleared and those that must survive can be seen. The
  // two mask steps below give 0xFF922222.
  g_DefenseAlignment = static_cast<int32_t>(0xFFFFFFFFu);
  Enter(PS_PRE_AT_BAT);
  uint32_t expect = ((0xFFFFFFFFu & 0xFF922FFFu) | 0x122000u);
  expect = (expect & 0xFFFFF222u) | 0x222u;
  EXPECT_EQ(static_cast<uint32_t>(g_DefenseAlignment), expect);
  EXPECT_EQ(g_Flow.lastBatterId, g_Game->teams[1].roster[0].playerId);
}

TEST_F(FlowMachine, EnteringPrePitchNotesOutsAndRunsAtThePitch) {
  g_Game->outs = 2;
  // The runs are taken from the batting side, the visitors here; the home side's stay 0 and would
  // be noticed.
  g_Game->teams[1].lineRuns = 5;
  Enter(PS_PRE_PITCH);
  EXPECT_EQ(g_Flow.outsAtPitch, 2);
  EXPECT_EQ(g_Flow.runsAtPitch, 5);
  EXPECT_FLOAT_EQ(g_Flow.playEndDelay, 10000.0f);
}

TEST_F(FlowMachine, DerbySwitchHitterTakesHisBetterSideForTheDerby) {
  // A switch hitter (2) gets the side for the pitching hand he slugs better against: 0.6 against
  // left beats 0.4, so he bats 1 and the pitcher throws 0. A tie goes to the right-handed pitcher.
  // Other batters keep their side whatever their numbers, and the pitcher is given the opposite
  // hand.
  struct Case {
    int bats;
    float slgVsLeft, slgVsRight;
    int batsAfter, throwsAfter;
  } cases[] = {
      {2, 0.6f, 0.4f, 1, 0},
      {2, 0.4f, 0.6f, 0, 1},
      {2, 0.5f, 0.5f, 0, 1},
      {1, 0.1f, 0.9f, 1, 0},
      {0, 0.9f, 0.1f, 0, 1},
  };
  g_Game->gameType = 1;
  g_Game->battingSide = 0;
  Flow_SetTeamPointers();
  for (const Case& c : cases) {
    PlayerRecord* batter = g_Game->teams[0].lineup[0].player;
    // The entry overwrites the 2 in the player's record, so each row has to write the side again.
    batter->bats = static_cast<uint8_t>(c.bats);
    batter->slgVsHand[0] = c.slgVsLeft;
    batter->slgVsHand[1] = c.slgVsRight;
    Reset();
    Enter(PS_PRE_AT_BAT);
    EXPECT_EQ(batter->bats, c.batsAfter) << c.bats << " " << c.slgVsLeft;
    EXPECT_EQ(g_Game->teams[1].currentPitcher->throws, c.throwsAfter);
    // More than a day of game time, so the derby at-bat does not end by running out the wait.
    EXPECT_FLOAT_EQ(g_Game->countdown, 100000.0f);
  }
}

TEST_F(FlowMachine, NetworkMasksFollowTheState) {
  Enter(PS_PRE_AT_BAT);
  EXPECT_EQ(g_Pads[0].localMask, 0u);  // not networked: untouched
  // Lockstep stays 0, so the steps below do not wait for a network frame.
  g_Game->networkGame = 1;
  Enter(PS_MENUS);
  EXPECT_EQ(g_Pads[0].localMask, 0xFFFFFFFFu);
  EXPECT_EQ(g_Pads[2].localMask, 0xFFFFFFFFu);
  Enter(PS_PRE_PITCH);
  EXPECT_EQ(g_Pads[0].localMask, 0x180F8000u);
  EXPECT_EQ(g_Pads[2].localMask, 0x180F8000u);
  // Pads 0 and 2 follow the state in a network game; pad 1 must keep its zero.
  EXPECT_EQ(g_Pads[1].localMask, 0u);
  Enter(PS_REMOTE_PAUSE);
  EXPECT_EQ(g_Pads[2].localMask, 0xFFFFFFFFu);
  EXPECT_EQ(g_Hud.callText.index, CALL_REMOTE_PAUSE);
}

// ---------------------------------------------------------------------------
// The next batter.

TEST_F(FlowMachine, NextBatterMovesTheOrderOnAndClearsTheCount) {
  TeamGame& bat = g_Game->teams[1];
  // Slot 8 is the last of nine, so the order wraps to 0. One strike means the turn did not end in
  // a strikeout and is booked as a batted ball.
  bat.battingSlot = 8;
  g_Game->balls = 2;
  g_Game->strikes = 1;
  g_Game->outs = 1;
  g_Game->nextPlayState = PS_PITCH;
  Flow_NextBatter();
  EXPECT_EQ(bat.battingSlot, 0);
  EXPECT_EQ(g_Game->balls, 0);
  EXPECT_EQ(g_Game->strikes, 0);
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
  // A ball in play counts for the pitcher (the plan says on the ground).
  EXPECT_EQ(g_Game->teams[0].currentPitcher->groundBalls, 1);

  // A strikeout books no batted ball; an injury notice already chosen stays.
  g_Game->strikes = 3;
  g_Game->nextPlayState = PS_SPECIAL;
  Flow_NextBatter();
  EXPECT_EQ(bat.battingSlot, 1);
  EXPECT_EQ(g_Game->teams[0].currentPitcher->groundBalls, 1);
  EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL);

  // A bad slot starts the order again instead of reading past it.
  bat.battingSlot = 40;
  Flow_NextBatter();
  EXPECT_EQ(bat.battingSlot, 0);
}

TEST_F(FlowMachine, NextBatterInANetworkGameSynchsUnlessASpecialIsPending) {
  g_Game->networkGame = 1;
  g_Game->outs = 0;
  // A stale Special behind an old sync point does not stop the next batter.
  g_Game->nextPlayState = PS_PITCH;
  // stateAfterSynch has meaning only while Synch is the next state. With PS_PITCH pending, the
  // value is left over and gets overwritten.
  g_Game->stateAfterSynch = PS_SPECIAL;
  Flow_NextBatter();
  EXPECT_EQ(g_Game->nextPlayState, PS_SYNCH);
  EXPECT_EQ(g_Game->stateAfterSynch, PS_PRE_AT_BAT);
  EXPECT_EQ(Net_GetSyncPoint(), SYNC_NEXT_BATTER);
  // A pending synch toward Special stands.
  g_Game->stateAfterSynch = PS_SPECIAL;
  // The first call left PS_SYNCH as the next state, so the same value now counts as a real request
  // and must survive.
  Flow_NextBatter();
  EXPECT_EQ(g_Game->stateAfterSynch, PS_SPECIAL);
}

// ---------------------------------------------------------------------------
// Special situations.

TEST_F(FlowMachine, HalfInningOverSwitchesSidesOnlyAfterItsTenSeconds) {
  struct Case {
    int battingSide, inning;
    int sideAfter, inningAfter;
  } cases[] = {
      {1, 4, 0, 4},  // the home side bats in the same inning
      {0, 4, 1, 5},  // the visitors come up: the next inning
  };
  for (const Case& c : cases) {
    Reset();
    g_Game->battingSide = c.battingSide;
    g_Game->inning = c.inning;
    g_Game->outs = 3;
    g_Game->strikes = 2;
    g_Game->runnerOn2 = &g_Game->teams[c.battingSide].roster[2];
    // battingSide was changed by hand, so the team pointers must be brought into line before the
    // state is entered.
    Flow_SetTeamPointers();
    Enter(PS_SPECIAL, SK_HALF_INNING_OVER);
    EXPECT_FLOAT_EQ(g_Game->countdown, 10.0f);
    int steps = 0;
    while (g_Game->playState == PS_SPECIAL && steps < 400) {
      // Checked before each step, so a switch during the wait fails at once with its step number.
      // The old side and the three outs must stand until the state is left.
      ASSERT_EQ(g_Game->battingSide, c.battingSide) << "switched early, step " << steps;
      ASSERT_EQ(g_Game->outs, 3);
      Flow_Step(LOGIC_NORMAL);
      ++steps;
    }
    EXPECT_NEAR(steps * kStep, 10.0f, 3 * kStep);
    EXPECT_EQ(g_Game->playState, PS_PRE_AT_BAT);
    EXPECT_EQ(g_Game->battingSide, c.sideAfter);
    EXPECT_EQ(g_Game->inning, c.inningAfter);
    EXPECT_EQ(g_Game->outs, 0);
    EXPECT_EQ(g_Game->strikes, 0);
    EXPECT_EQ(g_Game->runnerOn2, nullptr);
    EXPECT_EQ(g_Game->battingTeam, &g_Game->teams[c.sideAfter]);
    EXPECT_EQ(g_Game->fieldingTeam, &g_Game->teams[1 - c.sideAfter]);
    EXPECT_EQ(g_Flow.newHalfInning, 1);
  }
}

TEST_F(FlowMachine, HalfInningOverShowsLineScoreAndDueUpByPace) {
  g_Game->gamePace = 2;
  Enter(PS_SPECIAL, SK_HALF_INNING_OVER);
  EXPECT_FLOAT_EQ(g_Flow.lineScoreDelay, 0.5f);
  EXPECT_FLOAT_EQ(g_Flow.dueUpDelay, 1.0f);
  // -1 means not seen yet. A panel that never appears leaves -0.033 s, which is outside the
  // tolerance of both checks.
  int lineScoreStep = -1, dueUpStep = -1;
  // 60 steps are 1.98 s, enough to pass both delays.
  for (int i = 1; i <= 60; ++i) {
    Flow_Step(LOGIC_NORMAL);
    if (lineScoreStep < 0 && HUD_IsShown(HUD_LINE_SCORE)) lineScoreStep = i;
    if (dueUpStep < 0 && HUD_IsShown(HUD_DUE_UP)) dueUpStep = i;
  }
  EXPECT_NEAR(lineScoreStep * kStep, 0.5f, 2 * kStep);
  EXPECT_NEAR(dueUpStep * kStep, 1.0f, 2 * kStep);
}

TEST_F(FlowMachine, AnEjectedPitcherOfAHumanSideNeedsTheBullpenFirst) {
  // The visitors (batting, about to take the field) lost their pitcher.
  TeamGame& visitors = g_Game->teams[1];
  // 5 is the mark for an ejected player; the notice cases below expect the same value after an
  // ejection.
  visitors.currentPitcher->playedFlag = 5;
  struct Case {
    int human;
    int screen;
  } cases[] = {{1, 1}, {0, 0}};
  for (const Case& c : cases) {
    Reset();
    // The computer's row switches the sides and the human's row leaves a screen request, so these
    // are set back for each row.
    g_Game->battingSide = 1;
    g_Game->screenReason = 0;
    g_Flow.leaveForScreen = 0;
    Flow_SetTeamPointers();
    visitors.humanControl = c.human;
    Enter(PS_SPECIAL, SK_HALF_INNING_OVER);
    g_Game->countdown = 0.0f;
    Flow_Step(LOGIC_NORMAL);
    EXPECT_EQ(g_Flow.leaveForScreen, c.screen);
    if (c.screen) {
      EXPECT_EQ(g_Game->screenReason, 1);
      EXPECT_EQ(g_Game->screenSide, 1);
      // The switch is held back: the visitors still count as batting until the screen has given
      // them a pitcher. A computer side goes straight on to the next half.
      EXPECT_EQ(g_Game->battingSide, 1);
      EXPECT_EQ(g_Game->playState, PS_SPECIAL);
      EXPECT_EQ(g_Pads[0].repeatMask, 15u);
    } else {
      EXPECT_EQ(g_Game->battingSide, 0);
      EXPECT_EQ(g_Game->playState, PS_PRE_AT_BAT);
    }
  }
}

// kind 3 is an injury and 2 an ejection. nextState and nextKind are compared only in rows where no
// screen is expected; the others hold 0 there.
struct NoticeCase {
  int human, autosub, kind, outs;
  int screen;
  int nextState, nextKind;
};

class FlowNotice : public FlowMachine, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(FlowNotice, HumanSideWithoutAutosubGoesToTheLineupScreen) {
  const NoticeCase& c = GetParam();
  TeamGame& home = g_Game->teams[0];
  home.humanControl = c.human;
  g_Tuning[0].autosub = c.autosub;
  g_Game->outs = c.outs;
  // Starts as the other side, so that the notice's side 0 being written, or the field being left
  // alone, can be told apart.
  g_Game->screenSide = 1;
  g_Flow.noticeKind = c.kind;
  g_Flow.noticeSide = 0;
  g_Flow.injuredTeam = 0;
  // Entry 3 is the same man in the roster and in the lineup, so an injury must mark the record and
  // empty his lineup slot.
  g_Flow.injuredIndex = 3;
  PlayerRecord* pitcher = home.currentPitcher;
  Enter(PS_SPECIAL, SK_NOTICE);
  EXPECT_FLOAT_EQ(g_Game->countdown, 100000.0f);
  Flow_Step(LOGIC_NORMAL);  // no notice pending: the handler acts at once

  EXPECT_EQ(g_Flow.leaveForScreen, c.screen);
  if (c.screen) {
    EXPECT_EQ(g_Game->screenSide, 0);
    EXPECT_EQ(g_Game->screenReason, c.kind);
    EXPECT_EQ(g_Game->playState, PS_SPECIAL);
    EXPECT_EQ(g_Game->specialKind, SK_NOTICE);
    if (c.kind == 3) {
      EXPECT_EQ(home.roster[3].playedFlag, 7);
      EXPECT_EQ(home.lineup[3].player, nullptr);
      EXPECT_EQ(home.currentPitcher, pitcher);
    } else {
      EXPECT_EQ(pitcher->playedFlag, 5);
      EXPECT_EQ(home.currentPitcher, nullptr);
      EXPECT_EQ(home.lineup[0].player, nullptr);  // no DH: he batted too
    }
  } else {
    EXPECT_EQ(g_Game->screenSide, 1);
    EXPECT_EQ(g_Game->screenReason, 0);
    EXPECT_EQ(g_Game->playState, c.nextState);
    // With fewer than three outs the play goes on to the next at-bat and the kind stays SK_NOTICE.
    // With three outs the state stays Special and just the kind changes.
    EXPECT_EQ(g_Game->specialKind, c.nextKind);
    EXPECT_EQ(home.roster[3].playedFlag, 0);
    // After the third out the half inning ends with its own wait.
    if (c.nextKind == SK_HALF_INNING_OVER) {
      EXPECT_FLOAT_EQ(g_Game->countdown, 10.0f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    FlowMachine, FlowNotice,
    ::testing::Values(NoticeCase{1, 0, 3, 1, 1, 0, 0}, NoticeCase{1, 0, 2, 2, 1, 0, 0},
                      NoticeCase{1, 1, 3, 1, 0, PS_PRE_AT_BAT, SK_NOTICE},
                      NoticeCase{1, 1, 2, 3, 0, PS_SPECIAL, SK_HALF_INNING_OVER},
                      NoticeCase{0, 0, 3, 0, 0, PS_PRE_AT_BAT, SK_NOTICE},
                      NoticeCase{0, 0, 2, 3, 0, PS_SPECIAL, SK_HALF_INNING_OVER}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) {
      const NoticeCase& c = info.param;
      // Builds names such as HumanAutosubEjection3Outs. GoogleTest needs them to be unique and
      // free of spaces, so a new row must differ in one of these four values.
      return std::string(c.human ? "Human" : "Computer") + (c.autosub ? "Autosub" : "") +
             (c.kind == 3 ? "Injury" : "Ejection") + std::to_string(c.outs) + "Outs";
    });

TEST_F(FlowMachine, NoticeWaitsForTheNoticeAndDoesNothingAfterTheScreen) {
  g_Game->teams[1].humanControl = 1;
  g_Tuning[1].autosub = 0;
  g_Flow.noticeKind = 3;
  g_Flow.noticeSide = 1;
  g_Flow.injuredTeam = 1;
  g_Flow.injuredIndex = 5;
  Notice_Post("INJURY", "a b", "hurt", "Press Button", 1.0f, 1);
  Enter(PS_SPECIAL, SK_NOTICE);
  int steps = 0;
  // Ends when the screen is requested, about 30 steps for the 1 s notice; the limit of 100 stops a
  // notice that never runs out.
  while (g_Flow.leaveForScreen == 0 && steps < 100) {
    Flow_Step(LOGIC_NORMAL);
    ++steps;
  }
  EXPECT_NEAR(steps * kStep, 1.0f, 3 * kStep);
  EXPECT_EQ(g_Game->screenSide, 1);

  // Back from the screen: the resume operation chose the next state.
  g_Flow.leaveForScreen = 0;
  g_Game->nextPlayState = PS_PRE_AT_BAT;
  // noticeKind still holds the injury, so running the handler again would ask for the screen a
  // second time. This mode commits the chosen state without it.
  Flow_Step(LOGIC_AFTER_SCREEN);
  EXPECT_EQ(g_Flow.leaveForScreen, 0);
  EXPECT_EQ(g_Game->playState, PS_PRE_AT_BAT);
}

TEST_F(FlowMachine, GivingPadZeroToASideForItsScreen) {
  g_InputDevices[0].inUse = 1;  // the keyboard
  g_InputDevices[0].kind = INPUT_KIND_KEYBOARD;
  g_KeyboardDevice = 0;
  g_InputDevices[2].inUse = 1;
  g_InputDevices[3].inUse = 1;
  // Pad 0 begins with device 3 and a continuous mask. Both must go when side 1's device 2 takes
  // over, while the keyboard stays attached.
  Input_AssignDevice(0, 3);
  Input_SetContinuousMask(0, 0xF);
  g_Game->teams[1].inputDevice = 2;
  Flow_GivePadToSide(1);
  EXPECT_EQ(g_Pads[0].deviceFlags[2], 1);
  EXPECT_EQ(g_Pads[0].deviceFlags[0], 1);
  EXPECT_EQ(g_Pads[0].deviceFlags[3], 0);
  EXPECT_EQ(g_Pads[0].continuousMask, 0u);
  EXPECT_EQ(g_Pads[0].repeatMask, 15u);
}

TEST_F(FlowMachine, BrawlEndsWithTheHitBatterTakingHisBase) {
  Enter(PS_SPECIAL, SK_BRAWL);
  EXPECT_FLOAT_EQ(g_Game->countdown, 10.0f);
  int steps = StepWhile(PS_SPECIAL, 400);
  EXPECT_NEAR(steps * kStep, 10.0f, 3 * kStep);
  EXPECT_EQ(g_Game->playState, PS_PITCH);
  // The brawl does not award the base itself. It returns to the Pitch state with a dead ball and
  // the hit-batter reason, from which play goes on.
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_HIT_BATTER);
  EXPECT_FLOAT_EQ(g_Flow.playEndDelay, 10000.0f);
}

TEST_F(FlowMachine, GameOverReportsTheEndAfterTwelveSeconds) {
  Enter(PS_SPECIAL, SK_GAME_OVER);
  // Hidden first, so that the first step at which it shows marks the handler's own 2 s delay.
  HUD_LineScoreHide();
  int steps = 0, lineScoreStep = -1;
  int r = 0;
  // 500 steps are 16.5 s, well past the expected 12 s, so a result that never comes fails the
  // check on r.
  while (r == 0 && steps < 500) {
    r = Flow_Step(LOGIC_NORMAL);
    ++steps;
    if (lineScoreStep < 0 && HUD_IsShown(HUD_LINE_SCORE)) lineScoreStep = steps;
  }
  EXPECT_EQ(r, 1);
  EXPECT_NEAR(steps * kStep, 12.0f, 3 * kStep);
  EXPECT_NEAR(lineScoreStep * kStep, 2.0f, 3 * kStep);
}

TEST_F(FlowMachine, PreGameSendsTheFieldersThenStartsTheFirstHalf) {
  // Left over on purpose, to show that the first half starts with the outs cleared.
  g_Game->outs = 2;
  Enter(PS_SPECIAL, SK_PRE_GAME);
  int steps = 0;
  while (g_Flow.preGameFieldersSent == 0 && steps < 200) {
    Flow_Step(LOGIC_NORMAL);
    ++steps;
  }
  EXPECT_NEAR(steps * kStep, 2.0f, 3 * kStep);
  EXPECT_EQ(g_Game->playState, PS_SPECIAL);  // until the camera says it is done
  // Stands in for the camera. The fielders being sent is not enough to leave the state; this flag
  // is needed as well.
  g_Flow.preGameDone = 1;
  Flow_Step(LOGIC_NORMAL);
  EXPECT_EQ(g_Game->playState, PS_PRE_AT_BAT);
  EXPECT_EQ(g_Game->outs, 0);
  EXPECT_EQ(g_Game->battingTeam, &g_Game->teams[1]);
}

}  // namespace
