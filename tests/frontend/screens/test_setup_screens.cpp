// The rest of setting a game up, by script: the settings reopened from a
// suspended game with its choices locked, the warm-up levels OK leaves,
// VIEW into the stadium view and the way back to the screen that opened
// it, the settings' messages to and from a network peer, the home stadiums
// screen and the scouting report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/team_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/game_settings.h"
#include "frontend/screens/home_stadiums.h"
#include "frontend/screens/scouting_report.h"
#include "frontend/screens/stadium_view.h"
#include "frontend/season/season_screens.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/team_game.h"
#include "net/api/net.h"
#include "net/api/net_setup.h"
#include "platform/input_devices.h"
#include "tests/frontend/screens/screen_fixture.h"

namespace {

CGameSettings_Dialog* Settings() { return dynamic_cast<CGameSettings_Dialog*>(UiLoop_ModalDialog()); }

bool Enabled(int id) {
  CUiWnd* w = UiLoop_ModalDialog()->GetDlgItem(id);
  return w != nullptr && w->IsWindowEnabled();
}

// The enabled state of controls, read by a check step.
std::vector<int> s_ids;
std::vector<bool> s_enabled;
int LookEnabled(void*, const Picture*, char*, int) {
  s_enabled.clear();
  for (int id : s_ids) s_enabled.push_back(Enabled(id));
  return 1;
}

// The stadium view as a host would enter it: the park asked for.
int s_viewPark = -1, s_views = 0;
int EnterView(int park) {
  s_viewPark = park;
  s_views++;
  return 1;
}

class SetupScreens : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_Game->teams[0].teamIndex = SETUP_DEFAULT_HOME_CLUB;
    g_Game->teams[1].teamIndex = SETUP_DEFAULT_VISITOR_CLUB;
    for (TeamGame& t : g_Game->teams) t.inputDevice = -1;
    Input_ClearDevices();
    Input_AddDevice(INPUT_KIND_KEYBOARD, 0, 0, "PC Keyboard");
    Input_AddDevice(INPUT_KIND_JOYSTICK, 0, 10, "Game pad");
    s_viewPark = -1;
    s_views = 0;
    g_StadiumReturnCode = STADIUM_RETURN_NONE;
    host_ = FrontendHost{};
    host_.SavePrefs = [] { ++saves; };
    host_.StartGame = [] { ++starts; };
    host_.EnterStadiumView = EnterView;
    FrontendHost_Install(&host_);
  }
  void TearDown() override {
    Input_ClearDevices();
    for (PlayerSlot& s : g_PlayerSlots) s = PlayerSlot{};
    g_StadiumReturnCode = STADIUM_RETURN_NONE;
    g_SeasonEndStage = 0;
    ScreenTest::TearDown();
  }
  FrontendHost host_;
};

