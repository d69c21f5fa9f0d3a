#include "core/tuning.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/file.h"
#include "core/load_error.h"
#include "platform/debug.h"
#include "platform/fs.h"

// The network settings exchange writes a record field by field by number, so
// the layout is fixed: field n lives at byte 4n.
static_assert(sizeof(float) == 4);
static_assert(sizeof(TuningRecord) == 4 * TUNING_FIELD_COUNT);
static_assert(offsetof(TuningRecord, humanSlowestRunnerSpeed) == 4 * 0);
static_assert(offsetof(TuningRecord, humanFastestRunnerSpeed) == 4 * 1);
static_assert(offsetof(TuningRecord, computerSlowestRunnerSpeed) == 4 * 2);
static_assert(offsetof(TuningRecord, computerFastestRunnerSpeed) == 4 * 3);
static_assert(offsetof(TuningRecord, humanSlowestFielderSpeed) == 4 * 4);
static_assert(offsetof(TuningRecord, humanFastestFielderSpeed) == 4 * 5);
static_assert(offsetof(TuningRecord, computerSlowestFielderSpeed) == 4 * 6);
static_assert(offsetof(TuningRecord, computerFastestFielderSpeed) == 4 * 7);
static_assert(offsetof(TuningRecord, humanMinThrowVelocity) == 4 * 8);
static_assert(offsetof(TuningRecord, humanMaxThrowVelocity) == 4 * 9);
static_assert(offsetof(TuningRecord, computerMinThrowVelocity) == 4 * 10);
static_assert(offsetof(TuningRecord, computerMaxThrowVelocity) == 4 * 11);
static_assert(offsetof(TuningRecord, parkEffects) == 4 * 12);
static_assert(offsetof(TuningRecord, guessPitchBonus) == 4 * 13);
static_assert(offsetof(TuningRecord, guessPitchPenalty) == 4 * 14);
static_assert(offsetof(TuningRecord, baseContact) == 4 * 15);
static_assert(offsetof(TuningRecord, computerBaseContact) == 4 * 16);
static_assert(offsetof(TuningRecord, catchRadius) == 4 * 17);
static_assert(offsetof(TuningRecord, batSideDiff) == 4 * 18);
static_assert(offsetof(TuningRecord, batMaxLength) == 4 * 19);
static_assert(offsetof(TuningRecord, batMaxGoodLength) == 4 * 20);
static_assert(offsetof(TuningRecord, batMaxHeightZones) == 4 * 21);
static_assert(offsetof(TuningRecord, batMaxGoodHeightZones) == 4 * 22);
static_assert(offsetof(TuningRecord, debugText) == 4 * TUNING_FIELD_DEBUG_TEXT);
static_assert(offsetof(TuningRecord, delayOutOfBattersBox) == 4 * 24);
static_assert(offsetof(TuningRecord, pitchSpeedRatio) == 4 * 25);
static_assert(offsetof(TuningRecord, computerRunnerFuzzyTimeLow) == 4 * 35);
static_assert(offsetof(TuningRecord, computerRunnerFuzzyTimeHigh) == 4 * 36);
static_assert(offsetof(TuningRecord, wildPitchZoneWidth) == 4 * 37);
static_assert(offsetof(TuningRecord, wildPitchZoneYLow) == 4 * 38);
static_assert(offsetof(TuningRecord, wildPitchZoneYHigh) == 4 * 39);
static_assert(offsetof(TuningRecord, wildPitchPercent) == 4 * 40);
static_assert(offsetof(TuningRecord, passedBallZoneWidth) == 4 * 41);
static_assert(offsetof(TuningRecord, passedBallZoneYLow) == 4 * 42);
static_assert(offsetof(TuningRecord, passedBallZoneYHigh) == 4 * 43);
static_assert(offsetof(TuningRecord, passedBallPercent) == 4 * 44);
static_assert(offsetof(TuningRecord, gamePaceCcPitcherTime) == 4 * 45);
static_assert(offsetof(TuningRecord, balksOnPickoffPercent) == 4 * 48);
static_assert(offsetof(TuningRecord, humanPitcherControl) == 4 * 49);
static_assert(offsetof(TuningRecord, computerPitcherControl) == 4 * 50);
static_assert(offsetof(TuningRecord, relayManMinDistToTarget) == 4 * 51);
static_assert(offsetof(TuningRecord, relayManMinDistRelayToTarget) == 4 * 52);
static_assert(offsetof(TuningRecord, relayManMinDistThrowToRelay) == 4 * 53);
static_assert(offsetof(TuningRecord, autosub) == 4 * TUNING_FIELD_AUTOSUB);

