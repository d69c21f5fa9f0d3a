/*
 * Finds players by their displayed name and changes their role or in-game flag in place. Both
 * searches stop at the first match, so of two players with the same text the later one is not
 * reached.
 */
#include "frontend/kit/player_roles.h"

#include <cstring>

#include "core/game_state.h"
#include "frontend/kit/list_text.h"
#include "league/player.h"
#include "league/season.h"
#include "league/team_game.h"
#include "net/api/net.h"

namespace {

enum { NET_CHOICE_ROLE = -2 };

// Uses the formatter that also builds the list names, so names cut at 16 characters still match.
int NameIs(const PlayerRecord* p, const char* name) {
  char own[LIST_NAME_CHARS];
  List_FormatRecordName(p, own);
  return std::strcmp(own, name) == 0;
}

void ApplyRole(PlayerRecord* p, int role) {
  p->role = (uint8_t)role;
  // The old flag is overwritten, so giving a role after Lineup_MarkPlayerUsed removes its
  // PLAYED_REMOVED mark.
  p->playedFlag = role == ROLE_BENCH ? PLAYED_NOT_YET : PLAYED_IN_GAME;
}

}  // namespace

void Team_SetPlayerRoleByName(const char* name, int role, void* team, int teamKind) {
  if (name == nullptr || team == nullptr) return;
  if (teamKind == TEAM_KIND_SEASON) {
    SeasonTeam* t = static_cast<SeasonTeam*>(team);
    for (PlayerRecord* p : t->slots)
      if (p != nullptr && NameIs(p, name)) {
        ApplyRole(p, role);
        return;
      }
    return;
  }
  TeamGame* t = static_cast<TeamGame*>(team);
  for (int i = 0; i < TEAM_ROSTER; ++i) {
    PlayerRecord* p = &t->roster[i];
    if (!NameIs(p, name)) continue;
    // This must come before ApplyRole, which would make the roles equal and suppress the message.
    if (p->role != role && g_Game != nullptr && g_Game->networkGame && t->remoteSide == 0)
      NetSync_SendChoice(NET_CHOICE_ROLE, t->teamIndex, i, role, 0);
    ApplyRole(p, role);
    return;
  }
}

void Lineup_MarkPlayerUsed(const char* name) {
  if (name == nullptr || g_Game == nullptr) return;
  for (TeamGame& team : g_Game->teams)
    for (PlayerRecord& p : team.roster)
      if (NameIs(&p, name)) {
        p.playedFlag = PLAYED_REMOVED;
        return;
      }
}
