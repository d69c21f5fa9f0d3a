// Setting a game up in the real program, on a private X server, with real
// clicks and keys (xdotool): NEW GAME through the set-up and the settings
// (the player takes the visitors on the keyboard and moves the game to
// another park) into a game of those clubs in that park; VIEW into the
// free view of the park and back to the settings with Esc; and the
// preferences' video page switching to the OpenGL back-end, which then
// draws the next game.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/prefs.h"
#include "core/game_state.h"
#include "platform/presenter.h"
#include "platform/window.h"
#include "tests/app/program_kit.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// The program's window covers the 1024x768 screen; the 640x480 picture
// fills it through the window's transform.
WindowTransform ScreenTransform() {
  return Window_MakeTransform(XServer::kScreenWidth, XServer::kScreenHeight, PICTURE_WIDTH, PICTURE_HEIGHT);
}

// Places on the screens, in the window's pixels.
using At = PictureAt;
constexpr At kNewGame = {108, 146};
constexpr At kSetupOk = {402, 343};
constexpr At kControllerA = {165, 92}, kControllerB = {478, 92};
constexpr At kStadium = {241, 410};
constexpr At kSettingsOk = {582, 449}, kSettingsView = {298, 450};
constexpr At kPlayBall = {574, 447};  // the line-up's
constexpr At kProgramMenu = {78, 10}, kPreferences = {62, 32};
constexpr At kRenderer = {246, 125}, kPrefsOk = {500, 461};

