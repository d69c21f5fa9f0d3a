// Playoff series: laying out a series, closing a decided one and opening the
// series it feeds, seeding the bracket; and the queries of where the current
// game stands in its series.
#include "league/season_post.h"

#include <initializer_list>

#include "frontend/api/screens.h"
#include "league/season_context.h"

namespace {

// A series moves through its status: 2 waits for its feeders, 1 is in progress, 0 is decided.
// Season_SeedPlayoffs lays out the bracket and starts the first four series.
// Season_AdvancePlayoffs then recounts the series at curSeries from its stored scores and, once it
// is decided, sets up the next round through Season_SetupSeries. The caller must therefore set
// curSeries, and store the runs, before advancing. The queries at the end change nothing; they
// read the schedule, the series slots and g_PlayoffProgress.
bool Series_ValidIndex(int i) { return i >= 0 && i < SEASON_SERIES; }

void Series_Set(ScheduleGame* g, int home, int visitors) {
  g->home = home;
  g->visitors = visitors;
}

void Series_Clear(PlayoffSeries* s) {
  for (ScheduleGame& g : s->games) g = ScheduleGame{-1, -1, -1, -1};
}

// Both clubs of a game slot are set.
bool Series_IsGame(const ScheduleGame& g) { return g.home != -1 && g.visitors != -1; }

// Must agree with the slots filled in Season_SetupSeries: patterns 0 and 1 fill five, pattern 2
// fills seven.
int Series_Length(int pattern) { return pattern == 2 ? 7 : 5; }

// The current series of the playoffs being played, or null.
PlayoffSeries* Series_Current(Season* season) {
  if (!Series_ValidIndex(season->curSeries)) return nullptr;
  return &season->series[season->curSeries];
}

// Opens every waiting series fed by the series just closed, once its other
// feeder is finished too.
void Series_OpenFed(Season* season, int closed) {
  for (int x = 0; x < SEASON_SERIES; x++) {
    PlayoffSeries* s = &season->series[x];
    if (x == closed || s->status != 2) continue;
    int home = s->feeder[0], away = s->feeder[1];
    if (home != closed && away != closed) continue;
    // A series fed twice by the same series would have a club play itself.
    if (!Series_ValidIndex(home) || !Series_ValidIndex(away) || home == away) continue;
    int other = home == closed ? away : home;
    // With the other feeder still undecided the series stays at status 2; the closing of that
    // feeder brings it here again.
    if (season->series[other].status != 0) continue;
    s->winnerIdx = -1;
    s->status = 1;
    // Slot k is played on startDay + k, so a feeder closed on day 180 puts the first game on day
    // 182.
    s->startDay = season->curDay + 2;
    Season_SetupSeries(season, x, season->series[home].winnerIdx, season->series[away].winnerIdx);
  }
}

// Number of consecutive days from day + dir on which clubs h and v meet,
// passing over days on which neither plays and stopping at a day on which
// either plays someone else.
int Series_CountRun(const Season* season, int day, int dir, int h, int v) {
  int count = 0;
  for (int d = day + dir; d >= 0 && d < SEASON_DAYS; d += dir) {
    bool together = false, apart = false;
    for (const ScheduleGame& g : season->schedule[d]) {
      if (!Series_IsGame(g)) continue;
      bool hasH = g.home == h || g.visitors == h;
      bool hasV = g.home == v || g.visitors == v;
      if (hasH && hasV)
        together = true;
      else if (hasH || hasV)
        apart = true;
    }
    // Checked before counting, so a day on which either club also plays someone else ends the run
    // uncounted. A day with two games between the clubs counts once.
    if (apart) break;
    if (together) count++;
  }
  return count;
}

bool Series_PlayoffsRunning(int mode) {
  return mode == LEAGUE_MODE_PLAYOFFS || (mode == LEAGUE_MODE_SEASON && g_PlayoffProgress.playoffsRunning != 0);
}

}  // namespace

