/*
 * Checks the computer batter in two halves: the plan that Batter_CpuSwingPlan() writes for a given
 * time to the plate, and the pad that Batter_CpuPad() makes for the ordinary swing and bunt code
 * to read. The plan rests on the decision in g_PBSwing, the contact plan, the called play, the
 * count and the pitch target, so tests set what they need before planning. Random results are
 * checked by range, by number or by share over many draws.
 */
#include "core/batter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/core/test_batter_fixture.h"

namespace {

// Seconds by which a swing must start before the ball arrives. The on-time start, called s0 below,
// is now + T - kLead: with T = 0.5 it lies 0.31667 s ahead.
constexpr float kLead = 0.18333f;
// Half the width of the contact window around s0; a planned miss by timing must be at least this
// far off.
constexpr float kMiss = 0.0458325f;

// Gives the batting team to the computer and aims the pitch where a contact plan picks the middle
// row, straight. Location code 6 is neither of the two codes that rule out a check swing.
class BatterCpuTest : public BatterTest {
 public:
  void SetUp() override {
    BatterTest::SetUp();
    g_Game->battingTeam->humanControl = 0;
    g_PitchSeq.locationCode = 6;
    g_PitchInput.targetX = 0.0f;
    g_PitchInput.targetHeight = 3.0f;
  }
  // A new at-bat up to the pitcher's set: PreAtBat, Menus, then PrePitch.
  void ToPrePitch() {
    Enter(PS_PRE_AT_BAT);
    StepOnce();
    Enter(PS_MENUS);
    StepOnce();
    Enter(PS_PRE_PITCH);
  }
  // The tests use three pairs: 1, 1 plans contact, 1, 0 plans a swing that misses, and 0, 0 is a
  // take, which can still turn into a check swing.
  void Decide(int swing, int willSwing) {
    g_PBSwing.cpuSwingDecision = swing;
    g_PBSwing.cpuWillSwing = willSwing;
  }
};

// ---------------------------------------------------------------------------
// The swing plan.

TEST_F(BatterCpuTest, TakeWithTwoStrikesAndNoBallsAlwaysChecks) {
  g_Game->strikes = 2;
  g_Game->balls = 0;
  Decide(0, 0);
  for (int i = 0; i < 200; ++i) {
    float now = g_Clock.gameTime, T = 0.5f;
    Batter_CpuSwingPlan(T);
    ASSERT_EQ(g_Batter.cpuCheckSwing, 1);
    float s0 = now + T - kLead;
    // A check swing starts on time or up to 0.2 s early, never late. With T = 0.5 that is between
    // 0.11667 and 0.31667 s from now.
    EXPECT_LE(g_Batter.cpuSwingTime, s0 + 1e-4f);
    EXPECT_GE(g_Batter.cpuSwingTime, s0 - 0.2f - 1e-4f);
  }
}

TEST_F(BatterCpuTest, NoCheckSwingAtAPitchoutOrIntentionalBall) {
  // At two strikes a check swing is otherwise likely, 0.7 even with three balls, so fifty draws
  // without one point to the location code.
  g_Game->strikes = 2;
  Decide(0, 0);
  for (int code : {0, 1}) {
    g_PitchSeq.locationCode = code;
    for (int i = 0; i < 50; ++i) {
      Batter_CpuSwingPlan(0.5f);
      EXPECT_EQ(g_Batter.cpuCheckSwing, 0) << code;
    }
  }
}

TEST_F(BatterCpuTest, CheckSwingChanceByCount) {
  struct Case {
    int strikes, balls;
    float chance;
  } cases[] = {{0, 3, 0.1f}, {1, 0, 0.67f}, {0, 0, 0.34f}, {2, 3, 0.7f}, {5, 9, 0.7f}};
  Decide(0, 0);
  for (const Case& c : cases) {
    g_Game->strikes = c.strikes;
    g_Game->balls = c.balls;
    int n = 4000, hits = 0;
    for (int i = 0; i < n; ++i) {
      Batter_CpuSwingPlan(0.5f);
      hits += g_Batter.cpuCheckSwing;
    }
    // Four standard deviations of a binomial share.
    float sd = std::sqrt(c.chance * (1.0f - c.chance) / n);
    // For a chance of 0.34 over 4000 draws one deviation is about 0.0075, so the share may be off
    // by about 0.03.
    EXPECT_NEAR(static_cast<float>(hits) / n, c.chance, 4.0f * sd) << c.strikes << "-" << c.balls;
  }
}

TEST_F(BatterCpuTest, PlannedContactTimesTheSwingBySpray) {
  // The offset is (angle - 45) * 0.002037 * 0.5 for a left-handed batter, with the sign turned for
  // a right-handed one. At 15 degrees the left-hander starts about 0.0306 s early and the
  // right-hander as much late.
  struct Case {
    float angle;
    int left;
    float offset;  // swing time - s0
  } cases[] = {
      {45.0f, 1, 0.0f},
      {15.0f, 1, -30.0f * 0.002037f * 0.5f},
      {15.0f, 0, 30.0f * 0.002037f * 0.5f},
      {85.0f, 1, 40.0f * 0.002037f * 0.5f},
      {85.0f, 0, -40.0f * 0.002037f * 0.5f},
  };
  Decide(1, 1);
  for (const Case& c : cases) {
    g_Batter.leftHanded = c.left;
    PB_SetContactPlan(c.angle, 3, 0);
    float now = g_Clock.gameTime, T = 0.6f;
    Batter_CpuSwingPlan(T);
    EXPECT_NEAR(g_Batter.cpuSwingTime - (now + T - kLead), c.offset, 1e-4f) << c.angle << " " << c.left;
    EXPECT_EQ(g_Batter.cpuCheckSwing, 0);
  }
}

TEST_F(BatterCpuTest, PlannedContactRowAndDirectionFromThePitch) {
  // Here y' is the target height minus 3.0, and x' is targetX scaled up, so 0.6 passes the 0.75
  // limit while 0.5 doesn't. A ball meant for the air needs a lower pitch to get the bottom row
  // and reaches the top row sooner than a ground ball.
  struct Case {
    float x, height;
    int air, row, direction;
  } cases[] = {
      {0.0f, 3.0f, 0, 1, 2},
      {0.0f, 2.2f, 0, 2, 2},   // y' -0.8: low on the ground
      {0.0f, 2.2f, 1, 1, 2},   // but not in the air
      {0.0f, 1.9f, 1, 2, 2},   // y' -1.1 in the air
      {0.0f, 3.6f, 1, 0, 2},   // y' 0.6 in the air
      {0.0f, 3.6f, 0, 1, 2},   // but not on the ground
      {0.0f, 3.8f, 0, 0, 2},
      {-0.6f, 3.0f, 0, 1, 1},  // x' below -0.75
      {0.6f, 3.0f, 0, 1, 0},   // x' above 0.75
      {0.5f, 3.0f, 0, 1, 2},
  };
  Decide(1, 1);
  for (const Case& c : cases) {
    g_PitchInput.targetX = c.x;
    g_PitchInput.targetHeight = c.height;
    PB_SetContactPlan(45.0f, 7, c.air);
    Batter_CpuSwingPlan(0.5f);
    EXPECT_EQ(g_Batter.swingRow, c.row) << c.x << " " << c.height << " " << c.air;
    EXPECT_EQ(g_Batter.swingDirection, c.direction) << c.x << " " << c.height << " " << c.air;
    EXPECT_EQ(g_PBSwing.swingRow, c.row);
  }
}

TEST_F(BatterCpuTest, BuntCallPlansRowAndDirectionWithoutSwingTime) {
  // An angle below 45 degrees gives direction 1 to a right-handed batter and one above gives 0; a
  // left-handed batter gets them exchanged. Exactly 45 is straight, direction 2, for him.
  struct Case {
    float height, angle;
    int left, row, direction;
  } cases[] = {
      {2.2f, 20.0f, 0, 2, 1},
      {3.75f, 20.0f, 1, 0, 0},  // exchanged for a left-handed batter
      {3.0f, 70.0f, 0, 1, 0},
      {3.0f, 70.0f, 1, 1, 1},
      {3.0f, 45.0f, 1, 1, 2},
  };
  Manager_SetOffensePlay(PLAY_SACRIFICE_BUNT);
  Decide(1, 1);
  for (const Case& c : cases) {
    g_Batter.leftHanded = c.left;
    g_PitchInput.targetHeight = c.height;
    PB_SetContactPlan(c.angle, 13, 0);
    // A marker value: finding it unchanged proves that a bunt plan leaves the swing time alone.
    g_Batter.cpuSwingTime = -7.0f;
    Batter_CpuSwingPlan(0.5f);
    EXPECT_EQ(g_Batter.swingRow, c.row) << c.height << " " << c.angle;
    EXPECT_EQ(g_Batter.swingDirection, c.direction) << c.height << " " << c.angle;
    EXPECT_FLOAT_EQ(g_Batter.cpuSwingTime, -7.0f);
  }
}

TEST_F(BatterCpuTest, PlannedMissByTimingStaysOutOfTheContactWindow) {
  Decide(1, 0);
  g_PitchInput.targetHeight = 3.2f;  // in the zone: a miss by timing only
  g_Ball.plateRatio = 1.3f;
  int early = 0, late = 0;
  for (int i = 0; i < 500; ++i) {
    float now = g_Clock.gameTime, T = 0.5f, step = g_Clock.frameStep;
    Batter_CpuSwingPlan(T);
    float s0 = now + T - kLead, t = g_Batter.cpuSwingTime;
    // A miss falls either before s0 - kMiss, but no sooner than two steps from now, or from s0 +
    // kMiss to 0.16 s after that.
    ASSERT_GE(std::fabs(t - s0), kMiss - 1e-4f);
    EXPECT_GE(t, now + 2.0f * step - 1e-4f);
    EXPECT_LE(t, s0 + kMiss + 0.16f + 1e-4f);
    EXPECT_EQ(g_Batter.swingRow, 1);  // the right height
    if (t < s0) early++;
    else late++;
  }
  EXPECT_GT(early, 100);
  EXPECT_GT(late, 100);
}

TEST_F(BatterCpuTest, PlannedMissOnlyLateWhenThereIsNoRoomBefore) {
  Decide(1, 0);
  g_Ball.plateRatio = 1.3f;
  for (int i = 0; i < 100; ++i) {
    // With T = 0.2 the on-time start is only 0.01667 s ahead, so an early miss would have to start
    // before the present moment.
    float now = g_Clock.gameTime, T = 0.2f;  // s0 - window is before now + 2 steps
    Batter_CpuSwingPlan(T);
    EXPECT_GT(g_Batter.cpuSwingTime, now + T - kLead + kMiss - 1e-4f);
  }
}

TEST_F(BatterCpuTest, PlannedMissOfAHighPitch) {
  Decide(1, 0);
  g_PitchInput.targetHeight = 4.5f;  // right row 0
  int byHeight = 0, byTiming = 0;
  for (int i = 0; i < 400; ++i) {
    float now = g_Clock.gameTime, T = 0.5f;
    Batter_CpuSwingPlan(T);
    float s0 = now + T - kLead, t = g_Batter.cpuSwingTime;
    int row = g_Batter.swingRow;
    // A start exactly on time means that the miss was planned by height, so the row must differ
    // from the right one, 0.
    if (std::fabs(t - s0) < 1e-5f) {
      byHeight++;
      EXPECT_TRUE(row == 1 || row == 2) << row;  // swung on time at the wrong height
    } else {
      byTiming++;
      EXPECT_GE(std::fabs(t - s0), kMiss - 1e-4f);
    }
    EXPECT_GE(g_Batter.swingDirection, 0);
    EXPECT_LE(g_Batter.swingDirection, 2);
  }
  EXPECT_GT(byHeight, 120);
  EXPECT_GT(byTiming, 120);
}

TEST_F(BatterCpuTest, BadTimeToPlateDoesNotPoisonThePlan) {
  Decide(1, 1);
  PB_SetContactPlan(45.0f, 3, 0);
  // Comparisons such as < and >= with a NaN are false, so a swing time that took it over would
  // never come due.
  Batter_CpuSwingPlan(std::nanf(""));
  EXPECT_TRUE(std::isfinite(g_Batter.cpuSwingTime));
}

// ---------------------------------------------------------------------------
// The synthetic pad on the field.

TEST_F(BatterCpuTest, PadIsEmptyBeforeThePitch) {
  Decide(1, 1);
  // The swing is already due, so the play state must be what keeps the pad empty.
  g_Batter.cpuSwingTime = 0.0f;
  for (int state : {PS_PRE_AT_BAT, PS_MENUS}) {
    g_Game->playState = state;
    VirtualPad* pad = Batter_CpuPad();
    EXPECT_EQ(pad->pressed, 0u);
    EXPECT_EQ(pad->held, 0u);
    EXPECT_EQ(pad->layout, LAYOUT_TEN_BUTTON);
  }
}

TEST_F(BatterCpuTest, PlannedSwingPressesAtItsTimeAndHolds) {
  ToPitch();
  Decide(1, 1);
  PB_SetContactPlan(45.0f, 3, 0);
  float T = 0.5f;
  Batter_CpuSwingPlan(T);
  float swingAt = g_Batter.cpuSwingTime;
  // Stops just short of the planned time, with 0.001 s of slack for rounding; none of these steps
  // may start the swing.
  while (g_Clock.gameTime < swingAt - 0.001f) {
    StepOnce();
    ASSERT_EQ(g_PitchInput.swinging, 0);
  }
  StepOnce();
  ASSERT_EQ(g_PitchInput.swinging, 1);
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), 16 + 4);  // middle row, straight
  // Ten steps are about 0.33 s, longer than the commit time, so the pad has to keep the button
  // down for swingFlag to be set.
  Steps(10);
  EXPECT_EQ(g_PitchInput.swingFlag, 1);
  EXPECT_EQ(g_PitchInput.checkSwing, 0);
}

