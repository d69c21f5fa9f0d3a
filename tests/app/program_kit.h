// Starting the real `vrnl` binary for a test: a run directory of its own
// whose data are the build's (linked, not copied), so the single-instance
// lock and the settings are the test's own; its exit awaited.
#pragma once
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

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
inline pid_t ProgramKit_Start(const TempDir& dir, const std::string& errFile) {
  return Program_StartIn(dir.path(), errFile);
}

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
