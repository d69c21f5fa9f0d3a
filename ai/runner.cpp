// Runner records: placement before a pitch, the bases written back, forces,
// arrivals, runs and outs.
#include "ai/runner.h"

#include <cmath>
#include <cstring>

#include "ai/runner_internal.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/team_game.h"

RunnerRecord g_Runners[RUNNER_SLOTS];
RunnerAiRecord g_RunnerAi[RUNNER_SLOTS];
RunnerState g_RunnerState = {-1.0f, 0.0f, 0, -1};

namespace {

const int kStolenBaseEvent = 22;
const int kHomeRunResult = 6;
const int kOutJogOff = 15;

}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers.

namespace runner {

int ValidSlot(int slot) { return slot >= 0 && slot < RUNNER_SLOTS; }

RunnerRecord* Rec(int slot) { return ValidSlot(slot) ? &g_Runners[slot] : nullptr; }

int ActorOf(int slot) { return slot + ACTOR_BATTER; }

int StateNow() { return g_Game ? g_Game->playState : PS_NONE; }

int FirstStep() { return g_Game && g_Game->stateChanged == 1; }

float Now() { return g_Clock.gameTime; }

float Step() { return g_Clock.frameStep; }

float Uniform() { return static_cast<float>(Random_Uniform(RANDOM_GAME)); }

int Outs() { return g_Game ? g_Game->outs : 0; }

TeamGame* BattingTeam() { return g_Game ? g_Game->battingTeam : nullptr; }

int BattingSide() { return g_Game && g_Game->battingSide == 1 ? 1 : 0; }

// Without a batting team the runners count as computer-run; a human team's runners do too while
// its auto-running setting is on.
int ComputerRuns() {
  TeamGame* t = BattingTeam();
  if (t == nullptr) return 1;
  return t->humanControl == 0 || t->controlSettings[CTRL_AUTO_RUNNING] != 0;
}

int HeldByFielder() {
  return g_Ball.phase == BALL_HELD && g_Ball.holder >= FIRST_FIELDER && g_Ball.holder <= LAST_FIELDER;
}

int BallDead() { return g_Ball.phase == BALL_DEAD; }

// Actor_BaseAt answers 0 for no base at all, so home comes back as 4 and a question about base 0
// has to match 4 as well.
int StandsOn(int slot, int base) {
  if (!ValidSlot(slot)) return 0;
  int at = Actor_BaseAt(ActorOf(slot));
  if (at == 0) return 0;
  return at == base || (base == 0 && at == 4);
}

int OnAnyBase(int slot) { return ValidSlot(slot) && Actor_BaseAt(ActorOf(slot)) != 0; }

Vec3 BasePoint(int base) { return Actor_BasePoint(base); }

Vec3 ActorPos(int actor) { return *Actor_GetPos(actor); }

float DistTo(int actor, Vec3 p) { return Math_GroundDistance(ActorPos(actor), p); }

float DistSqTo(int actor, Vec3 p) { return Math_GroundDistanceSq(ActorPos(actor), p); }

float TimeAt(float distance, float speed) {
  // Written as a negated test so that NaN is caught along with zero and negative speeds; the
  // answer is then 0 seconds, as if he were already there.
  if (!(speed > 0.0f) || !std::isfinite(speed)) return 0.0f;
  return distance / speed;
}

// The radius belongs to the defence, hence the tuning of the side that is not batting.
float CatchRadius() { return g_Tuning[1 - BattingSide()].catchRadius; }

int NextBaseBlocked(int slot, int next) {
  int firstAhead = 1;
  // Higher slots are the runners ahead, so a runner behind can never block the way.
  for (int s = slot + 1; s < RUNNER_SLOTS; ++s) {
    const RunnerRecord& o = g_Runners[s];
    if (!o.active) continue;
    if (o.destBase == next) return 1;
    if (firstAhead && next == 4 && o.destBase < 4) return 1;
    firstAhead = 0;
  }
  return 0;
}

// Walks from the batter-runner forward, with n counting the active runners behind the current
// slot. A runner is forced when his base is at most n, that is when every base behind him is
// filled. With the batter at 0 and runners on first and third, slot 0 is forced to 1, slot 1 (1 <=
// 1) to 2, slot 3 (3 <= 2 fails) stays free, and the result is 2.
int Forces(int out[RUNNER_SLOTS], int ballInFlightRule) {
  int n = 0;
  int counted = 0;
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
    const RunnerRecord& r = g_Runners[slot];
    int forced = 0;
    if (r.active) {
      if (r.base == 0) {
        forced = 1;
        ++counted;
      } else if (r.tagUp == 1) {
        // A runner who owes a tag-up is forced back, not on; he is left out of the returned count
        // but still adds to n for those ahead.
        forced = r.startBase;
      } else if (!(ballInFlightRule && g_Ball.phase == BALL_IN_FLIGHT) && r.base <= n) {
        forced = n + 1;
        ++counted;
      }
      ++n;
    }
    if (out) out[slot] = forced;
  }
  return counted;
}

Vec3 ThrowTargetPoint() {
  if (g_Ball.phase == BALL_PITCHED) return BasePoint(0);
  // The ground point is the present position carried on in a straight line for the time left: 0.5
  // s at 60 ft/s adds 30 ft. An overdue or non-finite arrival time leaves the point under the
  // ball.
  float left = g_Ball.throwArrival - Now();
  if (!(left > 0.0f) || !std::isfinite(left)) left = 0.0f;
  Vec3 p = g_Ball.position;
  p.x += g_Ball.velocity.x * left;
  p.z += g_Ball.velocity.z * left;
  p.y = 0.0f;
  return p;
}

int BatterShortOfFirst() { return g_Runners[0].active && g_Runners[0].base < 1; }

}  // namespace runner

using namespace runner;

// ---------------------------------------------------------------------------

PlayerRecord* Runner_GetPlayer(int slot) {
  if (!ValidSlot(slot)) return nullptr;
  return Actor_GetPlayer(ActorOf(slot));
}

int Runner_IsBatterRunner(int slot) { return slot == RUNNER_BATTER_SLOT; }

void Runner_RedrawReaction(int slot) {
  if (!ValidSlot(slot)) return;
  const TuningRecord& t = g_Tuning[BattingSide()];
  float low = t.computerRunnerFuzzyTimeLow;
  float high = t.computerRunnerFuzzyTimeHigh;
  // A draw of 0.5 between limits of 0.2 and 0.6 gives a delay of 0.4 s.
  g_RunnerAi[slot].reactionDelay = low + (high - low) * Uniform();
}

void Runner_ResetAi(int slot) {
  if (!ValidSlot(slot)) return;
  RunnerAiRecord& ai = g_RunnerAi[slot];
  // Copies the destination, so callers must set destBase before they reset the decision state.
  ai.decidedBase = g_Runners[slot].destBase;
  ai.goOnContact = 0;
  ai.stealFlag = 0;
  Runner_RedrawReaction(slot);
}

void Runner_ResetAll() {
  std::memset(g_Runners, 0, sizeof(g_Runners));
  std::memset(g_RunnerAi, 0, sizeof(g_RunnerAi));
  // The clearing above zeroed the actor numbers too, so they have to be filled in again after it.
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) g_Runners[slot].actor = ActorOf(slot);
  // Zero would be a timer that has run down, and for flyFielder an actor number, so both use -1
  // for none.
  g_RunnerState.batterStartTimer = -1.0f;
  g_RunnerState.stealStartDelay = 0.0f;
  g_RunnerState.decisionActed = 0;
  g_RunnerState.flyFielder = -1;
  Actor_ClearBaseTouches();
}

// The batter-runner's record as contact or a dead-ball award starts it.
void runner::StartBatterRunner() {
  RunnerRecord& r = g_Runners[0];
  r.actor = ActorOf(0);
  r.active = 1;
  r.base = 0;
  r.startBase = 0;
  r.destBase = 0;
  r.nextBase = 0;
  r.prevBase = 0;
  r.safeBase = 1;
  r.rerun = 0;
  r.tagUp = 0;
  r.reachTime = 0.0f;
  Runner_ResetAi(0);
}

void Runner_InitBatterRunner() { StartBatterRunner(); }

