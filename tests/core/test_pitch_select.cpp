/*
 * Covers the pitching side of the model: the table of aiming spots, the strike zone and its
 * allowance, the choice of pitch and spot, the error that moves the pitch, and its speed. The
 * steps share g_PitchModel, so a test of a later step puts the earlier choice there with
 * PB_ModelSetPitch or PB_ModelSetLocation. Where a change to a player has to reach the matchup,
 * Reset() follows it. Random choices are checked as ranges or as shares over many draws.
 */
#include "core/pitch_select.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/debug.h"
#include "test_pitch_model_fixture.h"

namespace {

using pmtest::ModelTest;

// PB_PitchSpeed answers in feet per second, and one mile per hour is 1.4667 of them.
constexpr float kFtPerMph = 5280.0f / 3600.0f;

// Codes 2 to 10 lie inside the zone, at most 0.5 ft to the side of the centre and 0.7083 ft above
// or below a height of 3. Codes 11 to 19, leaving out 15, lie just outside it, for example at
// 4.2917 against a top edge of 4.
TEST(PitchSelectTable, LocationCodes) {
  struct Case {
    int code;
    float x, h;
  } cases[] = {
      {0, 2.0f, 6.0f},           {1, -3.5f, 7.0f},
      {2, 0.5f, 3.7083333f},     {3, 0.0f, 3.7083333f},   {4, -0.5f, 3.7083333f},
      {5, 0.5f, 3.0f},           {6, 0.0f, 3.0f},         {7, -0.5f, 3.0f},
      {8, 0.5f, 2.2916667f},     {9, 0.0f, 2.2916667f},   {10, -0.5f, 2.2916667f},
      {11, 0.9166667f, 4.2916667f}, {12, 0.0f, 4.2916667f}, {13, -0.9166667f, 4.2916667f},
      {14, 0.9166667f, 3.0f},    {16, -0.9166667f, 3.0f},
      {17, 0.9166667f, 1.7083333f}, {18, 0.0f, 1.7083333f}, {19, -0.9166667f, 1.7083333f},
  };
  for (const Case& c : cases) {
    PitchLocation l = PB_LocationOf(c.code);
    EXPECT_NEAR(l.x, c.x, 1e-5f) << "code " << c.code;
    EXPECT_NEAR(l.height, c.h, 1e-5f) << "code " << c.code;
  }
  EXPECT_FLOAT_EQ(g_PitchLocations[15].x, 3.0f);
  EXPECT_FLOAT_EQ(g_PitchLocations[20].x, -3.0f);
  // Out-of-range codes read the centre instead of running off the table.
  EXPECT_FLOAT_EQ(PB_LocationOf(-1).height, 3.0f);
  EXPECT_FLOAT_EQ(PB_LocationOf(21).x, 0.0f);
}

TEST(PitchSelectTable, NamesAndHands) {
  EXPECT_STREQ(PB_PitchName(1), "Fastball");
  EXPECT_STREQ(PB_PitchName(4), "Change Up");
  EXPECT_STREQ(PB_PitchName(6), "Split Finger");
  EXPECT_STREQ(PB_PitchName(9), "Screwball");
  EXPECT_STREQ(PB_PitchName(0), "");
  EXPECT_STREQ(PB_PitchName(13), "");

  PlayerRecord b{}, p{};
  b.bats = 0;
  EXPECT_EQ(PB_HandIndex(&b, &p), 0);
  b.bats = 1;
  EXPECT_EQ(PB_HandIndex(&b, &p), 1);
  b.bats = 2;
  p.throws = 0;  // a switch hitter bats right against a left-hander
  EXPECT_EQ(PB_HandIndex(&b, &p), 1);
  p.throws = 1;
  EXPECT_EQ(PB_HandIndex(&b, &p), 0);
}

// Zone tests against a matchup that gives no allowance: the pitcher walks
// more than 0.097 per at-bat and the batter walks rarely.
class ZoneTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // 0.2 walks per at-bat is over the pitcher's limit of 0.097. The batter's 20 walks in 200
    // walks and strikeouts are a share of 0.1, under the 0.356 he needs, so neither side moves the
    // zone.
    pitcher->pitchingProfile[PB_RATE_W] = 0.2f * 547.0f;
    batter->battingProfile[PB_RATE_W] = 20.0f;
    batter->battingProfile[PB_RATE_K] = 180.0f;
    Reset();
  }
};

