// A whole season QuickSIMmed: the rest of the schedule day by day, then the
// playoffs, the games of each day side by side on the worker processes
// (league/sim_pool.h).
#include <algorithm>
#include <vector>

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

// The days passing in a regular season whose games run ahead of its days:
// a club's next game may be set up before every game of the day before is
// posted, so the club's players pass that day first; each day's end passes
// it for everyone else.
struct SeasonDays {
  int passed[SEASON_MAX_TEAMS];  // the last day each club's players have passed
  int done;                      // the last day passed for the whole league
  int halted;                    // 1 when progress asked to stop
  const std::vector<SimBatchGame>* games;
  size_t next;                   // the first game after the days passed
  int (*progress)(int, void*);
  void* ctx;
};

void Days_PassClub(Season* season, int club) {
  for (PlayerRecord* p : season->teams[club].slots) Season_PassPlayerDay(p);
}

// Before a game of day d: its clubs pass every day up to d - 1.
void Days_BeforeSetUp(Season* season, const SimBatchGame* game, void* ctx) {
  SeasonDays* days = static_cast<SeasonDays*>(ctx);
  g_CalendarDay = game->day;
  const int clubs[2] = {game->game->home, game->game->visitors};
  for (int club : clubs) {
    if (club < 0 || club >= SEASON_MAX_TEAMS) continue;
    for (; days->passed[club] < game->day - 1; days->passed[club]++) Days_PassClub(season, club);
  }
}

// Day x passes for every player but those of the clubs that passed it
// already.
void Days_PassLeague(Season* season, SeasonDays* days, int x) {
  std::vector<const PlayerRecord*> ahead;
  int count = season->numTeams < SEASON_MAX_TEAMS ? season->numTeams : SEASON_MAX_TEAMS;
  for (int c = 0; c < count; c++) {
    if (days->passed[c] < x) continue;
    for (const PlayerRecord* p : season->teams[c].slots)
      if (p != nullptr) ahead.push_back(p);
  }
  std::sort(ahead.begin(), ahead.end());
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
    if (!std::binary_search(ahead.begin(), ahead.end(), p)) Season_PassPlayerDay(p);
  }
  for (int c = 0; c < SEASON_MAX_TEAMS; c++)
    if (days->passed[c] < x) days->passed[c] = x;
  days->done = x;
}

// The days up to `day` pass (those without games included), progress
// told after each; not 0 when it asked to stop.
int Days_PassTo(Season* season, SeasonDays* days, int day) {
  while (days->done < day && !days->halted) {
    int x = days->done + 1;
    season->curDay = x;
    Days_PassLeague(season, days, x);
    if (days->progress != nullptr && days->progress(x, days->ctx) != 0) days->halted = 1;
  }
  return days->halted;
}

// After the last game of a day: that day passes, and the days without games
// after it, up to the next day with games.
int Days_DayDone(Season* season, int day, void* ctx) {
  SeasonDays* days = static_cast<SeasonDays*>(ctx);
  const std::vector<SimBatchGame>& games = *days->games;
  while (days->next < games.size() && games[days->next].day <= day) days->next++;
  int until = days->next < games.size() ? games[days->next].day - 1 : SEASON_DAYS - 1;
  return Days_PassTo(season, days, until);
}

// Plays the unplayed games of the regular season from curDay on, each club's
// games one after another and the clubs side by side. Answers 0 when
// progress asked to stop.
int Sim_RegularSeason(Season* season, int32_t seed, int (*progress)(int, void*), void* ctx, int* posted) {
  int first = season->curDay < 0 ? 0 : season->curDay;
  std::vector<SimBatchGame> games;
  for (int day = first; day < SEASON_DAYS; day++) {
    for (int slot = 0; slot < SEASON_GAMES_PER_DAY; slot++) {
      ScheduleGame* g = &season->schedule[day][slot];
      if (Sim_Unplayed(*g)) games.push_back(SimBatchGame{g, 0, day * SEASON_GAMES_PER_DAY + slot, -1, slot, day});
    }
  }
  SeasonDays days{};
  for (int& p : days.passed) p = first - 1;
  days.done = first - 1;
  days.games = &games;
  days.progress = progress;
  days.ctx = ctx;
  SimStreamHooks hooks{Days_BeforeSetUp, nullptr, nullptr, Days_DayDone, &days};
  // The days without games before the first game.
  if (Days_PassTo(season, &days, games.empty() ? SEASON_DAYS - 1 : games[0].day - 1)) {
    season->curDay = days.done;
    return 0;
  }
  *posted += SimPool_PlayGames(season, games.data(), static_cast<int>(games.size()), seed, &hooks);
  // Stopped by progress: the day it stopped at is the season's day.
  if (Days_PassTo(season, &days, SEASON_DAYS - 1)) {
    season->curDay = days.done;
    return 0;
  }
  season->curDay = SEASON_DAYS - 1;
  return 1;
}

