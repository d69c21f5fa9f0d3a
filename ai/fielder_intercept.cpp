// Where a fielder can meet the ball: the ball's time to a ground point and
// the intercept solver that crosses the ball's ground line with four lines
// through the fielder.
#include <cmath>

#include "ai/fielder.h"
#include "ai/fielder_internal.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/ball_path.h"
#include "core/task_ids.h"
#include "league/player.h"

using namespace fielder;

namespace {

// Far along a line that the ball's path never crosses: the point is placed
// well ahead, where no fielder gets in time.
constexpr float kFarAlongLine = 3000.0f;
constexpr float kNoCrossing = 10000.0f;

// 1 when (x, z) lies ahead of (rx, rz) along the heading's sine and cosine.
int Ahead(float x, float z, float rx, float rz, float s, float c) {
  return (x - rx) * s >= 0.0f && (z - rz) * c >= 0.0f;
}

float ReactionExtra(int f) {
  float timer = g_FielderAi.playTimer;
  float extra = 0.0f;
  if (f == ACTOR_CATCHER) {
    if (timer < 1.3f) extra += 1.3f - timer;
  } else if (timer < 0.6f) {
    extra += 0.6f - timer;
  }
  if (Actor_GetTask(f) == TASK_PICK_UP) {
    const PlayerRecord* p = Player(f);
    if (p != nullptr && p->busyUntil > Now()) extra += p->busyUntil - Now();
  }
  return extra;
}

// A ball on its hop that would pass a point above a standing fielder's
// glove gets by him there: he meets it where the hop comes down instead.
void OverTheHop(float* px, float* pz, float* tb) {
  constexpr float kGloveTop = 7.0f;
  const BallState& b = g_Ball;
  if (!b.touchedGround || b.rolling || !(*tb > 0.0f)) return;
  float t = *tb;
  if (b.position.y + b.velocity.y * t - 16.1f * t * t <= kGloveTop) return;
  float down = (b.velocity.y + std::sqrt(std::fmax(0.0f, b.velocity.y * b.velocity.y + 2.0f * BALL_GRAVITY * b.position.y))) / BALL_GRAVITY;
  if (!(down > t)) return;
  *px = b.position.x + b.velocity.x * down;
  *pz = b.position.z + b.velocity.z * down;
  *tb = down;
}

// The first hop of a ball still in the air: it comes down at its landing
// point in the outfield and bounces up off the grass before it runs on. A point on the
// ground line that the hop passes above a standing fielder's glove gets it
// by him there as well: he charges to where it is still low on its way up
// when he gets there in time, else he meets it where the hop comes down.
void OverTheFirstHop(int f, float extra, float s, float c, float* px, float* pz, float* tb) {
  constexpr float kGloveTop = 7.0f;
  constexpr float kLowHop = 6.5f;
  const BallState& b = g_Ball;
  if (b.touchedGround || b.phase != BALL_IN_FLIGHT) return;
  float left = b.hangTimeLeft;
  if (!(left > 0.0f)) return;
  const Vec3& land = b.landingWind;
  float fall = b.velocity.y - BALL_GRAVITY * left;
  float across = std::sqrt(b.velocity.x * b.velocity.x + b.velocity.z * b.velocity.z);
  if (!(fall < 0.0f) || !(across > 1.0f)) return;
  // A ball that comes down on the infield is a grounder off its first
  // short hop, played as it comes once it is down.
  if (land.x > -3.0f && land.x < 140.0f && land.z > -3.0f && land.z < 140.0f) return;
  float e = b.outfieldBounce;
  float fr = b.outfieldFriction;
  // The bounce keeps about the surface's share of the fall (the flight
  // step's bounce takes off little more at the angles a batted ball comes
  // down at).
  float up = -fall * e;
  float cap = std::sqrt(std::fmax(0.0f, (BALL_MAX_BOUNCE_HEIGHT - b.radius) * 2.0f * BALL_GRAVITY));
  if (up > cap) up = cap;
  // It leaves the ground from as high as it sank into it on the last step.
  float from = std::fmin(-fall * Step(), 1.5f);
  float disc = up * up - 2.0f * BALL_GRAVITY * (kGloveTop - from);
  if (!(up > 3.0f) || !(disc > 0.0f)) return;
  float run = across * (1.0f - 0.05f * fr);
  float d = (*px - land.x) * s + (*pz - land.z) * c;
  if (!(d > 0.0f)) return;
  float t = d / run;
  if (from + up * t - 0.5f * BALL_GRAVITY * t * t <= kGloveTop) return;
  // He takes it rising while it is still well inside his glove's reach.
  float low = up * up - 2.0f * BALL_GRAVITY * std::fmax(0.0f, kLowHop - from);
  float rise = (up - std::sqrt(std::fmax(0.0f, low))) / BALL_GRAVITY;
  float fx = land.x + s * run * rise, fz = land.z + c * run * rise;
  if (Actor_TimeToReach(f, fx, fz) + extra <= left + rise) {
    *px = fx;
    *pz = fz;
    *tb = left + rise;
    return;
  }
  float down = (up + std::sqrt(up * up + 2.0f * BALL_GRAVITY * from)) / BALL_GRAVITY;
  *px = land.x + s * run * down;
  *pz = land.z + c * run * down;
  *tb = left + down;
}

int InOutfield(float x, float z) { return !(x > -3.0f && x < 140.0f && z > -3.0f && z < 140.0f); }

// The ball's path from now on: from where it comes down when it is still in
// flight, else from where it is. 0 points when there is no path to run in
// front of (a ball coming down on the infield, a throw, a ball at rest).
int PathAhead(BallPathPoint* out) {
  const BallState& b = g_Ball;
  if (b.badThrow || g_FielderAi.throwDone) return 0;
  if (b.phase != BALL_IN_FLIGHT && b.phase != BALL_LOOSE) return 0;
  Vec3 p = b.position, v = b.velocity;
  float t0 = 0.0f;
  if (!b.touchedGround) {
    if (b.phase != BALL_IN_FLIGHT || !(b.hangTimeLeft > 0.0f)) return 0;
    p = b.landingWind;
    if (!InOutfield(p.x, p.z)) return 0;
    t0 = b.hangTimeLeft;
    float across = std::sqrt(v.x * v.x + v.z * v.z);
    float fall = v.y - BALL_GRAVITY * t0;
    if (!(fall < 0.0f) || !(across > 1.0f)) return 0;
    v = BallPath_LandingVelocity(b.curveEndHeading, across, fall);
    p.y = b.radius + 0.01f;
  } else {
    if (!InOutfield(p.x, p.z)) return 0;
    if (b.rolling) {
      p.y = b.radius;
      v.y = 0.0f;
    }
  }
  if (!(v.x * v.x + v.z * v.z > BALL_STOP_SPEED_SQ)) return 0;
  return BallPath_Predict(p, v, t0, b.outfieldBounce, b.outfieldFriction, BALL_PATH_STEP, out, BALL_PATH_MAX);
}

void Answer(float* ox, float* oz, float* ot, int* orr, float x, float z, float t, int r) {
  if (ox) *ox = x;
  if (oz) *oz = z;
  if (ot) *ot = t;
  if (orr) *orr = r;
}

}  // namespace

