// The camera rig as the game sees it, and its stand-ins: a still camera at
// the origin, shot requests accepted and ignored, and a director whose only
// duty is to end the pre-game sequence so that the game can begin.
//
// What the game waits on: the pre-game sequence ending (g_Flow.preGameDone).
// Headless, or with no director installed, the stand-in director sets it.
// With a director installed in a shown game the director decides, by the
// contract of engine/api/camera.h: it sets preGameDone when its pre-game
// shots end, and they end on their own (a player may also skip them, which
// sets the word in the game). Clearing the word at the start of a game stays
// with the game either way.
#include "engine/api/camera.h"

#include "core/flow.h"
#include "core/game_state.h"
#include "core/seams/seam.h"

namespace {
const CameraOps* s_ops = nullptr;

// The one place that decides between the scene engine and the stand-in.
const CameraOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }
}  // namespace

void Camera_Install(const CameraOps* ops) { s_ops = ops; }

float Camera_GetX() {
  const CameraOps* o = Live();
  if (o != nullptr && o->GetX != nullptr) return o->GetX();
  return 0.0f;
}

float Camera_GetY() {
  const CameraOps* o = Live();
  if (o != nullptr && o->GetY != nullptr) return o->GetY();
  return 0.0f;
}

float Camera_GetZ() {
  const CameraOps* o = Live();
  if (o != nullptr && o->GetZ != nullptr) return o->GetZ();
  return 0.0f;
}

float Camera_GetFov() {
  const CameraOps* o = Live();
  if (o != nullptr && o->GetFov != nullptr) return o->GetFov();
  return 0.0f;
}

float Camera_GetYaw() {
  const CameraOps* o = Live();
  if (o != nullptr && o->GetYaw != nullptr) return o->GetYaw();
  return 0.0f;
}

void Camera_Director() {
  const CameraOps* o = Live();
  if (o != nullptr && o->Director != nullptr) return o->Director();
  // The pre-game shots follow the fielders onto the field; with no scene
  // there is nothing to show, so the sequence is over once they are sent.
  if (g_Game == nullptr) return;
  if (g_Game->playState == PS_SPECIAL && g_Game->specialKind == SK_PRE_GAME &&
      g_Flow.preGameFieldersSent == 1) {
    g_Flow.preGameDone = 1;
  }
}

void Camera_Update() {
  const CameraOps* o = Live();
  if (o != nullptr && o->Update != nullptr) o->Update();
}

// The pre-game word is the game's: it is cleared here whoever runs the rig.
void Camera_ResetGame() {
  g_Flow.preGameDone = 0;
  const CameraOps* o = Live();
  if (o != nullptr && o->ResetGame != nullptr) o->ResetGame();
}

void Camera_SetDefaults() {
  const CameraOps* o = Live();
  if (o != nullptr && o->SetDefaults != nullptr) o->SetDefaults();
}

void Camera_EaseToBattingView(float seconds) {
  const CameraOps* o = Live();
  if (o != nullptr && o->EaseToBattingView != nullptr) o->EaseToBattingView(seconds);
}

void Camera_RestoreBattingView() {
  const CameraOps* o = Live();
  if (o != nullptr && o->RestoreBattingView != nullptr) o->RestoreBattingView();
}

void Camera_PitchLimitOff() {
  const CameraOps* o = Live();
  if (o != nullptr && o->PitchLimitOff != nullptr) o->PitchLimitOff();
}

void Camera_LookAtOff() {
  const CameraOps* o = Live();
  if (o != nullptr && o->LookAtOff != nullptr) o->LookAtOff();
}

void Camera_Freeze() {
  const CameraOps* o = Live();
  if (o != nullptr && o->Freeze != nullptr) o->Freeze();
}

void Camera_Unfreeze() {
  const CameraOps* o = Live();
  if (o != nullptr && o->Unfreeze != nullptr) o->Unfreeze();
}

void Camera_FlyBallShot() {
  const CameraOps* o = Live();
  if (o != nullptr && o->FlyBallShot != nullptr) o->FlyBallShot();
}

void Camera_HomeRunShot(int side) {
  const CameraOps* o = Live();
  if (o != nullptr && o->HomeRunShot != nullptr) o->HomeRunShot(side);
}

void Camera_CircleShot(int actor) {
  const CameraOps* o = Live();
  if (o != nullptr && o->CircleShot != nullptr) o->CircleShot(actor);
}

void Camera_FocusBatter() {
  const CameraOps* o = Live();
  if (o != nullptr && o->FocusBatter != nullptr) o->FocusBatter();
}

void Camera_BatterCloseUp() {
  const CameraOps* o = Live();
  if (o != nullptr && o->BatterCloseUp != nullptr) o->BatterCloseUp();
}

void Camera_PlayerShot(int actor) {
  const CameraOps* o = Live();
  if (o != nullptr && o->PlayerShot != nullptr) o->PlayerShot(actor);
}

void Camera_EndOfPlayView() {
  const CameraOps* o = Live();
  if (o != nullptr && o->EndOfPlayView != nullptr) o->EndOfPlayView();
}

void Camera_BallInPlayView() {
  const CameraOps* o = Live();
  if (o != nullptr && o->BallInPlayView != nullptr) o->BallInPlayView();
}

void Camera_TurnToBall() {
  const CameraOps* o = Live();
  if (o != nullptr && o->TurnToBall != nullptr) o->TurnToBall();
}

void Camera_SchedulePresetShot(float seconds, int base) {
  const CameraOps* o = Live();
  if (o != nullptr && o->SchedulePresetShot != nullptr) o->SchedulePresetShot(seconds, base);
}

void CamScript_Start(int script) {
  const CameraOps* o = Live();
  if (o != nullptr && o->ScriptStart != nullptr) o->ScriptStart(script);
}

void CamScript_Tick() {
  const CameraOps* o = Live();
  if (o != nullptr && o->ScriptTick != nullptr) o->ScriptTick();
}
