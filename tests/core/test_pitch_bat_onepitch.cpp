// One-pitch mode: the precomputed plan of an at-bat, the orders that
// reshape it and the simulated pitches before the one that is played.
#include "test_pitch_bat_fixture.h"

namespace {

// Plays the plan's outcomes from the count as the game counts them and
// checks that the plan ends exactly at its last pitch the way its result
// says, and never before.
void ExpectPlanConsistent(int balls, int strikes) {
  const AtBatPlan& p = g_AtBatPlan;
  ASSERT_GE(p.lastPitch, 0);
  // The index is bounded before any outcome is read, because the loop and the final lookup both
  // index the array with it.
  ASSERT_LT(p.lastPitch, AT_BAT_PLAN_PITCHES);
  for (int i = 0; i <= p.lastPitch; ++i) {
    int o = p.outcomes[i];
    ASSERT_GE(o, PLAN_BALL);
    ASSERT_LE(o, PLAN_IN_PLAY);
    if (i < p.lastPitch) {
      ASSERT_NE(o, PLAN_IN_PLAY) << "only the last pitch is put in play";
    }
    // Each pitch is counted before the limits are tested. From 3-2, a foul leaves 3-2 because a
    // foul cannot be strike three, and a following ball makes 4, which is legal only if it is the
    // last pitch.
    if (o == PLAN_BALL) ++balls;
    else if (o == PLAN_SWINGING_STRIKE || o == PLAN_CALLED_STRIKE) ++strikes;
    else if (o == PLAN_FOUL && strikes < 2) ++strikes;
    // The limits skip the last pitch, since that is the one allowed to reach four balls or three
    // strikes.
    if (i < p.lastPitch) {
      ASSERT_LT(balls, 4) << "ball four before the end, pitch " << i;
      ASSERT_LT(strikes, 3) << "strike three before the end, pitch " << i;
    }
  }
  int last = p.outcomes[p.lastPitch];
  // Result 0 must end on strike three and 1 on ball four. Everything else, 19 included, must end
  // on an in-play outcome, whatever the count is by then.
  if (p.result == 0) {
    EXPECT_EQ(strikes, 3);
    EXPECT_TRUE(last == PLAN_SWINGING_STRIKE || last == PLAN_CALLED_STRIKE);
  } else if (p.result == 1) {
    EXPECT_EQ(balls, 4);
    EXPECT_EQ(last, PLAN_BALL);
  } else {
    EXPECT_EQ(last, PLAN_IN_PLAY);
  }
}

TEST_F(PitchBatTest, PlanEndsTheWayItsResultSaysFromAnyCount) {
  g_Game->precomputeAtBats = 1;
  const int counts[][2] = {{0, 0}, {0, 2}, {3, 0}, {3, 2}, {2, 1}};
  // Indexed directly by the result code, so it needs room for 19; the range assertion ahead of the
  // increment keeps a bad code from writing outside it.
  int results[20] = {};
  for (const auto& c : counts) {
    SCOPED_TRACE(testing::Message() << c[0] << "-" << c[1]);
    for (int trial = 0; trial < 400; ++trial) {
      g_Game->balls = c[0];
      g_Game->strikes = c[1];
      PB_PrecalcAtBat();
      EXPECT_EQ(g_AtBatPlan.currentPitch, 0);
      EXPECT_EQ(g_AtBatPlan.pitchAroundApplied, 0);
      int r = g_AtBatPlan.result;
      ASSERT_TRUE(r == 0 || r == 1 || r == 19 || (r >= 3 && r <= 9)) << r;
      results[r]++;
      ExpectPlanConsistent(c[0], c[1]);
      // A fatal assertion inside the helper returns only from the helper, so the test has to stop
      // itself here.
      if (::testing::Test::HasFailure()) return;
    }
  }
  // The tallies cover all 2000 draws, 400 from each of the five counts, so no single starting
  // count has to produce every kind of result.
  EXPECT_GT(results[0], 0);
  EXPECT_GT(results[1], 0);
  EXPECT_GT(results[3] + results[7] + results[8], 0);
}

TEST_F(PitchBatTest, ResetForBatterPrecomputesOnlyAtANewCount) {
  g_Game->precomputeAtBats = 1;
  // -1 marks an absent plan. It is planted before the calls that must not draw one, so a surviving
  // -1 proves that nothing was written.
  g_AtBatPlan.lastPitch = -1;
  g_Game->balls = 1;
  PB_ResetForBatter();
  EXPECT_EQ(g_AtBatPlan.lastPitch, -1) << "mid at-bat, no new plan";
  g_Flow.lineupChanged = 1;
  PB_ResetForBatter();
  EXPECT_GE(g_AtBatPlan.lastPitch, 0) << "a substitution draws a new plan";
  g_Flow.lineupChanged = 0;
  g_Game->balls = 0;
  // Manage-only one-pitch games draw the plan at PrePitch instead of Menus.
  g_Game->onePitchMode = 1;
  g_Game->teams[0].manageOnly = 1;
  g_Game->playState = PS_MENUS;
  g_AtBatPlan.lastPitch = -1;
  PB_ResetForBatter();
  EXPECT_EQ(g_AtBatPlan.lastPitch, -1);
  // Only the play state differs from the previous call, which shows that the state alone held the
  // plan back.
  g_Game->playState = PS_PRE_AT_BAT;
  PB_ResetForBatter();
  EXPECT_GE(g_AtBatPlan.lastPitch, 0);
  // Never in a derby or without precomputation.
  for (int derby = 0; derby <= 1; ++derby) {
    // Each pass gives a single reason to refuse: first precomputation is off in a normal game,
    // then it is on but the game is a derby. The play state is still the one that just allowed a
    // plan.
    g_Game->gameType = derby;
    g_Game->precomputeAtBats = derby ? 1 : 0;
    g_AtBatPlan.lastPitch = -1;
    PB_ResetForBatter();
    EXPECT_EQ(g_AtBatPlan.lastPitch, -1);
    EXPECT_EQ(PB_PlanActive(), 0);
  }
}

TEST_F(PitchBatTest, ManageOnlyIntentionalWalkPlansTheMissingBalls) {
  g_Game->onePitchMode = 1;
  Fielding()->humanControl = 1;
  Fielding()->manageOnly = 1;
  for (int balls = 0; balls <= 3; ++balls) {
    // Both calls are set again on each pass because planning the walk clears the offensive one, as
    // the last check of the loop confirms.
    g_Manager.DefensePlayCall = 10;
    g_Manager.OffensePlayCall = 2;
    g_Game->balls = balls;
    g_AtBatPlan.currentPitch = 7;  // left over from the last batter
    PB_PrecalcAtBat();
    EXPECT_EQ(g_AtBatPlan.result, 1);
    EXPECT_EQ(g_AtBatPlan.currentPitch, 0);
    // The index of the last pitch is one less than the balls still needed: from 0 balls it is 3
    // (four pitches), from 3 balls it is 0 (one pitch).
    EXPECT_EQ(g_AtBatPlan.lastPitch, 3 - balls);
    for (int i = 0; i <= g_AtBatPlan.lastPitch; ++i) EXPECT_EQ(g_AtBatPlan.outcomes[i], PLAN_BALL);
    EXPECT_EQ(g_Manager.OffensePlayCall, 0);
  }
}

TEST_F(PitchBatTest, SimPitchesCountsAndStopsAtThePlan) {
  g_Game->precomputeAtBats = 1;
  g_AtBatPlan = AtBatPlan{3, {PLAN_BALL, PLAN_CALLED_STRIKE, PLAN_FOUL, PLAN_FOUL, PLAN_SWINGING_STRIKE, PLAN_IN_PLAY},
                          5, 0, -1, 0};
  PB_SimPitches(3);
  EXPECT_EQ(g_Game->balls, 1);
  EXPECT_EQ(g_Game->strikes, 2);
  EXPECT_EQ(g_AtBatPlan.currentPitch, 3);
  PB_SimPitches(1);  // a foul with two strikes adds nothing
  EXPECT_EQ(g_Game->strikes, 2);
  // Two pitches are left, at indexes 4 and 5. The swinging strike makes three strikes, the ball in
  // play adds nothing to the count, and the position stops at 6, one past the last pitch, where
  // the plan is no longer active.
  PB_SimPitches(50);  // never beyond the last planned pitch
  EXPECT_EQ(g_AtBatPlan.currentPitch, 6);
  EXPECT_EQ(g_Game->strikes, 3);
  EXPECT_EQ(PB_PlanActive(), 0);
  PB_SimPitches(-3);
  EXPECT_EQ(g_AtBatPlan.currentPitch, 6);
}

TEST_F(PitchBatTest, AtBatStartSimulatesUpToThePlayedPitch) {
  g_Game->precomputeAtBats = 1;
  // The position starts at a stale 2, so the expected count also proves that the start rewinds to
  // pitch 0. Pitches 0 to 2 give ball, strike, ball, hence 2-1; going on from 2 would give only
  // 1-0.
  g_AtBatPlan = AtBatPlan{7, {PLAN_BALL, PLAN_CALLED_STRIKE, PLAN_BALL, PLAN_IN_PLAY}, 3, 2, -1, 0};
  PB_OnePitchModeAtBatStart();
  EXPECT_EQ(g_AtBatPlan.currentPitch, 3);
  EXPECT_EQ(g_Game->balls, 2);
  EXPECT_EQ(g_Game->strikes, 1);
  EXPECT_EQ(g_AtBatPlan.stealPitch, -1);
  EXPECT_EQ(PB_PlanOutcome(), PLAN_IN_PLAY);
}

TEST_F(PitchBatTest, StealIsPlayedOnAPitchTheBatterLetsGo) {
  g_Game->precomputeAtBats = 1;
  int stealOn[5] = {};
  for (int trial = 0; trial < 200; ++trial) {
    g_Game->balls = g_Game->strikes = 0;
    // Calls 2 to 6 are the steal calls. Before the last pitch, only indexes 1 (ball) and 3 (called
    // strike) are pitches without a swing, so the steal must land on one of them.
    g_Manager.OffensePlayCall = 2 + trial % 5;
    g_AtBatPlan = AtBatPlan{8,
                            {PLAN_SWINGING_STRIKE, PLAN_BALL, PLAN_FOUL, PLAN_CALLED_STRIKE, PLAN_FOUL, PLAN_IN_PLAY},
                            5, 0, -1, 0};
    PB_OnePitchModeAtBatStart();
    int s = g_AtBatPlan.stealPitch;
    ASSERT_TRUE(s == 1 || s == 3) << s;
    EXPECT_EQ(g_AtBatPlan.currentPitch, s);
    stealOn[s == 1 ? 0 : 1]++;
  }
  EXPECT_GT(stealOn[0], 0);
  EXPECT_GT(stealOn[1], 0);
  // Fewer than two pitches before the last: the first pitch.
  g_AtBatPlan = AtBatPlan{8, {PLAN_FOUL, PLAN_IN_PLAY}, 1, 0, -1, 0};
  PB_OnePitchModeAtBatStart();
  EXPECT_EQ(g_AtBatPlan.stealPitch, 0);
  EXPECT_EQ(g_AtBatPlan.currentPitch, 0);
  // No steal call: the last pitch.
  g_Manager.OffensePlayCall = 7;
  g_AtBatPlan = AtBatPlan{8, {PLAN_FOUL, PLAN_BALL, PLAN_IN_PLAY}, 2, 0, -1, 0};
  PB_OnePitchModeAtBatStart();
  EXPECT_EQ(g_AtBatPlan.stealPitch, -1);
  EXPECT_EQ(g_AtBatPlan.currentPitch, 2);
}

TEST_F(PitchBatTest, ContinueSimulatesTheRestOfThePlan) {
  g_Game->precomputeAtBats = 1;
  // Pitch 0 has already been played and counted, hence the position of 1 and the one ball set
  // below. Continuing adds pitches 1 and 2, a ball and a strike, and stops in front of the last
  // pitch at 2-1.
  g_AtBatPlan = AtBatPlan{8, {PLAN_BALL, PLAN_BALL, PLAN_CALLED_STRIKE, PLAN_IN_PLAY}, 3, 1, 0, 0};
  g_Game->balls = 1;
  PB_OnePitchModeAtBatContinue();
  EXPECT_EQ(g_AtBatPlan.currentPitch, 3);
  EXPECT_EQ(g_Game->balls, 2);
  EXPECT_EQ(g_Game->strikes, 1);
  // A cancelled plan simulates nothing.
  g_AtBatPlan.lastPitch = -1;
  PB_OnePitchModeAtBatContinue();
  EXPECT_EQ(g_AtBatPlan.currentPitch, 3);
}

TEST_F(PitchBatTest, ContinuedIntentionalWalkStaysInsideThePlan) {
  g_Game->precomputeAtBats = 1;
  g_Game->onePitchMode = 1;
  Fielding()->humanControl = 1;
  Fielding()->manageOnly = 1;
  // Runs one past the last valid index, the position left after a full-length plan is used up.
  // Four more balls do not fit behind the late positions, so the walk must still be placed within
  // the array.
  for (int current = 0; current <= AT_BAT_PLAN_PITCHES; ++current) {
    SCOPED_TRACE(current);
    g_Manager.DefensePlayCall = 10;
    g_Manager.OffensePlayCall = 3;
    g_Game->balls = 0;
    g_Game->strikes = 2;
    g_AtBatPlan = AtBatPlan{7, {}, 12, current, -1, 0};
    PB_OnePitchModeAtBatContinue();
    EXPECT_EQ(g_AtBatPlan.result, 1);
    EXPECT_LE(g_AtBatPlan.lastPitch, AT_BAT_PLAN_PITCHES - 1);
    EXPECT_EQ(g_AtBatPlan.lastPitch - g_AtBatPlan.currentPitch, 0) << "the fourth ball is played";
    EXPECT_EQ(g_AtBatPlan.outcomes[g_AtBatPlan.lastPitch], PLAN_BALL);
    // Three of the four balls are simulated into the count and the fourth is left to be played;
    // the two strikes must survive untouched.
    EXPECT_EQ(g_Game->balls, 3);
    EXPECT_EQ(g_Game->strikes, 2);
    EXPECT_EQ(g_Manager.OffensePlayCall, 0);
  }
}

TEST_F(PitchBatTest, PitchAroundTurnsTheAtBatTowardAWalk) {
  g_Game->precomputeAtBats = 1;
  int walks = 0;
  for (int trial = 0; trial < 300; ++trial) {
    int last = trial % 5;
    g_Game->balls = 0;
    g_Game->strikes = trial % 3;
    g_AtBatPlan = AtBatPlan{4, {}, last, 0, -1, 0};
    // The starting plan need not be legal for its count. In trial 14 there are two strikes and
    // pitch 0 is a called strike, so applying the order has to rewrite earlier pitches too for the
    // consistency check to pass.
    for (int i = 0; i < last; ++i) g_AtBatPlan.outcomes[i] = i % 2 ? PLAN_FOUL : PLAN_CALLED_STRIKE;
    g_AtBatPlan.outcomes[last] = PLAN_IN_PLAY;
    g_Manager.DefensePlayCall = 17;
    PB_OnePitchModeApplyOrders();
    EXPECT_EQ(g_AtBatPlan.pitchAroundApplied, 1);
    // A walk from no balls takes at least four pitches, so a plan whose last index is below 3 has
    // no room for one and must grow.
    if (last < 3) {
      EXPECT_GT(g_AtBatPlan.lastPitch, last) << "pitches are added";
    }
    ASSERT_TRUE(g_AtBatPlan.result == 1 || g_AtBatPlan.result == 4);
    walks += g_AtBatPlan.result == 1;
    ExpectPlanConsistent(0, trial % 3);
    if (::testing::Test::HasFailure()) return;
    // Once per plan.
    AtBatPlan before = g_AtBatPlan;
    PB_OnePitchModeApplyOrders();
    EXPECT_EQ(std::memcmp(&before, &g_AtBatPlan, sizeof before), 0);
  }
  EXPECT_GT(walks, 150);
  // Strikeouts, walks and hit batters are not pitched around.
  for (int result : {0, 1, 19}) {
    g_AtBatPlan = AtBatPlan{result, {PLAN_CALLED_STRIKE}, 0, 0, -1, 0};
    PB_OnePitchModeApplyOrders();
    EXPECT_EQ(g_AtBatPlan.result, result);
    EXPECT_EQ(g_AtBatPlan.pitchAroundApplied, 0);
  }
}

TEST_F(PitchBatTest, BuntCallsMakeTheResultABunt) {
  // The third case is a control: call 2 is not a bunt, so result 5 must stay in every trial.
  const struct { int offense, result; } cases[] = {{1, PR_BUNT}, {8, PR_SQUEEZE}, {2, 5}};
  for (const auto& c : cases) {
    int changed = 0;
    for (int trial = 0; trial < 200; ++trial) {
      g_AtBatPlan = AtBatPlan{5, {PLAN_IN_PLAY}, 0, 0, -1, 0};
      g_Manager.DefensePlayCall = 0;
      g_Manager.OffensePlayCall = c.offense;
      PB_OnePitchModeApplyOrders();
      ASSERT_TRUE(g_AtBatPlan.result == 5 || g_AtBatPlan.result == c.result);
      changed += g_AtBatPlan.result != 5;
    }
    // The bunt calls take effect by chance, about nine times in ten. The tolerance accepts roughly
    // 166 to 194 changed results out of 200.
    if (c.result == 5) {
      EXPECT_EQ(changed, 0);
    }
    else EXPECT_NEAR(changed / 200.0, 0.9, 0.07);
  }
  // With a defensive call in force the bunt call is ignored.
  g_AtBatPlan = AtBatPlan{5, {PLAN_IN_PLAY}, 0, 0, -1, 0};
  g_Manager.DefensePlayCall = 9;
  g_Manager.OffensePlayCall = 1;
  PB_OnePitchModeApplyOrders();
  EXPECT_EQ(g_AtBatPlan.result, 5);
}

TEST_F(PitchBatTest, PlannedAtBatIsPlayedOnItsLastPitch) {
  g_Game->precomputeAtBats = 1;
  g_Game->onePitchMode = 1;
  int inPlay = 0;
  for (int trial = 0; trial < 60; ++trial) {
    // The count must be back at 0-0 before the reset below, since a plan is drawn only at a new
    // count or after a lineup change.
    g_Game->balls = g_Game->strikes = 0;
    g_Game->playState = PS_PRE_AT_BAT;
    PB_ResetForBatter();
    ASSERT_TRUE(PB_PlanActive());
    PB_OnePitchModeAtBatStart();
    // The outcome and result are copied now, before the steps below play the pitch and use up the
    // plan.
    int last = g_AtBatPlan.outcomes[g_AtBatPlan.lastPitch];
    int result = g_AtBatPlan.result;
    ASSERT_EQ(g_AtBatPlan.currentPitch, g_AtBatPlan.lastPitch);
    // Cleared so that a result left by an earlier trial cannot satisfy the comparison below.
    g_Flow.pitchResult = -1;
    Enter(PS_MENUS);
    Step();
    Enter(PS_PRE_PITCH);
    // Fails both when the sequence never leaves the state (-1) and when it had already left before
    // the first step (0).
    ASSERT_GT(RunPrePitch(), 0);
    ASSERT_EQ(g_Game->nextPlayState, PS_PITCH);
    EXPECT_FALSE(PB_PlanActive()) << "the played pitch used up the plan";
    // A hit batter's plan also ends on an in-play outcome, so the result has to be tested too:
    // that batter must not swing. A planned swinging strike matches neither branch and is not
    // checked.
    if (last == PLAN_IN_PLAY && result != PR_HIT_BY_PITCH) {
      ++inPlay;
      EXPECT_EQ(g_PBSwing.cpuWillSwing, 1);
      EXPECT_EQ(g_Flow.pitchResult, result);
    } else if (last == PLAN_BALL || last == PLAN_CALLED_STRIKE || result == PR_HIT_BY_PITCH) {
      EXPECT_EQ(g_PBSwing.cpuSwingDecision, 0);
    }
    g_Game->playState = g_Game->nextPlayState = PS_POST_PITCH;
  }
  // Without this, a run in which no plan ended in play would pass with the main branch never
  // tested.
  EXPECT_GT(inPlay, 0);
}

}  // namespace