float Fielder_BallTimeToPoint(float x, float z) {
  const BallState& b = g_Ball;
  float v = BallGroundSpeed();
  static HeadingTrig memo{};
  float s = 0.0f, c = 0.0f;
  SinCosClean(&memo, b.curveEndHeading, &s, &c);
  Vec3 ref = b.touchedGround ? b.position : b.landingWind;
  if (!Ahead(x, z, ref.x, ref.z, s, c)) return -10000.0f;
  float d = DistXZ(b.position.x, b.position.z, x, z);
  if (d <= 0.0f) return 0.0f;
  if (b.touchedGround && std::fabs(b.velocity.x) + std::fabs(b.velocity.z) <= 1.0f) return -10000.0f;
  // A ball with no ground speed never gets there along the ground.
  if (!(v > 0.001f)) return -10000.0f;
  if (b.rolling) return d / (0.45f * v);
  // A ball that has touched down only loses speed to its hops, so it needs
  // at least d / v to get there: a shortening with distance would make it
  // arrive faster than it travels (and at no time at all beyond 200 ft),
  // which sends fielders diving at balls they could run down.
  return d / v;
}

int Fielder_BetterIntercept(float timeA, int reachA, float timeB, int reachB) {
  if (reachA && !reachB) return 1;
  if (reachA != reachB) return 0;
  return timeA < timeB ? 1 : 0;
}