TEST_F(ZoneTest, BoxWithoutVariation) {
  EXPECT_FLOAT_EQ(PB_ZoneAllowance(), 0.0f);
  // The zone reaches 0.7083 ft to each side and from 2 to 4 ft in height, and the rows sit just
  // inside or outside those edges. NAN compares false with everything and has to come out as no
  // strike.
  struct Case {
    float x, h;
    int strike;
  } cases[] = {
      {0.0f, 3.0f, 1},   {0.708f, 2.001f, 1}, {-0.708f, 3.999f, 1}, {0.72f, 3.0f, 0},
      {-0.72f, 3.0f, 0}, {0.0f, 1.99f, 0},    {0.0f, 4.01f, 0},     {NAN, 3.0f, 0},
  };
  for (int hand = 0; hand < 2; ++hand) {
    g_PitchModel.handIndex = hand;
    for (const Case& c : cases)
      EXPECT_EQ(PB_IsStrikeAt(c.x, c.h), c.strike) << c.x << "," << c.h << " hand " << hand;
  }
}

TEST_F(ZoneTest, AllowanceWidensEverySideByHalf) {
  g_PitchModel.jitter[0] = 0.2f;
  EXPECT_NEAR(PB_ZoneAllowance(), 0.2f, 1e-6f);
  // Half of the 0.2 goes to each edge: the side moves from 0.7083 to 0.8083, between the 0.80 and
  // 0.82 tried here, and the heights become 1.9 to 4.1.
  EXPECT_EQ(PB_IsStrikeAt(0.80f, 3.0f), 1);
  EXPECT_EQ(PB_IsStrikeAt(-0.80f, 3.0f), 1);
  EXPECT_EQ(PB_IsStrikeAt(0.82f, 3.0f), 0);
  EXPECT_EQ(PB_IsStrikeAt(0.0f, 1.91f), 1);
  EXPECT_EQ(PB_IsStrikeAt(0.0f, 4.09f), 1);
  EXPECT_EQ(PB_IsStrikeAt(0.0f, 4.11f), 0);
  g_PitchModel.jitter[0] = 5.0f;  // never more than a third of a foot
  EXPECT_NEAR(PB_ZoneAllowance(), 1.0f / 3.0f, 1e-6f);
}

TEST_F(ZoneTest, HorizontalJitterMirrorsWithTheHand) {
  g_PitchModel.jitter[1] = 0.2f;  // centre moves 0.1 ft toward the batter's side
  g_PitchModel.handIndex = 1;
  // For hand 1 the zone now runs from -0.608 to 0.808; for hand 0 it is the mirror image, -0.808
  // to 0.608.
  EXPECT_EQ(PB_IsStrikeAt(0.80f, 3.0f), 1);
  EXPECT_EQ(PB_IsStrikeAt(-0.65f, 3.0f), 0);
  g_PitchModel.handIndex = 0;
  EXPECT_EQ(PB_IsStrikeAt(0.80f, 3.0f), 0);
  EXPECT_EQ(PB_IsStrikeAt(-0.80f, 3.0f), 1);
  g_PitchModel.jitter[2] = -0.4f;  // zone 0.2 ft lower
  EXPECT_EQ(PB_IsStrikeAt(0.0f, 1.85f), 1);
  EXPECT_EQ(PB_IsStrikeAt(0.0f, 3.85f), 0);
}

