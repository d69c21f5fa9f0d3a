// The statistics lists: the player list's cell texts, the sort orders a
// header click gives (numbers as numbers, names without regard to case,
// the second click descending), the presets' columns, owned rows freed
// once, the name colours and empty cells of the drawn rows, the header's
// definition of "ERA" only, and the refusals of the right click.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frontend/lists/player_list.h"
#include "frontend/lists/sort_list.h"
#include "frontend/widgets/chat_key.h"
#include "frontend/widgets/ui_painter.h"
#include "platform/presenter.h"
#include "tests/frontend/lists/list_texts.h"

namespace {

// Formats one cell of a row through a local buffer and returns it as a string, so the tests can
// compare texts directly.
std::string Cell(const PlayerListRow& row, int kind) {
  char out[64];
  PlayerList_FormatCell(&row, kind, out, sizeof out);
  return out;
}

TEST(PlayerListCells, EachKindShowsItsFormat) {
  // Averages have three decimals and a space in place of a leading zero, so 0.4567 shows as "
  // .457". An ERA has two decimals and keeps its zero, as in "0.50". Innings have one decimal, and
  // counts are rounded to whole numbers: 101.6 shows as "102".
  struct Case {
    int kind;
    float value;
    const char* shown;
  } cases[] = {
      {PLK_AVG, 0.3f, " .300"}, {PLK_AVG, 1.0f, "1.000"}, {PLK_AVG, 0.0f, " .000"}, {PLK_OBP, 0.4567f, " .457"},
      {PLK_SLG, 1.25f, "1.250"}, {PLK_OPS, 0.875f, " .875"}, {PLK_FA, 0.987f, " .987"}, {PLK_ERA, 0.5f, "0.50"},
      {PLK_ERA, 12.345f, "12.35"}, {PLK_IP, 0.33f, " .3"},   {PLK_IP, 6.2f, "6.2"},     {PLK_HR, 31.0f, "31"},
      {PLK_G, 0.0f, "0"},        {PLK_K_BATTING, 101.6f, "102"}, {PLK_DISTANCE, 402.0f, "402"},
      {PLK_ID, 1234.0f, "1234"},
  };
  for (const Case& c : cases) {
    PlayerListRow row(0, "Lattimore, J", "CF");
    row.SetValue(c.kind, c.value);
    EXPECT_EQ(Cell(row, c.kind), c.shown) << "kind " << c.kind << " value " << c.value;
  }
  PlayerListRow row(3, "Okafor, D *", "1B");
  row.SetText(PLK_TEAM, "Harbor City");
  row.SetText(PLK_BT, "R-L");
  EXPECT_EQ(Cell(row, PLK_PLAYER), "Okafor, D *");
  EXPECT_EQ(Cell(row, PLK_POS), "1B");
  EXPECT_EQ(Cell(row, PLK_TEAM), "Harbor City");
  EXPECT_EQ(Cell(row, PLK_BT), "R-L");
  // Kinds just below and just above the valid range give an empty text.
  EXPECT_EQ(Cell(row, -1), "");
  EXPECT_EQ(Cell(row, PLAYER_LIST_KINDS), "");
  // A short buffer is cut, never overrun.
  char small[4];
  // Four bytes hold three characters and the terminator, hence "Oka".
  PlayerList_FormatCell(&row, PLK_PLAYER, small, sizeof small);
  EXPECT_STREQ(small, "Oka");
}

TEST(PlayerListColumns, PresetsShowTheirKindsWithTheIdLastAndOnePixelWide) {
  CPlayerListCtrl list;
  list.SetBattingColumns();
  const char* titles[] = {"Player", "POS", "B-T", "AVG", "HR", "SB", "CS", "OBP", "SLG", "AB",
                          "H",      "2B",  "3B",  "R",   "RBI", "BB", "K", "OPS", "ID"};
  // Stops the test on a wrong count, because the loop below indexes the columns.
  ASSERT_EQ(list.GetColumnCount(), 19);
  for (int c = 0; c < 19; c++) EXPECT_EQ(list.Model()->columns[c].title, titles[c]) << c;
  // Strikeouts are two separate kinds for batting and pitching. The batting preset has the first
  // at index 16, and a kind that is absent gives -1.
  EXPECT_EQ(list.ColumnOfKind(PLK_K_BATTING), 16);
  EXPECT_EQ(list.ColumnOfKind(PLK_K_PITCHING), -1);
  EXPECT_EQ(list.GetColumnWidth(3), PLAYER_LIST_COLUMN_WIDTH);
  // The id has to be a column so that the list can be sorted by it, but at one pixel it is
  // practically invisible.
  EXPECT_EQ(list.GetColumnWidth(18), 1);
  PlayerListRow* row = new PlayerListRow(0, "A much longer name than sixty pixels", "SS");
  list.AddRow(row);
  // -1 sizes all columns to their contents, except the id column, which must stay one pixel wide.
  list.AutoSizeColumns(-1);
  EXPECT_EQ(list.GetColumnWidth(18), 1);
  EXPECT_GT(list.GetColumnWidth(0), PLAYER_LIST_COLUMN_WIDTH);
  for (int c = 0; c < 18; c++) EXPECT_GE(list.GetColumnWidth(c), 5) << c;

  // The other presets run through one table of member function pointers. A new preset needs a line
  // here with its column count, including the id, and its first two titles.
  struct Preset {
    void (CPlayerListCtrl::*apply)();
    int count;
    const char* first;
    const char* second;
  } presets[] = {
      {&CPlayerListCtrl::SetPitchingColumns, 26, "Player", "B-T"},
      {&CPlayerListCtrl::SetBattingLeaderColumns, 20, "Player", "Team"},
      {&CPlayerListCtrl::SetPitchingLeaderColumns, 28, "Player", "Team"},
      {&CPlayerListCtrl::SetFieldingLeaderColumns, 11, "Player", "Team"},
      {&CPlayerListCtrl::SetBattingYearColumns, 19, "Year", "Level"},
      {&CPlayerListCtrl::SetPitchingYearColumns, 28, "Year", "Level"},
      {&CPlayerListCtrl::SetFieldingYearColumns, 11, "Year", "Level"},
      {&CPlayerListCtrl::SetHomeRunColumns, 3, "Player", "HR"},
      {&CPlayerListCtrl::SetPitchDistanceColumns, 3, "Pitch", "Distance"},
  };
  for (const Preset& p : presets) {
    CPlayerListCtrl l;
    (l.*p.apply)();
    // The checks below index the last column by this count, so a mismatch ends the test here.
    ASSERT_EQ(l.GetColumnCount(), p.count) << p.first;
    EXPECT_EQ(l.Model()->columns[0].title, p.first);
    EXPECT_EQ(l.Model()->columns[1].title, p.second);
    EXPECT_EQ(l.Model()->columns[p.count - 1].title, "ID");
    EXPECT_EQ(l.GetColumnWidth(p.count - 1), 1);
    EXPECT_EQ(l.KindOfColumn(p.count - 1), PLK_ID);
  }
}

// A list of rows with names, home runs and an average.
struct Fixture {
  CPlayerListCtrl list;
  Fixture() {
    list.SetBattingColumns();
    // The values are picked to expose wrong comparisons. 9, 10, 30 and 100 order differently as
    // texts, two names differ only in case, and two averages are equal.
    struct R { const char* name; float hr, avg; int id; } rows[] = {
        {"brandt, K", 9, 0.301f, 12}, {"Ashby, L", 30, 0.250f, 7}, {"Brandt, K", 10, 0.250f, 3}, {"Castell, V", 100, 0.199f, 40},
    };
    for (const R& r : rows) {
      // The list takes the row over and frees it, so the fixture keeps no pointer. The first
      // argument numbers the rows in the order they were added.
      PlayerListRow* row = new PlayerListRow(list.GetItemCount(), r.name, "SS");
      row->SetValue(PLK_HR, r.hr);
      row->SetValue(PLK_AVG, r.avg);
      row->SetValue(PLK_ID, (float)r.id);
      list.AddRow(row);
    }
  }
  std::vector<std::string> Column(int kind) { return ListColumnTexts(list, kind); }
};

TEST(PlayerListSort, HeaderClicksSortAscendingThenDescendingByTheColumnsKind) {
  Fixture f;
  const int hr = f.list.ColumnOfKind(PLK_HR);
  f.list.OnColumnClick(hr);  // 9 < 10 < 30 < 100: numbers, not texts
  EXPECT_EQ(f.Column(PLK_HR), (std::vector<std::string>{"9", "10", "30", "100"}));
  EXPECT_TRUE(f.list.IsSortAscending());
  // A second click on the column already sorted turns the order round.
  f.list.OnColumnClick(hr);
  EXPECT_EQ(f.Column(PLK_HR), (std::vector<std::string>{"100", "30", "10", "9"}));
  EXPECT_FALSE(f.list.IsSortAscending());
  // Another column starts ascending; names differing only in case are
  // equal and keep their order.
  f.list.OnColumnClick(f.list.ColumnOfKind(PLK_PLAYER));
  EXPECT_TRUE(f.list.IsSortAscending());
  // The sort is stable. The descending home run sort left "Brandt, K" (10) above "brandt, K" (9),
  // and as equal names they stay that way round.
  EXPECT_EQ(f.Column(PLK_PLAYER), (std::vector<std::string>{"Ashby, L", "Brandt, K", "brandt, K", "Castell, V"}));
  f.list.OnColumnClick(f.list.ColumnOfKind(PLK_AVG));
  // Two clicks on a new column: the first sorts ascending, the second descending.
  f.list.OnColumnClick(f.list.ColumnOfKind(PLK_AVG));
  EXPECT_EQ(f.Column(PLK_AVG), (std::vector<std::string>{" .301", " .250", " .250", " .199"}));
  // The id column compares as an integer.
  EXPECT_EQ(f.list.SortByColumn(f.list.ColumnOfKind(PLK_ID), true), 1);
  // Compared as texts, "12" would come before "3".
  EXPECT_EQ(f.Column(PLK_ID), (std::vector<std::string>{"3", "7", "12", "40"}));
  EXPECT_EQ(f.list.Model()->sortColumn, f.list.ColumnOfKind(PLK_ID));
}

TEST(PlayerListSort, EqualValuesCompareZeroAndAColumnOfNoKindComparesEqual) {
  // The rows differ in slot number and in the case of their names, and neither may break a tie.
  PlayerListRow a(0, "Ashby, L", "C "), b(1, "ASHBY, l", "C ");
  a.SetValue(PLK_AVG, 0.25f);
  b.SetValue(PLK_AVG, 0.25f);
  EXPECT_EQ(PlayerList_CompareRows(&a, &b, PLK_AVG), 0);
  EXPECT_EQ(PlayerList_CompareRows(&a, &b, PLK_PLAYER), 0);
  b.SetValue(PLK_AVG, 0.3f);
  EXPECT_LT(PlayerList_CompareRows(&a, &b, PLK_AVG), 0);
  EXPECT_GT(PlayerList_CompareRows(&b, &a, PLK_AVG), 0);
  EXPECT_EQ(PlayerList_CompareRows(&a, &b, -1), 0);
  // Rows without data sort first.
  EXPECT_EQ(CSortListCtrl::CompareCallback(0, 5, nullptr), -1);
}

TEST(SortList, AListWithoutTheStatHeaderIgnoresClicksAndSortByColumn) {
  // Built with both options off, the list has no statistics header. A click and a direct sort both
  // leave "b" above "a" and the sort column at -1.
  CSortListCtrl list(false, false);
  list.InsertColumn(0, "Player");
  list.InsertItem(0, "b");
  list.InsertItem(1, "a");
  list.OnColumnClick(0);
  EXPECT_EQ(list.GetSortColumn(), -1);
  EXPECT_EQ(list.SortByColumn(0, true), 0);
  EXPECT_EQ(list.GetSortColumn(), -1);
  char t[8];
  list.GetItemText(0, 0, t, sizeof t);
  EXPECT_STREQ(t, "b");
}

// Counts destructor runs of CountedRow; the test sets it to 0 before and after use.
int g_rowsFreed = 0;
struct CountedRow : PlayerListRow {
  CountedRow() : PlayerListRow(0, "Counted, C", "LF") {}
  // The list deletes its rows through the base type, so this count relies on the base destructor
  // being virtual.
  ~CountedRow() override { g_rowsFreed++; }
};

// Follows the count through the ways a row can go. Of five rows one is deleted (1), the other four
// are cleared (5), and two more go with the list at the end of the block (7). The sort in between
// only reorders: had it freed or copied rows, the 5 would not come out.
TEST(PlayerListRows, OwnedRowsAreFreedOnceWhetherDeletedReplacedOrWithTheList) {
  g_rowsFreed = 0;
  {
    CPlayerListCtrl list;
    list.SetBattingColumns();
    for (int i = 0; i < 5; i++) list.AddRow(new CountedRow);
    list.DeleteItem(0);
    EXPECT_EQ(g_rowsFreed, 1);
    list.SortByColumn(0, false);
    list.DeleteAllItems();
    EXPECT_EQ(g_rowsFreed, 5);
    list.AddRow(new CountedRow);
    list.AddRow(new CountedRow);
  }
  EXPECT_EQ(g_rowsFreed, 7);
  g_rowsFreed = 0;
}

TEST(SortListLook, NamesAreColouredByTheirMarker) {
  // A marker counts only after a space, so the star in "Ashby,*L" is part of the name. When a name
  // has both markers, the star wins over the days in brackets.
  struct Case {
    const char* name;
    UiColour colour;
  } cases[] = {
      {"Ashby, L", UI_COLOUR_TEXT},        {"Ashby, L *", SORTLIST_TIRED_NAME},
      {"Ashby, L (12)", SORTLIST_INJURED_NAME}, {"Ashby, L * (12)", SORTLIST_TIRED_NAME},
      {"Ashby,*L", UI_COLOUR_TEXT},        {"", UI_COLOUR_TEXT},
  };
  for (const Case& c : cases) EXPECT_EQ(SortList_NameColour(c.name), c.colour) << c.name;
  EXPECT_EQ(SORTLIST_ROW_BK, Ui_Rgb(255, 255, 220));
  EXPECT_EQ(SORTLIST_SORT_COLUMN_BK, Ui_Rgb(255, 255, 180));
  EXPECT_EQ(SORTLIST_GRID, Ui_Rgb(192, 192, 192));
}

TEST(SortListLook, OnlyTheTitleEraExactlyHasADefinition) {
  EXPECT_STREQ(StatHeader_Definition("ERA"), "ERA\n\nEarned Runs Average\n\n= ( Earned Runs * 9 ) / Innings Pitched");
  // The title must match exactly, in case and in length; even a trailing space gives no
  // definition.
  for (const char* t : {"era", "Era", "ERA ", "AVG", "", "Player"}) EXPECT_EQ(StatHeader_Definition(t), nullptr) << t;
  EXPECT_EQ(StatHeader_Definition(nullptr), nullptr);
  CPlayerListCtrl list;
  list.SetPitchingColumns();
  // The header has no column at -1 or at the column count, and column 0 is "Player", which has no
  // definition. In each case the click returns 0.
  EXPECT_EQ(list.Header()->OnRButtonDown(-1), 0);
  EXPECT_EQ(list.Header()->OnRButtonDown(list.GetColumnCount()), 0);
  EXPECT_EQ(list.Header()->OnRButtonDown(0), 0);
}

// Paints one row into a picture and counts colours in a cell.
int CountIn(const Picture* p, const UiRect& r, UiColour c) {
  int n = 0;
  // The right and bottom edges are exclusive. The mask drops the top byte of the pixel, so only
  // its 24 colour bits are compared.
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < r.right; x++) n += (p->pixels[y * PICTURE_WIDTH + x] & 0xFFFFFF) == c;
  return n;
}

