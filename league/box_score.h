// The box score: the printed record of a game as 80-column text ("BoxScore.txt"
// or the season's archive), and the per-player notes kept during the game.
//
// Until the writer is built, nothing is noted or written.
#pragma once

struct GameState;
struct PlayerRecord;

// Writes the box score of the game. Does nothing until built.
void BoxScore_Write(GameState* game);
// Before each pitch: notes the defence. Does nothing until built.
void BoxScore_NoteDefence();
// At the end of a play: the runners left on base. Does nothing until built.
void BoxScore_AddLeftOnBase(GameState* game, int runnersOn, int outsAtPitch, int runsAtPitch);
// Adds a note ("ph", "pr", a position) for a player of team 0 or 1. Does
// nothing until built.
void BoxScore_AddPlayerNote(int team, PlayerRecord* player, const char* note);
