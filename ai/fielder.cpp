#include "ai/fielder.h"

void Fielder_ResetForPitch(GameState* game) { (void)game; }
