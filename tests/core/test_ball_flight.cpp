#include "core/game_reset.h"
#include "core/ball_flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/derby.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "league/player.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

// Every test starts from a quiet field: a normal game with the home side
// fielding, park 0 without wind, every fielder far away, and puts back what
// it changed in the shared records.
class BallFlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    savedPark_ = g_Park;
    savedSeed_ = Random_GetSeed(RANDOM_GAME);
    Random_SetSeed(RANDOM_GAME, 4711);

    g_Game->gameType = 0;
    g_Game->windOption = 0;
    g_Game->battingSide = 1;  // home team fields
    g_Game->park.stadiumIndex = 0;
    g_Game->errorsOn = 1;
    g_Game->playState = PS_PITCH;
    g_Game->outs = 0;
    g_Game->runnersOn = 0;
    Ballpark_Setup(g_Game);
    g_Game->errorFactor = 0.0f;
    g_Park.driftX = 0.0f;
    g_Park.driftZ = 0.0f;
    g_Tuning[0].catchRadius = 5.0f;
    g_Tuning[1].catchRadius = 5.0f;

    std::memset(&g_Ball, 0, sizeof(g_Ball));
    std::memset(g_Runners, 0, sizeof(g_Runners));
    g_Ball.radius = 2.0f * BALL_RADIUS_PER_SCALE;
    g_Ball.infieldBounce = 0.5f;
    g_Ball.outfieldBounce = 0.5f;
    g_Ball.infieldFriction = 1.0f;
    g_Ball.outfieldFriction = 1.0f;
    g_Ball.holder = -1;
    g_Ball.visible = 1;
    g_Clock.gameTime = 100.0f;
    g_Clock.frameStep = kDt;
    std::memset(players_, 0, sizeof(players_));
    for (int i = 0; i < 9; i++) {
      g_Actors[i].player = &players_[i];
      players_[i].gameDefense[1] = 0.0f;
      PlaceActor(i, Vec3{5000.0f, 0.0f, 5000.0f + 100.0f * i}, 0.0f, 0);
    }
    for (int i = ACTOR_BATTER; i <= ACTOR_RUNNER_THIRD; i++)
      PlaceActor(i, Vec3{-300.0f, 0.0f, -300.0f - 10.0f * i}, 0.0f, 0);
  }
  void TearDown() override {
    Game_FreeRecord();
    GameReset_All();
    g_Park = savedPark_;
    Random_SetSeed(RANDOM_GAME, savedSeed_);
  }

  static void PlaceActor(int i, Vec3 pos, float heading, int task) {
    g_Actors[i].pos = pos;
    g_Actors[i].anchor = pos;
    g_Actors[i].heading = heading;
    g_Actors[i].task = task;
  }

  static void Launch(Vec3 pos, Vec3 vel) {
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.position = pos;
    g_Ball.previousPosition = pos;
    g_Ball.velocity = vel;
  }

  // Flies until the ball first touches the ground (or a step limit).
  static void FlyToGround() {
    for (int n = 0; n < 2000 && !g_Ball.touchedGround; n++) Ball_Fly(kDt);
  }

  BallparkGeometry savedPark_;
  int32_t savedSeed_ = 0;
  PlayerRecord players_[9];
};

// ---------------------------------------------------------------------------
// Landing prediction.

TEST_F(BallFlightTest, PredictedLandingMatchesTheIntegratedFlight) {
  struct Case { Vec3 pos, vel; };
  const Case cases[] = {
      {{0.0f, 3.0f, 0.0f}, {40.0f, 60.0f, 50.0f}},  // fly ball to centre
      {{0.0f, 3.0f, 0.0f}, {70.0f, 10.0f, 20.0f}},  // line drive
      {{10.0f, 0.5f, 5.0f}, {20.0f, -5.0f, 30.0f}}, // ball on its way down
  };
  for (const Case& c : cases) {
    Launch(c.pos, c.vel);
    g_Ball.touchedGround = 0;
    float t = Ball_PredictLanding();
    float expectedT = (std::sqrt(64.4f * c.pos.y + c.vel.y * c.vel.y) + c.vel.y) / 32.2f;
    EXPECT_NEAR(t, expectedT, 1e-4f);
    EXPECT_FLOAT_EQ(g_Ball.hangTime, t);
    Vec3 landing = g_Ball.landing;
    FlyToGround();
    ASSERT_TRUE(g_Ball.touchedGround);
    // The ground is reached within one step of the prediction.
    float step = std::sqrt(c.vel.x * c.vel.x + c.vel.z * c.vel.z) * kDt;
    EXPECT_NEAR(g_Ball.position.x, landing.x, std::fabs(c.vel.x) * kDt + 0.01f);
    EXPECT_NEAR(g_Ball.position.z, landing.z, std::fabs(c.vel.z) * kDt + 0.01f);
    EXPECT_LE(Math_GroundDistance(g_Ball.position, landing), step + 0.01f);
    std::memset(&g_Ball.spin, 0, sizeof(g_Ball.spin));
  }
}

