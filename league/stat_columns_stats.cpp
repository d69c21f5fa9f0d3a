// The stat columns that read totals of a player's statistics lines under the
// shared filter.
#include "announcer/api/announcer.h"
#include "league/player.h"
#include "league/stat_columns.h"
#include "league/stat_columns_internal.h"
#include "league/stats.h"

using statcol::PutFloat;

namespace {

// Innings for a pitcher without outs: keeps the average finite.
const float kNoInnings = 3.3333334e-5f;
// Outs are turned into decimal thirds, not the scorer's notation: 20 outs give about 6.67 innings,
// not 6.2.
const float kOutsToInnings = 0.33333334f;

// A player without lines (or a store that refuses the keys) reads as zeros.
BattingTotals StatCol_Batting(const PlayerRecord* p, int split) {
  BattingTotals t = {};
  // Split comes from the caller while year and situation come from the shared filter, which lets
  // the AnySplit columns override just the one key.
  if (StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, split, g_StatFilter.year, g_StatFilter.situation) !=
      CAPI_RESULT_OK)
    t = BattingTotals{};
  return t;
}

// Unlike the batting helper this one takes all three keys from the filter, so every pitching
// column, innings and earned run average included, follows the chosen split.
PitchingTotals StatCol_Pitching(const PlayerRecord* p) {
  PitchingTotals t = {};
  if (StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, g_StatFilter.split, g_StatFilter.year,
                          g_StatFilter.situation) != CAPI_RESULT_OK)
    t = PitchingTotals{};
  return t;
}

// Fielding lines are keyed by position where the others have a split, so the filter's split plays
// no part and the sum runs over all positions.
FieldingTotals StatCol_Fielding(const PlayerRecord* p) {
  FieldingTotals t = {};
  if (StatsDB_SumFielding(&t, p->playerId, STATS_PLAYERS, g_StatFilter.year, STATS_POSITION_ANY,
                          g_StatFilter.situation) != CAPI_RESULT_OK)
    t = FieldingTotals{};
  return t;
}

// The player must be tested before the sum, which reads his id. Each call walks the player's lines
// again, so a caller that needs several entries of one total does better with a single sum, as the
// average column does.
void StatCol_BattingEntry(const PlayerRecord* p, void* cell, int entry, int split) {
  if (p == nullptr || cell == nullptr) return;
  PutFloat(cell, StatCol_Batting(p, split).v[entry]);
}

void StatCol_FilteredBatting(const PlayerRecord* p, void* cell, int entry) {
  StatCol_BattingEntry(p, cell, entry, g_StatFilter.split);
}

void StatCol_PitchingEntry(const PlayerRecord* p, void* cell, int entry) {
  if (p == nullptr || cell == nullptr) return;
  PutFloat(cell, StatCol_Pitching(p).v[entry]);
}

void StatCol_FieldingEntry(const PlayerRecord* p, void* cell, int entry) {
  if (p == nullptr || cell == nullptr) return;
  PutFloat(cell, StatCol_Fielding(p).v[entry]);
}

float StatCol_Innings(float outs) { return outs <= 0.0f ? kNoInnings : outs * kOutsToInnings; }

}  // namespace

// ---- batting ---------------------------------------------------------------

void StatCol_AtBatsAnySplit(const PlayerRecord* p, void* cell) { StatCol_BattingEntry(p, cell, BAT_AB, STATS_SPLIT_ANY); }
// Any split still means the filter's year and situation: with year 0 this is the hits of the game
// in progress.
void StatCol_HitsAnySplit(const PlayerRecord* p, void* cell) { StatCol_BattingEntry(p, cell, BAT_H, STATS_SPLIT_ANY); }
void StatCol_RunsAnySplit(const PlayerRecord* p, void* cell) { StatCol_BattingEntry(p, cell, BAT_R, STATS_SPLIT_ANY); }
void StatCol_BatTotal3(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_2B); }
void StatCol_BatTotal4(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_3B); }
void StatCol_BatTotal5(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_HR); }
void StatCol_Walks(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_BB); }
void StatCol_Strikeouts(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_K); }
void StatCol_RunsBattedIn(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_RBI); }
void StatCol_BatTotal9(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_SB); }
void StatCol_BatTotal10(const PlayerRecord* p, void* cell) { StatCol_FilteredBatting(p, cell, BAT_CS); }

void StatCol_AvgPlusProfileSlugging(const PlayerRecord* p, void* cell) {
  if (p == nullptr || cell == nullptr) return;
  // At-bats and hits are taken from one sum, so both belong to the same year and situation.
  BattingTotals t = StatCol_Batting(p, STATS_SPLIT_ANY);
  float profile = Announcer_PlayerQuality(p);
  float atBats = t.v[BAT_AB];
  // With 30 hits in 100 at-bats and a profile value of 0.4 the cell gets 0.7. Without at-bats
  // there is no average to add, and the profile value stands alone instead of 0 / 0.
  PutFloat(cell, atBats > 0.0f ? t.v[BAT_H] / atBats + profile : profile);
}

// ---- pitching --------------------------------------------------------------

void StatCol_OutsPitched(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_OUTS); }
void StatCol_PitchTotal5(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_BB); }
void StatCol_PitchTotal6(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_K); }
void StatCol_EarnedRuns(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_ER); }
void StatCol_PitchTotal11(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_W); }
void StatCol_PitchTotal12(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_L); }
void StatCol_PitchTotal13(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_SV); }
void StatCol_PitchTotal15(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_CG); }
void StatCol_PitchTotal16(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_SHO); }
void StatCol_PitchTotal17(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_GS); }
void StatCol_PitchTotal18(const PlayerRecord* p, void* cell) { StatCol_PitchingEntry(p, cell, PIT_G); }

void StatCol_InningsPitched(const PlayerRecord* p, void* cell) {
  if (p == nullptr || cell == nullptr) return;
  PutFloat(cell, StatCol_Innings(StatCol_Pitching(p).v[PIT_OUTS]));
}

void StatCol_ERA(const PlayerRecord* p, void* cell) {
  if (p == nullptr || cell == nullptr) return;
  PitchingTotals t = StatCol_Pitching(p);
  float innings = StatCol_Innings(t.v[PIT_OUTS]);
  // 3 earned runs in 27 outs are 3 x 9 / 9 = 3.0. One earned run without an out gives about
  // 270000, a finite figure that sorts behind the real averages; no runs and no outs give 0.
  PutFloat(cell, t.v[PIT_ER] * 9.0f / innings);
}

// ---- fielding --------------------------------------------------------------

void StatCol_FieldTotal1(const PlayerRecord* p, void* cell) { StatCol_FieldingEntry(p, cell, FLD_A); }
// Like the other fielding columns this passes only an entry number; the filter's year and
// situation are picked up inside the sum.
void StatCol_FieldTotal2(const PlayerRecord* p, void* cell) { StatCol_FieldingEntry(p, cell, FLD_PO); }
void StatCol_FieldTotal4(const PlayerRecord* p, void* cell) { StatCol_FieldingEntry(p, cell, FLD_DP); }
