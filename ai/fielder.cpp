// The fielder AI's record, its per-frame state machine, the one routine that
// gives assignments, and the predicates and accessors the ball code shares.
#include "ai/fielder.h"

#include <cmath>
#include <cstring>

#include "ai/defense.h"
#include "ai/fielder_internal.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/target.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "platform/debug.h"

namespace {

// Zeroes the whole record, then sets the fields whose idle value is not zero. Fielder numbers idle
// at -1 because 0 is a real fielder, and the two computer flags start at 1. Program start and
// Fielder_ResetForGame both use it, so the two cannot drift apart.
FielderAiState InitialState() {
  FielderAiState s = {};
  s.ballCarrier = -1;
  s.coverFielder = -1;
  s.throwReceiver = -1;
  s.throwReleaseTime = -1.0f;
  s.pathFielder = -1;
  s.computerFields = 1;
  s.computerThrows = 1;
  for (int f = 0; f < FIELDER_COUNT; f++) s.assignments[f] = {FIELDER_KIND_NONE, -100.0f, -100.0f};
  return s;
}

}  // namespace

FielderAiState g_FielderAi = InitialState();
int g_CarrierRunning = 0;

// ---------------------------------------------------------------------------
// Shared helpers.

namespace fielder {

float Now() { return g_Clock.gameTime; }
float Step() { return g_Clock.frameStep; }
float U() { return (float)Random_Uniform(0); }
int ValidFielder(int f) { return f >= 0 && f < FIELDER_COUNT; }

int FieldingSide() {
  // Without a game record the answer is side 0, so callers that index by it still get a valid
  // index.
  if (g_Game == nullptr) return 0;
  return g_Game->battingSide == 0 ? 1 : 0;
}

TeamGame* FieldingTeam() {
  if (g_Game == nullptr) return nullptr;
  if (g_Game->fieldingTeam != nullptr) return g_Game->fieldingTeam;
  return &g_Game->teams[FieldingSide()];
}

float CatchRadius() { return g_Tuning[FieldingSide()].catchRadius; }

PlayerRecord* Player(int f) { return ValidFielder(f) ? Actor_GetPlayer(f) : nullptr; }

Vec3 Pos(int f) {
  const Vec3* p = Actor_GetPos(f);
  return p ? *p : Vec3{0.0f, 0.0f, 0.0f};
}

Vec3 Ground(float x, float z) { return Vec3{x, 0.0f, z}; }

// The bases form a 90 ft square with home at the origin, first along +z and third along +x. Base
// 0, base 4 and unknown numbers all give home.
Vec3 BasePoint(int base) {
  switch (base) {
    case 1: return Ground(0.0f, 90.0f);
    case 2: return Ground(90.0f, 90.0f);
    case 3: return Ground(90.0f, 0.0f);
    default: return Ground(0.0f, 0.0f);
  }
}

float SinDeg(float h) { return std::sin(h * kDegToRad); }
float CosDeg(float h) { return std::cos(h * kDegToRad); }

// Snaps tiny results to exact zero: the float sine of 180 degrees is not quite 0, and the leftover
// would bend a line meant to run straight along an axis.
float SinClean(float h) {
  float s = SinDeg(h);
  return std::fabs(s) < 0.001f ? 0.0f : s;
}

float CosClean(float h) {
  float c = CosDeg(h);
  return std::fabs(c) < 0.001f ? 0.0f : c;
}

// Recomputes only when the heading changes. Comparing bit patterns instead of floats lets a NaN
// heading match itself; with == it would miss on every call. The memo's valid flag must be false
// before first use.
void SinCosClean(HeadingTrig* memo, float h, float* s, float* c) {
  uint32_t bits;
  std::memcpy(&bits, &h, sizeof bits);
  if (!memo->valid || memo->bits != bits) *memo = HeadingTrig{bits, true, SinClean(h), CosClean(h)};
  *s = memo->s;
  *c = memo->c;
}

float Dist(Vec3 a, Vec3 b) { return Math_GroundDistance(a, b); }

float DistXZ(float ax, float az, float bx, float bz) {
  float dx = ax - bx, dz = az - bz;
  return std::sqrt(dx * dx + dz * dz);
}

float Heading(Vec3 from, Vec3 to) { return Math_HeadingDeg(from, to); }

float BallGroundSpeed() {
  const Vec3& v = g_Ball.velocity;
  return std::sqrt(v.x * v.x + v.z * v.z);
}

// The holder number counts only while the ball's phase is BALL_HELD, so both tests are needed.
int HoldsBall(int f) { return g_Ball.holder == f && g_Ball.phase == BALL_HELD; }
int IsOutfielder(int f) { return f >= 6 && f <= 8; }

int AnyRunnerActive() {
  for (int s = 0; s < RUNNER_SLOTS; s++)
    if (g_Runners[s].active) return 1;
  return 0;
}

// Unlike AnyRunnerActive, this leaves out slot 0 when it has to scan the slots, and it trusts the
// game record's count when there is one.
int RunnerOnBase() {
  if (g_Game != nullptr) return g_Game->runnersOn > 0;
  for (int s = 1; s < RUNNER_SLOTS; s++)
    if (g_Runners[s].active) return 1;
  return 0;
}

// Returns a reference, so callers can edit the assignment in place. A bad number gets a shared
// scratch record, reset on each such call, so a stray write never reaches the table.
FielderAssignment& Asg(int f) {
  static FielderAssignment scratch;
  if (!ValidFielder(f)) {
    scratch = {FIELDER_KIND_NONE, -100.0f, -100.0f};
    return scratch;
  }
  return g_FielderAi.assignments[f];
}

int Kind(int f) { return ValidFielder(f) ? g_FielderAi.assignments[f].kind : -1; }

void SetCarrier(int f) {
  g_FielderAi.ballCarrier = ValidFielder(f) ? f : -1;
  if (g_FielderAi.ballCarrier >= 0) g_FielderAi.decisionTime = Now() + 0.3f;
}

// Assigns the fielder to the spot where he already stands, so the distance test in Fielder_Assign
// gives him a ready stance instead of a run.
void StopAt(int f) {
  if (!ValidFielder(f)) return;
  Vec3 p = Pos(f);
  Fielder_Assign(f, p.x, p.z, FIELDER_KIND_NONE);
}

int TaskIn(int task, const int* list, int n) {
  for (int i = 0; i < n; i++)
    if (list[i] == task) return 1;
  return 0;
}

// Signed turn from b to a in the range -180 up to but not including 180. For a = 350 and b = 10,
// the raw 340 becomes -20; exactly 180 becomes -180.
float HeadingDiff(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  // Only NaN differs from itself; a NaN or infinite heading ends up here and counts as no turn.
  if (!(d == d)) return 0.0f;
  if (d >= 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace fielder

using namespace fielder;

// ---------------------------------------------------------------------------
// Accessors.

int Fielder_GetBallCarrier() { return g_FielderAi.ballCarrier; }
int Fielder_GetPlayResult() { return g_FielderAi.playResult; }
void Fielder_SetPlayResult(int result) { g_FielderAi.playResult = result; }
int Fielder_GetState() { return g_FielderAi.state; }
int Fielder_GetCoverFielder() { return g_FielderAi.coverFielder; }
void Fielder_SetCoverFielder(int actor) { g_FielderAi.coverFielder = actor; }
int Fielder_GetThrowReceiver() { return g_FielderAi.throwReceiver; }
void Fielder_SetThrowReceiver(int actor) { g_FielderAi.throwReceiver = actor; }
Vec3 Fielder_GetRelayPoint() { return g_FielderAi.relayPoint; }

void Fielder_SetRelayPoint(const Vec3* point) {
  if (point) g_FielderAi.relayPoint = *point;
}

FielderAssignment Fielder_GetAssignment(int fielder) {
  if (!ValidFielder(fielder)) return FielderAssignment{FIELDER_KIND_NONE, 0.0f, 0.0f};
  return g_FielderAi.assignments[fielder];
}

void Fielder_SetThrowDone() { g_FielderAi.throwDone = 1; }

void Fielder_SetBallTarget(float x, float z) { g_FielderAi.ballTarget = Vec3{x, 0.0f, z}; }

int Fielder_PlayTimerPast(int fielder, float seconds) {
  (void)fielder;
  return g_FielderAi.playTimer >= seconds ? 1 : 0;
}

float Fielder_TimeSinceAssign(int fielder) {
  if (!ValidFielder(fielder)) return 0.0f;
  // Fielder_UpdateTasks moves readySince forward on every frame he is busy, so this measures how
  // long he has been idle, not the time since his last assignment.
  return Now() - g_FielderAi.readySince[fielder];
}

int Fielder_DecisionTimeReached() { return Now() >= g_FielderAi.decisionTime ? 1 : 0; }

// ---------------------------------------------------------------------------
// Predicates.

int Fielder_IsFree(int fielder) {
  if (!ValidFielder(fielder)) return 0;
  int task = Actor_GetTask(fielder);
  if (task == TASK_CATCH_LOW || task == TASK_CATCH_CHEST || task == TASK_CATCH_HIGH || task == TASK_CATCH_BASE)
    return 0;
  // These range tests rely on the order of the task numbers; a task inserted between the two ends
  // becomes a blocking one.
  if (task >= TASK_DIVE_FORWARD && task <= TASK_THROW_PIVOT) return 0;
  if (task >= TASK_DIVE && task <= TASK_JUMP) return 0;
  if (task == TASK_TAG_OPEN || task == TASK_TAG_BASE || task == TASK_TAG_HOME) return 0;
  // A fielder set at a base for a throw is committed to it, but a bad throw releases him so that
  // he can be sent elsewhere.
  if (task == TASK_PREP_BASE && !g_Ball.badThrow) return 0;
  const PlayerRecord* p = Player(fielder);
  if (p != nullptr && p->busyUntil > Now()) return 0;
  return 1;
}

int Fielder_CanThrow(int fielder) {
  if (Fielder_IsFree(fielder)) return 1;
  // Fielder_IsFree rejects every dive, so this second test is what lets slots 0-5 throw from the
  // ground once the dive animation is done. Outfielders must get up first.
  return fielder >= 0 && fielder <= 5 && Actor_GetTask(fielder) == TASK_DIVE &&
                 Actor_GetAnimDone(fielder)
             ? 1
             : 0;
}

int Fielder_IsReady(int fielder) {
  if (!ValidFielder(fielder)) return 0;
  int task = Actor_GetTask(fielder);
  return task >= TASK_READY && task <= TASK_ARMS_CROSSED ? 1 : 0;
}

void Fielder_SetReadyStance(int fielder) {
  if (!Fielder_IsFree(fielder)) return;
  if (HoldsBall(fielder)) {
    Actor_SetNextTask(fielder, TASK_READY_BALL, 0.0f);
    return;
  }
  int next = Actor_GetNextTask(fielder);
  // Keeps a stance that is already queued; otherwise repeated calls would draw again and flip him
  // between the two.
  if (next == TASK_RELAXED || next == TASK_CROUCH) return;
  // With a runner on, a draw of 0.5 gives the crouch (0.5 >= 0.2); with the bases empty the same
  // draw gives the relaxed stance (0.5 < 0.8).
  float relaxedChance = RunnerOnBase() ? 0.2f : 0.8f;
  int task = U() < relaxedChance ? TASK_RELAXED : TASK_CROUCH;
  Actor_SetNextTask(fielder, task, 0.0f);
}

void Fielder_Face(int fielder, float heading) {
  if (!Fielder_IsFree(fielder)) return;
  Actor_SetHeading(fielder, heading);
}

float Fielder_DistanceToTarget(int fielder) {
  if (!ValidFielder(fielder)) return 0.0f;
  const FielderAssignment& a = g_FielderAi.assignments[fielder];
  Vec3 p = Pos(fielder);
  return DistXZ(p.x, p.z, a.x, a.z);
}

// ---------------------------------------------------------------------------
// Reset and assignments.

void Fielder_ResetForGame() { g_FielderAi = InitialState(); }

// Resets the play but, unlike Fielder_ResetForGame, leaves the ball target, relay point, aim point
// and path point as they were. Those mean nothing until they are set again; pathFielder at -1
// marks the path point as unused.
void Fielder_ResetForPitch(GameState* game) {
  if (game == nullptr) game = g_Game;
  FielderAiState& s = g_FielderAi;
  float now = Now();
  s.decisionTime = now + 0.3f;
  s.ballCarrier = -1;
  s.throwReceiver = -1;
  s.coverFielder = -1;
  for (int f = 0; f < FIELDER_COUNT; f++) s.readySince[f] = now;
  s.state = FIELDER_STATE_SETUP;
  s.humanSwitched = 0;
  s.throwDone = 0;
  s.playResult = 0;
  s.playTimer = 0.0f;
  s.throwReleaseTime = -1.0f;
  s.catcherHoldTime = 0.0f;
  s.pathFielder = -1;
  for (int f = 0; f < FIELDER_COUNT; f++) s.assignments[f] = {FIELDER_KIND_NONE, -100.0f, -100.0f};
  g_CarrierRunning = 0;

  // The computer does both jobs unless a human controls the fielding team and has switched that
  // automatic setting off. Set before the null check, so the defaults hold even without a game.
  s.computerFields = 1;
  s.computerThrows = 1;
  if (game == nullptr) return;
  TeamGame* t = game->fieldingTeam;
  if (t == nullptr) t = &game->teams[game->battingSide == 0 ? 1 : 0];
  for (int i = 0; i < TEAM_ROSTER; i++) t->roster[i].busyUntil = 0.0f;
  if (t->humanControl != 0) {
    if (t->controlSettings[CTRL_AUTO_FIELDING] == 0) s.computerFields = 0;
    if (t->controlSettings[CTRL_AUTO_THROWING] == 0) s.computerThrows = 0;
  }
}

namespace {

// The reaction wait before a fielder starts to run.
float ReactionDelay(int f) {
  const PlayerRecord* p = Player(f);
  float now = Now();
  // Fielder_Assign turns busy fielders away before asking for a delay, except the carrier on a bad
  // throw. He waits out exactly his remaining busy time, unscaled by rating.
  if (p != nullptr && p->busyUntil > now) return p->busyUntil - now;
  float s = p != nullptr ? p->gameDefense[0] : 10.0f;
  if (!(s >= 0.0f && s <= 10.0f)) s = s > 10.0f ? 10.0f : 0.0f;  // also a NaN rating
  // Rating 10 gives a factor of 1.0 and rating 0 gives 1.5. A fielder rated 6 who is assigned 0.1
  // s into the play waits (0.6 - 0.1) * 1.2 = 0.6 s.
  float scale = (10.0f - s) * 0.05f + 1.0f;
  float timer = g_FielderAi.playTimer;
  // The catcher's wait runs to 1.3 s of play time instead of 0.6 s. Past those marks nobody waits.
  if (f == ACTOR_CATCHER && timer < 1.3f) return (1.3f - timer) * scale;
  if (timer < 0.6f) return (0.6f - timer) * scale;
  return 0.0f;
}

}  // namespace

void Fielder_Assign(int fielder, float x, float z, int kind) {
  if (!ValidFielder(fielder)) return;
  FielderAssignment& a = g_FielderAi.assignments[fielder];
  int badThrowCarrier = g_Ball.badThrow && fielder == g_FielderAi.ballCarrier;
  if (!badThrowCarrier && !Fielder_IsFree(fielder)) {
    // A busy fielder keeps his target and his task. Only a chaser's kind is changed, so he no
    // longer counts as going for the ball.
    if (a.kind == FIELDER_KIND_FIELD && kind != FIELDER_KIND_FIELD) a.kind = kind;
    return;
  }
  // The record is written before the early returns below, so it holds the new duty even when no
  // run is started.
  a.kind = kind;
  a.x = x;
  a.z = z;
  float delay = ReactionDelay(fielder);

  // A human steers the ball carrier when automatic fielding is off, so no task may be started for
  // him here.
  if (fielder == g_FielderAi.ballCarrier && !g_FielderAi.computerFields) return;
  Vec3 p = Pos(fielder);
  if (std::fabs(p.x - x) <= 0.5f && std::fabs(p.z - z) <= 0.5f) {
    Fielder_SetReadyStance(fielder);
    return;
  }
  if (fielder == ACTOR_CATCHER && g_Ball.foulAtContact) return;

  if (kind == FIELDER_KIND_RETURN) {
    // Pace follows the travel time: 0.4 s walks, 2 s jogs, 3 s runs.
    float t = Actor_TimeToReach(fielder, x, z);
    int task = t < 0.5f ? TASK_WALK : (t < 2.5f ? TASK_JOG : TASK_FIELDER_RUN);
    Actor_StartTask(fielder, task, x, z, FACING_HOME, delay);
    return;
  }
  int facing = kind == FIELDER_KIND_DEEP_BACKUP ? FACING_BALL : FACING_NONE;
  Actor_StartTask(fielder, TASK_FIELDER_RUN, x, z, facing, delay);
}

// ---------------------------------------------------------------------------
// Per frame.

void Fielder_UpdateTasks() {
  float now = Now();
  for (int f = 0; f < FIELDER_COUNT; f++) {
    int task = Actor_GetTask(f);
    int next = Actor_GetNextTask(f);
    if (task == TASK_DIVE_FORWARD) {
      // Testing the queued task first means the follow-up is set once, not again on every frame of
      // the dive.
      if (next != TASK_DIVE_FORWARD_UP) Actor_SetNextTask(f, TASK_DIVE_FORWARD_UP, 0.8f);
    } else if (task == TASK_DIVE) {
      // With no active runner or three outs there is nothing left to throw for, so a diver holding
      // the ball stays down, unless an error is recorded on the ball. Otherwise he gets up.
      int playOver = !AnyRunnerActive() || (g_Game != nullptr && g_Game->outs >= 3);
      if (HoldsBall(f) && playOver && g_Ball.errorKind == 0) {
        if (next != TASK_STAY_DOWN) {
          Actor_SetAnchorToPos(f);
          Actor_SetNextTask(f, TASK_STAY_DOWN, 0.0f);
        }
      } else if (next != TASK_DIVE_UP) {
        Actor_SetNextTask(f, TASK_DIVE_UP, 0.8f);
      }
    } else if (task == TASK_PICK_UP) {
      const PlayerRecord* p = Player(f);
      if ((p == nullptr || !(p->busyUntil > now)) && next != TASK_READY)
        Actor_SetNextTask(f, TASK_READY, 0.0f);
    } else if (task == TASK_TAG_BASE) {
      if (next != TASK_READY) Actor_SetNextTask(f, TASK_READY, 0.6666667f);
    }
    int idle = (task >= TASK_READY && task <= TASK_ARMS_CROSSED) || task == TASK_PREP_LOW ||
               task == TASK_PREP_CHEST || task == TASK_PREP_HIGH || task == TASK_PREP_BASE;
    // Stamped every frame while he is busy, so it stops at his last busy frame and
    // Fielder_TimeSinceAssign counts from there.
    if (!idle) g_FielderAi.readySince[f] = now;
  }
}

namespace {

void StartLiveBall() {
  FielderAiState& s = g_FielderAi;
  for (int f = 0; f < FIELDER_COUNT; f++) Fielder_SetReadyStance(f);
  // A pitch that got away has no contact plan to read: the catcher chases, the pitcher covers home
  // at (0, 0), and result 10 sends later frames to the ground-ball update.
  int away = g_Ball.errorKind == BALL_ERROR_WILD_PITCH || g_Ball.errorKind == BALL_ERROR_PASSED_BALL;
  if (away && g_Ball.badThrow) {
    SetCarrier(ACTOR_CATCHER);
    s.playResult = 10;
    Fielder_Assign(ACTOR_PITCHER, 0.0f, 0.0f, FIELDER_KIND_COVER);
    s.state = FIELDER_STATE_IN_PLAY;
    return;
  }
  int planned = 0;
  PB_GetContactPlan(nullptr, &planned, nullptr);
  s.playResult = planned;
  float hang = 0.0f, lx = 0.0f, lz = 0.0f;
  Target_GetLaunch(&hang, &lx, &lz);
  // All three limits must hold. A 1.2 s ball landing at (60, 80) is an infield ball; the same ball
  // at (120, 40), or one hanging 2.5 s at (50, 50), goes to the air-ball start.
  if (hang < 2.0f && lx <= 100.0f && lz <= 100.0f) {
    if (s.playResult == 13 || s.playResult == 14) Fielder_StartBunt();
    else Fielder_StartInfieldGrounder();
  } else {
    Fielder_StartAirBall();
  }
  // Set after the start routines, so it overrides any state they choose; in-play updates begin on
  // the next frame.
  s.state = FIELDER_STATE_IN_PLAY;
}

void UpdateInPlay() {
  Fielder_UpdateTasks();
  switch (g_FielderAi.playResult) {
    case 2: case 6: case 7: case 9:
      Fielder_UpdateFlyBall();
      break;
    case 3: case 4: case 5: case 8: case 10: case 11: case 12: case 13: case 14:
      Fielder_UpdateGroundBall();
      break;
    default:
      Debug_Print("ERROR! BAD PITCH RESULT %d\n", g_FielderAi.playResult);
      break;
  }
}

void UpdateFielded() {
  Fielder_UpdateTasks();
  for (int f = 6; f <= 8; f++) {
    if (HoldsBall(f)) continue;
    // An outfielder who covers a base or stands as the cut-off man keeps
    // that duty; sending him home every frame would undo it every frame.
    const FielderAssignment& a = g_FielderAi.assignments[f];
    if (a.kind == FIELDER_KIND_COVER || a.kind == FIELDER_KIND_CUTOFF) continue;
    float x = 0.0f, z = 0.0f;
    Defense_GetOutfieldReturnSpot(f - 6, &x, &z);
    // The exact comparison works because Fielder_Assign stores the spot unchanged. A busy
    // outfielder's target is not stored, so he is tried again each frame until he is free.
    if (a.kind == FIELDER_KIND_RETURN && a.x == x && a.z == z) continue;
    Fielder_Assign(f, x, z, FIELDER_KIND_RETURN);
  }
  // After a foul the outfielders still walk back, but no throw is decided.
  if (!g_Ball.foulBall) Fielder_UpdateFieldedBall();
}

}  // namespace

void Fielder_Update(GameState* game) {
  (void)game;
  FielderAiState& s = g_FielderAi;
  float step = Step();
  // A NaN or infinite step would stay in the timer for the rest of the play and spoil every
  // reaction delay. The timer advances before the switch, so even the set-up frame sees it already
  // running.
  if (step > 0.0f && std::isfinite(step)) s.playTimer += step;
  // The state is read once per call, so a change made by a handler takes effect on the next frame.
  switch (s.state) {
    case FIELDER_STATE_SETUP:
      StartLiveBall();
      break;
    case FIELDER_STATE_IN_PLAY:
      UpdateInPlay();
      break;
    case FIELDER_STATE_FIELDED:
      UpdateFielded();
      break;
    case FIELDER_STATE_CATCHER_THROW:
      Fielder_UpdateTasks();
      Fielder_UpdateCatcherThrow();
      break;
    default:
      Debug_Print("\n\n\nERROR, FIELDER AI State %d\n\n\n", s.state);
      break;
  }
}
