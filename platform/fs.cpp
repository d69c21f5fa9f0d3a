#include "platform/fs.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

// Keeps the old target at its backup name as a second name of the same file,
// so the target never goes missing; a stale backup file is replaced.
bool Swap_KeepOld(Swap* s) {
  if (link(s->file->target, s->backup) == 0) return true;
  if (KindOf(s->backup) != FILE_KIND_REGULAR || std::remove(s->backup) != 0) return false;
  return link(s->file->target, s->backup) == 0;
}

// The journal of a group: in the folder of its first target, the pairs of
// temporary and target names, each name ending in a zero byte. While it
// stands the group is decided: FileTemp_Recover finishes it.
bool Journal_Name(const char* target, char* out, size_t size) {
  const char* slash = std::strrchr(target, '/');
  int folder = slash == nullptr ? 0 : static_cast<int>(slash - target + 1);
  int n = std::snprintf(out, size, "%.*s%s", folder, target, FILE_TEMP_JOURNAL);
  return n >= 0 && static_cast<size_t>(n) < size;
}

bool Journal_Write(const char* journal, Swap* swaps, int n) {
  std::string text;
  for (int i = 0; i < n; i++) {
    text.append(swaps[i].file->temp).push_back('\0');
    text.append(swaps[i].file->target).push_back('\0');
  }
  return File_WriteWhole(journal, text.data(), text.size()) == 1;
}

