// Shared parts of the event log's source files: the play-by-play line of an
// event and the text-file writer.
#pragma once
#include <cstdio>

struct GameEvent;
struct GameState;
struct PlayerRecord;

enum { GAME_LOG_LINE_CHARS = 1024 };

struct EventPlayers {
  PlayerRecord* a;
  PlayerRecord* b;
  PlayerRecord* c;
};

// The play-by-play line of an event of kind with its argument and players
// into out (empty when the kind has none); previous is the last event
// logged, or null.
void GameLog_FormatLine(GameState* game, int kind, int argument, const EventPlayers* players,
                        const GameEvent* previous, char* out, int size);
// "\n\t%s (%i, %i)\n\t\tvs.\n\t%s (%i, %i)" in a season game, else
// "\n\t%s vs. %s" (home club first).
void GameLog_SidesLine(GameState* game, char* out, int size);
// A club's name by team record (empty for a bad club index).
const char* GameLog_ClubName(const GameState* game, int side);
// Writes text as a text file does: every "\n" as a carriage return and a
// line feed.
void GameLog_WriteText(FILE* file, const char* text, int length);
