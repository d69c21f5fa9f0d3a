#include "core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <string>

#include "platform/debug.h"

namespace {

const int64_t kM = 2147483647;
const int64_t kA = 630360016;

// The step as its definition reads, reducing the state first so the product
// stays in unsigned 64 bits.
int32_t ReferenceStep(int32_t x) {
  int64_t r = static_cast<int64_t>(x) % kM;
  if (r < 0) r += kM;
  return static_cast<int32_t>(static_cast<uint64_t>(r) * kA % kM);
}

// The state whose step gives target: target / multiplier modulo 2^31 - 1.
int32_t StateBefore(int64_t target) {
  uint64_t inv = 1, base = kA;
  for (int64_t e = kM - 2; e > 0; e >>= 1) {
    if (e & 1) inv = inv * base % kM;
    base = base * base % kM;
  }
  return static_cast<int32_t>(inv * static_cast<uint64_t>(target) % kM);
}

void Capture(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_Random;
    Debug_SetSink(Capture, &trace_);
  }
  void TearDown() override {
    Debug_SetSink(nullptr, nullptr);
    g_Random = saved_;
  }
  RandomStreams saved_;
  std::string trace_;
};

TEST_F(RandomTest, KnownSteps) {
  struct Case {
    int32_t state;
    int32_t next;
    double uniform;
  } cases[] = {
      {1, 630360016, (((630360016 | 128) >> 7) + 1) / 16777216.0},
      {2147483646, 1517123631, 11852530 / 16777216.0},
  };
  for (const Case& c : cases) {
    Random_SetSeed(0, c.state);
    ASSERT_EQ(Random_GetSeed(0), c.state);
    EXPECT_EQ(Random_Uniform(0), c.uniform) << c.state;
    EXPECT_EQ(Random_GetSeed(0), c.next) << c.state;
  }
}

TEST_F(RandomTest, StepIsTheExactResidueForStatesInRange) {
  for (int32_t x : {1, 2, 12345, 2147483646}) {
    g_Random.state[0] = x;
    Random_Uniform(0);
    EXPECT_EQ(Random_GetSeed(0), ReferenceStep(x)) << x;
  }
  for (uint64_t u = 7; u < 2147483647ull; u += 52361) {
    int32_t x = static_cast<int32_t>(u);
    g_Random.state[1] = x;
    Random_Uniform(1);
    ASSERT_EQ(Random_GetSeed(1), ReferenceStep(x)) << x;
  }
}

TEST_F(RandomTest, RawClockWordsComeIntoRangeAsTheHalvesGiveThem) {
  // Raw words straight into the table, as the clock seeding leaves them. The
  // 16-bit halves in 32-bit arithmetic agree with the exact residue for most
  // of them, but not for all: those values are part of the generator, since
  // both machines of a network game must draw the same sequence.
  struct Case {
    int32_t raw;
    int32_t next;
  } cases[] = {
      {static_cast<int32_t>(0x90020000u), 1858101107},  // 1 January 2000, midnight
      {-17011006, 2145052348},                           // exact residue would be 2145000062
      {INT32_MIN, 1517175917},                           // exact residue would be 1517123631
      {-1, 1517123631},
  };
  for (const Case& c : cases) {
    g_Random.state[0] = c.raw;
    Random_Uniform(0);
    EXPECT_EQ(Random_GetSeed(0), c.next) << c.raw;
  }
  for (uint64_t u = 0x80000000ull; u <= 0xFFFFFFFFull; u += 104729) {
    g_Random.state[1] = static_cast<int32_t>(static_cast<uint32_t>(u));
    Random_Uniform(1);
    int32_t next = Random_GetSeed(1);
    ASSERT_GE(next, 1) << u;
    ASSERT_LE(next, 2147483646) << u;
  }
}

TEST_F(RandomTest, StuckStateRestarts) {
  // States that are 0 modulo 2^31 - 1 would step to 0 for ever (and hang the
  // Gaussian); they restart as from state 1.
  for (int32_t x : {0, INT32_MAX, -INT32_MAX}) {
    g_Random.state[0] = x;
    double g = Random_Gaussian(0);
    EXPECT_TRUE(std::isfinite(g)) << x;
    EXPECT_NE(Random_GetSeed(0), 0) << x;
    g_Random.state[0] = x;
    Random_Uniform(0);
    EXPECT_EQ(Random_GetSeed(0), 630360016) << x;
  }
}

TEST_F(RandomTest, UniformRange) {
  Random_SetSeed(0, StateBefore(2147483646));
  EXPECT_EQ(Random_Uniform(0), 1.0);
  Random_SetSeed(0, StateBefore(1));
  EXPECT_EQ(Random_Uniform(0), 0x1p-23);  // the smallest result
  Random_SetSeed(0, StateBefore(255));
  EXPECT_EQ(Random_Uniform(0), 0x1p-23);

  Random_SetSeed(0, 20240715);
  double lo = 1.0, hi = 0.0;
  for (int i = 0; i < 200000; ++i) {
    double u = Random_Uniform(0);
    double k = u * 16777216.0;
    ASSERT_EQ(k, std::floor(k)) << i;  // a whole number of 2^-24
    ASSERT_GE(k, 2.0) << i;
    ASSERT_LE(k, 16777216.0) << i;
    lo = std::fmin(lo, u);
    hi = std::fmax(hi, u);
  }
  EXPECT_LT(lo, 0.001);
  EXPECT_GT(hi, 0.999);
}

