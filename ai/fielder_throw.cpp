// Throw decisions once a fielder has the ball: the runner options, where to
// throw or to carry the ball, playing on one runner, and the throw itself as
// the fielders see it (receiver, lead, a long throw bent off line, the
// back-up behind the base).
#include <cmath>

#include "ai/fielder.h"
#include "ai/fielder_internal.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_throw.h"
#include "core/game_state.h"
#include "league/game_stats.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "league/player.h"
#include "platform/debug.h"

using namespace fielder;

namespace {

// Decides what a fielder holding the ball does with it and carries the decision out.
// Fielder_UpdateFieldedBall refreshes the covers, readies the receiver and, for a computer side
// with a free carrier, runs DecideThrow over the options from Fielder_ListRunnerOptions. A choice
// goes through Fielder_PlayOnRunner or Fielder_ThrowOrCarry, which compare running with throwing,
// and Fielder_BallToBase makes the actual throw. The times are in seconds, and the assignments in
// g_FielderAi link the steps: an option finds its cover man by the spot assigned to him.
float CarrierTimeTo(Vec3 p) {
  int c = g_FielderAi.ballCarrier;
  if (!ValidFielder(c)) return 1000.0f;
  return Actor_TimeToReach(c, p.x, p.z);
}

int ForcedBaseOf(int slot) { return g_Runners[slot].forcedBase; }

float RunnerTime(int slot, int base) { return Runner_TimeToBase(slot, base, 0, 1); }

// Double-play search over the forced options: the option to throw to first
// (its target base) with the largest value above 0, or -1.
int DoublePlayPick(const RunnerThrowOption* o, int n) {
  int pick = -1;
  float bestValue = 0.0f;
  for (int i = 0; i < n; i++) {
    if (!o[i].forced || !(o[i].margin > 0.0f)) continue;
    // T is when the first out can be made: by throw if the cover man beats the runner, otherwise
    // by the carrier on foot.
    float T = o[i].coverTime < o[i].runnerTime ? o[i].coverTime : o[i].carrierTime;
    Vec3 bi = BasePoint(o[i].targetBase);
    for (int j = 0; j < n; j++) {
      if (j == i || !o[j].forced || o[j].targetBase >= o[i].targetBase) continue;
      Vec3 bj = BasePoint(o[j].targetBase);
      Vec3 from = g_Ball.position;
      // Ball_ThrowTime takes only a target, so the step from base i to base j is added to the
      // ball's position. The result is the time of a throw as long as the one between the two
      // bases.
      Vec3 moved = Vec3{from.x + bj.x - bi.x, from.y, from.z + bj.z - bi.z};
      // Positive means the relay can get the second runner, with 0.3 s in the defence's favour. A
      // runner at 4.0 s, a first out at 1.5 and a relay of 1.2 give 1.6.
      float value = o[j].runnerTime - (T + Ball_ThrowTime(moved)) + 0.3f;
      if (value > bestValue) {
        bestValue = value;
        pick = i;
      }
    }
  }
  return pick;
}

// Tells whether a throw to the base the runner left would beat him back there. Slack shortens the
// throw: 1.5 s with a slack of 0.4 counts as 1.1 and beats a return of 1.3.
int ThrowFasterThanRunnerBack(const RunnerThrowOption& o, float slack) {
  float throwTime = Ball_ThrowTime(BasePoint(o.base)) - slack;
  return throwTime < RunnerTime(o.slot, o.base);
}

int NearestOfFirstSecondThird(Vec3 p) {
  int best = 1;
  float bestD = 1e30f;
  for (int b = 1; b <= 3; b++) {
    float d = Math_GroundDistanceSq(p, BasePoint(b));
    if (d < bestD) {
      bestD = d;
      best = b;
    }
  }
  return best;
}

// The rules of the computer's decision; 1 when one acted.
int DecideThrow() {
  // The rules run from the most specific to the loosest and the first that acts ends the decision.
  // Options come with the highest runner slot first, so in loops that take the first match the
  // lead slot has priority.
  RunnerThrowOption o[RUNNER_SLOTS];
  int n = 0, nf = 0;
  Fielder_ListRunnerOptions(o, &n, &nf);
  const GameState* g = g_Game;
  int outs = g ? g->outs : 0;
  int c = g_FielderAi.ballCarrier;

  if (outs == 2 && nf >= 1) {
    // With two outs a force may be tried although it looks up to half a second late. Among those
    // past the threshold, the largest margin wins.
    float threshold = -0.5f * U();
    int pick = -1;
    for (int i = 0; i < n; i++)
      if (o[i].forced && o[i].margin > threshold && (pick < 0 || o[i].margin > o[pick].margin)) pick = i;
    if (pick >= 0) {
      Fielder_ThrowOrCarry(ForcedBaseOf(o[pick].slot));
      return 1;
    }
  }
  if (outs == 1 && nf >= 2) {
    int pick = DoublePlayPick(o, n);
    if (pick >= 0) {
      Fielder_ThrowOrCarry(o[pick].targetBase);
      return 1;
    }
  }
  if (g != nullptr) {
    int bat = g->battingSide;
    int diff = g->runs[bat] - g->runs[1 - bat];  // the batting side's lead
    // With the score level from the last scheduled inning on and side 0 batting, a runner bound
    // for home is played on whatever his margin is.
    if (bat == 0 && g->inning >= g->scheduledInnings && diff == 0) {
      for (int i = 0; i < n; i++) {
        if (o[i].targetBase != 4) continue;
        int fb = ForcedBaseOf(o[i].slot);
        if (o[i].forced && fb != 4) continue;
        if (o[i].forced) Fielder_ThrowOrCarry(fb);
        else Fielder_PlayOnRunner(o[i]);
        return 1;
      }
    }
    int left = g->scheduledInnings - g->inning;
    // With nine scheduled innings this starts in the fifth (9 - 5 = 4), while the batting side is
    // between three runs behind and five ahead.
    if (left < 5 && diff >= -3 && diff <= 5) {
      for (int i = 0; i < n; i++) {
        if (o[i].targetBase != 4 || !(o[i].margin > 0.0f)) continue;
        if (o[i].forced) {
          Fielder_ThrowOrCarry(ForcedBaseOf(o[i].slot));
          return 1;
        }
        // An unforced runner is normally played on only if a throw could also beat him back to his
        // base. In the last two scheduled innings or later, that is waived when the batting side
        // is level or one behind.
        if (ThrowFasterThanRunnerBack(o[i], 0.0f) || (left <= 1 && (diff == 0 || diff == -1))) {
          Fielder_PlayOnRunner(o[i]);
          return 1;
        }
      }
    }
  }
  if (n >= 2) {
    int pick = DoublePlayPick(o, n);
    if (pick >= 0) {
      Fielder_ThrowOrCarry(o[pick].targetBase);
      return 1;
    }
  }
  for (int i = 0; i < n; i++) {
    // A lone runner is tried even when the defence is late by a random 0.2 to 1.0 s; with more
    // runners the margin must be positive.
    int go = o[i].margin > 0.0f || (n == 1 && o[i].margin > -(0.8f * U() + 0.2f));
    if (!go) continue;
    if (o[i].forced) {
      Fielder_ThrowOrCarry(ForcedBaseOf(o[i].slot));
      return 1;
    }
    if (Ball_ThrowTime(BasePoint(o[i].nextBase)) < o[i].runnerTime) {
      Fielder_PlayOnRunner(o[i]);
      return 1;
    }
  }
  // A looser second pass for one runner, or for two at even odds. It skips men standing on a base,
  // and the random allowances are drawn anew for each option.
  if (n == 1 || (n == 2 && U() < 0.5f)) {
    for (int i = 0; i < n; i++) {
      if (!(o[i].margin > -(0.8f * U() + 0.3f))) continue;
      if (Actor_BaseAt(g_Runners[o[i].slot].actor) != 0) continue;
      if (o[i].forced) {
        Fielder_ThrowOrCarry(ForcedBaseOf(o[i].slot));
        return 1;
      }
      if (ThrowFasterThanRunnerBack(o[i], 0.25f + 0.5f * U())) {
        Fielder_PlayOnRunner(o[i]);
        return 1;
      }
    }
  }
  for (int i = 0; i < n; i++) {
    if (o[i].nextBase >= 4) continue;
    // No out is in sight, so the ball goes to the base after the one the runner is heading for:
    // nextBase 2 gives third. An outfielder sends it there at once.
    int T = o[i].nextBase + 1;
    Vec3 tp = BasePoint(T);
    if (IsOutfielder(c)) {
      Fielder_ThrowOrCarry(T);
      return 1;
    }
    float rt = RunnerTime(o[i].slot, T);
    // Others act only if the runner is no more than 1 s slower than the carrier to that base and
    // the throw would arrive less than 1 s ahead of him. Rt = 3.0, carrier 2.5 and throw 2.2 pass;
    // a throw of 1.5 does not.
    if (rt <= CarrierTimeTo(tp) + 1.0f && Ball_ThrowTime(tp) + 1.0f > rt) {
      Fielder_ThrowOrCarry(T);
      return 1;
    }
    // Only the first runner with a base left beyond his next one is looked at.
    break;
  }
  return 0;
}

void HoldOrReturnBall() {
  int c = g_FielderAi.ballCarrier;
  if (!ValidFielder(c)) return;
  Vec3 cp = Pos(c);
  int deep = cp.x >= 140.0f || cp.z >= 140.0f;
  // An outfielder, or a cut-off man deep in the field, gets the ball in to the nearest of the
  // first three bases even without a play.
  if (IsOutfielder(c) || (c == g_FielderAi.coverFielder && deep)) {
    Fielder_ThrowOrCarry(NearestOfFirstSecondThird(cp));
    return;
  }
  // Assigning the carrier his own position stops him when his old target is still more than 5
  // units away.
  if (Fielder_DistanceToTarget(c) > 5.0f) Fielder_Assign(c, cp.x, cp.z, FIELDER_KIND_FIELD);
}

}  // namespace

