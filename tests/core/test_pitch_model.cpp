/*
 * Checks the rate arithmetic of the pitch model from the bottom up: merging two rates with a
 * league rate, scaling a stat line to 600 plate appearances, the odds of a matchup, and the random
 * draw of one appearance. The arithmetic is compared with fixed numbers. The draws are counted
 * over many calls and compared with ExpectedChances, which builds the chances from the same player
 * records. Tests on the fixture adjust its batter and pitcher in place before they call the model.
 */
#include "core/pitch_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

#include "test_pitch_model_fixture.h"

namespace {

using pmtest::ModelTest;

// The expected value is x / (x + y), with x = b * p / l and y = (1 - b) * (1 - p) / (1 - l). For
// 0.2, 0.4 and 0.3 that is 0.2667 / (0.2667 + 0.6857) = 0.28. An l of 0 or 1 would divide by zero,
// so those rows expect a plain 0.
TEST(Log5, Values) {
  struct Case {
    float b, p, l, expected;
  } cases[] = {
      {0.3f, 0.25f, 0.27f, 0.2786260f},
      {0.2f, 0.4f, 0.3f, 0.28f},
      {0.1f, 0.05f, 0.0883333f, 0.0569199f},
      {0.3f, 0.245f, 0.245f, 0.3f},   // a league-average pitcher changes nothing
      {0.0f, 0.3f, 0.25f, 0.0f},
      {1.0f, 0.3f, 0.25f, 1.0f},
      {0.3f, 0.3f, 0.0f, 0.0f},       // no league rate: no value
      {0.3f, 0.3f, 1.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(PB_Log5(c.b, c.p, c.l), c.expected, 1e-5f) << c.b << " " << c.p << " " << c.l;
  EXPECT_NEAR(PB_Log5(0.25f, 0.3f, 0.27f), PB_Log5(0.3f, 0.25f, 0.27f), 1e-7f);
}

TEST(RatesPer600, FromALine) {
  float line[14] = {};
  line[PB_RATE_AB] = 500.0f;
  line[PB_RATE_H] = 150.0f;
  line[PB_RATE_2B] = 30.0f;
  line[PB_RATE_3B] = 5.0f;
  line[PB_RATE_HR] = 15.0f;
  line[PB_RATE_W] = 50.0f;
  line[PB_RATE_K] = 100.0f;
  float out[PB_RATES];
  PB_RatesPer600(line, 0.300f, 0.360f, 0.480f, out);
  EXPECT_NEAR(out[PB_RATE_W], 51.428571f, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_AB], 548.571429f, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_H], 164.571429f, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_K], 109.714286f, 1e-3f);
  // Total bases are 0.48 * 548.57 = 263.31, or 98.74 beyond one per hit. The line's 30:5:15 gives
  // shares of 0.6, 0.1 and 0.3, worth 0.6 + 2 * 0.1 + 3 * 0.3 = 1.7 extra bases each, so 58.08
  // extra-base hits are split by those shares.
  EXPECT_NEAR(out[PB_RATE_2B], 34.850420f, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_3B], 5.808403f, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_HR], 17.425210f, 1e-3f);
  for (int i : {0, 8, 9, 10, 11}) EXPECT_EQ(out[i], 0.0f) << i;
}

