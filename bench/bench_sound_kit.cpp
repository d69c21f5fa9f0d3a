// The data kit's 28 sound tables: the wall time of writing them all with
// nothing said yet (every text spoken by espeak-ng, side by side on the
// processors) and again with everything said kept in the cache, as a
// rebuild finds it; and the bytes the tables take.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/sound_ids.h"
#include "datakit/sound_kit.h"

namespace {

namespace fs = std::filesystem;

std::string ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "vrnl-bench-sound-XXXXXX").string();
  return mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
}

double TablesMegabytes(const std::string& out) {
  double bytes = 0;
  for (int t = 0; t < SOUND_TABLE_COUNT; ++t) bytes += (double)fs::file_size(fs::path(out) / SoundKit_TablePath(t));
  return bytes / 1e6;
}

void WriteAll(benchmark::State& state, int keepCache) {
  std::string scratch = ScratchFolder();
  if (scratch.empty()) {
    state.SkipWithError("no scratch folder");
    return;
  }
  const std::string out = scratch + "/run", cache = scratch + "/cache";
  SoundKit_SetCacheFolder(cache.c_str());
  if (keepCache && !SoundKit_WriteTables(out.c_str(), nullptr, 0)) state.SkipWithError("the tables were not written");
  for (auto _ : state) {
    if (!keepCache) {
      state.PauseTiming();
      fs::remove_all(cache);
      state.ResumeTiming();
    }
    if (!SoundKit_WriteTables(out.c_str(), nullptr, 0)) state.SkipWithError("the tables were not written");
  }
  state.counters["tables_MB"] = TablesMegabytes(out);
  SoundKit_SetCacheFolder(nullptr);
  fs::remove_all(scratch);
}

void BM_SoundTablesFresh(benchmark::State& state) { WriteAll(state, 0); }
void BM_SoundTablesFromTheCache(benchmark::State& state) { WriteAll(state, 1); }

BENCHMARK(BM_SoundTablesFresh)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_SoundTablesFromTheCache)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace
