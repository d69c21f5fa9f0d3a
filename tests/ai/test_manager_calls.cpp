/*
 * Checks the calls a computer or human manager makes before a pitch: steals, pickoffs, pitchouts,
 * intentional walks and the fielders' alignment. A test puts runners, count and score into the
 * fixture's game, calls one decision function and looks at the returned play or at the play stored
 * in the global manager state. Decisions may involve chance, so many tests repeat a call and
 * either demand the same answer throughout or count how often one comes up. Simulated games and
 * one-pitch mode take different paths and are tested beside the normal ones.
 */
#include <gtest/gtest.h>

#include "ai/defense.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "test_manager_fixture.h"

namespace {

using PlayCalls = mgrtest::ManagerGame;

// The pitchout stored first acts as a marker: bases 0 and 4 must leave it standing, which tells an
// ignored call from one that clears the play.
TEST_F(PlayCalls, PickoffCallStoresOnlyRealBases) {
  Manager_SetDefensePlay(PLAY_PITCHOUT);
  Manager_SetPickoffPlay(0);
  EXPECT_EQ(Manager_GetDefensePlay(), PLAY_PITCHOUT);
  Manager_SetPickoffPlay(4);
  EXPECT_EQ(Manager_GetDefensePlay(), PLAY_PITCHOUT);
  const int expected[] = {PLAY_PICKOFF_FIRST, PLAY_PICKOFF_SECOND, PLAY_PICKOFF_THIRD};
  for (int base = 1; base <= 3; ++base) {
    Manager_SetPickoffPlay(base);
    EXPECT_EQ(Manager_GetDefensePlay(), expected[base - 1]);
  }
}

TEST_F(PlayCalls, HalfInningResetClearsCallsAndCountsButKeepsHitBatters) {
  // Every field starts at a value other than its reset value, so a field the reset missed would
  // show up.
  g_Manager = {2, 1, PLAY_INTENTIONAL_WALK, PLAY_HIT_AND_RUN};
  g_HalfInning = {3, 3, 3, 3, 3, 3, 3, 3, 3};
  EXPECT_EQ(Manager_HalfInningTotals().v[PIT_HR], 3.0f);
  Manager_ResetHalfInning();
  // No real out count equals -1, so after the reset the stored outs cannot match the current ones.
  EXPECT_EQ(g_Manager.lastDecisionOuts, -1);
  EXPECT_EQ(g_Manager.bullpenChanged, 0);
  EXPECT_EQ(Manager_GetOffensePlay(), 0);
  EXPECT_EQ(Manager_GetDefensePlay(), 0);
  PitchingTotals t = Manager_HalfInningTotals();
  for (int i : {PIT_OUTS, PIT_H, PIT_2B, PIT_3B, PIT_HR, PIT_BB, PIT_K, PIT_R}) EXPECT_EQ(t.v[i], 0.0f) << i;
  EXPECT_EQ(t.v[PIT_HBP], 3.0f);
}

// A call from the menus has to outlive the pitches of one at-bat but not reach the next batter.
// The pitch at 0-0 is the boundary: it drops the stored call and records the outs, while the
// counts with one to three balls keep it.
TEST_F(PlayCalls, MenuIntentionalWalkStaysForTheAtBat) {
  Home()->humanControl = 1;      // the fielding side calls from the menus
  Visitors()->humanControl = 1;  // and so does the batting side
  Manager_SetDefensePlay(PLAY_INTENTIONAL_WALK);
  g->balls = 0;
  Manager_EachPitch(g);  // the menu call comes after the 0-0 decision
  Manager_SetDefensePlay(PLAY_INTENTIONAL_WALK);
  for (int balls = 1; balls <= 3; ++balls) {
    g->balls = balls;
    Manager_EachPitch(g);
    EXPECT_EQ(Manager_GetDefensePlay(), PLAY_INTENTIONAL_WALK) << balls;
  }
  g->balls = 0;
  Manager_EachPitch(g);  // the next batter's 0-0
  EXPECT_EQ(Manager_GetDefensePlay(), 0);
  EXPECT_EQ(g_Manager.lastDecisionOuts, g->outs);
}

// The order fills the count up to three balls and charges the difference to the pitcher. With 1
// ball already thrown, 2 are added: pitches go from 50 to 52 and balls from 20 to 22. At 3 balls
// nothing is added, and one-pitch mode leaves both count and pitcher alone.
TEST_F(PlayCalls, AnOrderedWalkSetsTheCountOutsideOnePitchMode) {
  struct Case {
    int onePitch, balls;
    int ballsAfter, added;
  } const cases[] = {{0, 0, 3, 3}, {0, 1, 3, 2}, {0, 3, 3, 0}, {1, 1, 1, 0}};
  PlayerRecord* pitcher = &Home()->roster[9];
  Home()->currentPitcher = pitcher;
  for (const Case& c : cases) {
    g->onePitchMode = c.onePitch;
    g->balls = c.balls;
    pitcher->pitchCount = 50;
    pitcher->ballCount = 20;
    Manager_IntentionalWalkCount(g);
    EXPECT_EQ(g->balls, c.ballsAfter) << c.onePitch << " " << c.balls;
    EXPECT_EQ(pitcher->pitchCount, 50 + c.added);
    EXPECT_EQ(pitcher->ballCount, 20 + c.added);
  }
  g->onePitchMode = 0;
  g->balls = 0;
  Home()->currentPitcher = nullptr;
  Manager_IntentionalWalkCount(g);  // no pitcher: the count alone
  EXPECT_EQ(g->balls, 3);
  // Nothing is compared here: the call passes if it returns with a null game.
  Manager_IntentionalWalkCount(nullptr);
}

// The runner on first has speed 10, which would tempt a steal, so the absence of a call comes from
// the 1-0 count and not from a lack of chances. Thirty rounds guard against a call that is only
// sometimes made.
TEST_F(PlayCalls, NoDecisionAfterAQuietFirstPitch) {
  Manager_SetOffensePlay(PLAY_NONE);
  Manager_SetDefensePlay(PLAY_NONE);
  g->balls = 1;
  TeamGame* v = Visitors();
  g->runnerOn1 = &v->roster[0];
  g->runnerOn1->runSpeed = 10.0f;
  for (int i = 0; i < 30; ++i) {
    Manager_EachPitch(g);
    EXPECT_EQ(Manager_GetOffensePlay(), 0);
    EXPECT_EQ(Manager_GetDefensePlay(), 0);
  }
}

// The last argument is the base being stolen, not the one the runner stands on. The rate is 0 when
// nobody is on the base before it, and also for base 1, which cannot be stolen.
TEST_F(PlayCalls, StealSuccessRateByBase) {
  TeamGame* v = Visitors();
  PlayerRecord* batter = &v->roster[1];
  PlayerRecord* pitcher = Home()->currentPitcher;
  EXPECT_EQ(Manager_StealSuccessRate(g, batter, pitcher, 2), 0.0f);  // nobody on first
  g->runnerOn1 = &v->roster[2];
  g->runnerOn2 = &v->roster[3];
  g->runnerOn3 = &v->roster[4];
  // Speed 5, hold 5.3, catcher arm 5, right-handed batter.
  EXPECT_NEAR(Manager_StealSuccessRate(g, batter, pitcher, 2), 0.52f + 1.5f * 0.062f, 1e-5f);
  EXPECT_NEAR(Manager_StealSuccessRate(g, batter, pitcher, 3), 0.48f + 1.5f * 0.052f, 1e-5f);
  EXPECT_NEAR(Manager_StealSuccessRate(g, batter, pitcher, 4), 0.15f + 1.5f * 0.032f, 1e-5f);
  EXPECT_EQ(Manager_StealSuccessRate(g, batter, pitcher, 1), 0.0f);
  pitcher->holdRunners = 7.3f;
  batter->bats = 0;
  Home()->lineup[7].player->armStrength = 6.0f;  // the catcher
  // The changed hold rating, batting side and catcher's arm shift the rate separately and add up:
  // 0.613 - 0.042 - 0.032 + 0.015 = 0.554.
  EXPECT_NEAR(Manager_StealSuccessRate(g, batter, pitcher, 2), 0.52f + 1.5f * 0.062f - 0.042f - 0.032f + 0.015f,
              1e-5f);
}

TEST_F(PlayCalls, StealOfSecondWithSecondTakenOnlyAsDoubleSteal) {
  TeamGame* v = Visitors();
  g->runnerOn1 = &v->roster[2];
  g->runnerOn2 = &v->roster[3];
  g->runnerOn1->runSpeed = g->runnerOn2->runSpeed = 10.0f;
  g->simulatedGame = 1;  // no holding back
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(Manager_ConsiderStealSecond(g, &v->roster[1], Home()->currentPitcher), 0);
    // With second taken, the runner on first can go only if the lead runner goes too, so the
    // chooser may send both, send the lead runner alone or do nothing, but never return a plain
    // steal of second.
    int call = Manager_ChooseSteal(g, &v->roster[1], Home()->currentPitcher);
    EXPECT_TRUE(call == 0 || call == PLAY_DOUBLE_STEAL || call == PLAY_STEAL_THIRD) << call;
  }
}

