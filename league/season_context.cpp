/*
 * Keeps the league's position between games in plain globals. The reset clears progress, day and
 * notice but leaves the roster set path standing, and the formatter joins that position to the
 * clubs in g_Game.
 */
#include "league/season_context.h"

#include <cstdio>

#include "core/game_state.h"

PlayoffProgress g_PlayoffProgress = {0, 0, 0};
int32_t g_CalendarDay = 0;
char g_RosterSetPath[ROSTER_SET_PATH_CHARS] = "";
PlayerRecord* g_InjuryNoticePlayer = nullptr;

void SeasonContext_Reset() {
  g_PlayoffProgress = {0, 0, 0};
  g_CalendarDay = 0;
  g_InjuryNoticePlayer = nullptr;
}

void Saves_FormatGameName(char* out) {
  if (out == nullptr) return;
  out[0] = '\0';
  if (g_Game == nullptr) return;
  int a = g_Game->teams[0].teamIndex;
  int b = g_Game->teams[1].teamIndex;
  // Sorting drops home and away: clubs 3 and 7 give "Team7 vs Team3" either way round.
  int high = a > b ? a : b;
  int low = a > b ? b : a;
  if (g_PlayoffProgress.playoffsRunning != 0) {
    std::snprintf(out, SAVES_GAME_NAME_CHARS, "Team%d vs Team%d (Playoffs)", high, low);
  } else {
    std::snprintf(out, SAVES_GAME_NAME_CHARS, "Team%d vs Team%d (Day %d)", high, low, g_CalendarDay + 1);
  }
}
