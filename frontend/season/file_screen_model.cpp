/*
 * Keeps the state of a file picker in one FileScreenModel record, which the functions below change
 * in place. A new folder, filter or typed pattern leads to FileScreen_Refresh, which rebuilds the
 * entry list from disk and clears the selection, so entry indices from before it no longer hold.
 * FileScreen_Accept decides what the edit line means; FileScreen_Activate enters folders itself
 * and passes files on to Accept. FileScreen_Init must run first, since the rest rely on terminated
 * strings and a valid entryCount.
 */
#include "frontend/season/file_screen_model.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/fs.h"
#include "platform/path.h"

namespace fs = std::filesystem;

namespace {
// Copies as much of text as fits.
void Copy(char* out, size_t size, const char* text) {
  // size must be at least 1, as one place is kept for the zero; a null text gives an empty string.
  size_t n = text != nullptr ? strnlen(text, size - 1) : 0;
  std::memmove(out, text, n);
  out[n] = '\0';
}

bool HasWildcard(const char* text) { return std::strpbrk(text, "*?") != nullptr; }

// One pattern (no ";") against the whole name.
bool MatchOne(const char* p, const char* pEnd, const char* s) {
  // The pattern ends at pEnd, not at a zero, so one piece of a ";" list is matched without copying
  // it.
  if (p == pEnd) return *s == '\0';
  if (*p == '*') {
    // The star takes nothing at first, then one character more each round. With "*.ssn" and
    // "a.b.ssn", the try at ".b.ssn" fails on the b and the one at ".ssn" succeeds. The terminator
    // is tried too, so a trailing star matches an empty rest.
    for (const char* t = s;; t++) {
      if (MatchOne(p + 1, pEnd, t)) return true;
      if (*t == '\0') return false;
    }
  }
  if (*s == '\0') return false;
  if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s)))
    return false;
  return MatchOne(p + 1, pEnd, s + 1);
}

// Folders first, ".." above them, then by name without regard to case.
bool EntryBefore(const FileScreenEntry& a, const FileScreenEntry& b) {
  if (a.isFolder != b.isFolder) return a.isFolder > b.isFolder;
  bool aUp = std::strcmp(a.name, "..") == 0, bUp = std::strcmp(b.name, "..") == 0;
  if (aUp != bUp) return aUp;
  int c = strcasecmp(a.name, b.name);
  // Names equal but for case still get a fixed order, whatever order the directory was read in.
  return c != 0 ? c < 0 : std::strcmp(a.name, b.name) < 0;
}

bool IsFolder(const char* path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// The folder as the screen holds it: resolved, absolute, no trailing "/".
bool Canonical(const char* folder, char* out, size_t size) {
  char resolved[FILE_SCREEN_PATH_CHARS];
  if (folder == nullptr || folder[0] == '\0') folder = ".";
  if (!Path_Resolve(folder, resolved, sizeof resolved) || !IsFolder(resolved)) return false;
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(resolved, ec), ec);
  if (ec) return false;
  std::string text = full.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  // A path that does not fit is refused, since a cut one would name another folder.
  if (text.size() + 1 > size) return false;
  Copy(out, size, text.c_str());
  return true;
}

// The edit line's name as a full path: absolute names (and drive
// prefixes) stand alone, others are taken below the folder.
bool FullName(const FileScreenModel* m, const char* name, char* out, size_t size) {
  char joined[FILE_SCREEN_PATH_CHARS * 2];
  // With the folder "/data", "sub/a.txt" becomes "/data/sub/a.txt", while "/tmp/a.txt" and
  // "C:\a.txt" go to Path_Resolve as typed.
  bool absolute = name[0] == '/' || name[0] == '\\' || (std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':');
  if (absolute) Copy(joined, sizeof joined, name);
  else std::snprintf(joined, sizeof joined, "%s/%s", m->folder, name);
  return Path_Resolve(joined, out, size) == 1 && out[0] != '\0';
}

void SetNotice(FileScreenModel* m, const char* format, const char* name) {
  std::snprintf(m->notice, sizeof m->notice, format, name);
}
}  // namespace

int FileScreen_MatchPattern(const char* patterns, const char* name) {
  if (patterns == nullptr || name == nullptr) return 0;
  const char* p = patterns;
  for (;;) {
    const char* end = std::strchr(p, ';');
    if (end == nullptr) end = p + std::strlen(p);
    // Empty pieces, as in "*.a;;*.b", are skipped, and an empty list matches nothing.
    if (end > p && MatchOne(p, end, name)) return 1;
    if (*end == '\0') return 0;
    p = end + 1;
  }
}

