// The CPU time of one simulated game (QuickSIM's unit of work) and of one
// game step of a played game, both from the Demo roster set the build
// writes into the run directory.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "league/sim.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/timer.h"
#include "league/season.h"
#include "league/team_game.h"
#include "platform/clock.h"
#include "platform/path.h"

namespace {

Season* LoadDemo() {
  static Season season;
  static int loaded = -1;
  if (loaded < 0) {
    Math_InitTrigTables();
    loaded = Path_SetCurrentDir(VRNL_BENCH_RUN_DIR) && Season_LoadSlot(&season, "Stats/Rom/Demo") &&
                     Game_AllocRecord() == CAPI_RESULT_OK
                 ? 1
                 : 0;
  }
  return loaded == 1 ? &season : nullptr;
}

int SetUpGame(Season* s, int n) { return Sim_SetupExhibition(s, (2 * n + 1) % s->numTeams, (2 * n) % s->numTeams); }

void BM_SimulatedGame(benchmark::State& state) {
  Season* s = LoadDemo();
  if (s == nullptr) {
    state.SkipWithError("no Demo roster set in the run directory");
    return;
  }
  Random_SetSeed(RANDOM_GAME, 7);
  int n = 0, steps = 0;
  for (auto _ : state) {
    if (!SetUpGame(s, n++)) {
      state.SkipWithError("the game could not be set up");
      return;
    }
    SimGameReport report{};
    Sim_RunGame(0, &report);
    Sim_EndGame(0);
    steps += report.steps;
  }
  state.counters["steps_per_game"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulatedGame)->Unit(benchmark::kMillisecond);

// One step of a game played on the field (window and sound aside): the
// same game core with every presentation update.
void BM_PlayedGameStep(benchmark::State& state) {
  Season* s = LoadDemo();
  if (s == nullptr || !SetUpGame(s, 0)) {
    state.SkipWithError("no Demo roster set in the run directory");
    return;
  }
  Random_SetSeed(RANDOM_GAME, 7);
  Clock_UseManual(1000);
  Timer_InitAll();
  Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
  Ballpark_Setup(g_Game);
  Game_Start();
  int mode = LOGIC_NEW_GAME;
  for (auto _ : state) {
    Clock_AdvanceMs(SIM_STEP_MS);
    Timer_UpdateAll();
    if (Flow_GameTick(mode) == FLOW_GAME_OVER) {
      state.PauseTiming();
      SetUpGame(s, 1);
      Ballpark_Setup(g_Game);
      Game_Start();
      mode = LOGIC_NEW_GAME;
      state.ResumeTiming();
      continue;
    }
    mode = LOGIC_NORMAL;
  }
  Timer_ClearAll();
  Clock_UseReal();
}
BENCHMARK(BM_PlayedGameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
