#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/actor_tasks.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"

namespace {

const float kStep = 0.033f;

// A game on a 33 ms step with every actor off the field, the home side
// batting, the random stream seeded.
class ActorRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedGame_ = g_Game;
    savedClock_ = g_Clock;
    savedBall_ = g_Ball;
    Reset();
  }
  static void Reset() {
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    game_.battingSide = 0;
    game_.battingTeam = &game_.teams[0];
    game_.fieldingTeam = &game_.teams[1];
    game_.playState = PS_PITCH;
    Actor_ClearAll();
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    g_Ball.holder = -1;
    g_Ball.phase = BALL_IN_FLIGHT;
    Runner_ResetAll();
    Actor_ResetTaskMachine();
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    g_Clock.gameTime = 10.0f;
    g_Clock.frameStep = kStep;
    Random_SetSeed(RANDOM_GAME, 12345);
  }
  void TearDown() override {
    g_Game = savedGame_;
    g_Clock = savedClock_;
    g_Ball = savedBall_;
  }

  // Puts an actor on the field at (x, z), standing in task, heading h.
  static void Put(int actor, float x, float z, int task, float h = 0.0f) {
    ActorRecord& a = g_Actors[actor];
    a.active = 1;
    a.anchor = {x, 0.0f, z};
    a.pos = a.anchor;
    a.task = task;
    a.nextTask = task;
    a.heading = h;
    a.model = -1;
  }

  // One game step: the clock moves on, the runner runs, and the queued task
  // becomes current as the model update makes it (no root motion).
  static void StepOnce() {
    g_Clock.gameTime += kStep;
    Actor_RunTasks();
    for (int i = 0; i < ACTOR_COUNT; ++i) {
      Actor_CommitTask(i);
      g_Actors[i].pos = g_Actors[i].anchor;
    }
  }

  // The next draw of the game stream, leaving the stream where it was.
  static float PeekUniform() {
    int32_t seed = Random_GetSeed(RANDOM_GAME);
    float u = static_cast<float>(Random_Uniform(RANDOM_GAME));
    Random_SetSeed(RANDOM_GAME, seed);
    return u;
  }

  GameState* savedGame_ = nullptr;
  GameClock savedClock_{};
  BallState savedBall_{};
  static GameState game_;
};
GameState ActorRunnerTest::game_;

// ---------------------------------------------------------------------------
// Delayed starts.

TEST_F(ActorRunnerTest, HalfSecondDelayStartsInTheSixteenthStep) {
  Put(10, 0.0f, 90.0f, 189);
  EXPECT_EQ(Actor_StartTask(10, TASK_JOG, 90.0f, 90.0f, FACING_HOME, 0.5f), 0);
  EXPECT_EQ(g_Actors[10].pendingStart, 1);
  for (int i = 1; i <= 15; ++i) {
    StepOnce();
    EXPECT_EQ(g_Actors[10].nextTask, TASK_ON_BASE) << i;
    EXPECT_EQ(g_Actors[10].anchor.x, 0.0f) << i;
  }
  EXPECT_NEAR(g_Actors[10].param, 0.005f, 1e-5f);
  EXPECT_EQ(g_Actors[10].pendingStart, 1);
  StepOnce();
  EXPECT_EQ(g_Actors[10].pendingStart, 0);
  EXPECT_EQ(g_Actors[10].param, 0.0f);
  EXPECT_EQ(g_Actors[10].task, TASK_JOG);
  EXPECT_FLOAT_EQ(g_Actors[10].target.x, 90.0f);
  EXPECT_EQ(g_Actors[10].facing, FACING_HOME);
  // The move started and took its first step in the same game step.
  EXPECT_FLOAT_EQ(g_Actors[10].velocity.x, ACTOR_JOG_SPEED);
  EXPECT_NEAR(g_Actors[10].anchor.x, ACTOR_JOG_SPEED * kStep, 1e-4f);
}

TEST_F(ActorRunnerTest, ClearedPendingStartNeverStarts) {
  Put(11, 90.0f, 90.0f, 189);
  Actor_StartTask(11, TASK_RUNNER_RUN, 90.0f, 0.0f, FACING_HOME, 0.2f);
  StepOnce();
  Actor_ClearPendingTask(11);
  for (int i = 0; i < 20; ++i) StepOnce();
  EXPECT_EQ(g_Actors[11].task, TASK_ON_BASE);
  EXPECT_EQ(g_Actors[11].anchor.z, 90.0f);
}

TEST_F(ActorRunnerTest, InactiveActorKeepsItsDelay) {
  Put(12, 90.0f, 0.0f, 189);
  Actor_StartTask(12, TASK_JOG, 0.0f, 0.0f, FACING_HOME, 0.5f);
  g_Actors[12].active = 0;
  for (int i = 0; i < 30; ++i) StepOnce();
  EXPECT_FLOAT_EQ(g_Actors[12].param, 0.5f);
  EXPECT_EQ(g_Actors[12].pendingStart, 1);
}

// ---------------------------------------------------------------------------
// Moves.

