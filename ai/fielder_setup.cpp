// The set-ups of a live ball (air ball, infield grounder, bunt, outfield
// chase), the cut-off man and the base covers.
#include <cmath>

#include "ai/fielder.h"
#include "ai/fielder_internal.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/target.h"
#include "core/task_ids.h"

using namespace fielder;

namespace {

// Gives the fielders their first jobs on a live ball: who goes for it, who backs him up, who is
// the cut-off man and who covers which base. Each set-up rates candidates by time and reach, names
// a carrier with SetCarrier and writes the jobs through Fielder_Assign into g_FielderAi. The order
// matters, because Fielder_SetCutoff reads the carrier's assigned spot and Fielder_CoverBase picks
// from men without a job or already covering that base. Fielder_StartAirBall falls back on
// Fielder_StartOutfieldChase when nobody can reach the ball in time.
struct Rated {
  int fielder;
  float x, z, time;
  int reach;
};

Rated Rate(int f) {
  Rated r = {f, 0.0f, 0.0f, kNoCandidate, 0};
  Fielder_InterceptPoint(f, &r.x, &r.z, &r.time, &r.reach);
  return r;
}

// An empty candidate has fielder -1 and the time kNoCandidate, so it can seed both the searches
// through Better and the plain time compare in Fielder_StartBunt.
Rated NoneRated() { return Rated{-1, 0.0f, 0.0f, kNoCandidate, 0}; }

// A real candidate beats an empty one, and an empty one never wins, not even against another empty
// one. Only two real candidates reach Fielder_BetterIntercept.
int Better(const Rated& a, const Rated& b) {
  if (b.fielder < 0) return a.fielder >= 0;
  if (a.fielder < 0) return 0;
  return Fielder_BetterIntercept(a.time, a.reach, b.time, b.reach);
}

// Bearings are measured from the origin with sine on x and cosine on z, so 0 degrees points along
// z and 90 along x. A fence distance that is not finite becomes 0, which keeps NaN and infinity
// out of the assignments.
Vec3 FencePoint(float h) {
  float d = Ballpark_FenceDistance(h);
  if (!std::isfinite(d)) d = 0.0f;
  return Ground(d * SinDeg(h), d * CosDeg(h));
}

float BearingOf(float x, float z) { return Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, Ground(x, z)); }

// Gives the ball to fielder f (kind 3 at x, z), or a back-up when another
// fielder already is the carrier.
void TakeOrBackUp(int f, float x, float z) {
  if (g_FielderAi.ballCarrier >= 0 && g_FielderAi.ballCarrier != f) {
    Fielder_Assign(f, x, z, FIELDER_KIND_BACKUP);
    return;
  }
  SetCarrier(f);
  Fielder_Assign(f, x, z, FIELDER_KIND_FIELD);
}

}  // namespace

// ---------------------------------------------------------------------------

