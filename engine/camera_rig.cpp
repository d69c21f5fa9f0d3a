// The camera rig. Directions go through the game's table sine and cosine,
// which take radians in [0, 2 pi): every angle is wrapped into [0, 360)
// before it is turned into a direction.
#include "engine/api/camera_rig.h"

#include <cmath>

#include "core/game_clock.h"
#include "engine/api/camera_director.h"
#include "engine/api/scene_objects.h"

CameraRig g_CameraRig;

namespace {
// Negative means no engine camera is bound, and PushToEngine then does nothing.
int32_t s_engineCamera = -1;

float Now() { return g_Clock.gameTime; }
float Dt() { return g_Clock.frameStep; }

float SinDeg(float degrees) { return Math_SinT(Camera_WrapAngle(degrees) / MATH_DEG_PER_RAD); }
float CosDeg(float degrees) { return Math_CosT(Camera_WrapAngle(degrees) / MATH_DEG_PER_RAD); }

// The value each move drives, in move-number order.
float* MoveValue(int move) {
  CameraRig& r = g_CameraRig;
  switch (move) {
    case CAM_MOVE_X: return &r.x;
    case CAM_MOVE_Y: return &r.y;
    case CAM_MOVE_Z: return &r.z;
    case CAM_MOVE_YAW: return &r.yaw;
    case CAM_MOVE_PITCH: return &r.pitch;
    default: return &r.fov;
  }
}

// The move must be a valid index, as it is not checked here. The end time lies one frame early
// because the update that reaches it still makes the last step. With 1 second, frames of 0.1 and a
// way of 10, an update in the starting frame gives 1, and the tenth, at 0.9, lands on 10. Zero
// seconds gives rate 0 and an end already reached, so the next update jumps to the target.
void StartMove(int move, float target, float seconds) {
  CameraMove& m = g_CameraRig.moves[move];
  m.active = 1;
  m.endTime = Now() + seconds - Dt();
  m.rate = seconds > 0.0f ? (target - *MoveValue(move)) / seconds : 0.0f;
  m.target = target;
}

void AdvanceMove(int move) {
  CameraMove& m = g_CameraRig.moves[move];
  if (!m.active) return;
  float* value = MoveValue(move);
  if (Now() < m.endTime) {
    float next = *value + m.rate * Dt();
    // A long frame could carry the value past the target, so it is held there, with the test
    // chosen by the direction of travel.
    if ((m.rate > 0.0f && next > m.target) || (m.rate < 0.0f && next < m.target)) next = m.target;
    *value = next;
  } else {
    m.active = 0;
    *value = m.target;
  }
}

// Travel along a heading and climb at the dolly speed.
void Travel(float heading, float climb) {
  CameraRig& r = g_CameraRig;
  float speed = r.dollySpeed;
  float vertical = SinDeg(90.0f - climb) * speed;
  float rest = speed * speed - vertical * vertical;
  // Rounding in the table sine can push the remainder slightly below zero, which must not reach
  // the square root.
  float horizontal = rest > 0.0f ? std::sqrt(rest) : 0.0f;
  r.x += SinDeg(heading) * horizontal * Dt();
  r.y += vertical * Dt();
  r.z += CosDeg(heading) * horizontal * Dt();
}

Vec3 Position() { return Vec3{g_CameraRig.x, g_CameraRig.y, g_CameraRig.z}; }

// With look-at on, yaw and pitch are derived from the target and written back, so angles set by
// hand are lost, and switching look-at off leaves the camera facing where it last looked.
void Aim(float wrappedYaw) {
  CameraRig& r = g_CameraRig;
  if (!r.lookAtOn || r.lookAtTarget == nullptr) {
    Camera_AimFromAngles(wrappedYaw);
  } else {
    r.look = *r.lookAtTarget;
    r.yaw = Math_HeadingDeg(Position(), r.look);
    r.pitch = Math_ElevationDeg(Position(), r.look);
  }
  // Larger pitch looks further down, so the limit caps the downward tilt. The look point must then
  // be rebuilt, since it still lies in the steeper direction.
  if (r.pitchLimitOn && r.pitch > r.pitchLimit) {
    r.pitch = r.pitchLimit;
    Camera_AimFromAngles(Camera_WrapAngle(r.yaw));
  }
}

void PushToEngine() {
  if (s_engineCamera < 0) return;
  CameraRig& r = g_CameraRig;
  Vec3 position = Position();
  float horizontal = r.fov / MATH_DEG_PER_RAD;
  CAMERA_SetPosition(s_engineCamera, &position);
  CAMERA_LookAt(s_engineCamera, &r.look);
  CAMERA_SetFov(s_engineCamera, horizontal, Camera_VerticalFov(horizontal));
}

// Exact float equality on purpose: the flag means "the rig stands on the
// batting view", not "near it".
int OnBattingView() {
  const CameraRig& r = g_CameraRig;
  const BattingView& v = *CameraDirector_CurrentBattingView();
  // Equality can be met after a move because a finished move stores the target itself, not a sum
  // of rounded steps.
  return r.x == v.x && r.y == v.y && r.z == v.z && r.pitch == v.pitch && r.yaw == v.yaw ? 1 : 0;
}

void LoadPresetMove(int move, const CameraPresetMove& part) {
  if (part.on == 1) StartMove(move, part.target, part.seconds);
}
}  // namespace

