// The millisecond clock the game reads in place of the system's timeGetTime:
// an unsigned 32-bit count that wraps. Normally it follows the machine's
// monotonic clock; tests and the headless runner switch it to a manual clock
// that only moves when they advance it.
//
// Beside it two readings the manual clock never affects: the calendar date
// and time (what the random streams are seeded from) and a seconds count for
// timing a run.
#pragma once
#include <cstdint>
#include <ctime>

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

// The calendar date and time now, in the local zone (in UTC when the local
// zone cannot be had): 1, or 0 (out zeroed) when neither can be had.
int Clock_GetLocalTime(struct tm* out);
// Seconds of the machine's monotonic clock since an arbitrary origin.
double Clock_GetSeconds();
// Seconds of the calendar clock (since 1970), the time files are stamped with.
long long Clock_GetCalendarSeconds();
// Sleeps the calling thread for about that many seconds (nothing for 0 or
// less); the manual clock does not move.
void Clock_Sleep(double seconds);
