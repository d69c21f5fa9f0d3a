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
#include "core/game_state.h"
#include "engine/api/replay_unit.h"
#include "tests/app/program_kit.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

namespace {

// Where the program's 640x480 window stands on the 1024x768 screen.

// The places the player clicks, in the window's pixels.
using At = PictureAt;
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

class ProgramLineup : public ProgramSuite {
 protected:
  void SetUp() override {
    ProgramSuite::SetUp();
    if (HasFatalFailure()) return;
    for (const char* name : {"Art", "Stats", "tune.txt", "qp_kern_sw.dll", "gfxopts.bin", "Sounds"}) {
      const std::string from = std::string(VRNL_TEST_RUN_DIR) + "/" + name;
      ASSERT_EQ(symlink(from.c_str(), (dir_ / name).c_str()), 0) << name;
    }
  }

  // The preferences the program starts with: the player manages the home
  // club on the keyboard (the computer pitches, bats and fields for him),
  // the computer plays the visitors; no pitcher needs warming up; the game
  // at the fast pace without automatic replays, as a player who wants to
  // get on with it sets it; the menu sounds audible (their trace marks the
  // main screen and the buttons' clicks), the announcers and the crowd
  // silent.
  void WritePreferences() {
    const int32_t levels[AUDIO_LEVELS] = {5, 5, 0, 0, 5, 0, 0};
    ProgramKit_WritePreferences(dir_, levels, [](GameState* g) {
      TeamGame& home = g->teams[0];
      home.humanControl = 1;
      home.manageOnly = 1;
      home.inputDevice = 0;
      g->teams[1].humanControl = 0;
      g->pitcherWarmUpOn = 0;
      g->gamePace = 2;
      g->replayMirror = REPLAY_AUTO_NONE;
    });
  }

  void Start() {
    env_.Set("SDL_AUDIODRIVER", "dummy");
    env_.Set("VRNL_DEBUG", "1");
    StartTraced("game.err");
  }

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
    return WaitForTrace(text, from, seconds, meanwhile);
  }
  // The rest of the trace line at offset (after the text that starts it).
  std::string LineAfter(size_t at, const std::string& head) const {
    const std::string t = Trace();
    const size_t end = t.find('\n', at);
    return t.substr(at + head.size(), end == std::string::npos ? std::string::npos : end - at - head.size());
  }

  // Pauses and takes Team Options: where the line-up's trace line begins.
  // The umpire's "time" is no sign of a pause: it is called as the pause is
  // asked for, and a pitch released in the same step goes on regardless. So
  // one Escape at a time, each given its while to bring the menu up (a
  // second one sent meanwhile would close it again); Team Options is clicked
  // only while the menu is up, and should the menu close without a line-up
  // the player pauses anew.
  size_t OpenLineUp(size_t from) {
    const At teamOptions = {kPauseItem0.x, kPauseItem0.y + kPauseItemStep};
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::seconds(90);
    while (Clock::now() < until) {
      Key("Escape");
      const size_t up = WaitFor(kMenuUp, from, 6);
      if (up == std::string::npos) {
        from = Trace().size();
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      const auto takeTeamOptions = [&] {
        if (Trace().find(kMenuClosed, up) == std::string::npos) Click(teamOptions);
      };
      takeTeamOptions();
      const size_t lineUp = WaitForTrace("CLineUp_Dialog: ", up, 12, takeTeamOptions, 4);
      if (lineUp != std::string::npos) return lineUp;
      from = Trace().size();
    }
    return std::string::npos;
  }
  static constexpr const char* kMenuUp = "pause menu: up";
  static constexpr const char* kMenuClosed = "pause menu: closed";
};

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
  // set-up's OK, the settings' OK, and the line-up's PLAY BALL!, each once
  // its screen is up.
  ASSERT_NE(WaitForMainScreen(), std::string::npos) << "no main screen: " << Tail();
  const size_t newGame = ClickHeard(kNewGame, 0, 60, true);
  ASSERT_NE(newGame, std::string::npos) << "NEW GAME was never taken";
  const size_t setupUp = WaitFor("screen: CGameSetup_Dialog", newGame, 30);
  ASSERT_NE(setupUp, std::string::npos) << Tail();
  const size_t settingsUp = WaitFor("screen: CGameSettings_Dialog", ClickHeard(kSetupOk, setupUp, 30), 30);
  ASSERT_NE(settingsUp, std::string::npos) << Tail();
  ASSERT_NE(ClickHeard(kSettingsOk, settingsUp, 30), std::string::npos) << Tail();
  const size_t before = WaitFor("CLineUp_Dialog: ", settingsUp, 30);
  ASSERT_NE(before, std::string::npos) << "no line-up before the game: " << Trace();
  const LineUpSeen setUp = ReadLineUp(LineAfter(before, "CLineUp_Dialog: "));
  EXPECT_EQ(setUp.running, 0);
  ASSERT_EQ(setUp.human[0], 1) << "the player does not manage the home club";
  EXPECT_EQ(setUp.human[1], 0);
  ASSERT_NE(ClickHeard(kPlayBall, before, 30), std::string::npos) << Tail(before);
  // The game's opening skipped to its first batter.
  const size_t starter = WaitFor("Pitcher box: ", before, 90, [&] { SkipWaits(); });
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
  // The bullpen button (again, should the screen not have taken the click).
  const size_t bullpen = WaitForTrace("screen: CBullpen_Dialog", first, 30, [&] { Click(kBullpenButton[home]); }, 4);
  ASSERT_NE(bullpen, std::string::npos) << "no bullpen: " << Tail(first);
  std::this_thread::sleep_for(std::chrono::seconds(1));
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
  const size_t playOn = ClickHeard(kPlayBall, change, 30);
  ASSERT_NE(playOn, std::string::npos) << "PLAY BALL! was never taken: " << Tail(change);
  // The next pitch is his: the box names him, and a pitch is thrown after.
  const size_t named = WaitForTrace("Pitcher box: " + reliever, change, 60, [&] { Click(kPauseItem0); }, 1);
  ASSERT_NE(named, std::string::npos) << "the pitcher box never named " << reliever << ": " << Tail(change);
  const std::string trace = Trace();
  const size_t nextBox = trace.find("Pitcher box: ", named + 1);
  const size_t pitch = WaitForTrace("Sound 8:21 ", named, 60, [&] { Click(kPauseItem0); }, 1);
  ASSERT_NE(pitch, std::string::npos) << "no pitch after the change";
  EXPECT_TRUE(nextBox == std::string::npos || nextBox > pitch) << "another pitcher threw the next pitch";