void Fielder_StartAirBall() {
  FielderAiState& s = g_FielderAi;
  float hang = 0.0f;
  Target_GetLaunch(&hang, nullptr, nullptr);
  float w = U() < 0.5f ? 0.1f : -0.1f;
  // The aim point is the ball's target moved with or against the wind by a tenth of wind times
  // hang time. With a hang of 4 and windX of 5 it shifts x by 2, up or down at even odds.
  s.aimX = s.ballTarget.x + w * hang * g_Park.windX;
  s.aimZ = s.ballTarget.z + w * hang * g_Park.windZ;

  int fastest = 7;
  float best = 100.0f;
  for (int f = 0; f < FIELDER_COUNT; f++) {
    float t = Actor_TimeToReach(f, s.aimX, s.aimZ);
    // The penalties favour the outfielders on close balls: an infielder at 3.0 s counts as 3.3 and
    // loses to an outfielder at 3.2.
    if (f == ACTOR_PITCHER) t += 1.0f;
    else if (f <= 5) t += 0.3f;
    if (t < best) {
      best = t;
      fastest = f;
    }
  }
  // The best man may be 0.5 to 1.0 s later than the hang time before the catch is given up. With a
  // hang of 3 s, a best time of 3.4 always goes on as a catch and 4.2 always turns into a chase,
  // unless playResult is 2 or 6.
  if (0.5f + 0.5f * U() + hang < best && s.playResult != 2 && s.playResult != 6) {
    Fielder_StartOutfieldChase();
    // Set after the call on purpose of order: the chase writes its own playResult, 3 or 4, and
    // this value has to replace it.
    s.playResult = 3;
    return;
  }

  int chaser = fastest;
  // If an outfielder is fastest, the job goes to the one whose bearing from the origin is closest
  // to the ball's, not to the fastest. Fielder 7 has a one-degree edge, so he wins at 10.5 degrees
  // against 10.
  if (IsOutfielder(fastest)) {
    float aimBearing = BearingOf(s.aimX, s.aimZ);
    float bestDiff = 1e30f;
    for (int f = 6; f <= 8; f++) {
      Vec3 p = Pos(f);
      float d = std::fabs(HeadingDiff(BearingOf(p.x, p.z), aimBearing));
      if (f == 7) d -= 1.0f;
      if (d < bestDiff) {
        bestDiff = d;
        chaser = f;
      }
    }
  }
  SetCarrier(chaser);
  Fielder_Assign(chaser, s.aimX, s.aimZ, FIELDER_KIND_FIELD);
  s.playResult = 7;

  int deep = -1, cutoff = -1;
  if (chaser == 6) {
    deep = 7;
    cutoff = 5;
  } else if (chaser == 7) {
    if (s.aimX > s.aimZ) {
      deep = 6;
      cutoff = 5;
    } else {
      deep = 8;
      cutoff = 3;
    }
  } else if (chaser == 8) {
    deep = 7;
    cutoff = 3;
  }
  // The back-up runs to a point on the same bearing, a fifth farther out: an aim of (200, 150)
  // sends him to (240, 180).
  if (deep >= 0) Fielder_Assign(deep, 1.2f * s.aimX, 1.2f * s.aimZ, FIELDER_KIND_DEEP_BACKUP);
  if (cutoff >= 0) Fielder_SetCutoff(cutoff);

  // An infielder is going for a ball beyond 70 units on either axis, so no outfielder has a job
  // from the branches above. One is sent here as deep back-up.
  if (chaser <= 5 && (s.aimX > 70.0f || s.aimZ > 70.0f)) {
    Rated pick = NoneRated();
    int fastestOf = 7;
    float fastestTime = 1e30f;
    for (int f = 6; f <= 8; f++) {
      float t = Actor_TimeToReach(f, s.aimX, s.aimZ);
      if (t < fastestTime) {
        fastestTime = t;
        fastestOf = f;
      }
      // An outfielder who arrives no later than 0.3 s after the ball comes down is rated at the
      // aim point itself, with his lateness as time: t = 3.8 against a hang of 4 gives -0.2. A
      // slower man gets the ordinary intercept rating.
      Rated r = hang + 0.3f < t ? Rate(f) : Rated{f, s.aimX, s.aimZ, t - hang, 1};
      if (r.time < 1000.0f && Better(r, pick)) pick = r;
    }
    if (pick.fielder >= 0) Fielder_Assign(pick.fielder, pick.x, pick.z, FIELDER_KIND_DEEP_BACKUP);
    else Fielder_Assign(fastestOf, g_Ball.position.x, g_Ball.position.z, FIELDER_KIND_DEEP_BACKUP);
  }
  Fielder_AssignCovers();
}

