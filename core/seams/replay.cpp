// The instant replay as the game sees it, and its stand-ins: nothing is
// recorded, so the replay is always empty and a playback ends at once.
//
// What the game waits on, and where it comes from with a recorder installed
// in a shown game:
// - the play-event log emptied at the start of a play: always the game
//   (Event_Reset here, before the recorder's hook), so that the scoring reads
//   the same events in a shown and a headless game;
// - the replay words (the game record's replayPlaying, the flow's
//   replayRequested) on entering, leaving and resetting: always the game,
//   before the player's hook;
// - a playback ending: the player's Tick answer, which by the contract of
//   engine/api/replay.h comes at the latest when its recording runs out;
//   the stand-in answers 1 at once.
#include "engine/api/replay.h"

#include "core/flow.h"
#include "core/game_state.h"
#include "core/play_events.h"
#include "core/seams/seam.h"

namespace {
const ReplayOps* s_ops = nullptr;
int32_t s_frameCounter = 0;  // the stand-in's frame counter; nothing records
int32_t s_controller = 0;

// The one place that decides between the scene engine and the stand-in.
const ReplayOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }

void SetReplayWords(int playing) {
  g_Flow.replayRequested = 0;
  if (g_Game != nullptr) g_Game->replayPlaying = playing;
}
}  // namespace

void Replay_Install(const ReplayOps* ops) { s_ops = ops; }

void Replay_RecordFrame() {
  const ReplayOps* o = Live();
  if (o != nullptr && o->RecordFrame != nullptr) o->RecordFrame();
}

void Replay_StopRecording() {
  const ReplayOps* o = Live();
  if (o != nullptr && o->StopRecording != nullptr) o->StopRecording();
}

// Each play starts a fresh play-event log: the scoring reads the play's
// own events, and the replay records from here.
void Replay_SnapshotPlayStart() {
  Event_Reset();
  const ReplayOps* o = Live();
  if (o != nullptr && o->SnapshotPlayStart != nullptr) o->SnapshotPlayStart();
}

int Replay_IsEmpty() {
  const ReplayOps* o = Live();
  if (o != nullptr && o->IsEmpty != nullptr) return o->IsEmpty();
  return 1;
}

void Replay_ResetForGame() {
  SetReplayWords(0);
  const ReplayOps* o = Live();
  if (o != nullptr && o->ResetForGame != nullptr) return o->ResetForGame();
  s_frameCounter = 0;
  s_controller = 0;
}

int Replay_IsWorthAuto(int afterPitch) {
  const ReplayOps* o = Live();
  if (o != nullptr && o->IsWorthAuto != nullptr) return o->IsWorthAuto(afterPitch);
  return 0;
}

int Replay_ChooseAuto() {
  const ReplayOps* o = Live();
  if (o != nullptr && o->ChooseAuto != nullptr) return o->ChooseAuto();
  return 0;
}

int Replay_IsAvailable() {
  const ReplayOps* o = Live();
  if (o != nullptr && o->IsAvailable != nullptr) return o->IsAvailable();
  return 0;
}

void Replay_SetController(int controller) {
  const ReplayOps* o = Live();
  if (o != nullptr && o->SetController != nullptr) return o->SetController(controller);
  s_controller = controller;
}

void Replay_SetHighlight(int kind) {
  const ReplayOps* o = Live();
  if (o != nullptr && o->SetHighlight != nullptr) o->SetHighlight(kind);
}

int Replay_GetFrame() {
  const ReplayOps* o = Live();
  if (o != nullptr && o->GetFrame != nullptr) return o->GetFrame();
  return s_frameCounter;
}

void Replay_SetFrame(int frame) {
  const ReplayOps* o = Live();
  if (o != nullptr && o->SetFrame != nullptr) return o->SetFrame(frame);
  s_frameCounter = frame;
}

void Replay_GetBallPosition(Vec3* out) {
  const ReplayOps* o = Live();
  if (o != nullptr && o->GetBallPosition != nullptr) return o->GetBallPosition(out);
  if (out != nullptr) *out = Vec3{0.0f, 0.0f, 0.0f};
}

void Replay_GetBallOrientation(Vec3* outForward, Vec3* outUp) {
  const ReplayOps* o = Live();
  if (o != nullptr && o->GetBallOrientation != nullptr) return o->GetBallOrientation(outForward, outUp);
  if (outForward != nullptr) *outForward = Vec3{0.0f, 1.0f, 0.0f};
  if (outUp != nullptr) *outUp = Vec3{0.0f, 0.0f, 1.0f};
}

void Replay_Enter() {
  SetReplayWords(1);
  const ReplayOps* o = Live();
  if (o != nullptr && o->Enter != nullptr) o->Enter();
}

int Replay_Tick() {
  const ReplayOps* o = Live();
  if (o != nullptr && o->Tick != nullptr) return o->Tick();
  return 1;
}

void Replay_Exit() {
  SetReplayWords(0);
  const ReplayOps* o = Live();
  if (o != nullptr && o->Exit != nullptr) o->Exit();
}
