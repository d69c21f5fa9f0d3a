// The rookie generator's inner pieces, shared by its source files and open
// to its tests: the fixed tables, the row choice, the table lookup, the
// name draw and the model-line arithmetic of both kinds of player.
#pragma once
#include <cstdio>

#include "league/rookie.h"

enum {
  ROOKIE_TABLE_ROWS = 21,
  ROOKIE_GROUPS = 6,  // C, 1B, 2B, 3B, SS, OF
  ROOKIE_STEAL_ROWS = 37,
  ROOKIE_BATTER_ATTEMPTS = 10,
  // Model rows that can never pass the pitcher checks would otherwise keep
  // the generator drawing for ever.
  ROOKIE_PITCHER_ATTEMPTS = 200,
  // Guards on loops that end almost surely; they only stop a broken stream.
  ROOKIE_REDRAW_LIMIT = 1000,
};

extern const float kRookieSpeedTable[ROOKIE_TABLE_ROWS][ROOKIE_GROUPS];
extern const float kRookieRangeTable[ROOKIE_TABLE_ROWS][ROOKIE_GROUPS];
extern const int kRookieStealTable[ROOKIE_STEAL_ROWS][2];
extern const float kRookiePitchOdds[10];

// Reads up to and including the next line feed, at most 1000 characters;
// traces "SkipLine hit count limit" when no line feed came in time.
void Rookie_SkipLine(FILE* f);

// Reads a model file: columns is 10 for position players and 8 for pitchers
// (stored into 0..6 and 9). A row that does not give all its numbers ends
// the table.
int Rookie_ReadModelFile(const char* name, int columns, RookieModelRow** out);

// Reads one name list (count line, then "name weight" lines) into list: 1
// when every entry was read, 0 when the reading of the file must stop.
int Rookie_ReadNameList(FILE* f, NameList* list);
void Rookie_FreeNameList(NameList* list);
// Copies a name drawn by weight into name (16 bytes); an empty list, or one
// whose weights are all 0, leaves name as it was.
void Rookie_DrawName(const NameList* list, char* name);

// The row for a target x: rows in ascending key order when descending is 0,
// else in descending order. count must be at least 1.
int Rookie_ChooseRow(float x, int count, const RookieModelRow* rows, int descending);
// Speed or range lookup for a fraction f (0..1) in a position-group column.
float Rookie_TableLookup(const float table[ROOKIE_TABLE_ROWS][ROOKIE_GROUPS], float f, int column);
// Position-group column of a position code (0 and 10 count as first base).
int Rookie_GroupOfPosition(int position);

// One attempt of a position player's line from model row m for target x
// and his steals: fills line (BattingTotals order: at-bats, hits, doubles,
// triples, home runs, walks, strikeouts in 1..7; the rest 0) and walks are
// kept in line[6]. 1 when the attempt passes the checks.
int Rookie_BatterLine(const RookieModelRow* m, float x, float sb, float cs, float line[14]);
// One attempt of a pitcher's line from row m for target x with the
// strikeout draw n; line as for the batter. 1 when it passes the checks.
int Rookie_PitcherLine(const RookieModelRow* m, float x, float n, float line[14]);

// Pitcher arm strength from his stored line (8..10) for the draw n.
float Rookie_PitcherArm(const float profile[14], float n);
// Divides, giving 0 where the denominator is not above 0.
float Rookie_Ratio(float num, float den);
