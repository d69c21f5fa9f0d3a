#include <cmath>

#include "test_runner_support.h"

namespace {

class RunnerRecords : public RunnerField {};

// ---------------------------------------------------------------------------
// Placement and writing back.

TEST_F(RunnerRecords, PlacementFollowsTheGameRecordAndKeepsARunnerWhoStays) {
  game_.runnerOn1 = &players_[1];
  game_.runnerOn3 = &players_[3];
  g_Runners[0].active = 1;  // a batter-runner of the last play
  Runner_PlaceForBatter();
  EXPECT_EQ(g_Runners[0].active, 0);
  EXPECT_EQ(g_Runners[1].active, 1);
  EXPECT_EQ(g_Runners[2].active, 0);
  EXPECT_EQ(g_Runners[3].active, 1);
  EXPECT_EQ(Actor_GetActive(11), 0);
  for (int slot : {1, 3}) {
    const RunnerRecord& r = g_Runners[slot];
    EXPECT_EQ(r.actor, slot + 9);
    EXPECT_EQ(r.base, slot);
    EXPECT_EQ(r.startBase, slot);
    EXPECT_EQ(r.destBase, slot);
    EXPECT_EQ(r.safeBase, slot);
    EXPECT_EQ(r.task, RUNNER_TASK_ON_BASE);
    EXPECT_EQ(Actor_GetPlayer(slot + 9), &players_[slot]);
    EXPECT_LT(Dist(slot + 9, slot), 0.01f);
    EXPECT_GE(r.fidgetTimer, 0.0f);
    EXPECT_LE(r.fidgetTimer, 3.0f);
  }
  // The runner on first has wandered off in his lead: a second placement
  // with the same player leaves him where he stands.
  Vec3 lead{12.0f, 0.0f, 90.0f};
  Actor_SetPos(10, &lead);
  Actor_SetAnchorPos(10, &lead);
  Runner_PlaceForBatter();
  EXPECT_FLOAT_EQ(Actor_GetPos(10)->x, 12.0f);
  // Another player on first is placed on the bag.
  game_.runnerOn1 = &players_[2];
  Runner_PlaceForBatter();
  EXPECT_EQ(Actor_GetPlayer(10), &players_[2]);
  EXPECT_LT(Dist(10, 1), 0.01f);
}

TEST_F(RunnerRecords, WriteBasesCarriesTheResponsiblePitcherOfTheStartBase) {
  PlayerRecord starter{}, reliever{};
  game_.respPitcher1 = &starter;
  game_.respPitcher3 = &starter;
  game_.fieldingTeam->currentPitcher = &reliever;
  game_.runnerOn1 = &players_[1];
  game_.runnerOn3 = &players_[3];
  // Runner from first to third, the one from third scored, the batter on
  // first.
  OnBase(0, 1);
  OnBase(1, 3);
  g_Runners[1].startBase = 1;
  g_Runners[3].active = 0;
  Runner_WriteBases();
  EXPECT_EQ(game_.runnerOn1, &players_[0]);
  EXPECT_EQ(game_.respPitcher1, &reliever);
  EXPECT_EQ(game_.runnerOn2, nullptr);
  EXPECT_EQ(game_.runnerOn3, &players_[1]);
  EXPECT_EQ(game_.respPitcher3, &starter);
}

TEST_F(RunnerRecords, ReturnAllPutsRunnersBackOnTheirStartBases) {
  PutRunner(1, 1, 40.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].base = 2;
  g_Runners[1].destBase = 2;
  OnBase(0, 1);
  Runner_ReturnAll();
  EXPECT_EQ(g_Runners[0].active, 0);
  EXPECT_EQ(g_Runners[1].base, 1);
  EXPECT_EQ(g_Runners[1].destBase, 1);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_ON_BASE);
  EXPECT_FLOAT_EQ(Actor_GetAnchorPos(10)->x, 0.0f);
  EXPECT_FLOAT_EQ(Actor_GetAnchorPos(10)->z, 90.0f);
}

