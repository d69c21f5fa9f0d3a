#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ai/defense.h"
#include "ai/fielder.h"
#include "core/actor.h"
#include "core/game_reset.h"
#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/ballpark.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/park_table.h"
#include "core/random.h"
#include "core/target.h"
#include "core/tuning.h"
#include "platform/debug.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kSpeedSlow = 20.0f, kSpeedFast = 26.0f;  // v = 23 ft/s
constexpr float kCatch = 4.5f;
constexpr float kV = (kSpeedSlow + kSpeedFast) / 2.0f;

void CollectTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

struct Pt {
  float x, z;
};
const Pt kFirstBase = {8, 95}, kSecondBase = {70, 110}, kThirdBase = {95, 15}, kShortstop = {110, 70};

float Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.z - b.z); }
float Len(Pt a) { return std::hypot(a.x, a.z); }
float Heading(float x, float z) { return static_cast<float>(std::atan2(x, z) * 180.0 / kPi); }

Pt Outfielder(int which) {
  Pt p = {0, 0};
  Defense_GetOutfieldReturnSpot(which, &p.x, &p.z);
  return p;
}

// The ball's free flight under gravity from its launch, as the flight code
// moves it without air or wind.
struct Flight {
  Vec3 p0, v;
  float HeightAt(float t) const { return p0.y + v.y * t - 16.1f * t * t; }
  float LandTime() const { return (v.y + std::sqrt(v.y * v.y + 64.4f * p0.y)) / 32.2f; }
  Pt LandPoint() const {
    float t = LandTime();
    return {p0.x + v.x * t, p0.z + v.z * t};
  }
  float HorizontalSpeed() const { return std::hypot(v.x, v.z); }
};

// Every test gets a fresh ball, park, batter and tuning and puts back what
// it changed in the shared records.
class TargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    savedPark_ = g_Park;
    savedSeed_ = Random_GetSeed(RANDOM_GAME);
    for (TuningRecord& t : g_Tuning) {
      t.computerSlowestFielderSpeed = kSpeedSlow;
      t.computerFastestFielderSpeed = kSpeedFast;
      t.catchRadius = kCatch;
      t.parkEffects = 0.0f;
    }
    g_Game->windOption = 0;
    g_Game->battingSide = 0;
    SetUpPark(0);
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    g_Ball.position = {0.0f, 3.0f, 0.0f};
    SetBatter(0.36f, 40.0f, 600.0f);  // the strongest batter: 540 ft
    Fielder_SetPlayResult(0);
    Debug_SetSink(CollectTrace, &trace_);
  }
  void TearDown() override {
    Debug_SetSink(nullptr, nullptr);
    Fielder_SetPlayResult(0);
    Game_FreeRecord();
    GameReset_All();
    g_Park = savedPark_;
    Random_SetSeed(RANDOM_GAME, savedSeed_);
  }

  static void SetUpPark(int index) {
    g_Game->park.stadiumIndex = index;
    Ballpark_Setup(g_Game);
    g_Park.driftX = 0.0f;  // still air unless a test asks for wind
    g_Park.driftZ = 0.0f;
  }

  // power = slugging minus batting average over both hands.
  static void SetBatter(float power, float homeRuns, float atBats) {
    TeamGame* t = &g_Game->teams[0];
    PlayerRecord* p = &t->roster[0];
    std::memset(p, 0, sizeof(*p));
    p->batVsHand[0] = p->batVsHand[1] = 0.25f;
    p->slgVsHand[0] = p->slgVsHand[1] = 0.25f + power / 2.0f;
    p->battingProfile[1] = atBats;
    p->battingProfile[5] = homeRuns;
    t->lineup[0].player = p;
    t->battingSlot = 0;
    g_Game->battingTeam = t;
  }

  // Launches from the contact point with a fresh seed and a pitch velocity
  // on the ball; answers the flight that follows.
  Flight LaunchFrom(int seed, float heading, int result, int air) {
    Random_SetSeed(RANDOM_GAME, seed);
    g_Ball.position = {0.0f, 3.0f, 0.0f};
    g_Ball.velocity = kPitch;
    trace_.clear();
    Target_LaunchBall(heading, result, air);
    return {g_Ball.position, g_Ball.velocity};
  }

  static bool SameVec(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  // The launch summary agrees with the flight it describes.
  static void ExpectSummaryMatches(const Flight& f) {
    float hang = 0, x = 0, z = 0;
    Target_GetLaunch(&hang, &x, &z);
    Pt land = f.LandPoint();
    EXPECT_NEAR(hang, f.LandTime(), 1e-3f);
    EXPECT_NEAR(x, land.x, 0.05f);
    EXPECT_NEAR(z, land.z, 0.05f);
    EXPECT_NEAR(g_Launch.speed, f.HorizontalSpeed(), 1e-3f);
    EXPECT_NEAR(g_Launch.heading, Heading(f.v.x, f.v.z), 1e-3f);
  }

  static constexpr Vec3 kPitch = {-1.0f, -2.0f, -130.0f};
  BallparkGeometry savedPark_;
  int32_t savedSeed_ = 1;
  std::string trace_;
};

// --- the two solvers and the summary ---------------------------------------

TEST_F(TargetTest, SolveLaunchReachesTheTargetAndFillsTheSummary) {
  struct Case {
    float x, height, z, time, y0;
  } cases[] = {
      {150, 0, 200, 4.0f, 3.0f},   // a fly ball
      {-30, 0, 40, 0.6f, 3.0f},    // a low liner into foul ground
      {250, 12, 250, 3.5f, 2.5f},  // at a height over a wall
      {0, 0, 0, 5.0f, 3.0f},       // straight up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.x << "," << c.z << " T " << c.time);
    g_Ball.position = {0.0f, c.y0, 0.0f};
    Vec3 v = {};
    Target_SolveLaunch(c.x, c.height, c.z, c.time, &v);
    Flight f = {g_Ball.position, v};
    EXPECT_NEAR(f.HeightAt(c.time), c.height, 1e-3f);
    EXPECT_NEAR(v.x * c.time, c.x, 1e-3f);
    EXPECT_NEAR(v.z * c.time, c.z, 1e-3f);
    if (c.height == 0) {
      EXPECT_NEAR(g_Launch.hangTime, c.time, 1e-3f);
      ExpectSummaryMatches(f);
    }
  }
}

