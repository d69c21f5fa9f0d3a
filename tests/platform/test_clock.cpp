#include "platform/clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClockMovesOnlyWhenAdvancedAndWraps) {
  Clock_UseManual(0xFFFFFFF0u);
  EXPECT_EQ(Clock_IsManual(), 1);
  EXPECT_EQ(Clock_GetMs(), 0xFFFFFFF0u);
  EXPECT_EQ(Clock_GetMs(), 0xFFFFFFF0u);
  Clock_AdvanceMs(0x20);
  EXPECT_EQ(Clock_GetMs(), 0x10u);
  // The difference across the wrap is still the time that passed.
  EXPECT_EQ(static_cast<uint32_t>(Clock_GetMs() - 0xFFFFFFF0u), 0x20u);
  Clock_UseReal();
  EXPECT_EQ(Clock_IsManual(), 0);
}

TEST(Clock, RealClockDoesNotRunBackwards) {
  Clock_UseReal();
  uint32_t a = Clock_GetMs();
  uint32_t b = Clock_GetMs();
  EXPECT_LT(static_cast<uint32_t>(b - a), 1000u);
  Clock_AdvanceMs(100000);  // ignored by the real clock
  EXPECT_LT(static_cast<uint32_t>(Clock_GetMs() - a), 1000u);
}
