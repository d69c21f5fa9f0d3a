// vrnl-datakit OUTDIR: writes the default data tree into OUTDIR.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "datakit/tune_writer.h"

namespace {

struct DatakitWriter {
  const char* what;  // what the writer leaves in OUTDIR, for the report line
  int (*write)(const char* outDir);
};

// Every writer of the kit, in the order they run; a new one is one line here.
const DatakitWriter kWriters[] = {
    {"tune.txt", Datakit_WriteTuning},
};

// Creates dir and any missing parents: 1, or 0 with errno set.
int Datakit_MakeDirs(const char* dir) {
  char path[4096];
  size_t length = strlen(dir);
  if (length == 0 || length >= sizeof(path)) {
    errno = ENAMETOOLONG;
    return 0;
  }
  memcpy(path, dir, length + 1);
  for (size_t i = 1; i <= length; ++i) {
    if (path[i] != '/' && path[i] != '\0') continue;
    char saved = path[i];
    path[i] = '\0';
    if (mkdir(path, 0777) != 0 && errno != EEXIST) return 0;
    path[i] = saved;
  }
  struct stat info;
  if (stat(dir, &info) != 0) return 0;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return 0;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    fprintf(stderr, "usage: vrnl-datakit OUTDIR\n");
    return 1;
  }
  const char* outDir = argv[1];
  if (!Datakit_MakeDirs(outDir)) {
    fprintf(stderr, "vrnl-datakit: cannot create %s: %s\n", outDir, strerror(errno));
    return 1;
  }
  const int count = (int)(sizeof(kWriters) / sizeof(kWriters[0]));
  for (int i = 0; i < count; ++i) {
    if (!kWriters[i].write(outDir)) {
      fprintf(stderr, "vrnl-datakit: failed to write %s into %s\n", kWriters[i].what, outDir);
      return 1;
    }
  }
  printf("vrnl-datakit: wrote");
  for (int i = 0; i < count; ++i) printf(" %s", kWriters[i].what);
  printf(" into %s\n", outDir);
  return 0;
}