TEST(SortListLook, ARowShowsItsBandsGridAndNoLineAfterAnEmptyCell) {
  auto picture = std::make_unique<Picture>();
  CPlayerListCtrl list;
  list.SetHomeRunColumns();  // Player, HR, ID
  PlayerListRow* full = new PlayerListRow(0, "Ashby, L *", "P ");
  full->SetValue(PLK_HR, 12);
  list.AddRow(full);
  list.AddRow(new PlayerListRow(1, "Brandt, K (3)", "C "));
  // Only the shown text is cleared. The row's home run value is still 0, and the sort below goes
  // by that value.
  list.SetItemText(1, 1, "");  // written over by a screen: an empty cell
  list.SortByColumn(1, true);  // the HR column gets the band
  CUiPainter painter(picture.get());
  const int w0 = list.GetColumnWidth(0), w1 = list.GetColumnWidth(1);
  for (int i = 0; i < 2; i++) {
    // Rows are drawn 20 pixels apart and 18 high. The rectangle is one pixel wider than the two
    // columns, which leaves room for the grid line at x = w0 + w1.
    UiReportDrawItem d{i, {0, 20 * i, w0 + w1 + 1, 20 * i + 18}, false, false, false, false};
    list.DrawItem(painter, d);
  }
  // Sorted by HR the empty row (HR 0) comes first.
  ASSERT_EQ(list.Row(0)->slot, 1);
  // The sort put the empty row at index 0, so it is drawn at y = 0 and the full row at y = 20.
  const int top0 = 20, top1 = 0;
  // The full row: blue name on pale yellow, the HR cell banded, a grid line at its right.
  EXPECT_GT(CountIn(picture.get(), {0, top0, w0, top0 + 16}, SORTLIST_TIRED_NAME), 0);
  // The cell is sampled two pixels in from its sides, clear of the edges.
  EXPECT_GT(CountIn(picture.get(), {2, top0, w0 - 2, top0 + 16}, SORTLIST_ROW_BK), 0);
  EXPECT_GT(CountIn(picture.get(), {w0 + 2, top0, w0 + w1 - 2, top0 + 16}, SORTLIST_SORT_COLUMN_BK), 0);
  // The sampled strip is one pixel wide and runs from 2 to 15, so an unbroken line gives exactly
  // 13 pixels.
  EXPECT_EQ(CountIn(picture.get(), {w0 + w1, top0 + 2, w0 + w1 + 1, top0 + 15}, SORTLIST_GRID), 13);
  // The other: red name, its empty HR cell neither banded nor closed by a line.
  EXPECT_GT(CountIn(picture.get(), {0, top1, w0, top1 + 16}, SORTLIST_INJURED_NAME), 0);
  EXPECT_EQ(CountIn(picture.get(), {w0 + 2, top1, w0 + w1 - 2, top1 + 16}, SORTLIST_SORT_COLUMN_BK), 0);
  EXPECT_EQ(CountIn(picture.get(), {w0 + w1, top1 + 2, w0 + w1 + 1, top1 + 15}, SORTLIST_GRID), 0);
}