// The ten slots are consecutive days, and those left at -1 are the off days between parks. Only
// the clubs are written; the runs stay as they were. In pattern 0 club h is the visitor in slots 0
// and 1 and at home in 3 to 5, so games[0].home is not always h.
void Season_SetupSeries(Season* season, int i, int h, int a) {
  if (season == nullptr || !Series_ValidIndex(i)) return;
  PlayoffSeries* s = &season->series[i];
  for (ScheduleGame& g : s->games) Series_Set(&g, -1, -1);
  ScheduleGame* d = s->games;
  switch (s->homeAwayPattern) {
    case 0:
      for (int k : {0, 1}) Series_Set(&d[k], a, h);
      for (int k : {3, 4, 5}) Series_Set(&d[k], h, a);
      break;
    case 1:
      for (int k : {0, 1, 6}) Series_Set(&d[k], h, a);
      for (int k : {3, 4}) Series_Set(&d[k], a, h);
      break;
    case 2:
      for (int k : {0, 1, 7, 8}) Series_Set(&d[k], h, a);
      for (int k : {3, 4, 5}) Series_Set(&d[k], a, h);
      break;
    default:
      break;
  }
}

void Season_AdvancePlayoffs(Season* season) {
  if (season == nullptr) return;
  PlayoffSeries* s = Series_Current(season);
  if (s == nullptr) return;
  // The sides are told apart by who is at home in slot 0, since home and visitors swap within the
  // series.
  int a = s->games[0].home;
  int n = 0, winsA = 0, winsB = 0;
  for (const ScheduleGame& g : s->games) {
    if (!Series_IsGame(g)) continue;
    n++;
    // Unplayed slots hold -1 runs or 0 to 0; they count towards n but give nobody a win.
    if (g.homeRuns <= 0 && g.visitorRuns <= 0) continue;
    bool homeWon = g.homeRuns > g.visitorRuns;
    bool visitorsWon = g.visitorRuns > g.homeRuns;
    if ((g.home == a && homeWon) || (g.visitors == a && visitorsWon))
      winsA++;
    else if (homeWon || visitorsWon)
      winsB++;
  }
  // Decided needs more than half of the games laid out: 3 of 5 or 4 of 7. An empty series has n =
  // 0 and returns here too.
  if (2 * winsA <= n && 2 * winsB <= n) return;
  s->winnerIdx = winsA > winsB ? a : s->games[0].visitors;
  s->status = 0;
  Series_OpenFed(season, season->curSeries);
}

// All eight clubs are picked before any series is written, so a failed pick returns 0 with the
// bracket untouched.
int Season_SeedPlayoffs(Season* season, int startDay) {
  if (season == nullptr) return 0;
  int pairs[2][4];
  for (int league = 0; league < 2; league++) {
    int* c = pairs[league];
    for (int d = 0; d < 3; d++) {
      c[d] = Season_PickTeamByStanding(season, 1, league, d);
      if (c[d] < 0) return 0;
    }
    c[3] = -1;
    // Goes down the ranks from 2, passing over clubs that already won a division, until another
    // club turns up or the standings run out.
    for (int r = 2; c[3] < 0; r++) {
      int club = Season_PickTeamByStanding(season, r, league, 3);
      if (club < 0) return 0;
      if (club != c[0] && club != c[1] && club != c[2]) c[3] = club;
    }
    // The best division winner meets the wild card; the other two meet
    // each other; the better record of a pair is named first.
    for (int i = 0; i < 2; i++) {
      for (int j = i + 1; j < 3; j++) {
        if (season->teams[c[j]].wins > season->teams[c[i]].wins) {
          int t = c[i];
          c[i] = c[j];
          c[j] = t;
        }
      }
    }
    int best = c[0], wild = c[3], second = c[1], third = c[2];
    c[0] = best;
    c[1] = wild;
    c[2] = second;
    c[3] = third;
  }
  // Series 0 and 1 feed 4, 2 and 3 feed 5, and 4 and 5 feed 6. The equal pairs of the first round
  // mean no feeder, as Series_OpenFed skips them.
  const int feeders[SEASON_SERIES][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {2, 3}, {4, 5}};
  for (int i = 0; i < SEASON_SERIES; i++) {
    PlayoffSeries* s = &season->series[i];
    Series_Clear(s);
    s->status = 2;
    s->homeAwayPattern = i < 4 ? 0 : 2;
    s->winnerIdx = -1;
    s->feeder[0] = feeders[i][0];
    s->feeder[1] = feeders[i][1];
    s->startDay = startDay + 2;
  }
  for (int i = 0; i < 4; i++) {
    const int* c = pairs[i / 2];
    // Series 3, for example, takes pairs[1] and its clubs 2 and 3: the second and third division
    // winners of league 1.
    int first = (i % 2) * 2;
    season->series[i].status = 1;
    Season_SetupSeries(season, i, c[first], c[first + 1]);
  }
  season->curSeries = 0;
  season->numPlayoffSeries = SEASON_SERIES;
  return 1;
}