void Fielder_StartInfieldGrounder() {
  FielderAiState& s = g_FielderAi;
  float h = BearingOf(g_Ball.landingWind.x, g_Ball.landingWind.z);
  float v = BallGroundSpeed();
  Rated best = NoneRated(), second = NoneRated();
  for (int f = 0; f <= 5; f++) {
    // The catcher is considered only for slow balls. At a ground speed of 100 the product is 60
    // and he takes part; at 101 it is 60.6 and he does not.
    if (f == ACTOR_CATCHER && !(0.6f * v < 60.5f)) continue;
    Rated r = Rate(f);
    if (Better(r, best)) {
      // The old best man moves down to second before he is replaced, so the two stay ranked
      // whatever order the fielders come in.
      second = best;
      best = r;
    } else if (Better(r, second)) {
      second = r;
    }
  }
  if (best.fielder < 0) return;

  if (best.fielder == ACTOR_PITCHER) {
    SetCarrier(best.fielder);
    Fielder_Assign(best.fielder, best.x, best.z, FIELDER_KIND_FIELD);
    Rated mid = Rate(h >= 45.0f ? 5 : 3);
    Fielder_Assign(mid.fielder, mid.x, mid.z, FIELDER_KIND_BACKUP);
  } else if (second.fielder >= 0 && second.reach &&
             ((best.fielder == 2 && second.time <= best.time + 1.0f) ||
              (best.fielder == 4 && second.time <= best.time + 0.4f))) {
    // A corner man leaves a ball his neighbour can take, so he can cover.
    SetCarrier(second.fielder);
    // The allowance differs by corner: fielder 2 at 1.5 s gives way to a man who needs up to 2.5
    // s, while fielder 4 gives way only up to 1.9 s. The second man must also be rated as reaching
    // the ball.
    Fielder_Assign(second.fielder, second.x, second.z, FIELDER_KIND_FIELD);
  } else {
    SetCarrier(best.fielder);
    Fielder_Assign(best.fielder, best.x, best.z, FIELDER_KIND_FIELD);
    // Fielder 2 is kept out of the back-up job while the best man can reach the ball, which leaves
    // him available to Fielder_AssignCovers below.
    int firstOk = second.fielder != 2 || !best.reach;
    if (second.fielder >= 0 && second.time < best.time + 1.0f && second.fielder != ACTOR_PITCHER && firstOk)
      Fielder_Assign(second.fielder, second.x, second.z, FIELDER_KIND_BACKUP);
  }

  // The carrier keeps his assignment, but no covers or outfield back-up are given on this path.
  if (!best.reach && best.time > 1.0f) {
    s.playResult = 3;
    return;
  }
  s.playResult = 8;
  Fielder_AssignCovers();
  Rated of = NoneRated();
  for (int f = 6; f <= 8; f++) {
    Rated r = Rate(f);
    if (Better(r, of)) of = r;
  }
  if (of.fielder >= 0) Fielder_Assign(of.fielder, of.x, of.z, FIELDER_KIND_BACKUP);
}

void Fielder_StartBunt() {
  FielderAiState& s = g_FielderAi;
  float lx = 0.0f, lz = 0.0f;
  Target_GetLaunch(nullptr, &lx, &lz);
  s.aimX = lx;
  s.aimZ = lz;
  Rated best = NoneRated(), second = NoneRated();
  for (int f = 0; f <= 5; f++) {
    Rated r = Rate(f);
    // A quicker man does not displace one who reaches the ball unless he reaches it too. If the
    // best has 1.0 s with reach, a man with 0.8 s and no reach can only become second.
    if (r.time < best.time && (r.reach || !best.reach)) {
      second = best;
      best = r;
    } else if (r.time < second.time) {
      second = r;
    }
  }
  if (best.fielder < 0) return;
  SetCarrier(best.fielder);
  Fielder_Assign(best.fielder, best.x, best.z, FIELDER_KIND_FIELD);
  // The best man gets help if he needs longer than a random limit between 0.5 and 0.83 s, or if he
  // is the pitcher.
  if (second.fielder >= 0 && (best.time >= 0.5f + U() / 3.0f || best.fielder == ACTOR_PITCHER))
    Fielder_Assign(second.fielder, second.x, second.z, FIELDER_KIND_BACKUP);
  Fielder_AssignCovers();
  // This comes after the covers, so a pitcher or catcher chosen for a base is not pulled off it to
  // follow the ball.
  for (int f = ACTOR_PITCHER; f <= ACTOR_CATCHER; f++)
    if (Kind(f) == FIELDER_KIND_NONE)
      Fielder_Assign(f, g_Ball.position.x, g_Ball.position.z, FIELDER_KIND_BACKUP);
}