// Walks and jogs of 30 ft end their length over the speed later, less one
// frame time, exactly on the target, having moved at that speed.
TEST_F(ActorRunnerTest, WalkAndJogArriveOnTimeAtTheTarget) {
  const struct { int task; float speed; float seconds; } cases[] = {
      {TASK_WALK, 6.0f, 5.0f}, {TASK_JOG, 12.0f, 2.5f}};
  for (const auto& c : cases) {
    Reset();
    Put(10, 0.0f, 90.0f, 189);
    g_Runners[1].active = 1;  // a live runner faces as told on arrival
    game_.playState = PS_POST_PITCH;
    float t0 = g_Clock.gameTime;
    ASSERT_EQ(Actor_StartTask(10, c.task, 30.0f, 90.0f, FACING_HOME, 0.0f), 1);
    EXPECT_FLOAT_EQ(g_Actors[10].arrivalTime, t0 + c.seconds - kStep) << c.task;
    EXPECT_FLOAT_EQ(g_Actors[10].heading, 90.0f);
    int steps = 0;
    while (g_Actors[10].anchor.x != 30.0f && steps < 1000) {
      StepOnce();
      ++steps;
      if (g_Actors[10].anchor.x != 30.0f) {
        EXPECT_LT(g_Clock.gameTime, g_Actors[10].arrivalTime) << c.task << " step " << steps;
        EXPECT_NEAR(g_Actors[10].anchor.x, c.speed * kStep * steps, 1e-3f);
      }
    }
    EXPECT_GE(g_Clock.gameTime, g_Actors[10].arrivalTime) << c.task;
    EXPECT_LT(g_Clock.gameTime - kStep, g_Actors[10].arrivalTime) << c.task;
    EXPECT_EQ(g_Actors[10].anchor.z, 90.0f);
    // Arrived: facing home plate from where he stands.
    EXPECT_NEAR(g_Actors[10].heading, Math_HeadingDeg(g_Actors[10].pos, Vec3{0, 0, 0}), 1.0f);
  }
}

TEST_F(ActorRunnerTest, SetArrivalTimeEndsTheMoveWhereverHeIs) {
  Put(10, 0.0f, 90.0f, 189);
  Actor_StartTask(10, TASK_JOG, 60.0f, 90.0f, FACING_NONE, 0.0f);
  StepOnce();
  Actor_SetArrivalTime(10, g_Clock.gameTime);
  StepOnce();
  EXPECT_EQ(g_Actors[10].anchor.x, 60.0f);
  EXPECT_EQ(g_Actors[10].anchor.z, 90.0f);
}

// The move speed: walk and jog fixed, a run at the run speed, 20 ft/s for an
// actor without a player.
TEST_F(ActorRunnerTest, RunUsesTheRunSpeedAndNoPlayerRuns20) {
  PlayerRecord p{};
  p.runSpeed = 10.0f;
  g_Tuning[0].computerSlowestRunnerSpeed = 20.0f;
  g_Tuning[0].computerFastestRunnerSpeed = 30.0f;
  Put(11, 0.0f, 0.0f, 0);
  g_Actors[11].player = &p;
  Actor_StartTask(11, TASK_RUNNER_RUN, 0.0f, 90.0f, FACING_NONE, 0.0f);
  EXPECT_FLOAT_EQ(g_Actors[11].velocity.z, 30.0f);
  EXPECT_FLOAT_EQ(g_Actors[11].arrivalTime, g_Clock.gameTime + 3.0f - kStep);
  g_Actors[11].player = nullptr;
  g_Actors[11].task = TASK_NONE;
  Actor_StartTask(11, TASK_RUNNER_RUN, 0.0f, 90.0f, FACING_NONE, 0.0f);
  EXPECT_FLOAT_EQ(g_Actors[11].velocity.z, ACTOR_NO_PLAYER_SPEED);
}

// Sent to where he already stands, a fielder stands at once: holding the
// ball, ready to throw; else one of two stances by a draw.
TEST_F(ActorRunnerTest, FielderSentToHisOwnSpotStandsAtOnce) {
  Put(3, 100.0f, 120.0f, 111);
  g_Ball.holder = 3;
  g_Ball.phase = BALL_HELD;
  int32_t seed = Random_GetSeed(RANDOM_GAME);
  Actor_StartTask(3, TASK_FIELDER_RUN, 100.0f, 120.0f, FACING_NONE, 0.0f);
  EXPECT_EQ(g_Actors[3].nextTask, TASK_READY_BALL);
  EXPECT_EQ(Random_GetSeed(RANDOM_GAME), seed);  // no draw made

  g_Ball.phase = BALL_THROWN;
  for (int i = 0; i < 8; ++i) {
    float u = PeekUniform();
    Actor_StartTask(3, i % 2 ? TASK_WALK : TASK_FIELDER_RUN, 100.0f, 120.0f, FACING_NONE, 0.0f);
    EXPECT_EQ(g_Actors[3].nextTask, u >= 0.5f ? 105 : 102) << u;
  }
}

