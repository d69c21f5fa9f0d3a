/*
 * Blocks the caller until enough clock time has passed, yielding on a running clock and advancing
 * a manual one.
 */
#include "frontend/kit/kit_wait.h"

#include <thread>

#include "platform/clock.h"

uint32_t Ui_WaitMilliseconds(int ms) {
  const uint32_t start = Clock_GetMs();
  uint32_t now = start;
  if (ms <= 0) return now;
  const uint32_t wanted = (uint32_t)ms;
  // Unsigned subtraction survives the wrap: start 0xFFFFFFF0 and now 0x10 give 32.
  while (now - start < wanted) {
    if (Clock_IsManual()) {
      Clock_AdvanceMs(wanted - (now - start));
    } else {
      std::this_thread::yield();
    }
    now = Clock_GetMs();
  }
  return now;
}
