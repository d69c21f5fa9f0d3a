/*
 * Checks the numbers behind the manager's choices and the scratch copies on which it tries plays
 * out. Manager_WinExpectancy turns a bare situation into the batting side's chance of winning, and
 * Manager_WinProbability adds the batter and the pitcher to it. The expected values are worked out
 * here from table entries, so a change to the table or to the run model must be made in both
 * places. The copy tests then show that a GameState full of pointers into itself can be
 * duplicated, changed and freed while the real game keeps every byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai/manager.h"
#include "ai/manager_internal.h"
#include "core/game_copy.h"
#include "test_manager_fixture.h"

namespace {

// Always a nine-inning game; the last three arguments say whether first, second and third are
// occupied.
WinSituation Situation(int inning, int outs, int home, int visitors, int battingSide, int b1 = 0, int b2 = 0,
                       int b3 = 0) {
  return WinSituation{inning, 9, outs, home, visitors, battingSide, b1, b2, b3};
}

// Three outs mean the half inning is over, so the result comes straight from a row. Entries give
// the fielding side's chance and the function returns the batting side's, hence 1 minus the entry:
// tied after the top of the ninth, 1 - 0.639 = 0.361 for the visitors. Rows count half innings,
// the top of the first being 1 and the bottom of the fifth 10. Once the game is decided the answer
// is exactly 0 or 1.
TEST(WinExpectancy, EndOfHalfInningRows) {
  struct Case {
    WinSituation s;
    float expected;
    const char* what;
  } cases[] = {
      {Situation(9, 3, 2, 2, 1), 1.0f - 0.639f, "top of the last inning over, tied"},
      {Situation(9, 3, 3, 2, 1), 0.0f, "top of the last inning over, home ahead"},
      {Situation(9, 3, 2, 4, 1), 1.0f - 0.087f, "top of the last inning over, visitors up 2"},
      {Situation(9, 3, 2, 2, 0), 0.5f, "bottom of the last inning over, tied"},
      {Situation(11, 3, 5, 5, 0), 0.5f, "bottom of an extra inning over, tied"},
      {Situation(9, 3, 2, 3, 0), 0.0f, "bottom of the last inning over, home behind"},
      {Situation(10, 3, 4, 3, 0), 1.0f, "bottom of an extra inning over, home ahead"},
      {Situation(1, 3, 0, 0, 1), 1.0f - 0.548f, "top of the first over, tied (row 1)"},
      {Situation(1, 3, 7, 0, 1), 1.0f - 0.868f, "fielding lead clamped to 4"},
      {Situation(5, 3, 1, 2, 0), 1.0f - 0.665f, "bottom of the fifth over, visitors up 1 (row 10)"},
  };
  for (const Case& c : cases) EXPECT_NEAR(Manager_WinExpectancy(&c.s), c.expected, 1e-5f) << c.what;
}

TEST(WinExpectancy, RestOfHalfInningWeighsRunsByTheTable) {
  // Start of a tied game: P0 = 0.725, then A(1-B) B^(k-1).
  WinSituation s = Situation(1, 0, 0, 0, 1);
  // Columns run from a fielding deficit of 4 to a lead of 4, so index 4 is the tie.
  const float row1[9] = {0.188f, 0.26f, 0.343f, 0.443f, 0.548f, 0.649f, 0.739f, 0.81f, 0.868f};
  float a = 0.275f, b = 0.4439f;
  double expected = 0.725 * (1.0 - row1[4]);
  double pk = a * (1.0 - b);
  // The scoreless case gives 0.725 * 0.452 = 0.328; one run gives 0.275 * 0.5561 * 0.557 = 0.085,
  // and so on. The sum must stop at 12 runs as the function's does: the terms beyond come to about
  // 0.000013, more than the tolerance.
  for (int k = 1; k <= 12; ++k) {
    // From the fifth run on, 4 - k is negative; a deficit above 4 is read as 4.
    int col = 4 - k < 0 ? 0 : 4 - k;
    expected += pk * (1.0 - row1[col]);
    pk *= b;
  }
  EXPECT_NEAR(Manager_WinExpectancy(&s), expected, 1e-5);

  // More runners and fewer outs help the batting side.
  WinSituation loaded = Situation(1, 0, 0, 0, 1, 1, 1, 1);
  WinSituation twoOut = Situation(1, 2, 0, 0, 1);
  EXPECT_GT(Manager_WinExpectancy(&loaded), Manager_WinExpectancy(&s));
  EXPECT_LT(Manager_WinExpectancy(&twoOut), Manager_WinExpectancy(&s));
}

// Inning 3 of 15 has twelve innings still to come, more than a nine-inning game ever has, so a row
// counted back from the end would fall before the first one. A result strictly between 0 and 1 is
// all that is asked.
TEST(WinExpectancy, EarlyInningsOfLongGamesStayInTheTable) {
  for (int inning = 1; inning <= 3; ++inning) {
    for (int side = 0; side < 2; ++side) {
      WinSituation s = {inning, 15, 1, 0, 0, side, 1, 0, 0};
      float w = Manager_WinExpectancy(&s);
      EXPECT_GT(w, 0.0f);
      EXPECT_LT(w, 1.0f);
    }
  }
}

using WinProbabilityTest = mgrtest::ManagerGame;

TEST_F(WinProbabilityTest, ThreeOutsIsTheSituationAlone) {
  g->outs = 3;
  g->inning = 9;
  WinSituation s = Manager_SituationOf(g);
  float w = Manager_WinProbability(g, &Visitors()->roster[0], Home()->currentPitcher);
  EXPECT_FLOAT_EQ(w, Manager_WinExpectancy(&s));
  // With three outs there is no plate appearance left to weigh, so the players are not needed and
  // may be null.
  EXPECT_FLOAT_EQ(Manager_WinProbability(g, nullptr, nullptr), w);
}

TEST_F(WinProbabilityTest, BetterHitterRaisesTheBattingSidesChance) {
  PlayerRecord* pitcher = Home()->currentPitcher;
  // Both hitters are value copies of one record, so the rates set below are their only difference.
  // Both entries are set, whichever hand the pitcher throws with.
  PlayerRecord weak = Visitors()->roster[0];
  PlayerRecord strong = weak;
  for (int h = 0; h < 2; ++h) {
    weak.batVsHand[h] = 0.2f, weak.obpVsHand[h] = 0.25f, weak.slgVsHand[h] = 0.28f;
    strong.batVsHand[h] = 0.32f, strong.obpVsHand[h] = 0.42f, strong.slgVsHand[h] = 0.6f;
  }
  float ww = Manager_WinProbability(g, &weak, pitcher);
  float ws = Manager_WinProbability(g, &strong, pitcher);
  EXPECT_GT(ws, ww);
  EXPECT_GT(ww, 0.0f);
  EXPECT_LT(ws, 1.0f);
}

// First and third are occupied, so the first walk moves only the man on first, to second; the man
// on third is not forced and nobody scores. That fills the bases, and the second walk forces
// everybody: the man on third scores and the man on second takes his place.
TEST_F(WinProbabilityTest, WalkForcesOnlyTheRunnersBehind) {
  TeamGame* v = Visitors();
  g->runnerOn1 = &v->roster[0];
  g->runnerOn3 = &v->roster[1];
  Mgr_ApplyWalk(g, &v->roster[2]);
  EXPECT_EQ(g->runnerOn1, &v->roster[2]);
  EXPECT_EQ(g->runnerOn2, &v->roster[0]);
  EXPECT_EQ(g->runnerOn3, &v->roster[1]);
  EXPECT_EQ(g->runs[1], 0);
  Mgr_ApplyWalk(g, &v->roster[3]);
  EXPECT_EQ(g->runs[1], 1);
  EXPECT_EQ(g->runnerOn3, &v->roster[0]);
}

using GameCopyTest = mgrtest::ManagerGame;

TEST_F(GameCopyTest, CopyReferencesItsOwnRecords) {
  TeamGame* v = Visitors();
  TeamGame* h = Home();
  g->runnerOn1 = &v->roster[2];
  g->runnerOn3 = &v->roster[4];
  g->respPitcher1 = h->currentPitcher;
  h->warmUpSlots[1] = &h->roster[17];
  GameState* copy = Game_NewScratchCopy(g);
  ASSERT_NE(copy, nullptr);
  // A plain byte copy would leave these pointers aimed at the original game. Each must lead to the
  // same index inside the copy, and a null one must stay null.
  EXPECT_EQ(copy->battingTeam, &copy->teams[1]);
  EXPECT_EQ(copy->fieldingTeam, &copy->teams[0]);
  EXPECT_EQ(copy->runnerOn1, &copy->teams[1].roster[2]);
  EXPECT_EQ(copy->runnerOn2, nullptr);
  EXPECT_EQ(copy->runnerOn3, &copy->teams[1].roster[4]);
  EXPECT_EQ(copy->respPitcher1, &copy->teams[0].roster[8]);
  EXPECT_EQ(copy->teams[0].currentPitcher, &copy->teams[0].roster[8]);
  EXPECT_EQ(copy->teams[0].warmUpSlots[0], nullptr);
  EXPECT_EQ(copy->teams[0].warmUpSlots[1], &copy->teams[0].roster[17]);
  for (int t = 0; t < 2; ++t) {
    for (int i = 0; i < 9; ++i) EXPECT_EQ(copy->teams[t].lineup[i].player, &copy->teams[t].roster[i]);
  }
  Game_FreeScratchCopy(copy);
}

// A byte image of the game record.
std::vector<unsigned char> Snapshot(const GameState* g) {
  // Both clubs are stored inside GameState, so the image covers rosters and lineups too, but not
  // globals such as g_Manager or the random stream.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(g);
  return std::vector<unsigned char>(bytes, bytes + sizeof *g);
}

TEST_F(GameCopyTest, ChangesThroughTheCopysTeamsNeverReachTheGame) {
  std::vector<unsigned char> before = Snapshot(g);
  GameState* copy = Game_NewScratchCopy(g);
  ASSERT_NE(copy, nullptr);
  // The writes go through battingTeam and fieldingTeam on purpose: a team pointer left aimed at
  // the original would show up as a changed byte in the real game.
  copy->battingTeam->roster[0].playedFlag = PLAYED_REMOVED;
  copy->battingTeam->lineup[0].player = &copy->battingTeam->roster[10];
  copy->fieldingTeam->currentPitcher->fatigue = 0.5f;
  copy->fieldingTeam->battingSlot = 5;
  EXPECT_TRUE(Snapshot(g) == before);
  Game_FreeScratchCopy(copy);
}

TEST_F(GameCopyTest, UnknownPlayersBecomeNullAndBadArgumentsAreIgnored) {
  // A record outside both rosters, with an id neither club uses. The copy has no counterpart for
  // it and must store null rather than keep a pointer to this local variable.
  PlayerRecord stranger = Visitors()->roster[0];
  stranger.playerId = 9999;
  g->runnerOn2 = &stranger;
  GameState* copy = Game_NewScratchCopy(g);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->runnerOn2, nullptr);
  // A null source, a null target and a copy onto itself must all simply return.
  Game_CopyRecord(copy, nullptr);
  Game_CopyRecord(nullptr, g);
  Game_CopyRecord(copy, copy);
  Game_FreeScratchCopy(copy);
  EXPECT_EQ(Game_NewScratchCopy(nullptr), nullptr);
}

TEST_F(GameCopyTest, WhatIfPlayCallsLeaveTheGameUntouched) {
  // Late, close, runners on: every offensive and defensive test runs its
  // evaluations on copies.
  g->inning = 8;
  g->runs[0] = 3;
  g->runs[1] = 2;
  g->outs = 1;
  TeamGame* v = Visitors();
  g->runnerOn2 = &v->roster[0];
  g->respPitcher2 = Home()->currentPitcher;
  // The man on second comes from slot 0, so slot 1 is the natural next batter and nobody is both
  // at bat and on base.
  v->battingSlot = 1;
  std::vector<unsigned char> before = Snapshot(g);
  // The chosen plays are ignored; twenty rounds give different draws a chance to reach different
  // evaluations.
  for (int i = 0; i < 20; ++i) {
    Manager_ChooseOffensePlay(g, Game_GetCurrentBatter(g), Game_GetFieldingPitcher(g));
    Manager_ChooseDefensePlay(g, Game_GetCurrentBatter(g), Game_GetFieldingPitcher(g));
  }
  EXPECT_TRUE(Snapshot(g) == before);
}

}  // namespace
