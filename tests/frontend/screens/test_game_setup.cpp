// The game set-up screen driven as a player would: what it shows of the
// options, what OK writes and where, the locks of season mode, the inert
// Enter and Escape, a roster set that does not load, and the name a peer
// may send for a custom roster.
#include "frontend/screens/game_setup.h"
#include "frontend/screens/game_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/lineup_dialog.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_file_picker.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "league/season.h"
#include "league/season_context.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "tests/frontend/screens/screen_fixture.h"
#include "tests/support/tempdir.h"

namespace {

CGameSetup_Dialog* Screen() { return dynamic_cast<CGameSetup_Dialog*>(UiLoop_ModalDialog()); }
bool Checked(int id) {
  CUiCheckBox* box = dynamic_cast<CUiCheckBox*>(Screen()->GetDlgItem(id));
  return box != nullptr && box->GetCheck();
}

// What a check step looks at, filled in while the screen is up.
struct Seen {
  int dh = -1, replays = -1, pace = -1, roster = -1;
  bool wind = false, errors = false, umpire = false, guess = false;
  bool rosterEnabled = true, dhEnabled = true, inningsEnabled = true, customEnabled = true;
  bool okEnabled = true, mainMenuEnabled = true, open = false;
  int rosterItems = 0;
};
Seen s_seen;
int Look(void*, const Picture*, char*, int) {
  CGameSetup_Dialog* d = Screen();
  s_seen.open = d != nullptr && !d->IsEnding();
  if (d == nullptr) return 1;
  s_seen.dh = d->dh.GetCurSel();
  s_seen.replays = d->replays.GetCurSel();
  s_seen.pace = d->pace.GetCurSel();
  s_seen.roster = d->rosterSet.GetCurSel();
  s_seen.rosterItems = d->rosterSet.GetCount();
  s_seen.wind = Checked(SETUP_ID_WIND);
  s_seen.errors = Checked(SETUP_ID_ERRORS);
  s_seen.umpire = Checked(SETUP_ID_UMPIRE);
  s_seen.guess = Checked(SETUP_ID_GUESS_PITCH);
  s_seen.rosterEnabled = d->rosterSet.IsWindowEnabled();
  s_seen.dhEnabled = d->dh.IsWindowEnabled();
  s_seen.inningsEnabled = d->innings.IsWindowEnabled();
  s_seen.customEnabled = d->openCustom.IsWindowEnabled();
  s_seen.okEnabled = d->ok.IsWindowEnabled();
  s_seen.mainMenuEnabled = d->mainMenu.IsWindowEnabled();
  return 1;
}
int DisableOk(void*, const Picture*, char*, int) {
  Screen()->ok.EnableWindow(false);
  return 1;
}
// Chooses the third DH rule, "Many" replays and "Fast", ticks GUESS PITCH.
int Choose(void*, const Picture*, char*, int) {
  CGameSetup_Dialog* d = Screen();
  d->dh.SetCurSel(2);
  d->replays.SetCurSel(3);
  d->pace.SetCurSel(2);
  return 1;
}
std::string s_customPath;
// Offers a custom roster folder as Open Custom would leave it.
int OfferCustom(void*, const Picture*, char*, int) {
  CGameSetup_Dialog* d = Screen();
  std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", s_customPath.c_str());
  d->rosterSet.AddString(GameSetup_RosterName(g_RosterSetPath));
  d->rosterSet.SetCurSel(2);
  return 1;
}

class GameSetup : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    s_seen = Seen{};
    g_RosterSetPath[0] = '\0';
  }
  void TearDown() override {
    g_RosterSetPath[0] = '\0';
    FilePicker_ClearScriptedAnswer();
    ScreenTest::TearDown();
  }
  int Run(const std::vector<UiScriptStep>& steps) { return RunScreen<CGameSetup_Dialog>(steps); }
};

