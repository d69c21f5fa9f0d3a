// Runner tasks: runner orders turned into actor tasks, the rounding glide,
// and the running-time and path estimates the fielders and runners use.
#include <cmath>

#include "ai/runner.h"
#include "ai/runner_internal.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/task_ids.h"
#include "league/game_stats.h"
#include "platform/debug.h"

using namespace runner;

namespace {

const float kDegToRad = 0.017453292f;
// Length of the glide, which lasts one second; the time estimates take the same 8 ft off the
// running distance.
const float kGlideFeet = 8.0f;
// Two runners closer than this along the base path are in each other's way.
const float kClashFeet = 15.0f;

void PlaySound(int actor, int sample, float delay) {
  Vec3 p = ActorPos(actor);
  Audio_Play(SOUND_TABLE_GAME_SFX, sample, 0, &p, delay);
}

// The getting-up task after a dive or slide, or 0.
int GetUpTask(int actorTask) {
  if (actorTask == TASK_DIVE_BACK) return TASK_UP_FROM_DIVE;
  if (actorTask == TASK_SLIDE_HEAD) return TASK_UP_FROM_HEAD_SLIDE;
  if (actorTask == TASK_SLIDE_FEET) return TASK_UP_FROM_FEET_SLIDE;
  return 0;
}

// Tasks 3 and 4: stand on the base or in the lead stance and face home (the
// runner on third in his lead watches the ball).
void StandTask(int slot, int task) {
  RunnerRecord& r = g_Runners[slot];
  int actor = ActorOf(slot);
  r.task = task;
  int facing = FACING_HOME;
  if (task == RUNNER_TASK_OFF_BASE && actor == ACTOR_RUNNER_THIRD) facing = FACING_BALL;
  // On a home run the runner only turns to the plate; his actor task is left as it is.
  if (task == RUNNER_TASK_ON_BASE && StateNow() == PS_PITCH && BallDead() &&
      g_Ball.deadReason == BALL_DEAD_HOME_RUN) {
    Actor_FaceHomePlate(actor);
    return;
  }
  // A runner still down from a dive or slide has to get up first, so the getting-up task takes the
  // place of the standing one.
  int up = GetUpTask(Actor_GetTask(actor));
  int next = up != 0 ? up : (task == RUNNER_TASK_ON_BASE ? TASK_ON_BASE : TASK_LEAD);
  Actor_SetNextTask(actor, next, 0.0f);
  Actor_SetFacing(actor, facing);
  Actor_FaceTarget(actor);
}

// The dugout end of the batting side's dugout line.
Vec3 DugoutPoint() {
  const ParkPoint& p = BattingSide() == 0 ? g_Park.firstBaseDugout[PARK_DUGOUT_POINTS - 1]
                                          : g_Park.thirdBaseDugout[PARK_DUGOUT_POINTS - 1];
  return Vec3{p.x, 0.0f, p.z};
}

void LeaveTask(int slot, int a, float b) {
  RunnerRecord& r = g_Runners[slot];
  int actor = ActorOf(slot);
  r.task = RUNNER_TASK_LEAVE;
  int task = Uniform() >= 0.6f ? TASK_WALK : TASK_JOG;
  Vec3 p = DugoutPoint();
  // Only a value between 0 and 1000 is a delay; anything else means leave at once.
  float delay = b < 1000.0f && b > 0.0f ? b : 0.0f;
  Actor_StartTask(actor, task, p.x, p.z, FACING_LEAVE, delay);
  if (a > 0 && delay == 0.0f) g_Actors[actor].param = 1.5f + 0.5f * Uniform();
  // From here loops over active runners skip this slot, while the actor is still on his way to the
  // dugout.
  r.active = 0;
}

void StopTask(int slot) {
  RunnerRecord& r = g_Runners[slot];
  int actor = ActorOf(slot);
  // A batter-runner who has not reached first cannot be stopped, nor can anyone who is not
  // running.
  if (Actor_GetTask(actor) != TASK_RUNNER_RUN || r.base < 1) return;
  // 256 is 16 ft squared.
  if (DistSqTo(actor, BasePoint(r.nextBase)) >= 256.0f) {
    // Too far to pull up at the base: he rounds it with the glide, and the
    // glide's upkeep stands him in his lead when it ends.
    Actor_SetNextTask(actor, TASK_ROUND_BASE, 0.0f);
    Runner_StartTurn(0, slot);
    r.task = RUNNER_TASK_STOP;
  } else {
    // Close to the base he keeps running but goes no further: bound from first to third and 10 ft
    // from second, he now ends at second.
    r.destBase = r.nextBase;
  }
}

// Steal bookkeeping of a run ordered before the ball was put in play.
int StealSituation() {
  int state = StateNow();
  int phase = g_Ball.phase;
  // Must come first, since a dead ball rules out a steal in this state whatever the later tests
  // would say.
  if (state == PS_PITCH && phase == BALL_DEAD) return 0;
  if (state == PS_PRE_PITCH) return 1;
  if (state == PS_PITCH && phase == BALL_PITCHED) return 1;
  if (state == PS_POST_PITCH && phase != BALL_DEAD) return 1;
  // A wild throw leaves the ball loose and no longer fielded, but a ball
  // thrown in this play has been fielded: a runner taking a base on it
  // advances on the throw, not on a steal.
  if (state == PS_PITCH && !g_Ball.battedBall && !g_Ball.fielded && !g_Ball.thrown) return 1;
  return 0;
}

// A range test, so it depends on the order of the error kinds from wild pitch to balk.
int GotAway() { return g_Ball.errorKind >= BALL_ERROR_WILD_PITCH && g_Ball.errorKind <= BALL_ERROR_BALK; }

// Moves that a new run order does not interrupt while no other runner is near. The turn tasks are
// tested as a range and must stay consecutive.
int IsHeldMoveTask(int t) {
  return (t >= TASK_TURN_STRAIGHT && t <= TASK_TURN_RIGHT) || t == TASK_ROUND_BASE || t == TASK_STOP_TURN_BACK ||
         t == TASK_SHUFFLE || t == TASK_DIVE_BACK || t == TASK_SLIDE_FEET || t == TASK_SLIDE_HEAD;
}

// Carries out a run order in stages: the hold near home, a clash with another runner, a move still
// under way, and then the run itself. Where the order is put off, rerun and destBase record it.
void RunTask(int slot, int a, float b) {
  RunnerRecord& r = g_Runners[slot];
  int actor = ActorOf(slot);
  r.holdTimer = 0.0f;

  // Applies to a runner from third already bound for home and within 10 ft of the plate (100 is 10
  // squared). He waits there until a fielder holds the ball; if he is not forced, the hold is then
  // lifted and the run goes on.
  if (a == 4 && g_Ball.holdRunnerAtThird && r.base == 3 && r.destBase == 4 &&
      DistSqTo(actor, BasePoint(0)) < 100.0f) {
    if (!HeldByFielder() || r.forcedBase != 0) {
      r.rerun = 1;
      r.destBase = 4;
      StandTask(slot, RUNNER_TASK_OFF_BASE);
      return;
    }
    g_Ball.holdRunnerAtThird = 0;
  }

  int other = -1;
  float d = Runner_NearestOnPath(slot, &other);
  // Being close is not enough: the other runner must also lie in the direction of this run. With
  // nobody else on base the distance is 10000 and the test fails.
  if (d < kClashFeet && Runner_CompareLead(slot, other, a) == 1) {
    r.rerun = 1;
    r.destBase = a;
    StandTask(slot, RUNNER_TASK_OFF_BASE);
    return;
  }
  // The move under way is allowed to finish, but only a shuffle records the new order. With
  // another runner within 15 ft who is not in the way, the run starts at once.
  if (d >= kClashFeet) {
    int at = Actor_GetTask(actor);
    if (IsHeldMoveTask(at)) {
      if (at == TASK_SHUFFLE) {
        r.rerun = 1;
        r.destBase = a;
      }
      return;
    }
  }

  // Must run before destBase is overwritten below, because it compares the old destination with
  // the new one to detect a reversal. It may also lower r.base, and the tests below use the new
  // value.
  Runner_StartRun(slot, actor, a, b);
  r.task = RUNNER_TASK_RUN;
  r.rerun = 0;
  r.destBase = a;

  if (a > r.base && StealSituation()) {
    GameStats_NoteStealAttempt(slot, a);
    // A run on a ball that got away is noted as an attempt but does not mark the runner as
    // stealing.
    if (!GotAway()) r.stealing = 1;
    Runner_HoldBehind();
  }
  // Calls are made only as a runner leaves a base for the one ahead; a retreat sets nextBase to
  // r.base and stays silent.
  if (r.base >= 1 && r.nextBase > r.base && OnAnyBase(slot)) {
    if (r.tagUp == 0 && r.startBase == 1) {
      Announcer_RunnerRemark(slot);
    } else {
      Announcer_RunnerAdvanceCall(slot);
    }
  }
}

}  // namespace