// ---------------------------------------------------------------------------
// Forces.

TEST_F(RunnerRecords, ForcesOnAGroundBallAndInFlight) {
  OnBase(0, 0);
  OnBase(1, 1);
  OnBase(3, 3);
  g_Ball.phase = BALL_LOOSE;
  EXPECT_EQ(Runner_ComputeForces(), 2);
  EXPECT_EQ(g_Runners[0].forcedBase, 1);
  EXPECT_EQ(g_Runners[1].forcedBase, 2);
  EXPECT_EQ(g_Runners[3].forcedBase, 0);
  EXPECT_EQ(g_Runners[2].forcedBase, 0);

  g_Ball.phase = BALL_IN_FLIGHT;
  EXPECT_EQ(Runner_ComputeForces(), 1);
  EXPECT_EQ(g_Runners[0].forcedBase, 1);
  EXPECT_EQ(g_Runners[1].forcedBase, 0);
  // The batter-runner is forced to first whatever the ball does.
  EXPECT_EQ(Runner_CanHoldBase(1, 0), 0);
  // The hold test can still ask for the forces as if the ball were down.
  OnBase(2, 2);
  g_Runners[3].active = 0;
  Runner_ComputeForces();
  EXPECT_EQ(Runner_CanHoldBase(2, 0), 1);
  EXPECT_EQ(Runner_CanHoldBase(2, 1), 0);
}

TEST_F(RunnerRecords, TagUpForcesBackAndTheRetouchClearsIt) {
  PutRunner(1, 1, 30.0f, 90.0f, RUNNER_TASK_OFF_BASE, 190);
  g_Runners[1].base = 2;  // he already passed second
  OnBase(2, 2);
  g_Runners[2].active = 0;
  OnBase(3, 3);  // on his bag: no tag-up needed
  EXPECT_EQ(Runner_ForceTagUp(), 1);
  EXPECT_EQ(g_Runners[1].forcedBase, 1);
  EXPECT_EQ(g_Runners[1].tagUp, 1);
  EXPECT_EQ(g_Runners[3].forcedBase, 0);
  EXPECT_EQ(g_Runners[3].tagUp, 0);
  g_Ball.phase = BALL_LOOSE;
  Runner_ComputeForces();
  EXPECT_EQ(g_Runners[1].forcedBase, 1);  // back, and not counted as forced
  EXPECT_EQ(Runner_ComputeForces(), 0);
  g_Runners[1].destBase = 1;
  Runner_ReachBase(10, 1);
  EXPECT_EQ(g_Runners[1].tagUp, 0);
  EXPECT_EQ(g_Runners[1].base, 1);
}

// ---------------------------------------------------------------------------
// Arrivals, runs and outs.

TEST_F(RunnerRecords, ArrivalWithFurtherToGoRunsOnAndAtTheEndStands) {
  PutRunner(1, 1, 90.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].destBase = 3;
  g_Ball.phase = BALL_IN_FLIGHT;
  EXPECT_EQ(Runner_ReachBase(10, 2), 0);
  EXPECT_EQ(g_Runners[1].base, 2);
  EXPECT_EQ(g_Runners[1].prevBase, 1);
  EXPECT_EQ(g_Runners[1].nextBase, 3);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_RUN);
  EXPECT_EQ(g_Runners[1].safeBase, 1) << "a base reached with the ball in the air is not safe yet";
  g_Ball.phase = BALL_HELD;
  EXPECT_EQ(Runner_ReachBase(10, 3), 1);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_OFF_BASE);
  EXPECT_EQ(g_Runners[1].safeBase, 3);
  g_Game->playState = PS_POST_PITCH;
  EXPECT_EQ(Runner_ReachBase(10, 3), 1);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_ON_BASE);
}