// Fills one option for each active runner, from the highest slot down. The array must hold
// RUNNER_SLOTS entries; null is accepted for any of the three outputs.
void Fielder_ListRunnerOptions(RunnerThrowOption* options, int* count, int* forcedCount) {
  int n = 0, nf = 0;
  for (int slot = RUNNER_SLOTS - 1; slot >= 0; slot--) {
    const RunnerRecord& r = g_Runners[slot];
    if (!r.active) continue;
    RunnerThrowOption o = {};
    o.slot = slot;
    // A runner who is standing or going back has nextBase at or below base, and then the target is
    // the base after the one he holds.
    o.targetBase = r.nextBase > r.base ? r.nextBase : r.base + 1;
    o.base = r.base;
    o.nextBase = r.nextBase;
    o.runnerTime = RunnerTime(slot, r.nextBase);
    o.forced = r.forcedBase != 0;
    Vec3 np = BasePoint(r.nextBase);
    o.coverTime = 1000.0f;
    for (int f = 0; f < FIELDER_COUNT; f++) {
      const FielderAssignment& a = g_FielderAi.assignments[f];
      // The exact compare works because Fielder_CoverBase assigns the values of BasePoint
      // unchanged. A man assigned a spot merely near the base is not found, and coverTime stays at
      // 1000.
      if (!Fielder_IsFree(f) || a.x != np.x || a.z != np.z) continue;
      float run = Actor_TimeToReach(f, np.x, np.z);
      float thr = Ball_ThrowTime(np);
      // An out needs both the man and the ball at the base, so the later arrival counts.
      o.coverTime = run > thr ? run : thr;
      break;
    }
    o.carrierTime = CarrierTimeTo(np);
    float defence = o.coverTime < o.carrierTime ? o.coverTime : o.carrierTime;
    // A positive margin means the defence is first. With a runner at 3.2 s, a cover man at 1.0, a
    // throw of 1.8 and a carrier at 4.0, it is 3.2 - 1.8 = 1.4.
    o.margin = o.runnerTime - defence;
    if (o.forced) nf++;
    if (options) options[n] = o;
    n++;
  }
  if (count) *count = n;
  if (forcedCount) *forcedCount = nf;
}

