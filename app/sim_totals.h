// League totals of the games a headless run played: what the statistics
// store booked for each game, the pitch counts and the sacrifices of the
// event log, summed game by game.
#pragma once
#include <cstdio>

struct GameState;

struct SimTotals {
  long games, pa, ab, h, doubles, triples, hr, bb, hbp, k, r, rbi, sb, cs, e, dp, sf, sh, ipOuts,
      pitches, completeGames;
  double wallSeconds;
};

// Adds the game just played (its statistics lines are then moved out of
// the game year, so the next game starts from none).
void SimTotals_AddGame(SimTotals* totals, GameState* game);
struct Season;
// Adds what the season's players have booked in the season's year (a
// season QuickSIMmed game by game); pitches, sacrifices and double plays
// come from the games as they are played (SimTotals_AddGame's log part).
void SimTotals_AddSeason(SimTotals* totals, Season* season);
// One JSON object with every total.
void SimTotals_PrintJson(const SimTotals* totals, FILE* out);
