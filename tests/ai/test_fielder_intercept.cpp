// The intercept solver and the ball's time to a point.
#include "test_fielder_fixture.h"

namespace {

class InterceptTest : public FielderTest {
 protected:
  void SetUp() override {
    FielderTest::SetUp();
    g_FielderAi.playTimer = 2.0f;  // past every reaction wait
  }
};

// A rolling ball on heading h from R at speed v.
void Rolling(Vec3 r, float h, float v) {
  float s = std::sin(h * 0.017453292f), c = std::cos(h * 0.017453292f);
  g_Ball.position = r;
  g_Ball.velocity = Vec3{v * s, 0.0f, v * c};
  g_Ball.touchedGround = 1;
  g_Ball.rolling = 1;
  g_Ball.curveEndHeading = h;
  g_Ball.landingWind = r;
}

TEST_F(InterceptTest, FielderOnTheBallsLineIsSentAtTheBallWithHalfHisTime) {
  Rolling(Vec3{10.0f, 0.0f, 10.0f}, 45.0f, 80.0f);
  Put(5, 60.0f, 60.0f);
  float x = 0, z = 0, t = 0;
  int reach = 0;
  Fielder_InterceptPoint(5, &x, &z, &t, &reach);
  EXPECT_EQ(reach, 1);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(z, 10.0f);
  EXPECT_NEAR(t, 0.5f * Actor_TimeToReach(5, 10.0f, 10.0f), 1e-4f);
}

// Every heading, the axis-parallel ones included (where the tangent has no
// value), gives a finite point on the ball's path at the fielder's side.
TEST_F(InterceptTest, AxisHeadingsGiveFinitePointsOnThePath) {
  const float headings[] = {0.0f, 90.0f, 180.0f, 270.0f, 45.0f, 135.0f, 225.0f, 315.0f, 30.0f, 200.0f};
  for (float h : headings) {
    SCOPED_TRACE(h);
    float s = std::sin(h * 0.017453292f), c = std::cos(h * 0.017453292f);
    Vec3 r{150.0f, 0.0f, 150.0f};
    Rolling(r, h, 70.0f);
    // 40 ft down the path and 12 ft to its side.
    Put(4, r.x + 40.0f * s + 12.0f * c, r.z + 40.0f * c - 12.0f * s);
    float x = NAN, z = NAN, t = NAN;
    int reach = -1;
    Fielder_InterceptPoint(4, &x, &z, &t, &reach);
    ASSERT_TRUE(std::isfinite(x) && std::isfinite(z) && std::isfinite(t));
    EXPECT_EQ(reach, 1);
    float along = (x - r.x) * s + (z - r.z) * c;
    float side = (x - r.x) * c - (z - r.z) * s;
    EXPECT_NEAR(side, 0.0f, 0.01f);
    EXPECT_GT(along, 0.0f);
    EXPECT_LT(along, 80.0f);
    float tb = Fielder_BallTimeToPoint(x, z);
    EXPECT_TRUE(std::isfinite(tb));
  }
}

// A ball on a high hop that would pass the fielder above his glove is not
// met there: the point he is sent to is one where the ball is low enough to
// glove, on its way down or where the hop lands.
TEST_F(InterceptTest, AHopOverHisGloveIsMetWhereHeCanGloveIt) {
  // Hopping along +z from 200 ft at 60 ft/s, up at 24 ft/s (about 10 ft
  // high at its top, 62 ft on); the fielder stands 10 ft off the path
  // under the top of the hop.
  g_Ball.position = Vec3{0.0f, 1.0f, 200.0f};
  g_Ball.velocity = Vec3{0.0f, 24.0f, 60.0f};
  g_Ball.touchedGround = 1;
  g_Ball.rolling = 0;
  g_Ball.curveEndHeading = 0.0f;
  g_Ball.landingWind = g_Ball.position;
  Put(8, 10.0f, 262.0f);
  float x = 0, z = 0, t = 0;
  int reach = 0;
  Fielder_InterceptPoint(8, &x, &z, &t, &reach);
  EXPECT_EQ(reach, 1);
  EXPECT_NEAR(x, 0.0f, 0.01f);
  float when = (z - 200.0f) / 60.0f;
  EXPECT_LE(1.0f + 24.0f * when - 16.1f * when * when, 7.0f + 0.01f) << "met at z " << z;
}

// A liner still in the air that will bounce high off the grass is not met
// under its first hop, where it passes above a standing fielder's glove:
// he charges to where it is still low on its way up, or goes back to where
// the hop comes down. Fielders standing under the hop at several depths.
TEST_F(InterceptTest, AFirstHopOverHisGloveIsNotMetUnderIt) {
  // Coming down at 50 ft/s onto (0, 200) a second from now, 80 ft/s along
  // +z: off the grass at about 25 ft/s, above 7 ft from some 28 to 90 ft on.
  const float kBounce = 0.5f, kFriction = 0.74f;
  const float depths[] = {240.0f, 260.0f, 280.0f};
  for (float depth : depths) {
    SCOPED_TRACE(depth);
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.touchedGround = 0;
    g_Ball.rolling = 0;
    g_Ball.position = Vec3{0.0f, 33.9f, 120.0f};
    g_Ball.velocity = Vec3{0.0f, -17.8f, 80.0f};
    g_Ball.hangTimeLeft = 1.0f;
    g_Ball.landingWind = Vec3{0.0f, 0.0f, 200.0f};
    g_Ball.curveEndHeading = 0.0f;
    g_Ball.outfieldBounce = kBounce;
    g_Ball.outfieldFriction = kFriction;
    g_Ball.radius = 0.12f;
    Put(8, 10.0f, depth);
    float x = 0, z = 0, t = 0;
    int reach = 0;
    Fielder_InterceptPoint(8, &x, &z, &t, &reach);
    EXPECT_NEAR(x, 0.0f, 0.01f);
    float up = 50.0f * kBounce;
    float run = 80.0f * (1.0f - 0.05f * kFriction);
    float when = (z - 200.0f) / run;
    if (when > 0.0f && when < 2.0f * up / 32.2f) {
      EXPECT_LE(up * when - 16.1f * when * when, 7.0f + 0.01f) << "met at z " << z;
    }
  }
}

TEST_F(InterceptTest, FastBallPastAFarFielderIsUnreachableByHisLateness) {
  Rolling(Vec3{10.0f, 0.0f, 10.0f}, 45.0f, 150.0f);
  Put(4, 150.0f, 40.0f);  // far off the line toward third
  float x = 0, z = 0, t = 0;
  int reach = 1;
  Fielder_InterceptPoint(4, &x, &z, &t, &reach);
  EXPECT_EQ(reach, 0);
  EXPECT_GT(t, 0.0f);
  EXPECT_LT(t, 15.0f);
}

TEST_F(InterceptTest, SlowBallIsExtrapolatedTwoStepsAhead) {
  g_Ball.position = Vec3{50.0f, 0.0f, 60.0f};
  g_Ball.velocity = Vec3{6.0f, 0.0f, 3.0f};
  g_Ball.touchedGround = 1;
  float x = 0, z = 0, t = 0;
  int reach = 0;
  Fielder_InterceptPoint(3, &x, &z, &t, &reach);
  float dt = g_Clock.frameStep;
  EXPECT_FLOAT_EQ(x, 50.0f + 2.0f * dt * 6.0f);
  EXPECT_FLOAT_EQ(z, 60.0f + 2.0f * dt * 3.0f);
  EXPECT_EQ(reach, 1);
  EXPECT_NEAR(t, Actor_TimeToReach(3, x, z), 1e-5f);
}

TEST_F(InterceptTest, ReactionWaitMakesTheCatcherLaterThanOthers) {
  Rolling(Vec3{0.0f, 0.0f, 0.0f}, 45.0f, 60.0f);
  Put(1, 30.0f, 20.0f);
  float t0 = 0;
  int r0 = 0;
  Fielder_InterceptPoint(1, nullptr, nullptr, &t0, &r0);
  g_FielderAi.playTimer = 0.0f;
  float t1 = 0;
  int r1 = 0;
  Fielder_InterceptPoint(1, nullptr, nullptr, &t1, &r1);
  // The catcher's extra 1.3 s turns a clean reach into a late one or at
  // least a later meeting.
  EXPECT_TRUE(r1 < r0 || t1 > t0);
}

TEST_F(InterceptTest, BallTimeToPoint) {
  Rolling(Vec3{0.0f, 0.0f, 0.0f}, 45.0f, 60.0f);
  float ahead = Fielder_BallTimeToPoint(30.0f, 30.0f);
  EXPECT_NEAR(ahead, std::sqrt(1800.0f) / (0.45f * 60.0f), 1e-4f);
  EXPECT_FLOAT_EQ(Fielder_BallTimeToPoint(-10.0f, -10.0f), -10000.0f);
  EXPECT_FLOAT_EQ(Fielder_BallTimeToPoint(0.0f, 0.0f), 0.0f);
  // A ball that has stopped on the ground gets nowhere.
  g_Ball.velocity = Vec3{0.2f, 0.0f, 0.2f};
  EXPECT_FLOAT_EQ(Fielder_BallTimeToPoint(30.0f, 30.0f), -10000.0f);
  // A ball in the air straight up has no ground speed: no time, no NaN.
  g_Ball.touchedGround = 0;
  g_Ball.rolling = 0;
  g_Ball.velocity = Vec3{0.0f, 80.0f, 0.0f};
  float up = Fielder_BallTimeToPoint(30.0f, 30.0f);
  EXPECT_TRUE(std::isfinite(up));
}

// A hopping ground ball (down once, not yet rolling) needs at least the time
// its current speed takes, however far the point: it never speeds up, and a
// far point never comes at no time or before now.
TEST_F(InterceptTest, HoppingBallNeverArrivesSoonerThanItsSpeedAllows) {
  Rolling(Vec3{0.0f, 0.0f, 0.0f}, 45.0f, 100.0f);
  g_Ball.rolling = 0;
  const float dists[4] = {20.0f, 95.0f, 200.0f, 260.0f};
  for (float d : dists) {
    float p = d / std::sqrt(2.0f);
    float t = Fielder_BallTimeToPoint(p, p);
    EXPECT_GE(t, d / 100.0f - 1e-4f) << "at " << d << " ft";
  }
}

TEST_F(InterceptTest, RankingPrefersReachableThenSmallerTime) {
  EXPECT_TRUE(Fielder_BetterIntercept(5.0f, 1, 0.1f, 0));
  EXPECT_FALSE(Fielder_BetterIntercept(0.1f, 0, 5.0f, 1));
  EXPECT_TRUE(Fielder_BetterIntercept(1.0f, 1, 2.0f, 1));
  EXPECT_FALSE(Fielder_BetterIntercept(2.0f, 0, 2.0f, 0));
}

}  // namespace
