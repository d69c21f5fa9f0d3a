// The derby's hall of fame: the results page's places (a summary and the
// pitches of each contestant, " < None >" elsewhere), the best-of tables as
// text, and the tables written out as soon as the sheet opens.
#include "frontend/screens/hr_results.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontend/host.h"
#include "frontend/kit/park_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "league/club_names.h"
#include "league/season.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace {

int s_saves = 0;
std::vector<std::string> s_summaries;
std::vector<int> s_rows;
int s_activePage = -1;
std::vector<std::string> s_firstDistances;

class HallOfFameTest : public testing::Test {
 protected:
  void SetUp() override {
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
    FrontendScreen_ResetLog();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    *g_Game = GameState{};
    s_saves = 0;
    s_summaries.clear();
    s_rows.clear();
    s_firstDistances.clear();
    s_activePage = -1;
    static FrontendHost host{};
    host.SaveDerbyBest = [] { return ++s_saves > 0 ? 1 : 0; };
    FrontendHost_Install(&host);
    // A season with one club whose slot 4 holds a player.
    std::strcpy(player_.lastName, "Okafor");
    std::strcpy(player_.firstName, "Dee");
    g_SeasonMode = Season{};
    g_SeasonMode.numTeams = 3;
    g_SeasonMode.teams[2].clubIndex = 7;
    g_SeasonMode.teams[2].slots[4] = &player_;
  }
  void TearDown() override {
    UiScript_Clear();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
    FrontendHost_Install(nullptr);
    g_SeasonMode = Season{};
    Game_FreeRecord();
  }
  static int Look(void*, const Picture*, char*, int) {
    auto* sheet = dynamic_cast<CHR_HallOfFame*>(UiLoop_ModalDialog());
    if (sheet == nullptr) return 0;
    s_activePage = sheet->GetActiveIndex();
    for (int i = 0; i < 4; ++i) {
      CUiWnd* w = sheet->results.GetDlgItem(HR_ID_SUMMARY_1 + i);
      s_summaries.push_back(w != nullptr ? w->GetWindowText() : "?");
      s_rows.push_back(sheet->results.lists[i].GetItemCount());
    }
    char text[32];
    for (int k = 0; k < sheet->results.lists[0].GetItemCount(); ++k) {
      sheet->results.lists[0].GetItemText(k, 1, text, sizeof text);
      s_firstDistances.push_back(text);
    }
    return 1;
  }
  PlayerRecord player_{};
};

// A derby of two: places 3 and 4 keep " < None >" and their lists stay
// empty; the first two show their five lines and a row per pitch, in pitch
// order. The tables were written before anyone looked at the sheet.
TEST_F(HallOfFameTest, TwoContestantsLeaveThePlacesThreeAndFourEmpty) {
  GameState* g = g_Game;
  g->derbyContestantCount = 2;
  g->derbyPitchesPerContestant = 3;
  PlayerRecord a{}, b{};
  std::strcpy(a.lastName, "Ames");
  std::strcpy(a.firstName, "Rae");
  std::strcpy(b.lastName, "Boyd");
  std::strcpy(b.firstName, "Cal");
  g->teams[0].lineup[0].player = &a;
  g->teams[0].lineup[1].player = &b;
  g->derbyContestants[0].homeRuns = 2;
  g->derbyContestants[0].score = 1740;
  g->derbyContestants[0].longest = 431;
  const int distances[3] = {431, 0, 388};
  for (int k = 0; k < 3; ++k) g->derbyContestants[0].pitches[k].distance = distances[k];
  const UiScriptStep steps[] = {{UI_STEP_CHECK, 0, 0, "look", 0, Look}};
  UiScript_Install(steps, 1, nullptr);
  HallOfFame_Show(nullptr);
  ASSERT_EQ(s_summaries.size(), 4u);
  EXPECT_EQ(s_activePage, 0);  // the results are the first tab
  EXPECT_EQ(s_saves, 1);
  EXPECT_EQ(s_summaries[0], " Player 1\n Ames, Rae\n Homeruns: 2\n Score: 1740\n Longest HR: 431");
  EXPECT_EQ(s_summaries[1], " Player 2\n Boyd, Cal\n Homeruns: 0\n Score: 0\n Longest HR: 0");
  EXPECT_EQ(s_summaries[2], HR_NONE_TEXT);
  EXPECT_EQ(s_summaries[3], HR_NONE_TEXT);
  EXPECT_EQ(s_rows, (std::vector<int>{3, 3, 0, 0}));
  EXPECT_EQ(s_firstDistances, (std::vector<std::string>{"431", "0", "388"}));
}

// Only the filled rows are listed, ranked by their place in the table;
// a row whose player is not in the season shows its rank and value alone.
TEST_F(HallOfFameTest, TheBestTableListsOnlyTheFilledRows) {
  GameState* g = g_Game;
  g->derbyLongestTable[0] = DerbyBestEntry{452, 2, 4, 28, 0, 0, 0};
  g->derbyLongestTable[1] = DerbyBestEntry{440, 1, 9, 2, 0, 0, 0};   // nobody in that slot
  g->derbyLongestTable[4] = DerbyBestEntry{401, 2, 4, 25, 0, 0, 0};  // after empty rows
  std::string out;
  Derby_FormatBestTable(1, &out);
  std::vector<std::string> lines;
  for (size_t from = 0; from <= out.size();) {
    size_t nl = out.find('\n', from);
    if (nl == std::string::npos) nl = out.size();
    lines.push_back(out.substr(from, nl - from));
    from = nl + 1;
  }
  // "\n" header "\n\n" then each row "\n\n".
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "");
  const std::string& header = lines[1];
  // Columns count from the leading newline, so the header's own columns are
  // one less.
  EXPECT_EQ(header.find("DISTANCE"), 9u);
  EXPECT_EQ(header.find("PLAYER"), 29u);
  EXPECT_EQ(header.find("TEAM"), 69u);
  EXPECT_EQ(header.find("STADIUM"), 99u);
  std::string city = g_ClubNameTable[7];
  city = city.substr(0, city.rfind(' '));
  std::string want = " 1.       452                 Dee Okafor";
  want.resize(70, ' ');
  want += city;
  want.resize(100, ' ');
  want += ParkNameTable[28];
  EXPECT_EQ(lines[3], want);
  EXPECT_EQ(lines[5], " 2.       440");
  EXPECT_EQ(lines[7].substr(0, 13), " 5.       401");
  EXPECT_NE(lines[7].find(ParkNameTable[25]), std::string::npos);
  // An empty table: the header alone; the scores table says SCORE.
  *g = GameState{};
  out.clear();
  Derby_FormatBestTable(0, &out);
  EXPECT_EQ(out.find("SCORE"), 10u);
  EXPECT_EQ(out.substr(out.size() - 2), "\n\n");
  EXPECT_EQ(out.find('.'), std::string::npos);
}

TEST(HrText, PadAndAppendPadsOnlyUpToTheColumn) {
  struct Case {
    const char* start;
    int column;
    const char* add;
    const char* want;
  } cases[] = {{"ab", 5, "X", "ab   X"}, {"abcdef", 3, "X", "abcdefX"}, {"", 0, "X", "X"}, {"abc", 3, "X", "abcX"}};
  for (const Case& c : cases) {
    std::string s = c.start;
    Text_PadAndAppend(&s, c.column, c.add);
    EXPECT_EQ(s, c.want);
  }
}

}  // namespace
