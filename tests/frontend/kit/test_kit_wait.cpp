/*
 * Checks the value a wait returns against the clock it ran on, manual first and then real.
 */
#include "frontend/kit/kit_wait.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

class KitWait : public ::testing::Test {
 protected:
  // The clock choice outlives a test, so a manual one must not leak into the next.
  void TearDown() override { Clock_UseReal(); }
};

TEST_F(KitWait, ZeroOrLessReturnsAtOnceWithTheClock) {
  Clock_UseManual(5000);
  EXPECT_EQ(Ui_WaitMilliseconds(0), 5000u);
  EXPECT_EQ(Ui_WaitMilliseconds(-20), 5000u);
  EXPECT_EQ(Clock_GetMs(), 5000u);
}

// The manual clock is moved on by the wait itself, across its wrap too.
TEST_F(KitWait, ManualClockIsMovedOnByTheWait) {
  const struct {
    uint32_t start;
    int ms;
  } cases[] = {{1000, 250}, {0xFFFFFF00u, 512}, {0, 1}};
  for (const auto& c : cases) {
    Clock_UseManual(c.start);
    // The unsigned sum wraps as the clock does: 0xFFFFFF00 + 512 gives 256.
    EXPECT_EQ(Ui_WaitMilliseconds(c.ms), c.start + (uint32_t)c.ms) << c.start;
  }
}

TEST_F(KitWait, RealClockWaitsAtLeastTheTime) {
  Clock_UseReal();
  const uint32_t start = Clock_GetMs();
  const uint32_t end = Ui_WaitMilliseconds(15);
  // Only a lower bound, since a real wait may overrun.
  EXPECT_GE(end - start, 15u);
  EXPECT_GE(Clock_GetMs() - start, 15u);
}

}  // namespace
