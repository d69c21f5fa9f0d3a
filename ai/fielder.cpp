#include "ai/fielder.h"

void Fielder_ResetForPitch(GameState* game) { (void)game; }

int g_CarrierRunning = 0;

int Fielder_GetBallCarrier() { return -1; }

namespace {
int s_PlayResult = 0;
}

int Fielder_GetPlayResult() { return s_PlayResult; }

void Fielder_SetPlayResult(int result) { s_PlayResult = result; }

#include "core/mathlib.h"

namespace {
int s_CoverFielder = -1;
int s_ThrowReceiver = -1;
Vec3 s_RelayPoint = {0.0f, 0.0f, 0.0f};
}  // namespace

int Fielder_GetCoverFielder() { return s_CoverFielder; }
void Fielder_SetCoverFielder(int actor) { s_CoverFielder = actor; }
int Fielder_GetThrowReceiver() { return s_ThrowReceiver; }
void Fielder_SetThrowReceiver(int actor) { s_ThrowReceiver = actor; }
Vec3 Fielder_GetRelayPoint() { return s_RelayPoint; }
void Fielder_SetRelayPoint(const Vec3* point) {
  if (point) s_RelayPoint = *point;
}
void Fielder_StartThrowTimer(int task) { (void)task; }
void Fielder_UpdateThrowTimer() {}
void Fielder_StartLooseBallChase(int actor) { (void)actor; }

void Fielder_SetBallTarget(float, float) {}
int Fielder_PlayTimerPast(int, float) { return 1; }
float Fielder_TimeSinceAssign(int) { return 0.0f; }
void Fielder_PickUp(int) {}
void Fielder_CatchAttempt(int) {}
void Fielder_TagRunner(int, int) {}
