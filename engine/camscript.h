// Camera scripts: small programs of fixed 16-byte commands that drive the
// camera rig over time. A script places and aims the camera, starts timed
// moves, follows a point, waits for a time or for a play event, switches
// the replay's hold and the ball markers, and can move the replay to
// another frame. The instant replay and the credits run them; one script
// runs at a time.
//
// Every argument is a whole number: feet, degrees, and times in hundredths
// of a second (150 is 1.5 s). A command that names a point does so by its
// point code (0-16 the actors, 17 the ball, 18-21 fixed points).
//
// The interpreter drives the rig through CamRigOps, which the camera rig
// fills; an entry left null is skipped, so scripts run (and time) without
// a rig as well.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

// One command: opcode 0-33, then three arguments.
struct CamCommand {
  int32_t op;
  int32_t a;
  int32_t b;
  int32_t c;
};
static_assert(sizeof(CamCommand) == 16, "a script command is 16 bytes");

enum {
  CAMSCRIPT_OP_END = 33,
  CAMSCRIPT_POINT_BALL = 17,
  CAMSCRIPT_POINT_LAST = 21,
  CAMSCRIPT_DOUBLE_PLAY_LENGTH = 12,
};

// The rig's channels a script sets at once or moves over time.
enum CamAxis { CAM_AXIS_X = 0, CAM_AXIS_Y, CAM_AXIS_Z, CAM_AXIS_YAW, CAM_AXIS_PITCH, CAM_AXIS_FOV, CAM_AXES };

// The scripts by number. The first two are the hot-key replay scripts in the
// numbering of the game's camera interface (right- and left-handed batter).
enum CamScriptId {
  CAMSCRIPT_B = 0,
  CAMSCRIPT_C = 1,
  CAMSCRIPT_A = 2,
  CAMSCRIPT_D,
  CAMSCRIPT_E,
  CAMSCRIPT_F,
  CAMSCRIPT_G,
  CAMSCRIPT_H,
  CAMSCRIPT_I,
  CAMSCRIPT_J,
  CAMSCRIPT_K,
  CAMSCRIPT_L,
  CAMSCRIPT_DOUBLE_PLAY,  // the double-play script the replay builds for each play
  CAMSCRIPT_COUNT,
};

// The rig operations the scripts use.
struct CamRigOps {
  void (*StopMoves)();
  void (*LookAt)(const Vec3* point);  // the rig keeps the pointer and aims at it
  void (*LookAtOff)();
  void (*Update)();
  void (*Unfreeze)();
  void (*SetAxis)(int axis, float value);
  void (*MoveAxis)(int axis, float target, float seconds, int shorterWay);
  // The camera position distance feet from the point, along the rig's view.
  void (*FollowPoint)(const Vec3* point, float distance, Vec3* out);
  void (*SetDollySpeed)(float feetPerSecond);
  void (*SetDollyMode)(int on);
};

struct CamScriptState {
  const CamCommand* script;
  int32_t pc;
  int32_t running;
  int32_t ended;
  int32_t paused;
  float waitTimer;  // s
  float holdTimer;  // s
  int32_t awaitedEvent;  // -1 none
  int32_t follow;
  const Vec3* followTarget;
  float followDistance;  // ft
  int32_t creditsMode;   // waits count down by the clock's step only
};

extern CamScriptState g_CamScript;

// The rig the scripts drive (null: none).
void CamScript_SetRig(const CamRigOps* rig);
// Sets a rig channel at once (nothing without a rig).
void CamScript_RigSet(int axis, float value);
// Starts a script (a null script is refused); replaces a running one.
void CamScript_Start(const CamCommand* script);
// One step: run every replay frame by the playback and every credits step.
void CamScript_Step();
// Look-at off, follow off, ended.
void CamScript_Stop();
// The commands of script id (CamScriptId), null for another number.
const CamCommand* CamScript_Get(int id);
// The game's entry: starts script id; an unknown id changes nothing.
void CamScript_StartById(int id);
// The point of a point code, null for a code above 21 or below 0.
const Vec3* CamScript_Point(int code);
// A fresh uniform draw of the camera's stream as an integer a to b - 1.
int CamScript_RandomBetween(int a, int b);
// The double-play buffer the replay fills (CAMSCRIPT_DOUBLE_PLAY_LENGTH).
CamCommand* CamScript_DoublePlayBuffer();
