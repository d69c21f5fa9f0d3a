// "audioP.bin" through AudioLevels_Load: every level must come out in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/audio_levels.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile(AUDIO_LEVELS_FILE_NAME, data, size);
  int32_t levels[AUDIO_LEVELS];
  AudioLevels_Load(levels);
  for (int32_t level : levels)
    if (level < 0 || level > AUDIO_LEVEL_MAX) std::abort();
  return 0;
}
