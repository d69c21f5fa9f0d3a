// The runners' game step: the computer runner AI or the human pad control,
// then the upkeep every runner gets (fidgets, awards, slides, hold timers,
// the rounding glide, lead steps, out runners jogging off) and the
// batter-runner's start.
#include <cmath>

#include "ai/manager.h"
#include "ai/runner.h"
#include "ai/runner_internal.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/input.h"
#include "core/task_ids.h"
#include "league/player.h"
#include "league/team_game.h"
#include "platform/debug.h"

using namespace runner;

namespace {

// These values are compared directly with what Manager_GetOffensePlay returns, so they must keep
// the manager's numbering.
enum {
  CALL_STEAL_SECOND = 2,
  CALL_STEAL_THIRD = 3,
  CALL_STEAL_HOME = 4,
  CALL_DOUBLE_STEAL = 5,
  CALL_DELAYED_STEAL = 6,
  CALL_HIT_AND_RUN = 7,
  CALL_SQUEEZE = 8,
};

// Ground point the waiting runners are turned toward in Runner_Update. It lies 42.78 * 1.414 =
// 60.5 ft from the origin, on the diagonal.
const Vec3 kRubber{42.78f, 0.0f, 42.78f};
const float kLeadStepSpeed = 10.0f;  // ft/s of a step off or back

// Spreads the jumps evenly from 0.1 to 0.75; a draw of 0.5 gives 0.425.
float StealDelay() { return 0.1f + 0.65f * Uniform(); }

// An empty slot is ignored, so callers may name a runner who is not there. The steal flag makes
// UpdateLeads leave this runner alone while his delay runs.
void SendStealer(int slot, int base, float delay) {
  if (!g_Runners[slot].active) return;
  Runner_SetTask(slot, RUNNER_TASK_RUN, base, delay);
  g_RunnerAi[slot].stealFlag = 1;
}

// Orders are given on the first step only. Repeating them each step would draw new delays and
// restart the runs.
void StartCalledSteals() {
  if (!FirstStep() || g_Game == nullptr) return;
  int call = Manager_GetOffensePlay();
  int on1 = g_Game->runnerOn1 != nullptr;
  int on2 = g_Game->runnerOn2 != nullptr;
  switch (call) {
    case CALL_STEAL_SECOND:
    case CALL_DELAYED_STEAL:
      SendStealer(1, 2, StealDelay());
      break;
    case CALL_STEAL_THIRD:
      SendStealer(2, 3, StealDelay());
      break;
    case CALL_STEAL_HOME:
      SendStealer(3, 4, StealDelay());
      // Trailing runners move only into a base that is being vacated. With first and third
      // occupied the man on first stays, because second is empty and on2 is 0.
      if (on2) SendStealer(2, 3, StealDelay());
      if (on1 && on2) SendStealer(1, 2, StealDelay());
      break;
    case CALL_DOUBLE_STEAL:
      SendStealer(1, 2, StealDelay());
      SendStealer(2, 3, StealDelay());
      break;
    case CALL_HIT_AND_RUN:
      for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
        // Hit and run uses its own narrower delay, 0.4 to 0.7, and sends every active runner one
        // base on.
        if (g_Runners[slot].active) SendStealer(slot, g_Runners[slot].base + 1, 0.4f + 0.3f * Uniform());
      }
      break;
    case CALL_SQUEEZE:
      SendStealer(3, 4, StealDelay());
      break;
    default:
      break;
  }
  // Full count, two outs: the forced runners go with the pitch.
  if (g_Game->balls == 3 && g_Game->strikes == 2 && g_Game->outs == 2) {
    // A runner is forced only if every base behind him is occupied: slot 1 always, slot 2 with a
    // man on first, slot 3 with men on first and second. A runner already sent by the call above
    // is ordered again with a new delay.
    int forced[RUNNER_SLOTS] = {0, 1, on1, on1 && on2};
    for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
      if (forced[slot] && g_Runners[slot].active) SendStealer(slot, g_Runners[slot].base + 1, StealDelay());
    }
  }
}

