// Throughput of the random streams and of one pass of the timer update.
#include <benchmark/benchmark.h>

#include <string>

#include "core/random.h"
#include "core/timer.h"
#include "platform/clock.h"

namespace {

void BM_RandomUniform(benchmark::State& state) {
  Random_SetSeed(0, 12345);
  for (auto _ : state) benchmark::DoNotOptimize(Random_Uniform(0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomUniform);

void BM_RandomGaussian(benchmark::State& state) {
  Random_SetSeed(0, 12345);
  for (auto _ : state) benchmark::DoNotOptimize(Random_Gaussian(0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomGaussian);

int g_fired = 0;
void CountFire(TimerSlot*, int32_t, uint32_t) { ++g_fired; }

// Ten running timers of every kind: repeating count-downs that fire now and
// then, a count-up clock, paused and non-notifying ones.
void BM_TimerUpdateAllTen(benchmark::State& state) {
  Clock_UseManual(0);
  Timer_InitAll();
  for (int i = 0; i < TIMER_SLOT_COUNT; ++i) {
    std::string name = "T" + std::to_string(i);
    uint32_t flags = (i % 3 == 0) ? TIMER_COUNTUP : (TIMER_NOTIFY | TIMER_REPEAT);
    Timer_Create(flags, 33 + i, CountFire, name.c_str());
  }
  for (auto _ : state) {
    Clock_AdvanceMs(1);
    Timer_UpdateAll();
  }
  benchmark::DoNotOptimize(g_fired);
  state.SetItemsProcessed(state.iterations() * TIMER_SLOT_COUNT);
  Timer_ClearAll();
  Clock_UseReal();
}
BENCHMARK(BM_TimerUpdateAllTen);

}  // namespace
