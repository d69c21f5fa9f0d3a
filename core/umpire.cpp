#include "core/umpire.h"

#include "core/actor.h"

namespace {
int s_Looks[UMPIRE_COUNT];
}

void Umpire_Update() {}

void Umpire_ResetAll() {}

void Umpire_SetLook(int umpire, int look) {
  if (umpire >= 0 && umpire < UMPIRE_COUNT) s_Looks[umpire] = look;
}

int Umpire_GetLook(int umpire) {
  return umpire >= 0 && umpire < UMPIRE_COUNT ? s_Looks[umpire] : 0;
}

Vec3* Umpire_GetPlatePos() { return Actor_GetPos(ACTOR_PLATE_UMPIRE); }

void Umpire_CallSafe(int, int) {}

void Umpire_CallBalk() {}

void Umpire_SignalBattedBall() {}

void Umpire_SignalWallBall() {}