TEST_F(BatterCpuTest, PlannedCheckSwingIsChecked) {
  ToPitch();
  g_Game->strikes = 2;
  Decide(0, 0);
  Batter_CpuSwingPlan(0.5f);
  ASSERT_EQ(g_Batter.cpuCheckSwing, 1);
  // The step limit keeps the loop from running forever if the press never comes.
  for (int i = 0; i < 30 && g_PitchInput.swinging == 0; ++i) StepOnce();
  ASSERT_EQ(g_PitchInput.swinging, 1);
  // No script lets go here: the computer's own pad must release the button early enough for the
  // swing to be checked.
  Steps(8);
  EXPECT_EQ(g_PitchInput.checkSwing, 1);
  EXPECT_EQ(g_PitchInput.swingFlag, 0);
  EXPECT_FLOAT_EQ(g_PitchInput.swingStartTime, 0.0f);
}

TEST_F(BatterCpuTest, SacrificeShownThenPulledBackOnATake) {
  Manager_SetOffensePlay(PLAY_SACRIFICE_BUNT);
  ToPrePitch();
  Ready();
  Decide(0, 0);
  StepOnce();
  EXPECT_EQ(g_Batter.bunting, 1);
  EXPECT_EQ(Batter_LastSwingWasBunt(), 1);
  EXPECT_EQ(g_PitchInput.humanBunt, 0);  // a computer bunt is not the human's
  StepOnce();
  // Although the decision is a take, he must stay squared until the ball is released.
  EXPECT_EQ(Actor_GetAnimReverse(ACTOR_BATTER), 0);
  // The pitch is out of the hand: he pulls back.
  Enter(PS_PITCH);
  g_Ball.phase = BALL_PITCHED;
  g_Ball.released = 1;
  StepOnce();
  EXPECT_EQ(Actor_GetAnimReverse(ACTOR_BATTER), 1);
}

