/*
 * Forks the program into a run directory and follows it through the trace it writes to its
 * standard error. The display is shared by the whole suite, while started pids and the trace
 * file's path belong to one test. Input goes out through xdotool and the waiting functions poll
 * the trace for the lines that answer it, so StartTraced has to come before a wait. Preferences
 * are made in the test process itself, from a temporary game record.
 */
#include "tests/app/program_kit.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "app/prefs.h"

pid_t Program_StartIn(const std::string& dir, const std::string& errFile) {
  pid_t pid = fork();
  // _exit leaves the child without running the test process's exit handlers or flushing its copied
  // output buffers. Status 90 means the directory could not be entered, 91 that the program could
  // not be executed.
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(90);
    // Opened after the chdir, so a relative errFile is resolved inside dir.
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

SuiteDisplay* ProgramSuite::display_ = nullptr;

void ProgramSuite::SetUpTestSuite() {
  display_ = new SuiteDisplay;
  display_->Start();
}

void ProgramSuite::TearDownTestSuite() {
  display_->Stop();
  delete display_;
  display_ = nullptr;
}

void ProgramSuite::SetUp() {
  ASSERT_FALSE(display_->display().empty()) << "no Xvfb";
  env_.Set("XDG_CONFIG_HOME", config_.path().c_str());
}

void ProgramSuite::TearDown() {
  for (pid_t pid : started_) {
    if (ProgramKit_WaitFor(pid, 0) == -1) {
      kill(pid, SIGKILL);
      ProgramKit_WaitFor(pid, 5);
    }
  }
}

pid_t ProgramSuite::StartTraced(const char* errName) {
  traceFile_ = dir_ / errName;
  const pid_t pid = Program_StartIn(dir_.path(), traceFile_);
  started_.push_back(pid);
  return pid;
}

std::string ProgramSuite::Trace() const { return TempDir::ReadFile(traceFile_); }

// The file is read again on each look, and looked at before the deadline is tested, so even a wait
// of 0 seconds looks once. A match may begin exactly at from: to find the next occurrence, pass a
// position beyond the last one returned.
size_t ProgramSuite::WaitForTrace(const std::string& text, size_t from, double seconds,
                                  const std::function<void()>& meanwhile, double every) const {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  auto next = Clock::now() + std::chrono::duration<double>(every);
  for (;;) {
    const size_t at = Trace().find(text, from);
    if (at != std::string::npos || Clock::now() > until) return at;
    if (meanwhile && Clock::now() >= next) {
      meanwhile();
      // Counted from the end of the call, so a slow meanwhile does not run several times in a row
      // to catch up.
      next = Clock::now() + std::chrono::duration<double>(every);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

std::string ProgramSuite::Tail(size_t from) const {
  const std::string t = Trace();
  // substr throws when it starts beyond the end. With 10000 characters, a from of 2000 gives the
  // text from 7000 on, and a from of 9000 the last 1000.
  if (from > t.size()) from = t.size();
  return t.substr(std::max(from, t.size() > 3000 ? t.size() - 3000 : 0));
}

void ProgramSuite::Xdo(const std::string& args) const {
  const std::string command = "DISPLAY=" + display_->display() + " xdotool " + args;
  EXPECT_EQ(std::system(command.c_str()), 0) << args;
}

void ProgramSuite::Click(PictureAt at) const { Xdo("mousemove " + Point(at) + " sleep 0.3 click 1"); }

void ProgramSuite::ClickAnew(PictureAt at) const {
  Xdo("mousemove 5 5 sleep 0.2 mousemove " + Point(at) + " sleep 0.2 click 1");
}

// The closing space keeps a longer number, such as 1:07, from matching.
size_t ProgramSuite::WaitForMainScreen(double seconds) const { return WaitForTrace("Sound 1:0 ", 0, seconds); }

size_t ProgramSuite::ClickHeard(PictureAt at, size_t from, double seconds, bool anew) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    anew ? ClickAnew(at) : Click(at);
    // from stays the same over the tries, so a click heard late is still found by the next one.
    const size_t heard = WaitForTrace("Sound 0:2 ", from, 3);
    if (heard != std::string::npos) return heard;
  }
  return std::string::npos;
}

void ProgramKit_WritePreferences(const TempDir& dir, const int32_t (&levels)[AUDIO_LEVELS],
                                 const std::function<void(GameState*)>& choose) {
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  Prefs_SetDefaults();
  std::memcpy(g_Game->volumeLevels, levels, sizeof levels);
  if (choose) choose(g_Game);
  std::string bytes;
  // Four bytes a level, lowest first: 300 is written as 2C 01 00 00.
  for (int32_t v : levels)
    for (int b = 0; b < 4; b++) bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
  dir.WriteFile(AUDIO_LEVELS_FILE_NAME, bytes);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  Prefs_Save();
  ASSERT_EQ(chdir(here), 0);
  Game_FreeRecord();
}
