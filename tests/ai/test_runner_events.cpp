#include "core/task_ids.h"
#include "test_runner_support.h"

namespace {

class RunnerEvents : public RunnerField {
 protected:
  void Human() {
    game_.battingTeam->humanControl = 1;
    game_.battingTeam->padIndex = -1;
  }
  // A batted ball that lands at (x, z) after hang seconds, rising; it left
  // the bat flown seconds ago.
  static void Batted(float x, float z, float hang, float flown = 0.0f) {
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.contactTime = g_Clock.gameTime - flown;
    g_Ball.battedBall = 1;
    g_Ball.landsInPark = 1;
    g_Ball.landingWind = Vec3{x, 0.0f, z};
    g_Ball.landing = g_Ball.landingWind;
    g_Ball.landingHeading = Math_HeadingDeg(Vec3{0, 0, 0}, g_Ball.landingWind);
    g_Ball.hangTimeLeft = hang;
    g_Ball.velocity = Vec3{0.0f, hang > 1.0f ? 40.0f : -5.0f, 60.0f};
    g_Ball.position = Vec3{0.0f, 3.0f, 0.0f};
  }
  void BatterUp() {
    OnBase(0, 0, RUNNER_TASK_NONE);
    Runner_InitBatterRunner();
    Runner_ComputeForces();
  }
};

TEST_F(RunnerEvents, WithTwoOutsAHumanSideRunsOnContactEvenOnACatchableFly) {
  Human();
  OnBase(1, 1);
  OnBase(2, 2);
  BatterUp();
  Batted(220.0f, 220.0f, 4.0f);  // straight at the centre fielder
  int fielder = -1;
  float margin = 0.0f;
  ASSERT_EQ(Runner_FlyBallCatchable(&fielder, &margin), 1);
  EXPECT_EQ(fielder, 7);
  EXPECT_FLOAT_EQ(margin, 4.0f);

  game_.outs = 1;
  Runner_OnEvent(RUNNER_EVENT_IN_PLAY);
  EXPECT_EQ(g_Runners[1].destBase, 1) << "a sure catch: he holds";
  EXPECT_EQ(g_Runners[2].destBase, 2);
  EXPECT_GT(g_RunnerState.batterStartTimer, 0.0f);

  OnBase(1, 1);
  OnBase(2, 2);
  game_.outs = 2;
  Runner_OnEvent(RUNNER_EVENT_IN_PLAY);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_RUN);
  EXPECT_EQ(g_Runners[1].destBase, 2);
  EXPECT_EQ(g_Runners[2].destBase, 3);
}

TEST_F(RunnerEvents, OnAGroundBallOnlyTheForcedRunnersAreSent) {
  for (int human = 0; human < 2; ++human) {
    Reset();
    if (human) Human();
    OnBase(1, 1);
    OnBase(3, 3);
    BatterUp();
    Batted(60.0f, 60.0f, 0.4f);
    Runner_OnEvent(RUNNER_EVENT_IN_PLAY);
    EXPECT_EQ(g_Runners[1].destBase, 2) << human;
    EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_RUN) << human;
    EXPECT_EQ(g_Runners[3].destBase, 3) << human;
    if (human) {
      EXPECT_EQ(g_Runners[3].task, RUNNER_TASK_RUN) << "a human side's runner holds by a run order";
    } else {
      EXPECT_EQ(g_Runners[3].task, RUNNER_TASK_OFF_BASE) << "left to the per-step decision";
    }
  }
}

