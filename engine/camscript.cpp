/*
 * Interprets camera scripts one step at a time, against a shared state record and a table of rig
 * callbacks. CamScript_Start points the state at a command list; CamScript_Step then counts down
 * the timers, checks the awaited play event, moves a following camera and runs commands until one
 * asks to stop. Time passes between steps, not inside a command, so a timed move and the wait that
 * covers it are two separate commands. Rig calls go through small wrappers that do nothing when
 * the rig or its entry is null.
 */
#include "engine/camscript.h"

#include "core/actor.h"
#include "core/ball.h"
#include "core/game_clock.h"
#include "core/markers.h"
#include "core/play_events.h"
#include "core/random.h"
#include "engine/api/replay_unit.h"

// Begins as ended and with no event awaited, so steps run no command before the first
// CamScript_Start.
CamScriptState g_CamScript = {nullptr, 0, 0, 1, 0, 0.0f, 0.0f, -1, 0, nullptr, 0.0f, 0};

namespace {
// Borrowed, not owned: the table must outlive its use here.
const CamRigOps* s_rig = nullptr;

// Points 18-21 of the point codes.
const Vec3 kFixedPoints[4] = {{2, 4, 2}, {42, 4, 42}, {0, 4, 0}, {90, 50, 180}};

// The random boxes of ops 11 and 15, {min, max}.
struct Box {
  Vec3 min, max;
};
const Box kBoxes[4] = {
    {{0, 10, 0}, {0, 100, 0}},
    {{100, 10, 0}, {275, 100, 275}},
    {{100, 10, 100}, {275, 100, 275}},
    {{0, 10, 100}, {275, 100, 275}},
};

#define CMD(op, a, b, c) {op, a, b, c}
// Stands at (120, 6, 60) watching the ball until event 12, then turns to yaw 125 over 3.3 s and
// pitch 100 over 2.5 s while following the ball from 35 ft. After 0.3 s it holds the replay for 3
// s and waits as it does so.
const CamCommand kScriptA[] = {
    CMD(0, 0, 0, 0),    CMD(4, 120, 6, 60), CMD(2, 17, 0, 0),  CMD(27, 12, 0, 0),  CMD(3, 0, 0, 0),
    CMD(19, 125, 330, 1), CMD(20, 100, 250, 0), CMD(22, 1, 17, 35), CMD(26, 30, 0, 0), CMD(29, 300, 0, 0),
    CMD(26, 300, 0, 0), CMD(22, 0, 0, 0),   CMD(2, 17, 0, 0),  CMD(26, 50, 0, 0),  CMD(20, 90, 100, 0),
    CMD(12, 0, 60, 0),  CMD(14, 60, 60, 0), CMD(26, 500, 0, 0), CMD(33, 0, 0, 0),
};
// B and C differ in which way the camera slides along the baseline.
#define HOTKEY_SCRIPT(x1, z1)                                                                                \
  {CMD(0, 0, 0, 0),     CMD(30, 0, 0, 0),    CMD(4, -7, 5, -7),   CMD(2, 18, 0, 0),   CMD(26, 50, 0, 0),    \
   CMD(12, x1, 150, 0), CMD(14, z1, 150, 0), CMD(27, 5, 0, 0),    CMD(29, 400, 0, 0), CMD(26, 100, 0, 0),   \
   CMD(12, -7, 150, 0), CMD(14, -7, 150, 0), CMD(26, 200, 0, 0),  CMD(25, 1000, 0, 0), CMD(26, 100, 0, 0),  \
   CMD(33, 0, 0, 0)}
// From (-7, 5, -7) the camera moves to x -3, z -10 over 1.5 s; C swaps the two targets.
const CamCommand kScriptB[] = HOTKEY_SCRIPT(-3, -10);
const CamCommand kScriptC[] = HOTKEY_SCRIPT(-10, -3);
const CamCommand kScriptD[] = {
    CMD(0, 0, 0, 0),   CMD(30, 0, 0, 0),   CMD(4, -7, 5, -7),  CMD(2, 18, 0, 0), CMD(26, 50, 0, 0), CMD(13, 8, 150, 0),
    CMD(26, 300, 0, 0), CMD(4, -3, 3, -3), CMD(2, 0, 0, 0),    CMD(26, 475, 0, 0), CMD(33, 0, 0, 0),
};
#define STRIKEOUT_SCRIPT(x1, z1)                                                                           \
  {CMD(0, 0, 0, 0),     CMD(30, 0, 0, 0),  CMD(4, -7, 5, -7),  CMD(2, 18, 0, 0),   CMD(26, 50, 0, 0),     \
   CMD(12, x1, 150, 0), CMD(14, z1, 150, 0), CMD(26, 300, 0, 0), CMD(4, -3, 3, -3), CMD(26, 475, 0, 0),    \
   CMD(33, 0, 0, 0)}
const CamCommand kScriptE[] = STRIKEOUT_SCRIPT(-3, -10);
const CamCommand kScriptF[] = STRIKEOUT_SCRIPT(-10, -3);
// G and H: the camera slides out from the plate, turns with the ball and
// shows where it lands.
#define SWEEP_SCRIPT(x1, z1, t, yaw)                                                                         \
  {CMD(0, 0, 0, 0),        CMD(4, 0, 5, 0),   CMD(12, x1, t, 0),  CMD(14, z1, t, 0),  CMD(2, 17, 0, 0),       \
   CMD(27, 5, 0, 0),       CMD(19, yaw, 75, 1), CMD(3, 0, 0, 0),  CMD(26, 150, 0, 0), CMD(4, -3, 3, -3),      \
   CMD(2, 0, 0, 0),        CMD(31, 1, 0, 0),  CMD(32, 1, 0, 0),   CMD(27, 21, 0, 0),  CMD(31, 0, 0, 0),       \
   CMD(32, 0, 0, 0),       CMD(33, 0, 0, 0)}
// The slide takes 1.2 s; the turn to yaw 285 takes 0.75 s and starts once event 5 has come.
const CamCommand kScriptG[] = SWEEP_SCRIPT(20, -10, 120, 285);
const CamCommand kScriptH[] = SWEEP_SCRIPT(-10, 20, 100, 165);
const CamCommand kScriptI[] = {
    CMD(0, 0, 0, 0),    CMD(4, 35, 12, 15), CMD(2, 17, 0, 0),  CMD(27, 0, 0, 0),  CMD(26, 150, 0, 0), CMD(12, 15, 40, 0),
    CMD(13, 7, 40, 0),  CMD(27, 5, 0, 0),   CMD(3, 0, 0, 0),   CMD(26, 200, 0, 0), CMD(4, -3, 3, -3), CMD(2, 0, 0, 0),
    CMD(31, 1, 0, 0),   CMD(32, 1, 0, 0),   CMD(27, 21, 0, 0), CMD(31, 0, 0, 0),  CMD(32, 0, 0, 0),   CMD(33, 0, 0, 0),
};
const CamCommand kScriptJ[] = {
    CMD(0, 0, 0, 0),    CMD(4, 15, 12, 35), CMD(2, 17, 0, 0),  CMD(27, 0, 0, 0),  CMD(26, 150, 0, 0), CMD(13, 7, 40, 0),
    CMD(14, 15, 40, 0), CMD(26, 40, 0, 0),  CMD(3, 0, 0, 0),   CMD(26, 200, 0, 0), CMD(4, -3, 3, -3), CMD(2, 0, 0, 0),
    CMD(31, 1, 0, 0),   CMD(32, 1, 0, 0),   CMD(27, 21, 0, 0), CMD(31, 0, 0, 0),  CMD(32, 0, 0, 0),   CMD(33, 0, 0, 0),
};
// Yaw goes from 45 to -675, which is 720 degrees or two full turns, in 50 s. The shorter-way
// argument is 0 here, as the target lies more than one turn away.
const CamCommand kScriptK[] = {
    CMD(17, 100, 0, 0), CMD(16, 45, 0, 0), CMD(19, -675, 5000, 0), CMD(26, 5000, 0, 0),
    CMD(2, 21, 0, 0),   CMD(26, 5000, 0, 0), CMD(33, 0, 0, 0),
};
// The commands after the pause are never reached; they stay as written.
const CamCommand kScriptL[] = {
    CMD(0, 0, 0, 0),   CMD(4, -12, 4, -12), CMD(16, 45, 0, 0),  CMD(17, 90, 0, 0),   CMD(26, 1, 0, 0),
    CMD(4, -12, 4, -12), CMD(16, 45, 0, 0), CMD(17, 90, 0, 0),  CMD(22, 1, 20, 17),  CMD(28, 0, 0, 0),
    CMD(19, 405, 400, 0), CMD(26, 50, 0, 0), CMD(21, 23, 100, 0), CMD(26, 200, 0, 0), CMD(21, 50, 100, 0),
    CMD(26, 150, 0, 0), CMD(33, 0, 0, 0),
};
#undef CMD

// Holds an end command from the outset, so starting it before it is filled finishes on the first
// command.
CamCommand s_doublePlay[CAMSCRIPT_DOUBLE_PLAY_LENGTH] = {{CAMSCRIPT_OP_END, 0, 0, 0}};

float Hundredths(int32_t t) { return static_cast<float>(t) / 100.0f; }

void RigStopMoves() { if (s_rig != nullptr && s_rig->StopMoves != nullptr) s_rig->StopMoves(); }
void RigLookAt(const Vec3* p) { if (s_rig != nullptr && s_rig->LookAt != nullptr) s_rig->LookAt(p); }
void RigLookAtOff() { if (s_rig != nullptr && s_rig->LookAtOff != nullptr) s_rig->LookAtOff(); }
void RigUpdate() { if (s_rig != nullptr && s_rig->Update != nullptr) s_rig->Update(); }
void RigSet(int axis, float v) { if (s_rig != nullptr && s_rig->SetAxis != nullptr) s_rig->SetAxis(axis, v); }
void RigMove(int axis, float target, float seconds, int shorter) {
  if (s_rig != nullptr && s_rig->MoveAxis != nullptr) s_rig->MoveAxis(axis, target, seconds, shorter);
}

// Box 0 tosses a coin between boxes 1 and 2; a number outside 0-3 draws nothing and leaves the
// camera alone. The draws come from the game's random stream in the order box, X, Y, Z, so
// reordering them changes the results. A draw of 0.5 in box 1 gives X = 100 + 0.5 * 175 = 187.5.
void SetRandomBox(int box) {
  if (box == 0) box = Random_Uniform(RANDOM_GAME) < 0.5 ? 1 : 2;
  if (box < 0 || box > 3) return;
  const Box& b = kBoxes[box];
  RigSet(CAM_AXIS_X, b.min.x + float(Random_Uniform(RANDOM_GAME)) * (b.max.x - b.min.x));
  RigSet(CAM_AXIS_Y, b.min.y + float(Random_Uniform(RANDOM_GAME)) * (b.max.y - b.min.y));
  RigSet(CAM_AXIS_Z, b.min.z + float(Random_Uniform(RANDOM_GAME)) * (b.max.z - b.min.z));
}

void FollowOff() {
  g_CamScript.follow = 0;
  g_CamScript.followTarget = nullptr;
}

// The ball where the replay had it two frames before the last time the
// pitch got past the catcher, shown on the ball model; the replay stays on
// its frame.
void ShowBallAtLastPitchPast() {
  // Walks the whole list and lets later matches replace earlier ones, so the last one remains.
  const PlayEvent* last = nullptr;
  for (int i = 0; i < Event_Count(); i++) {
    const PlayEvent* e = Event_Get(i);
    if (e != nullptr && e->type == PLAY_EVENT_PITCH_PAST) last = e;
  }
  if (last == nullptr) return;
  Vec3 pos, forward, up;
  if (!Replay_PeekBall(last->frame - 2, &pos, &forward, &up)) return;
  EngineHandle ball = Ball_GetModel();
  OBJ_SetPosition(ball, &pos);
  OBJ_SetOrientation(ball, &forward, &up);
  OBJ_Show(ball, 1);
}

// Runs one command; 1 when the script stops for this tick.
int Execute(const CamCommand& cmd) {
  const int a = cmd.a, b = cmd.b, c = cmd.c;
  // A result of 0 lets the next command run in the same step, 1 ends the step. An unknown opcode
  // is passed over.
  switch (cmd.op) {
    case 0:
      RigStopMoves();
      RigSet(CAM_AXIS_YAW, 0.0f);
      RigSet(CAM_AXIS_PITCH, 90.0f);
      RigSet(CAM_AXIS_FOV, 50.0f);
      RigUpdate();
      return 0;
    case 1: {
      const Vec3* p = CamScript_Point(a);
      if (p != nullptr) RigLookAt(p);
      RigUpdate();
      return 0;
    }
    case 2: {
      const Vec3* p = CamScript_Point(a);
      // The look-at and the follow share this target, so aiming at another point during a follow
      // also changes what is followed. A bad point code keeps the earlier target.
      if (p != nullptr) g_CamScript.followTarget = p;
      if (g_CamScript.followTarget != nullptr) RigLookAt(g_CamScript.followTarget);
      RigUpdate();
      return 0;
    }
    case 3:
      RigLookAtOff();
      return 0;
    case 4:
      RigSet(CAM_AXIS_X, float(a));
      RigSet(CAM_AXIS_Y, float(b));
      RigSet(CAM_AXIS_Z, float(c));
      return 0;
    case 5:
    case 6:
    case 7:
      // Ops 5, 6 and 7 map to the X, Y and Z axes in order: op 6 gives axis 1, which is Y. The
      // groups at 8 and 12 work alike and rely on the order of CamAxis.
      RigSet(CAM_AXIS_X + cmd.op - 5, float(a));
      return 0;
    case 8:
    case 9:
    case 10:
      RigSet(CAM_AXIS_X + cmd.op - 8, float(CamScript_RandomBetween(a, b)));
      return 0;
    case 11:
    case 15:
      SetRandomBox(a);
      return 0;
    case 12:
    case 13:
    case 14:
      RigMove(CAM_AXIS_X + cmd.op - 12, float(a), Hundredths(b), 0);
      return 0;
    case 16:
      RigSet(CAM_AXIS_YAW, float(a));
      return 0;
    case 17:
      RigSet(CAM_AXIS_PITCH, float(a));
      return 0;
    case 18:
      RigSet(CAM_AXIS_FOV, float(a));
      return 0;
    case 19:
      RigMove(CAM_AXIS_YAW, float(a), Hundredths(b), c);
      return 0;
    case 20:
      RigMove(CAM_AXIS_PITCH, float(a), Hundredths(b), 0);
      return 0;
    case 21:
      RigMove(CAM_AXIS_FOV, float(a), Hundredths(b), 0);
      return 0;
    case 22:
      if (a == 0) {
        FollowOff();
      } else {
        const Vec3* p = CamScript_Point(b);
        if (p != nullptr) g_CamScript.followTarget = p;
        // Follow turns on only with a target, which may be the one left by an earlier op 2 when
        // this point code is bad.
        g_CamScript.follow = g_CamScript.followTarget != nullptr ? 1 : 0;
        g_CamScript.followDistance = float(c);
      }
      return 0;
    case 23:
      if (s_rig != nullptr && s_rig->SetDollySpeed != nullptr) s_rig->SetDollySpeed(float(a));
      return 0;
    case 24:
      if (s_rig != nullptr && s_rig->SetDollyMode != nullptr) s_rig->SetDollyMode(a == 1 ? 1 : 0);
      return 0;
    case 25:
      Replay_Seek(a);
      // Must come after the seek, since the cursor supplies the event type that op 27 waits on.
      Event_SeekCursor();
      return 0;
    case 26:
      // A wait of nothing is over at once: the next command runs now.
      g_CamScript.waitTimer = Hundredths(a);
      return g_CamScript.waitTimer > 0.0f ? 1 : 0;
    case 27:
      // Ends the step; the match is first tested in the next one, after the event cursor has
      // advanced.
      g_CamScript.awaitedEvent = a;
      return 1;
    case 28:
      // Step tests this flag before all else, so the hold timer and the follow stand still too.
      g_CamScript.paused = 1;
      return 1;
    case 29:
      Replay_SetHold(1);
      // The script runs on during the hold; Step counts this timer down and releases the replay.
      g_CamScript.holdTimer = Hundredths(a);
      return 0;
    case 30:
      Marker_SetLandingHold(1);
      Marker_ShowLanding();
      Marker_ResetTrail();
      return 0;
    case 31:
      Marker_SetLandingHold(a != 0 ? 1 : 0);
      if (a != 0)
        Marker_ShowLanding();
      else
        Marker_HideLanding();
      return 0;
    case 32:
      if (a == 0)
        Marker_HideTrail();
      else
        ShowBallAtLastPitchPast();
      return 0;
    case CAMSCRIPT_OP_END:
      RigLookAtOff();
      FollowOff();
      g_CamScript.running = 0;
      // Ends the loop in Step and keeps it from reading beyond this command; a new start clears
      // it.
      g_CamScript.ended = 1;
      return 1;
    default:
      return 0;
  }
}
}  // namespace

