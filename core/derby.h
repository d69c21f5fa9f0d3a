// Home-run derby scoring: the contestants, the pitch being scored, and the
// two tables of the 20 best derby scores and longest derby home runs that
// the application shell keeps in "hrbest.bin".
//
// The resets are complete; until the scoring is built, Derby_ScorePitch does
// nothing.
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
// Scores the pitch that is over. Does nothing until built.
void Derby_ScorePitch();
