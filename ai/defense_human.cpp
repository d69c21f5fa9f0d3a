// Human fielder control: the fielding side's pad steers the ball carrier,
// makes him jump or dive and hands the chase over before the ball is
// fielded, and afterwards throws, runs to a base or chases a runner.
#include <cmath>

#include "ai/defense.h"
#include "ai/defense_internal.h"
#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/task_ids.h"
#include "engine/api/camera.h"
#include "core/input.h"
#include "net/api/net.h"

using namespace defense;

namespace {

// Masks by action (rows, DefensePadAction) and button layout (columns).
const uint32_t kPadMasks[PAD_ACTION_COUNT][8] = {
    {0x10, 0x40, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40},                          // jump / dive
    {0x20, 0xa0, 0xc0, 0x10, 0x20, 0x20, 0xa0, 0x20},                          // switch fielder
    {0x10, 0x40, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40},                          // throw
    {0x20, 0x80, 0x40, 0x10, 0x20, 0x20, 0x80, 0x20},                          // run to a base
    {0, 0x10, 0x10, 0x40, 0x10, 0x10, 0x10, 0x10},                             // chase a runner
    {0x10, 0x80, 0x40, 0x20, 0x20, 0x20, 0x80, 0x20},                          // throw to first
    {0x20, 0x20, 0x80, 0x80, 0x100, 0x100, 0x20, 0x100},                       // throw to second
    {0, 0x10, 0x10, 0x10, 0x80, 0x80, 0x10, 0x80},                             // throw to third
    {0, 0x40, 0x20, 0x40, 0x10, 0x10, 0x40, 0x10},                             // throw home
    {0, 0, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000},        // run to a base
    {0, 0, 0x100000, 0x100000, 0x100000, 0x100000, 0x100000, 0x100000},        // chase a runner
};

// Steering angle added to the camera yaw, by stick zone (4: none).
const float kSteerAngle[9] = {45.0f, 0.0f, 315.0f, 90.0f, 0.0f, 270.0f, 135.0f, 180.0f, 225.0f};
// The middle of the three by three grid of stick zones, meaning no direction.
constexpr int kNoZone = 4;
// The steering target lies this far ahead of the fielder and is set afresh from his position while
// a direction is given.
constexpr float kSteerReach = 50.0f;

uint32_t Mask(const VirtualPad* pad, int action) { return Defense_PadMask(action, pad->layout); }

// An action with mask 0 on the pad's layout has no button and so never counts as pressed.
int Pressed(const VirtualPad* pad, int action) { return (pad->pressed & Mask(pad, action)) != 0; }

int BaseScheme() {
  TeamGame* t = FieldingTeam();
  return t != nullptr && t->controlSettings[CTRL_THROW_SCHEME] == 1;
}

float SteeringYaw() {
  GameState* g = Game();
  // A network slave steers by the master's camera so both machines agree.
  if (g != nullptr && g->networkGame != 0 && g->networkMaster != 1) return NetSync_GetFrameFloat();
  return Camera_GetYaw();
}

// His own position is the target, so the task starts on the spot.
void StartAtOnce(int f, int task) {
  const Vec3* p = Actor_GetPos(f);
  Actor_StartTask(f, task, p->x, p->z, FACING_NONE, 0.0f);
}

// Asked again before each action in Defense_HumanThrowControl, since an earlier one may already
// have sent the ball off.
int HeldNoWindup() { return g_Ball.phase == BALL_HELD && g_Ball.inWindup == 0; }

int RunnerOnBase(int slot) { return Actor_BaseAt(ACTOR_BATTER + slot) != 0; }

int RunnerRunning(int slot) { return g_Runners[slot].active != 0 && g_Runners[slot].task == RUNNER_RUNS; }

// Some running runner has base `from` and is bound for `to`.
int AnyRunning(int from, int to) {
  // Equal `from` and `to` find a runner heading back to the base he has.
  for (int s = 0; s < RUNNER_SLOTS; ++s) {
    if (RunnerRunning(s) && g_Runners[s].base == from && g_Runners[s].nextBase == to) return 1;
  }
  return 0;
}

// The active runner nearest to the ground point: his actor, or -1.
int NearestRunner(Vec3 from) {
  // Compares squared distances over the active runner slots, the batter's included; on a tie the
  // lower slot stays.
  int best = -1;
  float bestSq = 0.0f;
  for (int s = 0; s < RUNNER_SLOTS; ++s) {
    if (g_Runners[s].active == 0) continue;
    int actor = ACTOR_BATTER + s;
    float sq = Math_GroundDistanceSq(*Actor_GetPos(actor), from);
    if (best < 0 || sq < bestSq) {
      best = actor;
      bestSq = sq;
    }
  }
  return best;
}

int ZoneBase(int zone, int* diagonal, int* other) {
  // Returns before touching the two outputs, so the caller's own start values stand.
  if (zone == kNoZone) return -1;
  return Defense_PadBase(zone, diagonal, other);
}

void TryThrow(int c, const VirtualPad* pad) {
  if (!Fielder_CanThrow(c)) return;
  int made = 0;
  if (BaseScheme()) {
    const int actions[4] = {PAD_ACTION_THROW_FIRST, PAD_ACTION_THROW_SECOND, PAD_ACTION_THROW_THIRD,
                            PAD_ACTION_THROW_HOME};
    const int bases[4] = {1, 2, 3, 0};
    // The first pressed button in the order first, second, third, home decides; even if that throw
    // is not made, the others are not tried.
    for (int i = 0; i < 4; ++i) {
      if (!Pressed(pad, actions[i])) continue;
      made = Fielder_BallToBase(bases[i]);
      break;
    }
  } else if (Pressed(pad, PAD_ACTION_THROW)) {
    int zone = AtBat_PadZone(pad);
    int diagonal = 0, other = -1;
    // With the stick in the middle the base is chosen by Defense_AutoThrowBase.
    int base = zone == kNoZone ? Defense_AutoThrowBase(c) : ZoneBase(zone, &diagonal, &other);
    if (base >= 0) made = Fielder_BallToBase(base);
    // Up and left names second and third. With no runner moving, third is tried first, and second
    // gets the throw if that one is not made.
    if (!made && diagonal) made = Fielder_BallToBase(other);
  }
  // A throw ends a run to a base or a chase; one that was not made leaves the mode alone.
  if (made) Defense_SetHumanFielderMode(HUMAN_FIELDER_STEERING);
}

void TryRunToBase(int c, const VirtualPad* pad) {
  if (!Fielder_IsFree(c)) return;
  if (!Pressed(pad, BaseScheme() ? PAD_ACTION_BASE_RUN_TO_BASE : PAD_ACTION_RUN_TO_BASE)) return;
  int zone = AtBat_PadZone(pad);
  // No direction means the nearest base, 0 to 3; a diagonal toward home gives 4.
  int base = zone == kNoZone ? Defense_NearestBase(Actor_GetPos(c)) : ZoneBase(zone, nullptr, nullptr);
  if (base < 0) return;
  Vec3 point = Actor_BasePoint(base);
  Vec3 anchor = *Actor_GetAnchorPos(c);
  // Already anchored within half a unit of the base on both axes: there is nothing to run, so
  // control goes straight back to steering.
  if (std::fabs(anchor.x - point.x) < 0.5f && std::fabs(anchor.z - point.z) < 0.5f) {
    Defense_SetHumanFielderMode(HUMAN_FIELDER_STEERING);
    return;
  }
  Defense_SetHumanFielderMode(HUMAN_FIELDER_TO_BASE);
  Actor_StartTask(c, TASK_FIELDER_RUN, point.x, point.z, FACING_NONE, 0.0f);
  Flow_SetPlayEndDelay(0);
  float speed = Actor_GetRunSpeed(c);
  // Running time from the anchor to the base: 45 units at speed 25 take 1.8 seconds. The test
  // avoids dividing by a zero speed.
  float seconds = speed > 0.0f ? Math_GroundDistance(anchor, point) / speed : 0.0f;
  // The camera shots take home as 0, while a diagonal pair names it 4.
  Camera_SchedulePresetShot(seconds, base == 4 ? 0 : base);
}

void TryChaseRunner(int c, const VirtualPad* pad) {
  if (!Fielder_IsFree(c)) return;
  if (!Pressed(pad, BaseScheme() ? PAD_ACTION_BASE_CHASE_RUNNER : PAD_ACTION_CHASE_RUNNER)) return;
  int zone = AtBat_PadZone(pad);
  // Without a direction the runner nearest to the fielder is chased, with one the runner nearest
  // to that base.
  Vec3 from = *Actor_GetPos(c);
  if (zone != kNoZone) {
    int base = ZoneBase(zone, nullptr, nullptr);
    if (base < 0) return;
    from = Actor_BasePoint(base);
  }
  int runner = NearestRunner(from);
  if (runner < 0) return;
  Defense_SetHumanFielderMode(HUMAN_FIELDER_CHASE_RUNNER);
  // Only the runner is noted here; FollowRunner gives the run orders, starting in this same step
  // if the ball is still held.
  g_HumanFielding.chasedRunner = runner;
  Flow_SetPlayEndDelay(0);
}

void FollowRunner(int c) {
  int slot = g_HumanFielding.chasedRunner - ACTOR_BATTER;
  // Also catches the -1 of no chased runner. A runner who has left play ends the chase.
  if (slot < 0 || slot >= RUNNER_SLOTS || g_Runners[slot].active == 0) {
    Defense_SetHumanFielderMode(HUMAN_FIELDER_STEERING);
    return;
  }
  const Vec3* r = Actor_GetPos(g_HumanFielding.chasedRunner);
  // Ordered anew each step, so the target keeps up with the moving runner.
  Actor_StartTask(c, TASK_FIELDER_RUN, r->x, r->z, FACING_NONE, 0.0f);
}

}  // namespace

