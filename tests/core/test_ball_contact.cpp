#include "core/game_reset.h"
#include "core/ball_contact.h"

#include <gtest/gtest.h>

#include "hud/api/hud.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/ball.h"
#include "ai/runner.h"
#include "core/ball_pitch.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/tuning.h"
#include "platform/debug.h"

namespace {

// The mound-to-plate diagonal: the ball at (s, height, s).
constexpr float kMound = 42.78f;
constexpr float kFlight = 0.45f;

void CaptureTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

class BallContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), 0);
    std::memset(g_Game, 0, sizeof(GameState));
    GameReset_All();
    g_Game->battingSide = 1;
    g_Game->battingTeam = &g_Game->teams[1];
    g_Game->fieldingTeam = &g_Game->teams[0];
    g_Game->battingTeam->humanControl = 1;
    g_Game->park.hitsFactor = 1.0f;
    g_Game->park.doublesFactor = 1.0f;
    g_Game->park.triplesFactor = 1.0f;
    g_Game->park.homeRunsFactor = 1.0f;
    g_Game->park.walksFactor = 1.0f;
    g_Game->park.strikeoutsFactor = 1.0f;
    Tuning_SetDefaults(&g_Tuning[0], TUNING_ROOKIE);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_ROOKIE);
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    std::memset(&g_PitchInput, 0, sizeof(g_PitchInput));
    std::memset(&g_PBSwing, 0, sizeof(g_PBSwing));
    g_PBSwing.swingRow = 1;
    g_PBSwing.swingDirection = 2;  // no shift along the bat
    g_PBSwing.guessedPitchType = PB_NO_PITCH_GUESS;
    g_PBSwing.pitchType = 1;
    g_PBSwing.locationY = 3.0f;
    g_PBSwing.handIndex = 1;
    SetLeagueRates(g_PBSwing.batterRates);
    SetLeagueRates(g_PBSwing.pitcherRates);
    PB_SetContactPlan(0.0f, 0, 0);
    g_Flow.pitchResult = -1;
    g_Clock.gameTime = 100.0f;
    Ball_SetContactTime(-1.0f);
    Random_SetSeed(0, 12345);
    StraightPitch(g_Clock.gameTime, 3.0f);
  }
  void TearDown() override {
    Debug_SetSink(nullptr, nullptr);
    Game_FreeRecord();
    GameReset_All();
  }

  // Exactly the league values the contact result assumes for an average player.
  static void SetLeagueRates(float* r) {
    std::memset(r, 0, sizeof(float) * PB_RATES);
    r[PB_RATE_AB] = 1000.0f;
    r[PB_RATE_K] = 172.0f;
    r[PB_RATE_W] = 1000.0f * 0.262f - 172.0f + 0.262f * (1000.0f * 0.262f - 172.0f) / (1.0f - 0.262f);
    r[PB_RATE_H] = 0.33f * (1000.0f - 172.0f);
    r[PB_RATE_2B] = r[PB_RATE_H] * 28.0f / 147.0f;
    r[PB_RATE_3B] = r[PB_RATE_H] * 2.0f / 147.0f;
    r[PB_RATE_HR] = r[PB_RATE_H] * 17.0f / 147.0f;
  }

  // A pitch released at `release` flying down the centre line at `height`,
  // over the plate at release + kFlight.
  static void StraightPitch(float release, float height) {
    float* c = g_Ball.pitchCurve;
    for (int i = 0; i < 4; ++i) {
      float s = kMound * (1.0f - i / 3.0f);
      c[i] = s;
      c[4 + i] = height;
      c[8 + i] = s;
    }
    c[12] = kFlight;
    g_Ball.releaseClock = release;
    g_Ball.plateRatio = 1.2f;
  }

  // A ball that hangs at one point for the whole pitch.
  static void StillBall(float x, float z) {
    float* c = g_Ball.pitchCurve;
    for (int i = 0; i < 4; ++i) {
      c[i] = x;
      c[4 + i] = 3.0f;
      c[8 + i] = z;
    }
    c[12] = 10.0f;
    g_Ball.plateRatio = 1.0f;
  }
};

