/*
 * Holds the park names in two orders and converts between three kinds of number: park index,
 * ParkListTable position and park-choice position. A choice becomes a park through
 * Stadium_MapListIndex and a picture position through Park_ChoicePicturePosition, while
 * Park_OfListPosition links the two name tables by comparing text. The tables depend on one
 * another by position, so a change of order in one must be carried into the others.
 */
#include "frontend/kit/park_tables.h"

#include <cstring>

const char ParkNameTable[PARK_COUNT][PARK_NAME_CHARS] = {
    "Heron Point Park",   "The Anchorage",     "Pickering Mill Park", "Timberline Field",
    "Comet Park",         "Foundry Field",     "Prairie Grounds",     "Owls Nest Stadium",
    "Mason Works Park",   "Pinewood Park",     "Bluffside Field",     "Drovers Yard",
    "Summit Stadium",     "Sequoia Park",      "Harbor Light Field",  "Fairhaven Bay Park",
    "Crown Field",        "Lighthouse Park",   "Acorn Stadium",       "Riverside Grounds",
    "Sawmill Park",       "Copperworks Field", "Hollow Park",         "Wagon Wheel Field",
    "Stormfront Field",   "Arroyo Field",      "Mesa Verde Park",     "Pelican Beach Park",
    "Scenic Vista Park",  "Seal Rock Park",    "New Seal Rock Park",  "Old Crown Grounds",
    "New Copper Park",    "New Riverside Park", "Valley Junction Field", "Old Harbor Grounds",
    "New Sequoia Park",   "Riverboat Park",
};

// Each name must be spelled exactly as in ParkNameTable, because Park_OfListPosition finds the
// park by its name.
const char ParkListTable[PARK_COUNT][PARK_NAME_CHARS] = {
    "Acorn Stadium",      "Arroyo Field",       "Bluffside Field",    "Comet Park",
    "Copperworks Field",  "Crown Field",        "Drovers Yard",       "Fairhaven Bay Park",
    "Foundry Field",      "Harbor Light Field", "Heron Point Park",   "Hollow Park",
    "Lighthouse Park",    "Mason Works Park",   "Mesa Verde Park",    "New Copper Park",
    "New Riverside Park", "New Seal Rock Park", "New Sequoia Park",   "Old Crown Grounds",
    "Old Harbor Grounds", "Owls Nest Stadium",  "Pelican Beach Park", "Pickering Mill Park",
    "Pinewood Park",      "Prairie Grounds",    "Riverboat Park",     "Riverside Grounds",
    "Sawmill Park",       "Scenic Vista Park",  "Seal Rock Park",     "Sequoia Park",
    "Stormfront Field",   "Summit Stadium",     "The Anchorage",      "Timberline Field",
    "Valley Junction Field", "Wagon Wheel Field",
};

// The ids do not run in step with the positions, so they have to be looked up: position 29, Scenic
// Vista Park, has 323, and position 25 has 322.
const int ParkPictureBitmaps[PARK_COUNT] = {
    257, 295, 296, 297, 298, 306, 299, 300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 311, 312,
    313, 314, 315, 316, 317, 318, 322, 319, 320, 321, 323, 324, 325, 326, 327, 328, 329, 330, 524,
};

// Sierra Vista (23) plays in park 28, Millbrook (15) in park 2 and Desert
// Springs (5) in park 25; no other club's park is on offer.
const int TeamParkListIndex[32] = {
    3, 3, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 3, 3, 3, 3,
};

namespace {
const int kChoiceParks[PARK_CHOICES] = {28, 2, 25};
// Runs parallel to kChoiceParks: choice 0 is park 28, Scenic Vista Park, which stands at position
// 29 of ParkListTable.
const int kChoicePictures[PARK_CHOICES] = {29, 23, 1};
}  // namespace

int Stadium_MapListIndex(int value, int direction) {
  // PARK_CHOICE_NONE (3) also ends up at park 25 here, so a caller has to test for it before
  // mapping.
  if (direction == STADIUM_MAP_TO_PARK) return value == 0 || value == 1 ? kChoiceParks[value] : kChoiceParks[2];
  if (value == 2) return 1;
  if (value == 28) return 0;
  // Parks that are not on offer share position 2 with park 25, so the way back can lose the park:
  // 7 gives 2, and 2 gives 25.
  return 2;
}

int Park_OfListPosition(int position) {
  if (position < 0 || position >= PARK_COUNT) return -1;
  // A linear search by name; position 1, "Arroyo Field", returns park 25.
  for (int park = 0; park < PARK_COUNT; ++park)
    if (std::strncmp(ParkNameTable[park], ParkListTable[position], PARK_NAME_CHARS) == 0) return park;
  return -1;
}

int Park_ChoicePicturePosition(int choice) {
  // The fallback matches that of Stadium_MapListIndex, so an out-of-range choice still pairs park
  // 25 with its own picture position, 1.
  return choice == 0 || choice == 1 ? kChoicePictures[choice] : kChoicePictures[2];
}