// A batter still settling into his stance (tasks 1-5) cannot square around
// yet; the computer keeps pressing until he does, so the called bunt is
// shown and the offer is a bunt.
TEST_F(BatterCpuTest, SacrificeSquaresAroundOnceTheStanceIsTaken) {
  Manager_SetOffensePlay(PLAY_SACRIFICE_BUNT);
  ToPrePitch();
  Decide(0, 0);
  for (int task = 1; task <= 5; ++task) {
    Actor_SetTask(ACTOR_BATTER, task);
    g_Actors[ACTOR_BATTER].nextTask = task;
    StepOnce();
    EXPECT_EQ(g_Batter.bunting, 0) << "task " << task;
  }
  Ready();
  StepOnce();
  EXPECT_EQ(g_Batter.bunting, 1);
  EXPECT_EQ(Batter_LastSwingWasBunt(), 1);
  // Squared: held, no longer pressed.
  VirtualPad* pad = Batter_CpuPad();
  EXPECT_EQ(pad->pressed, 0u);
  EXPECT_NE(pad->held, 0u);
}

TEST_F(BatterCpuTest, SqueezeSquaresAroundOnlyAfterTheRelease) {
  Manager_SetOffensePlay(PLAY_SQUEEZE);
  ToPrePitch();
  Ready();
  Decide(1, 1);
  Steps(3);
  EXPECT_EQ(g_Batter.bunting, 0);
  Enter(PS_PITCH);
  g_Ball.phase = BALL_PITCHED;
  // The pitched phase alone isn't enough; the released flag has to be set as well.
  g_Ball.released = 0;
  Ready();
  StepOnce();
  EXPECT_EQ(g_Batter.bunting, 0);
  g_Ball.released = 1;
  // Ready() is called again because a step in Pitch may have moved him on to the take task, and
  // the bunt should start from the ready pose.
  Ready();
  StepOnce();
  EXPECT_EQ(g_Batter.bunting, 1);
  // Held, not pressed again.
  VirtualPad* pad = Batter_CpuPad();
  EXPECT_EQ(pad->pressed, 0u);
  EXPECT_EQ(pad->held, 0x80u);
}