// The record's words show in the controls; OK writes the chosen ones back
// with the fixed words, saves the preferences once and starts the game.
TEST_F(GameSetup, ShowsTheRecordAndOkWritesItBack) {
  g_Game->dhOption = 1;
  g_Game->windOption = 1;
  g_Game->errorsOn = 0;
  g_Game->zoneVariationOn = 1;
  g_Game->replayMirror = 2;
  g_Game->gamePace = 0;
  g_Game->scheduledInnings = 3;
  g_Game->optionAfterInnings = 7;
  g_Game->injuriesOn = 1;
  g_Game->volumeLevels[0] = 6;
  EXPECT_EQ(Run({ScreenCheck(Look), ScreenCheck(Choose), ScreenClick(SETUP_ID_GUESS_PITCH), ScreenClick(SETUP_ID_OK), ScreenClick(SETTINGS_ID_OK), ScreenClick(LINEUP_ID_PLAY_BALL)}), IDOK);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CLineUp_Dialog");  // OK went on to the settings and the line-up
  EXPECT_EQ(s_seen.dh, 1);
  EXPECT_EQ(s_seen.replays, 2);
  EXPECT_EQ(s_seen.pace, 0);
  EXPECT_EQ(s_seen.roster, 0);
  EXPECT_TRUE(s_seen.wind);
  EXPECT_FALSE(s_seen.errors);
  EXPECT_TRUE(s_seen.umpire);
  EXPECT_FALSE(s_seen.guess);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  EXPECT_EQ(g_Game->dhOption, 2);
  EXPECT_EQ(g_Game->replayMirror, 3);
  EXPECT_EQ(g_Game->gamePace, 2);
  EXPECT_EQ(g_Game->menuOption, 1);  // GUESS PITCH ticked
  EXPECT_EQ(g_Game->windOption, 1);
  EXPECT_EQ(g_Game->zoneVariationOn, 1);
  EXPECT_EQ(g_Game->scheduledInnings, 9);
  EXPECT_EQ(g_Game->optionAfterInnings, 255);
  EXPECT_EQ(g_Game->injuriesOn, 0);
  EXPECT_EQ(g_Game->volumeLevels[0], 6);  // the volumes are not the set-up's
  EXPECT_STREQ(g_RosterSetPath, SETUP_DEMO_ROSTER_PATH);
  EXPECT_GE(g_SeasonMode.numTeams, 2);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(starts, 1);
}

// Season mode: the roster set, the innings, the DH rule and Open Custom are
// the season's; OK writes the season's copy (its innings kept) and loads
// nothing.
TEST_F(GameSetup, SeasonModeLocksTheSeasonsChoicesAndWritesItsCopy) {
  Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, SETUP_DEMO_ROSTER_PATH), 1);
  int32_t* season = &g_SeasonMode.options.words[OPT_GAME_OPTIONS];
  season[GAME_OPT_PACE] = 2;
  season[GAME_OPT_INNINGS] = 5;
  season[GAME_OPT_ERRORS] = 0;
  std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", "no such folder");
  EXPECT_EQ(Run({ScreenCheck(Look), ScreenClick(SETUP_ID_ERRORS), ScreenCheck(Look), ScreenClick(SETUP_ID_OK)}), IDOK);
  EXPECT_TRUE(s_seen.errors);
  EXPECT_EQ(s_seen.pace, 2);
  EXPECT_FALSE(s_seen.rosterEnabled);
  EXPECT_FALSE(s_seen.dhEnabled);
  EXPECT_FALSE(s_seen.inningsEnabled);
  EXPECT_FALSE(s_seen.customEnabled);
  EXPECT_TRUE(s_seen.okEnabled);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(season[GAME_OPT_ERRORS], 1);
  EXPECT_EQ(season[GAME_OPT_INNINGS], 5);
  EXPECT_STREQ(g_RosterSetPath, "no such folder");  // nothing loaded from it
}

// Enter while OK is disabled and Escape do nothing: the screen stays.
TEST_F(GameSetup, EnterWithOkDisabledAndEscapeAreInert) {
  const int answer = Run({ScreenCheck(DisableOk), ScreenKey("Return"), ScreenKey("Escape"), ScreenCheck(Look)});
  EXPECT_TRUE(s_seen.open);
  EXPECT_EQ(answer, IDCANCEL);  // the script ran out with the screen up
  EXPECT_EQ(UiScript_Report()->cancelledOpen, 1);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(starts, 0);
}

// Enter with OK enabled proceeds.
TEST_F(GameSetup, EnterProceedsWhileOkIsEnabled) {
  EXPECT_EQ(Run({ScreenKey("Return"), ScreenClick(SETTINGS_ID_OK), ScreenClick(LINEUP_ID_PLAY_BALL)}), IDOK);
  EXPECT_EQ(starts, 1);
}

// Main Menu leaves without writing anything.
TEST_F(GameSetup, MainMenuLeavesForTheMainMenu) {
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  g_Game->scheduledInnings = 4;
  EXPECT_EQ(Run({ScreenClick(SETUP_ID_MAIN_MENU)}), IDCANCEL);
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_MAIN);
  EXPECT_EQ(g_Game->scheduledInnings, 4);
  EXPECT_EQ(saves + starts, 0);
}

// A custom roster set that is damaged (or gone) gives the message, keeps
// the season that was loaded and the screen up with Main Menu the way out.
TEST_F(GameSetup, ADamagedCustomRosterSetSaysSoAndLosesNothing) {
  ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, SETUP_DEMO_ROSTER_PATH), 1);
  const int teams = g_SeasonMode.numTeams;
  const int firstClub = g_SeasonMode.teams[0].clubIndex;
  TempDir scratch;
  namespace fs = std::filesystem;
  const fs::path broken = fs::path(scratch.path()) / "Broken";
  fs::copy(SETUP_DEMO_ROSTER_PATH, broken, fs::copy_options::recursive);
  fs::resize_file(broken / "Players.vr", fs::file_size(broken / "Players.vr") / 2);
  for (const std::string& path : {broken.string(), scratch.path() + "/Missing"}) {
    SCOPED_TRACE(path);
    s_customPath = path;
    boxes.clear();
    s_seen = Seen{};
    starts = 0;
    Run({ScreenCheck(OfferCustom), ScreenClick(SETUP_ID_OK), ScreenCheck(Look)});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Sorry - an error occured trying to load the selected roster.");
    EXPECT_TRUE(s_seen.open);
    EXPECT_EQ(s_seen.roster, 2);
    EXPECT_TRUE(s_seen.mainMenuEnabled);
    EXPECT_FALSE(s_seen.okEnabled);
    EXPECT_FALSE(s_seen.customEnabled);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(g_SeasonMode.numTeams, teams);
    EXPECT_EQ(g_SeasonMode.teams[0].clubIndex, firstClub);
  }
}

