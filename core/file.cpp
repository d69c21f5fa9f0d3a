/*
 * Wraps C stdio streams in calls that mostly return a status code. Both open shortcuts go through
 * FILE_OpenMode, which tries one candidate path after another until fopen accepts one. The stream
 * it hands out belongs to the caller until FILE_Close. The search list is global and unlocked, so
 * directories must be added before the opens that rely on them.
 */
#include "core/file.h"

#include <climits>
#include <cstring>

#include "platform/path.h"

SearchDirList g_SearchDirs = {};

namespace {
FILE* OpenResolved(const char* name, const char* mode) {
  char path[PATH_MAX];
  if (!Path_Resolve(name, path, sizeof path) || path[0] == '\0') return nullptr;
  return std::fopen(path, mode);
}
}  // namespace

CAPI_RESULT FILE_ClearSearchDirs() {
  std::memset(&g_SearchDirs, 0, sizeof g_SearchDirs);
  return CAPI_RESULT_OK;
}

CAPI_RESULT FILE_AddSearchDir(const char* dir) {
  if (dir == nullptr || g_SearchDirs.count >= FILE_MAX_SEARCH_DIRS) return CAPI_RESULT_GENERAL;
  // Trimming stops at one character, so "/" survives, while "art//" shrinks from 5 to 3. The limit
  // applies after trimming: 255 characters fit, plus the terminator.
  size_t n = std::strlen(dir);
  while (n > 1 && (dir[n - 1] == '/' || dir[n - 1] == '\\')) n--;
  if (n == 0 || n >= FILE_SEARCH_DIR_CHARS) return CAPI_RESULT_GENERAL;
  char* entry = g_SearchDirs.entries[g_SearchDirs.count];
  std::memcpy(entry, dir, n);
  entry[n] = '\0';
  g_SearchDirs.count++;
  return CAPI_RESULT_OK;
}

// The first path that opens wins, so in a writing mode the search directories matter only when the
// plain name cannot be created. On failure *out is left untouched.
CAPI_RESULT FILE_OpenMode(const char* name, const char* mode, FILE** out) {
  if (name == nullptr || mode == nullptr || out == nullptr) return CAPI_RESULT_GENERAL;
  FILE* file = OpenResolved(name, mode);
  int count = g_SearchDirs.count;
  // The list is a writable global, so the count is capped again here to keep the loop inside
  // entries.
  if (count > FILE_MAX_SEARCH_DIRS) count = FILE_MAX_SEARCH_DIRS;
  for (int i = 0; file == nullptr && i < count; i++) {
    char joined[FILE_JOINED_PATH_CHARS];
    int n = std::snprintf(joined, sizeof joined, "%s\\%s", g_SearchDirs.entries[i], name);
    // A joined path that does not fit could open the wrong file: refuse it.
    if (n < 0 || n >= static_cast<int>(sizeof joined)) return CAPI_RESULT_GENERAL;
    file = OpenResolved(joined, mode);
  }
  if (file == nullptr) return CAPI_RESULT_GENERAL;
  *out = file;
  return CAPI_RESULT_OK;
}

CAPI_RESULT FILE_Open(const char* name, FILE** out) { return FILE_OpenMode(name, "rb", out); }

CAPI_RESULT FILE_OpenWrite(const char* name, FILE** out) { return FILE_OpenMode(name, "wb", out); }

CAPI_RESULT FILE_Close(FILE* file) {
  if (file == nullptr) return CAPI_RESULT_GENERAL;
  return std::fclose(file) == 0 ? CAPI_RESULT_OK : CAPI_RESULT_GENERAL;
}

CAPI_RESULT FILE_Read(FILE* file, size_t count, void* buffer) {
  // A short read counts as failure even at end of file; callers that accept a partial block use
  // FILE_ReadCount.
  return FILE_ReadCount(file, buffer, count) == count ? CAPI_RESULT_OK : CAPI_RESULT_GENERAL;
}

size_t FILE_ReadCount(FILE* file, void* buffer, size_t count) {
  if (file == nullptr || (buffer == nullptr && count > 0)) return 0;
  return std::fread(buffer, 1, count, file);
}

CAPI_RESULT FILE_Write(FILE* file, size_t count, const void* buffer) {
  if (file == nullptr || (buffer == nullptr && count > 0)) return CAPI_RESULT_GENERAL;
  return std::fwrite(buffer, 1, count, file) == count ? CAPI_RESULT_OK : CAPI_RESULT_GENERAL;
}

CAPI_RESULT FILE_Seek(FILE* file, int origin, long offset) {
  if (file == nullptr) return CAPI_RESULT_GENERAL;
  // The game's origins are the run-time's own values; anything else is passed on.
  return std::fseek(file, offset, origin) == 0 ? CAPI_RESULT_OK : CAPI_RESULT_GENERAL;
}

CAPI_RESULT FILE_Tell(FILE* file, long* out) {
  if (out == nullptr) return CAPI_RESULT_GENERAL;
  // A null file takes the same -1 path as a failing ftell.
  long position = file != nullptr ? std::ftell(file) : -1;
  *out = position;
  return position < 0 ? CAPI_RESULT_GENERAL : CAPI_RESULT_OK;
}

CAPI_RESULT FILE_Length(FILE* file, long* out) {
  if (file == nullptr || out == nullptr) return CAPI_RESULT_GENERAL;
  long start = std::ftell(file);
  if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) return CAPI_RESULT_GENERAL;
  long end = std::ftell(file);
  // The position is restored before end is checked, so a failed ftell still puts the stream back.
  bool back = std::fseek(file, start, SEEK_SET) == 0;
  if (end < 0 || !back) return CAPI_RESULT_GENERAL;
  *out = end;
  return CAPI_RESULT_OK;
}

// The buffer size is assumed, not passed: a smaller buffer could be overrun.
int FILE_GetCurrentDir(char* buffer) { return Path_GetCurrentDir(buffer, FILE_SEARCH_DIR_CHARS); }

int FILE_SetCurrentDir(const char* path) { return Path_SetCurrentDir(path); }

CAPI_RESULT FILE_GetCurrentDirStatus(char* buffer) {
  FILE_GetCurrentDir(buffer);
  return CAPI_RESULT_OK;
}

CAPI_RESULT FILE_SetCurrentDirStatus(const char* path) {
  FILE_SetCurrentDir(path);
  return CAPI_RESULT_OK;
}