TuningRecord g_Tuning[2];

void Tuning_ResetBoth() {
  g_Tuning[0] = TuningRecord{};
  g_Tuning[1] = TuningRecord{};
}

namespace {

struct TuningKeyword {
  const char* text;
  int field;
};

const TuningKeyword kKeywords[] = {
    {"human slowest runner speed", 0},
    {"human fastest runner speed", 1},
    {"computer slowest runner speed", 2},
    {"computer fastest runner speed", 3},
    {"human slowest fielder speed", 4},
    {"human fastest fielder speed", 5},
    {"computer slowest fielder speed", 6},
    {"computer fastest fielder speed", 7},
    {"human min throw velocity", 8},
    {"human max throw velocity", 9},
    {"computer min throw velocity", 10},
    {"computer max throw velocity", 11},
    {"park effects", 12},
    {"guess pitch bonus", 13},
    {"guess pitch penalty", 14},
    {"base contact", 15},
    {"computer base contact", 16},
    {"catch radius", 17},
    {"bat side diff", 18},
    {"bat max length", 19},
    {"bat max good length", 20},
    {"bat max height zones", 21},
    {"bat max good height zones", 22},
    {"debug text", TUNING_FIELD_DEBUG_TEXT},
    {"delay out of batters box", 24},
    // Field 25, the speed ratio of pitch type 0, is not in the file.
    {"pitch speed ratio fastball", 26},
    {"pitch speed ratio curve", 27},
    {"pitch speed ratio slider", 28},
    {"pitch speed ratio changeup", 29},
    {"pitch speed ratio knuckle", 30},
    {"pitch speed ratio split", 31},
    {"pitch speed ratio sinker", 32},
    {"pitch speed ratio forkball", 33},
    {"pitch speed ratio screwball", 34},
    {"computer runner fuzzy time low", 35},
    {"computer runner fuzzy time high", 36},
    {"wild pitch zone width", 37},
    {"wild pitch zone y low", 38},
    {"wild pitch zone y high", 39},
    {"wild pitch percent", 40},
    {"passed ball zone width", 41},
    {"passed ball zone y low", 42},
    {"passed ball zone y high", 43},
    {"passed ball percent", 44},
    {"game pace cc pitcher time slow", 45},
    {"game pace cc pitcher time normal", 46},
    {"game pace cc pitcher time fast", 47},
    {"balks on pickoff percent", 48},
    {"human pitcher control", 49},
    {"computer pitcher control", 50},
    {"relay man min dist to target", 51},
    {"relay man min dist relay to target", 52},
    {"relay man min dist throw to relay", 53},
    {"autosub", TUNING_FIELD_AUTOSUB},
};

const int kKeywordCount = (int)(sizeof(kKeywords) / sizeof(kKeywords[0]));
static_assert(sizeof(kKeywords) / sizeof(kKeywords[0]) == TUNING_FIELD_COUNT - 1);

// Not the nearest float to 0.00107895: the value the game has always used.
constexpr float kBalksOnPickoffPercent = std::bit_cast<float>(0x3A8D6B74u);

// Defaults by field, one column per level: rookie, pro, allstar, mvp. The two
// integer switches are listed as 0.0f and stored as integers.
const float kDefaults[TUNING_FIELD_COUNT][4] = {
    {24.0f, 23.0f, 23.0f, 23.0f},      // 0 human slowest runner speed
    {27.0f, 26.0f, 26.0f, 26.0f},      // 1 human fastest runner speed
    {22.0f, 23.0f, 23.0f, 23.0f},      // 2 computer slowest runner speed
    {25.0f, 26.0f, 26.0f, 27.0f},      // 3 computer fastest runner speed
    {24.0f, 24.0f, 24.0f, 24.0f},      // 4 human slowest fielder speed
    {27.0f, 27.0f, 27.0f, 27.0f},      // 5 human fastest fielder speed
    {24.0f, 24.0f, 24.0f, 24.0f},      // 6 computer slowest fielder speed
    {27.0f, 27.0f, 27.0f, 28.0f},      // 7 computer fastest fielder speed
    {59.0f, 59.0f, 59.0f, 58.0f},      // 8 human min throw velocity
    {65.0f, 65.0f, 65.0f, 65.0f},      // 9 human max throw velocity
    {58.0f, 59.0f, 59.0f, 60.0f},      // 10 computer min throw velocity
    {64.0f, 65.0f, 65.0f, 66.0f},      // 11 computer max throw velocity
    {0.0f, 0.0f, 0.0f, 0.0f},          // 12 park effects
    {0.4f, 0.4f, 0.4f, 0.4f},          // 13 guess pitch bonus
    {-0.55f, -0.55f, -0.55f, -0.55f},  // 14 guess pitch penalty
    {1.0f, 0.65f, 0.45f, 0.15f},       // 15 base contact
    {0.25f, 0.4f, 0.5f, 0.9f},         // 16 computer base contact
    {6.0f, 5.0f, 5.0f, 4.0f},          // 17 catch radius
    {1.0f, 1.0f, 1.0f, 0.75f},         // 18 bat side diff
    {3.5f, 2.5f, 2.3f, 1.5f},          // 19 bat max length
    {3.0f, 2.0f, 1.8f, 0.75f},         // 20 bat max good length
    {2.8f, 2.25f, 2.25f, 0.75f},       // 21 bat max height zones
    {2.3f, 1.5f, 1.3f, 0.5f},          // 22 bat max good height zones
    {0.0f, 0.0f, 0.0f, 0.0f},          // 23 debug text (switch)
    {0.375f, 0.375f, 0.375f, 0.375f},  // 24 delay out of batters box
    {0.7f, 0.7f, 0.7f, 0.7f},          // 25 pitch type 0
    {0.7f, 0.7f, 0.7f, 0.73f},         // 26 fastball
    {0.6f, 0.6f, 0.6f, 0.69f},         // 27 curve
    {0.65f, 0.65f, 0.65f, 0.71f},      // 28 slider
    {0.6f, 0.6f, 0.6f, 0.68f},         // 29 changeup
    {0.6f, 0.6f, 0.6f, 0.68f},         // 30 knuckle
    {0.65f, 0.65f, 0.65f, 0.71f},      // 31 split
    {0.65f, 0.65f, 0.65f, 0.71f},      // 32 sinker
    {0.6f, 0.6f, 0.6f, 0.69f},         // 33 forkball
    {0.6f, 0.6f, 0.6f, 0.69f},         // 34 screwball
    {-1.5f, -1.0f, -0.75f, 0.0f},      // 35 computer runner fuzzy time low
    {0.0f, 0.0f, 0.0f, 0.0f},          // 36 computer runner fuzzy time high
    {3.0f, 3.0f, 3.0f, 3.0f},          // 37 wild pitch zone width
    {0.5f, 0.5f, 0.5f, 0.5f},          // 38 wild pitch zone y low
    {4.0f, 4.0f, 4.0f, 4.0f},          // 39 wild pitch zone y high
    {0.1f, 0.1f, 0.1f, 0.1f},          // 40 wild pitch percent
    {2.5f, 2.5f, 2.5f, 2.5f},          // 41 passed ball zone width
    {1.0f, 1.0f, 1.0f, 1.0f},          // 42 passed ball zone y low
    {3.0f, 3.0f, 3.0f, 3.0f},          // 43 passed ball zone y high
    {0.1f, 0.1f, 0.1f, 0.1f},          // 44 passed ball percent
    {2.0f, 2.0f, 2.0f, 2.0f},          // 45 game pace slow
    {1.0f, 1.0f, 1.0f, 1.0f},          // 46 game pace normal
    {0.5f, 0.5f, 0.5f, 0.5f},          // 47 game pace fast
    {kBalksOnPickoffPercent, kBalksOnPickoffPercent, kBalksOnPickoffPercent,
     kBalksOnPickoffPercent},          // 48 balks on pickoff percent
    {0.9f, 0.9f, 0.9f, 0.9f},          // 49 human pitcher control
    {0.9f, 0.9f, 0.9f, 0.9f},          // 50 computer pitcher control
    {250.0f, 250.0f, 250.0f, 250.0f},  // 51 relay man min dist to target
    {50.0f, 50.0f, 50.0f, 50.0f},      // 52 relay man min dist relay to target
    {80.0f, 80.0f, 80.0f, 80.0f},      // 53 relay man min dist throw to relay
    {0.0f, 0.0f, 0.0f, 0.0f},          // 54 autosub (switch)
};

// What each value may be, from what it means: a value of "tune.txt" outside
// its range is refused and the default of the difficulty kept. Every default
// lies inside (the tuning tests hold the table to that).
const TuningRange kRanges[TUNING_FIELD_COUNT] = {
    {5.0f, 45.0f},     // 0 human slowest runner speed, feet per second
    {5.0f, 45.0f},     // 1 human fastest runner speed
    {5.0f, 45.0f},     // 2 computer slowest runner speed
    {5.0f, 45.0f},     // 3 computer fastest runner speed
    {5.0f, 45.0f},     // 4 human slowest fielder speed
    {5.0f, 45.0f},     // 5 human fastest fielder speed
    {5.0f, 45.0f},     // 6 computer slowest fielder speed
    {5.0f, 45.0f},     // 7 computer fastest fielder speed
    {20.0f, 110.0f},   // 8 human min throw velocity, miles per hour
    {20.0f, 110.0f},   // 9 human max throw velocity
    {20.0f, 110.0f},   // 10 computer min throw velocity
    {20.0f, 110.0f},   // 11 computer max throw velocity
    {0.0f, 1.0f},      // 12 park effects, a weight
    {0.0f, 1.0f},      // 13 guess pitch bonus, a fraction
    {-1.0f, 0.0f},     // 14 guess pitch penalty, a negative fraction
    {0.0f, 2.0f},      // 15 base contact, a factor
    {0.0f, 2.0f},      // 16 computer base contact
    {0.5f, 20.0f},     // 17 catch radius, feet
    {0.0f, 5.0f},      // 18 bat side diff, feet
    {0.1f, 10.0f},     // 19 bat max length, feet
    {0.1f, 10.0f},     // 20 bat max good length
    {0.1f, 10.0f},     // 21 bat max height zones
    {0.1f, 10.0f},     // 22 bat max good height zones
    {-1000.0f, 1000.0f},  // 23 debug text, a switch: any value but 0 turns it on
    {0.0f, 5.0f},      // 24 delay out of batters box, seconds
    {0.1f, 1.5f},      // 25 pitch type 0, a ratio of speeds
    {0.1f, 1.5f},      // 26 fastball
    {0.1f, 1.5f},      // 27 curve
    {0.1f, 1.5f},      // 28 slider
    {0.1f, 1.5f},      // 29 changeup
    {0.1f, 1.5f},      // 30 knuckle
    {0.1f, 1.5f},      // 31 split
    {0.1f, 1.5f},      // 32 sinker
    {0.1f, 1.5f},      // 33 forkball
    {0.1f, 1.5f},      // 34 screwball
    {-5.0f, 5.0f},     // 35 computer runner fuzzy time low, seconds
    {-5.0f, 5.0f},     // 36 computer runner fuzzy time high
    {0.0f, 10.0f},     // 37 wild pitch zone width, feet
    {0.0f, 10.0f},     // 38 wild pitch zone y low
    {0.0f, 10.0f},     // 39 wild pitch zone y high
    {0.0f, 1.0f},      // 40 wild pitch percent, a fraction
    {0.0f, 10.0f},     // 41 passed ball zone width, feet
    {0.0f, 10.0f},     // 42 passed ball zone y low
    {0.0f, 10.0f},     // 43 passed ball zone y high
    {0.0f, 1.0f},      // 44 passed ball percent, a fraction
    {0.0f, 10.0f},     // 45 game pace slow, seconds
    {0.0f, 10.0f},     // 46 game pace normal
    {0.0f, 10.0f},     // 47 game pace fast
    {0.0f, 1.0f},      // 48 balks on pickoff percent, a fraction
    {0.0f, 1.0f},      // 49 human pitcher control, a fraction
    {0.0f, 1.0f},      // 50 computer pitcher control
    {0.0f, 500.0f},    // 51 relay man min dist to target, feet
    {0.0f, 500.0f},    // 52 relay man min dist relay to target
    {0.0f, 500.0f},    // 53 relay man min dist throw to relay
    {-1000.0f, 1000.0f},  // 54 autosub, a switch
};

const char* const kSectionNames[4] = {"rookie", "pro", "allstar", "mvp"};
const int kNoSection = -1;

int FieldInRange(int field) { return field >= 0 && field < TUNING_FIELD_COUNT; }

// The difficulty a section header names, or kNoSection.
int Tuning_FindSection(const char* keyword) {
  for (int i = 0; i < 4; ++i) {
    if (strcmp(keyword, kSectionNames[i]) == 0) return i;
  }
  return kNoSection;
}

// The next character, with the line end "\r\n" read as a single '\n'.
int Tuning_GetChar(FILE* file) {
  int c = fgetc(file);
  if (c != '\r') return c;
  int next = fgetc(file);
  if (next == '\n') return '\n';
  if (next != EOF) ungetc(next, file);
  return c;
}

// A value from the file into its field: a switch becomes 1 for any value
// that is not 0.
void Tuning_StoreValue(TuningRecord* record, int field, float value) {
  if (Tuning_IsIntField(field)) {
    Tuning_SetInt(record, field, value != 0.0f ? 1 : 0);
  } else {
    Tuning_SetFloat(record, field, value);
  }
}

}  // namespace