// The flight adds the park's drift to the ball's ground speed on every step
// in the air: a solved launch allows for it and still comes down on the point
// aimed at, in any wind.
TEST_F(TargetTest, SolvedLaunchReachesItsTargetInTheWind) {
  const struct {
    float driftX, driftZ;
  } winds[] = {{3.0f, -2.0f}, {-6.0f, 9.0f}, {12.0f, 12.0f}, {0.0f, 0.0f}};
  for (const auto& w : winds) {
    SCOPED_TRACE(testing::Message() << "drift " << w.driftX << "," << w.driftZ);
    g_Park.driftX = w.driftX;
    g_Park.driftZ = w.driftZ;
    g_Ball.position = {0.0f, 3.0f, 0.0f};
    Vec3 v = {};
    Target_SolveLaunch(100, 0, 200, 4.0f, &v);
    EXPECT_NEAR((v.x + w.driftX) * 4.0f, 100.0f, 0.01f);
    EXPECT_NEAR((v.z + w.driftZ) * 4.0f, 200.0f, 0.01f);
    EXPECT_NEAR(g_Launch.landingX, 100.0f, 0.01f);
    EXPECT_NEAR(g_Launch.landingZ, 200.0f, 0.01f);
  }
}

TEST_F(TargetTest, SummaryLandingCarriesTheWindDrift) {
  g_Park.driftX = 3.0f;
  g_Park.driftZ = -2.0f;
  Vec3 v = {};

  // By speed: from the ball's position, drift over 2 vy / 32.2.
  g_Ball.position = {1.0f, 0.0f, 2.0f};
  Target_LaunchBySpeed(100, 45, 30, &v);
  EXPECT_NEAR(v.y, 50.0f, 1e-3f);
  EXPECT_NEAR(v.x, 100 * std::cos(kPi / 6) * std::sin(kPi / 4), 1e-3f);
  EXPECT_NEAR(v.z, v.x, 1e-3f);
  float t = 100.0f / 32.2f;  // from the ground: 2 vy / g
  EXPECT_NEAR(g_Launch.hangTime, t, 1e-3f);
  EXPECT_NEAR(g_Launch.landingX, 1 + t * v.x + 3.0f * t, 0.01f);
  EXPECT_NEAR(g_Launch.landingZ, 2 + t * v.z - 2.0f * t, 0.01f);
}

TEST_F(TargetTest, SolversNeverProduceNonNumbers) {
  Vec3 v = {};
  for (float time : {0.0f, -1.0f, NAN}) {
    Target_SolveLaunch(100, 0, 100, time, &v);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << time;
    EXPECT_TRUE(std::isfinite(g_Launch.hangTime));
  }
  g_Ball.position.y = -1.0f;  // below the ground: no root of a negative
  Target_LaunchBySpeed(10, 0, -10, &v);
  EXPECT_TRUE(std::isfinite(g_Launch.hangTime));
  Target_GetLaunch(nullptr, nullptr, nullptr);
}

// --- small rules -------------------------------------------------------------

TEST(TargetRules, FoulReflection) {
  struct {
    float in, out;
  } cases[] = {{45, 225}, {5, 355}, {85, 95}, {0, 350}, {10, 360}, {10.5f, 190.5f},
               {79.5f, 259.5f}, {80, 90}, {90, 100}, {100, 100}, {-5, -5}, {300, 300}};
  for (auto c : cases) EXPECT_FLOAT_EQ(Target_FoulReflect(c.in), c.out) << c.in;
}

TEST(TargetRules, BatSoundBySpeed) {
  struct {
    float speed;
    int sample;
  } cases[] = {{0, 0},    {49.9f, 0}, {50, 2},    {69.9f, 2},  {70, 3},    {84.9f, 3},
               {85, 4},   {99.9f, 4}, {100, 5},   {114.9f, 5}, {115, 6},   {129.9f, 6},
               {130, 7},  {300, 7}};
  for (auto c : cases) EXPECT_EQ(Target_BatSoundSample(c.speed), c.sample) << c.speed;
}

TEST_F(TargetTest, InfieldFly) {
  struct Case {
    int play;
    float hang, x, z;
    int expected;
  } cases[] = {
      {7, 3.0f, 50, 60, 1},     {9, 2.6f, 0, 0, 1},      {9, 3.0f, 109.9f, 109.9f, 1},
      {7, 2.5f, 50, 60, 0},     // not above 2.5 s
      {8, 3.0f, 50, 60, 0},     {0, 3.0f, 50, 60, 0},    {3, 3.0f, 50, 60, 0},
      {7, 3.0f, 110, 60, 0},    {7, 3.0f, 60, 110, 0},   // at 110 or beyond
      {7, 3.0f, -0.1f, 60, 0},  {7, 3.0f, 60, -5, 0},    // behind home
  };
  for (const Case& c : cases) {
    Fielder_SetPlayResult(c.play);
    g_Launch.hangTime = c.hang;
    g_Launch.landingX = c.x;
    g_Launch.landingZ = c.z;
    EXPECT_EQ(Target_IsInfieldFly(), c.expected) << c.play << " " << c.hang << " " << c.x << "," << c.z;
  }
}

TEST_F(TargetTest, InfieldFlyFromALaunchedPopUp) {
  // A launched fly out that comes down on the infield is an infield fly when
  // the fielders play it as a fly out.
  int seen = 0;
  for (int seed = 1; seed < 400 && seen < 3; ++seed) {
    Flight f = LaunchFrom(seed, 50, 7, 1);
    Pt land = f.LandPoint();
    Fielder_SetPlayResult(7);
    bool onInfield = land.x >= 0 && land.x < 110 && land.z >= 0 && land.z < 110;
    EXPECT_EQ(Target_IsInfieldFly(), onInfield && f.LandTime() > 2.5f ? 1 : 0);
    Fielder_SetPlayResult(8);
    EXPECT_EQ(Target_IsInfieldFly(), 0);
    if (onInfield) ++seen;
  }
  EXPECT_GE(seen, 3);
}

