// The home-run derby through the program: "hrbest.bin" written byte for
// byte as soon as the hall of fame opens (through the shell's own host),
// and, on a private X server, the derby set up from the frame menu's Home
// Run Derby -> New Derby with two contestants picked and played to its end.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/derby_best.h"
#include "core/game_state.h"
#include "engine/api/replay_unit.h"
#include "frontend/host.h"
#include "frontend/screens/hr_results.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "tests/app/program_kit.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

namespace {

void PutWord(std::string* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) *out += (char)((v >> (8 * i)) & 0xFF);
}

void PutEntry(std::string* out, const DerbyBestEntry& e) {
  uint32_t bits[2];
  std::memcpy(&bits[0], &e.windDirection, 4);
  std::memcpy(&bits[1], &e.windSpeed, 4);
  for (uint32_t v : {(uint32_t)e.value, (uint32_t)e.teamIndex, (uint32_t)e.playerId, (uint32_t)e.stadiumIndex, bits[0],
                     bits[1], (uint32_t)e.windShown})
    PutWord(out, v);
}

TEST(DerbyHallOfFame, OpeningItWritesHrbestBinByteForByte) {
  TempDir dir;
  dir.Enter();
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  *g_Game = GameState{};
  g_Game->derbyScoreTable[0] = DerbyBestEntry{2210, 3, 17, 28, 1.5f, -7.25f, 1};
  g_Game->derbyScoreTable[1] = DerbyBestEntry{1500, -1, 2, 2, 0, 0, 0};
  g_Game->derbyLongestTable[0] = DerbyBestEntry{463, 12, 40, 25, 0.5f, 12.0f, 0};
  static FrontendHost host{};
  host.SaveDerbyBest = Derby_SaveBest;
  FrontendHost_Install(&host);
  UiLoop_Reset();
  Events_Clear();
  Clock_UseManual(100000);
  // The file is there before anyone looks at a page.
  static std::string seenAtOpen;
  const UiScriptStep steps[] = {{UI_STEP_CHECK, 0, 0, "file", 0, [](void*, const Picture*, char*, int) {
                                   seenAtOpen = TempDir::ReadFile("hrbest.bin");
                                   return 1;
                                 }}};
  UiScript_Install(steps, 1, nullptr);
  HallOfFame_Show(nullptr);
  UiScript_Clear();
  std::string want;
  for (const DerbyBestEntry& e : g_Game->derbyScoreTable) PutEntry(&want, e);
  for (const DerbyBestEntry& e : g_Game->derbyLongestTable) PutEntry(&want, e);
  ASSERT_EQ(want.size(), (size_t)DERBY_BEST_FILE_BYTES);
  EXPECT_EQ(seenAtOpen.size(), (size_t)DERBY_BEST_FILE_BYTES);
  EXPECT_EQ(seenAtOpen, want);
  EXPECT_EQ(TempDir::ReadFile(dir / "hrbest.bin"), want);
  FrontendHost_Install(nullptr);
  UiLoop_Reset();
  Events_Clear();
  Clock_UseReal();
  Game_FreeRecord();
}

