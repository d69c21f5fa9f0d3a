#include "ai/between_pitch.h"

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/tuning.h"
#include "hud/api/atbat.h"

namespace {

// The computer's pause only paces a shown game.
float ShownWait(const GameState* game) { return g_Flow.headless ? 0.0f : Manager_TuningWait(game); }

// Entering Menus: the batting side's wait and guess.
void ArmOffense(GameState* game) {
  g_AtBat.offenseWait = ShownWait(game);
  int batting = game->battingSide == 0 ? 0 : 1;
  if (game->teams[batting].humanControl == 0) {
    g_AtBat.pitchGuess = History_PredictPitch(game);
  } else {
    g_AtBat.pitchGuess = PITCH_GUESS_NONE;
  }
}

// Entering Menus: the fielding side's wait.
void ArmDefense(GameState* game) { g_AtBat.defenseWait = ShownWait(game); }

// Counts a wait down from the step Menus was entered; 1 once it ran out.
int WaitOver(float* wait) {
  if (*wait > 0.0f) *wait -= g_Clock.frameStep;
  return *wait <= 0.0f ? 1 : 0;
}

}  // namespace

float Manager_TuningWait(const GameState* game) {
  if (game == nullptr) return 0.0f;
  int batting = game->battingSide == 0 ? 0 : 1;
  int pace = game->gamePace;
  if (pace < 0 || pace >= TUNING_GAME_PACES) pace = 1;
  return g_Tuning[batting].gamePaceCcPitcherTime[pace];
}

void Manager_DecideBetweenPitches(int side) {
  GameState* game = g_Game;
  if (game == nullptr || (side != ATBAT_OFFENSE && side != ATBAT_DEFENSE)) return;
  if (game->playState != PS_MENUS) {
    g_AtBat.menusArmed[side] = 0;
    return;
  }
  bool entering = game->stateChanged || !g_AtBat.menusArmed[side];
  g_AtBat.menusArmed[side] = 1;
  if (side == ATBAT_OFFENSE) {
    if (entering) ArmOffense(game);
    if (WaitOver(&g_AtBat.offenseWait)) game->bOffenseMenusDone = 1;
  } else {
    if (entering) ArmDefense(game);
    if (WaitOver(&g_AtBat.defenseWait)) game->bDefenseMenusDone = 1;
  }
}
