// Saving the season-mode season under a name of the user's choosing, and
// picking a saved season's folder to load from ("Open Custom").
//
// Saved seasons live in the saves folder "Stats\Saves" under the current
// directory, one folder per season named like the season, holding the
// season's files and its marker "<name>.ssn" (a saved playoff has
// "<name>.plf" instead). Both calls put the current directory back as they
// found it, whatever happens.
#pragma once

#define SAVES_CAPTION "Varnel 2000"

// Asks for a name on the save file screen and writes the season-mode season
// (league/season.h) there. The user is told of every refusal and failure,
// and of the outcome:
//   - a name of a saved playoff is refused;
//   - a season already saved under the name is replaced only when the user
//     answers Yes; the season then goes into the folder of its marker;
//   - otherwise a folder of that name is made beside the name's place and
//     the season goes there.
// 1 when the season was written, else 0 (also on Cancel).
int Saves_SaveSeason();

// Asks for a saved season's marker on the open file screen and puts the
// marker's folder into g_RosterSetPath (league/season_context.h): 1, or 0
// with the path untouched (Cancel, or a folder name too long to keep).
int Saves_OpenRosterFile();
