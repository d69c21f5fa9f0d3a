// The front end's mode word: which kind of game the front end is running
// (exhibition, season, network, stand-alone playoffs; other values are the
// main menu, the derby and the full-screen pictures). The league code that
// depends on it takes it as an argument; the front end passes this word.
#pragma once

#include "league/season_context.h"

enum {
  FRONTEND_MODE_EXHIBITION = LEAGUE_MODE_EXHIBITION,
  FRONTEND_MODE_SEASON = LEAGUE_MODE_SEASON,
  FRONTEND_MODE_NETWORK = LEAGUE_MODE_NETWORK,
  FRONTEND_MODE_PLAYOFFS = LEAGUE_MODE_PLAYOFFS,
};

// FRONTEND_MODE_EXHIBITION until set.
int Frontend_GetMode();
void Frontend_SetMode(int mode);
