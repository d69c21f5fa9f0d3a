// A wait on the millisecond clock (platform/clock.h) for the screens that
// animate inside one handler.
#pragma once
#include <cstdint>

// Waits until ms milliseconds have passed on the clock, giving the
// processor up between readings, and returns the last reading; 0 (or less)
// returns at once with one reading. The clock's wrap is no end of the wait.
// On the manual clock (tests, headless runs), which nothing else moves while
// the wait runs, the clock is moved on by the time left instead.
uint32_t Ui_WaitMilliseconds(int ms);
