// The derby's best tables "hrbest.bin" through Derby_LoadBest.
#include <cstddef>
#include <cstdint>

#include "app/derby_best.h"
#include "core/game_state.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The game record is allocated on the first input and reused by later ones; if that fails, the
  // input is skipped.
  if (g_Game == nullptr && Game_AllocRecord() != CAPI_RESULT_OK) return 0;
  Fuzz_WriteFile(DERBY_BEST_FILE_NAME, data, size);
  Derby_LoadBest();
  return 0;
}