TEST_F(TargetTest, LongestFlyByPower) {
  struct {
    float power, longest;
  } cases[] = {{0.0f, 400}, {0.08f, 400}, {0.22f, 470}, {0.36f, 540}, {0.9f, 540}};
  for (auto c : cases) {
    SetBatter(c.power, 0, 0);
    EXPECT_NEAR(Target_LongestFly(), c.longest, 0.01f) << c.power;
  }
  g_Game->battingTeam = nullptr;  // nobody at bat
  EXPECT_FLOAT_EQ(Target_LongestFly(), 400.0f);
}

// --- the mend: no launch keeps the pitch's velocity -------------------------

TEST_F(TargetTest, CodeWithoutAMemberNeverKeepsThePitchVelocity) {
  for (int code : {0, 1, 15, 18, 19, 20, 22, -1, 1000}) {
    SCOPED_TRACE(code);
    Flight f = LaunchFrom(77, 45, code, 0);
    EXPECT_FALSE(SameVec(g_Ball.velocity, kPitch));
    EXPECT_NE(trace_.find("UNKNOWN PITCH RESULT (" + std::to_string(code) + ") IN Target_LaunchBall"),
              std::string::npos);
    // It goes foul, straight back off the bat, and the summary tells so.
    Pt land = f.LandPoint();
    EXPECT_EQ(Ballpark_IsFair(land.x, 0, land.z), 0);
    ExpectSummaryMatches(f);
  }
}

TEST_F(TargetTest, CodeTwentyOneKeepsTheCallersLaunch) {
  LaunchFrom(5, 45, 21, 1);
  EXPECT_TRUE(SameVec(g_Ball.velocity, kPitch));
  EXPECT_TRUE(trace_.empty());
}

TEST_F(TargetTest, EveryCodeAndHeadingGivesAFiniteLaunch) {
  g_Game->battingTeam = nullptr;
  for (int code = -2; code <= 25; ++code)
    for (float a : {-400.0f, -10.0f, 0.0f, 45.0f, 90.0f, 180.0f, 226.0f, 1e9f, NAN, INFINITY})
      for (int air = 0; air <= 1; ++air) {
        LaunchFrom(code * 31 + 7, a, code, air);
        const Vec3& v = g_Ball.velocity;
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))
            << code << " " << a << " " << air;
      }
}

// --- physics: each planned result lands where it needs to -------------------

class TargetParkTest : public TargetTest, public ::testing::WithParamInterface<int> {};

TEST_P(TargetParkTest, FlyOutComesDownWithinItsFielderReach) {
  SetUpPark(GetParam());
  const Pt spots[] = {{0, 0}, kFirstBase, kSecondBase, kThirdBase, kShortstop,
                      Outfielder(0), Outfielder(1), Outfielder(2)};
  for (float a : {3.0f, 15.0f, 30.0f, 45.0f, 60.0f, 75.0f, 88.0f})
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Flight f = LaunchFrom(seed * 97, a, 7, 1);
      Pt land = f.LandPoint();
      float reach = kV * (f.LandTime() - 0.6f) * 0.75f + kCatch;
      float nearest = 1e9f;
      for (Pt s : spots) nearest = std::fmin(nearest, Dist(land, s));
      EXPECT_LE(nearest, reach + 0.05f);
      EXPECT_GE(f.LandTime(), 2.5f - 1e-3f);
      EXPECT_LE(f.LandTime(), 6.5f + 1e-3f);
      EXPECT_EQ(Ballpark_IsFair(land.x, 0, land.z), 1);
      if (trace_.empty()) {
        EXPECT_EQ(Ballpark_WallIntersect(land.x, 0, land.z), 1);
      }
      ExpectSummaryMatches(f);
    }
}

TEST_P(TargetParkTest, HomeRunClearsTheFenceOnItsHeading) {
  SetUpPark(GetParam());
  for (float a : {2.0f, 20.0f, 45.0f, 70.0f, 88.0f})
    for (int seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Flight f = LaunchFrom(seed * 131, a, 6, 1);
      float heading = Heading(f.v.x, f.v.z);
      Vec3 fence = {};
      Ballpark_FencePoint(heading, &fence);
      float fenceDistance = std::hypot(fence.x, fence.z);
      ASSERT_LT(fenceDistance, 540.0f);  // every built-in park is in reach of 540 ft
      float atFence = f.HeightAt(fenceDistance / f.HorizontalSpeed());
      EXPECT_GT(atFence, fence.y);
      Pt land = f.LandPoint();
      EXPECT_GT(Len(land), fenceDistance);
      EXPECT_EQ(Ballpark_IsFair(land.x, 0, land.z), 1);
      EXPECT_EQ(Ballpark_WallIntersect(land.x, 0, land.z), 0);
    }
}

// The flight bends a ball toward the line it is nearer: on that bent path
// it reaches the wall line a touch later and lower than the straight aim
// says, and a home run must still clear the wall there, over its top by
// more than the ball's own size and the fall of one frame step.
TEST_P(TargetParkTest, HomeRunClearsTheWallOnItsBentPath) {
  SetUpPark(GetParam());
  SetBatter(0.2f, 5.0f, 500.0f);  // few home runs: he aims just over the wall
  for (float a : {2.0f, 10.0f, 20.0f, 45.0f, 70.0f, 80.0f, 88.0f})
    for (int seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Flight f = LaunchFrom(seed * 131, a, 6, 1);
      float h0 = Heading(f.v.x, f.v.z);
      float hang = f.LandTime();
      float c = Ball_CurveBend(h0, hang);
      float speed = f.HorizontalSpeed();
      Pt at = {f.p0.x, f.p0.z};
      const float dt = 1.0f / 120.0f;
      float crossed = -1.0f, wall = 0.0f;
      for (float t = 0.0f; t < hang; t += dt) {
        float h = (h0 + c - 2.0f * c * t / hang) * static_cast<float>(kPi / 180.0);
        Pt next = {at.x + speed * std::sin(h) * dt, at.z + speed * std::cos(h) * dt};
        if (Ballpark_WallIntersect(next.x, 0.0f, next.z) == 0) {
          Vec3 fence = {};
          Ballpark_FencePoint(Heading(next.x, next.z), &fence);
          crossed = f.HeightAt(t + dt);
          wall = fence.y;
          break;
        }
        at = next;
      }
      ASSERT_GE(crossed, 0.0f) << "never reached the wall line";
      EXPECT_GT(crossed, wall + 2.0f);
    }
}

