// Game balance: two tuning records, one per side, each holding 55 four-byte
// values (running and fielding speeds, throw velocities, bat geometry, catch
// radius, pitch speed ratios, wild-pitch and passed-ball zones, the computer
// pitcher's time per game pace, relay distances and two switches).
//
// A record is filled with the built-in defaults of a difficulty level and then
// overridden by the text file "tune.txt", found through the search
// directories. The file is a sequence of items, each a keyword and a value:
//
//   catch radius: 5          a value before any header sets every level
//   mvp                      section header: rookie, pro, allstar or mvp
//   catch radius: 4.5        only read into the MVP record
//
// The format has no comments: a line the reader cannot parse ends the reading
// of the file, keeping what was read before. Every value is checked against
// the range of its field (Tuning_GetRange, one table in tuning.cpp, from what
// each value means): a value outside it, or not a finite number, is refused
// and the field keeps its default. A value is the first word of its line,
// a number ended by a blank or the line end ("6 feet" is 6, "6abc" has no
// number). The two ends of a span (slowest and fastest
// speeds, min and max throw velocities, the bat's good zone within its
// reach, the fuzzy time and the wild-pitch and passed-ball zones' low and
// high) are checked against each other once the file is read: a low end
// above its high end is refused and both keep their defaults. An unknown
// keyword is skipped. Each of
// these goes to the debug trace and to the load error (core/load_error.h),
// naming "tune.txt"; the file itself is optional, and a missing one gives the
// defaults with no error. A damaged file is refused whole, before any value
// is taken (the defaults, and the load error saying why): one that is not a
// file, that holds a control byte other than tab, CR and LF, whose last line
// is cut off (no line end and no "keyword: value"), or that has some of the
// four sections but not all of them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

enum {
  TUNING_FIELD_COUNT = 55,
  TUNING_KEYWORD_CHARS = 100,  // keyword buffer; a keyword holds at most 98 characters
  TUNING_VALUE_CHARS = 1000,   // value-line buffer; a value line holds at most 998
  TUNING_PITCH_TYPES = 10,
  TUNING_GAME_PACES = 3,
};

enum { TUNING_ROOKIE = 0, TUNING_PRO = 1, TUNING_ALLSTAR = 2, TUNING_MVP = 3 };

// The field numbers of the two integer switches (0 or 1); every other field
// is a single-precision float.
enum { TUNING_FIELD_DEBUG_TEXT = 23, TUNING_FIELD_AUTOSUB = 54 };

// Speeds in feet per second, throw velocities in miles per hour, radius and
// distances in feet, times in seconds, "percent" values as fractions.
struct TuningRecord {
  float humanSlowestRunnerSpeed;         // 0
  float humanFastestRunnerSpeed;         // 1
  float computerSlowestRunnerSpeed;      // 2
  float computerFastestRunnerSpeed;      // 3
  float humanSlowestFielderSpeed;        // 4
  float humanFastestFielderSpeed;        // 5
  float computerSlowestFielderSpeed;     // 6
  float computerFastestFielderSpeed;     // 7
  float humanMinThrowVelocity;           // 8
  float humanMaxThrowVelocity;           // 9
  float computerMinThrowVelocity;        // 10
  float computerMaxThrowVelocity;        // 11
  float parkEffects;                     // 12
  float guessPitchBonus;                 // 13
  float guessPitchPenalty;               // 14
  float baseContact;                     // 15
  float computerBaseContact;             // 16
  float catchRadius;                     // 17
  float batSideDiff;                     // 18
  float batMaxLength;                    // 19
  float batMaxGoodLength;                // 20
  float batMaxHeightZones;               // 21
  float batMaxGoodHeightZones;           // 22
  int32_t debugText;                     // 23: frame-rate meter and debug overlays
  float delayOutOfBattersBox;            // 24
  float pitchSpeedRatio[TUNING_PITCH_TYPES];  // 25-34, by pitch type; 25 has no keyword
  float computerRunnerFuzzyTimeLow;      // 35
  float computerRunnerFuzzyTimeHigh;     // 36
  float wildPitchZoneWidth;              // 37
  float wildPitchZoneYLow;               // 38
  float wildPitchZoneYHigh;              // 39
  float wildPitchPercent;                // 40
  float passedBallZoneWidth;             // 41
  float passedBallZoneYLow;              // 42
  float passedBallZoneYHigh;             // 43
  float passedBallPercent;               // 44
  float gamePaceCcPitcherTime[TUNING_GAME_PACES];  // 45-47: slow, normal, fast
  float balksOnPickoffPercent;           // 48
  float humanPitcherControl;             // 49
  float computerPitcherControl;          // 50
  float relayManMinDistToTarget;         // 51
  float relayManMinDistRelayToTarget;    // 52
  float relayManMinDistThrowToRelay;     // 53
  int32_t autosub;                       // 54: the computer manager substitutes for a human side
};

// Index 0 home (team 0), 1 visitors (team 1).
extern TuningRecord g_Tuning[2];

// Both records cleared, as they are before a game reads its sides' tuning.
void Tuning_ResetBoth();

// The defaults of a difficulty (0 rookie, 1 pro, 2 allstar, 3 mvp; any other
// value gets the pro defaults).
void Tuning_SetDefaults(TuningRecord* record, int difficulty);

// The defaults of the difficulty, then "tune.txt" through the search
// directories. Values before any section header and values in the section of
// the difficulty are stored; the last assignment of a field wins.
void Tuning_ReadFile(TuningRecord* record, int difficulty);

// One keyword into buffer (TUNING_KEYWORD_CHARS): the characters up to the
// first colon or end of line, lower-cased, trailing colons and white space
// removed. 1 when a keyword was read; 0 at the end of the file or when the
// keyword runs past 98 characters.
int Tuning_ReadKeyword(FILE* file, char* buffer);

// The rest of the current line into buffer (TUNING_VALUE_CHARS), lower-cased,
// and the first floating-point number at its start into *value. The end of
// the file ends the line. 1, or 0 when the line runs past 998 characters or
// holds no number.
int Tuning_ReadValue(FILE* file, char* buffer, float* value);

// The values a field may take from the file, both ends included.
struct TuningRange {
  float low;
  float high;
};
// The range of a field (0 to 54); {0, 0} out of range.
TuningRange Tuning_GetRange(int field);
// 1 when value is a finite number inside the field's range.
int Tuning_IsInRange(int field, float value);
// The built-in default of a field at a difficulty (as Tuning_SetDefaults
// stores it, a switch as 0 or 1); 0 for a field out of range.
float Tuning_GetDefault(int field, int difficulty);

// Fields by number (0 to 54). A float field reads and writes its float; an
// integer switch reads and writes its integer. Numbers out of range read 0
// and write nothing.
int Tuning_IsIntField(int field);
float Tuning_GetFloat(const TuningRecord* record, int field);
void Tuning_SetFloat(TuningRecord* record, int field, float value);
int32_t Tuning_GetInt(const TuningRecord* record, int field);
void Tuning_SetInt(TuningRecord* record, int field, int32_t value);

// The keyword table in field order (field 25 has no keyword, so there are 54).
int Tuning_KeywordCount();
const char* Tuning_KeywordText(int index);  // null out of range
int Tuning_KeywordField(int index);         // -1 out of range
// The field a keyword names (exact, lower-case text), or -1.
int Tuning_FindKeyword(const char* keyword);