// ---- Bat geometry -------------------------------------------------------

TEST(BallBatGeometry, SwingAngleHoldsThenSweepsThenStays) {
  struct Case {
    float t, angle;
  } cases[] = {{-1.0f, 90.0f}, {0.0f, 90.0f},     {0.1f, 90.0f},    {0.1666667f, 0.0f},
               {0.2f, -45.0f}, {0.2333333f, -90.0f}, {0.5f, -90.0f}, {NAN, 90.0f}};
  for (const Case& c : cases) EXPECT_NEAR(Ball_SwingAngle(c.t), c.angle, 0.01f) << "t " << c.t;
}

TEST(BallBatGeometry, HeadingSweepsFromCatcherAcrossPlateToPitcher) {
  struct Case {
    float angle;
    int first;
    float heading;
  } cases[] = {{90.0f, 0, 225.0f}, {0.0f, 0, 315.0f}, {-90.0f, 0, 45.0f},
               {90.0f, 1, 225.0f}, {0.0f, 1, 135.0f}, {-90.0f, 1, 45.0f}};
  for (const Case& c : cases) {
    float h = Ball_BatHeading(c.angle, c.first);
    EXPECT_NEAR(h, c.heading, 1e-3f) << c.angle << " side " << c.first;
    EXPECT_GE(h, 0.0f);
    EXPECT_LT(h, 360.0f);
  }
}

TEST(BallBatGeometry, PivotsMirrorThreeFeetFromPlate) {
  Vec3 third = Ball_BatPivot(0), first = Ball_BatPivot(1);
  EXPECT_FLOAT_EQ(third.x, 2.1213203f);
  EXPECT_FLOAT_EQ(third.z, -2.1213203f);
  EXPECT_FLOAT_EQ(first.x, -third.x);
  EXPECT_FLOAT_EQ(first.z, -third.z);
  EXPECT_NEAR(std::sqrt(third.x * third.x + third.z * third.z), 3.0f, 1e-5f);
}

TEST_F(BallContactTest, SweepPutsCentreLineAtSweetSpotWhenBatIsSquare) {
  // Bat square (angle 0) at now + 0.1666667; the ball at the plate then.
  float now = g_Clock.gameTime;
  StraightPitch(now + 0.1666667f - kFlight, 3.0f);
  Vec3 pivot = Ball_BatPivot(0);
  float across = 9.0f, along = 9.0f;
  Ball_BatSweep(now + 0.1666667f, &pivot, &across, &along);
  EXPECT_NEAR(along, 3.0f, 1e-3f);
  EXPECT_NEAR(across, 0.0f, 1e-3f);
  Ball_BatSweep(now + 0.1666667f, &pivot, nullptr, nullptr);  // null outs are fine
}

// ---- The contact search -------------------------------------------------

TEST_F(BallContactTest, OnTimeSwingConvergesOntoTheBatLine) {
  float now = g_Clock.gameTime;
  // Release times around an on-time swing, for both sides of the plate.
  for (int first = 0; first <= 1; ++first) {
    for (float lead : {-0.03f, 0.0f, 0.03f}) {
      g_PitchInput.batterOnFirstSide = first;
      StraightPitch(now + 0.1666667f + lead - kFlight, 3.0f);
      float angle = 0, distance = 0, ct = -5.0f;
      BallBatContact(&angle, &distance, &ct);
      ASSERT_GE(ct, now + 0.1f);
      ASSERT_LE(ct, now + 0.2333333f);
      EXPECT_FLOAT_EQ(Ball_GetContactTime(), ct);
      Vec3 pivot = Ball_BatPivot(first);
      float across = 0, along = 0;
      Ball_BatSweep(ct, &pivot, &across, &along);
      EXPECT_LE(std::fabs(across), 0.1666667f);
      EXPECT_GE(along, 0.0f);
      EXPECT_FLOAT_EQ(distance, along);
      float a = Ball_SwingAngle(ct - now);
      EXPECT_FLOAT_EQ(angle, first ? -a : a);
      // The centre line lies 3 ft from the pivot, so the bat meets it at 3 / cos(angle).
      EXPECT_NEAR(distance, 3.0f / std::cos(a * 3.14159265f / 180.0f), 0.35f)
          << "lead " << lead << " side " << first;
    }
  }
}