TEST_F(RunnerRecords, ARunJogsOffAndAGameEndingRunEndsThePlay) {
  game_.inning = 9;
  game_.battingSide = 0;  // home bats in the bottom of the ninth, tied
  game_.runs[0] = 4;  // the winning run, however the recorder books it
  game_.runs[1] = 3;
  PutRunner(3, 3, 0.0f, 0.0f, RUNNER_TASK_RUN, 195);
  g_Runners[3].destBase = 4;
  EXPECT_EQ(Runner_ReachBase(12, 4), 0);
  EXPECT_EQ(g_Runners[3].active, 0);
  EXPECT_EQ(g_Runners[3].task, RUNNER_TASK_LEAVE);
  EXPECT_EQ(g_Runners[3].base, 4);
  ASSERT_EQ(Game_IsOver(), 1);
  EXPECT_EQ(g_Flow.walkOffRun, 1);
  // On a home run everybody circles the bases: no early end.
  g_Flow.walkOffRun = 0;
  g_Flow.pitchResult = 6;
  PutRunner(2, 3, 0.0f, 0.0f, RUNNER_TASK_RUN, 195);
  g_Runners[2].destBase = 4;
  Runner_ReachBase(11, 4);
  EXPECT_EQ(g_Flow.walkOffRun, 0);
}

TEST_F(RunnerRecords, AnOutIsCountedOnce) {
  OnBase(1, 1);
  OnBase(2, 2);
  int outs = game_.outs;
  Runner_Out(1, 15);
  Runner_Out(1, 15);
  EXPECT_EQ(g_Runners[1].active, 0);
  EXPECT_FLOAT_EQ(g_Runners[1].outTime, g_Clock.gameTime);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_LEAVE) << "a tagged runner jogs off";
  EXPECT_LE(game_.outs - outs, 1);
  Runner_Out(-1, 15);
  Runner_Out(RUNNER_SLOTS, 15);
  EXPECT_LE(game_.outs - outs, 1);
  EXPECT_EQ(g_Runners[2].active, 1);
}

TEST_F(RunnerRecords, CountLiveAndUnsettled) {
  OnBase(1, 1);
  OnBase(2, 2);
  EXPECT_EQ(Runner_CountLive(), 0);
  EXPECT_EQ(Runner_AnyUnsettled(), 0);
  g_Runners[2].tagUp = 1;
  EXPECT_EQ(Runner_CountLive(), 1);
  g_Runners[2].tagUp = 0;
  // Far off his start base, or two runners on one base.
  Vec3 far{90.0f, 0.0f, 60.0f};
  Actor_SetPos(11, &far);
  EXPECT_EQ(Runner_AnyUnsettled(), 1);
  OnBase(2, 2);
  g_Runners[1].base = 2;
  EXPECT_EQ(Runner_AnyUnsettled(), 1);
  g_Runners[1].base = 1;
  g_Runners[1].task = RUNNER_TASK_RUN;
  EXPECT_EQ(Runner_AnyUnsettled(), 1);
}

// ---------------------------------------------------------------------------
// Running times.

TEST_F(RunnerRecords, TimeToBaseAddsTheTaskAllowanceAndWholeBases) {
  OnBase(1, 1, RUNNER_TASK_OFF_BASE);
  float v = Actor_GetRunSpeed(10);
  ASSERT_GT(v, 0.0f);
  EXPECT_FLOAT_EQ(Runner_TimeToBase(1, 1, 0, 0), 0.0f) << "standing on the base he is asked about";
  // Lead stance: one second to get going, 8 ft of it already in the lead.
  EXPECT_NEAR(Runner_TimeToBase(1, 2, 0, 0), (90.0f - 8.0f) / v + 1.0f, 1e-4f);
  EXPECT_NEAR(Runner_TimeToBase(1, 4, 0, 0), (90.0f - 8.0f) / v + 1.0f + 2.0f * 90.0f / v, 1e-4f);
  g_RunnerAi[1].reactionDelay = 0.3f;
  EXPECT_NEAR(Runner_TimeToBase(1, 2, 1, 0), (90.0f - 8.0f) / v + 1.3f, 1e-4f);
  // Running toward second, halfway.
  PutRunner(1, 1, 45.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].nextBase = 2;
  EXPECT_NEAR(Runner_TimeToBase(1, 2, 0, 0), 45.0f / v, 1e-4f);
  EXPECT_NEAR(Runner_TimeToBase(1, 1, 0, 0), 45.0f / v + 1.0f, 1e-4f) << "turning back costs a second";
}

