#include "league/club_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST(ClubNames, EveryClubHasAUniqueCityAndNickname) {
  std::set<std::string> seen;
  for (int i = 0; i < CLUB_NAME_COUNT; i++) {
    std::string full = g_ClubNameTable[i];
    size_t space = full.rfind(' ');
    ASSERT_NE(space, std::string::npos) << full;
    EXPECT_GT(space, 0u) << full;
    EXPECT_LT(space + 1, full.size()) << full;
    EXPECT_TRUE(seen.insert(full).second) << full;
  }
}
