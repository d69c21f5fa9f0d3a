// The statistics store: for each player and each club, lines of batting,
// pitching and fielding counts kept apart by year, split and situation
// (fielding: by position instead of split). Two red-black trees for the
// whole run, shared by both season instances: selector 1 is the players tree
// (key playerId), any other selector the clubs tree (key club index).
//
// Keys: year 0 the game in progress, 1 any year (sums only), 2 the playoffs,
// else a season year; situation 0 majors, 1..3 minor levels, 5 any (sums
// only); split 0 left, 1 right, 2 any (a booking with 2 is stored under 1);
// position 1..10, 11 any (sums only).
//
// Counts are stored in 16- and 8-bit fields; a count beyond a field's range
// is held at the range's end rather than wrapping.
#pragma once
#include <cstdint>
#include <cstdio>

#include "core/capi.h"
#include "core/list.h"

struct PlayerRecord;

enum {
  STATS_PLAYERS = 1,
  STATS_CLUBS = 0,
  BATTING_TOTALS = 14,
  PITCHING_TOTALS = 23,
  FIELDING_TOTALS = 8,
  BATTING_LINE_BYTES = 30,
  PITCHING_LINE_BYTES = 40,
  FIELDING_LINE_BYTES = 20,
  STATS_YEAR_GAME = 0,
  STATS_YEAR_ANY = 1,
  STATS_YEAR_PLAYOFFS = 2,
  STATS_SPLIT_ANY = 2,
  STATS_SITUATION_ANY = 5,
  STATS_POSITION_ANY = 11,
};

// Indexes of the totals.
enum {
  BAT_G = 0, BAT_AB, BAT_H, BAT_2B, BAT_3B, BAT_HR, BAT_BB, BAT_K, BAT_RBI, BAT_SB, BAT_CS, BAT_R,
  BAT_PUT_OUT_UNBATTED, BAT_HBP
};
enum {
  PIT_OUTS = 0, PIT_H, PIT_2B, PIT_3B, PIT_HR, PIT_BB, PIT_K, PIT_ER, PIT_R, PIT_SB, PIT_CS, PIT_W,
  PIT_L, PIT_SV, PIT_BS, PIT_CG, PIT_SHO, PIT_GS, PIT_G, PIT_19, PIT_HBP, PIT_21, PIT_22
};
enum { FLD_G = 0, FLD_A, FLD_PO, FLD_E, FLD_DP, FLD_SB, FLD_CS, FLD_7 };

struct BattingTotals { float v[BATTING_TOTALS]; };
struct PitchingTotals { float v[PITCHING_TOTALS]; };
struct FieldingTotals { float v[FIELDING_TOTALS]; };

// Stored lines (in memory; their file layout is written field by field).
struct BattingLine {
  uint16_t year;
  int8_t situation;
  int8_t split;
  uint16_t counts[12];  // indexes 0..11
  uint8_t counts8[2];   // indexes 12, 13
};
struct PitchingLine {
  uint16_t year;
  int8_t situation;
  int8_t split;
  uint16_t counts[11];  // 0..10
  uint8_t counts8a[7];  // 11..17
  uint16_t count18;
  uint8_t counts8b[4];  // 19..22
};
struct FieldingLine {
  uint16_t year;
  int8_t situation;
  int8_t position;
  uint16_t c0, c1, c2;
  uint8_t c3;
  uint16_t c4, c5, c6;
  uint8_t c7;
};

// Items of the listing operations: the keys and the counts as floats.
struct BattingItem { int32_t year, situation, split; BattingTotals t; };
struct PitchingItem { int32_t year, situation, split; PitchingTotals t; };
struct FieldingItem { int32_t year, situation, position; FieldingTotals t; };

struct StatsNode {
  int32_t key;
  int32_t colour;
  StatsNode* left;
  StatsNode* right;
  StatsNode* parent;
  List* batting;
  List* pitching;
  List* fielding;
};

extern StatsNode* g_StatsPlayers;
extern StatsNode* g_StatsClubs;

CAPI_RESULT StatsDB_SumBatting(BattingTotals* out, int key, int selector, int split, int year, int situation);
CAPI_RESULT StatsDB_SumPitching(PitchingTotals* out, int key, int selector, int split, int year, int situation);
CAPI_RESULT StatsDB_SumFielding(FieldingTotals* out, int key, int selector, int year, int position, int situation);
CAPI_RESULT StatsDB_AddBatting(const BattingTotals* delta, int key, int selector, int split, int year, int situation);
CAPI_RESULT StatsDB_AddPitching(const PitchingTotals* delta, int key, int selector, int split, int year, int situation);
CAPI_RESULT StatsDB_AddFielding(const FieldingTotals* delta, int key, int selector, int year, int position, int situation);
CAPI_RESULT StatsDB_StoreBatting(const BattingTotals* values, int key, int selector, int split, int year, int situation);
CAPI_RESULT StatsDB_StorePitching(const PitchingTotals* values, int key, int selector, int split, int year, int situation);
CAPI_RESULT StatsDB_StoreFielding(const FieldingTotals* values, int key, int selector, int year, int position, int situation);
// Append one heap item (Mem_Alloc; the caller frees) per line of the key.
CAPI_RESULT StatsDB_ListBatting(List* list, int key, int selector);
CAPI_RESULT StatsDB_ListPitching(List* list, int key, int selector);
CAPI_RESULT StatsDB_ListFielding(List* list, int key, int selector);
CAPI_RESULT StatsDB_ClearFromYear(int key, int selector, int year);
CAPI_RESULT StatsDB_RemoveKey(int key, int selector);
CAPI_RESULT StatsDB_PostGame(int playerId, int clubIndex, int year);
// Drops every game line (year 0) of the player: a game that is no result.
CAPI_RESULT StatsDB_DropGameLines(int playerId);
// Both trees, as a loader builds them before they replace the store's.
struct StatsTrees {
  StatsNode* players;
  StatsNode* clubs;
};
// Reads an open "Stats.vr" into new trees: 0, or 7 on a short read or bad
// counts (out is then empty and nothing is leaked).
CAPI_RESULT StatsDB_ReadTrees(FILE* file, StatsTrees* out);
// Frees the store's trees and puts these in their place (in is emptied).
void StatsDB_InstallTrees(StatsTrees* in);
void StatsDB_FreeTrees(StatsTrees* trees);
// Replaces both trees with the content of an open "Stats.vr": 0, or 7 on a
// short read or bad counts (the store is then as it was before).
CAPI_RESULT StatsDB_Load(FILE* file);
// Writes both trees in the "Stats.vr" layout with its checksum word: 0 or 7.
CAPI_RESULT StatsDB_Save(FILE* file);
// The checksum word StatsDB_Save writes at the head of the file.
uint32_t StatsDB_Checksum();
CAPI_RESULT StatsDB_FreeAll();
void StatsDB_SetSaveFlags(int side, PlayerRecord* pitcher);

CAPI_RESULT BattingTotals_Add(BattingTotals* sum, const BattingTotals* addend);
CAPI_RESULT PitchingTotals_Add(PitchingTotals* sum, const PitchingTotals* addend);
CAPI_RESULT BattingTotals_Scale(BattingTotals* t, float factor);
CAPI_RESULT PitchingTotals_Scale(PitchingTotals* t, float factor);
