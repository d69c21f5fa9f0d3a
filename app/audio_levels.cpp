/*
 * Fills every level with the default, then overwrites them in order from the file.
 */
#include "app/audio_levels.h"

#include <cstdio>

#include "core/bytes.h"

int AudioLevels_Load(int32_t levels[AUDIO_LEVELS]) {
  for (int i = 0; i < AUDIO_LEVELS; ++i) levels[i] = AUDIO_LEVEL_DEFAULT;
  FILE* f = std::fopen(AUDIO_LEVELS_FILE_NAME, "rb");
  if (f == nullptr) return 0;
  uint8_t bytes[AUDIO_LEVELS_FILE_BYTES] = {};
  size_t got = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  ByteReader r;
  Bytes_InitReader(&r, bytes, got);
  // Only whole words count: 10 bytes set levels 0 and 1, and the rest stay 5.
  for (int i = 0; i < AUDIO_LEVELS && r.pos + 4 <= got; ++i) {
    int32_t v = Bytes_ReadI32(&r);
    levels[i] = v < 0 ? 0 : (v > AUDIO_LEVEL_MAX ? AUDIO_LEVEL_MAX : v);
  }
  return 1;
}
