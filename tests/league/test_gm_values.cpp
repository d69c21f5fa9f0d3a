/*
 * Checks how one batting or pitching line is turned into a single value, and how such values are
 * averaged over years into a player's current and potential value. The single-line functions are
 * held to literal numbers; the multi-year tests build their expected averages from those same
 * functions, so they check only the weights, years, levels and scaling. Stat lines reach the code
 * under test through the shared stats database, which the fixture empties before and after each
 * test. The closing test checks the slot values given to a pitcher.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>

#include "league/gm_values.h"
#include "league/player.h"
#include "league/season.h"
#include "league/stats.h"

namespace {

// Batting totals from the leading entries: games, at-bats, hits, doubles,
// triples, home runs, walks, strikeouts, runs batted in, stolen bases.
BattingTotals Bat(std::initializer_list<float> values) {
  BattingTotals t = {};
  // Nothing checks the count, so a list longer than the array would write past its end; a shorter
  // list leaves the remaining totals at 0.
  int i = 0;
  for (float v : values) t.v[i++] = v;
  return t;
}

struct PitchEntry {
  int index;
  float value;
};

PitchingTotals Pitch(std::initializer_list<PitchEntry> entries) {
  PitchingTotals t = {};
  // Entries are placed by index, so their order is free and fields left out stay 0; a repeated
  // index keeps its last value.
  for (const PitchEntry& e : entries) t.v[e.index] = e.value;
  return t;
}

TEST(PlayerBattingValue, Seasons) {
  struct Case {
    const char* what;
    BattingTotals t;
    // For the two part seasons the larger share counts: 450/600 = 0.75 beats 400/550 = 0.727,
    // while 500/550 = 0.909 beats 520/600 = 0.867.
    float value;
  } cases[] = {
      // 450 plate appearances count as 450/600 of a season, not 400/550.
      {"400 AB + 50 BB scaled by 0.75", Bat({120, 400, 100, 20, 2, 10, 50, 80, 50, 4}), 4.1638050f},
      {"500 AB + 20 BB scaled by 500/550", Bat({120, 500, 130, 20, 2, 10, 20, 80, 50, 4}), 4.4395049f},
      {"200 hits, full season", Bat({160, 600, 200, 30, 5, 25, 60, 90, 100, 9}), 12.524725f},
      {"runs batted in above 0.4 of total bases", Bat({150, 560, 150, 30, 2, 40, 60, 90, 120}), 9.5406855f},
      {"no at-bats", Bat({150, 0, 0, 0, 0, 0, 30}), 0.0f},
      {"nothing", Bat({}), 0.0f},
      {"weak hitter stops at 0", Bat({150, 550, 80, 5, 0, 0, 10, 150}), 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, Player_BattingValue(&c.t), 2e-5f) << c.what;
  EXPECT_EQ(0.0f, Player_BattingValue(nullptr));
}

TEST(PlayerBattingValue, DamagedTotalsGiveZero) {
  // The NaN sits in the at-bats. NaN equals nothing, not even itself, so the exact comparison with
  // 0 also fails if it leaks through to the result.
  BattingTotals t = Bat({150, std::numeric_limits<float>::quiet_NaN(), 100});
  EXPECT_EQ(0.0f, Player_BattingValue(&t));
}

// A pitcher with no outs and 27.5 games has a base of exactly 2, so the
// table shows the decision points' steps of 6, 8, 10, 12 alone.
TEST(PlayerPitchingValue, DecisionPointSteps) {
  // In the notes, d is twice (wins + saves - losses). A step that is exceeded gives 1.5, the step
  // d ends in gives its filled fraction, and the value is 0.4 * (2 + points). For d 10, the 6 is
  // used up and 4 of 8 remain: 0.4 * (2 + 1.5 + 0.5) = 1.6.
  struct Case {
    float wins, losses, saves;
    float value;
  } cases[] = {
      {0, 0, 0, 0.8f},         // d 0
      {1.5f, 0, 0, 1.0f},      // d 3: half of the first step
      {3, 0, 0, 1.2f},         // d 6: the first step reached, not exceeded
      {5, 0, 0, 1.6f},         // d 10: 1.5 + 4/8
      {7, 0, 0, 1.8f},         // d 14: 1.5 + 8/8
      {12, 0, 0, 2.4f},        // d 24: 1.5 + 1.5 + 10/10
      {14.5f, 0, 0, 2.7666667f},  // d 29: three steps and 5/12
      {0, 6, 0, 0.4f},         // d -6
      {0, 0, 5, 1.6f},         // saves count like wins
      {5, 4, 2, 1.6f},         // d 2 (5 + 2) - 4 = 10
      {20, 0, 0, 3.7142857f},  // d 40: four steps and 4/14, plus 1 for 20 wins
  };
  for (const Case& c : cases) {
    PitchingTotals t = Pitch({{PIT_G, 27.5f}, {PIT_W, c.wins}, {PIT_L, c.losses}, {PIT_SV, c.saves}});
    EXPECT_NEAR(c.value, Player_PitchingValue(&t), 2e-6f) << c.wins << " " << c.losses << " " << c.saves;
  }
}

TEST(PlayerPitchingValue, InningsAndEarnedRuns) {
  // 180 innings, 60 earned runs, 30 games, 12-8.
  PitchingTotals t = Pitch({{PIT_OUTS, 540}, {PIT_ER, 60}, {PIT_G, 30}, {PIT_W, 12}, {PIT_L, 8}});
  EXPECT_NEAR(10.544952f, Player_PitchingValue(&t), 1e-4f);
  // Ten losses and nothing else must stop at exactly 0 rather than go negative.
  PitchingTotals losing = Pitch({{PIT_L, 10}});
  EXPECT_EQ(0.0f, Player_PitchingValue(&losing));
  EXPECT_EQ(0.0f, Player_PitchingValue(nullptr));
}

TEST(PlayerPitchingValue, HugeOrDamagedTotalsFinish) {
  // At this size a float no longer changes when a small step is subtracted, so walking through the
  // steps one at a time would never end. The test has to return as well as give a finite result.
  PitchingTotals huge = Pitch({{PIT_W, 1e30f}});
  float v = Player_PitchingValue(&huge);
  EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(v, 100.0f);
  PitchingTotals inf = Pitch({{PIT_SV, std::numeric_limits<float>::infinity()}});
  EXPECT_TRUE(std::isfinite(Player_PitchingValue(&inf)));
  // Unlike infinity, which must still give some finite value, NaN has to come out as exactly 0.
  PitchingTotals nan = Pitch({{PIT_W, std::numeric_limits<float>::quiet_NaN()}});
  EXPECT_EQ(0.0f, Player_PitchingValue(&nan));
}

class GmValuesStats : public ::testing::Test {
 protected:
  void SetUp() override {
    // The database outlives a single test, so lines left by an earlier one would be averaged into
    // this player's years.
    StatsDB_FreeAll();
    season = std::make_unique<Season>();
    season->iYear = 2001;
    season->curDay = 90;
    season->options.words[OPT_GAMES_PER_SEASON] = 162;
    // The record is cleared first so that every field a test doesn't set, such as the profiles, is
    // a known 0.
    memset(&player, 0, sizeof player);
    player.playerId = 7;
    player.position = POS_CF;
    player.age = 26;
    player.armStrength = 1;  // with the zero profile every rating shows 10
  }
  void TearDown() override { StatsDB_FreeAll(); }

  void StoreBat(const BattingTotals& t, int split, int year, int situation) {
    // A failed ASSERT leaves only this helper; the calling test carries on with the line missing.
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_StoreBatting(&t, player.playerId, STATS_PLAYERS, split, year, situation));
  }
  void StorePitch(const PitchingTotals& t, int split, int year, int situation) {
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_StorePitching(&t, player.playerId, STATS_PLAYERS, split, year, situation));
  }
  // Recomputes the weight of the current year. Day 90 of a 162-game season gives 90 * 1 *
  // 0.0055556 * 0.67 = 0.335; with 81 games the scale is 2 and the weight 0.67. It reads the
  // season when called, so set the day and the season length first.
  float Weight() const {
    float scale = 162.0f / static_cast<float>(season->options.words[OPT_GAMES_PER_SEASON]);
    return static_cast<float>(season->curDay) * scale * 0.0055556f * 0.67f;
  }

  std::unique_ptr<Season> season;
  PlayerRecord player;
};

// The first argument is a copy, so the shared constants stay unchanged.
BattingTotals Sum(BattingTotals a, const BattingTotals& b) {
  for (int i = 0; i < BATTING_TOTALS; ++i) a.v[i] += b.v[i];
  return a;
}

BattingTotals Scaled(BattingTotals a, float f) {
  for (float& v : a.v) v *= f;
  return a;
}

const BattingTotals kThisYearVsLeft = Bat({30, 110, 33, 7, 1, 6, 12, 20, 20, 2});
const BattingTotals kThisYearVsRight = Bat({60, 220, 61, 12, 2, 9, 25, 45, 31, 4});
const BattingTotals kLastYear = Bat({150, 560, 170, 35, 4, 30, 70, 100, 95, 12});
const BattingTotals kTwoAgo = Bat({140, 500, 140, 28, 3, 20, 55, 90, 70, 6});
const BattingTotals kThreeAgo = Bat({100, 350, 90, 15, 1, 8, 30, 70, 40, 1});
const BattingTotals kFourAgo = Bat({60, 200, 55, 10, 0, 4, 15, 40, 20, 0});
// Deliberately the strongest line here: if a year that should be left out were counted, the
// average would move well beyond the tolerance.
const BattingTotals kFiveAgo = Bat({155, 600, 210, 40, 8, 40, 90, 80, 130, 30});
const BattingTotals kMinors = Bat({40, 150, 60, 15, 3, 12, 20, 20, 40, 10});

// Five years of major-league lines weighted by age, this year's by the
// share of the season played; minor-league lines and older years ignored.
TEST_F(GmValuesStats, CurrentValueOfAHitter) {
  StoreBat(kThisYearVsLeft, 0, 2001, 0);
  StoreBat(kThisYearVsRight, 1, 2001, 0);
  StoreBat(kLastYear, 1, 2000, 0);
  // Situation 1 is a minor-league level. The line shares its year and split with the major-league
  // one, so only the situation keeps it out of the average.
  StoreBat(kMinors, 1, 2000, 1);
  StoreBat(kTwoAgo, 0, 1999, 0);
  StoreBat(kThreeAgo, 1, 1998, 0);
  StoreBat(kFourAgo, 1, 1997, 0);
  StoreBat(kFiveAgo, 1, 1996, 0);

  // The two splits are added before valuing. The value is not linear in the totals, so adding two
  // separate values would give another number.
  BattingTotals thisYear = Sum(kThisYearVsLeft, kThisYearVsRight);
  float w = Weight();
  // The past weights 0.25, 0.2, 0.15 and 0.1 add up to 0.7, so with w = 0.335 the divisor is
  // 1.035.
  float expected = (Player_BattingValue(&kLastYear) * 0.25f + Player_BattingValue(&kTwoAgo) * 0.2f +
                    Player_BattingValue(&kThreeAgo) * 0.15f + Player_BattingValue(&kFourAgo) * 0.1f +
                    w * Player_BattingValue(&thisYear)) /
                   (w + 0.7f);
  EXPECT_NEAR(expected, Player_CurrentValue(season.get(), &player), 1e-4f);
  // Guards the test itself: if the expected value were 0, a function that always returned 0 would
  // pass.
  EXPECT_GT(expected, 1.0f);

  season->curDay = 0;  // before the first game this year does not count
  float early = (Player_BattingValue(&kLastYear) * 0.25f + Player_BattingValue(&kTwoAgo) * 0.2f +
                 Player_BattingValue(&kThreeAgo) * 0.15f + Player_BattingValue(&kFourAgo) * 0.1f) /
                0.7f;
  EXPECT_NEAR(early, Player_CurrentValue(season.get(), &player), 1e-4f);
}

TEST_F(GmValuesStats, CurrentValueOfAPitcherReadsPitchingOnly) {
  player.position = POS_P;
  PitchingTotals last = Pitch({{PIT_OUTS, 540}, {PIT_ER, 60}, {PIT_G, 30}, {PIT_W, 12}, {PIT_L, 8}});
  PitchingTotals now = Pitch({{PIT_OUTS, 200}, {PIT_ER, 30}, {PIT_G, 12}, {PIT_W, 4}, {PIT_L, 5}});
  StorePitch(last, 1, 2000, 0);
  StorePitch(now, 0, 2001, 0);
  // A strong batting line that must not influence a pitcher's value.
  StoreBat(kLastYear, 1, 2000, 0);

  PitchingTotals none = {};
  // A year without pitching is not skipped: it enters the average with the value of an empty line.
  // That is why the three missing years keep their weights of 0.2, 0.15 and 0.1.
  float v0 = Player_PitchingValue(&none);
  float w = Weight();
  float expected = (Player_PitchingValue(&last) * 0.25f + v0 * (0.2f + 0.15f + 0.1f) + w * Player_PitchingValue(&now)) /
                   (w + 0.7f);
  EXPECT_NEAR(expected, Player_CurrentValue(season.get(), &player), 1e-4f);
}

// Short seasons after 1998 are valued at a 162-game pace; 1998 and earlier
// lines are taken as they are.
TEST_F(GmValuesStats, ShortSeasonsAreScaledAfter1998) {
  season->iYear = 1999;
  // 162/81 = 2, so this year's totals are doubled before valuing, and the weight of the current
  // year doubles too.
  season->options.words[OPT_GAMES_PER_SEASON] = 81;
  BattingTotals half = Bat({70, 260, 75, 15, 2, 12, 30, 50, 40, 5});
  StoreBat(half, 1, 1999, 0);
  StoreBat(kThreeAgo, 1, 1998, 0);

  BattingTotals doubled = Scaled(half, 2.0f);
  float w = Weight();
  // 1998 is last year here, with weight 0.25, and its line goes in unscaled. The earlier years are
  // empty and worth 0 for a hitter, yet their weights stay in the divisor.
  float expected = (Player_BattingValue(&kThreeAgo) * 0.25f + w * Player_BattingValue(&doubled)) / (w + 0.7f);
  EXPECT_NEAR(expected, Player_CurrentValue(season.get(), &player), 1e-4f);
  // Makes sure that doubling changes the value at all; otherwise the check above could not tell
  // scaled from unscaled.
  EXPECT_NE(Player_BattingValue(&half), Player_BattingValue(&doubled));

  player.position = POS_P;
  PitchingTotals pitchedHalf = Pitch({{PIT_OUTS, 270}, {PIT_ER, 30}, {PIT_G, 15}, {PIT_W, 6}, {PIT_L, 4}});
  PitchingTotals pitchedDoubled = Pitch({{PIT_OUTS, 540}, {PIT_ER, 60}, {PIT_G, 30}, {PIT_W, 12}, {PIT_L, 8}});
  StorePitch(pitchedHalf, 1, 1999, 0);
  // The same line is stored for both years, so only the year decides which copy is doubled.
  StorePitch(pitchedHalf, 1, 1998, 0);
  float pitched = (Player_PitchingValue(&pitchedHalf) * 0.25f + w * Player_PitchingValue(&pitchedDoubled)) / (w + 0.7f);
  PitchingTotals none = {};
  pitched += Player_PitchingValue(&none) * (0.2f + 0.15f + 0.1f) / (w + 0.7f);
  EXPECT_NEAR(pitched, Player_CurrentValue(season.get(), &player), 1e-4f);
}

TEST_F(GmValuesStats, ZeroGamesPerSeasonCountsAsFullLength) {
  StoreBat(kLastYear, 1, 2000, 0);
  StoreBat(kThisYearVsRight, 1, 2001, 0);
  float full = Player_CurrentValue(season.get(), &player);
  float fullPotential = Player_PotentialValue(season.get(), &player);
  // As a divisor, 0 would make the season scale infinite; the results must match those of the
  // 162-game season instead.
  season->options.words[OPT_GAMES_PER_SEASON] = 0;
  EXPECT_FLOAT_EQ(full, Player_CurrentValue(season.get(), &player));
  EXPECT_FLOAT_EQ(fullPotential, Player_PotentialValue(season.get(), &player));
}

// Year keys 0..2 are the game in progress, any year and the playoffs: a
// season with such a year finds no statistics there.
TEST_F(GmValuesStats, SpecialYearKeysAreNotSeasons) {
  season->iYear = 4;
  // Day 0 takes away the weight of year 4 itself, so a result above 0 could come only from a
  // special key being read as an earlier season.
  season->curDay = 0;
  StoreBat(kLastYear, 1, 4, 0);
  StoreBat(kTwoAgo, 1, STATS_YEAR_PLAYOFFS, 0);
  EXPECT_EQ(0.0f, Player_CurrentValue(season.get(), &player));
}

TEST_F(GmValuesStats, PotentialValueOfAHitter) {
  StoreBat(kLastYear, 1, 2001, 0);
  StoreBat(kFiveAgo, 1, 2000, 0);
  StoreBat(kMinors, 1, 2000, 2);
  StoreBat(kTwoAgo, 0, 1999, 3);
  StoreBat(kThreeAgo, 1, 1998, 0);  // too old to count

  // The share of the season played, 90 of 180 days. It scales this year's weight both in the sum
  // and in the divisor.
  float f = 90.0f / 180.0f;
  float a0 = Player_BattingValue(&kLastYear);
  // Levels are added up, not averaged: situations 0 and 1 count fully, 2 counts 0.9 and 3 counts
  // 0.7.
  float a1 = Player_BattingValue(&kFiveAgo) + 0.9f * Player_BattingValue(&kMinors);
  float a2 = 0.7f * Player_BattingValue(&kTwoAgo);
  // With f = 0.5 the divisor is 4 * 0.5 * 0.5 + 8 * 0.25 = 3.
  float stats = (a1 * 0.33f + a2 * 0.25f + a0 * f * 0.5f) / (4 * 0.5f * f + 8 * 0.25f);
  // Every rating is 10 here, so this is 39 * 0.02 = 0.78.
  float ratings = (10 + 10 + 0.2f * 10 + 0.5f * 10 + 0.6f * 10 + 0.6f * 10) * 0.02f;
  // The age factor is a quarter for each year below 28, so 0.5 at 26.
  float expected = 2 * (ratings + stats - 4) * (28 - 26) * 0.25f;
  EXPECT_GT(expected, 0.1f);
  EXPECT_NEAR(expected, Player_PotentialValue(season.get(), &player), 1e-4f);

  player.age = 30;  // past 28 a positive base turns negative and stops at 0
  EXPECT_EQ(0.0f, Player_PotentialValue(season.get(), &player));
}

TEST_F(GmValuesStats, PotentialValueFromRatingsAndAge) {
  // Ratings 50, 63, 87, 80, 46, 74 (see the ratings tests' hitter); no stats.
  float* b = player.battingProfile;
  b[1] = 500, b[2] = 125, b[3] = 25, b[4] = 5, b[5] = 20, b[6] = 50, b[7] = 100;
  player.position = POS_SS;
  player.armStrength = 7;
  player.runSpeed = 5;
  player.fieldingSkill = 0.98f;
  player.infieldRange = 3;
  // The weighted ratings add up to 242.4, giving 4.848. That is just above the 4 subtracted later,
  // so the base is positive: 2 * 0.848 = 1.696.
  float ratings = (50 + 63 + 0.2f * 87 + 0.5f * 80 + 0.6f * 46 + 0.6f * 74) * 0.02f;
  struct Case {
    int age;
    float factor;
  } cases[] = {{22, 1.0f}, {24, 1.0f}, {25, 0.75f}, {27, 0.25f}};
  // The age factor is capped at 1: at 22 the formula alone would give 6 * 0.25 = 1.5, yet 22 and
  // 24 have the same value.
  for (const Case& c : cases) {
    player.age = static_cast<int8_t>(c.age);
    EXPECT_NEAR(2 * (ratings - 4) * c.factor, Player_PotentialValue(season.get(), &player), 1e-4f) << c.age;
  }
}

TEST_F(GmValuesStats, PotentialValueNegativeBaseAndOldAge) {
  // No stats and the lowest ratings: a base of 2 (0.78 - 4) = -6.44.
  player.age = 24;
  // The floor of 0 comes after the age factor. If the base were cut to 0 first, the positive
  // result at age 30 below could not appear.
  EXPECT_EQ(0.0f, Player_PotentialValue(season.get(), &player));
  player.age = 30;  // the age factor -0.5 turns it positive
  EXPECT_NEAR(3.22f, Player_PotentialValue(season.get(), &player), 1e-4f);
}

TEST_F(GmValuesStats, PotentialValueOfAPitcher) {
  player.position = POS_P;
  player.age = 22;
  player.armStrength = 9.2f;
  player.stamina = 6;
  float* q = player.pitchingProfile;
  q[1] = 600, q[2] = 150, q[6] = 45, q[7] = 120;  // ratings 83, 71, 93, 90
  // Day 0 gives the current year no weight, which leaves a divisor of 8 * 0.25 = 2.
  season->curDay = 0;
  PitchingTotals last = Pitch({{PIT_OUTS, 540}, {PIT_ER, 60}, {PIT_G, 30}, {PIT_W, 12}, {PIT_L, 8}});
  StorePitch(last, 1, 2000, 1);

  PitchingTotals none = {};
  float v0 = Player_PitchingValue(&none);
  // The stored line is at situation 1, with factor 1.0. The three other levels are empty but still
  // add the empty line's value, by 1.0 + 0.9 + 0.7.
  float a1 = 1.0f * Player_PitchingValue(&last) + (1.0f + 0.9f + 0.7f) * v0;
  float a2 = 3.6f * v0;
  float stats = (a1 * 0.33f + a2 * 0.25f) / 2.0f;
  // 63 + 83 + 71 + 93 = 310, times 0.016 gives 4.96. At age 22 the age factor is 1 and drops out
  // below.
  float ratings = (0.7f * 90 + 83 + 71 + 93) * 0.016f;
  EXPECT_NEAR(2 * (ratings + stats - 4), Player_PotentialValue(season.get(), &player), 1e-4f);
}

TEST_F(GmValuesStats, NullArgumentsGiveZero) {
  EXPECT_EQ(0.0f, Player_CurrentValue(nullptr, &player));
  EXPECT_EQ(0.0f, Player_CurrentValue(season.get(), nullptr));
  EXPECT_EQ(0.0f, Player_PotentialValue(nullptr, &player));
  EXPECT_EQ(0.0f, Player_PotentialValue(season.get(), nullptr));
}

TEST(RosterComputeSlotValues, PitcherCannotFillBattingSlots) {
  // This test doesn't use the fixture, so it has to empty the shared database itself.
  StatsDB_FreeAll();
  auto season = std::make_unique<Season>();
  season->curDay = 57;
  season->iYear = 2001;
  PlayerRecord p;
  memset(&p, 0, sizeof p);
  p.position = POS_P;
  p.throws = 1;
  p.stamina = 6;
  // Set to 1 beforehand to prove that the call clears old marks rather than leaving them alone.
  for (int32_t& m : p.marginalFielder) m = 1;
  Roster_ComputeSlotValues(season.get(), &p);
  EXPECT_EQ(57, p.slotValueDay);
  // -1000 marks a slot the player cannot fill; slots 0 to 29 are the ones for hitters.
  for (int s = 0; s < 30; ++s) EXPECT_EQ(-1000, p.slotValues[s]) << s;
  EXPECT_EQ(-1000, p.slotValues[SLOT_LEFT_RELIEF]);  // throws right
  EXPECT_GT(p.slotValues[SLOT_RIGHT_RELIEF], -1000);
  for (int32_t m : p.marginalFielder) EXPECT_EQ(0, m);
  // There is no result to compare: these calls pass if they return without touching the null
  // argument.
  Roster_ComputeSlotValues(nullptr, &p);
  Roster_ComputeSlotValues(season.get(), nullptr);
}

}  // namespace
