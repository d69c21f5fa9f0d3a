// Runner reactions to play events: contact, new batter and pitch, the
// pitcher's set, catches, landings, dead balls with their awards, walks,
// hit batters and pickoff throws.
#include <cmath>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "ai/runner_internal.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "league/team_game.h"

using namespace runner;

namespace {

// Where runners lead off when the pitcher comes set, by base 1-3.
const Vec3 kLeadOff[4] = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 90.0f}, {93.0f, 0.0f, 77.0f}, {76.5f, 0.0f, -3.0f}};

void OnContact() {
  g_RunnerState.batterStartTimer = g_Tuning[BattingSide()].delayOutOfBattersBox;
  g_RunnerState.flyFielder = -1;
  if (ComputerRuns()) {
    // Only the forced runners go now; the per-step decisions do the rest.
    for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
      RunnerRecord& r = g_Runners[slot];
      if (!r.active || r.task == RUNNER_TASK_RUN) continue;
      if (slot == 1 || g_Runners[slot - 1].active) Runner_SetTask(slot, RUNNER_TASK_RUN, r.base + 1, 0.0f);
    }
    return;
  }
  int fielder = -1;
  float margin = -100000.0f;
  int catchable = Runner_FlyBallCatchable(&fielder, &margin);
  float fromHome = Math_GroundDistance(g_Ball.landingWind, BasePoint(0));
  int fly = (g_Ball.velocity.y >= 0.0f && g_Ball.hangTimeLeft >= 1.5f) || fromHome >= 140.0f;
  int forced[RUNNER_SLOTS] = {0, 0, 0, 0};
  if (!fly) {
    forced[1] = g_Runners[1].active;
    forced[2] = forced[1] && g_Runners[2].active;
    forced[3] = forced[2] && g_Runners[3].active;
  }
  int safeFly = catchable && margin > 1.0f;
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    if (!r.active || r.task == RUNNER_TASK_RUN) continue;
    int go = Outs() == 2 || (!safeFly && (fly || forced[slot]));
    Runner_SetTask(slot, RUNNER_TASK_RUN, go ? r.base + 1 : r.base, 0.0f);
  }
}

// A new batter or pitch: runners not on their bases go back to them.
void BackToBases() {
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    if (!g_Runners[slot].active || StandsOn(slot, slot)) continue;
    int task = Uniform() < 0.5f ? TASK_RUNNER_RUN : TASK_JOG;
    Vec3 p = BasePoint(slot);
    Actor_StartTask(ActorOf(slot), task, p.x, p.z, FACING_RUBBER, 0.0f);
  }
}

void LeadOff() {
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    if (!r.active || r.base < 1 || r.base > 3) continue;
    const Vec3& p = kLeadOff[r.base];
    Actor_StartTask(ActorOf(slot), TASK_RUNNER_RUN, p.x, p.z, FACING_RUBBER, 0.0f);
    r.task = RUNNER_TASK_OFF_BASE;
  }
}

void Award(int slot, int base) {
  RunnerRecord& r = g_Runners[slot];
  r.awardedBase = base;
  Runner_SetTask(slot, RUNNER_TASK_RUN, base, 0.0f);
}

void OnWalkOrHitBatter(int event) {
  if (event == RUNNER_EVENT_WALK) g_RunnerState.batterStartTimer = 999.0f;
  g_BatterStarted = 1;
  StartBatterRunner();
  Runner_ComputeForces();
  if (g_Game != nullptr && g_Game->fieldingTeam != nullptr) g_Game->respPitcher1 = g_Game->fieldingTeam->currentPitcher;
  int from = event == RUNNER_EVENT_WALK ? 1 : 0;
  for (int slot = from; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    if (!r.active) continue;
    Award(slot, r.forcedBase != 0 ? r.forcedBase : r.base);
  }
}

void OnPickoff() {
  int thrownTo = g_PitchSeq.pickoffBase;
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    if (!r.active || r.task != RUNNER_TASK_OFF_BASE || OnAnyBase(slot)) continue;
    Runner_SetTask(slot, RUNNER_TASK_RUN, r.base, 0.0f);
    if (slot != thrownTo) continue;
    float d = DistTo(ActorOf(slot), BasePoint(thrownTo));
    if (d > 8.0f && d < 23.0f && r.task == RUNNER_TASK_RUN) Runner_SetTask(slot, RUNNER_TASK_DIVE_BACK, r.base, 0.0f);
  }
}

}  // namespace