TEST_F(RunnerEvents, FlyBallCatchableNeedsHangTimeAndAFielderInReach) {
  struct Case {
    float x, z, hang, flown;
    int inPark;
    float beyondFence;
    int catchable;
  };
  const Case cases[] = {
      {220.0f, 220.0f, 4.0f, 0.0f, 1, -100.0f, 1},  // at the centre fielder
      {220.0f, 220.0f, 1.9f, 0.0f, 1, -100.0f, 0},  // too little hang time
      {220.0f, 220.0f, 1.2f, 0.5f, 1, -100.0f, 0},  // a liner asked about in flight
      {220.0f, 220.0f, 1.2f, 3.5f, 1, -100.0f, 1},  // a high fly coming down on him
      {150.0f, 150.0f, 4.0f, 0.0f, 1, -100.0f, 1},  // a short run
      {150.0f, 150.0f, 2.1f, 0.0f, 1, -100.0f, 0},  // the same run with no time
      {150.0f, 150.0f, 1.2f, 3.5f, 1, -100.0f, 0},  // ... nor late in a long flight
      {300.0f, 300.0f, 5.0f, 0.0f, 0, 30.0f, 0},    // well over the fence
  };
  for (const Case& c : cases) {
    Batted(c.x, c.z, c.hang, c.flown);
    g_Ball.landsInPark = c.inPark;
    g_Ball.landingBeyondFence = c.beyondFence;
    int fielder = -2;
    float margin = 0.0f;
    EXPECT_EQ(Runner_FlyBallCatchable(&fielder, &margin), c.catchable) << c.x << " " << c.hang << " " << c.flown;
    if (c.catchable) {
      EXPECT_GE(margin, 0.0f);
    }
    if (!c.inPark) {
      EXPECT_EQ(fielder, -1);
      EXPECT_FLOAT_EQ(margin, -100000.0f);
    }
  }
  EXPECT_EQ(Runner_FlyBallCatchable(nullptr, nullptr), 0);
}

// A computer side's runner on third waits on his base through the whole of
// a catchable fly, its last two seconds too, where the catchable test no
// longer judges; the catch leaves him free to score once he has tagged.
TEST_F(RunnerEvents, TheRunnerOnThirdTagsUpUntilTheCatchThenMayScore) {
  game_.outs = 1;
  OnBase(3, 3);
  BatterUp();
  Batted(220.0f, 220.0f, 4.0f);  // straight at the centre fielder
  g_Ball.holdRunnerAtThird = 1;
  Runner_OnEvent(RUNNER_EVENT_IN_PLAY);
  EXPECT_EQ(Runner_DecideBase(3, 3), 3) << "he tags up";
  for (float hang : {1.9f, 1.0f, 0.1f}) {
    g_Ball.hangTimeLeft = hang;
    EXPECT_EQ(Runner_DecideBase(3, 3), 3) << "set off " << hang << " s before the catch";
  }
  Runner_ForceTagUp();
  Runner_OnEvent(RUNNER_EVENT_FLY_CAUGHT);
  EXPECT_EQ(g_Ball.holdRunnerAtThird, 0) << "a tagged runner is no longer held near the plate";

  // A fly that was never judged catchable is no reason to wait.
  Reset();
  game_.outs = 1;
  OnBase(3, 3);
  BatterUp();
  Batted(220.0f, 220.0f, 1.9f);
  Runner_OnEvent(RUNNER_EVENT_IN_PLAY);
  EXPECT_EQ(Runner_DecideBase(3, 3), 4);
}

TEST_F(RunnerEvents, GroundRuleDoubleAwardsTwoBasesUpToHome) {
  OnBase(1, 1);
  OnBase(3, 3);
  BatterUp();
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_BOUNCED_OUT;
  Runner_OnEvent(RUNNER_EVENT_TWO_BASES);
  EXPECT_EQ(g_Runners[0].awardedBase, 2);
  EXPECT_EQ(g_Runners[1].awardedBase, 3);
  EXPECT_EQ(g_Runners[3].awardedBase, 4);
  for (int slot : {0, 1, 3}) EXPECT_EQ(g_Runners[slot].task, RUNNER_TASK_RUN) << slot;
  // The play ends: everyone on his award, one run in, nobody sharing a base.
  Runner_SnapToBases();
  EXPECT_EQ(g_Runners[0].base, 2);
  EXPECT_EQ(g_Runners[1].base, 3);
  EXPECT_EQ(g_Runners[3].active, 0);
  ExpectLegalBases();
}

