#include <cmath>

#include "ai/defense.h"
#include "core/task_ids.h"
#include "tests/ai/test_defense_fixture.h"

namespace {

// A human plays the field with pad 0 on the keyboard layout: jump 0x20,
// switch 0x10; direction scheme throw 0x20, run to a base 0x10, chase a
// runner 0x40.
class HumanFieldingTest : public DefenseTest {
 protected:
  void SetUp() override {
    DefenseTest::SetUp();
    TeamGame* t = g_Game->fieldingTeam;
    t->humanControl = 1;
    t->padIndex = 0;
    g_Pads[0].layout = LAYOUT_KEYBOARD;
    g_Game->playState = PS_PITCH;
    g_Game->stateChanged = 0;
  }

  // The pad shows exactly these bits as newly pressed and held.
  static VirtualPad* Pad(uint32_t bits) {
    Input_ScriptHold(0, 0);
    Input_Update();
    Input_ScriptHold(0, bits);
    Input_Update();
    return &g_Pads[0];
  }

  // The ball carrier holds the ball, standing at (x, z).
  static void Holds(int f, float x, float z) {
    Put(f, x, z);
    Actor_SetTask(f, TASK_READY_BALL);
    g_FielderAi.ballCarrier = f;
    g_Ball.phase = BALL_HELD;
    g_Ball.holder = f;
    g_Ball.fielded = 1;
  }

  // The ball carrier goes for a ball in the air.
  static void Chases(int f, float x, float z) {
    Put(f, x, z);
    Actor_SetTask(f, TASK_READY);
    g_FielderAi.ballCarrier = f;
    g_FielderAi.decisionTime = g_Clock.gameTime;
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.fielded = 0;
    g_Ball.touchedGround = 1;
  }
};

// --- buttons and bases ----------------------------------------------------------

TEST_F(HumanFieldingTest, ButtonMasksByLayout) {
  // The two-button pad has no chase button and no base-scheme run or chase.
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_CHASE_RUNNER, LAYOUT_TWO_BUTTON), 0u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_BASE_RUN_TO_BASE, LAYOUT_TWO_BUTTON), 0u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_BASE_CHASE_RUNNER, LAYOUT_TWO_BUTTON), 0u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_THROW_THIRD, LAYOUT_TWO_BUTTON), 0u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_SWITCH, LAYOUT_FOUR_BUTTON), 0xa0u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_THROW_SECOND, LAYOUT_SIDEWINDER), 0x100u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_BASE_RUN_TO_BASE, LAYOUT_XTERMINATOR), 0x200000u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_JUMP_DIVE, 8), 0u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_JUMP_DIVE, -1), 0u);
  EXPECT_EQ(Defense_PadMask(PAD_ACTION_COUNT, 0), 0u);
}

TEST_F(HumanFieldingTest, PadBaseOfStraightDirections) {
  const int expect[9] = {-2, 2, -2, 3, -1, 1, -2, 0, -2};
  for (int zone = 0; zone < 9; ++zone) {
    if (expect[zone] == -2) continue;
    int diagonal = 9, other = 9;
    EXPECT_EQ(Defense_PadBase(zone, &diagonal, &other), expect[zone]) << zone;
    EXPECT_EQ(diagonal, 0) << zone;
  }
  EXPECT_EQ(Defense_PadBase(9, nullptr, nullptr), -1);
  EXPECT_EQ(Defense_PadBase(-1, nullptr, nullptr), -1);
}

TEST_F(HumanFieldingTest, PadBaseOfDiagonalsFollowsTheRunners) {
  struct Case {
    int zone;
    int base, nextBase, task;  // one runner in slot 1; task 0: none running
    int answer, other;
  } cases[] = {
      {0, 0, 0, 0, 3, 2},  // nobody running: the higher base
      {0, 1, 2, 1, 2, 3},  // the runner from first heads for second
      {0, 2, 3, 1, 3, 2},
      {0, 2, 2, 1, 2, 3},  // running back to second
      {0, 1, 2, 0, 3, 2},  // not running: ignored
      {2, 0, 1, 1, 1, 2},
      {2, 1, 2, 1, 2, 1},
      {6, 3, 4, 1, 4, 3},  // third or home: the runner from third goes home
      {6, 2, 3, 1, 3, 4},
      {8, 0, 1, 1, 1, 4},
      {8, 3, 4, 1, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.zone << " runner " << c.base << "->" << c.nextBase);
    g_Runners[1] = RunnerRecord{};
    if (c.task != 0 || c.base != 0) Runner(1, 45, 45, c.base, c.nextBase, c.nextBase, c.task);
    int diagonal = 0, other = -9;
    EXPECT_EQ(Defense_PadBase(c.zone, &diagonal, &other), c.answer);
    EXPECT_EQ(diagonal, 1);
    EXPECT_EQ(other, c.other);
  }
}