// The camera stands 10 above the plate, level, facing 45 degrees, which is the diagonal between
// the x and z axes.
void CameraRig_SetDefaults() {
  CameraRig& r = g_CameraRig;
  r.x = 0.0f;
  r.y = 10.0f;
  r.z = 0.0f;
  r.yaw = 45.0f;
  r.pitch = 90.0f;
  r.fov = 50.0f;
  r.dollySpeed = 0.0f;
  for (CameraMove& m : r.moves) m.active = 0;
  r.lookAtOn = 0;
  r.frozen = 0;
  r.pitchLimitOn = 0;
  r.pitchLimit = 179.9f;
  r.dollyOn = 0;
  r.atBattingView = 0;
}

// The order matters: position and angles change first, the aim is worked out from the new
// position, and only then is the result sent to the engine and compared with the batting view.
// Freezing stops the timed moves alone; dolly, path and aiming go on.
void CameraRig_Update() {
  CameraRig& r = g_CameraRig;
  if (!r.frozen) {
    static const int kOrder[CAM_MOVES] = {CAM_MOVE_X, CAM_MOVE_Y, CAM_MOVE_Z, CAM_MOVE_PITCH, CAM_MOVE_YAW, CAM_MOVE_FOV};
    for (int move : kOrder) AdvanceMove(move);
  }
  if (r.dollyOn) Travel(r.yaw, r.pitch);
  if (r.pathOn) Camera_PathStep();
  Aim(Camera_WrapAngle(r.yaw));
  PushToEngine();
  r.atBattingView = OnBattingView();
}

float CameraRig_GetX() { return g_CameraRig.x; }
float CameraRig_GetY() { return g_CameraRig.y; }
float CameraRig_GetZ() { return g_CameraRig.z; }
float CameraRig_GetYaw() { return g_CameraRig.yaw; }
float CameraRig_GetPitch() { return g_CameraRig.pitch; }
float CameraRig_GetFov() { return g_CameraRig.fov; }
// Points into the live rig, so a write through it moves the camera.
float* Camera_GetPositionPtr() { return &g_CameraRig.x; }

void Camera_SetX(float v) { g_CameraRig.x = v; }
void Camera_SetY(float v) { g_CameraRig.y = v; }
void Camera_SetZ(float v) { g_CameraRig.z = v; }
void Camera_SetYaw(float v) { g_CameraRig.yaw = v; }
void Camera_SetPitch(float v) { g_CameraRig.pitch = v; }
void Camera_SetFov(float v) { g_CameraRig.fov = v; }

