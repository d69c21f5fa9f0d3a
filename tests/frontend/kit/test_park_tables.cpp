#include "frontend/kit/park_tables.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/kit/team_tables.h"

namespace {

TEST(ParkTables, ParkChoiceMapsBothWays) {
  const struct {
    int position, park;
  } choices[] = {{0, 28}, {1, 2}, {2, 25}};
  for (const auto& c : choices) {
    EXPECT_EQ(Stadium_MapListIndex(c.position, STADIUM_MAP_TO_PARK), c.park);
    EXPECT_EQ(Stadium_MapListIndex(c.park, 0), c.position);
  }
  // Every park but 2 and 28 is the third choice.
  for (int park : {0, 1, 3, 25, 27, 29, 37, -1, 99}) EXPECT_EQ(Stadium_MapListIndex(park, 0), 2) << park;
  EXPECT_EQ(Stadium_MapListIndex(2, 5), 1) << "any direction but 1 maps a park";
}

// The second order is the names sorted; the three parks on offer stand at
// 29, 23 and 1, and their pictures are 323, 317 and 295.
TEST(ParkTables, ListTableIsTheNamesSortedWithTheChoicesWhereThePicturesAre) {
  for (int p = 1; p < PARK_COUNT; ++p) EXPECT_LT(std::strcmp(ParkListTable[p - 1], ParkListTable[p]), 0) << p;
  int seen[PARK_COUNT] = {};
  for (int p = 0; p < PARK_COUNT; ++p) {
    const int park = Park_OfListPosition(p);
    ASSERT_GE(park, 0) << ParkListTable[p];
    ++seen[park];
  }
  for (int park = 0; park < PARK_COUNT; ++park) EXPECT_EQ(seen[park], 1) << ParkNameTable[park];
  const int pictures[PARK_CHOICES] = {323, 317, 295};
  for (int choice = 0; choice < PARK_CHOICES; ++choice) {
    const int position = Park_ChoicePicturePosition(choice);
    EXPECT_EQ(Park_OfListPosition(position), Stadium_MapListIndex(choice, STADIUM_MAP_TO_PARK));
    EXPECT_EQ(ParkPictureBitmaps[position], pictures[choice]);
  }
}

// A club whose home park is on offer selects it; every other team selects
// nothing. Parks 0-29 are the home parks of the clubs in season order.
TEST(ParkTables, HomeTeamsSelectTheirOwnParkOnly) {
  for (int alpha = 0; alpha < TEAM_INDEX_COUNT; ++alpha) {
    const int park = Team_SeasonIndexOf(alpha);
    const int choice = TeamParkListIndex[alpha];
    if (park == 28 || park == 2 || park == 25) {
      EXPECT_EQ(choice, Stadium_MapListIndex(park, 0)) << alpha;
    } else {
      EXPECT_EQ(choice, PARK_CHOICE_NONE) << alpha;
    }
  }
}

}  // namespace
