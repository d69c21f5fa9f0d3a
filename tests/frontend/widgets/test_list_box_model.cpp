// The list box and combo box models: sorted insertion, item data that
// stays with its item, the three selection modes, the caret and the
// scrolling that follows it, and the combo's choice, dropped list and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/widgets/combo_model.h"
#include "frontend/widgets/list_box_model.h"

namespace {

std::vector<std::string> Texts(const ListBoxModel& m) {
  std::vector<std::string> out;
  for (const ListBoxItem& item : m.items) out.push_back(item.text);
  return out;
}

// The models passed here hold at most 10 items, so 64 slots are enough. The count must not be
// negative, or the range built from it would be invalid; single mode therefore has to answer a
// real count too.
std::vector<int> Selected(const ListBoxModel& m) {
  int out[64];
  int n = ListBox_GetSelItems(&m, out, 64);
  return std::vector<int>(out, out + n);
}

// The list is unsorted, so "Item i" sits at index i. It starts with no selection and no caret,
// which the key tests rely on.
ListBoxModel Filled(int mode, int rows, int count) {
  ListBoxModel m;
  ListBox_Init(&m, mode, 0, rows);
  for (int i = 0; i < count; i++) ListBox_AddString(&m, ("Item " + std::to_string(i)).c_str());
  return m;
}

TEST(ListBoxModel, ASortedListPlacesTextsByLettersAndKeepsEqualOnesInArrivalOrder) {
  ListBoxModel m;
  ListBox_Init(&m, LISTBOX_SINGLE, 1, 5);
  for (const char* t : {"Omaha", "boston", "Atlanta", "Boston", "chicago"}) ListBox_AddString(&m, t);
  // Byte order would put both capitalised "Boston" and "Omaha" before "boston". Here case is
  // ignored, so the two Bostons are equal and the one added first stays first.
  EXPECT_EQ(Texts(m), (std::vector<std::string>{"Atlanta", "boston", "Boston", "chicago", "Omaha"}));
}

TEST(ListBoxModel, ItemDataAndSelectionStayWithTheirItemsAcrossInsertAndDelete) {
  ListBoxModel m = Filled(LISTBOX_SINGLE, 5, 4);
  for (int i = 0; i < 4; i++) ListBox_SetItemData(&m, i, 100 + i);
  ListBox_SetCurSel(&m, 2);
  // The insert at 0 moves the selected item from 2 to 3 with its data 102. Deleting index 1 then
  // brings it back to 2, and a delete answers the number of items left.
  ListBox_InsertString(&m, 0, "First");
  EXPECT_EQ(ListBox_GetCurSel(&m), 3);
  EXPECT_EQ(ListBox_GetItemData(&m, 3), 102);
  EXPECT_EQ(ListBox_GetItemData(&m, 0), 0);
  EXPECT_EQ(ListBox_DeleteString(&m, 1), 4);
  EXPECT_EQ(ListBox_GetCurSel(&m), 2);
  EXPECT_EQ(ListBox_GetItemData(&m, 2), 102);
  EXPECT_EQ(ListBox_DeleteString(&m, 2), 3);
  EXPECT_EQ(ListBox_GetCurSel(&m), LISTBOX_ERR) << "the selected item went";
  EXPECT_EQ(ListBox_GetCaretIndex(&m), LISTBOX_ERR);
  // Bad indexes answer the error and change nothing.
  EXPECT_EQ(ListBox_DeleteString(&m, 3), LISTBOX_ERR);
  EXPECT_EQ(ListBox_SetItemData(&m, -1, 5), LISTBOX_ERR);
  EXPECT_EQ(ListBox_GetItemData(&m, 9), LISTBOX_ERR);
  EXPECT_EQ(ListBox_InsertString(&m, 7, "x"), LISTBOX_ERR);
  EXPECT_EQ(ListBox_GetCount(&m), 3);
}

TEST(ListBoxModel, GetTextCutsToTheBufferAndFindWrapsWithoutRegardToCase) {
  ListBoxModel m;
  ListBox_Init(&m, LISTBOX_SINGLE, 0, 5);
  for (const char* t : {"Apple", "banana", "Avocado", "apple"}) ListBox_AddString(&m, t);
  char out[4];
  // Four bytes hold three letters and the terminator; the answer counts the letters copied, not
  // the full length of "banana".
  EXPECT_EQ(ListBox_GetText(&m, 1, out, sizeof out), 3);
  EXPECT_STREQ(out, "ban");
  // A search starts after the given index, so -1 covers the list from the top. From 0 it passes
  // "banana" and stops at "Avocado", 2.
  EXPECT_EQ(ListBox_FindString(&m, -1, "a"), 0);
  EXPECT_EQ(ListBox_FindString(&m, 0, "a"), 2);
  EXPECT_EQ(ListBox_FindString(&m, 3, "A"), 0) << "wraps to the top";
  // Item 0 matches as well, but as the starting item it would be looked at last, so 3 is found.
  // "App" below is only a prefix and does not count as exact.
  EXPECT_EQ(ListBox_FindStringExact(&m, 0, "APPLE"), 3);
  EXPECT_EQ(ListBox_FindStringExact(&m, -1, "App"), LISTBOX_ERR);
}

TEST(ListBoxModel, EachModeSelectsByClicksAsItsRuleSays) {
  struct Step {
    int index, modifiers;
  };
  // Shift selects from the anchor to the clicked item, and Ctrl toggles one item and moves the
  // anchor there. In the fifth case Ctrl on 3 gives 1 and 3 with the anchor at 3; Shift on 5 then
  // replaces both with 3 to 5, so 1 is lost.
  struct Case {
    int mode;
    std::vector<Step> clicks;
    std::vector<int> selected;
  } cases[] = {
      {LISTBOX_SINGLE, {{1, 0}, {3, LISTBOX_CTRL}}, {3}},
      {LISTBOX_MULTIPLE, {{1, 0}, {3, 0}, {1, 0}, {4, 0}}, {3, 4}},
      {LISTBOX_EXTENDED, {{1, 0}, {4, LISTBOX_SHIFT}}, {1, 2, 3, 4}},
      {LISTBOX_EXTENDED, {{4, 0}, {1, LISTBOX_SHIFT}, {2, LISTBOX_CTRL}}, {1, 3, 4}},
      {LISTBOX_EXTENDED, {{1, 0}, {3, LISTBOX_CTRL}, {5, LISTBOX_SHIFT}}, {3, 4, 5}},
      {LISTBOX_EXTENDED, {{2, 0}, {5, 0}}, {5}},
  };
  for (const Case& c : cases) {
    ListBoxModel m = Filled(c.mode, 4, 6);
    for (const Step& s : c.clicks) ListBox_Click(&m, s.index, s.modifiers);
    EXPECT_EQ(Selected(m), c.selected) << "mode " << c.mode;
    // The caret goes to the last click even when that click deselected its item, as with index 2
    // in the fourth case.
    EXPECT_EQ(ListBox_GetCaretIndex(&m), c.clicks.back().index);
  }
}

TEST(ListBoxModel, KeysMoveTheCaretAndTheSelectionFollowsOnlyWhereTheModeSaysSo) {
  ListBoxModel single = Filled(LISTBOX_SINGLE, 3, 10);
  EXPECT_EQ(ListBox_Key(&single, LISTBOX_KEY_DOWN, 0), 1) << "from none the first item";
  EXPECT_EQ(ListBox_GetCurSel(&single), 0);
  EXPECT_EQ(ListBox_Key(&single, LISTBOX_KEY_UP, 0), 0) << "held at the top";
  // A page is one less than the visible rows: with 3 rows the caret goes from 0 to 2.
  ListBox_Key(&single, LISTBOX_KEY_PAGE_DOWN, 0);
  EXPECT_EQ(ListBox_GetCurSel(&single), 2);
  ListBox_Key(&single, LISTBOX_KEY_END, 0);
  EXPECT_EQ(ListBox_GetCurSel(&single), 9);
  // With 3 rows, item 9 is the bottom one in sight when the top is 9 - 3 + 1 = 7.
  EXPECT_EQ(single.top, 7) << "the caret stays in sight";
  ListBox_Key(&single, LISTBOX_KEY_HOME, 0);
  EXPECT_EQ(single.top, 0);

  ListBoxModel multi = Filled(LISTBOX_MULTIPLE, 3, 5);
  ListBox_Click(&multi, 0, 0);
  ListBox_Key(&multi, LISTBOX_KEY_DOWN, 0);
  ListBox_Key(&multi, LISTBOX_KEY_DOWN, 0);
  EXPECT_EQ(Selected(multi), std::vector<int>{0}) << "arrows move the caret only";
  // Space toggles the item at the caret, which two steps down from 0 have left at 2.
  EXPECT_EQ(ListBox_Key(&multi, LISTBOX_KEY_SPACE, 0), 1);
  EXPECT_EQ(Selected(multi), (std::vector<int>{0, 2}));

  ListBoxModel extended = Filled(LISTBOX_EXTENDED, 3, 5);
  ListBox_Click(&extended, 1, 0);
  ListBox_Key(&extended, LISTBOX_KEY_DOWN, LISTBOX_SHIFT);
  ListBox_Key(&extended, LISTBOX_KEY_DOWN, LISTBOX_SHIFT);
  EXPECT_EQ(Selected(extended), (std::vector<int>{1, 2, 3}));
  // The caret stands at 3 after the two Shift steps. A plain arrow moves it to 2 and replaces the
  // whole range with that item.
  ListBox_Key(&extended, LISTBOX_KEY_UP, 0);
  EXPECT_EQ(Selected(extended), std::vector<int>{2});
}

TEST(ListBoxModel, SetSelAndSetCurSelKeepToTheirModes) {
  ListBoxModel single = Filled(LISTBOX_SINGLE, 3, 3);
  EXPECT_EQ(ListBox_SetSel(&single, 1, 1), LISTBOX_ERR);
  EXPECT_EQ(ListBox_SetCurSel(&single, 1), 0);
  EXPECT_EQ(ListBox_SetCurSel(&single, 5), LISTBOX_ERR);
  EXPECT_EQ(ListBox_GetCurSel(&single), LISTBOX_ERR) << "a bad index clears the selection";
  ListBoxModel multi = Filled(LISTBOX_MULTIPLE, 3, 3);
  EXPECT_EQ(ListBox_SetCurSel(&multi, 1), LISTBOX_ERR);
  // Index -1 addresses all items at once, here selecting all three.
  ListBox_SetSel(&multi, -1, 1);
  EXPECT_EQ(ListBox_GetSelCount(&multi), 3);
  ListBox_SetSel(&multi, 1, 0);
  EXPECT_EQ(Selected(multi), (std::vector<int>{0, 2}));
  int two[2];
  EXPECT_EQ(ListBox_GetSelItems(&multi, two, 1), 1) << "no more than asked";
}

// Six teams in a list of four visible rows, with no choice made. Their first letters differ, so a
// typed letter can match only one.
ComboModel Teams() {
  ComboModel c;
  Combo_Init(&c, 0, 4);
  for (const char* t : {"Atlanta", "Boston", "Chicago", "Denver", "El Paso", "Fresno"}) Combo_AddString(&c, t);
  return c;
}

TEST(ComboModel, AClosedBoxChangesItsChoiceWithKeysAndLetters) {
  ComboModel c = Teams();
  EXPECT_STREQ(Combo_Text(&c), "");
  // Combo_Key answers 1 only when the choice changed, not when the key was merely understood. The
  // first Down from no choice takes item 0.
  EXPECT_EQ(Combo_Key(&c, LISTBOX_KEY_DOWN, 0), 1);
  EXPECT_STREQ(Combo_Text(&c), "Atlanta");
  EXPECT_EQ(Combo_Key(&c, LISTBOX_KEY_UP, 0), 0) << "held at the first";
  EXPECT_EQ(Combo_Key(&c, 0, 'd'), 1);
  EXPECT_STREQ(Combo_Text(&c), "Denver");
  // The search goes on past Denver, wraps round and comes back to it, so nothing changes.
  EXPECT_EQ(Combo_Key(&c, 0, 'd'), 0) << "the only D stays";
  EXPECT_EQ(Combo_Key(&c, 0, 'q'), 0);
  EXPECT_EQ(Combo_Key(&c, LISTBOX_KEY_END, 0), 1);
  EXPECT_EQ(Combo_GetCurSel(&c), 5);
  EXPECT_EQ(c.dropped, 0);
}

TEST(ComboModel, TheDroppedListChoosesOnReturnOrAClickAndEscapeKeepsTheChoice) {
  ComboModel c = Teams();
  Combo_SetCurSel(&c, 1);
  Combo_ClickBox(&c);
  ASSERT_EQ(c.dropped, 1);
  EXPECT_EQ(c.list.caret, 1) << "the list opens on the choice";
  EXPECT_EQ(Combo_Key(&c, LISTBOX_KEY_DOWN, 0), 0) << "moving in the list is no choice yet";
  EXPECT_EQ(Combo_GetCurSel(&c), 1);
  EXPECT_EQ(Combo_Key(&c, COMBO_KEY_ESCAPE, 0), 0);
  EXPECT_EQ(c.dropped, 0);
  EXPECT_EQ(Combo_GetCurSel(&c), 1);

  // The list opens with its caret on the choice, 1. Two steps down reach 3, and only Return makes
  // that the choice.
  Combo_Key(&c, COMBO_KEY_ALT_DOWN, 0);
  Combo_Key(&c, LISTBOX_KEY_DOWN, 0);
  Combo_Key(&c, LISTBOX_KEY_DOWN, 0);
  EXPECT_EQ(Combo_Key(&c, COMBO_KEY_RETURN, 0), 1);
  EXPECT_EQ(Combo_GetCurSel(&c), 3);
  EXPECT_EQ(c.dropped, 0);

  Combo_ClickBox(&c);
  // Hovering moves the caret but not the choice, so the click outside below leaves the choice at 3
  // although the caret was at 5.
  Combo_Hover(&c, 5);
  EXPECT_EQ(c.list.caret, 5);
  EXPECT_EQ(Combo_ClickList(&c, COMBO_ERR), 0) << "a click outside closes";
  EXPECT_EQ(c.dropped, 0);
  EXPECT_EQ(Combo_GetCurSel(&c), 3);
  Combo_ClickBox(&c);
  EXPECT_EQ(Combo_ClickList(&c, 3), 0) << "the same item again is no change";
  Combo_ClickBox(&c);
  EXPECT_EQ(Combo_ClickList(&c, 0), 1);
  EXPECT_STREQ(Combo_Text(&c), "Atlanta");
}

TEST(ComboModel, ItemsCarryTheirDataAndAnEmptyComboNeverDrops) {
  ComboModel c;
  Combo_Init(&c, 1, 0);
  Combo_ShowDropDown(&c, 1);
  EXPECT_EQ(c.dropped, 0);
  EXPECT_EQ(Combo_Key(&c, LISTBOX_KEY_DOWN, 0), 0);
  // Adding to a sorted combo answers the index where the text landed, and a later add can shift
  // it. The park gets 0, then Harbor Field takes 0 and pushes the park to 1, so the data is set
  // right after each add.
  int park = Combo_AddString(&c, "Seaside Park");
  Combo_SetItemData(&c, park, 28);
  int other = Combo_AddString(&c, "Harbor Field");
  Combo_SetItemData(&c, other, 2);
  EXPECT_EQ(Combo_GetItemData(&c, Combo_FindStringExact(&c, -1, "seaside park")), 28);
  EXPECT_EQ(Combo_GetItemData(&c, 0), 2) << "sorted: Harbor first";
  EXPECT_EQ(Combo_SetCurSel(&c, 7), COMBO_ERR);
  EXPECT_EQ(Combo_GetCurSel(&c), -1);
  // A choice is made first so that the -1 after the reset shows that emptying the combo drops it.
  Combo_SetCurSel(&c, 1);
  Combo_ResetContent(&c);
  EXPECT_EQ(Combo_GetCount(&c), 0);
  EXPECT_EQ(Combo_GetCurSel(&c), -1);
}

}  // namespace
