// Fielder AI: each fielder's state for the play, the play result, and the
// assignments of who chases, covers and backs up.
//
// Until the fielder AI is built, the per-pitch reset does nothing.
#pragma once

struct GameState;

// Before each pitch (and at game start). Does nothing until built.
void Fielder_ResetForPitch(GameState* game);