// A ball aimed off the wall on spray heading a with the game stream at
// seed: its straight flight and the fence point on its heading.
struct OffWallShot {
  Flight f;
  Vec3 fence;
};

OffWallShot AimOffTheWall(float a, int seed) {
  Random_SetSeed(RANDOM_GAME, seed * 71);
  g_Ball.position = {0.0f, 3.0f, 0.0f};
  TARGET_OFFWALL(a);
  OffWallShot shot = {{g_Ball.position, g_Ball.velocity}, {}};
  Ballpark_FencePoint(Heading(shot.f.v.x, shot.f.v.z), &shot.fence);
  return shot;
}

TEST_P(TargetParkTest, OffTheWallStrikesTheWallBelowItsTop) {
  SetUpPark(GetParam());
  for (float a : {5.0f, 30.0f, 45.0f, 60.0f, 85.0f})
    for (int seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      OffWallShot shot = AimOffTheWall(a, seed);
      const Flight& f = shot.f;
      const Vec3& fence = shot.fence;
      float height = f.HeightAt(std::hypot(fence.x, fence.z) / f.HorizontalSpeed());
      EXPECT_GE(height, -1e-3f);
      EXPECT_LE(height, fence.y + 1e-3f);
      EXPECT_EQ(Ballpark_IsFair(fence.x, 0, fence.z), 1);
    }
}

TEST_P(TargetParkTest, GroundOutTouchesDownShortAndRollsAtItsFielder) {
  SetUpPark(GetParam());
  struct {
    float a;
    Pt fielder;
  } cases[] = {{3, kFirstBase}, {20, kSecondBase}, {35, kSecondBase}, {60, kShortstop}, {82, kThirdBase}};
  for (auto c : cases)
    for (int seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << c.a << " seed " << seed);
      Flight f = LaunchFrom(seed * 53, c.a, 8, 0);
      Pt land = f.LandPoint();
      EXPECT_GE(Len(land), 5.0f - 0.5f);
      EXPECT_LE(Len(land), 40.0f + 0.5f);
      EXPECT_LT(Len(land), Len(c.fielder));
      // The roll reaches the fielder's depth in one to two seconds.
      float speed = f.HorizontalSpeed();
      EXPECT_GE(speed, Len(c.fielder) / 2.0f - 0.5f);
      EXPECT_LE(speed, Len(c.fielder) + 0.5f);
      EXPECT_LT(f.LandTime(), 1.0f);
      // Aimed at the fielder: the rolling path passes within his reach.
      float h = Heading(f.v.x, f.v.z) * static_cast<float>(kPi / 180.0);
      float off = std::fabs(c.fielder.x * std::cos(h) - c.fielder.z * std::sin(h));
      EXPECT_LE(off, 1.4f * kV + kCatch + 0.5f);
      ExpectSummaryMatches(f);
    }
}

// A ground out is aimed at the infielder where he actually stands, within
// what he can run in the time the ball takes to reach his depth after his
// own reaction wait (longer for a poorer range rating), at his own speed.
TEST_F(TargetTest, GroundOutIsAimedWithinReachOfTheInfielderWhereHeStands) {
  struct {
    int slot;       // the fielder the heading means
    float heading;  // spray heading
    Pt at;          // where he stands, off his usual spot
    float range;    // range rating 1-10
  } cases[] = {
      {5, 60.0f, {88.0f, 74.0f}, 1.0f},    // shortstop drawn in toward the middle, slow
      {5, 60.0f, {88.0f, 74.0f}, 10.0f},   // the same spot, quick
      {3, 30.0f, {45.0f, 100.0f}, 1.0f},   // second baseman toward first, slow
      {4, 82.0f, {80.0f, 30.0f}, 5.0f},    // third baseman in and off the line
  };
  float widest[2] = {0.0f, 0.0f};  // the shortstop's widest miss, slow and quick
  for (const auto& c : cases) {
    PlayerRecord* p = &g_Game->teams[1].roster[1];
    std::memset(p, 0, sizeof(*p));
    p->gameDefense[0] = c.range;
    Vec3 pos = {c.at.x, 0.0f, c.at.z};
    Actor_Place(c.slot, p, &pos, 45.0f, 0);
    float speed = kSpeedSlow + (kSpeedFast - kSpeedSlow) * (c.range - 1.0f) / 9.0f;
    float wait = 0.6f * ((10.0f - c.range) * 0.05f + 1.0f);
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "slot " << c.slot << " range " << c.range << " seed " << seed);
      Flight f = LaunchFrom(seed * 41, c.heading, 8, 0);
      // The ball rolls at the fielder's own depth in one to two seconds.
      float time = Len(c.at) / f.HorizontalSpeed();
      EXPECT_GE(time, 1.0f - 0.01f);
      EXPECT_LE(time, 2.0f + 0.01f);
      float h = Heading(f.v.x, f.v.z) * static_cast<float>(kPi / 180.0);
      float off = std::fabs(c.at.x * std::cos(h) - c.at.z * std::sin(h));
      EXPECT_LE(off, (time - wait) * speed + kCatch + 0.5f);
      if (c.slot == 5) widest[c.range > 5.0f] = std::max(widest[c.range > 5.0f], off);
    }
    Actor_Place(c.slot, nullptr, &pos, 45.0f, 0);
  }
  // The quicker shortstop is trusted with balls farther from him.
  EXPECT_GT(widest[1], widest[0] + 3.0f);
}

