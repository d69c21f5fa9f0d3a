// The report list model: columns inserted, retitled and auto-sized, cells
// with callback texts, owned row objects deleted exactly once, sorting by
// a compare callback (stable, and safe from a compare that contradicts
// itself), the single selection and the one focused row, hit tests, and
// the notices of clicks, double and right clicks, keys, header clicks and
// the start of a drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/widgets/list_box_model.h"
#include "frontend/widgets/report_list_model.h"

namespace {

// A row object that counts its deletions.
struct CountedRow : ReportItemData {
  CountedRow(int value, int* deleted) : value(value), deleted(deleted) {}
  // The list knows its rows only as ReportItemData, so the count is right only if the deletion
  // through that base reaches this destructor.
  ~CountedRow() override { (*deleted)++; }
  int value;
  int* deleted;
};

// The pointer becomes a ReportItemData pointer before it becomes a number, and ValueOf goes back
// by the same type. Leaving out that step on one side could give a wrong address if the base did
// not lie at the start of the object.
intptr_t Word(ReportItemData* row) { return reinterpret_cast<intptr_t>(row); }
// The data must be a CountedRow. A row whose data is still 0 may not be passed here.
int ValueOf(intptr_t data) { return static_cast<CountedRow*>(reinterpret_cast<ReportItemData*>(data))->value; }

// Rows whose column 0 and 1 texts come from the callback: "#value" and
// value * 10.
void RowText(const ReportListModel*, int, int subItem, intptr_t data, char* out, int size, void*) {
  // A row is inserted before its object is set, so the data can be 0 when a text is asked for.
  // Nothing is written then.
  if (data == 0) return;
  if (subItem == 0) std::snprintf(out, size, "#%d", ValueOf(data));
  else std::snprintf(out, size, "%d", ValueOf(data) * 10);
}

// With no user pointer the order is ascending. A pointer to -1 turns the sign and so the order.
// The test values are small, so the subtraction cannot overflow.
int ByValue(intptr_t a, intptr_t b, void* user) {
  int sign = user != nullptr ? *static_cast<int*>(user) : 1;
  return sign * (ValueOf(a) - ValueOf(b));
}

std::string Cell(const ReportListModel& m, int item, int sub) {
  char out[64];
  ReportList_GetItemText(&m, item, sub, out, sizeof out);
  return out;
}

// Reads the rows in their present order. Each row must have its object.
std::vector<int> Values(const ReportListModel& m) {
  std::vector<int> out;
  for (const ReportItem& row : m.items) out.push_back(ValueOf(row.data));
  return out;
}

class ReportListTest : public ::testing::Test {
 protected:
  // An owning list of 200x100 pixels, header 20, rows 16: 5 rows shown.
  void SetUp() override {
    // The two 1s make the list own its row objects and allow a single selected row. The rows shown
    // are (100 - 20) / 16 = 5.
    ReportList_Init(&m, 1, 1, 200, 100, 20, 16);
    ReportList_InsertColumn(&m, 0, "Player", REPORT_LEFT, 80);
    ReportList_InsertColumn(&m, 1, "HR", REPORT_RIGHT, 40);
    ReportList_SetTextCallback(&m, RowText, nullptr);
  }
  // A test may free the list itself first; this second call then finds no rows left to delete.
  void TearDown() override { ReportList_Free(&m); }
  void AddRows(const std::vector<int>& values) {
    for (int v : values) {
      // Position -1 appends, and the returned index is what the next two calls need.
      int i = ReportList_InsertItem(&m, -1, REPORT_TEXT_CALLBACK);
      ReportList_SetItemText(&m, i, 1, REPORT_TEXT_CALLBACK);
      // From here on the list owns the object, and the test must not delete it.
      ReportList_SetItemData(&m, i, Word(new CountedRow(v, &deleted)));
    }
  }
  // Taking the notices also empties the queue, so each call sees only what came since the last.
  // Changes of row state are left out because a click that selects a row raises them besides its
  // own notice.
  std::vector<int> Codes() {
    std::vector<int> out;
    for (const ReportNote& n : ReportList_TakeNotes(&m))
      if (n.code != REPORT_NOTE_ITEMCHANGED) out.push_back(n.code);
    return out;
  }
  ReportListModel m;
  int deleted = 0;
};

TEST_F(ReportListTest, OwnedRowObjectsAreDeletedExactlyOnceHoweverTheyGo) {
  AddRows({1, 2, 3, 4, 5});
  ReportList_DeleteItem(&m, 1);
  EXPECT_EQ(deleted, 1);
  // Replacing a row's object deletes the old one; setting the same again
  // deletes nothing.
  intptr_t same = ReportList_GetItemData(&m, 0);
  ReportList_SetItemData(&m, 0, same);
  EXPECT_EQ(deleted, 1);
  ReportList_SetItemData(&m, 0, Word(new CountedRow(9, &deleted)));
  EXPECT_EQ(deleted, 2);
  ReportList_SortItems(&m, ByValue, nullptr);
  EXPECT_EQ(deleted, 2) << "sorting moves rows, it deletes none";
  ReportList_DeleteAllItems(&m);
  // Four rows were left after the one deletion, so the count goes from 2 to 6.
  EXPECT_EQ(deleted, 6);
  AddRows({7, 8});
  ReportList_Free(&m);
  EXPECT_EQ(deleted, 8) << "freeing the list deletes what it still holds";
  EXPECT_EQ(ReportList_DeleteItem(&m, 0), 0);
}

TEST(ReportListModel, ANonOwningListLeavesTheDataAlone) {
  ReportListModel m;
  // The first 0 makes the list non-owning, which it must be here: the row below lives on the
  // stack.
  ReportList_Init(&m, 0, 1, 100, 100, 0, 10);
  ReportList_InsertColumn(&m, 0, "A", REPORT_LEFT, 50);
  // The counter is declared before the row because the row's destructor still writes to it at the
  // end of the test, after the check.
  int deleted = 0;
  CountedRow row(1, &deleted);
  ReportList_InsertItem(&m, 0, "x");
  ReportList_SetItemData(&m, 0, Word(&row));
  ReportList_Free(&m);
  EXPECT_EQ(deleted, 0);
}

TEST_F(ReportListTest, CallbackTextsAreAskedAndAnOwnTextReplacesTheCallback) {
  AddRows({3});
  EXPECT_EQ(Cell(m, 0, 0), "#3");
  EXPECT_EQ(Cell(m, 0, 1), "30");
  ReportList_SetItemText(&m, 0, 1, "moved");
  EXPECT_EQ(Cell(m, 0, 1), "moved");
  EXPECT_EQ(Cell(m, 0, 0), "#3");
  char small[3];
  // A buffer of 3 holds two characters and the end mark, and the answer is the number of
  // characters copied.
  EXPECT_EQ(ReportList_GetItemText(&m, 0, 1, small, sizeof small), 2);
  EXPECT_STREQ(small, "mo");
  // A bad row is an error but still leaves an empty string, so the caller never reads the "mo" of
  // the call before.
  EXPECT_EQ(ReportList_GetItemText(&m, 4, 0, small, sizeof small), REPORT_ERR);
  EXPECT_STREQ(small, "");
  // A cell of a column added later is empty, not the callback's.
  ReportList_InsertColumn(&m, 2, "Team", REPORT_LEFT, 50);
  EXPECT_EQ(Cell(m, 0, 2), "");
  EXPECT_EQ(ReportList_GetColumnCount(&m), 3);
}

TEST_F(ReportListTest, ColumnsAreRetitledResizedAndAutoSizedToContentOrHeader) {
  AddRows({5, 123456});
  auto measure = [](const char* text, void*) { return static_cast<int>(std::strlen(text)) * 7; };
  EXPECT_EQ(ReportList_SetColumnTitle(&m, 0, "Year"), 1);
  EXPECT_EQ(m.columns[0].title, "Year");
  EXPECT_EQ(ReportList_SetColumnTitle(&m, 5, "x"), 0);
  ReportList_AutoSizeColumn(&m, 0, REPORT_AUTOSIZE, measure, nullptr);
  EXPECT_EQ(ReportList_GetColumnWidth(&m, 0), 7 * 7 + 2 * REPORT_CELL_MARGIN) << "\"#123456\" is the widest";
  ReportList_SetColumnTitle(&m, 1, "Home Runs Hit Total");
  ReportList_AutoSizeColumn(&m, 1, REPORT_AUTOSIZE, measure, nullptr);
  // The widest cell is "1234560" with 7 characters. The title of 19 characters does not count in
  // this mode.
  EXPECT_EQ(ReportList_GetColumnWidth(&m, 1), 7 * 7 + 2 * REPORT_CELL_MARGIN);
  ReportList_AutoSizeColumn(&m, 1, REPORT_AUTOSIZE_USEHEADER, measure, nullptr);
  EXPECT_EQ(ReportList_GetColumnWidth(&m, 1), 19 * 7 + 2 * REPORT_CELL_MARGIN) << "the title is wider";
  ReportList_SetColumnWidth(&m, 1, 1);
  EXPECT_EQ(ReportList_GetColumnWidth(&m, 1), 1);
  EXPECT_EQ(ReportList_GetColumnWidth(&m, 2), REPORT_ERR);
  // Index 2 is one past the last column, so its left edge is the total width: 61 + 1 = 62. The 61
  // is 49 for the text and two margins.
  EXPECT_EQ(ReportList_ColumnLeft(&m, 2), 62);
}

TEST_F(ReportListTest, SortingFollowsTheCompareCallbackAndKeepsEqualRowsInOrder) {
  AddRows({4, 1, 3, 1, 5, 2, 3});
  // Tag the equal rows to see their order.
  ReportList_SetItemText(&m, 1, 1, "first 1");
  ReportList_SetItemText(&m, 3, 1, "second 1");
  // Passed as the user pointer, this turns ByValue round without a second compare function.
  int descending = -1;
  ReportList_SortItems(&m, ByValue, nullptr);
  EXPECT_EQ(Values(m), (std::vector<int>{1, 1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(Cell(m, 0, 1), "first 1");
  EXPECT_EQ(Cell(m, 1, 1), "second 1");
  ReportList_SortItems(&m, ByValue, &descending);
  EXPECT_EQ(Values(m), (std::vector<int>{5, 4, 3, 3, 2, 1, 1}));
  // States travel with their rows.
  ReportList_SetItemState(&m, 0, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
  ReportList_SortItems(&m, ByValue, nullptr);
  // The row with 5 was selected at the top of the descending order and is found selected at the
  // bottom of the ascending one.
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_SELECTED), 6);
  EXPECT_EQ(ValueOf(ReportList_GetItemData(&m, 6)), 5);
}

TEST_F(ReportListTest, ACompareThatContradictsItselfStillLeavesTheSameRows) {
  std::vector<int> values;
  // A hundred rows with only eleven different values give the sort many equal rows to mix up.
  for (int i = 0; i < 100; i++) values.push_back((i * 37) % 11);
  AddRows(values);
  // Says "before" both ways round, as a compare that answers -1 for a row
  // without data does.
  auto always = [](intptr_t, intptr_t, void*) { return -1; };
  // std::sort may run out of bounds with such a compare, so the list's sort must not rest on the
  // compare being consistent.
  ReportList_SortItems(&m, always, nullptr);
  std::vector<int> after = Values(m);
  // The resulting order means nothing here. Both sides are sorted so that only a lost or doubled
  // row would show.
  std::sort(after.begin(), after.end());
  std::sort(values.begin(), values.end());
  EXPECT_EQ(after, values);
  EXPECT_EQ(deleted, 0);
}

TEST_F(ReportListTest, TheHeaderSortMarkIsKeptAndAnsweredWithThePreviousColumn) {
  EXPECT_EQ(m.sortColumn, -1);
  EXPECT_EQ(ReportList_SetSortMark(&m, 1, 0), -1);
  EXPECT_EQ(ReportList_SetSortMark(&m, 0, 1), 1);
  EXPECT_EQ(m.sortAscending, 1);
  // The new column goes in front of the marked one, which moves from index 0 to 1, and the mark
  // has to move with it.
  ReportList_InsertColumn(&m, 0, "Rank", REPORT_LEFT, 30);
  EXPECT_EQ(m.sortColumn, 1) << "the mark stays on its column";
}

TEST_F(ReportListTest, OneRowAtMostIsSelectedAndOneFocused) {
  AddRows({1, 2, 3});
  ReportList_SetItemState(&m, 0, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
  // The last argument is a mask: only the bits in it change. Selecting row 2 takes the selection
  // from row 0 but leaves that row its focus.
  ReportList_SetItemState(&m, 2, REPORT_SELECTED, REPORT_SELECTED);
  EXPECT_EQ(ReportList_GetSelectedCount(&m), 1);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_SELECTED), 2);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_FOCUSED), 0) << "the focus stays where it was";
  ReportList_SetItemState(&m, 1, REPORT_FOCUSED, REPORT_FOCUSED);
  EXPECT_EQ(ReportList_GetItemState(&m, 0, REPORT_FOCUSED), 0);
  ReportList_SetItemState(&m, 1, REPORT_DROPHILITED, REPORT_DROPHILITED);
  EXPECT_EQ(ReportList_GetItemState(&m, 1, REPORT_DROPHILITED | REPORT_FOCUSED), REPORT_DROPHILITED | REPORT_FOCUSED);
  // Row -1 means all rows, and state 0 under this mask clears all three bits.
  ReportList_SetItemState(&m, -1, 0, REPORT_SELECTED | REPORT_FOCUSED | REPORT_DROPHILITED);
  EXPECT_EQ(ReportList_GetSelectedCount(&m), 0);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_FOCUSED), REPORT_ERR);
}