void CamScript_SetRig(const CamRigOps* rig) { s_rig = rig; }

void CamScript_RigSet(int axis, float value) { RigSet(axis, value); }

const Vec3* CamScript_Point(int code) {
  // Actors and ball come back as pointers, so a target stored once can be read afresh each step.
  // Codes 18 to 21 map to entries 0 to 3 of the fixed points.
  if (code >= 0 && code < ACTOR_COUNT) return Actor_GetPos(code);
  if (code == CAMSCRIPT_POINT_BALL) return &g_Ball.position;
  if (code > CAMSCRIPT_POINT_BALL && code <= CAMSCRIPT_POINT_LAST) return &kFixedPoints[code - 18];
  return nullptr;
}

int CamScript_RandomBetween(int a, int b) {
  double r = Random_Uniform(RANDOM_GAME);
  // The small subtraction keeps a draw of exactly 1.0 below b: for 3 and 7, 1.0 * 3.99999
  // truncates to 3 and gives 6. When a equals b the product truncates to 0 and the result is a.
  return a + static_cast<int>(r * (double(b) - double(a) - 0.00001));
}

void CamScript_Start(const CamCommand* script) {
  // Refused before any state changes, so a running script carries on.
  if (script == nullptr) return;
  g_CamScript.awaitedEvent = -1;
  g_CamScript.script = script;
  // The first command runs in the next step, not here. creditsMode is left as the caller set it.
  g_CamScript.pc = 0;
  g_CamScript.paused = 0;
  g_CamScript.waitTimer = 0.0f;
  g_CamScript.holdTimer = 0.0f;
  g_CamScript.ended = 0;
  if (s_rig != nullptr && s_rig->Unfreeze != nullptr) s_rig->Unfreeze();
  g_CamScript.running = 1;
}