// A ball on the ground runs on along its own velocity once it is down, where
// the wind no longer carries it: the wind moves only its short flight to the
// first touch, and the ground ball keeps the heading it has in still air
// (a launch that took the drift off its velocity would turn the whole roll).
TEST_F(TargetTest, GroundBallsKeepTheirHeadingInTheWind) {
  const struct {
    int result;
    float a;
  } cases[] = {{8, 20.0f}, {8, 60.0f}, {8, 82.0f}, {3, 20.0f}, {3, 45.0f}, {3, 68.0f}, {4, 85.0f}};
  for (const auto& c : cases)
    for (int seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(testing::Message() << "result " << c.result << " heading " << c.a << " seed " << seed);
      g_Park.driftX = g_Park.driftZ = 0.0f;
      Flight still = LaunchFrom(seed * 31, c.a, c.result, 0);
      if (still.LandTime() > 1.0f) continue;  // fell back to a ball in the air
      g_Park.driftX = 6.0f;
      g_Park.driftZ = -6.0f;
      Flight windy = LaunchFrom(seed * 31, c.a, c.result, 0);
      EXPECT_NEAR(Heading(windy.v.x, windy.v.z), Heading(still.v.x, still.v.z), 0.01f);
      EXPECT_NEAR(windy.HorizontalSpeed(), still.HorizontalSpeed(), 0.01f);
      // The summary still tells where the wind sets it down.
      float x = 0, z = 0;
      Target_GetLaunch(nullptr, &x, &z);
      Pt land = windy.LandPoint();
      EXPECT_NEAR(x, land.x + 6.0f * windy.LandTime(), 0.05f);
      EXPECT_NEAR(z, land.z - 6.0f * windy.LandTime(), 0.05f);
    }
}

// A ground out driven into the ground close to the plate comes down steeply
// and bounces high off the infield at nearly its full speed, over the
// infielder it was aimed at. Its first touch is far enough out that the
// first hop stays below four feet on the liveliest infield.
TEST_P(TargetParkTest, GroundOutsFirstHopStaysLow) {
  SetUpPark(GetParam());
  const float e = Ball_SurfaceBounce(0);
  g_Ball.infieldBounce = e;
  float highest = 0.0f;
  for (float a : {3.0f, 20.0f, 35.0f, 45.0f, 60.0f, 82.0f})
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      g_Ball.infieldBounce = e;
      Flight f = LaunchFrom(seed * 47, a, 8, 0);
      float fall = f.v.y - 32.2f * f.LandTime();
      float up = -fall * e;
      float hop = up * up / 64.4f;
      highest = std::max(highest, hop);
      EXPECT_LE(hop, 4.0f + 0.01f);
      EXPECT_LE(Len(f.LandPoint()), 40.0f + 0.5f);
    }
  EXPECT_GT(highest, 2.0f);  // the nearest touches are still short hops
}

// The gap between the second baseman and the shortstop lies over the
// mound: a single through it gets by the pitcher, beyond his reach (he
// goes back along its path to about 72 ft) before his reaction time (0.6 s
// after contact) is up.
TEST_F(TargetTest, GroundSingleUpTheMiddleIsByThePitcherBeforeHeCanReact) {
  const float kMound = 75.0f;  // from the plate: the mound and his reach
  for (float a : {43.0f, 45.0f, 47.0f})
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Flight f = LaunchFrom(seed * 53, a, 3, 0);
      float h = Heading(f.v.x, f.v.z);
      float along = kMound * std::cos((h - 45.0f) * static_cast<float>(kPi / 180.0));
      EXPECT_LT(along / f.HorizontalSpeed(), 0.6f);
    }
}

TEST_P(TargetParkTest, GroundSingleFindsAHoleOrGoesToTheAir) {
  SetUpPark(GetParam());
  int throughHole = 0;
  for (float a : {2.0f, 20.0f, 45.0f, 68.0f, 88.0f})
    for (int seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Flight f = LaunchFrom(seed * 29, a, 3, 0);
      Pt land = f.LandPoint();
      EXPECT_EQ(Ballpark_IsFair(land.x, 0, land.z), 1);
      if (trace_.find("TARGET_SINGLEGROUND(): UNABLE TO GET THROUGH ANGLE") != std::string::npos) {
        EXPECT_GT(f.LandTime(), 1.6f);  // the air single instead
        continue;
      }
      EXPECT_GE(Len(land), 10.0f - 0.5f);
      EXPECT_LE(Len(land), 80.0f + 0.5f);
      // The rolling path stays clear of every infielder by at least his
      // two catch radii.
      float h = Heading(f.v.x, f.v.z) * static_cast<float>(kPi / 180.0);
      for (Pt s : {kFirstBase, kSecondBase, kThirdBase, kShortstop}) {
        float off = std::fabs(s.x * std::cos(h) - s.z * std::sin(h));
        EXPECT_GT(off, 2.0f * kCatch);
      }
      ++throughHole;
    }
  EXPECT_GT(throughHole, 60);  // most plans find a hole
}

TEST_P(TargetParkTest, AirHitsLandFairInsideTheWallsAwayFromTheOutfielders) {
  SetUpPark(GetParam());
  int checked = 0;
  for (int result : {3, 4})
    for (float a : {10.0f, 25.0f, 45.0f, 62.0f, 80.0f})
      for (int seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(testing::Message() << "result " << result << " heading " << a << " seed " << seed);
        Random_SetSeed(RANDOM_GAME, seed * 41);
        g_Ball.position = {0.0f, 3.0f, 0.0f};
        trace_.clear();
        if (result == 3) TARGET_SINGLEAIR(a);
        else TARGET_DOUBLEAIR(a);
        Flight f = {g_Ball.position, g_Ball.velocity};
        if (!trace_.empty()) continue;  // fallbacks are checked elsewhere
        Pt land = f.LandPoint();
        EXPECT_EQ(Ballpark_IsFair(land.x, 0, land.z), 1);
        EXPECT_EQ(Ballpark_WallIntersect(land.x, 0, land.z), 1);
        float nearest = 1e9f;
        for (int o = 0; o < 3; ++o) nearest = std::fmin(nearest, Dist(land, Outfielder(o)));
        EXPECT_GT(nearest, kCatch + 8.0f);
        ExpectSummaryMatches(f);
        ++checked;
      }
  EXPECT_GT(checked, 120);  // most plans find a landing point
}

