/*
 * Answers millisecond reads from one of two sources, picked on each call by g_manual: the
 * monotonic clock or the counter g_manualMs.
 */
#include "platform/clock.h"

#include <errno.h>
#include <time.h>

namespace {
bool g_manual = false;
uint32_t g_manualMs = 0;

uint32_t RealMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Seconds are widened to 64 bits before the multiplication, so it cannot overflow a 32-bit
  // time_t: 5 s and 250000000 ns give 5250.
  uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);  // wraps like the system clock it replaces
}
}  // namespace

uint32_t Clock_GetMs() { return g_manual ? g_manualMs : RealMs(); }

void Clock_UseManual(uint32_t startMs) {
  g_manual = true;
  g_manualMs = startMs;
}

void Clock_AdvanceMs(uint32_t ms) {
  if (g_manual) g_manualMs += ms;
}

void Clock_UseReal() { g_manual = false; }

int Clock_IsManual() { return g_manual ? 1 : 0; }

int Clock_GetLocalTime(struct tm* out) {
  if (out == nullptr) return 0;
  *out = tm{};
  time_t now = time(nullptr);
  if (localtime_r(&now, out) != nullptr || gmtime_r(&now, out) != nullptr) return 1;
  *out = tm{};
  return 0;
}

double Clock_GetSeconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

long long Clock_GetCalendarSeconds() { return static_cast<long long>(time(nullptr)); }

void Clock_Sleep(double seconds) {
  // The negated test also catches NaN, which fails every comparison.
  if (!(seconds > 0.0)) return;
  // The cap keeps the cast to time_t in range, even for infinity.
  if (seconds > 1.0e6) seconds = 1.0e6;
  timespec ts;
  ts.tv_sec = static_cast<time_t>(seconds);
  // The fraction left after the whole seconds: 2.5 gives 2 s and 500000000 ns.
  ts.tv_nsec = static_cast<long>((seconds - static_cast<double>(ts.tv_sec)) * 1e9);
  // A signal cuts the sleep short: the rest is slept.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}