void CamScript_Stop() {
  RigLookAtOff();
  g_CamScript.ended = 1;
  FollowOff();
  g_CamScript.running = 0;
}

// The order matters: the hold and the event cursor advance even while the script waits, and the
// follow runs before the wait can return, so the camera keeps tracking during waits.
void CamScript_Step() {
  CamScriptState& s = g_CamScript;
  if (s.paused) return;
  float dt = g_Clock.frameStep;
  if (s.holdTimer > 0.0f) {
    s.holdTimer -= dt;
    if (s.holdTimer <= 0.0f) {
      s.holdTimer = 0.0f;
      Replay_SetHold(0);
    }
  }
  Event_AdvanceCursor();
  // Compares with the event at the cursor only, after this step's advance; a match frees the
  // script to go on in this same step.
  if (s.awaitedEvent != -1 && Event_CurrentType() == s.awaitedEvent) s.awaitedEvent = -1;
  if (s.follow && s.followTarget != nullptr && s_rig != nullptr && s_rig->FollowPoint != nullptr) {
    Vec3 at{0, 0, 0};
    s_rig->FollowPoint(s.followTarget, s.followDistance, &at);
    RigSet(CAM_AXIS_X, at.x);
    RigSet(CAM_AXIS_Y, at.y);
    RigSet(CAM_AXIS_Z, at.z);
  }
  if (s.waitTimer > 0.0f) {
    // While the replay is held, waits outside the credits count by the replay's frame step instead
    // of the clock's.
    s.waitTimer -= s.holdTimer > 0.0f && !s.creditsMode ? Replay_GetFrameStep() : dt;
    if (s.waitTimer > 0.0f) return;
    // Overshoot is dropped, not carried over. With steps of 0.04 s a wait of 0.1 s leaves 0.06,
    // 0.02, then -0.02, so it ends on the third step and commands resume at once.
    s.waitTimer = 0.0f;
  }
  if (s.ended || s.script == nullptr || s.awaitedEvent != -1) return;
  // Runs until a command stops it, so every script must finish with the end command; nothing here
  // knows its length.
  while (!s.ended) {
    const CamCommand& cmd = s.script[s.pc];
    // Advances first, so after a wait the script resumes at the following command instead of
    // repeating the wait.
    s.pc++;
    if (Execute(cmd)) break;
  }
}

const CamCommand* CamScript_Get(int id) {
  switch (id) {
    case CAMSCRIPT_A: return kScriptA;
    case CAMSCRIPT_B: return kScriptB;
    case CAMSCRIPT_C: return kScriptC;
    case CAMSCRIPT_D: return kScriptD;
    case CAMSCRIPT_E: return kScriptE;
    case CAMSCRIPT_F: return kScriptF;
    case CAMSCRIPT_G: return kScriptG;
    case CAMSCRIPT_H: return kScriptH;
    case CAMSCRIPT_I: return kScriptI;
    case CAMSCRIPT_J: return kScriptJ;
    case CAMSCRIPT_K: return kScriptK;
    case CAMSCRIPT_L: return kScriptL;
    case CAMSCRIPT_DOUBLE_PLAY: return s_doublePlay;
    default: return nullptr;
  }
}

// An unknown id yields null, which CamScript_Start refuses.
void CamScript_StartById(int id) { CamScript_Start(CamScript_Get(id)); }

// The same array that CamScript_Get returns for the double play, read in place while it runs; fill
// it before starting and close it with the end command.
CamCommand* CamScript_DoublePlayBuffer() { return s_doublePlay; }
