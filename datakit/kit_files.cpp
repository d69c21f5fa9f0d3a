/*
 * Joins paths below the output folder and makes folders or empty files, answering 1 or 0.
 */
#include "datakit/kit_files.h"

#include "platform/fs.h"
#include "platform/path.h"

#include <cstdio>
#include <cstring>

int KitFiles_JoinPath(char* out, size_t size, const char* outDir, const char* relative) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (outDir == nullptr || outDir[0] == '\0' || relative == nullptr) return 0;
  int n = snprintf(out, size, "%s/%s", outDir, relative);
  // snprintf's count leaves out the terminator, so n equal to size is already too long.
  if (n < 0 || (size_t)n >= size) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

int KitFiles_MakeFolders(const char* outDir, const char* relative) {
  char path[KIT_PATH_CHARS];
  if (!KitFiles_JoinPath(path, sizeof(path), outDir, relative)) return 0;
  return Path_MakeDirs(path);
}

int KitFiles_EnsureEmptyFile(const char* path) {
  if (path == nullptr) return 0;
  int kind = File_Kind(path);
  // An existing regular file keeps its contents; anything else at the path is a failure.
  if (kind != FILE_KIND_NONE) return kind == FILE_KIND_REGULAR ? 1 : 0;
  return File_WriteWhole(path, nullptr, 0);
}
