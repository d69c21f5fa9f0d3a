// League totals of the games a headless run played: what the statistics
// store booked for them, and what only the games themselves know (the pitch
// counts and, from the event log, the sacrifices and double plays). An
// exhibition run sums them game by game; a season run reads the lines back
// from the season's year and takes the rest from each game as it is played.
#pragma once
#include <cstdio>

struct GameState;
struct Season;

// The year an exhibition run's played lines are moved to once counted.
enum { SIM_TOTALS_COUNTED_YEAR = 9000 };

// The parks' factors of the games, summed game by game as the at-bat plan
// applies them: hits; doubles, triples and home runs as shares of the hits
// (so times the hits factor); walks (the hit batters among them); strikeouts.
enum { SIM_PARK_H, SIM_PARK_2B, SIM_PARK_3B, SIM_PARK_HR, SIM_PARK_BB, SIM_PARK_K, SIM_PARK_COUNT };

struct SimTotals {
  long games, pa, ab, h, doubles, triples, hr, bb, hbp, k, r, rbi, sb, cs, e, dp, sf, sh, ipOuts,
      pitches, completeGames, po, a;
  long starts, starterOuts, starterPitches;  // the starting pitchers' games, outs and pitches
  double wallSeconds;
  long parkGames;                 // games whose park factors are summed
  double park[SIM_PARK_COUNT];    // the sums
};

// Adds the game just played (its statistics lines are then moved out of
// the game year, so the next game starts from none).
void SimTotals_AddGame(SimTotals* totals, GameState* game);
// Adds the game just played with its lines still in the game year, and
// leaves them there (for a caller whose post-game moves them).
void SimTotals_AddPlayedGame(SimTotals* totals, GameState* game);
// Adds only what the store does not keep of the game just played: its
// pitches, sacrifice flies, sacrifices and double plays, and its park's
// factors.
void SimTotals_AddGameEvents(SimTotals* totals, GameState* game);
// A game watcher (Sim_SetGameWatcher, ctx the SimTotals) for a season run:
// SimTotals_AddGameEvents for each regular-season game; playoff games are
// left out, as their lines are kept apart from the season's year.
void SimTotals_WatchSeasonGame(GameState* game, void* ctx);
// Adds what the season's players booked in the majors in the season's year,
// every player of the league once, and the games of the standings. With
// SimTotals_WatchSeasonGame watching a season played from its first day,
// the totals are those of SimTotals_AddPlayedGame over the same games.
void SimTotals_AddSeason(SimTotals* totals, Season* season);
// One JSON object with every total.
void SimTotals_PrintJson(const SimTotals* totals, FILE* out);
