#include "app/frame_pace.h"

#include <cstring>

#include "app/logic.h"
#include "core/timer.h"
#include "platform/clock.h"

namespace {
const char* const kLogicTimer = "LOGIC";
// How much of the way to a shorter frame's time the estimate goes each
// frame.
const double kShorterFrameWeight = 0.1;
// The longest wait: one step and a little (a timer that does not fire, a
// clock that jumps, never hold the loop).
const double kLongestWaitSeconds = 0.040;
// Polled this often in the last millisecond before the step.
const double kPollSeconds = 0.0002;

double s_drawSeconds = 0.0;
double s_frameStart = 0.0;

// The LOGIC timer's milliseconds to go, or -1 without a running LOGIC
// timer.
int LogicMsLeft() {
  for (const TimerSlot& s : g_Timers) {
    if (std::strncmp(s.name, kLogicTimer, sizeof s.name) != 0) continue;
    return (s.mode & TIMER_PAUSED) != 0 ? -1 : s.value;
  }
  return -1;
}
}  // namespace

void FramePace_Reset() {
  s_drawSeconds = 0.0;
  s_frameStart = 0.0;
}

double FramePace_DrawSeconds() { return s_drawSeconds; }

void FramePace_BeginFrame() { s_frameStart = Clock_GetSeconds(); }

void FramePace_EndFrame() {
  const double d = Clock_GetSeconds() - s_frameStart;
  if (d < 0.0) return;
  s_drawSeconds = d > s_drawSeconds ? d : s_drawSeconds + (d - s_drawSeconds) * kShorterFrameWeight;
}

void FramePace_WaitForStep() {
  if (Clock_IsManual()) return;
  Timer_UpdateAll();
  int left = LogicMsLeft();
  // The timer counts whole milliseconds: left 1 is due within 1 ms.
  if (left < 0 || left > s_drawSeconds * 1000.0 + 1.0) return;
  const double giveUp = Clock_GetSeconds() + kLongestWaitSeconds;
  const uint32_t fired = Logic_TimerFires();
  for (;;) {
    Clock_Sleep(left > 1 ? (left - 1) * 0.001 : kPollSeconds);
    Timer_UpdateAll();
    left = LogicMsLeft();
    if (Logic_TimerFires() != fired || left < 0 || Clock_GetSeconds() > giveUp) return;
  }
}
