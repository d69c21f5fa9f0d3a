// The rookie generator: at the turn of a season every club receives 25 new
// players at its lowest minor level. Their statistical models are drawn from
// the model lines of "STATS\\Batter Max Ability.csv" and
// "STATS\\Pitcher Max Ability.csv", scaled to a target quality drawn for
// each rookie; their names from the weighted lists of "STATS\\Names.txt";
// their skills, body and looks from fixed distributions. Every draw comes
// from random stream 0.
#pragma once
#include <cstdint>

#include "core/capi.h"

struct Season;
struct PlayerRecord;

enum {
  ROOKIE_PER_CLUB = 25,
  ROOKIE_MODEL_COLUMNS = 10,
  ROOKIE_NAME_CHARS = 16,  // with the terminating zero
  ROOKIE_SKIP_LIMIT = 1000,
  // The most rows of a model table and names of a name list a file may
  // announce: far above any real file, and a table that is allocated whole
  // before its rows are read must not take whatever a damaged count asks.
  ROOKIE_MAX_MODEL_ROWS = 10000,
  ROOKIE_MAX_NAMES = 100000,
};

#define ROOKIE_BATTER_MODEL_FILE "STATS\\Batter Max Ability.csv"
#define ROOKIE_PITCHER_MODEL_FILE "STATS\\Pitcher Max Ability.csv"
#define ROOKIE_NAMES_FILE "STATS\\Names.txt"

// One model line. Position players: at-bats, hits, doubles, triples, home
// runs, walks, strikeouts, the fixed term of the key rate, unused, key rate.
// Pitchers: the same counts against him in columns 0..6 and the key rate in
// column 9. The key rate is the line's quality.
struct RookieModelRow {
  float v[ROOKIE_MODEL_COLUMNS];
};

struct RookieNameEntry {
  char name[ROOKIE_NAME_CHARS];  // at most 15 characters
  int32_t weight;                // never below 0
};

struct NameList {
  int count;
  RookieNameEntry* entries;  // Mem_Alloc block, null when empty
  int64_t total;             // sum of the weights
};

// The given-name and family-name lists, filled for one Rookie_CreateAll.
extern NameList g_RookieFirstNames;
extern NameList g_RookieLastNames;

// Creates and places the rookies of every club of the season: 0, or 7 when
// a model file gives no rows (no rookie is then made) or memory runs out.
// A club whose 120 player slots are full gets no further rookies.
CAPI_RESULT Rookie_CreateAll(Season* season);

// Read a model file from the current directory into a new Mem_Alloc table
// (*out, null when none): the number of rows read, 0 when the file cannot be
// opened or holds no row. The caller frees the table with Mem_Free.
int Rookie_ReadModelHitters(RookieModelRow** out);
int Rookie_ReadModelPitchers(RookieModelRow** out);

// Fills both name lists from the names file (freeing what they held).
void Rookie_ReadNames();
// Empties both name lists.
void Rookie_FreeNames();
// Reads both model files and the names file and lets them go again: 1 when
// all three can be drawn from, else 0 with the load error naming the first
// that cannot. A run that will make rookies checks them before it plays.
int Rookie_CheckFiles();

// Fills a zeroed record as a position player at a position code (0 and 10
// play as first basemen), or as a pitcher, then runs Rookie_Finish. The row
// tables must hold at least one row; with none the record is left alone.
void Rookie_MakeBatter(PlayerRecord* p, int position, int rowCount, const RookieModelRow* rows);
void Rookie_MakePitcher(PlayerRecord* p, int rowCount, const RookieModelRow* rows);
// The last step every rookie shares: status, names, age, body and looks,
// the rates derived from his models, delivery and hidden rating adjustments.
void Rookie_Finish(PlayerRecord* p);
