#include "core/target.h"

#include <cmath>

#include "ai/defense.h"
#include "ai/fielder.h"
#include "audio/api/sound.h"
#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/ball_path.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/tuning.h"
#include "platform/debug.h"

LaunchSummary g_Launch = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

namespace {

constexpr float kSmallestTime = 0.1f;  // stands in for a time of 0 or less
// The share of a fielder's straight run that a ground ball's path leaves
// him: he meets the ball on one of his lines, not square across.
constexpr float kGroundOutRunShare = 0.6f;

struct Spot {
  float x, z;
};

// The infield spots the targeting aims between (fixed, not the alignment).
constexpr Spot kFirstBase = {8.0f, 95.0f};
constexpr Spot kSecondBase = {70.0f, 110.0f};
constexpr Spot kThirdBase = {95.0f, 15.0f};
constexpr Spot kShortstop = {110.0f, 70.0f};
constexpr Spot kPitcher = {42.78f, 42.78f};
constexpr Spot kCatcher = {0.0f, 0.0f};

enum { OF_LEFT = 0, OF_CENTRE = 1, OF_RIGHT = 2 };

float U() { return static_cast<float>(Random_Uniform(RANDOM_GAME)); }

float SinD(float deg) { return static_cast<float>(std::sin(deg * MATH_PI_DOUBLE / 180.0)); }
float CosD(float deg) { return static_cast<float>(std::cos(deg * MATH_PI_DOUBLE / 180.0)); }

float HeadingOf(float x, float z) {
  return static_cast<float>(std::atan2(static_cast<double>(x), static_cast<double>(z)) * 180.0 / MATH_PI_DOUBLE);
}
float HeadingOf(Spot s) { return HeadingOf(s.x, s.z); }
float Length(Spot s) { return std::hypot(s.x, s.z); }
float Distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The point at distance r from the spot along the heading b.
Spot Offset(Spot s, float r, float b) { return {s.x + r * SinD(b), s.z + r * CosD(b)}; }
Spot GroundPoint(float d, float heading) { return {d * SinD(heading), d * CosD(heading)}; }

float ClampF(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Seconds until a ball leaving height y0 with vertical speed vy comes down.
float FallTime(float y0, float vy) {
  float radicand = 64.4f * y0 + vy * vy;
  return (std::sqrt(radicand > 0.0f ? radicand : 0.0f) + vy) / BALL_GRAVITY;
}

// The fielding side's tuning record (0 home, 1 visitors).
const TuningRecord& FieldingTuning() {
  int side = (g_Game != nullptr && g_Game->battingSide == 0) ? 1 : 0;
  return g_Tuning[side];
}
float FielderSpeed() {
  const TuningRecord& t = FieldingTuning();
  return (t.computerSlowestFielderSpeed + t.computerFastestFielderSpeed) * 0.5f;
}
float CatchRadius() { return FieldingTuning().catchRadius; }

const PlayerRecord* CurrentBatter() {
  if (g_Game == nullptr) return nullptr;
  const TeamGame* t = g_Game->battingTeam;
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot >= 9) return nullptr;
  return t->lineup[t->battingSlot].player;
}

// The fielder slots a ground out is aimed at (position number minus one).
enum { kSlotPitcher = 0, kSlotFirstBaseman = 2, kSlotSecondBaseman = 3, kSlotThirdBaseman = 4, kSlotShortstop = 5 };

Spot FixedSpot(int slot) {
  switch (slot) {
    case kSlotPitcher: return kPitcher;
    case kSlotFirstBaseman: return kFirstBase;
    case kSlotSecondBaseman: return kSecondBase;
    case kSlotThirdBaseman: return kThirdBase;
    default: return kShortstop;
  }
}

Spot Outfielder(int which) {
  Spot s = {0.0f, 0.0f};
  Defense_GetOutfieldReturnSpot(which, &s.x, &s.z);
  return s;
}

// Where the fielder stands at contact: his actor when a player holds the
// slot (the alignment, a charge or a hold moves him off the fixed spot),
// else the fixed spot (an outfielder's alignment spot).
Spot FielderStands(int slot) {
  const Vec3* p = Actor_GetPos(slot);
  if (Actor_GetPlayer(slot) == nullptr || p == nullptr || !std::isfinite(p->x) || !std::isfinite(p->z)) {
    return slot >= 6 ? Outfielder(slot - 6) : FixedSpot(slot);
  }
  return {p->x, p->z};
}

// The fielder in the slot: his own run speed and his own reaction wait (the
// fielder AI's 0.6 s, longer for a poorer range rating). Without a player
// the average fielder with the plain wait.
float SlotSpeed(int slot) {
  float s = Actor_GetPlayer(slot) != nullptr ? Actor_GetRunSpeed(slot) : 0.0f;
  return std::isfinite(s) && s > 0.0f ? s : FielderSpeed();
}
float SlotWait(int slot) {
  float wait = 0.6f;
  const PlayerRecord* p = Actor_GetPlayer(slot);
  if (p == nullptr) return wait;
  float range = ClampF(std::isfinite(p->gameDefense[0]) ? p->gameDefense[0] : 0.0f, 0.0f, 10.0f);
  return wait * ((10.0f - range) * 0.05f + 1.0f);
}

// How far across the fielder in the slot gets in the given time, plus the
// catch radius.
float GroundOutReach(int slot, float time) {
  float run = time - SlotWait(slot);
  return (run > 0.0f ? run : 0.0f) * SlotSpeed(slot) * kGroundOutRunShare + CatchRadius();
}

// The fielder slot of an outfielder (left, centre, right).
int OutfieldSlot(int which) { return 6 + which; }

// 1 when no fielder but the catcher gets to a ball that comes down at P
// after T seconds: each from where he stands, at his own speed after his
// own reaction, with the catch radius and a step to spare. He can glove it
// anywhere on its last stretch below his reach, which begins short of P.
int NoneCatchesInAir(Spot P, float T) {
  constexpr float kSpareFeet = 8.0f;
  constexpr float kReachTop = 8.0f;  // a jump's glove
  // The ball comes down from kReachTop in about kReachTop / (16.1 T) s.
  float last = T > 0.0f ? kReachTop / (16.1f * T) : 0.0f;
  if (last > T) last = T;
  float back = 1.0f - last / T;
  Spot Q = {P.x * back, P.z * back};
  for (int slot = 0; slot <= 8; ++slot) {
    if (slot == 1) continue;
    Spot at = FielderStands(slot);
    float run = T - SlotWait(slot);
    float reach = (run > 0.0f ? run : 0.0f) * SlotSpeed(slot) + CatchRadius() + kSpareFeet;
    if (Distance(P, at) <= reach) return 0;
    run -= last;
    reach = (run > 0.0f ? run : 0.0f) * SlotSpeed(slot) + CatchRadius() + kSpareFeet;
    if (Distance(Q, at) <= reach) return 0;
  }
  return 1;
}

// 1 when the outfielder cuts off, on the ground, a single that comes down at
// P after T seconds on heading a. The flight bends the ball away from centre
// field, so that it comes down and runs on along a - bend, at about its
// flight speed; its first hop off the grass can rise over his glove. He
// cuts it off when, from his spot, after his own reaction and with
// a step to spare for the line he runs, he gets to a point of its hops and
// roll where it is within his glove's height before it does: the point the
// fielder AI sends him to. A ball that gets by him runs on to the wall, and
// the batter to second.
int OutfielderCutsOff(int which, Spot P, float a, float T) {
  constexpr float kSpare = 0.15f;
  constexpr float kGloveTop = 6.5f;
  static BallPathPoint path[BALL_PATH_MAX];
  if (!(T > 0.0f)) return 0;
  int slot = OutfieldSlot(which);
  Spot F = Outfielder(which);
  float e = a - Ball_CurveBend(a, T);
  float q = Length(P) / T;
  // Aimed at the ground after T seconds, the ball comes down at
  // 16.1 T + y0 / T.
  float fall = -(16.1f * T + g_Ball.position.y / T);
  Vec3 land = {P.x, g_Ball.radius + 0.01f, P.z};
  int n = BallPath_Predict(land, BallPath_LandingVelocity(e, q, fall), T, g_Ball.outfieldBounce,
                           g_Ball.outfieldFriction, BALL_PATH_STEP, path, BALL_PATH_MAX);
  float wait = SlotWait(slot) + kSpare, speed = SlotSpeed(slot);
  for (int k = 0; k < n; ++k) {
    if (path[k].y > kGloveTop) continue;
    if (wait + Distance(F, Spot{path[k].x, path[k].z}) / speed <= path[k].t) return 1;
  }
  return 0;
}

// A point the ball can land on: inside the walls and fair.
int OnField(Spot p) {
  return Ballpark_WallIntersect(p.x, 0.0f, p.z) != 0 && p.x >= 0.0f && p.z >= 0.0f;
}

// The spray spread: the heading wobbles around a by up to 10 degrees, less
// near the lines so that a planned fair ball stays fair.
float SpraySpread(float a) {
  float s;
  if (a < 0.0f || a > 225.0f) {
    a = 0.0f;
    s = 0.0f;
  } else if (a > 90.0f) {
    a = 90.0f;
    s = 0.0f;
  } else if (a <= 10.0f) {
    s = a;
  } else if (a >= 80.0f) {
    s = 90.0f - a;
  } else {
    s = 10.0f;
  }
  return a + (2.0f * U() - 1.0f) * s;
}

void Launch(Spot p, float height, float time) {
  Target_SolveLaunch(p.x, height, p.z, time, &g_Ball.velocity);
}

// Where the ball just launched comes down, as its flight flies it: after
// its hang time, carried by the wind; its flight speed and heading, and the
// bend the flight gives that heading (none for a ball that comes down foul,
// which flies straight).
struct LaunchLanding {
  float hang, heading, bend, speed;
  Vec3 point;
};

int LandingOfLaunch(LaunchLanding* out) {
  const Vec3& p = g_Ball.position;
  const Vec3& v = g_Ball.velocity;
  out->hang = FallTime(p.y, v.y);
  if (!(out->hang > 0.0f)) return 0;
  out->heading = HeadingOf(v.x, v.z);
  out->speed = std::hypot(v.x, v.z);
  out->point = {p.x + (v.x + g_Park.driftX) * out->hang, 0.0f, p.z + (v.z + g_Park.driftZ) * out->hang};
  out->bend = out->point.x < 0.0f || out->point.z < 0.0f ? 0.0f : Ball_CurveBend(out->heading, out->hang);
  return 1;
}

// Where the ball just launched meets the wall line, flown as the ball's
// flight flies it: from where it was hit (in front of the plate, not at
// it), one straight step, then bent toward centre field and back over its
// hang time, carried by the wind, in steps of the game clock. 1 with the
// ball's height and the wall's there and its distance from the plate; 0
// when it comes down first.
int PathAtWall(float* ballHeight, float* wallHeight, float* distance) {
  float step = g_Clock.frameStep > 0.0f && g_Clock.frameStep < 0.2f ? g_Clock.frameStep : 1.0f / 30.0f;
  Vec3 p = g_Ball.position;
  Vec3 v = g_Ball.velocity;
  LaunchLanding l;
  if (!LandingOfLaunch(&l)) return 0;
  float hang = l.hang, h0 = l.heading, bend = l.bend, speed = l.speed;
  float vy = v.y;
  for (float t = 0.0f; t < hang + step; t += step) {
    Vec3 next = p;
    if (t > 0.0f) {
      float h = h0 + bend - 2.0f * bend * t / hang;
      next.x += (speed * SinD(h) + g_Park.driftX) * step;
      next.z += (speed * CosD(h) + g_Park.driftZ) * step;
    } else {
      next.x += v.x * step;
      next.z += v.z * step;
    }
    next.y += vy * step - 16.1f * step * step;
    vy -= BALL_GRAVITY * step;
    if (next.y < 0.0f) return 0;
    if (Ballpark_WallIntersect(next.x, 0.0f, next.z) == 0) {
      Vec3 fence = {0.0f, 0.0f, 0.0f};
      Ballpark_FencePoint(HeadingOf(next.x, next.z), &fence);
      // The height where the step crossed the fence distance.
      float r0 = std::hypot(p.x, p.z), r1 = std::hypot(next.x, next.z), rf = std::hypot(fence.x, fence.z);
      float share = r1 > r0 ? ClampF((rf - r0) / (r1 - r0), 0.0f, 1.0f) : 1.0f;
      *ballHeight = p.y + (next.y - p.y) * share;
      *wallHeight = fence.y;
      *distance = r0 + (r1 - r0) * share;
      return 1;
    }
    p = next;
  }
  return 0;
}

// The solver of Target_SolveLaunch; againstWind 0 leaves the wind's drift in
// the ball's own velocity (see LaunchOnGround).
void SolveLaunch(float x, float height, float z, float time, int againstWind, Vec3* out) {
  if (!(time > 0.0f)) time = kSmallestTime;  // also not a number
  Vec3 v;
  float y0 = g_Ball.position.y;
  float wx = againstWind ? g_Park.driftX : 0.0f, wz = againstWind ? g_Park.driftZ : 0.0f;
  v.x = x / time - wx;
  v.z = z / time - wz;
  v.y = 16.1f * time + (height - y0) / time;
  if (out != nullptr) *out = v;

  float t = FallTime(y0, v.y);
  g_Launch.heading = HeadingOf(v.x, v.z);
  g_Launch.speed = std::hypot(v.x, v.z);
  g_Launch.hangTime = t;
  g_Launch.landingX = t * v.x + t * g_Park.driftX;
  g_Launch.landingZ = t * v.z + t * g_Park.driftZ;
}

// The nearest first touch of a ground ball at ground speed q whose first
// hop stays below kHopTop. A ball driven into the ground close to the plate
// comes down steeply (it falls from the contact height in a few
// hundredths of a second) and bounces high off the infield, keeping nearly
// all its speed: such a hop carries over an infielder's glove at his depth.
float NearestFirstTouch(float q) {
  constexpr float kHopTop = 4.0f;
  float e = g_Ball.infieldBounce;
  float y0 = g_Ball.position.y;
  if (!(e > 0.0f) || !(y0 > 0.0f) || !(q > 0.0f)) return 0.0f;
  // The steepest fall that bounces no higher; aimed at the ground after T
  // seconds the ball comes down at 16.1 T + y0 / T.
  float fall = std::sqrt(2.0f * BALL_GRAVITY * kHopTop) / e;
  float disc = fall * fall - 64.4f * y0;
  float T = disc > 0.0f ? (fall - std::sqrt(disc)) / BALL_GRAVITY : std::sqrt(y0 / 16.1f);
  return q * T;
}

// A ball on the ground: first touch at distance L on the heading, at ground
// speed q. Once down it runs on along its own velocity, where the wind no
// longer carries it, so the launch keeps the heading and lets the wind move
// only the touch-down (by its drift over the short flight, a foot or two).
// Taking the drift off the velocity instead would turn the whole roll by
// several degrees in a stiff wind, past the fielder it was aimed at or
// into him.
void LaunchOnGround(float heading, float L, float q) {
  SolveLaunch(L * SinD(heading), 0.0f, L * CosD(heading), L / q, 0, &g_Ball.velocity);
}

// The ground launch of the hits through the infield: first touch at 10-80
// ft, at a speed that reaches depth D in about t0.
void GroundThroughGap(float a, float D, float t0) {
  float q = D / t0 * (1.0f + 0.15f * U());
  float L = 10.0f + 70.0f * U();
  LaunchOnGround(a, L, q);
}

float SaneHeading(float a) { return std::isfinite(a) ? a : 45.0f; }

// The spread added to a reflected foul heading can carry it back across a
// foul line; a foul stays a foul: at least a degree outside the line it
// leaves by.
float KeepFoul(float h) {
  if (h >= 225.0f) return h > 359.0f ? 359.0f : h;
  return h < 91.0f ? 91.0f : h;
}

}  // namespace

