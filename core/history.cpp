#include "core/history.h"

void History_Init() {}

void History_Free() {}

int History_EjectionDue(GameState* game) {
  (void)game;
  return 0;
}

void History_NoteHitBatter(GameState* game) { (void)game; }

int History_PredictPitch(GameState* game) {
  (void)game;
  return HISTORY_NO_GUESS;
}

void History_Record(GameState*, int, int) {}
