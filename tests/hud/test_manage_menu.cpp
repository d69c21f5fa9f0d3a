// The manage-only menus: the cursor, the colours a player sees, the orders
// each item sets and the codes they give at the pitch.
#include "hud/manage_menu.h"

#include <gtest/gtest.h>

#include "ai/manager.h"
#include "core/game_state.h"
#include "core/input.h"
#include "hud/api/atbat.h"
#include "hud/api/mouse_ptr.h"

namespace {

class ManageMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed allocation ends SetUp here and keeps the test body from running, so nothing writes
    // through a null g_Game.
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Game_ClearRecord();
    g_Game->battingTeam = &g_Game->teams[1];
    g_Game->fieldingTeam = &g_Game->teams[0];
    g_Game->humanSides = 1;
    // Input, menu, pointer and orders are all global state, so they are put back before each test
    // and, apart from the input, again after it.
    Input_Reset();
    ManageMenu_Reset();
    MousePtr_ResetState();
    Menu_SetOrders(0);
  }
  void TearDown() override {
    // Runs the menu with MANAGE_NONE to close whatever the test left open, before the menu and
    // pointer state are reset.
    ManageMenu_Run(MANAGE_NONE, nullptr, 0, 0);
    ManageMenu_Reset();
    MousePtr_ResetState();
    Menu_SetOrders(0);
  }
  // Each nonzero argument puts a different player of the visitors, the batting team, on that base;
  // zero leaves the base null, which means empty.
  void Bases(int on1, int on2, int on3) {
    g_Game->runnerOn1 = on1 ? &g_Game->teams[1].roster[0] : nullptr;
    g_Game->runnerOn2 = on2 ? &g_Game->teams[1].roster[1] : nullptr;
    g_Game->runnerOn3 = on3 ? &g_Game->teams[1].roster[2] : nullptr;
  }
  // Opens the menu and selects item with the cursor put on it.
  static void Select(int kind, int item) {
    // The first run opens the menu and makes g_CurrentMenu point to it, so the cursor can be
    // placed before the second run selects. A single run with MENU_CMD_SELECT would act on
    // whatever item the cursor was on.
    ManageMenu_Run(kind, &g_Pads[0], 0, MENU_CMD_NONE);
    g_CurrentMenu->currentItem = item;
    ManageMenu_Run(kind, &g_Pads[0], 0, MENU_CMD_SELECT);
  }
};

TEST_F(ManageMenuTest, UpAndDownWrapInsideTheColumn) {
  // The offensive and defensive menus hold ten items in two columns, 0 to 4 and 5 to 9, and the
  // cursor wraps inside its own column. The alignment menu is one column, 0 to 8, so 4 goes down
  // to 5 there instead of back to 0.
  struct Case {
    MenuDescriptor* menu;
    int from, command, to;
  } cases[] = {
      {&g_OffenseManageMenu, 4, MENU_CMD_DOWN, 0},  // "Hit And Run" down to "Take Pitch"
      {&g_OffenseManageMenu, 9, MENU_CMD_DOWN, 5},  // "Done" down to "Steal 2nd"
      {&g_OffenseManageMenu, 0, MENU_CMD_UP, 4},
      {&g_DefenseManageMenu, 5, MENU_CMD_UP, 9},
      {&g_DefenseManageMenu, 2, MENU_CMD_DOWN, 3},
      {&g_AlignManageMenu, 0, MENU_CMD_UP, 8},  // one column: the whole list wraps
      {&g_AlignManageMenu, 8, MENU_CMD_DOWN, 0},
      {&g_AlignManageMenu, 4, MENU_CMD_DOWN, 5},
  };
  for (const Case& c : cases) {
    c.menu->currentItem = c.from;
    EXPECT_EQ(Menu_CursorAfter(c.menu, c.command), c.to) << c.menu->name << " from " << c.from;
  }
}

TEST_F(ManageMenuTest, DownOnHitAndRunThroughTheRunnerShowsTakePitchHighlighted) {
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_NONE);
  g_CurrentMenu->currentItem = 4;
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_DOWN);
  EXPECT_EQ(g_CurrentMenu->currentItem, 0);
  EXPECT_STREQ(g_ManageArt.items[0].text, "Take Pitch");
  EXPECT_EQ(g_ManageArt.highlight.x, g_ManageArt.panels[0].x);
  // The highlight sits two units above the panel of its item and shares its left edge.
  EXPECT_EQ(g_ManageArt.highlight.y + 2, g_ManageArt.panels[0].y);
}

