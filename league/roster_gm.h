// The computer general manager's organisation work on a season's clubs: the
// needs table, the placement of players on the organisation's levels and
// the line-up a computer club sets against the day's starter.
//
// Until the general manager is built these keep the rosters as the season
// file gives them: RebuildNeeds clears the needs table, AssignLevelsQuick
// leaves the levels alone and SetGameLineup keeps the stored line-up.
#pragma once

struct Season;
struct TeamGame;

void Roster_RebuildNeeds(Season* season, int club);
void Roster_AssignLevelsQuick(Season* season, int club);
void Roster_SetGameLineup(Season* season, int club, TeamGame* t);
