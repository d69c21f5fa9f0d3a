/*
 * Tests the designated hitter rule, bullpen changes and saved-game names, all of which work on the
 * global g_Game record. The fixture allocates and clears that record for each test and frees it
 * afterwards. The last test runs without the fixture and needs g_Game to be null.
 */
#include "league/game_rules.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/game_state.h"
#include "frontend/api/screens.h"
#include "league/season_context.h"

namespace {

class GameRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Game_ClearRecord();
    // The playoff state and calendar day live outside the game record, so clearing the record
    // would leave values from an earlier test.
    g_PlayoffProgress = {0, 0, 0};
    g_CalendarDay = 0;
  }
  void TearDown() override { Game_FreeRecord(); }
};

TEST_F(GameRulesTest, DHRuleFollowsOptionAndHomeClubLeague) {
  struct Case {
    int option;
    int homeClub;
    int visitorClub;
    int dh;
  };
  const Case cases[] = {
      // Option 0: only in league 1 parks (home clubs 0-13).
      {0, 0, 20, 1}, {0, 13, 20, 1}, {0, 14, 3, 0}, {0, 29, 3, 0}, {0, 30, 31, 0}, {0, 31, 30, 0},
      // Option 1: only in league 0 parks (14 and up, the all-stars too).
      {1, 0, 20, 0}, {1, 13, 20, 0}, {1, 14, 3, 1}, {1, 29, 3, 1}, {1, 30, 31, 1}, {1, 31, 30, 1},
      // Option 2 everywhere, anything else nowhere.
      {2, 5, 20, 1}, {2, 20, 5, 1}, {3, 5, 20, 0}, {3, 20, 5, 0}, {-1, 5, 20, 0}, {99, 20, 5, 0},
  };
  for (const Case& c : cases) {
    g_Game->dhOption = c.option;
    // Side 0 is the home team, and its club alone decides options 0 and 1.
    g_Game->teams[0].teamIndex = c.homeClub;
    g_Game->teams[1].teamIndex = c.visitorClub;
    g_Game->dhRule = 1 - c.dh;  // the old value must not survive
    Game_ApplyDHRule();
    EXPECT_EQ(g_Game->dhRule, c.dh) << "option " << c.option << " home " << c.homeClub;
  }
}

TEST_F(GameRulesTest, BullpenBringsInTheRosterCopyOfThatSide) {
  Bullpen_BringInPitcher(7, 1);
  // The current pitcher points into that side's own roster array, so the test compares addresses,
  // not contents.
  EXPECT_EQ(g_Game->teams[1].currentPitcher, &g_Game->teams[1].roster[7]);
  EXPECT_EQ(g_Game->teams[0].currentPitcher, nullptr);
  Bullpen_BringInPitcher(24, 0);
  EXPECT_EQ(g_Game->teams[0].currentPitcher, &g_Game->teams[0].roster[24]);
  // Bad indexes change nothing.
  Bullpen_BringInPitcher(25, 0);
  // Roster indexes run from 0 to 24 and sides are 0 or 1; a rejected call keeps the pitcher
  // already set.
  Bullpen_BringInPitcher(-1, 0);
  Bullpen_BringInPitcher(3, 2);
  Bullpen_BringInPitcher(3, -1);
  EXPECT_EQ(g_Game->teams[0].currentPitcher, &g_Game->teams[0].roster[24]);
  EXPECT_EQ(g_Game->teams[1].currentPitcher, &g_Game->teams[1].roster[7]);
}

TEST_F(GameRulesTest, GameNamePutsTheLargerClubFirst) {
  char name[SAVES_GAME_NAME_CHARS];
  g_Game->teams[0].teamIndex = 3;
  g_Game->teams[1].teamIndex = 17;
  // Days count from zero internally and from one in the name, so 41 shows as Day 42.
  g_CalendarDay = 41;
  Saves_FormatGameName(name);
  EXPECT_STREQ(name, "Team17 vs Team3 (Day 42)");

  g_Game->teams[0].teamIndex = 29;
  g_Game->teams[1].teamIndex = 0;
  g_CalendarDay = 0;
  Saves_FormatGameName(name);
  EXPECT_STREQ(name, "Team29 vs Team0 (Day 1)");

  // During the playoffs the day is left out of the name, whatever g_CalendarDay holds.
  g_PlayoffProgress.playoffsRunning = 1;
  g_CalendarDay = 150;
  Saves_FormatGameName(name);
  EXPECT_STREQ(name, "Team29 vs Team0 (Playoffs)");
}

TEST(GameRulesNoRecord, CallsWithoutAGameRecordAreHarmless) {
  ASSERT_EQ(g_Game, nullptr);
  Game_ApplyDHRule();
  Bullpen_BringInPitcher(0, 0);
  // Starts with text so that an empty result proves the buffer was cleared and not merely left
  // alone.
  char name[SAVES_GAME_NAME_CHARS] = "stale";
  Saves_FormatGameName(name);
  EXPECT_STREQ(name, "");
  Saves_FormatGameName(nullptr);
}

}  // namespace