// A single in the air is a single on the field: no fielder gets under it
// in time, and the outfielder of its third cuts it off on the ground. The
// flight bends the ball away from centre field, so he must reach the path
// it runs on after it comes down (along the bent heading) no later than it
// passes him, else it gets by him to the wall.
TEST_P(TargetParkTest, AirSingleIsCutOffOnItsBentPathAndCaughtByNone) {
  SetUpPark(GetParam());
  int checked = 0;
  for (float a : {3.0f, 15.0f, 28.0f, 45.0f, 62.0f, 75.0f, 87.0f})
    for (int seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Random_SetSeed(RANDOM_GAME, seed * 37);
      g_Ball.position = {0.0f, 3.0f, 0.0f};
      trace_.clear();
      TARGET_SINGLEAIR(a);
      if (!trace_.empty()) continue;  // the fallback
      Flight f = {g_Ball.position, g_Ball.velocity};
      Pt P = f.LandPoint();
      float T = f.LandTime();
      for (Pt s : {kFirstBase, kSecondBase, kThirdBase, kShortstop, Pt{42.78f, 42.78f}, Outfielder(0), Outfielder(1),
                   Outfielder(2)}) {
        EXPECT_GT(Dist(P, s), (T - 0.6f) * kV + kCatch + 8.0f - 0.5f);
      }
      float h = Heading(P.x, P.z);
      int which = a < 30.0f ? 2 : (a <= 60.0f ? 1 : 0);
      Pt F = Outfielder(which);
      float e = (h - Ball_CurveBend(h, T)) * static_cast<float>(kPi / 180.0);
      float ux = std::sin(e), uz = std::cos(e);
      float along = std::max(0.0f, (F.x - P.x) * ux + (F.z - P.z) * uz);
      Pt foot = {P.x + along * ux, P.z + along * uz};
      float ballThere = T + along / (Len(P) / T);
      EXPECT_LE(0.6f + std::max(0.0f, Dist(F, foot) - kCatch) / kV, ballThere + 0.05f);
      ++checked;
    }
  EXPECT_GT(checked, 100);
}

// The outfielder cuts a single off where its first hop off the grass is
// within his glove's height, not under the stretch where the hop carries
// over his head: a point of its path he reaches in time, from where he
// stands, where the ball is on its way up below his glove, back down, or on
// the ground. (The hop here is the highest the bounce can give: the surface's
// share of the fall under the bounce cap.)
TEST_P(TargetParkTest, AirSingleIsCutOffWhereItsHopIsWithinTheGlove) {
  SetUpPark(GetParam());
  const float kBounce = 0.5f, kFriction = 0.74f;
  int checked = 0;
  for (float a : {3.0f, 15.0f, 28.0f, 45.0f, 62.0f, 75.0f, 87.0f})
    for (int seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Random_SetSeed(RANDOM_GAME, seed * 37);
      g_Ball.position = {0.0f, 3.0f, 0.0f};
      g_Ball.outfieldBounce = kBounce;
      g_Ball.outfieldFriction = kFriction;
      g_Ball.radius = 0.12f;
      trace_.clear();
      TARGET_SINGLEAIR(a);
      if (!trace_.empty()) continue;  // the fallback
      Flight f = {g_Ball.position, g_Ball.velocity};
      Pt P = f.LandPoint();
      float T = f.LandTime();
      float fall = f.v.y - 32.2f * T;
      float up = std::min(-fall * kBounce, std::sqrt((10.0f - 0.12f) * 2.0f * 32.2f));
      float run = Len(P) / T * (1.0f - 0.05f * kFriction);
      float h = Heading(P.x, P.z);
      int which = a < 30.0f ? 2 : (a <= 60.0f ? 1 : 0);
      Pt F = Outfielder(which);
      float e = (h - Ball_CurveBend(h, T)) * static_cast<float>(kPi / 180.0);
      float ux = std::sin(e), uz = std::cos(e);
      int cut = 0;
      for (float s = 0.0f; s <= 250.0f && !cut; s += 1.0f) {
        float t = s / run;
        if (up * t - 16.1f * t * t > 7.5f) continue;
        Pt X = {P.x + s * ux, P.z + s * uz};
        cut = 0.6f + Dist(F, X) / kV <= T + t + 0.05f;
      }
      EXPECT_TRUE(cut) << "lands at " << P.x << ", " << P.z << " after " << T << " s";
      ++checked;
    }
  EXPECT_GT(checked, 100);
}

