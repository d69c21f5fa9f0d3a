#include "app/rate_log.h"

#include <cstdio>

#include "app/shell.h"
#include "platform/clock.h"

namespace {
struct RateLog {
  int on;
  double start;       // when the log began
  double secondEnd;   // when the current second ends
  int steps;
  int frames;
};
RateLog s_log;
}  // namespace

void RateLog_Begin() {
  s_log = RateLog{};
  if (g_Shell.rateLogSwitch == 0) return;
  s_log.on = 1;
  s_log.start = Clock_GetSeconds();
  s_log.secondEnd = s_log.start + 1.0;
}

void RateLog_CountStep() {
  if (s_log.on) ++s_log.steps;
}

void RateLog_CountFrame() {
  if (s_log.on) ++s_log.frames;
}

void RateLog_Tick() {
  if (!s_log.on) return;
  const double now = Clock_GetSeconds();
  if (now < s_log.secondEnd) return;
  std::fprintf(stderr, "vrnl-rate: t=%.3f state=%d steps=%d frames=%d\n", s_log.secondEnd - s_log.start,
               static_cast<int>(g_Shell.appState), s_log.steps, s_log.frames);
  std::fflush(stderr);
  s_log.steps = 0;
  s_log.frames = 0;
  // A pass longer than a second (a scene load) counts into the second it
  // ends in; the seconds stay on the log's own grid.
  while (s_log.secondEnd <= now) s_log.secondEnd += 1.0;
}
