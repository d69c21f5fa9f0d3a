// The pitcher's model of a pitch: pitch type names and speeds, the table of
// aimed locations, the computer pitcher's choice of pitch type and location
// (PB_TargetPitch), the control error that moves the aimed spot to where the
// pitch really goes (PB_PlacePitch), the pitch's speed and quality
// (PB_PitchSpeed), and the strike zone that calls it (PB_ZoneAllowance,
// PB_IsStrike, PB_CallPitch) with its per-game jitter (PB_RollZoneJitter).
//
// The model keeps one record, g_PitchModel: the matchup of the current
// pitcher and batter (set at every new pitch by PB_ModelResetForBatter), the
// pitch of the moment (PB_ModelSetPitch) and where it goes. Call order per
// pitch, as the pitch/bat sequence runs it:
//   PB_ModelResetForBatter(game)          before every pitch
//   PB_TargetPitch(&type)                 a computer pitcher's choice
//   PB_ModelSetPitch(type, code)          the pitch actually thrown
//   PB_PlacePitch(loc)                    at the release, loc = table entry
//   PB_PitchSpeed(fromStretch, &quality)  at the release
//   PB_CpuBatterDecide(game, &swing)      a computer batter (pitch_model.h)
// Every draw comes from random stream 0.
#pragma once
#include <cstdint>

#include "core/ball_pitch.h"  // enum PitchType (1 fastball .. 9 screwball)
#include "core/pitch_model.h"  // PitchRates layout

struct GameState;
struct PlayerRecord;

enum {
  PITCH_NONE = 0,
  PITCH_TYPE_COUNT = 10,   // codes 0..9
  PITCH_NO_GUESS = 13,
  PITCH_LOCATIONS = 21,    // location codes 0..20
};

// Aimed locations that the sequence and the flow name.
enum PitchLocationCode {
  LOC_WASTE_VS_LEFT = 0,   // pitchout or intentional ball, left-handed batter
  LOC_WASTE_VS_RIGHT = 1,  // the same against a right-handed batter
  LOC_CENTRE = 6,
  LOC_AT_RIGHT_BATTER = 15,
  LOC_AT_LEFT_BATTER = 20,
};

struct PitchLocation {
  float x;       // ft across the plate, + toward the third-base side
  float height;  // ft above the ground
};

// Writable: the brush-back and bean-ball codes store a new height into
// entries 15 and 20 before use; the last height written stays.
extern PitchLocation g_PitchLocations[PITCH_LOCATIONS];

// The pitch model's record.
struct PitchModelState {
  int32_t slot;                 // chosen pitch slot, -1 not yet known
  PlayerRecord* pitcher;        // the fielding side's current pitcher
  PlayerRecord* batter;         // the current batter
  int32_t handIndex;            // the side he bats from: 0 left, 1 right
  int32_t pitchType;            // the current pitch
  int32_t locationCode;
  float pitcherRates[PB_RATES];  // for the chosen slot vs handIndex
  float batterRates[PB_RATES];   // vs the pitcher's throwing hand
  float x, height;              // actual location of the current pitch
  float pitchEffect;            // hanging-pitch effect 0..1
  float quality;                // pitch quality 1..10
  float allowance;              // zone allowance, ft (last computed)
  float jitter[3];              // per game: size, horizontal, height
  float errorRadius;            // control error of the last placement
};

extern PitchModelState g_PitchModel;

// The name shown for a pitch type ("Fastball" ...); "" for anything else.
const char* PB_PitchName(int pitchType);
// The location of a code; a code outside 0..20 reads the centre.
PitchLocation PB_LocationOf(int code);
// The batter's hand index: bats 0 or 1 as is; a switch hitter (2) bats right
// (1) against a left-handed pitcher (throws 0) and left otherwise. Null
// players count as right-handed.
int PB_HandIndex(const PlayerRecord* batter, const PlayerRecord* pitcher);

// New pitch: forgets the slot, takes the fielding side's current pitcher and
// the current batter of game, sets the hand index and builds the batter's
// rates. A game without them leaves both references null (the model then
// answers with league-average players).
void PB_ModelResetForBatter(GameState* game);
// Game start: the record as it was when the program started (the jitter is
// drawn afterwards).
void PB_ModelResetForGame();
// The pitch actually thrown (type 1..9, location code 0..20).
void PB_ModelSetPitch(int pitchType, int locationCode);
// Sets the current location directly (as PB_PlacePitch leaves it).
void PB_ModelSetLocation(float x, float height);

// A computer pitcher's choice: writes the pitch type and returns the
// location code. Keeps the chosen slot.
int PB_TargetPitch(int* pitchType);
// The strike need of step one of the choice (count, profile, runners and
// the history's take bias).
float PB_StrikeNeed(GameState* game);
// Moves location (x, height) from the aimed to the actual spot and keeps it
// as the current location.
void PB_PlacePitch(float* location);
// The pitch speed in feet per second; writes the quality (1..10) when
// quality is not null and keeps it in the model.
float PB_PitchSpeed(int fromStretch, float* quality);
// Zone allowance in feet, + widens; kept in the model.
float PB_ZoneAllowance();
// 1 when (x, height) is in the strike zone of the current matchup.
int PB_IsStrikeAt(float x, float height);
// 1 when the current location is in the strike zone.
int PB_IsStrike();
// The umpire's call of a pitch that reached the catcher untouched: 1 ball,
// 0 strike; also stored as the planned result.
int PB_CallPitch();
// Draws the game's three zone jitters (all 0 without zone variation).
void PB_RollZoneJitter();
// The hanging-pitch effect 0..1 of the current pitch.
float PB_GetPitchEffect();
