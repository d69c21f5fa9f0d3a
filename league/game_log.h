// The game event log: every event of a game in order, each freezing the game
// situation, with a play-by-play line for the game summary; written to
// "EventLog" and "GameSummary.txt" when the game is torn down.
//
// Until the log is built, nothing is logged or written.
#pragma once

struct GameState;
struct PlayerRecord;

// Starts the log of a game. Does nothing until built.
void GameLog_Init(GameState* game);
// Appends an event: its kind, an argument (a base, a position, a count) and
// up to two players (null when none). Does nothing until built.
void GameLog_AddEvent(int kind, int value = 0, PlayerRecord* playerA = nullptr,
                      PlayerRecord* playerB = nullptr);
// Writes the log and the summary and releases them. Does nothing until built.
void GameLog_WriteSummary();
