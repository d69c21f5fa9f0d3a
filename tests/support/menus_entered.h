// The game record as the step that enters Menus leaves it for the
// between-pitch decisions (Flow_Step commits the state, Flow_EnterMenus
// clears the sides' done flags), for the tests of the decisions and of the
// controller that runs them.
#pragma once

#include "core/game_state.h"

inline void MenusEntered_Set(GameState* game) {
  game->playState = PS_MENUS;
  game->stateChanged = 1;
  game->bOffenseMenusDone = 0;
  game->bDefenseMenusDone = 0;
}