// In a normal game the same good chance sometimes gives a steal and sometimes the held answer, so
// both must turn up in 50 tries. Simulated games and one-pitch mode skip the holding and steal
// every time.
TEST_F(PlayCalls, FastRunnerStealsAndSimulatedGamesNeverHold) {
  TeamGame* v = Visitors();
  g->runnerOn1 = &v->roster[2];
  g->runnerOn1->runSpeed = 10.0f;
  Home()->currentPitcher->holdRunners = 1.0f;
  PlayerRecord* batter = &v->roster[1];
  int steals = 0, held = 0;
  for (int i = 0; i < 50; ++i) {
    int call = Manager_ConsiderStealSecond(g, batter, Home()->currentPitcher);
    steals += call == PLAY_STEAL_SECOND;
    held += call == PLAY_HELD;
  }
  EXPECT_GT(steals, 0);
  EXPECT_GT(held, 0);
  g->simulatedGame = 1;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Manager_ConsiderStealSecond(g, batter, Home()->currentPitcher), PLAY_STEAL_SECOND);
  g->simulatedGame = 0;
  g->onePitchMode = 1;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Manager_ConsiderStealSecond(g, batter, Home()->currentPitcher), PLAY_STEAL_SECOND);
  // One-pitch mode also rules out pickoffs, even with this fast runner on first.
  EXPECT_EQ(Manager_ConsiderPickoff(g, batter, Home()->currentPitcher), 0);
}