// Picks each lead once as the pre-pitch state begins, then walks the runner out one shuffle at a
// time until he has it. When the pitch state begins, the runners on first and second may take one
// extra step.
void UpdateLeads() {
  int state = StateNow();
  if (state == PS_PRE_PITCH && FirstStep()) {
    for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
      if (!g_Runners[slot].active) continue;
      PlayerRecord* p = Runner_GetPlayer(slot);
      float speed = p ? p->runSpeed : 1.0f;
      // Speed lengthens the lead and each throw-over shortens it. Speed 10 with two throws gives
      // 10 + 6 - 3 = 13 ft; the result never drops below 10 ft, which also replaces a value that
      // is not finite.
      float lead = 10.0f + 0.6f * speed - 1.5f * static_cast<float>(g_PitchSeq.pickoffAttempts[slot]);
      g_RunnerAi[slot].leadDistance = lead < 10.0f || !std::isfinite(lead) ? 10.0f : lead;
    }
  }
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    const RunnerRecord& r = g_Runners[slot];
    int actor = ActorOf(slot);
    if (!r.active || g_RunnerAi[slot].stealFlag != 0 || r.task != RUNNER_TASK_OFF_BASE) continue;
    // Both the current and the next actor task must be the lead stance, so a new shuffle cannot
    // cut into one still playing or a queued fidget.
    if (Actor_GetTask(actor) != TASK_LEAD || Actor_GetNextTask(actor) != TASK_LEAD) continue;
    if (state == PS_PRE_PITCH) {
      if (DistTo(actor, BasePoint(slot)) < g_RunnerAi[slot].leadDistance) {
        Runner_SetTask(slot, RUNNER_TASK_STEP_OFF, 0, 0.0f);
      }
    } else if (state == PS_PITCH && FirstStep() && slot <= 2 && Uniform() < 0.5f) {
      Runner_SetTask(slot, RUNNER_TASK_STEP_OFF, 0, 0.0f);
    }
  }
}

// Chooses the computer's action by phase: leads before the pitch, steals and secondary leads
// during it, a delayed reaction to a throw-over, and full base-running decisions once the ball is
// in any other live phase.
void ComputerTick() {
  int state = StateNow();
  if (state == PS_PRE_PITCH) {
    UpdateLeads();
    return;
  }
  if (state != PS_PITCH || BallDead()) return;
  if (g_Ball.phase == BALL_PITCHED) {
    // Steals come first because UpdateLeads skips runners whose steal flag is set; the other way
    // round, a stealer could be given a shuffle as well.
    StartCalledSteals();
    UpdateLeads();
    return;
  }
  if (g_Ball.pickoffInProgress) {
    if (FirstStep()) {
      // The reaction time is drawn once and kept, since a fresh draw each step would make the test
      // below erratic. It is normally 0.4 to 0.7, but in 3 of 1000 cases the runner is caught
      // napping for 1.0 to 1.3.
      g_RunnerState.stealStartDelay = Uniform() < 0.003f ? 1.0f + 0.3f * Uniform() : 0.4f + 0.3f * Uniform();
    }
    if (Now() - g_PitchSeq.lastPickoffTime > g_RunnerState.stealStartDelay) Runner_OnEvent(RUNNER_EVENT_PICKOFF);
    return;
  }
  Runner_DecideAll();
}

// Each runner has his own countdown, which stands still while he is running. When it expires, a
// fidget is queued and the timer is set again: 5 to 10 on a base, 2 to 5 off it.
void Fidget(int task) {
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    int actor = ActorOf(slot);
    if (!r.active || r.task != task) continue;
    if (Actor_GetTask(actor) == TASK_RUNNER_RUN || Actor_GetNextTask(actor) == TASK_RUNNER_RUN) continue;
    r.fidgetTimer -= Step();
    if (r.fidgetTimer > 0.0f) continue;
    if (task == RUNNER_TASK_ON_BASE) {
      Actor_SetNextTask(actor, TASK_BASE_FIDGET, 0.0f);
      r.fidgetTimer = 5.0f + 5.0f * Uniform();
    } else {
      Actor_SetNextTask(actor, Uniform() < 0.5f ? TASK_LEAD_FIDGET_A : TASK_LEAD_FIDGET_B, 0.0f);
      r.fidgetTimer = 2.0f + 3.0f * Uniform();
    }
    Actor_SetAnimDone(actor, 0);
    Actor_SetAnimReverse(actor, 0);
  }
}

