#include "core/derby.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/flow.h"
#include "core/game_state.h"

namespace {

class DerbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_ = g_Game;
    std::memset(g_, 0, sizeof *g_);
    g_->gameType = 1;
    g_->derbyContestantCount = 4;
    g_->derbyPitchesPerContestant = 20;
    for (int i = 0; i < DERBY_CONTESTANTS; ++i) {
      g_->derbyContestants[i].teamIndex = 10 + i;
      g_->derbyContestants[i].playerId = 500 + i;
    }
    g_->park.stadiumIndex = 6;
    g_->park.windDirection = 45.0f;
    g_->park.windSpeed = 10.0f;
    g_->park.windShown = 11;
    g_->battingTeam = &g_->teams[1];
    g_->teams[1].currentPitcher = &pitcher_;
    std::memset(&pitcher_, 0, sizeof pitcher_);
    g_Flow = FlowGlobals{};
    Derby_Reset();
    g_Derby.derbySwingResult = DERBY_TAKEN;
  }
  void TearDown() override {
    g_Flow = FlowGlobals{};
    g_Derby = DerbyState{};
    Game_FreeRecord();
  }

  // One pitch of the current contestant, scored.
  void Pitch(int result, float distance) {
    g_Derby.derbySwingResult = result;
    g_Derby.derbyDistance = distance;
    Derby_ScorePitch();
  }
  DerbyContestant& C(int i) { return g_->derbyContestants[i]; }
  // Fills a best table with 20 descending values 1000, 950, ... 50.
  void FillTable(DerbyBestEntry* table) {
    for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) {
      table[i] = DerbyBestEntry{};
      table[i].value = 1000 - 50 * i;
      table[i].playerId = i;
    }
  }

  GameState* g_ = nullptr;
  PlayerRecord pitcher_;
};

TEST_F(DerbyTest, EachPitchScoresByItsResultAndUsesUpOnePitch) {
  struct Case {
    int result;
    float distance;
    int points;
    int homeRun;
    int storedDistance;
  };
  const Case cases[] = {
      {DERBY_TAKEN, 0.0f, 0, 0, 0},
      {DERBY_MISSED, 0.0f, 0, 0, 0},
      {DERBY_FOUL, 310.0f, 0, 0, 310},       // a foul's distance earns nothing
      {DERBY_IN_PARK, 350.0f, 350, 0, 350},
      {DERBY_HOME_RUN, 400.0f, 900, 1, 400},
      {DERBY_HOME_RUN, 399.5f, 900, 1, 400},  // half a foot rounds up
      {DERBY_IN_PARK, 399.49f, 399, 0, 399},
      {7, 420.0f, 0, 0, 420},                 // an unknown result scores nothing
  };
  int pitch = 0;
  int score = 0;
  int homeRuns = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(pitch);
    g_->nextPlayState = PS_NONE;
    C(0).pitches[pitch].isHomeRun = 1 - c.homeRun;  // must be written either way
    Pitch(c.result, c.distance);
    const DerbyPitch& e = C(0).pitches[pitch];
    EXPECT_EQ(e.result, c.result);
    EXPECT_EQ(e.points, c.points);
    EXPECT_EQ(e.isHomeRun, c.homeRun);
    EXPECT_EQ(e.distance, c.storedDistance);
    score += c.points;
    homeRuns += c.homeRun;
    EXPECT_EQ(C(0).score, score);
    EXPECT_EQ(C(0).homeRuns, homeRuns);
    ++pitch;
    EXPECT_EQ(g_Derby.currentPitch, pitch);
    EXPECT_EQ(g_Derby.currentContestant, 0);
    EXPECT_EQ(g_->nextPlayState, PS_MENUS);
  }
  EXPECT_EQ(C(0).longest, 400);
  EXPECT_EQ(C(1).score, 0);
}