  // The bottom of the first: the visitors' pitcher in the box, the home
  // club at bat. A pinch hitter for the man due up.
  const size_t bottom = WaitForTrace("Pitcher box: ", pitch, 400, [&] { SkipWaits(); });
  ASSERT_NE(bottom, std::string::npos) << "the top of the first never ended";
  const size_t second = OpenLineUp(bottom);
  ASSERT_NE(second, std::string::npos) << "no line-up in the bottom half";
  const LineUpSeen low = ReadLineUp(LineAfter(second, "CLineUp_Dialog: "));
  ASSERT_EQ(low.batting, 0) << "the home club was not batting";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const At order = {kOrderRow[home].x, kOrderRow[home].y + kListRowStep * (low.slot - 1)};
  const size_t sub = WaitFor("Line-up: ", second, 20, [&] { Drag(kBenchRow[home], order); });
  ASSERT_NE(sub, std::string::npos) << "no pinch hitter went in: " << Tail(second);
  Shot("lineup-bottom");
  const std::string hitter = LineAfter(sub, "Line-up: ").substr(0, LineAfter(sub, "Line-up: ").find(','));
  EXPECT_NE(LineAfter(sub, "Line-up: ").find("bats " + std::to_string(low.slot) + " for side 0"), std::string::npos);
  ASSERT_NE(ClickHeard(kPlayBall, sub, 30), std::string::npos) << "PLAY BALL! was never taken: " << Tail(sub);
  // He bats (a pitch to him), then the line-up's Box Score.
  const size_t toHim = WaitForTrace("Sound 8:21 ", sub, 60, [&] { Click(kPauseItem0); }, 1);
  ASSERT_NE(toHim, std::string::npos) << "no pitch to the pinch hitter: " << Tail(sub);
  const size_t third = OpenLineUp(Trace().size());
  ASSERT_NE(third, std::string::npos) << "no line-up after his pitch: " << Tail(toHim);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_NE(WaitFor("Box score generated", third, 20, [&] { Click(kBoxScore); }), std::string::npos)
      << "Box Score wrote nothing: " << Tail(third);
  std::string box;
  for (int waited = 0; waited < 20 && box.find(hitter) == std::string::npos; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    box = TempDir::ReadFile(dir_ / "BoxScore.txt");
  }
  ASSERT_FALSE(box.empty()) << "no BoxScore.txt";
  // The pinch hitter with his note, and the reliever among the pitchers.
  // His name alone may stand earlier too (a visitor of that name, or a
  // note of the visitors' half): the line that books him is the one with
  // his note.
  ASSERT_NE(box.find(hitter), std::string::npos) << box;
  bool booked = false;
  for (size_t line = box.find(hitter); line != std::string::npos && !booked; line = box.find(hitter, line + 1)) {
    const size_t begins = box.rfind('\n', line) == std::string::npos ? 0 : box.rfind('\n', line) + 1;
    const std::string hitterLine = box.substr(begins, box.find('\n', line) - begins);
    booked = hitterLine.find("ph") != std::string::npos;
  }
  EXPECT_TRUE(booked) << hitter << " has no line with his \"ph\" note: " << box;
  EXPECT_NE(box.find(reliever), std::string::npos) << box;
}

}  // namespace
