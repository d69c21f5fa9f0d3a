// Home-run derby scoring: the contestants, the pitch being scored, and the
// two tables of the 20 best derby scores and longest derby home runs that
// the application shell keeps in "hrbest.bin".
//
// Every pitch is scored: a fair batted ball earns its distance in feet, a
// home run its distance plus 500. When every contestant has had his pitches
// the most home runs and the longest home run earn 500 more, the scores
// compete for the best-score table and the derby ends.
#pragma once
#include <cstdint>

enum {
  DERBY_CONTESTANTS = 4,
  DERBY_PITCHES = 20,
  DERBY_TABLE_ENTRIES = 20,
  DERBY_BEST_ENTRY_BYTES = 28,
  DERBY_TABLE_BYTES = DERBY_TABLE_ENTRIES * DERBY_BEST_ENTRY_BYTES,  // 560
};

// Values of the swing result the ball code writes on every derby pitch;
// only a fair ball in the park and a home run score.
enum DerbySwingResult {
  DERBY_TAKEN = 0,
  DERBY_MISSED = 1,
  DERBY_FOUL = 2,
  DERBY_IN_PARK = 3,
  DERBY_HOME_RUN = 4,
};

struct DerbyPitch {
  int32_t result;     // DerbySwingResult
  int32_t isHomeRun;
  int32_t points;
  int32_t distance;   // ft
};

// Four in the game record.
struct DerbyContestant {
  int32_t teamIndex;
  int32_t playerId;   // -1 empty slot
  int32_t score;
  int32_t homeRuns;
  int32_t longest;    // ft
  DerbyPitch pitches[DERBY_PITCHES];
};

// One entry of a best table: 28 bytes, the "hrbest.bin" layout (little-endian).
struct DerbyBestEntry {
  int32_t value;        // distance in feet, or the score
  int32_t teamIndex;
  int32_t playerId;
  int32_t stadiumIndex;
  float windDirection;
  float windSpeed;
  int32_t windShown;
};
static_assert(sizeof(DerbyBestEntry) == DERBY_BEST_ENTRY_BYTES, "hrbest.bin entry layout");

struct ByteReader;
struct ByteWriter;
// One entry of a table, its seven words in order (the file, the preference
// file's derby block and the season pool's messages hold it so).
void DerbyBest_WriteEntry(ByteWriter* w, const DerbyBestEntry& e);
void DerbyBest_ReadEntry(ByteReader* r, DerbyBestEntry* e);

// The pitch being scored.
struct DerbyState {
  int32_t currentContestant;  // 0 .. contestant count - 1
  int32_t currentPitch;       // 0 .. pitches per contestant - 1
  float derbyDistance;        // ft, the current pitch's batted ball
  int32_t derbySwingResult;   // DerbySwingResult
};

extern DerbyState g_Derby;

// Game start of a derby: contestant and pitch 0, distance 0, and in the game
// record the three longest home runs and every contestant's score, home runs
// and longest cleared (their clubs and players stay).
void Derby_Reset();
// The derby's PrePitch entry: distance 0.
void Derby_ClearDistance();
// Scores the pitch that is over (distance and swing result of g_Derby), then
// moves on to the next pitch and lets the wind gust.
void Derby_ScorePitch();
// Enters value into a 20-entry best table (best first) for contestant c of
// the game record, with the park and wind of the moment: the rank 0-19 of the
// new entry, or -1 when it does not beat the 20th (an equal value goes below
// the entries it equals) or c is no contestant.
int Derby_InsertBest(int32_t value, DerbyBestEntry* table, int c);
// The next pitch of the same contestant, the next contestant's turn, or, when
// all are done, the bonuses, the best-score table and the end of the game.
void Derby_NextPitch();
// 500 points to every contestant with the most home runs and to every one
// with the longest home run, when there was any.
void Derby_AwardBonuses();
// The contestant count and pitches per contestant in use, kept to what the
// game record holds (1 to 4 contestants, 1 to 20 pitches).
int Derby_ContestantCount();
int Derby_PitchesPerContestant();