TEST_F(ActorRunnerTest, RunnerAndUmpireSentToTheirOwnSpot) {
  const struct { int state; int task; int runnerTask; } cases[] = {
      {PS_PRE_PITCH, 190, 4}, {PS_PITCH, 190, 4}, {PS_POST_PITCH, 189, 3}, {PS_PRE_AT_BAT, 189, 3}};
  for (const auto& c : cases) {
    game_.playState = c.state;
    Put(10, 0.0f, 90.0f, 195, 45.0f);
    g_Runners[1].task = 0;
    Actor_StartTask(10, TASK_RUNNER_RUN, 0.0f, 90.0f, FACING_RUBBER, 0.0f);
    EXPECT_EQ(g_Actors[10].nextTask, c.task) << c.state;
    EXPECT_EQ(g_Runners[1].task, c.runnerTask) << c.state;
    // Facing the rubber from first base: toward +x, -z.
    EXPECT_NEAR(g_Actors[10].heading, Math_HeadingDeg(Vec3{0, 0, 90}, Vec3{42.78f, 0, 42.78f}), 1e-3f);
  }
  Put(14, 8.0f, 115.0f, 219);
  Actor_StartTask(14, TASK_JOG, 8.0f, 115.0f, FACING_NONE, 0.0f);
  EXPECT_EQ(g_Actors[14].nextTask, TASK_UMP_BASE);
}

// A fielder's stance after his run depends on the play state: ready (or
// holding the ball) in play, a draw between two stances before the at-bat
// and in the special states, where one draw in ten is the ready stance too.
TEST_F(ActorRunnerTest, FielderStanceAfterHisRunFollowsThePlayState) {
  const struct { int state; int holds; float u; int task; } cases[] = {
      {PS_NONE, 0, -1.0f, 103},         {PS_PITCH, 0, -1.0f, 103},       {PS_POST_PITCH, 1, -1.0f, 104},
      {PS_PRE_AT_BAT, 0, 0.49f, 102},   {PS_PRE_AT_BAT, 0, 0.5f, 105},   {PS_MENUS, 1, 0.7f, 105},
      {PS_SPECIAL, 0, 0.05f, 103},      {PS_SPECIAL, 1, 0.05f, 104},     {PS_SPECIAL, 0, 0.3f, 102},
      {PS_SPECIAL, 0, 0.6f, 105},
  };
  for (const auto& c : cases) {
    game_.playState = c.state;
    game_.specialKind = SK_HALF_INNING_OVER;
    // A seed whose first draw lies on the wanted side of the thresholds.
    if (c.u >= 0.0f) {
      for (int32_t seed = 1;; ++seed) {
        Random_SetSeed(RANDOM_GAME, seed);
        float u = PeekUniform();
        if ((c.u < 0.1f) == (u < 0.1f) && (c.u < 0.5f) == (u < 0.5f) && (c.u < 0.55f) == (u < 0.55f)) break;
      }
    }
    int32_t seed = Random_GetSeed(RANDOM_GAME);
    Put(3, 100.0f, 120.0f, 0);
    g_Ball.holder = c.holds ? 3 : 5;
    g_Ball.phase = BALL_HELD;
    Actor_StartTask(3, TASK_FIELDER_RUN, 100.0f, 130.0f, FACING_HOME, 0.0f);
    if (c.u < 0.0f) {
      EXPECT_EQ(Random_GetSeed(RANDOM_GAME), seed) << c.state;  // no draw made
    }
    Actor_SetArrivalTime(3, g_Clock.gameTime);
    g_Clock.gameTime += kStep;
    Actor_RunTasks();
    EXPECT_EQ(g_Actors[3].nextTask, c.task) << c.state << " u " << c.u;
    EXPECT_EQ(g_Actors[3].anchor.z, 130.0f);
    EXPECT_FLOAT_EQ(g_Actors[3].heading, Math_HeadingDeg(Vec3{100, 0, 120}, Vec3{0, 0, 0}));
  }
}

// In a brawl everybody arriving just stands ready, facing the mound.
TEST_F(ActorRunnerTest, BrawlArrivalStandsReadyFacingTheRubber) {
  game_.playState = PS_SPECIAL;
  game_.specialKind = SK_BRAWL;
  const struct { int actor; int task; } cases[] = {{4, 103}, {ACTOR_BATTER, 190}, {11, 190}};
  for (const auto& c : cases) {
    Put(c.actor, 90.0f, 90.0f, 0);
    Actor_StartTask(c.actor, c.actor < 9 ? TASK_FIELDER_RUN : TASK_RUNNER_RUN, 50.0f, 50.0f, FACING_RUBBER, 0.0f);
    Actor_SetArrivalTime(c.actor, g_Clock.gameTime);
    g_Clock.gameTime += kStep;
    Actor_RunTasks();
    EXPECT_EQ(g_Actors[c.actor].nextTask, c.task) << c.actor;
    EXPECT_NEAR(g_Actors[c.actor].heading, 225.0f, 1e-3f) << c.actor;
  }
}

// ---------------------------------------------------------------------------
// Turning at a base.

class TurnAtBaseTest : public ActorRunnerTest {
 protected:
  // The runner of slot 1 leads off first toward second after the ball was
  // hit, far from second, last at a base long ago.
  void Lead(float heading) {
    Put(10, 0.0f, 100.0f, 190, heading);
    g_Runners[1].active = 1;
    g_Runners[1].base = 1;
    g_Runners[1].prevBase = 0;
    g_Runners[1].nextBase = 2;
    g_Runners[1].reachTime = 0.0f;
    game_.playState = PS_PITCH;
    g_Ball.phase = BALL_IN_FLIGHT;
  }
};

