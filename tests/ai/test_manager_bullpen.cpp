/*
 * Exercises the manager's bullpen and injury logic by setting up team records directly, calling
 * the manager repeatedly and reading the records back. The warm-up tests follow a reliever through
 * his slot pointer, played flag and warm-up level, which have to agree after a change. The injury
 * tests plan an inning for the home lineup and then poll the check, since a due injury need not
 * strike on the first call. Part of the state is global (manager, notices, season news), so the
 * tests that loop over cases clear it between rounds.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ai/manager.h"
#include "core/lineup_flow.h"
#include "league/season.h"
#include "test_manager_fixture.h"

namespace {

using Bullpen = mgrtest::ManagerGame;

// One arm sits in a warm-up slot and one does not, so neither the warming nor the cooling path may
// touch a level. Exact float comparison is right here because nothing should be written.
TEST_F(Bullpen, WithoutWarmUpsNothingMoves) {
  TeamGame* h = Home();
  h->warmUpSlots[0] = &h->roster[18];
  h->roster[18].warmUpLevel = 0.5f;
  h->roster[19].warmUpLevel = 0.5f;
  EXPECT_EQ(Manager_UpdateBullpen(g), 0);
  EXPECT_EQ(h->roster[18].warmUpLevel, 0.5f);
  EXPECT_EQ(h->roster[19].warmUpLevel, 0.5f);
  EXPECT_EQ(g_Manager.bullpenChanged, 0);
}

// The first reported change counts as ready and the second as tired, which also ends the loop.
TEST_F(Bullpen, RelieverIsReadyAfterSevenToTenUpdatesAndTiresAfterFortySevenToSeventy) {
  g->pitcherWarmUpOn = 1;
  TeamGame* h = Home();
  for (int seed = 1; seed <= 12; ++seed) {
    Random_SetSeed(RANDOM_GAME, seed * 7919);
    Notice_Reset();
    PlayerRecord* r = &h->roster[18];
    r->warmUpLevel = 0.0f;
    r->playedFlag = PLAYED_WARMING_UP;
    r->fatigue = 0.0f;
    h->warmUpSlots[0] = r;
    int ready = 0, tired = 0;
    for (int n = 1; n <= 100 && tired == 0; ++n) {
      // Cleared before the call so that the flag can be compared with this one update's return
      // value, not with a leftover from an earlier one.
      g_Manager.bullpenChanged = 0;
      int changed = Manager_UpdateBullpen(g);
      EXPECT_EQ(g_Manager.bullpenChanged, changed);
      if (changed && ready == 0) ready = n;
      else if (changed) tired = n;
    }
    EXPECT_GE(ready, 7);
    EXPECT_LE(ready, 10);
    EXPECT_GE(tired, 47);
    EXPECT_LE(tired, 70);
    // Tiring empties the slot and puts his flag back to not yet played, so he can still be used;
    // his level stays at full.
    EXPECT_EQ(h->warmUpSlots[0], nullptr);
    EXPECT_EQ(r->playedFlag, PLAYED_NOT_YET);
    EXPECT_EQ(r->warmUpLevel, 1.0f);
    EXPECT_GT(r->fatigue, 0.0f);  // over-throwing wears him
    EXPECT_STREQ(g_Notices.entries[0].title, "BULLPEN");
  }
}

// Neither arm slot holds him, so he loses warmth: 0.3 has to be gone within ten updates. The exact
// zero means that the level stops there and does not go negative.
TEST_F(Bullpen, OtherArmsCoolDownToZero) {
  g->pitcherWarmUpOn = 1;
  TeamGame* v = Visitors();
  v->roster[20].warmUpLevel = 0.3f;
  for (int i = 0; i < 10; ++i) Manager_UpdateBullpen(g);
  EXPECT_EQ(v->roster[20].warmUpLevel, 0.0f);
}

// Home leads 4-3 in the ninth. The closer takes over the occupied slot 0 instead of opening slot
// 1, and the displaced arm drops from 0.8 to below 0.2 within the one call.
TEST_F(Bullpen, CloserGetsUpWithASmallLeadInTheLastInning) {
  g->pitcherWarmUpOn = 1;
  g->inning = 9;
  g->runs[0] = 4;
  g->runs[1] = 3;
  TeamGame* h = Home();
  h->warmUpSlots[0] = &h->roster[17];
  h->roster[17].playedFlag = PLAYED_WARMING_UP;
  h->roster[17].warmUpLevel = 0.8f;
  Manager_WarmUp(g, 0);
  EXPECT_EQ(h->warmUpSlots[0], &h->roster[24]);
  EXPECT_EQ(h->roster[24].playedFlag, PLAYED_WARMING_UP);
  EXPECT_EQ(h->roster[17].playedFlag, PLAYED_NOT_YET);
  EXPECT_LT(h->roster[17].warmUpLevel, 0.2f);
  // Already warming: nothing more happens.
  Manager_WarmUp(g, 0);
  EXPECT_EQ(h->warmUpSlots[0], &h->roster[24]);
  EXPECT_EQ(h->warmUpSlots[1], nullptr);
}

TEST_F(Bullpen, WarmUpFillsTheFirstSlotOnlyWhenBothAreEmpty) {
  TeamGame* v = Visitors();
  Manager_WarmUp(g, 1);  // the batting side looks ahead to its next half
  ASSERT_NE(v->warmUpSlots[0], nullptr);
  EXPECT_EQ(v->warmUpSlots[0]->position, POS_P);
  EXPECT_EQ(v->warmUpSlots[0]->playedFlag, PLAYED_WARMING_UP);
  EXPECT_NE(v->warmUpSlots[0], v->currentPitcher);
  PlayerRecord* first = v->warmUpSlots[0];
  Manager_WarmUp(g, 1);
  EXPECT_EQ(v->warmUpSlots[0], first);
  EXPECT_EQ(v->warmUpSlots[1], nullptr);
}

// Plans an injury in inning 3 for the whole home lineup and gives the season a known day and an
// empty news pointer. TearDown frees the news list and nulls the pointer before the base class
// cleans up, so a second TearDown does not destroy the same list twice.
class Injuries : public mgrtest::ManagerGame {
 protected:
  void SetUp() override {
    mgrtest::ManagerGame::SetUp();
    g->injuriesOn = 1;
    g->inning = 3;
    for (const LineupEntry& e : Home()->lineup) e.player->injuryInning = 3;
    std::memset(&g_SeasonMode, 0, sizeof g_SeasonMode);
    g_SeasonMode.curDay = 41;
  }
  void TearDown() override {
    LIST_Destroy(g_SeasonMode.news, 1);
    g_SeasonMode.news = nullptr;
    mgrtest::ManagerGame::TearDown();
  }
  // Calls after each play until somebody is hurt (at most 200 plays).
  int PlayUntilInjured(int* side, int* index) {
    for (int i = 0; i < 200; ++i) {
      if (Manager_CheckInjury(g, side, index) == 1) return 1;
    }
    return 0;
  }
  int NewsCount() { return g_SeasonMode.news != nullptr ? LIST_Count(g_SeasonMode.news) : 0; }
};

TEST_F(Injuries, PlannedInjuryHappensFromItsInningOn) {
  g->inning = 2;
  int side = -1, index = -1;
  // Inning 2 is before the planned inning 3: no call may report an injury, and the output
  // arguments keep their -1.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Manager_CheckInjury(g, &side, &index), 0);
  EXPECT_EQ(side, -1);
  g->inning = 3;
  ASSERT_EQ(PlayUntilInjured(&side, &index), 1);
  EXPECT_EQ(side, 0);
  ASSERT_GE(index, 0);
  ASSERT_LT(index, 9);
  PlayerRecord* p = &Home()->roster[index];
  EXPECT_EQ(p->playedFlag, PLAYED_INJURED);
  EXPECT_GE(p->injuryDays, 1);
  EXPECT_EQ(p->injuryDaysAtInjury, p->injuryDays);
}

TEST_F(Injuries, NeverWithThreeOutsOrWithInjuriesOff) {
  int side = -1, index = -1;
  g->outs = 3;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Manager_CheckInjury(g, &side, &index), 0);
  g->outs = 0;
  g->injuriesOn = 0;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Manager_CheckInjury(g, &side, &index), 0);
}

TEST_F(Injuries, NoUnusedSubstituteKeepsHimHealthy) {
  TeamGame* h = Home();
  for (int k = 9; k < 15; ++k) h->roster[k].playedFlag = PLAYED_REMOVED;
  // Inning 0 takes the pitcher out of the plan, so the test rests on the position players, whose
  // substitutes were just marked as removed.
  for (const LineupEntry& e : h->lineup) e.player->injuryInning = e.position == POS_P ? 0 : 3;
  int side = -1, index = -1;
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Manager_CheckInjury(g, &side, &index), 0);
  for (const LineupEntry& e : h->lineup) EXPECT_EQ(e.player->playedFlag, PLAYED_IN_GAME);
}

TEST_F(Injuries, NewsOnlyForSeasonAndPlayoffGames) {
  struct Case {
    int season, playoff, news;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}};
  for (const Case& c : cases) {
    // The fixture is rebuilt by hand for every case, so injuries and news from one case cannot
    // count in the next.
    SetUp();
    g->seasonGame = c.season;
    g->playoffGame = c.playoff;
    int side = -1, index = -1;
    ASSERT_EQ(PlayUntilInjured(&side, &index), 1);
    ASSERT_EQ(NewsCount(), c.news) << c.season << c.playoff;
    if (c.news == 1) {
      const int32_t* item = static_cast<const int32_t*>(LIST_First(g_SeasonMode.news));
      EXPECT_EQ(item[0], 1);
      EXPECT_EQ(item[1], 41);
      EXPECT_EQ(item[2], Home()->teamIndex);
      EXPECT_EQ(item[3], -1);
      EXPECT_EQ(item[4], Home()->roster[index].playerId);
      float days;
      // Word 10 of the item holds the bits of a float, so they are copied out rather than
      // converted from an integer.
      std::memcpy(&days, &item[10], sizeof days);
      EXPECT_EQ(days, static_cast<float>(Home()->roster[index].injuryDays));
      EXPECT_EQ(item[18], -1);
    }
    TearDown();
  }
  // GoogleTest runs TearDown once more after the body, so the fixture has to be set up again after
  // the loop's last TearDown.
  SetUp();
}

}  // namespace