TEST_F(BallContactTest, LateAndEarlySwingsMissByAThousandFeet) {
  float now = g_Clock.gameTime;
  struct Case {
    float release;  // relative to now
    int first;
    float angle;
  } cases[] = {
      {-0.4f, 0, 90.0f},  {-0.4f, 1, -90.0f},  // ball behind the bat line at 0.1 s
      {0.5f, 0, -90.0f},  {0.5f, 1, 90.0f},    // ball still in front at the end
  };
  for (const Case& c : cases) {
    g_PitchInput.batterOnFirstSide = c.first;
    StraightPitch(now + c.release, 3.0f);
    Ball_SetContactTime(-1.0f);
    float angle = 0, distance = 0, ct = 77.0f;
    BallBatContact(&angle, &distance, &ct);
    EXPECT_FLOAT_EQ(angle, c.angle) << c.release << " side " << c.first;
    EXPECT_FLOAT_EQ(distance, 1000.0f);
    EXPECT_FLOAT_EQ(ct, 77.0f);  // not written
    EXPECT_FLOAT_EQ(Ball_GetContactTime(), -1.0f);
    EXPECT_EQ(Swing_ContactResult(g_Game, angle, distance), 0);
  }
}

TEST_F(BallContactTest, PitchAlreadyPastThePlateIsLate) {
  float now = g_Clock.gameTime;
  StraightPitch(now + 0.1666667f - kFlight, 3.0f);
  g_Ball.plateRatio = (now - g_Ball.releaseClock) / kFlight;  // past the plate right now
  float angle = 0, distance = 0;
  BallBatContact(&angle, &distance, nullptr);
  EXPECT_FLOAT_EQ(angle, 90.0f);
  EXPECT_FLOAT_EQ(distance, 1000.0f);
}

TEST_F(BallContactTest, SearchThatNeverFindsTheBallTracesAndUsesLastMidpoint) {
  // A ball hanging behind the pivot: the bat line passes it only behind the
  // batter, so every midpoint has the ball behind (along < 0).
  Vec3 p = Ball_BatPivot(0);
  StillBall(p.x + 1.4142136f, p.z - 1.4142136f);
  g_Ball.releaseClock = g_Clock.gameTime;
  std::string trace;
  Debug_SetSink(CaptureTrace, &trace);
  Debug_SetEnabled(1);
  float angle = 0, distance = 0, ct = -1;
  BallBatContact(&angle, &distance, &ct);
  Debug_SetEnabled(0);
  EXPECT_NE(trace.find("CRITICAL ERROR!  in BallBatContact\n"), std::string::npos);
  // Every round goes toward the late-half threshold of 0.2166667 s.
  EXPECT_NEAR(ct - g_Clock.gameTime, 0.2166667f, 1e-3f);
  EXPECT_LT(distance, 0.0f);
}

// ---- Contact result -----------------------------------------------------

TEST_F(BallContactTest, GeometryMissesWhateverTheDraws) {
  struct Case {
    const char* what;
    float distance;
    int row;
    float x, y;
  } cases[] = {
      {"beyond the bat end", 3.0f + 3.6f, 1, 0.0f, 3.0f},
      {"inside the handle", 3.0f - 3.6f, 1, 0.0f, 3.0f},
      {"swing far above", 3.0f, 0, 0.0f, 1.6f},
      {"two zone units wide", 3.0f, 1, 1.0f, 3.0f},
      {"two zone units high", 3.0f, 1, 0.0f, 3.0f + 2.001f / 1.4117647f},
  };
  for (const Case& c : cases) {
    g_PBSwing.swingRow = c.row;
    g_PBSwing.locationX = c.x;
    g_PBSwing.locationY = c.y;
    for (int i = 0; i < 50; ++i) {
      ASSERT_EQ(Swing_ContactResult(g_Game, 0.0f, c.distance), 0) << c.what;
      float spray = 1, air = 0;
      int result = 1, airFlag = 1;
      PB_GetContactPlan(&spray, &result, &airFlag);
      (void)air;
      EXPECT_EQ(result, 0);
      EXPECT_EQ(airFlag, 0);
      EXPECT_FLOAT_EQ(spray, 0.0f);
    }
  }
}