int Tuning_IsIntField(int field) {
  return field == TUNING_FIELD_DEBUG_TEXT || field == TUNING_FIELD_AUTOSUB;
}

// Fields are reached by their byte offset; the asserts above fix it at 4n.
float Tuning_GetFloat(const TuningRecord* record, int field) {
  if (record == nullptr || !FieldInRange(field) || Tuning_IsIntField(field)) return 0.0f;
  float value;
  memcpy(&value, reinterpret_cast<const unsigned char*>(record) + 4 * field, 4);
  return value;
}

void Tuning_SetFloat(TuningRecord* record, int field, float value) {
  if (record == nullptr || !FieldInRange(field) || Tuning_IsIntField(field)) return;
  memcpy(reinterpret_cast<unsigned char*>(record) + 4 * field, &value, 4);
}

int32_t Tuning_GetInt(const TuningRecord* record, int field) {
  if (record == nullptr || !Tuning_IsIntField(field)) return 0;
  int32_t value;
  memcpy(&value, reinterpret_cast<const unsigned char*>(record) + 4 * field, 4);
  return value;
}

void Tuning_SetInt(TuningRecord* record, int field, int32_t value) {
  if (record == nullptr || !Tuning_IsIntField(field)) return;
  memcpy(reinterpret_cast<unsigned char*>(record) + 4 * field, &value, 4);
}

