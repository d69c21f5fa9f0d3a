// "hrbest.bin": the two best tables of the game record, field by field.
#include "app/derby_best.h"

#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "core/derby.h"
#include "core/file.h"
#include "core/game_state.h"
#include "platform/path.h"

namespace {
const char* const kTempSuffix = ".tmp";

void WriteEntry(ByteWriter* w, const DerbyBestEntry& e) {
  Bytes_WriteI32(w, e.value);
  Bytes_WriteI32(w, e.teamIndex);
  Bytes_WriteI32(w, e.playerId);
  Bytes_WriteI32(w, e.stadiumIndex);
  Bytes_WriteF32(w, e.windDirection);
  Bytes_WriteF32(w, e.windSpeed);
  Bytes_WriteI32(w, e.windShown);
}

void ReadEntry(ByteReader* r, DerbyBestEntry* e) {
  e->value = Bytes_ReadI32(r);
  e->teamIndex = Bytes_ReadI32(r);
  e->playerId = Bytes_ReadI32(r);
  e->stadiumIndex = Bytes_ReadI32(r);
  e->windDirection = Bytes_ReadF32(r);
  e->windSpeed = Bytes_ReadF32(r);
  e->windShown = Bytes_ReadI32(r);
}

void ClearTables() {
  std::memset(g_Game->derbyScoreTable, 0, sizeof g_Game->derbyScoreTable);
  std::memset(g_Game->derbyLongestTable, 0, sizeof g_Game->derbyLongestTable);
}

// Writes the image to a temporary file beside the target, then puts it in
// place, so that a failed write never leaves a half-written table file.
int WriteFileWhole(const char* name, const uint8_t* data, size_t size) {
  char target[FILE_JOINED_PATH_CHARS];
  char temp[FILE_JOINED_PATH_CHARS];
  if (Path_Resolve(name, target, sizeof target) == 0 || target[0] == '\0') return 0;
  int n = std::snprintf(temp, sizeof temp, "%s%s", target, kTempSuffix);
  if (n < 0 || n >= static_cast<int>(sizeof temp)) return 0;

  // Opened as resolved only: the file goes beside the target, never into a
  // search directory.
  FILE* file = std::fopen(temp, "wb");
  if (file == nullptr) return 0;
  int ok = FILE_Write(file, size, data) == CAPI_RESULT_OK ? 1 : 0;
  if (FILE_Close(file) != CAPI_RESULT_OK) ok = 0;
  if (ok == 1 && std::rename(temp, target) != 0) ok = 0;
  if (ok == 0) std::remove(temp);
  return ok;
}
}  // namespace

int Derby_SaveBest() {
  if (g_Game == nullptr) return 0;
  uint8_t image[DERBY_BEST_FILE_BYTES];
  ByteWriter w;
  Bytes_InitWriter(&w, image, sizeof image);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) WriteEntry(&w, g_Game->derbyScoreTable[i]);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) WriteEntry(&w, g_Game->derbyLongestTable[i]);
  if (w.failed != 0 || w.pos != sizeof image) return 0;
  return WriteFileWhole(DERBY_BEST_FILE_NAME, image, sizeof image);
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
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) ReadEntry(&r, &g_Game->derbyScoreTable[i]);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) ReadEntry(&r, &g_Game->derbyLongestTable[i]);
  return 1;
}
