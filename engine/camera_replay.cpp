/*
 * Films the instant replay of a hit by steering the one shared camera rig. Camera_ReplayStart
 * clears the shared state and picks a shot; Camera_ReplayTick then opens with a slide to a low
 * view, waits until the ball is clear of the plate, sets the shot up once in StartHit, and steps
 * it from the following frame on. The steps only store positions, look targets and moves in the
 * rig, whose own update turns them into a picture.
 */
#include "engine/camera_replay.h"

#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "core/random.h"
#include "core/target.h"
#include "engine/api/object.h"
#include "engine/api/camera_director.h"
#include "engine/api/camera_rig.h"
#include "engine/camscript.h"
#include "engine/api/replay_unit.h"

CameraReplayState g_CamReplay;

namespace {
const Vec3 kRubber = {42.78f, 0.0f, 42.78f};
const Vec3 kHomePlate = {0.0f, 0.0f, 0.0f};
const Vec3 kReplayAim = {42.78f, 8.0f, 42.78f};
// The hit is not filmed while the ball is still this close to the plate and
// the batter has not set off (his task still one of the batting tasks).
constexpr float HIT_CLEAR_DISTANCE = 75.0f;
constexpr int LAST_BATTING_TASK = 101;

float Now() { return g_Clock.gameTime; }
float R() { return static_cast<float>(Random_Uniform(0)); }
float SinDeg(float d) { return Math_SinT(Camera_WrapAngle(d) / MATH_DEG_PER_RAD); }
float CosDeg(float d) { return Math_CosT(Camera_WrapAngle(d) / MATH_DEG_PER_RAD); }
int InFlight() { return g_Ball.visible != 0; }

int HitStarts() {
  if (!g_Ball.battedBall) return 0;
  float d = Math_GroundDistance(g_Ball.position, kHomePlate);
  return d >= HIT_CLEAR_DISTANCE || Actor_GetTask(ACTOR_BATTER) > LAST_BATTING_TASK;
}

// The draws are made in the order x and z, then height. They come from a shared stream, so
// reordering them changes every later result.
void PlaceAtSide(int side) {
  float x, z;
  if (side == 1) {
    x = 50.0f + 50.0f * R();
    z = 50.0f + 50.0f * R();
  } else if (side == 2) {
    x = 70.0f + 80.0f * R();
    z = -40.0f;
  } else {
    x = -40.0f;
    z = 70.0f + 80.0f * R();
  }
  Camera_SetX(x);
  Camera_SetY(10.0f + 40.0f * R());
  Camera_SetZ(z);
}

// Aiming at half the ball's height keeps the view lower than the ball: at height 60 the look point
// is at 30. The rig keeps a pointer to the look point, which is why it lives in the global state
// and not on the stack.
void LookAtBallHalfHeight() {
  CameraReplayState& c = g_CamReplay;
  c.look = Vec3{g_Ball.position.x, g_Ball.position.y * 0.5f, g_Ball.position.z};
  Camera_LookAt(&c.look);
}

void StartHit() {
  CameraReplayState& c = g_CamReplay;
  c.hit = 1;
  c.hitTime = Now();
  // The opening slide may still be running, and its moves would go on changing the position set
  // below.
  Camera_StopMoves();
  CameraRig_LookAtOff();
  c.spin1 = 0.75f * R();
  c.spin2 = 0.75f * R();
  float h = g_Launch.heading;
  switch (c.mode) {
    case CAM_REPLAY_FROM_LANDING: {
      Vec3 p = g_Ball.landing;
      // A landing point near the ground is raised so that the camera stands at least 2 up.
      if (p.y < 2.0f) p.y = 2.0f;
      Camera_SetX(p.x);
      Camera_SetY(p.y);
      Camera_SetZ(p.z);
      Camera_LookAt(&g_Ball.position);
      break;
    }
    case CAM_REPLAY_FROM_SIDE:
      c.side = CameraReplay_SideForHeading(h, R());
      PlaceAtSide(c.side);
      LookAtBallHalfHeight();
      break;
    case CAM_REPLAY_RIDE_ALONG:
      Camera_LookAt(&kHomePlate);
      // The camera leads the ball by 8 along the launch heading and looks back at the plate, so
      // the ball lies in view. At heading 45 both offsets are about 5.66.
      c.offsetX = 8.0f * SinDeg(h);
      c.offsetZ = 8.0f * CosDeg(h);
      break;
    default: Camera_LookAt(&g_Ball.position); break;
  }
}

void FromLandingStep() {
  if (InFlight()) return;
  CameraRig_LookAtOff();
  // The view shakes for one game second after the ball is down. Look-at has to be off first, or
  // the rig's aim would overwrite these angles. Yaw shifts up to 3 degrees either way, while pitch
  // only grows, towards looking down, until 100: from 92 a draw of 0.5 gives 94.5.
  if (Now() - g_CamReplay.startTime >= 1.0f) return;
  Camera_SetYaw(CameraRig_GetYaw() + 3.0f - 6.0f * R());
  float pitch = CameraRig_GetPitch() + 5.0f - 5.0f * R();
  Camera_SetPitch(pitch < 100.0f ? pitch : 100.0f);
}

// The side camera backs away from the field once, as the ball flies.
void FromSideStep() {
  CameraReplayState& c = g_CamReplay;
  if (!InFlight()) return;
  LookAtBallHalfHeight();
  if (c.firstStep || c.startTime == Now()) return;
  c.firstStep = 1;
  if (c.side == 1) {
    Camera_MoveX(100.0f + 100.0f * R(), 5.0f);
    Camera_MoveZ(100.0f + 100.0f * R(), 5.0f);
  } else if (c.side == 2) {
    Camera_MoveX(150.0f + 100.0f * R(), 5.0f);
  } else {
    Camera_MoveZ(150.0f + 100.0f * R(), 5.0f);
  }
  // Drawn in its own statement because C++ does not fix the order in which arguments are
  // evaluated, and the height must take the earlier draw.
  float y = 10.0f + 40.0f * R();
  Camera_MoveY(y, 2.0f + 6.0f * R());
}

void RideAlongStep() {
  CameraReplayState& c = g_CamReplay;
  if (!InFlight()) {
    CameraRig_LookAtOff();
    return;
  }
  OBJ_SetRotation(Ball_GetModel(), c.spin1, c.spin2, 0.0f);
  Camera_SetX(g_Ball.position.x + c.offsetX);
  Camera_SetY(g_Ball.position.y + 4.0f);
  Camera_SetZ(g_Ball.position.z + c.offsetZ);
}

void ChaseStep() {
  if (!InFlight()) {
    Camera_LookAt(&kRubber);
    return;
  }
  // Until this test gives 1 the camera holds its place and just turns with the ball; then it jumps
  // to a spot 8 short of the ball on both ground axes.
  if (Ballpark_WallIntersect(CameraRig_GetX(), CameraRig_GetY(), CameraRig_GetZ()) == 1) {
    Camera_SetX(g_Ball.position.x - 8.0f);
    Camera_SetY(g_Ball.position.y * 1.1f);
    Camera_SetZ(g_Ball.position.z - 8.0f);
  }
}

void AfterHitStep() {
  CameraReplayState& c = g_CamReplay;
  OBJ_SetRotation(Ball_GetModel(), c.spin1, c.spin2, 0.0f);
  // Zero means the ball is still up, so the time is stored once, on the first frame without a
  // visible ball.
  if (!InFlight() && c.startTime == 0.0f) c.startTime = Now();
  switch (c.mode) {
    case CAM_REPLAY_FROM_LANDING: FromLandingStep(); break;
    case CAM_REPLAY_FROM_SIDE: FromSideStep(); break;
    case CAM_REPLAY_RIDE_ALONG: RideAlongStep(); break;
    default: ChaseStep(); break;
  }
}

void Freeze() { CameraRig_Freeze(); }

const ReplayCameraOps kReplayOps = {
    .IsFrozen = Camera_IsFrozen,
    .Freeze = Freeze,
    .ReplayStart = Camera_ReplayStart,
    .ReplayTick = Camera_ReplayTick,
    .GetPitch = CameraRig_GetPitch,
};
}  // namespace

