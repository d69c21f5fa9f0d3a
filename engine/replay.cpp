/*
 * Records each play as a run of bit-packed frames and plays it back by writing those frames over
 * the live ball, actors, markers and camera. RecordFrame starts by itself when the game goes from
 * pre-pitch to pitch, and StopRecording fixes the length. Enter saves the game and loads the start
 * frame, Tick shows one frame per call until it returns 1, and Exit puts the saved game and clock
 * back, so the three must be called in that order. The bit routines work on one current buffer, so
 * packing and unpacking must not be interleaved.
 */
#include "engine/api/replay_unit.h"

#include <cmath>
#include <cstring>

#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/markers.h"
#include "core/pitch_bat.h"
#include "core/play_events.h"
#include "core/random.h"
#include "core/timer.h"
#include "engine/api/camera.h"
#include "engine/api/object.h"
#include "engine/api/replay.h"
#include "engine/bitpack.h"
#include "engine/camscript.h"
#include "hud/api/hud.h"
#include "platform/clock.h"

ReplayMarkerFrame g_ReplayMarkers[REPLAY_MARKERS];
ReplayUnit g_Replay;

namespace {
uint8_t s_ring[REPLAY_FRAMES * REPLAY_FRAME_BYTES];
const ReplayCameraOps* s_cam = nullptr;
// The clock as the last two recorded steps left it, and the "SYSTIME"
// reading of the last one: playback gives the step that asked for it its
// clock back, so the game goes on as if it had not been interrupted.
GameClock s_clockNow, s_clockBefore;
int32_t s_sysMsNow = 0;
GameClock s_savedClock;
int32_t s_resumeSysMs = 0;  // "SYSTIME" at the step that asked for the replay
ActorRecord s_savedActors[ACTOR_COUNT];
BallState s_savedBall;
ReplayMarkerFrame s_savedMarkers[REPLAY_MARKERS];
const float kPacingAheadLimit = 0.25f;  // s playback may run ahead of (or behind) real time

// One row per button and one column per pad layout; a button counts as pressed when any bit of its
// mask is set, so a 0 entry can never match. The last row is the OR of the third to sixth rows in
// each column, so a change to one of those belongs there too.
const uint32_t kVcrMasks[VCR_BUTTONS][8] = {
    {0x20, 0x20, 0x2000000, 0x2000000, 0x2000000, 0x80, 0x2000000, 0x2000000},
    {0x10, 0x40, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40},
    {0x4, 0x4, 0x44, 0x4, 0x24, 0x24, 0x84, 0x24},
    {0x1, 0x1, 0x11, 0x1, 0x11, 0x11, 0x11, 0x11},
    {0x2, 0x2, 0x200002, 0x2, 0x102, 0x102, 0x200002, 0x102},
    {0x8, 0x8, 0x100008, 0x8, 0x88, 0x8, 0x100008, 0x88},
    {0, 0x80, 0x80, 0x40, 0x200, 0x200, 0x20, 0x200},
    {0xF, 0xF, 0x30005F, 0xF, 0x1BF, 0x13F, 0x30009F, 0x1BF},
};
const uint32_t kLeaveMask = 0x2000070;
const uint32_t kPadTwoExit = 0x2000000;

float SysSeconds() {
  float t = 0.0f;
  Timer_GetSeconds("SYSTIME", &t);
  return t;
}

// Without camera operations the rig counts as not frozen, so recorded camera values are then not
// applied.
int RigFrozen() { return s_cam != nullptr && s_cam->IsFrozen != nullptr ? s_cam->IsFrozen() : 0; }

// Adds both sides' runs, so the gain over a play does not depend on which side is batting.
int TotalRuns() { return g_Game != nullptr ? g_Game->runs[0] + g_Game->runs[1] : 0; }
int OutsGained() { return g_Game != nullptr ? g_Game->outs - g_Replay.playOuts : 0; }
int RunsGained() { return TotalRuns() - g_Replay.playRuns; }

// Starts from a cleared frame, so fields not filled here, such as an actor's reserved value, are
// recorded as 0.
void GatherFrame(ReplayFrame* f) {
  *f = ReplayFrame{};
  f->frameStep = g_Clock.frameStep;
  f->ballInFlight = g_Ball.visible;
  f->ball = g_Ball.position;
  f->ballScale = g_Ball.scale;
  // The ball model faces where the ball travels.
  Vec3 v = g_Ball.velocity;
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A velocity of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8); a ball at rest has no direction,
  // so it faces +z instead of dividing by zero.
  f->ballForward = len > 0.0f ? Vec3{v.x / len, v.y / len, v.z / len} : Vec3{0.0f, 0.0f, 1.0f};
  f->ballUp = Vec3{0.0f, 1.0f, 0.0f};
  for (int k = 0; k < REPLAY_MARKERS; k++) f->markers[k] = g_ReplayMarkers[k];
  for (int k = 0; k < REPLAY_ACTORS; k++) {
    ReplayActorFrame& a = f->actors[k];
    a.active = Actor_GetActive(k);
    a.task = Actor_GetTask(k);
    a.heading = Actor_GetHeading(k);
    // The frame number is packed as an unsigned value, so a negative one becomes 0.
    a.frame = Actor_GetFrame(k) < 0 ? 0 : Actor_GetFrame(k);
    a.hand = Actor_GetThrowHand(k);
    const Vec3* p = Actor_GetPos(k);
    a.x = p->x;
    a.y = p->y;
    a.z = p->z;
    a.side = Actor_GetComplexion(k);
  }
  f->camX = Camera_GetX();
  f->camY = Camera_GetY();
  f->camZ = Camera_GetZ();
  f->camPitch = s_cam != nullptr && s_cam->GetPitch != nullptr ? s_cam->GetPitch() : 0.0f;
  f->camYaw = Camera_GetYaw();
  f->camFov = Camera_GetFov();
}

