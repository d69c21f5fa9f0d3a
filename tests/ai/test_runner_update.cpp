#include "ai/manager.h"
#include "core/input.h"
#include "test_runner_support.h"

namespace {

class RunnerUpdate : public RunnerField {
 protected:
  void HumanWithPad(int layout) {
    Input_Reset();
    game_.battingTeam->humanControl = 1;
    game_.battingTeam->padIndex = 0;
    g_Pads[0].layout = layout;
  }
  // One scripted press read by the next runner update.
  static void Press(uint32_t mask) {
    Input_ScriptPress(0, mask);
    Input_Update();
  }
};

TEST_F(RunnerUpdate, LeadDistanceBySpeedAndPickoffThrows) {
  struct Case {
    float speed;
    int throws;
    float lead;
  };
  const Case cases[] = {{10.0f, 2, 13.0f}, {1.0f, 3, 10.0f}, {5.0f, 0, 13.0f}};
  for (const Case& c : cases) {
    Reset();
    OnBase(1, 1);
    players_[1].runSpeed = c.speed;
    g_PitchSeq.pickoffAttempts[1] = c.throws;
    EnterState(PS_PRE_PITCH);
    Runner_Update();
    EXPECT_NEAR(g_RunnerAi[1].leadDistance, c.lead, 1e-4f) << c.speed << " " << c.throws;
    // Standing on the base, short of his lead, he steps off.
    EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_STEP_OFF);
  }
}

// The shuffles stop at the lead he chose: a longer lead only draws the
// pitcher's throws (his watch starts at 15 ft off first) and gets him picked
// off. Nor does a shuffle carry him on while the pitcher throws over.
TEST_F(RunnerUpdate, ShufflesStopAtTheChosenLead) {
  for (float speed : {5.0f, 8.0f, 10.0f}) {
    Reset();
    OnBase(1, 1);
    players_[1].runSpeed = speed;
    const float want = 10.0f + 0.6f * speed;
    EnterState(PS_PRE_PITCH);
    for (int step = 0; step < 90; ++step) StepField();
    EXPECT_LE(Dist(10, 1), want + 0.01f) << "speed " << speed;
    EXPECT_GE(Dist(10, 1), want - 1.0f) << "speed " << speed;

    // The pitcher throws over in mid-shuffle.
    g_Runners[1].task = RUNNER_TASK_OFF_BASE;
    Runner_SetTask(1, RUNNER_TASK_STEP_OFF, 0, 0.0f);
    EnterState(PS_PITCH);
    g_Ball.phase = BALL_HELD;
    g_Ball.holder = 0;
    g_Ball.pickoffInProgress = 1;
    g_PitchSeq.lastPickoffTime = g_Clock.gameTime;
    for (int step = 0; step < 6; ++step) StepField();
    EXPECT_LE(Dist(10, 1), want + 0.01f) << "speed " << speed << ", pickoff";
  }
}

TEST_F(RunnerUpdate, FullCountTwoOutsTheForcedRunnersGoWithThePitch) {
  game_.runnerOn1 = &players_[1];
  game_.runnerOn3 = &players_[3];
  OnBase(1, 1);
  OnBase(3, 3);
  game_.balls = 3;
  game_.strikes = 2;
  game_.outs = 2;
  g_Ball.phase = BALL_PITCHED;
  EnterState(PS_PITCH);
  Runner_Update();
  EXPECT_EQ(g_RunnerAi[1].stealFlag, 1);
  EXPECT_EQ(g_Runners[1].destBase, 2);
  EXPECT_EQ(g_Actors[10].pendingStart, 1) << "he goes after a short delay";
  EXPECT_EQ(g_RunnerAi[3].stealFlag, 0);
  EXPECT_EQ(g_Runners[3].destBase, 3);
}

