// "gfxopts.bin" through GfxOpts_Load: every word must come out in its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/api/gfx_options.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("gfxopts.bin", data, size);
  GfxOpts_Load();
  for (int i = 0; i < GFXOPT_WORDS; ++i) {
    int32_t low, high;
    GfxOpts_WordRange(i, &low, &high);
    if (g_GfxOptionWords.words[i] < low || g_GfxOptionWords.words[i] > high) std::abort();
  }
  GfxOpts_SetDefaults(&g_GfxOptionWords);
  return 0;
}
