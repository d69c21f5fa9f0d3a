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

// The all-star teams: 30 plays for league 0 (clubs 14-29) under the logo
// "nl", 31 for league 1 (clubs 0-13) under "al"; the derby's home slot is
// league 0's.
TEST(ClubNames, EachClubsAllStarTeamCarriesItsLeaguesLogo) {
  struct Case {
    int club, allStars;
    const char* logo;
  };
  const Case cases[] = {{0, 31, "al"},  {13, 31, "al"}, {14, 30, "nl"}, {29, 30, "nl"},
                        {30, 30, "nl"}, {31, 31, "al"}, {-1, -1, ""},   {32, -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.club);
    ASSERT_EQ(Club_AllStarTeam(c.club), c.allStars);
    if (c.allStars >= 0) {
      EXPECT_STREQ(g_ClubLogoNames[c.allStars], c.logo);
    }
  }
  EXPECT_STREQ(g_ClubLogoNames[0], "orioles");
  EXPECT_STREQ(g_ClubLogoNames[29], "giants");
}
