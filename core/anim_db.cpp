// The animation database: reads "RawAnimDB.vr", creates the animations it
// names and hands out their handles.
#include "core/anim_db.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/file.h"
#include "core/load_error.h"

AnimationDatabase g_AnimDB;
AnimList g_AnimList;

namespace {

const char kListFileName[] = "RawAnimDB.vr";
// The list is read whole into a buffer this much larger than the file, so
// the text always ends in zeros.
const size_t kListSlack = 32;

int IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Copies a token of length len into a field of ANIM_DB_NAME_CHARS: 0 when
// it does not fit with its terminator.
int CopyName(char* field, const char* token, size_t len) {
  if (len >= ANIM_DB_NAME_CHARS) return 0;
  std::memcpy(field, token, len);
  field[len] = '\0';
  return 1;
}

// A whole token as a decimal 32-bit integer: 1, or 0 when it is not one.
int ParseKey(const char* token, size_t len, int32_t* out) {
  char text[24];
  if (len == 0 || len >= sizeof text) return 0;
  std::memcpy(text, token, len);
  text[len] = '\0';
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (errno != 0 || end != text + len || value < INT32_MIN || value > INT32_MAX) return 0;
  *out = static_cast<int32_t>(value);
  return 1;
}

int IsBlank(const char* text, size_t len) {
  for (size_t i = 0; i < len; ++i) {
    if (!IsSeparator(text[i])) return 0;
  }
  return 1;
}

// folder + "/" + name, or name alone for no folder: 1, or 0 when too long.
int JoinPath(char* out, size_t size, const char* folder, const char* name) {
  int written = (folder == nullptr || folder[0] == '\0')
                    ? std::snprintf(out, size, "%s", name)
                    : std::snprintf(out, size, "%s/%s", folder, name);
  return written >= 0 && static_cast<size_t>(written) < size;
}

// The whole file into a new zero-padded block: 0 and *text, *length, or 7.
CAPI_RESULT ReadWhole(const char* path, char** text, size_t* length) {
  FILE* file = nullptr;
  if (FILE_Open(path, &file) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  long fileLength = -1;
  void* block = nullptr;
  if (FILE_Length(file, &fileLength) != CAPI_RESULT_OK || fileLength < 0 ||
      Mem_Alloc(static_cast<size_t>(fileLength) + kListSlack, &block) != CAPI_RESULT_OK) {
    FILE_Close(file);
    return CAPI_RESULT_GENERAL;
  }
  char* buffer = static_cast<char*>(block);
  std::memset(buffer, 0, static_cast<size_t>(fileLength) + kListSlack);
  CAPI_RESULT status = FILE_Read(file, static_cast<size_t>(fileLength), buffer);
  if (FILE_Close(file) != CAPI_RESULT_OK) status = CAPI_RESULT_GENERAL;
  if (status != CAPI_RESULT_OK) {
    Mem_Free(buffer);
    return CAPI_RESULT_GENERAL;
  }
  *text = buffer;
  *length = static_cast<size_t>(fileLength);
  return CAPI_RESULT_OK;
}

// The line of the first byte other than a blank or a line end in text from
// pos to length, pos being the start of line lineNumber + 1; 0 when there is
// none.
int TailProblemLine(const char* text, size_t pos, size_t length, int lineNumber) {
  int line = lineNumber + 1;
  for (size_t i = pos; i < length; ++i) {
    char c = text[i];
    if (c == '\n' || (c == '\r' && (i + 1 >= length || text[i + 1] != '\n'))) {
      ++line;
    } else if (c != '\r' && c != ' ' && c != '\t') {
      return line;
    }
  }
  return 0;
}

// The line after the end marker that refused the last list parsed, 0 none.
int s_TailLine = 0;

}  // namespace

int AnimList_ParseLine(const char* line, AnimListEntry* entry) {
  if (entry == nullptr) return 0;
  std::memset(entry, 0, sizeof *entry);
  entry->startKey = -1;
  entry->endKey = -1;
  if (line == nullptr) return 0;

  const char* token[4];
  size_t length[4];
  int count = 0;
  const char* p = line;
  while (count < 4) {
    while (*p != '\0' && IsSeparator(*p)) ++p;
    if (*p == '\0') break;
    token[count] = p;
    while (*p != '\0' && !IsSeparator(*p)) ++p;
    length[count] = static_cast<size_t>(p - token[count]);
    ++count;
  }

  int ok = count >= 2 && CopyName(entry->name, token[0], length[0]) &&
           CopyName(entry->fileName, token[1], length[1]);
  if (ok && count >= 3) ok = ParseKey(token[2], length[2], &entry->startKey);
  if (ok && count >= 4) ok = ParseKey(token[3], length[3], &entry->endKey);
  if (!ok) {
    std::memset(entry, 0, sizeof *entry);
    entry->startKey = -1;
    entry->endKey = -1;
  }
  return ok;
}

CAPI_RESULT AnimList_Parse(const char* text, size_t length, AnimList* list) {
  s_TailLine = 0;
  if (list == nullptr) return CAPI_RESULT_GENERAL;
  list->count = 0;
  if (text == nullptr) return CAPI_RESULT_GENERAL;
  // The text ends at its first zero byte, as a zero-terminated buffer would;
  // after the end marker every byte counts, a zero byte too.
  const size_t wholeLength = length;
  const void* nul = std::memchr(text, '\0', length);
  if (nul != nullptr) length = static_cast<size_t>(static_cast<const char*>(nul) - text);

  size_t pos = 0;
  int lineNumber = 0;
  while (pos < length && list->count < ANIM_DB_MAX_ENTRIES) {
    ++lineNumber;
    const char* start = text + pos;
    const void* cr = std::memchr(start, '\r', length - pos);
    size_t lineLength = cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - start)
                                      : length - pos;
    pos += lineLength;
    if (pos < length && text[pos] == '\r') ++pos;
    if (pos < length && text[pos] == '\n') ++pos;

    if (lineLength == 0 || start[0] == '#' || IsBlank(start, lineLength)) continue;
    if (start[0] == '*') {
      s_TailLine = TailProblemLine(text, pos, wholeLength, lineNumber);
      if (s_TailLine == 0) break;
      list->count = 0;
      return CAPI_RESULT_GENERAL;
    }
    char line[ANIM_LIST_LINE_CHARS + 1];
    if (lineLength > ANIM_LIST_LINE_CHARS) {
      list->count = 0;
      return CAPI_RESULT_GENERAL;
    }
    std::memcpy(line, start, lineLength);
    line[lineLength] = '\0';
    if (!AnimList_ParseLine(line, &list->entries[list->count])) {
      list->count = 0;
      return CAPI_RESULT_GENERAL;
    }
    list->count++;
  }
  return CAPI_RESULT_OK;
}