// The playoff games the step limit stopped in this run: they stay
// unplayed and their series go on with their next games.
struct StoppedPlayoffGames {
  bool stopped[SEASON_SERIES][10];
};

// The first unplayed game of a series in progress that was not stopped, -1
// when none is left.
int Sim_NextSeriesGame(const PlayoffSeries& s, const bool stopped[10]) {
  if (s.status != 1) return -1;
  for (int k = 0; k < 10; k++) {
    if (Sim_Unplayed(s.games[k]) && !stopped[k]) return k;
  }
  return -1;
}

// After each playoff game its series is closed when decided, and the
// series it feeds are opened.
void Sim_AfterPlayoffGame(Season* season, const SimBatchGame* game, void*) {
  season->curSeries = game->series;
  Season_AdvancePlayoffs(season);
}

void Sim_PlayoffGameStopped(Season*, const SimBatchGame* game, void* ctx) {
  static_cast<StoppedPlayoffGames*>(ctx)->stopped[game->series][game->index] = true;
}

// The playoffs, day by day of the series in progress: on each step the
// next game of every series whose next game falls on the earliest day, side
// by side, a day passing for each day the step moves on (off days of the
// series included). A series opens only once both its feeders are decided.
int Sim_Playoffs(Season* season, int32_t seed, int (*progress)(int, void*), void* ctx, int* posted) {
  StoppedPlayoffGames stopped{};
  for (int s = 0; s < SEASON_SERIES; s++) {
    season->curSeries = s;
    Season_AdvancePlayoffs(season);
  }
  int today = season->curDay;
  for (int step = 0; step < SEASON_SERIES * 10; step++) {
    int day = -1;
    for (int s = 0; s < SEASON_SERIES; s++) {
      int k = Sim_NextSeriesGame(season->series[s], stopped.stopped[s]);
      if (k >= 0 && (day < 0 || season->series[s].startDay + k < day)) day = season->series[s].startDay + k;
    }
    if (day < 0) break;
    for (; today < day; today++) Season_PassDay(season);
    season->curDay = day < 0 ? 0 : (day >= SEASON_DAYS ? SEASON_DAYS - 1 : day);
    SimBatchGame batch[SEASON_SERIES];
    int n = 0;
    for (int s = 0; s < SEASON_SERIES; s++) {
      PlayoffSeries* series = &season->series[s];
      int k = Sim_NextSeriesGame(*series, stopped.stopped[s]);
      if (k < 0 || series->startDay + k != day) continue;
      int slot = SEASON_DAYS * SEASON_GAMES_PER_DAY + s * 10 + k;
      batch[n++] = SimBatchGame{&series->games[k], 1, slot, s, k, day};
    }
    SimStreamHooks hooks{nullptr, Sim_AfterPlayoffGame, Sim_PlayoffGameStopped, nullptr, &stopped};
    *posted += n > 0 ? SimPool_PlayGames(season, batch, n, seed, &hooks) : 0;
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
  int posted = 0;
  if (!Sim_RegularSeason(season, seed, progress, ctx, &posted)) return posted;
  if (!Sim_SeriesHasClubs(season->series[0]) && !Season_SeedPlayoffs(season, Sim_LastScheduledDay(season)))
    return posted;
  PlayoffProgress saved = g_PlayoffProgress;
  g_PlayoffProgress.playoffsRunning = 1;
  Sim_Playoffs(season, seed, progress, ctx, &posted);
  g_PlayoffProgress = saved;
  return posted;
}