int Season_RegularSeriesInfo(int* length, int* number) {
  int len = 1, num = 1, result = 0;
  const Season* season = &g_SeasonMode;
  int day = season->curDay, slot = season->curGame;
  if (day >= 0 && day < SEASON_DAYS && slot >= 0 && slot < SEASON_GAMES_PER_DAY &&
      Series_IsGame(season->schedule[day][slot])) {
    const ScheduleGame& g = season->schedule[day][slot];
    int back = Series_CountRun(season, day, -1, g.home, g.visitors);
    int ahead = Series_CountRun(season, day, 1, g.home, g.visitors);
    // Meetings on days 10, 11 and 12 with day 11 current give back 1 and ahead 1: game 2 of 3.
    num = back + 1;
    len = back + ahead + 1;
    result = back + ahead > 0 ? 1 : 0;
  }
  if (length != nullptr) *length = len;
  if (number != nullptr) *number = num;
  return result;
}

int Season_GetGameContext(int mode) {
  if (mode == LEAGUE_MODE_EXHIBITION) return 0;
  if (mode == LEAGUE_MODE_PLAYOFFS) return 6;
  if (mode != LEAGUE_MODE_SEASON) return 0;
  if (g_PlayoffProgress.playoffsRunning != 0) {
    // Series 0 to 3 answer 3, series 4 and 5 answer 4, and the last one answers 5; an index
    // outside the bracket answers 2.
    int s = g_PlayoffProgress.seriesIndex;
    if (s >= 0 && s <= 3) return 3;
    if (s == 4 || s == 5) return 4;
    if (s == 6) return 5;
    return 2;
  }
  return Season_RegularSeriesInfo(nullptr, nullptr) ? 1 : 0;
}

// In the playoffs played counts the decided games before dayInSeries; in the regular season it is
// the current game's number, counted from 1.
int Season_GetSeriesInfo(int mode, int* length, int* played) {
  int len = 0, done = 0, result = 0;
  if (Series_PlayoffsRunning(mode)) {
    Season* season = mode == LEAGUE_MODE_PLAYOFFS ? &g_PlayoffSeason : &g_SeasonMode;
    PlayoffSeries* s = Series_Current(season);
    if (s != nullptr) {
      len = Series_Length(s->homeAwayPattern);
      int d = g_PlayoffProgress.dayInSeries;
      if (d > 10) d = 10;
      for (int k = 0; k < d; k++) {
        // Equal runs mark an off day or an unplayed game. With dayInSeries 4 and slots 0, 1 and 3
        // played, the empty slot 2 is passed over and done is 3.
        if (s->games[k].homeRuns != s->games[k].visitorRuns) done++;
      }
      result = 1;
    }
  } else if (mode == LEAGUE_MODE_SEASON) {
    int number = 0;
    result = Season_RegularSeriesInfo(&len, &number);
    done = number;
  }
  if (length != nullptr) *length = len;
  if (played != nullptr) *played = done;
  return result;
}