TEST_F(PlayCalls, NoIntentionalWalkWithTheBasesLoaded) {
  // A dangerous batter with a weak one behind him, late in a tied game:
  // with first base open the walk is worth it.
  g->inning = 9;
  g->runs[0] = 2;
  g->runs[1] = 2;
  g->outs = 1;
  TeamGame* v = Visitors();
  // Slot 3 is at bat, so slot 4 is the batter the pitcher would face after a walk. The gap between
  // the two makes the walk pay.
  v->battingSlot = 3;
  PlayerRecord* star = v->lineup[3].player;
  star->currentValue = 14.0f;
  for (int h = 0; h < 2; ++h) star->batVsHand[h] = 0.36f, star->obpVsHand[h] = 0.45f, star->slgVsHand[h] = 0.75f;
  PlayerRecord* next = v->lineup[4].player;
  next->currentValue = 2.0f;
  for (int h = 0; h < 2; ++h) next->batVsHand[h] = 0.15f, next->obpVsHand[h] = 0.18f, next->slgVsHand[h] = 0.2f;
  for (int k = 9; k < 15; ++k) v->roster[k].playedFlag = PLAYED_REMOVED;  // no pinch hitter for him
  PlayerRecord* pitcher = Home()->currentPitcher;
  g->runnerOn2 = &v->roster[0];
  g->runnerOn3 = &v->roster[1];
  EXPECT_EQ(Manager_ConsiderIntentionalWalk(g, star, pitcher), PLAY_INTENTIONAL_WALK);
  // Filling first base is the only change from the situation that was just walked, so the open
  // base alone decides the answer.
  g->runnerOn1 = &v->roster[2];
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Manager_ConsiderIntentionalWalk(g, star, pitcher), 0);
  // Nor with the bases empty.
  g->runnerOn1 = g->runnerOn2 = g->runnerOn3 = nullptr;
  EXPECT_EQ(Manager_ConsiderIntentionalWalk(g, star, pitcher), 0);
}

// A pitchout is considered only when strikes outnumber balls: 1-2 qualifies, while 1-1 and 0-0 do
// not. In a qualifying count the answer is a pitchout or held, never 0.
TEST_F(PlayCalls, PitchoutNeedsBallsNotAheadOfStrikes) {
  TeamGame* v = Visitors();
  g->runnerOn1 = &v->roster[2];
  g->runnerOn1->runSpeed = 10.0f;  // a steal threat well above 0.67
  PlayerRecord* batter = &v->roster[1];
  PlayerRecord* pitcher = Home()->currentPitcher;
  struct Case {
    int balls, strikes;
    bool possible;
  } cases[] = {{0, 1, true},  {0, 2, true},  {1, 2, true},  {3, 0, false},
               {2, 1, false}, {1, 0, false}, {1, 1, false}, {0, 0, false}};
  for (const Case& c : cases) {
    g->balls = c.balls;
    g->strikes = c.strikes;
    for (int i = 0; i < 10; ++i) {
      int call = Manager_ConsiderPitchout(g, batter, pitcher);
      if (c.possible) EXPECT_TRUE(call == PLAY_PITCHOUT || call == PLAY_HELD) << c.balls << "-" << c.strikes;
      else EXPECT_EQ(call, 0) << c.balls << "-" << c.strikes;
    }
  }
  g->balls = 0;
  g->strikes = 1;
  // The 0-1 count would allow a pitchout in a normal game; the simulated game alone turns it off.
  g->simulatedGame = 1;
  EXPECT_EQ(Manager_ConsiderPitchout(g, batter, pitcher), 0);
}

