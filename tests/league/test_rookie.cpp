/*
 * Tests how rookies are made, from single formulas up to whole clubs. The line, arm, row and table
 * functions get rows built on the spot and are compared with numbers worked out by hand. A fixture
 * then lays out a season and a run folder with the kit's model files, so that batters and pitchers
 * come from real tables and clubs are filled through Rookie_CreateAll. Random draws follow a fixed
 * seed, which makes results repeatable. Names and statistics are global, so the fixture empties
 * them when a test ends, and shared Expect functions hold the limits a finished record must meet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "core/ball_pitch.h"
#include "core/random.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/rookie.h"
#include "league/rookie_internal.h"
#include "league/season.h"
#include "league/stats.h"
#include "tests/support/tempdir.h"

namespace {

// Columns that the list leaves out stay zero, so Row({}) is a blank row and a seven-value row has
// no key in v[9] until one is set. The list must not be longer than v, since the copy does not
// check.
RookieModelRow Row(std::initializer_list<float> values) {
  RookieModelRow r = {};
  int c = 0;
  for (float v : values) r.v[c++] = v;
  return r;
}

// The key rate of a position player's line: its quality.
float Key(RookieModelRow* r) {
  const float* m = r->v;
  // For the row 520, 140, 26, 3, 14, 48, 95, 8 this is 8 + 280 + 26 + 6 + 42 + 48 = 410 over 3 *
  // (520 + 32) = 1656, about 0.2476. The all-zero row further down does not come through here, as
  // it would divide by zero.
  float key = (m[7] + 2 * m[1] + m[2] + 2 * m[3] + 3 * m[4] + m[5]) / (3 * (m[0] + (2.0f / 3) * m[5]));
  r->v[9] = key;
  return key;
}

// The line is the row moved up by one: line[1] holds v[0], line[2] holds v[1] and so on to
// line[7]. With the target equal to the row's own key nothing is scaled, which holds just because
// that key is below 0.27, where the boost is not yet applied.
TEST(RookieModel, BatterLineAtItsOwnKeyGivesTheRowBack) {
  RookieModelRow m = Row({520, 140, 26, 3, 14, 48, 95, 8, 0, 0});
  float x = Key(&m);
  ASSERT_LT(x, 0.27f);
  float line[14];
  EXPECT_EQ(1, Rookie_BatterLine(&m, x, 0, 0, line));
  const float expect[8] = {0, 520, 140, 26, 3, 14, 48, 95};
  for (int k = 1; k <= 7; ++k) EXPECT_NEAR(expect[k], line[k], 0.01f) << k;

  // Steals add to the opportunities: more walks and hits for the same rate.
  float withSteals[14];
  EXPECT_EQ(1, Rookie_BatterLine(&m, x, 30, 6, withSteals));
  EXPECT_GT(withSteals[6], line[6]);
  EXPECT_GT(withSteals[2], line[2]);

  // A better target scales the line up; above 0.27 walks and extra bases
  // get a further 5 per cent.
  RookieModelRow star = Row({560, 170, 36, 4, 32, 80, 110, 10, 0, 0});
  float key = Key(&star);
  ASSERT_GT(key, 0.27f);
  float boosted[14];
  // The star's key is 570 / 1840, about 0.3098. The target is the row's own key, yet the row does
  // not come back: home runs go from 32 to 34.395 and walks from 80 to 81.287, while hits drop
  // from 170 to 164.509.
  Rookie_BatterLine(&star, key, 0, 0, boosted);
  EXPECT_NEAR(81.287f, boosted[6], 0.01f);
  EXPECT_NEAR(34.395f, boosted[5], 0.01f);
  EXPECT_NEAR(164.509f, boosted[2], 0.01f);
  float better[14];
  Rookie_BatterLine(&m, x + 0.03f, 0, 0, better);
  EXPECT_GT(better[2], line[2]);
  EXPECT_GT(better[6], line[6]);
  EXPECT_LT(better[7], line[7]);
}

// The rows are tried at their own key, so a refusal comes from their proportions and not from a
// distant target. The first is the accepted reference and the second has 220 hits in 520, which is
// .423. The others keep the average at .286 or less and push one different column too high.
TEST(RookieModel, BatterLineChecks) {
  struct Case {
    RookieModelRow row;
    int accepted;
  } cases[] = {
      {Row({520, 140, 26, 3, 14, 48, 95, 8}), 1},
      {Row({520, 220, 26, 3, 14, 48, 95, 8}), 0},   // average of .400 and above
      {Row({560, 160, 85, 3, 14, 48, 95, 8}), 0},   // doubles
      {Row({560, 160, 26, 27, 14, 48, 95, 8}), 0},  // triples
      {Row({560, 160, 26, 3, 66, 48, 95, 8}), 0},   // home runs
      {Row({560, 150, 26, 3, 14, 175, 95, 8}), 0},  // walks
  };
  for (Case& k : cases) {
    float x = Key(&k.row);
    float line[14];
    EXPECT_EQ(k.accepted, Rookie_BatterLine(&k.row, x, 0, 0, line)) << k.row.v[1] << " " << k.row.v[2];
  }
  // A degenerate row gives a clean refusal, not a line of NaNs.
  RookieModelRow zero = Row({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  RookieModelRow noOuts = Row({100, 100, 0, 0, 0, 10, 5, 0, 0, 0.7f});
  for (RookieModelRow* r : {&zero, &noOuts}) {
    // The array is not initialised, so the check over all 14 values asks the function to fill the
    // whole line even when it returns 0.
    float line[14];
    EXPECT_EQ(0, Rookie_BatterLine(r, 0.2f, 0, 0, line));
    for (int k = 0; k < 14; ++k) EXPECT_TRUE(std::isfinite(line[k]) && line[k] >= 0) << k;
  }
}

TEST(RookieModel, PitcherLineAtItsOwnKeyGivesTheRowBack) {
  RookieModelRow m = Row({700, 180, 35, 4, 22, 70, 150});
  m.v[9] = 0.24f;
  float line[14];
  EXPECT_EQ(1, Rookie_PitcherLine(&m, 0.24f, 0.0f, line));
  const float expect[8] = {0, 700, 180, 35, 4, 22, 70, 150};
  for (int k = 1; k <= 7; ++k) EXPECT_NEAR(expect[k], line[k], 0.01f) << k;
  // The strikeout draw moves 20 per unit, within 50..310.
  Rookie_PitcherLine(&m, 0.24f, 1.0f, line);
  EXPECT_NEAR(170.0f, line[7], 0.01f);
  // 150 - 180 would be -30, which the lower limit lifts to 50. The draw of 9 below gives 150 + 180
  // = 330, cut to 310.
  Rookie_PitcherLine(&m, 0.24f, -9.0f, line);
  EXPECT_FLOAT_EQ(50.0f, line[7]);
  Rookie_PitcherLine(&m, 0.24f, 9.0f, line);
  EXPECT_FLOAT_EQ(310.0f, line[7]);
  // A lower target is a better pitcher: fewer hits and walks.
  Rookie_PitcherLine(&m, 0.2f, 0.0f, line);
  EXPECT_LT(line[2], 180.0f);
  EXPECT_LT(line[6], 70.0f);
  EXPECT_GT(line[7], 150.0f);

  struct Case {
    RookieModelRow row;
    int accepted;
  } cases[] = {
      {Row({700, 100, 20, 2, 10, 70, 150, 0, 0, 0.24f}), 0},  // hits at .143
      {Row({700, 180, 35, 4, 1, 70, 150, 0, 0, 0.24f}), 0},   // one home run
      {Row({700, 180, 35, 4, 22, 15, 150, 0, 0, 0.24f}), 0},  // fifteen walks
      {Row({700, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0},             // no key at all
  };
  for (Case& k : cases) {
    EXPECT_EQ(k.accepted, Rookie_PitcherLine(&k.row, 0.24f, 0.0f, line));
    for (int i = 0; i < 14; ++i) EXPECT_TRUE(std::isfinite(line[i])) << i;
  }
}

TEST(RookieModel, PitcherArmFromItsLine) {
  float profile[14] = {0, 700, 180, 35, 4, 22, 70, 150};
  // Strikeouts are taken per at-bat plus walk, 150 of 700 + 70, and hits per at-bat, 180 of 700.
  // The two weighted terms are about 4.834 and 3.379, and the last factor takes their sum to about
  // 8.80.
  float expect = ((150.0f / 770.0f * 3.1f + 8.25f) * 0.546f + (9.56f - 3.22f * 180.0f / 700.0f) * 0.387f) * 1.0718114f;
  // The expected value has to lie strictly inside the limits 8 and 10. Otherwise the clamp would
  // replace it and the comparison would say nothing about the formula.
  ASSERT_GT(expect, 8.0f);
  ASSERT_LT(expect, 10.0f);
  EXPECT_NEAR(expect, Rookie_PitcherArm(profile, 0.0f), 1e-5f);
  EXPECT_NEAR(expect + 0.26f, Rookie_PitcherArm(profile, 1.0f), 1e-5f);
  EXPECT_FLOAT_EQ(8.0f, Rookie_PitcherArm(profile, -20.0f));
  EXPECT_FLOAT_EQ(10.0f, Rookie_PitcherArm(profile, 20.0f));
  float none[14] = {};
  // An empty line has no at-bats to divide by. A NaN would fail this comparison too, so the check
  // also demands a number.
  EXPECT_GE(Rookie_PitcherArm(none, 0.0f), 8.0f);
}

// The band reaches 0.02 to either side of x. For x = 0.241 it runs from 0.221 to 0.261: in
// ascending order row 2 (0.23) is the first inside and row 4 (0.26) the last. The last one is left
// out of the draw, so rows 2 and 3 remain.
TEST(RookieModel, RowChoiceKeepsWithinTheTargetBand) {
  RookieModelRow up[6];
  RookieModelRow down[6];
  const float keys[6] = {0.2f, 0.215f, 0.23f, 0.245f, 0.26f, 0.275f};
  for (int r = 0; r < 6; ++r) {
    up[r] = Row({});
    up[r].v[9] = keys[r];
    down[r] = Row({});
    down[r].v[9] = keys[5 - r];
  }
  struct Case {
    float x;
    int descending;
    std::set<int> rows;
  } cases[] = {
      // Ascending: from the first row above x - 0.02 to the row before the
      // last one within x + 0.02.
      {0.241f, 0, {2, 3}},
      {0.201f, 0, {0}},              // lo 0, hi 1
      {0.5f, 0, {0, 1, 2, 3, 4}},    // no row near: lo 0, hi the last
      {0.1f, 0, {0}},                // every row above the band
      {0.241f, 1, {1, 2}},           // descending: 0.26 and 0.245; hi (0.23) is left out
      {0.1f, 1, {0, 1, 2, 3, 4}},
      {0.5f, 1, {0}},
  };
  Random_SetSeed(RANDOM_GAME, 99);
  for (const Case& k : cases) {
    std::set<int> seen;
    // At most five rows can come up in a case, so 400 draws practically show each of them.
    // Comparing whole sets then catches a row that is never drawn as well as one that should not
    // be.
    for (int i = 0; i < 400; ++i) seen.insert(Rookie_ChooseRow(k.x, 6, k.descending ? down : up, k.descending));
    EXPECT_EQ(k.rows, seen) << k.x << " descending " << k.descending;
  }
  EXPECT_EQ(0, Rookie_ChooseRow(0.3f, 1, up, 0));
}

// The tables have a row for each 0.05 from 0 to 1. 0.52 / 0.05 = 10.4 lies four tenths of the way
// from row 10 to row 11, which gives 6.8 - 0.04 = 6.76. Inputs outside the range are held at the
// nearest end, and NaN is treated like the low end.
TEST(RookieModel, TableLookupInterpolatesRows) {
  EXPECT_FLOAT_EQ(6.93f, Rookie_TableLookup(kRookieSpeedTable, 0.0f, 0));
  EXPECT_FLOAT_EQ(1.5f, Rookie_TableLookup(kRookieSpeedTable, 1.0f, 5));
  // Half-way between rows 10 and 11 of the shortstop column.
  EXPECT_NEAR((4.33f + 4.14f) / 2, Rookie_TableLookup(kRookieSpeedTable, 0.525f, 4), 1e-4f);
  EXPECT_NEAR(6.8f + (6.7f - 6.8f) * 0.4f, Rookie_TableLookup(kRookieRangeTable, 0.52f, 4), 1e-4f);
  EXPECT_FLOAT_EQ(1.5f, Rookie_TableLookup(kRookieSpeedTable, 7.0f, 5));
  EXPECT_FLOAT_EQ(10.0f, Rookie_TableLookup(kRookieSpeedTable, -1.0f, 5));
  EXPECT_FLOAT_EQ(10.0f, Rookie_TableLookup(kRookieSpeedTable, NAN, 5));
  const int groups[11] = {1, 1, 0, 1, 2, 3, 4, 5, 5, 5, 1};
  for (int pos = 0; pos <= 10; ++pos) EXPECT_EQ(groups[pos], Rookie_GroupOfPosition(pos)) << pos;
}

// The data kit's model files and names, as the build wrote them into the
// run folder.
class RookieKitData : public ::testing::Test {
 protected:
  static std::string KitFile(const char* name) {
    return TempDir::ReadFile(std::string(VRNL_TEST_RUN_DIR) + "/Stats/" + name);
  }
  void SetUp() override {
    StatsDB_FreeAll();
    season_ = std::make_unique<Season>();
    season_->iYear = 2001;
    season_->numTeams = 30;
    season_->options.words[OPT_GAMES_PER_SEASON] = 162;
    Random_SetSeed(RANDOM_GAME, 2001);
  }
  void TearDown() override {
    Rookie_FreeNames();
    for (RookieModelRow* t : {hitters_, pitchers_}) Mem_Free(t);
    if (season_) Season_FreePlayers(season_.get());
    StatsDB_FreeAll();
  }
  // A run folder with the kit's models; names from the kit, or the text given.
  void UseKit(const char* names = nullptr) {
    // May be called again in the same test and then overwrites the files. A failed ASSERT in here
    // ends this helper but not the test that called it.
    run_.MakeDir("Stats");
    for (const char* f : {"Batter Max Ability.csv", "Pitcher Max Ability.csv", "Names.txt"}) {
      std::string text = KitFile(f);
      ASSERT_FALSE(text.empty()) << "the build wrote no " << f;
      if (names != nullptr && std::strcmp(f, "Names.txt") == 0) text = names;
      run_.WriteFile(std::string("Stats/") + f, text);
    }
    run_.Enter();
  }
  void ReadTables() {
    // Call this once per test: TearDown frees the tables these two pointers hold at the end.
    hitterCount_ = Rookie_ReadModelHitters(&hitters_);
    pitcherCount_ = Rookie_ReadModelPitchers(&pitchers_);
    ASSERT_GT(hitterCount_, 0);
    ASSERT_GT(pitcherCount_, 0);
  }
  PlayerRecord* AddVeteran(int id, int club, int slot) {
    void* block = nullptr;
    EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
    PlayerRecord* p = static_cast<PlayerRecord*>(block);
    // Has to come before the fields are set. It also leaves rookieFlag at 0, which is what marks
    // the record as a veteran when rookies are counted.
    memset(p, 0, sizeof *p);
    p->playerId = static_cast<int16_t>(id);
    p->teamIndex = static_cast<int8_t>(club);
    EXPECT_EQ(CAPI_RESULT_OK, Season_AddPlayer(season_.get(), p));
    // Adding a player to the tree does not raise the count, so it is kept in step by hand.
    season_->playerCount++;
    // With slot -1 the player belongs to the club by his teamIndex but fills none of its slots, so
    // he uses up an id and no place.
    if (slot >= 0) season_->teams[club].slots[slot] = p;
    return p;
  }

  TempDir run_;
  std::unique_ptr<Season> season_;
  RookieModelRow* hitters_ = nullptr;
  RookieModelRow* pitchers_ = nullptr;
  int hitterCount_ = 0;
  int pitcherCount_ = 0;
};

void ExpectCommon(const PlayerRecord& p) {
  EXPECT_EQ(3, p.level);
  EXPECT_EQ(ROLE_STARTER, p.role);
  EXPECT_EQ(1, p.rookieFlag);
  EXPECT_GE(p.age, 18);
  EXPECT_LE(p.age, 22);
  EXPECT_GE(p.heightInches, 66);
  EXPECT_LE(p.heightInches, 82);
  EXPECT_GE(p.weightPounds, 150);
  EXPECT_LE(p.weightPounds, 280);
  EXPECT_GE(p.uniformNumber, 1);
  EXPECT_LE(p.uniformNumber, 99);
  EXPECT_LE(p.delivery, 2);
  EXPECT_LE(p.ageTableShift, 2);
  EXPECT_GE(p.complexion, 1);
  EXPECT_LE(p.complexion, 3);
  EXPECT_LE(p.battingRitual, 2);
  EXPECT_LE(p.appearance, 2);
  EXPECT_LE(p.bats, 2);
  EXPECT_LE(p.throws, 1);
  EXPECT_GT(strlen(p.firstName), 0u);
  EXPECT_GT(strlen(p.lastName), 0u);
  EXPECT_LT(strlen(p.lastName), 16u);
  EXPECT_GT(p.battingProfile[1], 0.0f);
  EXPECT_GT(p.pitchingProfile[1], 0.0f);
  // Reads the record as an array, so it relies on 44 floats lying in one unbroken run from
  // groundBallRate on. A field of another type put between them would be read as a float.
  const float* floats = &p.groundBallRate;
  for (int k = 0; k < 44; ++k) EXPECT_TRUE(std::isfinite(floats[k])) << k;
  for (int s = 0; s < PLAYER_PITCH_SLOTS; ++s) EXPECT_TRUE(std::isfinite(p.pitchSlots[s].avgAllowed[0]));
  EXPECT_NEAR(1.0f, p.sprayRates[0] + p.sprayRates[1] + p.sprayRates[2], 1e-5f);
  EXPECT_GE(p.groundBallRate, 0.33f);
  EXPECT_LE(p.groundBallRate, 0.73f);
  EXPECT_GE(p.pitcherGroundBallRate, 0.33f);
  EXPECT_LE(p.pitcherGroundBallRate, 0.8f);
  float share = 0.0f;
  for (int s = 0; s < p.pitchTypeCount; ++s) share += p.pitchSlots[s].share;
  EXPECT_NEAR(1.0f, share, 1e-5f);
  for (int s = p.pitchTypeCount; s < PLAYER_PITCH_SLOTS; ++s) {
    EXPECT_EQ(0, p.pitchSlots[s].pitchType);
    EXPECT_EQ(0.0f, p.pitchSlots[s].share);
  }
}

void ExpectPitcher(const PlayerRecord& p) {
  EXPECT_EQ(POS_P, p.position);
  EXPECT_GE(p.pitchTypeCount, 2);
  EXPECT_LE(p.pitchTypeCount, 6);
  std::set<int> types;
  for (int s = 0; s < p.pitchTypeCount; ++s) {
    EXPECT_GE(p.pitchSlots[s].pitchType, 1);
    EXPECT_LE(p.pitchSlots[s].pitchType, 9);
    types.insert(p.pitchSlots[s].pitchType);
  }
  EXPECT_EQ(static_cast<size_t>(p.pitchTypeCount), types.size());
  EXPECT_GE(p.armStrength, 8.0f);
  EXPECT_LE(p.armStrength, 10.0f);
  EXPECT_GE(p.stamina, 3.0f);
  EXPECT_LE(p.stamina, 8.0f);
  EXPECT_GE(p.holdRunners, 2.0f);
  EXPECT_LE(p.holdRunners, 10.0f);
  EXPECT_GE(p.fieldingSkill, 0.96f);
  EXPECT_GE(p.pitchingProfile[7], 50.0f);
  EXPECT_LE(p.pitchingProfile[7], 310.0f);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(k == 0 ? 1.0f : 0.0f, p.positionSkill[k]);
}

void ExpectBatter(const PlayerRecord& p) {
  ASSERT_GE(p.position, POS_C);
  ASSERT_LE(p.position, POS_RF);
  EXPECT_EQ(1, p.pitchTypeCount);
  EXPECT_EQ(PITCH_FASTBALL, p.pitchSlots[0].pitchType);
  EXPECT_FLOAT_EQ(1.0f, p.pitchSlots[0].share);
  EXPECT_LE(p.runSpeed, 10.0f);
  EXPECT_GE(p.runSpeed, 1.0f);
  EXPECT_GE(p.fieldingSkill, 0.96f);
  EXPECT_LT(p.battingProfile[2] / p.battingProfile[1], 0.4f);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(k == p.position - 1 ? 1.0f : 0.0f, p.positionSkill[k]) << k;
  const float* b = p.battingProfile;
  // b[8] and b[11] are derived from the other columns. With 140 hits, 26 doubles, 3 triples and 14
  // home runs the first is 0.24 * (140 + 26 + 6 + 98) = 64.8. Changing those columns after the two
  // were computed would fail here.
  EXPECT_NEAR(0.24f * (b[2] + b[3] + 2 * b[4] + 7 * b[5]), b[8], 1e-3f);
  EXPECT_NEAR(0.26f * (b[2] + b[3] + 2 * b[4] + 3 * b[5] + b[6] + b[9] - b[10]), b[11], 1e-3f);
}

// Rookies are drawn at random, so 20 rounds of eight batters and a pitcher put 180 records against
// the limits. The batters' ids repeat from round to round, so the generator also meets ids it has
// used before.
TEST_F(RookieKitData, MadeRookiesAreLegalAtEveryPosition) {
  UseKit();
  ReadTables();
  Rookie_ReadNames();
  ASSERT_GT(g_RookieFirstNames.count, 0);
  ASSERT_GT(g_RookieLastNames.count, 0);
  for (int round = 0; round < 20; ++round) {
    for (int pos = POS_C; pos <= POS_RF; ++pos) {
      SCOPED_TRACE(pos);
      PlayerRecord p = {};
      p.playerId = static_cast<int16_t>(100 + pos);
      Rookie_MakeBatter(&p, pos, hitterCount_, hitters_);
      EXPECT_EQ(pos, p.position);
      EXPECT_EQ(-1, p.teamIndex);
      ExpectCommon(p);
      ExpectBatter(p);
      if (pos == POS_C || (pos >= POS_2B && pos <= POS_SS)) {
        EXPECT_EQ(1, p.throws);
      }
    }
    PlayerRecord p = {};
    Rookie_MakePitcher(&p, pitcherCount_, pitchers_);
    ExpectCommon(p);
    ExpectPitcher(p);
  }
  // Codes 0 and 10 play first base but keep their code.
  PlayerRecord dh = {};
  Rookie_MakeBatter(&dh, POS_DH, hitterCount_, hitters_);
  EXPECT_EQ(POS_DH, dh.position);
  EXPECT_EQ(1.0f, dh.positionSkill[POS_1B - 1]);
  // The statistics node of the id exists, empty.
  BattingTotals t;
  EXPECT_EQ(CAPI_RESULT_OK, StatsDB_SumBatting(&t, 101 + POS_C, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0));
  EXPECT_EQ(0.0f, t.v[BAT_AB]);
}

TEST_F(RookieKitData, CreateAllGivesEveryClubTwentyFiveRookies) {
  UseKit();
  // Veterans hold ids 0..4 and 7, club 0's first three slots and club 1's
  // slot 0; slot 1 of club 0 is free.
  AddVeteran(0, 0, 0);
  AddVeteran(1, 0, 2);
  AddVeteran(2, 0, 3);
  AddVeteran(3, 1, 0);
  AddVeteran(4, 5, -1);
  AddVeteran(7, 5, -1);
  int before = season_->playerCount;
  ASSERT_EQ(CAPI_RESULT_OK, Rookie_CreateAll(season_.get()));
  EXPECT_EQ(before + 750, season_->playerCount);
  int inTree = 0;
  for (PlayerRecord* p = Season_FirstPlayer(season_.get()); p != nullptr; p = Season_NextPlayer(season_.get())) inTree++;
  EXPECT_EQ(before + 750, inTree);
  EXPECT_EQ(0, g_RookieFirstNames.count);
  EXPECT_EQ(nullptr, g_RookieLastNames.entries);

  // Ids fill the free ones from the lowest: club 0's rookies take 5, 6, 8, ...
  const SeasonTeam& first = season_->teams[0];
  EXPECT_EQ(5, first.slots[1]->playerId);
  EXPECT_EQ(6, first.slots[4]->playerId);
  EXPECT_EQ(8, first.slots[5]->playerId);
  // Slot 1 and slots 4 to 27 are the 25 places filled, so slot 28 stays empty. From slot 5 on no
  // veteran's id is in the way, and the ids run without a gap from 8 to 30.
  for (int k = 5; k < 27; ++k) EXPECT_EQ(first.slots[k]->playerId + 1, first.slots[k + 1]->playerId);
  EXPECT_EQ(nullptr, first.slots[28]);

  for (int c = 0; c < 30; ++c) {
    SCOPED_TRACE(c);
    const SeasonTeam& team = season_->teams[c];
    int rookies = 0, pitchers = 0;
    std::set<int> firstEight;
    int seen = 0;
    for (int k = 0; k < SEASON_TEAM_SLOTS; ++k) {
      const PlayerRecord* p = team.slots[k];
      if (p == nullptr || !p->rookieFlag) continue;
      rookies++;
      EXPECT_EQ(c, p->teamIndex);
      EXPECT_EQ(p, Season_FindPlayer(season_.get(), p->playerId));
      ExpectCommon(*p);
      if (p->position == POS_P) {
        pitchers++;
        ExpectPitcher(*p);
      } else {
        ExpectBatter(*p);
      }
      // Slots are walked in order, so these are the first eight rookies of the club. They must
      // cover positions 2 to 9 once each, which gives the club a man for each place in the field
      // besides the pitcher's.
      if (seen++ < 8) firstEight.insert(p->position);
    }
    EXPECT_EQ(25, rookies);
    EXPECT_GE(pitchers, 10);
    EXPECT_LE(pitchers, 12);
    EXPECT_EQ((std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}), firstEight);
  }
  EXPECT_EQ(nullptr, season_->teams[30].slots[0]);
}

// Club 1 starts with two free slots between two empty clubs. It takes two rookies instead of 25,
// and the club after it must still get its full number: 25 + 2 + 25.
TEST_F(RookieKitData, FullClubsTakeNoRookiePastTheirLastSlot) {
  UseKit();
  season_->numTeams = 3;
  for (int k = 0; k < SEASON_TEAM_SLOTS - 2; ++k) AddVeteran(k, 1, k);
  int before = season_->playerCount;
  ASSERT_EQ(CAPI_RESULT_OK, Rookie_CreateAll(season_.get()));
  EXPECT_EQ(before + 25 + 2 + 25, season_->playerCount);
  const SeasonTeam& full = season_->teams[1];
  EXPECT_EQ(1, full.slots[SEASON_TEAM_SLOTS - 1]->rookieFlag);
  EXPECT_EQ(1, full.slots[SEASON_TEAM_SLOTS - 2]->rookieFlag);
  // The record after the slots is untouched.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(0, full.lineups[0][k].id);
  EXPECT_EQ(2, season_->teams[2].slots[24]->teamIndex);
}

// One missing or empty table is enough to stop the work before any rookie is placed, even when the
// other table is good. The veteran stays the one player, and the names do not remain loaded.
TEST_F(RookieKitData, MissingModelsMakeNoRookie) {
  UseKit();
  std::remove((run_ / "Stats/Pitcher Max Ability.csv").c_str());
  AddVeteran(0, 0, 0);
  EXPECT_EQ(CAPI_RESULT_GENERAL, Rookie_CreateAll(season_.get()));
  EXPECT_EQ(1, season_->playerCount);
  EXPECT_EQ(nullptr, season_->teams[0].slots[1]);
  EXPECT_EQ(nullptr, g_RookieFirstNames.entries);

  run_.WriteFile("Stats/Pitcher Max Ability.csv", KitFile("Pitcher Max Ability.csv"));
  run_.WriteFile("Stats/Batter Max Ability.csv", "0\n");
  EXPECT_EQ(CAPI_RESULT_GENERAL, Rookie_CreateAll(season_.get()));
  EXPECT_EQ(1, season_->playerCount);
  EXPECT_EQ(CAPI_RESULT_BAD_ARGUMENT, Rookie_CreateAll(nullptr));
}

// All 750 rookies share one family name. With the short one a " Jr" is practically certain to turn
// up. With the eleven letters of Brandywines it must not, although three more characters would
// still fit into the 15 a name can hold.
TEST_F(RookieKitData, JuniorOnlyForShortFamilyNames) {
  struct Case {
    const char* names;
    bool juniors;
  } cases[] = {
      {"1\nAbel 1\n1\nBrandywines 4\n", false},  // eleven characters
      {"1\nAbel 1\n1\nBrand 4\n", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.names);
    UseKit(k.names);
    // Set on each pass, because the fresh season made at the end of the loop comes without a
    // number of teams.
    season_->numTeams = 30;
    ASSERT_EQ(CAPI_RESULT_OK, Rookie_CreateAll(season_.get()));
    int juniors = 0;
    for (PlayerRecord* p = Season_FirstPlayer(season_.get()); p != nullptr; p = Season_NextPlayer(season_.get())) {
      size_t n = strlen(p->lastName);
      juniors += n > 3 && strcmp(p->lastName + n - 3, " Jr") == 0;
      EXPECT_STREQ("Abel", p->firstName);
    }
    EXPECT_EQ(k.juniors, juniors > 0) << juniors;
    Season_FreePlayers(season_.get());
    season_ = std::make_unique<Season>();
    season_->iYear = 2001;
    season_->options.words[OPT_GAMES_PER_SEASON] = 162;
  }
}

TEST_F(RookieKitData, UnusableModelRowsStillEndWithALegalRookie) {
  UseKit();
  // No pitcher line can pass the checks (never more than one home run) and
  // no batter line is usable at all: the generator gives up in time and the
  // records hold no NaN.
  RookieModelRow pitchers[2] = {Row({600, 150, 30, 3, 0, 50, 120, 0, 0, 0.3f}),
                                Row({600, 150, 30, 3, 0, 50, 120, 0, 0, 0.2f})};
  RookieModelRow hitters[1] = {Row({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})};
  PlayerRecord p = {};
  Rookie_MakePitcher(&p, 2, pitchers);
  EXPECT_EQ(POS_P, p.position);
  // The home runs are still the row's 0, so the last line tried is kept although it was refused.
  // The other limits of a pitcher hold for it all the same.
  EXPECT_EQ(0.0f, p.pitchingProfile[5]);
  ExpectPitcher(p);
  PlayerRecord b = {};
  Rookie_MakeBatter(&b, POS_SS, 1, hitters);
  const float* floats = &b.groundBallRate;
  for (int k = 0; k < 44; ++k) EXPECT_TRUE(std::isfinite(floats[k])) << k;
  // Without rows nothing is made.
  PlayerRecord untouched = {};
  // A count of 0 must stop both makers before they touch the record, with or without a table
  // pointer. A finished rookie would have level 3.
  Rookie_MakeBatter(&untouched, POS_C, 0, hitters);
  Rookie_MakePitcher(&untouched, 0, nullptr);
  EXPECT_EQ(0, untouched.level);
}

}  // namespace
