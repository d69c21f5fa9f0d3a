/*
 * Drives the ball code one 0.05 s step at a time and checks the global state it leaves. A test
 * fills g_Ball and the globals around it (g_Game, g_PitchInput, g_Actors, g_CatchPoint) by hand,
 * calls Ball_Update or a narrower Ball_ function, then reads the same globals back. The fixture
 * builds a zeroed game record and a fixed clock before Ball_Init, which takes the surfaces and
 * wind from that record. Since state carries over from one step to the next, loops over case
 * tables must reset or rewrite whatever the previous row changed.
 */
#include <gtest/gtest.h>

#include "hud/api/hud.h"

#include <cmath>
#include <cstring>

#include "core/game_reset.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/ball_pitch.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/target.h"
#include "core/task_ids.h"
#include "ai/fielder.h"
#include "ai/runner.h"

namespace {

const float kStep = 0.05f;
const float kNow = 20.0f;

// A game record at the Pitch state on a 50 ms step, no walls, no wind,
// every actor off the field, the ball reset and then put in the phase a
// test wants by hand.
class BallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion, because the memset below writes through g_Game and must not run if the
    // allocation failed.
    ASSERT_EQ(Game_AllocRecord(), 0);
    // These three globals live outside the game record, so they are copied before being cleared
    // and written back by TearDown for the tests that follow.
    savedPark_ = g_Park;
    savedPitch_ = g_PitchInput;
    savedCatch_ = g_CatchPoint;
    std::memset(g_Game, 0, sizeof(*g_Game));
    GameReset_All();
    g_Game->playState = PS_PITCH;
    g_Game->battingTeam = &g_Game->teams[0];
    g_Game->fieldingTeam = &g_Game->teams[1];
    std::memset(&g_Park, 0, sizeof(g_Park));
    std::memset(&g_PitchInput, 0, sizeof(g_PitchInput));
    std::memset(&g_CatchPoint, 0, sizeof(g_CatchPoint));
    Math_InitTrigTables();
    // A fixed seed makes the random draws, such as the throw-back heading, repeat from run to run.
    Random_SetSeed(RANDOM_GAME, 4321);
    g_Clock.gameTime = kNow;
    g_Clock.frameStep = kStep;
    // Comes last: it reads the surfaces and wind out of g_Game->park, so the record must already
    // be zeroed. Surface kind 0 then applies to both infield and outfield.
    Ball_Init();
  }
  void TearDown() override {
    Game_FreeRecord();
    GameReset_All();
    // Restored after the reset, so the saved values stand whatever GameReset_All writes.
    g_Park = savedPark_;
    g_PitchInput = savedPitch_;
    g_CatchPoint = savedCatch_;
  }

  // Sets only these fields. The actor's tasks stay as they were, so a test that depends on them
  // clears the actors first.
  static void Put(int actor, float x, float z) {
    ActorRecord& a = g_Actors[actor];
    a.active = 1;
    a.anchor = {x, 0.0f, z};
    a.pos = a.anchor;
    a.model = -1;
  }

  // A pitch already released and on its way, well short of the plate: the
  // curve is a straight line from the mound toward home.
  static void ReleasedPitch() {
    g_Ball.phase = BALL_PITCHED;
    g_Ball.released = 1;
    g_Ball.holder = -1;
    g_Ball.visible = 1;
    // Four x values, four heights, four z values, then the flight time in seconds. The points are
    // evenly spaced, so x and z run from 42 to 0 while the height drops from 6 to 3 within 0.5 s.
    const float curve[13] = {42, 28, 14, 0, 6, 5, 4, 3, 42, 28, 14, 0, 0.5f};
    std::memcpy(g_Ball.pitchCurve, curve, sizeof(curve));
    g_Ball.plateRatio = 1.2f;
    // Must agree with pitchElapsed below: released 0.1 s ago on the clock, 0.1 s of flight already
    // counted.
    g_Ball.releaseClock = kNow - 0.1f;
    g_Ball.pitchElapsed = 0.1f;
    g_Ball.position = {34, 5.6f, 34};
    // Far longer than the 0.5 s curve, so a single step leaves 4.95 s and does not set off the
    // arrival. Tests of the arrival overwrite it.
    g_PitchInput.timeToPlate = 5.0f;
  }

  BallparkGeometry savedPark_;
  PitchInput savedPitch_;
  BallCatchPoint savedCatch_;
};