TEST_F(ManageMenuTest, ASelectedOrderIsWhiteOnlyWhenNoSecondPlayerSharesTheScreen) {
  struct Case {
    // Two humans on one machine would see each other's choice, so the chosen item keeps the grey
    // 0.6. With one human, or two over a network, it turns white, 1.0.
    int humans, network;
    float shade;
  } cases[] = {{1, 0, 1.0f}, {2, 0, 0.6f}, {2, 1, 1.0f}};
  for (const Case& c : cases) {
    g_Game->humanSides = c.humans;
    g_Game->networkGame = c.network;
    // Drops the order of the previous case, since selecting an item whose order is already given
    // can take it back.
    Menu_SetOrders(0);
    Select(MANAGE_OFFENSE, 1);  // "Swing"
    ASSERT_EQ(Menu_GetOrders() & ORD_SWING, ORD_SWING);
    EXPECT_FLOAT_EQ(g_ManageArt.items[1].colour.r, c.shade) << c.humans << " humans, network " << c.network;
    EXPECT_FLOAT_EQ(g_ManageArt.items[0].colour.r, 0.6f);  // an order not given stays grey
    ManageMenu_Run(MANAGE_NONE, nullptr, 0, 0);
    // Removes the click list on top so the next case opens its menu afresh. With none left, the
    // pop just reports CLICK_STACK_EMPTY.
    ClickRegion_Pop();
  }
}

TEST_F(ManageMenuTest, StealSecondWithTheBasesLoadedSendsEveryRunner) {
  Bases(1, 1, 1);
  Select(MANAGE_OFFENSE, 5);
  // Three bits, 0x20, 0x40 and 0x80, come from one selection: with the bases loaded the runner on
  // first can only go if the two ahead of him go too. Selecting the item again takes all three
  // back.
  EXPECT_EQ(Menu_GetOrders(), 0xE0u);
  ManageMenu_ApplyOffenseOrders();
  EXPECT_EQ(Manager_GetOffensePlay(), OC_STEAL_HOME);
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_SELECT);
  EXPECT_EQ(Menu_GetOrders(), 0u);
}

TEST_F(ManageMenuTest, EmptyBasesRefuseTheirOrdersAndDrawThemDark) {
  Bases(0, 0, 1);  // third only
  Select(MANAGE_OFFENSE, 2);  // "Sacrifice Bunt"
  EXPECT_EQ(Menu_GetOrders(), 0u);
  // 0.2 is darker than the 0.6 of an order that is merely not given, so a refused item can be told
  // from an unchosen one.
  EXPECT_FLOAT_EQ(g_ManageArt.items[2].colour.r, 0.2f);
  g_CurrentMenu->currentItem = 3;  // "Squeeze"
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_SELECT);
  EXPECT_EQ(Menu_GetOrders(), ORD_SQUEEZE);
}

TEST_F(ManageMenuTest, OrdersExcludeEachOtherAsTheMenuSays) {
  Bases(1, 0, 1);
  Select(MANAGE_OFFENSE, 8);  // "Butcher Boy"
  g_CurrentMenu->currentItem = 4;  // "Hit And Run" keeps it
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_SELECT);
  EXPECT_EQ(Menu_GetOrders(), ORD_BUTCHER_BOY | ORD_HIT_AND_RUN);
  // The pair is not symmetric: adding hit and run keeps butcher boy, but taking butcher boy back
  // removes hit and run with it.
  g_CurrentMenu->currentItem = 8;  // "Butcher Boy" again clears it and hit and run
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_SELECT);
  EXPECT_EQ(Menu_GetOrders(), 0u);
  // The orders are written directly, past the menu's exclusions, to give the bunt something to
  // clear.
  Menu_SetOrders(ORD_STEAL_2ND | ORD_TAKE);
  g_CurrentMenu->currentItem = 2;  // "Sacrifice Bunt" clears every other offence bit
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_SELECT);
  EXPECT_EQ(Menu_GetOrders(), ORD_BUNT);
}

TEST_F(ManageMenuTest, TheRemoteOrderUsesTheSameExclusions) {
  Bases(1, 0, 1);
  Select(MANAGE_OFFENSE, 8);
  g_CurrentMenu->currentItem = 4;
  ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_SELECT);
  // The result of the local menu is the yardstick: the same two items sent as remote orders must
  // end in the same bits, so both ends of a network game agree.
  uint32_t local = Menu_GetOrders();
  Menu_SetOrders(0);
  Menu_ApplyRemoteOrder(8, ORD_BUTCHER_BOY);
  Menu_ApplyRemoteOrder(4, ORD_HIT_AND_RUN);
  EXPECT_EQ(Menu_GetOrders(), local);
  Menu_ApplyRemoteOrder(2, ORD_BUNT);
  EXPECT_EQ(Menu_GetOrders(), ORD_BUNT);
  Menu_ApplyRemoteOrder(42, 0xFFFF);  // unknown items change nothing
  EXPECT_EQ(Menu_GetOrders(), ORD_BUNT);
}

