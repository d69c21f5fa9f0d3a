// The two orders of team indexes the front end works in, and the pictures
// and texts of the team combo boxes.
//   alphabetical (combo) order: 0-29 the 30 clubs sorted by city, then 30
//     "AL All Stars" and 31 "NL All Stars"; every team combo uses it;
//   season (league) order: the clubs as the Season and the game's team ids
//     hold them (league/club_names.h): 0-13 the American League (divisions
//     0-4, 5-9, 10-13), 14-29 the National League (14-18, 19-24, 25-29),
//     then 30 the National and 31 the American League all-star team.
// The keys of TeamKeyTable link the orders: a club's city in capitals
// without blanks (a city with a club in each league would carry a trailing
// A or N), the all-star teams "AllStarsA" and "AllStarsN".
#pragma once

enum {
  TEAM_KEY_CHARS = 32,
  TEAM_INDEX_COUNT = 32,
  TEAM_CLUB_COUNT = 30,
  TEAM_ALPHA_AL_ALL_STARS = 30,
  TEAM_ALPHA_NL_ALL_STARS = 31,
  TEAM_COMBO_TEXT_CHARS = 40,  // a combo item, its human mark included
  TEAM_MAP_TO_SEASON = 1,      // Team_MapIndex's direction: alphabetical to season
  TEAM_MAP_TO_ALPHA = 0,       // any other value: season to alphabetical
  TEAM_LOGO_W = 79,
  TEAM_LOGO_H = 92,
};

enum { TEAM_ORDER_ALPHA = 0, TEAM_ORDER_SEASON = 1 };

// [TEAM_ORDER_ALPHA] the keys in alphabetical order, [TEAM_ORDER_SEASON] in
// season order.
extern const char TeamKeyTable[2][TEAM_INDEX_COUNT][TEAM_KEY_CHARS];
// The logo bitmap (TEAM_LOGO_W x TEAM_LOGO_H) of each team by alphabetical
// index: 192 + the club's season index for the clubs, 191 and 190 for the
// American and National League all-star teams.
extern const int TeamLogoBitmaps[TEAM_INDEX_COUNT];

// The index in the other order (direction TEAM_MAP_TO_SEASON: alphabetical
// to season; any other: season to alphabetical), looked up by key among the
// season-mode Season's team count of the other order's keys; 0 when the key
// is not found there or the index is outside 0-31.
int Team_MapIndex(int index, int direction);
// The season index of alphabetical index 0-31 over all 32 keys, whatever the
// season holds (the pictures and names of a team); -1 outside.
int Team_SeasonIndexOf(int alphaIndex);
// The combo text of alphabetical index 0-31 into out (TEAM_COMBO_TEXT_CHARS):
// the club's city, "AL All Stars" or "NL All Stars"; empty outside.
void Team_ComboName(int alphaIndex, char* out);
// Into out (TEAM_COMBO_TEXT_CHARS): the name, or "* %s" of it when the
// front end is in season mode and the club (alphabetical index) is managed
// by a human in the season-mode Season.
void Ui_MarkHumanTeam(const char* name, int alphaIndex, char* out);
// How many teams a team combo offers: 30 in season and playoff mode, else 32.
int Ui_TeamComboCount();