void Runner_PlaceForBatter() {
  if (g_Game != nullptr) {
    PlayerRecord* onBase[4] = {nullptr, g_Game->runnerOn1, g_Game->runnerOn2, g_Game->runnerOn3};
    for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
      RunnerRecord& r = g_Runners[slot];
      int actor = ActorOf(slot);
      PlayerRecord* player = onBase[slot];
      if (player == nullptr) {
        Actor_SetActive(actor, 0);
        r.active = 0;
        continue;
      }
      // A runner whose record, base, actor and player all still match keeps his position and task.
      // One who went from first to second is still recorded in slot 1 but now belongs in slot 2,
      // so he fails the test and is placed afresh.
      int stays = r.active && r.base == slot && Actor_GetActive(actor) && Actor_GetPlayer(actor) == player;
      if (!stays) {
        Vec3 p = BasePoint(slot);
        Actor_Place(actor, player, &p, 225.0f, TASK_ON_BASE);
        r.task = RUNNER_TASK_ON_BASE;
      }
      r.actor = actor;
      r.active = 1;
      r.base = r.destBase = r.nextBase = r.startBase = slot;
      r.safeBase = slot;
      r.forcedBase = r.awardedBase = r.prevBase = 0;
      r.rerun = r.tagUp = 0;
      r.holdTimer = 0.0f;
      // A random start in the first three seconds keeps the runners from fidgeting in step.
      r.fidgetTimer = 3.0f * Uniform();
      Runner_ResetAi(slot);
    }
  }
  // Done even without a game record, so no batter-runner is left over from the last play.
  g_Runners[0].active = 0;
  g_Runners[0].task = RUNNER_TASK_NONE;
}

void Runner_WriteBases() {
  if (g_Game == nullptr) return;
  PlayerRecord** runnerOn[4] = {nullptr, &g_Game->runnerOn1, &g_Game->runnerOn2, &g_Game->runnerOn3};
  PlayerRecord** resp[4] = {nullptr, &g_Game->respPitcher1, &g_Game->respPitcher2, &g_Game->respPitcher3};
  // The responsible pitchers as the pitch left them: a runner carries the
  // pitcher of the base he started from, whatever was written since.
  PlayerRecord* startResp[4] = {nullptr, g_Game->respPitcher1, g_Game->respPitcher2, g_Game->respPitcher3};
  PlayerRecord* current = g_Game->fieldingTeam ? g_Game->fieldingTeam->currentPitcher : nullptr;
  for (int base = 3; base >= 1; --base) {
    *runnerOn[base] = nullptr;
    // Bases 0 and 4 are not written. Should two active runners hold the same base, the higher slot
    // is written last and stays.
    for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
      const RunnerRecord& r = g_Runners[slot];
      if (!r.active || r.base != base) continue;
      *runnerOn[base] = Runner_GetPlayer(slot);
      if (slot == 0) {
        *resp[base] = current;
      } else {
        // A runner who started on first and now holds third brings the first-base pitcher to
        // third. A start base outside 1-3 falls back to the slot number.
        int from = r.startBase >= 1 && r.startBase <= 3 ? r.startBase : slot;
        *resp[base] = startResp[from];
      }
    }
  }
}

void Runner_ReturnAll() {
  g_Runners[0].active = 0;
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    // Runners who were put out or scored are inactive and are not brought back.
    if (!r.active) continue;
    r.base = r.destBase = r.startBase;
    Vec3 p = BasePoint(slot);
    Actor_SetAnchorPos(ActorOf(slot), &p);
    Runner_SetTask(slot, RUNNER_TASK_ON_BASE, 0, 0.0f);
  }
}

void Runner_SnapToBases() {
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    if (!r.active) continue;
    // An award overrides whatever he was running for, and a destination outside 0-4 falls back to
    // the last base he reached.
    if (r.awardedBase != 0) r.destBase = r.awardedBase;
    if (r.destBase < 0 || r.destBase > 4) r.destBase = r.base;
    int actor = ActorOf(slot);
    Vec3 p = BasePoint(r.destBase);
    Actor_SetPos(actor, &p);
    Actor_SetAnchorPos(actor, &p);
    // The base passed is his own destination, so the arrival either books a run at 4 or settles
    // him there; it cannot start another leg.
    Runner_ReachBase(actor, r.destBase);
  }
}