TEST(PlayerListMenu, RightClicksOutsideBattingOrdersAndOnThePitcherAreRefused) {
  g_PlayerListRefusals = 0;
  CPlayerListCtrl bench;
  bench.SetBattingColumns();
  bench.m_role = 2;
  bench.AddRow(new PlayerListRow(0, "Pruitt, E", "1B"));
  bench.OnRClick(0, 0, {5, 5});
  // On a list that is not a batting order even a click beside the rows counts as a refusal, while
  // the batting order below ignores such a click.
  bench.OnRClick(-1, 0, {5, 5});
  EXPECT_EQ(g_PlayerListRefusals, 2);
  CPlayerListCtrl lineup;
  lineup.SetBattingColumns();
  lineup.m_role = PLAYER_ROLE_LINEUP;
  lineup.AddRow(new PlayerListRow(0, "Castell, V", "P "));
  // The row's position "P " makes it the pitcher's, whose position cannot be changed from the
  // menu.
  lineup.OnRClick(0, 0, {5, 5});
  EXPECT_EQ(g_PlayerListRefusals, 3);
  lineup.OnRClick(-1, 0, {5, 5});  // no row: nothing
  EXPECT_EQ(g_PlayerListRefusals, 3);
  // No menu was opened, so no list was recorded as the active one.
  EXPECT_EQ(ActivePlayerList, nullptr);
  // There is no fixture here to reset the count for later tests.
  g_PlayerListRefusals = 0;
}

