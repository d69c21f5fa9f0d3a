// The camera rig: timed moves, the shorter way round, look-at and the pitch
// limit, freeze and dolly, path flight, the placement helpers and the
// at-batting-view flag, and the rig's own projection against the engine
// camera it drives.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_clock.h"
#include "core/mathlib.h"
#include "engine/api/camera_director.h"
#include "engine/api/camera_rig.h"
#include "engine/scene_camera.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "scene_fakes.h"

namespace {

// About thirty steps to the second: 1 / 0.033 is 30.3, so a one-second move spans some 30 steps.
constexpr float kStep = 0.033f;

// The rig and the clock are globals, so each test starts from the same defaults at game time 100
// and hands the clock back afterwards. The rig has no engine camera here; only the last test binds
// one.
class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The angle helpers read these tables, so they are built before the rig is first touched.
    Math_InitTrigTables();
    savedClock_ = g_Clock;
    g_Clock.gameTime = 100.0f;
    g_Clock.frameStep = kStep;
    CameraRig_SetDefaults();
    // Handle -1 stands for no camera, so updates work on the rig's own numbers alone.
    CameraRig_BindEngineCamera(-1);
  }
  void TearDown() override {
    g_Clock = savedClock_;
    CameraRig_SetDefaults();
    // Both path tests end with path mode still on, so it is switched off here for whichever test
    // comes next.
    Camera_SetPathMode(0);
  }
  // One game step: the clock moves on, then the rig updates.
  void Step() {
    // The clock goes first because the rig compares gameTime with a move's end time during the
    // update.
    g_Clock.gameTime += kStep;
    CameraRig_Update();
  }
  GameClock savedClock_{};
};

TEST_F(CameraRigTest, DefaultsAreTheDocumentedOnes) {
  // The limit, the freeze and a running move are set first, so the checks prove that SetDefaults
  // clears them and not merely that SetUp left them clear.
  Camera_SetPitchLimit(120.0f);
  CameraRig_Freeze();
  Camera_MoveX(50.0f, 1.0f);
  CameraRig_SetDefaults();
  EXPECT_EQ(CameraRig_GetX(), 0.0f);
  EXPECT_EQ(CameraRig_GetY(), 10.0f);
  EXPECT_EQ(CameraRig_GetYaw(), 45.0f);
  EXPECT_EQ(CameraRig_GetPitch(), 90.0f);
  EXPECT_EQ(CameraRig_GetFov(), 50.0f);
  EXPECT_EQ(Camera_IsMoving(CAM_MOVE_X), 0);
  EXPECT_EQ(Camera_IsFrozen(), 0);
  EXPECT_EQ(g_CameraRig.pitchLimitOn, 0);
  EXPECT_EQ(g_CameraRig.pitchLimit, 179.9f);
}

TEST_F(CameraRigTest, ZeroAndNegativeMovesLandOnTheTargetAtTheNextUpdate) {
  for (float seconds : {0.0f, -2.0f}) {
    Camera_MoveY(37.5f, seconds);
    Camera_MoveFov(22.0f, seconds);
    // The clock has not moved since the moves were started, so it is the zero or negative duration
    // itself that ends them.
    CameraRig_Update();  // the same step's update
    EXPECT_EQ(CameraRig_GetY(), 37.5f) << seconds;
    EXPECT_EQ(CameraRig_GetFov(), 22.0f) << seconds;
    EXPECT_EQ(Camera_IsMoving(CAM_MOVE_Y), 0) << seconds;
  }
}

TEST_F(CameraRigTest, ATimedMoveEndsOnItsTargetWhenTheTimeIsUp) {
  Camera_MoveX(33.0f, 1.0f);  // 33 ft/s
  float start = g_Clock.gameTime;
  int steps = 0;
  // The cap of 100 steps keeps a move that never ends from hanging the test.
  while (Camera_IsMoving(CAM_MOVE_X) && steps < 100) {
    Step();
    ++steps;
    if (Camera_IsMoving(CAM_MOVE_X)) {
      // A move ends on the first update within one frame step of its end time, not after it. Here
      // that is 0.967 s: step 29 is at 0.957 s and still moving, step 30 is at 0.990 s and done.
      EXPECT_LT(g_Clock.gameTime, start + 1.0f - kStep);
      EXPECT_LE(CameraRig_GetX(), 33.0f);
    }
  }
  // At 33 ft/s, 30 steps of 0.033 s cover only 32.67 ft, so an exact 33 shows that the last update
  // sets the target itself.
  EXPECT_EQ(CameraRig_GetX(), 33.0f);
  EXPECT_GE(g_Clock.gameTime, start + 1.0f - kStep - 1e-4f);
  EXPECT_NEAR(steps, 30, 1);
}