// The batter-runner 40 ft from home, bound for first (heading 0), turns by
// how far his old heading lies from it; the difference is taken the short
// way round, so 350 is a small turn, not a turn-around.
TEST_F(TurnAtBaseTest, TurnTaskFollowsTheChangeOfHeading) {
  const struct { float oldHeading; int task; } cases[] = {
      {0.0f, 191},   {44.0f, 191},  {350.0f, 191}, {316.0f, 191}, {45.0f, 194},  {135.0f, 194},
      {136.0f, 192}, {180.0f, 192}, {224.0f, 192}, {225.0f, 193}, {315.0f, 193}, {270.0f, 193},
  };
  game_.playState = PS_POST_PITCH;
  for (const auto& c : cases) {
    Put(9, 0.0f, 40.0f, 189, c.oldHeading);
    g_Runners[0].active = 1;
    g_Runners[0].base = 0;
    g_Runners[0].prevBase = 0;
    g_Runners[0].nextBase = 1;
    Actor_StartTask(9, TASK_RUNNER_RUN, 0.0f, 90.0f, FACING_NONE, 0.0f);
    EXPECT_EQ(g_Actors[9].nextTask, c.task) << c.oldHeading;
    EXPECT_EQ(g_Actors[9].heading, 0.0f);
    EXPECT_EQ(g_Actors[9].velocity.z, 0.0f);  // the turn, not the run, starts
  }
}

TEST_F(TurnAtBaseTest, NoTurnNearTheBaseBeforeContactOrJustAfterArriving) {
  // Before the ball is hit, 20 ft from second: he runs straight away.
  Lead(0.0f);
  g_Actors[10].pos = g_Actors[10].anchor = {75.0f, 0.0f, 100.0f};
  g_Ball.phase = BALL_PITCHED;
  Actor_StartTask(10, TASK_RUNNER_RUN, 90.0f, 90.0f, FACING_NONE, 0.0f);
  EXPECT_EQ(g_Actors[10].nextTask, TASK_RUNNER_RUN);
  EXPECT_GT(g_Actors[10].velocity.x, 0.0f);

  // After contact the same spot allows the turn: his old heading within 45
  // degrees of the new one (about 123.7) makes it the straight turn.
  Lead(90.0f);
  g_Actors[10].pos = g_Actors[10].anchor = {75.0f, 0.0f, 100.0f};
  Actor_StartTask(10, TASK_RUNNER_RUN, 90.0f, 90.0f, FACING_NONE, 0.0f);
  EXPECT_EQ(g_Actors[10].nextTask, TASK_TURN_STRAIGHT);

  // Half a second after reaching first on his way round: no turn.
  Lead(0.0f);
  g_Runners[1].reachTime = g_Clock.gameTime - 0.5f;
  Actor_StartTask(10, TASK_RUNNER_RUN, 90.0f, 90.0f, FACING_NONE, 0.0f);
  EXPECT_EQ(g_Actors[10].nextTask, TASK_RUNNER_RUN);

  // A pickoff throw while he heads back: no turn either.
  Lead(0.0f);
  g_Runners[1].nextBase = 1;
  g_Ball.pickoffInProgress = 1;
  Actor_StartTask(10, TASK_RUNNER_RUN, 0.0f, 90.0f, FACING_NONE, 0.0f);
  EXPECT_EQ(g_Actors[10].nextTask, TASK_RUNNER_RUN);

  // In the menus nobody turns.
  Lead(0.0f);
  game_.playState = PS_MENUS;
  Actor_StartTask(10, TASK_RUNNER_RUN, 90.0f, 90.0f, FACING_NONE, 0.0f);
  EXPECT_EQ(g_Actors[10].nextTask, TASK_RUNNER_RUN);
}

// ---------------------------------------------------------------------------
// Bases.

TEST_F(ActorRunnerTest, BaseTouchReachesAboutOneAndAHalfFeetAndFourSliding) {
  const struct { Vec3 at; int task; int base; } cases[] = {
      {{1.4f, 0, 90.0f}, 189, 1},   {{1.6f, 0, 90.0f}, 189, 0},  {{0, 0, 91.5f}, 195, 1},
      {{4.0f, 0, 90.0f}, 201, 1},   {{4.0f, 0, 90.0f}, 202, 1},  {{4.2f, 0, 90.0f}, 201, 0},
      {{4.0f, 0, 90.0f}, 195, 0},   {{90.0f, 0, 91.0f}, 189, 2}, {{89.0f, 0, 0.5f}, 195, 3},
      {{0.5f, 0, -1.0f}, 195, 4},   {{45.0f, 0, 45.0f}, 189, 0},
  };
  for (const auto& c : cases) {
    Put(11, c.at.x, c.at.z, c.task);
    g_Actors[11].pos = {};  // the anchor is what counts
    EXPECT_EQ(Actor_BaseAt(11), c.base) << c.at.x << "," << c.at.z << " task " << c.task;
  }
  EXPECT_EQ(Actor_BaseAt(-1), 0);
  EXPECT_EQ(Actor_BaseAt(ACTOR_COUNT), 0);
}

