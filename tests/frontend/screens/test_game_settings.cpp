// The game settings screen by script: the rules each column keeps (two
// humans and one device, the computer's skill, one-pitch mode, the blimp
// camera), the two messages, and what OK writes into the records, the
// player slots and the game it starts.
#include "frontend/screens/game_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/kit/team_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/lineup_dialog.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "league/season.h"
#include "league/team_game.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/input_devices.h"
#include "platform/msgbox.h"
#include "tests/frontend/screens/screen_fixture.h"

namespace {

CGameSettings_Dialog* Screen() { return dynamic_cast<CGameSettings_Dialog*>(UiLoop_ModalDialog()); }

// What the columns show, read by a check step.
struct ColumnSeen {
  int controller = -1, skill = -1, bat = -1, pitch = -1;
  bool skillEnabled = false, deviceEnabled = false, manageOnly = false, battingEnabled = false;
};
ColumnSeen s_seen[2];
bool s_open = false;
int Look(void*, const Picture*, char*, int) {
  CGameSettings_Dialog* d = Screen();
  s_open = d != nullptr && !d->IsEnding();
  if (d == nullptr) return 1;
  for (int c = 0; c < 2; ++c) {
    const CGameSettings_Dialog::Column& col = d->columns[c];
    s_seen[c].controller = col.controller.GetCurSel();
    s_seen[c].skill = col.skill.GetCurSel();
    s_seen[c].bat = col.batCamera.GetCurSel();
    s_seen[c].pitch = col.pitchCamera.GetCurSel();
    s_seen[c].skillEnabled = col.skill.IsWindowEnabled();
    s_seen[c].deviceEnabled = col.device.IsWindowEnabled();
    CUiCheckBox* manage = dynamic_cast<CUiCheckBox*>(d->GetDlgItem(kSettingsColumns[c].boxes[BOX_MANAGE_ONLY]));
    CUiCheckBox* bat = dynamic_cast<CUiCheckBox*>(d->GetDlgItem(kSettingsColumns[c].boxes[BOX_BATTING]));
    s_seen[c].manageOnly = manage->GetCheck();
    s_seen[c].battingEnabled = bat->IsWindowEnabled();
  }
  return 1;
}

// Drops a combo, moves its selection to the first item and down n, takes it.
std::vector<UiScriptStep> Choose(int id, int n) {
  std::vector<UiScriptStep> s = {ScreenClick(id), ScreenKey("Home")};
  for (int i = 0; i < n; ++i) s.push_back(ScreenKey("Down"));
  s.push_back(ScreenKey("Return"));
  return s;
}
std::vector<UiScriptStep> operator+(std::vector<UiScriptStep> a, const std::vector<UiScriptStep>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class GameSettings : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_Game->teams[0].teamIndex = SETUP_DEFAULT_HOME_CLUB;
    g_Game->teams[1].teamIndex = SETUP_DEFAULT_VISITOR_CLUB;
    for (TeamGame& t : g_Game->teams) t.inputDevice = -1;
    for (ColumnSeen& c : s_seen) c = ColumnSeen{};
    s_open = false;
    Input_ClearDevices();
    for (int p = 0; p < INPUT_PADS; ++p) Input_ClearPad(p);
    Input_AddDevice(INPUT_KIND_KEYBOARD, 0, 0, "PC Keyboard");
  }
  void TearDown() override {
    for (int p = 0; p < INPUT_PADS; ++p) Input_ClearPad(p);
    Input_ClearDevices();
    for (PlayerSlot& s : g_PlayerSlots) s = PlayerSlot{};
    g_UserSlot = 0;
    for (int32_t& t : g_SlotTeams) t = 0;
    ScreenTest::TearDown();
  }
  int Run(const std::vector<UiScriptStep>& steps) { return RunScreen<CGameSettings_Dialog>(steps); }
};