TEST_F(RunnerEvents, AWalkMovesOnlyTheForcedRunners) {
  OnBase(1, 1);
  OnBase(3, 3);
  g_Game->playState = PS_POST_PITCH;
  g_BatterStarted = 0;
  Runner_OnEvent(RUNNER_EVENT_WALK);
  EXPECT_EQ(g_BatterStarted, 1);
  EXPECT_FLOAT_EQ(g_RunnerState.batterStartTimer, 999.0f);
  EXPECT_EQ(g_Runners[0].active, 1);
  EXPECT_EQ(g_Runners[0].task, RUNNER_TASK_NONE) << "the batter gets no order from the walk itself";
  EXPECT_EQ(g_Runners[0].forcedBase, 1);
  EXPECT_EQ(g_Runners[1].awardedBase, 2);
  EXPECT_EQ(g_Runners[1].destBase, 2);
  EXPECT_EQ(g_Runners[3].awardedBase, 3) << "not forced: he keeps third";
  EXPECT_EQ(game_.respPitcher1, &pitcher_);

  // A hit batter also sends the batter-runner.
  Reset();
  OnBase(2, 2);
  Runner_OnEvent(RUNNER_EVENT_HIT_BATTER);
  EXPECT_EQ(g_Runners[0].awardedBase, 1);
  EXPECT_EQ(g_Runners[0].task, RUNNER_TASK_RUN);
  EXPECT_EQ(g_Runners[2].awardedBase, 2);
  Runner_SnapToBases();
  ExpectLegalBases();
  EXPECT_EQ(g_Runners[0].base, 1);
}

TEST_F(RunnerEvents, APickoffThrowSendsLeadersBackDivingFromMidRange) {
  struct Case {
    float off;
    int task;
  };
  const Case cases[] = {{15.0f, RUNNER_TASK_DIVE_BACK}, {6.0f, RUNNER_TASK_RUN}, {25.0f, RUNNER_TASK_RUN}};
  for (const Case& c : cases) {
    Reset();
    PutRunner(1, 1, c.off, 90.0f, RUNNER_TASK_OFF_BASE, 190);
    PutRunner(2, 2, 90.0f, 75.0f, RUNNER_TASK_OFF_BASE, 190);
    g_PitchSeq.pickoffBase = 1;
    Runner_OnEvent(RUNNER_EVENT_PICKOFF);
    EXPECT_EQ(g_Runners[1].task, c.task) << c.off;
    if (c.task == RUNNER_TASK_DIVE_BACK) {
      EXPECT_EQ(Actor_GetNextTask(10), TASK_DIVE_BACK);
    }
    EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_RUN) << "the other leader runs back";
    EXPECT_EQ(g_Runners[2].destBase, 2);
  }
}

TEST_F(RunnerEvents, SetAndNewPitchMoveTheLeads) {
  OnBase(1, 1, RUNNER_TASK_ON_BASE);
  OnBase(3, 3, RUNNER_TASK_ON_BASE);
  Runner_OnEvent(RUNNER_EVENT_PITCH);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_OFF_BASE);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->x, 10.0f);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->z, 90.0f);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(12)->x, 76.5f);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(12)->z, -3.0f);

  // Off his base at a new pitch: back to it.
  PutRunner(1, 1, 10.0f, 90.0f, RUNNER_TASK_OFF_BASE, 190);
  Runner_OnEvent(RUNNER_EVENT_NEW_PITCH);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->x, 0.0f);
  EXPECT_FLOAT_EQ(Actor_GetTargetPos(10)->z, 90.0f);
  int t = Actor_GetNextTask(10);
  EXPECT_TRUE(t == 195 || t == 217 || (t >= 191 && t <= 194)) << t;

  // Numbers outside the events do nothing.
  RunnerRecord before = g_Runners[1];
  Runner_OnEvent(-1);
  Runner_OnEvent(13);
  EXPECT_EQ(g_Runners[1].task, before.task);
  EXPECT_EQ(g_Runners[1].destBase, before.destBase);
}

TEST_F(RunnerEvents, ACaughtFlySendsOffRunnersBackToTagUp) {
  PutRunner(1, 1, 40.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].destBase = g_Runners[1].nextBase = 2;
  OnBase(2, 2);
  Runner_ForceTagUp();
  Runner_OnEvent(RUNNER_EVENT_FLY_CAUGHT);
  EXPECT_EQ(g_Runners[1].destBase, 1);
  EXPECT_EQ(g_Runners[1].tagUp, 1);
  EXPECT_EQ(g_Runners[2].destBase, 2);
  EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_OFF_BASE);
}

}  // namespace
