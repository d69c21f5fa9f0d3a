// The front end in a real window (a private Xvfb) and with the data kit's
// run folder: what is presented is what was painted, and the main screen's
// new-game command starts a game of the Demo roster set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/frame/frame_menu.h"
#include "frontend/resource_art.h"
#include "league/season.h"
#include "league/team_game.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/frontend/frame/frontend_fixture.h"
#include "tests/platform/display_kit.h"
#include "tests/support/ppm_file.h"

namespace {

std::string RunDir() { return std::string(VRNL_TEST_TOOLS_DIR) + "/../run"; }

int Mismatches(const std::vector<uint32_t>& got, const Picture& want) {
  int bad = 0;
  for (size_t i = 0; i < got.size(); ++i) bad += got[i] != (want.pixels[i] & 0x00FFFFFFu);
  return bad;
}

class FrontendRunFolder : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    ASSERT_EQ(chdir(RunDir().c_str()), 0) << RunDir();
  }
  void TearDown() override {
    Season_Free(&g_SeasonMode);
    FrontendTest::TearDown();
  }
};

TEST_F(FrontendRunFolder, NewGameStartsAnExhibitionOfTheDemoRosterSet) {
  ASSERT_EQ(Frontend_LoadDefaultSeason(), 1);
  EXPECT_STREQ(Frontend_SeasonPath(), "Stats//Rom//Demo");
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  ScriptSetupOk();
  Send(EVENT_MOUSE_MOVE, 100, 150);
  Send(EVENT_MOUSE_DOWN, 100, 150);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CLineUp_Dialog");  // after the set-up and the settings
  EXPECT_TRUE(boxes_.texts.empty());
  EXPECT_EQ(g_FakeHost.gameEngineStart, 1);
  // The set-up's OK saves the options, the shell again as it starts.
  EXPECT_EQ(g_FakeHost.prefsSave, 2);
  EXPECT_EQ(g_FakeHost.inGame, 1);
  EXPECT_EQ(Frontend_StepResult(), FRONTEND_STEP_START_GAME);
  EXPECT_EQ(g_Game->teams[0].teamIndex, SETUP_DEFAULT_HOME_CLUB);
  EXPECT_EQ(g_Game->teams[1].teamIndex, SETUP_DEFAULT_VISITOR_CLUB);
  EXPECT_EQ(g_Game->teams[0].humanControl + g_Game->teams[1].humanControl, 0);
  EXPECT_NE(g_Game->teams[0].lineup[0].player, nullptr);
}

// The player's side keeps what the preferences hold for it (here what a
// new player gets: pitching and batting by hand, the computer fielding,
// throwing and running); the computer's side plays by its club's settings.
TEST_F(FrontendRunFolder, NewGameKeepsThePlayersControlSettings) {
  ASSERT_EQ(Frontend_LoadDefaultSeason(), 1);
  const int32_t prefs[10] = {0, 0, 0, 1, 1, 1, 1, 2, 0, 0};
  g_Game->teams[0].humanControl = 1;
  g_Game->teams[1].humanControl = 0;
  std::memcpy(g_Game->teams[0].controlSettings, prefs, sizeof prefs);
  for (int32_t& c : g_Game->teams[1].controlSettings) c = 7;
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  ScriptSetupOk();  // the set-up's and the settings' OK, as the player leaves them
  Send(EVENT_MOUSE_MOVE, 100, 150);
  Send(EVENT_MOUSE_DOWN, 100, 150);
  ASSERT_EQ(g_FakeHost.gameEngineStart, 1);
  ASSERT_EQ(g_Game->teams[0].humanControl, 1);
  for (int c = 0; c < 10; ++c) EXPECT_EQ(g_Game->teams[0].controlSettings[c], prefs[c]) << "word " << c;
  EXPECT_NE(g_Game->teams[1].controlSettings[CTRL_AUTO_FIELDING], 7) << "the club's own settings";
  g_Game->teams[0].humanControl = 0;
}

TEST_F(FrontendRunFolder, AGameWhoseFilesAreDamagedIsNotStarted) {
  ASSERT_EQ(Frontend_LoadDefaultSeason(), 1);
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  g_FakeHost.gameFilesDamaged = 1;
  ScriptSetupOk();
  Send(EVENT_MOUSE_MOVE, 100, 150);
  Send(EVENT_MOUSE_DOWN, 100, 150);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CLineUp_Dialog");  // after the set-up and the settings
  EXPECT_EQ(g_FakeHost.gameFilesChecks, 1);
  EXPECT_EQ(g_FakeHost.gameEngineStart, 0);
  EXPECT_EQ(g_FakeHost.prefsSave, 1);  // only the set-up's own
  EXPECT_EQ(g_FakeHost.inGame, 0);
  EXPECT_NE(Frontend_StepResult(), FRONTEND_STEP_START_GAME);
}

class FrontendOnX : public FrontendRunFolder {
 protected:
  static void SetUpTestSuite() {
    display_ = new SuiteDisplay;
    display_->Start();
  }
  static void TearDownTestSuite() {
    display_->Stop();
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    FrontendRunFolder::SetUp();
    ASSERT_FALSE(display_->server().display().empty()) << "no Xvfb";
    ASSERT_EQ(MainFrame_Create(), VIDEO_OK) << Video_ErrorText();
    MsgBox_SetPresenter(&FrontendTest::Answer, &boxes_);  // the window installed its own
    Events_Clear();
  }
  void TearDown() override {
    MainFrame_Destroy();
    FrontendRunFolder::TearDown();
  }
  static std::vector<uint32_t> Shown() {
    std::vector<uint32_t> px(PICTURE_WIDTH * PICTURE_HEIGHT);
    if (!Presenter_ReadBack(px.data(), PICTURE_WIDTH, PICTURE_HEIGHT)) px.clear();
    return px;
  }
  static inline SuiteDisplay* display_ = nullptr;
};

TEST_F(FrontendOnX, ThePicturePresentedIsThePicturePainted) {
  // The first start-up picture is the data kit's card, as it is.
  Frontend_Step(END_REASON_STARTUP);
  Bitmap card;
  ASSERT_EQ(ResourceArt_Load(523, &card), 1);
  std::vector<uint32_t> shown = Shown();
  ASSERT_EQ(shown.size(), card.pixels.size());
  EXPECT_EQ(shown, card.pixels);
  // The main screen with its row hovered and a menu open.
  Frontend_Reset();
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Send(EVENT_MOUSE_MOVE, 100, 150);
  ASSERT_EQ(Frontend_HoveredRow(), 0);
  Send(EVENT_MOUSE_DOWN, 200, 8);  // the Exhibition title
  ASSERT_EQ(FrameMenu_OpenGroup(), 1);
  shown = Shown();
  ASSERT_EQ(shown.size(), size_t{PICTURE_WIDTH * PICTURE_HEIGHT});
  EXPECT_EQ(Mismatches(shown, *Frame_Picture()), 0);
  if (const char* out = std::getenv("VRNL_FRONTEND_PICTURE_OUT")) PpmFile_Write(out, Frame_Picture()->pixels, PICTURE_WIDTH, PICTURE_HEIGHT);
}

}  // namespace