// A running runner's touch is logged with his slot, but the same base not
// again within a second.
TEST_F(ActorRunnerTest, BaseTouchIsLoggedOncePerSecond) {
  Put(11, 0.0f, 89.0f, TASK_RUNNER_RUN);
  g_Actors[11].target = {90.0f, 0.0f, 90.0f};
  g_Actors[11].arrivalTime = 1000.0f;
  g_Clock.gameTime = 5.0f;
  Actor_Move(11, TASK_RUNNER_RUN);
  EXPECT_FLOAT_EQ(g_BaseTouchLog.time[1], 5.0f);
  EXPECT_EQ(g_BaseTouchLog.slot[1], 2);

  Put(10, 0.0f, 90.5f, TASK_RUNNER_RUN);
  g_Actors[10].arrivalTime = 1000.0f;
  g_Clock.gameTime = 5.9f;
  Actor_Move(10, TASK_RUNNER_RUN);
  EXPECT_FLOAT_EQ(g_BaseTouchLog.time[1], 5.0f);
  EXPECT_EQ(g_BaseTouchLog.slot[1], 2);
  g_Clock.gameTime = 6.1f;
  Actor_Move(10, TASK_RUNNER_RUN);
  EXPECT_FLOAT_EQ(g_BaseTouchLog.time[1], 6.1f);
  EXPECT_EQ(g_BaseTouchLog.slot[1], 1);
  EXPECT_EQ(g_BaseTouchLog.time[2], 0.0f);

  Actor_ClearBaseTouches();
  EXPECT_EQ(g_BaseTouchLog.time[1], 0.0f);
}

// ---------------------------------------------------------------------------
// Run speeds.

TEST_F(ActorRunnerTest, RunSpeedSpreadsRatingsOneToTenOverTheTunedRange) {
  g_Tuning[0].humanSlowestRunnerSpeed = 20.0f;
  g_Tuning[0].humanFastestRunnerSpeed = 30.0f;
  game_.teams[0].humanControl = 1;
  PlayerRecord p{};
  Put(9, 0.0f, 0.0f, 1);
  g_Actors[9].player = &p;
  const struct { float rating, speed; } cases[] = {{1.0f, 20.0f}, {10.0f, 30.0f}, {5.5f, 25.0f}};
  for (const auto& c : cases) {
    p.runSpeed = c.rating;
    EXPECT_EQ(Actor_GetRunSpeed(9), c.speed) << c.rating;
  }
}

// Runners read the batting side's record, fielders the fielding side's;
// each takes the human or the computer pair of its team.
TEST_F(ActorRunnerTest, RunSpeedReadsTheRightSideAndPair) {
  for (int i = 0; i < 8; ++i) {
    Tuning_SetFloat(&g_Tuning[0], i, 10.0f + i);
    Tuning_SetFloat(&g_Tuning[1], i, 20.0f + i);
  }
  PlayerRecord p{};
  p.runSpeed = 10.0f;      // the fastest of the pair
  p.gameDefense[0] = 1.0f;  // the slowest
  Put(10, 0, 0, 189);
  Put(5, 0, 0, 102);
  g_Actors[10].player = &p;
  g_Actors[5].player = &p;
  const struct { int battingSide, battingHuman, fieldingHuman; float runner, fielder; } cases[] = {
      {0, 1, 0, 11.0f, 26.0f}, {0, 0, 1, 13.0f, 24.0f}, {1, 1, 1, 21.0f, 14.0f}, {1, 0, 0, 23.0f, 16.0f}};
  for (const auto& c : cases) {
    game_.battingSide = c.battingSide;
    game_.battingTeam = &game_.teams[c.battingSide];
    game_.fieldingTeam = &game_.teams[1 - c.battingSide];
    game_.battingTeam->humanControl = c.battingHuman;
    game_.fieldingTeam->humanControl = c.fieldingHuman;
    EXPECT_EQ(Actor_GetRunSpeed(10), c.runner) << c.battingSide << c.battingHuman;
    EXPECT_EQ(Actor_GetRunSpeed(5), c.fielder) << c.battingSide << c.fieldingHuman;
  }
  // Nobody to ask: the fixed speed of a move without a player.
  EXPECT_EQ(Actor_GetRunSpeed(14), ACTOR_NO_PLAYER_SPEED);
  EXPECT_EQ(Actor_GetRunSpeed(-3), ACTOR_NO_PLAYER_SPEED);
  EXPECT_EQ(Actor_GetRunSpeed(6), ACTOR_NO_PLAYER_SPEED);
}

TEST_F(ActorRunnerTest, TimeToReachIsGroundDistanceOverRunSpeed) {
  PlayerRecord p{};
  p.runSpeed = 1.0f;
  g_Tuning[0].computerSlowestRunnerSpeed = 24.0f;
  Put(10, 0.0f, 90.0f, 189);
  g_Actors[10].pos.y = 50.0f;  // height does not count
  g_Actors[10].player = &p;
  EXPECT_FLOAT_EQ(Actor_TimeToReach(10, 72.0f, 90.0f), 3.0f);
}