void FileScreen_Init(FileScreenModel* m, int kind, const char* title, const FileScreenFilter* filters, int filterCount,
                     const char* folder, const char* fileName, int mustExist) {
  std::memset(m, 0, sizeof *m);
  m->kind = kind == FILE_SCREEN_SAVE ? FILE_SCREEN_SAVE : FILE_SCREEN_OPEN;
  m->mustExist = mustExist != 0 ? 1 : 0;
  Copy(m->title, sizeof m->title, title);
  m->filterCount = std::clamp(filterCount, 0, static_cast<int>(FILE_SCREEN_FILTERS_MAX));
  for (int i = 0; i < m->filterCount; i++) m->filters[i] = filters[i];
  m->filter = m->filterCount > 0 ? 0 : -1;
  Copy(m->pattern, sizeof m->pattern, m->filterCount > 0 ? m->filters[0].pattern : "*");
  m->selected = -1;
  m->answer = FILE_SCREEN_PENDING;
  FileScreen_SetName(m, fileName);
  // This must come before the folder is set, because that lists the files by m->pattern.
  if (HasWildcard(m->name)) {
    Copy(m->pattern, sizeof m->pattern, m->name);
    m->filter = -1;
  }
  // When neither folder can be used, the screen stands at "/" with an empty list, as nothing is
  // refreshed here.
  if (!FileScreen_SetFolder(m, folder) && !FileScreen_SetFolder(m, ".")) Copy(m->folder, sizeof m->folder, "/");
}

int FileScreen_SetFolder(FileScreenModel* m, const char* folder) {
  char canonical[FILE_SCREEN_PATH_CHARS];
  // Resolving into a local buffer keeps the old folder and list intact on failure.
  if (!Canonical(folder, canonical, sizeof canonical)) return 0;
  Copy(m->folder, sizeof m->folder, canonical);
  FileScreen_Refresh(m);
  return 1;
}