void Runner_OnEvent(int event) {
  switch (event) {
    case RUNNER_EVENT_IN_PLAY:
      OnContact();
      break;
    case RUNNER_EVENT_NEW_BATTER:
    case RUNNER_EVENT_NEW_PITCH:
      BackToBases();
      break;
    case RUNNER_EVENT_PITCH:
      LeadOff();
      break;
    case RUNNER_EVENT_FLY_CAUGHT:
      // The catch fields the ball: from now on it is the tag-up that keeps
      // the runner on third from leaving early, and once he has tagged he
      // may score, the throw home in the air or not.
      g_Ball.holdRunnerAtThird = 0;
      [[fallthrough]];
    case RUNNER_EVENT_INFIELD_FLY:
      for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
        const RunnerRecord& r = g_Runners[slot];
        if (r.active && r.forcedBase != 0) Runner_SetTask(slot, RUNNER_TASK_RUN, r.forcedBase, 0.0f);
      }
      break;
    case RUNNER_EVENT_STOPPED:
      for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
        if (g_Runners[slot].active) Runner_SetTask(slot, RUNNER_TASK_STOP, 0, 0.0f);
      }
      break;
    case RUNNER_EVENT_LANDED:
      g_RunnerState.flyFielder = -1;
      if (ComputerRuns()) break;
      for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
        const RunnerRecord& r = g_Runners[slot];
        if (r.active && r.forcedBase != 0) Runner_SetTask(slot, RUNNER_TASK_RUN, r.forcedBase, 0.0f);
      }
      break;
    case RUNNER_EVENT_HOME_RUN:
      for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
        if (g_Runners[slot].active) Award(slot, 4);
      }
      break;
    case RUNNER_EVENT_TWO_BASES:
      for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
        const RunnerRecord& r = g_Runners[slot];
        if (r.active) Award(slot, r.startBase + 2 > 4 ? 4 : r.startBase + 2);
      }
      break;
    case RUNNER_EVENT_WALK:
    case RUNNER_EVENT_HIT_BATTER:
      OnWalkOrHitBatter(event);
      break;
    case RUNNER_EVENT_PICKOFF:
      OnPickoff();
      break;
    default:
      break;
  }
}

int Runner_FlyBallCatchable(int* fielderOut, float* marginOut) {
  float margin = -100000.0f;
  int fielder = -1;
  int result = 0;
  Vec3 landing = g_Ball.landingWind;
  landing.y = 0.0f;
  int reachable = g_Ball.landsInPark != 0 || g_Ball.landingBeyondFence <= 20.0f;
  // A ball hit too hard to read is one that is in the air for less than two
  // seconds in all. A high fly asked about again late in its flight is no
  // such ball: its last two seconds are when the fielder settles under it.
  float flown = g_Ball.battedBall ? Now() - g_Ball.contactTime : 0.0f;
  if (!(flown > 0.0f) || !std::isfinite(flown)) flown = 0.0f;
  if (reachable && g_Ball.hangTimeLeft + flown >= 2.0f) {
    float d = 0.0f;
    fielder = Field_NearestFielder(landing.x, landing.z, &d);
    if (fielder >= FIRST_FIELDER && fielder <= LAST_FIELDER) {
      float left = g_Ball.hangTimeLeft;
      margin = left;
      if (d <= 1.0f) {
        result = 1;
      } else {
        float t = Actor_TimeToReach(fielder, landing.x, landing.z) * (d - 3.0f * CatchRadius()) / d;
        if (!(t > 0.0f)) t = 0.0f;  // also a speed that gave no number
        if (!std::isfinite(t)) t = 1.0e9f;
        margin = left - t;
        result = t <= left;
      }
    } else {
      fielder = -1;
    }
  }
  if (fielderOut != nullptr) *fielderOut = fielder;
  if (marginOut != nullptr) *marginOut = margin;
  return result;
}
