// Shared parts of the box-score writer's source files: the writer state, the
// output and word-wrap primitives, and the statistic lookups.
#pragma once
#include <cstdio>

#include "league/game_log.h"
#include "league/stats.h"

struct GameState;
struct PlayerRecord;
struct TeamGame;

enum {
  BOX_LINE_CHARS = 256,
  BOX_COLLECT_MAX = 40,
  BOX_CHAIN_MAX = 10,
};

struct BoxScoreWriter {
  FILE* file;
  char line[BOX_LINE_CHARS];
  int lineLength;
  int lastSpace;  // -1 none
  int mode;       // LeagueMode of the game being written
  const char* heading;
  int headingWritten;
  int wroteAny;   // something was put into the current paragraph
  int gameOver;
  int exhibition;
  int eventCount;
  float plateAppearances;
  int seasonYear;  // year key of the season totals
};

extern BoxScoreWriter g_Box;

// Direct output (every "\n" written as a carriage return and a line feed).
void Box_Write(const char* text);
void Box_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Wrapped paragraph output.
void Box_Wrap(const char* text);
void Box_WrapPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Box_EndParagraph();
// A section: its heading is written before its first note.
void Box_BeginSection(const char* heading);
void Box_SectionNote();
void Box_EndSection();

// This game's totals and the season's plus this game's (any split).
BattingTotals Box_GameBatting(const PlayerRecord* p);
PitchingTotals Box_GamePitching(const PlayerRecord* p);
BattingTotals Box_SeasonBatting(const PlayerRecord* p);
PitchingTotals Box_SeasonPitching(const PlayerRecord* p);
float Box_SeasonErrors(const PlayerRecord* p);

// Roster indexes of the listed batters and pitchers of a team, in order;
// the count.
int Box_ListBatters(const GameState* g, const TeamGame* team, int* out);
int Box_ListPitchers(const GameState* g, const TeamGame* team, int* out);
// A pitcher's name as the box score prints it: his surname, with the
// initial of his given name when another listed pitcher of the game (either
// side) has the same surname ("Moreau, J").
void Box_PitcherName(const GameState* g, const PlayerRecord* pitcher, char* out, int size);
// Batters faced by a pitcher of side (new-batter events of the other side's
// turns at bat), only in inning when it is above 0.
int Box_BattersFaced(int side, const PlayerRecord* pitcher, int inning);

void Box_LineScore(GameState* g);
void Box_BattingTable(GameState* g, int side);
void Box_PitchingTable(GameState* g, int side);
void Box_PitchedToNotes(GameState* g);
void Box_PitcherNoteLines(GameState* g);
// Note rows of the table (0-21) for a side (-1 both).
void Box_NoteRow(int row, int side);
void Box_GameInformation(GameState* g);
PlayerRecord* Box_PlayerOfTheGame(GameState* g);