TuningRange Tuning_GetRange(int field) {
  if (!FieldInRange(field)) return TuningRange{0.0f, 0.0f};
  return kRanges[field];
}

int Tuning_IsInRange(int field, float value) {
  if (!FieldInRange(field) || !std::isfinite(value)) return 0;
  return value >= kRanges[field].low && value <= kRanges[field].high;
}

float Tuning_GetDefault(int field, int difficulty) {
  if (!FieldInRange(field)) return 0.0f;
  if (difficulty < TUNING_ROOKIE || difficulty > TUNING_MVP) difficulty = TUNING_PRO;
  return kDefaults[field][difficulty];
}

int Tuning_KeywordCount() { return kKeywordCount; }

const char* Tuning_KeywordText(int index) {
  if (index < 0 || index >= kKeywordCount) return nullptr;
  return kKeywords[index].text;
}

int Tuning_KeywordField(int index) {
  if (index < 0 || index >= kKeywordCount) return -1;
  return kKeywords[index].field;
}

int Tuning_FindKeyword(const char* keyword) {
  if (keyword == nullptr) return -1;
  for (int i = 0; i < kKeywordCount; ++i) {
    if (strcmp(keyword, kKeywords[i].text) == 0) return kKeywords[i].field;
  }
  return -1;
}