float Target_FoulReflect(float a) {
  if (a >= 0.0f && a <= 10.0f) return a + 350.0f;
  if (a >= 80.0f && a <= 90.0f) return a + 10.0f;
  if (a > 10.0f && a < 80.0f) return a + 180.0f;
  return a;
}

float Target_LongestFly() {
  float p = 0.08f;
  const PlayerRecord* b = CurrentBatter();
  if (b != nullptr) {
    p = b->slgVsHand[0] + b->slgVsHand[1] - b->batVsHand[0] - b->batVsHand[1];
    if (!std::isfinite(p)) p = 0.08f;
  }
  p = ClampF(p, 0.08f, 0.36f);
  return 400.0f + (p - 0.08f) / 0.28f * 140.0f;
}

void Target_SolveLaunch(float x, float height, float z, float time, Vec3* out) {
  // The wind carries the ball by the park's drift for as long as it flies;
  // the launch takes that off, so the ball still comes to the point aimed at.
  SolveLaunch(x, height, z, time, 1, out);
}

void Target_LaunchBySpeed(float speed, float heading, float elevation, Vec3* out) {
  Vec3 v;
  float h = speed * CosD(elevation);
  v.y = speed * SinD(elevation);
  v.x = h * SinD(heading);
  v.z = h * CosD(heading);
  if (out != nullptr) *out = v;

  float y0 = g_Ball.position.y;
  float t = FallTime(y0, v.y);
  float driftTime = 2.0f * v.y / BALL_GRAVITY;
  g_Launch.heading = HeadingOf(v.x, v.z);
  g_Launch.speed = std::hypot(v.x, v.z);
  g_Launch.hangTime = t;
  g_Launch.landingX = g_Ball.position.x + t * v.x + g_Park.driftX * driftTime;
  g_Launch.landingZ = g_Ball.position.z + t * v.z + g_Park.driftZ * driftTime;
}