TEST_F(HumanFieldingTest, AutoThrowBaseGoesAfterTheRunnerCaughtOffBase) {
  Put(5, 88.0f, 5.0f);
  EXPECT_EQ(Defense_AutoThrowBase(5), 3);  // nobody loose: the nearest base
  g_Ball.battedBall = 1;
  EXPECT_EQ(Defense_AutoThrowBase(5), 1);  // a batted ball goes to first
  g_Ball.battedBall = 0;

  Runner(2, 90, 45, 2, 3, 3, 1);  // between second and third, running on
  EXPECT_EQ(Defense_AutoThrowBase(5), 3);
  g_Runners[2].destBase = 2;      // heading back
  EXPECT_EQ(Defense_AutoThrowBase(5), 2);
  // A runner heading on anywhere comes before one heading back.
  Runner(1, 45, 90, 1, 2, 2, 1);
  EXPECT_EQ(Defense_AutoThrowBase(5), 2);
  g_Runners[1].active = 0;
  g_Runners[2].task = 0;          // standing off the base
  EXPECT_EQ(Defense_AutoThrowBase(5), 3);
  Put(ACTOR_BATTER + 2, 90, 90);  // back on second
  EXPECT_EQ(Defense_AutoThrowBase(5), 3);
  Runner(0, 0, 40, 0, 1, 1, 0);   // the batter-runner halfway up the line
  EXPECT_EQ(Defense_AutoThrowBase(5), 1);
}

// --- steering -----------------------------------------------------------------

TEST_F(HumanFieldingTest, SteeringRunsTheFielderTowardTheDirection) {
  struct Case {
    uint32_t dirs;
    float dx, dz;
  } cases[] = {
      {PAD_UP, 0, 50}, {PAD_LEFT, 50, 0}, {PAD_RIGHT, -50, 0}, {PAD_DOWN, 0, -50},
      {PAD_UP | PAD_LEFT, 35.355f, 35.355f}, {PAD_DOWN | PAD_RIGHT, -35.355f, -35.355f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dirs);
    Chases(7, 200, 200);
    g_Actors[7].nextTask = TASK_NONE;
    Defense_HumanSteer(7, Pad(c.dirs));
    EXPECT_EQ(g_Actors[7].nextTask, TASK_FIELDER_RUN);
    EXPECT_NEAR(Actor_GetTargetPos(7)->x, 200 + c.dx, 0.1f);
    EXPECT_NEAR(Actor_GetTargetPos(7)->z, 200 + c.dz, 0.1f);
    EXPECT_NEAR(g_HumanFielding.steerX, 200 + c.dx, 0.1f);
  }
}

TEST_F(HumanFieldingTest, SteeringStopsARunWhenTheStickIsLetGo) {
  Chases(7, 200, 200);
  Actor_SetTask(7, TASK_FIELDER_RUN);
  g_Actors[7].nextTask = TASK_NONE;
  Defense_HumanSteer(7, Pad(0));
  EXPECT_TRUE(g_Actors[7].nextTask == TASK_CROUCH || g_Actors[7].nextTask == TASK_RELAXED);
  EXPECT_EQ(g_HumanFielding.steerX, 200.0f);
}

TEST_F(HumanFieldingTest, SteeringDoesNotRunIntoTheWall) {
  float fence = Ballpark_FenceDistance(45.0f);
  for (float inside : {2.0f, 12.0f}) {
    SCOPED_TRACE(inside);
    float r = (fence - inside) / std::sqrt(2.0f);
    Chases(7, r, r);
    Actor_SetHeading(7, 45.0f);
    g_Actors[7].nextTask = TASK_NONE;
    Defense_HumanSteer(7, Pad(PAD_UP | PAD_LEFT));  // straight at the wall
    EXPECT_EQ(g_Actors[7].nextTask, inside > 5.0f ? 111 : 0);
  }
}

TEST_F(HumanFieldingTest, NoSteeringDuringAWindupOrABusyTask) {
  Chases(7, 200, 200);
  g_Ball.inWindup = 1;
  g_Actors[7].nextTask = TASK_NONE;
  Defense_HumanSteer(7, Pad(PAD_UP));
  EXPECT_EQ(g_Actors[7].nextTask, TASK_NONE);
  g_Ball.inWindup = 0;
  Actor_SetTask(7, TASK_DIVE);  // diving
  Defense_HumanSteer(7, Pad(PAD_UP));
  EXPECT_EQ(g_Actors[7].nextTask, TASK_NONE);
  Defense_HumanSteer(-1, Pad(PAD_UP));
  Defense_HumanSteer(7, nullptr);
}