// One device and a human home column: making the visitors human too says
// so and gives the visitors back to the computer, which plays the human's
// level with its skill locked.
TEST_F(GameSettings, TwoHumansOnOneDeviceMakeTheSecondColumnTheComputer) {
  g_Game->teams[0].humanControl = 1;
  g_Game->teams[0].controlSettings[CTRL_DIFFICULTY] = 3;
  Run(Choose(kSettingsColumns[1].controller, CONTROLLER_HUMAN) + std::vector<UiScriptStep>{ScreenCheck(Look)});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "You can't have a 2 player game with only one input device connected.");
  EXPECT_EQ(s_seen[1].controller, CONTROLLER_CPU);
  EXPECT_EQ(s_seen[0].controller, CONTROLLER_HUMAN);
  EXPECT_EQ(s_seen[1].skill, 3);
  EXPECT_FALSE(s_seen[1].skillEnabled);
  EXPECT_FALSE(s_seen[1].deviceEnabled);
  EXPECT_TRUE(s_seen[0].deviceEnabled);
}

// Two computer columns both play "Pro", whatever their records said.
TEST_F(GameSettings, AComputerFacingAComputerShowsPro) {
  g_Game->teams[0].controlSettings[CTRL_DIFFICULTY] = 3;
  g_Game->teams[1].controlSettings[CTRL_DIFFICULTY] = 0;
  Run({ScreenCheck(Look)});
  EXPECT_EQ(s_seen[0].skill, SKILL_PRO);
  EXPECT_EQ(s_seen[1].skill, SKILL_PRO);
  EXPECT_TRUE(s_seen[0].skillEnabled);
}

// ONE-PITCH MODE: the human column only manages, its skill boxes locked.
TEST_F(GameSettings, OnePitchModeMakesAHumanManageOnly) {
  g_Game->onePitchMode = 1;
  g_Game->teams[1].humanControl = 1;
  Run({ScreenCheck(Look)});
  EXPECT_TRUE(s_seen[1].manageOnly);
  EXPECT_FALSE(s_seen[1].battingEnabled);
  EXPECT_FALSE(s_seen[0].manageOnly);
}

// The blimp is all four cameras; leaving it gives Medium and Low.
TEST_F(GameSettings, TheBlimpIsAllFourCamerasOrNone) {
  ColumnSeen blimp[2];
  struct Keep {
    static int Blimp(void* user, const Picture* p, char* why, int size) {
      Look(user, p, why, size);
      ColumnSeen* out = static_cast<ColumnSeen*>(user);
      out[0] = s_seen[0];
      out[1] = s_seen[1];
      return 1;
    }
  };
  std::vector<UiScriptStep> steps = Choose(kSettingsColumns[1].pitchCamera, PITCH_CAMERA_BLIMP);
  steps.push_back({UI_STEP_CHECK, 0, 0, "blimp", 0, Keep::Blimp});
  steps = steps + Choose(kSettingsColumns[0].batCamera, 3) + std::vector<UiScriptStep>{ScreenCheck(Look)};
  RunScreen<CGameSettings_Dialog>(steps, blimp);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(blimp[c].bat, BAT_CAMERA_BLIMP) << c;
    EXPECT_EQ(blimp[c].pitch, PITCH_CAMERA_BLIMP) << c;
  }
  EXPECT_EQ(s_seen[0].bat, 3);  // the one chosen
  EXPECT_EQ(s_seen[0].pitch, PITCH_CAMERA_LOW);
  EXPECT_EQ(s_seen[1].bat, BAT_CAMERA_MEDIUM);
  EXPECT_EQ(s_seen[1].pitch, PITCH_CAMERA_LOW);
}

// Two humans on one device (possible with two devices plugged in) are
// refused at OK: the message, and the screen stays.
TEST_F(GameSettings, OkRefusesTwoHumansOnTheSameDevice) {
  Input_AddDevice(INPUT_KIND_JOYSTICK, 0, 10, "Game pad");
  for (TeamGame& t : g_Game->teams) {
    t.humanControl = 1;
    t.inputDevice = 0;
  }
  Run({ScreenClick(SETTINGS_ID_OK), ScreenCheck(Look)});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "You must select different input devices for a 2 player game.");
  EXPECT_TRUE(s_open);
  EXPECT_EQ(starts, 0);
}

