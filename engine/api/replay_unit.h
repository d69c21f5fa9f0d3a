// Instant replay: every pitch and the play after it are recorded step by
// step into a ring of 1500 bit-packed frames of 230 bytes (at most 1500
// steps, about 50 s, a play), and played back on request in place of the
// game step: automatically after a play worth it by the "Auto Replays"
// level, from the replay hot key and in VCR mode, where the user steps
// through the frames. During playback the actors, the ball and, when the
// rig is frozen, the camera come from the frames; a camera script or the
// shot director's replay camera moves the camera otherwise.
//
// Replay_InstallModule fills the game's ReplayOps (engine/api/replay.h)
// with the ReplayUnit_ entries below. The game keeps its own duties: it
// empties the play-event log at the start of every play and sets the
// replay words, so the scoring reads the same play whether this module
// records or not.
//
// The other rooms (the in-game interface, the front end, the shell) call
// these directly and link the engine; the game does not, as they have no
// stand-in in core/seams/.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

struct PlayerRecord;

enum {
  REPLAY_FRAMES = 1500,
  REPLAY_FRAME_BYTES = 230,
  REPLAY_ACTORS = 17,
  REPLAY_SAVED_ACTORS = 13,  // the players on the field (actors 0-12)
  REPLAY_MARKERS = 4,
};

enum ReplayState { REPLAY_IDLE = 0, REPLAY_RECORDING = 1, REPLAY_PLAYING = 2 };
enum ReplayAutoLevel { REPLAY_AUTO_NONE = 0, REPLAY_AUTO_HRS_ONLY = 1, REPLAY_AUTO_FEW = 2, REPLAY_AUTO_MANY = 3 };

struct ReplayMarkerFrame {
  int32_t active;
  int32_t kind;
  float x, y, z;
};

struct ReplayActorFrame {
  int32_t active;
  int32_t task;
  int32_t reserved;
  int32_t frame;
  float heading;
  int32_t hand;
  float x, y, z;
  int32_t side;  // the skin-tone word
};

// One recorded step, unpacked.
struct ReplayFrame {
  float frameStep;  // s
  int32_t ballInFlight;
  Vec3 ball;
  float ballScale;
  Vec3 ballForward, ballUp;
  ReplayMarkerFrame markers[REPLAY_MARKERS];
  ReplayActorFrame actors[REPLAY_ACTORS];
  float camX, camY, camZ, camPitch, camYaw, camFov;
};

// The ground markers the replay records (the derby's distance markers fill
// them; inactive otherwise).
extern ReplayMarkerFrame g_ReplayMarkers[REPLAY_MARKERS];

struct ReplayActorSave {
  PlayerRecord* player;
  Vec3 anchor;
  float heading;
  int32_t task;
  int32_t active;
};

struct ReplayUnit {
  int32_t state;  // ReplayState
  int32_t frameCounter;
  int32_t frameCount;
  int32_t writeCount;
  int32_t startFrame;
  ReplayFrame frame;  // the frame last unpacked
  float replayTime, realTime;  // s since playback began
  PlayerRecord* recordedPlayers[REPLAY_SAVED_ACTORS];
  ReplayActorSave saved[REPLAY_SAVED_ACTORS];
  float savedTime, savedPrevTime, savedFrameStep;
  int32_t autoLevel;  // ReplayAutoLevel
  int32_t vcrMode;
  int32_t controlPad;
  int32_t empty;
  int32_t hold;
  int32_t freeCamera;
  float exitAllowedTime;  // "SYSTIME" seconds
  int32_t playOuts, playRuns;
  int32_t playFlags[4];
};

extern ReplayUnit g_Replay;

// The rig's frozen flag and the shot director's replay camera, which the
// camera rig provides (null entries: a rig that is never frozen and no
// replay camera).
struct ReplayCameraOps {
  int (*IsFrozen)();
  void (*Freeze)();
  void (*ReplayStart)();
  void (*ReplayTick)();
  float (*GetPitch)();
};
void Replay_SetCameraOps(const ReplayCameraOps* ops);

// Frames.
void ReplayFrame_Pack(const ReplayFrame* frame, uint8_t* bytes);
void ReplayFrame_Unpack(uint8_t* bytes, ReplayFrame* frame);
// Slot k of the ring (0-1499), null outside it.
uint8_t* Replay_RingSlot(int k);

// The game's entries (ReplayOps).
void ReplayUnit_RecordFrame();
void ReplayUnit_StopRecording();
void ReplayUnit_SnapshotPlayStart();
int ReplayUnit_IsEmpty();
void ReplayUnit_ResetForGame();
int ReplayUnit_IsWorthAuto(int afterPitch);
int ReplayUnit_ChooseAuto();
int ReplayUnit_PickControlPad();
void ReplayUnit_SetController(int pad);
void ReplayUnit_SetPlayFlag(int i);
int ReplayUnit_GetFrame();
void ReplayUnit_SetFrame(int frame);
void ReplayUnit_GetBallPosition(Vec3* out);
void ReplayUnit_GetBallOrientation(Vec3* outForward, Vec3* outUp);
void ReplayUnit_Enter();
int ReplayUnit_Tick();
void ReplayUnit_Exit();
// Installs the entries above as the game's replay (call once at start-up).
void Replay_InstallModule();

void Replay_SetVcrMode(int on);
void Replay_SetAutoMode(int level);  // also the game record's replay word
int Replay_GetAutoMode();
int Replay_CurrentFrame();
// The frame step of the frame being shown, s.
float Replay_GetFrameStep();
// The camera scripts' hold: while 1 playback stays on its frame.
void Replay_SetHold(int hold);
// Moves playback to the frame (clamped to the recording), keeping the replay
// time in step, and unpacks it.
void Replay_Seek(int frame);
// The ball of recorded frame k (clamped to the recording) without moving
// playback; 0 when nothing is recorded.
int Replay_PeekBall(int frame, Vec3* pos, Vec3* forward, Vec3* up);
// Fills the double-play camera script from the play-event log; 1 when the
// log holds the two fielding events it needs.
int Replay_BuildDoublePlayScript();
// The user's buttons during playback; 1 when they end it.
int Replay_Controls(int pad);
// The button masks of the VCR by device kind (0-7).
enum ReplayButton { VCR_EXIT, VCR_PAUSE, VCR_STEP_FORWARD, VCR_STEP_BACK, VCR_FORWARD_10, VCR_BACK_10, VCR_FREE_CAMERA, VCR_AUTO_REPEAT, VCR_BUTTONS };
uint32_t Replay_ButtonMask(int button, int deviceKind);