TEST_F(RunnerUpdate, StealOfHomeCallTakesTheTrailingRunnersAlong) {
  struct Case {
    int on1, on2;
  };
  const Case cases[] = {{0, 1}, {0, 0}, {1, 1}};
  for (const Case& c : cases) {
    Reset();
    game_.runnerOn3 = &players_[3];
    OnBase(3, 3);
    if (c.on2) {
      game_.runnerOn2 = &players_[2];
      OnBase(2, 2);
    }
    if (c.on1) {
      game_.runnerOn1 = &players_[1];
      OnBase(1, 1);
    }
    Manager_SetOffensePlay(4);
    g_Ball.phase = BALL_PITCHED;
    EnterState(PS_PITCH);
    Runner_Update();
    EXPECT_EQ(g_Runners[3].destBase, 4);
    EXPECT_EQ(g_RunnerAi[3].stealFlag, 1);
    if (c.on2) {
      EXPECT_EQ(g_Runners[2].destBase, 3);
    } else {
      EXPECT_EQ(g_Runners[2].active, 0);
    }
    if (c.on1) {
      EXPECT_EQ(g_Runners[1].destBase, 2);
    }
    // Only on the first step of the pitch.
    float delay = g_Actors[12].param;
    g_Game->stateChanged = 0;
    Runner_Update();
    EXPECT_FLOAT_EQ(g_Actors[12].param, delay);
  }
  Manager_SetOffensePlay(0);
}

TEST_F(RunnerUpdate, TheBatterRunnerStartsAfterTheBoxDelay) {
  g_BatterStarted = 0;
  OnBase(0, 0, RUNNER_TASK_NONE);
  Runner_InitBatterRunner();
  Runner_ComputeForces();
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.hangTimeLeft = 3.0f;
  g_Ball.landingWind = Vec3{200.0f, 0.0f, 200.0f};
  g_Ball.landsInPark = 1;
  Runner_OnEvent(RUNNER_EVENT_IN_PLAY);
  float delay = g_Tuning[0].delayOutOfBattersBox;
  ASSERT_GT(delay, 0.0f);
  int steps = 0;
  while (g_BatterStarted == 0 && steps < 200) {
    StepField();
    ++steps;
  }
  EXPECT_NEAR(steps * kStep, delay, kStep + 1e-4f);
  EXPECT_EQ(g_RunnerState.batterStartTimer, -1.0f);
  EXPECT_EQ(g_Runners[0].destBase, 1);
  EXPECT_EQ(g_Runners[0].task, RUNNER_TASK_RUN);
  // A new batter clears the start.
  EnterState(PS_PRE_AT_BAT);
  Runner_Update();
  EXPECT_EQ(g_BatterStarted, 0);
  for (const RunnerRecord& r : g_Runners) EXPECT_EQ(r.awardedBase, 0);
}

TEST_F(RunnerUpdate, PadAdvanceRetreatAndStopWithTheTenButtonLayout) {
  HumanWithPad(LAYOUT_TEN_BUTTON);
  PutRunner(1, 1, 10.0f, 90.0f, RUNNER_TASK_OFF_BASE, 190);
  g_Ball.phase = BALL_LOOSE;
  g_Ball.battedBall = 1;
  // Button 1 with the stick up: the runner on first for second.
  Press(PAD_BUTTON1 | PAD_UP);
  Runner_Update();
  EXPECT_EQ(g_Runners[1].destBase, 2);
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_RUN);
  Input_Update();  // the release

  // He has passed second; back to first is refused while second is his
  // safe base, allowed once first is.
  PutRunner(1, 2, 70.0f, 90.0f, RUNNER_TASK_RUN, 195);
  g_Runners[1].destBase = g_Runners[1].nextBase = 3;
  g_Runners[1].safeBase = 2;
  Press(PAD_BUTTON3 | PAD_RIGHT);
  Runner_Update();
  EXPECT_EQ(g_Runners[1].destBase, 3);
  Input_Update();
  g_Runners[1].safeBase = 1;
  Press(PAD_BUTTON3 | PAD_RIGHT);
  Runner_Update();
  EXPECT_EQ(g_Runners[1].destBase, 1);
  Input_Update();

  // Stop with the stick centred names every base.
  PutRunner(2, 2, 90.0f, 30.0f, RUNNER_TASK_RUN, 195);
  g_Runners[2].destBase = g_Runners[2].nextBase = 3;
  Press(PAD_BUTTON4);
  Runner_Update();
  EXPECT_EQ(g_Runners[2].destBase, 3) << "30 ft short: he rounds it";
  EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_STOP);
}