// The player takes the visitors on the keyboard, bats himself, and moves
// the game to the second park: OK writes the records and the slots, and
// the game starts with those clubs, that side and that park.
TEST_F(GameSettings, OkWritesBothRecordsAndStartsTheGameThatWasChosen) {
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo"), 1);
  Input_AddDevice(INPUT_KIND_JOYSTICK, 0, 10, "Game pad");
  const std::vector<UiScriptStep> steps = Choose(kSettingsColumns[1].controller, CONTROLLER_HUMAN) +
                                          Choose(kSettingsColumns[1].device, 0) +
                                          std::vector<UiScriptStep>{ScreenClick(kSettingsColumns[1].boxes[BOX_BATTING])} +
                                          Choose(SETTINGS_ID_STADIUM, 1) +
                                          std::vector<UiScriptStep>{ScreenClick(SETTINGS_ID_OK),
                                                                    ScreenClick(LINEUP_ID_PLAY_BALL)};
  EXPECT_EQ(Run(steps), IDOK);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(starts, 1);
  const TeamGame& home = g_Game->teams[0];
  const TeamGame& visitors = g_Game->teams[1];
  EXPECT_EQ(home.teamIndex, SETUP_DEFAULT_HOME_CLUB);
  EXPECT_EQ(visitors.teamIndex, SETUP_DEFAULT_VISITOR_CLUB);
  EXPECT_EQ(home.humanControl, 0);
  EXPECT_EQ(visitors.humanControl, 1);
  EXPECT_EQ(visitors.inputDevice, 0);  // the keyboard's record
  EXPECT_EQ(visitors.padIndex, 0);
  EXPECT_EQ(visitors.controlSettings[CTRL_CPU_BATS], 0);
  EXPECT_EQ(visitors.controlSettings[CTRL_CPU_PITCHES], 1);
  EXPECT_EQ(g_Game->park.stadiumIndex, 2);
  EXPECT_EQ(g_Game->computerPlay, 0);
  EXPECT_EQ(g_PlayerSlots[1].human, 1);
  EXPECT_EQ(g_PlayerSlots[1].device, 0);
  EXPECT_EQ(g_PlayerSlots[1].side, 1);
  EXPECT_EQ(g_PlayerSlots[0].human, 0);
  EXPECT_NE(home.lineup[0].player, nullptr);
}

// Main Menu leaves for the main screen and starts nothing.
TEST_F(GameSettings, MainMenuLeaves) {
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  EXPECT_EQ(Run({ScreenClick(SETTINGS_ID_MAIN_MENU)}), IDCANCEL);
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_MAIN);
  EXPECT_EQ(starts, 0);
}

}  // namespace

