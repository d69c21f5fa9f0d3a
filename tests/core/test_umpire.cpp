/*
 * Checks the umpire module from outside: each test sets up the shared game, ball, runner and clock
 * records, makes a call or runs an update, then reads which task was queued on the umpires'
 * actors. Actors 13 to 16 are umpires 0 to 3, so the pending-return index is the actor number
 * minus 13. Time passes only when a test moves g_Clock.gameTime, which lets delays be checked to a
 * fraction of a second. The fixture swaps the shared records for known ones before each test and
 * puts them back afterwards.
 */
#include "core/umpire.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/play_events.h"
#include "core/task_ids.h"

namespace {

// A normal game at the pitch, umpires at their start places, the ball
// somewhere on the field, and the shared records put back afterwards.
class UmpireTest : public ::testing::Test {
 protected:
  // The old records must be saved before Umpire_ResetAll, which writes to the actors. It also has
  // to come last because it reads gameType through g_Game, and the zeroed record selects the
  // normal four-umpire setup.
  void SetUp() override {
    Math_InitTrigTables();
    saved_ = g_Game;
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    std::memcpy(savedActors_, g_Actors, sizeof(g_Actors));
    std::memcpy(savedRunners_, g_Runners, sizeof(g_Runners));
    savedBall_ = g_Ball;
    savedClock_ = g_Clock;
    Random_SetSeed(RANDOM_GAME, 99);
    g_Clock.gameTime = 50.0f;
    g_Game->playState = PS_PITCH;
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    std::memset(g_Runners, 0, sizeof(g_Runners));
    Umpire_ResetAll();
  }
  void TearDown() override {
    std::memcpy(g_Actors, savedActors_, sizeof(g_Actors));
    std::memcpy(g_Runners, savedRunners_, sizeof(g_Runners));
    g_Ball = savedBall_;
    g_Clock = savedClock_;
    g_Game = saved_;
  }

  // Raises stateChanged for exactly one update, so entry actions run once. Later Umpire_Update
  // calls in the same test then count as time spent in that state, not as a new entry.
  static void Enter(int state) {
    g_Game->playState = state;
    g_Game->stateChanged = 1;
    Umpire_Update();
    g_Game->stateChanged = 0;
  }

