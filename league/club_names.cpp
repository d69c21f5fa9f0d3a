#include "league/club_names.h"

// Clubs 0-13 play in league 1, 14-29 in league 0 (the season's division
// layout); 30 and 31 are the all-star teams of leagues 1 and 0.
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
