/* The calendar clock held still, for the tests that start the real program
   and need its game to be one they know: preloaded into the program
   (LD_PRELOAD), it answers time() with VRNL_FIXED_CALENDAR_TIME (seconds
   since 1970, UTC) while that is set, and with the real calendar time
   otherwise. The program seeds its random streams from the local time at
   start-up, so a fixed time (with TZ fixed too) gives a fixed seed. Only
   time() is replaced: the monotonic clock that paces the game, and every
   other clock, stay real. Built without the sanitizers, so that it can be
   preloaded into any build of the program. */
#include <stdlib.h>
#include <time.h>

time_t time(time_t* out) {
  const char* fixed = getenv("VRNL_FIXED_CALENDAR_TIME");
  time_t now;
  char* end = NULL;
  long long seconds = fixed != NULL ? strtoll(fixed, &end, 10) : 0;
  if (fixed != NULL && end != fixed && *end == '\0') {
    now = (time_t)seconds;
  } else {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    now = ts.tv_sec;
  }
  if (out != NULL) *out = now;
  return now;
}
