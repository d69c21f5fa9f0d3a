#include "datakit/kit_files.h"

#include "platform/path.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int KitFiles_JoinPath(char* out, size_t size, const char* outDir, const char* relative) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (outDir == nullptr || outDir[0] == '\0' || relative == nullptr) return 0;
  int n = snprintf(out, size, "%s/%s", outDir, relative);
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

int KitFiles_WriteWhole(const char* path, const void* data, size_t size) {
  if (path == nullptr || (data == nullptr && size > 0)) return 0;
  char tempPath[KIT_PATH_CHARS];
  int n = snprintf(tempPath, sizeof(tempPath), "%s.tmp", path);
  if (n < 0 || (size_t)n >= sizeof(tempPath)) return 0;
  FILE* file = fopen(tempPath, "wb");
  if (file == nullptr) return 0;
  int ok = size == 0 || fwrite(data, 1, size, file) == size;
  if (fflush(file) != 0 || ferror(file)) ok = 0;
  if (fclose(file) != 0) ok = 0;
  if (ok && rename(tempPath, path) != 0) ok = 0;
  if (!ok) remove(tempPath);
  return ok;
}

int KitFiles_EnsureEmptyFile(const char* path) {
  if (path == nullptr) return 0;
  struct stat info;
  if (stat(path, &info) == 0) return S_ISREG(info.st_mode) ? 1 : 0;
  return KitFiles_WriteWhole(path, nullptr, 0);
}