void StateTick() {
  int state = StateNow();
  if (state == PS_MENUS) {
    Fidget(RUNNER_TASK_ON_BASE);
  } else if (state == PS_PRE_PITCH) {
    Fidget(RUNNER_TASK_OFF_BASE);
  } else if (state == PS_PITCH && BallDead()) {
    for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
      const RunnerRecord& r = g_Runners[slot];
      // An awarded base of 0 means no award; Runner_Update resets it between plays.
      if (!r.active || r.awardedBase == 0) continue;
      // A runner already on his way to the award keeps his run, and one who
      // has reached it stays: sending him again would keep the play alive
      // for ever.
      if (r.task == RUNNER_TASK_RUN && r.destBase == r.awardedBase) continue;
      if (r.base == r.awardedBase && OnAnyBase(slot)) continue;
      Runner_SetTask(slot, RUNNER_TASK_RUN, r.awardedBase, 0.0f);
    }
  } else if (state == PS_PITCH && g_Ball.phase == BALL_THROWN && g_Ball.pickoffInProgress && g_Ball.released &&
             !ComputerRuns()) {
    // Runners under pad control get the pickoff event here once the throw has left the hand.
    // Computer runners get theirs from ComputerTick after the reaction delay.
    Runner_OnEvent(RUNNER_EVENT_PICKOFF);
  }
}

// The slide choice of a runner nearing a base with a play on.
void ChooseSlide(int slot) {
  RunnerRecord& r = g_Runners[slot];
  int actor = ActorOf(slot);
  if (Actor_GetTask(actor) != TASK_RUNNER_RUN || Actor_GetNextTask(actor) != TASK_RUNNER_RUN) return;
  if (!HeldByFielder() && !g_Ball.pickoffInProgress) return;
  // Only the last base of a run is slid into, and not by a runner whose base is still below 1,
  // such as a batter on his way to first.
  if (r.base < 1 || r.nextBase != r.destBase || g_Ball.badThrow) return;
  Vec3 target = *Actor_GetTargetPos(actor);
  target.y = 0.0f;
  float d2 = DistSqTo(actor, target);
  // Compares squared distances, so the slide must begin between 8 and 18 ft from the base. Nearer
  // than that it is too late to start one.
  if (!(d2 > 64.0f && d2 < 324.0f)) return;
  int toHome = r.nextBase == 4;
  int phase = g_Ball.phase;
  int thrown = phase == BALL_PITCHED || phase == BALL_THROWN;
  float dPlay = 0.0f;
  if (phase == BALL_HELD) {
    dPlay = DistTo(actor, g_Ball.position);
  } else if (thrown) {
    dPlay = DistTo(actor, ThrowTargetPoint());
  }
  int slides = r.stealing == 1 || (thrown && dPlay < 30.0f) || (phase == BALL_HELD && dPlay < 50.0f);
  // With the ball already held, a runner does not slide into home, even on a steal.
  if (toHome && phase == BALL_HELD) slides = 0;
  if (!slides) return;
  float p;
  if (phase == BALL_THROWN) {
    // The closer the throw, the likelier a feet-first slide: one second from arrival gives 0.1 +
    // 0.4 * 1 = 0.5, and a throw arriving now gives 0.9.
    p = 0.1f + 0.4f * std::fmax(0.0f, 2.0f - (g_Ball.throwArrival - Now()));
  } else {
    // Here nearness of the play decides: 20 ft away gives 0.1 + 0.019 * 20 = 0.48, and 40 ft or
    // more leaves 0.1.
    p = 0.1f + 0.019f * std::fmax(0.0f, 40.0f - dPlay);
  }
  if (toHome) p += 0.1f;
  int slide = Uniform() < p ? TASK_SLIDE_FEET : TASK_SLIDE_HEAD;
  Runner_SetTask(slot, RUNNER_TASK_SLIDE, slide, 0.0f);
}