void Target_GetLaunch(float* hangTime, float* landingX, float* landingZ) {
  if (hangTime != nullptr) *hangTime = g_Launch.hangTime;
  if (landingX != nullptr) *landingX = g_Launch.landingX;
  if (landingZ != nullptr) *landingZ = g_Launch.landingZ;
}

int Target_IsInfieldFly() {
  int play = Fielder_GetPlayResult();
  if (play != TARGET_RESULT_FLY_OUT && play != TARGET_RESULT_POP_OUT) return 0;
  if (!(g_Launch.hangTime > 2.5f)) return 0;
  float x = g_Launch.landingX;
  float z = g_Launch.landingZ;
  return x >= 0.0f && x < 110.0f && z >= 0.0f && z < 110.0f ? 1 : 0;
}

int Target_BatSoundSample(float speed) {
  if (speed < 50.0f) return SOUND_GAME_BAT_BELOW_50;
  if (speed < 70.0f) return SOUND_GAME_BAT_BELOW_70;
  if (speed < 85.0f) return SOUND_GAME_BAT_BELOW_85;
  if (speed < 100.0f) return SOUND_GAME_BAT_BELOW_100;
  if (speed < 115.0f) return SOUND_GAME_BAT_BELOW_115;
  if (speed < 130.0f) return SOUND_GAME_BAT_BELOW_130;
  return SOUND_GAME_BAT_HARDEST;  // also a speed that is not a number
}

