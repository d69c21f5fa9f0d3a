/*
 * Holds the fixed names, abbreviations and logo names of the teams, and maps a club to its
 * league's all-star team. The tables run in parallel: one club index picks the same team in each,
 * so a change of order in one must be made in all.
 */
#include "league/club_names.h"

// Clubs 0-13 play in league 1, 14-29 in league 0 (the season's division
// layout); 30 and 31 are the all-star teams of leagues 0 and 1.
const char g_ClubNameTable[CLUB_NAME_COUNT][CLUB_NAME_CHARS] = {
    "Bayport Herons",        "Cold Harbor Anchors",   "Millbrook Foxes",
    "Northgate Lumberjacks", "Silver Lake Comets",    "Iron Falls Forge",
    "Prairie City Bison",    "Ridgemont Owls",        "Stonebridge Masons",
    "Tall Pines Timberwolves", "Cedar Bluff Hawks",   "Dustwater Drovers",
    "Granite Peak Goats",    "Redwood Valley Sequoias", "Eastport Clippers",
    "Fairhaven Sailors",     "Kingsbridge Monarchs",  "Lantern Bay Keepers",
    "Oakmont Acorns",        "River Bend Paddlers",   "Maple Grove Sawyers",
    "Copper Hill Miners",    "Sandy Hollow Badgers",  "Westfield Wagoners",
    "Thunder Ridge Storm",   "Desert Springs Scorpions", "Blue Mesa Coyotes",
    "Golden Shore Pelicans", "Sierra Vista Condors",  "Sunset Harbor Seals",
    "Federal All-Stars",     "Continental All-Stars",
};

const char g_ClubAbbrevTable[CLUB_NAME_COUNT][4] = {
    "BAY", "CHA", "MIL", "NOR", "SLC", "IFF", "PRC", "RID", "STO", "TPT", "CBH",
    "DUS", "GPG", "RVS", "EAS", "FAI", "KIN", "LBK", "OAK", "RBP", "MGS", "CHM",
    "SHB", "WES", "TRS", "DSS", "BMC", "GSP", "SVC", "SHS", "FED", "CON",
};

// Looked up by index alone; these names need not resemble the club names above.
const char* const g_ClubLogoNames[CLUB_NAME_COUNT] = {
    "orioles",  "redsox",   "yankees", "bluejays", "devilrays", "whitesox",  "indians",      "tigers",
    "royals",   "twins",    "angels",  "as",       "mariners",  "rangers",   "braves",       "marlins",
    "expos",    "mets",     "phillies", "cubs",    "reds",      "astros",    "brewers",      "pirates",
    "cardinals", "diamondbacks", "rockies", "dodgers", "padres", "giants", "nl", "al",
};

// Club 13 gives 31, club 14 gives 30 and club 32 gives -1. The all-star test must come before the
// league split, or team 31 would be answered with 30.
int Club_AllStarTeam(int club) {
  if (club < 0 || club >= CLUB_NAME_COUNT) return -1;
  if (club >= CLUB_ALL_STARS_LEAGUE_0) return club;
  return club < CLUB_LEAGUE_1_CLUBS ? CLUB_ALL_STARS_LEAGUE_1 : CLUB_ALL_STARS_LEAGUE_0;
}
