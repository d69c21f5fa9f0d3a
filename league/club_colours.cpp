#include "league/club_colours.h"

namespace {

// Invented colours, each club its own pair; the nickname suggested most.
const ClubColours kClubs[CLUB_COLOUR_TEAMS] = {
    {{20, 20, 20}, {229, 119, 46}, {255, 255, 255}, CLUB_HOME_WHITE, 'B'},      // 0 Bayport Herons
    {{197, 43, 51}, {0, 42, 76}, {255, 255, 255}, CLUB_HOME_WHITE, 'C'},        // 1 Cold Harbor Anchors
    {{0, 64, 126}, {240, 240, 240}, {150, 160, 170}, CLUB_HOME_PINSTRIPE, 'M'}, // 2 Millbrook Foxes
    {{16, 90, 60}, {196, 164, 84}, {255, 255, 255}, CLUB_HOME_WHITE, 'N'},      // 3 Northgate Lumberjacks
    {{40, 60, 150}, {120, 200, 230}, {230, 230, 230}, CLUB_HOME_WHITE, 'S'},    // 4 Silver Lake Comets
    {{30, 30, 36}, {176, 60, 24}, {200, 200, 200}, CLUB_HOME_PINSTRIPE, 'I'},   // 5 Iron Falls Forge
    {{120, 70, 30}, {230, 190, 120}, {255, 255, 255}, CLUB_HOME_WHITE, 'P'},    // 6 Prairie City Bison
    {{60, 40, 90}, {230, 200, 60}, {255, 255, 255}, CLUB_HOME_WHITE, 'R'},      // 7 Ridgemont Owls
    {{110, 110, 118}, {180, 30, 40}, {255, 255, 255}, CLUB_HOME_WHITE, 'S'},    // 8 Stonebridge Masons
    {{24, 70, 40}, {110, 110, 120}, {240, 240, 240}, CLUB_HOME_WHITE, 'T'},     // 9 Tall Pines Timberwolves
    {{150, 20, 30}, {30, 30, 30}, {230, 200, 120}, CLUB_HOME_WHITE, 'C'},       // 10 Cedar Bluff Hawks
    {{150, 100, 50}, {40, 70, 110}, {240, 230, 210}, CLUB_HOME_COLOURED, 'D'},  // 11 Dustwater Drovers
    {{70, 80, 90}, {0, 120, 110}, {255, 255, 255}, CLUB_HOME_WHITE, 'G'},       // 12 Granite Peak Goats
    {{120, 30, 30}, {40, 90, 50}, {240, 220, 180}, CLUB_HOME_WHITE, 'R'},       // 13 Redwood Valley Sequoias
    {{0, 50, 110}, {200, 30, 40}, {255, 255, 255}, CLUB_HOME_WHITE, 'E'},       // 14 Eastport Clippers
    {{0, 110, 150}, {250, 140, 60}, {255, 255, 255}, CLUB_HOME_COLOURED, 'F'},  // 15 Fairhaven Sailors
    {{90, 30, 110}, {220, 180, 50}, {255, 255, 255}, CLUB_HOME_PINSTRIPE, 'K'}, // 16 Kingsbridge Monarchs
    {{230, 160, 20}, {20, 40, 80}, {255, 255, 255}, CLUB_HOME_WHITE, 'L'},      // 17 Lantern Bay Keepers
    {{100, 60, 30}, {60, 120, 40}, {240, 230, 200}, CLUB_HOME_WHITE, 'O'},      // 18 Oakmont Acorns
    {{20, 100, 170}, {240, 240, 240}, {200, 40, 40}, CLUB_HOME_WHITE, 'R'},     // 19 River Bend Paddlers
    {{170, 40, 30}, {230, 160, 40}, {255, 255, 255}, CLUB_HOME_WHITE, 'M'},     // 20 Maple Grove Sawyers
    {{180, 100, 50}, {30, 30, 40}, {250, 250, 250}, CLUB_HOME_WHITE, 'C'},      // 21 Copper Hill Miners
    {{90, 90, 90}, {220, 190, 60}, {255, 255, 255}, CLUB_HOME_WHITE, 'S'},      // 22 Sandy Hollow Badgers
    {{30, 60, 40}, {200, 160, 70}, {255, 255, 255}, CLUB_HOME_PINSTRIPE, 'W'},  // 23 Westfield Wagoners
    {{40, 40, 60}, {250, 210, 30}, {255, 255, 255}, CLUB_HOME_WHITE, 'T'},      // 24 Thunder Ridge Storm
    {{190, 80, 30}, {20, 20, 20}, {240, 220, 170}, CLUB_HOME_WHITE, 'D'},       // 25 Desert Springs Scorpions
    {{60, 90, 160}, {190, 120, 60}, {255, 255, 255}, CLUB_HOME_WHITE, 'B'},     // 26 Blue Mesa Coyotes
    {{230, 180, 40}, {0, 90, 140}, {255, 255, 255}, CLUB_HOME_WHITE, 'G'},      // 27 Golden Shore Pelicans
    {{130, 20, 40}, {240, 150, 40}, {255, 255, 255}, CLUB_HOME_WHITE, 'S'},     // 28 Sierra Vista Condors
    {{230, 100, 40}, {30, 30, 30}, {255, 255, 255}, CLUB_HOME_COLOURED, 'S'},   // 29 Sunset Harbor Seals
    {{0, 40, 100}, {200, 30, 40}, {255, 255, 255}, CLUB_HOME_WHITE, 'F'},       // 30 Federal All-Stars
    {{160, 20, 30}, {0, 40, 100}, {255, 255, 255}, CLUB_HOME_WHITE, 'A'},       // 31 Continental All-Stars
    {{20, 120, 120}, {240, 90, 120}, {255, 255, 255}, CLUB_HOME_WHITE, 'Q'},    // 32 exhibition side
};

// The first entries, as the lettering sheets were first drawn: club 0's
// home and road looks, club 1's, club 2's home look.
const ClubLettering kFixed[CLUB_COLOUR_FIXED_LETTERING] = {
    {{0, 0, 0}, {0, 0, 0}, {229, 119, 46}},
    {{229, 119, 46}, {229, 119, 46}, {0, 0, 0}},
    {{197, 43, 51}, {197, 43, 51}, {0, 42, 76}},
    {{197, 43, 51}, {197, 43, 51}, {0, 42, 76}},
    {{0, 64, 126}, {0, 64, 126}, {240, 240, 240}},
};

}  // namespace

const ClubColours* ClubColours_Get(int teamId) {
  if (teamId < 0 || teamId >= CLUB_COLOUR_TEAMS) return nullptr;
  return &kClubs[teamId];
}

int ClubColours_Lettering(int entry, ClubLettering* out) {
  if (entry < 0 || entry >= CLUB_COLOUR_LETTERING_ENTRIES || out == nullptr) return 0;
  if (entry < CLUB_COLOUR_FIXED_LETTERING) {
    *out = kFixed[entry];
    return 1;
  }
  const ClubColours* c = &kClubs[entry / 2];
  // A coloured home shirt carries its lettering in the secondary colour;
  // every other shirt (whites, pinstripes, road greys) in the primary.
  const bool onColour = entry % 2 == 0 && c->homeStyle == CLUB_HOME_COLOURED;
  const ClubRgb letters = onColour ? c->secondary : c->primary;
  const ClubRgb outline = onColour ? c->primary : c->secondary;
  *out = ClubLettering{letters, letters, outline};
  return 1;
}
