// The camera rig as the camera scripts drive it: a CamRigOps table whose
// entries are the rig's own operations, so that a script started by the
// credits (or any other user) moves the one game camera.
#pragma once
#include "engine/camscript.h"

// The table (static, lives for the program).
const CamRigOps* CameraScriptRig_Ops();