TEST_F(CameraRigTest, AMoveThatOvershootsStopsAtItsTarget) {
  Camera_MoveZ(-10.0f, 1.0f);
  // Travel comes from frameStep, not from the clock's advance: Step() adds just 0.033 s to
  // gameTime, yet -10 ft/s for 0.5 s gives -5 ft.
  g_Clock.frameStep = 0.5f;  // a long step before the end time
  Step();
  EXPECT_EQ(CameraRig_GetZ(), -5.0f);
  // From -5, two seconds at -10 ft/s would reach -25.
  g_Clock.frameStep = 2.0f;  // would pass the target
  CameraRig_Update();
  EXPECT_EQ(CameraRig_GetZ(), -10.0f);
}

TEST_F(CameraRigTest, YawTheShorterWayGoesThroughThreeSixty) {
  struct Case {
    float from, to;
    int shorter;
    float end;
  };
  // The target is left unwrapped so that the yaw can run straight to it. From 350 to 10 the
  // shorter way is +20, hence 370; without the flag the target stays 10 and the yaw falls through
  // 340 degrees. From 10 to 350 it is -20, hence -10. From 100 to 200 the direct way is already
  // the shorter one.
  const Case cases[] = {{350, 10, 1, 370}, {350, 10, 0, 10}, {10, 350, 1, -10}, {100, 200, 1, 200}};
  for (const Case& c : cases) {
    CameraRig_SetDefaults();
    Camera_SetYaw(c.from);
    Camera_MoveYaw(c.to, 0.5f, c.shorter);
    EXPECT_EQ(g_CameraRig.moves[CAM_MOVE_YAW].target, c.end) << c.from << " to " << c.to;
    float last = c.from;
    float travelled = 0.0f;
    for (int i = 0; i < 40 && Camera_IsMoving(CAM_MOVE_YAW); ++i) {
      Step();
      // Summing the size of each step catches a yaw that ends in the right place but went round
      // the other way or doubled back.
      travelled += std::fabs(CameraRig_GetYaw() - last);
      last = CameraRig_GetYaw();
    }
    EXPECT_EQ(CameraRig_GetYaw(), c.end);
    EXPECT_NEAR(travelled, std::fabs(c.end - c.from), 0.01f);
  }
}

TEST_F(CameraRigTest, LookingDownAtAPointGivesYawZeroPitchOneThirtyFive) {
  // The eye is at its default height of 10 ft and the point is 10 ft ahead on the ground, so the
  // view drops 45 degrees. Pitch 90 is level and larger values look down, which makes it 135. The
  // rig's lookAtTarget is a pointer, so this variable has to outlive the updates that read it.
  Vec3 target = {0.0f, 0.0f, 10.0f};
  Camera_LookAt(&target);
  CameraRig_Update();
  EXPECT_NEAR(CameraRig_GetYaw(), 0.0f, 1e-4f);
  EXPECT_NEAR(CameraRig_GetPitch(), 135.0f, 1e-3f);
  EXPECT_EQ(g_CameraRig.look.z, 10.0f);

  // The aim still asks for 135, so the limit cuts it to 100 and the look point has to be worked
  // out again from the limited angles.
  Camera_SetPitchLimit(100.0f);
  CameraRig_Update();
  EXPECT_EQ(CameraRig_GetPitch(), 100.0f);
  // Re-aimed 5000 ft along yaw 0 at pitch 100: ahead and below.
  const Vec3& l = g_CameraRig.look;
  EXPECT_NEAR(l.x, 0.0f, 1.0f);
  // About 4924 ft ahead, and for the height 10 - 868 = -858 ft. The tolerance leaves room for
  // table trigonometry scaled up by 5000.
  EXPECT_NEAR(l.z, 5000.0f * std::sin(100.0f / MATH_DEG_PER_RAD), 2.0f);
  EXPECT_NEAR(l.y, 10.0f + 5000.0f * std::cos(100.0f / MATH_DEG_PER_RAD), 2.0f);
}

TEST_F(CameraRigTest, ANegativeYawStaysWhileTheLookPointUsesItsWrap) {
  Camera_SetYaw(-30.0f);
  CameraRig_Update();
  EXPECT_EQ(CameraRig_GetYaw(), -30.0f);
  Vec3 dir;
  Camera_GetViewDir(&dir);
  // The direction is 1000 long and taken at 330 degrees, the wrap of -30: x is about -500 and z
  // about 866.
  EXPECT_NEAR(dir.x, 1000.0f * std::sin(330.0f / MATH_DEG_PER_RAD), 1.0f);
  EXPECT_NEAR(dir.z, 1000.0f * std::cos(330.0f / MATH_DEG_PER_RAD), 1.0f);
}