// Height is left out, so the upward part of a throw does not count toward its speed.
float HorizontalSpeed(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// --- Reset ---------------------------------------------------------------

TEST_F(BallTest, InitTakesSurfacesFromTheParkAndHandsTheBallToThePitcher) {
  struct Case {
    int infield, outfield;
    float inBounce, inFriction, outBounce, outFriction;
  };
  // A kind has the same bounce and friction on infield and outfield: 0 is 0.52/0.70, 1 is
  // 0.50/0.74, 2 is 0.48/0.76. In the last row 7 therefore acts as 2 and -3 as 0.
  const Case cases[] = {
      {0, 1, 0.52f, 0.70f, 0.50f, 0.74f},
      {2, 0, 0.48f, 0.76f, 0.52f, 0.70f},
      {1, 2, 0.50f, 0.74f, 0.48f, 0.76f},
      {7, -3, 0.48f, 0.76f, 0.52f, 0.70f},  // a bad kind is brought into range
  };
  for (const Case& c : cases) {
    // Set to values that differ from the expected reset, so the checks show that Ball_Init wrote
    // them.
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.holder = 5;
    g_Ball.sizeLevel = 2;
    g_Ball.visible = 1;
    g_Game->park.infieldSurface = c.infield;
    g_Game->park.outfieldSurface = c.outfield;
    Ball_Init();
    EXPECT_FLOAT_EQ(g_Ball.infieldBounce, c.inBounce) << c.infield;
    EXPECT_FLOAT_EQ(g_Ball.infieldFriction, c.inFriction) << c.infield;
    EXPECT_FLOAT_EQ(g_Ball.outfieldBounce, c.outBounce) << c.outfield;
    EXPECT_FLOAT_EQ(g_Ball.outfieldFriction, c.outFriction) << c.outfield;
    EXPECT_EQ(g_Ball.phase, BALL_HELD);
    EXPECT_EQ(g_Ball.holder, 0);
    EXPECT_EQ(g_Ball.visible, 0);
    EXPECT_EQ(g_Ball.sizeLevel, 0);
    // Differs from sizeLevel on purpose: the mismatch makes the next Ball_DrawModel settle the
    // size.
    EXPECT_EQ(g_Ball.sizeLevelShown, -1);
    EXPECT_FLOAT_EQ(g_Ball.scale, 1.5f);
    EXPECT_FLOAT_EQ(g_Ball.shadowScale, 2.5f);
    // -1 means that no avoid task is planned.
    EXPECT_EQ(g_Ball.avoidTime, -1.0f);
  }
}

TEST_F(BallTest, InitPutsTheWindBackToItsBase) {
  g_Game->park.baseWindDirection = 135.0f;
  g_Game->park.baseWindSpeed = 6.0f;
  g_Game->park.windDirection = 10.0f;
  g_Game->park.windSpeed = 30.0f;
  g_Game->windOption = 0;  // wind off: the gust only recomputes the display
  Ball_Init();
  EXPECT_FLOAT_EQ(g_Game->park.windDirection, 135.0f);
  EXPECT_FLOAT_EQ(g_Game->park.windSpeed, 6.0f);
  // Rounded to the nearest whole number: 6 x 1.09728 + 0.5 is 7.08, cut to 7.
  EXPECT_EQ(g_Game->park.windShown, static_cast<int>(6.0f * 1.09728f + 0.5f));
}

TEST_F(BallTest, InitWithoutAGameRecordDoesNotCrash) {
  // The pointer must be back before TearDown frees the record, so no fatal assertion may stand
  // between the swap and the restore.
  GameState* saved = g_Game;
  g_Game = nullptr;
  Ball_Init();
  Ball_Update();
  Ball_Display();
  g_Game = saved;
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  EXPECT_FLOAT_EQ(g_Ball.infieldBounce, 0.52f);
}

// --- Pitched phase -------------------------------------------------------

TEST_F(BallTest, PitchWaitsInTheHandUntilTheReleaseStep) {
  ReleasedPitch();
  g_Ball.released = 0;
  // The step runs from 20.00 to 20.05 and the release is due at 20.06, so the ball stays in the
  // hand and neither the pitch clock nor timeToPlate moves.
  g_Ball.releaseTime = kNow + kStep + 0.01f;  // next step
  Vec3 before = g_Ball.position;
  Ball_Update();
  EXPECT_EQ(g_Ball.released, 0);
  EXPECT_FLOAT_EQ(g_Ball.pitchElapsed, 0.1f);  // no pitch step
  EXPECT_FLOAT_EQ(g_Ball.position.x, before.x);
  EXPECT_FLOAT_EQ(g_PitchInput.timeToPlate, 5.0f);
}

TEST_F(BallTest, ReleaseTimeInsideThisStepReleasesNow) {
  ReleasedPitch();
  g_Ball.released = 0;
  // Due at 20.025, halfway through the step. A release need not wait until its time has already
  // passed.
  g_Ball.releaseTime = kNow + kStep * 0.5f;
  Ball_Update();
  EXPECT_EQ(g_Ball.released, 1);
}

TEST_F(BallTest, TimeToPlateCountsDownByTheStep) {
  ReleasedPitch();
  Ball_Update();
  EXPECT_NEAR(g_PitchInput.timeToPlate, 5.0f - kStep, 1e-5f);
  EXPECT_EQ(g_Ball.plateReached, 0);
}

TEST_F(BallTest, AvoidTaskIsGivenOnceAndNeverDuringASwing) {
  struct Case {
    int nextTask, swung;
    float avoidAt;
    int given;
  };
  // Next tasks 16 to 62 block the order, both ends included; 15 and 63 lie just outside and let it
  // through.
  const Case cases[] = {
      {0, 0, kNow - 0.01f, 1},   // due: given
      {15, 0, kNow, 1},          // below the swing tasks, due exactly now
      {63, 0, kNow - 1.0f, 1},   // above the swing tasks
      {16, 0, kNow - 0.01f, 0},  // in a swing task
      {62, 0, kNow - 0.01f, 0},
      {0, 1, kNow - 0.01f, 0},   // has swung
      {0, 0, kNow + 0.01f, 0},   // not yet time
      {0, 0, -1.0f, 0},          // none planned
  };
  for (const Case& c : cases) {
    // The previous row may have left an order on actor 9, so actors and the task machine start
    // afresh for each row.
    Actor_ClearAll();
    Actor_ResetTaskMachine();
    Put(9, -2.5f, 2.0f);
    g_Actors[9].nextTask = c.nextTask;
    ReleasedPitch();
    g_Ball.avoidTask = 45;
    g_Ball.avoidTime = c.avoidAt;
    g_PitchInput.swingFlag = c.swung;
    Ball_Update();
    if (c.given) {
      EXPECT_EQ(Actor_GetNextTask(9), TASK_AVOID_CLOSE + 2) << c.nextTask << " " << c.swung;
      // Setting the time back to -1 is what makes the order a single one: the second Ball_Update
      // below finds nothing planned.
      EXPECT_EQ(g_Ball.avoidTime, -1.0f);
      // Once only: a later step with the order cleared gives nothing more.
      g_Actors[9].nextTask = TASK_NONE;
      Ball_Update();
      EXPECT_EQ(Actor_GetNextTask(9), TASK_NONE);
    } else {
      EXPECT_EQ(Actor_GetNextTask(9), c.nextTask) << c.nextTask << " " << c.swung;
      // A refused order is not used up; the planned time stays as it was.
      EXPECT_EQ(g_Ball.avoidTime, c.avoidAt);
    }
  }
}

TEST_F(BallTest, PitchFarInsideHitsTheBatterAndEndsThePitchStep) {
  struct Case {
    int onFirstSide;
    float x;
    int hit;
  };
  // The batter's side decides the sign: from side 0 only a positive targetX can hit him, from side
  // 1 only a negative one. The limit lies between 2.1 and 2.5, as the rows either side of it show.
  const Case cases[] = {
      {0, 2.5f, 1}, {0, 2.1f, 0}, {0, -2.5f, 0},
      {1, -2.5f, 1}, {1, -2.1f, 0}, {1, 2.5f, 0},
  };
  for (const Case& c : cases) {
    ReleasedPitch();
    g_Ball.arrivalTested = 0;
    // 0.025 s left against a step of 0.05 s takes the count below zero, so the pitch arrives in
    // this one update.
    g_PitchInput.timeToPlate = kStep * 0.5f;  // runs out on this step
    g_PitchInput.targetX = c.x;
    g_PitchInput.batterOnFirstSide = c.onFirstSide;
    Ball_Update();
    EXPECT_EQ(g_Ball.plateReached, 1);
    int hitBatter = g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_HIT_BATTER;
    EXPECT_EQ(hitBatter, c.hit) << c.onFirstSide << " " << c.x;
    if (c.hit) {
      // Neither the swing test at the arrival nor the catcher ran.
      EXPECT_EQ(g_Ball.arrivalTested, 0);
      EXPECT_EQ(g_Ball.reachedCatcher, 0);
    }
    // ReleasedPitch sets only the fields of a pitch under way, so the reset drops what this row
    // left behind, such as the reason for a dead ball.
    Ball_Init();
  }
}

// --- Held ball -----------------------------------------------------------

TEST_F(BallTest, HeldBallFollowsItsHolderOnTheGroundOnly) {
  Put(4, 50.0f, 60.0f);
  // The holder's height must not be copied: the ball keeps its own 3.5 while x and z follow him.
  g_Actors[4].pos.y = 7.0f;
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = 4;
  g_Ball.position = {1, 3.5f, 2};
  // Shorter than one step, so it would fire in this update if the timer ran for a held ball. It is
  // cleared instead, without a throw.
  g_Ball.throwBackTimer = 0.01f;
  Ball_Update();
  EXPECT_FLOAT_EQ(g_Ball.position.x, 50.0f);
  EXPECT_FLOAT_EQ(g_Ball.position.y, 3.5f);
  EXPECT_FLOAT_EQ(g_Ball.position.z, 60.0f);
  EXPECT_EQ(g_Ball.throwBackTimer, 0.0f);  // no throw-back while held
  EXPECT_EQ(g_Ball.thrownBack, 0);

  // He moves: the ball goes with him.
  g_Actors[4].pos = {55.0f, 0.0f, 58.0f};
  Ball_Update();
  EXPECT_FLOAT_EQ(g_Ball.position.x, 55.0f);
  EXPECT_FLOAT_EQ(g_Ball.position.z, 58.0f);
}

TEST_F(BallTest, HeldBallStaysPutInTheWindupOrWithoutAHolder) {
  Put(4, 50.0f, 60.0f);
  g_Ball.phase = BALL_HELD;
  // 4 is a real holder, kept from moving the ball only by the windup flag set below. The others
  // are no usable actor, and the ball must stay put rather than take a position through such an
  // index.
  const int holders[] = {4, -1, 17, 1000};
  for (int holder : holders) {
    g_Ball.holder = holder;
    g_Ball.inWindup = holder == 4;
    g_Ball.position = {10, 6, 20};
    Ball_Update();
    EXPECT_FLOAT_EQ(g_Ball.position.x, 10.0f) << holder;
    EXPECT_FLOAT_EQ(g_Ball.position.z, 20.0f) << holder;
  }
}

// --- Flight step dispatch ------------------------------------------------

TEST_F(BallTest, DeadBallMovesOnlyWhileItCanStillBeCaught) {
  struct Case {
    int reason, fielded, moves;
  };
  const Case cases[] = {
      {BALL_DEAD_FOUL, 0, 1},  // a foul fly flies on
      {BALL_DEAD_WALK, 0, 0},
      {BALL_DEAD_BALK, 0, 0},
      {BALL_DEAD_FOUL, 1, 0},  // already fielded
  };
  for (const Case& c : cases) {
    Ball_Init();
    g_Ball.phase = BALL_DEAD;
    g_Ball.deadReason = c.reason;
    g_Ball.foulBall = c.reason == BALL_DEAD_FOUL;
    g_Ball.fielded = c.fielded;
    g_Ball.holder = -1;
    g_Ball.position = {-30, 60, 40};
    g_Ball.velocity = {-10, 20, 10};
    Ball_Update();
    // Exact comparison is enough: a ball that flies rises by about 20 x 0.05 = 1 ft in the step,
    // and one that does not keeps its very values.
    int moved = g_Ball.position.y != 60.0f || g_Ball.position.x != -30.0f;
    EXPECT_EQ(moved, c.moves) << c.reason << " " << c.fielded;
  }
}

TEST_F(BallTest, ThrowInTheHandDoesNotFly) {
  g_Ball.phase = BALL_THROWN;
  g_Ball.released = 0;
  g_Ball.position = {60, 6, 60};
  g_Ball.velocity = {-50, 5, -50};
  // A full second ahead, so the released throw moves from x 60 to about 57.5 without reaching its
  // receiver in the same step.
  g_Ball.throwArrival = kNow + 1.0f;
  Ball_Update();
  EXPECT_FLOAT_EQ(g_Ball.position.x, 60.0f);
  EXPECT_EQ(g_Ball.phase, BALL_THROWN);

  g_Ball.released = 1;
  Ball_Update();
  EXPECT_LT(g_Ball.position.x, 60.0f);
  EXPECT_EQ(g_Ball.phase, BALL_THROWN);  // not yet at the receiver
}

TEST_F(BallTest, UnknownPhaseOnlyRunsTheThrowBack) {
  const int phases[] = {-1, 6, 99};
  for (int phase : phases) {
    Ball_Init();
    g_Ball.phase = phase;
    g_Ball.position = {5, 5, 5};
    // Not zero, so a flight step run by mistake would show as a change of position.
    g_Ball.velocity = {10, 10, 10};
    g_Ball.throwBackTimer = 1.0f;
    Ball_Update();
    EXPECT_FLOAT_EQ(g_Ball.position.x, 5.0f) << phase;
    EXPECT_NEAR(g_Ball.throwBackTimer, 1.0f - kStep, 1e-6f) << phase;
  }
}

// --- In flight -----------------------------------------------------------

TEST_F(BallTest, FlyCurvesAlongItsHeadingUnlessDeflected) {
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.holder = -1;
  g_Ball.position = {100, 80, 100};
  g_Ball.velocity = {50, 20, 50};
  g_Ball.curveSpeed = 80.0f;
  g_Ball.curveHeading = 5.0f;
  g_Ball.curveRate = -200.0f;  // 10 degrees a step: 5 -> -5 -> 355
  g_Ball.hangTimeLeft = 3.0f;
  Ball_Update();
  EXPECT_NEAR(g_Ball.curveHeading, 355.0f, 1e-3f);
  // Heading is measured from +z toward +x, so x takes the sine and z the cosine. At 355 degrees
  // the starting 50, 50 is replaced by about -7.0, 79.7.
  EXPECT_NEAR(g_Ball.velocity.x, 80.0f * std::sin(355.0f * 3.14159265f / 180.0f), 0.1f);
  EXPECT_NEAR(g_Ball.velocity.z, 80.0f * std::cos(355.0f * 3.14159265f / 180.0f), 0.1f);
  EXPECT_NEAR(g_Ball.hangTimeLeft, 3.0f - kStep, 1e-5f);

  // After a deflection the heading no longer steers: it stops turning, and the velocity set below
  // must survive the step.
  g_Ball.deflected = 1;
  g_Ball.velocity.x = 12.0f;
  g_Ball.velocity.z = -7.0f;
  Ball_Update();
  EXPECT_NEAR(g_Ball.curveHeading, 355.0f, 1e-3f);
  EXPECT_FLOAT_EQ(g_Ball.velocity.x, 12.0f);
  EXPECT_FLOAT_EQ(g_Ball.velocity.z, -7.0f);
}

TEST_F(BallTest, WindDriftMovesTheCatchPointAndRaisesItsFlag) {
  struct Case {
    int derby;
    float hangTime;
    int flag;
  };
  // The point drifts in all four rows, by 2 x 0.05 = 0.1 in x and -0.2 in z. Only the flag depends
  // on the row: it needs a hang time of zero or more and a game other than a derby.
  const Case cases[] = {{0, 2.0f, 1}, {0, 0.0f, 1}, {0, -1.0f, 0}, {1, 2.0f, 0}};
  for (const Case& c : cases) {
    Ball_Init();
    g_Game->gameType = c.derby;
    g_Park.driftX = 2.0f;
    g_Park.driftZ = -4.0f;
    // The last value, insideWalls, starts at 0, so a 1 afterwards was raised by the step.
    g_CatchPoint = {150, 4, 160, 0};
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.holder = -1;
    g_Ball.deflected = 1;
    g_Ball.hangTime = c.hangTime;
    g_Ball.position = {100, 80, 100};
    Ball_Update();
    EXPECT_NEAR(g_CatchPoint.x, 150.0f + 2.0f * kStep, 1e-4f);
    EXPECT_NEAR(g_CatchPoint.z, 160.0f - 4.0f * kStep, 1e-4f);
    EXPECT_FLOAT_EQ(g_CatchPoint.y, 4.0f);
    EXPECT_EQ(g_CatchPoint.insideWalls, c.flag) << c.derby << " " << c.hangTime;
  }
}

TEST_F(BallTest, InfieldFlySituationNeedsFewerThanTwoOutsAndAForce) {
  // An address inside the zeroed record serves to mark a base as occupied; null marks it empty.
  PlayerRecord* p = reinterpret_cast<PlayerRecord*>(&g_Game->teams[0]);
  struct Case {
    int outs, on1, on2, on3, applies;
  };
  // First and second must both be occupied; a runner on third changes nothing, and first and third
  // alone do not count. Two outs rule it out even with the bases full.
  const Case cases[] = {
      {0, 1, 1, 0, 1}, {1, 1, 1, 1, 1}, {2, 1, 1, 0, 0}, {2, 1, 1, 1, 0},
      {0, 1, 0, 1, 0}, {0, 0, 1, 1, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    g_Game->outs = c.outs;
    g_Game->runnerOn1 = c.on1 ? p : nullptr;
    g_Game->runnerOn2 = c.on2 ? p : nullptr;
    g_Game->runnerOn3 = c.on3 ? p : nullptr;
    EXPECT_EQ(Ball_InfieldFlySituation(), c.applies)
        << c.outs << " " << c.on1 << c.on2 << c.on3;
  }
  GameState* saved = g_Game;
  g_Game = nullptr;
  EXPECT_EQ(Ball_InfieldFlySituation(), 0);
  g_Game = saved;
}

TEST_F(BallTest, InfieldFlyDelayCountsDownAndTheTestRunsOnce) {
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.holder = -1;
  g_Ball.deflected = 1;
  g_Ball.position = {60, 90, 60};
  g_Ball.infieldFlyDelay = 0.8f;
  Ball_Update();
  EXPECT_NEAR(g_Ball.infieldFlyDelay, 0.8f - kStep, 1e-5f);
  g_Ball.infieldFlyDelay = kStep * 0.5f;
  Ball_Update();
  // 0.025 less a step of 0.05 leaves about -0.025. A value at or below zero marks the test as
  // done, so the next update must leave it exactly as it is.
  float after = g_Ball.infieldFlyDelay;
  EXPECT_LE(after, 0.0f);
  Ball_Update();
  EXPECT_EQ(g_Ball.infieldFlyDelay, after);  // no further count-down
  // No fielder plays for an air out here, so no call.
  EXPECT_EQ(g_Ball.infieldFlyCalled, 0);
}

// --- Home-run throw-back -------------------------------------------------

TEST_F(BallTest, ThrowBackHeadingByLandingHeading) {
  struct Case {
    float landing, u, heading;
  };
  // The draw is landing + 150 + 60u, brought below 360: landing 100 with u 0.25 gives 265, turned
  // to 270 + 7.5. The landing heading also picks the rule: 230 and 200 both have a row that draws
  // 20, yet the first keeps it and the second is turned.
  const Case cases[] = {
      {100, 0.0f, 270},   // drawn 250: turned to 270 + 30u
      {100, 0.25f, 277.5f},
      {100, 0.5f, 280},   // drawn 280: kept
      {100, 1.0f, 310},
      {10, 0.0f, 160},    // drawn 160: kept
      {10, 0.5f, 165},    // drawn 190: turned to 180 - 30u
      {300, 0.5f, 120},   // 480 brought down to 120: kept
      {230, 0.0f, 20},
      {200, 0.5f, 285},   // 380 -> 20: turned to 270 + 15
      {45, 0.5f, 225},    // between the rules: as drawn
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Ball_ThrowBackHeading(c.landing, c.u), c.heading, 1e-3f)
        << c.landing << " " << c.u;
  }
  // For landing 100 the draws run from 250 to 310. Those under 270 are turned to 270 + 30u, which
  // stays below 280, so the whole sweep falls within 270 to 310.
  for (int i = 0; i <= 20; ++i) {
    float h = Ball_ThrowBackHeading(100.0f, i / 20.0f);
    EXPECT_GE(h, 270.0f);
    EXPECT_LE(h, 310.0f);
  }
}

TEST_F(BallTest, FanThrowsTheHomeRunBallBackWhenTheTimerRunsOut) {
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_HOME_RUN;
  g_Ball.visible = 0;
  g_Ball.landingHeading = 100.0f;
  g_Ball.homeRunPoint = {250, 2, 300};
  g_Ball.throwBackTimer = 1.0f;
  Ball_UpdateThrowBack();
  EXPECT_NEAR(g_Ball.throwBackTimer, 1.0f - kStep, 1e-6f);
  EXPECT_EQ(g_Ball.thrownBack, 0);
  EXPECT_EQ(g_Ball.visible, 0);

  // Less than a step is left, so this call runs the timer out, throws the ball and already moves
  // it once.
  g_Ball.throwBackTimer = kStep * 0.5f;
  Ball_UpdateThrowBack();
  EXPECT_EQ(g_Ball.throwBackTimer, 0.0f);
  EXPECT_EQ(g_Ball.thrownBack, 1);
  EXPECT_EQ(g_Ball.visible, 1);
  EXPECT_FLOAT_EQ(g_Ball.velocity.y, 30.0f);
  EXPECT_NEAR(HorizontalSpeed(g_Ball.velocity), 30.0f, 0.05f);
  float heading = std::atan2(g_Ball.velocity.x, g_Ball.velocity.z) * 180.0f / 3.14159265f;
  // atan2 gives -180 to 180, so a heading of 300 comes back as -60 and is brought into the 0 to
  // 360 range used by the limits below.
  if (heading < 0) heading += 360.0f;
  EXPECT_GE(heading, 269.9f);
  EXPECT_LE(heading, 310.1f);
  // At least 10 ft up, then one step along the throw.
  EXPECT_NEAR(g_Ball.position.y, 10.0f + 30.0f * kStep, 1e-4f);
  EXPECT_NEAR(g_Ball.position.x, 250.0f + g_Ball.velocity.x * kStep, 1e-4f);
  EXPECT_NEAR(g_Ball.position.z, 300.0f + g_Ball.velocity.z * kStep, 1e-4f);

  // Idle afterwards.
  Vec3 v = g_Ball.velocity;
  Ball_UpdateThrowBack();
  // A second throw would draw a new heading, so an unchanged x velocity shows that a timer at zero
  // does nothing.
  EXPECT_EQ(g_Ball.velocity.x, v.x);
}

TEST_F(BallTest, ThrowBackKeepsAHighPointsHeight) {
  g_Ball.landingHeading = 45.0f;
  // Already above the 10 ft minimum, so the throw starts at 25 and ends the step at 26.5.
  g_Ball.homeRunPoint = {300, 25, 300};
  g_Ball.throwBackTimer = 0.001f;
  Ball_UpdateThrowBack();
  EXPECT_NEAR(g_Ball.position.y, 25.0f + 30.0f * kStep, 1e-4f);
}

// --- Display -------------------------------------------------------------

TEST_F(BallTest, BallShownFlagHidesAHomeRunBallDuringThePitch) {
  struct Case {
    int visible, state, pastWall, thrownBack, shown;
  };
  // A visible ball is hidden only when all three hold: the state is the pitch, it is past the wall
  // line, and it has not been thrown back. An invisible ball stays hidden in either case.
  const Case cases[] = {
      {1, PS_PITCH, 0, 0, 1}, {1, PS_PITCH, 1, 0, 0}, {1, PS_PITCH, 1, 1, 1},
      {1, PS_POST_PITCH, 1, 0, 1}, {0, PS_PITCH, 0, 0, 0}, {0, PS_PITCH, 1, 1, 0},
  };
  for (const Case& c : cases) {
    g_Ball.visible = c.visible;
    g_Game->playState = c.state;
    g_Ball.pastWallLine = c.pastWall;
    g_Ball.thrownBack = c.thrownBack;
    // -1 is neither expected result, so the check fails if Ball_Display leaves the marker alone.
    g_GroundMarkers[HUD_MARKER_BALL].shown = -1;
    Ball_Display();
    EXPECT_EQ(g_BallShown, c.shown) << c.visible << c.state << c.pastWall << c.thrownBack;
    EXPECT_EQ(g_GroundMarkers[HUD_MARKER_BALL].shown, c.shown) << "the shadow marker goes with the ball";
  }
}

TEST_F(BallTest, GroundBallSpinsByItsHorizontalSpeed) {
  g_Ball.spin = {3, 4, 5};
  // The horizontal speed is 10 (6 and 8); the 50 upward must not enter into it.
  g_Ball.velocity = {6, 50, 8};
  Ball_Display();  // in the air: the spin is kept
  EXPECT_FLOAT_EQ(g_Ball.spin.y, 4.0f);
  EXPECT_FLOAT_EQ(g_Ball.spinStep.z, 5.0f * kStep);

  g_Ball.rolling = 1;
  Ball_Display();
  EXPECT_FLOAT_EQ(g_Ball.spin.x, 8.0f);  // 0.8 x 10
  EXPECT_FLOAT_EQ(g_Ball.spin.y, 0.0f);
  EXPECT_FLOAT_EQ(g_Ball.spin.z, 0.0f);
  EXPECT_FLOAT_EQ(g_Ball.spinStep.x, 8.0f * kStep);

  g_Ball.rolling = 0;
  // Having touched the ground is enough without rolling. At zero speed the spin must fall to 0 and
  // not keep the earlier 8.
  g_Ball.touchedGround = 1;
  g_Ball.velocity = {0, 0, 0};
  Ball_Display();
  EXPECT_FLOAT_EQ(g_Ball.spin.x, 0.0f);
}

// --- Size levels ---------------------------------------------------------

TEST_F(BallTest, LevelTables) {
  EXPECT_FLOAT_EQ(Ball_LevelScale(0), 1.5f);
  EXPECT_FLOAT_EQ(Ball_LevelScale(1), 2.0f);
  EXPECT_FLOAT_EQ(Ball_LevelScale(2), 2.75f);
  EXPECT_FLOAT_EQ(Ball_LevelShadowScale(0), 2.5f);
  EXPECT_FLOAT_EQ(Ball_LevelShadowScale(1), 3.33f);
  EXPECT_FLOAT_EQ(Ball_LevelShadowScale(2), 4.58f);
  // Levels out of range take the nearest end: -1 reads as level 0 and 3 as level 2.
  EXPECT_FLOAT_EQ(Ball_LevelScale(-1), 1.5f);
  EXPECT_FLOAT_EQ(Ball_LevelScale(3), 2.75f);
}

// Frames until the size animation ends, at most limit.
int AnimateToEnd(int limit) {
  // Counts at least one draw for a positive limit, even if the size is already settled. A stuck
  // animation returns the limit, so the caller's frame check fails instead of the loop running
  // forever.
  int frames = 0;
  while (frames < limit) {
    Ball_DrawModel();
    ++frames;
    if (!Ball_SizeAnimating()) break;
  }
  return frames;
}

TEST_F(BallTest, SizeAnimationSteps005AndEndsExactlyOnTheLevel) {
  struct Case {
    int from, to, frames;
    float scale, shadow;
  };
  const Case cases[] = {
      {0, 2, 25, 2.75f, 4.58f},  // 1.5 -> 2.75 in 25 frames of 0.05
      {2, 1, 15, 2.0f, 3.33f},
      {1, 0, 10, 1.5f, 2.5f},
      {0, 1, 10, 2.0f, 3.33f},
  };
  for (const Case& c : cases) {
    // Jumps to the starting level without animating; writing sizeLevel directly afterwards is what
    // starts the animation.
    Ball_SetSizeLevel(c.from);
    g_Ball.sizeLevel = c.to;
    Ball_DrawModel();
    float first = g_Ball.scale;
    EXPECT_NEAR(std::fabs(first - Ball_LevelScale(c.from)), 0.05f, 1e-5f);
    // While the size changes, the shadow is the scale times 2.5 / 1.5. At the end it takes the
    // table value instead: 2.75 would give 4.583, but 4.58 is expected below.
    EXPECT_NEAR(g_Ball.shadowScale, first * 2.5f / 1.5f, 1e-5f);
    int frames = 1 + AnimateToEnd(100);
    // One frame of slack, because repeated additions of 0.05 can end slightly short of the level
    // and need another draw.
    EXPECT_NEAR(frames, c.frames, 1) << c.from << "->" << c.to;
    EXPECT_EQ(g_Ball.scale, c.scale);
    EXPECT_EQ(g_Ball.shadowScale, c.shadow);
    EXPECT_FLOAT_EQ(g_Ball.radius, c.scale * 0.121f);
    EXPECT_EQ(g_Ball.sizeLevelShown, c.to);
    EXPECT_EQ(Ball_SizeAnimating(), 0);
  }
}

TEST_F(BallTest, SizeAnimationOvershootLandsOnTheTarget) {
  Ball_SetSizeLevel(0);
  g_Ball.scale = 1.98f;
  g_Ball.sizeLevel = 1;
  Ball_DrawModel();  // 1.98 + 0.05 passes 2.0
  EXPECT_EQ(g_Ball.scale, 2.0f);
  EXPECT_EQ(g_Ball.shadowScale, 3.33f);
  EXPECT_EQ(Ball_SizeAnimating(), 0);

  g_Ball.sizeLevel = 2;  // grows from where it is
  Ball_DrawModel();
  EXPECT_NEAR(g_Ball.scale, 2.05f, 1e-5f);
  g_Ball.sizeLevel = 0;  // changed mind: shrinks from where it is
  Ball_DrawModel();
  EXPECT_NEAR(g_Ball.scale, 2.0f, 1e-5f);
  AnimateToEnd(100);
  EXPECT_EQ(g_Ball.scale, 1.5f);
  EXPECT_EQ(g_Ball.shadowScale, 2.5f);
}

TEST_F(BallTest, FirstDrawAfterInitSettlesTheSmallSize) {
  // The scale is already 1.5, but sizeLevelShown is still -1 after Ball_Init. This draw brings the
  // two into line and sets the radius.
  Ball_DrawModel();
  EXPECT_EQ(g_Ball.sizeLevelShown, 0);
  EXPECT_EQ(g_Ball.scale, 1.5f);
  EXPECT_EQ(g_Ball.shadowScale, 2.5f);
  EXPECT_FLOAT_EQ(g_Ball.radius, 1.5f * 0.121f);
  EXPECT_EQ(Ball_SizeAnimating(), 0);
}

TEST_F(BallTest, SizeHoldsDuringAReplay) {
  Ball_SetSizeLevel(0);
  g_Ball.sizeLevel = 2;
  g_Game->replayPlaying = 1;
  // The draws are ignored but the change stays pending, so the size goes on from 1.5 to 1.55 once
  // the replay ends.
  Ball_DrawModel();
  Ball_DrawModel();
  EXPECT_EQ(g_Ball.scale, 1.5f);
  EXPECT_EQ(Ball_SizeAnimating(), 1);
  g_Game->replayPlaying = 0;
  Ball_DrawModel();
  EXPECT_NEAR(g_Ball.scale, 1.55f, 1e-5f);
}

TEST_F(BallTest, SetSizeLevelJumpsAndStopsTheAnimation) {
  Ball_SetSizeLevel(0);
  g_Ball.sizeLevel = 2;
  Ball_DrawModel();
  ASSERT_EQ(Ball_SizeAnimating(), 1);
  Ball_SetSizeLevel(1);
  EXPECT_EQ(Ball_SizeAnimating(), 0);
  EXPECT_EQ(g_Ball.sizeLevel, 1);
  EXPECT_EQ(g_Ball.sizeLevelShown, 1);
  EXPECT_EQ(g_Ball.scale, 2.0f);
  // A jump uses the ratio, giving 3.3333, and not the 3.33 of the level table that a finished
  // animation ends on.
  EXPECT_NEAR(g_Ball.shadowScale, 2.0f * 2.5f / 1.5f, 1e-5f);
  EXPECT_FLOAT_EQ(g_Ball.radius, 2.0f * 0.121f);
  Ball_DrawModel();
  EXPECT_EQ(g_Ball.scale, 2.0f);

  Ball_SetSizeLevel(9);  // out of range: the largest
  EXPECT_EQ(g_Ball.sizeLevel, 2);
  EXPECT_EQ(g_Ball.scale, 2.75f);
}

}  // namespace

