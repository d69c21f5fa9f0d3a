// The program as a player starts it: the real `vrnl` binary in a run
// directory of its own, on a private X server. Its first start-up picture
// reaches the screen as the data kit painted it, a second copy brings the
// first forward and ends, and the first ends cleanly when asked to.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/bitmap.h"
#include "tests/app/x_window_kit.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

namespace {

// A run directory whose data are the build's (linked, not copied), so the
// single-instance lock and the settings are this test's own.
void LinkRunData(const TempDir& dir) {
  for (const char* name : {"Art", "Stats", "tune.txt", "qp_kern_sw.dll", "gfxopts.bin"}) {
    std::string from = std::string(VRNL_TEST_RUN_DIR) + "/" + name;
    ASSERT_EQ(symlink(from.c_str(), (dir / name).c_str()), 0) << name;
  }
}

// Starts the program in dir with its standard error into errFile.
pid_t StartProgram(const TempDir& dir, const std::string& errFile) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(90);
    int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, 2);
      close(fd);
    }
    // The video libraries are unloaded before a sanitizer build's leak check
    // runs, so their allocations could not even be named; the program's own
    // code is leak-checked by the tests that run it in-process.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(VRNL_TEST_PROGRAM, VRNL_TEST_PROGRAM, static_cast<char*>(nullptr));
    _exit(91);
  }
  return pid;
}

// The exit status after at most seconds; -1 when it is still running.
int WaitFor(pid_t pid, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

int Mismatches(const std::vector<unsigned>& screen, const Bitmap& picture) {
  if (screen.size() != static_cast<size_t>(picture.width) * picture.height) return -1;
  int bad = 0;
  for (size_t i = 0; i < screen.size(); ++i) bad += (screen[i] & 0xFFFFFF) != (picture.pixels[i] & 0xFFFFFF);
  return bad;
}

class Program : public testing::Test {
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
    LinkRunData(dir_);
    env_.Set("XDG_CONFIG_HOME", config_.path().c_str());
  }
  void TearDown() override {
    for (pid_t pid : started_) {
      if (WaitFor(pid, 0) == -1) {
        kill(pid, SIGKILL);
        WaitFor(pid, 5);
      }
    }
  }
  pid_t Start(const char* errName) {
    pid_t pid = StartProgram(dir_, dir_ / errName);
    started_.push_back(pid);
    return pid;
  }
  static SuiteDisplay* display_;
  TempDir dir_;
  TempDir config_;
  ScopedEnv env_;
  std::vector<pid_t> started_;
};
SuiteDisplay* Program::display_ = nullptr;

TEST_F(Program, TheFirstStartUpPictureReachesTheScreenAndASecondCopyGivesWay) {
  pid_t first = Start("first.err");
  Bitmap picture;
  ASSERT_EQ(Bitmap_Load((std::string(VRNL_TEST_RUN_DIR) + "/Art/Frontend/523.bmp").c_str(), &picture), BITMAP_OK);
  // The window is centred on the 1024x768 screen; the picture fills it.
  const int x = (XServer::kScreenWidth - 640) / 2, y = (XServer::kScreenHeight - 480) / 2;
  int bad = -1;
  for (int tries = 0; tries < 50 && bad != 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    bad = Mismatches(display_->server().ReadScreen(x, y, 640, 480), picture);
  }
  EXPECT_EQ(bad, 0) << "the first start-up picture is not on the screen";

  pid_t second = Start("second.err");
  EXPECT_EQ(WaitFor(second, 10), 0) << "the second copy did not give way";
  EXPECT_NE(TempDir::ReadFile(dir_ / "second.err").find("Varnel 2000 is already running.  Its window has been brought forward."),
            std::string::npos);
  EXPECT_EQ(WaitFor(first, 0), -1) << "the first copy must still run";

  // Asked to end (as the window manager or a log-out asks), it ends cleanly.
  kill(first, SIGTERM);
  EXPECT_EQ(WaitFor(first, 10), 0) << TempDir::ReadFile(dir_ / "first.err");
}

// A window destroyed under the program (a window manager's kill) ends it
// cleanly, with status 0 and no X error.
TEST_F(Program, AWindowDestroyedUnderItEndsItCleanly) {
  pid_t first = Start("first.err");
  ASSERT_EQ(XWindowKit_DestroyNamed(display_->display().c_str(), "Varnel 2000", 10000), 1)
      << "no window of the program";
  EXPECT_EQ(WaitFor(first, 10), 0) << TempDir::ReadFile(dir_ / "first.err");
  EXPECT_EQ(TempDir::ReadFile(dir_ / "first.err").find("X Error"), std::string::npos);
}

}  // namespace
