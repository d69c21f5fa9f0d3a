#include "platform/fs.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/path.h"

namespace {

// The kind of what stands at an already resolved name.
int KindOf(const char* resolved) {
  struct stat st;
  if (resolved[0] == '\0' || stat(resolved, &st) != 0) return FILE_KIND_NONE;
  return S_ISREG(st.st_mode) ? FILE_KIND_REGULAR : FILE_KIND_OTHER;
}

// Removes the temporary file, if there is one.
void RemoveTemp(FileTemp* t) {
  if (t->temp[0] == '\0') return;
  std::remove(t->temp);
  t->temp[0] = '\0';
}

// One target of FileTemp_PlaceAll and what was done to it.
struct Swap {
  FileTemp* file;
  char backup[FILE_PATH_CHARS + 16];
  bool hadOld;
  bool movedAside;
  bool placed;
};

// Moves the old targets back and takes away the new ones, last first.
void Swap_Undo(Swap* swaps, int n) {
  for (int i = n - 1; i >= 0; i--) {
    Swap& s = swaps[i];
    if (s.placed && !s.hadOld) std::remove(s.file->target);
    if (s.movedAside) std::rename(s.backup, s.file->target);
  }
}

// Notes what is at the target now and names its backup: false when the
// target is not a regular file or the backup's name does not fit.
bool Swap_Prepare(Swap* s, FileTemp* file) {
  s->file = file;
  int kind = KindOf(file->target);
  s->hadOld = kind != FILE_KIND_NONE;
  int len = std::snprintf(s->backup, sizeof s->backup, "%s.old", file->target);
  bool named = len >= 0 && static_cast<size_t>(len) < sizeof s->backup;
  return kind != FILE_KIND_OTHER && named;
}

}  // namespace

int File_Exists(const char* path) {
  if (path == nullptr) return 0;
  if (path[0] == '\0') return 1;
  return File_Kind(path) != FILE_KIND_NONE ? 1 : 0;
}

int File_Kind(const char* path) {
  char resolved[FILE_PATH_CHARS];
  if (Path_Resolve(path, resolved, sizeof resolved) == 0) return FILE_KIND_NONE;
  return KindOf(resolved);
}

int File_IsSame(FILE* open, const char* path) {
  char resolved[FILE_PATH_CHARS];
  if (open == nullptr || !Path_Resolve(path, resolved, sizeof resolved) || resolved[0] == '\0') return 0;
  struct stat a;
  struct stat b;
  if (fstat(fileno(open), &a) != 0 || stat(resolved, &b) != 0) return 0;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino ? 1 : 0;
}

int FileTemp_Open(FileTemp* t, const char* name) {
  t->file = nullptr;
  t->temp[0] = '\0';
  if (!Path_Resolve(name, t->target, sizeof t->target) || t->target[0] == '\0') return 0;
  int n = std::snprintf(t->temp, sizeof t->temp, "%s.tmp", t->target);
  if (n < 0 || static_cast<size_t>(n) >= sizeof t->temp) {
    t->temp[0] = '\0';
    return 0;
  }
  t->file = std::fopen(t->temp, "wb");
  if (t->file == nullptr) t->temp[0] = '\0';  // what stands there is not ours
  return t->file != nullptr ? 1 : 0;
}

int FileTemp_Finish(FileTemp* t) {
  if (t->file == nullptr) return 0;
  bool ok = std::fflush(t->file) == 0 && std::ferror(t->file) == 0;
  ok = std::fclose(t->file) == 0 && ok;
  t->file = nullptr;
  if (!ok) RemoveTemp(t);
  return ok ? 1 : 0;
}

int FileTemp_Place(FileTemp* t) {
  if (t->file != nullptr || t->temp[0] == '\0') return 0;
  if (std::rename(t->temp, t->target) != 0) {
    RemoveTemp(t);
    return 0;
  }
  t->temp[0] = '\0';
  return 1;
}

int FileTemp_Commit(FileTemp* t) { return FileTemp_Finish(t) && FileTemp_Place(t) ? 1 : 0; }

void FileTemp_Abandon(FileTemp* t) {
  if (t->file != nullptr) std::fclose(t->file);
  t->file = nullptr;
  RemoveTemp(t);
}

int FileTemp_PlaceAll(FileTemp* temps, int count) {
  Swap swaps[FILE_TEMP_GROUP_MAX] = {};
  int n = 0;
  bool ok = count >= 0 && count <= FILE_TEMP_GROUP_MAX;
  for (int i = 0; i < count && ok; i++) {
    if (temps[i].temp[0] == '\0') continue;
    if (!Swap_Prepare(&swaps[n++], &temps[i])) ok = false;
  }
  for (int i = 0; i < n && ok; i++) {
    Swap& s = swaps[i];
    if (s.hadOld) {
      s.movedAside = std::rename(s.file->target, s.backup) == 0;
      ok = s.movedAside;
    }
    if (ok) s.placed = ok = FileTemp_Place(s.file) == 1;
  }
  if (!ok) Swap_Undo(swaps, n);
  for (int i = 0; i < n; i++) {
    if (ok && swaps[i].movedAside) std::remove(swaps[i].backup);
  }
  for (int i = 0; i < count; i++) FileTemp_Abandon(&temps[i]);
  return ok ? 1 : 0;
}

int File_WriteWhole(const char* name, const void* data, size_t size) {
  if (data == nullptr && size > 0) return 0;
  FileTemp t;
  if (!FileTemp_Open(&t, name)) return 0;
  if (size > 0 && std::fwrite(data, 1, size, t.file) != size) {
    FileTemp_Abandon(&t);
    return 0;
  }
  return FileTemp_Commit(&t);
}
