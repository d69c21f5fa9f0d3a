// The batter coming up (the park's announcer, the situation remark) and
// the end of his plate appearance.
#include "tests/announcer/announcer_fixture.h"

#include "announcer/announcer_batter.h"
#include "audio/api/announcer_sound.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace {

const int kPa = SOUND_TABLE_STADIUM_ANNOUNCER, kNames = SOUND_TABLE_DEMO_NAMES;

// What the park's announcer plays: the phrase started and its chain.
Call Introduction(int phrase) {
  Call c{{kPa, phrase}};
  for (int k = 0; k < 3; ++k) {
    int t = -1, s = -1;
    Audio_GetChain(c.back().first, c.back().second, &t, &s);
    if (t < 0) break;
    c.push_back({t, s});
  }
  return c;
}

class BatterTest : public AnnouncerTest {
 protected:
  void SetUp() override {
    AnnouncerTest::SetUp();
    MakeLineups();
    LoadNameTables();
  }
};

// r1 0.62: phrase 6 and the name (the position needs r1 below 0.6); 0.58:
// phrase 6, the position and the name.
TEST_F(BatterTest, IntroductionByTheFirstDraw) {
  PlayerRecord* batter = Player(1, 5);  // line-up position 7, left field
  Name(batter, 30);
  game_.teams[1].battingSlot = 5;
  SeedFirstDraw(0.615, 0.625);
  Announcer_BatterUp();
  EXPECT_EQ(Introduction(6), (Call{{kPa, 6}, {kNames, 30}}));
  EXPECT_EQ(Audio_IsPlaying(kPa, 6), 1);
  Audio_ClearChain(kPa, 6);
  Announcer_ResetQueue();
  SeedFirstDraw(0.575, 0.585);
  Announcer_BatterUp();
  EXPECT_EQ(Introduction(6), (Call{{kPa, 6}, {kPa, SOUND_PA_LEFT_FIELD}, {kNames, 30}}));
}

TEST_F(BatterTest, APositionPlayerInThePitchersSpotGetsNoPositionLine) {
  PlayerRecord* batter = Player(1, 2);
  game_.teams[1].lineup[2].position = 1;  // bats in the pitcher's spot, not a pitcher
  game_.teams[1].battingSlot = 2;
  SeedFirstDraw(0.0, 0.05);
  Announcer_BatterUp();
  EXPECT_EQ(Audio_IsPlaying(kPa, 0), 0);  // neither name nor position: silent
  Name(batter, 12);
  SeedFirstDraw(0.0, 0.05);
  Announcer_BatterUp();
  EXPECT_EQ(Introduction(0), (Call{{kPa, 0}, {kNames, 12}}));
}

// In the last scheduled inning the home side, batting in a tie with a
// runner in scoring position, gets no situation remark.
TEST_F(BatterTest, HomeSideTiedLateWithRunnerInScoringPositionGetsNoRemark) {
  game_.inning = 9;
  game_.battingSide = 0;
  game_.battingTeam = &game_.teams[0];
  game_.fieldingTeam = &game_.teams[1];
  game_.runs[0] = game_.runs[1] = 2;
  game_.runnerOn2 = Player(0, 8);
  game_.outs = 1;
  for (int seed = 1; seed <= 200; ++seed) {
    Random_SetSeed(RANDOM_SOUND, seed * 104729);
    Announcer_ResetQueue();
    Announcer_BatterUp();
    EXPECT_EQ(g_AnnouncerQueue.count, 0) << seed;
  }
}

TEST_F(BatterTest, NoGenericRemarkWithNothingToSay) {
  for (int seed = 1; seed <= 200; ++seed) {
    Random_SetSeed(RANDOM_SOUND, seed * 7);
    Announcer_ResetQueue();
    Announcer_BatterUp();
    EXPECT_EQ(g_AnnouncerQueue.count, 0) << seed;
  }
}

TEST_F(BatterTest, RunnersAndOutsPhrasesReadAsOne) {
  game_.outs = 2;
  game_.runnerOn1 = Player(1, 7);
  game_.runnerOn3 = Player(1, 8);
  int made = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    Random_SetSeed(RANDOM_SOUND, seed * 31);
    Announcer_ResetQueue();
    Announcer_BatterUp();
    for (const Call& c : Queued()) {
      ASSERT_EQ(c.size(), 2u);
      const int runners = c[0].second, outs = c[1].second;
      EXPECT_TRUE(runners == 517 || runners == 519 || runners == 499 || runners == 502 || runners == 507 ||
                  runners == 508)
          << runners;
      EXPECT_TRUE(outs >= 183 && outs <= 185) << outs;
      ++made;
    }
  }
  EXPECT_NEAR(made / 200.0, 0.4, 0.1);
}

TEST_F(BatterTest, TwoOutsTrailingInTheLastInning) {
  game_.inning = 9;
  game_.runs[0] = 4;
  game_.runs[1] = 1;
  game_.outs = 2;
  g_HalfInning.outs = 2;  // not a fresh half inning
  PlayerRecord* batter = Player(1, 0);
  batter->nameSample1 = 3;
  batter->nameSample2 = 3;
  SeedFirstDraw(0.1, 0.2);
  Announcer_BatterUp();
  std::vector<Call> calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Call{{SOUND_TABLE_LONG_DEMO_NAMES, 3}, {18, 1300}}));
  // Said once a game for the side.
  Announcer_ResetQueue();
  Announcer_BatterUp();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

TEST_F(BatterTest, NextBatterBattingAroundAndTheScoringChance) {
  g_Announcer.inningStartSlot = 3;
  game_.teams[1].battingSlot = 2;
  AnnouncerOp_NextBatter();
  std::vector<Call> calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Call{{18, 696}}));
  Announcer_ResetQueue();
  game_.teams[1].battingSlot = 5;
  game_.runnerOn1 = Player(1, 1);
  game_.runnerOn2 = Player(1, 2);
  game_.runnerOn3 = Player(1, 3);
  SeedFirstDraw(0.1, 0.4);
  AnnouncerOp_NextBatter();
  calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Call{{18, 489}}));
  Announcer_ResetQueue();
  SeedFirstDraw(0.1, 0.4);
  AnnouncerOp_NextBatter();  // once a half inning
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
  game_.outs = 3;
  g_Announcer.inningStartSlot = 6;
  AnnouncerOp_NextBatter();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

TEST_F(BatterTest, TheCycleIsSaidOnce) {
  PlayerRecord* batter = Player(1, 4);
  game_.teams[1].battingSlot = 4;
  BattingTotals t = {};
  t.v[BAT_H] = 4;
  t.v[BAT_2B] = 1;
  t.v[BAT_3B] = 1;
  t.v[BAT_HR] = 1;
  ASSERT_EQ(StatsDB_AddBatting(&t, batter->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0),
            CAPI_RESULT_OK);
  g_Announcer.batterLineBlocked = 0;
  AnnouncerOp_NextBatter();
  std::vector<Call> calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Call{{18, 695}}));
  EXPECT_EQ(g_Announcer.batterLineBlocked, 1);
  // Coming up again with the cycle made, he may hear it at the end of that
  // plate appearance.
  Announcer_NewBatter();
  EXPECT_EQ(g_Announcer.batterLineBlocked, 0);
}

}  // namespace