TEST_F(BallFlightTest, WindDriftAndCatchPoint) {
  g_Park.driftX = 3.0f;
  g_Park.driftZ = -2.0f;
  Launch(Vec3{0, 3, 0}, Vec3{50, 60, 50});
  float t = Ball_PredictLanding();
  EXPECT_NEAR(g_Ball.landingWind.x, g_Ball.landing.x + 3.0f * t, 1e-3f);
  EXPECT_NEAR(g_Ball.landingWind.z, g_Ball.landing.z - 2.0f * t, 1e-3f);
  // A fly is met where it comes down through 4 ft, inside the walls.
  float t4 = (std::sqrt(64.4f * (3.0f - 4.0f) + 3600.0f) + 60.0f) / 32.2f;
  EXPECT_NEAR(g_CatchPoint.x, 50.0f * t4, 1e-2f);
  EXPECT_NEAR(g_CatchPoint.z, 50.0f * t4, 1e-2f);
  EXPECT_EQ(g_CatchPoint.insideWalls, 1);

  // A short ball is met where it lands.
  Launch(Vec3{0, 3, 0}, Vec3{20, 5, 20});
  Ball_PredictLanding();
  EXPECT_FLOAT_EQ(g_CatchPoint.x, g_Ball.landing.x);
  EXPECT_FLOAT_EQ(g_CatchPoint.z, g_Ball.landing.z);

  // A ball hit out of the park, and any ball in a derby, is not catchable.
  Launch(Vec3{0, 3, 0}, Vec3{110, 70, 110});
  Ball_PredictLanding();
  EXPECT_EQ(g_CatchPoint.insideWalls, 0);
  g_Game->gameType = 1;
  Launch(Vec3{0, 3, 0}, Vec3{50, 60, 50});
  Ball_PredictLanding();
  EXPECT_EQ(g_CatchPoint.insideWalls, 0);
}

TEST_F(BallFlightTest, GroundBallThatNeverReachesFourFeetIsMetWhereItLands) {
  Launch(Vec3{0, 2, 0}, Vec3{90, 1, 90});
  float t = Ball_PredictLanding();
  EXPECT_GT(t, 0.0f);
  EXPECT_TRUE(std::isfinite(g_CatchPoint.x));
  EXPECT_FLOAT_EQ(g_CatchPoint.x, g_Ball.landing.x);
}

// ---------------------------------------------------------------------------
// Hook and slice.

TEST_F(BallFlightTest, CurveBendsTowardCentreAndBack) {
  // Toward the first-base side (heading 20): starts 7.5 deg nearer centre.
  Launch(Vec3{0, 3, 0}, Vec3{100.0f * std::sin(20.0f * 3.14159265f / 180), 40,
                             100.0f * std::cos(20.0f * 3.14159265f / 180)});
  Ball_PredictLanding();
  Ball_SetupCurve();
  float h0 = Math_HeadingDeg(Vec3{0, 3, 0}, g_Ball.landing);
  float c = 0.3f * std::fmin(1.0f, g_Ball.hangTime / 2.0f) * (45.0f - h0);
  EXPECT_NEAR(g_Ball.curveHeading, h0 + c, 1e-3f);
  EXPECT_NEAR(g_Ball.curveEndHeading, h0 - c, 1e-3f);
  EXPECT_NEAR(g_Ball.curveRate, -2.0f * c / g_Ball.hangTime, 1e-3f);
  EXPECT_NEAR(g_Ball.curveSpeed, 100.0f, 1e-3f);
  EXPECT_NEAR(std::hypot(g_Ball.velocity.x, g_Ball.velocity.z), 100.0f, 1e-2f);
  EXPECT_GT(std::atan2(g_Ball.velocity.x, g_Ball.velocity.z) * 180 / 3.14159265f, h0);

  // Toward the third-base side the bend is the other way.
  Launch(Vec3{0, 3, 0}, Vec3{90, 40, 30});
  Ball_PredictLanding();
  Ball_SetupCurve();
  EXPECT_LT(g_Ball.curveHeading, Math_HeadingDeg(Vec3{0, 3, 0}, g_Ball.landing));
}