// A ball off the wall strikes it before any outfielder can be there, a
// second ahead of the first, so that he plays a loose carom; and it strikes
// where they are far from it.
TEST_P(TargetParkTest, OffTheWallStrikesBeforeAnOutfielderGetsThere) {
  SetUpPark(GetParam());
  for (float a : {5.0f, 30.0f, 45.0f, 60.0f, 85.0f})
    for (int seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      OffWallShot shot = AimOffTheWall(a, seed);
      const Flight& f = shot.f;
      const Vec3& fence = shot.fence;
      float strike = std::hypot(fence.x, fence.z) / f.HorizontalSpeed();
      float first = 1e9f;
      for (int o = 0; o < 3; ++o) {
        Pt s = Outfielder(o);
        first = std::min(first, 0.6f + std::max(0.0f, Dist(Pt{fence.x, fence.z}, s) - kCatch) / kV);
      }
      EXPECT_LE(strike, std::max(first - 1.0f, 2.0f) + 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInParks, TargetParkTest, ::testing::Values(0, 1, 7, 15, 23, 37));

// --- every park: the ball as the flight flies it -----------------------------

// The ball flies from where it was hit, a little in front of the plate: one
// straight step, then bent toward centre field and back over its hang, and
// carried by the wind, in the sim's steps. Where a step ends outside the
// walls it met the wall line; its height there is taken where the step
// crossed the fence distance, as the flight's wall test takes it.
struct WallMeeting {
  bool met = false;
  float height = 0.0f, wall = 0.0f;
};

WallMeeting FlyToTheWall(Vec3 p, Vec3 v) {
  const float dt = 1.0f / 30.0f;
  WallMeeting m;
  float hang = (v.y + std::sqrt(v.y * v.y + 64.4f * p.y)) / 32.2f;
  float h0 = Heading(v.x, v.z);
  float landX = p.x + (v.x + g_Park.driftX) * hang, landZ = p.z + (v.z + g_Park.driftZ) * hang;
  float c = landX < 0.0f || landZ < 0.0f ? 0.0f : Ball_CurveBend(h0, hang);
  float speed = std::hypot(v.x, v.z);
  for (float t = 0.0f; t < hang + dt; t += dt) {
    Vec3 next = p;
    float h = static_cast<float>((t > 0.0f ? h0 + c - 2.0f * c * t / hang : h0) * kPi / 180.0);
    float vx = t > 0.0f ? speed * std::sin(h) : v.x, vz = t > 0.0f ? speed * std::cos(h) : v.z;
    next.x += (vx + (t > 0.0f ? g_Park.driftX : 0.0f)) * dt;
    next.z += (vz + (t > 0.0f ? g_Park.driftZ : 0.0f)) * dt;
    next.y += v.y * dt - 16.1f * dt * dt;
    v.y -= 32.2f * dt;
    if (next.y < 0.0f) return m;
    if (Ballpark_WallIntersect(next.x, 0.0f, next.z) == 0) {
      Vec3 fence = {};
      Ballpark_FencePoint(Heading(next.x, next.z), &fence);
      float r0 = std::hypot(p.x, p.z), r1 = std::hypot(next.x, next.z), rf = std::hypot(fence.x, fence.z);
      float share = std::clamp((rf - r0) / std::max(r1 - r0, 1e-3f), 0.0f, 1.0f);
      m.met = true;
      m.height = p.y + (next.y - p.y) * share;
      m.wall = fence.y;
      return m;
    }
    p = next;
  }
  return m;
}

class TargetEveryParkTest : public TargetTest, public ::testing::WithParamInterface<int> {
 protected:
  // The contact point in front of the plate, and a breeze out to centre.
  static constexpr Vec3 kContact = {1.5f, 3.0f, 1.5f};
  void Aim(int seed) {
    Random_SetSeed(RANDOM_GAME, seed);
    g_Ball.position = kContact;
    g_Ball.velocity = kPitch;
  }
};

// A ball off the wall strikes the wall: on its way from the bat, bent and in
// the wind, it meets the wall below the top, however low the wall and
// wherever along it the ball meets it, and never carries over it.
TEST_P(TargetEveryParkTest, OffTheWallMeetsTheWallBelowItsTop) {
  SetUpPark(GetParam());
  for (float wind : {0.0f, 3.0f})
    for (float a : {3.0f, 15.0f, 30.0f, 45.0f, 60.0f, 75.0f, 87.0f})
      for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(testing::Message() << "wind " << wind << " heading " << a << " seed " << seed);
        g_Park.driftX = g_Park.driftZ = wind;
        Aim(seed * 71);
        TARGET_OFFWALL(a);
        WallMeeting m = FlyToTheWall(g_Ball.position, g_Ball.velocity);
        if (m.met) {
          EXPECT_LT(m.height, m.wall);
        }
      }
}

// A pop-up is an out: drawn out to the foot of the wall, it still comes
// down inside the walls, not over them.
TEST_P(TargetEveryParkTest, PopUpComesDownInsideTheWalls) {
  SetUpPark(GetParam());
  for (float wind : {0.0f, 3.0f})
    for (float a : {1.0f, 5.0f, 30.0f, 45.0f, 60.0f, 85.0f, 89.0f})
      for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(testing::Message() << "wind " << wind << " heading " << a << " seed " << seed);
        g_Park.driftX = g_Park.driftZ = wind;
        Aim(seed * 37);
        TARGET_POPOUT(a);
        EXPECT_FALSE(FlyToTheWall(g_Ball.position, g_Ball.velocity).met);
      }
}

// A pop-up along a line is reflected into foul ground: there it is drawn
// out toward the stands, and it still comes down inside them (and so within
// a fielder's reach), never in the seats or past a wall.
TEST_P(TargetEveryParkTest, FoulPopUpComesDownInsideTheStands) {
  SetUpPark(GetParam());
  int outside = 0, foul = 0;
  for (float wind : {0.0f, 3.0f})
    for (float a : {80.0f, 84.0f, 88.0f, 2.0f, 6.0f, 10.0f})
      for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "wind " << wind << " heading " << a << " seed " << seed);
        g_Park.driftX = g_Park.driftZ = wind;
        Aim(seed * 53);
        TARGET_POPOUT(a);
        float hang = 0.0f, x = 0.0f, z = 0.0f;
        Target_GetLaunch(&hang, &x, &z);
        foul += Ballpark_IsFair(x, 0.0f, z) == 0;
        if (Ballpark_WallIntersect(x, 0.0f, z) == 0) {
          if (++outside <= 3) ADD_FAILURE() << "lands outside the walls at " << x << "," << z;
        }
        EXPECT_FALSE(FlyToTheWall(g_Ball.position, g_Ball.velocity).met);
      }
  EXPECT_GT(foul, 100);  // the cases do reach foul ground
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(AllParks, TargetEveryParkTest, ::testing::Range(0, static_cast<int>(STADIUM_COUNT)));

// --- fair and foul by heading ------------------------------------------------

TEST_F(TargetTest, FairAndFoulByResult) {
  struct Case {
    int result, air;
    float a;
    int fair;
  } cases[] = {
      {2, 0, 30, 0}, {2, 0, 45, 0}, {2, 0, 60, 0}, {2, 0, 3, 0},  {2, 1, 30, 0},  {2, 1, 45, 0},
      {2, 1, 70, 0}, {6, 1, 1, 1},  {6, 1, 89, 1}, {7, 1, 1, 1},  {7, 1, 89, 1},  {3, 1, 45, 1},
      {4, 1, 5, 1},  {4, 0, 85, 1}, {8, 0, 45, 1}, {13, 1, 45, 1}, {6, 1, 300, 1}, {7, 1, -20, 1},
      // Fouls off a ball hit along a line stay foul whatever the spread.
      {2, 1, 1, 0},  {2, 1, 9, 0},  {2, 1, 81, 0}, {2, 1, 89, 0}, {2, 0, 1, 0},   {2, 0, 89, 0},
  };
  for (const Case& c : cases)
    for (int seed = 1; seed <= 20; ++seed) {
      Flight f = LaunchFrom(seed * 17, c.a, c.result, c.air);
      Pt land = f.LandPoint();
      EXPECT_EQ(Ballpark_IsFair(land.x, 0, land.z), c.fair)
          << "result " << c.result << " air " << c.air << " heading " << c.a << " seed " << seed
          << " lands " << land.x << "," << land.z;
    }
}

