#include "core/actor_runner.h"

#include <cmath>
#include <cstring>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "league/player.h"

PendingStart g_PendingStarts[ACTOR_COUNT];
ActorTurn g_ActorTurns[ACTOR_COUNT];
float g_ActorLeaveTimes[ACTOR_LEAVE_TIMES];
BaseTouchLog g_BaseTouchLog;

namespace {

const float kDegToRad = 0.017453292f;
const float kRubberXZ = 42.77996f;

// A base is touched when the squared ground distance from the anchor, less
// the task's reach, is at most this (about 1.5 ft standing, 4.2 ft sliding).
const float kBaseTouchSq = 1.265625f;
const float kStandingReach = 1.0f;
const float kSlideReach = 16.0f;
// The same base is not logged again within this time.
const float kTouchRelog = 1.0f;

// A runner leading off may not turn toward a base this near.
const float kNoTurnNearBase = 30.0f;
// Just after he reached a base a runner does not turn back the way he came.
const float kTurnAfterArrival = 1.0f;

// Runner checks: another runner this near along the base path.
const float kRunnerClash = 15.0f;
// An umpire calls a runner safe when the held ball is this near (squared).
const float kSafeCallBallSq = 400.0f;

enum {
  FIRST_FIELDER_ACTOR = 0,
  LAST_FIELDER_ACTOR = 8,
  FIRST_RUNNER_ACTOR = 9,
  LAST_RUNNER_ACTOR = 12,
};


// Runner tasks given on arrival (the runner code's task numbers).
enum { RUNNER_TASK_SETTLE = 3, RUNNER_TASK_WATCH = 4 };

ActorRecord* Slot(int actor) {
  if (actor < 0 || actor >= ACTOR_COUNT) return nullptr;
  return &g_Actors[actor];
}

int IsRunnerActor(int actor) { return actor >= FIRST_RUNNER_ACTOR && actor <= LAST_RUNNER_ACTOR; }
int IsFielderActor(int actor) { return actor >= FIRST_FIELDER_ACTOR && actor <= LAST_FIELDER_ACTOR; }

RunnerRecord* RunnerOf(int actor) {
  if (!IsRunnerActor(actor)) return nullptr;
  return &g_Runners[actor - FIRST_RUNNER_ACTOR];
}

int IsLocomotionStart(int task) {
  return task == TASK_FIELDER_RUN || task == TASK_RUNNER_RUN || task == TASK_WALK ||
         task == TASK_JOG;
}

int IsSteppedMove(int task) {
  return IsLocomotionStart(task) || task == TASK_DIVE_BACK || task == TASK_SLIDE_FEET || task == TASK_SLIDE_HEAD;
}

int PlayState() { return g_Game ? g_Game->playState : PS_NONE; }

int InBrawl() { return g_Game && g_Game->playState == PS_SPECIAL && g_Game->specialKind == SK_BRAWL; }

int HoldsBall(int actor) { return g_Ball.holder == actor && g_Ball.phase == BALL_HELD; }

float Uniform() { return static_cast<float>(Random_Uniform(RANDOM_GAME)); }

float Now() { return g_Clock.gameTime; }
float Step() { return g_Clock.frameStep; }

float SinDeg(float h) { return std::sin(h * kDegToRad); }
float CosDeg(float h) { return std::cos(h * kDegToRad); }

Vec3 Ground(float x, float z) { return Vec3{x, 0.0f, z}; }

void ClearCarrierRunning(int actor) {
  if (g_CarrierRunning != 0 && actor == Fielder_GetBallCarrier()) g_CarrierRunning = 0;
}

// The point of a facing kind (1 home, 2 the ball, 3 the rubber).
Vec3 FacingPoint(int kind) {
  if (kind == FACING_BALL) return g_Ball.position;
  if (kind == FACING_RUBBER) return Ground(kRubberXZ, kRubberXZ);
  return Ground(0.0f, 0.0f);
}

// The standing task of a fielder who has nowhere to go.
int FielderIdleTask(int actor) {
  if (HoldsBall(actor)) return TASK_READY_BALL;
  return Uniform() >= 0.5f ? TASK_RELAXED : TASK_READY;
}

// Carries an order out: queued with parameter param, target and facing set,
// the move started for a locomotion task.
void StartNow(int actor, int task, float x, float z, int facing, float param) {
  ActorRecord* a = &g_Actors[actor];
  Actor_SetNextTask(actor, task, param);
  a->target.x = x;
  a->target.z = z;
  a->facing = facing;
  a->anchor.y = 0.0f;
  if (IsLocomotionStart(task)) Actor_StartMove(actor, task);
  a->pendingStart = 0;
}

void StartPending(int actor) {
  const PendingStart& p = g_PendingStarts[actor];
  StartNow(actor, p.task, p.x, p.z, p.facing, 0.0f);
}

// The reach added to the touch radius: a slide reaches farther.
float TouchReach(int task) {
  return (task == TASK_SLIDE_FEET || task == TASK_SLIDE_HEAD) ? kSlideReach : kStandingReach;
}

int BaseTouched(const Vec3& anchor, int task) {
  float reach = TouchReach(task);
  for (int base = 1; base <= 4; ++base) {
    if (Math_GroundDistanceSq(anchor, Actor_BasePoint(base)) - reach <= kBaseTouchSq) return base;
  }
  return 0;
}

// The touch check of a running runner: the base touched, logged unless it
// was logged less than a second ago.
int TouchBase(int actor, int task) {
  int base = BaseTouched(g_Actors[actor].anchor, task);
  if (base != 0 && Now() - g_BaseTouchLog.time[base] > kTouchRelog) {
    g_BaseTouchLog.time[base] = Now();
    g_BaseTouchLog.slot[base] = actor - FIRST_RUNNER_ACTOR;
  }
  return base;
}

// 1 when another runner or a home steal ends this runner's run.
int RunnerChecksEndRun(int actor) {
  RunnerRecord* r = RunnerOf(actor);
  if (!r || r->active == 0) return 0;
  int slot = actor - FIRST_RUNNER_ACTOR;
  int other = -1;
  float d = Runner_NearestOnPath(slot, &other);
  if (d < kRunnerClash && Runner_CompareLead(slot, other, r->destBase) == 1) {
    r->rerun = 1;
    return 1;
  }
  if (Runner_HomeStealCheck(slot) == 1) {
    r->rerun = 1;
    return 1;
  }
  return 0;
}

int IsBaseStandingTask(int task) {
  switch (task) {
    case TASK_ON_BASE: case TASK_LEAD: case TASK_SHUFFLE: case TASK_UP_FROM_DIVE: case TASK_UP_FROM_HEAD_SLIDE:
    case TASK_UP_FROM_FEET_SLIDE: case TASK_BASE_FIDGET: case TASK_DUST_OFF: case TASK_LEAD_FIDGET_A:
    case TASK_LEAD_FIDGET_B:
      return 1;
    default:
      return 0;
  }
}

// The turn task for a change of heading by delta degrees.
int TurnTaskFor(float delta) {
  // The difference is folded into (-180, 180]: without the fold a small
  // turn across north (350 to 10 degrees) would read as a turn-around.
  while (delta < -180.0f) delta += 360.0f;
  while (delta > 180.0f) delta -= 360.0f;
  if (std::fabs(delta) > 135.0f) return TASK_TURN_BACK;
  if (delta >= 45.0f && delta <= 135.0f) return TASK_TURN_RIGHT;
  if (delta >= -135.0f && delta <= -45.0f) return TASK_TURN_LEFT;
  return TASK_TURN_STRAIGHT;
}

// A runner starting his run from a standing or leading task may turn toward
// his next base with one of the turning tasks: 1 when he does.
int TryTurnAtBase(int actor, int task, float oldHeading) {
  ActorRecord* a = &g_Actors[actor];
  RunnerRecord* r = RunnerOf(actor);
  if (!r || task != TASK_RUNNER_RUN || !IsBaseStandingTask(a->task)) return 0;
  int state = PlayState();
  if (state != PS_PRE_PITCH && state != PS_PITCH && state != PS_POST_PITCH) return 0;
  if (g_Ball.pickoffInProgress != 0 && r->nextBase <= r->base) return 0;

  Vec3 next = Actor_BasePoint(r->nextBase);
  int allowed = 1;
  if (state == PS_PRE_PITCH || (state == PS_PITCH && g_Ball.phase == BALL_PITCHED)) {
    if (Math_GroundDistance(a->pos, next) < kNoTurnNearBase) allowed = 0;
  }
  if (Now() - r->reachTime < kTurnAfterArrival) {
    if ((r->base < r->nextBase && r->prevBase < r->base) ||
        (r->base >= r->nextBase && r->base + 1 <= r->prevBase)) {
      return 0;
    }
  }
  if (!allowed) return 0;

  float n = Math_HeadingDeg(a->pos, next);
  Actor_SetHeading(actor, n);
  Actor_SetNextTask(actor, TurnTaskFor(oldHeading - n), 0.0f);
  Runner_StartTurn(1, actor - FIRST_RUNNER_ACTOR);
  return 1;
}

// The start of a move to where the anchor already stands.
void StartMoveInPlace(int actor, int task) {
  ActorRecord* a = &g_Actors[actor];
  int walkOrJog = task == TASK_WALK || task == TASK_JOG;
  if (task == TASK_FIELDER_RUN || (walkOrJog && IsFielderActor(actor))) {
    a->nextTask = FielderIdleTask(actor);
    ClearCarrierRunning(actor);
    return;
  }
  if (task == TASK_RUNNER_RUN || (walkOrJog && IsRunnerActor(actor))) {
    int state = PlayState();
    int settle = !(state == PS_PRE_PITCH || state == PS_PITCH);
    a->nextTask = settle ? TASK_ON_BASE : TASK_LEAD;
    if (RunnerRecord* r = RunnerOf(actor)) r->task = settle ? RUNNER_TASK_SETTLE : RUNNER_TASK_WATCH;
    Actor_FaceTarget(actor);
    return;
  }
  Actor_SetNextTask(actor, TASK_UMP_BASE, 0.0f);
}

float MoveSpeed(int actor, int task) {
  if (task == TASK_JOG) return ACTOR_JOG_SPEED;
  if (task == TASK_WALK) return ACTOR_WALK_SPEED;
  if (!g_Actors[actor].player) return ACTOR_NO_PLAYER_SPEED;
  return Actor_GetRunSpeed(actor);
}

// Angular distance folded into 0-180 degrees.
float AngleApart(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

float TowardZero(float v, float by) {
  if (v > 0.0f) return v - by < 0.0f ? 0.0f : v - by;
  if (v < 0.0f) return v + by > 0.0f ? 0.0f : v + by;
  return v;
}

// A fielder whose step met the wall slides along it. old is the anchor
// before the step.
void SlideAlongWall(int actor, const Vec3& old) {
  ActorRecord* a = &g_Actors[actor];
  float w = Ballpark_WallHeading();
  float w2 = w + 180.0f;
  if (w2 > 360.0f) w2 -= 360.0f;
  float d1 = AngleApart(w, a->heading);
  float d2 = AngleApart(w2, a->heading);
  float dir;
  if (d1 < d2) {
    dir = w;
  } else if (d2 < d1) {
    dir = w2;
  } else {
    dir = Math_HeadingDeg(a->pos, Ground(0.0f, 0.0f)) + 180.0f;
    if (dir > 360.0f) dir -= 360.0f;
  }
  float speed = std::sqrt(a->velocity.x * a->velocity.x + a->velocity.z * a->velocity.z);
  a->velocity.x = SinDeg(dir) * speed;
  a->velocity.z = CosDeg(dir) * speed;
  a->anchor.x = old.x + Step() * a->velocity.x;
  a->anchor.z = old.z + Step() * a->velocity.z;
  if (Ballpark_WallAhead(a->anchor.x, a->anchor.y, a->anchor.z, a->heading) == 0) {
    a->anchor.x = TowardZero(old.x, Step() * speed);
    a->anchor.z = TowardZero(old.z, Step() * speed);
  }
}

// The standing task of a non-runner after his move, by the play state.
int NonRunnerArrivalTask(int actor) {
  int state = PlayState();
  int task = TASK_CROUCH;
  if (state == PS_PRE_AT_BAT || state == PS_MENUS) {
    task = Uniform() >= 0.5f ? TASK_RELAXED : TASK_READY;
  } else if (state == PS_SPECIAL) {
    float u = Uniform();
    if (u >= 0.1f) task = u >= 0.55f ? TASK_RELAXED : TASK_READY;
  }
  if (task == TASK_CROUCH && HoldsBall(actor)) task = TASK_READY_BALL;
  return task;
}

// What follows a finished move, and the facing on arrival.
void FinishMove(int actor, int task) {
  ActorRecord* a = &g_Actors[actor];
  int walkOrJog = task == TASK_WALK || task == TASK_JOG;
  int runner = IsRunnerActor(actor);
  if (task == TASK_FIELDER_RUN || (walkOrJog && !runner)) {
    a->nextTask = NonRunnerArrivalTask(actor);
  } else if (task == TASK_RUNNER_RUN || (walkOrJog && runner)) {
    if (a->facing != FACING_LEAVE) {
      int state = PlayState();
      int watch = state == PS_PRE_PITCH || (state == PS_PITCH && g_Ball.phase != BALL_DEAD);
      Runner_SetTask(actor - FIRST_RUNNER_ACTOR, watch ? RUNNER_TASK_WATCH : RUNNER_TASK_SETTLE, 0, 0.0f);
    }
  }
  if (runner) {
    RunnerRecord* r = RunnerOf(actor);
    // A runner sent off the field always leaves on arrival, whatever his
    // runner task.
    int face = a->facing == FACING_LEAVE || r->active != 0 || r->task == 1 || r->task == 2;
    if (!face) return;
  }
  Actor_FaceTarget(actor);
}

// The arrival of a move: 1 when the next task and facing follow.
int Arrive(int actor, int task, float dx, float dz) {
  ActorRecord* a = &g_Actors[actor];
  if (InBrawl()) {
    a->nextTask = IsFielderActor(actor) ? TASK_CROUCH : TASK_LEAD;
    Actor_FaceTarget(actor);
    return 0;
  }
  if (!IsRunnerActor(actor)) {
    if (Ballpark_WallAhead(a->anchor.x, a->anchor.y, a->anchor.z, a->heading) == 0) {
      a->anchor.x -= dx;
      a->anchor.z -= dz;
    }
    ClearCarrierRunning(actor);
    return 1;
  }
  int slot = actor - FIRST_RUNNER_ACTOR;
  int live = 1;
  int base = TouchBase(actor, task);
  if (base != 0) {
    live = Runner_ReachBase(actor, base);
    RunnerRecord* r = RunnerOf(actor);
    if (g_Ball.phase == BALL_HELD && r->active != 0 &&
        Math_GroundDistanceSq(g_Ball.position, a->anchor) < kSafeCallBallSq) {
      Umpire_CallSafe(base, slot);
    }
  }
  int ended = RunnerChecksEndRun(actor);
  return live != 0 || ended != 0;
}

enum { EXIT_FIRST_BASE_LINE = 0, EXIT_THIRD_BASE_LINE = 1 };
static_assert((int)ACTOR_EXIT_POINTS == (int)PARK_DUGOUT_POINTS, "one exit point per dugout-line point");

// Point index (0-8) of a dugout line, as the park's set-up laid them out.
Vec3 ExitPoint(int line, int index) {
  if (index < 0 || index >= ACTOR_EXIT_POINTS) index = ACTOR_EXIT_POINTS - 1;
  const ParkPoint& p = line == EXIT_FIRST_BASE_LINE ? g_Park.firstBaseDugout[index] : g_Park.thirdBaseDugout[index];
  return Ground(p.x, p.z);
}

// The draws below which a leaving fielder runs, else jogs, else walks.
void FielderLeaveThresholds(int fielder, float* runBelow, float* jogBelow) {
  if (fielder == 0) {
    *runBelow = 0.1f;
    *jogBelow = 0.4f;
  } else if (fielder == 1) {
    *runBelow = 0.2f;
    *jogBelow = 0.8f;
  } else if (fielder <= 5) {
    *runBelow = 0.3f;
    *jogBelow = 0.9f;
  } else {
    *runBelow = 0.6f;
    *jogBelow = 0.95f;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Task orders.

void Actor_SetNextTask(int actor, int task, float param) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  if (task >= TASK_THROW_DIVE_BEHIND && task <= TASK_THROW_DIVE_ARM_SIDE) a->anchor = a->pos;
  a->nextTask = task;
  a->param = param;
}

void Actor_SetNextTaskLocked(int actor, int task, float param) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  a->nextTask = task;
  a->param = param;
  a->taskLock = 1;
}

void Actor_ClearPendingTask(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  a->pendingStart = 0;
  a->param = 0.0f;
}

int Actor_StartTask(int actor, int task, float x, float z, int facing, float delay) {
  ActorRecord* a = Slot(actor);
  if (!a) return 0;
  if (delay > 0.0f) {
    g_PendingStarts[actor] = {task, x, z, facing};
    a->param = delay;
    a->pendingStart = 1;
    return 0;
  }
  StartNow(actor, task, x, z, facing, delay);
  return 1;
}

void Actor_SetFacing(int actor, int facing) {
  if (ActorRecord* a = Slot(actor)) a->facing = facing;
}

void Actor_SetArrivalTime(int actor, float time) {
  if (ActorRecord* a = Slot(actor)) a->arrivalTime = time;
}

// ---------------------------------------------------------------------------
// Moves.

void Actor_StartMove(int actor, int task) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  if (a->anchor.x == a->target.x && a->anchor.z == a->target.z) {
    StartMoveInPlace(actor, task);
    return;
  }
  float oldHeading = a->heading;
  Vec3 target = Ground(a->target.x, a->target.z);
  a->heading = Math_HeadingDeg(a->pos, target);
  if (TryTurnAtBase(actor, task, oldHeading)) return;

  float distance = Math_GroundDistance(a->pos, target);
  float speed = MoveSpeed(actor, task);
  if (speed > 0.0f && std::isfinite(speed)) {
    a->arrivalTime = Now() + distance / speed - Step();
  } else {
    // A side tuned to no speed at all does not stand forever: it is there.
    speed = 0.0f;
    a->arrivalTime = Now() - Step();
  }
  a->velocity.x = SinDeg(a->heading) * speed;
  a->velocity.z = CosDeg(a->heading) * speed;
}

void Actor_Move(int actor, int task) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  float dx = Step() * a->velocity.x;
  float dz = Step() * a->velocity.z;
  if (Now() >= a->arrivalTime) {
    a->anchor.x = a->target.x;
    a->anchor.z = a->target.z;
    if (!Arrive(actor, task, dx, dz)) return;
  } else {
    Vec3 old = a->anchor;
    a->anchor.x += dx;
    a->anchor.z += dz;
    if (!IsRunnerActor(actor)) {
      if (Ballpark_WallAhead(a->anchor.x, a->anchor.y, a->anchor.z, a->heading) != 0) return;
      if (Ballpark_WallAhead(a->target.x, a->anchor.y, a->target.z, a->heading) == 0) {
        // The target itself lies beyond the wall: he stops here.
        a->anchor = old;
      } else {
        SlideAlongWall(actor, old);
        return;
      }
    } else {
      TouchBase(actor, task);
      if (!RunnerChecksEndRun(actor)) return;
    }
  }
  FinishMove(actor, task);
}

