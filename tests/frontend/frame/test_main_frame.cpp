/*
 * Feeds single events to Frame_WindowProc and checks who gets them: the attract demo, the menu
 * bar, the hot spots, the character hook, the network layer or the host. Most tests first set a
 * mode, since that fills the hot-spot table and chooses the menu, then send a move to hover a row
 * and a button press to run it. Results are read from the log of opened screens, the scripted
 * message boxes, the recorded sounds and g_FakeHost. FrameMenuTest adds helpers that click or key
 * their way through the menu bar.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/flow.h"
#include "net/api/net.h"
#include "frontend/frame/frame_menu.h"
#include "tests/frontend/frame/frontend_fixture.h"

namespace {

class MainFrame : public FrontendTest {};

// Every row of the season hub at its four borders: on the border is out,
// one pixel inside is in.
TEST_F(MainFrame, HoverIsStrictAtEveryBorderOfEveryRow) {
  Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  for (int row = 0; row < 6; ++row) {
    const MainScreenHotSpot* s = Frontend_HotSpot(row);
    ASSERT_TRUE(s->enabled);
    ASSERT_EQ(s->right - s->left, HOT_SPOT_WIDTH);
    ASSERT_EQ(s->bottom - s->top, HOT_SPOT_HEIGHT_SEASON_HUB);
    // The middle of the other axis is used so that each of the first eight points tests one border
    // alone. For row 0, with left at 31, x = 31 is out and x = 32 is in.
    const int midX = (s->left + s->right) / 2, midY = (s->top + s->bottom) / 2;
    struct Point {
      int x, y;
      bool inside;
    } points[] = {
        {s->left, midY, false},      {s->left + 1, midY, true},  {s->right, midY, false},
        {s->right - 1, midY, true},  {midX, s->top, false},      {midX, s->top + 1, true},
        {midX, s->bottom, false},    {midX, s->bottom - 1, true}, {s->left, s->top, false},
        {s->left + 1, s->top + 1, true}, {s->right - 1, s->bottom - 1, true}, {s->right, s->bottom, false},
    };
    for (const Point& p : points) {
      // Clears the hover left by the point before; without it, a move that did nothing could still
      // pass.
      Frontend_HoverHotSpots(320, 5);  // nowhere near a row
      ASSERT_EQ(Frontend_HoveredRow(), -1);
      Send(EVENT_MOUSE_MOVE, p.x, p.y);
      EXPECT_EQ(Frontend_HoveredRow(), p.inside ? row : -1) << "row " << row << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(MainFrame, MainScreenRowIs112HighAndTheScanStopsAtADisabledRow) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  const MainScreenHotSpot* s = Frontend_HotSpot(0);
  EXPECT_EQ(s->command, HOT_CMD_NEW_GAME);
  EXPECT_EQ(s->left, 31);
  EXPECT_EQ(s->top, 103);
  // The main screen's row has a height of its own, 112, so it ends at 103 + 112 = 215; the season
  // hub's rows use another constant.
  EXPECT_EQ(s->bottom, 103 + HOT_SPOT_HEIGHT);
  // A row after the first disabled one is never reached.
  Frontend_SetHotSpot(1, 2, HOT_CMD_STANDINGS, 322, 300);
  // This point lies inside row 2, whose corner was just set to 322, 300. Row 1 is disabled, so the
  // scan ends there and row 2 is not found although it is enabled.
  Send(EVENT_MOUSE_MOVE, 400, 350);
  EXPECT_EQ(Frontend_HoveredRow(), -1);
  Send(EVENT_MOUSE_MOVE, 100, 150);
  EXPECT_EQ(Frontend_HoveredRow(), 0);
  EXPECT_GE(SoundsOf(SOUND_TABLE_MENU_SFX, SOUND_MENU_MOVE), 1);  // painted while hovered
}

// What each hot-spot command opens or does.
TEST_F(MainFrame, ClickCommandsDispatch) {
  struct Case {
    int command;
    const char* screen;  // the screen opened, "" none
    int saves;
  } cases[] = {
      {HOT_CMD_STANDINGS, "CStandings_Dialog", 0},       {HOT_CMD_LEADERS, "CLeagueLeaders_Dialog", 0},
      {HOT_CMD_ROSTER, "CTeamRoster_Dialog", 0},         {HOT_CMD_SCHEDULE, "CScheduleCalendar_Dialog", 0},
      {HOT_CMD_SAVE_SEASON, "", 1},                      {999, "", 0},
  };
  // The season's save opens the save screen, which the script cancels.
  static int saveScreens;
  // The script is a plain function pointer, so the lambda may capture nothing; that is why the
  // counter it raises is static.
  FileScreen_SetScript(
      [](FileScreenModel*, void*) {
        ++saveScreens;
        return int(FILE_SCREEN_ANSWER_CANCEL);
      },
      nullptr);
  for (const Case& c : cases) {
    Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
    FrontendScreen_ResetLog();
    // Resets the counts and answers only; the host installed by SetUp stays in place.
    FakeHost_Reset();
    saveScreens = 0;
    sounds_.clear();
    // Enables row 0 with the command under test. It has to follow Frontend_SetMode, which fills
    // the table and would overwrite it.
    Frontend_SetHotSpot(1, 0, c.command, 31, 134);
    Send(EVENT_MOUSE_MOVE, 100, 180);
    ASSERT_EQ(Frontend_HoveredRow(), 0);
    Send(EVENT_MOUSE_DOWN, 100, 180);
    EXPECT_STREQ(FrontendScreen_LastOpened(), c.screen) << c.command;
    EXPECT_EQ(saveScreens, c.saves) << c.command;
    // The select sound belongs to the click and not to the command: even 999, which opens nothing,
    // plays it once.
    EXPECT_EQ(SoundsOf(SOUND_TABLE_MENU_SFX, SOUND_MENU_SELECT), 1) << c.command;
  }
}

TEST_F(MainFrame, NoClickWithoutAHoveredRowOrOutsideTheFrontEnd) {
  Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  Send(EVENT_MOUSE_DOWN, 5, 470);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "");
  Send(EVENT_MOUSE_MOVE, 100, 180);
  // From here InFrontEnd answers 0. The row is still hovered from the move before, so only the
  // game can be what holds the click back.
  g_FakeHost.inGame = 1;
  Send(EVENT_MOUSE_DOWN, 100, 180);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "");
  EXPECT_EQ(SoundsOf(SOUND_TABLE_MENU_SFX, SOUND_MENU_SELECT), 0);
}

TEST_F(MainFrame, ReturnToMainMenuAsksAndSwitchesOnlyOnYes) {
  for (int answer : {MSGBOX_ANSWER_NO, MSGBOX_ANSWER_YES}) {
    Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
    boxes_ = ScriptedBoxes{};
    // Set after the line above, which puts the answer back to no. The presenter holds the address
    // of boxes_, so assigning a new value keeps the connection.
    boxes_.answer = answer;
    Frame_RunHotSpotCommand(HOT_CMD_MAIN_MENU);
    ASSERT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(boxes_.texts[0], "Are you sure you want to return to the Main Menu?");
    // The no pass comes first and must leave the hub as it was; each pass enters the hub again, so
    // the order does not matter to the result.
    EXPECT_EQ(Frontend_GetMode(), answer == MSGBOX_ANSWER_YES ? FRONTEND_MODE_MAIN : FRONTEND_MODE_SEASON_HUB);
  }
}

TEST_F(MainFrame, NextSeasonClearsTheSeasonEndStage) {
  // Any stage other than 0 would do; the command is run directly, without a hover or click.
  g_SeasonEndStage = 2;
  Frame_RunHotSpotCommand(HOT_CMD_NEXT_SEASON);
  EXPECT_EQ(g_SeasonEndStage, 0);
}

// Back from a game with the pointer resting on NEW GAME: the click alone,
// with no move before it, runs the command.
TEST_F(MainFrame, AClickWithoutAMoveFindsTheRowUnderThePointer) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  // Removes any hover, so the row can be found only from the coordinates the click brings.
  Frontend_ClearHover();
  Send(EVENT_MOUSE_DOWN, 100, 150);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CGameSetup_Dialog");
}

// Without a roster set loaded the new game cannot start: the set-up says
// so and the main screen comes back; nothing is started.
TEST_F(MainFrame, NewGameWithoutRosterSetSaysSoAndStartsNothing) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Send(EVENT_MOUSE_MOVE, 100, 150);
  Send(EVENT_MOUSE_DOWN, 100, 150);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CGameSetup_Dialog");
  // The set-up screen is logged as opened even though it cannot go on, so the failure shows in
  // this one box and in the host's untouched counters.
  ASSERT_EQ(boxes_.texts.size(), 1u);
  EXPECT_EQ(g_FakeHost.gameEngineStart, 0);
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_MAIN);
  EXPECT_EQ(g_FakeHost.inGame, 0);
}

// The shell's side (the game clock stops only in a game) is tested with
// the shell (tests/app/test_frontend_host.cpp).
TEST_F(MainFrame, DeactivationAndActivationGoToTheHost) {
  // The frame must pass both events on whether or not a game is running; what differs between the
  // two is the host's affair.
  for (int inGame : {0, 1}) {
    FakeHost_Reset();
    g_FakeHost.inGame = inGame;
    Send(EVENT_DEACTIVATE);
    EXPECT_EQ(g_FakeHost.suspended, 1);
    EXPECT_EQ(g_FakeHost.resumePending, 1);
    Send(EVENT_ACTIVATE);
    EXPECT_EQ(g_FakeHost.suspended, 0);
    EXPECT_EQ(g_FakeHost.resumePending, 1);  // the next frame takes it
  }
  // Once exiting, activation changes nothing.
  g_FakeHost.exiting = 1;
  // Written directly because the fake's Deactivate returns at once while exiting is set. Activate
  // must then leave it at 1.
  g_FakeHost.suspended = 1;
  Send(EVENT_ACTIVATE);
  EXPECT_EQ(g_FakeHost.suspended, 1);
}

TEST_F(MainFrame, CloseSuspendsExitsAndShutsDownOnce) {
  EventRecord e{};
  e.kind = EVENT_CLOSE;
  EXPECT_EQ(Frame_WindowProc(&e), 1);
  EXPECT_EQ(g_FakeHost.suspended, 1);
  EXPECT_EQ(g_FakeHost.exiting, 1);
  EXPECT_EQ(g_FakeHost.engineShutDown, 1);
  // The same record is used again as a posted message. Network codes must answer 0, since 1 is the
  // answer that a close gives.
  e.kind = EVENT_POSTED;
  for (int code = EVENT_CODE_NETWORK_FIRST; code <= EVENT_CODE_NETWORK_LAST; ++code) {
    e.code = code;
    EXPECT_EQ(Frame_WindowProc(&e), 0) << code;
  }
}

// Network play's posted messages reach the network layer with their
// parameters; a chat text the layer does not take is freed by the frame.
struct PostedCall {
  // The code the call stands for. Waiting, Lost and Host are given no code and so record 100, 104
  // and 105 themselves; Notify records the one it receives.
  int which;
  int64_t a, b;
};
std::vector<PostedCall> g_posted;
// What Notify answers: 1 means the layer has taken the text and must free it, 0 leaves that to the
// frame.
int g_takeText = 0;
void Waiting(int64_t a, int64_t b) { g_posted.push_back({100, a, b}); }
void Lost(int64_t a, int64_t b) { g_posted.push_back({104, a, b}); }
void Host(int64_t a, int64_t b) { g_posted.push_back({105, a, b}); }
int Notify(int code, int64_t a, int64_t b, int) {
  g_posted.push_back({code, a, b});
  return g_takeText;
}

TEST_F(MainFrame, NetworkMessagesReachTheNetworkLayer) {
  NetOps ops{};
  ops.OnMessagesWaiting = Waiting;
  ops.OnPlayerLost = Lost;
  ops.OnBecomeHost = Host;
  ops.Notify = Notify;
  Net_Install(&ops);
  // The flag is global, so its value is kept for the end; the messages are tested with it at 0.
  const int savedHeadless = g_Flow.headless;
  g_Flow.headless = 0;
  g_posted.clear();
  EventRecord e{};
  e.kind = EVENT_POSTED;
  // Six codes are posted but three calls are recorded: 101, 102 and 103 reach neither the three
  // handlers nor Notify, which would have noted them too.
  for (int code : {100, 101, 102, 103, 104, 105}) {
    e.code = code;
    e.a = code * 10;
    e.b = 7;
    EXPECT_EQ(Frame_WindowProc(&e), 0) << code;
  }
  ASSERT_EQ(g_posted.size(), 3u);
  EXPECT_EQ(g_posted[0].which, 100);
  // Each message carries ten times its code, so 100 must arrive with 1000; a parameter from
  // another message would show.
  EXPECT_EQ(g_posted[0].a, 1000);
  EXPECT_EQ(g_posted[1].which, 104);
  EXPECT_EQ(g_posted[2].which, 105);
  EXPECT_EQ(g_posted[2].b, 7);
  // A chat text: taken by the layer it is its own; not taken, it is freed
  // (the sanitizer build sees a leak otherwise).
  char* taken = static_cast<char*>(std::malloc(8));
  g_takeText = 1;
  e.code = 106;
  e.a = reinterpret_cast<intptr_t>(taken);
  Frame_WindowProc(&e);
  // Notify took this text, so the test frees it in the layer's place. If the frame freed it as
  // well, this would be a double free.
  std::free(taken);
  g_takeText = 0;
  // This block belongs to the frame once it is sent, so the test keeps no pointer of its own and
  // must not free it.
  e.a = reinterpret_cast<intptr_t>(std::malloc(8));
  Frame_WindowProc(&e);
  // The three calls from the loop plus the two chat texts, the second of which is at index 4.
  EXPECT_EQ(g_posted.size(), 5u);
  EXPECT_EQ(g_posted[4].which, 106);
  // The table is a local variable, so it is taken out before the function returns.
  Net_Install(nullptr);
  g_Flow.headless = savedHeadless;
}

TEST_F(MainFrame, TheAttractDemoTakesTheFirstKeyMoveOrClick) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  for (int kind : {EVENT_KEY_DOWN, EVENT_MOUSE_MOVE, EVENT_MOUSE_DOWN}) {
    // Set again for each kind because the fake's AttractStop clears it, as the demo's end would.
    g_FakeHost.attractRunning = 1;
    g_FakeHost.attractStop = 0;
    Send(kind, 100, 150, "A");
    EXPECT_EQ(g_FakeHost.attractStop, 1) << kind;
    // The point lies on the NEW GAME row, so an input passed on would hover it or, as a click,
    // open the set-up screen.
    EXPECT_EQ(Frontend_HoveredRow(), -1) << kind;  // not otherwise acted upon
    EXPECT_STREQ(FrontendScreen_LastOpened(), "");
  }
  // Armed, every key or move restarts the idle time and drops waiting input.
  g_FakeHost.attractArmed = 1;
  // A key left in the queue by hand, to be thrown away by the move that follows.
  EventRecord waiting{};
  waiting.kind = EVENT_KEY_DOWN;
  Events_Inject(&waiting);
  Send(EVENT_MOUSE_MOVE, 5, 470);
  // This count has not been reset in the test, so 1 also says that the three inputs above, sent
  // while the demo was not armed, did not restart the idle time.
  EXPECT_EQ(g_FakeHost.attractRestartIdle, 1);
  EventRecord e;
  EXPECT_EQ(Events_Poll(&e), 0);
}

// Every button release in the main window is told to the shell (the
// credits skip or vary their walk-off by it), whatever else takes it.
TEST_F(MainFrame, AButtonReleaseIsToldToTheShell) {
  // A release is counted in the front end and in a game alike, unlike a press, which runs no hot
  // spot during a game.
  for (int inGame : {0, 1}) {
    g_FakeHost.inGame = inGame;
    g_FakeHost.clicks = 0;
    Send(EVENT_MOUSE_UP, 320, 240);
    EXPECT_EQ(g_FakeHost.clicks, 1) << inGame;
  }
  g_FakeHost.inGame = 0;
}

TEST_F(MainFrame, CharactersReachTheHookOnlyWhileItIsOn) {
  // Static because the hook is a function without a capture, and cleared in case the test is run
  // again in one process.
  static std::string typed;
  typed.clear();
  App_SetCharHook(1, [](const char* t) { typed += t; });
  EventRecord e{};
  e.kind = EVENT_TEXT;
  std::strcpy(e.text, "a");
  Frame_WindowProc(&e);
  // With the hook off, "b" is dropped and not kept for later: turning it on again brings only "c",
  // so the result is "ac".
  App_SetCharHook(0, nullptr);
  std::strcpy(e.text, "b");
  Frame_WindowProc(&e);
  App_SetCharHook(1, [](const char* t) { typed += t; });
  std::strcpy(e.text, "c");
  Frame_WindowProc(&e);
  EXPECT_EQ(typed, "ac");
}

TEST_F(MainFrame, PlayoffHubKeepsTheViewChosenWithF1ToF4) {
  Frontend_SetMode(FRONTEND_MODE_PLAYOFF_HUB);
  const char* keys[] = {"F1", "F2", "F3", "F4"};
  // Runs from F4 down to F1 so that the first key already changes the view from its initial 0 to
  // 3, and the last leaves it at 0. F3 on the main screen would make it 2, so the final 0 shows
  // the key was ignored there.
  for (int i = 3; i >= 0; --i) {
    Send(EVENT_KEY_UP, 0, 0, keys[i]);
    EXPECT_EQ(g_PlayoffView, i);
  }
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Send(EVENT_KEY_UP, 0, 0, "F3");
  EXPECT_EQ(g_PlayoffView, 0);
}

// The menu bar.
class FrameMenuTest : public FrontendTest {
 protected:
  // Clicks the middle of a title or, with item given, of an entry; the tests open a group by its
  // title before they choose from it. A failed ASSERT_TRUE leaves only this helper, and the
  // calling test runs on.
  void Click(int group, int item = -1) {
    FrameMenuRect r;
    if (item < 0)
      ASSERT_TRUE(FrameMenu_TitleRect(group, &r));
    else
      ASSERT_TRUE(FrameMenu_ItemRect(group, item, &r));
    Send(EVENT_MOUSE_DOWN, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void Key(const char* name) { Send(EVENT_KEY_DOWN, 0, 0, name); }
};

// A group without items opens no list: nothing is drawn under the bar.
TEST_F(FrameMenuTest, AnEmptyGroupDrawsNoList) {
  static const FrameMenuGroup kGroups[] = {{"Empty", nullptr, 0}};
  static const FrameMenuResource kBar = {999, kGroups, 1};
  FrameMenu_SetResource(&kBar);
  FrameMenu_SetEnabled(1);
  FrameMenuRect title;
  ASSERT_TRUE(FrameMenu_TitleRect(0, &title));
  EventRecord down{};
  down.kind = EVENT_MOUSE_DOWN;
  down.button = EVENT_BUTTON_LEFT;
  down.x = (title.left + title.right) / 2;
  down.y = (title.top + title.bottom) / 2;
  int command = 0;
  // Called directly and not through the window procedure, so nothing but the menu itself acts on
  // the click.
  FrameMenu_HandleEvent(&down, &command);
  // The group does count as open, so an empty list has to be handled by the drawing and not by
  // refusing to open.
  EXPECT_EQ(FrameMenu_OpenGroup(), 0);
  static Picture picture;
  // A colour known beforehand, so that any pixel drawn over with another one can be counted.
  for (uint32_t& p : picture.pixels) p = 0x123456;
  FrameMenu_Draw(&picture);
  int changed = 0;
  // The index of the first pixel under the bar. The bar may be painted as usual and is left out of
  // the count.
  const int below = static_cast<int>(FRAME_MENU_BAR_HEIGHT) * static_cast<int>(PICTURE_WIDTH);
  for (int i = below; i < static_cast<int>(PICTURE_WIDTH) * static_cast<int>(PICTURE_HEIGHT); ++i)
    changed += picture.pixels[i] != 0x123456;
  EXPECT_EQ(changed, 0);
  // Takes the test's own menu out again so that it does not stay current.
  FrameMenu_Set(0);
}

TEST_F(FrameMenuTest, ModesCarryTheirMenus) {
  // The season and playoff hubs, modes 3 and 5, have menus of their own, and the start-up
  // pictures, 7 to 10, have none; the others share 109.
  struct Case {
    int mode, menu;
  } cases[] = {{1, 109}, {2, 109}, {3, 139}, {4, 109}, {5, 140}, {6, 109}, {7, 0}, {8, 0}, {9, 0}, {10, 0}};
  for (const Case& c : cases) {
    Frontend_SetMode(c.mode);
    EXPECT_EQ(FrameMenu_Current(), c.menu) << c.mode;
  }
  const FrameMenuResource* main = FrameMenu_Resource(FRAME_MENU_MAIN);
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(main->count, 6);
  const char* titles[] = {"Varnel Baseball 2000", "Exhibition", "Season", "Playoffs", "Home Run Derby", "Utilities"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(main->groups[i].title, titles[i]);
  EXPECT_STREQ(main->groups[0].items[0].text, "&Preferences");
  EXPECT_EQ(main->groups[0].items[0].command, MENU_CMD_PREFERENCES);
  // The separator takes up index 1, so the exit entry is item 2; the tests that click or walk to
  // it count the same way.
  EXPECT_EQ(main->groups[0].items[2].command, MENU_CMD_EXIT);
  EXPECT_STREQ(main->groups[1].items[0].text, "New Game");
  EXPECT_EQ(main->groups[1].items[0].command, MENU_CMD_NEW_GAME);
}

TEST_F(FrameMenuTest, ChoosingNewGameByMouseRunsTheNewGameCommand) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Click(1);
  EXPECT_EQ(FrameMenu_OpenGroup(), 1);
  Click(1, 0);
  // Choosing an entry must also close the list, or it would stay open behind the screen.
  EXPECT_EQ(FrameMenu_OpenGroup(), -1);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CGameSetup_Dialog");
}

TEST_F(FrameMenuTest, KeyboardOpensWalksAndChooses) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Key("F10");
  EXPECT_EQ(FrameMenu_OpenGroup(), 0);
  EXPECT_EQ(FrameMenu_HighlightedItem(), 0);
  Key("Down");  // over the separator to the exit item
  EXPECT_EQ(FrameMenu_HighlightedItem(), 2);
  // From group 0 this wraps to 5; the two moves to the right then go to 0 and to 1, the Exhibition
  // group.
  Key("Left");  // wraps to the last group
  EXPECT_EQ(FrameMenu_OpenGroup(), 5);
  Key("Right");
  Key("Right");
  EXPECT_EQ(FrameMenu_OpenGroup(), 1);
  // No item was walked to in this group, so Return takes the one highlighted on arrival, New Game.
  Key("Return");
  EXPECT_EQ(FrameMenu_OpenGroup(), -1);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CGameSetup_Dialog");
  // Opens the bar at the first group just as F10 does, and Escape closes it without running a
  // command.
  Key("Left Alt");
  EXPECT_EQ(FrameMenu_OpenGroup(), 0);
  Key("Escape");
  EXPECT_EQ(FrameMenu_OpenGroup(), -1);
}

TEST_F(FrameMenuTest, ExitAsksAndClosesOnYesOnly) {
  for (int answer : {MSGBOX_ANSWER_NO, MSGBOX_ANSWER_YES}) {
    // Counters and the exiting flag start from 0 in each pass, so a close from one answer cannot
    // show up in the other.
    FakeHost_Reset();
    Frontend_SetMode(FRONTEND_MODE_MAIN);
    boxes_ = ScriptedBoxes{};
    boxes_.answer = answer;
    Click(0);
    Click(0, 2);
    ASSERT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(boxes_.texts[0], "Are you sure you want to quit Varnel Baseball 2000?");
    // Hands waiting events to the window procedure first, so a close still in the queue has
    // reached the host before its fields are read.
    Pump();
    // Serves as the expected value for both fields: 0 after no, and 1 after yes, when the host is
    // closed once.
    const int yes = answer == MSGBOX_ANSWER_YES;
    EXPECT_EQ(g_FakeHost.exiting, yes);
    EXPECT_EQ(g_FakeHost.engineShutDown, yes);
  }
}

TEST_F(FrameMenuTest, PreferencesOpensTheSheet) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Click(0);
  Click(0, 0);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CPrefsSheet");
}

TEST_F(FrameMenuTest, AGreyedBarOrAnOpenListKeepsClicksFromTheHotSpots) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Frontend_DisableMenuBar();
  Click(1);
  // The greyed bar opens no group, and the same click works once the bar is enabled again, so the
  // position was not at fault.
  EXPECT_EQ(FrameMenu_OpenGroup(), -1);
  Frontend_EnableMenuBar();
  Click(1);
  ASSERT_EQ(FrameMenu_OpenGroup(), 1);
  // The hot spot under a click beside the open list is not clicked.
  Send(EVENT_MOUSE_MOVE, 100, 150);
  // The pointer is on the NEW GAME row, but the open list uses up the click by closing itself. A
  // second click would be needed to open the set-up screen.
  Send(EVENT_MOUSE_DOWN, 100, 150);
  EXPECT_EQ(FrameMenu_OpenGroup(), -1);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "");
}

}  // namespace
