// The game camera rig as the per-frame render sees it: whether the camera
// stood exactly at the batting view after its last update (1) or not (0).
// The software path keeps the static background cached while it does.
#pragma once

// 1 after a camera update that left the camera exactly at the batting
// view, else 0.
int CameraRig_AtBattingView();