TEST_F(BallFlightTest, CurveEndHeadingFoulLineGuard) {
  // A ball that lands just foul beyond first base would end up heading fair;
  // the end heading is held on the line instead.
  Launch(Vec3{0, 3, 0}, Vec3{-3, 30, 40});
  Ball_PredictLanding();
  ASSERT_LT(g_Ball.landingWind.x, 0.0f);
  ASSERT_LT(g_Ball.landingWind.z, 90.0f);
  Ball_SetupCurve();
  EXPECT_FLOAT_EQ(g_Ball.curveEndHeading, 0.0f);

  // A ball landing just fair inside the third-base line that would end up
  // heading foul is held on the line.
  Launch(Vec3{0, 3, 0}, Vec3{40, 30, 3});
  Ball_PredictLanding();
  Ball_SetupCurve();
  EXPECT_FLOAT_EQ(g_Ball.curveEndHeading, 90.0f);
}

TEST_F(BallFlightTest, CurveWithNoHangTimeStaysFinite) {
  Launch(Vec3{0, 0, 0}, Vec3{30, 0, 30});
  Ball_PredictLanding();
  Ball_SetupCurve();
  EXPECT_TRUE(std::isfinite(g_Ball.curveRate));
  EXPECT_TRUE(std::isfinite(g_Ball.velocity.x));
}

// ---------------------------------------------------------------------------
// Bounces and rolling.

TEST_F(BallFlightTest, BounceNeverRisesAboveTenFeet) {
  g_Ball.phase = BALL_LOOSE;
  g_Ball.infieldBounce = 1.0f;
  g_Ball.position = Vec3{50, 0.3f, 50};
  g_Ball.velocity = Vec3{0, -120, 0};
  Ball_Fly(kDt);
  ASSERT_GT(g_Ball.velocity.y, 0.0f);
  float peak = g_Ball.position.y + g_Ball.velocity.y * g_Ball.velocity.y / 64.4f;
  EXPECT_LE(peak, 10.0f + 1e-3f);
  EXPECT_EQ(g_Ball.touchedGround, 1);
}

TEST_F(BallFlightTest, BadThrowKeepsLessBounceAndRollsWithMoreFriction) {
  auto bounce = [](int bad) {
    g_Ball.phase = BALL_LOOSE;
    g_Ball.rolling = 0;
    g_Ball.badThrow = bad;
    g_Ball.position = Vec3{50, 0.3f, 50};
    g_Ball.previousPosition = g_Ball.position;
    g_Ball.velocity = Vec3{0, -30, 0};
    Ball_Fly(kDt);
    return g_Ball.velocity.y;
  };
  float normal = bounce(0);
  float bad = bounce(1);
  ASSERT_GT(normal, 3.0f);
  EXPECT_NEAR(bad / normal, 0.7142857f, 1e-4f);

  auto roll = [](int bad) {
    g_Ball.phase = BALL_LOOSE;
    g_Ball.rolling = 1;
    g_Ball.badThrow = bad;
    g_Ball.position = Vec3{50, g_Ball.radius, 50};
    g_Ball.velocity = Vec3{60, 0, 0};
    Ball_Fly(0.1f);
    return g_Ball.velocity.x;
  };
  EXPECT_NEAR(roll(0), 60.0f * (1.0f - 0.1f), 1e-3f);
  EXPECT_NEAR(roll(1), 60.0f * (1.0f - 0.14f), 1e-3f);
}

TEST_F(BallFlightTest, BallSettlesToARollAndStops) {
  g_Ball.phase = BALL_LOOSE;
  g_Ball.position = Vec3{30, 5, 30};
  g_Ball.velocity = Vec3{20, 10, 20};
  int n = 0;
  for (; n < 3000 && !(g_Ball.rolling && g_Ball.velocity.x == 0.0f); n++) {
    Ball_Fly(kDt);
    ASSERT_LE(g_Ball.position.y, 10.5f);
  }
  EXPECT_EQ(g_Ball.rolling, 1);
  EXPECT_FLOAT_EQ(g_Ball.position.y, g_Ball.radius);
  EXPECT_EQ(g_Ball.velocity.x, 0.0f);
  EXPECT_EQ(g_Ball.velocity.z, 0.0f);
  // Just above 4 ft/s it still rolls; below it stops.
  g_Ball.velocity = Vec3{4.3f, 0, 0};
  Ball_Fly(0.01f);
  EXPECT_GT(g_Ball.velocity.x, 0.0f);
  g_Ball.velocity = Vec3{3.9f, 0, 0};
  Ball_Fly(0.01f);
  EXPECT_EQ(g_Ball.velocity.x, 0.0f);
}

// ---------------------------------------------------------------------------
// Landing calls, walls, home runs and two-base awards.