class DerbyProgram : public ProgramSuite {
 protected:
  // The build's data with its sounds (their trace marks the main screen);
  // the game at the fast pace without automatic replays, as a player who
  // wants to get on with it sets it.
  void SetUp() override {
    ProgramSuite::SetUp();
    if (HasFatalFailure()) return;
    ProgramKit_LinkRunData(dir_);
    ASSERT_EQ(symlink((std::string(VRNL_TEST_RUN_DIR) + "/Sounds").c_str(), (dir_ / "Sounds").c_str()), 0);
    const int32_t levels[AUDIO_LEVELS] = {5, 5, 5, 5, 5, 5, 5};
    ProgramKit_WritePreferences(dir_, levels, [](GameState* g) {
      g->gamePace = 2;
      g->replayMirror = REPLAY_AUTO_NONE;
    });
    env_.Set("VRNL_DEBUG", "1");
    env_.Set("SDL_AUDIODRIVER", "dummy");
  }
  // A click at a point of the program's 640 x 480 picture on the screen;
  // the pointer moves in anew first so the hover is seen.
  void Click(int x, int y) {
    ClickAnew({x, y});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  // Waits up to the given seconds for the trace to hold the text the given
  // number of times; the trace as it stands.
  std::string WaitForTimes(const std::string& text, int times, int seconds) {
    std::string trace;
    for (int waited = 0; waited <= seconds * 10; ++waited) {
      trace = Trace();
      int seen = 0;
      for (size_t at = trace.find(text); at != std::string::npos; at = trace.find(text, at + 1)) ++seen;
      if (seen >= times) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return trace;
  }
  static std::string Tail(const std::string& trace) { return trace.substr(trace.size() > 2000 ? trace.size() - 2000 : 0); }
  void Keys(const char* keys) {
    const std::string cmd = "DISPLAY=" + display_->display() +
                            " xdotool search --onlyvisible --name Varnel key --window %1 " + keys;
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
};

// New Derby on the frame menu opens the set-up; the 10-pitch count, the
// first player of the first club for place 1 and the second for place 2,
// and OK start a derby of those two. The player at the keyboard then plays
// it to its end with quick taps of Return (the batter-up wait skipped, a
// swing now and then): every pitch is thrown to him, the derby's results and
// the hall of fame open, and "hrbest.bin" is written.
TEST_F(DerbyProgram, NewDerbyOnTheFrameMenuIsPlayedToItsEndAtTheKeyboard) {
  if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  StartTraced("derby.err");
  // Past the start-up pictures (a loaded machine shows them longer).
  std::string trace;
  for (int waited = 0; waited < 60 && trace.find("CHR_Setup_Dialog") == std::string::npos; waited += 2) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The program's menu bar: F10, four groups right, its first item.
    Keys("F10 Right Right Right Right Return");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    trace = Trace();
  }
  ASSERT_NE(trace.find("CHR_Setup_Dialog"), std::string::npos) << Tail(trace);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Click(318, 88);  // the pitches list opened, its first entry: "10"
  Click(301, 106);
  const int rows[2] = {167, 182};
  for (int place = 0; place < 2; ++place) {
    Click(364, 232 + 43 * place);  // PLAYER n's button: the picker
    trace = WaitForTimes("screen: CPlayerPicker_Dialog", place + 1, 20);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Click(230, rows[place]);  // the picker's row, then its OK
    Click(381, 424);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  Click(366, 407);  // OK: the derby
  trace = WaitForTimes("Derby: ", 1, 30);
  ASSERT_NE(trace.find("Derby: 2 contestants, 10 pitches each"), std::string::npos) << Tail(trace);
  // Taps of Return until the hall of fame opens (for four minutes at most).
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  while (std::chrono::steady_clock::now() < until && trace.find("screen: CHR_HallOfFame") == std::string::npos) {
    // The window may be between the game and the front end: a tap missed.
    const std::string tap = "DISPLAY=" + display_->display() +
                            " xdotool search --onlyvisible --name Varnel key --window %1 Return > /dev/null 2>&1";
    if (std::system(tap.c_str()) != 0) {}
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    trace = Trace();
  }
  ASSERT_NE(trace.find("screen: CHR_HallOfFame"), std::string::npos) << Tail(trace);
  for (const char* line : {"Derby over: contestant 1: ", "Derby over: contestant 2: "})
    EXPECT_NE(trace.find(line), std::string::npos) << line << Tail(trace);
  EXPECT_NE(trace.find("of 10 pitches swung at"), std::string::npos) << Tail(trace);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(TempDir::ReadFile(dir_ / "hrbest.bin").size(), (size_t)DERBY_BEST_FILE_BYTES);
}

}  // namespace
