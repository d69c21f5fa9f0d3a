#include "core/load_error.h"

#include <cstdarg>
#include <cstdio>

namespace {
char s_Text[LOAD_ERROR_CHARS];
}  // namespace

void LoadError_Clear() { s_Text[0] = '\0'; }

void LoadError_Set(const char* file, const char* format, ...) {
  char reason[LOAD_ERROR_CHARS / 2];
  va_list args;
  va_start(args, format);
  std::vsnprintf(reason, sizeof reason, format, args);
  va_end(args);
  char line[LOAD_ERROR_CHARS];
  if (file != nullptr && file[0] != '\0')
    std::snprintf(line, sizeof line, "%.250s: %s", file, reason);
  else
    std::snprintf(line, sizeof line, "%s", reason);
  if (s_Text[0] == '\0') std::snprintf(s_Text, sizeof s_Text, "%s", line);
}

int LoadError_IsSet() { return s_Text[0] != '\0'; }

const char* LoadError_Text() { return s_Text; }
