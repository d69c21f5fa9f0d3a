#include "ai/defense.h"

int32_t g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL;

namespace {
int s_CatcherStep;  // 0 none, 1-4 shifted or stepped out
}

void Defense_Update(GameState* game) { (void)game; }

void Defense_CatcherUpdate() {}

void Defense_PlaceFielders() {}

void Defense_StartPositions() {}

void Defense_ReturnToPositions(int task) { (void)task; }

void Defense_ResetAlignment() { g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL; }

void Defense_ClearFlag() { s_CatcherStep = 0; }

void Defense_SetInfieldAlignment() {}

void Defense_SetOutfieldAlignment() {}