void Fielder_UpdateFieldedBall() {
  FielderAiState& s = g_FielderAi;
  const BallState& b = g_Ball;
  // Covers are refreshed before any decision, since the runner options look for a man assigned to
  // the base.
  Fielder_AssignCovers();
  if ((b.position.x >= 130.0f || b.position.z >= 130.0f) && IsOutfielder(b.holder))
    Fielder_SetCutoff(s.coverFielder);

  int c = s.ballCarrier;
  Vec3 cp = ValidFielder(c) ? Pos(c) : b.position;
  int active = 0;
  for (int f = 0; f < FIELDER_COUNT; f++) {
    FielderAssignment& a = s.assignments[f];
    if (a.kind == FIELDER_KIND_FIELD) active++;
    if (f == c) continue;
    Vec3 p = Pos(f);
    // A fielder who has reached his spot and is ready turns to the carrier. If he was on his way
    // back, that job ends here.
    if (std::fabs(p.x - a.x) <= 1.0f && std::fabs(p.z - a.z) <= 1.0f && Fielder_IsReady(f)) {
      Fielder_Face(f, Heading(p, cp));
      if (a.kind == FIELDER_KIND_RETURN) a.kind = FIELDER_KIND_NONE;
    }
  }
  if (active > 1) Debug_Print("Error: %i actors have ACTIVE assignment\n", active);

  int r = s.throwReceiver;
  if (ValidFielder(r)) {
    Vec3 rp = Pos(r);
    const FielderAssignment& a = s.assignments[r];
    if (Dist(rp, b.position) <= 50.0f && DistXZ(rp.x, rp.z, a.x, a.z) <= CatchRadius() && Fielder_IsReady(r) &&
        Fielder_IsFree(r)) {
      Fielder_Face(r, Heading(rp, b.position));
      // With the batter still on his way to first, fielder 2 takes the throw in the base stance,
      // and arrival is moved up by the time the ball needs for one unit: 0.01 s at a speed of 100.
      // The test on the next task keeps that from being subtracted again while the stance is
      // pending.
      if (r == 2 && g_Runners[0].active && g_Runners[0].base == 0) {
        if (Actor_GetNextTask(r) != TASK_PREP_BASE) {
          Actor_SetNextTask(r, TASK_PREP_BASE, 0.0f);
          float v = BallGroundSpeed();
          if (v > 0.001f) g_Ball.throwArrival -= 1.0f / v;
        }
      } else if (Actor_GetNextTask(r) != TASK_PREP_CHEST) {
        Actor_SetNextTask(r, TASK_PREP_CHEST, 0.0f);
      }
    }
  }

  // A pending release time means the throw is already under way, so no second decision is made
  // during the wind-up.
  if (!s.computerThrows || b.phase != BALL_HELD || s.throwReleaseTime != -1.0f) return;
  if (!ValidFielder(c) || !Fielder_IsFree(c)) return;
  if (!DecideThrow()) HoldOrReturnBall();
}

