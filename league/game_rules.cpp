#include "league/game_rules.h"

#include "core/game_state.h"

namespace {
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
