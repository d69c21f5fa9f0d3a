#include "announcer/api/game_sound.h"

// No crowd samples yet: every reaction is silent.

void GameSound_StartAmbience() {}
void GameSound_StartGame() {}
void GameSound_PitchCrowd() {}
void GameSound_CrowdReaction() {}
void GameSound_RunScored() {}
void GameSound_StealCrowd() {}
void GameSound_RunnerCrowd(int /*runnerSlot*/, int /*kind*/) {}
void GameSound_AdvanceCrowd(int /*base*/, int /*runnerSlot*/) {}
void GameSound_OutReaction(int /*fielderActor*/, int /*runnerSlot*/) {}