int Runner_CountLive() {
  int n = 0;
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
    const RunnerRecord& r = g_Runners[slot];
    if (!r.active) continue;
    int settledTask = r.task == RUNNER_TASK_ON_BASE || r.task == RUNNER_TASK_OFF_BASE;
    // Standing on a base is not enough: he must also have a standing task and owe no tag-up, so a
    // runner passing over a bag still counts.
    if (!OnAnyBase(slot) || !settledTask || r.tagUp == 1) ++n;
  }
  return n;
}

int Runner_AnyUnsettled() {
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    const RunnerRecord& r = g_Runners[slot];
    if (!r.active) continue;
    if (r.task == RUNNER_TASK_RUN) return 1;
    // Squared distance, 25 ft times 25 ft, which spares the root.
    if (DistSqTo(ActorOf(slot), BasePoint(r.startBase)) > 625.0f) return 1;
    for (int other = 1; other < RUNNER_SLOTS; ++other) {
      // Judged by the last base reached, not by position: a runner from first who arrives at
      // second while slot 2 still has base 2 leaves the play unsettled.
      if (other != slot && g_Runners[other].active && g_Runners[other].base == r.base) return 1;
    }
  }
  return 0;
}

int Runner_ComputeForces() {
  int forced[RUNNER_SLOTS];
  // Rule 1 means that while a batted ball is in flight only the batter-runner and runners who owe
  // a tag-up get a forced base.
  int n = Forces(forced, 1);
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) g_Runners[slot].forcedBase = forced[slot];
  return n;
}

int Runner_ForceTagUp() {
  int n = 0;
  g_Runners[0].forcedBase = 0;
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    if (!r.active) continue;
    if (StandsOn(slot, r.startBase)) {
      r.forcedBase = 0;
    } else {
      r.forcedBase = r.startBase;
      // From here on Forces answers startBase for him, until Runner_ReachBase sees him back there
      // and clears the flag.
      r.tagUp = 1;
      ++n;
    }
  }
  return n;
}

// Only lower slots, the runners behind, can push him off. With a runner on first and the batter
// running, slot 0 is forced to 1, so slot 1 cannot hold.
int Runner_CanHoldBase(int slot, int recompute) {
  RunnerRecord* r = Rec(slot);
  if (r == nullptr) return 0;
  int forced[RUNNER_SLOTS];
  if (recompute) {
    Forces(forced, 0);
  } else {
    for (int s = 0; s < RUNNER_SLOTS; ++s) forced[s] = g_Runners[s].forcedBase;
  }
  for (int s = 0; s < slot; ++s) {
    if (!g_Runners[s].active) continue;
    if (StandsOn(s, r->base) || forced[s] == r->base) return 0;
  }
  return 1;
}

void Runner_HoldBehind() {
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    RunnerRecord& r = g_Runners[slot];
    if (r.task != RUNNER_TASK_OFF_BASE || OnAnyBase(slot)) continue;
    r.holdTimer = 1.4f;
    for (int other = 1; other < RUNNER_SLOTS; ++other) {
      const RunnerRecord& o = g_Runners[other];
      // Another runner is bound for this base, so the countdown to go back is dropped. The
      // batter-runner is not looked at here.
      if (other != slot && o.active && o.task == RUNNER_TASK_RUN && o.nextBase == r.base) {
        r.holdTimer = 0.0f;
      }
    }
  }
}

int Runner_HomeStealCheck(int slot) {
  RunnerRecord* r = Rec(slot);
  if (r == nullptr || !r->active || g_Ball.holdRunnerAtThird == 0) return 0;
  if (r->base != 3 || r->destBase != 4) return 0;
  // Beyond 10 ft (100 squared) the answer is 0 but the hold flag stays set, so the question is put
  // again on a later call.
  if (DistSqTo(ActorOf(slot), BasePoint(0)) >= 100.0f) return 0;
  if (!HeldByFielder() || r->forcedBase != 0) return 1;
  // A fielder has the ball and nothing forces the runner, so the flag is used up; further calls
  // stop at the first test until it is set again.
  g_Ball.holdRunnerAtThird = 0;
  return 0;
}

// ---------------------------------------------------------------------------
// Arrivals and outs.

