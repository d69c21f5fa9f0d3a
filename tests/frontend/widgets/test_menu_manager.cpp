// The menu manager as the program leaves it (both switches off) and the
// paths that only its switches would open: pop-ups left as they are, the
// brush built again on a colour change, a toolbar of another image size
// refused, accelerator texts, mnemonic keys, and the radio dot it redraws.
#include <gtest/gtest.h>

#include <string>

#include "frontend/widgets/menu_manager.h"

namespace {

// The first field is the level: Game is the pop-up and the rest are its contents. Inside the
// pop-up the items count from 0 without Game, so New Game is 0, Network 1, the separator 2, Exit 3
// and Next Season 4. The tests below use these positions.
const MenuTemplateItem kFile[] = {
    {0, "&Game", 0, MENU_POPUP, 0},
    {1, "&New Game", 40002, MENU_STRING, 0},
    {1, "&Network", 40003, MENU_STRING, MENU_CHECKED | MENU_RADIO},
    {1, nullptr, 0, MENU_SEPARATOR, 0},
    {1, "E&xit", 40004, MENU_STRING, 0},
    {1, "&Next Season", 40005, MENU_STRING, 0},
};
// The 6 includes the Game entry and must follow the table.
const MenuResource kBar = {128, kFile, 6};

// Holds copies of an item's fields, so a list taken before a call stays as it was when the manager
// changes the menu.
struct Snapshot {
  std::string text;
  int type, state;
  intptr_t data;
  bool operator==(const Snapshot& o) const {
    return text == o.text && type == o.type && state == o.state && data == o.data;
  }
};

std::vector<Snapshot> Items(const Menu* m) {
  std::vector<Snapshot> out;
  for (const MenuItem& i : m->items) out.push_back(Snapshot{i.text, i.type, i.state, i.data});
  return out;
}

// The 0 is a separator, so these four entries need three images.
const uint16_t kCommands[] = {40002, 0, 40003, 40004};

TEST(MenuManager, WithBothSwitchesOffAPopupKeepsItsItems) {
  CContextMenuManager manager;
  Menu* bar = Menu_Load(&kBar);
  Menu* popup = Menu_GetSubMenu(bar, 0);
  std::vector<Snapshot> before = Items(popup);
  manager.OnInitMenuPopup(popup, 0, 0);
  EXPECT_EQ(Items(popup), before);
  EXPECT_EQ(manager.ConvertedCount(), 0);
  // Flags of 0xFFFF with no menu are the signal that the menu has closed. With nothing converted,
  // it has nothing to undo.
  manager.OnMenuSelect(0, 0xFFFF, nullptr);
  EXPECT_EQ(Items(popup), before);
  int w = 0, h = 0;
  EXPECT_EQ(manager.MeasureItem(popup->items[0], nullptr, nullptr, &w, &h), 0) << "not one of its items";
  // A result of 0 leaves the key to the default handling, even though three items here have N as
  // their mnemonic.
  EXPECT_EQ(manager.OnMenuChar('n', 0, popup), 0);
  Menu_Free(bar);
}

TEST(MenuManager, AColourChangeBuildsTheBrushAgainAndTheImageListStaysEmpty) {
  CContextMenuManager manager;
  // The constructor has already built the brush, so Reset must run before the colour change can
  // prove anything.
  ASSERT_EQ(manager.BrushBuilt(), 1);
  manager.Reset();
  EXPECT_EQ(manager.BrushBuilt(), 0) << "Reset deletes the brush";
  manager.OnSysColorChange();
  EXPECT_EQ(manager.BrushBuilt(), 1);
  EXPECT_EQ(manager.ImageCount(), 0);
  const uint32_t* p = manager.BrushPattern();
  EXPECT_EQ(p[0], 0xFFFFFFu);
  // The pattern is 8 by 8, so p[8] begins the second row. White and face alternate along a row and
  // swap from one row to the next, as in a chessboard.
  EXPECT_EQ(p[1], 0xC0C0C0u);
  EXPECT_EQ(p[8], 0xC0C0C0u) << "odd rows start with the face";
  EXPECT_EQ(p[9], 0xFFFFFFu);
  uint32_t white[64];
  // With a white face both colours would be the same and the pattern would vanish, so black takes
  // the place of the face.
  Ui_MakeDitherPattern(0xFFFFFF, 0xFFFFFF, white);
  EXPECT_EQ(white[1], 0x000000u) << "a white face is drawn black";
}

TEST(MenuManager, ASecondToolbarOfAnotherImageSizeIsRefused) {
  CContextMenuManager manager;
  ToolbarResource first{115, 1, 42, 24, kCommands, 4, 42 * 3, 24};
  ToolbarResource other{116, 1, 16, 15, kCommands, 4, 16 * 3, 15};
  // The same image size as the first toolbar but a bitmap of 0 by 0. It is tried while the manager
  // is empty, so the refusal cannot come from a clash of sizes.
  ToolbarResource missing{117, 1, 42, 24, kCommands, 4, 0, 0};
  EXPECT_EQ(manager.AddToolbar(&missing), 0);
  EXPECT_EQ(manager.ImageCount(), 0);
  EXPECT_EQ(manager.AddToolbar(&first), 1);
  EXPECT_EQ(manager.ImageCount(), 3);
  EXPECT_EQ(manager.ImageOf(40002), 0);
  EXPECT_EQ(manager.ImageOf(40003), 1) << "the separator takes no image";
  EXPECT_EQ(manager.ImageOf(40004), 2);
  // Images of 16 by 15 cannot join a list of 42 by 24. The refusal must leave the three earlier
  // images as they are.
  EXPECT_EQ(manager.AddToolbar(&other), 0);
  EXPECT_EQ(manager.ImageCount(), 3);
  // Loaded again in order after a colour change.
  manager.Reload();
  EXPECT_EQ(manager.ImageCount(), 3);
  EXPECT_EQ(manager.ImageOf(40004), 2);
  manager.Reset();
  EXPECT_EQ(manager.ImageOf(40004), -1);
}

TEST(MenuManager, OwnerDrawTurnsItemsIntoRecordsAndBackWhenTheMenuCloses) {
  CContextMenuManager manager;
  manager.m_bOwnerDraw = 1;
  Menu* bar = Menu_Load(&kBar);
  Menu* popup = Menu_GetSubMenu(bar, 0);
  std::vector<Snapshot> before = Items(popup);
  // An item with someone else's data is never touched.
  int foreign = 5;
  // Set after the snapshot, so it has to be put back to 0 before the final comparison.
  popup->items[4].data = reinterpret_cast<intptr_t>(&foreign);
  manager.OnInitMenuPopup(popup, 0, 0);
  EXPECT_TRUE(popup->items[0].type & MENU_OWNERDRAW);
  EXPECT_NE(popup->items[0].data, 0);
  EXPECT_FALSE(popup->items[4].type & MENU_OWNERDRAW);
  // The count is of menus and not of items: several items were converted, but they belong to one
  // pop-up.
  EXPECT_EQ(manager.ConvertedCount(), 1);
  manager.OnInitMenuPopup(popup, 0, 0);
  EXPECT_EQ(manager.ConvertedCount(), 1) << "listed once";
  int w = 0, h = 0;
  EXPECT_EQ(manager.MeasureItem(popup->items[2], nullptr, nullptr, &w, &h), 1);
  EXPECT_EQ(w, 0) << "a separator";
  EXPECT_EQ(h, 10);
  // Here the flags are 0, an ordinary move of the selection, so the records must stay.
  manager.OnMenuSelect(0, 0, popup);
  EXPECT_EQ(manager.ConvertedCount(), 1) << "not closed yet";
  manager.OnMenuSelect(0, 0xFFFF, nullptr);
  EXPECT_EQ(manager.ConvertedCount(), 0);
  popup->items[4].data = 0;
  EXPECT_EQ(Items(popup), before);
  Menu_Free(bar);
}

TEST(MenuManager, TwoAcceleratorsOfACommandReadLastEntryFirst) {
  CContextMenuManager manager;
  manager.m_bAccelText = 1;
  // Command 40002 has entries 0 and 2, and its text names entry 2 first: Alt+Shift+F2, then
  // Ctrl+N. 0x70 is F1, so 0x71 is F2. The entry without ACCEL_VIRTKEY is a plain character and is
  // shown as q.
  const MenuAccel table[] = {{ACCEL_VIRTKEY | ACCEL_CONTROL, 'N', 40002},
                             {ACCEL_VIRTKEY, 0x70 + 1, 40004},
                             {ACCEL_VIRTKEY | ACCEL_ALT | ACCEL_SHIFT, 0x71, 40002},
                             {0, 'q', 40004}};
  manager.SetFrameAccelerators(table, 4);
  Menu* bar = Menu_Load(&kBar);
  Menu* popup = Menu_GetSubMenu(bar, 0);
  manager.OnInitMenuPopup(popup, 0, 0);
  EXPECT_EQ(manager.HasAccelCopy(), 1);
  EXPECT_EQ(manager.AccelText(40002, "&New Game"), "&New Game\tAlt+Shift+F2, Ctrl+N");
  // What follows the tab in the old text is replaced, not added to.
  EXPECT_EQ(manager.AccelText(40004, "E&xit\told"), "E&xit\tq, F2");
  EXPECT_EQ(manager.AccelText(40005, "&Next Season"), "&Next Season");
  EXPECT_EQ(popup->items[0].text, "&New Game\tAlt+Shift+F2, Ctrl+N") << "owner-draw off: the item's text";
  manager.OnInitMenuPopup(popup, 0, 0);
  EXPECT_EQ(popup->items[0].text, "&New Game\tAlt+Shift+F2, Ctrl+N") << "not appended twice";
  Menu_Free(bar);
}

TEST(MenuManager, AMnemonicSharedByTwoItemsSelectsTheNextAndWraps) {
  CContextMenuManager manager;
  manager.m_bOwnerDraw = 1;
  Menu* bar = Menu_Load(&kBar);
  Menu* popup = Menu_GetSubMenu(bar, 0);
  manager.OnInitMenuPopup(popup, 0, 0);
  // "&New Game", "&Network" and "&Next Season" share N.
  EXPECT_EQ(manager.OnMenuChar('n', 0, popup), MENUCHAR_SELECT << 16 | 0) << "none selected: the first";
  popup->items[1].state |= MENU_HILITE;
  // The answer holds the action in the high word and the item's position in the low one. The
  // search starts after the highlighted Network at 1, so the next N is Next Season at 4. The
  // capital also shows that case does not matter.
  EXPECT_EQ(manager.OnMenuChar('N', 0, popup), MENUCHAR_SELECT << 16 | 4);
  popup->items[1].state &= ~MENU_HILITE;
  popup->items[4].state |= MENU_HILITE;
  EXPECT_EQ(manager.OnMenuChar('n', 0, popup), MENUCHAR_SELECT << 16 | 0) << "wraps";
  EXPECT_EQ(manager.OnMenuChar('x', 0, popup), MENUCHAR_EXECUTE << 16 | 3) << "one match is carried out";
  EXPECT_EQ(manager.OnMenuChar('z', 0, popup), 0);
  // Closing turns the records back into plain items before the menu is freed.
  manager.OnMenuSelect(0, 0xFFFF, nullptr);
  Menu_Free(bar);
}

TEST(MenuManager, TheRadioMarkIsADotAboutFourPixelsAcrossInTheMiddle) {
  const MenuMarkBitmap* mark = Menu_RadioMark();
  // left and right start beyond opposite ends, so the first inked pixel sets both. A blank mark
  // would give a width of -w and fail the first check.
  int inked = 0, left = mark->w, right = -1;
  for (int y = 0; y < mark->h; y++)
    for (int x = 0; x < mark->w; x++)
      if (mark->ink[y * mark->w + x]) {
        inked++;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GE(right - left + 1, 4);
  EXPECT_LE(right - left + 1, 6);
  // Equal margins on both sides make the sum w - 1: in a mark 13 wide, a dot from 4 to 8 gives 12.
  EXPECT_EQ(left + right, mark->w - 1) << "centred";
  // The outline of a 4 by 4 square has just 12 pixels, so more than that calls for a filled dot.
  EXPECT_GT(inked, 12);
  EXPECT_EQ(mark->ink[0], 0);
}

}  // namespace
