/*
 * Lets camera scripts drive the game's single rig through a table of functions. Most entries are
 * the rig's own operations; setting and moving an axis go through two small switches that turn an
 * axis number into the matching rig call.
 */
#include "engine/camera_script_rig.h"

#include "engine/api/camera_rig.h"

namespace {
// A running move on the axis is not stopped: it goes on from the new value and still ends on its
// old target. Unknown axes are ignored.
void SetAxis(int axis, float v) {
  switch (axis) {
    case CAM_AXIS_X: Camera_SetX(v); break;
    case CAM_AXIS_Y: Camera_SetY(v); break;
    case CAM_AXIS_Z: Camera_SetZ(v); break;
    case CAM_AXIS_YAW: Camera_SetYaw(v); break;
    case CAM_AXIS_PITCH: Camera_SetPitch(v); break;
    case CAM_AXIS_FOV: Camera_SetFov(v); break;
    default: break;
  }
}

// The shorter way matters for yaw alone, the one value that wraps round.
void MoveAxis(int axis, float target, float seconds, int shorterWay) {
  switch (axis) {
    case CAM_AXIS_X: Camera_MoveX(target, seconds); break;
    case CAM_AXIS_Y: Camera_MoveY(target, seconds); break;
    case CAM_AXIS_Z: Camera_MoveZ(target, seconds); break;
    case CAM_AXIS_YAW: Camera_MoveYaw(target, seconds, shorterWay); break;
    case CAM_AXIS_PITCH: Camera_MovePitch(target, seconds); break;
    case CAM_AXIS_FOV: Camera_MoveFov(target, seconds); break;
    default: break;
  }
}

const CamRigOps kOps = {
    .StopMoves = Camera_StopMoves,
    .LookAt = Camera_LookAt,
    .LookAtOff = CameraRig_LookAtOff,
    .Update = CameraRig_Update,
    .Unfreeze = CameraRig_Unfreeze,
    .SetAxis = SetAxis,
    .MoveAxis = MoveAxis,
    .FollowPoint = Camera_FollowPoint,
    .SetDollySpeed = Camera_SetDollySpeed,
    .SetDollyMode = Camera_SetDollyMode,
};
}  // namespace

const CamRigOps* CameraScriptRig_Ops() { return &kOps; }
