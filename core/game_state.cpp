#include "core/game_state.h"

#include "league/season_context.h"

#include <cstdlib>

GameState* g_Game = nullptr;

CAPI_RESULT Game_AllocRecord() {
  if (g_Game != nullptr) return CAPI_RESULT_OK;
  g_Game = static_cast<GameState*>(std::calloc(1, sizeof(GameState)));
  if (g_Game == nullptr) return CAPI_RESULT_GENERAL;
  g_Game->leagueMode = LEAGUE_MODE_EXHIBITION;
  return CAPI_RESULT_OK;
}

void Game_FreeRecord() {
  std::free(g_Game);
  g_Game = nullptr;
}