TEST_F(RunnerUpdate, PadLeadStepsAndTheTwoButtonAllRetreat) {
  HumanWithPad(LAYOUT_TEN_BUTTON);
  OnBase(1, 1);
  OnBase(2, 2);
  EnterState(PS_PRE_PITCH);
  Press(PAD_BUTTON5);  // step off, stick centred: every runner
  Runner_Update();
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_STEP_OFF);
  EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_STEP_OFF);
  Input_Update();

  // Two buttons: before the ball is in play, button 2 with the stick right
  // sends everybody back.
  Reset();
  HumanWithPad(LAYOUT_TWO_BUTTON);
  PutRunner(1, 1, 14.0f, 90.0f, RUNNER_TASK_OFF_BASE, 190);
  OnBase(2, 2);
  g_Runners[2].safeBase = 1;
  g_Ball.phase = BALL_PITCHED;
  g_Game->playState = PS_PITCH;
  Press(PAD_BUTTON2 | PAD_RIGHT);
  Runner_Update();
  EXPECT_EQ(g_Runners[1].destBase, 1) << "off his base: back to it";
  EXPECT_EQ(g_Runners[1].task, RUNNER_TASK_RUN);
  EXPECT_EQ(g_Runners[2].destBase, 1) << "on second with first safe: back to first";

  // A dead ball or a bad pad does nothing.
  Reset();
  HumanWithPad(LAYOUT_TEN_BUTTON);
  OnBase(1, 1);
  g_Ball.phase = BALL_DEAD;
  Press(PAD_BUTTON1 | PAD_UP);
  Runner_Update();
  EXPECT_EQ(g_Runners[1].destBase, 1);
  Runner_PadBaseControl(-1);
  Runner_PadBaseControl(7);
  Runner_PadLeadControl(99);
}

// Everybody advances on a human's all-advance press; the runners run the
// bases with the real locomotion. At every step no two active runners hold
// one base, and at the end each stands one base on, the runner from third
// having scored once.
TEST_F(RunnerUpdate, AllAdvanceKeepsTheBasesLegalThroughThePlay) {
  HumanWithPad(LAYOUT_TEN_BUTTON);
  OnBase(0, 1);
  g_Runners[0].startBase = 0;
  OnBase(1, 1);
  g_Runners[1].active = 0;  // first is the batter-runner's now
  OnBase(2, 2);
  OnBase(3, 3);
  g_Ball.phase = BALL_LOOSE;
  g_Ball.battedBall = 1;
  Press(PAD_BUTTON1);  // stick centred: all advance
  int outs = game_.outs;
  for (int step = 0; step < 400; ++step) {
    Runner_Update();
    Input_Update();
    g_Clock.gameTime += kStep;
    Actor_RunTasks();
    for (int i = 0; i < ACTOR_COUNT; ++i) {
      Actor_CommitTask(i);
      // Animations end at once without models; the run cycles.
      int t = g_Actors[i].task;
      if (t != 195 && t != 216 && t != 217) Actor_AdvanceFrame(i);
      g_Actors[i].pos = g_Actors[i].anchor;
    }
    ExpectLegalBases();
    if (Runner_CountLive() == 0) break;
  }
  EXPECT_EQ(Runner_CountLive(), 0);
  EXPECT_EQ(g_Runners[0].base, 2);
  EXPECT_EQ(g_Runners[2].base, 3);
  EXPECT_EQ(g_Runners[3].active, 0);
  EXPECT_EQ(g_Runners[3].base, 4);
  EXPECT_EQ(game_.outs, outs);
  Runner_WriteBases();
  EXPECT_EQ(game_.runnerOn1, nullptr);
  EXPECT_EQ(game_.runnerOn2, &players_[0]);
  EXPECT_EQ(game_.runnerOn3, &players_[2]);
}

}  // namespace