TEST_F(CameraRigTest, AFrozenRigKeepsItsMovesButTheDollyStillTravels) {
  // The move is due to end at 100.1, well inside the ten frozen steps, which run to 100.33.
  Camera_MoveY(40.0f, 0.1f);
  CameraRig_Freeze();
  Camera_SetDollyMode(1);
  Camera_SetDollySpeed(10.0f);
  Camera_SetYaw(0.0f);  // level, along +z
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(CameraRig_GetY(), 10.0f);
  EXPECT_EQ(Camera_IsMoving(CAM_MOVE_Y), 1);
  // Ten steps of 0.033 s at 10 ft/s make 3.3 ft.
  EXPECT_NEAR(CameraRig_GetZ(), 10.0f * kStep * 10, 0.02f);
  Camera_SetDollyMode(0);
  CameraRig_Unfreeze();
  CameraRig_Update();  // the end time passed while frozen: straight to the target
  EXPECT_EQ(CameraRig_GetY(), 40.0f);
  EXPECT_EQ(Camera_IsMoving(CAM_MOVE_Y), 0);
}

TEST_F(CameraRigTest, VerticalFieldOfViewUsesFourFifths) {
  for (float degrees : {30.0f, 50.0f, 75.0f}) {
    float h = degrees / MATH_DEG_PER_RAD;
    // Angles are in radians, and the four fifths apply to the half-angle tangents, not to the
    // angles: 50 degrees across gives tan 25 * 0.8 = 0.373, or about 40.9 degrees rather than 40.
    float v = Camera_VerticalFov(h);
    EXPECT_NEAR(std::tan(v / 2), 0.8f * std::tan(h / 2), 1e-5f) << degrees;
  }
}

TEST_F(CameraRigTest, PlaceForViewAndFollowPointAreConsistent) {
  // 40 ft above a target, pitch 135 (45 down), yaw 45: 40 ft back along yaw.
  Vec3 target = {100.0f, 0.0f, 100.0f};
  // The odd height is a marker: PlaceForView fills in x and z only and must leave y as the caller
  // had it.
  Vec3 out = {0.0f, -7.0f, 0.0f};
  Camera_PlaceForView(&target, &out, 40.0f, 135.0f, 45.0f);
  // The 40 ft back along yaw 45 split into 28.28 ft on each axis, so the camera stands at about
  // (71.72, 71.72).
  EXPECT_NEAR(out.x, 100.0f - 40.0f * std::sqrt(0.5f), 0.05f);
  EXPECT_NEAR(out.z, 100.0f - 40.0f * std::sqrt(0.5f), 0.05f);
  EXPECT_EQ(out.y, -7.0f);
  // From there, looking along yaw 45 at pitch 135, the point 40 sqrt 2 ft
  // back from the target is that spot, 40 ft up.
  Camera_SetYaw(45.0f);
  Camera_SetPitch(135.0f);
  Vec3 back;
  // FollowPoint takes its direction from the rig's current yaw and pitch, which is why they are
  // set first. 56.57 ft back along a 45 degree slope is 40 ft over the ground and 40 ft up.
  Camera_FollowPoint(&target, 40.0f * std::sqrt(2.0f), &back);
  EXPECT_NEAR(back.x, out.x, 0.1f);
  EXPECT_NEAR(back.z, out.z, 0.1f);
  EXPECT_NEAR(back.y, 40.0f, 0.1f);
}

TEST_F(CameraRigTest, PresetLoadsItsPartsAndWaitsOnItsMove) {
  Vec3 look = {42.78f, 0.0f, 42.78f};
  CameraPreset p{};
  p.x = {1, 20.0f, 1.0f};
  p.fov = {1, 30.0f, 0.0f};
  p.yaw = {1, 200.0f, 1.0f};  // ignored: the preset looks at a point
  p.waitMove = CAM_MOVE_X;
  p.lookAtOn = 1;
  p.lookAtTarget = &look;
  Camera_LoadPreset(&p);
  EXPECT_EQ(Camera_IsMoving(CAM_MOVE_YAW), 0);
  EXPECT_EQ(Camera_PresetDone(&p), 0);
  // Forty steps are 1.32 s, enough for the one-second x move the preset waits on.
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_EQ(Camera_PresetDone(&p), 1);
  EXPECT_EQ(CameraRig_GetX(), 20.0f);
  EXPECT_EQ(CameraRig_GetFov(), 30.0f);
  // The expected heading is taken from the camera's final place, so the aim has to have followed
  // the rig while x was moving.
  EXPECT_NEAR(CameraRig_GetYaw(), Math_HeadingDeg(Vec3{20.0f, 10.0f, 0.0f}, look), 1e-3f);
  // No move is running any more, yet a preset waiting on number 6 is not reported as done, while
  // asking about move -1 simply answers 0.
  p.waitMove = 6;
  EXPECT_EQ(Camera_PresetDone(&p), 0);
  EXPECT_EQ(Camera_IsMoving(-1), 0);
}

