// The millisecond clock the game reads in place of the system's timeGetTime:
// an unsigned 32-bit count that wraps. Normally it follows the machine's
// monotonic clock; tests and the headless runner switch it to a manual clock
// that only moves when they advance it.
#pragma once
#include <cstdint>

// Milliseconds since an arbitrary origin (the real clock) or the manual reading.
uint32_t Clock_GetMs();

// Switch to the manual clock, reading startMs until advanced.
void Clock_UseManual(uint32_t startMs);
// Move the manual clock on (wrapping at 2^32). No effect on the real clock.
void Clock_AdvanceMs(uint32_t ms);
// Back to the machine's clock.
void Clock_UseReal();
// 1 while the manual clock is in use.
int Clock_IsManual();
