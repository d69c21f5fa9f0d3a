// The camera rig's least behaviour until the rig itself is built: the
// camera stands still behind the plate at the batting view, so every frame
// is a batting-view frame.
#include "engine/camera_rig.h"

int CameraRig_AtBattingView() { return 1; }