// Writes straight into the live game state, which is why Enter has to save it first. The ball's
// radius is not recorded but worked out again from its scale.
void ApplyFrame(const ReplayFrame& f) {
  g_Ball.visible = f.ballInFlight;
  g_Ball.position = f.ball;
  g_Ball.scale = f.ballScale;
  g_Ball.radius = BALL_RADIUS_PER_SCALE * f.ballScale;
  OBJ_SetScale(Ball_GetModel(), f.ballScale);
  OBJ_SetOrientation(Ball_GetModel(), &f.ballForward, &f.ballUp);
  for (int k = 0; k < REPLAY_MARKERS; k++) g_ReplayMarkers[k] = f.markers[k];
  for (int k = 0; k < REPLAY_ACTORS; k++) {
    const ReplayActorFrame& a = f.actors[k];
    Actor_SetActive(k, a.active);
    // The fields of an inactive actor were never packed and read back as 0; applying them would
    // move the actor to the origin.
    if (!a.active) continue;
    Actor_SetTask(k, a.task);
    Actor_SetHeading(k, a.heading);
    Actor_SetFrame(k, a.frame);
    Actor_SetThrowHand(k, a.hand);
    Vec3 p{a.x, a.y, a.z};
    Actor_SetPos(k, &p);
    Actor_SetComplexion(k, a.side);
  }
  // The recorded camera is used only while the rig is frozen; otherwise a camera script or the
  // free camera is in charge.
  if (RigFrozen()) {
    CamScript_RigSet(CAM_AXIS_X, f.camX);
    CamScript_RigSet(CAM_AXIS_Y, f.camY);
    CamScript_RigSet(CAM_AXIS_Z, f.camZ);
    CamScript_RigSet(CAM_AXIS_PITCH, f.camPitch);
    CamScript_RigSet(CAM_AXIS_YAW, f.camYaw);
    CamScript_RigSet(CAM_AXIS_FOV, f.camFov);
  }
}

// Decodes just the first byte of the slot, where the pack routine puts the frame step, and leaves
// the bit buffer pointing at that slot. A frame outside the ring counts as 0 seconds.
float FrameStepOf(int k) {
  uint8_t* slot = Replay_RingSlot(k);
  if (slot == nullptr) return 0.0f;
  Bits_SetBuffer(slot);
  return Bits_ReadUnsignedFloat(0, 8);
}

// With the counter outside the ring the previously decoded frame stays in place.
void UnpackCurrent() {
  uint8_t* slot = Replay_RingSlot(g_Replay.frameCounter);
  if (slot != nullptr) ReplayFrame_Unpack(slot, &g_Replay.frame);
}

// The upper limit is frameCount itself, which is the index of the last frame recorded, because
// StopRecording stores one less than the number written. That limit is applied second, so it wins
// if the start frame lies beyond it.
int ClampFrame(int k) {
  int last = g_Replay.frameCount > 0 ? g_Replay.frameCount : 0;
  if (k < g_Replay.startFrame) k = g_Replay.startFrame;
  if (k > last) k = last;
  return k;
}

// The landing marker is hidden only if it was being held; the trail is hidden in either case.
void HideMarkersShown() {
  if (Marker_GetLandingHold()) {
    Marker_SetLandingHold(0);
    Marker_HideLanding();
  }
  Marker_HideTrail();
}

// Whether playback moves on to the next recorded frame after this tick: not
// while it runs ahead of the time that really passed. The tick returns and a
// later one shows the same frame again; waiting here instead would wait inside
// the logic step, where the clock the wait reads does not move.
int PaceToRecording() {
  ReplayUnit& r = g_Replay;
  // Returning before time is added keeps a pause out of realTime, so playback does not rush to
  // catch up afterwards.
  if (r.hold) return 0;
  r.realTime += g_Clock.frameStep;
  // A hand-driven clock moves by whole steps: every tick shows the next frame.
  if (!Clock_IsManual()) {
    // A seek far ahead must not freeze the picture for long, nor a long
    // first step (the pause before) let playback run unpaced after it.
    if (r.replayTime - r.realTime > kPacingAheadLimit) r.realTime = r.replayTime - kPacingAheadLimit;
    if (r.realTime - r.replayTime > kPacingAheadLimit) r.realTime = r.replayTime + kPacingAheadLimit;
    // A recorded step of 0.03125 s played with ticks of 0.015625 s waits on the first tick
    // (0.015625 is less than 0.03125) and advances on the second, so each frame is shown twice and
    // the speed matches the recording.
    if (r.replayTime + r.frame.frameStep > r.realTime) return 0;
  }
  // At most one frame is passed per tick, so a game running slower than the recording plays it
  // back slower rather than skipping frames.
  r.replayTime += r.frame.frameStep;
  return 1;
}

