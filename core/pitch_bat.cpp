#include "core/pitch_bat.h"

void PB_Update() {}

void PB_ResetForGame() {}

void PB_ResetForBatter() {}

void PB_ReleasePitch() {}

void PB_RollZoneJitter() {}

void PB_GetContactPlan(float* angle, int* result, int* air) {
  if (angle) *angle = 0.0f;
  if (result) *result = 0;
  if (air) *air = 0;
}

int PB_GetLocationCode() { return -1; }

void PB_PrecalcAtBat() {}

void PB_OnePitchModeApplyOrders() {}

void PB_OnePitchModeAtBatStart() {}

void PB_OnePitchModeAtBatContinue() {}