// Gives the ground direction of the view with length 1000 and no height. An offset of 3 and 4 has
// length 5 and becomes 600 and 800; a view straight up or down gives a zero vector.
void Camera_GetViewDir(Vec3* out) {
  const CameraRig& r = g_CameraRig;
  float dx = r.look.x - r.x;
  float dz = r.look.z - r.z;
  float length = std::sqrt(dx * dx + dz * dz);
  float scale = length > 0.0f ? 1000.0f / length : 0.0f;
  *out = Vec3{dx * scale, 0.0f, dz * scale};
}

// The pointer is kept and read at each update, so a moving target is followed and the target must
// outlive its use. With null the rig aims by its angles.
void Camera_LookAt(const Vec3* target) {
  g_CameraRig.lookAtOn = 1;
  g_CameraRig.lookAtTarget = target;
}
void CameraRig_LookAtOff() { g_CameraRig.lookAtOn = 0; }

void Camera_SetPitchLimit(float limit) {
  g_CameraRig.pitchLimitOn = 1;
  g_CameraRig.pitchLimit = limit;
}
void CameraRig_PitchLimitOff() { g_CameraRig.pitchLimitOn = 0; }

void CameraRig_Freeze() { g_CameraRig.frozen = 1; }
void CameraRig_Unfreeze() { g_CameraRig.frozen = 0; }
int Camera_IsFrozen() { return g_CameraRig.frozen; }

void Camera_MoveX(float target, float seconds) { StartMove(CAM_MOVE_X, target, seconds); }
void Camera_MoveY(float target, float seconds) { StartMove(CAM_MOVE_Y, target, seconds); }
void Camera_MoveZ(float target, float seconds) { StartMove(CAM_MOVE_Z, target, seconds); }
void Camera_MovePitch(float target, float seconds) { StartMove(CAM_MOVE_PITCH, target, seconds); }
void Camera_MoveFov(float target, float seconds) { StartMove(CAM_MOVE_FOV, target, seconds); }

// The short way may need a target outside 0 to 360. From yaw 350 to 10 the gap is 340, so the
// target becomes 370 and the camera turns 20 degrees forward. The stored yaw may stay outside the
// range; it is wrapped when used for aiming.
void Camera_MoveYaw(float target, float seconds, int shorterWay) {
  if (shorterWay == 1 && std::fabs(g_CameraRig.yaw - target) > 180.0f) {
    target = target >= 180.0f ? target - 360.0f : target + 360.0f;
  }
  StartMove(CAM_MOVE_YAW, target, seconds);
}

void Camera_MoveTo(float x, float y, float z, float seconds) {
  Camera_MoveX(x, seconds);
  Camera_MoveY(y, seconds);
  Camera_MoveZ(z, seconds);
}

// The values stay where the moves had brought them; they do not jump to their targets.
void Camera_StopMoves() {
  for (CameraMove& m : g_CameraRig.moves) m.active = 0;
}

int Camera_IsMoving(int move) {
  if (move < 0 || move >= CAM_MOVES) return 0;
  return g_CameraRig.moves[move].active ? 1 : 0;
}

// Parts that are not switched on leave any running move of that value alone. With look-at on, yaw
// and pitch are skipped because the aim would overwrite them.
void Camera_LoadPreset(const CameraPreset* p) {
  LoadPresetMove(CAM_MOVE_FOV, p->fov);
  LoadPresetMove(CAM_MOVE_X, p->x);
  LoadPresetMove(CAM_MOVE_Y, p->y);
  LoadPresetMove(CAM_MOVE_Z, p->z);
  if (p->lookAtOn != 0) {
    Camera_LookAt(p->lookAtTarget);
    return;
  }
  CameraRig_LookAtOff();
  if (p->yaw.on == 1) Camera_MoveYaw(p->yaw.target, p->yaw.seconds, p->yawShorterWay);
  LoadPresetMove(CAM_MOVE_PITCH, p->pitch);
}

int Camera_PresetDone(const CameraPreset* p) {
  // A preset that names no valid move to wait for never reports done.
  if (p->waitMove < 0 || p->waitMove >= CAM_MOVES) return 0;
  return Camera_IsMoving(p->waitMove) ? 0 : 1;
}