TEST(PlayerListMenu, TheMenusHoldThePositionsInOrderAndOnly141OffersDh) {
  EXPECT_EQ(kPositionMenu138.id, 138);
  EXPECT_EQ(kPositionMenu141.id, 141);
  EXPECT_EQ(kPositionMenu138.count, 9);
  EXPECT_EQ(kPositionMenu141.count, 10);
  const int ids[] = {ID_POS_C, ID_POS_1B, ID_POS_2B, ID_POS_3B, ID_POS_SS, ID_POS_LF, ID_POS_CF, ID_POS_RF, ID_POS_DH};
  // The positions start at index 1, since item 0 of this menu is not one of them. That one and the
  // nine positions make the count of 10; menu 138 has one item fewer because it lacks "DH".
  for (int i = 0; i < 9; i++) EXPECT_EQ(kPositionMenu141.items[i + 1].id, ids[i]);
  EXPECT_STREQ(kPositionMenu141.items[9].text, "DH");
}

// A list that counts the keys it hears.
struct CKeyList : CPlayerListCtrl {
  // Records the key instead of acting on it, which shows whether OnKeyDown passed it on.
  void OnKeyNote(int key) override { keys.push_back(key); }
  std::vector<int> keys;
};

TEST(PlayerListKeys, TheChatKeysGoToTheChatAndTheRestMoveTheSelection) {
  CKeyList list;
  list.SetBattingColumns();
  list.AddRow(new PlayerListRow(0, "Ashby, L", "C "));
  list.AddRow(new PlayerListRow(1, "Brandt, K", "1B"));
  // Row 0 is given both selection and focus, so the down key has a row to start from.
  list.SetItemState(0, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
  list.OnKeyDown(CHAT_KEY_BACKSPACE, 0);
  list.OnKeyDown(CHAT_KEY_F12, 0);
  EXPECT_TRUE(list.keys.empty()) << "the chat keys are consumed";
  list.OnKeyDown(UI_KEY_DOWN, 0);
  // The down key is both noted and carried out: it is the one key recorded, and the selection
  // moves from row 0 to row 1.
  EXPECT_EQ(list.keys, std::vector<int>{UI_KEY_DOWN});
  EXPECT_EQ(list.GetNextItem(-1, REPORT_NEXT_SELECTED), 1);
}

}  // namespace
