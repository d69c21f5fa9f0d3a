// Fielder AI: each fielder's state for the play, the play result, and the
// assignments of who chases, covers and backs up.
//
// Until the fielder AI is built, the per-pitch reset does nothing.
#pragma once

struct GameState;

// Before each pitch (and at game start). Does nothing until built.
void Fielder_ResetForPitch(GameState* game);

// The fielder who has the ball or goes for it, -1 none. Until the fielder AI
// is built nobody does.
int Fielder_GetBallCarrier();
// The human fielding control's flag that its ball carrier is running; the
// locomotion clears it when the carrier arrives.
extern int g_CarrierRunning;
