// A whole season QuickSIMmed game by game: the rest of the schedule, then
// the playoffs series by series.
#include "core/game_state.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/season_post.h"

namespace {

bool Sim_IsGame(const ScheduleGame& g) { return g.home != -1 && g.visitors != -1; }
bool Sim_Unplayed(const ScheduleGame& g) { return Sim_IsGame(g) && g.homeRuns == g.visitorRuns; }

int Sim_LastScheduledDay(const Season* season) {
  for (int d = SEASON_DAYS - 1; d >= 0; d--) {
    for (const ScheduleGame& g : season->schedule[d]) {
      if (Sim_IsGame(g)) return d;
    }
  }
  return 0;
}

bool Sim_SeriesHasClubs(const PlayoffSeries& s) {
  for (const ScheduleGame& g : s.games) {
    if (Sim_IsGame(g)) return true;
  }
  return false;
}

// Plays the unplayed games of the regular season from curDay on. Answers 0
// when progress asked to stop.
int Sim_RegularSeason(Season* season, int (*progress)(int, void*), void* ctx, int* posted) {
  int day = season->curDay < 0 ? 0 : season->curDay;
  for (; day < SEASON_DAYS; day++) {
    season->curDay = day;
    g_CalendarDay = day;
    for (int slot = 0; slot < SEASON_GAMES_PER_DAY; slot++) {
      ScheduleGame* g = &season->schedule[day][slot];
      if (!Sim_Unplayed(*g)) continue;
      season->curGame = slot;
      *posted += Season_QuickSimGame(season, g, 0);
    }
    Season_PassDay(season);
    if (progress != nullptr && progress(day, ctx) != 0) return 0;
  }
  season->curDay = SEASON_DAYS - 1;
  return 1;
}

// Plays what is left of series s, one game at a time, until it is decided.
// Answers -1 when progress asked to stop, else the games posted.
int Sim_Series(Season* season, int s, int (*progress)(int, void*), void* ctx) {
  PlayoffSeries* series = &season->series[s];
  int posted = 0;
  season->curSeries = s;
  Season_AdvancePlayoffs(season);
  for (int k = 0; k < 10 && series->status == 1; k++) {
    ScheduleGame* g = &series->games[k];
    if (!Sim_Unplayed(*g)) continue;
    int day = series->startDay + k;
    day = day < 0 ? 0 : (day >= SEASON_DAYS ? SEASON_DAYS - 1 : day);
    // The days since the last game, off days of the series included.
    for (int d = season->curDay; d < day; d++) Season_PassDay(season);
    season->curDay = day;
    season->curSeries = s;
    g_PlayoffProgress.seriesIndex = s;
    g_PlayoffProgress.dayInSeries = k;
    posted += Season_QuickSimGame(season, g, 1);
    season->curSeries = s;
    Season_AdvancePlayoffs(season);
    if (progress != nullptr && progress(season->curDay, ctx) != 0) return -1;
  }
  return posted;
}

// Every open series in bracket order, again while games were posted (a
// series opens only once both its feeders are decided).
int Sim_Playoffs(Season* season, int (*progress)(int, void*), void* ctx, int* posted) {
  for (int pass = 0; pass < SEASON_SERIES && season->series[SEASON_SERIES - 1].status != 0; pass++) {
    int played = 0;
    for (int s = 0; s < SEASON_SERIES; s++) {
      if (season->series[s].status != 1) continue;
      int n = Sim_Series(season, s, progress, ctx);
      if (n < 0) return 0;
      played += n;
    }
    *posted += played;
    if (played == 0) break;
  }
  return 1;
}

}  // namespace

int Season_QuickSimAll(Season* season, int (*progress)(int day, void* ctx), void* ctx) {
  if (season == nullptr || g_Game == nullptr) return -1;
  int posted = 0;
  if (!Sim_RegularSeason(season, progress, ctx, &posted)) return posted;
  if (!Sim_SeriesHasClubs(season->series[0]) && !Season_SeedPlayoffs(season, Sim_LastScheduledDay(season)))
    return posted;
  PlayoffProgress saved = g_PlayoffProgress;
  g_PlayoffProgress.playoffsRunning = 1;
  Sim_Playoffs(season, progress, ctx, &posted);
  g_PlayoffProgress = saved;
  return posted;
}
