#include <gtest/gtest.h>

#include "ai/manager.h"
#include "core/random.h"
#include "test_manager_fixture.h"

namespace {

using PitchingChanges = mgrtest::ManagerGame;

// The pull score with the stream reset, so that two calls draw alike.
float ScoreWithSeed(GameState* g, PlayerRecord* p, int side) {
  Random_SetSeed(RANDOM_GAME, 777);
  return Manager_PullScore(g, p, side, nullptr);
}

TEST_F(PitchingChanges, StarterWithThreeOutsOrFewerScoresEighteenLower) {
  PlayerRecord* p = Home()->currentPitcher;  // home fields in the top half
  struct Case {
    float outs;
    float roleTerm;
  } cases[] = {{0, -18}, {3, -18}, {4, -8}, {9, -8}, {15, -5}, {18, -3}, {21, -2}, {22, 0}, {27, 0}};
  for (const Case& c : cases) {
    StatsDB_FreeAll();
    BookPitching(p, c.outs, 0.0f);
    p->role = ROLE_STARTER;
    float starter = ScoreWithSeed(g, p, 0);
    p->role = ROLE_BENCH;  // a role that adds nothing
    float other = ScoreWithSeed(g, p, 0);
    EXPECT_NEAR(starter - other, c.roleTerm, 1e-3f) << c.outs << " outs";
  }
}

TEST_F(PitchingChanges, FewerRelieversLowerTheScoreAndNoneGivesMinus100) {
  PlayerRecord* p = Home()->currentPitcher;
  TeamGame* h = Home();
  // Three relievers left, then two, then one, then none.
  for (int k = 18; k < 25; ++k) h->roster[k].playedFlag = PLAYED_REMOVED;
  float three = ScoreWithSeed(g, p, 0);
  h->roster[17].playedFlag = PLAYED_REMOVED;
  float two = ScoreWithSeed(g, p, 0);
  h->roster[16].playedFlag = PLAYED_REMOVED;
  float one = ScoreWithSeed(g, p, 0);
  h->roster[15].playedFlag = PLAYED_REMOVED;
  EXPECT_EQ(ScoreWithSeed(g, p, 0), -100.0f);
  // The relievers' own cost terms differ with the list, so only the sign of
  // the steps is certain; the fixed penalties dominate them here.
  EXPECT_LT(two, three - 4.0f);
  EXPECT_LT(one, two - 3.0f);
  EXPECT_GT(p->expectedRunRate, 0.0f);
  EXPECT_LE(p->expectedRunRate, 4.0f);
}

TEST_F(PitchingChanges, LateLeadAddsFifteenExceptForTheCloser) {
  PlayerRecord* p = Home()->currentPitcher;
  g->inning = 9;
  g->runs[0] = 5;
  g->runs[1] = 2;  // home (fielding) leads by 3
  p->role = ROLE_RELIEVER;
  BookPitching(p, 6.0f, 0.0f);
  float reliever = ScoreWithSeed(g, p, 0);
  g->runs[0] = 6;  // a 4-run lead: no late bonus, and lead terms otherwise equal
  float bigLead = ScoreWithSeed(g, p, 0);
  EXPECT_GT(reliever - bigLead, 10.0f);
  g->runs[0] = 5;
  p->role = ROLE_CLOSER;
  float closer = ScoreWithSeed(g, p, 0);
  // Closer with more than three outs: +1 for his role, never the +15.
  EXPECT_LT(closer, reliever - 10.0f);
}

TEST_F(PitchingChanges, ReliefListIsSortedAndHoldsOnlyAvailablePitchers) {
  ReliefCandidate list[25];
  TeamGame* h = Home();
  h->roster[16].playedFlag = PLAYED_REMOVED;
  h->roster[17].playedFlag = PLAYED_WARMING_UP;
  int n = Manager_ListRelievers(g, list);
  EXPECT_EQ(n, 9);  // 15..24 minus the removed one; the starter is in the game
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(list[i].pitcher->position, POS_P);
    EXPECT_NE(list[i].pitcher, &h->roster[16]);
    EXPECT_FLOAT_EQ(list[i].capacity, list[i].pitcher->stamina + 1.0f);
    if (i > 0) {
      EXPECT_LE(list[i - 1].cost, list[i].cost);
    }
  }
  // Early in the game the closer is saved (cost 10) behind the relievers.
  EXPECT_EQ(list[n - 1].pitcher->role, ROLE_CLOSER);
}

