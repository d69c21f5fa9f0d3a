// The rookie model tables "Batter Max Ability.csv" and "Pitcher Max
// Ability.csv" (the same input as both) through their readers, then a rookie
// made from each table read.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/capi.h"
#include "league/player.h"
#include "league/rookie.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = false;
  if (!made) Fuzz_CopyFromKit("Stats");
  made = true;
  Fuzz_WriteFile("Stats/Batter Max Ability.csv", data, size);
  Fuzz_WriteFile("Stats/Pitcher Max Ability.csv", data, size);
  static PlayerRecord player;
  RookieModelRow* rows = nullptr;
  int count = Rookie_ReadModelHitters(&rows);
  if (count > 0) {
    std::memset(&player, 0, sizeof player);
    Rookie_MakeBatter(&player, 6, count, rows);
  }
  if (rows != nullptr) Mem_Free(rows);
  rows = nullptr;
  count = Rookie_ReadModelPitchers(&rows);
  if (count > 0) {
    std::memset(&player, 0, sizeof player);
    Rookie_MakePitcher(&player, count, rows);
  }
  if (rows != nullptr) Mem_Free(rows);
  return 0;
}
