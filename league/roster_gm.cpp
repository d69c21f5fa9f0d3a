#include "league/roster_gm.h"

#include "league/season.h"

void Roster_RebuildNeeds(Season* season, int club) {
  if (season == nullptr || club < 0 || club >= SEASON_MAX_TEAMS) return;
  SeasonTeam* team = &season->teams[club];
  for (auto& need : team->needs) {
    need.slot = 0;
    need.need = 0.0f;
  }
}

void Roster_AssignLevelsQuick(Season*, int) {}

void Roster_SetGameLineup(Season*, int, TeamGame*) {}