// The playback's time did not pass in the game. Counting it as paused time
// would not do: the game time is "SYSTIME" minus the paused time in single
// precision, and with "SYSTIME" ahead by the playback its rounding differs
// from the uninterrupted game's, so every later step would be a little
// longer or shorter than there. "SYSTIME" goes back to its reading at the
// step that asked for the replay instead, and the clock to the records that
// step started from: the next step measures the same time as that step did.
void RestoreClock() {
  Timer_SetMs("SYSTIME", s_resumeSysMs);
  g_Clock = s_savedClock;
  // Set explicitly because Enter stopped the clock, and the game must run on from here.
  g_Clock.clockStopped = 0;
}

// Any step or jump also pauses, so the chosen frame stays on screen until the hold is lifted.
void MoveBy(int frames) {
  g_Replay.hold = 1;
  g_Replay.frameCounter = ClampFrame(g_Replay.frameCounter + frames);
}

const ReplayOps kOps = {
    .RecordFrame = ReplayUnit_RecordFrame,
    .StopRecording = ReplayUnit_StopRecording,
    .SnapshotPlayStart = ReplayUnit_SnapshotPlayStart,
    .IsEmpty = ReplayUnit_IsEmpty,
    .ResetForGame = ReplayUnit_ResetForGame,
    .IsWorthAuto = ReplayUnit_IsWorthAuto,
    .ChooseAuto = ReplayUnit_ChooseAuto,
    .IsAvailable = ReplayUnit_PickControlPad,
    .SetController = ReplayUnit_SetController,
    .SetHighlight = ReplayUnit_SetPlayFlag,
    .GetFrame = ReplayUnit_GetFrame,
    .SetFrame = ReplayUnit_SetFrame,
    .GetBallPosition = ReplayUnit_GetBallPosition,
    .GetBallOrientation = ReplayUnit_GetBallOrientation,
    .Enter = ReplayUnit_Enter,
    .Tick = ReplayUnit_Tick,
    .Exit = ReplayUnit_Exit,
};
}  // namespace

// Keeps the pointer, not a copy, so the table must outlive its use. Null is allowed, and callers
// here test both the table and the individual entry.
void Replay_SetCameraOps(const ReplayCameraOps* ops) { s_cam = ops; }

// Returns null outside the ring; callers whose counter may have been set freely rely on that
// check.
uint8_t* Replay_RingSlot(int k) {
  if (k < 0 || k >= REPLAY_FRAMES) return nullptr;
  return s_ring + k * REPLAY_FRAME_BYTES;
}

// Sections start at fixed byte offsets: the frame step at 0, the ball at 1, markers from 16 (4
// bytes each), actors from 32 (11 bytes each) and the camera at 219. The 187 bytes between 32 and
// 219 hold 17 actor records. Within a section the order and widths must match ReplayFrame_Unpack
// exactly, since nothing in the data marks the fields.
void ReplayFrame_Pack(const ReplayFrame* f, uint8_t* bytes) {
  Bits_SetBuffer(bytes);
  Bits_WriteUnsignedFloat(f->frameStep, 0, 8);
  Bits_SetBuffer(bytes + 1);
  Bits_Write(f->ballInFlight ? 1 : 0);
  Bits_WriteUnsignedFloat(f->ballScale, 2, 5);
  Bits_WriteSignedFloat(f->ball.x, 10, 7);
  Bits_WriteUnsignedFloat(f->ball.y, 9, 7);
  Bits_WriteSignedFloat(f->ball.z, 10, 7);
  const Vec3* dirs[2] = {&f->ballForward, &f->ballUp};
  for (const Vec3* d : dirs) {
    Bits_WriteSignedFloat(d->x, 1, 7);
    Bits_WriteSignedFloat(d->y, 1, 7);
    Bits_WriteSignedFloat(d->z, 1, 7);
  }
  for (int k = 0; k < REPLAY_MARKERS; k++) {
    const ReplayMarkerFrame& m = f->markers[k];
    Bits_SetBuffer(bytes + 16 + 4 * k);
    Bits_Write(m.active ? 1 : 0);
    // For an inactive record only the flag is written, and the rest of its bytes keep whatever the
    // slot held before; the reader must stop at the flag as well.
    if (!m.active) continue;
    UnsignedIntegerCompress(static_cast<unsigned>(m.kind < 0 ? 0 : m.kind), 5);
    Bits_WriteSignedFloat(m.x, 9, 3);
    Bits_WriteSignedFloat(m.z, 9, 3);
  }
  for (int k = 0; k < REPLAY_ACTORS; k++) {
    const ReplayActorFrame& a = f->actors[k];
    Bits_SetBuffer(bytes + 32 + 11 * k);
    Bits_Write(a.active ? 1 : 0);
    if (!a.active) continue;
    UnsignedIntegerCompress(static_cast<unsigned>(a.task < 0 ? 0 : a.task), 8);
    UnsignedIntegerCompress(static_cast<unsigned>(a.reserved < 0 ? 0 : a.reserved), 7);
    // Halving lets eight whole-number bits cover headings up to 510, at a resolution of 2: 270 is
    // stored as 135 and doubled again on reading.
    Bits_WriteUnsignedFloat(a.heading / 2.0f, 8, 0);
    UnsignedIntegerCompress(static_cast<unsigned>(a.frame < 0 ? 0 : a.frame), 18);
    UnsignedIntegerCompress(static_cast<unsigned>(a.hand < 0 ? 0 : a.hand), 2);
    Bits_WriteSignedFloat(a.x, 9, 5);
    Bits_WriteSignedFloat(a.y, 5, 5);
    Bits_WriteSignedFloat(a.z, 9, 5);
    UnsignedIntegerCompress(static_cast<unsigned>(a.side < 0 ? 0 : a.side), 2);
  }
  Bits_SetBuffer(bytes + 219);
  Bits_WriteSignedFloat(f->camX, 9, 5);
  Bits_WriteUnsignedFloat(f->camY, 9, 5);
  Bits_WriteSignedFloat(f->camZ, 9, 5);
  Bits_WriteUnsignedFloat(f->camPitch, 8, 5);
  Bits_WriteSignedFloat(f->camYaw, 11, 5);
  Bits_WriteUnsignedFloat(f->camFov, 9, 5);
}