void Tuning_SetDefaults(TuningRecord* record, int difficulty) {
  if (record == nullptr) return;
  if (difficulty < TUNING_ROOKIE || difficulty > TUNING_MVP) difficulty = TUNING_PRO;
  for (int field = 0; field < TUNING_FIELD_COUNT; ++field) {
    if (Tuning_IsIntField(field)) {
      Tuning_SetInt(record, field, kDefaults[field][difficulty] != 0.0f ? 1 : 0);
    } else {
      Tuning_SetFloat(record, field, kDefaults[field][difficulty]);
    }
  }
}

int Tuning_ReadKeyword(FILE* file, char* buffer) {
  if (file == nullptr || buffer == nullptr) return 0;
  const int limit = TUNING_KEYWORD_CHARS - 2;  // 98 characters
  int count = 0;
  for (;;) {
    int c = Tuning_GetChar(file);
    if (c == EOF) {
      buffer[count] = '\0';
      return 0;
    }
    if (c == ':' || c == '\n') break;
    if (count == limit) {
      buffer[count] = '\0';
      Debug_Print("ERROR: Tuning_ReadKeyword hit count limit\n");
      return 0;
    }
    buffer[count++] = (char)tolower((unsigned char)c);
  }
  // Trailing colons cannot occur (the first colon ends the keyword) but are
  // removed with the white space all the same, never past the start.
  while (count > 0 && (buffer[count - 1] == ':' || isspace((unsigned char)buffer[count - 1]))) {
    --count;
  }
  buffer[count] = '\0';
  return 1;
}

