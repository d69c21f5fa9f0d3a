// The main of the benchmarks that time one frame a repetition (the figure
// is the median over the repetitions): a number of repetitions of their
// own unless the command line names one with --benchmark_repetitions, which
// the library's own main would have no way to default.
#pragma once
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

inline int Bench_RunWithRepetitions(int argc, char** argv, int repetitions) {
  std::vector<char*> args(argv, argv + argc);
  bool named = false;
  for (int i = 1; i < argc; ++i) named = named || std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  std::string flag = "--benchmark_repetitions=" + std::to_string(repetitions);
  if (!named) args.push_back(flag.data());
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
