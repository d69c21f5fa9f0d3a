// The season folder's "Sched162.vr" through Season_LoadSlot.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSeason_Load("Stats/Rom/Sched162.vr", data, size);
  return 0;
}