TEST(RatesPer600, ExtraBaseShares) {
  float line[14] = {};
  line[PB_RATE_AB] = 400.0f;
  line[PB_RATE_H] = 100.0f;
  line[PB_RATE_K] = 80.0f;
  float out[PB_RATES];
  // No extra-base hits on the line: the default 28:2:17 shares.
  PB_RatesPer600(line, 0.25f, 0.30f, 0.40f, out);
  float x = out[PB_RATE_AB] * 0.40f - out[PB_RATE_H];
  float w = 0.5957447f + 2 * 0.0425532f + 3 * 0.3617021f;
  EXPECT_NEAR(out[PB_RATE_2B], 0.5957447f * x / w, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_3B], 0.0425532f * x / w, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_HR], 0.3617021f * x / w, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_2B] / out[PB_RATE_HR], 28.0f / 17.0f, 1e-3f);
  // Only doubles: triples and home runs keep a share of 0.005.
  line[PB_RATE_2B] = 20.0f;
  PB_RatesPer600(line, 0.25f, 0.30f, 0.40f, out);
  // The doubles keep a share of 1 although the other two are raised from 0. If they gave up the
  // 0.01 and went to 0.99, this ratio would be 0.00505 and miss the tolerance.
  EXPECT_NEAR(out[PB_RATE_3B] / out[PB_RATE_2B], 0.005f, 1e-5f);
}

TEST(RatesPer600, LinesWithoutAQuotient) {
  float out[PB_RATES];
  // At-bats equal to hits: no outs on the line to share strikeouts by.
  float allHits[14] = {};
  allHits[PB_RATE_AB] = 10.0f;
  allHits[PB_RATE_H] = 10.0f;
  PB_RatesPer600(allHits, 0.3f, 0.35f, 0.45f, out);
  for (float v : out) EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(out[PB_RATE_K], 0.0f);
  // An average of 1 and an empty or missing line.
  float empty[14] = {};
  // With an average of 1 the walk formula becomes 0 / 0, yet the answer has to be no walks and 600
  // hits.
  PB_RatesPer600(empty, 1.0f, 1.0f, 1.0f, out);
  for (float v : out) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(out[PB_RATE_W], 0.0f);
  EXPECT_FLOAT_EQ(out[PB_RATE_H], 600.0f);
  PB_RatesPer600(nullptr, 0.0f, 0.0f, 0.0f, out);
  for (float v : out) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(v, 0.0f);
  }
  PB_RatesPer600(empty, 0.3f, 0.2f, 0.1f, nullptr);  // nowhere to write: nothing
}

TEST_F(ModelTest, MatchupOddsOfLeagueAveragePlayers) {
  float out[PB_RATES];
  PB_MatchupOdds(pitcher, batter, nullptr, out);
  // League-average against league-average gives the league per 600.
  EXPECT_NEAR(out[PB_RATE_W], 53.0f, 0.1f);
  EXPECT_NEAR(out[PB_RATE_K], 103.0f, 0.1f);
  EXPECT_NEAR(out[PB_RATE_H], 147.0f, 0.1f);
  EXPECT_NEAR(out[PB_RATE_2B], 28.0f, 0.1f);
  EXPECT_NEAR(out[PB_RATE_3B], 2.0f, 0.1f);
  EXPECT_NEAR(out[PB_RATE_HR], 17.0f, 0.1f);
  EXPECT_NEAR(out[PB_RATE_AB], 600.0f - out[PB_RATE_W], 1e-3f);
  // Times on base multiplied by weighted bases, over 600 appearances. For the league line that is
  // 200 * (0.26 * 53 + 230) / 600 = 81.26.
  float rc = (out[PB_RATE_W] + out[PB_RATE_H]) *
             (0.26f * out[PB_RATE_W] + out[PB_RATE_H] + out[PB_RATE_2B] + 2 * out[PB_RATE_3B] +
              3 * out[PB_RATE_HR]) / 600.0f;
  EXPECT_NEAR(out[PB_RATE_RC], rc, 1e-3f);
  EXPECT_NEAR(out[PB_RATE_RC2], rc, 1e-3f);

  float park[PARK_FACTORS] = {1.1f, 1.0f, 1.0f, 1.5f, 0.8f, 1.0f};
  float parked[PB_RATES];
  PB_MatchupOdds(pitcher, batter, park, parked);
  // The factors do not compound: home runs go from 17 to 25.5, not to the 28.05 that the hits
  // factor on top would give, and the at-bats gained from fewer walks add no hits.
  EXPECT_NEAR(parked[PB_RATE_H], out[PB_RATE_H] * 1.1f, 0.1f);
  EXPECT_NEAR(parked[PB_RATE_HR], out[PB_RATE_HR] * 1.5f, 0.1f);
  EXPECT_NEAR(parked[PB_RATE_W], out[PB_RATE_W] * 0.8f, 0.1f);
}