// Clears the frame first, so records whose flag is 0 come out as zeros rather than as the previous
// frame's values.
void ReplayFrame_Unpack(uint8_t* bytes, ReplayFrame* f) {
  *f = ReplayFrame{};
  Bits_SetBuffer(bytes);
  f->frameStep = Bits_ReadUnsignedFloat(0, 8);
  Bits_SetBuffer(bytes + 1);
  f->ballInFlight = Bits_Read();
  f->ballScale = Bits_ReadUnsignedFloat(2, 5);
  f->ball.x = Bits_ReadSignedFloat(10, 7);
  f->ball.y = Bits_ReadUnsignedFloat(9, 7);
  f->ball.z = Bits_ReadSignedFloat(10, 7);
  Vec3* dirs[2] = {&f->ballForward, &f->ballUp};
  for (Vec3* d : dirs) {
    d->x = Bits_ReadSignedFloat(1, 7);
    d->y = Bits_ReadSignedFloat(1, 7);
    d->z = Bits_ReadSignedFloat(1, 7);
  }
  for (int k = 0; k < REPLAY_MARKERS; k++) {
    ReplayMarkerFrame& m = f->markers[k];
    Bits_SetBuffer(bytes + 16 + 4 * k);
    m.active = Bits_Read();
    if (!m.active) continue;
    m.kind = static_cast<int32_t>(Bits_ReadUnsigned(5));
    m.x = Bits_ReadSignedFloat(9, 3);
    m.z = Bits_ReadSignedFloat(9, 3);
  }
  for (int k = 0; k < REPLAY_ACTORS; k++) {
    ReplayActorFrame& a = f->actors[k];
    Bits_SetBuffer(bytes + 32 + 11 * k);
    a.active = Bits_Read();
    if (!a.active) continue;
    a.task = static_cast<int32_t>(Bits_ReadUnsigned(8));
    a.reserved = static_cast<int32_t>(Bits_ReadUnsigned(7));
    a.heading = Bits_ReadUnsignedFloat(8, 0) * 2.0f;
    a.frame = static_cast<int32_t>(Bits_ReadUnsigned(18));
    a.hand = static_cast<int32_t>(Bits_ReadUnsigned(2));
    a.x = Bits_ReadSignedFloat(9, 5);
    a.y = Bits_ReadSignedFloat(5, 5);
    a.z = Bits_ReadSignedFloat(9, 5);
    a.side = static_cast<int32_t>(Bits_ReadUnsigned(2));
  }
  Bits_SetBuffer(bytes + 219);
  f->camX = Bits_ReadSignedFloat(9, 5);
  f->camY = Bits_ReadUnsignedFloat(9, 5);
  f->camZ = Bits_ReadSignedFloat(9, 5);
  f->camPitch = Bits_ReadUnsignedFloat(8, 5);
  f->camYaw = Bits_ReadSignedFloat(11, 5);
  f->camFov = Bits_ReadUnsignedFloat(9, 5);
}