TEST_F(RunnerRecords, TimeToBaseIsBlockedByARunnerAheadAndByAHeldBaseBehind) {
  PutRunner(1, 1, 30.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].nextBase = 2;
  PutRunner(2, 2, 90.0f, 60.0f, RUNNER_TASK_RUN, 195);
  g_Runners[2].destBase = 2;  // he goes back to second
  EXPECT_FLOAT_EQ(Runner_TimeToBase(1, 2, 0, 1), 100000.0f);
  EXPECT_LT(Runner_TimeToBase(1, 2, 0, 0), 100.0f);
  g_Runners[2].destBase = 3;
  EXPECT_LT(Runner_TimeToBase(1, 2, 0, 1), 100.0f);
  // The batter-runner stands on first: the runner from first cannot hold it.
  OnBase(0, 1);
  EXPECT_FLOAT_EQ(Runner_TimeToBase(1, 1, 0, 1), 100000.0f);
}

TEST_F(RunnerRecords, ARunSpeedOfZeroDoesNotDivide) {
  for (int side = 0; side < 2; ++side) {
    g_Tuning[side].computerSlowestRunnerSpeed = 0.0f;
    g_Tuning[side].computerFastestRunnerSpeed = 0.0f;
    g_Tuning[side].humanSlowestRunnerSpeed = 0.0f;
    g_Tuning[side].humanFastestRunnerSpeed = 0.0f;
  }
  PutRunner(1, 1, 45.0f, 90.0f, RUNNER_TASK_RUN, 199);  // diving back
  g_Runners[1].nextBase = 2;
  ASSERT_EQ(Actor_GetRunSpeed(10), 0.0f);
  for (int base = 0; base <= 4; ++base) {
    float t = Runner_TimeToBase(1, base, 1, 0);
    EXPECT_TRUE(std::isfinite(t)) << base;
    EXPECT_GE(t, 0.0f) << base;
  }
  EXPECT_FLOAT_EQ(Runner_TimeToBase(1, 9, 0, 0), 100000.0f) << "a base outside 0-4 is never within reach";
  EXPECT_FLOAT_EQ(Runner_TimeToBase(7, 1, 0, 0), 100000.0f);
}

TEST_F(RunnerRecords, NearestOnPathAndWhoLeads) {
  PutRunner(0, 0, 0.0f, 60.0f, RUNNER_TASK_RUN, 195);   // 60 ft along
  PutRunner(1, 1, 0.0f, 80.0f, RUNNER_TASK_OFF_BASE, 190);
  g_Runners[1].base = 0;  // still short of first: 80 ft along
  PutRunner(3, 3, 90.0f, 0.0f, RUNNER_TASK_OFF_BASE, 189);
  int other = -7;
  EXPECT_NEAR(Runner_NearestOnPath(0, &other), 20.0f, 1e-3f);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(Runner_CompareLead(0, 1, 1), 1) << "behind him and running at him";
  EXPECT_EQ(Runner_CompareLead(0, 1, 0), 0) << "behind him and going back";
  EXPECT_EQ(Runner_CompareLead(1, 0, 0), 1) << "ahead of him and going back toward him";
  g_Runners[1].active = 0;
  g_Runners[3].active = 0;
  EXPECT_FLOAT_EQ(Runner_NearestOnPath(0, &other), 10000.0f);
  EXPECT_EQ(other, -1);
}

}  // namespace