TEST_F(DerbyTest, WildDistancesNeverBreakTheScore) {
  Pitch(DERBY_IN_PARK, std::numeric_limits<float>::quiet_NaN());
  Pitch(DERBY_IN_PARK, -40.0f);
  EXPECT_EQ(C(0).score, 0);
  Pitch(DERBY_HOME_RUN, std::numeric_limits<float>::infinity());
  EXPECT_GT(C(0).score, 0);
  EXPECT_LT(C(0).score, 1000000);
}

TEST_F(DerbyTest, LongestAndTopThreeRequestTheReplay) {
  struct Step {
    float distance;
    int longest;
    int replay;
    int top[3];
  };
  // All home runs of contestant 0.
  const Step steps[] = {
      {400.0f, 400, 1, {400, 0, 0}},
      {380.0f, 400, 1, {400, 380, 0}},    // not his longest, but second of the derby
      {380.0f, 400, 1, {400, 380, 380}},  // equal to the second: goes below it
      {380.0f, 400, 0, {400, 380, 380}},  // equal to the third: stays out, no replay
      {390.0f, 400, 1, {400, 390, 380}},  // pushes the third out
      {450.0f, 450, 1, {450, 400, 390}},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    g_Flow.replayRequested = 0;
    Pitch(DERBY_HOME_RUN, s.distance);
    EXPECT_EQ(C(0).longest, s.longest);
    EXPECT_EQ(g_Flow.replayRequested, s.replay);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_->derbyTopThree[k], s.top[k]) << k;
  }
  // A fair ball in the park, however long, is no home run to remember.
  g_Flow.replayRequested = 0;
  Pitch(DERBY_IN_PARK, 500.0f);
  EXPECT_EQ(C(0).longest, 450);
  EXPECT_EQ(g_->derbyTopThree[0], 450);
  EXPECT_EQ(g_Flow.replayRequested, 0);
}

TEST_F(DerbyTest, InsertBestRanksAndFillsTheEntry) {
  DerbyBestEntry* table = g_->derbyLongestTable;
  FillTable(table);
  g_->park.windShown = 9;
  // Between 900 and 850: rank 3, everything below moves down, the last falls out.
  EXPECT_EQ(Derby_InsertBest(875, table, 2), 3);
  EXPECT_EQ(table[2].value, 900);
  EXPECT_EQ(table[4].value, 850);
  EXPECT_EQ(table[4].playerId, 3);
  EXPECT_EQ(table[19].value, 100);  // 50 fell out
  const DerbyBestEntry& e = table[3];
  EXPECT_EQ(e.teamIndex, 12);
  EXPECT_EQ(e.playerId, 502);
  EXPECT_EQ(e.stadiumIndex, 6);
  EXPECT_EQ(e.windDirection, 45.0f);
  EXPECT_EQ(e.windSpeed, 10.0f);
  EXPECT_EQ(e.windShown, 9);

  // Equal to an entry: below it.
  EXPECT_EQ(Derby_InsertBest(1000, table, 0), 1);
  EXPECT_EQ(table[0].playerId, 0);
  EXPECT_EQ(table[1].playerId, 500);
  // Equal to the 20th, or below it: not stored, table unchanged.
  DerbyBestEntry before[DERBY_TABLE_ENTRIES];
  std::memcpy(before, table, sizeof before);
  EXPECT_EQ(Derby_InsertBest(table[19].value, table, 1), -1);
  EXPECT_EQ(Derby_InsertBest(3, table, 1), -1);
  // No such contestant, no table.
  EXPECT_EQ(Derby_InsertBest(5000, table, 4), -1);
  EXPECT_EQ(Derby_InsertBest(5000, table, -1), -1);
  EXPECT_EQ(Derby_InsertBest(5000, nullptr, 0), -1);
  EXPECT_EQ(std::memcmp(before, table, sizeof before), 0);

  // An empty (zero) table takes any positive value at the top, but not 0.
  DerbyBestEntry empty[DERBY_TABLE_ENTRIES] = {};
  EXPECT_EQ(Derby_InsertBest(0, empty, 0), -1);
  EXPECT_EQ(Derby_InsertBest(1, empty, 0), 0);
}