int Tuning_ReadValue(FILE* file, char* buffer, float* value) {
  if (file == nullptr || buffer == nullptr || value == nullptr) return 0;
  const int limit = TUNING_VALUE_CHARS - 2;  // 998 characters
  int count = 0;
  for (;;) {
    int c = Tuning_GetChar(file);
    if (c == EOF || c == '\n') break;  // a last line without its end counts as ended
    if (count == limit) {
      buffer[count] = '\0';
      Debug_Print("ERROR: Tuning_ReadValue hit count limit");
      return 0;
    }
    buffer[count++] = (char)tolower((unsigned char)c);
  }
  buffer[count] = '\0';
  // The number is the line's first word: what follows it after a blank (a
  // unit, "20 feet") is not read, but "6abc" is no number, where the number
  // at its start alone would have been taken as 6.
  char* end = nullptr;
  const char* start = buffer;
  while (*start == ' ' || *start == '\t') ++start;
  *value = strtof(start, &end);
  const bool ended = end != nullptr && end != start && (*end == '\0' || isspace((unsigned char)*end));
  if (!ended) {
    Debug_Print("ERROR: Tuning_ReadValue unable to find value");
    return 0;
  }
  return 1;
}

namespace {

// Fields that give the low and high ends of one span: the low one may not
// lie above the high one.
const int kSpans[][2] = {
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11},  // speeds, throw velocities
    {20, 19}, {22, 21},                                  // the bat's good zone within its reach
    {35, 36}, {38, 39}, {42, 43},                        // fuzzy time, wild pitch and passed ball zones
};