TEST_F(TargetTest, DoublesLaunchAlikeAndTriplesAlike) {
  for (float a : {5.0f, 45.0f, 85.0f})
    for (int air = 0; air <= 1; ++air) {
      LaunchFrom(99, a, 4, air);
      Vec3 two = g_Ball.velocity;
      LaunchFrom(99, a, 11, air);
      EXPECT_TRUE(SameVec(g_Ball.velocity, two)) << a << " " << air;
      LaunchFrom(99, a, 5, air);
      Vec3 three = g_Ball.velocity;
      LaunchFrom(99, a, 12, air);
      EXPECT_TRUE(SameVec(g_Ball.velocity, three)) << a << " " << air;
    }
}

// A triple is a liner into the right-field corner from any spray heading:
// it comes down fair within a few degrees of the line, 55-75 ft short of
// the corner's wall, after 2.8-3.1 s (these parks' corner walls are too
// high for its first hop to clear); in the wind it still comes down fair.
TEST_P(TargetParkTest, TripleIsALinerIntoTheRightFieldCorner) {
  SetUpPark(GetParam());
  const float fence = Ballpark_FenceDistance(0.0f);
  const struct {
    float driftX, driftZ;
  } winds[] = {{0.0f, 0.0f}, {6.0f, 0.0f}, {-6.0f, 3.0f}, {2.0f, -6.0f}};
  for (const auto& w : winds)
    for (float a : {5.0f, 30.0f, 45.0f, 70.0f, 88.0f})
      for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "drift " << w.driftX << "," << w.driftZ << " heading " << a << " seed "
                                        << seed);
        g_Park.driftX = w.driftX;
        g_Park.driftZ = w.driftZ;
        LaunchFrom(seed * 13, a, TARGET_RESULT_TRIPLE, seed % 2);
        float hang = 0.0f, x = 0.0f, z = 0.0f;
        Target_GetLaunch(&hang, &x, &z);
        EXPECT_EQ(Ballpark_IsFair(x, 0, z), 1);
        EXPECT_GT(x, 0.0f);
        float h = Heading(x, z);
        EXPECT_LT(h, 6.0f);
        EXPECT_GE(Len({x, z}), fence - 76.0f);
        EXPECT_LE(Len({x, z}), fence - 54.0f);
        EXPECT_GE(hang, 2.79f);
        EXPECT_LE(hang, 3.11f);
        EXPECT_EQ(trace_, "");
      }
}

// Without wind the triple comes down just inside the line: a ball a degree
// or more inside runs on short of the corner and is played off the wall.
TEST_F(TargetTest, TripleComesDownJustInsideTheLineInStillAir) {
  for (int seed = 1; seed <= 40; ++seed) {
    LaunchFrom(seed, 45.0f, TARGET_RESULT_TRIPLE, 1);
    float x = 0.0f, z = 0.0f;
    Target_GetLaunch(nullptr, &x, &z);
    float h = Heading(x, z);
    EXPECT_GE(h, 0.2f) << seed;
    EXPECT_LE(h, 0.71f) << seed;
  }
}

// A double down a line comes down at least 4 degrees inside it; nearer the
// line it runs into the corner and becomes a triple.
TEST_P(TargetParkTest, DoubleInTheAirStaysOffTheLines) {
  SetUpPark(GetParam());
  int checked = 0;
  for (float a : {0.0f, 3.0f, 8.0f, 82.0f, 87.0f, 90.0f})
    for (int seed = 1; seed <= 25; ++seed) {
      SCOPED_TRACE(testing::Message() << "heading " << a << " seed " << seed);
      Random_SetSeed(RANDOM_GAME, seed * 29);
      g_Ball.position = {0.0f, 3.0f, 0.0f};
      trace_.clear();
      TARGET_DOUBLEAIR(a);
      if (!trace_.empty()) continue;  // off the wall instead
      float x = 0.0f, z = 0.0f;
      Target_GetLaunch(nullptr, &x, &z);
      float h = Heading(x, z);
      EXPECT_GE(h, 3.99f);
      EXPECT_LE(h, 86.01f);
      ++checked;
    }
  EXPECT_GT(checked, 40);
}

TEST_F(TargetTest, BuntsStayNearThePlate) {
  for (int seed = 1; seed <= 30; ++seed) {
    Flight ground = LaunchFrom(seed, 45, 13, 0);
    float speed = std::sqrt(ground.v.x * ground.v.x + ground.v.y * ground.v.y + ground.v.z * ground.v.z);
    EXPECT_GE(speed, 25.0f - 1e-3f);
    EXPECT_LE(speed, 35.0f + 1e-3f);
    Flight air = LaunchFrom(seed, 45, 14, 1);
    EXPECT_LE(Len(air.LandPoint()), 20.0f + 0.1f);
    EXPECT_GE(air.LandTime(), 2.5f - 1e-3f);
  }
}

// --- the fallbacks -----------------------------------------------------------

TEST_F(TargetTest, FlyOutBeyondTheBattersReachFliesToTheFielderSpot) {
  ASSERT_EQ(Ballpark_BuildWalls(nullptr), 0);  // no walls: outfielders 770 ft out
  SetBatter(0.0f, 0, 0);                       // 400 ft at most
  const Pt cf = Outfielder(1);
  ASSERT_GT(Len(cf) - (kV * 5.9f * 0.75f + kCatch), 400.0f);
  int toSpot = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    Flight f = LaunchFrom(seed * 13, 45, 7, 1);
    Pt land = f.LandPoint();
    if (Dist(land, cf) < 1.0f) {
      ++toSpot;
      EXPECT_NEAR(land.x, cf.x, 0.05f);
      EXPECT_NEAR(land.z, cf.z, 0.05f);
      EXPECT_NE(trace_.find("ERROR: Target_FlyOut unable to find good angle"), std::string::npos);
    }
  }
  EXPECT_GT(toSpot, 20);  // the outfield share of fly outs
}

TEST_F(TargetTest, HomeRunOutOfReachLandsAtTheLongestFly) {
  ASSERT_EQ(Ballpark_BuildWalls(nullptr), 0);  // the fence 1000 ft away everywhere
  SetBatter(0.22f, 10, 500);                   // 470 ft
  for (int seed = 1; seed <= 20; ++seed) {
    Flight f = LaunchFrom(seed, 45, 6, 1);
    float d = Len(f.LandPoint());
    EXPECT_GE(d, 460.0f - 0.1f);
    EXPECT_LE(d, 480.0f + 0.1f);
  }
}

}  // namespace

