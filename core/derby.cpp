#include "core/derby.h"

#include "core/game_state.h"

DerbyState g_Derby;

void Derby_Reset() {
  g_Derby.currentContestant = 0;
  g_Derby.currentPitch = 0;
  g_Derby.derbyDistance = 0.0f;
  GameState* g = g_Game;
  if (!g) return;
  for (int32_t& d : g->derbyTopThree) d = 0;
  for (DerbyContestant& c : g->derbyContestants) {
    c.score = 0;
    c.homeRuns = 0;
    c.longest = 0;
  }
}

void Derby_ClearDistance() { g_Derby.derbyDistance = 0.0f; }

void Derby_ScorePitch() {}
