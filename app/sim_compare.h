// The league a roster set's profiles describe against the league its games
// gave back: each major leaguer's profile rates (per plate appearance)
// weighted by the plate appearances the games actually gave him, summed
// into targets, printed beside the measured totals with the tolerance each
// count is held to. The fielding target is the chance-weighted mean of
// 1 minus the fielding percentage each fielder's rating stands for,
// against errors per chance.
#pragma once
#include <cstdio>

struct Season;
struct SimTotals;

enum {
  SIM_CMP_H, SIM_CMP_BB, SIM_CMP_K, SIM_CMP_2B, SIM_CMP_HR, SIM_CMP_3B, SIM_CMP_HBP, SIM_CMP_SH, SIM_CMP_SF,
  SIM_CMP_SB, SIM_CMP_CS, SIM_CMP_COUNT
};

struct SimTargets {
  double pa;                    // plate appearances the lines gave the players
  double count[SIM_CMP_COUNT];  // the profiles' counts at those appearances
  double chances;               // fielding chances (putouts, assists, errors) of the lines
  double errors;                // the chances times 1 - the fielding percentage
};

// The fielding percentage a `fieldingSkill` rating stands for.
typedef double (*SimFieldingPercentage)(double rating);

// Adds every player of the season's tree: his major-league lines of `year`
// (situation 0) give his plate appearances and fielding chances, his
// batting profile the rates. Sacrifices are not in the profile's layout:
// their rates per appearance come from `sacrificeRates` (hits, flies).
// `fieldingPercentage` reads a rating (null: the rating is the percentage).
void SimCompare_AddPlayers(SimTargets* targets, Season* season, int year, const double sacrificeRates[2],
                           SimFieldingPercentage fieldingPercentage);
// The table: count, target and measured per plate appearance (the target
// in the parks of the games the totals count), the relative
// difference and its tolerance (the row's own, or three spreads of the
// count its target gives the measured appearances when that is wider);
// then errors per chance. Answers 1 when every row is within its tolerance.
int SimCompare_Print(const SimTargets* targets, const SimTotals* totals, FILE* out);
// The totals per team game (two per game) and the rate lines (BA, OBP,
// SLG, pitches per plate appearance; the starters' innings and pitches per
// start) beside the major leagues' range of 1996-1999, each row marked
// when outside it. Answers how many rows are outside (0 for none).
int SimCompare_PrintPerTeamGame(const SimTotals* totals, FILE* out);