TEST_F(ModelTest, ZoneAllowanceByPlayers) {
  // A pitcher under 0.097 walks per at-bat widens the zone by (0.097 - rate) * 50 / 12, here 0.047
  // * 50 / 12 = 0.196. A batter whose walks exceed 0.356 of his walks plus strikeouts narrows it:
  // (0.5 - 0.356) * 17 / -12 = -0.204. A value of 15 takes these to 0.25 and -0.25, but adds
  // nothing where the rates give nothing, as the last row shows.
  struct Case {
    float pitWalksPerAb, pitValue, batWalks, batStrikeouts, batValue, expected;
  } cases[] = {
      {0.05f, 0.0f, 10.0f, 90.0f, 0.0f, 0.047f * 50.0f / 12.0f},
      {0.05f, 15.0f, 10.0f, 90.0f, 0.0f, 0.25f},
      {0.2f, 0.0f, 50.0f, 50.0f, 0.0f, (0.5f - 0.356f) * 17.0f / -12.0f},
      {0.2f, 0.0f, 90.0f, 10.0f, 15.0f, -0.25f},
      {0.2f, 15.0f, 10.0f, 90.0f, 15.0f, 0.0f},
  };
  for (const Case& c : cases) {
    pitcher->pitchingProfile[PB_RATE_W] = c.pitWalksPerAb * pitcher->pitchingProfile[PB_RATE_AB];
    pitcher->currentValue = c.pitValue;
    batter->battingProfile[PB_RATE_W] = c.batWalks;
    batter->battingProfile[PB_RATE_K] = c.batStrikeouts;
    batter->currentValue = c.batValue;
    Reset();
    EXPECT_NEAR(PB_ZoneAllowance(), c.expected, 1e-5f) << c.pitWalksPerAb << " " << c.batWalks;
  }
  // Empty stat lines have no rates: no allowance either way, and no NaN.
  std::memset(pitcher->pitchingProfile, 0, sizeof(pitcher->pitchingProfile));
  std::memset(batter->battingProfile, 0, sizeof(batter->battingProfile));
  pitcher->currentValue = batter->currentValue = 0.0f;
  Reset();
  EXPECT_FLOAT_EQ(PB_ZoneAllowance(), 0.0f);
}

TEST_F(ZoneTest, CallPitchKeepsThePlan) {
  // PB_CallPitch replaces the planned result with 0 for a strike or 1 for a ball, and has to leave
  // this angle alone.
  PB_SetContactPlan(33.0f, 7, 1);
  PB_ModelSetLocation(0.0f, 3.0f);
  EXPECT_EQ(PB_CallPitch(), 0);
  float angle = 0.0f;
  int result = -1, air = -1;
  PB_GetContactPlan(&angle, &result, &air);
  EXPECT_EQ(result, 0);
  EXPECT_FLOAT_EQ(angle, 33.0f);
  PB_ModelSetLocation(1.5f, 3.0f);
  EXPECT_EQ(PB_CallPitch(), 1);
  PB_GetContactPlan(nullptr, &result, nullptr);
  EXPECT_EQ(result, 1);
}

TEST_F(ModelTest, ZoneJitterOnlyWithVariation) {
  g_Game->zoneVariationOn = 0;
  PB_RollZoneJitter();
  for (float j : g_PitchModel.jitter) EXPECT_FLOAT_EQ(j, 0.0f);
  g_Game->zoneVariationOn = 1;
  float spread = 0.0f;
  for (int i = 0; i < 200; ++i) {
    PB_RollZoneJitter();
    for (float j : g_PitchModel.jitter) {
      // The jitter is at most a sixth of a foot either way, and the spread check below makes sure
      // that the draws come close to that limit.
      EXPECT_GE(j, -0.5f / 3.0f);
      EXPECT_LE(j, 0.5f / 3.0f);
      spread = std::fmax(spread, std::fabs(j));
    }
  }
  EXPECT_GT(spread, 0.15f);
}

TEST_F(ModelTest, StrikeNeedByCountRunnersAndProfile) {
  // A strikeout share of 658 in 1000 is where the profile term is zero, so the first sums show
  // count and runners alone. With 758 the share is 0.1 higher and adds 0.1 * 20 * 0.021 = 0.042.
  pitcher->pitchingProfile[PB_RATE_K] = 658.0f;
  pitcher->pitchingProfile[PB_RATE_W] = 342.0f;
  g_Game->balls = 3;
  g_Game->strikes = 2;
  PlayerRecord r1{}, r2{}, r3{};
  g_Game->runnerOn1 = &r1;
  g_Game->runnerOn2 = &r2;
  g_Game->runnerOn3 = &r3;
  EXPECT_NEAR(PB_StrikeNeed(g_Game), 0.78f + 0.02f + 0.4f, 1e-5f);
  g_Game->runnerOn1 = nullptr;  // second and third are not forced
  EXPECT_NEAR(PB_StrikeNeed(g_Game), 0.80f, 1e-5f);
  g_Game->balls = 0;
  g_Game->strikes = 0;
  pitcher->pitchingProfile[PB_RATE_K] = 758.0f;
  pitcher->pitchingProfile[PB_RATE_W] = 242.0f;
  EXPECT_NEAR(PB_StrikeNeed(g_Game), 0.58f + 0.1f * 20.0f * 0.021f, 1e-5f);
  // A pitcher without strikeouts or walks has no profile term.
  pitcher->pitchingProfile[PB_RATE_K] = 0.0f;
  pitcher->pitchingProfile[PB_RATE_W] = 0.0f;
  EXPECT_NEAR(PB_StrikeNeed(g_Game), 0.58f, 1e-5f);
}

