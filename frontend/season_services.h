// What the season and league screens keep for the modules that ask about the
// current season context: the playoff progress and the calendar day. The
// screens write them; until they exist the words stay 0 (regular season,
// first day).
#pragma once
#include <cstdint>

struct PlayoffProgress {
  int32_t seriesIndex;      // the current playoff series
  int32_t dayInSeries;      // the day within the current series
  int32_t playoffsRunning;  // 1 while the playoffs are being played
};

extern PlayoffProgress g_PlayoffProgress;
// The season calendar's current day (0-based).
extern int32_t g_CalendarDay;
