// The CPU time of QuickSIMming the Demo season: one day of its schedule
// (every club's game of that day, through the post-game), from the roster
// set the build writes into the run directory. A whole season is about 180
// such days with the playoffs.
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/season.h"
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

}  // namespace
