// Menus from their resource tables and pop-ups being tracked: a damaged
// table loads nothing, inserted items and the default item, the radio
// choice, and the keys and clicks that choose a command or none.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/widgets/combo_model.h"
#include "frontend/widgets/menu_model.h"

namespace {

// The first field of a row is its depth, and a row belongs to the nearest pop-up above it that is
// one level shallower. So "C" to "RF" are the five items of "Positions", and "Deep" sits in
// "Nested", which sits in "Other".
const MenuTemplateItem kPositions[] = {
    {0, "Positions", 0, MENU_POPUP, 0},
    {1, "C", 40045, MENU_STRING, 0},
    {1, "1B", 40043, MENU_STRING, 0},
    {1, nullptr, 0, MENU_SEPARATOR, 0},
    {1, "DH", 40046, MENU_STRING, MENU_DISABLED},
    {1, "RF", 32779, MENU_STRING, 0},
    {0, "Other", 0, MENU_POPUP, 0},
    {1, "Nested", 0, MENU_POPUP, 0},
    {2, "Deep", 7, MENU_STRING, 0},
};
// The 9 must match the rows of kPositions, because the table is handed over as a bare pointer and
// a count.
const MenuResource kResource = {138, kPositions, 9};

// Eight pixels a character keeps the widths the same on every machine, with no font needed.
int Measure(const char* text, void*) { return static_cast<int>(std::strlen(text)) * 8; }

TEST(MenuModel, AResourceBuildsItsPopupsAndADamagedOneBuildsNothing) {
  Menu* menu = Menu_Load(&kResource);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Menu_GetItemCount(menu), 2);
  Menu* popup = Menu_GetSubMenu(menu, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Menu_GetItemCount(popup), 5);
  EXPECT_TRUE(popup->items[2].type & MENU_SEPARATOR);
  // The search starts at the menu bar and goes down two levels, through "Other" and "Nested", to
  // reach command 7.
  EXPECT_EQ(Menu_FindItem(menu, 7)->text, "Deep");
  // Position 0 of the pop-up is the plain command "C", which has no menu below it.
  EXPECT_EQ(Menu_GetSubMenu(popup, 0), nullptr);
  // Only the loaded menu is freed. The pop-ups got from it belong to it.
  Menu_Free(menu);

  // "B" at depth 2 follows a pop-up at depth 0, so no pop-up at depth 1 exists to hold it.
  const MenuTemplateItem jump[] = {{0, "A", 0, MENU_POPUP, 0}, {2, "B", 1, MENU_STRING, 0}};
  const MenuTemplateItem indented[] = {{1, "A", 1, MENU_STRING, 0}};
  // The last two cases are empty rather than misshapen: one has no table at all, the other a table
  // with a count of 0.
  const MenuResource broken[] = {{1, jump, 2}, {2, indented, 1}, {3, nullptr, 0}, {4, jump, 0}};
  for (const MenuResource& r : broken) EXPECT_EQ(Menu_Load(&r), nullptr) << r.id;
  EXPECT_EQ(Menu_Load(nullptr), nullptr);
}

TEST(MenuModel, ItemsInsertedAtTheTopAndTheDefaultItem) {
  Menu* menu = Menu_Load(&kResource);
  Menu* popup = Menu_GetSubMenu(menu, 0);
  // As the position menu opens: a disabled "Positions" made the default,
  // above a separator.
  Menu_InsertTitle(popup, "Positions");
  // The title brings its own separator, so two items go in and "C" moves from position 0 to 2.
  EXPECT_EQ(popup->items[0].text, "Positions");
  EXPECT_EQ(popup->items[0].state, MENU_DISABLED | MENU_DEFAULT);
  EXPECT_TRUE(popup->items[1].type & MENU_SEPARATOR);
  EXPECT_EQ(popup->items[2].text, "C");
  Menu_SetDefaultItem(popup, 2);
  EXPECT_EQ(popup->items[0].state, MENU_DISABLED) << "one default at a time";
  EXPECT_EQ(Menu_InsertItem(popup, 99, MENU_STRING, 0, 1, "x"), 0);
  EXPECT_EQ(Menu_SetDefaultItem(popup, -1), 0);
  Menu_Free(menu);
}