// The journal's pairs of temporary and target names, in order; false when
// it cannot be read whole, is not a regular file or is too large to be one
// the writer made.
bool Journal_Read(const char* journal, std::vector<std::string>* names) {
  if (KindOf(journal) != FILE_KIND_REGULAR) return false;
  FILE* f = std::fopen(journal, "rb");
  if (f == nullptr) return false;
  std::string text;
  char chunk[4096];
  size_t got;
  while (text.size() <= FILE_TEMP_JOURNAL_MAX_BYTES && (got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    text.append(chunk, got);
  bool ok = std::ferror(f) == 0 && text.size() <= FILE_TEMP_JOURNAL_MAX_BYTES;
  std::fclose(f);
  size_t at = 0;
  while (ok && at < text.size()) {
    names->push_back(text.c_str() + at);
    at += names->back().size() + 1;
  }
  // A pair cut short names nothing to place.
  if (names->size() % 2 != 0) names->pop_back();
  return ok;
}

// True when the two folders are one folder on disk.
bool SameFolder(const char* a, const char* b) {
  struct stat sa;
  struct stat sb;
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0 || !S_ISDIR(sa.st_mode)) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// True when the pair is one the folder's writer could have journaled: the
// target a listed name directly in the folder, the temporary its ".tmp".
bool Journal_PairAllowed(const char* folder, const std::string& temp, const std::string& target,
                         const char* const* names, int count) {
  if (target.empty() || temp != target + ".tmp") return false;
  size_t slash = target.rfind('/');
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string parent = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  bool listed = false;
  for (int i = 0; i < count && !listed; i++) listed = names[i] != nullptr && strcasecmp(base.c_str(), names[i]) == 0;
  return listed && SameFolder(parent.c_str(), folder);
}

// Places every temporary file the pairs name that still stands, removes the
// backups and then the journal.
int Journal_Replay(const char* journal, const std::vector<std::string>& pairs) {
  bool ok = true;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const std::string& temp = pairs[i];
    const std::string& target = pairs[i + 1];
    if (KindOf(temp.c_str()) == FILE_KIND_REGULAR && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (ok) std::remove((target + ".old").c_str());
  }
  if (ok) std::remove(journal);
  return ok ? FILE_RECOVER_DONE : FILE_RECOVER_FAILED;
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

int File_IsFolder(const char* path) {
  char resolved[FILE_PATH_CHARS];
  if (Path_Resolve(path, resolved, sizeof resolved) == 0) return 0;
  struct stat st;
  return stat(resolved, &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

long long File_ModifiedSeconds(const char* path) {
  char resolved[FILE_PATH_CHARS];
  if (Path_Resolve(path, resolved, sizeof resolved) == 0) return -1;
  struct stat st;
  return stat(resolved, &st) == 0 ? static_cast<long long>(st.st_mtime) : -1;
}

int File_IsSame(FILE* open, const char* path) {
  char resolved[FILE_PATH_CHARS];
  if (open == nullptr || !Path_Resolve(path, resolved, sizeof resolved) || resolved[0] == '\0') return 0;
  struct stat a;
  struct stat b;
  if (fstat(fileno(open), &a) != 0 || stat(resolved, &b) != 0) return 0;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino ? 1 : 0;
}

int File_IsRegularOpen(FILE* open) {
  struct stat st;
  if (open == nullptr || fstat(fileno(open), &st) != 0) return 0;
  return S_ISREG(st.st_mode) ? 1 : 0;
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
  char journal[FILE_PATH_CHARS + 32];
  int n = 0;
  bool ok = count >= 0 && count <= FILE_TEMP_GROUP_MAX;
  for (int i = 0; i < count && ok; i++) {
    if (temps[i].temp[0] == '\0') continue;
    if (!Swap_Prepare(&swaps[n++], &temps[i])) ok = false;
  }
  // Once the journal stands the group is decided: a process killed from
  // here on leaves the rest of the renames to FileTemp_Recover.
  bool journaled = false;
  if (ok && n > 0) {
    ok = Journal_Name(swaps[0].file->target, journal, sizeof journal) && Journal_Write(journal, swaps, n);
    journaled = ok;
  }
  for (int i = 0; i < n && ok; i++) {
    Swap& s = swaps[i];
    if (s.hadOld) {
      s.movedAside = Swap_KeepOld(&s);
      ok = s.movedAside;
    }
    // A rename replaces the target in one step: it is never missing.
    if (ok) {
      s.placed = ok = std::rename(s.file->temp, s.file->target) == 0;
      if (ok) s.file->temp[0] = '\0';
    }
  }
  if (!ok) {
    if (journaled) std::remove(journal);
    Swap_Undo(swaps, n);
  }
  if (ok && journaled) std::remove(journal);
  for (int i = 0; i < n; i++) {
    if (swaps[i].movedAside && (ok || !swaps[i].placed)) std::remove(swaps[i].backup);
  }
  for (int i = 0; i < count; i++) FileTemp_Abandon(&temps[i]);
  return ok ? 1 : 0;
}

int FileTemp_Recover(const char* folder, const char* const* names, int count) {
  char resolved[FILE_PATH_CHARS];
  char journal[FILE_PATH_CHARS + 32];
  if (folder == nullptr || !Path_Resolve(folder, resolved, sizeof resolved) || resolved[0] == '\0')
    return FILE_RECOVER_FAILED;
  int n = std::snprintf(journal, sizeof journal, "%s/%s", resolved, FILE_TEMP_JOURNAL);
  if (n < 0 || static_cast<size_t>(n) >= sizeof journal) return FILE_RECOVER_FAILED;
  if (KindOf(journal) == FILE_KIND_NONE) return FILE_RECOVER_DONE;
  std::vector<std::string> pairs;
  if (!Journal_Read(journal, &pairs)) return FILE_RECOVER_REFUSED;
  // Every pair is checked before any is acted on: a journal is honoured
  // whole or not at all.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (!Journal_PairAllowed(resolved, pairs[i], pairs[i + 1], names, count)) return FILE_RECOVER_REFUSED;
  return Journal_Replay(journal, pairs);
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

int File_ListMatching(const char* folder, const char* pattern, FileNameList* out) {
  out->count = 0;
  if (folder == nullptr || pattern == nullptr) return -1;
  char resolved[FILE_PATH_CHARS];
  if (folder[0] == '\0') {
    strcpy(resolved, ".");
  } else if (!Path_Resolve(folder, resolved, sizeof(resolved))) {
    return -1;
  }
  DIR* dir = opendir(resolved);
  if (dir == nullptr) return -1;
  std::vector<std::string> names;
  while (struct dirent* e = readdir(dir)) {
    if (strlen(e->d_name) >= FILE_LIST_NAME_CHARS) continue;
    if (fnmatch(pattern, e->d_name, FNM_PERIOD) == 0) names.push_back(e->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (out->count == FILE_LIST_MAX) break;
    strcpy(out->names[out->count++], name.c_str());
  }
  return out->count;
}