// Reopened from a suspended game: the clubs, who controls them, their
// devices and levels, MANAGE ONLY, Swap, Back, Main Menu, the park and VIEW
// are locked; the cameras, the skill boxes and ALTERNATE THROWING CONTROLS
// still change. OK keeps the clubs, the park and the warm-up slots, resets
// every player's warm-up level and goes back to the line-up that opened it
// (no game is started).
TEST_F(SetupScreens, ReopenedFromAGameItLocksWhoPlaysAndWhere) {
  g_Game->teams[0].humanControl = 1;
  g_Game->teams[0].inputDevice = 0;
  g_Game->teams[0].controlSettings[CTRL_CPU_BATS] = 1;  // BATTING unticked
  g_Game->park.stadiumIndex = 2;
  g_Game->pitcherWarmUpOn = 1;
  PlayerRecord warming{};
  for (TeamGame& t : g_Game->teams) {
    for (PlayerRecord& p : t.roster) p.warmUpLevel = 0.5f;
    t.warmUpSlots[0] = &warming;
  }
  const SettingsColumnIds& a = kSettingsColumns[0];
  const SettingsColumnIds& b = kSettingsColumns[1];
  s_ids = {a.team,  b.team,  a.controller, b.controller, a.device, b.device, a.skill, b.skill,
           a.boxes[BOX_MANAGE_ONLY], b.boxes[BOX_MANAGE_ONLY], SETTINGS_ID_SWAP, SETTINGS_ID_BACK,
           SETTINGS_ID_MAIN_MENU, SETTINGS_ID_STADIUM, SETTINGS_ID_VIEW,
           // still free:
           a.batCamera, a.pitchCamera, a.boxes[BOX_BATTING], a.boxes[BOX_ALT_THROWING], SETTINGS_ID_OK};
  const std::vector<UiScriptStep> steps = {ScreenCheck(LookEnabled), ScreenClick(a.boxes[BOX_BATTING]),
                                           ScreenClick(SETTINGS_ID_OK)};
  UiScript_Install(steps.data(), (int)steps.size(), nullptr);
  EXPECT_EQ(GameSettings_ReopenFromGame(nullptr), IDOK);
  ASSERT_EQ(s_enabled.size(), s_ids.size());
  for (size_t i = 0; i < s_ids.size(); ++i) EXPECT_EQ(s_enabled[i], i >= 15) << "control " << s_ids[i];
  EXPECT_EQ(g_Game->teams[0].teamIndex, SETUP_DEFAULT_HOME_CLUB);
  EXPECT_EQ(g_Game->teams[1].teamIndex, SETUP_DEFAULT_VISITOR_CLUB);
  EXPECT_EQ(g_Game->park.stadiumIndex, 2);
  EXPECT_EQ(g_Game->teams[0].controlSettings[CTRL_CPU_BATS], 0);  // the box ticked
  for (const TeamGame& t : g_Game->teams) {
    EXPECT_EQ(t.warmUpSlots[0], &warming);
    EXPECT_EQ(t.roster[0].warmUpLevel, 0.0f);
    EXPECT_EQ(t.roster[24].warmUpLevel, 0.0f);
  }
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(g_PlayerSlots[0].human, 1);
}

// The warm-up levels OK leaves: 0 with PITCHER WARMUP on (relievers must
// warm up), 1 with it off; a new game also empties the bullpen's slots.
TEST_F(SetupScreens, TheWarmUpLevelsFollowPitcherWarmup) {
  struct Case {
    int warmUp, emptySlots;
    float level;
  };
  PlayerRecord warming{};
  for (const Case c : {Case{1, 1, 0.0f}, Case{0, 1, 1.0f}, Case{0, 0, 1.0f}}) {
    g_Game->pitcherWarmUpOn = c.warmUp;
    for (TeamGame& t : g_Game->teams) {
      for (PlayerRecord& p : t.roster) p.warmUpLevel = 0.25f;
      t.warmUpSlots[0] = t.warmUpSlots[1] = &warming;
    }
    GameSettings_ApplyWarmUps(g_Game, c.emptySlots);
    for (const TeamGame& t : g_Game->teams) {
      for (const PlayerRecord& p : t.roster) EXPECT_EQ(p.warmUpLevel, c.level);
      EXPECT_EQ(t.warmUpSlots[1] == nullptr, c.emptySlots == 1);
    }
  }
}

