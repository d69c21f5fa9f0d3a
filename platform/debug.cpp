/*
 * Formats each trace text once and hands it first to the sink, then to standard error if enabled.
 */
#include "platform/debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
int g_forced = -1;
DebugSink g_sink = nullptr;
void* g_sinkUser = nullptr;

bool EnvEnabled() {
  const char* v = std::getenv("VRNL_DEBUG");
  // Only the exact text "0" turns it off; "00" counts as on.
  return v != nullptr && v[0] != '\0' && !(v[0] == '0' && v[1] == '\0');
}
}  // namespace

void Debug_SetEnabled(int on) { g_forced = on < 0 ? -1 : (on ? 1 : 0); }

int Debug_IsEnabled() { return g_forced >= 0 ? g_forced : (EnvEnabled() ? 1 : 0); }

void Debug_SetSink(DebugSink sink, void* user) {
  g_sink = sink;
  g_sinkUser = user;
}

void Debug_Print(const char* format, ...) {
  if (!Debug_IsEnabled() && g_sink == nullptr) return;
  char text[1024];
  va_list args;
  va_start(args, format);
  // Longer texts are cut to 1023 characters plus the terminating zero.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (g_sink != nullptr) g_sink(text, g_sinkUser);
  if (Debug_IsEnabled()) std::fputs(text, stderr);
}
