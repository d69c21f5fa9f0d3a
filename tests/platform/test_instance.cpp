/*
 * Checks that a run directory admits one running copy at a time, with forked children playing the
 * other copy. Instance_Acquire gives 1 to the first copy, 0 when another process holds the
 * directory and -1 on an error. A refused copy can notify the holder, which sees it by polling and
 * then finds a raise event in its queue. Lock and queue belong to the whole process, so the
 * fixture resets both around the tests.
 */
#include "platform/instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/events.h"
#include "tests/support/tempdir.h"

namespace {
class Instance : public testing::Test {
 protected:
  void SetUp() override { Events_Clear(); }
  void TearDown() override {
    Instance_Release();
    Events_Clear();
  }
  TempDir run_;
};

// Runs body in a child process: its exit status.
template <typename Body>
int InChild(Body body) {
  const pid_t pid = fork();
  // _exit keeps the child from running the test program's exit handlers or flushing its copied
  // output buffers.
  if (pid == 0) _exit(body());
  int status = -1;
  waitpid(pid, &status, 0);
  // An exit status keeps only eight bits, so body should return 0 to 255; 100 marks a child that
  // did not exit normally.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
}  // namespace

TEST_F(Instance, ASecondCopyFindsTheFirstAndBringsItForward) {
  ASSERT_EQ(Instance_Acquire(run_.path().c_str()), 1);
  EXPECT_EQ(Instance_Poll(), 0);
  EXPECT_EQ(Instance_NotifyFirst(), 0);  // the first copy has no one to ask
  // A failed EXPECT in the child would not reach this process, so each step has its own exit code.
  const int child = InChild([this] {
    if (Instance_Acquire(run_.path().c_str()) != 0) return 1;
    if (Instance_NotifyFirst() != 1) return 2;
    return Instance_Poll() == 0 ? 0 : 3;
  });
  EXPECT_EQ(child, 0);
  EXPECT_EQ(Instance_Poll(), 1);
  EventRecord e;
  ASSERT_EQ(Events_Poll(&e), 1);
  EXPECT_EQ(e.kind, EVENT_RAISE);
  EXPECT_EQ(Events_Poll(&e), 0);
  // Another run directory is another game.
  TempDir other;
  EXPECT_EQ(InChild([&other] { return Instance_Acquire(other.path().c_str()); }), 1);
}

TEST_F(Instance, TheLockOfAKilledCopyBlocksNothing) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    const char answer = static_cast<char>('0' + Instance_Acquire(run_.path().c_str()));
    if (write(ready[1], &answer, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  close(ready[0]);
  EXPECT_EQ(answer, '1');
  // The byte read above proves that the child has already made its attempt, so this one cannot
  // come first by chance.
  EXPECT_EQ(Instance_Acquire(run_.path().c_str()), 0);
  kill(pid, SIGKILL);
  // kill only sends the signal; waiting makes sure the child is gone before the lock is tried
  // again.
  waitpid(pid, nullptr, 0);
  EXPECT_EQ(TempDir::ReadFile(run_ / "vrnl.lock"), "");  // left behind, empty
  EXPECT_EQ(Instance_Acquire(run_.path().c_str()), 1);
  // Released, the next copy is first again.
  Instance_Release();
  EXPECT_EQ(InChild([this] { return Instance_Acquire(run_.path().c_str()); }), 1);
}

TEST_F(Instance, ARunDirectoryThatCannotHoldTheLockIsAnError) {
  run_.WriteFile("plain", "x");
  const std::string cases[] = {run_ / "missing", run_ / "plain", ""};
  for (const std::string& dir : cases) {
    EXPECT_EQ(Instance_Acquire(dir.c_str()), -1) << dir;
    EXPECT_NE(std::string(Instance_ErrorText()), "") << dir;
    EXPECT_EQ(Instance_NotifyFirst(), 0);
    EXPECT_EQ(Instance_Poll(), 0);
  }
  EXPECT_EQ(Instance_Acquire(nullptr), -1);
}