// VIEW: the records keep both columns, the screen notes that it is to be
// reopened (the network set-up's form in front-end mode 4) and the view
// starts on the park of the chosen position: 28, 2, else 25.
TEST_F(SetupScreens, ViewStartsTheParkOfTheChoiceAndNotesTheWayBack) {
  struct Case {
    int position, mode, park, code;
  };
  const Case cases[] = {{0, FRONTEND_MODE_SETUP, 28, STADIUM_RETURN_SETTINGS},
                        {1, FRONTEND_MODE_SETUP, 2, STADIUM_RETURN_SETTINGS},
                        {2, FRONTEND_MODE_SETUP, 25, STADIUM_RETURN_SETTINGS},
                        {1, FRONTEND_MODE_CHAT, 2, STADIUM_RETURN_SETTINGS_NETWORK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    s_views = 0;
    Frontend_SetMode(c.mode);
    g_Game->teams[1].humanControl = 0;
    std::vector<UiScriptStep> steps = {ScreenClick(SETTINGS_ID_STADIUM), ScreenKey("Home")};
    for (int i = 0; i < c.position; ++i) steps.push_back(ScreenKey("Down"));
    steps.push_back(ScreenKey("Return"));
    for (UiScriptStep s : {ScreenClick(kSettingsColumns[1].controller), ScreenKey("Home"), ScreenKey("Return"),
                           ScreenClick(SETTINGS_ID_VIEW)})
      steps.push_back(s);
    EXPECT_EQ(RunScreen<CGameSettings_Dialog>(steps), IDOK);
    EXPECT_EQ(s_views, 1);
    EXPECT_EQ(s_viewPark, c.park);
    EXPECT_EQ(g_Game->park.stadiumIndex, c.park);
    EXPECT_EQ(g_StadiumReturnCode, c.code);
    EXPECT_EQ(g_Game->teams[1].humanControl, 1);  // the visitors made human were stored
    EXPECT_EQ(starts, 0);
  }
}

// After the view the noted screen reopens in its front-end mode, the code
// cleared before it opens; code 0 opens nothing.
TEST_F(SetupScreens, TheReturnFromTheViewReopensTheNotedScreen) {
  struct Case {
    int code;
    const char* screen;
    int mode, leave;
  };
  const Case cases[] = {{STADIUM_RETURN_SETTINGS, "CGameSettings_Dialog", FRONTEND_MODE_SETUP, SETTINGS_ID_MAIN_MENU},
                        {STADIUM_RETURN_HOME_STADIUMS, "CHomeStadiums_Dialog", FRONTEND_MODE_SEASON_HUB,
                         HOME_STADIUMS_ID_OK},
                        {STADIUM_RETURN_NONE, "", FRONTEND_MODE_MAIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    FrontendScreen_ResetLog();
    Frontend_SetMode(FRONTEND_MODE_MAIN);
    g_StadiumReturnCode = c.code;
    static int codeSeen;
    codeSeen = -1;
    const std::vector<UiScriptStep> steps = {ScreenCheck([](void*, const Picture*, char*, int) {
                                               codeSeen = g_StadiumReturnCode;
                                               return 1;
                                             }),
                                             ScreenClick(c.leave)};
    UiScript_Install(steps.data(), c.leave != 0 ? (int)steps.size() : 0, nullptr);
    EXPECT_EQ(Frontend_ReturnFromStadiumView(), c.code != 0 ? 1 : 0);
    EXPECT_STREQ(FrontendScreen_LastOpened(), c.screen);
    EXPECT_EQ(g_StadiumReturnCode, STADIUM_RETURN_NONE);
    if (c.code != 0) {
      EXPECT_EQ(codeSeen, STADIUM_RETURN_NONE);
      // The home stadiums' OK leaves its mode; the settings' Main Menu goes
      // to the main screen.
      if (c.code == STADIUM_RETURN_HOME_STADIUMS) {
        EXPECT_EQ(Frontend_GetMode(), c.mode);
      }
    }
    UiScript_Clear();
  }
}

// The settings of a network game against a scripted peer: the screen
// announces itself (1028), the peer's announcement is answered with all of
// column A in its order, column A's changes are sent, and the peer's
// settings land in column B.
struct Sent {
  int item, value, flag;
};
std::vector<Sent> s_sent;
int s_acks = 0;
const NetSetupOps kSession = {
    .Send =
        [](const uint8_t* bytes, int size, int) {
          NetMsg_Setting m;
          if (NetSetting_Decode(bytes, size, &m)) s_sent.push_back({m.item, m.value, m.flag});
        },
    .SendAck = [](int) { s_acks++; },
    .PlayerCount = [] { return 2; },
    .GetPlayerName = nullptr,
    .IsLobbySession = nullptr,
    .Shutdown = nullptr,
    .CloseChat = nullptr,
};

int DeliverSetting(int item, int value) {
  const NetMsg_Setting m = {item, value, 1};
  uint8_t bytes[NET_SETTING_BYTES];
  NetSetting_Encode(&m, bytes);
  return Net_DeliverSetupMessage(bytes, sizeof bytes);
}

TEST_F(SetupScreens, NetworkSettingsGoToThePeerAndComeFromIt) {
  s_sent.clear();
  s_acks = 0;
  g_Game->networkGame = 1;
  NetSetup_Install(&kSession);
  const SettingsColumnIds& a = kSettingsColumns[0];
  const SettingsColumnIds& b = kSettingsColumns[1];
  static int visitorsAlpha, colBSkill;
  const std::vector<UiScriptStep> steps = {
      ScreenCheck([](void*, const Picture*, char*, int) { return DeliverSetting(1028, 0); }),
      ScreenCheck([](void*, const Picture*, char*, int) { return DeliverSetting(1053, 5); }),
      ScreenCheck([](void*, const Picture*, char*, int) { return DeliverSetting(1027, 3); }),
      {UI_STEP_WAIT, 10, 0, nullptr, 0, nullptr},
      ScreenCheck([](void*, const Picture*, char*, int) {
        visitorsAlpha = Settings()->columns[1].team.GetCurSel();
        colBSkill = Settings()->columns[1].skill.GetCurSel();
        return 1;
      }),
      ScreenClick(a.skill), ScreenKey("End"), ScreenKey("Return"),
      ScreenClick(SETTINGS_ID_MAIN_MENU)};
  EXPECT_EQ(RunScreen<CGameSettings_Dialog>(steps), IDCANCEL);
  NetSetup_Install(nullptr);
  Net_SetNotifyWindow(nullptr);
  g_NetSetupStarted = 0;
  ASSERT_GE(s_sent.size(), 13u);
  EXPECT_EQ(s_sent[0].item, b.team);  // the announcement
  const int order[] = {a.team, a.skill, 1060, 1055, 1057, 1044, 1045, 1046, 1064, 1048, a.pitchCamera, a.batCamera,
                       SETTINGS_ID_STADIUM};
  for (size_t i = 0; i < sizeof order / sizeof order[0]; ++i) EXPECT_EQ(s_sent[1 + i].item, order[i]) << i;
  EXPECT_EQ(s_sent[1 + 9].flag, 1);  // ALTERNATE THROWING goes guaranteed
  EXPECT_EQ(s_sent[1].flag, 0);
  EXPECT_EQ(visitorsAlpha, 5);
  EXPECT_EQ(colBSkill, 3);
  EXPECT_EQ(s_acks, 3);
  // Column A's skill, chosen last, was sent.
  bool skillSent = false;
  for (size_t i = 14; i < s_sent.size(); ++i) skillSent |= s_sent[i].item == a.skill && s_sent[i].value == 3;
  EXPECT_TRUE(skillSent);
}

// The home stadiums screen on a small season: the chosen club's park is
// shown (a park that is not one of the three shows the third), a park
// chosen is its home park at once, INFO and VIEW take the chosen park, and
// once the season's end has begun the park is fixed.
TEST_F(SetupScreens, TheHomeStadiumsSetEachClubsPark) {
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo"), 1);
  const int first = Team_MapIndex(0, TEAM_MAP_TO_SEASON);
  g_SeasonMode.teams[first].clubIndex = 11;  // none of the three
  static int shown, fixedEnabled;
  const std::vector<UiScriptStep> steps = {
      ScreenCheck([](void*, const Picture*, char*, int) {
        shown = dynamic_cast<CHomeStadiums_Dialog*>(UiLoop_ModalDialog())->park.GetCurSel();
        return 1;
      }),
      ScreenClick(HOME_STADIUMS_ID_PARK), ScreenKey("Home"), ScreenKey("Down"), ScreenKey("Return"),
      ScreenClick(HOME_STADIUMS_ID_VIEW)};
  EXPECT_EQ(RunScreen<CHomeStadiums_Dialog>(steps), IDOK);
  EXPECT_EQ(shown, PARK_CHOICES - 1);
  EXPECT_EQ(g_SeasonMode.teams[first].clubIndex, 2);
  EXPECT_EQ(s_viewPark, 2);
  EXPECT_EQ(g_StadiumReturnCode, STADIUM_RETURN_HOME_STADIUMS);
  // The season's end has begun: the park is fixed, OK still sets the game's.
  g_SeasonEndStage = 1;
  const std::vector<UiScriptStep> later = {ScreenCheck([](void*, const Picture*, char*, int) {
                                             fixedEnabled = Enabled(HOME_STADIUMS_ID_PARK) ? 1 : 0;
                                             return 1;
                                           }),
                                           ScreenClick(HOME_STADIUMS_ID_OK)};
  EXPECT_EQ(RunScreen<CHomeStadiums_Dialog>(later), IDOK);
  EXPECT_EQ(fixedEnabled, 0);
  EXPECT_EQ(g_Game->park.stadiumIndex, 2);
  for (const auto& [position, argument] : {std::pair{0, 23}, std::pair{1, 18}, std::pair{2, 1}, std::pair{-1, 1}})
    EXPECT_EQ(HomeStadiums_InfoArgument(position), argument) << position;
}

// The scouting report: the heading names the player and his position; a
// pitcher's fielding and running numbers and a position player's pitching
// numbers keep " --"; each number shown is the rating it stands for.
TEST_F(SetupScreens, TheScoutingReportShowsTheNumbersOfThePlayersRole) {
  static PlayerRecord players[3];
  static std::vector<std::string> texts;
  for (PlayerRecord& p : players) p = PlayerRecord{};
  std::snprintf(players[0].lastName, sizeof players[0].lastName, "%s", "Arden");
  std::snprintf(players[0].firstName, sizeof players[0].firstName, "%s", "Cole");
  players[0].position = 1;
  players[1] = players[0];
  players[1].position = 6;
  players[2] = players[0];
  players[2].position = 0;
  g_SeasonMode.numTeams = 1;
  for (int i = 0; i < 3; ++i) g_SeasonMode.teams[0].slots[i] = &players[i];
  struct Case {
    int slot;
    const char* heading;
    bool pitcher;
  };
  for (const Case c : {Case{0, "Arden, Cole - Pitcher", true}, Case{1, "Arden, Cole - Shortstop", false},
                       Case{2, "Arden, Cole - Designated Hitter", false}}) {
    SCOPED_TRACE(c.slot);
    texts.clear();
    const std::vector<UiScriptStep> steps = {ScreenCheck([](void*, const Picture*, char*, int) {
                                               for (int id = SCOUTING_ID_HEADING; id <= SCOUTING_ID_LAST_NUMBER; ++id)
                                                 texts.push_back(UiLoop_ModalDialog()->GetDlgItem(id)->GetWindowText());
                                               return 1;
                                             }),
                                             ScreenClick(IDOK)};
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    CScoutingReport_Dialog report(nullptr, 0, c.slot);
    EXPECT_EQ(report.DoModal(), IDOK);
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], c.heading);
    DisplayRatings r;
    Ratings_FromProfile(&players[c.slot], &r);
    auto number = [&](int rating) { return " " + std::to_string((int)r.r[rating]); };
    EXPECT_EQ(texts[1], number(0));
    EXPECT_EQ(texts[2], number(1));
    EXPECT_EQ(texts[3], number(5));
    for (int id = 1165; id <= 1168; ++id)
      EXPECT_EQ(texts[id - SCOUTING_ID_HEADING] == SCOUTING_NO_NUMBER, !c.pitcher) << id;
    for (int id = 1169; id <= 1171; ++id)
      EXPECT_EQ(texts[id - SCOUTING_ID_HEADING] == SCOUTING_NO_NUMBER, c.pitcher) << id;
    const int id = c.pitcher ? 1166 : 1170;
    EXPECT_EQ(texts[id - SCOUTING_ID_HEADING], number(c.pitcher ? 7 : 3));
  }
  for (int i = 0; i < 3; ++i) g_SeasonMode.teams[0].slots[i] = nullptr;
  g_SeasonMode.numTeams = 0;
}

}  // namespace

namespace {

// In a season the settings show the home club's park as the home stadiums
// chose it; outside a season the club's own park.
TEST_F(SetupScreens, InASeasonTheSettingsShowTheHomeStadiumsChoice) {
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo"), 1);
  const int home = SETUP_DEFAULT_HOME_CLUB;
  static int shown;
  struct Case {
    int mode, park, position;
  };
  for (const Case c : {Case{FRONTEND_MODE_SEASON_HUB, 25, 2}, Case{FRONTEND_MODE_SEASON_HUB, 28, 0},
                       Case{FRONTEND_MODE_SEASON_HUB, 2, 1}}) {
    SCOPED_TRACE(c.park);
    Frontend_SetMode(c.mode);
    g_SeasonMode.teams[home].clubIndex = c.park;
    g_Game->teams[0].teamIndex = home;
    shown = -1;
    const std::vector<UiScriptStep> steps = {ScreenCheck([](void*, const Picture*, char*, int) {
                                               shown = Settings()->stadium.GetCurSel();
                                               return 1;
                                             }),
                                             ScreenClick(SETTINGS_ID_MAIN_MENU)};
    RunScreen<CGameSettings_Dialog>(steps);
    EXPECT_EQ(shown, c.position);
  }
}

}  // namespace
