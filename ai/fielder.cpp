#include "ai/fielder.h"

void Fielder_ResetForPitch(GameState* game) { (void)game; }

int g_CarrierRunning = 0;

int Fielder_GetBallCarrier() { return -1; }