void Fielder_PlayOnRunner(RunnerThrowOption o) {
  int c = g_FielderAi.ballCarrier;
  if (!ValidFielder(c)) return;
  int free = Fielder_IsFree(c);
  Vec3 cp = Pos(c);
  // The runner beats both the cover man and the carrier by more than 2 s, so the carrier stays put
  // with the ball.
  if (free && o.runnerTime + 2.0f < o.coverTime && o.runnerTime + 2.0f < o.carrierTime) {
    Fielder_Assign(c, cp.x, cp.z, FIELDER_KIND_FIELD);
    return;
  }
  // The throw is made at the last moment, when the cover man beats the runner by less than 0.35 s
  // and the carrier would be too late. With a coverTime of 2.0 that means a runner between 2.0 and
  // 2.35. Earlier than that, the carrier can run at him instead.
  if (o.coverTime < o.runnerTime && o.runnerTime < o.coverTime + 0.35f && o.runnerTime < o.carrierTime) {
    Fielder_ThrowOrCarry(o.nextBase);
    return;
  }
  if (o.runnerTime <= o.carrierTime - 2.0f) {
    Fielder_ThrowOrCarry(o.nextBase);
    return;
  }
  if (!free) return;
  int actor = g_Runners[o.slot].actor;
  const Vec3* rpp = Actor_GetPos(actor);
  if (rpp == nullptr) return;
  Vec3 rp = *rpp;
  int task = Actor_GetTask(actor);
  float turn = std::fabs(HeadingDiff(Actor_GetHeading(actor), Heading(rp, cp)));
  Vec3 at = rp;
  // A runner off base who is not heading within 10 degrees of the carrier is led by two steps of
  // his velocity. One coming straight on is met at his present position.
  if (turn > 10.0f && Actor_BaseAt(actor) == 0 && task != TASK_ON_BASE && task != TASK_LEAD) {
    const Vec3* v = Actor_GetVelocity(actor);
    if (v) {
      at.x += 2.0f * Step() * v->x;
      at.z += 2.0f * Step() * v->z;
    }
  }
  Fielder_Assign(c, at.x, at.z, FIELDER_KIND_FIELD);
}