// --- chasing the ball -----------------------------------------------------------

TEST_F(HumanFieldingTest, JumpWithoutDirectionDiveWithOne) {
  Chases(7, 200, 200);
  Defense_HumanChaseControl(Pad(0x20));
  EXPECT_EQ(g_Actors[7].nextTask, TASK_JUMP);
  Chases(7, 200, 200);
  Defense_HumanChaseControl(Pad(0x20 | PAD_UP));
  EXPECT_EQ(g_Actors[7].nextTask, TASK_DIVE);  // the ball has been on the ground
  Chases(7, 200, 200);
  Actor_SetTask(7, TASK_CATCH_LOW);  // catching: no jump
  g_Actors[7].nextTask = TASK_NONE;
  Defense_HumanChaseControl(Pad(0x20));
  EXPECT_EQ(g_Actors[7].nextTask, TASK_NONE);
}

TEST_F(HumanFieldingTest, ForwardDiveOnlyForACatcherOrAFielderComingIn) {
  int forward[2] = {0, 0};
  for (int f : {1, 7}) {
    for (int seed = 1; seed <= 40; ++seed) {
      Random_SetSeed(RANDOM_GAME, seed * 977);
      Chases(f, f == 1 ? -5.0f : 200.0f, f == 1 ? -5.0f : 200.0f);
      Actor_SetHeading(f, 20.0f);
      g_Ball.touchedGround = 0;
      Defense_HumanChaseControl(Pad(0x20 | PAD_UP));
      int t = g_Actors[f].nextTask;
      ASSERT_TRUE(t == 120 || t == 136) << t;
      if (t == 120) ++forward[f == 1 ? 0 : 1];
    }
  }
  EXPECT_GT(forward[0], 20);  // the catcher: four times in five
  EXPECT_LT(forward[0], 40);
  EXPECT_EQ(forward[1], 0);   // facing away from home
}

TEST_F(HumanFieldingTest, SwitchHandsTheChaseOverOnlyAfterTheDecisionTime) {
  DefenseSpot lf = Defense_GetSpot(6);
  g_Ball.landingWind = Vec3{lf.x + 5, 0, lf.z};
  g_Ball.position = Vec3{40, 50, 40};
  Chases(7, Defense_GetSpot(7).x, Defense_GetSpot(7).z);
  g_FielderAi.decisionTime = g_Clock.gameTime + 0.3f;
  Defense_HumanChaseControl(Pad(0x10));
  EXPECT_EQ(Fielder_GetBallCarrier(), 7);
  g_Clock.gameTime += 0.3f;
  Defense_HumanChaseControl(Pad(0x10));
  EXPECT_EQ(Fielder_GetBallCarrier(), 6);
}

// --- with the ball --------------------------------------------------------------

TEST_F(HumanFieldingTest, RunToTheBaseOfTheDirectionThenSteerAgain) {
  DefenseSpot ss = Defense_GetSpot(5);
  Holds(5, ss.x, ss.z);
  Defense_HumanThrowControl(Pad(0x10 | PAD_RIGHT));  // right: first base
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_TO_BASE);
  EXPECT_EQ(g_Actors[5].nextTask, TASK_FIELDER_RUN);
  EXPECT_EQ(Actor_GetTargetPos(5)->x, 0.0f);
  EXPECT_EQ(Actor_GetTargetPos(5)->z, 90.0f);

  // Holding the same direction keeps him on his way...
  Input_Update();
  Defense_HumanThrowControl(&g_Pads[0]);
  EXPECT_EQ(Actor_GetTargetPos(5)->z, 90.0f);
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_TO_BASE);
  // ...a new one takes over the steering.
  Input_ScriptHold(0, PAD_RIGHT | PAD_UP);
  Input_Update();
  Defense_HumanThrowControl(&g_Pads[0]);
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_STEERING);
  EXPECT_NE(Actor_GetTargetPos(5)->z, 90.0f);
}

TEST_F(HumanFieldingTest, RunToTheNearestBaseOrStayWhenAlreadyThere) {
  Holds(5, 80.0f, 84.0f);
  Defense_HumanThrowControl(Pad(0x10));  // no direction: the nearest base
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_TO_BASE);
  EXPECT_EQ(Actor_GetTargetPos(5)->x, 90.0f);
  EXPECT_EQ(Actor_GetTargetPos(5)->z, 90.0f);

  Holds(5, 90.0f, 90.0f);
  g_Actors[5].nextTask = TASK_NONE;
  Defense_HumanThrowControl(Pad(0x10));
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_STEERING);
  EXPECT_NE(g_Actors[5].nextTask, TASK_FIELDER_RUN);
}