uint32_t Defense_PadMask(int action, int layout) {
  if (action < 0 || action >= PAD_ACTION_COUNT || layout < 0 || layout > 7) return 0;
  return kPadMasks[action][layout];
}

void Defense_HumanSteer(int f, VirtualPad* pad) {
  if (!IsFielder(f) || pad == nullptr) return;
  const Vec3 pos = *Actor_GetPos(f);
  // His own position stands for no steering. It is set before the early returns, so no spot from
  // an earlier step is left behind.
  g_HumanFielding.steerX = pos.x;
  g_HumanFielding.steerZ = pos.z;
  if (g_Ball.inWindup != 0 || !Fielder_IsFree(f)) return;
  if (g_Ball.fielded != 0 && Defense_GetHumanFielderMode() != HUMAN_FIELDER_STEERING) {
    // Running to a base or after a runner goes on until a new direction.
    uint32_t newly = pad->held & PAD_DIRECTIONS & ~g_HumanFielding.prevHeld;
    // A direction held since the last step does not count. A player who holds left while ordering
    // the run must let go and press again, or add another direction, to break it off.
    if (newly == 0) return;
    Defense_SetHumanFielderMode(HUMAN_FIELDER_STEERING);
  }
  int zone = AtBat_PadZone(pad);
  float heading = 0.0f;
  if ((pad->pressed & PAD_DIRECTIONS) != 0 && zone >= 0 && zone <= 8 && zone != kNoZone) {
    heading = SteeringYaw() + kSteerAngle[zone];
    // Camera yaw 45 with a stick angle of 315 gives 360, which becomes 0. One subtraction is
    // enough for a yaw below 360, as the largest stick angle is 315.
    if (heading >= 360.0f) heading -= 360.0f;
    float a = heading * kDegToRad;
    g_HumanFielding.steerX = pos.x + kSteerReach * Math_SinT(a);
    g_HumanFielding.steerZ = pos.z + kSteerReach * Math_CosT(a);
  }
  // The exact comparison works because the spot was copied from this position. A fielder still
  // running is brought to a stop in his ready stance.
  if (g_HumanFielding.steerX == pos.x && g_HumanFielding.steerZ == pos.z) {
    if (Actor_GetTask(f) == TASK_FIELDER_RUN) Fielder_SetReadyStance(f);
    return;
  }
  // He stops short of the wall rather than run into it.
  float a = heading * kDegToRad;
  // The distance covered in one step, so the wall is tested where he would be next: speed 24 with
  // a step of 1/60 second gives 0.4.
  float ahead = g_Clock.frameStep * Actor_GetRunSpeed(f);
  float x = pos.x + ahead * Math_SinT(a);
  float z = pos.z + ahead * Math_CosT(a);
  if (Ballpark_WallAhead(x, 0.0f, z, Actor_GetHeading(f)) != 1) return;
  Actor_StartTask(f, TASK_FIELDER_RUN, g_HumanFielding.steerX, g_HumanFielding.steerZ, FACING_NONE, 0.0f);
}