TEST_F(PitchingChanges, PlainChangePutsTheRelieverIntoThePitchersSlot) {
  TeamGame* h = Home();
  PlayerRecord* old = h->currentPitcher;
  PlayerRecord* ref = old;
  PlayerRecord* reliever = &h->roster[20];
  Manager_ChangePitcher(g, 0, &ref, reliever);
  EXPECT_EQ(ref, reliever);
  EXPECT_EQ(h->currentPitcher, reliever);
  EXPECT_EQ(old->playedFlag, PLAYED_REMOVED);
  EXPECT_EQ(reliever->playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(reliever->gamePosition, POS_P);
  EXPECT_EQ(h->lineup[8].player, reliever);
  EXPECT_EQ(h->lineup[8].position, POS_P);
}

TEST_F(PitchingChanges, DoubleSwitchOnlyWithoutTheDesignatedHitterLate) {
  TeamGame* h = Home();
  g->inning = 8;
  g->battingSide = 1;
  h->battingSlot = 8;  // the pitcher leads off when home bats next
  h->roster[9].position = POS_2B;
  h->roster[9].positionSkill[POS_2B - 1] = 1.0f;
  for (int hand = 0; hand < 2; ++hand) h->roster[9].batVsHand[hand] = 0.3f, h->roster[9].obpVsHand[hand] = 0.4f,
                                       h->roster[9].slgVsHand[hand] = 0.55f;
  PlayerRecord* reliever = &h->roster[20];
  PlayerRecord* ref = h->currentPitcher;
  g->dhRule = 1;
  Manager_ChangePitcher(g, 0, &ref, reliever);
  EXPECT_EQ(h->lineup[8].player, &h->roster[8]);  // with the DH the batting order is untouched
  // Without the DH the pitcher's slot, due first, gets a better bat and the
  // new pitcher bats in a slot due up last.
  mgrtest::Team(h, 0);
  h->battingSlot = 8;
  h->roster[9].position = POS_2B;
  h->roster[9].positionSkill[POS_2B - 1] = 1.0f;
  for (int hand = 0; hand < 2; ++hand) h->roster[9].batVsHand[hand] = 0.3f, h->roster[9].obpVsHand[hand] = 0.4f,
                                       h->roster[9].slgVsHand[hand] = 0.55f;
  g->dhRule = 0;
  ref = h->currentPitcher;
  reliever = &h->roster[20];
  Manager_ChangePitcher(g, 0, &ref, reliever);
  EXPECT_EQ(h->currentPitcher, reliever);
  EXPECT_NE(h->lineup[8].player, reliever);
  EXPECT_NE(h->lineup[8].position, POS_P);
  int slot = -1;
  for (int i = 0; i < 9; ++i) {
    if (h->lineup[i].player == reliever) slot = i;
  }
  ASSERT_TRUE(slot == 5 || slot == 6 || slot == 7) << slot;
  EXPECT_EQ(h->lineup[slot].position, POS_P);
  EXPECT_EQ(h->lineup[8].player->playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(h->lineup[8].player->gamePosition, h->lineup[8].position);
  // Earlier than two innings from the end, a plain change.
  mgrtest::Team(h, 0);
  h->battingSlot = 8;
  g->inning = 6;
  ref = h->currentPitcher;
  reliever = &h->roster[20];
  Manager_ChangePitcher(g, 0, &ref, reliever);
  EXPECT_EQ(h->lineup[8].player, reliever);
}

TEST_F(PitchingChanges, WithoutWarmUpsAChangeBringsAnyReliever) {
  PitchingTotals totals = {};
  TeamGame* h = Home();
  PlayerRecord* p = h->currentPitcher;
  p->fatigue = 0.2f;  // +80: he must come out
  PlayerRecord* ref = p;
  EXPECT_EQ(Manager_ConsiderPull(g, 0, &ref, &totals, 1, 0), 1);
  EXPECT_NE(ref, p);
  EXPECT_EQ(h->currentPitcher, ref);
  EXPECT_EQ(p->playedFlag, PLAYED_REMOVED);
  EXPECT_EQ(h->warmUpSlots[0], nullptr);
  EXPECT_EQ(h->warmUpSlots[1], nullptr);
  // May-pull 0 and the batting side never change.
  PlayerRecord* now = ref;
  now->fatigue = 0.2f;
  EXPECT_EQ(Manager_ConsiderPull(g, 0, &ref, &totals, 0, 0), 0);
  EXPECT_EQ(Manager_ConsiderPull(g, 1, &ref, &totals, 1, 0), 0);
  EXPECT_EQ(h->currentPitcher, now);
}

TEST_F(PitchingChanges, WithWarmUpsOnlyAReadyRelieverComesIn) {
  PitchingTotals totals = {};
  g->pitcherWarmUpOn = 1;
  TeamGame* h = Home();
  PlayerRecord* p = h->currentPitcher;
  p->fatigue = 0.2f;
  PlayerRecord* ref = p;
  EXPECT_EQ(Manager_ConsiderPull(g, 0, &ref, &totals, 1, 0), 0);
  EXPECT_EQ(ref, p);
  ASSERT_NE(h->warmUpSlots[0], nullptr);  // somebody got up instead
  PlayerRecord* warming = h->warmUpSlots[0];
  EXPECT_EQ(warming->playedFlag, PLAYED_WARMING_UP);
  warming->warmUpLevel = 1.2f;
  EXPECT_EQ(Manager_ConsiderPull(g, 0, &ref, &totals, 1, 0), 1);
  EXPECT_EQ(ref, warming);
  EXPECT_EQ(h->warmUpSlots[0], nullptr);
}

TEST_F(PitchingChanges, ForcedRelieverWithAnEmptyBullpenLeavesThePitcher) {
  TeamGame* h = Home();
  for (int k = 15; k < 25; ++k) h->roster[k].playedFlag = PLAYED_REMOVED;
  PlayerRecord* ref = h->currentPitcher;
  Manager_ForceReliever(g, 0, &ref);
  EXPECT_EQ(ref, &h->roster[8]);
  EXPECT_EQ(h->currentPitcher, &h->roster[8]);
  EXPECT_EQ(h->roster[8].playedFlag, PLAYED_IN_GAME);
}

TEST(LookAhead, BattersByInningAndScore) {
  GameState* g = static_cast<GameState*>(calloc(1, sizeof(GameState)));
  g->scheduledInnings = 9;
  struct Case {
    int inning, outs, home, visitors, expected;
  } cases[] = {{6, 1, 0, 0, 9}, {7, 1, 0, 0, 2}, {9, 0, 9, 0, 3}, {7, 1, 6, 0, 8}, {8, 0, 6, 0, 6}};
  for (const Case& c : cases) {
    g->inning = c.inning;
    g->outs = c.outs;
    g->runs[0] = c.home;
    g->runs[1] = c.visitors;
    EXPECT_EQ(Manager_LookAheadCount(g), c.expected) << c.inning;
  }
  free(g);
}

}  // namespace