// The keyword of a field, for the load error.
const char* Tuning_FieldKeyword(int field) {
  for (int i = 0; i < kKeywordCount; ++i)
    if (kKeywords[i].field == field) return kKeywords[i].text;
  return "?";
}

// Refuses a span whose low end lies above its high end: both ends go back
// to their defaults, and the load error says which.
void Tuning_CheckSpans(TuningRecord* record, int difficulty) {
  for (const auto& span : kSpans) {
    const float low = Tuning_GetFloat(record, span[0]);
    const float high = Tuning_GetFloat(record, span[1]);
    if (low <= high) continue;
    LoadError_Set("tune.txt", "%s %g is above %s %g", Tuning_FieldKeyword(span[0]), (double)low,
                  Tuning_FieldKeyword(span[1]), (double)high);
    for (int field : span) Tuning_SetFloat(record, field, Tuning_GetDefault(field, difficulty));
  }
}

}  // namespace

namespace {

// What the whole-file check has seen so far of the current line and of the
// file.
struct TuningScan {
  char line[TUNING_VALUE_CHARS];  // the line's first characters, lower-cased
  int lineLength;
  int sections;    // bit per section header seen
  long byte;       // bytes seen
  int endedLine;   // 1 when the last byte seen ended a line
};

// 1 when the line (zero-terminated) is a section header as the reader
// takes one: its text up to the first colon, trimmed, is a section's name.
int Tuning_LineSection(const char* line) {
  char word[TUNING_KEYWORD_CHARS];
  const char* p = line;
  while (*p == ' ' || *p == '\t') ++p;
  int n = 0;
  while (p[n] != '\0' && p[n] != ':' && n < TUNING_KEYWORD_CHARS - 1) {
    word[n] = p[n];
    ++n;
  }
  while (n > 0 && isspace((unsigned char)word[n - 1])) --n;
  word[n] = '\0';
  return Tuning_FindSection(word);
}

// 1 when a line without its end is whole all the same: blank, or a keyword,
// a colon and a number.
int Tuning_LineIsComplete(const char* line) {
  const char* p = line;
  while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
  if (*p == '\0') return 1;
  const char* colon = strchr(line, ':');
  float value = 0.0f;
  return colon != nullptr && colon != p && sscanf(colon + 1, "%f", &value) == 1;
}

// Reads the whole file before any value is taken: a file that is not text
// (a control byte other than tab, CR or LF), whose last line is cut off, or
// that holds some of the four sections but not all of them is refused with
// the reason in reason. The position is put back at the start.
int Tuning_CheckFile(FILE* file, char* reason, size_t reasonSize) {
  TuningScan scan;
  memset(&scan, 0, sizeof scan);
  scan.endedLine = 1;
  int sound = 1;
  for (int c = fgetc(file); c != EOF && sound; c = fgetc(file)) {
    ++scan.byte;
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) {
      snprintf(reason, reasonSize, "byte %ld is the control byte 0x%02X: the file is not text", scan.byte - 1, c);
      sound = 0;
    } else if (c == '\n') {
      scan.line[scan.lineLength] = '\0';
      int section = Tuning_LineSection(scan.line);
      if (section != kNoSection) scan.sections |= 1 << section;
      scan.lineLength = 0;
      scan.endedLine = 1;
    } else {
      if (scan.lineLength < TUNING_VALUE_CHARS - 1) scan.line[scan.lineLength++] = (char)tolower(c);
      scan.endedLine = 0;
    }
  }
  if (sound && !scan.endedLine) {
    scan.line[scan.lineLength] = '\0';
    if (Tuning_LineIsComplete(scan.line)) {
      int section = Tuning_LineSection(scan.line);
      if (section != kNoSection) scan.sections |= 1 << section;
    } else {
      snprintf(reason, reasonSize, "the last line \"%.40s\" is cut off (it has no line end and no value)",
               scan.line);
      sound = 0;
    }
  }
  if (sound && scan.sections != 0 && scan.sections != 0xF) {
    int n = snprintf(reason, reasonSize, "the file is cut short: it has no");
    for (int i = 0; i < 4; ++i) {
      if ((scan.sections & (1 << i)) == 0 && n > 0 && (size_t)n < reasonSize)
        n += snprintf(reason + n, reasonSize - (size_t)n, " \"%s\"", kSectionNames[i]);
    }
    if (n > 0 && (size_t)n < reasonSize) snprintf(reason + n, reasonSize - (size_t)n, " section");
    sound = 0;
  }
  if (FILE_Seek(file, 0, 0) != CAPI_RESULT_OK) {
    snprintf(reason, reasonSize, "the file cannot be read");
    sound = 0;
  }
  return sound;
}

}  // namespace

