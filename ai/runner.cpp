#include "ai/runner.h"

#include <cstring>

#include "core/actor.h"

RunnerRecord g_Runners[RUNNER_SLOTS];

PlayerRecord* Runner_GetPlayer(int slot) {
  if (slot < 0 || slot >= RUNNER_SLOTS) return nullptr;
  return Actor_GetPlayer(slot + ACTOR_BATTER);
}

int Runner_IsBatterRunner(int slot) { return slot == RUNNER_BATTER_SLOT; }

void Runner_OnEvent(int event) { (void)event; }

void Runner_PlaceForBatter() {}

void Runner_Update() {}

void Runner_ResetAll() {
  std::memset(g_Runners, 0, sizeof(g_Runners));
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) g_Runners[slot].actor = slot + ACTOR_BATTER;
  Actor_ClearBaseTouches();
}

void Runner_ReturnAll() {}

void Runner_SnapToBases() {}

void Runner_WriteBases() {}

void Runner_SetTask(int slot, int task, int a, float b) {
  (void)slot;
  (void)task;
  (void)a;
  (void)b;
}

int Runner_CountLive() { return 0; }

int Runner_AnyUnsettled() { return 0; }

void Runner_StartTurn(int, int) {}
void Runner_StepTurn(int, int) {}
int Runner_ReachBase(int, int) { return 1; }
float Runner_NearestOnPath(int, int* other) {
  if (other != nullptr) *other = -1;
  return 10000.0f;
}
int Runner_CompareLead(int, int, int) { return 0; }
int Runner_HomeStealCheck(int) { return 0; }

void Runner_Out(int slot, int) {
  if (slot >= 0 && slot < RUNNER_SLOTS) g_Runners[slot].active = 0;
}
void Runner_ForceTagUp() {}
void Runner_ComputeForces() {}

void Runner_InitBatterRunner() {}

void Runner_ClearStealFlags() {}