// The lead step of tasks 6 and 7 along the base path of his slot's base.
void LeadStep(int slot) {
  RunnerRecord& r = g_Runners[slot];
  int actor = ActorOf(slot);
  // Unit direction toward the next base: +x from first, -z from second, -x from third. STEP_BACK
  // reverses it through sign.
  float dx = 0.0f, dz = 0.0f;
  if (slot == 1) dx = 1.0f;
  if (slot == 2) dz = -1.0f;
  if (slot == 3) dx = -1.0f;
  float sign = r.task == RUNNER_TASK_STEP_OFF ? 1.0f : -1.0f;
  Vec3 a = *Actor_GetAnchorPos(actor);
  a.x += sign * dx * kLeadStepSpeed * Step();
  a.z += sign * dz * kLeadStepSpeed * Step();
  // The computer's lead is the distance it chose, not however far the last
  // shuffle happens to carry him past it; nor does a shuffle carry him on
  // while the pitcher throws over. Only the secondary lead with the pitch
  // goes beyond it.
  int secondary = StateNow() == PS_PITCH && g_Ball.phase == BALL_PITCHED;
  int past = r.task == RUNNER_TASK_STEP_OFF && !secondary && ComputerRuns() &&
             Math_GroundDistance(a, BasePoint(slot)) > g_RunnerAi[slot].leadDistance;
  // Only the movement is withheld when he is past his lead. The checks below still run, so the
  // shuffle can finish and return him to OFF_BASE.
  if (!past) Actor_SetAnchorPos(actor, &a);
  // Within 5 ft of his base (25 is squared) the shuffle back becomes a run to that base, whose
  // number equals his slot.
  if (r.task == RUNNER_TASK_STEP_BACK && Math_GroundDistanceSq(a, BasePoint(slot)) < 25.0f) {
    Runner_SetTask(slot, RUNNER_TASK_RUN, slot, 0.0f);
    return;
  }
  // The actor being back in the lead stance marks the end of the shuffle. Returning to OFF_BASE
  // lets UpdateLeads order another.
  if (Actor_GetTask(actor) == TASK_LEAD && Actor_GetNextTask(actor) == TASK_LEAD) {
    Runner_SetTask(slot, RUNNER_TASK_OFF_BASE, 0, 0.0f);
  }
}

int AnyActive() {
  for (const RunnerRecord& r : g_Runners) {
    if (r.active) return 1;
  }
  return 0;
}

// Moves each runner's task along by one step. The record is held by reference, so each check sees
// the task as the checks before it left it.
void TaskTick() {
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    int actor = ActorOf(slot);
    if (r.active && r.rerun == 1) Runner_SetTask(slot, RUNNER_TASK_RUN, r.destBase, 0.0f);
    if (r.active && r.task == RUNNER_TASK_RUN) ChooseSlide(slot);
    // A hold timer of 0 means no hold. A running one sends him back to his own base when it
    // expires, and is zeroed first so that it fires once.
    if (r.active && r.task == RUNNER_TASK_OFF_BASE && r.holdTimer != 0.0f) {
      r.holdTimer -= Step();
      if (r.holdTimer <= 0.0f) {
        r.holdTimer = 0.0f;
        Runner_SetTask(slot, RUNNER_TASK_RUN, r.base, 0.0f);
      }
    }
    // The stop ends when the turn reports 1; he then faces the ball and counts as off base.
    if (r.task == RUNNER_TASK_STOP && Runner_StepTurn(0, slot) == 1) {
      Actor_SetFacing(actor, FACING_BALL);
      Actor_FaceTarget(actor);
      Runner_SetTask(slot, RUNNER_TASK_OFF_BASE, 0, 0.0f);
    }
    if (slot >= 1 && (r.task == RUNNER_TASK_STEP_OFF || r.task == RUNNER_TASK_STEP_BACK)) LeadStep(slot);
    if (!r.active && Actor_GetActive(actor) && r.task != RUNNER_TASK_NONE && r.task != RUNNER_TASK_LEAVE &&
        StateNow() == PS_PITCH && g_Flow.homeRunCelebration == 0 && Actor_GetTask(actor) != TASK_UP_FROM_FEET_SLIDE &&
        r.outTime + 1.0f < Now()) {
      // An out runner jogs off after 1.3 if the inning goes on with others still on the bases.
      // Otherwise the huge wait in effect keeps him where he is.
      float wait = Outs() < 3 && AnyActive() ? 1.3f : 10000.0f;
      Runner_SetTask(slot, RUNNER_TASK_LEAVE, 0, wait);
    }
  }
}

// A run that ends with the runner standing on his destination base but no
// move left to book the arrival (he was ordered to the base he stands on, or
// his move ended in a stance on it): he arrives there now, as an arrival
// would, or the play could never end.
void SettleRunsInPlace(int state) {
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    // Home is left out: only destinations 1 to 3 can be settled by standing on them.
    if (!r.active || r.task != RUNNER_TASK_RUN || r.destBase < 1 || r.destBase > 3) continue;
    int actor = ActorOf(slot);
    if (!StandsOn(slot, r.destBase)) continue;
    int at = Actor_GetTask(actor), next = Actor_GetNextTask(actor);
    // Only a runner at rest in a stance with nothing else queued qualifies, so moves still in
    // progress are left to finish.
    if (at != TASK_LEAD && at != TASK_ON_BASE) continue;
    if (next != at && next != TASK_NONE) continue;
    // A base he did not hold yet goes through Runner_ReachBase to be booked. On his own base there
    // is nothing to book, and only the task changes.
    if (r.destBase != r.base) {
      Runner_ReachBase(actor, r.destBase);
      continue;
    }
    int watch = state == PS_PITCH || state == PS_PRE_PITCH;
    Runner_SetTask(slot, watch ? RUNNER_TASK_OFF_BASE : RUNNER_TASK_ON_BASE, 0, 0.0f);
  }
}

