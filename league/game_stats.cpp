#include "league/game_stats.h"

void GameStats_BeginPlateAppearance() {}

void GameStats_BeginPitch() {}

void GameStats_EndPlay() {}

void GameStats_EndAtBat() {}

void GameStats_EndGame() {}

void GameStats_RecordWalk() {}

void GameStats_RecordOut(int slot, int kind) {
  (void)slot;
  (void)kind;
}

void GameStats_CreditDoublePlay() {}

void GameStats_CrowdReaction() {}

void GameStats_ResetGameWords() {}

void GameStats_BallInPlayRemark() {}

void GameStats_EndPitch() {}

void GameStats_NoteMisplay(PlayerRecord*) {}

void GameStats_NotePitch() {}

void GameStats_ClearPlayFlags() {}

void GameStats_MarkBatterNoHit() {}