void Target_FlyOut(float a) {
  a = SaneHeading(a);
  float T = 2.5f + 4.0f * U();
  a = SpraySpread(a);

  Spot F;
  if (U() < 0.05f) {
    F = kCatcher;
  } else if (U() < 0.15f) {
    if (a > 75.0f) F = kThirdBase;
    else if (a < 10.0f) F = kFirstBase;
    else if (a > 45.0f) F = kShortstop;
    else F = kSecondBase;
  } else {
    if (a > 68.0f) F = Outfielder(OF_LEFT);
    else if (a < 22.0f) F = Outfielder(OF_RIGHT);
    else F = Outfielder(OF_CENTRE);
  }

  float R = FielderSpeed() * (T - 0.6f) * 0.75f + CatchRadius();
  float hF = HeadingOf(F);
  float lengthF = Length(F);
  float M = Target_LongestFly();

  float h = a;
  for (int round = 0; round < 10; ++round) {
    float d = lengthF - R + 2.0f * U() * (R - 15.0f);
    Spot P = GroundPoint(d, h);
    if (OnField(P) && Distance(P, F) <= R && d <= M) {
      Launch(P, 0.0f, T);
      return;
    }
    h += (hF - a) * 0.1f;
  }
  Debug_Print("\nERROR: Target_FlyOut unable to find good angle\n");
  Launch(F, 0.0f, T);
}

void Target_GroundOut(float a) {
  a = SaneHeading(a);
  float u0 = U();

  Spot F;
  int slot;
  if (a < 0.0f || a > 225.0f) {
    slot = kSlotFirstBaseman;
    a = 0.0f;
  } else if (a > 90.0f) {
    slot = kSlotThirdBaseman;
    a = 90.0f;
  } else if (a > 40.0f && a < 50.0f && U() < 0.3f) {
    slot = kSlotPitcher;
  } else if (a > 75.0f) {
    slot = kSlotThirdBaseman;
  } else if (a >= 45.0f) {
    slot = kSlotShortstop;
  } else if (a >= 10.0f) {
    slot = kSlotSecondBaseman;
  } else {
    slot = kSlotFirstBaseman;
  }
  F = FielderStands(slot);
  // The ball reaches the fielder's depth in u0 + 1 s; he has that time less
  // his own reaction to get across, at his own speed.
  float R = GroundOutReach(slot, u0 + 1.0f);

  float hF = HeadingOf(F);
  float lengthF = Length(F);
  float M = Target_LongestFly();

  float h = a;
  float tried = a;
  int found = 0;
  for (int round = 0; round < 10 && !found; ++round) {
    float d = lengthF - R + 2.0f * U() * R;
    Spot P = GroundPoint(d, h);
    tried = h;
    if (OnField(P) && Distance(P, F) <= R && d <= M) {
      found = 1;
    } else {
      h += (hF - a) * 0.1f;
    }
  }
  if (!found) Debug_Print("\nERROR: Target_GroundOut unable to find good angle\n");

  // The ball reaches the fielder's depth in one to two seconds.
  float L = 5.0f + 35.0f * U();
  float q = lengthF / (u0 + 1.0f);
  if (!(q > 0.0f)) q = 1.0f;  // a fielder standing at the plate
  // Not so near that its first hop carries over his glove.
  L = ClampF(NearestFirstTouch(q), L, 40.0f);
  LaunchOnGround(tried, L, q);
}

namespace {

// The height to aim a home run at over the fence point P, reached after T
// seconds: H, raised when the bent flight would not clear the wall where
// it really crosses the wall line. The flight bends the ball toward the
// line it is nearer, so it bows out toward centre field and meets the wall
// line elsewhere, often later (where the wall stands deeper) and so lower;
// it must clear the wall there by more than its fall over one step, as the
// wall test sees it only where each step ends.
float HomeRunHeight(Spot P, float H, float T) {
  constexpr float kClearance = 4.5f;
  constexpr float kStep = 1.0f / 60.0f;
  float y0 = g_Ball.position.y;
  float h0 = HeadingOf(P);
  float bend = Ball_CurveBend(h0, T);
  float speed = Length(P) / T;
  Spot at = {0.0f, 0.0f};
  for (float t = kStep; t < 2.0f * T; t += kStep) {
    float h = h0 + bend - 2.0f * bend * (t - kStep) / T;
    Spot next = {at.x + speed * SinD(h) * kStep, at.z + speed * CosD(h) * kStep};
    if (Ballpark_WallIntersect(next.x, 0.0f, next.z) == 0) {
      Vec3 there = {0.0f, 0.0f, 0.0f};
      Ballpark_FencePoint(HeadingOf(next), &there);
      float need = there.y + kClearance;
      // The launch of Target_SolveLaunch passes height H at time T; at t
      // it is y0 + (16.1 T + (H - y0) / T) t - 16.1 t^2.
      float least = y0 + (need - y0 + 16.1f * t * t - 16.1f * T * t) * T / t;
      return H > least ? H : least;
    }
    at = next;
  }
  return H;
}

}  // namespace