void Tuning_ReadFile(TuningRecord* record, int difficulty) {
  if (record == nullptr) return;
  Tuning_SetDefaults(record, difficulty);

  FILE* file = nullptr;
  if (FILE_Open("tune.txt", &file) != CAPI_RESULT_OK || file == nullptr) return;
  char reason[160];
  if (!File_IsRegularOpen(file)) {
    snprintf(reason, sizeof reason, "not a file (a folder or a device stands in its place)");
  } else if (Tuning_CheckFile(file, reason, sizeof reason)) {
    reason[0] = '\0';
  }
  if (reason[0] != '\0') {
    Debug_Print("Tuning_ReadFile: tune.txt %s; the defaults are used\n", reason);
    LoadError_Set("tune.txt", "%s", reason);
    FILE_Close(file);
    return;
  }

  char keyword[TUNING_KEYWORD_CHARS];
  char valueText[TUNING_VALUE_CHARS];
  int section = kNoSection;
  while (Tuning_ReadKeyword(file, keyword)) {
    int header = Tuning_FindSection(keyword);
    if (header != kNoSection) {
      section = header;
      continue;
    }
    float value;
    if (!Tuning_ReadValue(file, valueText, &value)) {
      LoadError_Set("tune.txt", "\"%s\" has no number (\"%.24s\")", keyword,
                    valueText + strspn(valueText, " \t"));
      break;
    }
    if (section != kNoSection && section != difficulty) continue;
    int field = Tuning_FindKeyword(keyword);
    if (field < 0) {
      Debug_Print("\nTuning_ReadFile encountered unknown keyword %s\n", keyword);
      LoadError_Set("tune.txt", "unknown keyword \"%s\"", keyword);
      continue;
    }
    if (!Tuning_IsInRange(field, value)) {
      TuningRange range = Tuning_GetRange(field);
      Debug_Print("Tuning_ReadFile: %s %g is outside %g to %g; the default is kept\n", keyword, (double)value,
                  (double)range.low, (double)range.high);
      LoadError_Set("tune.txt", "%s %g is outside %g to %g", keyword, (double)value,
                    (double)range.low, (double)range.high);
      continue;
    }
    Tuning_StoreValue(record, field, value);
  }

  if (FILE_Close(file) != CAPI_RESULT_OK) Debug_Print("Error closing tuning file\n");
  Tuning_CheckSpans(record, difficulty);
}
