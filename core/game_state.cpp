/*
 * Holds the one game record behind g_Game. A repeated allocation succeeds and keeps the existing
 * contents, freeing first detaches the actors from the record's roster copies, and clearing
 * zero-fills the record in place, so pointers to it stay valid.
 */
#include "core/game_state.h"

#include <cstdlib>
#include <cstring>

#include "core/actor.h"
#include "league/season_context.h"

GameState* g_Game = nullptr;

CAPI_RESULT Game_AllocRecord() {
  if (g_Game != nullptr) return CAPI_RESULT_OK;
  g_Game = static_cast<GameState*>(std::calloc(1, sizeof(GameState)));
  if (g_Game == nullptr) return CAPI_RESULT_GENERAL;
  Game_ClearRecord();
  return CAPI_RESULT_OK;
}

void Game_FreeRecord() {
  // The actors point at the record's roster copies.
  Actor_ForgetPlayersIn(g_Game, sizeof(GameState));
  std::free(g_Game);
  g_Game = nullptr;
}

void Game_ClearRecord() {
  if (g_Game == nullptr) return;
  std::memset(static_cast<void*>(g_Game), 0, sizeof(GameState));
  g_Game->leagueMode = LEAGUE_MODE_EXHIBITION;
}
