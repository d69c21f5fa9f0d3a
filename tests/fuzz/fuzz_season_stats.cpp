// The season folder's "Stats.vr" through Season_LoadSlot.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSeason_Load("Stats.vr", data, size);
  return 0;
}