// Runs in every state: the clock history is always kept, while a frame is stored only when
// recording. The call that detects the start of a play only switches the state, so the first frame
// comes from the next call.
void ReplayUnit_RecordFrame() {
  // The older copy must be moved before the new one is taken; Enter resumes from the older one.
  s_clockBefore = s_clockNow;
  s_clockNow = g_Clock;
  Timer_GetMs("SYSTIME", &s_sysMsNow);
  ReplayUnit& r = g_Replay;
  if (r.state == REPLAY_RECORDING) {
    ReplayFrame f;
    GatherFrame(&f);
    ReplayFrame_Pack(&f, Replay_RingSlot(r.frameCounter));
    r.frameCounter++;
    // Kept apart from frameCounter because playback moves that counter, while the number of frames
    // written must survive until the recording is closed.
    r.writeCount++;
    // One play keeps at most the ring's length: the ring is not reused.
    if (r.frameCounter >= REPLAY_FRAMES) ReplayUnit_StopRecording();
    return;
  }
  if (r.state != REPLAY_IDLE || g_Game == nullptr) return;
  if (g_Game->stateChanged == 1 && g_Game->playState == PS_PITCH && g_Game->prevPlayState == PS_PRE_PITCH) {
    // The game emptied the play-event log when the play began.
    r.state = REPLAY_RECORDING;
    r.frameCounter = 0;
    r.writeCount = 0;
    r.empty = 0;
    // Remembers who was on the field at the start of the play, so a later substitution does not
    // change who appears in its replay.
    for (int a = 0; a < REPLAY_SAVED_ACTORS; a++) r.recordedPlayers[a] = Actor_GetPlayer(a);
  }
}

void ReplayUnit_StopRecording() {
  if (g_Replay.state == REPLAY_RECORDING) {
    g_Replay.state = REPLAY_IDLE;
    // 120 frames written (0 to 119) give a frameCount of 119, which is also the index of the last
    // frame. When no recording was running the count is left alone, but the end event below is
    // logged all the same.
    g_Replay.frameCount = g_Replay.writeCount - 1;
  }
  Event_LogActor(0, PLAY_EVENT_END_OF_RECORDING);
}

// Sets the baseline that OutsGained and RunsGained subtract, so it must run before the play
// changes the score or the outs.
void ReplayUnit_SnapshotPlayStart() {
  g_Replay.playOuts = g_Game != nullptr ? g_Game->outs : 0;
  g_Replay.playRuns = TotalRuns();
  for (int& flag : g_Replay.playFlags) flag = 0;
}

int ReplayUnit_IsEmpty() { return g_Replay.empty; }

void ReplayUnit_ResetForGame() {
  g_Replay.state = REPLAY_IDLE;
  g_Replay.hold = 0;
  // Cleared again only when the first recording of the game begins.
  g_Replay.empty = 1;
  g_Replay.vcrMode = 0;
  g_Replay.freeCamera = 0;
  g_Replay.frameCounter = 0;
  g_Replay.frameCount = 0;
  g_Replay.writeCount = 0;
  g_Replay.autoLevel = g_Game != nullptr ? g_Game->replayMirror : 0;
}

// Each higher level keeps the conditions of the levels below it and adds its own, so the tests run
// from the rarest event to the most common. Called with afterPitch other than 1, the level that
// shows many replays adds only the strikeout test.
int ReplayUnit_IsWorthAuto(int afterPitch) {
  const int level = g_Replay.autoLevel;
  if (g_Game == nullptr) return 0;
  if (level >= REPLAY_AUTO_HRS_ONLY && g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_HOME_RUN) return 1;
  if (level >= REPLAY_AUTO_FEW) {
    int flags = 0;
    for (int flag : g_Replay.playFlags) flags |= flag;
    if (OutsGained() >= 2 || RunsGained() > 0 || flags || Event_HasThrow()) return 1;
  }
  if (level < REPLAY_AUTO_MANY) return 0;
  if (g_Game->strikes == 3) return 1;
  if (afterPitch != 1) return 0;
  // After a batted ball the batter decides alone: a replay is worth it only if he is still active
  // and past base 0.
  if (g_Ball.battedBall) return g_Runners[RUNNER_BATTER_SLOT].active && g_Runners[RUNNER_BATTER_SLOT].base > 0;
  if (OutsGained() > 0 || RunsGained() > 0) return 1;
  // With no batted ball, a runner who has left his starting base is enough.
  for (int s = 1; s < RUNNER_SLOTS; s++)
    if (g_Runners[s].active && g_Runners[s].base != g_Runners[s].startBase) return 1;
  return 0;
}

// Returns the script to run, or 0 for none. A strikeout is recognised as three strikes with
// exactly one out gained, and the batter's hand selects the table.
int ReplayUnit_ChooseAuto() {
  if (g_Replay.autoLevel < REPLAY_AUTO_FEW || g_Game == nullptr) return 0;
  if (g_Game->strikes == 3 && OutsGained() == 1) {
    static const int kRight[4] = {CAMSCRIPT_G, CAMSCRIPT_I, CAMSCRIPT_E, CAMSCRIPT_D};
    static const int kLeft[4] = {CAMSCRIPT_H, CAMSCRIPT_J, CAMSCRIPT_F, CAMSCRIPT_D};
    // The factor just below 4 keeps the truncated result within 0 to 3: a draw of 0.5 gives
    // 1.999995, so index 1. Each strikeout choice uses up one draw of the game's random stream.
    int k = static_cast<int>(Random_Uniform(RANDOM_GAME) * 3.99999);
    if (k < 0 || k > 3) k = 0;
    return g_PBSwing.handIndex == 1 ? kRight[k] : kLeft[k];
  }
  if (OutsGained() == 2) {
    if (Event_HasThrow()) return CAMSCRIPT_A;
    // The script has to be built before its number is returned, because it is filled from this
    // play's events; without two suitable events nothing is chosen.
    return Replay_BuildDoublePlayScript() ? CAMSCRIPT_DOUBLE_PLAY : 0;
  }
  return 0;
}