void Fielder_ThrowOrCarry(int base) {
  if (base < 1 || base > 4) return;
  Vec3 p = BasePoint(base);
  // The time test stands first because Fielder_BallToBase really throws. If it refuses with 0, the
  // carrier runs to the base himself.
  if (Ball_ThrowTime(p) < CarrierTimeTo(p) && Fielder_BallToBase(base)) return;
  int c = g_FielderAi.ballCarrier;
  if (ValidFielder(c) && Fielder_IsFree(c)) Fielder_Assign(c, p.x, p.z, FIELDER_KIND_FIELD);
}

// Returns 1 only when the ball has been thrown. Base 0 stands for home here, the same as 4.
int Fielder_BallToBase(int base) {
  if (base < 0 || base > 4) return 0;
  FielderAiState& s = g_FielderAi;
  int cover = base == 0 ? 4 : base;
  Vec3 bp = BasePoint(cover);
  int r = Fielder_CoverBase(cover);
  if (!ValidFielder(r)) return 0;
  int holder = g_Ball.holder;
  if (r == holder) return 0;
  float rRun = Actor_TimeToReach(r, bp.x, bp.z);
  // The holder would be at the base before the receiver, so no throw is made and the receiver is
  // released where he stands.
  if (ValidFielder(holder) && Actor_TimeToReach(holder, bp.x, bp.z) < rRun) {
    Vec3 rp = Pos(r);
    Fielder_Assign(r, rp.x, rp.z, FIELDER_KIND_NONE);
    return 0;
  }

  if (Ball_ThrowTime(bp) <= rRun) {
    // The receiver is still on his way: lead him.
    Vec3 rp = Pos(r);
    const Vec3* rv = Actor_GetVelocity(r);
    Vec3 vel = rv ? *rv : Vec3{0.0f, 0.0f, 0.0f};
    float t = Ball_ThrowTime(rp);
    Vec3 P = rp;
    int settled = 0;
    // Throw time and meeting point depend on each other, so they are refined in turn until the
    // time changes by at most 0.25 s. From x = 50 at 20 units a second, a first guess of 1.0 s
    // gives x = 70; if that throw takes 1.2 s, the point is kept.
    for (int pass = 1; pass <= 20; pass++) {
      P = Ground(rp.x + t * vel.x, rp.z + t * vel.z);
      float t2 = Ball_ThrowTime(P);
      if (std::fabs(t2 - t) <= 0.25f) {
        settled = pass < 20;
        break;
      }
      t = t2;
    }
    if (!settled) Debug_Print("\n\nERROR in Fielder_BallToBase: Too many iterations\nTo %d\n\n", r);
    int relay = Ball_ThrowTo(P);
    // When Ball_ThrowTo reports a relay, the cut-off man becomes the receiver instead of the man
    // at the base.
    s.throwReceiver = relay ? s.coverFielder : r;
  } else {
    Vec3 target = bp;
    // Throws are bent off line only here, where the receiver gets to the base before the ball. He
    // is sent to the bent target unless a relay takes the throw.
    int moved = Fielder_ThrowError(&target);
    int relay = Ball_ThrowTo(target);
    if (relay) {
      s.throwReceiver = s.coverFielder;
    } else {
      s.throwReceiver = r;
      if (moved) Fielder_Assign(r, target.x, target.z, FIELDER_KIND_COVER);
    }
  }

  GameStats_NoteThrowToBase(cover);
  if (AnyRunnerActive() || U() < 0.1f) {
    // The back-up spot lies past the base along the ball's velocity: 80 units a second on x puts
    // it 92 units beyond.
    Vec3 q = Ground(bp.x + 1.15f * g_Ball.velocity.x, bp.z + 1.15f * g_Ball.velocity.z);
    int pick = -1;
    float best = 1000000.0f;
    for (int f = 0; f < FIELDER_COUNT; f++) {
      int k = Kind(f);
      if (f == s.throwReceiver || f == r) continue;
      if (k != FIELDER_KIND_NONE && k != FIELDER_KIND_DEEP_BACKUP && k != FIELDER_KIND_RETURN) continue;
      Vec3 p = Pos(f);
      float d = Math_GroundDistanceSq(p, q);
      if (!(d < best)) continue;
      // A man who sees the base and the back-up spot within 10 degrees of each other is passed
      // over, since his way there would run through or close to the base.
      if (!(std::fabs(HeadingDiff(Heading(p, q), Heading(p, bp))) > 10.0f)) continue;
      best = d;
      pick = f;
    }
    if (pick >= 0) Fielder_Assign(pick, q.x, q.z, FIELDER_KIND_DEEP_BACKUP);
  }
  return 1;
}

