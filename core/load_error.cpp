#include "core/load_error.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
char s_Text[LOAD_ERROR_CHARS];
char s_Folder[256];

// The length of the UTF-8 sequence starting at p (1 to 4), or 0 when the
// bytes there are not one.
size_t Utf8Length(const unsigned char* p) {
  const unsigned char b = p[0];
  size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  for (size_t i = 1; i < n; i++)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return n;
}
}  // namespace

void LoadError_EscapeLine(const char* in, char* out, size_t size) {
  if (out == nullptr || size == 0) return;
  out[0] = '\0';
  if (in == nullptr) return;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(in);
  size_t used = 0;
  const size_t room = size > 4 ? size - 4 : 0;  // kept for "..." and the zero
  while (*p != '\0') {
    char piece[8];
    size_t n = 1;
    if (*p < 0x20 || *p == 0x7F) {
      std::snprintf(piece, sizeof piece, "\\x%02X", *p);
    } else if (*p < 0x80) {
      piece[0] = static_cast<char>(*p);
      piece[1] = '\0';
    } else if ((n = Utf8Length(p)) > 0) {
      std::memcpy(piece, p, n);
      piece[n] = '\0';
    } else {
      n = 1;
      std::snprintf(piece, sizeof piece, "\\x%02X", *p);
    }
    const size_t length = std::strlen(piece);
    if (used + length > room) {
      std::snprintf(out + used, size - used, "%s", size >= 4 ? "..." : "");
      return;
    }
    std::memcpy(out + used, piece, length + 1);
    used += length;
    p += n;
  }
}

void LoadError_Clear() { s_Text[0] = '\0'; }

void LoadError_SetFolder(const char* folder) {
  std::snprintf(s_Folder, sizeof s_Folder, "%s", folder != nullptr ? folder : "");
}

namespace {
// The file's name as the user would write it: one "/" between folders, for
// the game's own spellings ("Stats//Rom//Sched162.vr", "STATS\\Names.txt").
void PlainName(const char* file, char* out, size_t size) {
  size_t used = 0;
  for (const char* p = file; *p != '\0' && used + 1 < size; ++p) {
    const bool separator = *p == '/' || *p == '\\';
    if (separator && used > 0 && out[used - 1] == '/') continue;
    out[used++] = separator ? '/' : *p;
  }
  out[used] = '\0';
}
}  // namespace

void LoadError_Set(const char* file, const char* format, ...) {
  char reason[LOAD_ERROR_CHARS / 2];
  va_list args;
  va_start(args, format);
  std::vsnprintf(reason, sizeof reason, format, args);
  va_end(args);
  char line[LOAD_ERROR_CHARS + 16];
  char name[256];
  char located[512];
  if (file != nullptr && file[0] != '\0' && file[0] != '/' && s_Folder[0] != '\0') {
    std::snprintf(located, sizeof located, "%s/%s", s_Folder, file);
    file = located;
  }
  if (file != nullptr && file[0] != '\0') PlainName(file, name, sizeof name);
  if (file != nullptr && file[0] != '\0')
    std::snprintf(line, sizeof line, "%s: %s", name, reason);
  else
    std::snprintf(line, sizeof line, "%s", reason);
  // Names read from a damaged file reach the line: it is shown escaped, one
  // line and no terminal controls.
  if (s_Text[0] == '\0') LoadError_EscapeLine(line, s_Text, sizeof s_Text);
}

int LoadError_IsSet() { return s_Text[0] != '\0'; }

const char* LoadError_Text() { return s_Text; }