// The alignment packs its settings into bit fields of one word, and each mask picks out one field.
// From the start word 0x922222 the first call changes two of them: the double play field goes from
// 0x2000 to 0x1000 and the infield depth from 0x20000 to 0x10000.
TEST_F(PlayCalls, AlignmentOfAComputerFieldingSide) {
  g_DefenseAlignment = static_cast<int32_t>(0x800000u | 0x122222u);
  TeamGame* v = Visitors();
  g->outs = 0;
  g->runnerOn1 = &v->roster[2];
  g->runnerOn1->runSpeed = 5.0f;
  Manager_DefensivePrePitch(g);
  uint32_t word = static_cast<uint32_t>(g_DefenseAlignment);
  EXPECT_EQ(word & 0x7u, 0x2u);            // spread normal (pull 0.4, opposite 0.25)
  EXPECT_EQ(word & 0x78u, 0x20u);          // slugging 0.41: normal depth
  EXPECT_EQ(word & 0xF80u, 0x200u);        // no shift
  EXPECT_EQ(word & 0x7000u, 0x1000u);      // double play with a runner on first
  EXPECT_EQ(word & 0x38000u, 0x10000u);    // normal depth
  EXPECT_EQ(word & 0x7C0000u, 0x100000u);  // no shift
  EXPECT_NE(word & 0x800000u, 0u);         // hold the runner
  // Bottom of the ninth, tied, runner on third, nobody out: everyone in.
  g->inning = 9;
  // Side 0 is now batting, so the runner on third has to come from the home roster.
  g->battingSide = 0;
  g->runnerOn1 = nullptr;
  g->runnerOn3 = &Home()->roster[2];
  Manager_DefensivePrePitch(g);
  word = static_cast<uint32_t>(g_DefenseAlignment);
  EXPECT_EQ(word & 0x78u, 0x8u);
  EXPECT_EQ(word & 0x38000u, 0x8000u);
  // With first base empty there is no double play to set up, so this field returns to 0x2000.
  EXPECT_EQ(word & 0x7000u, 0x2000u);
  // A simulated game leaves the word alone.
  g_DefenseAlignment = 0x122222;
  g->simulatedGame = 1;
  Manager_DefensivePrePitch(g);
  EXPECT_EQ(g_DefenseAlignment, 0x122222);
}

// Every throw-over already made to a base in this plate appearance makes the
// next one less likely, down to a fifth of the steal chance it answers.
TEST_F(PlayCalls, EachThrowOverMakesTheNextOneRarer) {
  TeamGame* v = Visitors();
  g->runnerOn1 = &v->roster[2];
  g->runnerOn1->runSpeed = 10.0f;
  Home()->currentPitcher->holdRunners = 1.0f;
  PlayerRecord* batter = &v->roster[1];
  PlayerRecord* pitcher = Home()->currentPitcher;
  int calls[4] = {0, 0, 0, 0};
  for (int made = 0; made < 4; ++made) {
    g_PitchSeq.pickoffAttempts[1] = made;
    ASSERT_EQ(Runner_GetPickoffThrows(1), made);
    // Restarting from the same seed gives every round the same starting draws, so the counts
    // differ because of the throws already made and not by luck.
    Random_SetSeed(RANDOM_GAME, 777);
    for (int i = 0; i < 400; ++i) calls[made] += Manager_ConsiderPickoff(g, batter, pitcher) == PLAY_PICKOFF_FIRST;
  }
  g_PitchSeq.pickoffAttempts[1] = 0;
  // More than 40 in 400 is above one call in ten, which leaves room for the following counts to
  // fall strictly.
  EXPECT_GT(calls[0], 40);
  for (int made = 1; made < 4; ++made) EXPECT_LT(calls[made], calls[made - 1]) << made << " throws made";
  EXPECT_LT(calls[3], calls[0] / 2);
  // Bases 0 and 4 lie outside the range of pickoff bases and report no throws.
  EXPECT_EQ(Runner_GetPickoffThrows(0), 0);
  EXPECT_EQ(Runner_GetPickoffThrows(4), 0);
}

}  // namespace
