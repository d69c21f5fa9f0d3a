#include "league/box_score.h"

void BoxScore_Write(GameState* game) { (void)game; }

void BoxScore_NoteDefence() {}

void BoxScore_AddLeftOnBase(GameState* game, int runnersOn, int outsAtPitch, int runsAtPitch) {
  (void)game;
  (void)runnersOn;
  (void)outsAtPitch;
  (void)runsAtPitch;
}

void BoxScore_AddPlayerNote(int team, PlayerRecord* player, const char* note) {
  (void)team;
  (void)player;
  (void)note;
}