float Camera_WrapAngle(float degrees) {
  // Infinity would keep the loops below running forever, and NaN would pass straight through them,
  // so both become 0. Otherwise -30 gives 330 and 725 gives 5.
  if (!std::isfinite(degrees)) return 0.0f;
  while (degrees >= 360.0f) degrees -= 360.0f;
  while (degrees < 0.0f) degrees += 360.0f;
  return degrees;
}

// Puts the look point 5000 away along the angles. Pitch 90 and yaw 45 add about 3536 to both x and
// z and leave the height unchanged.
void Camera_AimFromAngles(float yaw) {
  CameraRig& r = g_CameraRig;
  float sp = SinDeg(r.pitch);
  r.look = Vec3{r.x + 5000.0f * sp * SinDeg(yaw), r.y + 5000.0f * CosDeg(r.pitch), r.z + 5000.0f * sp * CosDeg(yaw)};
}

// Finds the ground spot from which a camera this far above the target sees it at the given pitch
// and yaw. At height 10 and pitch 135 the distance back is 10. The pitch must be above 90, looking
// down, and the height of the result is left for the caller to set.
void Camera_PlaceForView(const Vec3* target, Vec3* out, float height, float pitch, float yaw) {
  float d = height * std::tan((180.0f - pitch) / MATH_DEG_PER_RAD);
  out->x = target->x - d * SinDeg(yaw);
  out->z = target->z - d * CosDeg(yaw);
}

// Finds the point at the given distance behind the target, against the current view direction.
// With pitch 120 and distance 20 it lies 10 above the target and about 17.3 back.
void Camera_FollowPoint(const Vec3* target, float distance, Vec3* out) {
  const CameraRig& r = g_CameraRig;
  float a = r.pitch - 90.0f;
  float b = r.yaw + 180.0f;
  if (b >= 360.0f) b -= 360.0f;
  float vertical = SinDeg(a) * distance;
  float rest = distance * distance - vertical * vertical;
  float horizontal = rest > 0.0f ? std::sqrt(rest) : 0.0f;
  *out = Vec3{target->x + SinDeg(b) * horizontal, target->y + vertical, target->z + CosDeg(b) * horizontal};
}

void Camera_SetDollyMode(int on) { g_CameraRig.dollyOn = on; }
void Camera_SetDollySpeed(float feetPerSecond) { g_CameraRig.dollySpeed = feetPerSecond; }
void Camera_SetPathMode(int on) { g_CameraRig.pathOn = on; }
// The points are not copied, so the array must stay alive while the path is flown.
void Camera_SetPath(const Vec3* points, int count) {
  g_CameraRig.path = points;
  g_CameraRig.pathCount = count;
  g_CameraRig.pathIndex = 0;
}
// The turn is per update and not scaled by the frame time, unlike the travel speed.
void Camera_SetPathTurnRate(float degreesPerUpdate) { g_CameraRig.pathTurnRate = degreesPerUpdate; }
void Camera_SetPathHeading(float degrees) { g_CameraRig.pathHeading = degrees; }
void Camera_SetPathClimb(float degrees) { g_CameraRig.pathClimb = degrees; }
void Camera_SetPathArrivalRadius(float feet) { g_CameraRig.pathArrivalRadius = feet; }

