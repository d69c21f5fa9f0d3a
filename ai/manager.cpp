#include "ai/manager.h"

ManagerState g_Manager = {-1, 0, 0, 0};
int32_t g_ManagerGameWord;

int Manager_GetOffensePlay() { return g_Manager.OffensePlayCall; }

int Manager_GetDefensePlay() { return g_Manager.DefensePlayCall; }

void Manager_SetOffensePlay(int code) { g_Manager.OffensePlayCall = code; }

void Manager_SetDefensePlay(int code) { g_Manager.DefensePlayCall = code; }

void Manager_NewBatter(GameState* game) { (void)game; }

void Manager_EachPitch(GameState* game) { (void)game; }

void Manager_ResetHalfInning() {
  g_Manager.lastDecisionOuts = -1;
  g_Manager.bullpenChanged = 0;
  g_Manager.DefensePlayCall = 0;
  g_Manager.OffensePlayCall = 0;
}

void Manager_StartHalfInning() {}

int Manager_UpdateBullpen(GameState* game) {
  (void)game;
  return 0;
}

int Manager_CheckInjury(GameState* game, int* injuredTeam, int* injuredIndex) {
  (void)game;
  (void)injuredTeam;
  (void)injuredIndex;
  return 0;
}

void Manager_ReplacePlayer(GameState* game, int side, int rosterIndex) {
  (void)game;
  (void)side;
  (void)rosterIndex;
}