// ---------------------------------------------------------------------------
// The per-step runner.

void Actor_RunTasks() {
  for (int actor = 0; actor < ACTOR_COUNT; ++actor) {
    ActorRecord* a = &g_Actors[actor];
    if (a->active == 0) continue;
    if (a->param > 0.0f) {
      a->param -= Step();
      if (a->param <= 0.0f) {
        a->param = 0.0f;
        if (a->pendingStart != 0) StartPending(actor);
      }
    }
    int task = a->task;
    if (a->task != a->nextTask && !(a->param > 0.0f)) {
      if (a->pendingStart != 0) StartPending(actor);
      task = a->nextTask;
    }
    if (IsSteppedMove(task)) {
      Actor_Move(actor, task);
    } else if (task >= TASK_TURN_STRAIGHT && task <= TASK_TURN_RIGHT && IsRunnerActor(actor)) {
      Runner_StepTurn(1, actor - FIRST_RUNNER_ACTOR);
    }
    ActorTurn* turn = &g_ActorTurns[actor];
    if (turn->active != 0) {
      if (Now() >= turn->endTime) {
        turn->active = 0;
        Actor_SetHeading(actor, turn->finalHeading);
      } else {
        Actor_SetHeading(actor, a->heading + Step() * turn->rate);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Facing and turns.

void Actor_FaceTarget(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  if (a->facing == FACING_LEAVE) {
    Actor_SetActive(actor, 0);
  } else if (a->facing >= FACING_HOME && a->facing <= FACING_RUBBER) {
    Actor_SetHeading(actor, Math_HeadingDeg(a->pos, FacingPoint(a->facing)));
  }
}

void Actor_FaceHomePlate(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  Actor_SetHeading(actor, Math_HeadingDeg(a->pos, Ground(0.0f, 0.0f)));
}

void Actor_TurnTo(int actor, float heading, float duration, int mode) {
  ActorRecord* a = Slot(actor);
  if (!a) return;
  ActorTurn* turn = &g_ActorTurns[actor];
  turn->endTime = Now() + duration - Step();
  float c = a->heading;
  float h = heading;
  if (mode == 0) {
    if (h > c) c += 360.0f;
  } else if (mode == 1) {
    if (h < c) h += 360.0f;
  } else if (mode == 2) {
    if (std::fabs(c - h) > 180.0f) h = h < 180.0f ? h + 360.0f : h - 360.0f;
  }
  turn->rate = duration > 0.0f ? (h - c) / duration : 0.0f;
  turn->finalHeading = h;
  turn->active = 1;
}

void Actor_ClearTurns() {
  for (ActorTurn& t : g_ActorTurns) t.active = 0;
}

// ---------------------------------------------------------------------------
// Speeds and bases.

float Actor_GetRunSpeed(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a || !a->player || actor > LAST_RUNNER_ACTOR) return ACTOR_NO_PLAYER_SPEED;
  int battingSide = g_Game && g_Game->battingSide == 1 ? 1 : 0;
  float slowest, fastest, rating;
  if (actor >= FIRST_RUNNER_ACTOR) {
    const TuningRecord& t = g_Tuning[battingSide];
    int human = g_Game && g_Game->battingTeam && g_Game->battingTeam->humanControl != 0;
    slowest = human ? t.humanSlowestRunnerSpeed : t.computerSlowestRunnerSpeed;
    fastest = human ? t.humanFastestRunnerSpeed : t.computerFastestRunnerSpeed;
    rating = a->player->runSpeed;
  } else {
    const TuningRecord& t = g_Tuning[1 - battingSide];
    int human = g_Game && g_Game->fieldingTeam && g_Game->fieldingTeam->humanControl != 0;
    slowest = human ? t.humanSlowestFielderSpeed : t.computerSlowestFielderSpeed;
    fastest = human ? t.humanFastestFielderSpeed : t.computerFastestFielderSpeed;
    rating = a->player->gameDefense[0];
  }
  return slowest + (fastest - slowest) * (rating - 1.0f) * 0.11111111f;
}

float Actor_TimeToReach(int actor, float x, float z) {
  ActorRecord* a = Slot(actor);
  if (!a) return 0.0f;
  return Math_GroundDistance(a->pos, Ground(x, z)) / Actor_GetRunSpeed(actor);
}

Vec3 Actor_BasePoint(int base) {
  switch (base) {
    case 1: return Ground(0.0f, 90.0f);
    case 2: return Ground(90.0f, 90.0f);
    case 3: return Ground(90.0f, 0.0f);
    default: return Ground(0.0f, 0.0f);
  }
}

int Actor_BaseAt(int actor) {
  ActorRecord* a = Slot(actor);
  if (!a) return 0;
  return BaseTouched(a->anchor, a->task);
}

void Actor_ClearBaseTouches() { std::memset(&g_BaseTouchLog, 0, sizeof(g_BaseTouchLog)); }

// ---------------------------------------------------------------------------
// Leaving the field.

void Actor_ScheduleLeaveField() {
  for (int i = 0; i <= LAST_FIELDER_ACTOR; ++i) g_ActorLeaveTimes[i] = Now() + 0.75f + 0.75f * Uniform();
  for (int i = FIRST_RUNNER_ACTOR; i <= LAST_RUNNER_ACTOR; ++i) g_ActorLeaveTimes[i] = Now() + 1.5f + Uniform();
}

void Actor_LeaveField() {
  // The home team leaves along the first-base dugout line, the visitors
  // along the third-base line.
  int battingSide = g_Game && g_Game->battingSide == 1 ? 1 : 0;
  int fieldingLine = battingSide == 1 ? EXIT_FIRST_BASE_LINE : EXIT_THIRD_BASE_LINE;
  int battingLine = battingSide == 0 ? EXIT_FIRST_BASE_LINE : EXIT_THIRD_BASE_LINE;

  for (int i = 0; i <= LAST_FIELDER_ACTOR; ++i) {
    if (g_ActorLeaveTimes[i] == 0.0f || Now() < g_ActorLeaveTimes[i]) continue;
    g_ActorLeaveTimes[i] = 0.0f;
    float u = Uniform();
    float runBelow, jogBelow;
    FielderLeaveThresholds(i, &runBelow, &jogBelow);
    int task = u < runBelow ? TASK_FIELDER_RUN : (u < jogBelow ? TASK_JOG : TASK_WALK);
    Vec3 p = ExitPoint(fieldingLine, i);
    Actor_StartTask(i, task, p.x, p.z, FACING_LEAVE, 0.0f);
  }

  int point = 0;
  for (int i = FIRST_RUNNER_ACTOR; i <= LAST_RUNNER_ACTOR; ++i) {
    ActorRecord* a = &g_Actors[i];
    if (a->active == 0) continue;
    int k = point++;
    if (g_ActorLeaveTimes[i] == 0.0f || Now() < g_ActorLeaveTimes[i]) continue;
    g_ActorLeaveTimes[i] = 0.0f;
    float u = Uniform();
    int task = a->task;
    if (task != TASK_RUNNER_RUN && task != TASK_JOG && task != TASK_WALK) {
      task = u < 0.33f ? TASK_FIELDER_RUN : (u < 0.67f ? TASK_JOG : TASK_WALK);
    }
    Vec3 p = ExitPoint(battingLine, k);
    Actor_StartTask(i, task, p.x, p.z, FACING_LEAVE, 0.0f);
  }
}

void Actor_ResetTaskMachine() {
  std::memset(g_PendingStarts, 0, sizeof(g_PendingStarts));
  Actor_ClearTurns();
  std::memset(g_ActorLeaveTimes, 0, sizeof(g_ActorLeaveTimes));
  Actor_ClearBaseTouches();
}
