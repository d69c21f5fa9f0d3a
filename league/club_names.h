// The names of the league's clubs, indexed by club index: the 30 clubs, then
// the two all-star teams at 30 and 31. Roster messages, box scores and the
// screens print them; the data kit builds its roster sets around them. Also
// each team's logo name, the one name the data kit writes the logo pictures
// under and the overlays open them by.
//
// Clubs 0-13 play in league 1, 14-29 in league 0. Team 30 is the all-star
// team of league 0 (logo "nl"), team 31 that of league 1 (logo "al").
#pragma once

enum { CLUB_NAME_COUNT = 32, CLUB_NAME_CHARS = 32 };

// "City Nickname", zero-terminated; every nickname is one word.
extern const char g_ClubNameTable[CLUB_NAME_COUNT][CLUB_NAME_CHARS];

enum { CLUB_LEAGUE_1_CLUBS = 14, CLUB_ALL_STARS_LEAGUE_0 = 30, CLUB_ALL_STARS_LEAGUE_1 = 31 };

// Lower case, no blanks: "orioles" ... "giants", then "nl" and "al".
extern const char* const g_ClubLogoNames[CLUB_NAME_COUNT];

// Each team's three-letter abbreviation ("BAY" ... "CON"): upper-case
// letters taken in order from its name, unique across the league; the radar
// and the scoreboard show them.
extern const char g_ClubAbbrevTable[CLUB_NAME_COUNT][4];

// The all-star team of the club's league (30 or 31); an all-star team
// answers itself, a number outside 0-31 -1.
int Club_AllStarTeam(int club);