TEST(ReportListModel, AMultipleSelectionListKeepsEverySelectedRow) {
  ReportListModel m;
  // The second 0 lifts the limit of one selected row, so the call on row -1 below can select all
  // three.
  ReportList_Init(&m, 0, 0, 100, 100, 0, 10);
  ReportList_InsertColumn(&m, 0, "A", REPORT_LEFT, 50);
  for (int i = 0; i < 3; i++) ReportList_InsertItem(&m, -1, "row");
  ReportList_SetItemState(&m, -1, REPORT_SELECTED, REPORT_SELECTED);
  EXPECT_EQ(ReportList_GetSelectedCount(&m), 3);
  ReportList_Free(&m);
}

TEST_F(ReportListTest, HitTestsFindTheHeaderTheRowAndTheColumnUnderAPoint) {
  AddRows({1, 2, 3, 4, 5, 6, 7});
  // The points lie on the borders. The header covers y 0 to 19 and row 0 covers 20 to 35, so 36 is
  // already row 1 and 99 is row 4. Column 0 ends at x 79 and column 1 at 119, so x 150 hits
  // nothing.
  struct Case {
    int x, y, where, item, subItem;
  } cases[] = {
      {5, 5, REPORT_HIT_HEADER, -1, 0},    {100, 10, REPORT_HIT_HEADER, -1, 1},
      {5, 20, REPORT_HIT_ITEM, 0, 0},      {85, 35, REPORT_HIT_ITEM, 0, 1},
      {85, 36, REPORT_HIT_ITEM, 1, 1},     {10, 99, REPORT_HIT_ITEM, 4, 0},
      {150, 40, REPORT_HIT_NOWHERE, -1, -1}, {-1, 40, REPORT_HIT_NOWHERE, -1, -1},
  };
  for (const Case& c : cases) {
    ReportHit hit = ReportList_HitTest(&m, c.x, c.y);
    EXPECT_EQ(hit.where, c.where) << c.x << "," << c.y;
    EXPECT_EQ(hit.item, c.item) << c.x << "," << c.y;
    EXPECT_EQ(hit.subItem, c.subItem) << c.x << "," << c.y;
  }
  ReportList_Scroll(&m, 10);
  // Seven rows with five shown leave 7 - 5 = 2 as the highest top row.
  EXPECT_EQ(m.top, 2) << "no further than the last page";
  EXPECT_EQ(ReportList_HitTest(&m, 5, 20).item, 2);
  int x, y, w, h;
  ASSERT_EQ(ReportList_GetItemRect(&m, 3, REPORT_RECT_BOUNDS, &x, &y, &w, &h), 1);
  // Row 3 is the second one shown when row 2 is at the top: 20 + (3 - 2) * 16 = 36.
  EXPECT_EQ(y, 36);
  EXPECT_EQ(w, 120);
  EXPECT_EQ(h, 16);
  ReportList_GetItemRect(&m, 3, REPORT_RECT_LABEL, &x, &y, &w, &h);
  EXPECT_EQ(w, 80);
  EXPECT_EQ(ReportList_GetItemRect(&m, 0, REPORT_RECT_BOUNDS, &x, &y, &w, &h), 0) << "scrolled out";
  ReportList_Free(&m);
  ReportList_Init(&m, 1, 1, 200, 100, 20, 16);
  ReportList_InsertColumn(&m, 0, "Player", REPORT_LEFT, 80);
  EXPECT_EQ(ReportList_HitTest(&m, 5, 30).where, REPORT_HIT_BELOW) << "an empty list";
}