TEST_F(BallFlightTest, FirstLandingIsJudgedByThePredictionAtContact) {
  // Predicted foul, comes down fair after the curve: foul.
  Launch(Vec3{20, 0.5f, 20}, Vec3{5, -10, 5});
  g_Ball.landingWind = Vec3{-2, 0, 60};
  FlyToGround();
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_FOUL);
  EXPECT_EQ(g_Ball.foulBall, 1);

  // Predicted fair, comes down foul: in play, and a fair ball may not roll
  // foul inside the infield lines.
  std::memset(&g_Ball.foulBall, 0, sizeof(g_Ball.foulBall));
  g_Ball.touchedGround = 0;
  Launch(Vec3{-1, 0.5f, 20}, Vec3{-5, -10, 5});
  g_Ball.landingWind = Vec3{2, 0, 60};
  FlyToGround();
  EXPECT_EQ(g_Ball.phase, BALL_LOOSE);
  EXPECT_EQ(g_Ball.velocity.x, 0.0f);
  EXPECT_EQ(g_Derby.derbySwingResult, DERBY_IN_PARK);
}

TEST_F(BallFlightTest, HomeRunWhenTheBallDropsBehindTheWall) {
  Vec3 wall;
  Ballpark_FencePoint(45.0f, &wall);
  Launch(Vec3{wall.x + 5, wall.y + 3, wall.z + 5}, Vec3{30, -5, 30});
  g_Ball.pastWallLine = 1;
  g_Ball.wallPoint = wall;
  g_Ball.landingWind = Vec3{400, 0, 400};
  g_Game->runnersOn = 3;
  Ball_Fly(kDt);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_HOME_RUN);
  EXPECT_EQ(g_Flow.pitchResult, 6);
  EXPECT_EQ(g_Ball.visible, 0);
  EXPECT_EQ(g_Ball.velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(g_Ball.homeRunPoint.x, g_Ball.position.x);
  EXPECT_EQ(g_Ball.homeRunOffPole, 0);
}

TEST_F(BallFlightTest, BallLandingFairBeyondTheWallLineIsAHomeRun) {
  Vec3 wall;
  Ballpark_FencePoint(45.0f, &wall);
  // Never dropped out of sight (not visible), lands beyond the line.
  Launch(Vec3{wall.x + 5, 0.3f, wall.z + 5}, Vec3{10, -20, 10});
  g_Ball.pastWallLine = 1;
  g_Ball.visible = 0;
  g_Ball.wallPoint = wall;
  g_Ball.landingWind = Vec3{400, 0, 400};
  Ball_Fly(kDt);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_HOME_RUN);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
}

TEST_F(BallFlightTest, BallBouncingOutOfTheParkIsAGroundRuleDouble) {
  Vec3 wall;
  Ballpark_FencePoint(45.0f, &wall);
  g_Ball.phase = BALL_LOOSE;
  g_Ball.position = Vec3{wall.x + 3, 0.3f, wall.z + 3};
  g_Ball.previousPosition = g_Ball.position;
  g_Ball.velocity = Vec3{10, -20, 10};
  g_Ball.pastWallLine = 1;
  g_Ball.visible = 0;
  g_Ball.wallPoint = wall;
  Ball_Fly(kDt);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_BOUNCED_OUT);

  // Dropping out of sight behind the wall after a bounce: also two bases.
  g_Ball.phase = BALL_LOOSE;
  g_Ball.deadReason = 0;
  g_Ball.rolling = 0;
  g_Ball.visible = 1;
  g_Ball.position = Vec3{wall.x + 5, wall.y, wall.z + 5};
  g_Ball.velocity = Vec3{10, -5, 10};
  Ball_Fly(kDt);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_BOUNCED_OUT);
  EXPECT_EQ(g_Ball.visible, 0);
}

TEST_F(BallFlightTest, FlyLeavingTheParkFoulIsFoul) {
  const Vec3 wall{300.0f, 10.0f, -5.0f};  // crossed the wall line in foul ground
  Launch(Vec3{wall.x + 5, wall.y, wall.z - 5}, Vec3{30, -5, -3});
  g_Ball.pastWallLine = 1;
  g_Ball.wallPoint = wall;
  Ball_Fly(kDt);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_FOUL);
}