void Camera_PathStep() {
  CameraRig& r = g_CameraRig;
  if (r.path == nullptr || r.pathCount <= 0) return;  // nothing to fly through
  if (r.pathIndex < 0 || r.pathIndex >= r.pathCount) r.pathIndex = 0;
  const Vec3& p = r.path[r.pathIndex];
  float dx = p.x - r.x;
  // Taken camera minus point, so that a point above gives a climb below 90. For a point 3 higher
  // at distance 5 the climb is about 53.1.
  float dy = r.y - p.y;
  float dz = p.z - r.z;
  float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  float climb = distance == 0.0f ? 90.0f : 90.0f + std::asin(dy / distance) * MATH_DEG_PER_RAD;
  float rate = r.pathTurnRate;
  if (r.pathClimb < climb) {
    // The climb turns by at most one rate step and stops exactly on the wanted value.
    r.pathClimb = std::fmin(r.pathClimb + rate, climb);
  } else if (r.pathClimb > climb) {
    r.pathClimb = std::fmax(r.pathClimb - rate, climb);
  }
  float heading = std::atan2(dx, dz) * MATH_DEG_PER_RAD;
  if (heading < 0.0f) heading += 360.0f;
  // The heading turns the shorter way round. From 350 towards 10 the gap exceeds 180, so the rate
  // is added and the heading passes through 360.
  if (r.pathHeading > heading) {
    r.pathHeading += r.pathHeading > heading + 180.0f ? rate : -rate;
  } else {
    r.pathHeading += r.pathHeading + 180.0f < heading ? -rate : rate;
  }
  if (r.pathHeading >= 360.0f) {
    r.pathHeading -= 360.0f;
  } else if (r.pathHeading < 0.0f) {
    r.pathHeading += 360.0f;
  }
  // The distance was measured before this frame's travel, so the next point steers from the next
  // update on. After the last point the path starts over.
  if (distance <= r.pathArrivalRadius) r.pathIndex = (r.pathIndex + 1) % r.pathCount;
  Travel(r.pathHeading, r.pathClimb);
}

// Both angles are in radians. The picture plane is 0.8 as high as it is wide, and that ratio holds
// for the tangents of the half angles, not the angles: 50 degrees across gives about 40.9 down.
float Camera_VerticalFov(float horizontalRadians) { return 2.0f * std::atan(0.8f * std::tan(horizontalRadians * 0.5f)); }

// Tells the state at the last update; a position set since then does not show yet.
int CameraRig_AtBattingView() { return g_CameraRig.atBattingView; }

void CameraRig_BindEngineCamera(int32_t camera) { s_engineCamera = camera; }
int32_t CameraRig_EngineCamera() { return s_engineCamera; }

// Returns 0 and leaves the output untouched when there is no view direction or the point is not in
// front of the camera. A result of 1 does not mean the point is on screen, as coordinates may fall
// outside the picture.
int CameraRig_ProjectPoint(const Vec3* point, float w, float h, float out[2]) {
  const CameraRig& r = g_CameraRig;
  Vec3 f = {r.look.x - r.x, r.look.y - r.y, r.look.z - r.z};
  float fl = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
  if (fl == 0.0f) return 0;
  f = Vec3{f.x / fl, f.y / fl, f.z / fl};
  // Right = forward x world up; the field's x (third base) lies to the left
  // of a camera looking out from home plate.
  Vec3 right = {-f.z, 0.0f, f.x};
  float rl = std::sqrt(right.x * right.x + right.z * right.z);
  // Looking straight up or down leaves no sideways direction to derive, so the x axis stands in.
  if (rl == 0.0f) right = Vec3{1.0f, 0.0f, 0.0f};
  else right = Vec3{right.x / rl, 0.0f, right.z / rl};
  Vec3 up = {right.y * f.z - right.z * f.y, right.z * f.x - right.x * f.z, right.x * f.y - right.y * f.x};
  Vec3 d = {point->x - r.x, point->y - r.y, point->z - r.z};
  float depth = d.x * f.x + d.y * f.y + d.z * f.z;
  if (depth <= 0.0f) return 0;
  float horizontal = r.fov / MATH_DEG_PER_RAD;
  float tx = std::tan(horizontal * 0.5f);
  float ty = std::tan(Camera_VerticalFov(horizontal) * 0.5f);
  float sx = (d.x * right.x + d.y * right.y + d.z * right.z) / (depth * tx);
  float sy = (d.x * up.x + d.y * up.y + d.z * up.z) / (depth * ty);
  // The range -1 to 1 spans the picture. At width 640 a value of 0.5 gives 480; the vertical part
  // is subtracted because screen rows count downwards.
  out[0] = w * 0.5f * (1.0f + sx);
  out[1] = h * 0.5f * (1.0f - sy);
  return 1;
}
