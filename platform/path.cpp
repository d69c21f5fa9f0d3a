/*
 * Turns names with drive prefixes, backslashes and careless case into real paths, and changes or
 * makes folders through them. Path_Resolve builds its output from left to right and looks at the
 * disk after each component, so its answer depends on what exists at that moment and, for relative
 * names, on the current directory. The folder functions resolve first and hand the system only the
 * result. The run directory is the one state kept between calls.
 */
#include "platform/path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {
// Empty means not chosen yet; Path_GetRunDir then fills it.
char g_runDir[PATH_MAX] = "";

// lstat does not follow links, so a link whose target is gone still counts as existing and keeps
// its spelling.
bool Exists(const char* path) {
  struct stat st;
  return lstat(path, &st) == 0;
}

// Looks in folder (empty: the current directory) for an entry whose name
// matches component without regard to case; copies its real spelling.
bool FindCaseless(const char* folder, const char* component, char* found, size_t size) {
  DIR* dir = opendir(folder[0] != '\0' ? folder : ".");
  if (dir == nullptr) return false;
  bool ok = false;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, component) == 0 && std::strlen(entry->d_name) < size) {
      std::strcpy(found, entry->d_name);
      ok = true;
      break;
    }
  }
  closedir(dir);
  return ok;
}

// Counts the terminating zero too: with outSize 8 and *len 5, two more characters fit (5 + 2 + 1 =
// 8) and three do not. On failure out and *len stay as they were.
bool Append(char* out, size_t outSize, size_t* len, const char* text, size_t n) {
  if (*len + n + 1 > outSize) return false;
  std::memcpy(out + *len, text, n);
  *len += n;
  out[*len] = '\0';
  return true;
}

bool IsDrivePrefix(const char* s) {
  bool letter = (s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z');
  return letter && s[1] == ':' && (s[2] == '\\' || s[2] == '/' || s[2] == '\0');
}
}  // namespace

// Null or an empty dir clears the choice, so the next Path_GetRunDir takes the current directory
// again.
void Path_SetRunDir(const char* dir) {
  std::strncpy(g_runDir, dir != nullptr ? dir : "", sizeof g_runDir - 1);
  g_runDir[sizeof g_runDir - 1] = '\0';
}

const char* Path_GetRunDir() {
  // The first answer is kept, so a later Path_SetCurrentDir does not move the folder that drive
  // prefixes map to.
  if (g_runDir[0] == '\0' && getcwd(g_runDir, sizeof g_runDir) == nullptr) g_runDir[0] = '\0';
  return g_runDir;
}

// With run directory "/game" holding "Stats/Rom", "C:\Stats//rom" starts as "/game/", gains
// "Stats" as written, then "rom", which is not found and is respelled: "/game/Stats/Rom".
int Path_Resolve(const char* name, char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  out[0] = '\0';
  if (name == nullptr) return 0;
  size_t len = 0;
  const char* p = name;
  if (IsDrivePrefix(p)) {
    const char* run = Path_GetRunDir();
    if (!Append(out, outSize, &len, run, std::strlen(run))) return out[0] = '\0', 0;
    p += 2;
    if (len == 0 || out[len - 1] != '/') {
      if (!Append(out, outSize, &len, "/", 1)) return out[0] = '\0', 0;
    }
  } else if (*p == '/' || *p == '\\') {
    Append(out, outSize, &len, "/", 1);
  }
  // Walk the components, each checked against the folder built so far.
  while (*p != '\0') {
    while (*p == '/' || *p == '\\') p++;
    if (*p == '\0') break;
    const char* start = p;
    while (*p != '\0' && *p != '/' && *p != '\\') p++;
    size_t n = static_cast<size_t>(p - start);
    char component[NAME_MAX + 1];
    if (n > NAME_MAX) return out[0] = '\0', 0;
    std::memcpy(component, start, n);
    component[n] = '\0';
    if (len > 0 && out[len - 1] != '/') {
      if (!Append(out, outSize, &len, "/", 1)) return out[0] = '\0', 0;
    }
    // Remembers where the folder part ends, so a component that is not found can be taken back and
    // replaced by its real spelling.
    size_t folderLen = len;
    if (!Append(out, outSize, &len, component, n)) return out[0] = '\0', 0;
    bool special = std::strcmp(component, ".") == 0 || std::strcmp(component, "..") == 0;
    if (special || Exists(out)) continue;
    char folder[PATH_MAX];
    std::memcpy(folder, out, folderLen);
    folder[folderLen] = '\0';
    char found[NAME_MAX + 1];
    if (FindCaseless(folder, component, found, sizeof found)) {
      len = folderLen;
      out[len] = '\0';
      if (!Append(out, outSize, &len, found, std::strlen(found))) return out[0] = '\0', 0;
    }
  }
  return 1;
}

int Path_GetCurrentDir(char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return 0;
  if (getcwd(buffer, size) == nullptr) {
    buffer[0] = '\0';
    return 0;
  }
  return static_cast<int>(std::strlen(buffer));
}

int Path_SetCurrentDir(const char* path) {
  char resolved[PATH_MAX];
  if (!Path_Resolve(path, resolved, sizeof resolved) || resolved[0] == '\0') return 0;
  return chdir(resolved) == 0 ? 1 : 0;
}

int Path_MakeDirs(const char* name) {
  char path[PATH_MAX];
  if (!Path_Resolve(name, path, sizeof path) || path[0] == '\0') {
    errno = ENAMETOOLONG;
    return 0;
  }
  size_t n = std::strlen(path);
  // Each separator ends one folder of the chain; the end of the text the last.
  for (size_t i = 1; i <= n; i++) {
    if (path[i] != '/' && path[i] != '\0') continue;
    char saved = path[i];
    path[i] = '\0';
    // An existing folder gives EEXIST, and so does a plain file of that name; the stat after the
    // loop tells them apart for the last component.
    if (mkdir(path, 0777) != 0 && errno != EEXIST) return 0;
    path[i] = saved;
  }
  struct stat st;
  if (stat(path, &st) != 0) return 0;
  if (!S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    return 0;
  }
  return 1;
}

int Path_MakeParentDirs(const char* name) {
  char path[PATH_MAX];
  if (!Path_Resolve(name, path, sizeof path) || path[0] == '\0') return 0;
  char* slash = std::strrchr(path, '/');
  // No separator, or only the leading one, leaves no folder to make: "one.dat" and "/one.dat" both
  // answer 1.
  if (slash == nullptr || slash == path) return 1;
  *slash = '\0';
  return Path_MakeDirs(path);
}

int App_GetMediaDrive() { return 0; }

void Path_FormatDriveRoot(int drive, char* buffer) {
  if (buffer == nullptr) return;
  buffer[0] = static_cast<char>(64 + drive);
  buffer[1] = ':';
  buffer[2] = '\\';
  buffer[3] = '\0';
}