TEST_F(DerbyTest, HomeRunsEnterTheLongestTableWithTheWindOfTheMoment) {
  FillTable(g_->derbyLongestTable);
  g_Derby.currentContestant = 1;
  Pitch(DERBY_HOME_RUN, 912.0f);
  EXPECT_EQ(g_->derbyLongestTable[2].value, 912);
  EXPECT_EQ(g_->derbyLongestTable[2].playerId, 501);
  EXPECT_EQ(g_->derbyLongestTable[2].windShown, 11);
  // A fair ball in the park never enters it.
  Pitch(DERBY_IN_PARK, 990.0f);
  EXPECT_EQ(g_->derbyLongestTable[1].value, 950);
}

TEST_F(DerbyTest, LastPitchBringsUpTheNextContestant) {
  g_->derbyPitchesPerContestant = 2;
  g_->teams[1].battingSlot = 0;
  Pitch(DERBY_TAKEN, 0.0f);
  EXPECT_EQ(g_->nextPlayState, PS_MENUS);
  Pitch(DERBY_TAKEN, 0.0f);
  EXPECT_EQ(g_Derby.currentContestant, 1);
  EXPECT_EQ(g_Derby.currentPitch, 0);
  EXPECT_EQ(g_->nextPlayState, PS_PRE_AT_BAT);
  EXPECT_EQ(g_->teams[1].battingSlot, 1);
  EXPECT_EQ(g_->teams[0].teamIndex, 11);
  EXPECT_EQ(g_->teams[1].teamIndex, 11);
  EXPECT_EQ(pitcher_.teamIndex, 11);

  // The club's low byte goes onto the derby pitcher; the slot wraps in nine.
  g_->teams[1].battingSlot = 8;
  C(2).teamIndex = 0x105;
  Pitch(DERBY_TAKEN, 0.0f);
  Pitch(DERBY_TAKEN, 0.0f);
  EXPECT_EQ(g_->teams[1].battingSlot, 0);
  EXPECT_EQ(g_->teams[0].teamIndex, 0x105);
  EXPECT_EQ(pitcher_.teamIndex, 5);
}

TEST_F(DerbyTest, BonusesGoToEveryLeaderAndOnlyWhenThereWasAHomeRun) {
  struct Case {
    int homeRuns[4];
    int longest[4];
    int bonus[4];
  };
  const Case cases[] = {
      {{3, 3, 1, 0}, {410, 400, 420, 0}, {500, 500, 500, 0}},  // tie for most; longest elsewhere
      {{2, 1, 0, 0}, {450, 450, 0, 0}, {1000, 500, 0, 0}},     // both prizes to one, longest tied
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},              // no home run: no bonus
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      C(i).score = 100;
      C(i).homeRuns = c.homeRuns[i];
      C(i).longest = c.longest[i];
    }
    Derby_AwardBonuses();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(C(i).score, 100 + c.bonus[i]) << i;
  }
  // Only the contestants in use compete.
  g_->derbyContestantCount = 2;
  for (int i = 0; i < 4; ++i) C(i) = DerbyContestant{10 + i, 500 + i, 0, i, 100 * i, {}};
  Derby_AwardBonuses();
  EXPECT_EQ(C(1).score, 1000);
  EXPECT_EQ(C(3).score, 0);
}

