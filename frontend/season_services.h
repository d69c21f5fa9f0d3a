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

// The text of a season calendar day (0-based) into out: month style, day
// style and a flag word shape it. Until the calendar screen is built: the
// text "Day %d" with the day plus 1.
void Ui_FormatDate(int monthStyle, int dayStyle, int flags, int day, char* out, int size);
// The title of the current playoff game (the series name and the game
// number), kept by the playoff screen. Until that screen is built: empty.
const char* PlayoffGameTitle();
