#include "tests/app/program_kit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

pid_t Program_StartIn(const std::string& dir, const std::string& errFile) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(90);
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
