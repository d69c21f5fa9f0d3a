/*
 * Turns a start point, a target and a thrower into a launch velocity and an arrival time, and
 * later decides what that arrival means. Ball_ThrowTo plans from the holder's position, stores the
 * result in g_Ball and sets throwArrival; the time queries run the same planner with its plan-only
 * flag, so they leave the ball untouched. Ball_ThrowArrival then waits for the ball to be released
 * and the clock to pass throwArrival, and goes to a catch or a loose ball by the badThrow flag set
 * at planning time. Whether a throw goes astray is therefore settled before the ball leaves the
 * hand.
 */
#include "core/ball_throw.h"

#include <cmath>

#include "ai/defense.h"
#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/play_events.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "engine/api/camera.h"
#include "engine/api/object.h"
#include "hud/api/hud.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/player.h"
#include "league/team_game.h"

namespace {

constexpr float kTwoPi = 6.28318530717959f;
constexpr float kTargetHeight = 5.0f;      // every throw is aimed 5 ft up
constexpr float kRelayCatchThrow = 0.4505f;  // relay man's catch and throw
constexpr float kPlanTrim = 0.03f;         // every planned time is shortened so
constexpr float kPickoffSpeed = 88.0f;     // ft/s
constexpr float kMphToFps = 5280.0f / 3600.0f;
constexpr float kE25 = 0.4363323f, kE15 = 0.2617994f, kE45 = 0.7853982f;
constexpr int kFirstRunnerActor = 9;

// Indexed directly by ThrowType, so the rows must stay in enum order. A release angle just under
// two pi is a small turn the other way: 6.25 is about -0.03 rad. The task numbers must also have a
// case in Ball_TaskReleaseTime, or the release adds no time.
const ThrowTypeInfo kThrowTypes[THROW_TYPE_COUNT] = {
    {122, kE25, kE15, 3.8f, 0.07f, 7.15f},  {123, kE25, kE15, 10.0f, 6.25f, 6.95f},
    {124, kE45, kE45, 8.0f, 6.25f, 3.0f},   {125, kE45, kE45, 5.0f, 0.0f, 4.9f},
    {134, kE25, kE25, 5.5f, 6.18f, 6.0f},   {126, kE25, kE25, 5.25f, 6.0f, 7.6f},
    {127, kE25, kE15, 3.0f, 5.9f, 7.75f},   {128, kE25, kE15, 2.67f, 5.91f, 4.5f},
    {129, kE25, kE15, 1.4f, 5.66f, 4.4f},   {130, kE25, kE15, 0.9f, 5.85f, 3.9f},
    {131, kE25, kE15, 2.5f, 5.0f, 4.5f},    {132, kE25, kE15, 6.0f, 6.3f, 5.3f},
    {133, kE25, kE15, 4.6f, 5.8f, 5.5f},
};

Vec3 s_ModelRotation = {0.0f, 0.0f, 0.0f};

int AnyRunnerActive() {
  for (int i = 0; i < RUNNER_SLOTS; i++)
    if (g_Runners[i].active) return 1;
  return 0;
}

// Right-handed (1) unless the record says left; no record throws right.
int ThrowsRight(const PlayerRecord* player) { return player ? (player->throws != 0) : 1; }

float Uniform() { return (float)Random_Uniform(0); }

// Heading difference wrapped into [-180, 180).
float WrapDeg(float d) {
  while (d >= 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  return d;
}

// The flatter launch angle that reaches a point d ahead and dy up at speed v;
// 0 with *found 0 when no angle reaches it. eps keeps d = 0 finite.
float LaunchAngle(float v, float d, float dy, float eps, int* found) {
  float v2 = v * v;
  // Drag-free trajectory solved for the tangent of the angle. A negative discriminant means the
  // speed is too low for that distance and height; the minus sign before the root below picks the
  // lower of the two arcs.
  float disc = v2 * v2 - 2.0f * BALL_GRAVITY * dy * v2 - BALL_GRAVITY * BALL_GRAVITY * d * d;
  if (disc < 0.0f) {
    *found = 0;
    return 0.0f;
  }
  *found = 1;
  return std::atan((v2 - std::sqrt(disc)) / (BALL_GRAVITY * d + eps));
}

// The fielding side's tuning index and whether a human plays it.
int FieldingSide(int* human) {
  *human = 0;
  // With no game or fielding team the answer is index 0, computer-run, so callers can index
  // g_Tuning without a check.
  if (!g_Game || !g_Game->fieldingTeam) return 0;
  *human = g_Game->fieldingTeam->humanControl != 0;
  return g_Game->fieldingTeam == &g_Game->teams[1] ? 1 : 0;
}

// Step 3: the type of a throw between 30 and 200 ft from the thrower's
// situation; may start the spin throw's turn.
int ChooseHeadingType(int f, float H, const PlayerRecord* player) {
  // How far the thrower faces away from the throw: 0 is straight at the target. Facing 350 with
  // the throw at 20 gives 330, wrapped to -30, which counts as front. Between 45 and 135 on either
  // side is neither front nor behind, and the sign tells the side.
  float D = WrapDeg(Actor_GetHeading(f) - H);
  int behind = D > 135.0f || D < -135.0f;
  int front = D > -45.0f && D < 45.0f;
  int right = ThrowsRight(player);
  if (Actor_GetTask(f) == TASK_DIVE) {
    if (f > 5) return THROW_NORMAL;
    if (behind) return THROW_DIVE_BEHIND;
    if (front) return THROW_DIVE_FRONT;
    if (D < 0.0f) return right ? THROW_DIVE_GLOVE : THROW_DIVE_HAND;
    return right ? THROW_DIVE_HAND : THROW_DIVE_GLOVE;
  }
  // With nobody to put out, three throws in four are lobbed. This test comes before the infielder
  // ones, so the front, glove-side and spin throws need an active runner.
  if (!AnyRunnerActive()) return Uniform() < 0.75f ? THROW_EASY : THROW_NORMAL;
  if (f < 2 || f > 5) return THROW_NORMAL;
  if (Uniform() >= 0.67f) return THROW_NORMAL;
  if (front) return THROW_FRONT;
  if (!behind) return ((right && D < 0.0f) || (!right && D > 0.0f)) ? THROW_GLOVE_SIDE : THROW_NORMAL;
  if (g_Ball.thrown) return THROW_NORMAL;
  // The turn starts here, during planning, and the planner later leaves a spinning thrower's
  // heading alone. The 0.333 equals the release time of task 127, which the spin row plays.
  Actor_TurnTo(f, H, 0.333f, right ? 1 : 0);
  return THROW_SPIN;
}

// Step 4: the second baseman or shortstop on the bag turning two to first.
int IsPivot(int f, Vec3 target) {
  if (f != 3 && f != 5) return 0;
  const int runner = kFirstRunnerActor + 1;
  // Slot 1 is the runner with base 1, more than 60 ft along x and still moving that way, so he is
  // bearing down on second.
  if (!Actor_GetActive(runner) || g_Runners[1].base != 1) return 0;
  const Vec3* rp = Actor_GetPos(runner);
  const Vec3* rv = Actor_GetVelocity(runner);
  if (!rp || !rv || rp->x <= 60.0f || rv->x <= 0.0f) return 0;
  // An exact comparison: only the first-base point itself counts, so a target even slightly off it
  // is no pivot throw.
  if (target.x != 0.0f || target.z != 90.0f) return 0;
  const Vec3* fp = Actor_GetPos(f);
  if (!fp) return 0;
  Vec3 second = Actor_BasePoint(2);
  // Squared distance, so the fielder must be within 10 ft of second.
  return Math_GroundDistanceSq(*fp, second) < 100.0f;
}

}  // namespace

const ThrowTypeInfo* Ball_ThrowTypeInfo(int type) {
  if (type < 0 || type >= THROW_TYPE_COUNT) type = THROW_NORMAL;
  return &kThrowTypes[type];
}

float Ball_TaskReleaseTime(int task) {
  switch (task) {
    case 122: case 127: case 132: case 133: return 0.333f;
    case 123: return 0.8f;
    case 124: case 125: return 0.467f;
    case 126: return 1.011f;
    case 128: case 129: case 130: case 131: return 1.0f;
    case 134: return 0.267f;
    case 174: return 0.63333f;
    case 175: case 176: return 0.66667f;
    default: return 0.0f;
  }
}

float Ball_ThrowSpeed(int type, int thrower) {
  float mph;
  if (type == THROW_TOSS) {
    mph = 50.0f;
  } else if (type == THROW_SHORT) {
    mph = 40.0f;
  } else {
    int human;
    const TuningRecord& t = g_Tuning[FieldingSide(&human)];
    float lo = human ? t.humanMinThrowVelocity : t.computerMinThrowVelocity;
    float hi = human ? t.humanMaxThrowVelocity : t.computerMaxThrowVelocity;
    const PlayerRecord* player = Actor_GetPlayer(thrower);
    float arm = player ? player->armStrength : 1.0f;
    // Arm strength 1 gives the minimum velocity and 10 the maximum; 5.5 lands halfway. A thrower
    // without a player record throws at the minimum.
    mph = lo + (arm - 1.0f) / 9.0f * (hi - lo);
    if (type == THROW_LONG) mph *= 1.05f;
    if (type == THROW_EASY) mph *= 0.8f;
  }
  return mph * kMphToFps;
}

void Ball_ThrowReleasePoint(Vec3* point, Vec3 target, int type, const PlayerRecord* player) {
  if (!point) return;
  const ThrowTypeInfo* row = Ball_ThrowTypeInfo(type);
  float a = std::atan2(target.x - point->x, target.z - point->z);
  if (a < 0.0f) a += kTwoPi;
  // Headings run from the z axis toward x. The left-hander's angle is mirrored about the throw
  // direction, so a row angle of 0.07 becomes -0.07 for him.
  a += ThrowsRight(player) ? row->releaseAngle : kTwoPi - row->releaseAngle;
  while (a > kTwoPi) a -= kTwoPi;
  point->x += std::sin(a) * row->releaseDistance;
  point->z += std::cos(a) * row->releaseDistance;
  point->y = row->releaseHeight;
}

Vec3 Ball_PickoffReleasePoint(int task, int leftHanded, Vec3 target) {
  int base;  // 1 first, 2 second, 3 third
  if (task == TASK_PICKOFF_SECOND) {
    base = 2;
  } else if (task == TASK_PICKOFF_FIRST) {
    // A left-hander's first and third tasks swap bases, so his first-base task releases toward
    // third.
    base = leftHanded == 1 ? 3 : 1;
  } else if (task == TASK_PICKOFF_THIRD) {
    base = leftHanded == 1 ? 1 : 3;
  } else {
    base = 1;
    float best = Math_GroundDistanceSq(target, Actor_BasePoint(1));
    for (int b = 2; b <= 3; b++) {
      float sq = Math_GroundDistanceSq(target, Actor_BasePoint(b));
      if (sq < best) { best = sq; base = b; }
    }
  }
  // First and third are mirror images across the line from home through the mound: x and z trade
  // places.
  if (base == 1) return Vec3{39.78f, 6.8f, 45.78f};
  if (base == 3) return Vec3{45.78f, 6.8f, 39.78f};
  return Vec3{45.78f + (leftHanded == 1 ? 2.0f : -2.0f), 6.8f, 45.78f};
}

namespace {
// A throwing rating outside 0-1 (or not a number) would make the square root
// of the error test meaningless; it is kept inside the range.
float ClampRating(float rating) {
  if (!(rating > 0.0f)) return 0.0f;
  return rating > 1.0f ? 1.0f : rating;
}
}  // namespace

// A rating of 0.81 gives 1 - 0.9, one throw in ten. The planner draws against the same root, so
// the two must change together.
float Ball_ThrowErrorChance(float rating) { return 1.0f - std::sqrt(ClampRating(rating)); }

int Ball_PlanThrow(Vec3 S, Vec3 T, int f, int p, float* t1out, float* t2out) {
  if (t1out) *t1out = 10000.0f;
  if (t2out) *t2out = 10000.0f;
  if (f < 0 || f > 8) return 0;
  const int c = Fielder_GetCoverFielder();
  const float H = Math_HeadingDeg(S, T);
  PlayerRecord* player = Actor_GetPlayer(f);
  Vec3 R = S;
  Vec3 aim = {T.x, kTargetHeight, T.z};
  int type = THROW_NORMAL, relay = 0, task;
  float v, maxElev;

  if (g_Ball.pickoffInProgress == 1) {
    v = kPickoffSpeed;
    task = Actor_GetNextTask(0);
    maxElev = MATH_PI / 2.0f;
    R = Ball_PickoffReleasePoint(task, PB_GetPitcherLeftHanded(), T);
  } else {
    float d0 = Math_GroundDistance(S, T);
    if (d0 > 200.0f) type = THROW_LONG;
    else if (d0 < 15.0f) type = THROW_TOSS;
    else if (d0 < 30.0f) type = THROW_SHORT;
    else if (p != 1) type = ChooseHeadingType(f, H, player);
    if (IsPivot(f, T)) {
      type = THROW_PIVOT;
      if (p != 1) Event_LogActor(f, PLAY_EVENT_PIVOT_THROW);
    }
    const ThrowTypeInfo* row = Ball_ThrowTypeInfo(type);
    task = row->task;
    // Rows with a lower second cap keep the cover fielder's long throws flat: 15 degrees instead
    // of 25 for a normal throw.
    maxElev = (f == c && d0 > 100.0f) ? row->maxElevationCover : row->maxElevation;
    v = Ball_ThrowSpeed(type, f);
    Ball_ThrowReleasePoint(&R, aim, type, player);
  }

  float dx = aim.x - R.x, dz = aim.z - R.z;
  float d = std::sqrt(dx * dx + dz * dz);
  float dy = kTargetHeight - R.y;
  float theta = 0.0f;
  int angleSet = 0;  // 1 when theta is final before the general solution

  if (R.x > 140.0f || R.z > 140.0f) {
    int human;
    const TuningRecord& tune = g_Tuning[FieldingSide(&human)];
    // A target within 20 ft of home on both axes needs this minimum distance before a relay is
    // considered; other targets do not.
    int go = (T.x > 20.0f || T.z > 20.0f) || d > tune.relayManMinDistToTarget;
    Vec3 P = {0.0f, kTargetHeight, 0.0f};
    float e = 0.0f;
    if (go && c >= 0 && c != f) {
      const Vec3* cp = Actor_GetPos(c);
      if (cp) {
        P = Vec3{cp->x, kTargetHeight, cp->z};
        e = Math_GroundDistance(R, P);
      } else {
        go = 0;
      }
    } else {
      go = 0;
    }
    // The relay man must bring the ball enough closer to the target and stand far enough from the
    // thrower. Even then a direct throw under the elevation cap wins, and a relay needs him within
    // 22.5 degrees of the throwing line.
    if (go && d - e > tune.relayManMinDistRelayToTarget && e > tune.relayManMinDistThrowToRelay) {
      int found;
      float direct = LaunchAngle(v, d, dy, 1e-7f, &found);
      if (found && direct <= maxElev) {
        theta = direct;
        angleSet = 1;
      } else if (std::fabs(H - Math_HeadingDeg(R, P)) < 22.5f) {
        relay = 1;
        // The release point depends on the direction of the throw, so it is rebuilt from the start
        // point toward the relay man, and distance and height with it.
        R = S;
        Ball_ThrowReleasePoint(&R, P, type, player);
        aim = P;
        dx = aim.x - R.x;
        dz = aim.z - R.z;
        d = std::sqrt(dx * dx + dz * dz);
        dy = kTargetHeight - R.y;
      } else if (found) {
        theta = direct;  // above the cap, but it reaches
        angleSet = 1;
      }
    }
  }

  if (!angleSet) {
    int found;
    theta = LaunchAngle(v, d, dy, 1e-8f, &found);
    // Out of reach or too steep: the ball goes out at the cap.
    if (!found || theta > maxElev) theta = maxElev;
  }

  // Only the horizontal speed covers ground distance, so a steeper throw takes longer. The wind-up
  // before release is added next.
  float t = d / (v * std::cos(theta));
  if (t > 0.0f) t += Ball_TaskReleaseTime(task);
  t -= kPlanTrim;
  float t2 = t;
  if (relay) {
    float relayTime = 10000.0f;
    // The second leg is planned with the cover fielder as thrower. He cannot relay to himself, so
    // the recursion ends after one level. With 1.8 s to him and a 1.6 s second leg, the total is
    // 1.8 + 0.4505 + 1.6, about 3.85 s.
    Ball_PlanThrow(Vec3{aim.x, kTargetHeight, aim.z}, T, c, 1, nullptr, &relayTime);
    t2 = t + kRelayCatchThrow + relayTime;
  }
  if (t1out) *t1out = t;
  if (t2out) *t2out = t2;
  // Everything below changes ball, fielder or timer state, so a query must leave here.
  if (p == 1) return relay;

  g_Ball.throwTarget = T;
  g_Ball.thrower = f;
  int error = 0;
  // A throw goes astray only on a direct leg over 40 ft with errors on, a runner active and no
  // earlier error on the ball.
  if (!relay && g_Game && g_Game->errorsOn == 1 && g_Ball.errorKind == BALL_ERROR_NONE &&
      d > 40.0f && AnyRunnerActive()) {
    float r = player ? player->gameDefense[1] : 1.0f;
    error = Uniform() > std::sqrt(ClampRating(r));
  }
  float psi = std::atan2(dx, dz);
  g_Ball.position = R;
  g_Ball.badThrow = error;
  if (error) {
    g_Ball.errorKind = BALL_ERROR_THROWING;
    // Aims 11 ft to one side at the target's distance, whatever that is: at 110 ft the tangent is
    // 0.1, about 5.7 degrees. The side is an even draw.
    float delta = std::atan(11.0f / d);
    psi += Uniform() < 0.5f ? delta : -delta;
    g_Ball.errorEvent = EV_THROWING_ERROR;
    g_Ball.errorActor = f;
    GameStats_NoteMisplay(player);
  }
  if (psi < 0.0f) psi += kTwoPi;
  float vh = v * std::cos(theta);
  g_Ball.velocity = Vec3{vh * std::sin(psi), v * std::sin(theta), vh * std::cos(psi)};
  g_Ball.rolling = 0;
  // The ball already has its release position and velocity but is still in the hand;
  // Ball_ThrowArrival ignores it until this becomes 1.
  g_Ball.released = 0;

  Fielder_StartThrowTimer(task);
  Flow_SetPlayEndDelay(0);
  Vec3 relayPoint = {aim.x, kTargetHeight, aim.z};
  Fielder_SetRelayPoint(&relayPoint);

  int carrier = Fielder_GetBallCarrier();
  if (carrier >= 0 && carrier < ACTOR_COUNT) {
    Actor_SetNextTask(carrier, task, 0.0f);
    if (type != THROW_SPIN) {
      int pickoff = task >= TASK_PICKOFF_FIRST && task <= TASK_PICKOFF_THIRD;
      const Vec3* cp = Actor_GetPos(carrier);
      // On a pickoff the pitcher is set to 225, facing home from the mound, rather than toward the
      // target.
      float heading = pickoff ? 225.0f : (cp ? Math_HeadingDeg(*cp, aim) : 0.0f);
      Actor_SetHeading(carrier, heading);
    }
  }
  g_Ball.thrown = 1;
  // Must follow the velocity assignment, since the model's heading and spin are read from it.
  Ball_ThrowSpin(type);
  return relay;
}

int Ball_ThrowTo(Vec3 target) {
  int holder = g_Ball.holder;
  const Vec3* hp = Actor_GetPos(holder);
  if (holder < 0 || holder > 8 || !hp) return 0;
  float t1 = 10000.0f, t2 = 10000.0f;
  int relay = Ball_PlanThrow(*hp, target, holder, 0, &t1, &t2);
  Announcer_Throw(relay, target.x, target.y, target.z);
  // Uses the first leg's time, so on a relay the arrival is the relay man's catch. The later throw
  // needs its own plan.
  g_Ball.throwArrival = g_Clock.gameTime + t1;
  return relay;
}

float Ball_ThrowTime(Vec3 target) {
  int holder = g_Ball.holder;
  const Vec3* hp = Actor_GetPos(holder);
  // 10000 s stands for no throw, so comparing times makes it lose to a real one.
  if (holder < 0 || holder > 8 || !hp) return 10000.0f;
  float t2 = 10000.0f;
  Ball_PlanThrow(*hp, target, holder, 1, nullptr, &t2);
  return t2;
}

float Ball_ThrowTimeFrom(Vec3 start, Vec3 target, int thrower) {
  float t2 = 10000.0f;
  Ball_PlanThrow(start, target, thrower, 1, nullptr, &t2);
  return t2;
}

void Ball_ThrowSpin(int type) {
  const EngineHandle model = Ball_GetModel();
  Vec3 forward = {0.0f, 1.0f, 0.0f}, up = {0.0f, 0.0f, 1.0f};
  OBJ_SetOrientation(model, &forward, &up);
  float vx = g_Ball.velocity.x, vz = g_Ball.velocity.z;
  float a;
  if (vx == 0.0f && vz == 0.0f) {
    a = 1.5f * MATH_PI;
  } else {
    a = std::atan2(vx, vz);
    if (a < 0.0f) a += kTwoPi;
  }
  if (type == THROW_TOSS) s_ModelRotation = Vec3{0.0f, a, 0.0f};
  else if (type == THROW_SHORT || type == THROW_DIVE_HAND || type == THROW_FRONT || type == THROW_GLOVE_SIDE)
    s_ModelRotation = Vec3{0.0f, a, MATH_PI / 2.0f};
  else s_ModelRotation = Vec3{0.0f, a + MATH_PI, 0.0f};
  OBJ_SetRotation(model, s_ModelRotation.x, s_ModelRotation.y, s_ModelRotation.z);
  // Spin grows with ground speed alone: 100 ft/s gives 80.
  g_Ball.spin = Vec3{0.8f * std::sqrt(vx * vx + vz * vz), 0.0f, 0.0f};
}

Vec3 Ball_ThrowModelRotation() { return s_ModelRotation; }

namespace {

void ArriveGood(int receiver) {
  if (receiver >= 0 && receiver <= 8) Ball_Catch(receiver);
  // A balk ends the play before put-outs are looked at. Active runners from slot 1 up are awarded
  // the next base; slot 0 gets none.
  if (g_Ball.balk) {
    HUD_CallTextShow(CALL_BALK, 6.0f);
    Umpire_CallBalk();
    g_Ball.phase = BALL_DEAD;
    g_Ball.deadReason = BALL_DEAD_BALK;
    for (int i = 1; i < RUNNER_SLOTS; i++)
      if (g_Runners[i].active) g_Runners[i].awardedBase = g_Runners[i].base + 1;
    return;
  }
  if (Ball_CheckPutOut()) return;
  const Vec3* rp = Actor_GetPos(receiver);
  if (!rp) return;
  int b = Defense_NearestBase(rp);
  // Home comes back as 0 here but is 4 in the touch log and the umpire's calls.
  if (b == 0) b = 4;
  if (b < 1 || b > 4) return;
  float dist = Math_GroundDistance(*rp, Actor_BasePoint(b));
  float touched = g_BaseTouchLog.time[b];
  // A safe call needs the receiver within 20 ft of the base and a touch logged less than 2 s ago.
  // A time of 0 means no touch.
  if (dist >= 20.0f || touched <= 0.0f || g_Clock.gameTime - touched >= 2.0f) return;
  if (b == 4) {
    Umpire_CallSafe(4, g_BaseTouchLog.slot[4]);
    return;
  }
  for (int i = 0; i < RUNNER_SLOTS; i++)
    if (g_Runners[i].active && Actor_BaseAt(kFirstRunnerActor + i) == b) Umpire_CallSafe(b, i);
}

void ArriveWild(int receiver) {
  g_Ball.phase = BALL_LOOSE;
  g_Ball.fielded = 0;
  if (g_Ball.pickoffInProgress == 1) {
    // A pickoff gone wild becomes live play, so the actor in runner slot 0 is taken off and the
    // pickoff flag cleared.
    Actor_SetActive(kFirstRunnerActor, 0);
    g_Ball.pickoffInProgress = 0;
  }
  Announcer_HangTimeRemark();
  HUD_CallTextShow(CALL_WILD_THROW, 2.5f);
  Fielder_StartLooseBallChase(receiver);
  Camera_TurnToBall();
}

}  // namespace

int Ball_ThrowArrival() {
  if (g_Ball.phase != BALL_THROWN || g_Ball.released != 1) return 0;
  if (!(g_Clock.gameTime > g_Ball.throwArrival)) return 0;
  int receiver = Fielder_GetThrowReceiver();
  if (g_Ball.badThrow) ArriveWild(receiver);
  else ArriveGood(receiver);
  return 1;
}