// Aims the actor at the next base only, even if the target is further on: from first to third,
// nextBase is second.
void Runner_StartRun(int slot, int actor, int target, float delay) {
  RunnerRecord* r = Rec(slot);
  if (r == nullptr || target < 0 || target > 4) return;
  int running = Actor_GetTask(actor) == TASK_RUNNER_RUN;
  int wasAhead = r->destBase > r->base;
  // A running man reverses when the new target lies on the other side of his last base. With base
  // 1 and destination 2, an order to 1 turns him round; an order to 3 does not.
  int reverses = running && ((wasAhead && target <= r->base) || (!wasAhead && target > r->base));

  r->destBase = target;
  int facing = StateNow() == PS_PITCH ? FACING_BALL : FACING_HOME;
  int diff = r->destBase - r->base;
  if (diff >= 2) {
    facing = FACING_NONE;
    r->nextBase = r->base + 1;
  } else if (diff >= 0) {
    r->nextBase = r->destBase;
  } else {
    // Going back, a runner standing on his base gives it up: on second and sent to first, base and
    // nextBase both become 1. If he is off the base he returns to it first.
    if (StandsOn(slot, r->base) && r->base > 0) r->base -= 1;
    r->nextBase = r->base;
  }

  Vec3 p = BasePoint(r->nextBase);
  // The turn is queued as the next task, so the new target is written into the actor directly. The
  // delay argument has no effect on this path. Runner_TimeToBase reads turnEndTime to see how much
  // of the turn is left.
  if (reverses) {
    Actor_SetNextTask(actor, TASK_STOP_TURN_BACK, 0.0f);
    r->turnEndTime = Now() + 1.0f;
    PlaySound(actor, SOUND_GAME_RUNNER_TURN, 0.5f);
    Vec3* t = Actor_GetTargetPos(actor);
    t->x = p.x;
    t->z = p.z;
    Actor_SetFacing(actor, facing);
    return;
  }
  int trot = BallDead() && (g_Ball.deadReason == BALL_DEAD_HOME_RUN || g_Ball.deadReason == BALL_DEAD_HIT_BATTER ||
                            g_Ball.deadReason == BALL_DEAD_WALK || g_Ball.deadReason == BALL_DEAD_BALK);
  Actor_StartTask(actor, trot ? TASK_JOG : TASK_RUNNER_RUN, p.x, p.z, facing, delay);
}

