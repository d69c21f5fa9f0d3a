// Setting a player's role from the name a player list shows: the line-up
// and bullpen screens hand back their rows by name ("Last, First", the
// tired mark already taken off).
#pragma once

enum { TEAM_KIND_GAME = 0, TEAM_KIND_SEASON = 1 };

// Finds the first player of the team whose "Last, First" equals name
// exactly and gives him the role (ROLE_* of league/player.h), his in-game
// flag 0 for the bench (role 2) and 1 for any other role. teamKind
// TEAM_KIND_SEASON: team is a SeasonTeam, its 120 slots searched;
// TEAM_KIND_GAME: team is a TeamGame, its 25 roster records searched, and
// a changed role of a team played on this machine in a network game is sent
// to the peer first (a choice message -2, team id, roster index, role, 0).
// No match, or a null team or name, changes nothing.
void Team_SetPlayerRoleByName(const char* name, int role, void* team, int teamKind);
// Marks the first player of the game's two teams (home first, then the
// visitors, 25 roster records each) whose "Last, First" equals name
// exactly as used (taken out of the game: PLAYED_REMOVED). No match, a null
// name or no game changes nothing.
void Lineup_MarkPlayerUsed(const char* name);