TEST_F(ModelTest, FullCountBasesLoadedStaysInTheHeart) {
  pitcher->pitchingProfile[PB_RATE_K] = 658.0f;
  pitcher->pitchingProfile[PB_RATE_W] = 342.0f;
  g_Game->balls = 3;
  g_Game->strikes = 2;
  PlayerRecord r1{}, r2{}, r3{};
  g_Game->runnerOn1 = &r1;
  g_Game->runnerOn2 = &r2;
  g_Game->runnerOn3 = &r3;
  // The centre and the spots directly above, below and to each side of it. The need here is 1.2,
  // as in the test above, and nothing farther out may be chosen.
  const std::set<int> ring01 = {6, 3, 5, 7, 9};
  int centre = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    int type = 0;
    int code = PB_TargetPitch(&type);
    ASSERT_TRUE(ring01.count(code)) << code;
    EXPECT_EQ(type, PITCH_FASTBALL);
    centre += code == 6;
  }
  EXPECT_NEAR(centre / (double)n, 0.7, 0.03);
}

TEST_F(ModelTest, RingsSpreadWithTheCount) {
  // 0-0 against a plain pitcher: every ring is used, each code of its ring.
  std::map<int, int> seen;
  for (int i = 0; i < 5000; ++i) seen[PB_TargetPitch(nullptr)]++;
  for (int code = 2; code <= 19; ++code) {
    // Code 15 is skipped because looking it up with [] would add it to the map, while the count
    // below expects it to be absent.
    if (code != 15) {
      EXPECT_GT(seen[code], 0) << code;
    }
  }
  EXPECT_EQ(seen.count(0) + seen.count(1) + seen.count(15) + seen.count(20), 0u);
}

TEST_F(ModelTest, PitchMixFollowsShares) {
  pitcher->pitchTypeCount = 2;
  pitcher->pitchSlots[0].share = 0.5f;
  pitcher->pitchSlots[1] = pitcher->pitchSlots[0];
  pitcher->pitchSlots[1].pitchType = PITCH_SLIDER;
  // The share is judged on several seeds, each set here.
  for (int32_t seed : {20240611, 5, 777}) {
    SCOPED_TRACE(seed);
    Random_SetSeed(RANDOM_GAME, seed);
    Reset();
    int sliders = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      int type = 0;
      PB_TargetPitch(&type);
      ASSERT_TRUE(type == PITCH_FASTBALL || type == PITCH_SLIDER);
      EXPECT_EQ(g_PitchModel.slot, type == PITCH_SLIDER ? 1 : 0);
      sliders += type == PITCH_SLIDER;
    }
    // r = u - (s - 0.5) / 2 with s = 0.578 at 0-0: the slider needs r > 0.5001.
    EXPECT_NEAR(sliders / (double)n, 1.0 - (0.5001 + 0.039), 0.03);
  }

  // One slot of share 1 always throws it.
  pitcher->pitchSlots[0].pitchType = PITCH_CURVE;
  pitcher->pitchSlots[0].share = 1.0f;
  pitcher->pitchSlots[1].share = 0.0f;
  for (int i = 0; i < 500; ++i) {
    int type = 0;
    PB_TargetPitch(&type);
    ASSERT_EQ(type, PITCH_CURVE);
  }
}