// Takes the first two logged events of the accepted types, in log order, and writes a camera
// script around their positions. With fewer than two it returns 0 and leaves the buffer as it was.
int Replay_BuildDoublePlayScript() {
  const PlayEvent* e[2] = {nullptr, nullptr};
  int found = 0;
  for (int i = 0; i < Event_Count() && found < 2; i++) {
    const PlayEvent* ev = Event_Get(i);
    int t = ev->type;
    if (t == 7 || t == 9 || t == 14 || t == 15 || t == 16) e[found++] = ev;
  }
  if (found < 2) return 0;
  // Frames between the two events, times three: events at frames 100 and 140 give 120, and the
  // later command that adds 100 then gets 220.
  int d = 3 * (e[1]->frame - e[0]->frame);
  int x1 = static_cast<int>(e[0]->x - 20.0f);
  int z1 = static_cast<int>(e[0]->z - 20.0f);
  if (x1 < 0) x1 = 30;
  if (z1 < 0) z1 = 30;
  // An event without an actor makes the script use the ball as its point.
  int actor2 = e[1]->actor >= 0 ? e[1]->actor : CAMSCRIPT_POINT_BALL;
  const CamCommand cmds[CAMSCRIPT_DOUBLE_PLAY_LENGTH] = {
      {0, 0, 0, 0},
      {18, 50, 0, 0},
      {4, x1, 20, z1},
      {2, 17, 0, 0},
      {27, e[0]->type, 0, 0},
      {26, 50, 0, 0},
      {12, static_cast<int>(e[1]->x) - 20, d, 0},
      {14, static_cast<int>(e[1]->z) - 20, d, 0},
      {26, d + 100, 0, 0},
      {2, actor2, 0, 0},
      {26, 300, 0, 0},
      {CAMSCRIPT_OP_END, 0, 0, 0},
  };
  // Copies the full script length, so the buffer must hold CAMSCRIPT_DOUBLE_PLAY_LENGTH commands;
  // a new build replaces the one before.
  std::memcpy(CamScript_DoublePlayBuffer(), cmds, sizeof cmds);
  return 1;
}

// Installed as IsAvailable, though the result is a pad index. With both sides human the batting
// side's number picks the pad; otherwise it is pad 0 if a device is attached there, else pad 1. No
// game or no human side also gives 0.
int ReplayUnit_PickControlPad() {
  if (g_Game == nullptr || g_Game->humanSides == 0) return 0;
  int sides = g_Game->humanSides;
  if (sides == 3) return g_Game->battingSide == 0 ? 0 : 1;
  return g_Pads[0].deviceCount == 0 ? 1 : 0;
}

// An index outside the pads falls back to 0, so later lookups by controlPad stay in range.
void ReplayUnit_SetController(int pad) { g_Replay.controlPad = pad >= 0 && pad < INPUT_PADS ? pad : 0; }

void ReplayUnit_SetPlayFlag(int i) {
  if (i >= 0 && i < 4) g_Replay.playFlags[i] = 1;
}

int ReplayUnit_GetFrame() { return g_Replay.frameCounter; }
// Stores the counter unchecked and decodes nothing; the new frame is seen only at the next unpack.
// Replay_Seek is the call that limits the target and keeps the playback time in step.
void ReplayUnit_SetFrame(int frame) { g_Replay.frameCounter = frame; }
void ReplayUnit_GetBallPosition(Vec3* out) {
  if (out != nullptr) *out = g_Replay.frame.ball;
}
void ReplayUnit_GetBallOrientation(Vec3* outForward, Vec3* outUp) {
  if (outForward != nullptr) *outForward = g_Replay.frame.ballForward;
  if (outUp != nullptr) *outUp = g_Replay.frame.ballUp;
}

