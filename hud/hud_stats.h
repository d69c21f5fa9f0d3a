// The statistics the player overlays show: the period and handedness split
// the cards are set to (cycled between pitches), the year and split filters
// they stand for, and the batting and pitching sums of the statistics store
// for one player over that choice, with or without the game being played.
#pragma once
#include <cstddef>
#include <cstdint>

#include "league/stats.h"

struct PlayerRecord;

enum { HUD_PERIOD_CAREER = 0, HUD_PERIOD_SEASON = 1, HUD_PERIOD_LAST_SEASON = 2 };
enum { HUD_SPLIT_COMBINED = 0, HUD_SPLIT_VS_LEFT = 1, HUD_SPLIT_VS_RIGHT = 2, HUD_SPLIT_CURRENT = 3 };

struct HudStatsChoice {
  int32_t period;  // HUD_PERIOD_*
  int32_t split;   // HUD_SPLIT_*
};
extern HudStatsChoice g_HudStats;

// At a game's start: the season period in a season or playoff game, else
// last season; the combined split.
void HudStats_ResetForGame();
// The next period / split, wrapping (the hot keys between pitches).
void HudStats_NextPeriod();
void HudStats_NextSplit();

// The year key of the period's sums, and whether the game being played is
// added to them.
int HudStats_PeriodYear(int period);
int HudStats_PeriodAddsGame(int period);
// The store's split key (0 left, 1 right, 2 any) for a batter facing the
// pitcher, or for a pitcher facing the batter; either may be null (any).
int HudStats_BatterSplit(int split, const PlayerRecord* pitcher);
int HudStats_PitcherSplit(int split, const PlayerRecord* batter);
// "Season Stats - Vs. Lefty" and the like.
void HudStats_Caption(char* out, size_t size, int period, int split);

// The sums of the current choice (zero without a player).
void HudStats_Batting(BattingTotals* out, const PlayerRecord* batter, const PlayerRecord* pitcher);
void HudStats_Pitching(PitchingTotals* out, const PlayerRecord* pitcher, const PlayerRecord* batter);
// The game being played alone, any split.
void HudStats_BattingToday(BattingTotals* out, const PlayerRecord* batter);
void HudStats_PitchingToday(PitchingTotals* out, const PlayerRecord* pitcher);
// A sum as a whole count.
int32_t HudStats_Count(float v);
