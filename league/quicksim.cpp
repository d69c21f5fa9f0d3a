// QuickSIM of one game, and the end of a season.
#include "league/sim.h"
#include "core/game_state.h"
#include "league/quicksim.h"

#include "league/player.h"
#include "league/rookie.h"
#include "league/roster_gm.h"
#include "league/season.h"
#include "league/season_post.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/debug.h"

namespace {

// A player a club's line-up or rotation may name: on the club, in the
// majors, not injured.
bool Check_PlayerReady(const SeasonTeam* team, int id) {
  int slot = Season_IndexOfPlayer(team, id);
  if (slot < 0) return false;
  const PlayerRecord* p = team->slots[slot];
  return p->level == 0 && p->injuryDays <= 0;
}

bool Check_ClubReady(const SeasonTeam* team) {
  for (const auto& order : team->lineups) {
    for (const LineupSlotId& e : order) {
      if (e.position != POS_P && !Check_PlayerReady(team, e.id)) return false;
    }
  }
  for (int32_t id : team->rotation) {
    if (!Check_PlayerReady(team, id)) return false;
  }
  return true;
}

}  // namespace

int Season_CheckLineups(Season* season, int home, int visitors) {
  if (season == nullptr) return 0;
  int count = season->numTeams < SEASON_MAX_TEAMS ? season->numTeams : SEASON_MAX_TEAMS;
  int reorganised = 0;
  const int clubs[2] = {home, visitors};
  for (int club : clubs) {
    if (club < 0 || club >= count || Check_ClubReady(&season->teams[club])) continue;
    Roster_AssignLevels(season, club, 20.0f);
    reorganised = 1;
  }
  return reorganised;
}

int Season_PrepareQuickSimGame(Season* season, ScheduleGame* game, int playoff) {
  GameState* g = g_Game;
  if (season == nullptr || game == nullptr || g == nullptr) return 0;
  int home = game->home, visitors = game->visitors;
  int count = season->numTeams < SEASON_MAX_TEAMS ? season->numTeams : SEASON_MAX_TEAMS;
  if (home < 0 || visitors < 0 || home >= count || visitors >= count || home == visitors) {
    Debug_Print("Season_QuickSimGame: no game between clubs %d and %d\n", home, visitors);
    return 0;
  }
  int kind = season == &g_PlayoffSeason ? GAME_KIND_PLAYOFFS : GAME_KIND_SEASON;
  int teams[2] = {home, visitors};
  // The game is the season's (and, in the playoffs, a playoff game) for
  // everything that reads the game record while it is played: attendance,
  // injury news, the statistics year.
  g->seasonGame = 1;
  g->playoffGame = playoff ? 1 : 0;
  g->teams[0].teamIndex = home;
  g->teams[1].teamIndex = visitors;
  // An injury of an earlier game leaves a hole in the line-ups and the
  // rotation; the club is reorganised before it plays short-handed.
  Season_CheckLineups(season, home, visitors);
  if (Season_SetupGame(g, season, teams, kind) != 1) return 0;
  for (int club : teams) {
    SeasonTeam* t = &season->teams[club];
    t->rotationIndex = ((t->rotationIndex % 5) + 6) % 5;
  }
  g->teams[0].teamIndex = home;
  g->teams[1].teamIndex = visitors;
  // Each club plays at its own park.
  g->park.stadiumIndex = home;
  return 1;
}

void Season_UndoQuickSimSetUp(Season* season, const ScheduleGame* game) {
  if (season == nullptr || game == nullptr) return;
  int count = season->numTeams < SEASON_MAX_TEAMS ? season->numTeams : SEASON_MAX_TEAMS;
  const int clubs[2] = {game->home, game->visitors};
  for (int club : clubs) {
    if (club < 0 || club >= count) continue;
    SeasonTeam* t = &season->teams[club];
    t->rotationIndex = ((t->rotationIndex % 5) + 4) % 5;
  }
}

void Season_DropGameLines(const GameState* game) {
  if (game == nullptr) return;
  for (const TeamGame& team : game->teams) {
    for (const PlayerRecord& p : team.roster) {
      if (p.playerId >= 0) StatsDB_DropGameLines(p.playerId);
    }
  }
}

int Season_QuickSimGame(Season* season, ScheduleGame* game, int playoff) {
  GameState* g = g_Game;
  if (g == nullptr) return 0;
  int32_t savedSeason = g->seasonGame, savedPlayoff = g->playoffGame;
  int posted = 0;
  if (Season_PrepareQuickSimGame(season, game, playoff)) {
    if (Sim_PlayGame(g)) {
      Season_PostGame(g, season, game, playoff ? 1 : 0);
      posted = 1;
    } else {
      // A stopped game is no result: its slot stays unplayed and what its
      // players booked goes.
      Season_DropGameLines(g);
    }
  }
  g->seasonGame = savedSeason;
  g->playoffGame = savedPlayoff;
  return posted;
}

int Season_EndFlow(Season* season) {
  if (season == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  int rookies = Rookie_CreateAll(season);
  season->iYear += 1;
  season->curDay = 0;
  season->curGame = 0;
  Season_ShuffleSchedule(season);
  return rookies;
}
