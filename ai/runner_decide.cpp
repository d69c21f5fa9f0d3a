// The computer runners' decisions during a live ball: stay or take the next
// base, by racing the defence to it.
#include <algorithm>
#include <cmath>

#include "ai/fielder.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "ai/runner_internal.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_throw.h"
#include "core/game_state.h"
#include "core/task_ids.h"
#include "platform/debug.h"

using namespace runner;

namespace {

const float kThrowCatch = 0.393714f;    // added to a throw to a base
const float kRelayCatch = 0.4505f;      // catch-and-throw of a receiver
const float kFlyThrowCatch = 0.583f;    // fly-ball defence: throw plus catch
const float kTwoOutPenalty = 5.0f;
const float kReadTime = 0.5f;           // s after contact a lead runner reads the ball
const int kCallDelayedSteal = 6;

// The margins of the race to a runner's own base and the next one.
struct Race {
  float own, next;
};

// The defence's time to a base: the fielder reaches the point (tf) and
// runs or throws on from there.
float DefenceTime(int fielder, Vec3 point, float tf, int base) {
  Vec3 b = BasePoint(base);
  float v = Actor_GetRunSpeed(fielder);
  float run = TimeAt(Math_GroundDistance(point, b), v);
  float thr = Ball_ThrowTimeFrom(point, b, fielder) + kThrowCatch;
  return tf + std::min(run, thr);
}

float RaceMargin(int slot, int fielder, Vec3 point, float tf, int base) {
  return DefenceTime(fielder, point, tf, base) - Runner_TimeToBase(slot, base, 1, 0);
}

Race RaceTo(int slot, int fielder, Vec3 point, float tf) {
  const RunnerRecord& r = g_Runners[slot];
  return Race{RaceMargin(slot, fielder, point, tf, r.base), RaceMargin(slot, fielder, point, tf, r.base + 1)};
}

// The defence time of a fly's fielder from the landing point.
float FlyDefence(int fielder, int base) {
  Vec3 landing = g_Ball.landingWind;
  landing.y = 0.0f;
  Vec3 b = BasePoint(base);
  float run = TimeAt(Math_GroundDistance(landing, b), Actor_GetRunSpeed(fielder));
  float thr = Ball_ThrowTimeFrom(landing, b, fielder) + kFlyThrowCatch;
  return std::min(run, thr);
}

int ValidFielder(int f) { return f >= FIRST_FIELDER && f <= LAST_FIELDER; }

float HeadingFromHome(Vec3 p) { return Math_HeadingDeg(BasePoint(0), p); }

Vec3 Ground(Vec3 p) {
  p.y = 0.0f;
  return p;
}

// The defence's time to a base with a throw on its way to target: it is
// caught there when planned, and thrown on or run over by the receiver.
float ThrowDefence(Vec3 target, int base) {
  Vec3 b = BasePoint(base);
  float w = std::max(0.0f, g_Ball.throwArrival - Now());
  int receiver = Fielder_GetThrowReceiver();
  float t = 0.0f;
  // A throw aimed at a fielder covering the base counts as a throw to it.
  if (Math_GroundDistanceSq(target, b) > 25.0f) {
    t = ValidFielder(receiver) ? Ball_ThrowTimeFrom(target, b, receiver) + kRelayCatch : 0.0f;
  }
  if (ValidFielder(receiver)) t = std::min(t, Actor_TimeToReach(receiver, b.x, b.z));
  return w + t;
}

// The defence's time to a base for the fielder holding the ball. When he is
// already winding up, a throw toward this base comes sooner than a fresh
// one would; a throw elsewhere is not counted on, as he might still turn.
float HolderDefence(int base) {
  Vec3 b = BasePoint(base);
  int holder = g_Ball.holder;
  float run = ValidFielder(holder) ? Actor_TimeToReach(holder, b.x, b.z) : 0.0f;
  // A throw still has to be caught and the tag put on.
  float fresh = std::min(run, Ball_ThrowTime(b) + kThrowCatch);
  if (!g_Ball.inWindup || !ValidFielder(holder)) return fresh;
  return std::min(fresh, ThrowDefence(Ground(Fielder_GetRelayPoint()), base));
}

// Folded difference of two headings, 0-180.
float HeadingApart(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

// Just after contact a runner standing in his lead who can still get back
// in time holds it: he reads the ball before he turns, so that one that gets
// through does not find him running the wrong way. The read is short; a ball
// an infielder will have by then sends him back before he is caught off.
void HoldLead(int slot) {
  const RunnerRecord& r = g_Runners[slot];
  if (r.task != RUNNER_TASK_OFF_BASE || OnAnyBase(slot) || HeldByFielder()) return;
  if (!(Now() - g_Ball.contactTime < kReadTime)) return;
  int t = Actor_GetTask(ActorOf(slot));
  if (t != TASK_LEAD && t != TASK_LEAD_FIDGET_A && t != TASK_LEAD_FIDGET_B) return;
  g_RunnerState.decisionActed = 1;
}

// The fielder who will catch the batted ball in the air, -1 when none. A fly
// judged catchable stays so for its last two seconds, whatever the reach test
// says as the fielders close in: a runner tagging up or holding halfway who
// set off for the next base just before the catch would be doubled off.
int CatchableFlyFielder() {
  int fielder = -1;
  float margin = 0.0f;
  if (Runner_FlyBallCatchable(&fielder, &margin)) {
    g_RunnerState.flyFielder = fielder;
    return fielder;
  }
  if (g_Ball.hangTimeLeft >= 2.0f || !ValidFielder(g_RunnerState.flyFielder)) g_RunnerState.flyFielder = -1;
  return g_RunnerState.flyFielder;
}

}  // namespace

// 1 when the point lies beyond the infielders on its side of the field.
int Runner_PastInfield(Vec3 point, float heading) {
  Vec3 home = BasePoint(0);
  float d2 = Math_GroundDistanceSq(point, home);
  if (d2 < 50.0f) return 0;
  int a, b;
  if (heading < 30.0f || heading > 300.0f) {
    a = 2;
    b = 3;
  } else if (heading >= 60.0f) {
    a = 4;
    b = 5;
  } else {
    a = 3;
    b = 5;
  }
  float d = std::sqrt(d2);
  return d > DistTo(a, home) && d > DistTo(b, home);
}

int Runner_RaceFielder(int slot, int fielder, Vec3 point, float distance, float extra) {
  const RunnerRecord& r = g_Runners[slot];
  int next = r.base + 1;
  if (!ValidFielder(fielder)) return next;
  float tf = TimeAt(distance, Actor_GetRunSpeed(fielder)) + extra;
  Race m = RaceTo(slot, fielder, point, tf);
  if (m.next >= 0.0f) return next;
  int twoOutRush = Outs() == 2 && BatterShortOfFirst();
  if (m.own < 0.0f) {
    if (twoOutRush) m.own -= kTwoOutPenalty;
    return m.own < m.next ? next : r.base;
  }
  if (twoOutRush && !Runner_PastInfield(Ground(g_Ball.position), HeadingFromHome(g_Ball.position))) return next;
  HoldLead(slot);
  return r.base;
}

int Runner_EstimateIntercept(int fielder, float speed, float* timeOut, Vec3* pointOut) {
  if (!ValidFielder(fielder) || !(speed > 0.0f)) return 0;
  float h = std::atan2(g_Ball.velocity.x, g_Ball.velocity.z);
  float ux = std::sin(h), uz = std::cos(h);
  Vec3 P = Ground(g_Ball.position);
  Vec3 F = ActorPos(fielder);
  float p = (F.x - P.x) * ux + (F.z - P.z) * uz;
  Vec3 foot{P.x + p * ux, 0.0f, P.z + p * uz};
  float radius = CatchRadius();
  float vf = Actor_GetRunSpeed(fielder);
  float t1 = TimeAt(std::max(0.0f, Math_GroundDistance(F, foot) - radius), vf);
  if (p / speed < t1) return 0;
  float closing = (vf > 0.0f ? vf : 0.0f) + speed;
  float s = std::max(p - radius, 0.0f) / closing;
  if (timeOut) *timeOut = s + t1;
  if (pointOut) *pointOut = Vec3{P.x + s * speed * ux, 0.0f, P.z + s * speed * uz};
  return 1;
}

int Runner_DecideOnGroundBall(int slot, float speed) {
  RunnerRecord& r = g_Runners[slot];
  int next = r.base + 1;
  if (slot == 2 && g_Ball.landingHeading > 55.0f && Now() - g_Ball.contactTime < 0.5f) {
    if (r.task != RUNNER_TASK_OFF_BASE) Runner_SetTask(slot, RUNNER_TASK_STOP, 0, 0.0f);
    g_RunnerState.decisionActed = 1;
    return next;
  }
  Vec3 home = BasePoint(0);
  Vec3 ball = Ground(g_Ball.position);
  float ballFromHome = Math_GroundDistance(ball, home);
  float ballHeading = std::atan2(g_Ball.velocity.x, g_Ball.velocity.z) * 57.29578f;
  if (ballHeading < 0.0f) ballHeading += 360.0f;
  int order[9];
  int n = 0;
  for (int f = FIRST_FIELDER; f <= LAST_FIELDER; ++f) {
    if (f == ACTOR_CATCHER || DistTo(f, home) <= ballFromHome) continue;
    order[n++] = f;
  }
  std::stable_sort(order, order + n, [&](int a, int b) { return DistTo(a, home) < DistTo(b, home); });
  float reach = std::sqrt(2.0f) * CatchRadius();
  for (int i = 0; i < n; ++i) {
    int f = order[i];
    float off = HeadingApart(HeadingFromHome(ActorPos(f)), ballHeading);
    if (off > 15.0f && DistTo(f, ball) > reach) continue;
    float t = 0.0f;
    Vec3 p{};
    if (Runner_EstimateIntercept(f, speed, &t, &p)) return Runner_RaceFielder(slot, f, p, 0.0f, t);
  }
  return next;
}

int Runner_DecideOnWildThrow(int slot) {
  const RunnerRecord& r = g_Runners[slot];
  Vec3 p = Ground(g_Ball.position);
  p.x += 1.25f * g_Ball.velocity.x;
  p.z += 1.25f * g_Ball.velocity.z;
  float d = 0.0f;
  int f = Field_NearestFielder(p.x, p.z, &d);
  if (!ValidFielder(f)) return r.base + 1;
  Race m = RaceTo(slot, f, p, TimeAt(d, Actor_GetRunSpeed(f)));
  if (m.next >= 0.0f) return r.base + 1;
  if (m.own < 0.0f) return m.next > m.own ? r.base + 1 : r.base;
  return r.base;
}

int Runner_MarginToBase(int slot, int base, float* marginOut) {
  float runnerTime = Runner_TimeToBase(slot, base, 1, 0);
  float defence;
  if (g_Ball.phase == BALL_THROWN && g_Ball.released) {
    defence = ThrowDefence(ThrowTargetPoint(), base);
  } else {
    defence = HolderDefence(base);
  }
  float margin = defence - runnerTime;
  if (marginOut) *marginOut = margin;
  return margin >= 0.0f;
}

int Runner_DecideOnCatchableFly(int slot, int fielder) {
  static const float kSlotMargin[RUNNER_SLOTS] = {0.0f, 0.25f, 0.5f, 0.75f};
  RunnerRecord& r = g_Runners[slot];
  RunnerAiRecord& ai = g_RunnerAi[slot];
  int actor = ActorOf(slot);
  int next = r.base + 1;
  if (r.base == 0) return 1;
  if (slot == 0 && g_Runners[1].active && g_Runners[1].base < 2) return 1;
  float speed = Actor_GetRunSpeed(actor);
  int go = 0;
  int decided = 0;
  if ((slot == 0 || slot == 1) && g_Runners[slot + 1].active) {
    go = g_RunnerAi[slot + 1].goOnContact;
    decided = 1;
  }
  if (!decided && slot >= 1 && r.base == 3) {
    go = 1;
    decided = 1;
  }
  if (!decided && slot == 0 && ValidFielder(fielder)) {
    int clear = (r.base == 1 && !g_Runners[1].active && !g_Runners[2].active) ||
                (r.base == 2 && !g_Runners[2].active && !g_Runners[3].active) || r.base == 3;
    if (clear && next <= 4) {
      float mine = TimeAt(DistTo(actor, BasePoint(next)), speed);
      if (mine < g_Ball.hangTimeLeft + 1.5f + FlyDefence(fielder, next)) {
        ai.goOnContact = 0;
        return next;
      }
    }
  }
  if (!decided) {
    float defence = ValidFielder(fielder) ? FlyDefence(fielder, next) : 0.0f;
    go = defence + kSlotMargin[slot] >= TimeAt(82.0f, speed) + 1.0f;
  }
  ai.goOnContact = go;
  if (go) {
    // The batter-runner has no base behind first to tag up on: going back
    // to the plate would take him around the bases backwards.
    return slot == 0 ? std::max(r.startBase, r.base) : r.startBase;
  }
  float own = ValidFielder(fielder) ? FlyDefence(fielder, r.base) : 0.0f;
  float off = std::max(0.0f, own - 1.25f) * (speed > 0.0f ? speed : 0.0f);
  if (off > 60.0f) off = 60.0f;
  if (off < 15.0f) off = 0.0f;
  Vec3 p = BasePoint(r.base);
  if (r.base == 1) p.x += off;
  if (r.base == 2) p.z -= off;
  if (r.base == 3) p.x -= off;
  Actor_StartTask(actor, TASK_RUNNER_RUN, p.x, p.z, FACING_BALL, 0.0f);
  g_RunnerState.decisionActed = 1;
  return r.base;
}

namespace {

// The decision between his own base and the next one.
int DecideOneBase(int slot) {
  RunnerRecord& r = g_Runners[slot];
  int next = r.base + 1;
  if (next > 4) next = 4;
  int blocked = NextBaseBlocked(slot, next);
  float m = 0.0f;

  if (r.forcedBase != 0) return r.forcedBase;

  // A throw on its way is raced where it goes, not from where it happens to
  // be in the air: the fielder nearest to a ball in mid-throw is no measure
  // of when it reaches a base.
  int throwInAir = g_Ball.phase == BALL_THROWN && g_Ball.released && g_Ball.errorKind != BALL_ERROR_THROWING;
  if (throwInAir) {
    if (blocked) return r.base;
    if (Runner_CanHoldBase(slot, 0) == 0) return next;
    float toNext = 0.0f, toOwn = 0.0f;
    if (Runner_MarginToBase(slot, next, &toNext)) return next;
    if (StandsOn(slot, r.base) || Runner_MarginToBase(slot, r.base, &toOwn)) return r.base;
    return toNext > toOwn ? next : r.base;
  }

  if (HeldByFielder()) {
    if (Manager_GetOffensePlay() == kCallDelayedSteal && slot == 3 && g_Ball.holder == ACTOR_CATCHER) {
      g_RunnerState.decisionActed = 1;
      Debug_Print("H");
      return r.base;
    }
    if (StandsOn(slot, r.base)) {
      if (blocked) return r.base;
      if (DistSqTo(g_Ball.holder, ActorPos(ActorOf(slot))) < 36.0f) return r.base;
      return Runner_MarginToBase(slot, next, &m) ? next : r.base;
    }
    if (Runner_CanHoldBase(slot, 0) == 0) return next;
    if (blocked) return r.base;
    float toNext = 0.0f, toOwn = 0.0f;
    if (Runner_MarginToBase(slot, next, &toNext)) return next;
    if (Runner_MarginToBase(slot, r.base, &toOwn)) return r.base;
    if (Outs() == 2 && BatterShortOfFirst()) toOwn -= kTwoOutPenalty;
    return toNext > toOwn ? next : r.base;
  }

  int inFlight = g_Ball.phase == BALL_IN_FLIGHT;
  if (inFlight) {
    if (g_Ball.infieldFlyCalled) return r.startBase;
    if (Outs() == 2) return next;
    int fielder = CatchableFlyFielder();
    if (fielder >= 0) return Runner_DecideOnCatchableFly(slot, fielder);
  }

  if (blocked) return r.base;
  if (Runner_CanHoldBase(slot, inFlight ? 1 : 0) == 0) return next;

  if (inFlight) {
    Vec3 landing = Ground(g_Ball.landingWind);
    int shallow = 0;
    if (!g_Ball.landsInPark) {
      float h = g_Ball.landingHeading;
      if (h > 335.0f || h < 115.0f) return next;
      shallow = 1;
    } else if (landing.x < -15.0f || landing.z < -15.0f) {
      shallow = 1;
    }
    if (shallow) {
      int actor = ActorOf(slot);
      if (Actor_GetTask(actor) == TASK_RUNNER_RUN && Actor_GetNextTask(actor) == TASK_RUNNER_RUN && Uniform() < 0.1f) {
        Runner_SetTask(slot, RUNNER_TASK_STOP, 0, 0.0f);
      }
      g_RunnerState.decisionActed = 1;
      return r.base;
    }
    if (Runner_PastInfield(landing, HeadingFromHome(landing)) ||
        Runner_PastInfield(Ground(g_Ball.position), HeadingFromHome(g_Ball.position))) {
      return next;
    }
    if (g_Ball.hangTimeLeft > 1.5f) {
      float d = 0.0f;
      int f = Field_NearestFielder(landing.x, landing.z, &d);
      return Runner_RaceFielder(slot, f, landing, d, 0.0f);
    }
  }

  if ((g_Ball.errorKind == BALL_ERROR_WILD_PITCH || g_Ball.errorKind == BALL_ERROR_PASSED_BALL) &&
      r.base == r.startBase) {
    return next;
  }
  if (g_Ball.errorKind == BALL_ERROR_THROWING) return Runner_DecideOnWildThrow(slot);
  float speed = std::sqrt(g_Ball.velocity.x * g_Ball.velocity.x + g_Ball.velocity.z * g_Ball.velocity.z);
  if (speed >= 25.0f && !g_Ball.fielded && !g_Ball.deflected) return Runner_DecideOnGroundBall(slot, speed);
  Vec3 ball = Ground(g_Ball.position);
  float d = 0.0f;
  int f = Field_NearestFielder(ball.x, ball.z, &d);
  return Runner_RaceFielder(slot, f, ball, d, 0.0f);
}

// Where and how soon the fielder who plays a ball not yet held gets it, as a
// runner judges it: the landing point of a ball in the air, the point where
// the chaser cuts a rolling ball off, else the ball where it lies.
void LooseBallFielder(int* fielder, Vec3* point, float* reach) {
  int f = Fielder_GetBallCarrier();
  if (g_Ball.phase == BALL_IN_FLIGHT) {
    Vec3 landing = Ground(g_Ball.landingWind);
    if (!ValidFielder(f)) f = Field_NearestFielder(landing.x, landing.z, nullptr);
    *fielder = f;
    *point = landing;
    float run = ValidFielder(f) ? TimeAt(DistTo(f, landing), Actor_GetRunSpeed(f)) : 0.0f;
    *reach = std::max(run, g_Ball.hangTimeLeft);
    return;
  }
  Vec3 ball = Ground(g_Ball.position);
  float speed = std::sqrt(g_Ball.velocity.x * g_Ball.velocity.x + g_Ball.velocity.z * g_Ball.velocity.z);
  float t = 0.0f;
  Vec3 p{};
  if (ValidFielder(f) && speed >= 25.0f && Runner_EstimateIntercept(f, speed, &t, &p)) {
    *fielder = f;
    *point = p;
    *reach = t;
    return;
  }
  float d = 0.0f;
  f = Field_NearestFielder(ball.x, ball.z, &d);
  *fielder = f;
  *point = ball;
  *reach = ValidFielder(f) ? TimeAt(d, Actor_GetRunSpeed(f)) : 0.0f;
}

// A runner on his way to the next base takes the one after it too when the
// defence cannot get the ball there before him: he runs through the base
// instead of pulling up on it and starting again from a stand. It is the
// coach's wave, so it weighs the runner's true time, without the optimism
// of his own reads, against the ball as it is. Judged every step while he
// runs; the last look before the bag counts.
int GoesOn(int slot, int decided) {
  const RunnerRecord& r = g_Runners[slot];
  int beyond = decided + 1;
  // The batter-runner is waved on only from second: bound for first he
  // runs it out, and his turn toward second is his own read.
  if ((slot == RUNNER_BATTER_SLOT && decided < 2) || decided != r.base + 1 || beyond > 4) return decided;
  if (r.nextBase != decided || r.tagUp || Actor_GetTask(ActorOf(slot)) != TASK_RUNNER_RUN) return decided;
  if (g_Ball.infieldFlyCalled || NextBaseBlocked(slot, beyond)) return decided;
  // A wild throw or a pitch that got away has its own races.
  if (g_Ball.errorKind >= BALL_ERROR_THROWING) return decided;
  float defence = 0.0f;
  if (g_Ball.phase == BALL_THROWN && g_Ball.released) {
    defence = ThrowDefence(ThrowTargetPoint(), beyond);
  } else if (HeldByFielder()) {
    defence = HolderDefence(beyond);
  } else {
    int f = -1;
    Vec3 p{};
    float reach = 0.0f;
    LooseBallFielder(&f, &p, &reach);
    if (!ValidFielder(f)) return beyond;
    defence = DefenceTime(f, p, reach, beyond);
  }
  return defence >= Runner_TimeToBase(slot, beyond, 0, 0) ? beyond : decided;
}

}  // namespace

int Runner_DecideBase(int slot, int previous) {
  (void)previous;
  if (Rec(slot) == nullptr) return 0;
  return GoesOn(slot, DecideOneBase(slot));
}

void Runner_DecideAll() {
  for (int slot = RUNNER_SLOTS - 1; slot >= 0; --slot) {
    RunnerRecord& r = g_Runners[slot];
    RunnerAiRecord& ai = g_RunnerAi[slot];
    if (!r.active || ai.stealFlag != 0) continue;
    g_RunnerState.decisionActed = 0;
    int b = Runner_DecideBase(slot, ai.decidedBase);
    if (b < 0) b = 0;
    if (b > 4) b = 4;
    ai.decidedBase = b;
    if (g_RunnerState.decisionActed && !HeldByFielder()) continue;
    if (b != r.destBase) {
      Runner_SetTask(slot, RUNNER_TASK_RUN, b, 0.0f);
    } else if (r.task == RUNNER_TASK_OFF_BASE && (!OnAnyBase(slot) || r.base != b)) {
      Runner_SetTask(slot, RUNNER_TASK_RUN, b, 0.0f);
    }
  }
}
