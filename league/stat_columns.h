// Player value accessors: each writes one value of one player into a cell
// the caller supplies - a record field, a displayed rating, a statistics
// total taken under the shared statistic filter, or a value computed from
// these. StatColumnTable holds the 45 accessors the player search walks by
// criterion number; the player editor calls them by name. Also the setter of
// the filter's split, the setter of a pitcher's number of pitch types and the
// normaliser of a pitcher's pitch mix.
//
// The cell is 32 bits: a float for statistics, rates, ratings and float
// fields; a signed 32-bit integer for byte fields (sign-extended); the raw
// bits for the two game defence values. StatCol_FirstName writes text of at
// most STATCOL_NAME_BYTES bytes with its terminating zero. A null player or
// cell writes nothing.
#pragma once
#include <cstdint>

struct PlayerRecord;

enum { STATCOL_SLOTS = 45, STATCOL_NAME_BYTES = 16 };

// The shared statistic filter passed to the store's sums: split 0 left,
// 1 right, 2 any; year 0 the game in progress, 1 any year, 2 the playoffs,
// else a season year; situation the organisation level of the lines. Starts
// at split 2, year 1, situation 0; the player search sets year and situation.
struct StatFilter {
  int32_t split;
  int32_t year;
  int32_t situation;
};
extern StatFilter g_StatFilter;

typedef void (*StatColumnFn)(const PlayerRecord* player, void* cell);

// Indexed by the player search's criterion number; slot 2 is null and leaves
// the caller's cell as it was.
extern const StatColumnFn StatColumnTable[STATCOL_SLOTS];

// Sets the filter's split (0, 1 or 2; other values are ignored).
void StatCol_SetSplitFilter(int split);
// Stores the byte in cell into pitchTypeCount, held to 0..6.
void StatCol_SetPitchTypeCount(PlayerRecord* player, const void* cell);
// Rescales the six pitch shares to sum to 1 and lets the rates follow the
// new mix; a pitcher whose shares sum to 0 is left as he is.
void StatCol_NormalisePitchMix(PlayerRecord* player);

// Record fields.
void StatCol_Age(const PlayerRecord* player, void* cell);
void StatCol_Complexion(const PlayerRecord* player, void* cell);
void StatCol_FacialHair(const PlayerRecord* player, void* cell);
void StatCol_Role(const PlayerRecord* player, void* cell);
void StatCol_Position(const PlayerRecord* player, void* cell);
void StatCol_ThrowsHand(const PlayerRecord* player, void* cell);
void StatCol_BatsHand(const PlayerRecord* player, void* cell);
void StatCol_BattingStance(const PlayerRecord* player, void* cell);
void StatCol_PitchTypeCount(const PlayerRecord* player, void* cell);
void StatCol_ArmStrength(const PlayerRecord* player, void* cell);
void StatCol_RunSpeed(const PlayerRecord* player, void* cell);
void StatCol_GroundBallRate(const PlayerRecord* player, void* cell);
void StatCol_PullPercent(const PlayerRecord* player, void* cell);
void StatCol_MiddlePercent(const PlayerRecord* player, void* cell);
void StatCol_OppositePercent(const PlayerRecord* player, void* cell);
void StatCol_AvgVsLeft(const PlayerRecord* player, void* cell);
void StatCol_AvgVsRight(const PlayerRecord* player, void* cell);
void StatCol_OnBaseVsLeft(const PlayerRecord* player, void* cell);
void StatCol_OnBaseVsRight(const PlayerRecord* player, void* cell);
void StatCol_SluggingVsLeft(const PlayerRecord* player, void* cell);
void StatCol_SluggingVsRight(const PlayerRecord* player, void* cell);
void StatCol_PitcherGroundBallRate(const PlayerRecord* player, void* cell);
void StatCol_Stamina(const PlayerRecord* player, void* cell);
void StatCol_PitchProfile0(const PlayerRecord* player, void* cell);
void StatCol_PitchProfileBatters(const PlayerRecord* player, void* cell);
void StatCol_PitchProfileHits(const PlayerRecord* player, void* cell);
void StatCol_PitchProfileDoubles(const PlayerRecord* player, void* cell);
void StatCol_PitchProfileTriples(const PlayerRecord* player, void* cell);
void StatCol_PitchProfileHomeRuns(const PlayerRecord* player, void* cell);
void StatCol_PitchProfileWalks(const PlayerRecord* player, void* cell);
void StatCol_PitchProfileStrikeouts(const PlayerRecord* player, void* cell);
void StatCol_PitchProfile11(const PlayerRecord* player, void* cell);
void StatCol_PitchProfile12(const PlayerRecord* player, void* cell);
void StatCol_InfieldRange(const PlayerRecord* player, void* cell);
void StatCol_GameDefence0(const PlayerRecord* player, void* cell);
void StatCol_GameDefence1(const PlayerRecord* player, void* cell);
void StatCol_FirstName(const PlayerRecord* player, void* cell);