void Target_HomeRun(float a) {
  a = SaneHeading(a);
  float T = 3.0f + 3.0f * U();
  float h = SpraySpread(a);
  float M = Target_LongestFly();

  float heading = h;
  int found = 0;
  for (int i = 0; i < 10 && !found; ++i) {
    heading = a >= 45.0f ? Math_MinF(h + 3.0f * i, 90.0f) : Math_MaxF(h - 3.0f * i, 0.0f);
    if (Ballpark_FenceDistance(heading) < M) found = 1;
  }
  if (!found) {
    Launch(GroundPoint(M + 20.0f * (U() - 0.5f), heading), 0.0f, T);
    return;
  }

  Vec3 fence = {0.0f, 0.0f, 0.0f};
  Ballpark_FencePoint(heading, &fence);
  float wall = fence.y;
  float E = 30.0f;
  const PlayerRecord* b = CurrentBatter();
  if (b != nullptr) E = b->battingProfile[5] * b->battingProfile[1] / 300.0f + 30.0f;
  float H = wall + 1.0f < E ? wall + U() * (E - wall - 1.0f) : wall + 10.0f * U();
  Launch({fence.x, fence.z}, HomeRunHeight({fence.x, fence.z}, H, T), T);
}

void TARGET_POPOUT(float a) {
  a = SaneHeading(a);
  float T = 3.0f + 3.0f * U();
  a = std::fmod(a + 140.0f * U() - 70.0f, 360.0f);
  if (a < 0.0f) a += 360.0f;
  a = Target_FoulReflect(a);
  float s;
  if (a <= 100.0f) s = a - 90.0f;
  else if (a < 350.0f) s = 10.0f;
  else s = 360.0f - a;
  float h = a + (2.0f * U() - 1.0f) * s;
  float d = U() * Ballpark_FenceDistance(h);
  float M = Target_LongestFly();
  if (d > M) d = M - 10.0f * U();
  Launch(GroundPoint(d, h), 0.0f, T);
  // An out comes down inside the walls: hit from in front of the plate and
  // bent on its way, a pop-up drawn to the foot of the wall would carry over
  // it, and one drawn toward the stands in foul ground (where the fence
  // distance may read as no wall at all) would fly into them. It is pulled
  // in short of where it would meet the wall until it stays inside.
  constexpr float kPullIn = 5.0f;
  float y = 0.0f, top = 0.0f, at = 0.0f;
  for (int round = 0; round < 8 && PathAtWall(&y, &top, &at); ++round) {
    float shorter = Math_MinF(d - kPullIn, at - kPullIn);
    if (!(shorter > 0.0f)) break;
    d = shorter;
    Launch(GroundPoint(d, h), 0.0f, T);
  }
}

void TARGET_FOULFLY(float a) {
  a = SaneHeading(a);
  float T = 2.5f + 3.0f * U();
  if (a < 0.0f) a += 360.0f;
  float h = KeepFoul(Target_FoulReflect(a) + 10.0f * U() - 5.0f);
  float M = Target_LongestFly();
  for (int i = 0; i < 10; ++i) {
    float hi = h >= 225.0f ? h - 3.0f * i : h + 3.0f * i;
    float d = Ballpark_FenceDistance(hi) + 80.0f * U() + 1.0f;
    if (d < M) {
      Launch(GroundPoint(d, hi), 0.0f, T);
      return;
    }
  }
  Launch(GroundPoint(M - 30.0f * U(), h), 0.0f, T);
}

void TARGET_SINGLEGROUND(float a) {
  a = SaneHeading(a);
  float t0 = 1.0f + 0.3f * U();
  float v = FielderSpeed();
  float c = CatchRadius();

  int gap;
  if (a < HeadingOf(kFirstBase)) gap = 0;
  else if (a < HeadingOf(kSecondBase)) gap = 1;
  else if (a < HeadingOf(kShortstop)) gap = 2;
  else if (a < HeadingOf(kThirdBase)) gap = 3;
  else gap = 4;

  if (gap == 0 || gap == 4) t0 *= 0.9f;  // down the lines the ball must be quicker
  // Up the middle the ball passes the mound: it must be by the pitcher
  // before he is out of his delivery and can react.
  if (gap == 2) t0 *= 0.75f;
  float R = 2.0f * c + (t0 - 0.6f) * v;

  float lower = 0.0f, upper = 0.0f, D = 1.0f;
  switch (gap) {
    case 0: {
      Spot rf = Outfielder(OF_RIGHT);
      D = Length(kFirstBase);
      float R1 = v * (Length(rf) * t0 / D - 0.6f) + c;
      lower = Math_MaxF(HeadingOf(Offset(rf, R1, 270.0f)), 0.0f);
      upper = Math_MinF(HeadingOf(Offset(kFirstBase, R, 270.0f)), 90.0f);
      break;
    }
    case 1:
      lower = HeadingOf(Offset(kFirstBase, R, 90.0f));
      upper = HeadingOf(Offset(kSecondBase, R, 315.0f));
      D = Length(kSecondBase);
      break;
    case 2:
      lower = HeadingOf(Offset(kSecondBase, R, 135.0f));
      upper = HeadingOf(Offset(kShortstop, R, 315.0f));
      D = Length(kShortstop);
      break;
    case 3:
      lower = HeadingOf(Offset(kShortstop, R, 135.0f));
      upper = HeadingOf(Offset(kThirdBase, R, 0.0f));
      D = Length(kThirdBase);
      break;
    default: {
      Spot lf = Outfielder(OF_LEFT);
      D = Length(kThirdBase);
      float R1 = v * (Length(lf) * t0 / D - 0.6f) + c;
      lower = Math_MaxF(HeadingOf(Offset(lf, R1, 180.0f)), 0.0f);
      upper = Math_MinF(HeadingOf(kThirdBase.x + R * CosD(180.0f), kThirdBase.z + R * SinD(180.0f)),
                        90.0f);
      break;
    }
  }

  if (!(upper > lower)) {
    Debug_Print("\nTARGET_SINGLEGROUND(): UNABLE TO GET THROUGH ANGLE %.0f\n", a);
    TARGET_SINGLEAIR(a);
    return;
  }
  GroundThroughGap(ClampF(a, lower, upper), D, t0);
}

