// Starting the real `vrnl` binary for a test: a run directory of its own
// whose data are the build's (linked, not copied), so the single-instance
// lock and the settings are the test's own; its exit awaited; the suite of
// tests that play it on a private X server, driven by real clicks and keys
// (xdotool) and following the program's trace (VRNL_DEBUG) on its standard
// error.
#pragma once
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/audio_levels.h"
#include "core/game_state.h"
#include "platform/window.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

inline void ProgramKit_LinkRunData(const TempDir& dir) {
  for (const char* name : {"Art", "Stats", "tune.txt", "qp_kern_sw.dll", "gfxopts.bin"}) {
    std::string from = std::string(VRNL_TEST_RUN_DIR) + "/" + name;
    ASSERT_EQ(symlink(from.c_str(), (dir / name).c_str()), 0) << name;
  }
}

// Starts the program in dir with its standard error into errFile.
pid_t Program_StartIn(const std::string& dir, const std::string& errFile);

// The exit status after at most seconds; -1 when it is still running.
inline int ProgramKit_WaitFor(pid_t pid, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

// The program's window covers the whole test screen (the kit's display
// options start it full screen); the 640x480 picture fills it through the
// window's transform, with its shape kept.
inline WindowTransform ProgramKit_ScreenTransform() {
  return Window_MakeTransform(XServer::kScreenWidth, XServer::kScreenHeight, 640, 480);
}

// A point of the picture on the screen.
inline void ProgramKit_ScreenXY(int pictureX, int pictureY, int* x, int* y) {
  const WindowTransform t = ProgramKit_ScreenTransform();
  Window_FromPicture(&t, pictureX, pictureY, x, y);
}

// The same point as "X Y", for xdotool.
inline std::string ProgramKit_ScreenPoint(int pictureX, int pictureY) {
  int x, y;
  ProgramKit_ScreenXY(pictureX, pictureY, &x, &y);
  return std::to_string(x) + " " + std::to_string(y);
}

// The picture as the screen shows it: each picture pixel read at its
// centre on the screen (empty when the screen cannot be read).
inline std::vector<unsigned> ProgramKit_ReadPicture(const XServer& server) {
  const std::vector<unsigned> screen = server.ReadScreen(0, 0, XServer::kScreenWidth, XServer::kScreenHeight);
  std::vector<unsigned> picture;
  if (screen.empty()) return picture;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      int sx, sy;
      ProgramKit_ScreenXY(x, y, &sx, &sy);
      picture.push_back(screen[static_cast<size_t>(sy) * XServer::kScreenWidth + sx]);
    }
  return picture;
}

// A point of the program's 640x480 picture.
struct PictureAt {
  int x, y;
};

// The suite of a file of tests that play the program: one private X server
// for the suite; for each test a run directory (dir_) and a settings folder
// (config_) of its own, the environment put back after it, and every copy
// of the program it started ended.
class ProgramSuite : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Starts the program in dir_ with its standard error (the trace, with
  // VRNL_DEBUG set) into errName there, which Trace() reads from then on.
  pid_t StartTraced(const char* errName);
  std::string Trace() const;
  // Waits up to seconds for text in the trace after from: where it begins,
  // or npos. meanwhile, when given, runs between looks every `every` seconds.
  size_t WaitForTrace(const std::string& text, size_t from, double seconds,
                      const std::function<void()>& meanwhile = nullptr, double every = 0.5) const;
  // The trace from `from` on, its last 3000 characters at most.
  std::string Tail(size_t from = 0) const;

  // xdotool with these arguments on the suite's display (status 0 expected).
  void Xdo(const std::string& args) const;
  static std::string Point(PictureAt at) { return ProgramKit_ScreenPoint(at.x, at.y); }
  // A click at a point of the picture; ClickAnew moves the pointer away
  // first, so that a hot spot sees it come in and lights up.
  void Click(PictureAt at) const;
  void ClickAnew(PictureAt at) const;
  // The player cuts the game's waits short (the opening, the batter's walk
  // to the plate, the end of a play, the change of sides) with the keypad's
  // plus: a skip button that nothing else reads between pitches when the
  // computer plays, bats and fields for every side.
  void SkipWaits() const { Xdo("key KP_Add"); }

  // Waits up to seconds for the main screen (its music starts as the
  // start-up pictures end; a loaded machine shows them longer): where its
  // trace line begins, or npos.
  size_t WaitForMainScreen(double seconds = 90) const;
  // Clicks at a button until its click is heard after from (a button sounds
  // its click as it takes it; one not heard within 3 s was not taken and is
  // clicked again): where the click's line begins, or npos after seconds.
  size_t ClickHeard(PictureAt at, size_t from, double seconds, bool anew = false) const;

  static SuiteDisplay* display_;
  TempDir dir_;
  TempDir config_;
  ScopedEnv env_;
  std::vector<pid_t> started_;
  std::string traceFile_;
};

// The program's preferences ("exPrefs.bin") and its start-up sound levels
// ("audioP.bin") written into dir: the front end's defaults with these
// levels, then whatever choose changes in the game record.
void ProgramKit_WritePreferences(const TempDir& dir, const int32_t (&levels)[AUDIO_LEVELS],
                                 const std::function<void(GameState*)>& choose);
