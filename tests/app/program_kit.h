// Starting the real `vrnl` binary for a test: a run directory of its own
// whose data are the build's (linked, not copied), so the single-instance
// lock and the settings are the test's own; its exit awaited.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/tempdir.h"

inline void ProgramKit_LinkRunData(const TempDir& dir) {
  for (const char* name : {"Art", "Stats", "tune.txt", "qp_kern_sw.dll", "gfxopts.bin"}) {
    std::string from = std::string(VRNL_TEST_RUN_DIR) + "/" + name;
    ASSERT_EQ(symlink(from.c_str(), (dir / name).c_str()), 0) << name;
  }
}

// Starts the program in dir with its standard error into errFile.
inline pid_t ProgramKit_Start(const TempDir& dir, const std::string& errFile) {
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
inline int ProgramKit_WaitFor(pid_t pid, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}