void TARGET_DOUBLEGROUND(float a) {
  a = SaneHeading(a);
  float t0 = 0.6f + 0.4f * U();
  float v = FielderSpeed();
  float c = CatchRadius();
  float R = (t0 - 0.6f) * v + c + 8.0f;

  float lower, upper, D;
  if (a >= 45.0f) {  // down the left-field line
    Spot lf = Outfielder(OF_LEFT);
    D = Length(kThirdBase);
    float R1 = v * (Length(lf) * t0 / D - 0.6f) + c;
    lower = Math_MaxF(HeadingOf(Offset(kThirdBase, R, 180.0f)), HeadingOf(Offset(lf, R1, 180.0f)));
    upper = 90.0f;
  } else {  // down the right-field line
    Spot rf = Outfielder(OF_RIGHT);
    D = Length(kFirstBase);
    float R1 = v * (Length(rf) * t0 / D - 0.6f) + c;
    upper = Math_MinF(HeadingOf(Offset(kFirstBase, R, 270.0f)),
                      HeadingOf(rf.x + R1 * CosD(270.0f), rf.z + R1 * SinD(270.0f)));
    lower = 0.0f;
  }

  if (!(upper > lower)) {
    Debug_Print("\nTARGET_DOUBLEGROUND(): UNABLE TO GET THROUGH ANGLE %.0f\n", a);
    TARGET_DOUBLEAIR(a);
    return;
  }
  GroundThroughGap(ClampF(a, lower, upper), D, t0);
}

namespace {

// The single's landing point found by search rather than by the draws.
int SingleInTheGap(int which, float a, float middle, float T) {
  float deepest = Length(Outfielder(which));
  float toward = Length(Outfielder(which)) > 0.0f ? HeadingOf(Outfielder(which)) : middle;
  for (float t = T; t >= 1.2f; t -= 0.2f) {
    // From the heading reached toward the outfielder: the first heading he
    // cuts the ball off on makes him run for it.
    for (int k = 0; k <= 10; ++k) {
      float h = a + (toward - a) * 0.1f * static_cast<float>(k);
      for (float d = 120.0f; d <= deepest; d += 5.0f) {
        Spot P = GroundPoint(d, h);
        if (OnField(P) && NoneCatchesInAir(P, t) && OutfielderCutsOff(which, P, h, t)) {
          Launch(P, 0.0f, t);
          return 1;
        }
      }
    }
  }
  return 0;
}

}  // namespace

void TARGET_SINGLEAIR(float a) {
  a = SaneHeading(a);
  Spot in1, in2;
  int which;
  float b1, b2, lower, upper;
  if (a < 30.0f || a > 225.0f) {
    if (a < 0.0f || a > 225.0f) a = 0.0f;
    which = OF_RIGHT;
    in1 = kSecondBase;
    in2 = kFirstBase;
    b1 = 135.0f;
    b2 = 270.0f;
    lower = 0.0f;
    upper = 30.0f;
  } else if (a <= 60.0f) {
    which = OF_CENTRE;
    in1 = kSecondBase;
    in2 = kShortstop;
    b1 = 135.0f;
    b2 = 315.0f;
    lower = 30.0f;
    upper = 60.0f;
  } else {
    if (a > 90.0f) a = 90.0f;
    which = OF_LEFT;
    in1 = kThirdBase;
    in2 = kShortstop;
    b1 = 180.0f;
    b2 = 315.0f;
    lower = 60.0f;
    upper = 90.0f;
  }

  Spot of = Outfielder(which);
  float T = 1.7f + 0.9f * U();
  float v = FielderSpeed();
  float clear = (T - 0.6f) * v + CatchRadius() + 8.0f;
  float lengthOF = Length(of);
  float headingOF = HeadingOf(of);
  for (int round = 0; round < 10; ++round) {
    float d = 130.0f + (lengthOF - 130.0f) * U();
    float r = (lengthOF * T / d - 0.6f) * v;
    lower = Math_MaxF(lower, HeadingOf(Offset(of, r, b2)) + 1.0f);
    upper = Math_MinF(upper, HeadingOf(Offset(of, r, b1)) - 1.0f);
    a = Math_MinF(Math_MaxF(a, lower), upper);
    Spot P = GroundPoint(d, a);
    if (OnField(P) && Distance(P, of) > clear && Distance(P, in1) > clear && Distance(P, in2) > clear &&
        NoneCatchesInAir(P, T)) {
      if (OutfielderCutsOff(which, P, a, T)) {
        Launch(P, 0.0f, T);
        return;
      }
      // Out of his reach on the ground: a little more toward him.
      a += (headingOF - a) * 0.15f;
    }
  }
  // The draws found no point: the gap is searched from the infield out, from
  // the heading reached toward the outfielder, with a shorter hang each time
  // round (a lower liner gives every fielder less time).
  if (SingleInTheGap(which, a, (lower + upper) * 0.5f, T)) return;
  Debug_Print("ERROR: Unable to find landing point on angle %.0f in SingleAir\n", a);
  Launch(GroundPoint(180.0f, (lower + upper) * 0.5f), 0.0f, T);
}

namespace {

// A double down a line comes down at least this far inside it: nearer the
// line it runs on into the corner, rattles along the wall away from the
// outfielder and becomes a triple (the triple's own aim).
constexpr float kDoubleLineOff = 4.0f;

}  // namespace

void TARGET_DOUBLEAIR(float a) {
  a = SaneHeading(a);
  float u = U();
  float t = u + 2.5f;
  float R = (u + 2.5f - 0.6f) * FielderSpeed() + CatchRadius() + 8.0f;
  Spot lf = Outfielder(OF_LEFT);
  Spot cf = Outfielder(OF_CENTRE);
  Spot rf = Outfielder(OF_RIGHT);

  float lower, upper, D;
  if (a > HeadingOf(lf)) {
    lower = Math_MinF(HeadingOf(Offset(lf, R, 180.0f)) + 1.0f, 90.0f);
    upper = 90.0f - kDoubleLineOff;
    D = Length(lf);
  } else if (a > HeadingOf(cf)) {
    lower = HeadingOf(Offset(cf, R, 135.0f)) + 1.0f;
    upper = HeadingOf(Offset(lf, R, 315.0f)) - 1.0f;
    D = Length(cf);
  } else if (a > HeadingOf(rf)) {
    lower = HeadingOf(Offset(rf, R, 135.0f)) + 1.0f;
    upper = HeadingOf(Offset(cf, R, 315.0f)) - 1.0f;
    D = Length(cf);
  } else {
    lower = kDoubleLineOff;
    upper = Math_MaxF(HeadingOf(Offset(rf, R, 270.0f)) - 1.0f, 0.0f);
    D = Length(rf);
  }

  if (!(upper > lower) || !(D > 0.0f)) {
    Debug_Print("\nTARGET_DOUBLEAIR(): UNABLE TO GET THROUGH ANGLE %.0f\n", a);
    TARGET_OFFWALL(a);
    return;
  }
  a = ClampF(a, lower, upper);
  float d = D - 75.0f * U();
  float T = t * d / D;
  float M = Target_LongestFly();
  if (d > M) {
    float d2 = M - 30.0f * U();
    T = T * d / d2;
    d = d2;
  }
  Launch(GroundPoint(d, a), 0.0f, T);
}