TEST_F(BallContactTest, SwingDirectionShiftsTheContactAlongTheBat) {
  // Rookie bat: 3.5 ft either side of the sweet spot; the side shift is 1 ft.
  struct Case {
    int direction;
    int hits;
  } cases[] = {{0, 1}, {1, 0}, {2, 0}};
  for (const Case& c : cases) {
    g_PBSwing.swingDirection = c.direction;
    for (int i = 0; i < 20; ++i)
      ASSERT_EQ(Swing_ContactResult(g_Game, 0.0f, 3.0f + 3.8f) >= 3, c.hits == 1)
          << "direction " << c.direction;
  }
}

TEST_F(BallContactTest, ZoneEdgeMissesEvenWithMostGenerousTuning) {
  TuningRecord& t = g_Tuning[1];
  t.baseContact = 100.0f;
  t.batMaxLength = t.batMaxGoodLength = 100.0f;
  t.batMaxHeightZones = t.batMaxGoodHeightZones = 100.0f;
  g_PBSwing.locationX = 1.0f;  // exactly 2 zone units
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Swing_ContactResult(g_Game, 0.0f, 3.0f), 0);
  g_PBSwing.locationX = 0.99f;
  int inPlay = 0;
  for (int i = 0; i < 50; ++i) inPlay += Swing_ContactResult(g_Game, 0.0f, 3.0f) >= 3;
  EXPECT_EQ(inPlay, 50);
}

TEST_F(BallContactTest, SprayHeadingFollowsBatAngle) {
  for (float angle : {-60.0f, 0.0f, 45.0f}) {
    for (int i = 0; i < 20; ++i) {
      Swing_ContactResult(g_Game, angle, 3.0f);
      float spray = 0;
      PB_GetContactPlan(&spray, nullptr, nullptr);
      int result = 0;
      PB_GetContactPlan(nullptr, &result, nullptr);
      if (result == 0) continue;  // a miss clears the heading
      EXPECT_GE(spray, 45.0f - angle - 2.5f);
      EXPECT_LE(spray, 45.0f - angle + 2.5f);
    }
  }
}

TEST_F(BallContactTest, ComputerBattingSideKeepsItsPlan) {
  struct Case {
    int human, cpuBats;
  } cases[] = {{0, 0}, {1, 1}};
  for (const Case& c : cases) {
    g_Game->battingTeam->humanControl = c.human;
    g_Game->battingTeam->controlSettings[CTRL_CPU_BATS] = c.cpuBats;
    PB_SetContactPlan(0.0f, 7, 1);
    // Even a hopeless swing keeps the planned fly out.
    EXPECT_EQ(Swing_ContactResult(g_Game, 0.0f, 1000.0f), 7);
    float spray = 0;
    int result = 0, air = 0;
    PB_GetContactPlan(&spray, &result, &air);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(air, 1);
    EXPECT_NEAR(spray, 45.0f, 2.5f);
  }
}

// A hard tuning and a pitch off the middle, so swings miss, foul and hit.
void MidContact() {
  Tuning_SetDefaults(&g_Tuning[1], TUNING_MVP);
  g_PBSwing.locationX = 0.8f;
}

// Histogram of results 0-9 over n swings at the sweet spot.
std::vector<int> Histogram(int n) {
  std::vector<int> h(10, 0);
  for (int i = 0; i < n; ++i) {
    int r = Swing_ContactResult(g_Game, 0.0f, 3.0f);
    EXPECT_TRUE(r == 0 || (r >= 2 && r <= 9)) << r;
    if (r >= 0 && r <= 9) ++h[r];
  }
  return h;
}