void Defense_HumanChaseControl(VirtualPad* pad) {
  if (pad == nullptr || !Fielder_DecisionTimeReached()) return;
  int c = Fielder_GetBallCarrier();
  if (!IsFielder(c)) return;
  Defense_HumanSteer(c, pad);
  // Read after steering, so that it reflects any order just given there.
  int task = Actor_GetTask(c);
  int canLeaveFeet = Fielder_IsReady(c) || task == TASK_FIELDER_RUN || task == TASK_INFIELD_CROUCH;
  if (Pressed(pad, PAD_ACTION_JUMP_DIVE) && canLeaveFeet) {
    // With no direction held he jumps, otherwise he dives.
    if ((pad->held & PAD_DIRECTIONS) == 0) {
      StartAtOnce(c, TASK_JUMP);
    } else {
      int dive = TASK_DIVE;
      // The draw is made only for a ball that has not touched the ground, and in about 80 of 100
      // cases it allows the forward dive.
      if (g_Ball.touchedGround == 0 && Uniform() < 0.8f) {
        float h = Actor_GetHeading(c);
        // Heading 225 points from the outfield back to the plate, so 200 to 250 means he is coming
        // in on the ball.
        if (c == SLOT_CATCHER || (h >= 200.0f && h <= 250.0f)) dive = TASK_DIVE_FORWARD;
      }
      StartAtOnce(c, dive);
    }
  }
  // Comes last, so that steering and jumping in this step still go to the old carrier.
  if (Pressed(pad, PAD_ACTION_SWITCH)) Fielder_SwitchToNearest();
}