// Displayed ratings r0..r8 in the order the rating model writes them.
void StatCol_Rating0(const PlayerRecord* player, void* cell);
void StatCol_Rating1(const PlayerRecord* player, void* cell);
void StatCol_Rating2Tenths(const PlayerRecord* player, void* cell);  // r2 x 0.1
void StatCol_Rating3(const PlayerRecord* player, void* cell);
void StatCol_Rating4(const PlayerRecord* player, void* cell);
void StatCol_Rating5(const PlayerRecord* player, void* cell);
void StatCol_Rating6(const PlayerRecord* player, void* cell);
void StatCol_Rating7(const PlayerRecord* player, void* cell);
void StatCol_Rating8(const PlayerRecord* player, void* cell);

// Batting totals; the AnySplit ones ignore the filter's split.
void StatCol_AtBatsAnySplit(const PlayerRecord* player, void* cell);
void StatCol_HitsAnySplit(const PlayerRecord* player, void* cell);
void StatCol_RunsAnySplit(const PlayerRecord* player, void* cell);
void StatCol_BatTotal3(const PlayerRecord* player, void* cell);  // doubles
void StatCol_BatTotal4(const PlayerRecord* player, void* cell);  // triples
void StatCol_BatTotal5(const PlayerRecord* player, void* cell);  // home runs
void StatCol_Walks(const PlayerRecord* player, void* cell);
void StatCol_Strikeouts(const PlayerRecord* player, void* cell);
void StatCol_RunsBattedIn(const PlayerRecord* player, void* cell);
void StatCol_BatTotal9(const PlayerRecord* player, void* cell);   // stolen bases
void StatCol_BatTotal10(const PlayerRecord* player, void* cell);  // caught stealing
// Batting average (any split) plus the profile's total bases per at-bat.
void StatCol_AvgPlusProfileSlugging(const PlayerRecord* player, void* cell);

// Pitching totals.
void StatCol_OutsPitched(const PlayerRecord* player, void* cell);
void StatCol_PitchTotal5(const PlayerRecord* player, void* cell);   // walks
void StatCol_PitchTotal6(const PlayerRecord* player, void* cell);   // strikeouts
void StatCol_EarnedRuns(const PlayerRecord* player, void* cell);
void StatCol_PitchTotal11(const PlayerRecord* player, void* cell);  // wins
void StatCol_PitchTotal12(const PlayerRecord* player, void* cell);  // losses
void StatCol_PitchTotal13(const PlayerRecord* player, void* cell);  // saves
void StatCol_PitchTotal15(const PlayerRecord* player, void* cell);  // complete games
void StatCol_PitchTotal16(const PlayerRecord* player, void* cell);  // shutouts
void StatCol_PitchTotal17(const PlayerRecord* player, void* cell);  // games started
void StatCol_PitchTotal18(const PlayerRecord* player, void* cell);  // games
// Outs / 3, or 3.3333334e-5 for a pitcher without outs.
void StatCol_InningsPitched(const PlayerRecord* player, void* cell);
// Earned runs x 9 / innings pitched (innings as StatCol_InningsPitched).
void StatCol_ERA(const PlayerRecord* player, void* cell);

// Fielding totals over every position.
void StatCol_FieldTotal1(const PlayerRecord* player, void* cell);  // assists
void StatCol_FieldTotal2(const PlayerRecord* player, void* cell);  // putouts
void StatCol_FieldTotal4(const PlayerRecord* player, void* cell);  // double plays

// Pitch mix: over all six pitch slots, share x one allowed rate.
void StatCol_PitchMixRating1(const PlayerRecord* player, void* cell);  // average vs left batters
void StatCol_PitchMixRating2(const PlayerRecord* player, void* cell);  // average vs right
void StatCol_PitchMixRating3(const PlayerRecord* player, void* cell);  // on-base vs left
void StatCol_PitchMixRating4(const PlayerRecord* player, void* cell);  // on-base vs right
void StatCol_PitchMixRating5(const PlayerRecord* player, void* cell);  // slugging vs left
void StatCol_PitchMixRating6(const PlayerRecord* player, void* cell);  // slugging vs right
void StatCol_PitchMixSlugging(const PlayerRecord* player, void* cell);  // mean of both slugging rates
