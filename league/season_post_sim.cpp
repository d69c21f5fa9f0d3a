// A whole season QuickSIMmed: the rest of the schedule day by day, then the
// playoffs, the games of each day side by side on the worker processes
// (league/sim_pool.h).
#include "core/game_state.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/season_post.h"
#include "league/sim_pool.h"
#include "core/random.h"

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

// A batch of one day's games, or of one day of the playoffs, ends before a
// game whose club already plays in it: the later game must start from what
// the earlier one left.
bool Sim_SharesClub(const SimBatchGame* batch, int n, const ScheduleGame& g) {
  for (int i = 0; i < n; i++) {
    const ScheduleGame& o = *batch[i].game;
    if (o.home == g.home || o.home == g.visitors || o.visitors == g.home || o.visitors == g.visitors) return true;
  }
  return false;
}

// Plays the batch; *stopped is set when a game was stopped by the step
// limit. Answers the games posted.
int Sim_Batch(Season* season, const SimBatchGame* batch, int n, int32_t seed, SimBatchPosted after, int* stopped) {
  if (n == 0) return 0;
  int posted = SimPool_PlayBatch(season, batch, n, seed, after, nullptr);
  if (posted >= 0) return posted;
  *stopped = 1;
  return 0;
}

// Plays the unplayed games of the regular season from curDay on, day by day,
// the games of a day side by side. Answers 0 when progress asked to stop or
// a game was stopped.
int Sim_RegularSeason(Season* season, int32_t seed, int (*progress)(int, void*), void* ctx, int* posted,
                      int* stopped) {
  int day = season->curDay < 0 ? 0 : season->curDay;
  for (; day < SEASON_DAYS; day++) {
    season->curDay = day;
    g_CalendarDay = day;
    SimBatchGame batch[SIM_BATCH_MAX_GAMES];
    int n = 0;
    for (int slot = 0; slot < SEASON_GAMES_PER_DAY; slot++) {
      ScheduleGame* g = &season->schedule[day][slot];
      if (!Sim_Unplayed(*g)) continue;
      if (Sim_SharesClub(batch, n, *g)) {
        *posted += Sim_Batch(season, batch, n, seed, nullptr, stopped);
        n = 0;
        if (*stopped) return 0;
      }
      batch[n++] = SimBatchGame{g, 0, day * SEASON_GAMES_PER_DAY + slot, -1, slot};
    }
    *posted += Sim_Batch(season, batch, n, seed, nullptr, stopped);
    if (*stopped) return 0;
    Season_PassDay(season);
    if (progress != nullptr && progress(day, ctx) != 0) return 0;
  }
  season->curDay = SEASON_DAYS - 1;
  return 1;
}

// The first unplayed game of a series in progress, -1 when none is left.
int Sim_NextSeriesGame(const PlayoffSeries& s) {
  if (s.status != 1) return -1;
  for (int k = 0; k < 10; k++) {
    if (Sim_Unplayed(s.games[k])) return k;
  }
  return -1;
}

// After each playoff game its series is closed when decided, and the
// series it feeds are opened.
void Sim_AfterPlayoffGame(Season* season, const SimBatchGame* game, void*) {
  season->curSeries = game->series;
  Season_AdvancePlayoffs(season);
}

// The playoffs, day by day of the series in progress: on each step the
// next game of every series whose next game falls on the earliest day, side
// by side, a day passing for each day the step moves on (off days of the
// series included). A series opens only once both its feeders are decided.
int Sim_Playoffs(Season* season, int32_t seed, int (*progress)(int, void*), void* ctx, int* posted, int* stopped) {
  for (int s = 0; s < SEASON_SERIES; s++) {
    season->curSeries = s;
    Season_AdvancePlayoffs(season);
  }
  int today = season->curDay;
  for (int step = 0; step < SEASON_SERIES * 10; step++) {
    int day = -1;
    for (int s = 0; s < SEASON_SERIES; s++) {
      int k = Sim_NextSeriesGame(season->series[s]);
      if (k >= 0 && (day < 0 || season->series[s].startDay + k < day)) day = season->series[s].startDay + k;
    }
    if (day < 0) break;
    for (; today < day; today++) Season_PassDay(season);
    season->curDay = day < 0 ? 0 : (day >= SEASON_DAYS ? SEASON_DAYS - 1 : day);
    SimBatchGame batch[SEASON_SERIES];
    int n = 0;
    for (int s = 0; s < SEASON_SERIES; s++) {
      PlayoffSeries* series = &season->series[s];
      int k = Sim_NextSeriesGame(*series);
      if (k < 0 || series->startDay + k != day) continue;
      int slot = SEASON_DAYS * SEASON_GAMES_PER_DAY + s * 10 + k;
      batch[n++] = SimBatchGame{&series->games[k], 1, slot, s, k};
    }
    *posted += Sim_Batch(season, batch, n, seed, Sim_AfterPlayoffGame, stopped);
    if (*stopped) return 0;
    if (progress != nullptr && progress(season->curDay, ctx) != 0) return 0;
  }
  return 1;
}

}  // namespace

int Season_QuickSimAll(Season* season, int (*progress)(int day, void* ctx), void* ctx) {
  if (season == nullptr || g_Game == nullptr) return -1;
  // The season's seed word: every game's streams are drawn from it and the
  // game's slot.
  int32_t seed = Random_GetSeed(RANDOM_GAME);
  int posted = 0, stopped = 0;
  if (!Sim_RegularSeason(season, seed, progress, ctx, &posted, &stopped)) return stopped ? -1 : posted;
  if (!Sim_SeriesHasClubs(season->series[0]) && !Season_SeedPlayoffs(season, Sim_LastScheduledDay(season)))
    return posted;
  PlayoffProgress saved = g_PlayoffProgress;
  g_PlayoffProgress.playoffsRunning = 1;
  Sim_Playoffs(season, seed, progress, ctx, &posted, &stopped);
  g_PlayoffProgress = saved;
  return stopped ? -1 : posted;
}