// Everything is saved before the first actor is placed, since placing and every applied frame
// overwrite the live records. The start frame is decoded before the camera's ReplayStart, so the
// ball position queries already answer for that frame.
void ReplayUnit_Enter() {
  ReplayUnit& r = g_Replay;
  for (int a = 0; a < REPLAY_SAVED_ACTORS; a++) {
    ReplayActorSave& s = r.saved[a];
    s.player = Actor_GetPlayer(a);
    s.anchor = *Actor_GetAnchorPos(a);
    s.heading = Actor_GetHeading(a);
    s.task = Actor_GetTask(a);
    s.active = Actor_GetActive(a);
  }
  // A second, complete copy beside the per-actor saves: the saves feed Actor_Place, while this one
  // restores the records unchanged.
  std::memcpy(s_savedActors, g_Actors, sizeof s_savedActors);
  s_savedBall = g_Ball;
  std::memcpy(s_savedMarkers, g_ReplayMarkers, sizeof s_savedMarkers);
  s_savedClock = s_clockBefore;
  // The clock returns to the step before, but pausedTotal comes from the latest step, so paused
  // time added in between is not lost.
  s_savedClock.pausedTotal = s_clockNow.pausedTotal;
  s_resumeSysMs = s_sysMsNow;
  GameClock_Stop();
  r.replayTime = 0.0f;
  r.realTime = 0.0f;
  for (int a = 0; a < REPLAY_SAVED_ACTORS; a++) {
    const ReplayActorSave& s = r.saved[a];
    // Places the players who were on the field when recording began, at the present anchors; the
    // applied frames then supply the recorded poses.
    if (s.active) Actor_Place(a, r.recordedPlayers[a], &s.anchor, s.heading, s.task);
  }
  r.frameCounter = r.startFrame;
  r.state = REPLAY_PLAYING;
  // VCR mode opens paused on the start frame; ordinary playback runs at once.
  r.hold = r.vcrMode != 0 ? 1 : 0;
  UnpackCurrent();
  if (s_cam != nullptr && s_cam->ReplayStart != nullptr) s_cam->ReplayStart();
  // Exit buttons are ignored for the first second, so a press still meant for the game does not
  // end the replay immediately.
  r.exitAllowedTime = SysSeconds() + 1.0f;
  if (r.vcrMode) {
    int kind = g_Pads[r.controlPad].layout;
    Input_SetRepeatMask(r.controlPad, Replay_ButtonMask(VCR_AUTO_REPEAT, kind));
  }
}

// An unknown button gives 0, which matches nothing, while an unknown layout uses column 1.
uint32_t Replay_ButtonMask(int button, int kind) {
  if (button < 0 || button >= VCR_BUTTONS) return 0;
  if (kind < 0 || kind > 7) kind = 1;
  return kVcrMasks[button][kind];
}

// Returns 1 when the player leaves. In ordinary playback leaving is the only control; the
// remaining buttons work in VCR mode alone.
int Replay_Controls(int pad) {
  ReplayUnit& r = g_Replay;
  if (pad < 0 || pad >= INPUT_PADS) pad = 0;
  const uint32_t pressed = g_Pads[pad].pressed;
  const int kind = g_Pads[pad].layout;
  auto has = [&](int button) { return (pressed & Replay_ButtonMask(button, kind)) != 0; };
  if (SysSeconds() >= r.exitAllowedTime) {
    if (!r.vcrMode && (pressed & kLeaveMask) != 0) {
      CamScript_Stop();
      HideMarkersShown();
      // After the third out, leaving early jumps to the end of the play, so the last picture is
      // its outcome and not the frame where the button was pressed.
      if (g_Game != nullptr && g_Game->outs >= 3 && r.frameCount > 0) {
        r.frameCounter = r.frameCount - 1;
        UnpackCurrent();
        ApplyFrame(r.frame);
      }
      return 1;
    }
    // Besides the controlling pad's exit button, pad 2 can also end VCR mode. The free camera is
    // switched off and the rig frozen again on the way out.
    if (r.vcrMode && (has(VCR_EXIT) || (g_Pads[2].pressed & kPadTwoExit) != 0)) {
      r.freeCamera = 0;
      if (s_cam != nullptr && s_cam->Freeze != nullptr) s_cam->Freeze();
      return 1;
    }
  }
  if (!r.vcrMode) return 0;
  if (has(VCR_PAUSE)) r.hold = r.hold ? 0 : 1;
  if (has(VCR_STEP_BACK)) MoveBy(-1);
  if (has(VCR_STEP_FORWARD)) MoveBy(1);
  if (has(VCR_BACK_10)) MoveBy(-10);
  if (has(VCR_FORWARD_10)) MoveBy(10);
  if (Replay_ButtonMask(VCR_FREE_CAMERA, kind) != 0 && has(VCR_FREE_CAMERA)) {
    r.freeCamera = r.freeCamera ? 0 : 1;
    if (r.freeCamera)
      Camera_Unfreeze();
    else if (s_cam != nullptr && s_cam->Freeze != nullptr)
      s_cam->Freeze();
  }
  return 0;
}