// Fair or foul off the wall is judged where the ball struck it, whatever
// side of the line the bounce sets it back on: straight out beside either
// foul line, low enough to miss the poles, a few feet either side.
TEST_F(BallFlightTest, BallOffTheWallIsJudgedWhereItStruck) {
  struct Case { float heading, side; int foul; };
  const Case cases[] = {
      {0.0f, -4.0f, 1}, {0.0f, -2.5f, 1}, {0.0f, -6.0f, 1}, {0.0f, 1.0f, 0}, {0.0f, 3.0f, 0},
      {90.0f, -4.0f, 1}, {90.0f, -2.5f, 1}, {90.0f, -6.0f, 1}, {90.0f, 1.0f, 0}, {90.0f, 3.0f, 0},
  };
  for (const Case& c : cases) {
    Vec3 wall;
    Ballpark_FencePoint(c.heading, &wall);
    float along = c.heading == 0.0f ? wall.z : wall.x;
    // Out along the line at `side` feet from it (negative: foul ground).
    auto at = [&](float d) {
      return c.heading == 0.0f ? Vec3{c.side, 4.0f, d} : Vec3{d, 4.0f, c.side};
    };
    Vec3 out = at(along + 3.0f);
    Launch(out, c.heading == 0.0f ? Vec3{0, -5, 90} : Vec3{90, -5, 0});
    g_Ball.previousPosition = at(along - 3.0f);
    g_Ball.foulBall = 0;
    g_Ball.deadReason = 0;
    ASSERT_EQ(Ballpark_WallCross(out.x, out.y, out.z), 0) << c.heading << " " << c.side;
    Ball_HitWall();
    EXPECT_EQ(g_Ball.foulBall, c.foul) << c.heading << " " << c.side << " back at " << g_Ball.position.x << ","
                                       << g_Ball.position.z;
  }
}

TEST_F(BallFlightTest, BallOffTheWallComesBackIntoPlay) {
  float fence = Ballpark_FenceDistance(45.0f);
  float in = (fence - 2.0f) / std::sqrt(2.0f), out = (fence + 1.0f) / std::sqrt(2.0f);
  Launch(Vec3{out, 2.0f, out}, Vec3{60, -5, 60});
  g_Ball.previousPosition = Vec3{in, 2.2f, in};
  ASSERT_EQ(Ballpark_WallCross(out, 2.0f, out), 0);
  Ball_HitWall();
  EXPECT_EQ(g_Ball.phase, BALL_LOOSE);
  EXPECT_EQ(g_Ball.hitWall, 1);
  EXPECT_EQ(g_CatchPoint.insideWalls, 0);
  // Heading back toward the infield.
  EXPECT_LT(g_Ball.velocity.x + g_Ball.velocity.z, 0.0f);
  EXPECT_GT(g_Ball.spin.x, 0.0f);
}

TEST_F(BallFlightTest, HomeRunThrowBackOnlyForTheVisitorsInANormalGame) {
  struct Case { int stadium, battingSide, offPole, gameType; float timer; };
  const Case cases[] = {
      {19, 1, 0, 0, 1.0f},  // always thrown back in this stadium
      {19, 0, 0, 0, 0.0f},  // the home team's home run
      {19, 1, 1, 0, 0.0f},  // off the pole
      {19, 1, 0, 1, 0.0f},  // derby
  };
  for (const Case& c : cases) {
    g_Game->park.stadiumIndex = c.stadium;
    g_Game->battingSide = c.battingSide;
    g_Game->gameType = c.gameType;
    g_Ball.throwBackTimer = 0.0f;
    g_Ball.phase = BALL_IN_FLIGHT;
    Ball_AwardHomeRun(c.offPole);
    EXPECT_FLOAT_EQ(g_Ball.throwBackTimer, c.timer) << c.battingSide << c.offPole << c.gameType;
    EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_HOME_RUN);
    EXPECT_EQ(g_Ball.homeRunOffPole, c.offPole);
    EXPECT_EQ(g_Derby.derbySwingResult, DERBY_HOME_RUN);
  }
  // Elsewhere about one home run in five is thrown back.
  g_Game->park.stadiumIndex = 3;
  g_Game->battingSide = 1;
  g_Game->gameType = 0;
  int thrown = 0;
  for (int n = 0; n < 1000; n++) {
    g_Ball.throwBackTimer = 0.0f;
    Ball_AwardHomeRun(0);
    thrown += g_Ball.throwBackTimer > 0.0f;
  }
  EXPECT_GT(thrown, 140);
  EXPECT_LT(thrown, 260);
}

TEST_F(BallFlightTest, ThrownBallKeepsItsSpeedOnTheGround) {
  g_Ball.phase = BALL_THROWN;
  g_Ball.position = Vec3{50, 0.3f, 50};
  g_Ball.velocity = Vec3{40, -20, 0};
  Ball_Fly(kDt);
  EXPECT_FLOAT_EQ(g_Ball.velocity.x, 40.0f);
  g_Ball.rolling = 1;
  Ball_Fly(kDt);
  EXPECT_FLOAT_EQ(g_Ball.velocity.x, 40.0f);
}

// ---------------------------------------------------------------------------
// Catches.

