#include "ai/defense.h"

#include <cmath>

#include "core/ballpark.h"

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

void Defense_GetOutfieldReturnSpot(int outfielder, float* x, float* z) {
  static const float kBearings[3] = {70.0f, 45.0f, 20.0f};
  if (outfielder < 0 || outfielder > 2) outfielder = 1;
  float bearing = kBearings[outfielder];
  float radius = 0.77f * Ballpark_FenceDistance(bearing);
  float r = bearing * 3.14159265f / 180.0f;
  if (x != nullptr) *x = radius * std::sin(r);
  if (z != nullptr) *z = radius * std::cos(r);
}

int Defense_NearestBase(const struct Vec3*) { return 0; }