void Runner_SetTask(int slot, int task, int a, float b) {
  RunnerRecord* r = Rec(slot);
  if (r == nullptr) return;
  // Until the batter has started, the order is only recorded and no actor moves. OnWalkOrHitBatter
  // therefore sets g_BatterStarted before it awards bases.
  if (slot == RUNNER_BATTER_SLOT && g_BatterStarted == 0) {
    r->task = task;
    return;
  }
  int actor = ActorOf(slot);
  switch (task) {
    case RUNNER_TASK_RUN:
      if (a < 0 || a > 4) return;
      RunTask(slot, a, b);
      break;
    case RUNNER_TASK_LEAVE:
      LeaveTask(slot, a, b);
      break;
    case RUNNER_TASK_ON_BASE:
    case RUNNER_TASK_OFF_BASE:
      StandTask(slot, task);
      break;
    case RUNNER_TASK_STOP:
      StopTask(slot);
      break;
    case RUNNER_TASK_STEP_OFF:
    case RUNNER_TASK_STEP_BACK:
      // Lead steps start only from the lead stance. The step changes r->task, so another press is
      // ignored until he is back in it.
      if (r->task != RUNNER_TASK_OFF_BASE) return;
      Actor_SetNextTask(actor, TASK_SHUFFLE, 0.0f);
      if (task == RUNNER_TASK_STEP_BACK) Actor_SetAnimHold(actor, 1);
      r->task = task;
      break;
    case RUNNER_TASK_DIVE_BACK: {
      if (a < 0 || a > 4) return;
      Vec3 p = BasePoint(a);
      Actor_StartTask(actor, TASK_DIVE_BACK, p.x, p.z, FACING_NONE, 0.0f);
      g_Actors[actor].param = b;
      r->destBase = r->base;
      PlaySound(actor, SOUND_GAME_SLIDE, 0.0f);
      r->task = task;
      break;
    }
    case RUNNER_TASK_SLIDE: {
      // Here a is the actor task of the slide, not a base; the slide keeps the target he was
      // already running to.
      if (a != TASK_SLIDE_FEET && a != TASK_SLIDE_HEAD) return;
      PlaySound(actor, SOUND_GAME_SLIDE, 0.0f);
      Announcer_SlideCall(a);
      Vec3 t = *Actor_GetTargetPos(actor);
      Actor_StartTask(actor, a, t.x, t.z, FACING_NONE, 0.0f);
      g_Actors[actor].param = b;
      r->task = task;
      break;
    }
    default:
      // Task 0 only clears the order.
      if (task == RUNNER_TASK_NONE) r->task = task;
      break;
  }
}

