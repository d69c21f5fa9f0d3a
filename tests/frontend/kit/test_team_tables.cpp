#include "frontend/kit/team_tables.h"

#include <cctype>
#include <cstring>
#include <string>

#include "kit_fixture.h"
#include "league/club_names.h"

namespace {

using TeamTables = KitModeTest;

std::string CityKey(int seasonIndex) {
  std::string name = g_ClubNameTable[seasonIndex];
  name = name.substr(0, name.rfind(' '));
  std::string key;
  for (char ch : name)
    if (ch != ' ') key += (char)std::toupper((unsigned char)ch);
  return key;
}

// The season keys are the clubs' cities; the alphabetical keys are the same
// cities sorted by the city as the combo shows it, then the two all-star teams.
TEST_F(TeamTables, KeysAreTheCitiesOfTheClubsInBothOrders) {
  for (int s = 0; s < TEAM_CLUB_COUNT; ++s) EXPECT_EQ(TeamKeyTable[TEAM_ORDER_SEASON][s], CityKey(s)) << s;
  EXPECT_STREQ(TeamKeyTable[TEAM_ORDER_SEASON][30], "AllStarsN");
  EXPECT_STREQ(TeamKeyTable[TEAM_ORDER_SEASON][31], "AllStarsA");
  EXPECT_STREQ(TeamKeyTable[TEAM_ORDER_ALPHA][30], "AllStarsA");
  EXPECT_STREQ(TeamKeyTable[TEAM_ORDER_ALPHA][31], "AllStarsN");
  char previous[TEAM_COMBO_TEXT_CHARS] = "";
  for (int a = 0; a < TEAM_CLUB_COUNT; ++a) {
    char city[TEAM_COMBO_TEXT_CHARS];
    Team_ComboName(a, city);
    EXPECT_LT(std::strcmp(previous, city), 0) << a << " " << city;
    std::strcpy(previous, city);
    EXPECT_EQ(TeamKeyTable[TEAM_ORDER_ALPHA][a], CityKey(Team_SeasonIndexOf(a))) << a;
  }
}

// Every index goes to the other order and back again in a 32-team season.
TEST_F(TeamTables, MapIndexIsOneToOneBothWays) {
  SetSeason(1, 32);
  int seen[TEAM_INDEX_COUNT] = {};
  for (int a = 0; a < TEAM_INDEX_COUNT; ++a) {
    const int s = Team_MapIndex(a, TEAM_MAP_TO_SEASON);
    ++seen[s];
    EXPECT_EQ(Team_MapIndex(s, TEAM_MAP_TO_ALPHA), a) << a;
    EXPECT_EQ(Team_MapIndex(s, 7), a) << "any direction but 1 maps season to alphabetical";
  }
  for (int s = 0; s < TEAM_INDEX_COUNT; ++s) EXPECT_EQ(seen[s], 1) << s;
  // The clubs' leagues: the American League all-star team is 31 in season order.
  EXPECT_EQ(Team_MapIndex(TEAM_ALPHA_AL_ALL_STARS, TEAM_MAP_TO_SEASON), CLUB_ALL_STARS_LEAGUE_1);
  EXPECT_EQ(Team_MapIndex(TEAM_ALPHA_NL_ALL_STARS, TEAM_MAP_TO_SEASON), CLUB_ALL_STARS_LEAGUE_0);
}

// In a 30-club season the all-star teams are not among the keys searched.
TEST_F(TeamTables, AllStarTeamsMapToZeroInAThirtyClubSeason) {
  SetSeason(3, 30);
  EXPECT_EQ(Team_MapIndex(TEAM_ALPHA_AL_ALL_STARS, TEAM_MAP_TO_SEASON), 0);
  EXPECT_EQ(Team_MapIndex(TEAM_ALPHA_NL_ALL_STARS, TEAM_MAP_TO_SEASON), 0);
  EXPECT_EQ(Team_MapIndex(30, TEAM_MAP_TO_ALPHA), 0);
  EXPECT_EQ(Team_MapIndex(23, TEAM_MAP_TO_SEASON), 28) << "a club still maps";
  for (int bad : {-1, 32, 1000}) EXPECT_EQ(Team_MapIndex(bad, TEAM_MAP_TO_SEASON), 0) << bad;
}

TEST_F(TeamTables, ComboOffersThirtyTeamsInSeasonAndPlayoffsElseThirtyTwo) {
  const struct {
    int mode, count;
  } cases[] = {{0, 32}, {1, 32}, {2, 32}, {3, 30}, {4, 32}, {5, 30}, {6, 32}};
  for (const auto& c : cases) {
    SetSeason(c.mode, 32);
    EXPECT_EQ(Ui_TeamComboCount(), c.count) << c.mode;
  }
  char name[TEAM_COMBO_TEXT_CHARS];
  Team_ComboName(30, name);
  EXPECT_STREQ(name, "AL All Stars");
  Team_ComboName(31, name);
  EXPECT_STREQ(name, "NL All Stars");
  Team_ComboName(3, name);
  EXPECT_STREQ(name, "Cold Harbor");
  Team_ComboName(32, name);
  EXPECT_STREQ(name, "");
}

// Only in season mode, and only a flag of exactly 1, marks a club.
TEST_F(TeamTables, HumanClubsAreMarkedInSeasonModeOnly) {
  char out[TEAM_COMBO_TEXT_CHARS];
  const int alpha = 23, season = 28;
  for (int mode : {1, 2, 5}) {
    SetSeason(mode, 30);
    g_SeasonMode.teams[season].userFlag = 1;
    Ui_MarkHumanTeam("Sierra Vista", alpha, out);
    EXPECT_STREQ(out, "Sierra Vista") << mode;
  }
  SetSeason(3, 30);
  g_SeasonMode.teams[season].userFlag = 1;
  Ui_MarkHumanTeam("Sierra Vista", alpha, out);
  EXPECT_STREQ(out, "* Sierra Vista");
  Ui_MarkHumanTeam("Bayport", 0, out);
  EXPECT_STREQ(out, "Bayport");
  g_SeasonMode.teams[season].userFlag = 2;
  Ui_MarkHumanTeam("Sierra Vista", alpha, out);
  EXPECT_STREQ(out, "Sierra Vista");
}

TEST_F(TeamTables, LogoIdsAreDistinctAndFollowTheSeasonOrder) {
  for (int a = 0; a < TEAM_CLUB_COUNT; ++a) EXPECT_EQ(TeamLogoBitmaps[a], 192 + Team_SeasonIndexOf(a)) << a;
  EXPECT_EQ(TeamLogoBitmaps[TEAM_ALPHA_AL_ALL_STARS], 191);
  EXPECT_EQ(TeamLogoBitmaps[TEAM_ALPHA_NL_ALL_STARS], 190);
}

}  // namespace
