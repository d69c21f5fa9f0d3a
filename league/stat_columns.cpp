/*
 * Copies single player values into caller cells: byte and float fields of the record, spray shares
 * as percentages, raw game defence values and displayed ratings. The public accessors are mostly
 * one-line calls into a few private helpers, which do the null check on the cell and the
 * conversion. The table at the top mixes these accessors with those that read pitch mixes and
 * statistics totals, so one criterion number reaches any of them through the same signature. The
 * filter defined here is only written in this code; the totals accessors read it each time they
 * are called.
 */
#include "league/stat_columns.h"

#include <cstring>

#include "league/player.h"
#include "league/ratings.h"
#include "league/stat_columns_internal.h"

using statcol::PutByte;
using statcol::PutFloat;
using statcol::PutInt;
using statcol::PutRaw;

// The initialiser is positional: split, year, situation. Nothing derived from the filter is
// cached, so a change shows in the next total that is read and stays in force for every later
// reader until it is set again.
StatFilter g_StatFilter = {2, 1, 0};

// The position in this list is the criterion number, so inserting or removing a row shifts every
// later criterion. Ratings are not in numeric order: slot 5 gives r5, slot 6 gives r2 in tenths,
// slot 9 gives r6 and slot 11 gives r3. Slot 2 has to be tested before the call, since calling a
// null function pointer is undefined.
const StatColumnFn StatColumnTable[STATCOL_SLOTS] = {
    StatCol_Position,           // 0
    StatCol_FirstName,          // 1
    nullptr,                    // 2
    StatCol_Rating0,            // 3
    StatCol_Rating1,            // 4
    StatCol_Rating5,            // 5
    StatCol_Rating2Tenths,      // 6
    StatCol_Rating7,            // 7
    StatCol_Rating8,            // 8
    StatCol_Rating6,            // 9
    StatCol_Rating4,            // 10
    StatCol_Rating3,            // 11
    StatCol_ArmStrength,        // 12
    StatCol_BatsHand,           // 13
    StatCol_AtBatsAnySplit,     // 14
    StatCol_RunsAnySplit,       // 15
    StatCol_RunsBattedIn,       // 16
    StatCol_Walks,              // 17
    StatCol_Strikeouts,         // 18
    StatCol_BatTotal9,          // 19
    StatCol_HitsAnySplit,       // 20
    StatCol_BatTotal5,          // 21
    StatCol_AvgPlusProfileSlugging,  // 22
    StatCol_AvgVsLeft,          // 23
    StatCol_AvgVsRight,         // 24
    StatCol_OnBaseVsLeft,       // 25
    StatCol_OnBaseVsRight,      // 26
    StatCol_SluggingVsLeft,     // 27
    StatCol_SluggingVsRight,    // 28
    StatCol_ThrowsHand,         // 29
    StatCol_PitchTotal18,       // 30
    StatCol_InningsPitched,     // 31
    StatCol_ERA,                // 32
    StatCol_PitchTotal17,       // 33
    StatCol_PitchTotal16,       // 34
    StatCol_PitchTotal6,        // 35
    StatCol_PitchTotal5,        // 36
    StatCol_PitchTotal13,       // 37
    StatCol_PitchMixRating1,    // 38
    StatCol_PitchMixRating2,    // 39
    StatCol_PitchMixSlugging,   // 40
    StatCol_GameDefence1,       // 41
    StatCol_FieldTotal2,        // 42
    StatCol_FieldTotal1,        // 43
    StatCol_FieldTotal4,        // 44
};

void StatCol_SetSplitFilter(int split) {
  // A refused value leaves the previous split in force, and the caller gets no sign of it.
  if (split < 0 || split > 2) return;
  g_StatFilter.split = split;
}

void StatCol_SetPitchTypeCount(PlayerRecord* player, const void* cell) {
  if (player == nullptr || cell == nullptr) return;
  int8_t count;
  // Only the first byte of the cell is read, and as a signed value: a byte of 0xFF is -1 and ends
  // as 0, while 9 ends as 6.
  std::memcpy(&count, cell, 1);
  // Readers index the six pitch slots by this count.
  if (count < 0) count = 0;
  if (count > PLAYER_PITCH_SLOTS) count = PLAYER_PITCH_SLOTS;
  player->pitchTypeCount = count;
}

// ---- record fields ---------------------------------------------------------

namespace {

// The cell is checked here but the field pointer is not, so the accessors test the player before
// they form the field's address.
void StatCol_FloatField(void* cell, const float* field) {
  if (cell != nullptr) PutFloat(cell, *field);
}

// The field is copied as one raw byte whatever its declared type, then widened with its sign: a
// stored 0xFF reaches the cell as the integer -1, not 255.
void StatCol_ByteField(void* cell, const void* field) {
  if (cell == nullptr) return;
  uint8_t byte;
  std::memcpy(&byte, field, 1);
  PutByte(cell, byte);
}

// Each call works out the full set of ratings and keeps one, so reading all nine for a player
// repeats the work nine times. The index is not checked; callers pass constants from 0 to 8.
void StatCol_Rating(const PlayerRecord* player, void* cell, int index, float scale) {
  if (player == nullptr || cell == nullptr) return;
  DisplayRatings ratings = {};
  Ratings_FromProfile(player, &ratings);
  // The rating passes through int8_t first so that a byte above 127 reads as negative. With scale
  // 0.1 a rating of 37 becomes about 3.7.
  PutFloat(cell, static_cast<float>(static_cast<int8_t>(ratings.r[index])) * scale);
}

}  // namespace