TEST_F(BallContactTest, SwingGivesEveryKindOfOutcome) {
  MidContact();
  std::vector<int> h = Histogram(3000);
  EXPECT_GT(h[0], 0);  // miss
  EXPECT_GT(h[2], 0);  // foul
  EXPECT_GT(h[3], h[4]);  // singles outnumber doubles
  for (int r = 3; r <= 8; ++r) EXPECT_GT(h[r], 0) << r;
}

TEST_F(BallContactTest, EmptyProfilesPlayAsLeagueAverage) {
  // Profiles without at-bats or hits would divide by zero; they stand for a
  // league-average player instead, draw for draw.
  MidContact();
  Random_SetSeed(0, 777);
  std::vector<int> league = Histogram(2000);
  struct Case {
    const char* what;
    float batAb, batH, pitAb, pitH;
  } cases[] = {
      {"both empty", 0, 0, 0, 0},
      {"batter empty", 0, 0, -1, -1},
      {"pitcher empty", -1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SetLeagueRates(g_PBSwing.batterRates);
    SetLeagueRates(g_PBSwing.pitcherRates);
    if (c.batAb == 0) std::memset(g_PBSwing.batterRates, 0, sizeof(g_PBSwing.batterRates));
    if (c.pitAb == 0) std::memset(g_PBSwing.pitcherRates, 0, sizeof(g_PBSwing.pitcherRates));
    Random_SetSeed(0, 777);
    std::vector<int> empty = Histogram(2000);
    EXPECT_GT(empty[3] + empty[7] + empty[8], 0) << c.what;
    for (int r = 0; r < 10; ++r) EXPECT_NEAR(empty[r], league[r], 40) << c.what << " result " << r;
  }
}

TEST_F(BallContactTest, HitlessAndStrikeoutOnlyProfilesStayDefined) {
  // At-bats all strikeouts (no balls in play to divide by) and no hits (no
  // shares of hits): an undefined hit chance would make every ball in play a
  // hit; the league values keep both hits and outs.
  float* bat = g_PBSwing.batterRates;
  std::memset(bat, 0, sizeof(g_PBSwing.batterRates));
  bat[PB_RATE_AB] = 50.0f;
  bat[PB_RATE_K] = 50.0f;
  std::vector<int> h = Histogram(2000);
  EXPECT_GT(h[3] + h[4] + h[5] + h[6], 0);
  EXPECT_GT(h[7] + h[8] + h[9], 0);
}

// ---- Foul at contact ---------------------------------------------------

TEST(BallFoulAtContact, BackwardShortOrOutOfParkBallsAreFoul) {
  struct Case {
    float heading, hang;
    int inPark;
    float beyond;
    int bunt, foul;
  } cases[] = {
      {200.0f, 0.5f, 1, -100.0f, 0, 1},  // backward, short hang
      {200.0f, 3.0f, 0, 10.0f, 0, 1},    // backward, out over the stands
      {200.0f, 3.0f, 1, -100.0f, 0, 0},  // backward but lands inside: judged at landing
      {200.0f, 3.0f, 0, 5.0f, 0, 0},     // only just beyond the fence
      {120.0f, 0.5f, 1, 0.0f, 0, 0},     // bounds are open
      {330.0f, 0.5f, 1, 0.0f, 0, 0},
      {120.01f, 0.5f, 1, 0.0f, 0, 1},
      {329.9f, 0.5f, 1, 0.0f, 0, 1},
      {45.0f, 0.5f, 1, 0.0f, 0, 0},      // fair territory
      {350.0f, 0.5f, 1, 0.0f, 0, 0},
      {200.0f, 0.5f, 1, 0.0f, 1, 0},     // a bunt is never foul at contact
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ball_IsFoulAtContact(c.heading, c.hang, c.inPark, c.beyond, c.bunt), c.foul)
        << c.heading << " hang " << c.hang;
}

TEST_F(BallContactTest, FoulCallKillsTheBall) {
  g_Ball.phase = BALL_IN_FLIGHT;
  Ball_CallFoul();
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_FOUL);
  EXPECT_EQ(g_Ball.foulBall, 1);
  EXPECT_EQ(g_Flow.pitchResult, 2);
}