void Defense_HumanThrowControl(VirtualPad* pad) {
  if (pad == nullptr) return;
  int c = Fielder_GetBallCarrier();
  if (IsFielder(c)) {
    // Goes first: a new direction drops the run or chase before FollowRunner could renew it.
    Defense_HumanSteer(c, pad);
    if (HeldNoWindup()) TryThrow(c, pad);
    if (HeldNoWindup()) TryRunToBase(c, pad);
    if (HeldNoWindup()) TryChaseRunner(c, pad);
    if (HeldNoWindup() && Defense_GetHumanFielderMode() == HUMAN_FIELDER_CHASE_RUNNER) FollowRunner(c);
  }
  // Stored after steering, which compares against the previous step, and also when there is no
  // valid carrier.
  g_HumanFielding.prevHeld = pad->held;
}

int Defense_AutoThrowBase(int fielder) {
  // On a batted ball the runners are not looked at.
  if (g_Ball.battedBall != 0) return 1;
  // A runner caught between bases: ahead of him if he runs on, behind him
  // if he heads back.
  for (int s = 3; s >= 1; --s) {
    const RunnerRecord& r = g_Runners[s];
    // A runner from first bound for second draws the throw to 2, one from third bound for home to
    // 4. Higher slots are asked first, and runners going forward come before those going back.
    if (RunnerRunning(s) && !RunnerOnBase(s) && r.destBase > r.base) return r.base + 1;
  }
  for (int s = 3; s >= 1; --s) {
    const RunnerRecord& r = g_Runners[s];
    if (RunnerRunning(s) && !RunnerOnBase(s) && r.destBase <= r.base) return r.base;
  }
  for (int s = 3; s >= 0; --s) {
    // Here a runner off his base counts even if he is not running, and so does the batter in slot
    // 0; the throw goes to the base ahead.
    if (g_Runners[s].active != 0 && !RunnerOnBase(s)) return g_Runners[s].base + 1;
  }
  return Defense_NearestBase(Actor_GetPos(fielder));
}

int Defense_PadBase(int zone, int* diagonal, int* other) {
  // Both outputs are set before any return, so straight and bad zones leave 0 and -1.
  if (diagonal != nullptr) *diagonal = 0;
  if (other != nullptr) *other = -1;
  switch (zone) {
    case 1: return 2;
    case 3: return 3;
    case 5: return 1;
    case 7: return 0;
    default: break;
  }
  int a, b;
  switch (zone) {
    case 0: a = 2; b = 3; break;
    case 2: a = 1; b = 2; break;
    // Home is 4 here, so that a runner going from third to home matches the test for b - 1 and b
    // below.
    case 6: a = 3; b = 4; break;
    case 8: a = 1; b = 4; break;
    default: return -1;
  }
  int base = b;
  // Runners going forward count before those going back, and the higher base before the lower. In
  // zone 2, a runner from first to second gives 2 with 1 as the other base; with nobody running
  // the higher base stays.
  if (AnyRunning(b - 1, b)) base = b;
  else if (AnyRunning(a - 1, a)) base = a;
  else if (AnyRunning(b, b)) base = b;
  else if (AnyRunning(a, a)) base = a;
  if (diagonal != nullptr) *diagonal = 1;
  if (other != nullptr) *other = base == a ? b : a;
  return base;
}