namespace {

// Swap HOME and AWAY changes which record column A edits, not the clubs
// shown: OK then writes column A's club and controller into the visitors.
TEST_F(GameSettings, SwapMakesColumnAEditTheOtherRecord) {
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo"), 1);
  g_Game->teams[0].humanControl = 1;
  g_Game->teams[0].inputDevice = 0;
  EXPECT_EQ(Run({ScreenClick(SETTINGS_ID_SWAP), ScreenClick(SETTINGS_ID_OK), ScreenClick(LINEUP_ID_PLAY_BALL)}), IDOK);
  EXPECT_EQ(g_Game->teams[1].teamIndex, SETUP_DEFAULT_HOME_CLUB);
  EXPECT_EQ(g_Game->teams[0].teamIndex, SETUP_DEFAULT_VISITOR_CLUB);
  EXPECT_EQ(g_Game->teams[1].humanControl, 1);
  EXPECT_EQ(g_Game->teams[0].humanControl, 0);
  EXPECT_EQ(starts, 1);
}

// Enter does nothing while OK is disabled, and Escape never closes it.
TEST_F(GameSettings, EnterWithOkDisabledAndEscapeAreInert) {
  struct Off {
    static int Ok(void*, const Picture*, char*, int) {
      Screen()->ok.EnableWindow(false);
      return 1;
    }
  };
  Run({ScreenCheck(Off::Ok), ScreenKey("Return"), ScreenKey("Escape"), ScreenCheck(Look)});
  EXPECT_TRUE(s_open);
  EXPECT_EQ(starts, 0);
}

// Back stores the columns, saves the preferences and reopens the set-up.
TEST_F(GameSettings, BackReopensTheSetUp) {
  g_Game->teams[1].humanControl = 1;
  Run({ScreenClick(SETTINGS_ID_BACK)});
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CGameSetup_Dialog");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(g_Game->teams[1].humanControl, 1);
  EXPECT_EQ(starts, 0);
}

// What the pads and the user slot hold once OK has opened the line-up.
struct AfterOk {
  int pad0[2] = {-1, -1}, pad1[2] = {-1, -1}, userSlot = -1;
};
AfterOk s_after;
int LookAfterOk(void*, const Picture*, char*, int) {
  for (int d = 0; d < 2; ++d) {
    s_after.pad0[d] = g_Pads[0].deviceFlags[d];
    s_after.pad1[d] = g_Pads[1].deviceFlags[d];
  }
  s_after.userSlot = g_UserSlot;
  return 1;
}

// Two players, the home one on the game pad and the visitor on the
// keyboard: OK gives the menus the home player's pad and no keyboard (it
// is the visitor's), takes from pad 1 what it held, and makes slot 0 the
// user's.
TEST_F(GameSettings, OkGivesTheMenusTheHomePlayersDeviceAndChoosesTheUserSlot) {
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo"), 1);
  Input_AddDevice(INPUT_KIND_JOYSTICK, 0, 10, "Game pad");
  g_Game->teams[0].humanControl = 1;
  g_Game->teams[0].inputDevice = 1;
  g_Game->teams[1].humanControl = 1;
  g_Game->teams[1].inputDevice = 0;
  Input_AssignDevice(1, 0);
  g_UserSlot = 3;
  s_after = AfterOk{};
  EXPECT_EQ(Run({ScreenClick(SETTINGS_ID_OK), ScreenCheck(LookAfterOk), ScreenClick(LINEUP_ID_PLAY_BALL)}), IDOK);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(s_after.pad0[0], 0);
  EXPECT_EQ(s_after.pad0[1], 1);
  EXPECT_EQ(s_after.pad1[0], 0);
  EXPECT_EQ(s_after.pad1[1], 0);
  EXPECT_EQ(s_after.userSlot, 0);
}

// One player on the home side with both devices plugged in: the menus
// answer to either.
TEST_F(GameSettings, OkGivesALonePlayerEveryDeviceForTheMenus) {
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo"), 1);
  Input_AddDevice(INPUT_KIND_JOYSTICK, 0, 10, "Game pad");
  g_Game->teams[0].humanControl = 1;
  g_Game->teams[0].inputDevice = 1;
  Input_AssignDevice(1, 1);
  s_after = AfterOk{};
  EXPECT_EQ(Run({ScreenClick(SETTINGS_ID_OK), ScreenCheck(LookAfterOk), ScreenClick(LINEUP_ID_PLAY_BALL)}), IDOK);
  EXPECT_EQ(s_after.pad0[0], 1);
  EXPECT_EQ(s_after.pad0[1], 1);
  EXPECT_EQ(s_after.pad1[1], 0);
}

int GameUnderWay() { return 1; }

// Reopened from a game under way that the screens were opened for the
// visitors' side: OK makes the visitors' slot the user's and notes its
// club there, and every player's warm-up starts over.
TEST_F(GameSettings, OkDuringAGameMakesTheLocalSidesSlotTheUsers) {
  FrontendHost host = MakeHost();
  host.GameRunning = GameUnderWay;
  FrontendHost_Install(&host);
  g_Game->screenSide = 1;
  g_Game->pitcherWarmUpOn = 0;
  g_Game->teams[1].roster[4].warmUpLevel = 0.25f;
  g_UserSlot = 3;
  const std::vector<UiScriptStep> steps = {ScreenClick(SETTINGS_ID_OK)};
  UiScript_Install(steps.data(), (int)steps.size(), nullptr);
  EXPECT_EQ(GameSettings_ReopenFromGame(nullptr), IDOK);
  EXPECT_EQ(g_UserSlot, 1);
  EXPECT_EQ(g_SlotTeams[1], SETUP_DEFAULT_VISITOR_CLUB);
  EXPECT_EQ(g_SlotTeams[0], 0);
  EXPECT_FLOAT_EQ(g_Game->teams[1].roster[4].warmUpLevel, 1.0f);
  FrontendHost_Install(&kHost);
}

}  // namespace