TEST_F(ReportListTest, ClicksSelectTheRowAndRaiseTheirNotices) {
  AddRows({1, 2, 3});
  // A y of 40 is row (40 - 20) / 16 = 1.
  ReportList_MouseDown(&m, 10, 40, REPORT_BUTTON_LEFT, 0);
  ReportList_MouseUp(&m, 10, 40, REPORT_BUTTON_LEFT);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_SELECTED), 1);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_FOCUSED), 1);
  EXPECT_EQ(Codes(), std::vector<int>{REPORT_NOTE_CLICK});
  // The last argument marks the second press of a double click. Its notice comes at the press,
  // without waiting for a release.
  ReportList_MouseDown(&m, 10, 40, REPORT_BUTTON_LEFT, 1);
  EXPECT_EQ(Codes(), std::vector<int>{REPORT_NOTE_DBLCLK});
  ReportList_MouseDown(&m, 90, 22, REPORT_BUTTON_RIGHT, 0);
  std::vector<ReportNote> notes = ReportList_TakeNotes(&m);
  ASSERT_FALSE(notes.empty());
  // The right click moves the selection too, and those notices may come first, so the last one is
  // checked.
  EXPECT_EQ(notes.back().code, REPORT_NOTE_RCLICK);
  EXPECT_EQ(notes.back().item, 0);
  EXPECT_EQ(notes.back().subItem, 1);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_SELECTED), 0) << "a right click selects its row";
  // A click below the rows keeps the selection and says it hit no row.
  ReportList_MouseDown(&m, 10, 90, REPORT_BUTTON_LEFT, 0);
  ReportList_MouseUp(&m, 10, 90, REPORT_BUTTON_LEFT);
  notes = ReportList_TakeNotes(&m);
  // Exactly one notice also shows that no row changed its state.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].item, -1);
  EXPECT_EQ(ReportList_GetSelectedCount(&m), 1);
}

