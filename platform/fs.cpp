#include "platform/fs.h"

#include <sys/stat.h>

#include "platform/path.h"

int File_Exists(const char* path) {
  if (path == nullptr) return 0;
  if (path[0] == '\0') return 1;
  char resolved[1024];
  if (Path_Resolve(path, resolved, sizeof resolved) == 0) return 0;
  struct stat st;
  return stat(resolved, &st) == 0 ? 1 : 0;
}