// The odds of a matchup are those its players' values make now: after wear
// or any other change to what they are made of, the same two records give
// the odds that fresh copies of them give, and the old odds when changed back.
TEST_F(ModelTest, MatchupOddsFollowTheirPlayersValues) {
  // One thing to change. A sign of 1 applies it and -1 takes it back; the hand has just two
  // values, so its entry ignores the sign and flips.
  struct Change {
    const char* what;
    void (*apply)(PlayerRecord* pitcher, PlayerRecord* batter, float* park, float sign);
  };
  const Change changes[] = {
      {"wear on the pitch mix", [](PlayerRecord* p, PlayerRecord*, float*, float d) {
         for (PitchSlot& s : p->pitchSlots)
           for (int h = 0; h < 2; ++h) s.avgAllowed[h] += 0.004f * d, s.slgAllowed[h] += 0.006f * d;
       }},
      {"the pitcher's profile", [](PlayerRecord* p, PlayerRecord*, float*, float d) {
         p->pitchingProfile[PB_RATE_HR] += 5.0f * d;
       }},
      {"the batter's rates vs the hand", [](PlayerRecord*, PlayerRecord* b, float*, float d) {
         for (int h = 0; h < 2; ++h) b->obpVsHand[h] += 0.03f * d;
       }},
      {"the batter's profile", [](PlayerRecord*, PlayerRecord* b, float*, float d) {
         b->battingProfile[PB_RATE_K] += 20.0f * d;
       }},
      {"the pitcher's hand", [](PlayerRecord* p, PlayerRecord*, float*, float) { p->throws = p->throws == 0 ? 1 : 0; }},
      {"the park", [](PlayerRecord*, PlayerRecord*, float* park, float d) { park[1] += 0.2f * d; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    pmtest::MakeBatter(batter);
    pmtest::MakePitcher(pitcher, 1);
    // The fixture's rates are the same against both hands, so without this split flipping the
    // pitcher's hand would leave the odds as they were and the case would fail.
    batter->batVsHand[0] = 0.2f;  // a batter who hits left-handers worse
    batter->batVsHand[1] = 0.32f;
    float park[PARK_FACTORS] = {1.05f, 1.0f, 1.0f, 1.2f, 0.9f, 1.1f};
    float before[PB_RATES], after[PB_RATES], fresh[PB_RATES], back[PB_RATES];
    PB_MatchupOdds(pitcher, batter, park, before);
    c.apply(pitcher, batter, park, 1.0f);
    PB_MatchupOdds(pitcher, batter, park, after);
    EXPECT_NE(std::memcmp(before, after, sizeof before), 0);
    PlayerRecord p2 = *pitcher, b2 = *batter;
    // New ids and new addresses mean that odds kept for the original players cannot be reused for
    // the copies. The inputs are identical, so the results must match to the bit.
    p2.playerId = 9001;
    b2.playerId = 9002;
    PB_MatchupOdds(&p2, &b2, park, fresh);
    EXPECT_EQ(std::memcmp(after, fresh, sizeof after), 0);
    c.apply(pitcher, batter, park, -1.0f);
    PB_MatchupOdds(pitcher, batter, park, back);
    // Near, not equal: adding a step to a float and subtracting it again need not give back the
    // same bits.
    for (int i = 0; i < PB_RATES; ++i) EXPECT_NEAR(back[i], before[i], 1e-3f) << i;
  }
}

TEST_F(ModelTest, MatchupOddsKeepTheChancesWithinOne) {
  // A batter who walks or strikes out every time, in a park that multiplies.
  for (int h = 0; h < 2; ++h) {
    // These averages mean 0.85 / 0.95 = 0.895 walks per appearance, which the park factor of 3
    // would push to 2.68 if nothing held it at 1.
    batter->batVsHand[h] = 0.05f;
    batter->obpVsHand[h] = 0.9f;
  }
  float park[PARK_FACTORS] = {3.0f, 3.0f, 3.0f, 3.0f, 3.0f, 3.0f};
  float out[PB_RATES];
  PB_MatchupOdds(pitcher, batter, park, out);
  EXPECT_LE(out[PB_RATE_W], 600.0f + 1e-3f);
  EXPECT_LE(out[PB_RATE_W] + out[PB_RATE_K] + out[PB_RATE_H], 600.0f + 1e-2f);
  for (float v : out) EXPECT_TRUE(std::isfinite(v) && v >= -1e-3f);
}

// The chances of one plate appearance as the model defines them, built here
// from the players' lines.
struct Expected {
  // The first three are chances per plate appearance. The next three are shares among hits, and
  // ground is a share among outs in play, so each group is tested against a different total.
  double walk, strikeout, hit, hr, triple, dbl, ground;
};

// The order matters: the walk comes first, the strikeout is held to what the walk leaves, and the
// hit to what both leave. The remainder is an out in play. The league rates are those of the
// fixture's line, such as 53 / 600 = 0.0883333 walks per appearance. No park is applied, so
// callers scale the result themselves.
Expected ExpectedChances(const PlayerRecord* batter, const PlayerRecord* pitcher) {
  float bat[PB_RATES], pit[PB_RATES];
  PB_BatterRates(batter, pitcher, bat);
  PB_PitcherRates(pitcher, PB_HandIndex(batter, pitcher), pit);
  auto pa = [](const float* r, int i) { return r[i] / (r[PB_RATE_AB] + r[PB_RATE_W]); };
  auto share = [](const float* r, int i) { return r[i] / r[PB_RATE_H]; };
  Expected e;
  e.walk = PB_Log5(pa(bat, PB_RATE_W), pa(pit, PB_RATE_W), 0.0883333f);
  e.strikeout = std::fmin(1.0 - e.walk, PB_Log5(pa(bat, PB_RATE_K), pa(pit, PB_RATE_K), 0.1716667f));
  e.hit = std::fmin(1.0 - e.walk - e.strikeout,
                    PB_Log5(pa(bat, PB_RATE_H), pa(pit, PB_RATE_H), 0.245f));
  e.dbl = PB_Log5(share(bat, PB_RATE_2B), share(pit, PB_RATE_2B), 28.0f / 147.0f);
  e.triple = PB_Log5(share(bat, PB_RATE_3B), share(pit, PB_RATE_3B), 2.0f / 147.0f);
  e.hr = PB_Log5(share(bat, PB_RATE_HR), share(pit, PB_RATE_HR), 17.0f / 147.0f);
  e.ground = PB_Log5(batter->groundBallRate, pitcher->pitcherGroundBallRate, 0.56f);
  return e;
}

// Allows 4.5 standard deviations of a binomial share, plus a margin that leaves some room when p
// is 0 or 1. For p = 0.245 and n = 200000 one deviation is 0.00096, so the share may be off by
// about 0.0044. n is a divisor and must be positive.
void ExpectRate(int count, int n, double p, const char* what) {
  double sigma = std::sqrt(p * (1.0 - p) / n);
  EXPECT_NEAR(count / (double)n, p, 4.5 * sigma + 1e-4) << what;
}

TEST_F(ModelTest, DrawnPlateAppearancesFollowTheFormulas) {
  // A strong hitter against a weak left-handed pitcher.
  for (int h = 0; h < 2; ++h) {
    batter->batVsHand[h] = 0.310f;
    batter->obpVsHand[h] = 0.400f;
    batter->slgVsHand[h] = 0.560f;
  }
  batter->battingProfile[PB_RATE_HR] = 35.0f;
  batter->groundBallRate = 0.45f;
  pitcher->throws = 0;
  // Bats 1 gives hand index 1 against this arm, so the [1] entries are the ones that count.
  pitcher->pitchSlots[0].avgAllowed[1] = 0.280f;
  pitcher->pitchSlots[0].obpAllowed[1] = 0.350f;
  pitcher->pitchSlots[0].slgAllowed[1] = 0.450f;
  pitcher->pitcherGroundBallRate = 0.60f;
  Expected e = ExpectedChances(batter, pitcher);

  // Each rate is judged on several seeds, each set here.
  for (int32_t seed : {20240611, 7, 90210}) {
    SCOPED_TRACE(seed);
    Random_SetSeed(RANDOM_GAME, seed);
    std::map<int, int> n;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) n[PB_DrawAtBatResult(batter, pitcher, nullptr)]++;
    for (const auto& kv : n) {
      int code = kv.first;
      EXPECT_TRUE(code == 0 || code == 1 || code == 19 || (code >= 3 && code <= 9)) << code;
    }
    // Walks and hit batters share one chance: a tenth of e.walk goes to code 19 and the rest to
    // code 1.
    ExpectRate(n[1] + n[19], draws, e.walk, "walks and hit batters");
    ExpectRate(n[19], draws, e.walk * 0.1, "hit batters");
    ExpectRate(n[0], draws, e.strikeout, "strikeouts");
    int hits = n[3] + n[4] + n[5] + n[6];
    ExpectRate(hits, draws, e.hit, "hits");
    ExpectRate(n[6], hits, e.hr, "home runs among hits");
    ExpectRate(n[5], hits, e.triple, "triples among hits");
    ExpectRate(n[4], hits, e.dbl, "doubles among hits");
    int outs = n[7] + n[8] + n[9];
    ExpectRate(n[8], outs, e.ground, "ground outs among outs in play");
    ExpectRate(n[9], n[7] + n[9], 0.15, "second kind among air outs");
  }
}

TEST_F(ModelTest, DrawnPlateAppearancesFollowThePark) {
  float park[PARK_FACTORS] = {1.0f, 1.0f, 1.0f, 2.0f, 0.5f, 1.0f};
  Expected e = ExpectedChances(batter, pitcher);
  std::map<int, int> n;
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) n[PB_DrawAtBatResult(batter, pitcher, park)]++;
  // The factors act on the finished chances: walks go from 0.0883 to 0.0442, and home runs among
  // hits from 0.1156 to 0.2313. The hits factor is 1, so the share of hits doubles exactly.
  ExpectRate(n[1] + n[19], draws, e.walk * 0.5, "walks halved");
  int hits = n[3] + n[4] + n[5] + n[6];
  ExpectRate(n[6], hits, e.hr * 2.0, "home runs doubled");
}

TEST_F(ModelTest, DrawWithEmptyPlayersStaysInRange) {
  std::memset(batter->battingProfile, 0, sizeof(batter->battingProfile));
  std::memset(pitcher->pitchingProfile, 0, sizeof(pitcher->pitchingProfile));
  std::memset(pitcher->pitchSlots, 0, sizeof(pitcher->pitchSlots));
  for (int h = 0; h < 2; ++h) batter->batVsHand[h] = batter->obpVsHand[h] = batter->slgVsHand[h] = 0;
  for (int i = 0; i < 2000; ++i) {
    int r = PB_DrawAtBatResult(batter, pitcher, nullptr);
    ASSERT_TRUE(r == 0 || r == 1 || r == 19 || (r >= 3 && r <= 9)) << r;
    r = PB_DrawAtBatResult(nullptr, nullptr, nullptr);
    ASSERT_TRUE(r == 0 || r == 1 || r == 19 || (r >= 3 && r <= 9)) << r;
  }
}

}  // namespace
