// Frames of a live ball: giving up a fly, catches and tags on a base, and a
// ball that gets loose again.
#include "test_fielder_fixture.h"
#include "core/task_ids.h"
#include "announcer/api/game_sound.h"
#include "core/flow.h"

namespace {

using PlayTest = FielderTest;

// A fly coming down from 50 ft at (200, 300); only the centre fielder is
// near, needing `late` seconds more than the fall time to get there.
void FlyNobodyQuiteReaches(float late) {
  for (int f = 0; f < 9; f++) FielderTest::Put(f, -900.0f - 10.0f * f, -900.0f);
  float fall = std::sqrt(64.4f * 50.0f) * 0.0310559f;
  float speed = Actor_GetRunSpeed(7);
  FielderTest::Put(7, 200.0f, 300.0f - speed * (fall + late));
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.position = Vec3{200.0f, 50.0f, 300.0f};
  g_Ball.velocity = Vec3{0.0f, -0.001f, 0.0f};
  g_Ball.landingWind = Vec3{200.0f, 0.0f, 300.0f};
  Fielder_SetBallTarget(200.0f, 300.0f);
  g_FielderAi.state = FIELDER_STATE_IN_PLAY;
  g_FielderAi.playResult = 7;
  g_FielderAi.playTimer = 2.0f;
  g_FielderAi.ballCarrier = 7;
  g_FielderAi.assignments[7] = {FIELDER_KIND_FIELD, 200.0f, 300.0f};
}

TEST_F(PlayTest, FlyIsGivenUpLaterWhenAHumanSteers) {
  FlyNobodyQuiteReaches(0.6f);
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetPlayResult(), 3);

  Reset();
  FlyNobodyQuiteReaches(0.6f);
  g_FielderAi.computerFields = 0;
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetPlayResult(), 7);
  EXPECT_EQ(Fielder_GetBallCarrier(), 7);

  Reset();
  FlyNobodyQuiteReaches(0.3f);
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetPlayResult(), 7);
}

TEST_F(PlayTest, CatchTurnsThePreparationIntoTheCatchAndEndsTheChase) {
  g_FielderAi.state = FIELDER_STATE_IN_PLAY;
  g_FielderAi.ballCarrier = 7;
  g_FielderAi.throwReceiver = 3;
  g_FielderAi.playTimer = 2.0f;
  g_FielderAi.assignments[7] = {FIELDER_KIND_FIELD, 220.0f, 220.0f};
  g_FielderAi.assignments[8] = {FIELDER_KIND_DEEP_BACKUP, 260.0f, 260.0f};
  g_FielderAi.assignments[6] = {FIELDER_KIND_FIELD, 200.0f, 200.0f};
  g_Actors[6].task = g_Actors[6].nextTask = TASK_PREP_HIGH;
  Fielder_CatchAttempt(6);
  EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_FIELDED);
  EXPECT_EQ(Fielder_GetBallCarrier(), 6);
  EXPECT_EQ(g_Actors[6].nextTask, TASK_CATCH_HIGH);
  EXPECT_EQ(KindOf(7), FIELDER_KIND_NONE);
  EXPECT_EQ(KindOf(8), FIELDER_KIND_NONE);
  EXPECT_EQ(Fielder_GetThrowReceiver(), -1);
  EXPECT_FLOAT_EQ(g_FielderAi.decisionTime, g_Clock.gameTime + 0.3f);
}

TEST_F(PlayTest, CatchOnABaseTagsTheRunnerDivingBack) {
  Put(2, 0.0f, 90.0f);
  Runner(1, 1, 1, 0, 3.0f, 84.0f);
  g_Actors[10].task = TASK_DIVE_BACK;  // diving back
  g_Actors[2].task = g_Actors[2].nextTask = TASK_PREP_CHEST;
  Fielder_CatchAttempt(2);
  EXPECT_EQ(g_Actors[2].nextTask, TASK_TAG_BASE);
  // A forced runner is not tagged: the catch goes on as a catch.
  Reset();
  Put(2, 0.0f, 90.0f);
  Runner(1, 1, 1, 2, 3.0f, 84.0f);
  g_Actors[10].task = TASK_DIVE_BACK;
  g_Actors[2].task = g_Actors[2].nextTask = TASK_PREP_CHEST;
  Fielder_CatchAttempt(2);
  EXPECT_EQ(g_Actors[2].nextTask, TASK_CATCH_CHEST);
}