// With a force at two bases and fewer than two outs, a high pop-up the
// defence plays for an air out inside the infield is called: the batter is
// out at once. The same pop-up with two outs is not.
TEST_F(BallTest, InfieldFlyIsCalledOnAHighPopUpWithAForce) {
  PlayerRecord* p = reinterpret_cast<PlayerRecord*>(&g_Game->teams[0]);
  struct Case {
    int outs, called;
  } cases[] = {{0, 1}, {2, 0}};
  for (const Case& c : cases) {
    g_Game->outs = c.outs;
    g_Game->runnerOn1 = p;
    g_Game->runnerOn2 = p;
    g_Game->runnerOn3 = nullptr;
    // Set again for each row, because the row that is called puts this runner out.
    g_Runners[0].active = 1;
    Fielder_SetPlayResult(TARGET_RESULT_POP_OUT);
    g_Launch.hangTime = 4.5f;
    g_Launch.landingX = 50.0f;
    g_Launch.landingZ = 60.0f;
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.holder = -1;
    g_Ball.deflected = 1;
    // Cleared by hand since the loop does not call Ball_Init; otherwise the call from the first
    // row would still show in the second.
    g_Ball.infieldFlyCalled = 0;
    g_Ball.position = {40, 60, 50};
    // Runs out within the single update below, so the infield fly test takes place in it.
    g_Ball.infieldFlyDelay = kStep * 0.5f;
    Ball_Update();
    EXPECT_EQ(g_Ball.infieldFlyCalled, c.called) << c.outs;
    if (c.called) {
      EXPECT_EQ(g_Runners[0].active, 0) << "the batter-runner is out";
    }
  }
  // The play result is not among the globals that the fixture saves, so it is put back here for
  // later tests.
  Fielder_SetPlayResult(0);
}