// ---- Launch ---------------------------------------------------------------

class BallLaunchTest : public BallContactTest {
 protected:
  // A launch whose velocity the caller has set (result 21 keeps it).
  void Launch(float vx, float vy, float vz) {
    g_Clock.frameStep = 0.033f;
    g_Ball.radius = 0.2f;
    g_Ball.phase = BALL_PITCHED;
    g_Ball.previousPosition = Vec3{1.0f, 0.05f, 1.0f};
    g_Ball.position = Vec3{0.5f, 3.0f, 0.5f};
    g_Ball.velocity = Vec3{vx, vy, vz};
    PB_SetContactPlan(45.0f, 21, 1);
    Ball_LaunchBattedBall();
  }
};

TEST_F(BallLaunchTest, ContactStartsTheFlightFromTheLastPosition) {
  g_Runners[2].stealing = 1;
  Launch(60.0f, 40.0f, 60.0f);
  EXPECT_EQ(g_Ball.phase, BALL_IN_FLIGHT);
  EXPECT_EQ(g_Ball.battedBall, 1);
  EXPECT_EQ(g_Ball.sizeLevel, BALL_SIZE_LARGE);
  EXPECT_FLOAT_EQ(g_Ball.contactTime, g_Clock.gameTime);
  EXPECT_FLOAT_EQ(g_Ball.infieldFlyDelay, 0.8f);
  EXPECT_EQ(g_Ball.holdRunnerAtThird, 1);
  EXPECT_EQ(g_Ball.foulAtContact, 0);
  EXPECT_EQ(g_Runners[2].stealing, 0);
  // From the previous position, raised to the radius, then one step.
  float dt = 0.033f;
  EXPECT_FLOAT_EQ(g_Ball.previousPosition.y, 0.2f);
  EXPECT_NEAR(g_Ball.position.x, 1.0f + 60.0f * dt, 1e-4f);
  EXPECT_NEAR(g_Ball.position.y, 0.2f + 40.0f * dt - 16.1f * dt * dt, 1e-4f);
  EXPECT_NEAR(g_Ball.velocity.y, 40.0f - 32.2f * dt, 1e-4f);
  EXPECT_GT(g_Ball.hangTimeLeft, 2.0f);
  EXPECT_NEAR(g_Ball.landingHeading, 45.0f, 0.5f);
}

// A fair ball in the air puts the landing-spot marker where it will come
// down; a foul at contact leaves it off.
TEST_F(BallLaunchTest, AFairFlyLightsTheLandingSpotMarker) {
  g_GroundMarkers[HUD_MARKER_LANDING] = GroundMarker{};
  Launch(60.0f, 40.0f, 60.0f);
  EXPECT_EQ(g_GroundMarkers[HUD_MARKER_LANDING].shown, 1);
  EXPECT_FLOAT_EQ(g_GroundMarkers[HUD_MARKER_LANDING].x, g_Ball.landingWind.x);
  EXPECT_FLOAT_EQ(g_GroundMarkers[HUD_MARKER_LANDING].z, g_Ball.landingWind.z);
  EXPECT_GT(g_GroundMarkers[HUD_MARKER_LANDING].z, 60.0f);

  std::memset(&g_Ball, 0, sizeof(g_Ball));
  g_GroundMarkers[HUD_MARKER_LANDING] = GroundMarker{};
  Launch(-30.0f, 5.0f, -30.0f);
  EXPECT_EQ(g_GroundMarkers[HUD_MARKER_LANDING].shown, 0);
}

TEST_F(BallLaunchTest, BackwardPopIsFoulAtContactUnlessBunted) {
  Launch(-30.0f, 5.0f, -30.0f);
  EXPECT_EQ(g_Ball.foulAtContact, 1);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.sizeLevel, BALL_SIZE_SMALL);
  EXPECT_EQ(g_Flow.pitchResult, 2);

  std::memset(&g_Ball, 0, sizeof(g_Ball));
  g_PitchInput.humanBunt = 1;
  Launch(-30.0f, 5.0f, -30.0f);
  EXPECT_EQ(g_Ball.foulAtContact, 0);
  EXPECT_EQ(g_Ball.phase, BALL_IN_FLIGHT);
}