TEST_F(CameraRigTest, APathOfOnePointKeepsComingBackToIt) {
  // Static, so the point outlives the path that refers to it.
  static const Vec3 point = {0.0f, 10.0f, 5.0f};
  Camera_SetPath(&point, 1);
  Camera_SetPathTurnRate(10.0f);
  Camera_SetPathHeading(0.0f);
  // Climb is measured like pitch: 90 is level flight.
  Camera_SetPathClimb(90.0f);
  Camera_SetPathArrivalRadius(3.0f);
  Camera_SetDollySpeed(30.0f);
  Camera_SetPathMode(1);
  float nearest = 100.0f;
  for (int i = 0; i < 60; ++i) {
    Step();
    // With a single point, reaching it wraps the index back to 0, so it must never be seen at 1.
    // At 0.99 ft a step the camera is inside the 3 ft radius by the third step.
    EXPECT_EQ(g_CameraRig.pathIndex, 0);
    float dz = CameraRig_GetZ() - point.z, dx = CameraRig_GetX() - point.x;
    nearest = std::fmin(nearest, std::sqrt(dx * dx + dz * dz));
  }
  EXPECT_LT(nearest, 3.0f);
}

TEST_F(CameraRigTest, PathFlightVisitsItsPointsInTurn) {
  static const Vec3 points[2] = {{0.0f, 10.0f, 40.0f}, {0.0f, 10.0f, 0.0f}};
  Camera_SetY(10.0f);
  Camera_SetPath(points, 2);
  Camera_SetPathTurnRate(15.0f);
  Camera_SetPathHeading(0.0f);
  Camera_SetPathClimb(90.0f);
  Camera_SetPathArrivalRadius(2.0f);
  Camera_SetDollySpeed(40.0f);
  Camera_SetPathMode(1);
  int reachedSecond = 0;
  // The first point is 40 ft off at 1.32 ft a step, so it comes within 2 ft after about 29 steps;
  // the rest leaves room to turn round for the second.
  for (int i = 0; i < 120; ++i) {
    Step();
    // Index 1 means the first point was reached and the second is now the goal. It is remembered
    // in a flag because the index can move on again before the loop ends.
    if (g_CameraRig.pathIndex == 1) reachedSecond = 1;
  }
  EXPECT_EQ(reachedSecond, 1);
  EXPECT_NEAR(CameraRig_GetY(), 10.0f, 1.0f);
}

TEST_F(CameraRigTest, TheBattingViewFlagNeedsExactEquality) {
  const BattingView& v = *CameraDirector_CurrentBattingView();
  Camera_SetX(v.x);
  Camera_SetY(v.y);
  Camera_SetZ(v.z);
  Camera_SetPitch(v.pitch);
  Camera_SetYaw(v.yaw);
  Camera_SetFov(v.fov + 13.0f);  // fov is not compared
  CameraRig_Update();
  EXPECT_EQ(CameraRig_AtBattingView(), 1);
  // The smallest change a float can hold is enough to clear the flag, so the comparison has no
  // tolerance.
  Camera_SetX(std::nextafter(v.x, 1000.0f));
  CameraRig_Update();
  EXPECT_EQ(CameraRig_AtBattingView(), 0);
}

TEST_F(CameraRigTest, ProjectionPutsTheLookPointInTheMiddleAndKeepsSides) {
  Camera_SetX(-10.0f);
  Camera_SetZ(-10.0f);
  Camera_SetY(5.0f);
  Camera_SetYaw(45.0f);
  Camera_SetPitch(90.0f);
  CameraRig_Update();
  // Same height as the eye and on the yaw 45 diagonal, so it has to land in the middle of a 640 by
  // 480 picture.
  Vec3 ahead = {50.0f, 5.0f, 50.0f};
  float s[2];
  ASSERT_EQ(CameraRig_ProjectPoint(&ahead, 640, 480, s), 1);
  EXPECT_NEAR(s[0], 320.0f, 0.5f);
  EXPECT_NEAR(s[1], 240.0f, 1.0f);  // table cosine of 90
  // First base (+z) lies to the right of a camera looking out from home,
  // and a point above the eye is above the middle.
  Vec3 first = {0.0f, 10.0f, 90.0f};
  // From the eye this point's heading is about 6 degrees, below the yaw of 45: smaller headings
  // lie further right on screen. Pixel rows grow downward, so higher means a smaller s[1].
  ASSERT_EQ(CameraRig_ProjectPoint(&first, 640, 480, s), 1);
  EXPECT_GT(s[0], 320.0f);
  EXPECT_LT(s[1], 240.0f);
  Vec3 behind = {-50.0f, 5.0f, -50.0f};
  EXPECT_EQ(CameraRig_ProjectPoint(&behind, 640, 480, s), 0);
}

