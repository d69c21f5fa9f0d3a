// The shot director's replay camera: while the instant replay plays a play
// back with the rig free (not frozen, no camera script running), it picks
// one of four ways of filming the hit when playback begins and then follows
// the replayed ball frame by frame: from where the ball lands, from a spot
// beside the field, riding along with the ball, or chasing it inside the
// walls. It also fills the camera table the replay reads the rig through.
//
// Every random draw is Random_Uniform of stream 0, as the director's.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

enum CameraReplayMode {
  CAM_REPLAY_FROM_LANDING = 0,
  CAM_REPLAY_FROM_SIDE = 1,
  CAM_REPLAY_RIDE_ALONG = 2,
  CAM_REPLAY_CHASE = 3,
};

struct CameraReplayState {
  int32_t mode;       // CameraReplayMode
  int32_t stage;      // frames seen, stops counting at 2
  int32_t firstStep;  // 1 once the side camera's moves have started
  int32_t hit;        // 1 once the replayed ball has left the plate
  float hitTime, startTime;  // game seconds; startTime 0 until the ball lands
  int32_t side;       // 0 third-base side, 1 behind first, 2 first-base side
  float offsetX, offsetZ;
  float spin1, spin2;  // the ball model's rotation after the hit (radians)
  Vec3 look;           // the look point the rig follows
};

extern CameraReplayState g_CamReplay;

// Playback begins.
void Camera_ReplayStart();
// One playback frame.
void Camera_ReplayTick();
// The side camera's side for a launch heading (degrees) and one draw.
int CameraReplay_SideForHeading(float heading, float r);

// Sets the rig's table into the replay (IsFrozen, Freeze, the two replay
// camera entries, GetPitch); null takes it out.
void CameraReplay_Install(int on);