// ---------------------------------------------------------------------------
// Timed turns.

TEST_F(ActorRunnerTest, TurnToChoosesTheDirectionByMode) {
  const struct { int mode; float rate, finalHeading; } cases[] = {
      {2, 20.0f, 370.0f}, {0, -340.0f, 10.0f}, {1, 20.0f, 370.0f}, {7, -340.0f, 10.0f}};
  for (const auto& c : cases) {
    Put(2, 0, 0, 102, 350.0f);
    Actor_TurnTo(2, 10.0f, 1.0f, c.mode);
    EXPECT_FLOAT_EQ(g_ActorTurns[2].rate, c.rate) << c.mode;
    EXPECT_FLOAT_EQ(g_ActorTurns[2].finalHeading, c.finalHeading) << c.mode;
    EXPECT_FLOAT_EQ(g_ActorTurns[2].endTime, g_Clock.gameTime + 1.0f - kStep);
  }
  // The shorter way down across north, and mode 0 from below.
  Put(2, 0, 0, 102, 10.0f);
  Actor_TurnTo(2, 350.0f, 2.0f, 2);
  EXPECT_FLOAT_EQ(g_ActorTurns[2].rate, -10.0f);
  Actor_TurnTo(2, 5.0f, 1.0f, 0);
  EXPECT_FLOAT_EQ(g_ActorTurns[2].rate, -5.0f);
  Actor_TurnTo(2, 5.0f, 0.0f, 0);
  EXPECT_EQ(g_ActorTurns[2].rate, 0.0f);
}

