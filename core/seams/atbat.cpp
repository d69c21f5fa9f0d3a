#include "hud/api/atbat.h"

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/tuning.h"

AtBatGlobals g_AtBat = {PITCH_GUESS_NONE, 0.0f, 0.0f, 0, 0, 0, 0, ALIGNMENT_DEFAULT};

namespace {

// The computer pitcher's time between pitches for the fielding side at the
// game's pace. The game record's side numbers follow the tuning records
// (0 home, 1 visitors); out-of-range words fall back to a sound index.
float PitcherTime(const GameState* game) {
  int fielding = game->battingSide == 0 ? 1 : 0;
  int pace = game->gamePace;
  if (pace < 0 || pace >= TUNING_GAME_PACES) pace = 1;
  return g_Tuning[fielding].gamePaceCcPitcherTime[pace];
}

// Entering Menus: set the waits and the batting side's guess.
void ArmMenus(GameState* game) {
  g_AtBat.menusArmed = 1;
  g_AtBat.offenseWait = 0.0f;
  // The computer pitcher's pause between pitches only paces the show.
  g_AtBat.defenseWait = g_Flow.headless ? 0.0f : PitcherTime(game);
  int batting = game->battingSide == 0 ? 0 : 1;
  if (game->teams[batting].humanControl == 0) {
    g_AtBat.pitchGuess = History_PredictPitch(game);
  } else {
    g_AtBat.pitchGuess = PITCH_GUESS_NONE;
  }
}

}  // namespace

void AtBat_MenusTick() {
  GameState* game = g_Game;
  if (game == nullptr) return;
  if (game->playState != PS_MENUS) {
    g_AtBat.menusArmed = 0;
    return;
  }
  if (game->stateChanged || !g_AtBat.menusArmed) ArmMenus(game);

  // Both waits count down from the step Menus was entered.
  if (g_AtBat.offenseWait > 0.0f) g_AtBat.offenseWait -= g_Clock.frameStep;
  if (g_AtBat.defenseWait > 0.0f) g_AtBat.defenseWait -= g_Clock.frameStep;
  if (g_AtBat.offenseWait <= 0.0f) game->bOffenseMenusDone = 1;
  if (g_AtBat.defenseWait <= 0.0f) game->bDefenseMenusDone = 1;
}

int AtBat_ManageMenuOpen() { return g_AtBat.manageMenuOpen; }

void AtBat_Reset() {
  g_AtBat.pitchGuess = PITCH_GUESS_NONE;
  g_AtBat.offenseWait = 0.0f;
  g_AtBat.defenseWait = 0.0f;
  g_AtBat.menusArmed = 0;
  g_AtBat.manageMenuOpen = 0;
  g_AtBat.orders = 0;
  g_AtBat.alignment = ALIGNMENT_DEFAULT;
}

void AtBat_ApplyOffenseOrders() {}

void AtBat_ApplyDefenseOrders() {}

void AtBat_ClearOffenseWait() { g_AtBat.offenseWait = 0.0f; }

void AtBat_ClearDefenseWait() { g_AtBat.defenseWait = 0.0f; }

void Menu_SetOrders(uint32_t word) { g_AtBat.orders = word; }

uint32_t Menu_GetOrders() { return g_AtBat.orders; }

void Menu_SetAlignment(uint32_t word) { g_AtBat.alignment = word; }

uint32_t Menu_GetAlignment() { return g_AtBat.alignment; }

void MousePtr_Reset() {}