class BallCatchTest : public BallFlightTest {
 protected:
  // Fielder 7 at (200, 0, 200) facing home: the glove point 2.5 ft nearer.
  void SetUp() override {
    BallFlightTest::SetUp();
    PlaceActor(7, Vec3{200, 0, 200}, 225.0f, 0);
    glove_ = Vec3{200 - 2.5f / std::sqrt(2.0f), 0, 200 - 2.5f / std::sqrt(2.0f)};
    g_Runners[0].active = 1;
    // The play has run for a while and every fielder was ready just now.
    Fielder_ResetForPitch(g_Game);
    g_FielderAi.playTimer = 2.0f;
  }
  // A ball at (glove + off along x, height y), moving slowly along z.
  void BallAt(float offX, float y, int phase = BALL_IN_FLIGHT) {
    g_Ball.phase = phase;
    g_Ball.position = Vec3{glove_.x + offX, y, glove_.z};
    g_Ball.previousPosition = Vec3{glove_.x + offX, y, glove_.z - 0.5f};
    g_Ball.velocity = Vec3{0, -5, 15};
  }
  Vec3 glove_;
};

TEST_F(BallCatchTest, ReachAndHeightWindow) {
  struct Case { int task; float off, y; int expected; };
  const Case cases[] = {
      {0, 4.9f, 5.0f, BALL_CATCH_CAUGHT},    // inside the catch radius
      {0, 5.1f, 5.0f, BALL_CATCH_MISSED},    // just outside
      {0, 0.0f, 7.5f, BALL_CATCH_MISSED},    // over his head
      {139, 2.4f, 5.0f, BALL_CATCH_CAUGHT},  // leap: half the radius, 3-7 ft up
      {139, 2.6f, 5.0f, BALL_CATCH_MISSED},
      {139, 0.0f, 2.0f, BALL_CATCH_MISSED},  // too low for a leap
      {139, 0.0f, 7.5f, BALL_CATCH_MISSED},
  };
  for (const Case& c : cases) {
    g_Actors[7].task = c.task;
    BallAt(c.off, c.y);
    EXPECT_EQ(Ball_CatchTest(7), c.expected) << "task " << c.task << " off " << c.off << " y " << c.y;
  }
  // A dive reaches from 1.5 ft ahead, only for balls up to 3.5 ft.
  g_Actors[7].task = TASK_DIVE;
  Vec3 diveGlove{200 - 1.5f / std::sqrt(2.0f), 0, 200 - 1.5f / std::sqrt(2.0f)};
  g_Ball.position = Vec3{diveGlove.x + 4.9f, 3.0f, diveGlove.z};
  g_Ball.previousPosition = g_Ball.position;
  EXPECT_EQ(Ball_CatchTest(7), BALL_CATCH_CAUGHT);
  g_Ball.position.y = 4.0f;
  g_Ball.previousPosition = g_Ball.position;
  EXPECT_EQ(Ball_CatchTest(7), BALL_CATCH_MISSED);
}

TEST_F(BallCatchTest, FastBallIsCaughtAnywhereAlongItsStep) {
  // In one step the ball goes from 20 ft short of the glove to 20 ft past it.
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.previousPosition = Vec3{glove_.x - 20, 4, glove_.z + 1};
  g_Ball.position = Vec3{glove_.x + 20, 4, glove_.z + 1};
  g_Ball.velocity = Vec3{1200, 0, 0};
  EXPECT_EQ(Ball_CatchTest(7), BALL_CATCH_CAUGHT);
  // The same path 6 ft to the side is out of reach.
  g_Ball.previousPosition.z = g_Ball.position.z = glove_.z + 6;
  EXPECT_EQ(Ball_CatchTest(7), BALL_CATCH_MISSED);
}

TEST_F(BallCatchTest, CaughtFlyIsAnOutAndTheBallIsHeld) {
  BallAt(1.0f, 5.0f);
  Ball_CheckCatches();
  EXPECT_EQ(g_Ball.holder, 7);
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  EXPECT_EQ(g_Ball.fielded, 1);
  EXPECT_EQ(g_Ball.released, 0);
  EXPECT_EQ(g_Runners[0].active, 0);  // the batter-runner is out
  EXPECT_EQ(g_Actors[7].nextTask, TASK_CATCH_CHEST);

  // With the infield fly called, the catch makes no second out.
  g_Runners[0].active = 1;
  g_Ball.holder = -1;
  g_Ball.infieldFlyCalled = 1;
  BallAt(1.0f, 5.0f);
  Ball_CheckCatches();
  EXPECT_EQ(g_Ball.holder, 7);
  EXPECT_EQ(g_Runners[0].active, 1);
}

