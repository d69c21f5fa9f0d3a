// QuickSIMming the Demo season, from the roster set the build writes into
// the run directory: the CPU time of one day of its schedule played in
// this process (every club's game of that day, through the post-game), and
// the wall time of the whole season with its playoffs on one worker per
// processor and in this process alone (--jobs 1).
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/season.h"
#include "league/season_post.h"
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

// The whole season: range(0) workers, 0 for one per processor.
void BM_WholeSeason(benchmark::State& state) {
  static Season season;
  Math_InitTrigTables();
  if (!Path_SetCurrentDir(VRNL_BENCH_RUN_DIR) || (g_Game == nullptr && Game_AllocRecord() != CAPI_RESULT_OK)) {
    state.SkipWithError("no run directory");
    return;
  }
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