class ProgramSetup : public ProgramSuite {
 protected:
  void SetUp() override {
    ProgramSuite::SetUp();
    if (HasFatalFailure()) return;
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    // The build's data with its sounds (their trace marks the main screen
    // and the buttons' clicks), linked; the graphics options are copied, as
    // the video page writes them.
    const std::string run = VRNL_TEST_RUN_DIR;
    fs::copy_file(run + "/gfxopts.bin", dir_ / "gfxopts.bin");
    for (const char* name : {"Art", "Stats", "tune.txt", "qp_kern_sw.dll", "qp_kern_d3d.dll", "Sounds"})
      ASSERT_EQ(symlink((run + "/" + name).c_str(), (dir_ / name).c_str()), 0) << name;
    env_.Set("VRNL_DEBUG", "1");
    env_.Set("SDL_AUDIODRIVER", "dummy");
    StartTraced("trace.err");
  }
  // Waits until the trace holds text after position from: where it starts,
  // or npos after seconds.
  size_t WaitFor(const std::string& text, double seconds, size_t from = 0) const {
    return WaitForTrace(text, from, seconds);
  }
  void Do(const std::string& actions) const { Xdo(actions); }
  // Drops a combo and walks its list with the keys before Return takes it.
  void Choose(At combo, const std::string& keys) const {
    Do("mousemove " + Point(combo) + " sleep 0.3 click 1 sleep 0.5 key " + keys + " sleep 0.3 key Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  // NEW GAME on the main screen once the start-up pictures are over
  // (clicked until the set-up opens), then the set-up's OK (clicked until
  // it is heard): the settings are up.
  void OpenTheSettings() {
    const size_t main = WaitForMainScreen();
    ASSERT_NE(main, std::string::npos) << "no main screen: " << Trace();
    const size_t setup =
        WaitForTrace("screen: CGameSetup_Dialog", main, 60, [&] { ClickAnew(kNewGame); }, 2);
    ASSERT_NE(setup, std::string::npos) << Trace();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const size_t ok = ClickHeard(kSetupOk, setup, 20);
    ASSERT_NE(ok, std::string::npos) << Trace();
    ASSERT_NE(WaitFor("screen: CGameSettings_Dialog", 20, ok), std::string::npos) << Trace();
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  // The settings' OK opens the line-up: its PLAY BALL! (clicked until it
  // is heard) starts the game.
  void PlayBall() {
    const size_t lineUp = WaitFor("CLineUp_Dialog", 20);
    ASSERT_NE(lineUp, std::string::npos) << Trace();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_NE(ClickHeard(kPlayBall, lineUp, 20), std::string::npos) << Trace();
  }
  // The game's line in the trace: its home club, visitors, park and back-end.
  struct GameLine {
    int home = -1, visitors = -1, park = -1;
    std::string backEnd;
  };
  GameLine WaitForGame() const {
    GameLine g;
    const size_t at = WaitFor("game: club ", 60);
    if (at == std::string::npos) return g;
    WaitFor("\n", 2, at);
    char file[64] = {};
    std::sscanf(Trace().c_str() + at, "game: club %d hosts club %d in park %d, drawn by %63s", &g.home, &g.visitors,
                &g.park, file);
    g.backEnd = file;
    return g;
  }
  // How many pixels of the window's picture are neither black nor the
  // front end's navy: the 3-D scene's.
  int ScenePixels() const {
    const std::vector<unsigned> screen =
        display_->server().ReadScreen(0, 0, XServer::kScreenWidth, XServer::kScreenHeight);
    if (screen.empty()) return -1;
    const WindowTransform t = ScreenTransform();
    int n = 0;
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
      for (int x = 0; x < PICTURE_WIDTH; ++x) {
        int sx = 0, sy = 0;
        Window_FromPicture(&t, x, y, &sx, &sy);
        const unsigned p = screen[static_cast<size_t>(sy) * XServer::kScreenWidth + sx];
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        n += (g > r + 30 && g > b) || (b > 150 && r > 100);  // grass, sky
      }
    return n;
  }
};

// The player takes the visitors on the keyboard (the home side goes to the
// computer) and moves the game to the second park: the game that starts is
// of the clubs the settings showed, in that park, with the visitors his.
TEST_F(ProgramSetup, NewGameThroughTheSettingsPlaysTheChosenSidesInTheChosenPark) {
  OpenTheSettings();
  Choose(kControllerA, "End");   // "CPU"
  Choose(kControllerB, "Home");  // "Human", on the keyboard
  Choose(kStadium, "Home Down");
  Click(kSettingsOk);
  PlayBall();
  const GameLine game = WaitForGame();
  ASSERT_GE(game.home, 0) << Trace();
  EXPECT_EQ(game.park, 2);
  EXPECT_EQ(game.backEnd, "qp_kern_sw.dll");
  // The preferences the game's start saved hold the sides as chosen.
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  const int read = Prefs_Load(0);
  ASSERT_EQ(chdir(here), 0);
  EXPECT_EQ(read, 1);
  EXPECT_EQ(g_Game->teams[0].teamIndex, game.home);
  EXPECT_EQ(g_Game->teams[1].teamIndex, game.visitors);
  EXPECT_EQ(g_Game->teams[1].humanControl, 1);
  EXPECT_EQ(g_Game->teams[1].inputDevice, 0);  // the keyboard
  EXPECT_EQ(g_Game->teams[0].humanControl, 0);
  Game_FreeRecord();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_GT(ScenePixels(), 20000) << "the game's park is not on the screen";
}

// VIEW flies over the chosen park; Esc brings the settings back.
TEST_F(ProgramSetup, ViewShowsTheParkAndEscReturnsToTheSettings) {
  OpenTheSettings();
  Choose(kStadium, "Home");
  // The settings show the chosen park's picture: their own green and sky.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const int settingsPixels = ScenePixels();
  Click(kSettingsView);
  const size_t view = WaitFor("stadium view: park 28", 30);
  ASSERT_NE(view, std::string::npos) << Trace();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const int viewPixels = ScenePixels();
  EXPECT_GT(viewPixels, settingsPixels + 30000) << "the park is not on the screen";
  // The camera turns while Left is held.
  Do("keydown Left sleep 1 keyup Left");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // Esc is held long enough for a frame of a loaded machine to see it.
  size_t left = std::string::npos;
  for (int tries = 0; tries < 10 && left == std::string::npos; tries++) {
    Do("keydown Escape sleep 0.5 keyup Escape");
    left = WaitFor("stadium view: left", 3, view);
  }
  ASSERT_NE(left, std::string::npos) << Trace();
  EXPECT_NE(WaitFor("screen: CGameSettings_Dialog", 15, left), std::string::npos) << Trace();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_LT(ScenePixels(), (settingsPixels + viewPixels) / 2) << "the settings did not come back over the park";
}

// Preferences, the video page, the OpenGL back-end, OK: the display runs
// on it at once, the options file names it, and the next game is drawn by
// it.
TEST_F(ProgramSetup, TheOpenGLBackEndChosenInThePreferencesDrawsTheNextGame) {
  ASSERT_NE(WaitForMainScreen(), std::string::npos) << "no main screen: " << Trace();
  for (int tries = 0; tries < 20 && WaitFor("screen: CPrefsSheet", 0) == std::string::npos; tries++) {
    Do("mousemove 5 5 sleep 0.2 mousemove " + Point(kProgramMenu) + " sleep 0.3 click 1 sleep 0.8 mousemove " +
       Point(kPreferences) + " sleep 0.3 click 1");
    WaitFor("screen: CPrefsSheet", 2);
  }
  ASSERT_NE(WaitFor("screen: CPrefsSheet", 1), std::string::npos) << Trace();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Choose(kRenderer, "Down");
  ASSERT_NE(WaitFor("the display starts again on back-end 1", 20), std::string::npos) << Trace();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Click(kPrefsOk);
  ASSERT_NE(WaitFor("video preferences: back-end 1", 10), std::string::npos) << Trace();
  const std::string words = TempDir::ReadFile(dir_ / "gfxopts.bin");
  ASSERT_EQ(words.size(), 48u);
  EXPECT_EQ(words[4 * 9], 1);  // the back-end word
  OpenTheSettings();
  Click(kSettingsOk);
  PlayBall();
  const GameLine game = WaitForGame();
  EXPECT_EQ(game.backEnd, "qp_kern_d3d.dll") << Trace();
  std::this_thread::sleep_for(std::chrono::seconds(4));
  EXPECT_GT(ScenePixels(), 20000) << "the OpenGL back-end drew no park";
}

}  // namespace