TEST_F(ReportListTest, AHeaderClickNeedsThePressAndReleaseOnTheSameColumn) {
  AddRows({1});
  ReportList_MouseDown(&m, 90, 5, REPORT_BUTTON_LEFT, 0);
  ReportList_MouseUp(&m, 95, 8, REPORT_BUTTON_LEFT);
  std::vector<ReportNote> notes = ReportList_TakeNotes(&m);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].code, REPORT_NOTE_COLUMNCLICK);
  EXPECT_EQ(notes[0].subItem, 1);
  ReportList_MouseDown(&m, 90, 5, REPORT_BUTTON_LEFT, 0);
  ReportList_MouseUp(&m, 10, 5, REPORT_BUTTON_LEFT);
  EXPECT_TRUE(ReportList_TakeNotes(&m).empty()) << "released over another column";
  // The two columns end at x 120, so 190 is still in the header but over no column.
  ReportList_MouseDown(&m, 190, 5, REPORT_BUTTON_RIGHT, 0);
  notes = ReportList_TakeNotes(&m);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].code, REPORT_NOTE_HEADER_RCLICK);
  EXPECT_EQ(notes[0].subItem, -1) << "beyond the last column";
}

TEST_F(ReportListTest, AMoveOfAFewPixelsWithTheButtonHeldStartsOneDrag) {
  AddRows({1, 2, 3});
  ReportList_MouseDown(&m, 10, 40, REPORT_BUTTON_LEFT, 0);
  // Throws away what the press raised, so that the checks below see only the drag.
  ReportList_TakeNotes(&m);
  ReportList_MouseMove(&m, 12, 42, 1);
  EXPECT_TRUE(ReportList_TakeNotes(&m).empty()) << "not far enough";
  // Seven pixels down from the press are enough, while two each way were not. The further move
  // after it must not raise a second notice.
  ReportList_MouseMove(&m, 10, 47, 1);
  ReportList_MouseMove(&m, 10, 60, 1);
  std::vector<ReportNote> notes = ReportList_TakeNotes(&m);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].code, REPORT_NOTE_BEGINDRAG);
  EXPECT_EQ(notes[0].item, 1);
  EXPECT_EQ(notes[0].x, 10);
  // The notice gives the point of the press, y 40, not the point where the move was noticed. That
  // way it names the row that was taken hold of.
  EXPECT_EQ(notes[0].y, 40);
  ReportList_MouseUp(&m, 10, 60, REPORT_BUTTON_LEFT);
  EXPECT_TRUE(ReportList_TakeNotes(&m).empty()) << "a drag's release is no click";
  ReportList_MouseMove(&m, 30, 80, 1);
  EXPECT_TRUE(ReportList_TakeNotes(&m).empty()) << "no press, no drag";
}

