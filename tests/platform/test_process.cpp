#include "platform/process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child that forks a long-lived grandchild (as the program forks its pool
// server, and a library a box's helper) and then is killed: the grandchild
// ends with it, seen as the end of a pipe only the grandchild holds open.
TEST(ProcessChildren, EndWithTheProcessThatForkedThem) {
  int alive[2];
  ASSERT_EQ(pipe(alive), 0);
  pid_t middle = fork();
  ASSERT_GE(middle, 0);
  if (middle == 0) {
    Process_EndChildrenWithParent();
    if (fork() == 0) {
      close(alive[0]);
      sleep(30);  // holds alive[1] open while it lives
      _exit(0);
    }
    close(alive[1]);
    close(alive[0]);
    pause();
    _exit(0);
  }
  close(alive[1]);
  usleep(200 * 1000);  // the grandchild is forked
  kill(middle, SIGKILL);
  int status = 0;
  waitpid(middle, &status, 0);
  pollfd wait = {alive[0], POLLIN, 0};
  ASSERT_EQ(poll(&wait, 1, 5000), 1) << "the grandchild outlived its parent";
  char byte;
  EXPECT_EQ(read(alive[0], &byte, 1), 0);  // the end: no writer is left
  close(alive[0]);
}

}  // namespace
