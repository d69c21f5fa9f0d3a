// Writes the seed of the derby harness: "hrbest.bin" as the game saves it,
// with both tables filled, into the folder named by the one argument.
#include <unistd.h>

#include <cstdio>

#include "app/derby_best.h"
#include "core/derby.h"
#include "core/game_state.h"

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0 || Game_AllocRecord() != CAPI_RESULT_OK) {
    std::fprintf(stderr, "usage: fuzz_seed_derby FOLDER\n");
    return 1;
  }
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) {
    const DerbyBestEntry score = {40 - i, i % 30, 100 + i, i % 30, 0.25f * i, 3.0f + i, i % 2};
    const DerbyBestEntry longest = {480 - 3 * i, (i * 7) % 30, 200 + i, (i * 7) % 30, 1.5f * i, 9.0f - 0.2f * i, 1};
    g_Game->derbyScoreTable[i] = score;
    g_Game->derbyLongestTable[i] = longest;
  }
  return Derby_SaveBest() == 1 ? 0 : 1;
}
