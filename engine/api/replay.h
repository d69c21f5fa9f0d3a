// Instant replay: records every pitch and the play after it, step by step,
// and plays it back on request in place of the game step.
//
// Until recording exists nothing is recorded: the replay is always empty, no
// play is worth an automatic replay, no controller may drive one, the frame
// counter stays 0 and a playback ends at its first tick. Entering and leaving
// playback still keep the game's replay words, so that the shell and the
// game step see a replay begin and end.
#pragma once
#include "core/mathlib.h"

// Per step: records actors, ball and camera while recording.
void Replay_RecordFrame();
// Ends the recording at the end of a play.
void Replay_StopRecording();
// Stores outs and runs at the start of a play; clears the highlight flags.
void Replay_SnapshotPlayStart();
// 1 while no play was recorded in this game.
int Replay_IsEmpty();
// Per-game reset.
void Replay_ResetForGame();
// 1 when an automatic replay is to be shown after this play (afterPitch 1
// after a play in the Pitch state, 0 after PostPitch).
int Replay_IsWorthAuto(int afterPitch);
// The camera script of an automatic replay, or 0.
int Replay_ChooseAuto();
// The controller that may drive the replay in this game kind.
int Replay_IsAvailable();
void Replay_SetController(int controller);
// Sets highlight flag kind (0-3) of the current play.
void Replay_SetHighlight(int kind);
// The number of the replay frame: the recording's frame counter while
// recording, the frame being shown during playback.
int Replay_GetFrame();
// Sets that frame counter. Until recording exists nothing moves it, so tests
// and tools place the frame with this.
void Replay_SetFrame(int frame);
// The ball as decoded from the current frame.
void Replay_GetBallPosition(Vec3* out);
void Replay_GetBallOrientation(Vec3* outForward, Vec3* outUp);
// Starts playback: sets the game record's replayPlaying and clears the
// flow's replayRequested.
void Replay_Enter();
// One playback frame: 1 when the replay has ended, else 0.
int Replay_Tick();
// Ends playback: clears replayPlaying and replayRequested.
void Replay_Exit();
