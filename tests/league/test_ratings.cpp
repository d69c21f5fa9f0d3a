/*
 * Checks how a player's record turns into the ratings shown on a 10 to 100 scale, and how a year
 * of ageing changes the record. The scale itself is tested first, then the nine ratings built on
 * it, the random adjustments added to them, and finally ageing. The helpers zero a whole record
 * and set only the fields a case needs, so any other field counts as zero. The random streams are
 * global state, so the test that draws from them seeds them first and seeds again to replay the
 * same draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/random.h"
#include "league/player.h"
#include "league/ratings.h"

namespace {

// memset clears the padding too, which matters because one test compares whole records with
// memcmp.
PlayerRecord BlankPlayer() {
  PlayerRecord p;
  memset(&p, 0, sizeof p);
  return p;
}

// A hitter whose every derived rating lands inside a band, so a wrong
// constant or field moves the shown number.
PlayerRecord Hitter() {
  // The two ranges are far apart, 3 and 9, so reading the wrong one for the position changes the
  // defence rating from 46 to 96.
  PlayerRecord p = BlankPlayer();
  p.position = POS_SS;
  float* b = p.battingProfile;
  b[1] = 500;  // at-bats
  b[2] = 125;  // hits: contact fraction exactly 0.25
  b[3] = 25;
  b[4] = 5;
  b[5] = 20;
  b[6] = 50;
  b[7] = 100;
  p.armStrength = 7;
  p.runSpeed = 5;
  p.fieldingSkill = 0.98f;
  p.infieldRange = 3;
  p.outfieldRange = 9;
  p.stamina = 1;
  return p;
}

// The batting profile stays zero, so the batting ratings of this player have to come out at the
// bottom of the scale.
PlayerRecord Pitcher() {
  PlayerRecord p = BlankPlayer();
  p.position = POS_P;
  float* q = p.pitchingProfile;
  q[1] = 600;
  q[2] = 150;
  q[6] = 45;
  q[7] = 120;
  p.armStrength = 9.2f;
  p.stamina = 6;
  return p;
}

// An 18..44-year-old with neutral models: only stamina changes visibly with
// the age row, by the row's stamina multiplier.
float AgedStamina(int age, int shift) {
  // Multiplying and dividing by 4 is exact in binary floating point, so the result is the row's
  // multiplier with no added rounding. An age outside the table's span would give 1.
  PlayerRecord p = BlankPlayer();
  p.age = static_cast<int8_t>(age);
  p.ageTableShift = static_cast<int8_t>(shift);
  p.stamina = 4;
  Player_AgeRatings(&p);
  return p.stamina / 4;
}

// The relative part allows for float rounding in large figures, about 0.0037 at 183. The absolute
// part takes over where the expected value is zero.
void ExpectClose(double expected, float actual, const char* what) {
  EXPECT_NEAR(expected, actual, 2e-5 * std::fabs(expected) + 1e-6) << what;
}

TEST(RatingsToScale, MapsBandsLinearlyAndClamps) {
  // The slope falls as the fraction rises: 200 points per unit up to 0.15, 100 up to 0.55, then
  // about 67 up to 0.7 and 33 up to 1. Results are cut, not rounded: 0.62 gives 80 + 0.07 x 66.7 =
  // 84.7, shown as 84.
  struct Case {
    float x;
    int shown;
  } cases[] = {
      {-0.5f, 10}, {0.0f, 10}, {0.025f, 15}, {0.05f, 20}, {0.1f, 30},  {0.15f, 40}, {0.25f, 50},
      {0.3f, 55},  {0.35f, 60}, {0.45f, 70}, {0.55f, 80}, {0.62f, 84}, {0.7f, 90},  {0.85f, 95},
      {1.0f, 100}, {2.0f, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, Ratings_ToScale(c.x)) << "fraction " << c.x;
}

TEST(RatingsToScale, NonNumbersShowTheBottomOrTop) {
  // A NaN compares false with every bound, so clamping by comparison alone can let it through to
  // the integer conversion.
  EXPECT_EQ(10, Ratings_ToScale(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(10, Ratings_ToScale(-std::numeric_limits<float>::infinity()));
  EXPECT_EQ(100, Ratings_ToScale(std::numeric_limits<float>::infinity()));
}

TEST(RatingsFromProfile, HitterRatings) {
  PlayerRecord p = Hitter();
  DisplayRatings r;
  Ratings_FromProfile(&p, &r);
  EXPECT_EQ(50, r.r[0]);  // contact 0.25
  EXPECT_EQ(63, r.r[1]);  // power 0.382
  // 0.667 lies in the third band: 80 + 0.117 x 66.7 = 87.8, cut to 87.
  EXPECT_EQ(87, r.r[2]);  // arm 0.667
  EXPECT_EQ(80, r.r[3]);  // speed 0.556
  EXPECT_EQ(46, r.r[4]);  // defence from the infield range: 0.216
  EXPECT_EQ(74, r.r[5]);  // eye 0.492
  EXPECT_EQ(10, r.r[6]);  // no pitching profile
  EXPECT_EQ(10, r.r[7]);
  EXPECT_EQ(10, r.r[8]);  // stamina 1

  p.position = POS_LF;  // outfielders are rated by the outfield range
  Ratings_FromProfile(&p, &r);
  EXPECT_EQ(96, r.r[4]);  // 0.882
}

TEST(RatingsFromProfile, AdjustmentsAddHundredths) {
  PlayerRecord p = Hitter();
  // Contact takes the adjustment on the finished fraction, 0.25 + 0.07. Speed takes it on the raw
  // figure, before the division by 9.
  p.ratingAdjust[0] = 7;    // contact 0.32
  p.ratingAdjust[3] = -50;  // speed (5 - 0.5) / 9 = 0.5
  DisplayRatings r;
  Ratings_FromProfile(&p, &r);
  EXPECT_EQ(57, r.r[0]);
  EXPECT_EQ(75, r.r[3]);
  p.ratingAdjust[0] = -12;  // contact 0.13
  Ratings_FromProfile(&p, &r);
  EXPECT_EQ(36, r.r[0]);
}

TEST(RatingsFromProfile, PitcherRatings) {
  PlayerRecord p = Pitcher();
  DisplayRatings r;
  Ratings_FromProfile(&p, &r);
  EXPECT_EQ(83, r.r[2]);  // arm on the pitchers' scale: 0.6
  EXPECT_EQ(71, r.r[6]);  // hit prevention 0.465
  EXPECT_EQ(93, r.r[7]);  // control 0.797
  EXPECT_EQ(90, r.r[8]);  // stamina 0.714
  EXPECT_EQ(10, r.r[0]);  // no batting profile

  // Stamina is adjusted on the fraction: 0.714 - 0.10 = 0.614, which shows as 84.
  p.ratingAdjust[8] = -10;
  Ratings_FromProfile(&p, &r);
  EXPECT_EQ(84, r.r[8]);
}

TEST(RatingsFromProfile, ZeroAtBatsShowTheBottomOfTheScale) {
  PlayerRecord p = Hitter();
  p.battingProfile[1] = 0;
  // An adjustment must not lift a rating that has no at-bats behind it; 0.40 on its own would show
  // as 65.
  p.ratingAdjust[5] = 40;
  DisplayRatings r;
  Ratings_FromProfile(&p, &r);
  EXPECT_EQ(10, r.r[0]);
  EXPECT_EQ(10, r.r[1]);
  EXPECT_EQ(10, r.r[5]);
  EXPECT_EQ(87, r.r[2]);  // ratings not read from the profile stay

  // r still holds the ratings from the call above, so this also proves that a null player
  // overwrites all nine.
  Ratings_FromProfile(nullptr, &r);
  for (uint8_t v : r.r) EXPECT_EQ(10, v);
  Ratings_FromProfile(&p, nullptr);
}

// The adjustments are trunc(20 n) of consecutive normal draws of the game
// stream, in byte order, and no other byte keeps an old value.
TEST(RatingsDrawAdjustments, DrawsTheRightBytesFromTheGameStream) {
  struct Case {
    int position;
    int drawn[6];
    int count;
  } cases[] = {{POS_P, {2, 6, 7, 8}, 4}, {POS_C, {0, 1, 2, 3, 4, 5}, 6}, {POS_DH, {0, 1, 2, 3, 4, 5}, 6}};
  for (const Case& c : cases) {
    PlayerRecord p = BlankPlayer();
    p.position = static_cast<int8_t>(c.position);
    // The 99s expose any byte left unwritten: those not drawn for the position must end up zero.
    memset(p.ratingAdjust, 99, sizeof p.ratingAdjust);
    Random_SetSeed(RANDOM_GAME, 12345);
    Random_SetSeed(RANDOM_SOUND, 777);
    Ratings_DrawAdjustments(&p);
    // The seed is read before the replay below resets the stream. Comparing the two end seeds then
    // shows that no draw was added or left out.
    int32_t after = Random_GetSeed(RANDOM_GAME);
    EXPECT_EQ(777, Random_GetSeed(RANDOM_SOUND));

    int expected[9] = {};
    Random_SetSeed(RANDOM_GAME, 12345);
    // The order in drawn matters, since each call advances the stream. The cut is towards zero, so
    // a draw of -0.04 gives -0.8 and is stored as 0.
    for (int i = 0; i < c.count; ++i)
      expected[c.drawn[i]] = static_cast<int>(std::trunc(20.0 * Random_Gaussian(RANDOM_GAME)));
    EXPECT_EQ(Random_GetSeed(RANDOM_GAME), after) << "position " << c.position;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(expected[i], p.ratingAdjust[i]) << "position " << c.position << " byte " << i;
  }
  Ratings_DrawAdjustments(nullptr);
}

TEST(PlayerAgeRatings, AgeTableRow) {
  // The row is age + shift - 18, held within 0 to 26. Age 25 with shift -3 gives row 4, while 40
  // with shift 10 gives 32 and is held at 26.
  struct Case {
    int age, shift;
    float multiplier;
  } cases[] = {
      {18, 0, 0.851f},   // row 0
      {20, -5, 0.851f},  // below the table: row 0
      {19, 0, 0.883f},   // row 1
      {25, -3, 0.944f},  // row 4
      {30, 0, 0.934f},   // row 12
      {44, 0, 0.776f},   // row 26
      {40, 10, 0.776f},  // beyond the table: row 26
      {43, 0, 0.791f},   // row 25
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.multiplier, AgedStamina(c.age, c.shift)) << c.age << " " << c.shift;
}

TEST(PlayerAgeRatings, OutsideEighteenToFortyFourNothingChanges) {
  // 17 and 45 are the nearest ages outside the span. The trend is nonzero, so ageing applied by
  // mistake would alter the bytes.
  for (int age : {17, 45, -3, 100}) {
    PlayerRecord p = Hitter();
    p.age = static_cast<int8_t>(age);
    p.developmentTrend = 0.2f;
    PlayerRecord before = p;
    Player_AgeRatings(&p);
    EXPECT_EQ(0, memcmp(&before, &p, sizeof p)) << "age " << age;
  }
  Player_AgeRatings(nullptr);
}

// A 23-year-old (row 5) with trend 0.1, every figure worked out by hand.
TEST(PlayerAgeRatings, RowFiveByHand) {
  PlayerRecord p = BlankPlayer();
  p.age = 23;
  p.developmentTrend = 0.1f;
  float* q = p.pitchingProfile;
  q[1] = 600, q[2] = 150, q[3] = 30, q[4] = 3, q[5] = 15, q[6] = 50, q[7] = 120, q[9] = 8, q[13] = 4;
  p.pitchTypeCount = 1;
  p.pitchSlots[0].avgAllowed[0] = 0.25f, p.pitchSlots[0].avgAllowed[1] = 0.26f;
  // The second on-base figure, 0.20, is below its average of 0.26 on purpose, to reach the floor
  // that keeps on-base above average.
  p.pitchSlots[0].obpAllowed[0] = 0.32f, p.pitchSlots[0].obpAllowed[1] = 0.20f;
  p.pitchSlots[0].slgAllowed[0] = 0.40f, p.pitchSlots[0].slgAllowed[1] = 0.42f;
  p.pitchSlots[1].avgAllowed[0] = 0.3f;  // not in use: left alone
  p.stamina = 6;
  float* b = p.battingProfile;
  b[1] = 500, b[2] = 140, b[3] = 28, b[4] = 4, b[5] = 20, b[6] = 60, b[7] = 90, b[8] = 70, b[9] = 10, b[10] = 3;
  p.batVsHand[0] = 0.28f, p.batVsHand[1] = 0.27f;
  p.obpVsHand[0] = 0.35f, p.obpVsHand[1] = 0.20f;
  p.slgVsHand[0] = 0.45f, p.slgVsHand[1] = 0.44f;
  p.runSpeed = 6;
  p.fieldingSkill = 0.98f;
  p.infieldRange = 4;
  p.outfieldRange = 3;
  p.armStrength = 5;

  Player_AgeRatings(&p);

  // At-bats stay at 600 while hits allowed grow by 1.2199, from 150 to 182.985. Entries 9 and 13
  // were set to 8 and 4 and must be cleared.
  const double pitching[14] = {0, 600, 182.985, 33.71616979, 2.4082979, 20.47053195, 57.9511845, 89.7749892, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 14; ++i) ExpectClose(pitching[i], q[i], "pitching profile");
  const PitchSlot& s = p.pitchSlots[0];
  ExpectClose(0.304975, s.avgAllowed[0], "slot avg L");
  ExpectClose(0.38083924, s.obpAllowed[0], "slot obp L");
  ExpectClose(0.48992097, s.slgAllowed[0], "slot slg L");
  ExpectClose(0.317174, s.avgAllowed[1], "slot avg R");
  // The floor is the aged average plus 0.001: 0.317174 + 0.001.
  ExpectClose(0.318174, s.obpAllowed[1], "slot obp R floored");
  ExpectClose(0.51441702, s.slgAllowed[1], "slot slg R");
  EXPECT_FLOAT_EQ(0.3f, p.pitchSlots[1].avgAllowed[0]);
  ExpectClose(5.856, p.stamina, "stamina");

  // Hits shrink by 0.8739, from 140 to 122.346, and the averages against each hand shrink by the
  // same factor: 0.28 becomes 0.244692. Entry 8 is cleared, but 9 and 10 get new values.
  const double batting[14] = {0, 500, 122.346, 21.07532196, 3.09255732, 13.292019, 46.602, 91.278, 0, 14.0538023, 4.47163857, 0, 0, 0};
  for (int i = 0; i < 14; ++i) ExpectClose(batting[i], b[i], "batting profile");
  ExpectClose(5.3622, p.runSpeed, "run speed");
  ExpectClose(0.244692, p.batVsHand[0], "avg L");
  ExpectClose(0.30290603, p.obpVsHand[0], "obp L");
  ExpectClose(0.36130136, p.slgVsHand[0], "slg L");
  ExpectClose(0.235953, p.batVsHand[1], "avg R");
  ExpectClose(0.236953, p.obpVsHand[1], "obp R floored");
  ExpectClose(0.35327245, p.slgVsHand[1], "slg R");

  ExpectClose(0.87318, p.fieldingSkill, "fielding");
  ExpectClose(3.5784, p.infieldRange, "infield range");
  ExpectClose(2.6946, p.outfieldRange, "outfield range");
  ExpectClose(4.491, p.armStrength, "arm");
}

// Profiles the formulas cannot divide by keep their figures and rates; the
// rest of the player still ages, and nothing becomes a non-number.
TEST(PlayerAgeRatings, ProfilesWithoutAtBatsOrHitsAreLeftAlone) {
  PlayerRecord p = Hitter();
  p.age = 30;
  p.battingProfile[1] = 0;  // no at-bats
  p.pitchingProfile[1] = 40;
  // Hits equal to at-bats leave zero outs, the other case besides missing at-bats in which a
  // divisor vanishes.
  p.pitchingProfile[2] = 40;  // every at-bat a hit
  p.pitchTypeCount = 1;
  p.pitchSlots[0].avgAllowed[0] = 0.25f;
  p.batVsHand[0] = 0.28f;
  PlayerRecord before = p;
  Player_AgeRatings(&p);
  EXPECT_EQ(0, memcmp(before.battingProfile, p.battingProfile, sizeof p.battingProfile));
  EXPECT_EQ(0, memcmp(before.pitchingProfile, p.pitchingProfile, sizeof p.pitchingProfile));
  EXPECT_EQ(0, memcmp(&before.pitchSlots, &p.pitchSlots, sizeof p.pitchSlots));
  EXPECT_FLOAT_EQ(0.28f, p.batVsHand[0]);
  // The trend is zero here, so the row's multiplier acts alone: 5 x 0.863 = 4.315.
  EXPECT_FLOAT_EQ(5 * 0.863f, p.runSpeed);  // row 12 run speed
  EXPECT_LT(p.infieldRange, before.infieldRange);

  PlayerRecord zero = BlankPlayer();
  zero.age = 25;
  // With no hits, any ratio taken over hits would be 0 / 0, which is a NaN.
  zero.pitchingProfile[1] = 100;  // at-bats but no hits
  Player_AgeRatings(&zero);
  for (float v : zero.pitchingProfile) EXPECT_FALSE(std::isnan(v));
  EXPECT_FLOAT_EQ(100, zero.pitchingProfile[1]);
}

}  // namespace