void FileScreen_Refresh(FileScreenModel* m) {
  m->entryCount = 0;
  m->selected = -1;
  if (std::strcmp(m->folder, "/") != 0) {
    Copy(m->entries[0].name, sizeof m->entries[0].name, "..");
    m->entries[0].isFolder = 1;
    m->entryCount = 1;
  }
  std::error_code ec;
  // The error_code forms do not throw for an unreadable folder: the loop ends and the list keeps
  // what it has so far.
  for (fs::directory_iterator it(m->folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (m->entryCount >= FILE_SCREEN_ENTRIES_MAX) break;
    std::string name = it->path().filename().string();
    // Names starting with a dot are left out, and so are names too long for an entry, which would
    // be cut and no longer open the file.
    if (name.empty() || name[0] == '.' || name.size() >= sizeof m->entries[0].name) continue;
    std::error_code kindError;
    bool folder = it->is_directory(kindError);
    if (!folder && !FileScreen_MatchPattern(m->pattern, name.c_str())) continue;
    FileScreenEntry& e = m->entries[m->entryCount++];
    Copy(e.name, sizeof e.name, name.c_str());
    e.isFolder = folder ? 1 : 0;
  }
  std::sort(m->entries, m->entries + m->entryCount, EntryBefore);
}

void FileScreen_SetFilter(FileScreenModel* m, int index) {
  if (index < 0 || index >= m->filterCount) return;
  m->filter = index;
  Copy(m->pattern, sizeof m->pattern, m->filters[index].pattern);
  // A pattern left in the edit line would replace the chosen filter at the next OK.
  if (HasWildcard(m->name)) m->name[0] = '\0';
  FileScreen_Refresh(m);
}

void FileScreen_Select(FileScreenModel* m, int index) {
  if (index < -1 || index >= m->entryCount) return;
  m->selected = index;
  // A folder leaves the edit line alone, so a typed name survives moving over folders.
  if (index >= 0 && !m->entries[index].isFolder) FileScreen_SetName(m, m->entries[index].name);
}

void FileScreen_MoveSelection(FileScreenModel* m, int delta) {
  if (m->entryCount == 0 || delta == 0) return;
  // With no selection, the start lies just outside the list: among 10 entries, +1 gives 0 and -1
  // gives 9, while +14 gives 13, held to 9.
  int from = m->selected >= 0 ? m->selected : delta > 0 ? -1 : m->entryCount;
  FileScreen_Select(m, std::clamp(from + delta, 0, m->entryCount - 1));
}

// name must not point into m->name, which is emptied before it is read.
void FileScreen_SetName(FileScreenModel* m, const char* name) {
  m->name[0] = '\0';
  FileScreen_TypeText(m, name);
}

void FileScreen_TypeText(FileScreenModel* m, const char* utf8) {
  if (utf8 == nullptr) return;
  size_t len = std::strlen(m->name);
  for (const char* c = utf8; *c != '\0' && len + 1 < sizeof m->name; c++) {
    // Control characters are dropped; the unsigned cast lets UTF-8 bytes from 0x80 up through.
    if (static_cast<unsigned char>(*c) < 0x20) continue;
    m->name[len++] = *c;
  }
  m->name[len] = '\0';
}

void FileScreen_Backspace(FileScreenModel* m) {
  size_t len = std::strlen(m->name);
  // A whole UTF-8 character goes: its continuation bytes, then its lead.
  while (len > 0 && (static_cast<unsigned char>(m->name[len - 1]) & 0xC0) == 0x80) len--;
  if (len > 0) len--;
  m->name[len] = '\0';
}

int FileScreen_Accept(FileScreenModel* m) {
  m->notice[0] = '\0';
  if (m->name[0] == '\0') {
    // Activate calls back here only for files, so a folder cannot make the two call each other
    // endlessly.
    if (m->selected >= 0 && m->entries[m->selected].isFolder) return FileScreen_Activate(m, m->selected);
    Copy(m->notice, sizeof m->notice, "Type a file name or pick one from the list.");
    return m->answer;
  }
  if (HasWildcard(m->name)) {
    Copy(m->pattern, sizeof m->pattern, m->name);
    m->filter = -1;
    FileScreen_Refresh(m);
    return m->answer;
  }
  char full[FILE_SCREEN_PATH_CHARS];
  if (!FullName(m, m->name, full, sizeof full)) {
    SetNotice(m, "The name '%s' is too long.", m->name);
    return m->answer;
  }
  // This comes before the mustExist test, so a folder's name enters it even when saving.
  if (IsFolder(full)) {
    if (FileScreen_SetFolder(m, full)) m->name[0] = '\0';
    return m->answer;
  }
  if (m->mustExist && File_Kind(full) == FILE_KIND_NONE) {
    SetNotice(m, "There is no file '%s' here.", m->name);
    return m->answer;
  }
  // Only the last component may be new: saving "new/a.txt" is refused until "new" exists.
  std::string parent = fs::path(full).parent_path().string();
  if (!parent.empty() && !IsFolder(parent.c_str())) {
    SetNotice(m, "The folder of '%s' is not there.", m->name);
    return m->answer;
  }
  Copy(m->chosen, sizeof m->chosen, full);
  m->answer = FILE_SCREEN_ANSWER_OK;
  return m->answer;
}

int FileScreen_Activate(FileScreenModel* m, int index) {
  if (index < 0 || index >= m->entryCount) return m->answer;
  const FileScreenEntry& e = m->entries[index];
  if (!e.isFolder) {
    FileScreen_Select(m, index);
    return FileScreen_Accept(m);
  }
  char next[FILE_SCREEN_PATH_CHARS * 2];
  if (std::strcmp(e.name, "..") == 0) {
    std::string up = fs::path(m->folder).parent_path().string();
    std::snprintf(next, sizeof next, "%s", up.empty() ? "/" : up.c_str());
  } else {
    // The root adds no text of its own, giving "/x" and not "//x". The path is built before
    // SetFolder, which overwrites the entries e refers to.
    std::snprintf(next, sizeof next, "%s/%s", std::strcmp(m->folder, "/") == 0 ? "" : m->folder, e.name);
  }
  // A wildcard stays in the edit line, as it may be the pattern still in force.
  if (FileScreen_SetFolder(m, next) && !HasWildcard(m->name)) m->name[0] = '\0';
  return m->answer;
}

void FileScreen_Cancel(FileScreenModel* m) {
  m->chosen[0] = '\0';
  m->answer = FILE_SCREEN_ANSWER_CANCEL;
}