TEST_F(BallCatchTest, CaughtFoulKeepsTheDeadPhaseAndBallsTooHighAreIgnored) {
  BallAt(1.0f, 5.0f, BALL_DEAD);
  g_Ball.foulBall = 1;
  Ball_CheckCatches();
  EXPECT_EQ(g_Ball.holder, 7);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);

  g_Ball.holder = -1;
  g_Ball.foulBall = 0;
  BallAt(1.0f, 5.0f, BALL_DEAD);  // a dead ball that is no foul
  Ball_CheckCatches();
  EXPECT_EQ(g_Ball.holder, -1);
  BallAt(1.0f, 5.0f, BALL_THROWN);
  Ball_CheckCatches();
  EXPECT_EQ(g_Ball.holder, -1);
}

// ---------------------------------------------------------------------------
// Bobbles and fielding errors.

TEST_F(BallCatchTest, BobbleChargesAnErrorAndKeepsTheFielderBusy) {
  g_Game->errorFactor = 100.0f;
  BallAt(1.0f, 0.3f, BALL_LOOSE);
  g_Ball.velocity = Vec3{0, 0, 40};
  EXPECT_EQ(Ball_CatchTest(7), BALL_CATCH_BOBBLED);
  EXPECT_EQ(g_Ball.errorKind, BALL_ERROR_FIELDING);
  EXPECT_EQ(g_Ball.errorEvent, 30);
  EXPECT_EQ(g_Ball.errorActor, 7);
  EXPECT_EQ(g_Ball.errorCategory, 1);  // an outfielder on a ground ball
  EXPECT_EQ(g_Ball.deflected, 1);
  EXPECT_FLOAT_EQ(players_[7].busyUntil, 101.0f);
  float speed = std::hypot(g_Ball.velocity.x, g_Ball.velocity.z);
  EXPECT_GE(speed, 0.05f * 40 - 1e-3f);
  EXPECT_LE(speed, 0.30f * 40 + 1e-3f);

  // For the next second every test within reach is a bobble, even with no
  // error chance at all; afterwards he catches it.
  g_Game->errorFactor = 0.0f;
  g_Clock.gameTime = 100.9f;
  BallAt(1.0f, 0.3f, BALL_LOOSE);
  EXPECT_EQ(Ball_CatchTest(7), BALL_CATCH_BOBBLED);
  g_Clock.gameTime = 101.1f;
  EXPECT_EQ(Ball_CatchTest(7), BALL_CATCH_CAUGHT);
}

TEST_F(BallCatchTest, ErrorCategoriesAndConditions) {
  struct Case { int phase; float x, z; int fielder; int category; };
  const Case cases[] = {
      {BALL_IN_FLIGHT, 200, 200, 7, 0},   // fly in fair ground
      {BALL_IN_FLIGHT, -20, 100, 3, 3},   // fly behind a foul line
      {BALL_LOOSE, 60, 60, 5, 2},         // infielder on a ground ball
  };
  g_Game->errorFactor = 100.0f;
  for (const Case& c : cases) {
    PlaceActor(c.fielder, Vec3{c.x, 0, c.z}, 0.0f, 0);
    g_Ball.errorKind = 0;
    g_Ball.phase = c.phase;
    g_Ball.position = Vec3{c.x, 2, c.z + 2.5f};
    g_Ball.previousPosition = g_Ball.position;
    g_Ball.velocity = Vec3{0, -5, 30};
    EXPECT_EQ(Ball_FieldingErrorTest(c.fielder), 1);
    EXPECT_EQ(g_Ball.errorCategory, c.category);
  }
  // No error when errors are off, on a slow ball, a fielded ball, or for a
  // perfect fielder.
  auto noError = [&](void (*prepare)(PlayerRecord*)) {
    players_[5].busyUntil = 0;
    players_[5].gameDefense[1] = 0.0f;
    g_Ball.errorKind = 0;
    g_Ball.fielded = 0;
    g_Game->errorsOn = 1;
    g_Ball.velocity = Vec3{0, 0, 30};
    prepare(&players_[5]);
    return Ball_FieldingErrorTest(5) == 0;
  };
  EXPECT_TRUE(noError([](PlayerRecord*) { g_Game->errorsOn = 0; }));
  EXPECT_TRUE(noError([](PlayerRecord*) { g_Ball.velocity = Vec3{4, 0, 5}; }));
  EXPECT_TRUE(noError([](PlayerRecord*) { g_Ball.fielded = 1; }));
  EXPECT_TRUE(noError([](PlayerRecord* p) { p->gameDefense[1] = 1.0f; }));
  EXPECT_FALSE(noError([](PlayerRecord*) {}));
}

TEST_F(BallCatchTest, DivingBobbleIsNoError) {
  g_Game->errorFactor = 100.0f;
  g_Actors[7].task = TASK_DIVE;
  g_Ball.phase = BALL_LOOSE;
  g_Ball.velocity = Vec3{0, 0, 40};
  EXPECT_EQ(Ball_FieldingErrorTest(7), 1);
  EXPECT_EQ(g_Ball.errorKind, BALL_ERROR_NONE);
  EXPECT_EQ(g_Ball.deflected, 1);
}