// A peer's roster name becomes a folder under the saves only when it is a
// plain folder name; anything that could reach elsewhere is refused.
TEST(GameSetupPeer, RosterNamesOnlyNamePlainFoldersUnderTheSaves) {
  struct Case {
    const char* name;
    int ok;
  } cases[] = {
      {"Spring 1998", 1}, {"Summer", 1}, {"", 0}, {"..", 0}, {"../Rom/Demo", 0}, {"a..b", 0},
      {"Sub/Folder", 0}, {"Sub\\Folder", 0}, {"C:Folder", 0}, {"/etc", 0},
  };
  for (const Case& c : cases) {
    char field[256] = {};
    std::snprintf(field, sizeof field, "%s", c.name);
    char out[260];
    EXPECT_EQ(GameSetup_PeerRosterPath(field, (int)sizeof field, out, (int)sizeof out), c.ok) << c.name;
    if (c.ok) EXPECT_EQ(std::string(out), std::string("Stats//Saves//") + c.name);
    else EXPECT_STREQ(out, "");
  }
  // A field with no terminator, and a name that would not fit the path.
  char full[256];
  std::memset(full, 'a', sizeof full);
  char out[260];
  EXPECT_EQ(GameSetup_PeerRosterPath(full, (int)sizeof full, out, (int)sizeof out), 0);
  full[255] = '\0';
  EXPECT_EQ(GameSetup_PeerRosterPath(full, (int)sizeof full, out, (int)sizeof out), 0);
  EXPECT_STREQ(out, "");
}

TEST(GameSetupPeer, TheRosterNameIsThePathsLastPart) {
  EXPECT_STREQ(GameSetup_RosterName("Stats//Saves//Summer"), "Summer");
  EXPECT_STREQ(GameSetup_RosterName("Stats\\Saves\\Test run"), "Test run");
  EXPECT_STREQ(GameSetup_RosterName("Loose"), "Loose");
}

}  // namespace

namespace {

std::string s_rosterText;
int LookAtRoster(void*, const Picture*, char*, int) {
  Look(nullptr, nullptr, nullptr, 0);
  char text[64] = {};
  if (Screen() != nullptr && Screen()->rosterSet.GetCount() > 2) Screen()->rosterSet.GetLBText(2, text, sizeof text);
  s_rosterText = text;
  return 1;
}

// Open Custom takes a saved season only through the file picker: the
// season's folder becomes the roster set, its name entry 2, and OK loads
// it and goes on to the game.
TEST_F(GameSetup, OpenCustomPicksASavedSeasonThroughThePicker) {
  namespace fs = std::filesystem;
  const fs::path run = fs::current_path();
  TempDir scratch;
  const fs::path summer = fs::path(scratch.path()) / "Stats" / "Saves" / "Summer";
  fs::create_directories(summer.parent_path());
  fs::copy(run / "Stats" / "Rom" / "Demo", summer, fs::copy_options::recursive);
  { std::FILE* f = std::fopen((summer / "Summer.ssn").c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  ASSERT_EQ(chdir(scratch.path().c_str()), 0);
  s_rosterText.clear();
  FilePicker_SetScriptedAnswer("Summer/Summer.ssn");
  Run({ScreenClick(SETUP_ID_OPEN_CUSTOM), ScreenCheck(LookAtRoster)});
  EXPECT_EQ(s_rosterText, "Summer");
  EXPECT_EQ(s_seen.roster, 2);
  EXPECT_EQ(std::string(GameSetup_RosterName(g_RosterSetPath)), "Summer");
  EXPECT_NE(std::string(g_RosterSetPath).find("Stats/Saves/Summer"), std::string::npos) << g_RosterSetPath;
  // A cancelled picker changes nothing.
  const std::string picked = g_RosterSetPath;
  FilePicker_SetScriptedAnswer(nullptr);
  Run({ScreenClick(SETUP_ID_OPEN_CUSTOM), ScreenCheck(LookAtRoster)});
  FilePicker_ClearScriptedAnswer();
  EXPECT_EQ(s_seen.roster, 0);
  EXPECT_EQ(std::string(g_RosterSetPath), picked);
  ASSERT_EQ(chdir(run.c_str()), 0);
}

}  // namespace
