/*
 * Drives the batting side of the model one pitch at a time, with PB_CpuBatterDecide for a computer
 * batter and PB_HumanBuntResult or PB_HumanSwingContact for a human one. A test places the pitch
 * with PB_ModelSetLocation, asks for the decision, and reads angle, result and air flag back
 * through PB_GetContactPlan. These calls work on shared globals such as g_PitchModel and
 * g_AtBatPlan, so pitch and location have to be set before the decision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/pitch_model.h"
#include "test_pitch_model_fixture.h"

namespace {

using pmtest::ModelTest;

class CpuBatterTest : public ModelTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first because it allocates the game record and sets pitcher. Type,
    // location code and the rates for slot 0 and hand 1 are then filled in directly, so a decision
    // can be asked for without PB_TargetPitch.
    ModelTest::SetUp();
    PB_ModelSetPitch(PITCH_FASTBALL, 6);
    PB_PitcherSlotRates(pitcher, 0, 1, g_PitchModel.pitcherRates);
  }

  // Swing share of n decisions at (x, y).
  double SwingRate(float x, float y, int n) {
    int swings = 0;
    for (int i = 0; i < n; ++i) {
      PB_ModelSetLocation(x, y);
      // The -1 shows up below if the call leaves swing unset. That check is an EXPECT because
      // ASSERT needs a function that returns void.
      int swing = -1;
      PB_CpuBatterDecide(g_Game, &swing);
      EXPECT_TRUE(swing == 0 || swing == 1);
      swings += swing;
    }
    return swings / (double)n;
  }
};

TEST_F(CpuBatterTest, TwoStrikesAndTheZone) {
  g_Game->strikes = 2;
  // Far outside the batter never swings, whatever he sees.
  EXPECT_EQ(SwingRate(5.0f, 3.0f, 500), 0.0);
  EXPECT_EQ(SwingRate(0.0f, 8.0f, 500), 0.0);
  // Down the middle he nearly always does.
  EXPECT_GT(SwingRate(0.0f, 3.0f, 1000), 0.9);
  // With no strikes he takes more of the same pitch.
  g_Game->strikes = 0;
  EXPECT_LT(SwingRate(0.0f, 3.0f, 1000), 0.9);
}

TEST_F(CpuBatterTest, PlayCallsAndOrdersSetTheSwingScore) {
  Manager_SetOffensePlay(1);  // sacrifice bunt: 0.95 wherever the pitch is
  // At 5 ft outside TwoStrikesAndTheZone sees no swings, so the share measured here comes from the
  // play alone. One deviation at n = 4000 is 0.0034, and the tolerance is a little over four of
  // them.
  EXPECT_NEAR(SwingRate(5.0f, 3.0f, 4000), 0.95, 0.015);
  Manager_SetOffensePlay(8);  // squeeze: always
  EXPECT_EQ(SwingRate(5.0f, 3.0f, 300), 1.0);
  Manager_SetOffensePlay(0);

  g_Game->battingTeam->humanControl = 1;
  g_Game->battingTeam->manageOnly = 1;
  // With humanControl and manageOnly both set, the order outweighs the location: no swing down the
  // middle, and a swing at 5 ft.
  g_AtBat.orders = ORDER_TAKE;
  EXPECT_EQ(SwingRate(0.0f, 3.0f, 300), 0.0);
  g_AtBat.orders = ORDER_SWING;
  EXPECT_EQ(SwingRate(5.0f, 3.0f, 300), 1.0);
}

TEST_F(CpuBatterTest, OutOfReachIsAlwaysMissed) {
  // The squeeze forces a swing each time, so 300 misses in a row show that reach alone decides.
  Manager_SetOffensePlay(8);
  for (int i = 0; i < 300; ++i) {
    PB_ModelSetLocation(1.0f, 3.0f);  // scaled distance exactly 2
    int swing = 0;
    EXPECT_EQ(PB_CpuBatterDecide(g_Game, &swing), 0);
    EXPECT_EQ(swing, 1);
    float angle = -1.0f;
    int result = -1, air = -1;
    PB_GetContactPlan(&angle, &result, &air);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(air, 0);
  }
}

TEST_F(CpuBatterTest, PitchoutIsTakenAndCancelsThePlan) {
  // The plan is active here, with pitches 1 to 3 still to come. The pitchout does not fit it, so
  // the decision sets lastPitch to -1, the fixture's value for no plan.
  g_Game->precomputeAtBats = 1;
  g_AtBatPlan.lastPitch = 3;
  g_AtBatPlan.currentPitch = 1;
  PB_ModelSetPitch(PITCH_FASTBALL, 0);
  PB_ModelSetLocation(2.0f, 6.0f);
  int swing = -1;
  EXPECT_EQ(PB_CpuBatterDecide(g_Game, &swing), 0);
  EXPECT_EQ(swing, 0);
  int air = 0;
  PB_GetContactPlan(nullptr, nullptr, &air);
  EXPECT_EQ(air, 1);
  EXPECT_EQ(g_AtBatPlan.lastPitch, -1);
}

TEST_F(CpuBatterTest, BattedBallsHaveKnownResultsAndFairAngles) {
  g_Game->strikes = 2;
  std::map<int, int> results;
  for (int i = 0; i < 5000; ++i) {
    // Down the middle every swing is fair; at the edge some go foul.
    if (i % 2) PB_ModelSetLocation(0.0f, 3.0f);
    else PB_ModelSetLocation(0.6f, 3.9f);
    int swing = 0;
    int r = PB_CpuBatterDecide(g_Game, &swing);
    results[r]++;
    float angle = -1.0f;
    int planned = -1, air = -1;
    PB_GetContactPlan(&angle, &planned, &air);
    ASSERT_EQ(planned, r);
    ASSERT_TRUE(air == 0 || air == 1);
    if (r >= 3 && r <= 9) {
      ASSERT_GE(angle, 0.0f);
      ASSERT_LE(angle, 90.0f);
    }
    if (r == PR_GROUND_OUT) {
      ASSERT_EQ(air, 0);
    }
    if (r == PR_FLY_OUT || r == PR_AIR_OUT) {
      ASSERT_EQ(air, 1);
    }
  }
  for (const auto& kv : results) {
    int r = kv.first;
    EXPECT_TRUE(r == 0 || r == 2 || (r >= 3 && r <= 9)) << r;
  }
  // Codes 5 and 9 are not required; triples, for one, are rare, 2 in 147 league hits. Indexing the
  // map adds a zero for a missing code, so this loop comes after the one over the codes seen.
  for (int r : {0, 2, 3, 4, 6, 7, 8}) EXPECT_GT(results[r], 0) << r;
}

TEST_F(CpuBatterTest, NoHitsInAParkThatAllowsNone) {
  g_Game->park.hitsFactor = 0.0f;
  g_Game->strikes = 2;
  for (int i = 0; i < 2000; ++i) {
    PB_ModelSetLocation(0.0f, 3.0f);
    int r = PB_CpuBatterDecide(g_Game, nullptr);
    ASSERT_FALSE(r >= 3 && r <= 6) << r;
  }
}

TEST_F(CpuBatterTest, SqueezeBuntsFairOrFoul) {
  Manager_SetOffensePlay(8);
  int bunts = 0;
  for (int i = 0; i < 2000; ++i) {
    PB_ModelSetLocation(0.0f, 3.0f);
    int r = PB_CpuBatterDecide(g_Game, nullptr);
    ASSERT_TRUE(r == 0 || r == PR_BUNT) << r;
    if (r == PR_BUNT) {
      float angle = -1.0f;
      PB_GetContactPlan(&angle, nullptr, nullptr);
      ASSERT_GE(angle, 0.0f);
      // Fair angles span 0 to 90 degrees; a foul bunt can lie beyond them, hence the wider limit.
      ASSERT_LE(angle, 360.0f);
      ++bunts;
    }
  }
  EXPECT_GT(bunts, 1000);
}

TEST_F(CpuBatterTest, PlannedPitchesArePlayedAsPlanned) {
  g_Game->precomputeAtBats = 1;
  g_AtBatPlan.result = PR_DOUBLE;
  g_AtBatPlan.outcomes[0] = PLAN_CALLED_STRIKE;
  g_AtBatPlan.outcomes[1] = PLAN_SWINGING_STRIKE;
  g_AtBatPlan.outcomes[2] = PLAN_FOUL;
  g_AtBatPlan.outcomes[3] = PLAN_IN_PLAY;
  g_AtBatPlan.currentPitch = 0;
  g_AtBatPlan.lastPitch = 3;
  ASSERT_TRUE(PB_PlanActive()) << "a plan of pitches left with precomputed at-bats on is followed";
  struct Step {
    int swing, result;
  } steps[] = {{0, 0}, {1, 0}, {1, PR_FOUL}, {1, PR_DOUBLE}};
  // Each decision plays outcomes[currentPitch] and moves currentPitch on by one. A called and a
  // swinging strike both give 0, so swing is what tells them apart. PLAN_IN_PLAY answers with
  // g_AtBatPlan.result. After four pitches currentPitch is 4, past lastPitch.
  for (const Step& s : steps) {
    PB_ModelSetLocation(0.0f, 3.0f);
    int swing = -1;
    EXPECT_EQ(PB_CpuBatterDecide(g_Game, &swing), s.result);
    EXPECT_EQ(swing, s.swing);
  }
  EXPECT_EQ(g_AtBatPlan.currentPitch, 4);
}

TEST_F(CpuBatterTest, PlannedHitBatterIsTakenNotSwungAt) {
  g_Game->precomputeAtBats = 1;
  g_AtBatPlan.result = PR_HIT_BY_PITCH;
  // PLAN_IN_PLAY marks the pitch that brings the planned result, whatever that is. With
  // PR_HIT_BY_PITCH it has to become a pitch aimed at the batter and no swing.
  g_AtBatPlan.outcomes[0] = PLAN_IN_PLAY;
  g_AtBatPlan.currentPitch = 0;
  g_AtBatPlan.lastPitch = 0;
  ASSERT_TRUE(PB_PlanActive()) << "a plan of pitches left with precomputed at-bats on is followed";
  // The pitcher aims at the batter and the error cannot take the pitch away.
  int type = 0;
  int code = PB_TargetPitch(&type);
  EXPECT_EQ(code, LOC_AT_RIGHT_BATTER);
  float loc[2] = {g_PitchLocations[code].x, g_PitchLocations[code].height};
  PB_PlacePitch(loc);
  EXPECT_FLOAT_EQ(loc[0], 3.0f);
  int swing = -1;
  EXPECT_EQ(PB_CpuBatterDecide(g_Game, &swing), PR_HIT_BY_PITCH);
  EXPECT_EQ(swing, 0);
}

class HumanBatTest : public CpuBatterTest {
 protected:
  void SetUp() override {
    CpuBatterTest::SetUp();
    g_Game->battingTeam->humanControl = 1;
    g_PBSwing.swingRow = 1;
    g_PBSwing.swingDirection = 2;
  }
};

TEST_F(HumanBatTest, ComputerBattingSideKeepsItsPlan) {
  // The bunt call must return the plan already stored instead of drawing a new one, so the angle
  // of 40 survives.
  g_Game->battingTeam->controlSettings[CTRL_CPU_BATS] = 1;
  PB_SetContactPlan(40.0f, PR_SINGLE, 0);
  EXPECT_EQ(PB_HumanBuntResult(g_Game), PR_SINGLE);
  float angle = 0.0f;
  PB_GetContactPlan(&angle, nullptr, nullptr);
  EXPECT_FLOAT_EQ(angle, 40.0f);
}

TEST_F(HumanBatTest, BuntMissesOutOfReach) {
  struct Case {
    float x, y;
  } cases[] = {{3.0f, 3.0f}, {0.0f, 4.5f}, {0.0f, 1.5f}};
  for (const Case& c : cases) {
    for (int i = 0; i < 50; ++i) {
      PB_ModelSetLocation(c.x, c.y);
      ASSERT_EQ(PB_HumanBuntResult(g_Game), 0) << c.x << "," << c.y;
    }
  }
}

TEST_F(HumanBatTest, BuntAnglesByDirection) {
  struct Case {
    int direction, hand;
    float fair, foul;
  } cases[] = {
      {2, 1, 45.0f, 225.0f}, {0, 0, 75.0f, 110.0f}, {1, 1, 75.0f, 110.0f},
      {0, 1, 15.0f, 340.0f}, {1, 0, 15.0f, 340.0f},
  };
  for (const Case& c : cases) {
    // Direction and hand mirror each other: direction 0 for hand 0 gives the angles of direction 1
    // for hand 1. The fouls at 110 and 340 lie 20 degrees outside the fair range of 0 to 90, and
    // 225 is straight back from 45.
    g_PBSwing.swingDirection = c.direction;
    g_PitchModel.handIndex = c.hand;
    for (int i = 0; i < 200; ++i) {
      PB_ModelSetLocation(0.0f, 3.0f);
      int r = PB_HumanBuntResult(g_Game);
      if (r == 0) continue;
      ASSERT_EQ(r, PR_BUNT);
      float angle = 0.0f;
      int air = -1;
      PB_GetContactPlan(&angle, nullptr, &air);
      ASSERT_TRUE(angle == c.fair || angle == c.foul) << angle;
      if (angle == c.foul) {
        ASSERT_EQ(air, 0);
      }
    }
  }
}

TEST_F(HumanBatTest, DerbySwingLaunchesOrMisses) {
  g_Game->gameType = 1;
  g_Ball.position = Vec3{0.0f, 3.0f, 0.0f};
  int launched = 0;
  for (int i = 0; i < 500; ++i) {
    PB_ModelSetLocation(0.0f, 3.0f);
    // Cleared before each swing, so that a velocity found afterwards was set by this swing.
    g_Ball.velocity = Vec3{0.0f, 0.0f, 0.0f};
    int r = PB_HumanSwingContact(g_Game, 10.0f, 3.0f);
    float angle = 0.0f;
    int planned = -1, air = -1;
    PB_GetContactPlan(&angle, &planned, &air);
    ASSERT_EQ(planned, r);
    if (r == PR_LAUNCHED) {
      ++launched;
      EXPECT_FLOAT_EQ(angle, 35.0f);
      EXPECT_EQ(air, 1);
      EXPECT_GT(std::fabs(g_Ball.velocity.x) + std::fabs(g_Ball.velocity.z), 0.0f);
    } else {
      ASSERT_EQ(r, 0);
    }
  }
  EXPECT_GT(launched, 300);
  // Too far along the bat, or a pitch out of reach: always a miss.
  for (int i = 0; i < 100; ++i) {
    PB_ModelSetLocation(0.0f, 3.0f);
    ASSERT_EQ(PB_HumanSwingContact(g_Game, 0.0f, 7.0f), 0);
    PB_ModelSetLocation(2.0f, 3.0f);
    ASSERT_EQ(PB_HumanSwingContact(g_Game, 0.0f, 3.0f), 0);
  }
  g_PBSwing.swingRow = 7;  // a row that does not exist swings through the middle
  PB_ModelSetLocation(0.0f, 3.0f);
  int r = PB_HumanSwingContact(g_Game, 0.0f, 3.0f);
  EXPECT_TRUE(r == 0 || r == PR_LAUNCHED);
}

}  // namespace