// The factor just under 2 turns a draw from 0 to 1 into 0 or 1, even at exactly 1. Low headings
// thus give side 0 or 1, middle ones 0 or 2, and the rest 1 or 2: heading 70 with draw 0.6 gives 1
// + 1 = 2.
int CameraReplay_SideForHeading(float heading, float r) {
  if (heading < 30.0f) return static_cast<int>(r * 1.99999f);
  if (heading < 60.0f) return r < 0.5f ? 0 : 2;
  return 1 - static_cast<int>(r * -1.99999f);
}

void Camera_ReplayStart() {
  if (g_CamScript.running) return;
  if (Camera_IsFrozen()) {
    CameraRig_LookAtOff();
    CameraRig_PitchLimitOff();
    return;
  }
  CameraDirector_EaseToBattingView(0.0f);
  Camera_LookAt(&kReplayAim);
  CameraReplayState& c = g_CamReplay;
  c.stage = 0;
  c.firstStep = 0;
  c.hit = 0;
  c.hitTime = 0.0f;
  c.startTime = 0.0f;
  // With the ball already up, the side shot is taken without using a draw.
  if (InFlight()) {
    c.mode = CAM_REPLAY_FROM_SIDE;
    return;
  }
  float r = R();
  c.mode = r < 0.3f ? CAM_REPLAY_FROM_LANDING : r < 0.7f ? CAM_REPLAY_FROM_SIDE : r < 0.85f ? CAM_REPLAY_RIDE_ALONG
                                                                                         : CAM_REPLAY_CHASE;
}

void Camera_ReplayTick() {
  if (g_CamScript.running) return;
  CameraReplayState& c = g_CamReplay;
  // The first frame is only counted; the slide starts on the second, and stage 2 keeps it from
  // starting again.
  if (c.stage == 0) {
    c.stage = 1;
  } else if (c.stage == 1) {
    // The low view from behind the plate; the render system draws 16-bit
    // pictures only, so the depth test of old always passes.
    c.stage = 2;
    Camera_MoveX(-3.0f - 5.0f * R(), 2.0f);
    Camera_MoveY(1.0f + 4.0f * R(), 2.0f);
    Camera_MoveZ(-3.0f - 5.0f * R(), 2.0f);
  }
  if (!c.hit) {
    if (HitStarts()) StartHit();
    return;
  }
  AfterHitStep();
}

void CameraReplay_Install(int on) { Replay_SetCameraOps(on ? &kReplayOps : nullptr); }
