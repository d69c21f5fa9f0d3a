// The season screens' context words, 0 until the screens write them.
#include "frontend/season_services.h"

#include <cstdio>

PlayoffProgress g_PlayoffProgress = {0, 0, 0};
int32_t g_CalendarDay = 0;
PlayerRecord* g_InjuryNoticePlayer = nullptr;

// Until the calendar screen is built: "Day n".
void Ui_FormatDate(int, int, int, int day, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "Day %d", day + 1);
}

// Until the playoff screen is built: no title.
const char* PlayoffGameTitle() { return ""; }