TEST_F(ReportListTest, KeysAreNoticedAndMoveTheSelectionWithTheFocus) {
  AddRows({1, 2, 3, 4, 5, 6, 7, 8});
  // No row has the focus yet, so the first Down goes to row 0 rather than row 1.
  ReportList_KeyDown(&m, LISTBOX_KEY_DOWN);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_SELECTED), 0);
  ReportList_KeyDown(&m, LISTBOX_KEY_END);
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_SELECTED | REPORT_NEXT_FOCUSED), 7);
  // With eight rows and five shown, row 7 is in sight only from top row 8 - 5 = 3.
  EXPECT_EQ(m.top, 3) << "the focused row is scrolled into sight";
  ReportList_KeyDown(&m, LISTBOX_KEY_PAGE_UP);
  // A page is one row less than the five shown: 7 - 4 = 3.
  EXPECT_EQ(ReportList_GetNextItem(&m, -1, REPORT_NEXT_FOCUSED), 3);
  std::vector<ReportNote> notes = ReportList_TakeNotes(&m);
  int keys = 0;
  // The moves raise notices of changed rows as well, so only the key notices are counted, one for
  // each of the three keys.
  for (const ReportNote& n : notes) keys += n.code == REPORT_NOTE_KEYDOWN ? 1 : 0;
  EXPECT_EQ(keys, 3);
  ReportList_KeyDown(&m, 'Q');
  notes = ReportList_TakeNotes(&m);
  // A letter moves nothing here, so its key notice stands alone.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].key, 'Q');
}

