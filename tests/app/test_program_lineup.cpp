// The line-up and the bullpen of a game on screen, played as a player
// plays them: the real `vrnl` on a private X server, driven by real key
// presses and mouse clicks (xdotool). The player manages the home club:
// he pauses the game, opens the bullpen from the pause menu's Team
// Options, brings in a reliever, and the game goes on with the reliever
// throwing the next pitch (the overlay's pitcher box names him); in the
// bottom half he sends a pinch hitter up from the line-up, and the box
// score the line-up writes books both changes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/audio_levels.h"
#include "app/prefs.h"
#include "core/game_state.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

namespace {

// Where the program's 640x480 window stands on the 1024x768 screen.
constexpr int kLeft = (XServer::kScreenWidth - 640) / 2, kTop = (XServer::kScreenHeight - 480) / 2;

// The places the player clicks, in the window's pixels.
struct At {
  int x, y;
};
constexpr At kNewGame = {60, 115}, kSetupOk = {402, 343}, kSettingsOk = {582, 449}, kPlayBall = {574, 447};
constexpr At kBoxScore = {386, 447}, kBullpenOk = {551, 446};
constexpr At kBullpenButton[2] = {{163, 406}, {475, 406}};  // the first and second column's
// The pause menu's items, 21 pixels apart from the first, "Return to Game".
constexpr At kPauseItem0 = {314, 142};
constexpr int kPauseItemStep = 21;
// The rows of the bullpen's mound and relievers lists, and of the line-up's
// batting orders and benches (first row; rows 13 pixels apart).
constexpr At kMoundRow = {60, 85}, kRelieverRow = {60, 292};
constexpr At kOrderRow[2] = {{90, 79}, {403, 79}}, kBenchRow[2] = {{60, 341}, {372, 341}};
constexpr int kListRowStep = 13;

class ProgramLineup : public testing::Test {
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
    ASSERT_FALSE(display_->display().empty()) << "no Xvfb";
    for (const char* name : {"Art", "Stats", "tune.txt", "qp_kern_sw.dll", "gfxopts.bin", "Sounds"}) {
      const std::string from = std::string(VRNL_TEST_RUN_DIR) + "/" + name;
      ASSERT_EQ(symlink(from.c_str(), (dir_ / name).c_str()), 0) << name;
    }
    env_.Set("XDG_CONFIG_HOME", config_.path().c_str());
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }

  // The preferences the program starts with: the player manages the home
  // club on the keyboard (the computer pitches, bats and fields for him),
  // the computer plays the visitors; no pitcher needs warming up; the menu
  // sounds audible (their trace marks the main screen), the announcers and
  // the crowd silent.
  void WritePreferences() {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Prefs_SetDefaults();
    TeamGame& home = g_Game->teams[0];
    home.humanControl = 1;
    home.manageOnly = 1;
    home.inputDevice = 0;
    g_Game->teams[1].humanControl = 0;
    g_Game->pitcherWarmUpOn = 0;
    const int32_t levels[AUDIO_LEVELS] = {5, 5, 0, 0, 5, 0, 0};
    std::memcpy(g_Game->volumeLevels, levels, sizeof levels);
    std::string bytes;
    for (int32_t v : levels)
      for (int b = 0; b < 4; b++) bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
    dir_.WriteFile(AUDIO_LEVELS_FILE_NAME, bytes);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    Prefs_Save();
    ASSERT_EQ(chdir(here), 0);
    Game_FreeRecord();
  }

