// Instant replay: records every pitch and the play after it, step by step,
// and plays it back on request in place of the game step. The scene engine
// installs its recorder and player with Replay_Install when it starts.
//
// Until then, and in every headless game, the game's stand-ins answer
// (core/seams/replay.cpp): nothing is recorded, so the replay is always
// empty, no play is worth an automatic replay, no controller may drive one,
// the frame counter moves only by Replay_SetFrame, the ball of a frame sits
// at the origin (forward +y, up +z), and a playback ends at its first tick.
//
// Whoever records, the game keeps the words it waits on: the play-event log
// is emptied at the start of every play (Replay_SnapshotPlayStart), and
// entering, leaving and resetting playback set the game record's
// replayPlaying and the flow's replayRequested, so that the shell and the
// game step see a replay begin and end.
#pragma once
#include "core/mathlib.h"

// Per step: records actors, ball and camera while recording.
void Replay_RecordFrame();
// Ends the recording at the end of a play.
void Replay_StopRecording();
// The start of a play: the game empties its play-event log (the scoring
// reads the play's own events), then the recorder stores outs and runs and
// clears the highlight flags.
void Replay_SnapshotPlayStart();
// 1 while no play was recorded in this game.
int Replay_IsEmpty();
// Per-game reset: the game clears replayRequested and replayPlaying, then
// the recorder resets.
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
// recording, the frame being shown during playback. The play-event log
// stamps its events with it.
int Replay_GetFrame();
// Sets that frame counter. Without a recorder nothing else moves it, so
// tests and tools place the frame with this.
void Replay_SetFrame(int frame);
// The ball as decoded from the current frame.
void Replay_GetBallPosition(Vec3* out);
void Replay_GetBallOrientation(Vec3* outForward, Vec3* outUp);
// Starts playback: the game sets the game record's replayPlaying and clears
// the flow's replayRequested, then the player starts.
void Replay_Enter();
// One playback frame: 1 when the replay has ended, else 0. The shell then
// calls Replay_Exit and the game goes on, so an installed player must answer
// 1 when its recording runs out, if not before.
int Replay_Tick();
// Ends playback: the game clears replayPlaying and replayRequested, then the
// player stops.
void Replay_Exit();

// The scene engine's implementations. An entry left null keeps the
// stand-in. SnapshotPlayStart, ResetForGame, Enter and Exit run after the
// game has done its part (see above); Tick must end a playback in the end.
struct ReplayOps {
  void (*RecordFrame)();
  void (*StopRecording)();
  void (*SnapshotPlayStart)();
  int (*IsEmpty)();
  void (*ResetForGame)();
  int (*IsWorthAuto)(int afterPitch);
  int (*ChooseAuto)();
  int (*IsAvailable)();
  void (*SetController)(int controller);
  void (*SetHighlight)(int kind);
  int (*GetFrame)();
  void (*SetFrame)(int frame);
  void (*GetBallPosition)(Vec3* out);
  void (*GetBallOrientation)(Vec3* outForward, Vec3* outUp);
  void (*Enter)();
  int (*Tick)();
  void (*Exit)();
};

// Installs the scene engine's table (null puts the stand-ins back). The
// table must outlive its installation.
void Replay_Install(const ReplayOps* ops);
