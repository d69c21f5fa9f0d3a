#include "core/pitch_bat.h"

void PB_Update() {}

void PB_ResetForGame() {}

void PB_ResetForBatter() {}

void PB_ReleasePitch() {}

void PB_RollZoneJitter() {}

// The contact plan, replaced by PB_SetContactPlan.
static float s_PlanAngle = 0.0f;
static int s_PlanResult = 0;
static int s_PlanAir = 0;

void PB_GetContactPlan(float* angle, int* result, int* air) {
  if (angle) *angle = s_PlanAngle;
  if (result) *result = s_PlanResult;
  if (air) *air = s_PlanAir;
}

int PB_GetLocationCode() { return -1; }

void PB_PrecalcAtBat() {}

void PB_OnePitchModeApplyOrders() {}

void PB_OnePitchModeAtBatStart() {}

void PB_OnePitchModeAtBatContinue() {}

int PB_GetPitcherLeftHanded() { return 0; }

PBSwingWords g_PBSwing = {0, 1, 0, 0, PB_NO_PITCH_GUESS, 1, 0.0f, 3.0f, 1, {}, {}};

void PB_SetContactPlan(float angle, int result, int air) {
  s_PlanAngle = angle;
  s_PlanResult = result;
  s_PlanAir = air;
}

float PB_Log5(float b, float p, float l) {
  if (l <= 0.0f || l >= 1.0f) return 0.0f;
  float bp = b * p;
  float den = (1.0f - b - p + bp) / (1.0f - l) + bp / l;
  if (den == 0.0f) return 0.0f;
  return (bp / l) / den;
}

int PB_HumanBuntResult(GameState*) { return 0; }

int PB_HumanSwingContact(GameState*, float, float) { return 0; }
