/*
 * Checks that Debug_Print hands its formatted text to the sink even while output is disabled, and
 * writes to standard error once enabled.
 */
#include "platform/debug.h"

#include <gtest/gtest.h>

#include <string>

namespace {
void Collect(const char* text, void* user) { *static_cast<std::string*>(user) += text; }
}  // namespace

TEST(Debug, FormatsIntoTheSinkAndWritesNothingWhenOff) {
  std::string seen;
  Debug_SetSink(Collect, &seen);
  Debug_SetEnabled(0);
  testing::internal::CaptureStderr();
  Debug_Print("ERROR: %s hit count limit %d\n", "Tuning_ReadKeyword", 99);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(seen, "ERROR: Tuning_ReadKeyword hit count limit 99\n");

  Debug_SetEnabled(1);
  testing::internal::CaptureStderr();
  Debug_Print("Max num game events exceeded.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Max num game events exceeded.");
  Debug_SetEnabled(-1);
  // The sink was given the address of the local string, so it is removed before that string goes
  // out of scope.
  Debug_SetSink(nullptr, nullptr);
}