namespace {

// The soonest an outfielder gets to the point: from where he stands, after
// his own reaction, at his own speed, less the catch radius.
float OutfieldArrival(Spot P) {
  float best = 1e9f;
  for (int which = OF_LEFT; which <= OF_RIGHT; ++which) {
    int slot = OutfieldSlot(which);
    Spot at = FielderStands(slot);
    float run = Distance(P, at) - CatchRadius();
    float t = SlotWait(slot) + (run > 0.0f ? run : 0.0f) / SlotSpeed(slot);
    if (t < best) best = t;
  }
  return best;
}

float FenceArrival(float h) {
  Vec3 fence = {0.0f, 0.0f, 0.0f};
  Ballpark_FencePoint(h, &fence);
  return OutfieldArrival({fence.x, fence.z});
}

// A ball off the wall is a two-base hit when it strikes the wall where no
// outfielder is near: one who gets there sooner plays the carom in time to
// hold the batter to a single. The heading keeps to the spray heading when
// that is so, else it is the one within 15 degrees of it that leaves the
// outfielders farthest, inside the lines and the batter's longest fly.
float OffWallHeading(float h, float M) {
  constexpr float kDoubleArrival = 4.5f;
  if (FenceArrival(h) >= kDoubleArrival) return h;
  float best = h, bestTime = FenceArrival(h);
  for (float d = -15.0f; d <= 15.0f; d += 3.0f) {
    float g = ClampF(h + d, 1.0f, 89.0f);
    if (Ballpark_FenceDistance(g) > M) continue;
    float t = FenceArrival(g);
    if (t > bestTime) {
      best = g;
      bestTime = t;
    }
  }
  return best;
}

}  // namespace

void TARGET_OFFWALL(float a) {
  a = SaneHeading(a);
  float T = 2.5f + 2.5f * U();
  float h = SpraySpread(a);
  float M = Target_LongestFly();
  if (Ballpark_FenceDistance(h) <= M) {
    h = OffWallHeading(h, M);
    Vec3 fence = {0.0f, 0.0f, 0.0f};
    Ballpark_FencePoint(h, &fence);
    float wall = fence.y;
    // The ball strikes the wall below its top.
    float height = wall < 20.0f ? U() * wall : 15.0f + U() * (wall - 15.0f);
    // It strikes the wall a second before the first outfielder gets there,
    // so that the carom is loose when he comes: one already there plays it
    // at once (and low on the wall, catches it).
    float first = OutfieldArrival({fence.x, fence.z}) - 1.0f;
    if (T > first) T = first > 2.0f ? first : 2.0f;
    Launch({fence.x, fence.z}, height, T);
    // The aim is the fence point as seen from the plate. The ball, hit in
    // front of it and bent on its way, meets the wall sooner, or elsewhere
    // along it, and so higher: aimed near the top it would clear a low wall.
    // It is brought down until it meets the wall below the top.
    constexpr float kBelowTop = 1.0f;
    for (int round = 0; round < 4; ++round) {
      float y = 0.0f, top = 0.0f, at = 0.0f;
      if (!PathAtWall(&y, &top, &at) || y <= top - kBelowTop) break;
      height -= y - (top - kBelowTop) + 0.25f;
      if (height < 0.0f) height = 0.0f;
      Launch({fence.x, fence.z}, height, T);
      if (height == 0.0f) break;
    }
    return;
  }
  Launch(GroundPoint(M - 30.0f * U(), h), 0.0f, T);
}

namespace {

// The least heading off the right-field line a triple comes down on: the
// foul call reads the landing, and a ball a foot inside the line is fair.
constexpr float kTripleLeastOff = 0.2f;

// Where the ball that comes down at the point after T seconds, launched
// against the park's drift, meets the line across the right-field corner
// on its roll (x there): it runs on along its launch heading less the
// flight's bend, which carries it toward the foul side.
float CornerRollCrossing(Spot P, float T, float dX, float dZ, float wallZ) {
  float hv = HeadingOf(P.x / T - dX, P.z / T - dZ);
  float e = hv - Ball_CurveBend(hv, T);
  return P.x + (wallZ - P.z) * SinD(e) / CosD(e);
}

// 1 when the ball just launched, once it comes down, clears the wall on a
// hop: a hard liner's first hop off the grass rises over a low wall in the
// corner. Its run after the landing is the one the fielders read: from
// where the wind set it down, along the heading its bend ends on, at its
// flight speed. A ball that meets the wall a foot or more below the top,
// or stops short of it, stays in play.
int HopsOverWall() {
  constexpr float kBelowTop = 1.0f;
  static BallPathPoint path[BALL_PATH_MAX];
  LaunchLanding l;
  if (!LandingOfLaunch(&l)) return 0;
  Vec3 land = {l.point.x, g_Ball.radius + 0.01f, l.point.z};
  Vec3 vel = BallPath_LandingVelocity(l.heading - l.bend, l.speed, g_Ball.velocity.y - BALL_GRAVITY * l.hang);
  int n = BallPath_Predict(land, vel, l.hang, g_Ball.outfieldBounce, g_Ball.outfieldFriction, BALL_PATH_STEP, path,
                           BALL_PATH_MAX);
  if (n < 2) return 0;
  const BallPathPoint& a = path[n - 2];
  const BallPathPoint& b = path[n - 1];
  float nx = 2.0f * b.x - a.x, nz = 2.0f * b.z - a.z;
  if (Ballpark_WallIntersect(nx, 0.0f, nz) != 0) return 0;
  Vec3 fence = {0.0f, 0.0f, 0.0f};
  Ballpark_FencePoint(HeadingOf(nx, nz), &fence);
  return b.y > fence.y - kBelowTop ? 1 : 0;
}

// Launches the triple's liner to come down d ft out after T seconds. The
// wind moves the launch, and so the roll after the landing: the heading off
// the line is the one whose roll meets the corner where the one off by off
// would without wind (as near as a fair landing allows).
void LaunchTriple(float d, float T, float off, float wallZ) {
  float want = CornerRollCrossing(GroundPoint(d, off), T, 0.0f, 0.0f, wallZ);
  float lo = kTripleLeastOff, hi = 6.0f;
  for (int i = 0; i < 24; ++i) {
    float mid = 0.5f * (lo + hi);
    if (CornerRollCrossing(GroundPoint(d, mid), T, g_Park.driftX, g_Park.driftZ, wallZ) < want) lo = mid;
    else hi = mid;
  }
  Launch(GroundPoint(d, 0.5f * (lo + hi)), 0.0f, T);
}

}  // namespace