// ---------------------------------------------------------------------------
// Force and tag outs.

TEST_F(BallFlightTest, ForceAndTagOuts) {
  // The shortstop holds the ball on second base.
  Vec3 second = Actor_BasePoint(2);
  PlaceActor(5, second, 0.0f, 0);
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = 5;
  // Runner from first forced to second, halfway there: out.
  g_Runners[1] = RunnerRecord{};
  g_Runners[1].active = 1;
  g_Runners[1].forcedBase = 2;
  PlaceActor(10, Vec3{60, 0, 60}, 0.0f, 0);
  // Runner forced to third: not out on second.
  g_Runners[2].active = 1;
  g_Runners[2].forcedBase = 3;
  PlaceActor(11, Vec3{20, 0, 110}, 0.0f, 0);
  EXPECT_EQ(Ball_CheckPutOut(), 1);
  EXPECT_EQ(g_Runners[1].active, 0);
  EXPECT_EQ(g_Runners[2].active, 1);
  EXPECT_EQ(Ball_CheckPutOut(), 0);

  // A tag off the base: 3 ft standing, 7.2 ft sliding.
  PlaceActor(5, Vec3{100, 0, 100}, 0.0f, 0);
  struct Case { float gap; int task; int out; };
  const Case cases[] = {{2.9f, 0, 1}, {3.2f, 0, 0}, {7.0f, 201, 1}, {7.0f, 202, 1}, {7.5f, 202, 0}};
  for (const Case& c : cases) {
    g_Runners[3].active = 1;
    PlaceActor(12, Vec3{100 + c.gap, 0, 100}, 0.0f, c.task);
    EXPECT_EQ(Ball_CheckPutOut(), c.out) << c.gap << " task " << c.task;
    EXPECT_EQ(g_Runners[3].active, c.out ? 0 : 1);
    g_Runners[3].active = 0;
  }

  // Only during the pitch.
  g_Runners[3].active = 1;
  PlaceActor(12, Vec3{101, 0, 100}, 0.0f, 0);
  g_Game->playState = PS_POST_PITCH;
  EXPECT_EQ(Ball_CheckPutOut(), 0);
}

TEST_F(BallFlightTest, BadInputDoesNotCrash) {
  EXPECT_EQ(Ball_CatchTest(-1), BALL_CATCH_MISSED);
  EXPECT_EQ(Ball_CatchTest(99), BALL_CATCH_MISSED);
  Ball_Catch(-5);
  g_Ball.holder = 42;
  EXPECT_EQ(Ball_CheckPutOut(), 0);
  g_Actors[3].player = nullptr;
  g_Ball.velocity = Vec3{0, 0, 50};
  g_Game->errorFactor = 100.0f;
  EXPECT_EQ(Ball_FieldingErrorTest(3), 0);
  g_Ball.phase = BALL_LOOSE;
  Ball_Fly(-1.0f);
  EXPECT_TRUE(std::isfinite(g_Ball.position.x));
}

}  // namespace

// A high fly that strikes the left-field pole above the wall is a home run
// that no fan throws back; the same fly in centre field over a low wall is
// no pole ball.
TEST_F(BallFlightTest, FlyStrikingThePoleAboveTheWallIsAHomeRunOffThePole) {
  struct Case {
    float heading;
    int offPole;
  } cases[] = {{89.8f, 1}, {45.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    Vec3 wall;
    Ballpark_FencePoint(c.heading, &wall);
    float r = c.heading * 3.14159265f / 180.0f;
    float sx = std::sin(r), sz = std::cos(r);
    Launch(Vec3{wall.x - 12.0f * sx, 40.0f, wall.z - 12.0f * sz}, Vec3{90.0f * sx, 0.0f, 90.0f * sz});
    g_Ball.landingWind = Vec3{wall.x + 30.0f * sx, 0.0f, wall.z + 30.0f * sz};
    g_Ball.throwBackTimer = 0.0f;
    g_Game->park.stadiumIndex = 19;  // a park where every home run comes back
    g_Game->battingSide = 1;
    g_Ball.deflected = 1;  // straight flight, no curve
    for (int n = 0; n < 30 && g_Ball.phase == BALL_IN_FLIGHT; n++) Ball_Update();
    EXPECT_EQ(g_Ball.phase, BALL_DEAD);
    EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_HOME_RUN);
    EXPECT_EQ(g_Ball.homeRunOffPole, c.offPole);
    EXPECT_EQ(g_Ball.throwBackTimer > 0.0f, c.offPole == 0);
    g_Game->park.stadiumIndex = 0;
  }
}
