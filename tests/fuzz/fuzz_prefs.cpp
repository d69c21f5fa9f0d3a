// "exPrefs.bin" through Prefs_Load, both ways of keeping the attract words,
// into a game record made once and cleared for every input.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/prefs.h"
#include "core/game_state.h"
#include "frontend/season/option_records.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile(PREFS_FILE_NAME, data, size);
  if (g_Game == nullptr && Game_AllocRecord() != 0) return 0;
  for (int keep = 0; keep < 2; ++keep) {
    std::memset(static_cast<void*>(g_Game), 0, sizeof(GameState));
    g_PlayoffOptionRecord = {};
    g_SeasonOptionRecord = {};
    Prefs_Load(keep);
  }
  return 0;
}
