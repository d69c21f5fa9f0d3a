#include "league/earned.h"

#include "ai/fielder.h"
#include "core/game_state.h"
#include "core/pitch_model.h"
#include "league/game_stats_internal.h"
#include "league/stats.h"
#include "platform/debug.h"

EarnedState g_Earned;

namespace {

// Every Earned_On operation but the misplay plays only a live reconstruction.
bool Playing() { return g_Earned.active == 1 && g_Earned.outs < 3; }

// Indexes 0-2 are first to third base.
void ChargeEarnedRun(PlayerRecord* pitcher) {
  if (pitcher == nullptr) return;
  PitchingTotals d{};
  d.v[PIT_ER] = 1.0f;
  StatsDB_AddPitching(&d, pitcher->playerId, STATS_PLAYERS, g_Earned.handSplit, STATS_YEAR_GAME, 0);
}

void Score(int base) {
  if (!g_Earned.occupied[base]) return;
  ChargeEarnedRun(g_Earned.responsible[base]);
  g_Earned.occupied[base] = 0;
  g_Earned.responsible[base] = nullptr;
  if (g_Earned.batterAt == base) g_Earned.batterAt = -1;
}

void Move(int from, int to) {
  if (!g_Earned.occupied[from]) return;
  g_Earned.occupied[to] = 1;
  g_Earned.responsible[to] = g_Earned.responsible[from];
  g_Earned.occupied[from] = 0;
  g_Earned.responsible[from] = nullptr;
  if (g_Earned.batterAt == from) g_Earned.batterAt = to;
}

void PutBatterOn(int base) {
  g_Earned.occupied[base] = 1;
  g_Earned.responsible[base] = Stats_CurrentPitcher();
  g_Earned.batterAt = base;
}

void PlaySingle() {
  Score(2);
  Move(1, 2);
  Move(0, 1);
  PutBatterOn(0);
}

void PlayDouble() {
  Score(1);
  Score(2);
  Move(0, 2);
  PutBatterOn(1);
}

void PlayTriple() {
  Score(0);
  Score(1);
  Score(2);
  PutBatterOn(2);
}

}  // namespace

void Earned_Reset() {
  int split = g_Earned.handSplit;
  g_Earned = EarnedState{};
  g_Earned.handSplit = split;
  g_Earned.batterAt = -1;
}

void Earned_BeginPlateAppearance() {
  g_Earned.settled = 0;
  g_Earned.batterAt = -1;
  g_Earned.handSplit = Stats_HandSplit(Stats_CurrentBatter(), Stats_CurrentPitcher());
}

void Earned_SyncBases() {
  GameState* g = g_Game;
  if (g_Earned.active != 0 || g == nullptr) return;
  PlayerRecord* runners[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
  PlayerRecord* resp[3] = {g->respPitcher1, g->respPitcher2, g->respPitcher3};
  for (int b = 0; b < 3; ++b) {
    g_Earned.occupied[b] = runners[b] != nullptr ? 1 : 0;
    g_Earned.responsible[b] = runners[b] != nullptr ? resp[b] : nullptr;
  }
  g_Earned.outs = g->outs;
}

void Earned_OnRunBeforeMisplay(int base) {
  if (g_Earned.active != 0 || base < 0 || base > 2) return;
  g_Earned.occupied[base] = 0;
  g_Earned.responsible[base] = nullptr;
}

void Earned_OnMisplay() {
  g_Earned.active = 1;
  if (g_Game != nullptr && g_Game->simulatedGame) {
    g_Earned.outs += 1;
    return;
  }
  if (g_Earned.settled != 0) return;
  int result = Fielder_GetPlayResult();
  // A wild throw on a pickoff or a steal is not the batter's result: his
  // own is still to come, and it must still be played (a later home run is
  // his hit, not a run he scored on the error). The pitcher's pickoff and
  // the catcher's throw on a steal leave no batted-ball result (PR_NONE);
  // a fielder's pickoff play says so.
  if (result == PR_PICKOFF || result == PR_NONE) return;
  switch (result) {
    case 3: Earned_OnSingle(); break;
    case 4: Earned_OnDouble(); break;
    case 5: Earned_OnTriple(); break;
    case 7: case 8: case 9: case 17:
      g_Earned.outs += 1;
      break;
    case 13:
      g_Earned.outs += 1;
      if (g_Earned.outs < 3) {
        if (!g_Earned.occupied[2]) Move(1, 2);
        if (!g_Earned.occupied[1]) Move(0, 1);
      }
      break;
    case 14:
      g_Earned.outs += 1;
      if (g_Earned.outs < 3) Score(2);
      break;
    default:
      Debug_Print("\n>>>>>>>> Earned_Error: unknown pitch result %d\n", result);
      break;
  }
  g_Earned.settled = 1;
}

void Earned_OnOut(int base) {
  if (!Playing()) return;
  if (base >= 0 && base <= 2 && g_Earned.occupied[base]) {
    g_Earned.occupied[base] = 0;
    g_Earned.responsible[base] = nullptr;
    if (g_Earned.batterAt == base) g_Earned.batterAt = -1;
  }
  g_Earned.outs += 1;
}

void Earned_OnBatterOut() {
  if (!Playing()) return;
  // A batter the reconstruction already put on base (a misplayed ball
  // played as the hit it should have been) and then put out running leaves
  // that base: he must not score later as a phantom earned run.
  int at = g_Earned.batterAt;
  if (at >= 0 && at <= 2 && g_Earned.occupied[at]) {
    g_Earned.occupied[at] = 0;
    g_Earned.responsible[at] = nullptr;
  }
  g_Earned.batterAt = -1;
  g_Earned.outs += 1;
}

void Earned_OnWalk() {
  if (!Playing()) return;
  const int* o = g_Earned.occupied;
  if (o[0] && o[1] && o[2]) {
    Score(2);
    Move(1, 2);
    Move(0, 1);
  } else if (o[0] && o[1]) {
    Move(1, 2);
    Move(0, 1);
  } else if (o[0]) {
    Move(0, 1);
  }
  PutBatterOn(0);
}

void Earned_OnSingle() {
  if (Playing()) PlaySingle();
}

void Earned_OnDouble() {
  if (Playing()) PlayDouble();
}

void Earned_OnTriple() {
  if (Playing()) PlayTriple();
}

void Earned_OnHomeRun() {
  if (!Playing()) return;
  Score(0);
  Score(1);
  Score(2);
  ChargeEarnedRun(Stats_CurrentPitcher());
}

void Earned_OnStolenBase(int base) {
  if (!Playing()) return;
  if (base == 2 || base == 3) {
    int to = base - 1;
    if (!g_Earned.occupied[to]) Move(to - 1, to);
  } else if (base == 4) {
    g_Earned.occupied[2] = 0;
    g_Earned.responsible[2] = nullptr;
  }
}

int Earned_IsActive() { return g_Earned.active; }

int Earned_IsSettled() { return g_Earned.settled; }
