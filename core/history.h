// Pitch history and pitch prediction: the pitches each side's batters have
// seen (newest first, at most 100 a side), the tendencies the computer reads
// from them (the next pitch type a pitcher is likely to throw, whether
// pitchers have been throwing strikes, whether batters have been taking),
// and the hit-batter record behind the umpire's warning and a pitcher's
// ejection. Created at each game start, released at shutdown; the window
// sizes draw from random stream 0.
#pragma once
#include <cstdint>

struct GameState;
struct PlayerRecord;

enum { HISTORY_NO_GUESS = 13, HISTORY_MAX_RECORDS = 100 };

// One pitch seen by a batter.
struct PitchRecord {
  int32_t pitchType;
  const PlayerRecord* pitcher;
  int32_t balls;     // count before the pitch
  int32_t strikes;
  int32_t inZone;    // the pitch location was a strike
  int32_t swung;     // swing or bunt attempt; 0 for a take or a hit batter
};

// Game start: empty lists, no hit batters. Frees what a previous game left.
void History_Init();
// Releases both lists.
void History_Free();
// Notes a pitch of the type for the batting side; swung 1 after a swing or
// bunt attempt.
void History_Record(GameState* game, int pitchType, int swung);
// Number of records kept for a side's batters (0 or 1), and record i of them
// (0 the newest; null past the end).
int History_Count(int side);
const PitchRecord* History_Get(int side, int i);

// The predicted pitch type, or HISTORY_NO_GUESS.
int History_PredictPitch(GameState* game);
// Strike share minus ball share of the pitches the batting side has seen.
float History_StrikeTendency(GameState* game);
// (takes - swings) / 4 against the current pitcher.
float History_TakeBias(GameState* game);

// 1 when the pitcher who has just hit a batter is ejected.
int History_EjectionDue(GameState* game);
// Books the hit batter (after the ejection test).
void History_NoteHitBatter(GameState* game);

// The hit-batter record of a fielding side.
struct HitBatterRecord {
  int32_t pitcherId;  // pitcher of the side's last hit batter, -1 none
  int32_t inning;     // inning of it, -100 none
  int32_t flag;
  int32_t count;      // batters hit by that pitcher
};
extern HitBatterRecord g_HitBatters[2];