void Fielder_StartOutfieldChase() {
  FielderAiState& s = g_FielderAi;
  float h = BearingOf(g_Ball.landingWind.x, g_Ball.landingWind.z);
  Rated pick = NoneRated();
  // An outfielder who gets in front of the ball where it is within his
  // glove's height goes there: the one the ball reaches first. The four
  // lines of the intercept answer know nothing of a hop over his glove.
  for (int f = 6; f <= 8; f++) {
    Rated r = {f, 0.0f, 0.0f, kNoCandidate, 1};
    if (Fielder_PathIntercept(f, 0, 0.0f, 0.0f, &r.x, &r.z, &r.time) && Better(r, pick)) pick = r;
  }
  // A path intercept settles the choice and skips the rating loop below. Its man and point are
  // also stored in the shared state.
  int pathed = pick.fielder >= 0;
  if (pathed) {
    s.pathFielder = pick.fielder;
    s.pathX = pick.x;
    s.pathZ = pick.z;
  }
  for (int f = 6; f <= 8 && !pathed; f++) {
    Rated r = Rate(f);
    // An intercept more than 5 units short of the aim point on either axis is not trusted as a
    // stop. With aimX = 110, a point at x = 100 is moved to the aim and loses its reach flag, so
    // it cannot lead to the cut-off branch below.
    if (r.x + 5.0f < s.aimX || r.z + 5.0f < s.aimZ) {
      r.x = s.aimX;
      r.z = s.aimZ;
      r.reach = 0;
    }
    if (Better(r, pick)) pick = r;
  }
  Vec3 fence = FencePoint(h);

  // Nobody gets in front of the ball, so the two men quickest to the fence point on its bearing
  // run there. The second goes only if he is less than 3 s behind the first.
  if (pick.fielder < 0 || !pick.reach) {
    int first = -1, second = -1;
    float t1 = 1e30f, t2 = 1e30f;
    for (int f = 6; f <= 8; f++) {
      float t = Actor_TimeToReach(f, fence.x, fence.z);
      if (f == 7) t -= 0.3f;
      if (t < t1) {
        second = first;
        t2 = t1;
        first = f;
        t1 = t;
      } else if (t < t2) {
        second = f;
        t2 = t;
      }
    }
    TakeOrBackUp(first, fence.x, fence.z);
    if (second >= 0 && t2 < t1 + 3.0f) Fielder_Assign(second, fence.x, fence.z, FIELDER_KIND_BACKUP);
    // A playResult of 5 set earlier survives; other values become 4.
    if (s.playResult != 5) s.playResult = 4;
  } else {
    TakeOrBackUp(pick.fielder, pick.x, pick.z);
    s.playResult = 3;
    int deep;
    // When fielder 7 has the ball, the man backing him up comes from the side of the field on
    // which the pick's point lies.
    if (pick.fielder != 7) deep = 7;
    else deep = pick.z <= pick.x ? 6 : 8;
    Fielder_Assign(deep, fence.x, fence.z, FIELDER_KIND_DEEP_BACKUP);
  }

  // The man on the ball's side is asked first, the other middle man next. If both are busy the
  // answer is -1, which Fielder_SetCutoff ignores.
  int cutoff = s.aimZ <= s.aimX ? Fielder_FirstUnassigned(5, 3, -1, -1)
                                : Fielder_FirstUnassigned(3, 5, -1, -1);
  Fielder_SetCutoff(cutoff);
  Fielder_AssignCovers();
}

// ---------------------------------------------------------------------------

void Fielder_SetCutoff(int c) {
  if (!ValidFielder(c)) return;
  FielderAiState& s = g_FielderAi;
  float tx = s.aimX, tz = s.aimZ;
  // The carrier's assigned spot is used rather than his position, so his assignment has to be
  // written before this call. Without a carrier the aim point stands in.
  if (ValidFielder(s.ballCarrier)) {
    tx = s.assignments[s.ballCarrier].x;
    tz = s.assignments[s.ballCarrier].z;
  }
  float dx = tx - kMoundXZ, dz = tz - kMoundXZ;
  float d = std::sqrt(dx * dx + dz * dz);
  float cx = tx, cz = tz;
  if (d > 0.001f) {
    // The cut-off man stands on the line from the mound to the ball, halfway out but at least 90
    // units from the mound: 240 units give 120, and 150 give 90 instead of 75. The check on d
    // avoids a division by zero.
    float along = 0.5f * d;
    if (along < 90.0f) along = 90.0f;
    cx = kMoundXZ + dx / d * along;
    cz = kMoundXZ + dz / d * along;
  }
  int task = Actor_GetTask(c);
  // A man who is catching, throwing, diving or jumping is recorded as cut-off man but not sent
  // anywhere. The two range tests depend on the order of the task ids.
  if ((task >= TASK_PREP_LOW && task <= TASK_THROW_PIVOT) || (task >= TASK_DIVE && task <= TASK_JUMP)) {
    s.coverFielder = c;
    return;
  }
  if (c == s.throwReceiver) {
    Fielder_Assign(c, s.relayPoint.x, s.relayPoint.z, FIELDER_KIND_CUTOFF);
  } else {
    const FielderAssignment& a = s.assignments[c];
    // A shift of at most 5 units on both axes leaves his assignment alone, so repeated calls do
    // not keep resending him.
    if (!(std::fabs(a.x - cx) <= 5.0f && std::fabs(a.z - cz) <= 5.0f))
      Fielder_Assign(c, cx, cz, FIELDER_KIND_CUTOFF);
  }
  s.coverFielder = c;
}