TEST_F(BallLaunchTest, DerbyBallIsNeverFoulAtContact) {
  g_Game->gameType = 1;
  Launch(-30.0f, 5.0f, -30.0f);
  EXPECT_EQ(g_Ball.foulAtContact, 0);
  EXPECT_EQ(g_Ball.phase, BALL_IN_FLIGHT);
}

// ---- The swing test -----------------------------------------------------

TEST_F(BallContactTest, HumanSwingResolvesOnceThenContactsAfterItsTime) {
  float now = g_Clock.gameTime;
  StraightPitch(now + 0.1666667f - kFlight, 3.0f);
  g_PitchInput.swingStartTime = now;
  g_PitchInput.timeToPlate = 1.0f;
  g_Tuning[1].baseContact = 100.0f;  // the swing always puts the ball in play
  EXPECT_EQ(Ball_SwingTest(), 0);
  EXPECT_EQ(g_Ball.swingTested, 1);
  EXPECT_GE(g_Flow.pitchResult, 3);
  float ct = Ball_GetContactTime();
  ASSERT_GT(ct, now);
  // Not before the contact time, and not again resolved.
  g_Clock.gameTime = ct;
  EXPECT_EQ(Ball_SwingTest(), 0);
  g_Clock.gameTime = ct + 0.01f;
  g_PitchInput.checkSwing = 1;
  EXPECT_EQ(Ball_SwingTest(), 0);  // held back
  g_PitchInput.checkSwing = 0;
  EXPECT_EQ(Ball_SwingTest(), 1);
  EXPECT_FLOAT_EQ(Ball_GetContactTime(), ct);
}

TEST_F(BallContactTest, MissedSwingNeverContactsEvenWithAStaleTime) {
  float now = g_Clock.gameTime;
  StraightPitch(now - 0.4f, 3.0f);  // far too late
  Ball_SetContactTime(now - 5.0f);  // left from an earlier pitch
  g_PitchInput.swingStartTime = now;
  g_PitchInput.timeToPlate = 1.0f;
  EXPECT_EQ(Ball_SwingTest(), 0);
  EXPECT_EQ(g_Flow.pitchResult, 0);
  EXPECT_FLOAT_EQ(Ball_GetContactTime(), -1.0f);
  g_Clock.gameTime = now + 1.0f;
  EXPECT_EQ(Ball_SwingTest(), 0);
}

TEST_F(BallContactTest, ArrivalContactsForComputerBatterOnlyWithBothFlags) {
  g_Game->battingTeam->humanControl = 0;
  g_PitchInput.timeToPlate = 0.0f;
  struct Case {
    int decision, will, contact;
  } cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    g_Ball.arrivalTested = 0;
    g_PitchInput.contactFlag = 0;
    g_PBSwing.cpuSwingDecision = c.decision;
    g_PBSwing.cpuWillSwing = c.will;
    EXPECT_EQ(Ball_SwingTest(), c.contact);
    EXPECT_EQ(g_PitchInput.contactFlag, c.contact);
    EXPECT_EQ(g_Ball.arrivalTested, 1);
    EXPECT_EQ(Ball_SwingTest(), 0);  // the arrival is tested once
  }
}

TEST_F(BallContactTest, ArrivalWaitsForThePlate) {
  g_Game->battingTeam->humanControl = 0;
  g_PBSwing.cpuSwingDecision = 1;
  g_PBSwing.cpuWillSwing = 1;
  g_PitchInput.timeToPlate = 0.05f;
  EXPECT_EQ(Ball_SwingTest(), 0);
  EXPECT_EQ(g_Ball.arrivalTested, 0);
  g_PitchInput.timeToPlate = -0.01f;
  EXPECT_EQ(Ball_SwingTest(), 1);
}

}  // namespace