// Returns -1 when there is no batting team or its pad index is out of range; the result goes to
// the pad controls unchecked.
int BattingPad() {
  TeamGame* t = BattingTeam();
  if (t == nullptr || t->padIndex < 0 || t->padIndex >= INPUT_PADS) return -1;
  return t->padIndex;
}

}  // namespace

// Runs one step in a fixed order: resets, then orders from the computer or the pad, then state
// upkeep, then task progress. Settling comes after these so that it sees runs ordered in this same
// step.
void Runner_Update() {
  if (g_Game == nullptr) return;
  int state = StateNow();
  // Keeps the task each runner had on entering the step, before any order below can change it.
  for (RunnerRecord& r : g_Runners) r.frameTask = r.task;
  if (FirstStep() && (state == PS_PRE_AT_BAT || state == PS_MENUS || state == PS_PRE_PITCH)) {
    for (RunnerRecord& r : g_Runners) r.awardedBase = 0;
    g_BatterStarted = 0;
    g_RunnerState.batterStartTimer = -1.0f;
  }
  // The throw-over count is per plate appearance, whoever runs the bases.
  if (state == PS_PRE_AT_BAT && FirstStep() && g_Game->balls == 0 && g_Game->strikes == 0) {
    for (int b = 0; b < 4; ++b) g_PitchSeq.pickoffAttempts[b] = 0;
  }
  if (ComputerRuns()) {
    ComputerTick();
  } else if (!(g_PitchSeq.prePitchCountdown > 0.0f)) {
    int pad = BattingPad();
    Runner_PadBaseControl(pad);
    Runner_PadLeadControl(pad);
  }
  StateTick();
  TaskTick();
  SettleRunsInPlace(state);
  if (FirstStep() && (state == PS_PRE_AT_BAT || state == PS_MENUS)) {
    for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
      int actor = ActorOf(slot);
      int next = Actor_GetNextTask(actor);
      if (g_Runners[slot].active && (next == TASK_ON_BASE || next == TASK_LEAD)) {
        Actor_SetHeading(actor, Math_HeadingDeg(ActorPos(actor), kRubber));
      }
    }
  }
  // -1 marks the timer as idle. On expiry it is put back to -1 before the batter is sent to first,
  // so he is started only once.
  if (g_RunnerState.batterStartTimer != -1.0f) {
    g_RunnerState.batterStartTimer -= Step();
    if (g_RunnerState.batterStartTimer <= 0.0f) {
      g_RunnerState.batterStartTimer = -1.0f;
      g_BatterStarted = 1;
      Runner_SetTask(RUNNER_BATTER_SLOT, RUNNER_TASK_RUN, 1, 0.0f);
    }
  }
}

int Runner_GetPickoffThrows(int base) {
  if (base < 1 || base > 3) return 0;
  return g_PitchSeq.pickoffAttempts[base];
}

// Sends the man on third during a delayed steal, once the throw is aimed at a point with z above
// 60. That is the first and second base side, far from third.
void Runner_DelayedStealOfHome() {
  if (!ComputerRuns() || Manager_GetOffensePlay() != CALL_DELAYED_STEAL) return;
  if (!g_Runners[3].active || g_Ball.pickoffInProgress) return;
  if (!(ThrowTargetPoint().z > 60.0f)) return;
  Runner_SetTask(3, RUNNER_TASK_RUN, 4, 0.0f);
  g_RunnerAi[3].stealFlag = 1;
  Debug_Print("Delayed steal of HOME!\n");
}

// Drops the computer's steal flags so that UpdateLeads handles those runners again. On a squeeze
// the runner on third keeps his.
void Runner_ClearStealFlags() {
  if (!ComputerRuns()) return;
  int squeeze = Manager_GetOffensePlay() == CALL_SQUEEZE;
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    if (slot == 3 && squeeze) continue;
    g_RunnerAi[slot].stealFlag = 0;
  }
}