void Fielder_InterceptPoint(int f, float* outX, float* outZ, float* outTime, int* outReach) {
  const BallState& b = g_Ball;
  Vec3 bp = b.position;
  if (!ValidFielder(f)) {
    Answer(outX, outZ, outTime, outReach, bp.x, bp.z, kNoCandidate, 0);
    return;
  }
  const Vec3& v = b.velocity;
  if (b.badThrow || std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z) < 20.0f || g_FielderAi.throwDone) {
    float x = bp.x + 2.0f * Step() * v.x, z = bp.z + 2.0f * Step() * v.z;
    Answer(outX, outZ, outTime, outReach, x, z, Actor_TimeToReach(f, x, z), 1);
    return;
  }

  Vec3 ref = b.touchedGround ? bp : b.landingWind;
  static MathHeadingMemo velocityMemo{};
  float h = b.touchedGround ? Math_HeadingDegKept(&velocityMemo, Vec3{0.0f, 0.0f, 0.0f}, Vec3{v.x, 0.0f, v.z})
                            : b.curveEndHeading;
  static HeadingTrig memo{};
  float s = 0.0f, c = 0.0f;
  SinCosClean(&memo, h, &s, &c);
  Vec3 fp = Pos(f);
  float dx = fp.x - ref.x, dz = fp.z - ref.z;

  // Crossings of the ball's ground line with the lines through the fielder
  // parallel to x, parallel to z and along both diagonals. A line the ball
  // runs parallel to (heading 90 or 270 for the first, 0 or 180 for the
  // second) has no crossing: its candidate is put far ahead on the path.
  float cand[4][2];
  if (c == 0.0f) {
    cand[0][0] = kFarAlongLine * (s < 0.0f ? -1.0f : 1.0f);
    cand[0][1] = dz;
  } else {
    cand[0][0] = dz * (s / c);
    cand[0][1] = dz;
  }
  if (s == 0.0f) {
    cand[1][0] = dx;
    cand[1][1] = kFarAlongLine * (c < 0.0f ? -1.0f : 1.0f);
  } else {
    cand[1][0] = dx;
    cand[1][1] = dx * (c / s);
  }
  float sum = s + c, diff = c - s;
  if (std::fabs(sum) < 1e-6f) {
    cand[2][0] = cand[2][1] = kNoCrossing;
  } else {
    cand[2][0] = (dx + dz) * s / sum;
    cand[2][1] = (dx + dz) * c / sum;
  }
  if (std::fabs(diff) < 1e-6f) {
    cand[3][0] = cand[3][1] = kNoCrossing;
  } else {
    cand[3][0] = (dx - dz) * s / diff;
    cand[3][1] = (dx - dz) * c / diff;
  }

  float extra = ReactionExtra(f);
  int found = 0, have = 0;
  float bestValue = kNoCandidate, bestX = bp.x, bestZ = bp.z;
  for (int i = 0; i < 4; i++) {
    float px = cand[i][0] + ref.x, pz = cand[i][1] + ref.z;
    if (!b.touchedGround && !Ahead(px, pz, b.landingWind.x, b.landingWind.z, s, c)) continue;
    float tb = Fielder_BallTimeToPoint(px, pz);
    OverTheHop(&px, &pz, &tb);
    OverTheFirstHop(f, extra, s, c, &px, &pz, &tb);
    float tf = Actor_TimeToReach(f, px, pz) + extra;
    if (!(tf < 15.0f)) continue;  // also drops a time that is not a number
    if (!found) {
      if (tb < tf) {
        float late = tf - tb;
        if (late < bestValue) {
          bestValue = late;
          bestX = px;
          bestZ = pz;
          have = 1;
        }
      } else {
        float value = tb - (tb - tf) * 0.6666667f;
        if (value < 0.0f) value = 0.0f;
        bestValue = value;
        bestX = px;
        bestZ = pz;
        found = have = 1;
      }
    } else if (tb >= tf) {
      float value = tb - (tb - tf) * 0.6666667f;
      if (value < 0.0f) value = 0.0f;
      if (value < bestValue) {
        bestValue = value;
        bestX = px;
        bestZ = pz;
      }
    }
  }

  if (!have) {
    Answer(outX, outZ, outTime, outReach, bp.x, bp.z, kNoCandidate, 0);
    return;
  }
  if (std::fabs(fp.x - bestX) <= 1.0f && std::fabs(fp.z - bestZ) <= 1.0f) {
    Answer(outX, outZ, outTime, outReach, bp.x, bp.z, 0.5f * Actor_TimeToReach(f, bp.x, bp.z), 1);
    return;
  }
  Answer(outX, outZ, outTime, outReach, bestX, bestZ, bestValue, found);
}

int Fielder_PathIntercept(int f, int keep, float keepX, float keepZ, float* x, float* z, float* time) {
  // Within the glove's reach with a little to spare, and a step of spare
  // time for the line he runs.
  constexpr float kGloveTop = 6.5f;
  constexpr float kSpare = 0.1f;
  if (!ValidFielder(f)) return 0;
  static BallPathPoint path[BALL_PATH_MAX];
  int n = PathAhead(path);
  if (n <= 0) return 0;
  float extra = ReactionExtra(f) + kSpare;
  float R = CatchRadius();
  if (keep) {
    float tf = Actor_TimeToReach(f, keepX, keepZ) + extra;
    for (int k = 0; k < n; k++) {
      const BallPathPoint& q = path[k];
      if (q.y > kGloveTop || DistXZ(q.x, q.z, keepX, keepZ) > 0.5f * R) continue;
      if (tf > q.t) continue;
      Answer(x, z, time, nullptr, keepX, keepZ, q.t, 1);
      return 1;
    }
  }
  for (int k = 0; k < n; k++) {
    const BallPathPoint& q = path[k];
    if (q.y > kGloveTop) continue;
    if (Actor_TimeToReach(f, q.x, q.z) + extra > q.t) continue;
    Answer(x, z, time, nullptr, q.x, q.z, q.t, 1);
    return 1;
  }
  return 0;
}
