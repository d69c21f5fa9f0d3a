#include "league/game_log.h"

void GameLog_Init(GameState* game) { (void)game; }

void GameLog_AddEvent(int kind, int value, PlayerRecord* playerA, PlayerRecord* playerB) {
  (void)kind;
  (void)value;
  (void)playerA;
  (void)playerB;
}

void GameLog_WriteSummary() {}