int AnimDB_NormaliseModeForName(const char* name) {
  if (name == nullptr) return -1;
  if (std::strncmp(name, "PBTMND", 6) == 0 || std::strncmp(name, "PDSGST", 6) == 0) return 0;
  if (std::strncmp(name, "BSTPUP", 6) == 0) return 1;
  return -1;
}

CAPI_RESULT AnimDB_Load(const char* where) {
  AnimDB_Free();
  char path[FILE_JOINED_PATH_CHARS];
  char folderText[FILE_JOINED_PATH_CHARS];
  const char* folder = where;
  size_t whereLength = where != nullptr ? std::strlen(where) : 0;
  if (whereLength >= 3 && std::strcmp(where + whereLength - 3, ".vr") == 0) {
    // A list file named directly: the keyframe files lie beside it.
    if (whereLength >= sizeof path) return CAPI_RESULT_GENERAL;
    std::memcpy(path, where, whereLength + 1);
    std::memcpy(folderText, where, whereLength + 1);
    char* slash = std::strrchr(folderText, '/');
    if (slash != nullptr) {
      *slash = '\0';
    } else {
      folderText[0] = '\0';
    }
    folder = folderText;
  } else if (!JoinPath(path, sizeof path, folder, kListFileName)) {
    return CAPI_RESULT_GENERAL;
  }
  char* text = nullptr;
  size_t length = 0;
  if (ReadWhole(path, &text, &length) != CAPI_RESULT_OK) {
    LoadError_Set(path, "the animation list is missing or cannot be read");
    return CAPI_RESULT_GENERAL;
  }
  CAPI_RESULT status = AnimList_Parse(text, length, &g_AnimList);
  Mem_Free(text);
  if (status != CAPI_RESULT_OK && s_TailLine != 0) {
    LoadError_Set(path, "line %d: text after the end of the table", s_TailLine);
    return status;
  }
  if (status != CAPI_RESULT_OK) {
    LoadError_Set(path, "the animation list is malformed (a line too long, a name too long or without its file, or "
                        "a key that is not a number)");
    return status;
  }
  if (g_AnimList.count == 0) {
    LoadError_Set(path, "the animation list names no animation");
    return CAPI_RESULT_GENERAL;
  }

  for (int32_t i = 0; i < g_AnimList.count; ++i) {
    AnimListEntry* entry = &g_AnimList.entries[i];
    uint32_t handle = 0;
    if (JoinPath(path, sizeof path, folder, entry->fileName) &&
        ANIM_Create(path, &entry->animation, entry->startKey, entry->endKey) == 0) {
      int mode = AnimDB_NormaliseModeForName(entry->name);
      if (mode >= 0) ANIM_NormaliseRoot(entry->animation, mode);
      handle = ANIM_RegisterHandle(entry->animation);
    }
    if (handle == 0) {
      LoadError_Set(path, "the keyframe file of animation %s is missing, empty or damaged", entry->name);
      AnimDB_Free();
      return CAPI_RESULT_GENERAL;
    }
    g_AnimDB.entries[i].handle = handle;
    std::memcpy(g_AnimDB.entries[i].name, entry->name, sizeof entry->name);
    g_AnimDB.count = i + 1;
  }
  return CAPI_RESULT_OK;
}

void AnimDB_Free() {
  for (int32_t i = 0; i < g_AnimList.count && i < ANIM_DB_MAX_ENTRIES; ++i) {
    ANIM_Free(g_AnimList.entries[i].animation);  // releases its handle too
    g_AnimList.entries[i].animation = nullptr;
  }
  std::memset(&g_AnimList, 0, sizeof g_AnimList);
  std::memset(&g_AnimDB, 0, sizeof g_AnimDB);
}

int AnimDB_Find(const char* name) {
  if (name == nullptr) return -1;
  for (int32_t i = 0; i < g_AnimDB.count; ++i) {
    if (std::strcmp(g_AnimDB.entries[i].name, name) == 0) return i;
  }
  return -1;
}
