// The Detail Screen over a season of one player: a pitcher opens on the
// pitching page and anybody else on batting, the year table lists every
// level newest year first and nothing older than 31 seasons, a split
// change refills the table without sorting it again, the biography reads
// the record, and a list's double click opens the player of its row.
#include "frontend/lists/detail_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/capi.h"
#include "frontend/kit/year_caption.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace {

// Every test gets an empty event queue, a manual clock, an empty statistics store and its own
// season, which the screen reads through a global pointer. SetUp installs these and TearDown takes
// them away again, so no test sees another's players or totals.
class DetailScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
    StatsDB_FreeAll();
    season_ = std::make_unique<Season>();
    DetailScreen_SetSeason(season_.get());
    savedYear_ = SeasonYear;
    // The oldest year the table lists depends on this global. With 1999 as the current year, a
    // 1968 line is 1999 - 31 and falls outside, while 1996 to 1998 stay in.
    SeasonYear = 1999;
  }
  // The screen's season and player pointers are cleared here, before the fixture's destructor
  // releases season_; otherwise they would dangle into the next test.
  void TearDown() override {
    Season_FreePlayers(season_.get());
    DetailScreen_SetSeason(nullptr);
    DetailScreen_SetPlayer(nullptr);
    StatsDB_FreeAll();
    SeasonYear = savedYear_;
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
  }
  // The record is handed to the season and the tests never free it themselves; TearDown does that
  // through Season_FreePlayers. The block is zeroed first, so a field not set below reads as 0.
  PlayerRecord* Add(int id, int position, const char* last) {
    void* block = nullptr;
    Mem_Alloc(sizeof(PlayerRecord), &block);
    PlayerRecord* p = static_cast<PlayerRecord*>(block);
    std::memset(p, 0, sizeof *p);
    p->playerId = (int16_t)id;
    p->position = (int8_t)position;
    std::strcpy(p->lastName, last);
    std::strcpy(p->firstName, "Al");
    // These two values come back in the biography as "Yes, 15d" and 74 ".
    p->injuryDays = 15;
    p->heightInches = 74;
    Season_AddPlayer(season_.get(), p);
    return p;
  }
  // Adds one line of one game and four at-bats. Only the hits vary, so the rows are told apart by
  // split, year and level.
  static void Bat(int id, int split, int year, int level, float hits) {
    BattingTotals t = {};
    t.v[BAT_G] = 1;
    t.v[BAT_AB] = 4;
    t.v[BAT_H] = hits;
    StatsDB_AddBatting(&t, id, STATS_PLAYERS, split, year, level);
  }
  std::unique_ptr<Season> season_;
  int savedYear_ = 0;
};

// Holds copies of what a script step read, because the sheet is gone once DetailScreen_Open
// returns. The defaults of active, sortColumn and ascending differ from the values expected later,
// so a step that did not run cannot pass.
struct Seen {
  int active = -1;
  std::vector<std::string> first, afterSplit;
  std::string name, height, injured;
  int sortColumn = -2;
  bool ascending = true;
  std::vector<int> backgrounds;
};
Seen g_seen;

// The rows as "year level" texts.
std::vector<std::string> DetailScreenRows(const CPlayerListCtrl& list) {
  std::vector<std::string> out;
  char year[16], level[16];
  for (int i = 0; i < list.GetItemCount(); i++) {
    list.GetItemText(i, 0, year, sizeof year);
    list.GetItemText(i, 1, level, sizeof level);
    out.push_back(std::string(year) + " " + level);
  }
  return out;
}

UiScriptStep Check(UiScriptCheck c, const char* what) { return {UI_STEP_CHECK, 0, 0, what, 0, c}; }

// Runs as a script step while the sheet is open, and returns 0 if there is no sheet. The rows are
// read before the split changes, since the refill replaces them.
int LookAtBatting(void*, const Picture*, char*, int) {
  CDetailScreen_Sheet* s = g_DetailScreen;
  if (s == nullptr) return 0;
  g_seen.active = s->GetActiveIndex();
  CDetailScreen_Page& page = s->batting;
  for (const CDetailScreen_Page* p : {&s->batting, &s->pitching, &s->fielding})
    g_seen.backgrounds.push_back(p->GetBackgroundBitmap());
  g_seen.name = page.GetDlgItem(IDC_DETAIL_NAME)->GetWindowText();
  g_seen.height = page.GetDlgItem(1392)->GetWindowText();
  g_seen.injured = page.GetDlgItem(1394)->GetWindowText();
  g_seen.first = DetailScreenRows(page.list);
  page.split.SetCurSel(0);
  // The change notice is handed to the page directly, and this is what refills the table.
  page.OnCommand(IDC_DETAIL_SPLIT_BATTING, UI_CBN_SELCHANGE, &page.split);
  g_seen.afterSplit = DetailScreenRows(page.list);
  g_seen.sortColumn = page.list.GetSortColumn();
  g_seen.ascending = page.list.IsSortAscending();
  return 1;
}

