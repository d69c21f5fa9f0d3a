/*
 * Drives the pitch from release to its end and compares the globals it leaves behind with values
 * worked out by hand. The fixture swaps in its own zeroed game record, puts the pitcher on the
 * mound and seeds random stream 0, so a test can predict the draws the pitch code will make. Tests
 * set g_PitchInput, g_PitchModel and g_Tuning first, then either release and step a pitch or jump
 * straight to its arrival or a hit batter. Results are read back from g_Ball, g_Flow, the HUD call
 * text, the runners and the actors' queued tasks. Since this state is global, tests that loop over
 * cases mostly call SetUp again for each one.
 */
#include "core/game_reset.h"
#include "core/ball_pitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/derby.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/pitch_bat.h"
#include "core/pitch_select.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "hud/api/hud.h"
#include "league/player.h"

namespace {

const float kDeg = 0.017453292f;
// Equal x and z put the mound on the diagonal, 42.78 * 1.41421 = 60.5 units from the origin, which
// is where a pitch with targetX 0 is aimed.
const Vec3 kMound = {42.78f, 0.0f, 42.78f};
const int32_t kSeed = 4242;

class BallPitchTest : public ::testing::Test {
 protected:
  // g_Game points here during a test, so tests read the count, the outs and the next play state
  // directly from this member.
  GameState game_;
  GameState* savedGame_ = nullptr;
  bool saved_ = false;

  void SetUp() override {
    // Some tests call SetUp again per case: keep the first record.
    if (!saved_) {
      // On a second SetUp call g_Game already points at game_. Saving it again would lose the
      // outer pointer, and TearDown would then leave g_Game pointing into a destroyed fixture.
      savedGame_ = g_Game;
      saved_ = true;
    }
    // The record is cleared and installed before GameReset_All, so the reset runs with g_Game on
    // this fixture's record. The globals are zeroed after the reset, so the values set below start
    // from zero whatever the reset wrote.
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    GameReset_All();
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    std::memset(&g_PitchInput, 0, sizeof(g_PitchInput));
    std::memset(&g_Flow, 0, sizeof(g_Flow));
    // A clock that doesn't start at zero separates absolute times from durations: plateTime must
    // come out as 10 + T, while pitchCurve[12] holds T alone.
    g_Clock.gameTime = 10.0f;
    g_Clock.frameStep = 1.0f / 60.0f;
    // Ratio 1 for both sides leaves the pitch speed unscaled at 132. A test that cares about the
    // side sets one entry itself.
    for (int s = 0; s < 2; s++)
      for (int t = 0; t < TUNING_PITCH_TYPES; t++) g_Tuning[s].pitchSpeedRatio[t] = 1.0f;
    Actor_SetAnchorPos(0, &kMound);
    Actor_SetNextTask(9, TASK_NONE, 0.0f);
    Actor_SetTask(9, TASK_NONE);
    g_Hud.callText.index = HUD_CALL_NONE;
    g_Ball.scale = 1.5f;
    g_Ball.radius = 1.5f * BALL_RADIUS_PER_SCALE;
    g_PitchInput.pitchType = PITCH_FASTBALL;
    g_PitchInput.speed = 132.0f;
    g_PitchInput.quality = 5;
    g_PitchInput.targetHeight = 2.5f;
    g_PitchModel = PitchModelState{};
    g_PitchModel.slot = -1;
    g_PitchModel.handIndex = 1;
    // Seeding comes last, so the first draw a test causes is the first of the sequence that Draw
    // predicts.
    Random_SetSeed(0, kSeed);
  }
  void TearDown() override {
    // The old pointer goes back before the reset, so nothing still refers to game_ when the
    // fixture is destroyed.
    g_Game = savedGame_;
    GameReset_All();
  }

  // The uniform draws the module will see, taken from the same seed.
  static float Draw(int n) {
    // n counts from zero: Draw(1) runs the loop twice and returns the second value. Seeding again
    // at the end rewinds the stream, so the code under test gets the same values from the start.
    Random_SetSeed(0, kSeed);
    float u = 0.0f;
    for (int i = 0; i <= n; i++) u = (float)Random_Uniform(0);
    Random_SetSeed(0, kSeed);
    return u;
  }

