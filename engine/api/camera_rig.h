// The camera rig: the one game camera of the ballpark scene. Its users (the
// shot director, camera scripts, the replay, the pause menu's view control,
// the credits) drive it with small operations: set a value at once, start a
// timed move toward a value, track a point, travel along the view direction
// or fly through a list of points. One update per game step advances the
// moves, derives the orientation and hands position, look point and field
// of view to the scene's engine camera.
//
// Angles are degrees. Yaw is measured on the ground from +z toward +x (45
// looks from home plate to centre field); pitch from straight up (0 up, 90
// level, 180 straight down). Time is the game clock: now = gameTime, dt =
// frameStep.
//
// The game reaches the rig through engine/api/camera.h; the entries the game
// names there (the update, the defaults, the getters, look-at off, pitch
// limit off, freeze) are CameraRig_* here so that the game's forwarders keep
// their names.
//
// The other rooms (the in-game interface, the front end, the shell) call
// these directly and link the engine; the game does not, as they have no
// stand-in in core/seams/.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

// Move numbers (Camera_IsMoving, the wait word of a preset).
enum CameraMoveIndex {
  CAM_MOVE_X = 0,
  CAM_MOVE_Y = 1,
  CAM_MOVE_Z = 2,
  CAM_MOVE_YAW = 3,
  CAM_MOVE_PITCH = 4,
  CAM_MOVE_FOV = 5,
  CAM_MOVES = 6,
};

struct CameraMove {
  int32_t active;
  float target;
  float rate;     // units per second
  float endTime;  // game seconds
};

struct CameraRig {
  float x, y, z;
  float yaw, pitch, fov;  // fov is horizontal
  Vec3 look;
  int32_t lookAtOn;
  const Vec3* lookAtTarget;  // owned by someone else, read every update
  int32_t pitchLimitOn;
  float pitchLimit;
  int32_t frozen;
  int32_t dollyOn;
  float dollySpeed;  // ft/s, also the path mode's speed
  int32_t pathOn;
  const Vec3* path;
  int32_t pathCount;
  int32_t pathIndex;
  float pathTurnRate;  // degrees per update
  float pathHeading;
  float pathClimb;
  float pathArrivalRadius;
  CameraMove moves[CAM_MOVES];  // by CameraMoveIndex
  int32_t atBattingView;
};

extern CameraRig g_CameraRig;

// One timed part of a preset: on word, target, seconds.
struct CameraPresetMove {
  int32_t on;
  float target;
  float seconds;
};

// A shot as a table row: the six moves in the order x, y, z, yaw, pitch,
// fov, the move whose end finishes it, the yaw's shorter-way flag and an
// optional look-at target.
struct CameraPreset {
  CameraPresetMove x, y, z, yaw, pitch, fov;
  int32_t waitMove;
  int32_t yawShorterWay;
  int32_t lookAtOn;
  const Vec3* lookAtTarget;
};

// Defaults: (0, 10, 0), yaw 45, pitch 90, fov 50, no moves, no look-at, no
// freeze, no dolly, pitch limit off at 179.9. The path fields stay.
void CameraRig_SetDefaults();
// One update: moves (unless frozen), dolly, path, aim, engine camera, the
// at-batting-view flag.
void CameraRig_Update();

float CameraRig_GetX();
float CameraRig_GetY();
float CameraRig_GetZ();
float CameraRig_GetYaw();
float CameraRig_GetPitch();
float CameraRig_GetFov();
float* Camera_GetPositionPtr();

// Stored at once; a running move of the same value goes on overwriting it.
void Camera_SetX(float v);
void Camera_SetY(float v);
void Camera_SetZ(float v);
void Camera_SetYaw(float v);
void Camera_SetPitch(float v);
void Camera_SetFov(float v);

// The horizontal direction to the look point, length 1000.
void Camera_GetViewDir(Vec3* out);
void Camera_LookAt(const Vec3* target);
void CameraRig_LookAtOff();
void Camera_SetPitchLimit(float limit);
void CameraRig_PitchLimitOff();
void CameraRig_Freeze();
void CameraRig_Unfreeze();
int Camera_IsFrozen();

// Timed moves; 0 or fewer seconds jump to the target at the next update.
void Camera_MoveX(float target, float seconds);
void Camera_MoveY(float target, float seconds);
void Camera_MoveZ(float target, float seconds);
void Camera_MovePitch(float target, float seconds);
void Camera_MoveFov(float target, float seconds);
// With shorterWay 1 a target more than 180 away is taken through 360.
void Camera_MoveYaw(float target, float seconds, int shorterWay);
void Camera_MoveTo(float x, float y, float z, float seconds);
void Camera_StopMoves();
// 1 while that move runs; 0 for a number outside 0-5.
int Camera_IsMoving(int move);

void Camera_LoadPreset(const CameraPreset* preset);
// 1 once the preset's wait move has ended; 0 for a bad wait word.
int Camera_PresetDone(const CameraPreset* preset);

// Into [0, 360).
float Camera_WrapAngle(float degrees);
// Look point 5000 ft along (yaw, rig pitch).
void Camera_AimFromAngles(float yaw);
// The ground spot (x, z of out) from which a camera `height` ft above the
// target sees it at that pitch and yaw; out->y is not written.
void Camera_PlaceForView(const Vec3* target, Vec3* out, float height, float pitch, float yaw);
// The point `distance` ft back from the target along the current view.
void Camera_FollowPoint(const Vec3* target, float distance, Vec3* out);

void Camera_SetDollyMode(int on);
void Camera_SetDollySpeed(float feetPerSecond);
void Camera_SetPathMode(int on);
// The points stay the caller's; the index goes back to 0.
void Camera_SetPath(const Vec3* points, int count);
void Camera_SetPathTurnRate(float degreesPerUpdate);
void Camera_SetPathHeading(float degrees);
void Camera_SetPathClimb(float degrees);
void Camera_SetPathArrivalRadius(float feet);
// One step of the path flight (part of the update).
void Camera_PathStep();

// The vertical field of view (radians) the engine camera gets for a
// horizontal one: 2 atan(0.8 tan(h / 2)).
float Camera_VerticalFov(float horizontalRadians);

// 1 after an update that left x, y, z, pitch and yaw exactly on the
// director's current batting view (fov not compared).
int CameraRig_AtBattingView();

// The scene camera the rig drives (an engine handle, -1 none): the ballpark
// scene binds its camera when it loads and -1 when it goes.
void CameraRig_BindEngineCamera(int32_t camera);
int32_t CameraRig_EngineCamera();

// Where a world point lands on a screen of w x h pixels through the rig's
// camera as it stands (position, look point, both fields of view): 1 with
// out = (x, y) in pixels (y down) when the point is in front of the camera,
// else 0.
int CameraRig_ProjectPoint(const Vec3* point, float w, float h, float out[2]);