  void Start() {
    env_.Set("SDL_AUDIODRIVER", "dummy");
    env_.Set("VRNL_DEBUG", "1");
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(dir_.path().c_str()) != 0) _exit(90);
      if (!freopen((dir_ / "game.err").c_str(), "w", stderr)) _exit(92);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      execl(VRNL_TEST_PROGRAM, VRNL_TEST_PROGRAM, static_cast<char*>(nullptr));
      _exit(91);
    }
  }

  std::string Trace() const { return TempDir::ReadFile(dir_ / "game.err"); }

  // Runs an xdotool command line on the display.
  void Xdo(const std::string& args) {
    const std::string command = "DISPLAY=" + display_->display() + " xdotool " + args;
    EXPECT_EQ(std::system(command.c_str()), 0) << args;
  }
  static std::string Point(At at) { return std::to_string(kLeft + at.x) + " " + std::to_string(kTop + at.y); }
  void Click(At at) { Xdo("mousemove " + Point(at) + " sleep 0.3 click 1"); }
  // A row dragged with the left button held from one place to another.
  void Drag(At from, At to) {
    Xdo("mousemove " + Point(from) + " sleep 0.3 mousedown 1 sleep 0.3 mousemove " + Point({from.x + 10, from.y + 6}) +
        " sleep 0.3 mousemove " + Point(to) + " sleep 0.3 mouseup 1");
  }
  void Key(const char* key) { Xdo(std::string("key --delay 100 ") + key); }
  // With VRNL_TEST_SHOTS naming a folder, the screen at a step is kept
  // there as <name>.png, to be looked at.
  void Shot(const char* name) {
    const char* folder = std::getenv("VRNL_TEST_SHOTS");
    if (folder == nullptr || folder[0] == '\0') return;
    const std::string command = "xwd -root -display " + display_->display() + " | convert xwd:- " +
                                std::string(folder) + "/" + name + ".png";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "no picture of %s\n", name);
  }

  // Waits up to seconds for the trace to hold text after offset: where it
  // begins, or npos.
  size_t WaitFor(const std::string& text, size_t from, int seconds, const std::function<void()>& meanwhile = nullptr) {
    for (int waited = 0; waited < seconds * 2; ++waited) {
      const size_t at = Trace().find(text, from);
      if (at != std::string::npos) return at;
      if (meanwhile) meanwhile();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return std::string::npos;
  }
  // The trace from offset on, its last 3000 characters.
  std::string Tail(size_t from) const {
    const std::string t = Trace();
    if (from > t.size()) from = t.size();
    return t.substr(std::max(from, t.size() > 3000 ? t.size() - 3000 : 0));
  }
  // The rest of the trace line at offset (after the text that starts it).
  std::string LineAfter(size_t at, const std::string& head) const {
    const std::string t = Trace();
    const size_t end = t.find('\n', at);
    return t.substr(at + head.size(), end == std::string::npos ? std::string::npos : end - at - head.size());
  }

  // Pauses (Escape until the umpire calls time) and takes Team Options:
  // where the line-up's trace line begins.
  size_t OpenLineUp(size_t from) {
    const size_t paused = WaitFor("Sound 17:15 ", from, 60, [&] { Key("Escape"); });
    if (paused == std::string::npos) return paused;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Click({kPauseItem0.x, kPauseItem0.y + kPauseItemStep});
    return WaitFor("CLineUp_Dialog: ", paused, 30);
  }

  static SuiteDisplay* display_;
  TempDir dir_;
  TempDir config_;
  ScopedEnv env_;
  pid_t pid_ = -1;
};
SuiteDisplay* ProgramLineup::display_ = nullptr;

// The line-up's trace: "side F first; game running R, side B bats, slot K
// up; people play H V".
struct LineUpSeen {
  int firstSide = -1, running = -1, batting = -1, slot = -1, human[2] = {-1, -1};
};
LineUpSeen ReadLineUp(const std::string& line) {
  LineUpSeen s;
  std::sscanf(line.c_str(), "side %d first; game running %d, side %d bats, slot %d up; people play %d %d", &s.firstSide,
              &s.running, &s.batting, &s.slot, &s.human[0], &s.human[1]);
  return s;
}