int Fielder_FirstUnassigned(int a, int b, int c, int d) {
  const int list[4] = {a, b, c, d};
  for (int i = 0; i < 4; i++) {
    int k = Kind(list[i]);
    if (k == FIELDER_KIND_NONE || k == FIELDER_KIND_RETURN) return list[i];
  }
  return -1;
}

void Fielder_AssignCovers() {
  int need[5] = {0, 0, 0, 0, 0};
  int r = g_FielderAi.playResult;
  // While the ball can still be caught, unforced runners may have to go back, so their starting
  // base is covered along with the next one.
  int catchable = g_Ball.phase == BALL_IN_FLIGHT && (r == 2 || r == 6 || r == 7 || r == 9);
  for (int slot = 0; slot < RUNNER_SLOTS; slot++) {
    const RunnerRecord& rr = g_Runners[slot];
    if (!rr.active) continue;
    int a, b;
    if (rr.forcedBase > 0) {
      a = rr.forcedBase;
      b = rr.forcedBase + 1;
    } else if (catchable) {
      a = rr.startBase;
      b = rr.startBase + 1;
    } else {
      a = rr.base;
      b = rr.base + 1;
    }
    if (a >= 1 && a <= 4) need[a] = 1;
    // Base 0 needs no cover, so a runner at 0 asks only for first. One at 4 asks only for home,
    // since nothing follows it.
    if (a < 4 && b >= 1 && b <= 4) need[b] = 1;
  }
  for (int base = 1; base <= 4; base++)
    if (need[base]) Fielder_CoverBase(base);
}

int Fielder_CoverBase(int base) {
  if (base < 1 || base > 4) return -1;
  FielderAiState& s = g_FielderAi;
  Vec3 bp = BasePoint(base);
  int winner = -1;
  float best = 100.0f;
  for (int f = 0; f < FIELDER_COUNT; f++) {
    int task = Actor_GetTask(f);
    if (task == TASK_DIVE || task == TASK_DIVE_UP || task == TASK_JUMP || task == TASK_DIVE_FORWARD ||
        task == TASK_DIVE_FORWARD_UP)
      continue;
    const FielderAssignment& a = s.assignments[f];
    float t;
    if (f == s.ballCarrier) {
      // A carrier bound for a spot within 10 units of the base serves as its cover. His value of
      // -2, like the receiver's -1 below, undercuts ordinary running times, so a free man does not
      // take the base from him.
      if (DistXZ(a.x, a.z, bp.x, bp.z) <= 10.0f) {
        winner = f;
        best = -2.0f;
      }
      continue;
    }
    // Candidates are men without a job, men on their way back, and men already covering a spot
    // within 15 units of this base on each axis. Cut-off men and back-ups stay on their jobs.
    if (a.kind == FIELDER_KIND_NONE || a.kind == FIELDER_KIND_RETURN) {
      t = Actor_TimeToReach(f, bp.x, bp.z);
      if (f == ACTOR_PITCHER) t += 0.5f;
    } else if (a.kind == FIELDER_KIND_COVER && std::fabs(a.x - bp.x) <= 15.0f &&
               std::fabs(a.z - bp.z) <= 15.0f) {
      if (f == s.throwReceiver) {
        winner = f;
        best = -1.0f;
        continue;
      }
      t = Actor_TimeToReach(f, bp.x, bp.z);
    } else {
      continue;
    }
    if (t < best) {
      best = t;
      winner = f;
    }
  }
  // The carrier and the receiver keep the spots they have; overwriting them would disturb the play
  // on the ball or the catch.
  if (winner >= 0 && winner != s.ballCarrier && winner != s.throwReceiver)
    Fielder_Assign(winner, bp.x, bp.z, FIELDER_KIND_COVER);
  // Others covering the same base are stopped so that two men do not crowd it. A man in a dive or
  // jump is left to finish it.
  for (int f = 0; f < FIELDER_COUNT; f++) {
    if (f == winner) continue;
    const FielderAssignment& a = s.assignments[f];
    if (a.kind == FIELDER_KIND_COVER && std::fabs(a.x - bp.x) <= 15.0f && std::fabs(a.z - bp.z) <= 15.0f) {
      int task = Actor_GetTask(f);
      if (task == TASK_DIVE || task == TASK_DIVE_UP || task == TASK_JUMP || task == TASK_DIVE_FORWARD ||
          task == TASK_DIVE_FORWARD_UP)
        continue;
      StopAt(f);
    }
  }
  return winner;
}
