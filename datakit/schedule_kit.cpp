#include "datakit/schedule_kit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/capi.h"
#include "core/random.h"
#include "datakit/kit_files.h"

namespace {

enum { KIT_MAX_SERIES = 2048, KIT_PACK_ATTEMPTS = 8 };

const int kScheduleSeed = 16207;

// Games of a pair in the 162-game season. With the division sizes of the
// layout (league 1: 5, 5, 4 clubs; league 0: 5, 6, 5) these give every
// club exactly 162: e.g. a club of a 5-club division of league 1 plays
// 4 x 15 + 9 x 6 + 16 x 3, one of the 6-club division 5 x 16 + 10 x 4 + 14 x 3.
int ScheduleKit_Games162(int a, int b) {
  if (a == b) return 0;
  int league = ScheduleKit_ClubLeague(a);
  if (league != ScheduleKit_ClubLeague(b)) return 3;
  if (ScheduleKit_ClubDivision(a) != ScheduleKit_ClubDivision(b)) return league == 1 ? 6 : 4;
  int size = 0;
  for (int c = 0; c < KIT_CLUBS; ++c) {
    if (ScheduleKit_ClubLeague(c) == league && ScheduleKit_ClubDivision(c) == ScheduleKit_ClubDivision(a)) size++;
  }
  if (league == 1) return size == 4 ? 18 : 15;
  return size == 6 ? 16 : 19;
}

int ScheduleKit_RowSum(const int games[KIT_CLUBS][KIT_CLUBS], int club) {
  int sum = 0;
  for (int j = 0; j < KIT_CLUBS; ++j) sum += games[club][j];
  return sum;
}

void ScheduleKit_AddGames(int games[KIT_CLUBS][KIT_CLUBS], int a, int b, int delta) {
  games[a][b] += delta;
  games[b][a] += delta;
}

// Brings every row of a rounded matrix to exactly gamesPerClub, moving as
// little as possible away from the real-valued target: a club short of games
// plays another short club, or takes a game from a club with too many
// through a common opponent. Each step lowers the total error by two.
void ScheduleKit_RepairRows(int games[KIT_CLUBS][KIT_CLUBS], const double target[KIT_CLUBS][KIT_CLUBS],
                            int gamesPerClub) {
  for (int guard = 0; guard < 100000; ++guard) {
    int error[KIT_CLUBS];
    int shortClub = -1, longClub = -1;
    for (int i = 0; i < KIT_CLUBS; ++i) {
      error[i] = gamesPerClub - ScheduleKit_RowSum(games, i);
      if (error[i] > 0 && (shortClub < 0 || error[i] > error[shortClub])) shortClub = i;
      if (error[i] < 0 && (longClub < 0 || error[i] < error[longClub])) longClub = i;
    }
    if (shortClub < 0 && longClub < 0) return;
    if (shortClub >= 0) {
      int i = shortClub;
      int best = -1;
      double bestGain = -1e9;
      for (int j = 0; j < KIT_CLUBS; ++j) {
        if (j == i || error[j] <= 0) continue;
        double gain = target[i][j] - games[i][j];
        if (gain > bestGain) bestGain = gain, best = j;
      }
      if (best >= 0) {
        ScheduleKit_AddGames(games, i, best, 1);
        continue;
      }
      if (longClub >= 0) {
        int s = longClub;
        for (int x = 0; x < KIT_CLUBS; ++x) {
          if (x == i || x == s || games[x][s] <= 0) continue;
          double gain = (target[i][x] - games[i][x]) + (games[x][s] - target[x][s]);
          if (gain > bestGain) bestGain = gain, best = x;
        }
        if (best < 0) return;
        ScheduleKit_AddGames(games, i, best, 1);
        ScheduleKit_AddGames(games, best, s, -1);
        continue;
      }
      // Only this club is short (by two at least): split a game of two others.
      int bx = -1, by = -1;
      for (int x = 0; x < KIT_CLUBS; ++x) {
        for (int y = x + 1; y < KIT_CLUBS; ++y) {
          if (x == i || y == i || games[x][y] <= 0) continue;
          double gain = (target[i][x] - games[i][x]) + (target[i][y] - games[i][y]) + (games[x][y] - target[x][y]);
          if (gain > bestGain) bestGain = gain, bx = x, by = y;
        }
      }
      if (bx < 0) return;
      ScheduleKit_AddGames(games, bx, by, -1);
      ScheduleKit_AddGames(games, i, bx, 1);
      ScheduleKit_AddGames(games, i, by, 1);
      continue;
    }
    int s = longClub;
    int best = -1;
    double bestGain = -1e9;
    for (int j = 0; j < KIT_CLUBS; ++j) {
      if (j == s || error[j] >= 0 || games[s][j] <= 0) continue;
      double gain = games[s][j] - target[s][j];
      if (gain > bestGain) bestGain = gain, best = j;
    }
    if (best >= 0) {
      ScheduleKit_AddGames(games, s, best, -1);
      continue;
    }
    int bx = -1, by = -1;
    for (int x = 0; x < KIT_CLUBS; ++x) {
      for (int y = x + 1; y < KIT_CLUBS; ++y) {
        if (x == s || y == s || games[s][x] <= 0 || games[s][y] <= 0) continue;
        double gain = (games[s][x] - target[s][x]) + (games[s][y] - target[s][y]) + (target[x][y] - games[x][y]);
        if (gain > bestGain) bestGain = gain, bx = x, by = y;
      }
    }
    if (bx < 0) return;
    ScheduleKit_AddGames(games, s, bx, -1);
    ScheduleKit_AddGames(games, s, by, -1);
    ScheduleKit_AddGames(games, bx, by, 1);
  }
}

// Gives the odd game of every pair with an odd count to one of the two
// clubs so that each club hosts as many odd games as it visits (one more
// or one fewer when its number of odd pairs is odd): the odd pairs, with a
// helper vertex joined to every club of odd degree, form a graph of even
// degrees, and walking its closed trails orients every edge in the
// direction of travel, which balances every vertex.
void ScheduleKit_OrientOddGames(const int games[KIT_CLUBS][KIT_CLUBS], int home[KIT_CLUBS][KIT_CLUBS]) {
  enum { V = KIT_CLUBS + 1 };
  int edge[V][V];
  memset(edge, 0, sizeof(edge));
  for (int i = 0; i < KIT_CLUBS; ++i) {
    for (int j = 0; j < KIT_CLUBS; ++j) {
      if (i != j && games[i][j] % 2 != 0) edge[i][j] = 1;
    }
  }
  for (int i = 0; i < KIT_CLUBS; ++i) {
    int degree = 0;
    for (int j = 0; j < KIT_CLUBS; ++j) degree += edge[i][j];
    if (degree % 2 != 0) edge[i][KIT_CLUBS] = edge[KIT_CLUBS][i] = 1;
  }
  int stack[V * V + 1];
  for (int start = 0; start < V; ++start) {
    int top = 0;
    stack[top++] = start;
    while (top > 0) {
      int u = stack[top - 1];
      int w = -1;
      for (int j = 0; j < V && w < 0; ++j) {
        if (edge[u][j]) w = j;
      }
      if (w < 0) {
        top--;
        continue;
      }
      edge[u][w] = edge[w][u] = 0;
      if (u < KIT_CLUBS && w < KIT_CLUBS) home[u][w]++;
      stack[top++] = w;
    }
  }
}

struct KitSeries {
  int home;
  int away;
  int length;
  int placed;
};

// Splits each club's home games against one opponent into series of two to
// four games (three where possible); a single game stays a single game.
int ScheduleKit_MakeSeries(const int home[KIT_CLUBS][KIT_CLUBS], KitSeries* series, int capacity) {
  int count = 0;
  for (int i = 0; i < KIT_CLUBS; ++i) {
    for (int j = 0; j < KIT_CLUBS; ++j) {
      int n = home[i][j];
      if (n <= 0) continue;
      int parts = (int)floor(n / 3.0 + 0.5);
      if (parts < 1) parts = 1;
      for (int k = 0; k < parts; ++k) {
        if (count >= capacity) return -1;
        int length = n / parts + (k < n % parts ? 1 : 0);
        series[count++] = {i, j, length, 0};
      }
    }
  }
  return count;
}

void ScheduleKit_Clear(ScheduleGame schedule[SEASON_DAYS][SEASON_GAMES_PER_DAY]) {
  for (int d = 0; d < SEASON_DAYS; ++d) {
    for (int s = 0; s < SEASON_GAMES_PER_DAY; ++s) schedule[d][s] = {-1, -1, -1, -1};
  }
}

// Lays the series out day by day: on each day every club that is free may
// begin a series with another free club; the series of the clubs with the
// most games still to play go first (a small random term breaks ties and
// varies the calendar), and a rematch of the series just finished waits.
// 1 when every series found its days.
int ScheduleKit_Pack(KitSeries* series, int count, int gamesPerClub,
                     ScheduleGame schedule[SEASON_DAYS][SEASON_GAMES_PER_DAY]) {
  ScheduleKit_Clear(schedule);
  int remaining[KIT_CLUBS];
  int busyUntil[KIT_CLUBS];
  int lastOpponent[KIT_CLUBS];
  int used[SEASON_DAYS];
  for (int c = 0; c < KIT_CLUBS; ++c) remaining[c] = gamesPerClub, busyUntil[c] = 0, lastOpponent[c] = -1;
  for (int d = 0; d < SEASON_DAYS; ++d) used[d] = 0;
  for (int k = 0; k < count; ++k) series[k].placed = 0;

  int* order = nullptr;
  double* score = nullptr;
  if (Mem_Alloc(sizeof(int) * (size_t)count, (void**)&order) != CAPI_RESULT_OK) return 0;
  if (Mem_Alloc(sizeof(double) * (size_t)count, (void**)&score) != CAPI_RESULT_OK) {
    Mem_Free(order);
    return 0;
  }
  int left = count;
  for (int day = 0; day < SEASON_DAYS && left > 0; ++day) {
    int n = 0;
    for (int k = 0; k < count; ++k) {
      const KitSeries* s = &series[k];
      if (s->placed || busyUntil[s->home] > day || busyUntil[s->away] > day) continue;
      if (day + s->length > SEASON_DAYS) continue;
      double value = remaining[s->home] + remaining[s->away] + Random_Uniform(RANDOM_GAME) * 2.0;
      if (lastOpponent[s->home] == s->away) value -= 12.0;
      score[k] = value;
      // Insertion into the candidates, best first.
      int at = n++;
      while (at > 0 && score[order[at - 1]] < value) {
        order[at] = order[at - 1];
        at--;
      }
      order[at] = k;
    }
    for (int m = 0; m < n; ++m) {
      KitSeries* s = &series[order[m]];
      if (busyUntil[s->home] > day || busyUntil[s->away] > day) continue;
      for (int d = day; d < day + s->length; ++d) {
        schedule[d][used[d]++] = {s->home, s->away, -1, -1};
      }
      busyUntil[s->home] = busyUntil[s->away] = day + s->length;
      lastOpponent[s->home] = s->away;
      lastOpponent[s->away] = s->home;
      remaining[s->home] -= s->length;
      remaining[s->away] -= s->length;
      s->placed = 1;
      left--;
    }
  }
  Mem_Free(order);
  Mem_Free(score);
  return left == 0;
}

}  // namespace