// A triple is a liner into the right-field corner, whatever the spray: it
// comes down just fair and runs on toward foul ground into the corner,
// where it rattles off the wall and along it away from the right fielder,
// who picks it up late and has the longest throw to third. A ball off the
// wall or into a gap, as a double is aimed, is played at once off the
// carom and holds the batter at second; in the left-field corner the
// throw to third is too short.
void Target_Triple(float a) {
  (void)a;
  // Just fair of the line, 55-75 ft short of the corner, on a hard liner.
  float off = 0.25f + 0.45f * U();
  float wallZ = Ballpark_FenceDistance(0.0f);
  float d = wallZ - 55.0f - 20.0f * U();
  float T = 2.8f + 0.3f * U();
  LaunchTriple(d, T, off, wallZ);
  // Where the corner's wall is low, that liner's first hop can clear it for
  // a ground-rule double: a flatter one comes down slower and hops lower.
  constexpr float kFlatter[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  for (float less : kFlatter) {
    if (!HopsOverWall()) return;
    LaunchTriple(d, T - less, off, wallZ);
  }
  // Over even the flattest of them: the hard liner it was.
  if (HopsOverWall()) LaunchTriple(d, T, off, wallZ);
}

void Target_Bunt(float a, int air) {
  a = SaneHeading(a);
  if (air == 0) {
    float speed = 25.0f + 10.0f * U();
    float heading = a + 10.0f * U() - 5.0f;
    float elevation = 10.0f * U() - 5.0f;
    Target_LaunchBySpeed(speed, heading, elevation, &g_Ball.velocity);
    return;
  }
  float T = 2.5f + U();
  float d = 20.0f * U();
  float heading = a + 10.0f * U() - 5.0f;
  Launch(GroundPoint(d, heading), 0.0f, T);
}

namespace {

// A foul on the ground or low: straight off the bat into foul territory.
// A grounder leaves from the contact point, which lies a little in front of
// the plate on the fair side of both lines: a heading just outside a line
// can still come down fair on its first touch. The heading is kept far
// enough outside that the first touch, wind drift and all, is foul.
float KeepGroundFoul(float h, float speed, float elevation) {
  const Vec3& p = g_Ball.position;
  float vy = speed * SinD(elevation);
  float t = FallTime(p.y, vy);
  float reach = speed * CosD(elevation) * t;
  if (!(reach > 1.0f)) return h;
  float drift = t * std::fmax(std::fabs(g_Park.driftX), std::fabs(g_Park.driftZ));
  float inside = (h >= 225.0f ? p.x : p.z) + 0.5f + drift;
  if (inside <= 0.0f) return h;
  float least = static_cast<float>(std::asin(std::fmin(1.0f, inside / reach)) * 180.0 / MATH_PI_DOUBLE);
  if (h >= 225.0f) return h > 360.0f - least ? 360.0f - least : h;
  return h < 90.0f + least ? 90.0f + least : h;
}

void FoulGrounder(float a) {
  float heading = KeepFoul(Target_FoulReflect(a) + 10.0f * U() - 5.0f);
  float speed = 70.0f + 10.0f * U();
  float elevation = 30.0f * U() - 20.0f;
  heading = KeepGroundFoul(heading, speed, elevation);
  Target_LaunchBySpeed(speed, heading, elevation, &g_Ball.velocity);
}

}  // namespace

void Target_LaunchBall(float a, int result, int air) {
  a = SaneHeading(a);
  switch (result) {
    case TARGET_RESULT_FOUL:
      if (air == 0) FoulGrounder(a);
      else TARGET_FOULFLY(a);
      break;
    case TARGET_RESULT_SINGLE:
    case TARGET_RESULT_SINGLE_B:
      if (air == 0) TARGET_SINGLEGROUND(a);
      else TARGET_SINGLEAIR(a);
      break;
    case TARGET_RESULT_TRIPLE:
    case TARGET_RESULT_TRIPLE_B: Target_Triple(a); break;
    case TARGET_RESULT_DOUBLE:
    case TARGET_RESULT_DOUBLE_B:
      if (air == 0 && (a < 10.0f || a > 80.0f)) TARGET_DOUBLEGROUND(a);
      else if (U() < 0.6f) TARGET_DOUBLEAIR(a);
      else TARGET_OFFWALL(a);
      break;
    case TARGET_RESULT_HOME_RUN: Target_HomeRun(a); break;
    case TARGET_RESULT_FLY_OUT: Target_FlyOut(a); break;
    case TARGET_RESULT_GROUND_OUT: Target_GroundOut(a); break;
    case TARGET_RESULT_POP_OUT: TARGET_POPOUT(a); break;
    case TARGET_RESULT_BUNT:
    case TARGET_RESULT_SQUEEZE: Target_Bunt(a, air); break;
    case TARGET_RESULT_LAUNCHED: break;
    default:
      // No member for this code (a ball, a hit batter...): the pitch's
      // velocity must not carry on as a batted ball, so it goes foul.
      Debug_Print("\n\nUNKNOWN PITCH RESULT (%d) IN Target_LaunchBall\n\n", result);
      FoulGrounder(a);
      break;
  }
  const Vec3& v = g_Ball.velocity;
  float speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  Audio_Play(SOUND_TABLE_GAME_SFX, Target_BatSoundSample(speed), 0, nullptr, 0.0f);
}
