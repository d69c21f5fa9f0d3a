// The instant replay before recording exists: nothing is recorded, so the
// replay is always empty and a playback ends at once. Entering and leaving
// playback keep the two words the shell and the game step look at.
#include "engine/api/replay.h"

#include "core/play_events.h"

#include "core/flow.h"
#include "core/game_state.h"

namespace {
int32_t s_frameCounter = 0;  // the recording's frame counter; no recording yet
int32_t s_controller = 0;
}  // namespace

void Replay_RecordFrame() {}
void Replay_StopRecording() {}
// Each play starts a fresh play-event log: the scoring reads the play's
// own events, and the replay records from here.
void Replay_SnapshotPlayStart() { Event_Reset(); }
int Replay_IsEmpty() { return 1; }

void Replay_ResetForGame() {
  s_frameCounter = 0;
  s_controller = 0;
  g_Flow.replayRequested = 0;
  if (g_Game != nullptr) g_Game->replayPlaying = 0;
}

int Replay_IsWorthAuto(int) { return 0; }
int Replay_ChooseAuto() { return 0; }
int Replay_IsAvailable() { return 0; }
void Replay_SetController(int controller) { s_controller = controller; }
void Replay_SetHighlight(int) {}
int Replay_GetFrame() { return s_frameCounter; }
void Replay_SetFrame(int frame) { s_frameCounter = frame; }

void Replay_GetBallPosition(Vec3* out) {
  if (out != nullptr) *out = Vec3{0.0f, 0.0f, 0.0f};
}

void Replay_GetBallOrientation(Vec3* outForward, Vec3* outUp) {
  if (outForward != nullptr) *outForward = Vec3{0.0f, 1.0f, 0.0f};
  if (outUp != nullptr) *outUp = Vec3{0.0f, 0.0f, 1.0f};
}

void Replay_Enter() {
  g_Flow.replayRequested = 0;
  if (g_Game != nullptr) g_Game->replayPlaying = 1;
}

int Replay_Tick() { return 1; }

void Replay_Exit() {
  g_Flow.replayRequested = 0;
  if (g_Game != nullptr) g_Game->replayPlaying = 0;
}