TEST_F(HumanFieldingTest, ChaseTheNearestRunnerUntilHeIsOff) {
  Holds(5, 70.0f, 80.0f);
  Runner(1, 45, 90, 1, 2, 2, 1);  // between first and second
  Runner(3, 90, 30, 3, 4, 4, 1);  // on his way home
  Defense_HumanThrowControl(Pad(0x40));  // no direction: the runner nearest him
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_CHASE_RUNNER);
  EXPECT_EQ(g_HumanFielding.chasedRunner, ACTOR_BATTER + 1);
  EXPECT_EQ(g_Actors[5].nextTask, TASK_FIELDER_RUN);
  EXPECT_EQ(Actor_GetTargetPos(5)->x, 45.0f);

  Put(ACTOR_BATTER + 1, 60, 90);
  Input_Update();
  Defense_HumanThrowControl(&g_Pads[0]);
  EXPECT_EQ(Actor_GetTargetPos(5)->x, 60.0f);
  g_Runners[1].active = 0;
  Input_Update();
  Defense_HumanThrowControl(&g_Pads[0]);
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_STEERING);

  // With a direction: the runner nearest that base.
  Holds(5, 70.0f, 80.0f);
  Runner(1, 45, 90, 1, 2, 2, 1);
  Defense_HumanThrowControl(Pad(0x40 | PAD_DOWN));
  EXPECT_EQ(g_HumanFielding.chasedRunner, ACTOR_BATTER + 3);
}

TEST_F(HumanFieldingTest, ThrowWithNoDirectionOnAGroundBallGoesToFirst) {
  DefenseSpot ss = Defense_GetSpot(5);
  Holds(5, ss.x, ss.z);
  Put(2, 0.0f, 90.0f);  // the first baseman on the bag
  g_Ball.battedBall = 1;
  g_CarrierRunning = HUMAN_FIELDER_TO_BASE;
  g_HumanFielding.prevHeld = 0;
  Defense_HumanThrowControl(Pad(0x20));
  EXPECT_EQ(g_FielderAi.throwReceiver, 2);
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_STEERING);
}

TEST_F(HumanFieldingTest, NothingIsThrownWhileTheBallIsNotHeld) {
  DefenseSpot ss = Defense_GetSpot(5);
  Holds(5, ss.x, ss.z);
  g_Ball.phase = BALL_THROWN;
  g_FielderAi.throwReceiver = -1;
  Defense_HumanThrowControl(Pad(0x20 | 0x10 | 0x40));
  EXPECT_EQ(g_FielderAi.throwReceiver, -1);
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_STEERING);
  g_FielderAi.ballCarrier = -1;
  Defense_HumanThrowControl(Pad(0x20));
  Defense_HumanChaseControl(Pad(0x20));
  Defense_HumanThrowControl(nullptr);
  Defense_HumanChaseControl(nullptr);
}

// --- through the per-step driver -----------------------------------------------

TEST_F(HumanFieldingTest, TheDriverHandsThePadToTheRightControl) {
  // Before the ball is fielded the pad steers the chaser.
  Chases(7, 200, 200);
  Pad(PAD_UP);
  g_Ball.phase = BALL_DEAD;  // a foul still being chased
  g_Ball.deadReason = BALL_DEAD_FOUL;
  Defense_Update(g_Game);
  EXPECT_EQ(g_Defense.activePad, 0);
  EXPECT_EQ(Actor_GetTargetPos(7)->z, 250.0f);

  // Automatic fielding leaves the chase to the computer.
  g_Game->fieldingTeam->controlSettings[CTRL_AUTO_FIELDING] = 1;
  Chases(7, 200, 200);
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_FOUL;
  Pad(PAD_UP);
  Defense_Update(g_Game);
  EXPECT_EQ(Actor_GetTargetPos(7)->z, 200.0f);

  // A walk is no play for the fielders; nor is a side the computer plays.
  g_Game->fieldingTeam->controlSettings[CTRL_AUTO_FIELDING] = 0;
  Chases(7, 200, 200);
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_WALK;
  Pad(PAD_UP);
  Defense_Update(g_Game);
  EXPECT_EQ(g_Defense.activePad, -1);
  EXPECT_EQ(Actor_GetTargetPos(7)->z, 200.0f);
  g_Ball.deadReason = BALL_DEAD_FOUL;
  g_Game->fieldingTeam->humanControl = 0;
  Pad(PAD_UP);
  Defense_Update(g_Game);
  EXPECT_EQ(Actor_GetTargetPos(7)->z, 200.0f);
  g_Game->fieldingTeam->humanControl = 1;
  g_Game->fieldingTeam->padIndex = 7;  // no such pad
  Pad(PAD_UP);
  Defense_Update(g_Game);
  EXPECT_EQ(g_Defense.activePad, -1);
}

}  // namespace