// A debug sink: user is the string handed to Debug_SetSink, and each piece of text is added to its
// end.
void Capture(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

TEST_F(ModelTest, FailedMixFallsBackToAValidPitch) {
  std::string trace;
  Debug_SetSink(Capture, &trace);
  // Shares that add up to nothing: the walk runs past all six slots.
  pitcher->pitchSlots[0].share = 0.0f;
  pitcher->pitchSlots[0].pitchType = PITCH_SINKER;
  Reset();
  for (int i = 0; i < 50; ++i) {
    int type = -1;
    PB_TargetPitch(&type);
    ASSERT_EQ(type, PITCH_SINKER);
  }
  EXPECT_NE(trace.find("Bad pitch!"), std::string::npos);

  // No pitch of any valid type at all: a fastball.
  std::memset(pitcher->pitchSlots, 0, sizeof(pitcher->pitchSlots));
  g_Game->balls = 3;  // r well above 0
  Reset();
  int type = -1;
  EXPECT_EQ(PB_TargetPitch(&type), 0);
  EXPECT_EQ(type, PITCH_FASTBALL);
  // trace is local to this test, so the sink must let go of it before it is destroyed.
  Debug_SetSink(nullptr, nullptr);
}

TEST_F(ModelTest, ZeroErrorLandsOnTheAimedSpot) {
  g_Tuning[1].computerPitcherControl = 1e9f;
  pitcher->pitchSlots[0].obpAllowed[1] = 0.29f;  // few walks: no error left
  Reset();
  PB_ModelSetPitch(PITCH_FASTBALL, 5);
  for (int i = 0; i < 20; ++i) {
    float loc[2] = {0.5f, 3.0f};
    PB_PlacePitch(loc);
    EXPECT_FLOAT_EQ(loc[0], 0.5f);
    EXPECT_FLOAT_EQ(loc[1], 3.0f);
    EXPECT_FLOAT_EQ(g_PitchModel.x, 0.5f);
    EXPECT_FLOAT_EQ(g_PitchModel.errorRadius, 0.0f);
  }
}

TEST_F(ModelTest, ScatterStaysWithinTheErrorEllipse) {
  g_Tuning[1].computerPitcherControl = 2.0f;
  Reset();
  PB_ModelSetPitch(PITCH_FASTBALL, 6);
  int moved = 0;
  for (int i = 0; i < 500; ++i) {
    float loc[2] = {0.0f, 3.0f};
    PB_PlacePitch(loc);
    float e = g_PitchModel.errorRadius;
    // The miss stays within an ellipse whose half axes are 0.5 and 0.7083 times the error radius.
    // With no error both offsets are 0, and the divisor of 1 avoids 0 / 0. The 0.01 above 1 is
    // room for rounding.
    float dx = loc[0] / (0.5f * (e > 0 ? e : 1.0f));
    float dy = (loc[1] - 3.0f) / (0.7083333f * (e > 0 ? e : 1.0f));
    EXPECT_LE(dx * dx + dy * dy, 1.01f);
    moved += e > 0.0f;
  }
  EXPECT_GT(moved, 400);
}

TEST_F(ModelTest, OnlyBreakingPitchesHang) {
  g_Tuning[1].computerPitcherControl = 0.05f;  // wild: errors far above 1.5 ft
  Reset();
  for (int type : {PITCH_FASTBALL, PITCH_CHANGE_UP, PITCH_KNUCKLEBALL}) {
    pitcher->pitchSlots[0].pitchType = (uint8_t)type;
    Reset();
    PB_ModelSetPitch(type, 6);
    for (int i = 0; i < 200; ++i) {
      float loc[2] = {0.0f, 3.0f};
      PB_PlacePitch(loc);
      ASSERT_FLOAT_EQ(PB_GetPitchEffect(), 0.0f) << type;
    }
  }
  pitcher->pitchSlots[0].pitchType = PITCH_CURVE;
  Reset();
  PB_ModelSetPitch(PITCH_CURVE, 6);
  int hung = 0;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    float loc[2] = {0.0f, 3.0f};
    PB_PlacePitch(loc);
    float h = PB_GetPitchEffect();
    EXPECT_GE(h, 0.0f);
    EXPECT_LE(h, 1.0f);
    hung += h > 0.0f;
  }
  // With errors this large about 3 curves in 10 hang. One deviation at n = 2000 is 0.01, so the
  // tolerance is about four.
  EXPECT_NEAR(hung / (double)n, 0.3, 0.04);
}