TEST(MenuModel, ARadioChoiceMarksOneItemOfItsRun) {
  Menu* menu = Menu_Load(&kResource);
  Menu* popup = Menu_GetSubMenu(menu, 0);
  // The run is a range of command ids, not of positions: 32779 is the last item of the pop-up, yet
  // 40043 at position 1 lies between the two ids.
  EXPECT_EQ(Menu_CheckRadioItem(popup, 32779, 40046, 40043), 1);
  EXPECT_EQ(popup->items[1].state & (MENU_CHECKED | MENU_RADIO), MENU_CHECKED | MENU_RADIO);
  EXPECT_EQ(Menu_CheckRadioItem(popup, 32779, 40046, 40045), 1);
  EXPECT_EQ(popup->items[1].state & MENU_CHECKED, 0);
  EXPECT_EQ(Menu_CheckRadioItem(popup, 32779, 40046, 5), 0);
  // The command is looked up from the menu bar, although its item is inside the first pop-up.
  EXPECT_EQ(Menu_EnableItem(menu, 40046, 1), 1);
  EXPECT_EQ(popup->items[3].state & MENU_DISABLED, 0);
  EXPECT_EQ(Menu_EnableItem(menu, 12345, 1), 0);
  Menu_Free(menu);
}

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    menu = Menu_Load(&kResource);
    popup = Menu_GetSubMenu(menu, 0);
    Popup_Start(&t, popup, 100, 100, Measure, nullptr);
  }
  void TearDown() override { Menu_Free(menu); }
  // Three pixels below an item's top is enough to land inside it. The answer follows the current
  // tracking, so it stays right after another Popup_Start.
  int Centre(int pos) { return Popup_ItemTop(&t, pos) + 3; }
  Menu* menu;
  Menu* popup;
  PopupTrack t;
};

TEST_F(PopupTest, KeysSkipSeparatorsAndReturnChoosesOnlyAnEnabledCommand) {
  Popup_Key(&t, LISTBOX_KEY_DOWN);
  EXPECT_EQ(t.hot, 0);
  EXPECT_TRUE(popup->items[0].state & MENU_HILITE);
  Popup_Key(&t, LISTBOX_KEY_DOWN);
  // The two presses go from 0 to 1 and then to 3, since position 2 is the separator.
  Popup_Key(&t, LISTBOX_KEY_DOWN);
  EXPECT_EQ(t.hot, 3) << "over the separator";
  EXPECT_FALSE(popup->items[0].state & MENU_HILITE);
  Popup_Key(&t, COMBO_KEY_RETURN);
  EXPECT_EQ(t.done, 0) << "a disabled item is not chosen";
  Popup_Key(&t, LISTBOX_KEY_DOWN);
  Popup_Key(&t, LISTBOX_KEY_DOWN);
  EXPECT_EQ(t.hot, 0) << "wraps to the top";
  Popup_Key(&t, LISTBOX_KEY_UP);
  EXPECT_EQ(t.hot, 4);
  Popup_Key(&t, COMBO_KEY_RETURN);
  EXPECT_EQ(t.done, 1);
  EXPECT_EQ(t.command, 32779);
  // Choosing a command also takes the highlight away.
  EXPECT_EQ(t.hot, -1);
}

TEST_F(PopupTest, ClicksChooseACommandOrCloseWithNone) {
  EXPECT_EQ(t.x, 100);
  // No text here is longer than two characters, 16 pixels by Measure, so the least width decides.
  EXPECT_EQ(t.w, MENU_MIN_WIDTH);
  Popup_Click(&t, t.x + 5, Centre(2));
  EXPECT_EQ(t.done, 0) << "the separator";
  Popup_Click(&t, t.x + 5, Centre(3));
  EXPECT_EQ(t.done, 0) << "the disabled item";
  Popup_Hover(&t, t.x + 5, Centre(1));
  EXPECT_EQ(t.hot, 1);
  Popup_Click(&t, t.x + 5, Centre(1));
  EXPECT_EQ(t.command, 40043);
  // Tracking starts afresh because the last choice left done and command set. The 0 expected below
  // would otherwise prove nothing.
  Popup_Start(&t, popup, 100, 100, Measure, nullptr);
  Popup_Click(&t, 10, 10);
  EXPECT_EQ(t.done, 1);
  EXPECT_EQ(t.command, 0);
  Popup_Start(&t, popup, 100, 100, Measure, nullptr);
  Popup_Key(&t, COMBO_KEY_ESCAPE);
  EXPECT_EQ(t.done, 1);
  EXPECT_EQ(t.command, 0);
}

TEST_F(PopupTest, APopupNearTheEdgesOpensLeftOfOrAboveThePoint) {
  Popup_Start(&t, popup, 630, 470, Measure, nullptr);
  // The right edge, not the left, now lies at the requested point, and the bottom edge likewise.
  EXPECT_EQ(t.x + t.w, 630);
  EXPECT_EQ(t.y + t.h, 470);
  EXPECT_EQ(Popup_ItemAt(&t, t.x + 1, Centre(0)), 0);
  EXPECT_EQ(Popup_ItemAt(&t, t.x - 1, Centre(0)), -1);
  Menu empty;
  Popup_Start(&t, &empty, 10, 10, Measure, nullptr);
  EXPECT_EQ(t.done, 1) << "nothing to choose from";
}

}  // namespace