  // A pitch that arrives without contact, over the middle of the plate or
  // far above the zone.
  void Arrive(int calledBall) {
    g_PitchModel.x = 0.0f;
    // Height 12 is far above the zone and makes the call a ball; 3 is a strike. No pitch needs to
    // be released, because the call follows these model values.
    g_PitchModel.height = calledBall ? 12.0f : 3.0f;
    Ball_PitchReachesCatcher();
  }
};

// Rotates a break vector by the arm angle, measured from vertical toward positive lateral, and
// keeps its length. For example (0, 1) turned by 90 degrees becomes (1, 0).
void Turn(float* lat, float* vert, float armDeg) {
  // Length and angle are both taken before either output is written, since each result depends on
  // both inputs.
  float len = std::hypot(*lat, *vert);
  float a = std::atan2(*lat, *vert) + armDeg * kDeg;
  *lat = len * std::sin(a);
  *vert = len * std::cos(a);
}

// ---------------------------------------------------------------- release

TEST_F(BallPitchTest, ReleaseOffsetByDeliveryAndHand) {
  // The last two rows of valid deliveries check the left-hander's swap: delivery 2 from the
  // stretch is (1.3, 4.8, -4.4) for a right-hander and (-4.4, 4.8, 1.3) for a left-hander.
  struct Case { int delivery, stretch, left; float x, y, z; } cases[] = {
      {0, 0, 0, -3.0f, 7.5f, -3.75f},  {0, 1, 0, -3.9f, 7.5f, -5.8f},
      {1, 0, 0, -2.3f, 6.9f, -5.0f},   {1, 1, 0, -1.0f, 6.7f, -4.0f},
      {2, 0, 0, -0.1f, 4.1f, -4.45f},  {2, 1, 0, 1.3f, 4.8f, -4.4f},
      {3, 0, 0, 0.3f, 2.75f, -3.85f},  {3, 1, 0, -0.2f, 1.65f, -4.7f},
      {2, 1, 1, -4.4f, 4.8f, 1.3f},    // a left-hander swaps x and z
      {3, 0, 1, -3.85f, 2.75f, 0.3f},
      {7, 0, 0, -3.0f, 7.5f, -3.75f},  // a bad delivery throws overhand
      {-1, 1, 0, -3.9f, 7.5f, -5.8f},
  };
  for (const Case& c : cases) {
    Vec3 o = Ball_ReleaseOffset(c.delivery, c.stretch, c.left);
    EXPECT_FLOAT_EQ(o.x, c.x) << c.delivery << c.stretch << c.left;
    EXPECT_FLOAT_EQ(o.y, c.y);
    EXPECT_FLOAT_EQ(o.z, c.z);
  }
  EXPECT_FLOAT_EQ(Ball_ArmAngle(0), 10.0f);
  EXPECT_FLOAT_EQ(Ball_ArmAngle(1), 35.0f);
  EXPECT_FLOAT_EQ(Ball_ArmAngle(2), 65.0f);
  EXPECT_FLOAT_EQ(Ball_ArmAngle(3), 75.0f);
}

TEST_F(BallPitchTest, HandPositionIsAnchorPlusOffsetWithAbsoluteHeight) {
  // An anchor with a height of its own shows whether it leaks into the result. x is 40 - 1 = 39
  // and z is 41 - 4 = 37, but y must stay 6.7 and not become 9.7.
  Vec3 raised = {40.0f, 3.0f, 41.0f};
  Actor_SetAnchorPos(0, &raised);
  g_PitchInput.delivery = 1;
  g_PitchInput.fromStretch = 1;
  Ball_PlaceInPitcherHand();
  EXPECT_FLOAT_EQ(g_Ball.position.x, 39.0f);
  EXPECT_FLOAT_EQ(g_Ball.position.y, 6.7f);  // the anchor's height is not added
  EXPECT_FLOAT_EQ(g_Ball.position.z, 37.0f);
}

TEST_F(BallPitchTest, ReleaseSetsTimingAndRatio) {
  g_PitchInput.targetX = 1.0f;
  g_PitchInput.swingFlag = 1;
  g_PitchInput.contactFlag = 1;
  // The holder, the swing flags and the progress flags start out set, so the checks below prove
  // that the release clears them.
  g_Ball.holder = 0;
  g_Ball.swingTested = g_Ball.arrivalTested = g_Ball.plateReached = 1;
  g_Tuning[1].pitchSpeedRatio[PITCH_FASTBALL] = 0.5f;  // home bats: visitors pitch
  Ball_ReleasePitch();

  Vec3 p0 = {kMound.x - 3.0f, 7.5f, kMound.z - 3.75f};
  // targetX runs across the plate at 45 degrees to the world axes, so a target of 1 becomes x
  // +0.7071 and z -0.7071.
  Vec3 tgt = {0.7071068f, 2.5f, -0.7071068f};
  float d = std::hypot(tgt.x - p0.x, tgt.z - p0.z);
  float dist = std::sqrt(d * d + (tgt.y - p0.y) * (tgt.y - p0.y));
  // The halved ratio gives a speed of 66. With about 55.95 units from hand to target, T is about
  // 0.848 s.
  float T = dist / (132.0f * 0.5f);
  // The ratio uses ground distance only and reaches 15 units past the target: with d about 55.73
  // it is about 1.269, the progress at which the pitch counts as past the plate.
  EXPECT_NEAR(g_Ball.plateRatio, (d + 15.0f) / d, 1e-5);
  EXPECT_NEAR(g_Ball.pitchCurve[12], T, 1e-5);
  EXPECT_NEAR(g_Ball.plateTime, 10.0f + T, 1e-5);
  // The time handed to the batting side is one frame longer than the curve's own duration.
  EXPECT_NEAR(g_PitchInput.timeToPlate, T + 1.0f / 60.0f, 1e-5);
  EXPECT_FLOAT_EQ(g_Ball.releaseClock, 10.0f);
  // The curve array holds four x values, then four y, then four z, and the duration in slot 12.
  // Slots 3, 7 and 11 are therefore the end point.
  EXPECT_FLOAT_EQ(g_Ball.pitchCurve[3], tgt.x);
  EXPECT_FLOAT_EQ(g_Ball.pitchCurve[7], tgt.y);
  EXPECT_FLOAT_EQ(g_Ball.pitchCurve[11], tgt.z);
  EXPECT_EQ(g_Ball.holder, -1);
  EXPECT_EQ(g_Ball.released, 1);
  EXPECT_EQ(g_Ball.visible, 1);
  EXPECT_FLOAT_EQ(g_Ball.scale, 1.5f);
  EXPECT_FLOAT_EQ(g_Ball.shadowScale, 2.5f);
  EXPECT_EQ(g_Ball.sizeLevel, 0);
  EXPECT_EQ(g_PitchInput.swingFlag, 0);
  EXPECT_EQ(g_PitchInput.contactFlag, 0);
  EXPECT_EQ(g_Ball.swingTested + g_Ball.arrivalTested + g_Ball.plateReached, 0);
  EXPECT_EQ(g_Ball.pitchElapsed, 0.0f);
}

TEST_F(BallPitchTest, ReleaseSurvivesBadInput) {
  // The type and the delivery lie outside their tables, and a speed of zero would make the flight
  // time a division by zero.
  g_PitchInput.pitchType = 42;
  g_PitchInput.speed = 0.0f;
  g_PitchInput.delivery = 99;
  // Target right under the hand: zero ground distance.
  Vec3 overPlate = {3.0f, 0.0f, 3.75f};
  // Delivery 99 falls back to the overhand offset (-3, 7.5, -3.75), so the hand ends up at x 0, z
  // 0, right above the target. A plain (d + 15) / d would then divide by zero.
  Actor_SetAnchorPos(0, &overPlate);
  Ball_ReleasePitch();
  EXPECT_TRUE(std::isfinite(g_Ball.plateRatio));
  EXPECT_TRUE(std::isfinite(g_Ball.pitchCurve[12]));
  EXPECT_GT(g_Ball.pitchCurve[12], 0.0f);
  for (int i = 0; i < 12; i++) EXPECT_TRUE(std::isfinite(g_Ball.pitchCurve[i])) << i;
  // Besides the null game record, the calls below pass a control point index beyond the two the
  // curve uses and a null output pointer. TearDown puts the saved pointer back.
  g_Game = nullptr;
  Ball_ReleasePitch();  // no game record: must not crash
  Ball_HitBatter();
  Ball_PitchReachesCatcher();
  Ball_PlacePitchControlPoint(5, 0, 0, 0);
  Ball_PitchPosition(0.1f, nullptr);
}

// ------------------------------------------------------------ avoid reaction

TEST_F(BallPitchTest, AvoidTaskByBatterSideOffsetAndHeight) {
  // The sign of x is mirrored for a batter on the first-base side. Beyond 1.1 and up to 2.1 toward
  // him gives the close tasks 43 to 45, farther gives 46 to 48, and within each group the height
  // picks low, middle or high. The last column is how many seconds before plateTime he reacts.
  struct Case { int firstSide; float x, h; int task; float before; } cases[] = {
      {0, 2.1f, 3.0f, 44, 0.3f},      // exactly 2.1 is close, not at him
      {0, 2.1001f, 3.0f, 47, 0.1f},
      {0, 3.0f, 1.0f, 46, 0.1f},
      {0, 3.0f, 4.0f, 48, 0.1f},
      {0, 1.5f, 1.9f, 43, 0.15f},
      {0, 1.5f, 4.0f, 45, 0.333f},
      {0, 1.1f, 3.0f, 0, -1.0f},      // 1.1 is not close
      {0, -3.0f, 3.0f, 0, -1.0f},     // far side of the plate
      {1, -2.1f, 3.0f, 44, 0.3f},
      {1, -2.1001f, 1.0f, 46, 0.1f},
      {1, -1.1f, 3.0f, 0, -1.0f},
      {1, 3.0f, 3.0f, 0, -1.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    g_PitchInput.batterOnFirstSide = c.firstSide;
    g_PitchInput.targetX = c.x;
    g_PitchInput.targetHeight = c.h;
    Ball_ReleasePitch();
    // With no reaction only the time is checked, because -1 in avoidTime is what marks it.
    if (c.task == TASK_NONE) {
      EXPECT_FLOAT_EQ(g_Ball.avoidTime, -1.0f) << c.firstSide << " " << c.x;
    } else {
      EXPECT_EQ(g_Ball.avoidTask, c.task) << c.firstSide << " " << c.x << " " << c.h;
      EXPECT_NEAR(g_Ball.avoidTime, g_Ball.plateTime - c.before, 1e-5) << c.x;
    }
  }
}

// ------------------------------------------------------------ break and spin

TEST_F(BallPitchTest, BreakTemplatesWithoutRandomBend) {
  // Quality 3 makes the bend of the breaking balls zero; a full pitch effect
  // makes the drop pitches' factor 0.9. What is left is the template turned
  // by the arm angle and lifted.
  struct Case { int type; float l0, v0, l1, v1; } cases[] = {
      {PITCH_CURVE, 0.4f, 1.7f, 0.5f, 2.55f},
      {PITCH_SLIDER, 0.95f, 0.9f, 1.85f, 1.33f},
      {PITCH_SCREWBALL, -0.95f, 0.9f, -1.85f, 1.33f},
      {PITCH_SPLIT_FINGER, 0.0f, 0.5f * 0.9f, 0.0f, 0.88f * 0.9f},
      {PITCH_SINKER, 0.0f, 0.95f * 0.9f, 0.0f, 1.4f * 0.9f},
      {PITCH_FORKBALL, 0.0f, 0.5f * 0.9f, 0.0f, 0.9f * 0.9f},
  };
  for (int left = 0; left < 2; left++) {
    for (const Case& c : cases) {
      SetUp();
      g_PitchInput.pitchType = c.type;
      g_PitchInput.quality = 3;
      g_PitchModel.pitchEffect = 1.0f;
      g_PitchInput.delivery = 2;
      g_PitchInput.pitcherLeft = left;
      Ball_ReleasePitch();
      // Turn writes through its pointers, so it works on copies and leaves the table intact for
      // the left-handed pass.
      float l0 = c.l0, v0 = c.v0, l1 = c.l1, v1 = c.v1;
      // Delivery 2 has an arm angle of 65 degrees. The first curve record (0.4, 1.7) turns into
      // about (1.710, 0.356), and the lift of 2 makes its vertical 2.356.
      Turn(&l0, &v0, 65.0f);
      Turn(&l1, &v1, 65.0f);
      // A left-hander mirrors the lateral only, after the turn. The vertical and its lift are the
      // same for both hands.
      float sign = left ? -1.0f : 1.0f;
      EXPECT_NEAR(g_Ball.breakPoints[0].lateral, sign * l0, 1e-4) << c.type;
      EXPECT_NEAR(g_Ball.breakPoints[0].vertical, v0 + 2.0f, 1e-4) << c.type;
      EXPECT_NEAR(g_Ball.breakPoints[1].lateral, sign * l1, 1e-4) << c.type;
      EXPECT_NEAR(g_Ball.breakPoints[1].vertical, v1 + 2.67f, 1e-4) << c.type;
      EXPECT_FLOAT_EQ(g_Ball.breakPoints[0].fraction, 0.363f);
      EXPECT_FLOAT_EQ(g_Ball.breakPoints[1].fraction, 0.682f);
    }
  }
}

TEST_F(BallPitchTest, FastballAndChangeUpReplaceTemplateWithOneDraw) {
  for (int type : {PITCH_FASTBALL, PITCH_CHANGE_UP}) {
    SetUp();
    g_PitchInput.pitchType = type;
    g_PitchInput.quality = 10;
    float u = Draw(1);  // the spin takes the first draw
    Ball_ReleasePitch();
    // With a draw of 0.9 the first lateral is 0.4 * 0.75 = 0.3 and the second vertical is 0.4,
    // both before the turn. The one draw serves both records.
    float l0 = (u - 0.5f) * 0.75f, v0 = type == PITCH_FASTBALL ? -0.5f : -0.25f;
    float l1 = 0.0f, v1 = u - 0.5f;  // the template's vertical is replaced
    Turn(&l0, &v0, 10.0f);
    Turn(&l1, &v1, 10.0f);
    EXPECT_NEAR(g_Ball.breakPoints[0].lateral, l0, 1e-4);
    EXPECT_NEAR(g_Ball.breakPoints[0].vertical, v0 + 2.0f, 1e-4);
    EXPECT_NEAR(g_Ball.breakPoints[1].vertical, v1 + 2.67f, 1e-4);
    // The control point sits that far above the straight line.
    const float* c = g_Ball.pitchCurve;
    // Slots 4 and 7 are the heights of hand and target. The second control point belongs to 0.682
    // of the way, so the straight line is evaluated there before the lift is compared.
    float lineY = c[4] + (c[7] - c[4]) * 0.682f;
    EXPECT_NEAR(c[6] - lineY, v1 + 2.67f, 1e-4);
  }
}

TEST_F(BallPitchTest, BreakingBallBendGrowsWithQualityAndShrinksWithEffect) {
  // SetUp inside the helper reseeds the stream, so calls that differ only in effect or type see
  // the same draws and their results can be compared. The record is returned by value, so the next
  // call doesn't overwrite it.
  auto secondLateral = [&](int type, int quality, float effect) {
    SetUp();
    g_PitchInput.pitchType = type;
    g_PitchInput.quality = quality;
    g_PitchModel.pitchEffect = effect;
    g_PitchInput.delivery = 0;
    Ball_ReleasePitch();
    return g_Ball.breakPoints[1];
  };
  float u = Draw(1);  // the spin takes the first draw
  // Slider, quality 10, no effect: amount (1.0 - 0.3)(0.8 + 0.3u)1.3, twice on
  // the second record, in direction 50 degrees.
  float a = 0.7f * (0.8f + 0.3f * u) * 1.3f * 2.0f;
  // The 50 degrees are measured from vertical, so the sine goes to the lateral and the cosine to
  // the vertical. With u = 0.5 the amount a would be 0.7 * 0.95 * 1.3 * 2 = 1.729. The bend is
  // added before the arm turn.
  float l = 1.85f + std::sin(50 * kDeg) * a, v = 1.33f + std::cos(50 * kDeg) * a;
  Turn(&l, &v, 10.0f);
  BallBreakPoint b = secondLateral(PITCH_SLIDER, 10, 0.0f);
  EXPECT_NEAR(b.lateral, l, 1e-4);
  EXPECT_NEAR(b.vertical, v + 2.67f, 1e-4);
  // Half the effect halves the bend.
  float a2 = a * 0.5f;
  float l2 = 1.85f + std::sin(50 * kDeg) * a2, v2 = 1.33f + std::cos(50 * kDeg) * a2;
  Turn(&l2, &v2, 10.0f);
  b = secondLateral(PITCH_SLIDER, 10, 0.5f);
  EXPECT_NEAR(b.lateral, l2, 1e-4);
  // The screwball bends the other way.
  EXPECT_LT(secondLateral(PITCH_SCREWBALL, 10, 0.0f).lateral, 0.0f);
}

TEST_F(BallPitchTest, KnuckleballUsesFourDraws) {
  g_PitchInput.pitchType = PITCH_KNUCKLEBALL;
  g_PitchInput.quality = 5;
  // The break is applied without a release here, so no spin draw comes first and the bend starts
  // at draw 0.
  float u0 = Draw(0), u1 = Draw(1), u2 = Draw(2);
  Ball_ApplyPitchBreak();  // straight on zeroed records (template is 0)
  float l0 = 0.65f - 1.3f * u0, v = 0.4f + 0.4f * u1;
  // At quality 5 the second lateral is 0.95 + 1.5 = 2.45 before its sign is chosen. The second
  // vertical is 1.4 times the first, so both records share one draw for height.
  float v0 = v, l1 = 1.9f * 0.5f + 1.5f, v1 = 1.4f * v;
  // The third draw picks the side: below one third the knuckleball breaks to the negative side.
  if (u2 < 0.3333f) l1 = -l1;
  Turn(&l0, &v0, 10.0f);
  Turn(&l1, &v1, 10.0f);
  EXPECT_NEAR(g_Ball.breakPoints[0].lateral, l0, 1e-4);
  EXPECT_NEAR(g_Ball.breakPoints[0].vertical, v0 + 2.0f, 1e-4);
  EXPECT_NEAR(g_Ball.breakPoints[1].lateral, l1, 1e-4);
  EXPECT_NEAR(g_Ball.breakPoints[1].vertical, v1 + 2.67f, 1e-4);
}

TEST_F(BallPitchTest, SpinByPitchType) {
  struct Case { int type; float rate, tilt; } cases[] = {
      {PITCH_FASTBALL, 26.18f, 0}, {PITCH_CURVE, -23.56f, 0},
      {PITCH_SLIDER, 23.56f, -15}, {PITCH_CHANGE_UP, 20.94f, 0},
      {PITCH_SPLIT_FINGER, 20.94f, 0}, {PITCH_SINKER, 20.94f, 0},
      {PITCH_FORKBALL, 20.94f, 0}, {PITCH_SCREWBALL, -23.56f, 10},
  };
  // Delivery 1 adds its arm angle of 35 degrees to each tilt, so a slider's -15 comes out as 20.
  g_PitchInput.delivery = 1;
  for (const Case& c : cases) {
    // Draw also rewinds the stream, so each type's rate is scaled by the same first draw, between
    // 95 and 105 percent.
    float u = Draw(0);
    float rate = 0, tilt = 0;
    Ball_PitchSpin(c.type, &rate, &tilt);
    EXPECT_NEAR(rate, c.rate * (0.95f + 0.1f * u), 1e-4) << c.type;
    EXPECT_NEAR(tilt, c.tilt + 35.0f, 1e-4) << c.type;
  }
  // The knuckleball draws its random tilt first and its rate second. Swapping the two draws in the
  // pitch code would fail both checks.
  float u0 = Draw(0), u1 = Draw(1);
  float rate = 0, tilt = 0;
  Ball_PitchSpin(PITCH_KNUCKLEBALL, &rate, &tilt);
  EXPECT_NEAR(tilt, u0 * 360.0f + 35.0f, 1e-3);
  EXPECT_NEAR(rate, 7.33f * (0.95f + 0.1f * u1), 1e-4);
  // The release puts the rate on x.
  Random_SetSeed(0, kSeed);
  g_PitchInput.pitchType = PITCH_CURVE;
  Ball_ReleasePitch();
  // The slowest curveball spin is -23.56 * 0.95 = -22.38, so the bound holds for whatever the draw
  // gives.
  EXPECT_LT(g_Ball.spin.x, -22.0f);
  EXPECT_EQ(g_Ball.spin.y, 0.0f);
  EXPECT_EQ(g_Ball.spin.z, 0.0f);
}

// ----------------------------------------------------------------- the curve

TEST_F(BallPitchTest, CurveRunsFromHandToTargetAsCubic) {
  g_PitchInput.pitchType = PITCH_CURVE;
  g_PitchInput.targetX = -0.8f;
  g_PitchInput.targetHeight = 1.9f;
  Ball_ReleasePitch();
  const float* c = g_Ball.pitchCurve;
  float T = c[12];
  Vec3 p;
  Ball_PitchPosition(0.0f, &p);
  EXPECT_FLOAT_EQ(p.x, c[0]);
  EXPECT_FLOAT_EQ(p.y, c[4]);
  EXPECT_FLOAT_EQ(p.z, c[8]);
  Ball_PitchPosition(T, &p);
  EXPECT_NEAR(p.x, -0.8f * 0.7071068f, 1e-4);
  EXPECT_NEAR(p.y, 1.9f, 1e-4);
  EXPECT_NEAR(p.z, 0.8f * 0.7071068f, 1e-4);
  // Halfway the cubic is (P0 + 3 P1 + 3 P2 + P3) / 8.
  Ball_PitchPosition(T * 0.5f, &p);
  EXPECT_NEAR(p.x, (c[0] + 3 * c[1] + 3 * c[2] + c[3]) / 8.0f, 1e-4);
  EXPECT_NEAR(p.y, (c[4] + 3 * c[5] + 3 * c[6] + c[7]) / 8.0f, 1e-4);
  EXPECT_NEAR(p.z, (c[8] + 3 * c[9] + 3 * c[10] + c[11]) / 8.0f, 1e-4);
  // A quarter of the way: weights 27, 27, 9, 1 over 64.
  Ball_PitchPosition(T * 0.25f, &p);
  EXPECT_NEAR(p.y, (27 * c[4] + 27 * c[5] + 9 * c[6] + c[7]) / 64.0f, 1e-4);
  EXPECT_NEAR(p.x, (27 * c[0] + 27 * c[1] + 9 * c[2] + c[3]) / 64.0f, 1e-4);
  // The inner points are the break records placed along the line.
  EXPECT_FLOAT_EQ(c[1], g_Ball.breakPoints[0].x);
  EXPECT_FLOAT_EQ(c[10], g_Ball.breakPoints[1].z);
}

TEST_F(BallPitchTest, ControlPointSitsBesideTheLine) {
  // From the mound toward home (heading 225) a lateral of 1 moves the point
  // by (-cos h, cos h) = (+0.707, -0.707) off the line.
  g_Ball.position = {10.0f, 6.0f, 10.0f};
  // The record starts with fraction, lateral and vertical, followed by the point to be filled in.
  // Halfway from (10, 6, 10) to (0, 2, 0) is (5, 4, 5), and the vertical of 0.25 lifts y to 4.25.
  g_Ball.breakPoints[0] = {0.5f, 1.0f, 0.25f, 0, 0, 0};
  Ball_PlacePitchControlPoint(0, 0.0f, 2.0f, 0.0f);
  EXPECT_NEAR(g_Ball.breakPoints[0].x, 5.0f + 0.7071068f, 1e-4);
  EXPECT_NEAR(g_Ball.breakPoints[0].y, 4.25f, 1e-4);
  EXPECT_NEAR(g_Ball.breakPoints[0].z, 5.0f - 0.7071068f, 1e-4);
}

TEST_F(BallPitchTest, StepAdvancesAndReportsPastThePlate) {
  Ball_ReleasePitch();
  float T = g_Ball.pitchCurve[12];
  int steps = 0, past = 0;
  // The step cap turns a pitch that never gets past the plate into a failed assertion instead of
  // an endless loop.
  while (!past && steps < 10000) {
    past = Ball_PitchStep();
    steps++;
    EXPECT_FLOAT_EQ(g_Ball.pitchProgress, g_Ball.pitchElapsed / T);
  }
  ASSERT_EQ(past, 1);
  EXPECT_GT(g_Ball.pitchProgress, g_Ball.plateRatio);
  // Taking one frame off must land at or before the ratio. Together with the check above, this
  // pins the report to the first frame past it.
  EXPECT_LE(g_Ball.pitchProgress - g_Clock.frameStep / T, g_Ball.plateRatio);
  // Exactly at the ratio is not yet past.
  g_Ball.plateRatio = 1.0f;
  g_Ball.pitchElapsed = 0.0f;
  // A frame as long as the whole flight brings the progress to exactly 1, equal to the ratio set
  // above.
  g_Clock.frameStep = T;
  EXPECT_EQ(Ball_PitchStep(), 0);
}

TEST_F(BallPitchTest, PitchInTheDirtBouncesAboveTheRadius) {
  float r = g_Ball.radius;
  // A height at or below the radius r is reflected as 2r - y / 2: -0.5 gives 2r + 0.25, and r
  // itself gives 1.5r. Just above r the height is left alone.
  struct Case { float y, want; } cases[] = {
      {-0.5f, 2 * r + 0.25f}, {0.0f, 2 * r}, {r, 1.5f * r}, {r + 0.01f, r + 0.01f}};
  for (const Case& c : cases) {
    float* k = g_Ball.pitchCurve;
    // Four equal control points make the curve a single point, so the height before the bounce is
    // c.y whatever the elapsed time.
    for (int i = 0; i < 4; i++) { k[i] = 1.0f; k[4 + i] = c.y; k[8 + i] = 1.0f; }
    k[12] = 0.4f;
    g_Ball.pitchElapsed = 0.2f;
    // A position off the curve shows that the step saves the old position before it moves the
    // ball.
    g_Ball.position = {5, 5, 5};
    Ball_PitchStep();
    EXPECT_NEAR(g_Ball.position.y, c.want, 1e-5) << c.y;
    EXPECT_GE(g_Ball.position.y, r);
    EXPECT_FLOAT_EQ(g_Ball.previousPosition.y, 5.0f);
  }
}

// --------------------------------------------------------------- hit batter

TEST_F(BallPitchTest, HitBatterKillsThePitch) {
  // This target matches the avoid case at x 3.0 and height 3.0, so the release picks the middle
  // one of the at-him tasks, which is the one expected as the batter's next task below.
  g_PitchInput.targetX = 3.0f;
  g_PitchInput.targetHeight = 3.0f;
  Ball_ReleasePitch();
  Ball_PitchStep();
  Ball_PitchStep();
  // Copied before the call, because the hit puts the ball back where it was one frame earlier. Two
  // steps are taken first so that this point lies on the flight path.
  Vec3 before = g_Ball.previousPosition;
  g_Runners[0].stealing = g_Runners[3].stealing = 1;
  Ball_HitBatter();
  EXPECT_EQ(g_Flow.pitchResult, PITCH_RESULT_HIT_BATTER);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_HIT_BATTER);
  EXPECT_EQ(game_.nextPlayState, PS_POST_PITCH);
  EXPECT_FLOAT_EQ(g_Ball.position.x, before.x);
  EXPECT_FLOAT_EQ(g_Ball.position.y, before.y);
  EXPECT_GE(g_Ball.velocity.x, 3.0f);
  EXPECT_LE(g_Ball.velocity.x, 13.0f);
  EXPECT_LE(g_Ball.velocity.y, 5.0f);
  EXPECT_GE(g_Ball.velocity.y, -25.0f);
  EXPECT_EQ(g_Runners[0].stealing + g_Runners[3].stealing, 0);
  EXPECT_EQ(Actor_GetNextTask(9), TASK_AVOID_AT_HIM + 1);
  EXPECT_EQ(g_Hud.callText.index, 6);
}

TEST_F(BallPitchTest, HitBatterCryNeverRepeatsTheLastSample) {
  Ball_HitBatter();
  // lastHitSample starts at 0, outside the range 24 to 32, so the first pick can't count as a
  // repeat.
  int first = g_PitchInput.lastHitSample;
  EXPECT_GE(first, 24);
  EXPECT_LE(first, 32);
  Random_SetSeed(0, kSeed);  // the same draw again
  Ball_HitBatter();
  // The same draw would pick the same sample, so the choice moves on by one.
  EXPECT_EQ(g_PitchInput.lastHitSample, first + 1);
}

TEST_F(BallPitchTest, HitBatterKeepsAnAvoidAlreadyUnderWayAndSynchsOnNet) {
  game_.networkGame = 1;
  g_Ball.avoidTask = 44;
  // The queued task differs from avoidTask, so the check can tell a reaction left alone from one
  // queued again.
  Actor_SetNextTask(9, TASK_AVOID_AT_HIM + 2, 0.0f);
  Ball_HitBatter();
  EXPECT_EQ(Actor_GetNextTask(9), TASK_AVOID_AT_HIM + 2);
  // In a network game the play goes through the synch state first, and the real next state waits
  // in stateAfterSynch.
  EXPECT_EQ(game_.nextPlayState, PS_SYNCH);
  EXPECT_EQ(game_.stateAfterSynch, PS_POST_PITCH);
}

// ------------------------------------------------------- arrival at the catcher

TEST_F(BallPitchTest, CalledBallsAndStrikesCount) {
  // A swing shows up either as swingFlag or as swinging without checkSwing, and it outranks the
  // call. The last column is the HUD text: 0 for a ball, 1 for a strike.
  struct Case { int called, swingFlag, swinging, check; int result, balls, strikes, text; } cases[] = {
      {1, 0, 0, 0, PITCH_RESULT_BALL, 1, 0, 0},
      {0, 0, 0, 0, PITCH_RESULT_STRIKE, 0, 1, 1},
      {1, 1, 0, 0, PITCH_RESULT_STRIKE, 0, 1, 1},  // he swung: a strike whatever the call
      {1, 0, 1, 0, PITCH_RESULT_STRIKE, 0, 1, 1},  // in a swing
      {1, 0, 1, 1, PITCH_RESULT_BALL, 1, 0, 0},    // checked swing: the call stands
  };
  for (const Case& c : cases) {
    SetUp();
    g_PitchInput.swingFlag = c.swingFlag;
    g_PitchInput.swinging = c.swinging;
    g_PitchInput.checkSwing = c.check;
    g_PitchInput.swingStartTime = -100.0f;  // far from a near miss
    Arrive(c.called);
    EXPECT_EQ(g_Flow.pitchResult, c.result) << c.called << c.swingFlag << c.swinging << c.check;
    EXPECT_EQ(game_.balls, c.balls);
    EXPECT_EQ(game_.strikes, c.strikes);
    EXPECT_EQ(g_Hud.callText.index, c.text);
    EXPECT_EQ(g_Ball.phase, BALL_HELD);
    EXPECT_EQ(g_Ball.holder, 1);
    EXPECT_EQ(g_Ball.reachedCatcher, 1);
    EXPECT_EQ(g_Ball.visible, 0);
    EXPECT_EQ(game_.nextPlayState, PS_POST_PITCH);
  }
}

TEST_F(BallPitchTest, HumanBuntInBuntTaskIsAStrike) {
  // The bunt tasks run from 54 to 62 inclusive; 53 and 63 are the neighbours just outside. The
  // pitch itself is a called ball, so a strike can only come from the bunt.
  for (int task : {53, 54, 62, 63}) {
    SetUp();
    g_PitchInput.humanBunt = 1;
    Actor_SetTask(9, task);
    Arrive(1);
    EXPECT_EQ(g_Flow.pitchResult, task >= 54 && task <= 62 ? 0 : 1) << task;
  }
}

TEST_F(BallPitchTest, WalkAndStrikeout) {
  // The expected walk task is 93 plus the stance, plus 1 when the batter is not on the first-base
  // side: stance 2 on the other side gives 93 + 2 + 1 = 96.
  struct Case { int firstSide, stance, task; } walks[] = {
      {1, 0, 93}, {1, 2, 95}, {1, 4, 97}, {0, 0, 94}, {0, 2, 96}, {0, 4, 98}};
  for (const Case& c : walks) {
    SetUp();
    game_.balls = 3;
    g_PitchInput.batterOnFirstSide = c.firstSide;
    g_PitchInput.batterStance = c.stance;
    g_Runners[1].stealing = 1;
    Arrive(1);
    EXPECT_EQ(game_.balls, 4);
    EXPECT_EQ(Actor_GetNextTask(9), c.task) << c.firstSide << c.stance;
    EXPECT_EQ(g_Runners[1].stealing, 0);
  }
  SetUp();
  game_.strikes = 2;
  Arrive(0);
  EXPECT_EQ(game_.strikes, 3);
  // Strike three shows its own text, 5, in place of the plain strike's 1.
  EXPECT_EQ(g_Hud.callText.index, 5);
  EXPECT_EQ(game_.nextPlayState, PS_POST_PITCH);
}

TEST_F(BallPitchTest, NearMissSwingShowsFoulTip) {
  // Swing timed to the plate: a draw below 0.15 makes it a near miss.
  bool sawTip = false, sawStrike = false;
  for (int seed = 1; seed < 200 && !(sawTip && sawStrike); seed++) {
    SetUp();
    Random_SetSeed(0, seed);
    g_Ball.plateTime = 10.0f;
    g_PitchInput.swingFlag = 1;
    // The swing counts as meeting the ball 0.18333 s after it starts, here at 10.05. That is 0.05
    // s from plateTime and inside the 0.1 s window, so the draw decides.
    g_PitchInput.swingStartTime = 10.0f - 0.18333f + 0.05f;
    // Looks at the draw and then seeds again, so that Arrive uses this same value for its
    // near-miss test.
    float u = (float)Random_Uniform(0);
    Random_SetSeed(0, seed);
    Arrive(0);
    EXPECT_EQ(g_Ball.nearMissSwing, u < 0.15f ? 1 : 0);
    EXPECT_EQ(g_Hud.callText.index, u < 0.15f ? 22 : 1);
    (u < 0.15f ? sawTip : sawStrike) = true;
  }
  // Makes sure the seeds reached both outcomes; otherwise one branch could go untested without
  // notice.
  EXPECT_TRUE(sawTip && sawStrike);
  // Off by more than 0.1 s: never.
  for (int seed = 1; seed < 50; seed++) {
    SetUp();
    Random_SetSeed(0, seed);
    g_Ball.plateTime = 10.0f;
    g_PitchInput.swingFlag = 1;
    // This swing meets the ball at 9.89, which is 0.11 s early and just outside the window.
    g_PitchInput.swingStartTime = 10.0f - 0.18333f - 0.11f;
    Arrive(0);
    EXPECT_EQ(g_Ball.nearMissSwing, 0);
  }
}

TEST_F(BallPitchTest, LooseRunnersKeepThePlayAliveUnlessItEnds) {
  // A base is occupied when its pointer isn't null, so one blank record can stand on several
  // bases.
  static PlayerRecord runner;
  struct Case {
    const char* name;
    int balls, strikes, outs, called, onBase;
    // live means the play goes on with the runners loose; hold is the expected holdRunnerAtThird.
    // Ball four ends the play in both cases, but bases loaded does not set the hold. Strike three
    // ends it only as the third out: 2 + 1 = 3.
    int live, hold;
  } cases[] = {
      {"strike two, runner going", 0, 1, 0, 0, 1, 1, 0},
      {"strike three, third out", 0, 2, 2, 0, 1, 0, 1},
      {"strike three, first out", 0, 2, 0, 0, 1, 1, 0},
      {"strike three, second out", 0, 2, 1, 0, 1, 1, 0},
      {"ball four, first only", 3, 0, 0, 1, 1, 0, 1},
      {"ball four, bases loaded", 3, 0, 0, 1, 3, 0, 0},
      {"ball two", 1, 0, 0, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    game_.balls = c.balls;
    game_.strikes = c.strikes;
    game_.outs = c.outs;
    game_.runnerOn1 = &runner;
    if (c.onBase >= 2) game_.runnerOn2 = &runner;
    if (c.onBase >= 3) game_.runnerOn3 = &runner;
    g_PitchInput.runnersUnsettled = 1;
    g_PitchInput.catcherStepOut = 3;
    g_Ball.released = 1;
    Arrive(c.called);
    EXPECT_EQ(g_Ball.holdRunnerAtThird, c.hold) << c.name;
    if (c.live) {
      EXPECT_EQ(g_Flow.pitchResult, PITCH_RESULT_LIVE) << c.name;
      // The state keeps the zero from SetUp, which shows that the arrival queued no change of
      // play.
      EXPECT_EQ(game_.nextPlayState, 0) << c.name;
      EXPECT_EQ(g_Ball.sizeLevel, 1);
      EXPECT_EQ(g_Ball.released, 0);
      EXPECT_EQ(g_Ball.fielded, 1);
      EXPECT_EQ(Actor_GetNextTask(1), TASK_CROUCH);
      EXPECT_FLOAT_EQ(Actor_GetPos(1)->x, -3.5f);
      EXPECT_FLOAT_EQ(Actor_GetPos(1)->z, -7.0f);
    } else {
      EXPECT_NE(g_Flow.pitchResult, PITCH_RESULT_LIVE) << c.name;
      EXPECT_EQ(game_.nextPlayState, PS_POST_PITCH) << c.name;
    }
  }
}

TEST_F(BallPitchTest, WildPitchAndPassedBallGetAway) {
  // A pitch outside the wild-pitch zone gets away as a wild pitch; one inside
  // it but outside the catcher's sure zone as a passed ball (both certain
  // here), with a runner on and errors on.
  struct Case { int kind, text; float x; } cases[] = {
      {BALL_ERROR_WILD_PITCH, 15, 3.0f}, {BALL_ERROR_PASSED_BALL, 16, 1.5f}};
  static PlayerRecord runner;
  for (const Case& c : cases) {
    SetUp();
    for (int s = 0; s < 2; s++) {
      // The zones are centred on the plate. A width of 4 reaches 2 to each side, so x = 3 is
      // outside it, while 1.5 is inside it but beyond the 0.5 of the catcher's sure zone. Height 3
      // lies within both bands, so x alone decides.
      g_Tuning[s].wildPitchZoneWidth = 4.0f;
      g_Tuning[s].wildPitchZoneYLow = 0.0f;
      g_Tuning[s].wildPitchZoneYHigh = 6.0f;
      g_Tuning[s].wildPitchPercent = 1.0f;
      g_Tuning[s].passedBallZoneWidth = 1.0f;
      g_Tuning[s].passedBallZoneYLow = 2.0f;
      g_Tuning[s].passedBallZoneYHigh = 4.0f;
      g_Tuning[s].passedBallPercent = 1.0f;
    }
    game_.errorsOn = 1;
    game_.runnersOn = 1;
    game_.runnerOn1 = &runner;
    g_PitchSeq.locationCode = 5;
    g_PBSwing.locationX = c.x;
    g_PBSwing.locationY = 3.0f;
    g_Ball.previousPosition = {0, 1.0f, 0};
    g_Ball.position = {0, 0.5f, 0};
    g_Runners[2].stealing = 1;
    Arrive(1);
    EXPECT_EQ(game_.balls, 1);  // the pitch is still counted
    EXPECT_EQ(g_Ball.errorKind, c.kind);
    EXPECT_EQ(g_Ball.phase, BALL_LOOSE);
    EXPECT_EQ(g_Ball.holder, -1);
    EXPECT_EQ(g_Ball.reachedCatcher, 0);
    EXPECT_EQ(g_Ball.visible, 1);
    EXPECT_EQ(g_Ball.badThrow, 1);
    EXPECT_EQ(g_Ball.sizeLevel, 2);
    EXPECT_FLOAT_EQ(g_Ball.landingHeading, 180.0f);
    EXPECT_EQ(g_Hud.callText.index, c.text);
    EXPECT_EQ(g_Runners[2].stealing, 0);
    EXPECT_EQ(game_.nextPlayState, 0);  // the play goes on
    // The ball fell 0.5 in the last frame, which is -30 units per second at 60 frames. A fifth of
    // that is kept, so -6 is expected.
    EXPECT_NEAR(g_Ball.velocity.y, 0.2f * -0.5f * 60.0f, 1e-3);
    float s = std::hypot(g_Ball.velocity.x, g_Ball.velocity.z);
    EXPECT_GE(s, 35.0f);
    EXPECT_LE(s, 80.0f);
    // The small tolerance is needed because at a heading of exactly 180 or 270 one component is
    // zero only up to float rounding.
    EXPECT_LE(g_Ball.velocity.x, 1e-4f);  // heading 180-270: toward the backstop
    EXPECT_LE(g_Ball.velocity.z, 1e-4f);
  }
}

TEST_F(BallPitchTest, DerbyCallsNothing) {
  game_.gameType = 1;
  // A full count makes a stray call visible, since a ball would raise balls to 4 and a strike
  // would raise strikes to 3.
  game_.balls = 3;
  game_.strikes = 2;
  g_PitchInput.swingFlag = 1;
  Arrive(1);
  EXPECT_EQ(game_.balls, 3);
  EXPECT_EQ(game_.strikes, 2);
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  EXPECT_EQ(g_Ball.errorKind, 0);
  EXPECT_EQ(g_Hud.callText.index, HUD_CALL_NONE);
  EXPECT_EQ(g_PitchInput.derbySwung, 1);
  EXPECT_EQ(game_.nextPlayState, PS_POST_PITCH);
}

// A derby pitch that reaches the mitt was taken or missed, whatever the
// pitch before it became: a home run's result left standing would score the
// next pitch as another home run.
TEST_F(BallPitchTest, ADerbyPitchInTheMittIsTakenOrMissedWhateverCameBefore) {
  struct Case {
    int before, swingFlag, want;
  };
  const Case cases[] = {
      {DERBY_HOME_RUN, 0, DERBY_TAKEN},
      {DERBY_IN_PARK, 1, DERBY_MISSED},
      {DERBY_FOUL, 0, DERBY_TAKEN},
      {DERBY_TAKEN, 1, DERBY_MISSED},
  };
  for (const Case& c : cases) {
    SetUp();
    game_.gameType = 1;
    // Set after SetUp so that the old result is in place when the pitch arrives. The expected
    // value depends on swingFlag alone.
    g_Derby.derbySwingResult = c.before;
    g_PitchInput.swingFlag = c.swingFlag;
    Arrive(1);
    EXPECT_EQ(g_Derby.derbySwingResult, c.want) << c.before << " " << c.swingFlag;
  }
  // Clears the derby state so that the last case's result doesn't carry over into whatever runs
  // next.
  g_Derby = DerbyState{};
}

}  // namespace