int ScheduleKit_ClubLeague(int club) {
  if (club < 0 || club >= KIT_CLUBS) return -1;
  return club <= 13 ? 1 : 0;
}

int ScheduleKit_ClubDivision(int club) {
  if (club < 0 || club >= KIT_CLUBS) return -1;
  if (club <= 4) return 0;
  if (club <= 9) return 1;
  if (club <= 13) return 2;
  if (club <= 18) return 0;
  if (club <= 24) return 1;
  return 2;
}

int ScheduleKit_PairGames(int gamesPerClub, int games[KIT_CLUBS][KIT_CLUBS], int home[KIT_CLUBS][KIT_CLUBS]) {
  if (games == nullptr || home == nullptr) return 0;
  if (gamesPerClub != 16 && gamesPerClub != 81 && gamesPerClub != 162) return 0;
  double target[KIT_CLUBS][KIT_CLUBS];
  for (int i = 0; i < KIT_CLUBS; ++i) {
    for (int j = 0; j < KIT_CLUBS; ++j) {
      target[i][j] = ScheduleKit_Games162(i, j) * (double)gamesPerClub / 162.0;
      games[i][j] = (int)floor(target[i][j] + 0.5);
    }
  }
  ScheduleKit_RepairRows(games, target, gamesPerClub);
  for (int i = 0; i < KIT_CLUBS; ++i) {
    if (ScheduleKit_RowSum(games, i) != gamesPerClub) return 0;
    for (int j = 0; j < KIT_CLUBS; ++j) home[i][j] = games[i][j] / 2;
  }
  ScheduleKit_OrientOddGames(games, home);
  return 1;
}

int ScheduleKit_Build(int gamesPerClub, ScheduleGame schedule[SEASON_DAYS][SEASON_GAMES_PER_DAY]) {
  if (schedule == nullptr) return 0;
  ScheduleKit_Clear(schedule);
  int games[KIT_CLUBS][KIT_CLUBS];
  int home[KIT_CLUBS][KIT_CLUBS];
  if (!ScheduleKit_PairGames(gamesPerClub, games, home)) return 0;
  KitSeries series[KIT_MAX_SERIES];
  int count = ScheduleKit_MakeSeries(home, series, KIT_MAX_SERIES);
  if (count < 0) return 0;

  // The packing draws from the game stream; the caller's streams are kept.
  RandomStreams saved = g_Random;
  int ok = 0;
  for (int attempt = 0; attempt < KIT_PACK_ATTEMPTS && !ok; ++attempt) {
    Random_SetSeed(RANDOM_GAME, kScheduleSeed + gamesPerClub * 101 + attempt);
    ok = ScheduleKit_Pack(series, count, gamesPerClub, schedule);
  }
  g_Random = saved;
  if (!ok) ScheduleKit_Clear(schedule);
  return ok;
}

int Datakit_WriteSchedules(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Stats/Rom")) return 0;
  Season* season = (Season*)calloc(1, sizeof(Season));
  if (season == nullptr) return 0;
  const int counts[3] = {16, 81, 162};
  int ok = 1;
  for (int k = 0; k < 3 && ok; ++k) {
    char relative[64];
    char path[KIT_PATH_CHARS];
    snprintf(relative, sizeof(relative), "Stats/Rom/Sched%d.vr", counts[k]);
    ok = ScheduleKit_Build(counts[k], season->schedule) && KitFiles_JoinPath(path, sizeof(path), outDir, relative) &&
         Season_WriteSchedule(season, path);
  }
  free(season);
  return ok;
}
