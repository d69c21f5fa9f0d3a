#include <cmath>

#include "test_runner_support.h"
#include "core/task_ids.h"

namespace {

// Runner tasks with a human batting side that presses nothing, so that no
// computer decision interferes.
class RunnerTasks : public RunnerField {
 protected:
  void SetUp() override {
    RunnerField::SetUp();
    game_.battingTeam->humanControl = 1;
    game_.battingTeam->padIndex = -1;
  }
};

TEST_F(RunnerTasks, StopNearTheBaseEndsTheRunThereFartherOutHeRoundsIt) {
  // 10 ft short of second: he stops there.
  PutRunner(1, 1, 80.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].destBase = 3;
  g_Runners[1].nextBase = 2;
  Runner_SetTask(1, RUNNER_TASK_STOP, 0, 0.0f);
  EXPECT_EQ(g_Runners[1].destBase, 2);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_RUN);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_RUNNER_RUN);

  // 20 ft short: he rounds the base and glides 8 ft on.
  PutRunner(1, 1, 70.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].destBase = 3;
  g_Runners[1].nextBase = 2;
  Actor_SetHeading(10, 90.0f);  // toward +x
  Runner_SetTask(1, RUNNER_TASK_STOP, 0, 0.0f);
  EXPECT_EQ(g_Runners[1].destBase, 3);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_STOP);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_ROUND_BASE);
  int steps = 0;
  while (g_Runners[1].task == RUNNER_TASK_STOP && steps < 100) {
    StepField();
    ++steps;
  }
  EXPECT_NEAR(steps, 31, 1);  // one second of glide
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_OFF_BASE);
  EXPECT_GT(Actor_GetAnchorPos(10)->x, 77.0f);
  EXPECT_LE(Actor_GetAnchorPos(10)->x, 78.0f + 1e-3f);
  EXPECT_NEAR(Actor_GetAnchorPos(10)->z, 90.0f, 1e-3f);

  // A runner who is not running, or has not yet reached first, ignores it.
  OnBase(2, 2);
  Runner_SetTask(2, RUNNER_TASK_STOP, 0, 0.0f);
  EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_OFF_BASE);
  EXPECT_EQ(Actor_GetNextTask(11), TASK_LEAD);
}

TEST_F(RunnerTasks, ALongRunGoesOneBaseAtATimeAndATurnBackReverses) {
  OnBase(1, 1);
  Runner_SetTask(1, RUNNER_TASK_RUN, 3, 0.0f);
  const RunnerRecord& r = g_Runners[1];
  EXPECT_EQ(r.task, RUNNER_TASK_RUN);
  EXPECT_EQ(r.destBase, 3);
  EXPECT_EQ(r.nextBase, 2);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->x, 90.0f);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->z, 90.0f);
  EXPECT_EQ(g_Actors[10].facing, FACING_NONE) << "no facing stop at a base he runs through";

  // Running toward second he is sent back to first.
  PutRunner(1, 1, 40.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].destBase = 2;
  g_Runners[1].nextBase = 2;
  Runner_SetTask(1, RUNNER_TASK_RUN, 1, 0.0f);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_STOP_TURN_BACK);
  EXPECT_FLOAT_EQ(r.turnEndTime, g_Clock.gameTime + 1.0f);
  EXPECT_EQ(r.nextBase, 1);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->x, 0.0f);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->z, 90.0f);
}

TEST_F(RunnerTasks, ABadSlotTaskOrBaseIsIgnored) {
  OnBase(1, 1);
  Runner_SetTask(-1, RUNNER_TASK_RUN, 2, 0.0f);
  Runner_SetTask(4, RUNNER_TASK_RUN, 2, 0.0f);
  Runner_SetTask(1, RUNNER_TASK_RUN, 7, 0.0f);
  Runner_SetTask(1, RUNNER_TASK_RUN, -2, 0.0f);
  Runner_SetTask(1, 42, 0, 0.0f);
  Runner_SetTask(1, RUNNER_TASK_SLIDE, 195, 0.0f);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_OFF_BASE);
  EXPECT_EQ(g_Runners[1].destBase, 1);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_LEAD);
}

TEST_F(RunnerTasks, BeforeTheBatterStartsHisTasksAreOnlyKept) {
  OnBase(0, 0, RUNNER_TASK_NONE);
  g_BatterStarted = 0;
  Runner_SetTask(0, RUNNER_TASK_RUN, 1, 0.0f);
  EXPECT_EQ(g_Runners[0].task, RUNNER_TASK_RUN);
  EXPECT_EQ(g_Runners[0].destBase, 0);
  EXPECT_EQ(Actor_GetNextTask(9), TASK_LEAD);
}