// ---------------------------------------------------------------------------
// The 8-ft glide.

void Runner_StartTurn(int quiet, int slot) {
  // Fixes the start, direction and end of the glide from the present heading. Heading 0 points
  // along +z and 90 along +x, and turnDir[1] is the z part.
  RunnerRecord* r = Rec(slot);
  if (r == nullptr) return;
  int actor = ActorOf(slot);
  Vec3 p = ActorPos(actor);
  float h = Actor_GetHeading(actor) * kDegToRad;
  r->turnStart[0] = p.x;
  r->turnStart[1] = p.y;
  r->turnStart[2] = p.z;
  r->turnDir[0] = std::sin(h);
  r->turnDir[1] = std::cos(h);
  r->turnEnd[0] = p.x + kGlideFeet * r->turnDir[0];
  r->turnEnd[1] = p.y;
  r->turnEnd[2] = p.z + kGlideFeet * r->turnDir[1];
  r->turnProgress = 0.0f;
  if (quiet == 0) PlaySound(actor, SOUND_GAME_RUNNER_TURN, 0.0f);
}

// Returns 1 when the glide is over or the slot is invalid, else 0. The finishing step does not
// move the anchor.
int Runner_StepTurn(int mode, int slot) {
  RunnerRecord* r = Rec(slot);
  if (r == nullptr) return 1;
  r->turnProgress += Step();
  if (!(r->turnProgress < 1.0f)) return 1;
  float q = r->turnProgress * 90.0f * kDegToRad;
  // Mode 1 starts slowly and gathers speed, other modes start fast and ease out. Halfway through,
  // mode 1 has covered about 2.3 of the 8 ft and the others about 5.7.
  float e = mode == 1 ? 1.0f - std::cos(q) : std::sin(q);
  int actor = ActorOf(slot);
  Vec3 a = *Actor_GetAnchorPos(actor);
  a.x = r->turnStart[0] + kGlideFeet * e * r->turnDir[0];
  a.z = r->turnStart[2] + kGlideFeet * e * r->turnDir[1];
  Actor_SetAnchorPos(actor, &a);
  return 0;
}

// ---------------------------------------------------------------------------
// Estimates.

