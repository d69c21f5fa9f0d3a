// The season screens' context words, 0 until the screens write them.
#include "frontend/season_services.h"

PlayoffProgress g_PlayoffProgress = {0, 0, 0};
int32_t g_CalendarDay = 0;