// Returns 1 when the replay is over, and at once if nothing is playing or recorded. The tick that
// ends a replay still runs to its end, so its frame is drawn.
int ReplayUnit_Tick() {
  ReplayUnit& r = g_Replay;
  if (r.state != REPLAY_PLAYING || r.frameCount <= 0) return 1;
  Input_Update();
  int ended = Replay_Controls(r.controlPad);
  // Comes after the controls because a step or jump there changes the counter, and the new frame
  // should show in this same tick.
  UnpackCurrent();
  ApplyFrame(r.frame);
  // Must come before the pacing, which adds this tick's frameStep to the real time.
  GameClock_Tick();
  const int advance = PaceToRecording();
  Audio_Update();
  Announcer_Update();
  // A script moves the camera only if the rig is not frozen and the player has not taken the free
  // camera, so just one source drives it.
  if (!RigFrozen() && !r.freeCamera && s_cam != nullptr && s_cam->ReplayTick != nullptr) s_cam->ReplayTick();
  Camera_Update();
  // The frame holds the poses: the game's own model update would commit
  // tasks, end animations (some draw from the game's random stream) and move
  // actors by root motion on top of the recorded positions.
  Actor_UpdateModelsAll();
  HUD_UpdateMarkers();
  Ball_DrawModel();
  if (advance) {
    r.frameCounter++;
    // With a frameCount of 119, showing frame 118 moves the counter to 119. Ordinary playback ends
    // there, while VCR mode stays on frame 119, the last one recorded, and waits for the controls.
    if (r.frameCounter >= r.frameCount) {
      if (r.vcrMode)
        r.frameCounter = r.frameCount;
      else
        ended = 1;
    }
    if (r.frameCounter >= REPLAY_FRAMES) r.frameCounter = 0;
  }
  // The overlays show the replay's own (the "Replay" sprite) and the trail
  // grows with the frames shown.
  HUD_UpdateAll();
  Marker_UpdateTrail();
  if (ended) HideMarkersShown();
  return ended;
}

// Undoes Enter in a fixed order: camera and markers, actor placement, raw records, models, and
// finally the clock.
void ReplayUnit_Exit() {
  ReplayUnit& r = g_Replay;
  r.vcrMode = 0;
  r.state = REPLAY_IDLE;
  r.hold = 0;
  CamScript_Stop();
  Camera_LookAtOff();
  Camera_Unfreeze();
  Camera_EaseToBattingView(0.0f);
  HideMarkersShown();
  // The players on the field go back to their own models first; placing
  // restarts an actor's task at its anchor, so the game's own records then
  // come back exactly as they stood (anchor, heading and task included):
  // the game goes on from the step that asked for the replay as if it had
  // not been interrupted.
  for (int a = 0; a < REPLAY_SAVED_ACTORS; a++) {
    const ReplayActorSave& s = r.saved[a];
    if (s.active) Actor_Place(a, s.player, &s.anchor, s.heading, s.task);
  }
  g_Ball = s_savedBall;
  // Has to follow the placement loop, which would otherwise overwrite the restored records.
  std::memcpy(g_Actors, s_savedActors, sizeof s_savedActors);
  // The models still stand on the frames shown (root motion off, the
  // replay's mirroring); the next step moves the actors by their root motion.
  Actor_RebindModels();
  std::memcpy(g_ReplayMarkers, s_savedMarkers, sizeof s_savedMarkers);
  RestoreClock();
}

void Replay_InstallModule() { Replay_Install(&kOps); }

// Set it before Enter, which reads it for the initial hold and the button repeat; Exit clears it,
// so it applies to one replay.
void Replay_SetVcrMode(int on) { g_Replay.vcrMode = on; }
// Also written to the game record, because ResetForGame reads the level back from there.
void Replay_SetAutoMode(int level) {
  g_Replay.autoLevel = level;
  if (g_Game != nullptr) g_Game->replayMirror = level;
}
int Replay_GetAutoMode() { return g_Replay.autoLevel; }
int Replay_CurrentFrame() { return g_Replay.frameCounter; }
float Replay_GetFrameStep() { return g_Replay.frame.frameStep; }
void Replay_SetHold(int hold) { g_Replay.hold = hold; }

// Limits the target to 0 through frameCount - 1, or 0 with nothing recorded. Only replayTime is
// moved with the counter; the next pacing step brings realTime back to within a quarter second of
// it.
void Replay_Seek(int frame) {
  ReplayUnit& r = g_Replay;
  int last = r.frameCount - 1;
  int target = frame < 0 ? 0 : frame;
  if (target > last) target = last < 0 ? 0 : last;
  while (r.frameCounter > target) {
    r.frameCounter--;
    r.replayTime -= FrameStepOf(r.frameCounter);
  }
  while (r.frameCounter < target) {
    r.frameCounter++;
    r.replayTime += FrameStepOf(r.frameCounter);
  }
  UnpackCurrent();
}

// Decodes into a local frame, so playback stays where it is. With a frameCount of 119, asking for
// frame 200 gives frame 118. Returns 0 and writes nothing when no play is recorded; each output
// may be null.
int Replay_PeekBall(int frame, Vec3* pos, Vec3* forward, Vec3* up) {
  if (g_Replay.frameCount <= 0) return 0;
  int k = frame < 0 ? 0 : (frame > g_Replay.frameCount - 1 ? g_Replay.frameCount - 1 : frame);
  ReplayFrame f;
  ReplayFrame_Unpack(Replay_RingSlot(k), &f);
  if (pos != nullptr) *pos = f.ball;
  if (forward != nullptr) *forward = f.ballForward;
  if (up != nullptr) *up = f.ballUp;
  return 1;
}