void StatCol_Age(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->age);
}

void StatCol_Complexion(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->complexion);
}

void StatCol_FacialHair(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->facialHair);
}

void StatCol_Role(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->role);
}

void StatCol_Position(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->position);
}

void StatCol_ThrowsHand(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->throws);
}

void StatCol_BatsHand(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->bats);
}

void StatCol_BattingStance(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->battingStance);
}

void StatCol_PitchTypeCount(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_ByteField(cell, &p->pitchTypeCount);
}

void StatCol_ArmStrength(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->armStrength);
}

void StatCol_RunSpeed(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->runSpeed);
}

void StatCol_GroundBallRate(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->groundBallRate);
}

// Index 0 of the by-hand arrays is left and 1 is right, as in the filter's split. These values
// come from the record itself, so the filter has no effect on them.
void StatCol_AvgVsLeft(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->batVsHand[0]);
}

void StatCol_AvgVsRight(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->batVsHand[1]);
}

void StatCol_OnBaseVsLeft(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->obpVsHand[0]);
}

void StatCol_OnBaseVsRight(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->obpVsHand[1]);
}

void StatCol_SluggingVsLeft(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->slgVsHand[0]);
}

void StatCol_SluggingVsRight(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->slgVsHand[1]);
}

void StatCol_PitcherGroundBallRate(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitcherGroundBallRate);
}

void StatCol_Stamina(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->stamina);
}

void StatCol_PitchProfile0(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[0]);
}

void StatCol_PitchProfileBatters(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[1]);
}

void StatCol_PitchProfileHits(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[2]);
}

void StatCol_PitchProfileDoubles(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[3]);
}

void StatCol_PitchProfileTriples(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[4]);
}

void StatCol_PitchProfileHomeRuns(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[5]);
}

void StatCol_PitchProfileWalks(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[6]);
}

void StatCol_PitchProfileStrikeouts(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[7]);
}

// The index jumps from 7 to 11 here; entries 8 to 10 of the profile are not read by these
// accessors.
void StatCol_PitchProfile11(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[11]);
}

void StatCol_PitchProfile12(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->pitchingProfile[12]);
}

void StatCol_InfieldRange(const PlayerRecord* p, void* cell) {
  if (p != nullptr) StatCol_FloatField(cell, &p->infieldRange);
}

namespace {

void StatCol_SprayPercent(const PlayerRecord* player, void* cell, int part) {
  if (player == nullptr || cell == nullptr) return;
  // The record holds a fraction and the cell gets a percentage: 0.25 becomes 25. The part is 0 for
  // pull, 1 for middle and 2 for opposite, and it is not range checked.
  PutFloat(cell, player->sprayRates[part] * 100.0f);
}

void StatCol_GameDefence(const PlayerRecord* player, void* cell, int which) {
  if (player == nullptr || cell == nullptr) return;
  // Four bytes are copied without conversion, so the reader of the cell must know the field's own
  // type. Treating the cell as a float, as with the other rate columns, is not a given here.
  PutRaw(cell, &player->gameDefense[which]);
}

}  // namespace

void StatCol_PullPercent(const PlayerRecord* player, void* cell) { StatCol_SprayPercent(player, cell, 0); }
void StatCol_MiddlePercent(const PlayerRecord* player, void* cell) { StatCol_SprayPercent(player, cell, 1); }
void StatCol_OppositePercent(const PlayerRecord* player, void* cell) { StatCol_SprayPercent(player, cell, 2); }

void StatCol_GameDefence0(const PlayerRecord* player, void* cell) { StatCol_GameDefence(player, cell, 0); }
void StatCol_GameDefence1(const PlayerRecord* player, void* cell) { StatCol_GameDefence(player, cell, 1); }

// Slot 1 of the table leads here, so whoever walks the table must supply a cell of
// STATCOL_NAME_BYTES bytes for it, not the four that the other columns fill.
void StatCol_FirstName(const PlayerRecord* player, void* cell) {
  if (player == nullptr || cell == nullptr) return;
  // A name that fills all sixteen bytes of the record has no terminator of
  // its own; the buffer gets the first fifteen characters and the zero.
  size_t length = strnlen(player->firstName, sizeof player->firstName);
  // A full name of sixteen characters is cut to fifteen, which leaves index 15 for the zero
  // written below. Bytes after the terminator are left as they were.
  if (length > STATCOL_NAME_BYTES - 1) length = STATCOL_NAME_BYTES - 1;
  char* out = static_cast<char*>(cell);
  std::memcpy(out, player->firstName, length);
  out[length] = '\0';
}

// ---- displayed ratings -----------------------------------------------------

void StatCol_Rating0(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 0, 1.0f); }
void StatCol_Rating1(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 1, 1.0f); }
// The only scaled rating: the shared helper multiplies by 0.1, so a search bound for this column
// has to be given in the scaled unit.
void StatCol_Rating2Tenths(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 2, 0.1f); }
void StatCol_Rating3(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 3, 1.0f); }
void StatCol_Rating4(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 4, 1.0f); }
void StatCol_Rating5(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 5, 1.0f); }
void StatCol_Rating6(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 6, 1.0f); }
void StatCol_Rating7(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 7, 1.0f); }
void StatCol_Rating8(const PlayerRecord* player, void* cell) { StatCol_Rating(player, cell, 8, 1.0f); }