int LookAtActive(void*, const Picture*, char*, int) {
  if (g_DetailScreen == nullptr) return 0;
  g_seen.active = g_DetailScreen->GetActiveIndex();
  return 1;
}

TEST_F(DetailScreen, ABatterOpensOnBattingItsYearsNewestFirstAndASplitRefillsWithoutSorting) {
  Add(40, POS_SS, "Brandt");
  Bat(40, 0, 1997, 0, 1);
  Bat(40, 0, 1998, 0, 2);
  Bat(40, 0, 1998, 1, 1);
  Bat(40, 1, 1996, 0, 1);
  Bat(40, 1, 1968, 0, 1);  // 31 seasons back: never listed
  g_seen = Seen{};
  UiScriptStep steps[] = {Check(LookAtBatting, "look"), {UI_STEP_CLICK_ID, IDOK, 0, nullptr, 0, nullptr}};
  UiScript_Install(steps, 2, nullptr);
  // The second script step clicks OK, which closes the sheet and gives the return value.
  EXPECT_EQ(DetailScreen_Open(nullptr, 40), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(g_seen.active, DETAIL_PAGE_BATTING);
  EXPECT_EQ(g_seen.backgrounds, (std::vector<int>{423, 424, 425}));
  EXPECT_EQ(g_seen.name, "Al Brandt");
  EXPECT_EQ(g_seen.height, "74 \"");
  EXPECT_EQ(g_seen.injured, "Yes, 15d");
  // On opening both splits count: 1996 was added under split 1 alone and is still listed.
  EXPECT_EQ(g_seen.first, (std::vector<std::string>{"1998 MAJORS", "1998 AAA", "1997 MAJORS", "1996 MAJORS"}));
  // vs. L only, in the order the rows were made: the sort is not run again.
  EXPECT_EQ(g_seen.afterSplit, (std::vector<std::string>{"1998 MAJORS", "1997 MAJORS", "1998 AAA"}));
  // The list still reports year, descending, although 1998 AAA now stands below 1997 MAJORS.
  EXPECT_EQ(g_seen.sortColumn, 0);
  EXPECT_FALSE(g_seen.ascending);
  EXPECT_EQ(g_DetailScreen, nullptr);
}

TEST_F(DetailScreen, APitcherOpensOnPitchingAndAnUnknownIdOpensNothing) {
  Add(7, POS_P, "Moreau");
  g_seen = Seen{};
  UiScriptStep steps[] = {Check(LookAtActive, "look"), {UI_STEP_CLICK_ID, IDOK, 0, nullptr, 0, nullptr}};
  UiScript_Install(steps, 2, nullptr);
  EXPECT_EQ(DetailScreen_Open(nullptr, 7), IDOK);
  EXPECT_EQ(g_seen.active, DETAIL_PAGE_PITCHING);
  // The player stays set after the sheet closes, which is why TearDown clears it.
  EXPECT_EQ(DetailScreen_GetPlayer()->playerId, 7);
  // No script is left for the next two calls: they have to return 0 without opening a sheet that
  // would wait for a click.
  UiScript_Install(nullptr, 0, nullptr);
  EXPECT_EQ(DetailScreen_Open(nullptr, 99), 0);
  EXPECT_EQ(DetailScreen_Open(nullptr, -1), 0);
}

TEST_F(DetailScreen, ADoubleClickWithoutASelectedRowOrOnAYearRowOpensNothing) {
  CPlayerListCtrl list;
  list.SetBattingColumns();
  PlayerListRow* row = new PlayerListRow(0, "Moreau, Al", "P ");
  row->SetValue(PLK_ID, 99);  // not in the season
  list.AddRow(row);
  g_DetailScreen = nullptr;
  // The row argument is 0, yet nothing opens, because the selection decides and not the row passed
  // in.
  list.OnDblClk(0, 0, {1, 1});  // nothing selected
  list.SetItemState(0, REPORT_SELECTED, REPORT_SELECTED);
  list.OnDblClk(0, 0, {1, 1});  // no such player
  EXPECT_EQ(DetailScreen_GetPlayer(), nullptr);
  EXPECT_STREQ(DetailScreen_LevelName(3), " ROOKIE");
  // A level past the last name gives an empty text, not a null pointer.
  EXPECT_STREQ(DetailScreen_LevelName(4), "");
}

}  // namespace