TEST_F(BatterCpuTest, ButcherBoyShowsBuntThenPullsBackASecondIntoThePitch) {
  // The team belongs to a human who only manages, with the computer set to bat, so the pad still
  // comes from the computer.
  g_Game->battingTeam->humanControl = 1;
  g_Game->battingTeam->manageOnly = 1;
  g_Game->battingTeam->controlSettings[CTRL_CPU_BATS] = 1;
  Menu_SetOrders(0x100);
  g_Game->playState = PS_PRE_PITCH;
  g_Ball.phase = BALL_HELD;
  VirtualPad* pad = Batter_CpuPad();
  EXPECT_EQ(pad->pressed, 0x80u);
  EXPECT_EQ(pad->held, 0x80u);
  // The first call gives the press and the second only the hold, so a single press squares him
  // around.
  pad = Batter_CpuPad();
  EXPECT_EQ(pad->pressed, 0u);
  EXPECT_EQ(pad->held, 0x80u);
  // The pitched phase begins: a second until the pull-back.
  g_Ball.phase = BALL_PITCHED;
  float start = g_Clock.gameTime;
  pad = Batter_CpuPad();
  EXPECT_FLOAT_EQ(g_Batter.cpuButcherTime, start + 1.0f);
  g_Game->playState = PS_PITCH;
  // The two times lie on either side of the pull-back, 0.9 s and 1.05 s after the pitched phase
  // was first seen.
  g_Clock.gameTime = start + 0.9f;
  EXPECT_EQ(Batter_CpuPad()->held, 0x80u);
  g_Clock.gameTime = start + 1.05f;
  EXPECT_EQ(Batter_CpuPad()->held, 0u);
  // Without the order the batter does not show bunt.
  Menu_SetOrders(0);
  // The sequence is put back to its beginning, so that only the missing order keeps the button up.
  g_Batter.cpuButcherStage = 0;
  g_Game->playState = PS_PRE_PITCH;
  g_Ball.phase = BALL_HELD;
  EXPECT_EQ(Batter_CpuPad()->held, 0u);
}

TEST_F(BatterCpuTest, MenusEntryClearsThePlan) {
  // Leftovers of an earlier pitch: any that outlived Menus could make the batter act on an old
  // plan at the next one.
  Decide(1, 1);
  g_Batter.cpuCheckSwing = 1;
  g_Batter.cpuBuntShown = 1;
  g_Batter.cpuSwingPressed = 1;
  Enter(PS_MENUS);
  Batter_Update();
  EXPECT_EQ(g_PBSwing.cpuSwingDecision, 0);
  EXPECT_EQ(g_PBSwing.cpuWillSwing, 0);
  EXPECT_EQ(g_Batter.cpuCheckSwing, 0);
  EXPECT_EQ(g_Batter.cpuBuntShown, 0);
  EXPECT_EQ(g_Batter.cpuSwingPressed, 0);
  EXPECT_EQ(Batter_NoOffer(), 1);
}

}  // namespace
