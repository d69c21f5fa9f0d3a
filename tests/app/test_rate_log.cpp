// The benchmarks' rate log: a line for every second that has ended, with
// that second's steps and frames, and nothing without the switch.
#include "app/rate_log.h"

#include <gtest/gtest.h>

#include <string>

#include "app/shell.h"
#include "platform/clock.h"

namespace {

class RateLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell_Reset();
    g_Shell.appState = APP_STATE_FRONTEND;
  }
  void TearDown() override {
    Shell_Reset();
    RateLog_Begin();  // off again
  }
  // Counts two steps and three frames, lets a second pass and ticks.
  static std::string LogOfASecond() {
    testing::internal::CaptureStderr();
    RateLog_Begin();
    for (int i = 0; i < 2; ++i) RateLog_CountStep();
    for (int i = 0; i < 3; ++i) RateLog_CountFrame();
    RateLog_Tick();  // the second has not ended
    Clock_Sleep(1.02);
    RateLog_Tick();
    RateLog_Tick();  // nothing new
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(RateLogTest, WithoutTheSwitchNothingIsWritten) { EXPECT_EQ(LogOfASecond(), ""); }

TEST_F(RateLogTest, EachEndedSecondGetsOneLineOfItsCounts) {
  g_Shell.rateLogSwitch = 1;
  EXPECT_EQ(LogOfASecond(), "vrnl-rate: t=1.000 state=1 steps=2 frames=3\n");
}

}  // namespace
