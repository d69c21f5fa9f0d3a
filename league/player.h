// One player of the league: identity, appearance, ratings, the statistical
// batting and pitching models, fielding skills and the running state of the
// season. The record is the unit of the season's player file and is copied
// whole into a game's team records, so its field order and widths are those
// of the 676-byte file record; Player_Read and Player_Write convert it field
// by field.
#pragma once
#include <cstdint>

#include "core/bytes.h"

enum { PLAYER_RECORD_BYTES = 676, PLAYER_PITCH_SLOTS = 6 };

// Position codes.
enum { POS_NONE = 0, POS_P = 1, POS_C = 2, POS_1B = 3, POS_2B = 4, POS_3B = 5, POS_SS = 6,
       POS_LF = 7, POS_CF = 8, POS_RF = 9, POS_DH = 10 };

// Played flags of a game copy.
enum { PLAYED_NOT_YET = 0, PLAYED_IN_GAME = 1, PLAYED_DEF_REPLACEMENT = 2, PLAYED_PINCH_HITTER = 3,
       PLAYED_PINCH_RUNNER = 4, PLAYED_REMOVED = 5, PLAYED_WARMING_UP = 6, PLAYED_INJURED = 7 };

// Roles.
enum { ROLE_STARTER = 1, ROLE_BENCH = 2, ROLE_RELIEVER = 3, ROLE_CLOSER = 4 };

struct PitchSlot {
  uint8_t pitchType;     // pitch type code, 0 unused
  uint8_t padding[3];
  float share;           // share of the pitch in the mix; used slots sum to 1
  float avgAllowed[2];   // batting average allowed against left [0] / right [1] batters
  float obpAllowed[2];   // on-base rate allowed
  float slgAllowed[2];   // slugging rate allowed
};

struct PlayerRecord {
  char lastName[16];
  char firstName[16];
  uint8_t nameSample1;  // announcer name samples, 255 none
  uint8_t nameSample2;
  int16_t playerId;
  int8_t teamIndex;     // 0..31, -1 free agent
  uint8_t uniformNumber;
  int8_t age;
  uint8_t reserved39;
  float currentValue;
  float potentialValue;
  float developmentTrend;
  int8_t ageTableShift;
  uint8_t complexion;   // 1 light, 2 medium, 3 dark
  uint8_t facialHair;
  int8_t heightInches;
  int16_t weightPounds;
  int16_t injuryDays;
  int16_t injuryDaysAtInjury;
  uint8_t reservedSeason;
  uint8_t injuryInning;  // 1..8 chosen before a game, 0 none
  float battingOrderKey;
  uint8_t substitutionOrder;
  int8_t level;          // 0 majors, 1..3 minors, 4 release, 6 inactive, 7 exempt
  int16_t levelChangeDay;
  float fatigue;
  uint8_t playedFlag;
  uint8_t role;
  int8_t position;
  uint8_t throws;        // 0 left, 1 right
  uint8_t bats;          // 0 left, 1 right, 2 switch
  uint8_t battingStance;
  uint8_t battingRitual;
  uint8_t appearance;
  float armStrength;
  float runSpeed;
  float winValue;
  float busyUntil;
  int32_t rookieFlag;
  int8_t ratingAdjust[9];
  uint8_t padding113[3];
  int16_t slotValueDay;
  int16_t slotValues[36];
  uint8_t reserved190[6];
  int32_t marginalFielder[8];  // position codes 2..9
  float groundBallRate;
  float sprayRates[3];          // pull, middle, opposite field
  float batVsHand[2];           // batting average against left [0] / right [1] pitchers
  float obpVsHand[2];
  float slgVsHand[2];
  float battingProfile[14];     // laid out like BattingTotals
  float pitcherGroundBallRate;
  float stamina;
  float holdRunners;
  float warmUpLevel;
  int16_t pitchCount;
  int16_t ballCount;
  uint8_t groundBalls;
  uint8_t flyBalls;
  uint8_t reachedStreak;
  uint8_t reserved347;
  float expectedRunRate;
  float pitchingProfile[14];    // batters' totals against him, BattingTotals order
  int8_t pitchTypeCount;
  uint8_t padding409[3];
  PitchSlot pitchSlots[PLAYER_PITCH_SLOTS];
  uint8_t delivery;
  uint8_t padding605[3];
  int32_t saveSituation;
  int32_t tyingRunFlag;
  float outfieldRange;
  float infieldRange;
  float fieldingSkill;
  float positionSkill[9];       // positions 1..9
  uint8_t gamePosition;
  uint8_t padding665[3];
  float gameDefense[2];         // range and fielding at gamePosition
};

// Reads one 676-byte record; 1, or 0 when the reader ran short (rec then
// holds what could be read, the rest zero).
int Player_Read(ByteReader* r, PlayerRecord* rec);
// Writes one 676-byte record; 1, or 0 when the writer ran out of room.
int Player_Write(ByteWriter* w, const PlayerRecord* rec);

// How good a hitter the announcer takes him for, a plain statistic of his
// profile:
// (hits + doubles + 2 x triples + 3 x home runs) / at-bats of the record's
// batting profile, that is slugging; 0 when the at-bats are 0 (or not a
// positive count) and for a null record.
float Announcer_PlayerQuality(const PlayerRecord* player);
