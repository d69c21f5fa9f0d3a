// The camera rig while the program runs without a scene: a still camera at
// the origin, shot requests accepted and ignored, and a director whose only
// duty is to end the pre-game sequence so that the game can begin.
#include "engine/api/camera.h"

#include "core/flow.h"
#include "core/game_state.h"

float Camera_GetX() { return 0.0f; }
float Camera_GetY() { return 0.0f; }
float Camera_GetZ() { return 0.0f; }
float Camera_GetFov() { return 0.0f; }
float Camera_GetYaw() { return 0.0f; }

void Camera_Director() {
  // The pre-game shots follow the fielders onto the field; with no scene
  // there is nothing to show, so the sequence is over once they are sent.
  if (g_Game == nullptr) return;
  if (g_Game->playState == PS_SPECIAL && g_Game->specialKind == SK_PRE_GAME &&
      g_Flow.preGameFieldersSent == 1) {
    g_Flow.preGameDone = 1;
  }
}

void Camera_Update() {}
void Camera_ResetGame() { g_Flow.preGameDone = 0; }
void Camera_SetDefaults() {}
void Camera_EaseToBattingView(float) {}
void Camera_RestoreBattingView() {}
void Camera_PitchLimitOff() {}
void Camera_LookAtOff() {}
void Camera_Freeze() {}
void Camera_Unfreeze() {}
void Camera_FlyBallShot() {}
void Camera_HomeRunShot(int) {}
void Camera_CircleShot(int) {}
void Camera_FocusBatter() {}
void Camera_BatterCloseUp() {}
void Camera_PlayerShot(int) {}
void Camera_EndOfPlayView() {}
void Camera_BallInPlayView() {}
void Camera_TurnToBall() {}
void Camera_SchedulePresetShot(float, int) {}
void CamScript_Start(int) {}
void CamScript_Tick() {}