TEST_F(ModelTest, PitchSpeedFromArmAndJitter) {
  pitcher->armStrength = 10.0f;  // 83 + 1.7 x 0.588 x 17 = 100 mph
  Reset();
  PB_ModelSetPitch(PITCH_FASTBALL, 6);
  std::set<int> mph;
  for (int i = 0; i < 400; ++i) {
    float q = 0.0f;
    float v = PB_PitchSpeed(0, &q) / kFtPerMph;
    // The formula gives 99.99, which rounding turns into 100; the set then shows a jitter from -2
    // to +1 mph.
    mph.insert((int)std::lround(v));
    // Quality falls as the average allowed rises: (1 - 2 * 0.2687 * 1.3333) * 10 = 2.83. An
    // average of 0 gives the full 10, which the next test relies on.
    EXPECT_NEAR(q, (1.0f - 2.0f * pmtest::kAvg * 1.3333334f) * 10.0f, 1e-4f);
  }
  EXPECT_EQ(mph, (std::set<int>{98, 99, 100, 101}));
  for (int i = 0; i < 100; ++i) {
    // A first argument of 1 takes 2 percent off, so the band of 98 to 101 becomes 96.04 to 98.98.
    float v = PB_PitchSpeed(1, nullptr) / kFtPerMph;
    EXPECT_GE(v, 98.0f * 0.98f - 1e-3f);
    EXPECT_LE(v, 101.0f * 0.98f + 1e-3f);
  }
}

TEST_F(ModelTest, PitchSpeedFloorAndQuality) {
  pitcher->armStrength = 1.0f;
  pitcher->fatigue = 0.5f;
  pitcher->pitchSlots[0].pitchType = PITCH_KNUCKLEBALL;
  pitcher->pitchSlots[0].avgAllowed[0] = pitcher->pitchSlots[0].avgAllowed[1] = 0.0f;
  Reset();
  PB_ModelSetPitch(PITCH_KNUCKLEBALL, 6);
  for (int i = 0; i < 200; ++i) {
    float q = 0.0f;
    float v = PB_PitchSpeed(0, &q) / kFtPerMph;
    // A weak, tired arm is held up by the floor here, and the jitter still leaves a band 3 mph
    // wide, like the 98 to 101 of the strong arm.
    EXPECT_GE(v, 63.0f - 1e-3f);
    EXPECT_LE(v, 66.0f + 1e-3f);
    EXPECT_FLOAT_EQ(q, 10.0f);
  }
  // A pitch the pitcher does not have: quality 4 x draw, or 5 for a pitchout.
  PB_ModelSetPitch(PITCH_SCREWBALL, 6);
  for (int i = 0; i < 100; ++i) {
    float q = -1.0f;
    PB_PitchSpeed(0, &q);
    EXPECT_GE(q, 0.0f);
    EXPECT_LT(q, 4.0f);
  }
  PB_ModelSetPitch(PITCH_SCREWBALL, 1);
  float q = 0.0f;
  PB_PitchSpeed(0, &q);
  EXPECT_FLOAT_EQ(q, 5.0f);
}

TEST_F(ModelTest, DerbyPitchSpeed) {
  g_Game->gameType = 1;
  for (int i = 0; i < 100; ++i) {
    float q = 0.0f;
    float v = PB_PitchSpeed(0, &q) / kFtPerMph;
    EXPECT_GE(v, 80.0f);
    EXPECT_LE(v, 85.0f);
    // In the derby the quality is a flat 5, not the 2.83 that the fixture's average would give.
    EXPECT_FLOAT_EQ(q, 5.0f);
  }
}

TEST_F(ModelTest, NoMatchupAnswersWithoutCrashing) {
  g_Game->fieldingTeam->currentPitcher = nullptr;
  g_Game->battingTeam->lineup[0].player = nullptr;
  // Reset() has to accept a matchup with neither player. Afterwards the model must still name a
  // pitch from 1 to 9 and a code inside the location table, and give finite positions and speeds.
  Reset();
  int type = -1;
  int code = PB_TargetPitch(&type);
  EXPECT_GE(type, 1);
  EXPECT_LE(type, 9);
  EXPECT_GE(code, 0);
  EXPECT_LT(code, PITCH_LOCATIONS);
  float loc[2] = {0.0f, 3.0f};
  PB_PlacePitch(loc);
  EXPECT_TRUE(std::isfinite(loc[0]) && std::isfinite(loc[1]));
  EXPECT_TRUE(std::isfinite(PB_PitchSpeed(0, nullptr)));
  PB_PlacePitch(nullptr);
}

}  // namespace
