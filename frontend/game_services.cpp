// The front end's game services used by the game core and the box-score
// writer.
#include "frontend/game_services.h"

#include <sys/stat.h>

#include <cstdio>

#include "core/game_state.h"
#include "frontend/season_services.h"
#include "platform/path.h"

namespace {
int s_frontendMode = FRONTEND_MODE_EXHIBITION;

// Clubs 0-13 form league 1; every other club, the two all-star teams
// included, plays by the rules of league 0.
enum { LEAGUE_1_CLUB_COUNT = 14 };

bool HomeClubInLeague1() { return g_Game->teams[0].teamIndex < LEAGUE_1_CLUB_COUNT; }
}  // namespace

// The DH option of the game set-up names where the designated hitter bats,
// by the league of the home club:
//   0  only in the parks of league 1 (home club 0-13);
//   1  only in the parks of league 0 (home club 14 and up, all-stars too);
//   2  everywhere;
//   any other value: nowhere.
void Game_ApplyDHRule() {
  if (g_Game == nullptr) return;
  int rule = 0;
  switch (g_Game->dhOption) {
    case 0: rule = HomeClubInLeague1() ? 1 : 0; break;
    case 1: rule = HomeClubInLeague1() ? 0 : 1; break;
    case 2: rule = 1; break;
    default: rule = 0; break;
  }
  g_Game->dhRule = rule;
}

void Bullpen_BringInPitcher(int rosterIndex, int team) {
  if (g_Game == nullptr) return;
  if (team < 0 || team > 1 || rosterIndex < 0 || rosterIndex >= TEAM_ROSTER) return;
  TeamGame& t = g_Game->teams[team];
  t.currentPitcher = &t.roster[rosterIndex];
}

void Lineup_CollectBench(int, List*) {}
void Lineup_MarkInGame(int) {}

int Frontend_GetMode() { return s_frontendMode; }
void Frontend_SetMode(int mode) { s_frontendMode = mode; }

int File_Exists(const char* path) {
  if (path == nullptr) return 0;
  if (path[0] == '\0') return 1;
  char resolved[1024];
  if (Path_Resolve(path, resolved, sizeof resolved) == 0) return 0;
  struct stat st;
  return stat(resolved, &st) == 0 ? 1 : 0;
}

void Saves_FormatGameName(char* out) {
  if (out == nullptr) return;
  out[0] = '\0';
  if (g_Game == nullptr) return;
  int a = g_Game->teams[0].teamIndex;
  int b = g_Game->teams[1].teamIndex;
  int high = a > b ? a : b;
  int low = a > b ? b : a;
  if (g_PlayoffProgress.playoffsRunning != 0) {
    std::snprintf(out, SAVES_GAME_NAME_CHARS, "Team%d vs Team%d (Playoffs)", high, low);
  } else {
    std::snprintf(out, SAVES_GAME_NAME_CHARS, "Team%d vs Team%d (Day %d)", high, low, g_CalendarDay + 1);
  }
}