TEST_F(PlayTest, LooseBallGoesToTheFielderNearestWhereItWillBe) {
  g_FielderAi.state = FIELDER_STATE_FIELDED;
  g_FielderAi.playTimer = 2.0f;
  g_FielderAi.assignments[5] = {FIELDER_KIND_FIELD, 90.0f, 90.0f};
  g_Ball.phase = BALL_LOOSE;
  g_Ball.position = Vec3{70.0f, 0.0f, 80.0f};
  g_Ball.velocity = Vec3{10.0f, 0.0f, 10.0f};  // toward (90, 100)
  Fielder_StartLooseBallChase(5);
  EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_IN_PLAY);
  EXPECT_EQ(Fielder_GetPlayResult(), 10);
  int c = Fielder_GetBallCarrier();
  EXPECT_EQ(c, Field_NearestFielder(90.0f, 100.0f, nullptr));
  EXPECT_EQ(KindOf(c), FIELDER_KIND_FIELD);
  int field = 0, backups = 0;
  for (int f = 0; f < 9; f++) {
    field += KindOf(f) == FIELDER_KIND_FIELD;
    backups += KindOf(f) == FIELDER_KIND_BACKUP;
  }
  EXPECT_EQ(field, 1);
  EXPECT_EQ(backups, 2);
}

TEST_F(PlayTest, SlowBallPickedUpAfterABobbleGoesToTheFastestOther) {
  g_FielderAi.state = FIELDER_STATE_IN_PLAY;
  g_FielderAi.playTimer = 2.0f;
  g_Ball.phase = BALL_LOOSE;
  Put(5, 80.0f, 55.0f);
  g_Ball.position = Vec3{70.0f, 0.0f, 40.0f};
  g_Ball.velocity = Vec3{5.0f, 0.0f, -3.0f};
  game_->teams[0].roster[5].busyUntil = g_Clock.gameTime + 1.0f;
  Fielder_PickUp(5);
  EXPECT_EQ(Fielder_GetPlayResult(), 10);
  EXPECT_EQ(g_Actors[5].nextTask, TASK_PICK_UP);
  // The bobbler pays a second: somebody else gets the ball.
  int c = Fielder_GetBallCarrier();
  EXPECT_GE(c, 0);
  EXPECT_NE(c, 5);
  EXPECT_EQ(KindOf(c), FIELDER_KIND_FIELD);
  EXPECT_FLOAT_EQ(TargetOf(c).x, 70.0f);
}

int s_pickUpsHeard = 0;

// The crowd hears a fielder's pick-up, once; a loose ball that no fielder
// picked up (none named) is not cheered.
TEST_F(PlayTest, ThePickUpIsHeardByTheCrowd) {
  const int savedHeadless = g_Flow.headless;
  g_Flow.headless = 0;
  GameSoundOps crowd = {};
  crowd.FielderCrowd = [] { s_pickUpsHeard++; };
  GameSound_Install(&crowd);
  g_FielderAi.state = FIELDER_STATE_IN_PLAY;
  g_Ball.phase = BALL_LOOSE;
  Put(5, 80.0f, 55.0f);
  g_Ball.position = Vec3{70.0f, 0.0f, 40.0f};
  g_Ball.velocity = Vec3{5.0f, 0.0f, -3.0f};
  const int picks[] = {5, -1};
  const int heard[] = {1, 0};
  for (int i = 0; i < 2; i++) {
    s_pickUpsHeard = 0;
    Fielder_PickUp(picks[i]);
    EXPECT_EQ(s_pickUpsHeard, heard[i]) << "fielder " << picks[i];
  }
  GameSound_Install(nullptr);
  g_Flow.headless = savedHeadless;
}

}  // namespace