TEST_F(ManageMenuTest, AnIntentionalWalkOnOneAndOneAddsTwoPitches) {
  PlayerRecord& pitcher = g_Game->teams[0].roster[0];
  g_Game->teams[0].currentPitcher = &pitcher;
  pitcher.pitchCount = 40;
  // The walk takes the count to three balls. From one ball that is two more, so the pitch count
  // goes from 40 to 42 and the ball count from 15 to 17.
  pitcher.ballCount = 15;
  g_Game->balls = 1;
  g_Game->strikes = 1;
  Menu_SetOrders(ORD_WALK);
  ManageMenu_ApplyDefenseOrders();
  EXPECT_EQ(Manager_GetDefensePlay(), OC_WALK);
  EXPECT_EQ(g_Game->balls, 3);
  EXPECT_EQ(pitcher.pitchCount, 42);
  EXPECT_EQ(pitcher.ballCount, 17);
  g_Game->onePitchMode = 1;  // one-pitch mode leaves the count alone
  g_Game->balls = 1;
  ManageMenu_ApplyDefenseOrders();
  EXPECT_EQ(g_Game->balls, 1);
  EXPECT_EQ(pitcher.pitchCount, 42);
}

// The walk's pitches go onto 16-bit counters, which stop at their top
// rather than wrap to a negative count.
TEST_F(ManageMenuTest, TheWalksPitchCountersStopAtTheirTop) {
  // A count of 0 adds three pitches and a count of 2 adds one. INT16_MAX - 3 plus three lands
  // exactly on the top, while INT16_MAX - 1 plus three would pass it and is held there.
  struct Case {
    int16_t pitches, balls;
    int ballsInCount;
    int16_t pitchesAfter, ballsAfter;
  } const cases[] = {
      {100, 30, 0, 103, 33},
      {INT16_MAX - 1, INT16_MAX - 2, 0, INT16_MAX, INT16_MAX},
      {INT16_MAX, INT16_MAX, 2, INT16_MAX, INT16_MAX},
      {INT16_MAX - 3, 0, 0, INT16_MAX, 3},
  };
  PlayerRecord& pitcher = g_Game->teams[0].roster[0];
  g_Game->teams[0].currentPitcher = &pitcher;
  Menu_SetOrders(ORD_WALK);
  for (const Case& c : cases) {
    pitcher.pitchCount = c.pitches;
    pitcher.ballCount = c.balls;
    g_Game->balls = c.ballsInCount;
    ManageMenu_ApplyDefenseOrders();
    EXPECT_EQ(g_Game->balls, 3);
    EXPECT_EQ(pitcher.pitchCount, c.pitchesAfter) << c.pitches;
    EXPECT_EQ(pitcher.ballCount, c.ballsAfter) << c.balls;
  }
  EXPECT_EQ(Manager_AddPitches(INT16_MAX, 0), INT16_MAX);
  // Only the top is limited; a negative start is added to as it is.
  EXPECT_EQ(Manager_AddPitches(-5, 3), -2);
}

TEST_F(ManageMenuTest, OffenceCodesFollowTheOccupiedBases) {
  // A runner cannot take a base that stays occupied: with first and second full, stealing second
  // alone gives OC_NONE, while adding the steal of third gives a double steal. A bunt wins over a
  // steal, and -1 is kept apart from OC_NONE.
  struct Case {
    uint32_t orders;
    int on1, on2, on3, code;
  } cases[] = {
      {ORD_STEAL_2ND, 1, 0, 0, OC_STEAL_2ND},
      {ORD_STEAL_2ND | ORD_STEAL_3RD, 1, 1, 0, OC_DOUBLE_STEAL},
      {ORD_STEAL_3RD, 1, 1, 0, OC_STEAL_3RD},
      {ORD_STEAL_2ND, 1, 1, 0, OC_NONE},
      {ORD_STEAL_2ND | ORD_STEAL_HOME, 1, 0, 1, OC_DOUBLE_STEAL_HOME},
      {ORD_STEAL_2ND, 1, 0, 1, OC_STEAL_2ND},
      {ORD_STEAL_HOME, 0, 1, 1, OC_STEAL_HOME},
      {ORD_STEAL_3RD, 0, 0, 0, OC_NONE},
      {ORD_BUNT | ORD_STEAL_2ND, 1, 0, 0, OC_BUNT},
      {ORD_TAKE, 1, 0, 0, -1},  // the play call is left alone
  };
  for (const Case& c : cases)
    EXPECT_EQ(ManageMenu_OffenseCode(c.orders, c.on1, c.on2, c.on3), c.code)
        << std::hex << c.orders << " bases " << c.on1 << c.on2 << c.on3;
}

