// What the main window and the front-end modes call of the rest of the
// application shell: the engine's start and shutdown, the preference files,
// saving a season, the message pump and the attract-mode demo. The shell's
// modules define them; the window's library does not link them (the
// program does), so its tests can put counting stand-ins in their place.
#pragma once

#include "app/attract.h"
#include "app/engine_frame.h"
#include "app/game_app.h"
#include "app/prefs.h"

// Saves the current season where the user chooses: 1 when saved.
int Saves_SaveSeason();
