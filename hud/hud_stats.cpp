/*
 * Turns a menu choice of period and handedness into the keys of the statistics store and reads one
 * player's sums with them. The choice lives in g_HudStats, which the batting and pitching sums
 * read at each call, so a cycled period or split shows at the next refill. A sum starts from zero,
 * takes the lines of the period's year, and then adds the current game from its own year key where
 * the period calls for it.
 */
#include "hud/hud_stats.h"

#include <cstdio>

#include "core/game_state.h"
#include "league/box_score.h"
#include "league/player.h"
#include "league/season.h"

HudStatsChoice g_HudStats;

namespace {

// The year a season's "last season" falls back to outside league play.
enum { FIRST_SEASON_YEAR = 1998 };

const char* const kPeriodCaptions[3] = {"Career Stats - ", "Season Stats - ", "Last Season Stats - "};
const char* const kSplitCaptions[4] = {"Combined Handedness", "Vs. Lefty", "Vs. Righty", "Current Handedness"};

// True in a season or playoff game; without a game record it is false, and the exhibition rules
// apply.
int LeaguePlay() { return g_Game != nullptr && (g_Game->seasonGame || g_Game->playoffGame); }

int SeasonYear() {
  if (g_Game == nullptr) return FIRST_SEASON_YEAR;
  // A missing archive season, or a year that is really one of the small special keys, falls back
  // to FIRST_SEASON_YEAR.
  const Season* s = BoxScore_ArchiveSeason(g_Game->leagueMode);
  return s != nullptr && s->iYear > STATS_YEAR_PLAYOFFS ? s->iYear : FIRST_SEASON_YEAR;
}

// An index past either end becomes 0. Stepping period 2 gives 3, which Wrap(3, 3) turns back into
// the career period.
int Wrap(int v, int n) { return v >= 0 && v < n ? v : 0; }

}  // namespace

void HudStats_ResetForGame() {
  g_HudStats.period = LeaguePlay() ? HUD_PERIOD_SEASON : HUD_PERIOD_LAST_SEASON;
  g_HudStats.split = HUD_SPLIT_COMBINED;
}

void HudStats_NextPeriod() { g_HudStats.period = Wrap(g_HudStats.period + 1, 3); }
void HudStats_NextSplit() { g_HudStats.split = Wrap(g_HudStats.split + 1, 4); }

int HudStats_PeriodYear(int period) {
  if (period == HUD_PERIOD_CAREER) return STATS_YEAR_ANY;
  if (period == HUD_PERIOD_SEASON) return SeasonYear();
  if (!LeaguePlay()) return FIRST_SEASON_YEAR;
  // In a league season of 2001 this gives 2000.
  const int year = SeasonYear();
  // A year key below 3 is not a season; its year before has no lines.
  return year > STATS_YEAR_PLAYOFFS ? year - 1 : FIRST_SEASON_YEAR;
}

int HudStats_PeriodAddsGame(int period) {
  // Career sums take in the current game in league play alone, season sums in every kind of game,
  // last season's in none.
  if (period == HUD_PERIOD_CAREER) return LeaguePlay();
  return period == HUD_PERIOD_SEASON;
}

int HudStats_BatterSplit(int split, const PlayerRecord* pitcher) {
  if (split == HUD_SPLIT_VS_LEFT) return 0;
  if (split == HUD_SPLIT_VS_RIGHT) return 1;
  // Throwing hand 0 is left; any other value counts as right.
  if (split == HUD_SPLIT_CURRENT && pitcher != nullptr) return pitcher->throws == 0 ? 0 : 1;
  return STATS_SPLIT_ANY;
}

int HudStats_PitcherSplit(int split, const PlayerRecord* batter) {
  if (split == HUD_SPLIT_VS_LEFT) return 0;
  if (split == HUD_SPLIT_VS_RIGHT) return 1;
  // The current split without a batter has no side to filter on, so both sides are summed.
  if (split != HUD_SPLIT_CURRENT || batter == nullptr) return STATS_SPLIT_ANY;
  if (batter->bats != 2) return batter->bats == 0 ? 0 : 1;
  // A switch hitter stands on the side away from the pitcher's hand.
  const PlayerRecord* pitcher =
      g_Game != nullptr && g_Game->fieldingTeam != nullptr ? g_Game->fieldingTeam->currentPitcher : nullptr;
  // Against a left-hander the switch hitter counts as right (1); against a right-hander, or with
  // no pitcher known, as left (0).
  return pitcher != nullptr && pitcher->throws == 0 ? 1 : 0;
}

void HudStats_Caption(char* out, size_t size, int period, int split) {
  // Wrap keeps a bad period or split inside the tables, and a caption too long for the buffer is
  // cut at its size.
  std::snprintf(out, size, "%s%s", kPeriodCaptions[Wrap(period, 3)], kSplitCaptions[Wrap(split, 4)]);
}

void HudStats_Batting(BattingTotals* out, const PlayerRecord* batter, const PlayerRecord* pitcher) {
  *out = BattingTotals{};
  if (batter == nullptr) return;
  const int split = HudStats_BatterSplit(g_HudStats.split, pitcher);
  StatsDB_SumBatting(out, batter->playerId, STATS_PLAYERS, split, HudStats_PeriodYear(g_HudStats.period), 0);
  if (!HudStats_PeriodAddsGame(g_HudStats.period)) return;
  // The game is summed apart because one query takes one year key; the split is the same in both
  // queries.
  BattingTotals today{};
  StatsDB_SumBatting(&today, batter->playerId, STATS_PLAYERS, split, STATS_YEAR_GAME, 0);
  BattingTotals_Add(out, &today);
}

void HudStats_Pitching(PitchingTotals* out, const PlayerRecord* pitcher, const PlayerRecord* batter) {
  *out = PitchingTotals{};
  if (pitcher == nullptr) return;
  const int split = HudStats_PitcherSplit(g_HudStats.split, batter);
  StatsDB_SumPitching(out, pitcher->playerId, STATS_PLAYERS, split, HudStats_PeriodYear(g_HudStats.period), 0);
  if (!HudStats_PeriodAddsGame(g_HudStats.period)) return;
  PitchingTotals today{};
  StatsDB_SumPitching(&today, pitcher->playerId, STATS_PLAYERS, split, STATS_YEAR_GAME, 0);
  PitchingTotals_Add(out, &today);
}

void HudStats_BattingToday(BattingTotals* out, const PlayerRecord* batter) {
  *out = BattingTotals{};
  if (batter != nullptr)
    StatsDB_SumBatting(out, batter->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
}

void HudStats_PitchingToday(PitchingTotals* out, const PlayerRecord* pitcher) {
  *out = PitchingTotals{};
  if (pitcher != nullptr)
    StatsDB_SumPitching(out, pitcher->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
}

// Adds a half and truncates, so 2.6 gives 3; this rounds correctly for sums of zero or more.
int32_t HudStats_Count(float v) { return static_cast<int32_t>(v + 0.5f); }