TEST_F(RunnerTasks, LeadStepsOnlyFromTheLeadAndMoveAlongThePath) {
  OnBase(1, 1, RUNNER_TASK_ON_BASE);
  Runner_SetTask(1, RUNNER_TASK_STEP_OFF, 0, 0.0f);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_ON_BASE);

  OnBase(1, 1, RUNNER_TASK_OFF_BASE);
  Runner_SetTask(1, RUNNER_TASK_STEP_OFF, 0, 0.0f);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_STEP_OFF);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_SHUFFLE);
  for (int i = 0; i < 10; ++i) StepField();
  EXPECT_NEAR(Actor_GetAnchorPos(10)->x, 10.0f * 10 * kStep, 1e-3f);
  // The shuffle ended: back in the lead.
  g_Actors[10].task = g_Actors[10].nextTask = TASK_LEAD;
  StepField();
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_OFF_BASE);

  // Stepping back toward third from 9 ft off it: within 5 ft he runs in.
  PutRunner(3, 3, 81.0f, 0.0f, RUNNER_TASK_OFF_BASE, 190);
  Runner_SetTask(3, RUNNER_TASK_STEP_BACK, 0, 0.0f);
  EXPECT_EQ(g_Actors[12].animHold, 1);
  int steps = 0;
  while (Dist(12, 3) >= 5.0f && steps < 60) {
    StepField();
    ++steps;
  }
  EXPECT_NEAR(steps, 13, 1);
  StepField();
  // The run back waits for the shuffle to end, then starts.
  EXPECT_EQ(g_Runners[3].rerun, 1);
  EXPECT_EQ(g_Runners[3].destBase, 3);
  g_Actors[12].task = g_Actors[12].nextTask = TASK_LEAD;
  StepField();
  EXPECT_EQ(g_Runners[3].task, RUNNER_TASK_RUN);
  EXPECT_EQ(g_Runners[3].rerun, 0);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(12)->x, 90.0f);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(12)->z, 0.0f);
}

TEST_F(RunnerTasks, SlideChanceNearABaseWithTheCatcherHoldingTheBall) {
  struct Case {
    float fromBase;   // ft short of third
    int toHome;
    int expectSlide;  // -1 by the draw against 0.29
  };
  const Case cases[] = {{12.0f, 0, -1}, {20.0f, 0, 0}, {7.0f, 0, 0}, {12.0f, 1, 0}};
  for (const Case& c : cases) {
    Reset();
    game_.battingTeam->humanControl = 1;
    game_.battingTeam->padIndex = -1;
    int slot = c.toHome ? 3 : 2;
    int target = c.toHome ? 4 : 3;
    Vec3 tp = Actor_BasePoint(target);
    // On the line into the base, coming from the previous one.
    float x = c.toHome ? c.fromBase : 90.0f;
    float z = c.toHome ? 0.0f : c.fromBase;
    PutRunner(slot, target - 1, x, z, RUNNER_TASK_RUN, 195);
    g_Runners[slot].destBase = g_Runners[slot].nextBase = target;
    g_Actors[slot + 9].target = tp;
    // The catcher holds the ball 30 ft from the runner.
    Vec3 ball{x, 0.0f, z + 30.0f};
    PutActor(1, ball.x, ball.z, 104, &fielders_[1]);
    g_Ball.phase = BALL_HELD;
    g_Ball.holder = 1;
    g_Ball.position = ball;
    float u = PeekUniform();
    Runner_Update();
    int expect = c.expectSlide;
    if (expect == -1) {
      EXPECT_EQ(g_Runners[slot].task, RUNNER_TASK_SLIDE) << c.fromBase;
      EXPECT_EQ(Actor_GetNextTask(slot + 9), u < 0.29f ? 201 : 202) << u;
    } else {
      EXPECT_EQ(g_Runners[slot].task, RUNNER_TASK_RUN) << c.fromBase << " home " << c.toHome;
    }
  }
}

TEST_F(RunnerTasks, AnOutRunnerJogsOffOneSecondAfterTheOut) {
  OnBase(1, 1);
  OnBase(2, 2);
  Runner_Out(1, 16);
  ASSERT_EQ(g_Runners[1].task, RUNNER_TASK_OFF_BASE);
  float outAt = g_Clock.gameTime;
  while (g_Clock.gameTime <= outAt + 1.0f) {
    EXPECT_NE(g_Runners[1].task, RUNNER_TASK_LEAVE) << g_Clock.gameTime - outAt;
    StepField();
  }
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_LEAVE);
  EXPECT_EQ(g_Actors[10].pendingStart, 1);
  EXPECT_NEAR(g_Actors[10].param, 1.3f - kStep, 0.01f);
  EXPECT_EQ(g_PendingStarts[10].facing, FACING_LEAVE);
  EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_OFF_BASE) << "the live runner stays";
}

}  // namespace

namespace {

// A runner sent on to the next base while the pitch or the pickoff is live
// is stealing only while no fielder has had the ball: a base taken on a wild
// throw is taken on the throw.
class RunnerStealBooking : public RunnerTasks {};

TEST_F(RunnerStealBooking, ABaseTakenOnAWildThrowIsNoSteal) {
  const struct {
    const char* what;
    int state, phase, fielded, thrown;
    int stealing;
  } kCases[] = {
      {"with the pitch", PS_PITCH, BALL_PITCHED, 0, 0, 1},
      {"before the pitch", PS_PRE_PITCH, BALL_HELD, 0, 0, 1},
      {"the pitch loose, nobody has had it", PS_PITCH, BALL_LOOSE, 0, 0, 1},
      {"the pickoff throw wild and loose", PS_PITCH, BALL_LOOSE, 0, 1, 0},
      {"a throw on its way", PS_PITCH, BALL_THROWN, 1, 1, 0},
      {"the ball held by a fielder", PS_PITCH, BALL_HELD, 1, 1, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Reset();
    game_.battingTeam->humanControl = 1;
    game_.battingTeam->padIndex = -1;
    game_.playState = c.state;
    g_Ball.phase = c.phase;
    g_Ball.fielded = c.fielded;
    g_Ball.thrown = c.thrown;
    g_Ball.battedBall = 0;
    g_Ball.errorKind = BALL_ERROR_NONE;
    OnBase(1, 1);
    g_Runners[1].stealing = 0;
    Runner_SetTask(1, RUNNER_TASK_RUN, 2, 0.0f);
    EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_RUN);
    EXPECT_EQ(g_Runners[1].stealing, c.stealing);
  }
}

}  // namespace