TEST_F(DerbyTest, AWholeDerbyEndsWithBonusesAndTheScoreTable) {
  g_->derbyContestantCount = 2;
  g_->derbyPitchesPerContestant = 3;
  FillTable(g_->derbyScoreTable);
  // Contestant 0: 380 HR, 300 in the park, a miss = 880 + 300.
  Pitch(DERBY_HOME_RUN, 380.0f);
  Pitch(DERBY_IN_PARK, 300.0f);
  Pitch(DERBY_MISSED, 0.0f);
  // Contestant 1: two home runs, 350 and 360 = 850 + 860.
  Pitch(DERBY_HOME_RUN, 350.0f);
  Pitch(DERBY_HOME_RUN, 360.0f);
  EXPECT_EQ(g_->nextPlayState, PS_MENUS);
  Pitch(DERBY_FOUL, 200.0f);
  EXPECT_EQ(g_->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g_->nextSpecialKind, SK_GAME_OVER);
  // Longest to 0, most home runs to 1.
  EXPECT_EQ(C(0).score, 1180 + 500);
  EXPECT_EQ(C(1).score, 1710 + 500);
  // Both scores entered the table in contestant order, best first.
  EXPECT_EQ(g_->derbyScoreTable[0].value, 2210);
  EXPECT_EQ(g_->derbyScoreTable[0].playerId, 501);
  EXPECT_EQ(g_->derbyScoreTable[1].value, 1680);
  EXPECT_EQ(g_->derbyScoreTable[1].playerId, 500);
  EXPECT_EQ(g_->derbyScoreTable[2].value, 1000);
  EXPECT_EQ(g_->derbyScoreTable[19].value, 150);  // two pushed out
}

TEST_F(DerbyTest, PitchCountStaysWithinTheTwentyEntries) {
  // A set-up beyond the table is held to 20 pitches; none is lost at 0.
  struct Case {
    int perContestant;
    int pitchesFaced;
  };
  const Case cases[] = {{25, 20}, {1000, 20}, {0, 1}, {-3, 1}, {7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perContestant);
    Derby_Reset();
    g_->derbyPitchesPerContestant = c.perContestant;
    DerbyContestant guard = C(1);
    int faced = 0;
    while (g_Derby.currentContestant == 0 && faced < 100) {
      Pitch(DERBY_IN_PARK, 100.0f);
      ++faced;
    }
    EXPECT_EQ(faced, c.pitchesFaced);
    EXPECT_EQ(C(0).score, 100 * c.pitchesFaced);
    // The next contestant's record was not written by the extra pitches.
    EXPECT_EQ(std::memcmp(&guard, &C(1), sizeof guard), 0);
  }
}

TEST_F(DerbyTest, ContestantCountAndIndexesOutsideTheTableAreSafe) {
  // More contestants than there are slots: the derby ends after the fourth.
  g_->derbyContestantCount = 9;
  g_->derbyPitchesPerContestant = 1;
  for (int i = 0; i < 4; ++i) Pitch(DERBY_IN_PARK, 100.0f + i);
  EXPECT_EQ(g_->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g_->nextSpecialKind, SK_GAME_OVER);

  // A broken current contestant or pitch scores nothing and ends the derby.
  Derby_Reset();
  g_->nextPlayState = PS_NONE;
  g_Derby.currentContestant = 7;
  Pitch(DERBY_HOME_RUN, 400.0f);
  EXPECT_EQ(g_->nextPlayState, PS_SPECIAL);
  Derby_Reset();
  g_Derby.currentContestant = -5;
  Pitch(DERBY_HOME_RUN, 400.0f);
  EXPECT_EQ(g_->nextPlayState, PS_SPECIAL);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(C(i).homeRuns, 0);

  Derby_Reset();
  g_->derbyPitchesPerContestant = 20;
  g_Derby.currentPitch = 40;  // scores, but stores no pitch entry
  Pitch(DERBY_HOME_RUN, 400.0f);
  EXPECT_EQ(C(0).score, 900);
  EXPECT_EQ(g_Derby.currentContestant, 1);
}

TEST(DerbyNoRecord, NothingHappensWithoutAGameRecord) {
  GameState* saved = g_Game;
  g_Game = nullptr;
  g_Derby = DerbyState{1, 2, 400.0f, DERBY_HOME_RUN};
  Derby_ScorePitch();
  Derby_NextPitch();
  Derby_AwardBonuses();
  DerbyBestEntry table[DERBY_TABLE_ENTRIES] = {};
  EXPECT_EQ(Derby_InsertBest(10, table, 0), -1);
  EXPECT_EQ(g_Derby.currentPitch, 2);
  g_Derby = DerbyState{};
  g_Game = saved;
}

}  // namespace