  GameState* saved_ = nullptr;
  // Static storage outlives each test, so SetUp has to zero it or outs, strikes and runner
  // pointers would carry over.
  static GameState game_;
  ActorRecord savedActors_[ACTOR_COUNT];
  RunnerRecord savedRunners_[RUNNER_SLOTS];
  BallState savedBall_;
  GameClock savedClock_;
};
GameState UmpireTest::game_;

TEST_F(UmpireTest, ResetPlacesTheFourUmpiresOrTakesThemOffForTheDerby) {
  struct Start {
    int actor;
    float x, z, heading;
    int task;
  } starts[] = {
      {13, -8, -8, 45, TASK_UMP_PLATE},
      {14, 8, 115, 180, TASK_UMP_BASE},
      {15, 110, 100, 225, TASK_UMP_BASE},
      {16, 115, 8, 270, TASK_UMP_BASE}};
  for (const Start& s : starts) {
    EXPECT_FLOAT_EQ(Actor_GetPos(s.actor)->x, s.x) << s.actor;
    EXPECT_FLOAT_EQ(Actor_GetPos(s.actor)->z, s.z) << s.actor;
    EXPECT_FLOAT_EQ(Actor_GetHeading(s.actor), s.heading) << s.actor;
    EXPECT_EQ(Actor_GetNextTask(s.actor), s.task) << s.actor;
    EXPECT_EQ(Actor_GetActive(s.actor), 1) << s.actor;
  }
  g_Game->gameType = 1;
  Umpire_ResetAll();
  for (int a = 13; a <= 16; a++) EXPECT_EQ(Actor_GetActive(a), 0) << a;
  // No umpire on the field: nobody signals a balk or an out.
  Umpire_CallBalk();
  // Kind 20 does queue a signal in OutCallsByKind, so the missing pending return here comes from
  // the umpires being off the field.
  Umpire_CallPlay(0, 20);
  for (int u = 0; u < UMPIRE_COUNT; u++) EXPECT_EQ(Umpire_ReturnPending(u), 0);
}

TEST_F(UmpireTest, TwoSafeArrivalsWithinTwoSecondsGiveOneSignal) {
  g_Runners[1].reachTime = g_Clock.gameTime;
  g_Ball.position = {200, 0, 200};  // far from second base
  // The first argument is the base and the second the runner slot: base 2 is answered by actor 15,
  // base 1 by actor 14 and base 3 by actor 16.
  Umpire_CallSafe(2, 1);
  EXPECT_EQ(Actor_GetNextTask(15), TASK_UMP_SAFE);
  EXPECT_EQ(Umpire_ReturnPending(2), 1);
  // Both umpires go back to the base task so that a new signal, or the lack of one, shows in the
  // next check.
  Actor_SetNextTask(15, TASK_UMP_BASE, 0.0f);
  Actor_SetNextTask(14, TASK_UMP_BASE, 0.0f);
  g_Clock.gameTime += 1.5f;
  Umpire_CallSafe(1, 0);
  EXPECT_EQ(Actor_GetNextTask(14), TASK_UMP_BASE) << "no second signal within 2 s";
  // Now 2.1 s after the first signal but only 0.6 s after the refused call. The signal is
  // accepted, so a refused call does not restart the two-second wait.
  g_Clock.gameTime += 0.6f;
  g_Runners[0].reachTime = g_Clock.gameTime;
  g_Ball.position = {1, 0, 88};  // the ball beats him to the bag by a hair
  Umpire_CallSafe(1, 0);
  EXPECT_EQ(Actor_GetNextTask(14), TASK_UMP_SAFE_EMPHATIC);
  // Nothing with three outs.
  g_Clock.gameTime += 5.0f;
  // The clock has already moved 5 s on, past the two-second wait, so only the third out can hold
  // this signal back.
  g_Game->outs = 3;
  Actor_SetNextTask(16, TASK_UMP_BASE, 0.0f);
  Umpire_CallSafe(3, 2);
  EXPECT_EQ(Actor_GetNextTask(16), TASK_UMP_BASE);
}

TEST_F(UmpireTest, WallBallSignAndItsReturn) {
  struct Case {
    Vec3 ball;
    int actor;
    float heading;
  } cases[] = {{{60, 10, 330}, 14, 180}, {{330, 10, 60}, 16, 270}, {{-5, 10, 300}, 14, 180}};
  // The larger of x and z decides who signals: z 330 against x 60 gives actor 14, x 330 against z
  // 60 gives actor 16. A slightly negative x still goes to actor 14.
  for (const Case& c : cases) {
    g_Ball.position = c.ball;
    Umpire_SignalWallBall();
    EXPECT_EQ(Actor_GetNextTask(c.actor), TASK_UMP_WALL_BALL);
    EXPECT_FLOAT_EQ(Actor_GetHeading(c.actor), c.heading);
    EXPECT_EQ(Umpire_ReturnPending(c.actor - 13), 1);
  }
  // The return comes due within 2-4 s and queues the base task again.
  g_Clock.gameTime += 4.01f;
  // 4.01 s is beyond the longest possible delay, so the return is due whatever delay was drawn.
  g_Game->playState = PS_POST_PITCH;
  Umpire_Update();
  EXPECT_EQ(Umpire_ReturnPending(1), 0);
  EXPECT_EQ(Actor_GetNextTask(14), TASK_UMP_BASE);
}

TEST_F(UmpireTest, BattedBallSignsByHeading) {
  struct Case {
    Vec3 ball;
    int pastWall, baseUmpire;
  } cases[] = {
      {{10, 0, 100}, 0, 14},  // down the first-base line
      {{100, 0, 40}, 0, 16},  // toward third
      {{-20, 0, -30}, 0, -1}, // behind the plate: no base umpire
      {{10, 0, 100}, 1, -1},  // past the wall line
  };
  for (const Case& c : cases) {
    // Without a reset in each pass, a fair or foul sign left by an earlier case would still be
    // queued and spoil the two comparisons below.
    Umpire_ResetAll();
    g_Ball.position = c.ball;
    g_Ball.pastWallLine = c.pastWall;
    Umpire_SignalBattedBall();
    EXPECT_EQ(Actor_GetNextTask(13), TASK_UMP_POINT);
    // Comparing both sides as booleans also checks the umpire who must stay still; with -1,
    // neither actor 14 nor actor 16 may have the sign.
    EXPECT_EQ(Actor_GetNextTask(14) == TASK_UMP_FAIR_FOUL, c.baseUmpire == 14);
    EXPECT_EQ(Actor_GetNextTask(16) == TASK_UMP_FAIR_FOUL, c.baseUmpire == 16);
  }
}

TEST_F(UmpireTest, PlateResetIsCancelledByTheNextMenus) {
  Vec3 off = {-3, 0, -20};
  Actor_SetPos(13, &off);
  Umpire_SchedulePlateReset(0.5f);
  EXPECT_FLOAT_EQ(Umpire_GetPlateResetTime(), 50.5f);
  Enter(PS_MENUS);
  // -1 means that no reset is scheduled.
  EXPECT_FLOAT_EQ(Umpire_GetPlateResetTime(), -1.0f);
  g_Clock.gameTime += 1.0f;
  Umpire_Update();
  EXPECT_FLOAT_EQ(Actor_GetPos(13)->z, -20.0f) << "the cancelled reset never moves him";

  // The play state is still PS_MENUS, but stateChanged is 0 again, so this update does not cancel
  // the reset. Set at 51.0 for 51.5, it fires when the clock equals the due time, not only after
  // it.
  Umpire_SchedulePlateReset(0.5f);
  g_Clock.gameTime += 0.5f;
  Umpire_Update();
  EXPECT_FLOAT_EQ(Actor_GetPos(13)->z, -8.0f);
  EXPECT_FLOAT_EQ(Umpire_GetPlateResetTime(), -1.0f);

  // He is moved away again, since otherwise he would already stand at -8 and the check would prove
  // nothing.
  Actor_SetPos(13, &off);
  Umpire_SchedulePlateReset(0.0f);
  EXPECT_FLOAT_EQ(Actor_GetPos(13)->z, -8.0f) << "a delay of 0 resets at once";
}

TEST_F(UmpireTest, StrikeSignals) {
  struct Case {
    int strikes, swung, a, b;
  } cases[] = {{1, 1, TASK_UMP_STRIKE, TASK_UMP_STRIKE},
               {1, 0, TASK_UMP_STRIKE, TASK_UMP_STRIKE_CALLED},
               {3, 1, TASK_UMP_STRIKE_THREE, TASK_UMP_STRIKE_THREE},
               {3, 0, TASK_UMP_STRIKE_THREE, TASK_UMP_STRIKE_THREE_CALLED}};
  for (const Case& c : cases) {
    g_Game->strikes = c.strikes;
    int seenA = 0, seenB = 0;
    // The called-strike signal is picked at random from two tasks, so 60 tries are made to see
    // both. For a swinging strike a and b are the same task and both counters rise together.
    for (int n = 0; n < 60; n++) {
      Actor_SetTask(13, TASK_UMP_PLATE);
      Umpire_StrikeCall(c.swung);
      int t = Actor_GetNextTask(13);
      seenA += t == c.a;
      seenB += t == c.b;
      EXPECT_TRUE(t == c.a || t == c.b) << t;
    }
    EXPECT_GT(seenA, 0);
    EXPECT_GT(seenB, 0);
  }
  // A near-miss reaction still running is not cut short.
  Actor_SetTask(13, TASK_UMP_APPEAL);
  Actor_SetAnimDone(13, 0);
  // The plate task serves as a marker: had the strike call gone through, a strike task would have
  // replaced it.
  Actor_SetNextTask(13, TASK_UMP_PLATE, 0.0f);
  Umpire_StrikeCall(1);
  EXPECT_EQ(Actor_GetNextTask(13), TASK_UMP_PLATE);
}

TEST_F(UmpireTest, OutCallsByKind) {
  // About 5.8 units from actor 14's start at (8, 115), far closer than to the others.
  g_Ball.position = {5, 0, 110};  // nearest the first-base umpire
  int before = Event_Count();
  Umpire_CallPlay(0, 20);
  int t = Actor_GetNextTask(14);
  EXPECT_TRUE(t == 222 || t == 223) << t;
  EXPECT_EQ(Umpire_ReturnPending(1), 1);
  EXPECT_GE(Event_Count(), before);
  // A strikeout is no umpire signal.
  Actor_SetNextTask(13, TASK_UMP_PLATE, 0.0f);
  Actor_SetNextTask(14, TASK_UMP_BASE, 0.0f);
  // With the ball at the origin the plate umpire is nearest, so he is the one whose queued task
  // would change.
  g_Ball.position = {0, 0, 0};
  Umpire_CallPlay(0, 17);
  EXPECT_EQ(Actor_GetNextTask(13), TASK_UMP_PLATE);
}

TEST_F(UmpireTest, PlayStateEntries) {
  Enter(PS_PRE_PITCH);
  EXPECT_EQ(Actor_GetNextTask(13), TASK_UMP_PLATE_READY);
  // Menus: the second-base umpire stands behind the bag with a runner on it.
  PlayerRecord runner{};
  // The game record keeps only the address, so the local runner has to live through every update
  // below.
  g_Game->runnerOn2 = &runner;
  Enter(PS_MENUS);
  EXPECT_FLOAT_EQ(Actor_GetAnchorPos(15)->x, 100.0f);
  EXPECT_FLOAT_EQ(Actor_GetAnchorPos(15)->z, 110.0f);
  for (int a = 14; a <= 16; a++) EXPECT_EQ(Actor_GetNextTask(a), TASK_UMP_BASE);
  // The base umpires face the plate before the at-bat.
  Enter(PS_PRE_AT_BAT);
  Vec3 home = {0, 0, 0};
  for (int a = 14; a <= 16; a++)
    EXPECT_NEAR(Actor_GetHeading(a), Math_HeadingDeg(*Actor_GetPos(a), home), 1e-3f) << a;
  // During the pitch they follow the ball.
  g_Ball.position = {300, 0, 300};
  // Set directly, without stateChanged, to show that following the ball happens in an ordinary
  // update and not just on entry.
  g_Game->playState = PS_PITCH;
  Umpire_Update();
  EXPECT_NEAR(Actor_GetHeading(16), Math_HeadingDeg(*Actor_GetPos(16), g_Ball.position), 1e-3f);
}

}  // namespace