float Runner_TimeToBase(int slot, int base, int withReaction, int checkBlocked) {
  // The estimate is X seconds of turning and gliding, plus D feet to the first base on the way,
  // plus 90 ft for each base after it. An invalid slot or base gives kBlocked.
  RunnerRecord* r = Rec(slot);
  if (r == nullptr || base < 0 || base > 4) return kBlocked;
  int actor = ActorOf(slot);
  if (StandsOn(slot, base) && (r->task == RUNNER_TASK_ON_BASE || r->task == RUNNER_TASK_OFF_BASE)) return 0.0f;

  int k = base - r->base;
  // t is the first base he must touch. From first to third it is second; from third back to first
  // it is third itself.
  int t = k < 0 ? r->base : (k <= 1 ? base : r->base + 1);
  // Only this first leg is checked for blocking, not the bases beyond it.
  if (checkBlocked == 1) {
    if (t == r->base && Runner_CanHoldBase(slot, 0) == 0) return kBlocked;
    if (t == r->base + 1 && NextBaseBlocked(slot, t)) return kBlocked;
  }

  int task = Actor_GetTask(actor);
  Vec3 start = task == TASK_STOP_TURN_BACK ? *Actor_GetAnchorPos(actor) : ActorPos(actor);
  float v = Actor_GetRunSpeed(actor);
  Vec3 pt = BasePoint(t);
  Vec3 turnEnd{r->turnEnd[0], 0.0f, r->turnEnd[2]};
  float D = Math_GroundDistance(start, pt);
  float X = 0.0f;
  switch (task) {
    case TASK_ON_BASE: case TASK_LEAD: case TASK_SHUFFLE: case TASK_UP_FROM_DIVE:
    case TASK_UP_FROM_HEAD_SLIDE: case TASK_UP_FROM_FEET_SLIDE: case TASK_BASE_FIDGET: case TASK_DUST_OFF:
    case TASK_LEAD_FIDGET_A: case TASK_LEAD_FIDGET_B:
      // A standing runner begins with the one-second glide, which covers 8 ft. At 25 ft/s, 90 ft
      // takes 1 + 82 / 25 = 4.28 seconds.
      X = 1.0f;
      D -= kGlideFeet;
      break;
    case TASK_TURN_STRAIGHT: case TASK_TURN_BACK: case TASK_TURN_LEFT: case TASK_TURN_RIGHT:
      // Already gliding, he needs the rest of that second and then runs from the glide's end;
      // aiming at another base costs one more second.
      X = std::fmax(0.0f, 1.0f - r->turnProgress);
      D = Math_GroundDistance(turnEnd, pt);
      if (r->nextBase != t) X += 1.0f;
      break;
    case TASK_RUNNER_RUN:
      X = r->nextBase == t ? 0.0f : 1.0f;
      break;
    case TASK_ROUND_BASE:
      // The rest of this glide, then a second one towards the base.
      X = std::fmax(0.0f, 1.0f - r->turnProgress) + 1.0f;
      D = Math_GroundDistance(turnEnd, pt) - kGlideFeet;
      break;
    case TASK_STOP_TURN_BACK:
      X = std::fmax(0.0f, r->turnEndTime - Now());
      if (r->nextBase != t) X += 1.0f;
      break;
    case TASK_DIVE_BACK: case TASK_SLIDE_FEET: case TASK_SLIDE_HEAD:
      // If he is sliding into another base, he first finishes there, spends a second on the glide,
      // and then covers the remaining distance less 8 ft.
      if (r->nextBase != t) {
        float E = Math_GroundDistance(start, BasePoint(r->nextBase));
        X = TimeAt(E, v) + 1.0f;
        D = E + D - kGlideFeet;
      }
      break;
    default:
      Debug_Print("Inappropriate task %i for runner.\n", task);
      break;
  }
  // Taking off the glide can leave a negative distance when he is within 8 ft of the base.
  if (D < 0.0f) D = 0.0f;
  // A run speed of 0 (or a broken tuning value) must not divide: such a
  // runner moves at once, as the locomotion moves him.
  float T = TimeAt(D, v) + X;
  // Going back, the first leg ends at r->base, so all -k bases are still to run: third to first
  // adds 180 ft. Going forward, the first leg already covers one base, hence k - 1 below.
  if (k < 0) T += TimeAt(static_cast<float>(-k) * 90.0f, v);
  if (k >= 2) T += TimeAt(static_cast<float>(k - 1) * 90.0f, v);
  if (withReaction == 1) T += g_RunnerAi[slot].reactionDelay;
  return T;
}

// Progress along the base path: 90 ft a base, plus his distance from his
// last base.
static float PathProgress(int slot) {
  const RunnerRecord& r = g_Runners[slot];
  int base = r.base < 0 ? 0 : (r.base > 4 ? 4 : r.base);
  // A runner 30 ft beyond first has progress 120.
  return 90.0f * static_cast<float>(base) + DistTo(ActorOf(slot), BasePoint(base));
}

// Gives 10000 and -1 when there is no other active runner. A man 80 ft past first (170) and one
// standing on second (180) are 10 ft apart.
float Runner_NearestOnPath(int slot, int* other) {
  float best = 10000.0f;
  int who = -1;
  if (ValidSlot(slot)) {
    float mine = PathProgress(slot);
    for (int s = 0; s < RUNNER_SLOTS; ++s) {
      if (s == slot || !g_Runners[s].active) continue;
      float d = std::fabs(PathProgress(s) - mine);
      if (d < best) {
        best = d;
        who = s;
      }
    }
  }
  if (other != nullptr) *other = who;
  return best;
}

// Returns 1 when runner b lies in the direction a would run to reach base: ahead of him on an
// advance, behind him on a retreat. A return to his own last base counts as a retreat.
int Runner_CompareLead(int a, int b, int base) {
  if (!ValidSlot(a) || !ValidSlot(b)) return 0;
  const RunnerRecord& ra = g_Runners[a];
  const RunnerRecord& rb = g_Runners[b];
  int behind = ra.base < rb.base;
  if (ra.base == rb.base) {
    // With the same last base, the one nearer to it is behind; equal distances count as not
    // behind.
    behind = DistTo(ActorOf(a), BasePoint(ra.base)) < DistTo(ActorOf(b), BasePoint(rb.base));
  }
  int forward = ra.base < base;
  return behind == forward ? 1 : 0;
}