int Fielder_ThrowError(Vec3* target) {
  if (target == nullptr) return 0;
  const Vec3& from = g_Ball.position;
  float dist = Dist(from, *target);
  if (!(dist > 130.0f)) return 0;
  const PlayerRecord* p = Player(g_Ball.holder);
  float arm = p != nullptr ? p->armStrength : 5.0f;
  // An arm of 5, also used when there is no player record, errs 15 percent of the time and an arm
  // of 10 only 5. From 12.5 up the chance is zero or less and the throw stays true.
  float chance = 0.25f - 0.02f * arm;
  if (!(U() < chance)) return 0;
  float R = CatchRadius();
  float e = R * 1.5f * (float)Random_Gaussian(0) * 1.4285714f;
  float cap = (dist - 130.0f) * 0.1f;
  // The cap grows by one unit for every 10 beyond 130, so 150 units allow 2. The floor comes after
  // it and wins: with a radius of 3, an error of 6 is cut to 2 and raised to 3. Negative draws
  // also end at the radius.
  if (e > cap) e = cap;
  if (e < R) e = R;
  float dir = Heading(from, *target);
  // The offset points to one side of the line of throw, 65 to 115 degrees or 245 to 295 from it,
  // so the ball goes mainly wide rather than long or short.
  dir += U() < 0.5f ? 65.0f + 50.0f * U() : 245.0f + 50.0f * U();
  if (dir > 360.0f) dir -= 360.0f;
  target->x += e * SinDeg(dir);
  target->z += e * CosDeg(dir);
  return 1;
}