// Stepped, the heading wraps through north and ends on the final heading
// wrapped into range.
TEST_F(ActorRunnerTest, TimedTurnWrapsThroughNorthAndEndsOnTheHeading) {
  Put(2, 0, 0, 102, 350.0f);
  Actor_TurnTo(2, 10.0f, 1.0f, 2);
  bool wrapped = false;
  for (int i = 0; i < 40; ++i) {
    StepOnce();
    float h = g_Actors[2].heading;
    EXPECT_GE(h, 0.0f);
    EXPECT_LE(h, 360.0f);
    if (h < 20.0f) wrapped = true;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(g_ActorTurns[2].active, 0);
  EXPECT_FLOAT_EQ(g_Actors[2].heading, 10.0f);

  // A zero-length turn lands on its heading at the next step.
  Actor_TurnTo(2, 200.0f, 0.0f, 2);
  StepOnce();
  EXPECT_FLOAT_EQ(g_Actors[2].heading, 200.0f);
  Actor_TurnTo(2, 100.0f, 5.0f, 2);
  Actor_ClearTurns();
  StepOnce();
  EXPECT_FLOAT_EQ(g_Actors[2].heading, 200.0f);
}

TEST_F(ActorRunnerTest, FacingKinds) {
  g_Ball.position = {-30.0f, 5.0f, 30.0f};
  const struct { int kind; float heading; int active; } cases[] = {
      {FACING_NONE, 123.0f, 1}, {FACING_HOME, 180.0f, 1}, {FACING_BALL, 270.0f, 1},
      {FACING_RUBBER, 90.0f, 1}, {FACING_LEAVE, 123.0f, 0}};
  for (const auto& c : cases) {
    Put(4, 0.0f, 30.0f, 102, 123.0f);
    Actor_SetFacing(4, c.kind);
    Actor_FaceTarget(4);
    if (c.kind == FACING_RUBBER) {
      EXPECT_NEAR(g_Actors[4].heading, Math_HeadingDeg(Vec3{0, 0, 30}, Vec3{42.78f, 0, 42.78f}), 1e-3f);
    } else {
      EXPECT_FLOAT_EQ(g_Actors[4].heading, c.heading) << c.kind;
    }
    EXPECT_EQ(g_Actors[4].active, c.active) << c.kind;
  }
  Put(4, 30.0f, 0.0f, 102, 0.0f);
  Actor_FaceHomePlate(4);
  EXPECT_FLOAT_EQ(g_Actors[4].heading, 270.0f);
}

// ---------------------------------------------------------------------------
// Bad input.

TEST_F(ActorRunnerTest, BadActorNumbersAreIgnored) {
  for (int actor : {-1, static_cast<int>(ACTOR_COUNT), 1000}) {
    EXPECT_EQ(Actor_StartTask(actor, TASK_FIELDER_RUN, 1, 1, FACING_HOME, 0.0f), 0);
    EXPECT_EQ(Actor_StartTask(actor, TASK_FIELDER_RUN, 1, 1, FACING_HOME, 1.0f), 0);
    Actor_SetNextTask(actor, TASK_ENTER_BOX + 4, 0);
    Actor_SetNextTaskLocked(actor, 5, 0);
    Actor_ClearPendingTask(actor);
    Actor_SetFacing(actor, 1);
    Actor_SetArrivalTime(actor, 1);
    Actor_StartMove(actor, TASK_FIELDER_RUN);
    Actor_Move(actor, TASK_FIELDER_RUN);
    Actor_FaceTarget(actor);
    Actor_FaceHomePlate(actor);
    Actor_TurnTo(actor, 10, 1, 2);
    EXPECT_EQ(Actor_TimeToReach(actor, 1, 1), 0.0f);
  }
  // A runner task given to an umpire and a turn task to a fielder do not
  // reach the runner records.
  Put(15, 110.0f, 100.0f, 219);
  Actor_StartTask(15, TASK_RUNNER_RUN, 110.0f, 100.0f, FACING_NONE, 0.0f);
  Put(6, 0, 0, 192);
  StepOnce();
  SUCCEED();
}

// ---------------------------------------------------------------------------
// Walls and leaving the field.

// A park whose outfield has a corner cut out: the walls run round
// x in [-50, 300], z in [-50, 300] except the square x > 200, z > 200.
class WallMoveTest : public ActorRunnerTest {
 protected:
  void SetUp() override {
    ActorRunnerTest::SetUp();
    savedPark_ = g_Park;
    Math_InitTrigTables();
    static const float kField[][2] = {{0, 300},   {-50, 300}, {-50, -50}, {300, -50}, {300, 0},
                                      {300, 200}, {200, 200}, {200, 300}, {0, 300}};
    const int n = sizeof(kField) / sizeof(kField[0]);
    for (int i = 0; i < n; ++i) {
      float x = kField[i][0], z = kField[i][1];
      walls_[i] = {(z - x) * PARK_FRAME_SCALE, 10.0f, (z + x) * PARK_FRAME_SCALE, 0.0f};
    }
    walls_[n] = {0.0f, WALL_END_HEIGHT, 0.0f, 0.0f};
    ASSERT_EQ(Ballpark_BuildWalls(walls_), 1);
  }
  void TearDown() override {
    g_Park = savedPark_;
    ActorRunnerTest::TearDown();
  }
  static bool InCutCorner(const Vec3& p) { return p.x > 200.0f && p.z > 200.0f; }

  BallparkGeometry savedPark_{};
  WallVertex walls_[16]{};
};

// Toward a target beyond the wall a fielder stops where the wall is 3 ft
// ahead and stands there.
TEST_F(WallMoveTest, FielderStopsShortOfAWallHisTargetLiesBeyond) {
  Put(6, 250.0f, 100.0f, 0);
  Actor_StartTask(6, TASK_FIELDER_RUN, 400.0f, 100.0f, FACING_NONE, 0.0f);
  float arrival = g_Actors[6].arrivalTime;
  int steps = 0;
  while (g_Actors[6].task == TASK_FIELDER_RUN || steps == 0) {
    StepOnce();
    ASSERT_LT(++steps, 1000);
  }
  EXPECT_EQ(g_Actors[6].task, TASK_CROUCH);
  EXPECT_LT(g_Clock.gameTime, arrival);
  EXPECT_GT(g_Actors[6].anchor.x, 290.0f);
  EXPECT_LT(g_Actors[6].anchor.x, 297.0f);
  EXPECT_EQ(Ballpark_WallIntersect(g_Actors[6].anchor.x, 0.0f, g_Actors[6].anchor.z), 1);
}

// Past the cut corner toward a target inside the walls he slides along the
// wall he meets, at his speed, the way nearer his heading, and never enters
// the corner.
TEST_F(WallMoveTest, FielderSlidesAlongTheWallHeMeets) {
  Put(7, 260.0f, 150.0f, 0);
  Actor_StartTask(7, TASK_FIELDER_RUN, 150.0f, 260.0f, FACING_HOME, 0.0f);
  ASSERT_NEAR(g_Actors[7].heading, 315.0f, 1e-3f);
  bool slid = false;
  int steps = 0;
  while (g_Actors[7].task == TASK_FIELDER_RUN || steps == 0) {
    StepOnce();
    ASSERT_LT(++steps, 1000);
    const ActorRecord& a = g_Actors[7];
    EXPECT_FALSE(InCutCorner(a.anchor)) << a.anchor.x << "," << a.anchor.z;
    if (a.velocity.z == 0.0f || std::fabs(a.velocity.z) < 1e-3f) {
      // The wall met runs from (300, 200) to (200, 200): heading 270.
      slid = true;
      EXPECT_NEAR(a.velocity.x, -ACTOR_NO_PLAYER_SPEED, 1e-3f);
    }
    EXPECT_NEAR(std::hypot(a.velocity.x, a.velocity.z), ACTOR_NO_PLAYER_SPEED, 1e-3f);
  }
  EXPECT_TRUE(slid);
  EXPECT_EQ(g_Actors[7].task, TASK_CROUCH);
  EXPECT_EQ(g_Actors[7].anchor.x, 150.0f);
  EXPECT_EQ(g_Actors[7].anchor.z, 260.0f);
}

class LeaveFieldTest : public ActorRunnerTest {
 protected:
  void SetUp() override {
    ActorRunnerTest::SetUp();
    savedPark_ = g_Park;
    Math_InitTrigTables();
    game_.park.stadiumIndex = 0;
    Ballpark_Setup(&game_);
    Random_SetSeed(RANDOM_GAME, 777);
  }
  void TearDown() override {
    g_Park = savedPark_;
    ActorRunnerTest::TearDown();
  }
  BallparkGeometry savedPark_{};
};

// At the end of a half inning every fielder leaves 0.75 to 1.5 s after the
// schedule, walks, jogs or runs to his point of his team's dugout line and
// goes off the field there; the live runners take the batting team's
// points in order.
TEST_F(LeaveFieldTest, FieldersAndRunnersWalkOffToTheirDugouts) {
  const float spots[9][2] = {{42.78f, 42.78f}, {-4, -4},  {20, 110}, {60, 130}, {110, 20},
                             {130, 60},        {250, 80}, {230, 230}, {80, 250}};
  for (int i = 0; i < 9; ++i) Put(i, spots[i][0], spots[i][1], 102);
  Put(9, 0.0f, 90.0f, 189);
  Put(11, 90.0f, 0.0f, TASK_JOG);
  g_Actors[11].target = g_Actors[11].anchor;
  Put(14, 8.0f, 115.0f, 219);
  game_.battingSide = 1;  // the visitors bat: the home team fields
  game_.playState = PS_SPECIAL;
  game_.specialKind = SK_HALF_INNING_OVER;
  float t0 = g_Clock.gameTime;
  Actor_ScheduleLeaveField();
  for (int i = 0; i < 9; ++i) {
    EXPECT_GE(g_ActorLeaveTimes[i], t0 + 0.75f) << i;
    EXPECT_LE(g_ActorLeaveTimes[i], t0 + 1.5f) << i;
  }
  for (int i = 9; i <= 12; ++i) {
    EXPECT_GE(g_ActorLeaveTimes[i], t0 + 1.5f) << i;
    EXPECT_LE(g_ActorLeaveTimes[i], t0 + 2.5f) << i;
  }
  float leave[13];
  std::memcpy(leave, g_ActorLeaveTimes, sizeof(leave));

  float sentAt[13] = {};
  for (int step = 0; step < 4000; ++step) {
    g_Clock.gameTime += kStep;
    Actor_LeaveField();
    for (int i = 0; i <= 12; ++i) {
      if (sentAt[i] == 0.0f && g_ActorLeaveTimes[i] == 0.0f) sentAt[i] = g_Clock.gameTime;
    }
    Actor_RunTasks();
    for (int i = 0; i < ACTOR_COUNT; ++i) {
      Actor_CommitTask(i);
      g_Actors[i].pos = g_Actors[i].anchor;
    }
  }
  // Each was sent in the first step at or after his leave time.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    EXPECT_GE(sentAt[i], leave[i]) << i;
    EXPECT_LT(sentAt[i] - kStep, leave[i]) << i;
  }
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(g_Actors[i].active, 0) << i;
    EXPECT_EQ(g_Actors[i].facing, FACING_LEAVE) << i;
    EXPECT_NEAR(g_Actors[i].anchor.x, g_Park.firstBaseDugout[i].x, 0.01f) << i;
    EXPECT_NEAR(g_Actors[i].anchor.z, g_Park.firstBaseDugout[i].z, 0.01f) << i;
  }
  const struct { int actor, point; } runners[] = {{9, 0}, {11, 1}};
  for (const auto& r : runners) {
    EXPECT_EQ(g_Actors[r.actor].active, 0) << r.actor;
    EXPECT_NEAR(g_Actors[r.actor].anchor.x, g_Park.thirdBaseDugout[r.point].x, 0.01f) << r.actor;
    EXPECT_NEAR(g_Actors[r.actor].anchor.z, g_Park.thirdBaseDugout[r.point].z, 0.01f) << r.actor;
  }
  // The jogging runner kept his jog; nobody else was sent.
  EXPECT_EQ(g_Actors[11].task, TASK_JOG);
  EXPECT_FLOAT_EQ(g_ActorLeaveTimes[10], leave[10]);
  EXPECT_EQ(g_Actors[14].active, 1);
  EXPECT_EQ(g_Actors[14].facing, FACING_NONE);
}

// The task a leaving fielder takes is drawn against his position's
// thresholds.
TEST_F(LeaveFieldTest, LeavingFieldersTaskFollowsTheDraw) {
  const struct { int fielder; float runBelow, jogBelow; } cases[] = {
      {0, 0.1f, 0.4f}, {1, 0.2f, 0.8f}, {2, 0.3f, 0.9f}, {5, 0.3f, 0.9f}, {6, 0.6f, 0.95f}, {8, 0.6f, 0.95f}};
  for (const auto& c : cases) {
    for (int trial = 0; trial < 12; ++trial) {
      Put(c.fielder, 60.0f, 60.0f, 102);
      g_ActorLeaveTimes[c.fielder] = g_Clock.gameTime;
      float u = PeekUniform();
      Actor_LeaveField();
      int expected = u < c.runBelow ? TASK_FIELDER_RUN : (u < c.jogBelow ? TASK_JOG : TASK_WALK);
      EXPECT_EQ(g_Actors[c.fielder].nextTask, expected) << c.fielder << " u " << u;
      EXPECT_EQ(g_Actors[c.fielder].facing, FACING_LEAVE);
    }
  }
}

}  // namespace
