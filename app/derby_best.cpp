// "hrbest.bin": the two best tables of the game record, field by field.
#include "app/derby_best.h"

#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "core/derby.h"
#include "core/file.h"
#include "core/game_state.h"
#include "platform/fs.h"

namespace {
void ClearTables() {
  std::memset(g_Game->derbyScoreTable, 0, sizeof g_Game->derbyScoreTable);
  std::memset(g_Game->derbyLongestTable, 0, sizeof g_Game->derbyLongestTable);
}

}  // namespace

int Derby_SaveBest() {
  if (g_Game == nullptr) return 0;
  uint8_t image[DERBY_BEST_FILE_BYTES];
  ByteWriter w;
  Bytes_InitWriter(&w, image, sizeof image);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) DerbyBest_WriteEntry(&w, g_Game->derbyScoreTable[i]);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) DerbyBest_WriteEntry(&w, g_Game->derbyLongestTable[i]);
  if (w.failed != 0 || w.pos != sizeof image) return 0;
  // Never half written: the table goes to a temporary file beside the
  // target first (never into a search directory).
  return File_WriteWhole(DERBY_BEST_FILE_NAME, image, sizeof image);
}

int Derby_LoadBest() {
  if (g_Game == nullptr) return 0;
  // One byte more than the image tells a long file from a whole one.
  uint8_t image[DERBY_BEST_FILE_BYTES + 1];
  FILE* file = nullptr;
  size_t got = 0;
  if (FILE_Open(DERBY_BEST_FILE_NAME, &file) == CAPI_RESULT_OK) {
    got = FILE_ReadCount(file, image, sizeof image);
    FILE_Close(file);
  }
  if (got != DERBY_BEST_FILE_BYTES) {
    ClearTables();
    return 0;
  }
  ByteReader r;
  Bytes_InitReader(&r, image, DERBY_BEST_FILE_BYTES);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) DerbyBest_ReadEntry(&r, &g_Game->derbyScoreTable[i]);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) DerbyBest_ReadEntry(&r, &g_Game->derbyLongestTable[i]);
  return 1;
}