TEST_F(ProgramLineup, AReliefPitcherAndAPinchHitterGoInAndTheBoxScoreBooksThem) {
  if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  WritePreferences();
  Start();
  // The start-up pictures, then NEW GAME until its click is heard; the
  // set-up's OK, the settings' OK, and the line-up's PLAY BALL!.
  std::this_thread::sleep_for(std::chrono::seconds(12));
  ASSERT_NE(WaitFor("Sound 0:2 ", 0, 60,
                    [&] { Xdo("mousemove 5 5 sleep 0.2 mousemove " + Point(kNewGame) + " sleep 0.2 click 1"); }),
            std::string::npos)
      << "NEW GAME was never taken";
  for (At at : {kSetupOk, kSettingsOk}) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Click(at);
  }
  const size_t before = WaitFor("CLineUp_Dialog: ", 0, 30);
  ASSERT_NE(before, std::string::npos) << "no line-up before the game: " << Trace();
  const LineUpSeen setUp = ReadLineUp(LineAfter(before, "CLineUp_Dialog: "));
  EXPECT_EQ(setUp.running, 0);
  ASSERT_EQ(setUp.human[0], 1) << "the player does not manage the home club";
  EXPECT_EQ(setUp.human[1], 0);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Click(kPlayBall);
  const size_t starter = WaitFor("Pitcher box: ", before, 90);
  ASSERT_NE(starter, std::string::npos) << "the game never showed its pitcher";

  // Top of the first, the home club in the field: the bullpen.
  const size_t first = OpenLineUp(starter);
  ASSERT_NE(first, std::string::npos) << "the pause menu's Team Options opened no line-up: " << Tail(starter);
  const LineUpSeen top = ReadLineUp(LineAfter(first, "CLineUp_Dialog: "));
  ASSERT_EQ(top.running, 1);
  ASSERT_EQ(top.batting, 1) << "the visitors were not batting";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Shot("lineup-top");
  const int home = top.firstSide == 0 ? 0 : 1;  // the home club's column
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Click(kBullpenButton[home]);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  Shot("bullpen");
  // The reliever dragged onto the mound (again, should the screen not have
  // taken the first drag), then OK.
  const size_t dropped = WaitFor("dropped on the mound", first, 20, [&] { Drag(kRelieverRow, kMoundRow); });
  ASSERT_NE(dropped, std::string::npos) << "the bullpen took no drop: " << Tail(first);
  Shot("bullpen-changed");
  Click(kBullpenOk);
  const size_t change = WaitFor("to the mound for side 0", dropped, 15);
  ASSERT_NE(change, std::string::npos) << "no pitcher came in: " << Tail(first);
  const size_t head = Trace().rfind("Bullpen: ", change);
  const std::string reliever = LineAfter(head, "Bullpen: ").substr(0, LineAfter(head, "Bullpen: ").find(','));
  // Back in the line-up: PLAY BALL!, then the pause menu's Return to Game.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  Click(kPlayBall);
  std::this_thread::sleep_for(std::chrono::seconds(6));
  Click(kPauseItem0);
  // The next pitch is his: the box names him, and a pitch is thrown after.
  const size_t named = WaitFor("Pitcher box: " + reliever, change, 60, [&] { Click(kPauseItem0); });
  ASSERT_NE(named, std::string::npos) << "the pitcher box never named " << reliever << ": " << Tail(change);
  const std::string trace = Trace();
  const size_t nextBox = trace.find("Pitcher box: ", named + 1);
  const size_t pitch = WaitFor("Sound 8:21 ", named, 60);
  ASSERT_NE(pitch, std::string::npos) << "no pitch after the change";
  EXPECT_TRUE(nextBox == std::string::npos || nextBox > pitch) << "another pitcher threw the next pitch";

  // The bottom of the first: the visitors' pitcher in the box, the home
  // club at bat. A pinch hitter for the man due up.
  const size_t bottom = WaitFor("Pitcher box: ", pitch, 400);
  ASSERT_NE(bottom, std::string::npos) << "the top of the first never ended";
  const size_t second = OpenLineUp(bottom);
  ASSERT_NE(second, std::string::npos) << "no line-up in the bottom half";
  const LineUpSeen low = ReadLineUp(LineAfter(second, "CLineUp_Dialog: "));
  ASSERT_EQ(low.batting, 0) << "the home club was not batting";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const At order = {kOrderRow[home].x, kOrderRow[home].y + kListRowStep * (low.slot - 1)};
  const size_t sub = WaitFor("Line-up: ", second, 20, [&] { Drag(kBenchRow[home], order); });
  ASSERT_NE(sub, std::string::npos) << "no pinch hitter went in: " << Tail(second);
  Shot("lineup-bottom");
  const std::string hitter = LineAfter(sub, "Line-up: ").substr(0, LineAfter(sub, "Line-up: ").find(','));
  EXPECT_NE(LineAfter(sub, "Line-up: ").find("bats " + std::to_string(low.slot) + " for side 0"), std::string::npos);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Click(kPlayBall);
  std::this_thread::sleep_for(std::chrono::seconds(6));
  Click(kPauseItem0);
  // He bats (a pitch to him), then the line-up's Box Score.
  ASSERT_NE(WaitFor("Sound 8:21 ", sub, 60, [&] { Click(kPauseItem0); }), std::string::npos);
  const size_t third = OpenLineUp(Trace().size());
  ASSERT_NE(third, std::string::npos);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_NE(WaitFor("Box score generated", third, 20, [&] { Click(kBoxScore); }), std::string::npos)
      << "Box Score wrote nothing: " << Tail(third);
  std::string box;
  for (int waited = 0; waited < 20 && box.find(hitter) == std::string::npos; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    box = TempDir::ReadFile(dir_ / "BoxScore.txt");
  }
  ASSERT_FALSE(box.empty()) << "no BoxScore.txt";
  // The pinch hitter with his note, and the reliever among the pitchers.
  const size_t line = box.find(hitter);
  ASSERT_NE(line, std::string::npos) << box;
  const std::string hitterLine = box.substr(line, box.find('\n', line) - line);
  EXPECT_NE(hitterLine.find("ph"), std::string::npos) << hitterLine;
  EXPECT_NE(box.find(reliever), std::string::npos) << box;
}

}  // namespace