TEST_F(ManageMenuTest, TheAlignmentSubMenuStepsAndReturnsToTheDefensiveMenu) {
  // Stored before the menu opens, so the depth is known to start at Normal.
  ManageMenu_StoreAlignment(DEFENSE_ALIGNMENT_INITIAL);
  Select(MANAGE_DEFENSE, 8);
  ASSERT_EQ(g_CurrentMenu, &g_AlignManageMenu);
  EXPECT_STREQ(g_ManageArt.items[1].text, "OF Depth: Normal");
  g_CurrentMenu->currentItem = 1;
  ManageMenu_Run(MANAGE_DEFENSE, &g_Pads[0], 0, MENU_CMD_RIGHT);
  // The mask 0x78 keeps bits 3 to 6, which hold the outfield depth, and leaves the other alignment
  // settings out. One step right from Normal gives 0x40, and the next wraps round to 0x8.
  EXPECT_EQ(ManageMenu_Alignment() & 0x78u, 0x40u);  // Deep
  ManageMenu_Run(MANAGE_DEFENSE, &g_Pads[0], 0, MENU_CMD_RIGHT);
  EXPECT_EQ(ManageMenu_Alignment() & 0x78u, 0x8u);  // wraps to Close In
  EXPECT_EQ(Menu_GetAlignment(), ManageMenu_Alignment());
  // Back leaves the sub-menu, not the defensive menu.
  EXPECT_EQ(ManageMenu_Run(MANAGE_DEFENSE, &g_Pads[0], 0, MENU_CMD_BACK), 0);
  EXPECT_EQ(g_CurrentMenu, &g_DefenseManageMenu);
  // The result is 1 only when the whole menu closes; leaving the sub-menu above returned 0.
  // Closing also takes the menu's click list off the stack.
  EXPECT_EQ(ManageMenu_Run(MANAGE_DEFENSE, &g_Pads[0], 0, MENU_CMD_BACK), 1);
  EXPECT_EQ(g_ManageMenu.openKind, MANAGE_NONE);
  EXPECT_EQ(ClickRegion_Top(), nullptr);
}

TEST_F(ManageMenuTest, ADecoySelectChangesNothingAndOnlyWorksForTwoHumans) {
  Select(MANAGE_OFFENSE, 1);
  // The cursor is still on "Swing", so with the orders emptied a decoy that did act would show up
  // as a set bit.
  Menu_SetOrders(0);
  g_Game->humanSides = 2;
  EXPECT_EQ(ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_BACK_BUTTON), 0);
  EXPECT_EQ(Menu_GetOrders(), 0u);
  g_CurrentMenu->currentItem = 9;  // a decoy on "Done" does not close
  EXPECT_EQ(ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_BACK_BUTTON), 0);
  EXPECT_EQ(g_ManageMenu.openKind, MANAGE_OFFENSE);
  EXPECT_EQ(ManageMenu_Run(MANAGE_OFFENSE, &g_Pads[0], 0, MENU_CMD_SELECT), 1);
}

TEST_F(ManageMenuTest, AFourthLayoutJoystickSelectsWithEitherButton) {
  ASSERT_EQ(Input_AddDevice(INPUT_KIND_JOYSTICK, 0, 8, "pad"), 1);
  // The device's place in the table is searched for by kind, and the check after the loop stops
  // the test before an index past the end is used.
  int d = 0;
  while (d < INPUT_MAX_DEVICES && g_InputDevices[d].kind != INPUT_KIND_JOYSTICK) ++d;
  ASSERT_LT(d, INPUT_MAX_DEVICES);
  g_InputDevices[d].layout = LAYOUT_SIDEWINDER;
  Input_AssignDevice(1, d);
  for (uint32_t button : {0x10u, 0x40u}) {
    // Each pass replaces the presses, so each button is tried alone and has to select by itself.
    g_InputDevices[d].newPresses = button;
    EXPECT_EQ(Menu_CommandFromPad(&g_Pads[1]), MENU_CMD_SELECT) << button;
    EXPECT_EQ(g_MenuSelectingDevice, d);
  }
  // TearDown does not touch the devices, so the joystick is removed here.
  Input_ClearDevices();
}

}  // namespace