int Runner_ReachBase(int actor, int base) {
  int s = actor - ACTOR_BATTER;
  RunnerRecord* r = Rec(s);
  if (r == nullptr || base < 0 || base > 4) return 1;
  g_RunnerAi[s].stealFlag = 0;
  Runner_RedrawReaction(s);

  if (!r->active) {
    // A slot without a runner (never placed, or jogging off the field) has
    // nothing to book: the actor's move carries on.
    if (r->task == RUNNER_TASK_NONE || r->task == RUNNER_TASK_LEAVE) return 0;
    if (r->base == 0) {
      // A batter-runner put out on his way runs on through first.
      Actor_StartTask(actor, TASK_RUNNER_RUN, 0.0f, 115.0f, FACING_NONE, 0.0f);
      return 0;
    }
    Runner_SetTask(s, RUNNER_TASK_ON_BASE, 0, 0.0f);
    return 1;
  }

  // Must come before base is overwritten below, because only a gain over the last base reached is
  // logged as a steal.
  if (base > r->base && s != 0 && r->stealing == 1) {
    r->stealing = 0;
    GameLog_AddEvent(kStolenBaseEvent, base, Runner_GetPlayer(s));
  }

  Flow_SetPlayEndDelay(0);
  r->prevBase = r->base;
  r->base = base;
  int state = StateNow();
  // Before the pitch an arrival also moves his start base, which later tag-ups and responsible
  // pitchers are measured from.
  if (state == PS_PRE_PITCH) r->startBase = base;
  r->reachTime = Now();
  // The tag-up has to be cleared before the forces are computed, or he would still be forced back
  // to the base he is standing on.
  if (r->tagUp == 1 && base == r->startBase) r->tagUp = 0;
  Runner_ComputeForces();
  // A base reached during a pitch or a fly, or with a tag-up still owed, does not count as safe
  // yet.
  if (g_Ball.phase != BALL_PITCHED && g_Ball.phase != BALL_IN_FLIGHT && r->tagUp != 1) r->safeBase = base;

  // Ends as 1 only when he stops at this base; scoring and running on toward a farther destination
  // both give 0.
  int live;
  if (base == 4) {
    GameStats_RunnerReachedHome(s);
    Runner_SetTask(s, RUNNER_TASK_LEAVE, 0, 10000.0f);
    // Asked after the run has been booked; a game that ends on a home run does not set the
    // walk-off flag.
    if (Game_IsOver() && g_Flow.pitchResult != kHomeRunResult) g_Flow.walkOffRun = 1;
    live = 0;
  } else if (r->base == r->destBase) {
    // Around a pitch he takes his lead stance again at once; at other times he stands on the bag.
    int watch = state == PS_PITCH || state == PS_PRE_PITCH;
    Runner_SetTask(s, watch ? RUNNER_TASK_OFF_BASE : RUNNER_TASK_ON_BASE, 0, 0.0f);
    live = 1;
  } else {
    Runner_SetTask(s, RUNNER_TASK_RUN, r->destBase, 0.0f);
    live = 0;
  }
  r->stealing = 0;
  GameStats_RecordStolenBase(s, base);
  return live;
}

// 1 while some runner is still on the field.
static int AnyRunnerActive() {
  for (const RunnerRecord& r : g_Runners) {
    if (r.active) return 1;
  }
  return 0;
}

void Runner_Out(int slot, int kind) {
  RunnerRecord* r = Rec(slot);
  // A runner already off the field cannot be put out again: booking it
  // twice would count one out as two.
  if (r == nullptr || !r->active) return;
  // Cleared first, so that AnyRunnerActive below looks only at the other runners.
  r->active = 0;
  r->outTime = Now();
  // A runner diving back, sliding or about to start the tagged-at-home task keeps the task he has
  // instead of being sent off.
  if (kind == kOutJogOff && r->task != RUNNER_TASK_DIVE_BACK && r->task != RUNNER_TASK_SLIDE &&
      Actor_GetNextTask(ActorOf(slot)) != TASK_TAGGED_HOME) {
    // With others still running he waits 2 s before leaving; 10000 lies above the 1000 limit of
    // the leave task, so it is no timed wait.
    float wait = Outs() < 3 && AnyRunnerActive() ? 2.0f : 10000.0f;
    Runner_SetTask(slot, RUNNER_TASK_LEAVE, 0, wait);
  }
  GameStats_RecordOut(slot, kind);
}