TEST_F(RandomTest, GaussianIsThePolarMethodOverPairsOfSteps) {
  // Stream 1 replays stream 0 with uniforms: k × 2^-23 − 1 is 2u − 1 exactly.
  bool sawRejection = false;
  for (int32_t seed = 1; seed < 400; seed += 7) {
    Random_SetSeed(0, seed);
    Random_SetSeed(1, seed);
    double expected = 0.0;
    int steps = 0;
    for (;;) {
      double u1 = 2.0 * Random_Uniform(1) - 1.0;
      double u2 = 2.0 * Random_Uniform(1) - 1.0;
      steps += 2;
      double s = u1 * u1 + u2 * u2;
      if (s > 1.0 || s == 0.0) continue;
      expected = u1 * std::sqrt(-2.0 * std::log(s) / s);
      break;
    }
    sawRejection |= steps > 2;
    EXPECT_EQ(Random_Gaussian(0), expected) << seed;
    EXPECT_EQ(Random_GetSeed(0), Random_GetSeed(1)) << seed;  // the same, even, number of steps
  }
  EXPECT_TRUE(sawRejection);
}

TEST_F(RandomTest, GaussianMoments) {
  Random_SetSeed(0, 987654321);
  const int n = 200000;
  double sum = 0.0, sum2 = 0.0;
  int beyond3 = 0;
  for (int i = 0; i < n; ++i) {
    double g = Random_Gaussian(0);
    sum += g;
    sum2 += g * g;
    if (std::fabs(g) > 3.0) ++beyond3;
  }
  double mean = sum / n;
  double sd = std::sqrt(sum2 / n - mean * mean);
  EXPECT_NEAR(mean, 0.0, 0.02);
  EXPECT_NEAR(sd, 1.0, 0.02);
  EXPECT_NEAR(beyond3 / static_cast<double>(n), 0.0027, 0.001);
}

TEST_F(RandomTest, SeedFromTime) {
  struct Case {
    int year, mon, mday, hour, min, sec;
    uint32_t seed;
  } cases[] = {
      {100, 0, 1, 0, 0, 0, 0x90020000u},  // 1 January 2000, midnight
      {124, 6, 15, 13, 45, 30, 0xF19EDB5Eu},  // the year's bits above 31 are lost
      {96, 11, 31, 23, 59, 60, 0x82FF7EFCu},  // a leap second, the last second of 1996
  };
  for (const Case& c : cases) {
    struct tm when = {};
    when.tm_year = c.year;
    when.tm_mon = c.mon;
    when.tm_mday = c.mday;
    when.tm_hour = c.hour;
    when.tm_min = c.min;
    when.tm_sec = c.sec;
    EXPECT_EQ(Random_SeedFromTime(&when), c.seed) << c.year;
  }
  EXPECT_EQ(Random_SeedFromTime(nullptr), 0u);
}

TEST_F(RandomTest, SeedFromClockSetsBothStreamsToTheLocalTimeWord) {
  std::time_t before = std::time(nullptr);
  Random_SeedFromClock();
  std::time_t after = std::time(nullptr);
  int32_t s0 = Random_GetSeed(0);
  EXPECT_EQ(s0, Random_GetSeed(1));
  bool matches = false;
  for (std::time_t t = before; t <= after; ++t) {
    struct tm local = {};
    localtime_r(&t, &local);
    matches |= static_cast<int32_t>(Random_SeedFromTime(&local)) == s0;
  }
  EXPECT_TRUE(matches) << std::hex << s0;
  Random_Uniform(0);
  EXPECT_GE(Random_GetSeed(0), 1);
  EXPECT_LE(Random_GetSeed(0), 2147483646);
}

TEST_F(RandomTest, SetSeedKeepsStatesLive) {
  struct Case {
    int32_t word;
    int32_t stored;
  } cases[] = {
      {1, 1},
      {12345, 12345},
      {2147483646, 2147483646},
      {0, 1},
      {INT32_MAX, 1},
      {-INT32_MAX, 1},
      {-1, 2147483646},
      {INT32_MIN, 2147483646},
      {static_cast<int32_t>(0x90020000u), static_cast<int32_t>(0x90020000u) + INT32_MAX},
  };
  for (const Case& c : cases) {
    Random_SetSeed(1, c.word);
    EXPECT_EQ(Random_GetSeed(1), c.stored) << c.word;
    double a = Random_Uniform(1);
    double b = Random_Uniform(1);
    EXPECT_NE(a, b) << c.word;  // not stuck
  }
  // The reduction never changes what a raw word would have drawn.
  int32_t raw = static_cast<int32_t>(0xF19EDB5Eu);
  g_Random.state[0] = raw;
  Random_SetSeed(1, raw);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random_Uniform(0), Random_Uniform(1)) << i;
}

TEST_F(RandomTest, BadStreamIndexNeverTouchesTheGameStream) {
  Random_SetSeed(0, 1111);
  Random_SetSeed(1, 2222);
  for (int bad : {2, -1, 1000000}) {
    trace_.clear();
    Random_Uniform(bad);
    Random_Gaussian(bad);
    Random_SetSeed(bad, 42);
    EXPECT_EQ(Random_GetSeed(bad), 0) << bad;
    EXPECT_EQ(Random_GetSeed(0), 1111) << bad;
    EXPECT_NE(trace_.find("Random_Uniform"), std::string::npos) << bad;
    EXPECT_NE(trace_.find("Random_Gaussian"), std::string::npos) << bad;
    EXPECT_NE(trace_.find("Random_SetSeed"), std::string::npos) << bad;
    EXPECT_NE(trace_.find("Random_GetSeed"), std::string::npos) << bad;
  }
  // The bad draws were served from stream 1, and SetSeed of a bad index set
  // nothing: stream 1 is where three rounds of draws from 2222 lead.
  Random_SetSeed(0, 2222);
  for (int i = 0; i < 3; ++i) {
    Random_Uniform(0);
    Random_Gaussian(0);
  }
  EXPECT_EQ(Random_GetSeed(1), Random_GetSeed(0));
}

}  // namespace