TEST_F(ReportListTest, LeftAndRightScrollColumnsWiderThanTheListAndNoFurther) {
  ReportList_InsertColumn(&m, 2, "Team", REPORT_LEFT, 130);  // 250 pixels of columns in 200
  ReportList_KeyDown(&m, REPORT_KEY_LEFT);
  EXPECT_EQ(m.scrollX, 0);
  ReportList_KeyDown(&m, REPORT_KEY_RIGHT);
  EXPECT_EQ(m.scrollX, REPORT_SCROLL_STEP);
  // Column positions are counted from the visible left edge, so scrolling right makes them
  // smaller.
  EXPECT_EQ(ReportList_ColumnLeft(&m, 1), 80 - REPORT_SCROLL_STEP);
  for (int i = 0; i < 5; i++) ReportList_KeyDown(&m, REPORT_KEY_RIGHT);
  // The limit is 250 - 200 = 50, however many more times the key is pressed.
  EXPECT_EQ(m.scrollX, 50) << "the last column's right edge at the list's";
  ReportList_SetColumnWidth(&m, 2, 10);
  // The columns now take 80 + 40 + 10 = 130 pixels and fit in 200, so the furthest scroll is 0.
  ReportList_KeyDown(&m, REPORT_KEY_LEFT);
  EXPECT_EQ(m.scrollX, 0) << "narrow again: back at the left";
}

}  // namespace