namespace {

// A ball that came to rest short of where its carrier waited for it: the
// carrier, standing ready 8 ft away, goes to it instead of waiting for ever.
TEST_F(PlayTest, CarrierStandingShortOfABallAtRestGoesToIt) {
  for (int f = 0; f < 9; f++) FielderTest::Put(f, -900.0f - 10.0f * f, -900.0f);
  FielderTest::Put(6, 219.0f, 89.0f);
  g_Actors[6].task = g_Actors[6].nextTask = TASK_READY;
  g_Ball.phase = BALL_LOOSE;
  g_Ball.touchedGround = 1;
  g_Ball.rolling = 1;
  g_Ball.position = Vec3{211.0f, 0.3f, 86.0f};
  g_Ball.velocity = Vec3{0.0f, 0.0f, 0.0f};
  g_FielderAi.state = FIELDER_STATE_IN_PLAY;
  g_FielderAi.playResult = 10;
  g_FielderAi.playTimer = 3.0f;
  g_FielderAi.ballCarrier = 6;
  g_FielderAi.assignments[6] = {FIELDER_KIND_FIELD, 211.0f, 86.0f};
  Fielder_UpdateGroundBall();
  EXPECT_EQ(Fielder_GetBallCarrier(), 6);
  int task = g_Actors[6].nextTask != TASK_READY ? g_Actors[6].nextTask : g_Actors[6].task;
  EXPECT_NE(task, 102) << "still standing ready 8 ft from the ball";
  EXPECT_NEAR(TargetOf(6).x, 211.0f, 1.0f);
}

}  // namespace

namespace {

// A single in the air whose first hop off the grass rises over the glove
// of the outfielder standing under it: he is sent ahead on its path to
// where it is back within his glove's height, where he gets in time, not
// to where the hop lands some 35 ft farther on (past the ball he could
// have taken at his chest, which then runs on to the wall). Fielders at
// several depths under the hop, 8 ft off its path.
TEST_F(PlayTest, OutfielderUnderAHighFirstHopMeetsItWhereItIsBackDown) {
  // Coming down at 50 ft/s onto L a second from now, 80 ft/s along 45
  // degrees: off the grass at up to 25 ft/s, above 7 ft from some 28 to
  // 90 ft on, back on the grass about 118 ft on.
  const float kBounce = 0.5f, kFriction = 0.74f, kUp = 25.0f;
  const float s = std::sqrt(0.5f), c = std::sqrt(0.5f);
  const Vec3 L = {150.0f, 0.0f, 150.0f};
  const float run = 80.0f * (1.0f - 0.05f * kFriction);
  for (float depth : {70.0f, 80.0f, 88.0f}) {
    SCOPED_TRACE(depth);
    Reset();
    for (int f = 0; f < 9; f++) FielderTest::Put(f, -900.0f - 10.0f * f, -900.0f);
    FielderTest::Put(7, L.x + depth * s + 8.0f * c, L.z + depth * c - 8.0f * s);
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.touchedGround = 0;
    g_Ball.rolling = 0;
    g_Ball.hangTimeLeft = 1.0f;
    g_Ball.velocity = Vec3{80.0f * s, -17.8f, 80.0f * c};
    g_Ball.position = Vec3{L.x - 80.0f * s, 33.9f, L.z - 80.0f * c};
    g_Ball.landingWind = L;
    g_Ball.curveEndHeading = 45.0f;
    g_Ball.outfieldBounce = kBounce;
    g_Ball.outfieldFriction = kFriction;
    g_Ball.radius = 0.12f;
    g_FielderAi.state = FIELDER_STATE_IN_PLAY;
    g_FielderAi.playResult = 3;
    g_FielderAi.playTimer = 2.0f;
    g_FielderAi.ballCarrier = 7;
    g_FielderAi.aimX = L.x;
    g_FielderAi.aimZ = L.z;
    g_FielderAi.assignments[7] = {FIELDER_KIND_FIELD, L.x, L.z};
    Fielder_UpdateGroundBall();
    ASSERT_EQ(Fielder_GetBallCarrier(), 7);
    Vec3 p = TargetOf(7);
    float along = (p.x - L.x) * s + (p.z - L.z) * c;
    float side = (p.x - L.x) * c - (p.z - L.z) * s;
    EXPECT_NEAR(side, 0.0f, 0.5f);
    float when = along / run;
    float height = kUp * when - 16.1f * when * when;
    EXPECT_LE(height, 7.0f) << "sent " << along << " ft on, under the hop";
    EXPECT_LT(along, 105.0f) << "sent past where the hop is back within his reach";
    EXPECT_LE(Actor_TimeToReach(7, p.x, p.z), 1.0f + when) << "sent where he gets too late";
  }
}

}  // namespace