// The rig's projection (what the director's tests judge a picture by) and
// the scene's engine camera the rig drives put the same points at the same
// pixels, from low and high views looking every way.
TEST_F(CameraRigTest, TheRigsProjectionAgreesWithTheEngineCamera) {
  SceneFakes_Start();
  const Vec3 forward = {0.7071068f, 0.0f, 0.7071068f}, up = {0.0f, 1.0f, 0.0f};
  EngineHandle scene = -1, camera = -1;
  ASSERT_EQ(SCENE_Create(&forward, &up, 0, &scene), 0);
  ASSERT_EQ(CAMERA_Create(scene, 1.0f, 0.8f, 1.0f, 1e6f, 0, &camera), 0);
  // Once bound, each CameraRig_Update passes the rig's view on to this camera.
  CameraRig_BindEngineCamera(camera);
  struct View {
    float x, y, z, yaw, pitch, fov;
  };
  const View views[] = {
      {-10.25f, 3.0f, -10.25f, 45.0f, 88.0f, 40.0f},   // behind the plate
      {64.64f, 9.03f, 54.62f, 232.97f, 99.5f, 35.2f},  // from centre looking in
      {-90.0f, 50.0f, 5.0f, 75.0f, 110.0f, 60.0f},     // high on the third-base side
      {200.0f, 30.0f, 20.0f, 300.0f, 120.0f, 70.0f},
  };
  const Vec3 points[] = {{0, 0, 0}, {90, 0, 0}, {0, 0, 90}, {60.5f, 0, 60.5f}, {42.78f, 6, 42.78f}, {150, 40, 250}};
  int compared = 0;
  for (const View& v : views) {
    Camera_SetX(v.x);
    Camera_SetY(v.y);
    Camera_SetZ(v.z);
    Camera_SetYaw(v.yaw);
    Camera_SetPitch(v.pitch);
    Camera_SetFov(v.fov);
    CameraRig_Update();
    EngineCamera* c = static_cast<EngineCamera*>(Handle_Get(camera, HANDLE_KIND_CAMERA));
    ASSERT_NE(c, nullptr);
    // The view-projection matrix read below has to be rebuilt after the rig has moved the camera.
    Camera_Update(c);
    for (const Vec3& p : points) {
      float rig[2];
      if (!CameraRig_ProjectPoint(&p, 640, 480, rig)) continue;
      float clip[4];
      Mat4_TransformPoint(&c->viewProjection, &p, clip);
      // A point the rig counts as in front must be in front of the engine camera too; this also
      // keeps the divisions below valid.
      ASSERT_GT(clip[3], 0.0f);
      // Clip to pixels: x / w of 0.5 gives 480. The y sign is flipped because rows count down from
      // the top, so y / w of 0.5 gives 120.
      float ex = 320.0f * (1.0f + clip[0] / clip[3]);
      float ey = 240.0f * (1.0f - clip[1] / clip[3]);
      // Far outside the picture a tiny difference in angle becomes many pixels, so such points are
      // not held to the 2 pixel tolerance.
      if (std::fabs(ex - 320.0f) > 2000.0f || std::fabs(ey - 240.0f) > 2000.0f) continue;
      EXPECT_NEAR(rig[0], ex, 2.0f) << v.x << "," << v.z << " point " << p.x << "," << p.y << "," << p.z;
      EXPECT_NEAR(rig[1], ey, 2.0f) << v.x << "," << v.z << " point " << p.x << "," << p.y << "," << p.z;
      compared++;
    }
  }
  // Four views of six points make 24 pairs; at least half must survive the skips, or the agreement
  // would prove little.
  EXPECT_GE(compared, 12);
  // Unbound before the scene goes, so the rig does not keep the handle of a destroyed camera.
  CameraRig_BindEngineCamera(-1);
  EXPECT_EQ(SCENE_Destroy(scene), 0);
  SceneFakes_Stop();
}

}  // namespace
