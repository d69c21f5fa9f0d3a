#include "league/club_colours.h"

// {primary, secondary, trim}, in team id order.
const ClubColours g_ClubColours[CLUB_COLOUR_COUNT] = {
    {{0, 0, 0}, {229, 119, 46}, {229, 119, 46}},          // Bayport Herons: black and orange
    {{197, 43, 51}, {0, 42, 76}, {197, 43, 51}},          // Cold Harbor Anchors: red and navy
    {{0, 64, 126}, {240, 240, 240}, {214, 96, 30}},       // Millbrook Foxes: royal blue, fox orange
    {{20, 86, 52}, {236, 232, 214}, {20, 86, 52}},        // Northgate Lumberjacks: forest green
    {{36, 54, 120}, {160, 200, 235}, {200, 200, 210}},    // Silver Lake Comets: midnight and silver
    {{90, 90, 96}, {200, 60, 30}, {200, 60, 30}},         // Iron Falls Forge: iron grey and ember
    {{120, 70, 30}, {232, 200, 120}, {120, 70, 30}},      // Prairie City Bison: brown and wheat
    {{70, 40, 110}, {220, 190, 90}, {220, 190, 90}},      // Ridgemont Owls: purple and gold
    {{150, 40, 40}, {210, 200, 180}, {150, 40, 40}},      // Stonebridge Masons: brick and sandstone
    {{30, 70, 60}, {180, 180, 180}, {30, 70, 60}},        // Tall Pines Timberwolves: pine and grey
    {{170, 30, 40}, {30, 30, 30}, {170, 30, 40}},         // Cedar Bluff Hawks: cardinal and black
    {{160, 110, 50}, {60, 40, 30}, {60, 40, 30}},         // Dustwater Drovers: saddle tan
    {{100, 100, 110}, {0, 90, 160}, {0, 90, 160}},        // Granite Peak Goats: granite and sky
    {{140, 40, 30}, {40, 100, 50}, {140, 40, 30}},        // Redwood Valley Sequoias: redwood and moss
    {{0, 50, 100}, {200, 30, 40}, {200, 30, 40}},         // Eastport Clippers: navy and red
    {{0, 110, 140}, {240, 240, 240}, {0, 110, 140}},      // Fairhaven Sailors: teal
    {{90, 30, 100}, {230, 190, 60}, {90, 30, 100}},       // Kingsbridge Monarchs: royal purple
    {{240, 170, 30}, {20, 30, 60}, {20, 30, 60}},         // Lantern Bay Keepers: lamp yellow and night
    {{100, 70, 40}, {60, 110, 40}, {60, 110, 40}},        // Oakmont Acorns: oak and leaf
    {{0, 90, 130}, {230, 120, 40}, {230, 120, 40}},       // River Bend Paddlers: river blue
    {{180, 40, 30}, {250, 200, 60}, {180, 40, 30}},       // Maple Grove Sawyers: maple red
    {{180, 90, 40}, {30, 30, 30}, {30, 30, 30}},          // Copper Hill Miners: copper and coal
    {{110, 90, 70}, {240, 240, 240}, {110, 90, 70}},      // Sandy Hollow Badgers: badger brown
    {{30, 80, 40}, {230, 200, 130}, {230, 200, 130}},     // Westfield Wagoners: field green and canvas
    {{40, 40, 60}, {250, 210, 40}, {250, 210, 40}},       // Thunder Ridge Storm: storm grey and bolt
    {{200, 80, 30}, {40, 30, 30}, {200, 80, 30}},         // Desert Springs Scorpions: desert orange
    {{40, 90, 170}, {200, 140, 90}, {200, 140, 90}},      // Blue Mesa Coyotes: mesa blue and clay
    {{230, 170, 30}, {0, 80, 120}, {0, 80, 120}},         // Golden Shore Pelicans: gold and sea
    {{120, 30, 40}, {220, 200, 160}, {120, 30, 40}},      // Sierra Vista Condors: burgundy
    {{230, 100, 60}, {30, 50, 90}, {30, 50, 90}},         // Sunset Harbor Seals: sunset and harbour
    {{0, 40, 110}, {190, 30, 40}, {190, 30, 40}},         // Federal All-Stars: navy and red
    {{170, 20, 30}, {0, 40, 110}, {0, 40, 110}},          // Continental All-Stars: red and navy
    {{60, 60, 60}, {200, 200, 200}, {60, 60, 60}},        // the spare side: charcoal and silver
};
