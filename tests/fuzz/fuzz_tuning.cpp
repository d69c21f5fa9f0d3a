// "tune.txt" through Tuning_ReadFile, for every difficulty's section.
#include <cstddef>
#include <cstdint>

#include "core/tuning.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("tune.txt", data, size);
  // Static and not cleared here, so values read for one difficulty or input are still present at
  // the next read.
  static TuningRecord record;
  for (int difficulty = 0; difficulty < 4; difficulty++) Tuning_ReadFile(&record, difficulty);
  return 0;
}
