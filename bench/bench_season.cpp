// QuickSIMming the Demo season, from the roster set the build writes into
// the run directory: the CPU time of one day of its schedule played in
// this process (every club's game of that day, through the post-game), and
// the wall time of the whole season with its playoffs on one worker per
// processor and in this process alone (--jobs 1), and the schedule's
// critical path from the measured time of every game.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/season.h"
#include "league/season_post.h"
#include "league/sim.h"
#include "league/sim_pool.h"
#include "platform/process.h"
#include "platform/path.h"

namespace {

void BM_SeasonDay(benchmark::State& state) {
  static Season season;
  Math_InitTrigTables();
  if (!Path_SetCurrentDir(VRNL_BENCH_RUN_DIR) || !Season_LoadSlot(&season, "Stats/Rom/Demo") ||
      Game_AllocRecord() != CAPI_RESULT_OK) {
    state.SkipWithError("no Demo roster set in the run directory");
    return;
  }
  Random_SetSeed(RANDOM_GAME, 11);
  int day = 0, games = 0;
  for (auto _ : state) {
    for (int s = 0; s < SEASON_GAMES_PER_DAY; ++s) {
      ScheduleGame* g = &season.schedule[day][s];
      if (g->home < 0 || g->visitors < 0) continue;
      games += Season_QuickSimGame(&season, g, 0);
    }
    day = (day + 1) % SEASON_DAYS;
  }
  state.counters["games_per_day"] = benchmark::Counter(games, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SeasonDay)->Unit(benchmark::kMillisecond)->Iterations(3);

// The run directory entered and the game record made; a skip when not.
bool EnterRunDir(benchmark::State& state) {
  Math_InitTrigTables();
  if (!Path_SetCurrentDir(VRNL_BENCH_RUN_DIR) || (g_Game == nullptr && Game_AllocRecord() != CAPI_RESULT_OK)) {
    state.SkipWithError("no run directory");
    return false;
  }
  return true;
}

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The schedule's critical path at today's cost of a game: every game of the
// regular season is set up, played and posted here in schedule order (as
// Season_QuickSimGame does), each part's processor time measured. A game can
// start once both its clubs' earlier games are posted, so the longest chain
// of such games (set-up, play and post each) is the least time the season's
// games take on any number of workers (the playoffs and the posting order
// aside); the set-ups and posts are the main process's, one after another,
// whatever the workers. Played here, a game has the whole season's
// statistics so far at hand (a worker holds only its players' lines), so it
// costs more here than on a worker, the more so as the season goes: the
// path is an upper bound, longest_chain_games the schedule's own.
void BM_ScheduleCriticalPath(benchmark::State& state) {
  static Season season;
  if (!EnterRunDir(state)) return;
  enum { kMaxClubs = 64 };
  int games = 0, longestChain = 0;
  double total = 0.0, path = 0.0, play = 0.0, mainProcess = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!Season_LoadSlot(&season, "Stats/Rom/Demo") || season.numTeams > kMaxClubs) {
      state.SkipWithError("no Demo roster set in the run directory");
      return;
    }
    Random_SetSeed(RANDOM_GAME, 11);
    state.ResumeTiming();
    double done[kMaxClubs] = {};
    int chain[kMaxClubs] = {};
    for (int day = 0; day < SEASON_DAYS; ++day) {
      season.curDay = day;
      for (int s = 0; s < SEASON_GAMES_PER_DAY; ++s) {
        ScheduleGame* g = &season.schedule[day][s];
        if (g->home < 0 || g->visitors < 0 || g->home >= kMaxClubs || g->visitors >= kMaxClubs) continue;
        int32_t savedSeason = g_Game->seasonGame, savedPlayoff = g_Game->playoffGame;
        double started = ProcessSeconds();
        if (!Season_PrepareQuickSimGame(&season, g, 0)) continue;
        double setUp = ProcessSeconds();
        int played = Sim_PlayGame(g_Game);
        double ended = ProcessSeconds();
        if (played)
          Season_PostGame(g_Game, &season, g, 0);
        else
          Season_DropGameLines(g_Game);
        g_Game->seasonGame = savedSeason;
        g_Game->playoffGame = savedPlayoff;
        double seconds = ProcessSeconds() - started;
        mainProcess += seconds - (ended - setUp);
        play += ended - setUp;
        if (!played) continue;
        double finish = std::max(done[g->home], done[g->visitors]) + seconds;
        int links = std::max(chain[g->home], chain[g->visitors]) + 1;
        done[g->home] = done[g->visitors] = finish;
        chain[g->home] = chain[g->visitors] = links;
        path = std::max(path, finish);
        longestChain = std::max(longestChain, links);
        total += seconds;
        ++games;
      }
    }
  }
  state.counters["games"] = games;
  state.counters["mean_game_ms"] = games > 0 ? 1000.0 * total / games : 0.0;
  state.counters["mean_play_ms"] = games > 0 ? 1000.0 * play / games : 0.0;
  state.counters["main_process_s"] = mainProcess;
  state.counters["critical_path_s"] = path;
  state.counters["longest_chain_games"] = longestChain;
}
BENCHMARK(BM_ScheduleCriticalPath)->Unit(benchmark::kSecond)->Iterations(1);

// The whole season: range(0) workers, 0 for one per processor.
void BM_WholeSeason(benchmark::State& state) {
  static Season season;
  if (!EnterRunDir(state)) return;
  int jobs = state.range(0) > 0 ? static_cast<int>(state.range(0)) : Process_CountCores();
  int games = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!Season_LoadSlot(&season, "Stats/Rom/Demo")) {
      state.SkipWithError("no Demo roster set in the run directory");
      return;
    }
    Random_SetSeed(RANDOM_GAME, 11);
    Random_SetSeed(RANDOM_SOUND, 12);
    SimPool_Start(jobs);
    state.ResumeTiming();
    games = Season_QuickSimAll(&season, nullptr, nullptr);
    state.PauseTiming();
    SimPool_Stop();
    state.ResumeTiming();
  }
  state.counters["games"] = games;
  state.counters["jobs"] = jobs;
}
BENCHMARK(BM_WholeSeason)->Arg(0)->Arg(8)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
