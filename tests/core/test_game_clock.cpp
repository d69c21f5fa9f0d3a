/*
 * Checks the game clock on a hand-advanced platform clock, so a test decides exactly how much time
 * passes. Milliseconds go from that clock through the "SYSTIME" timer into g_Clock: Pass moves the
 * first two, Step also ticks the game clock. The cases cover averaging of steps, stopping and
 * restarting, setting the time, a missing timer and frames taken over from a peer. Timers and
 * g_Clock are global, so the fixture rebuilds them before a test and clears the timers afterwards.
 */
#include "core/game_clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/timer.h"
#include "platform/clock.h"

namespace {

// The odd start value keeps a failed read from passing for a real time such as 0.
int32_t SysTimeMs() {
  int32_t v = -12345;
  EXPECT_EQ(Timer_GetMs("SYSTIME", &v), CAPI_RESULT_OK);
  return v;
}

class GameClockTest : public ::testing::Test {
 protected:
  // The manual clock comes first so that the timers start from a known time, and the game reset
  // last because it creates "SYSTIME" among them. Starting at 5000 shows that "SYSTIME" counts
  // from the reset, not from the platform clock's zero.
  void SetUp() override {
    Clock_UseManual(5000);
    Timer_InitAll();
    GameClock_ResetForGame();
  }
  void TearDown() override {
    Timer_ClearAll();
    Clock_UseReal();
  }
  // ms pass on the millisecond clock and the timers follow.
  static void Pass(uint32_t ms) {
    Clock_AdvanceMs(ms);
    Timer_UpdateAll();
  }
  static void Step(uint32_t ms) {
    Pass(ms);
    GameClock_Tick();
  }
};

TEST_F(GameClockTest, ResetCreatesSysTimeCountingFromNow) {
  EXPECT_EQ(SysTimeMs(), 0);
  Pass(250);
  EXPECT_EQ(SysTimeMs(), 250);
  EXPECT_FLOAT_EQ(GameClock_Read(), 0.25f);
}

TEST_F(GameClockTest, ResetOfASecondGameRestartsTheExistingTimer) {
  for (int i = 0; i < 5; ++i) Step(33);
  GameClock_Stop();
  Pass(1000);
  GameClock_ResetForGame();
  EXPECT_EQ(SysTimeMs(), 0);
  EXPECT_EQ(g_Clock.gameTime, 0.0f);
  EXPECT_EQ(g_Clock.prevTime, 0.0f);
  EXPECT_EQ(g_Clock.frameStep, 0.0f);
  EXPECT_EQ(g_Clock.pausedTotal, 0.0f);
  EXPECT_EQ(g_Clock.clockStopped, 0);
  for (float h : g_Clock.stepHistory) EXPECT_EQ(h, 0.0f);
  // Only one "SYSTIME" exists.
  int count = 0;
  for (const TimerSlot& s : g_Timers) count += std::string(s.name) == "SYSTIME" ? 1 : 0;
  EXPECT_EQ(count, 1);
}

TEST_F(GameClockTest, FrameStepAveragesTheLastThreeStepsNewestFirst) {
  Step(10);
  // The history starts with zeros, so a single 10 ms step averages to 10 / 3 = 3.33 ms.
  EXPECT_NEAR(g_Clock.frameStep, 0.010f / 3.0f, 1e-6f);
  Step(20);
  Step(30);
  Step(40);
  EXPECT_NEAR(g_Clock.stepHistory[0], 0.040f, 1e-6f);
  EXPECT_NEAR(g_Clock.stepHistory[1], 0.030f, 1e-6f);
  EXPECT_NEAR(g_Clock.stepHistory[2], 0.020f, 1e-6f);
  // The 10 ms step has dropped out: (40 + 30 + 20) / 3 = 30 ms.
  EXPECT_NEAR(g_Clock.frameStep, 0.030f, 1e-6f);
  EXPECT_FLOAT_EQ(g_Clock.gameTime, 0.100f);
  EXPECT_FLOAT_EQ(g_Clock.prevTime, g_Clock.gameTime);
  EXPECT_NEAR(g_Clock.prevPrevTime, 0.060f, 1e-6f);
}

TEST_F(GameClockTest, FrameStepMultipliesByTheFloatNearestOneThird) {
  // Steps whose sum gives a different last bit when divided by three.
  Step(1);
  Step(12);
  Step(33);
  // Float addition depends on its order, and the comparison below is exact to the last bit.
  float sum = g_Clock.stepHistory[0] + g_Clock.stepHistory[1] + g_Clock.stepHistory[2];
  ASSERT_NE(sum * 0.333333343f, sum / 3.0f) << "the steps no longer tell the two apart";
  EXPECT_EQ(g_Clock.frameStep, sum * 0.333333343f);
}

TEST_F(GameClockTest, TenSecondStopContinuesGameTimeAndRaisesThreeSteps) {
  for (int i = 0; i < 10; ++i) Step(33);
  float before = g_Clock.gameTime;
  GameClock_Stop();
  EXPECT_EQ(g_Clock.clockStopped, 1);
  Pass(10000);
  GameClock_Start();
  EXPECT_EQ(g_Clock.clockStopped, 0);
  EXPECT_NEAR(g_Clock.pausedTotal, 10.0f, 1e-3f);

  Step(33);
  EXPECT_NEAR(g_Clock.gameTime, before + 0.033f, 1e-3f);
  // The step is measured on "SYSTIME", which runs on through the stop, while gameTime leaves the
  // stop out. The average is therefore (10.033 + 0.033 + 0.033) / 3 = 3.37 s until the long step
  // leaves the history on the fourth step.
  EXPECT_NEAR(g_Clock.stepHistory[0], 10.033f, 1e-3f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GT(g_Clock.frameStep, 3.0f) << "step " << i;
    Step(33);
  }
  EXPECT_GT(g_Clock.frameStep, 3.0f);
  Step(33);
  EXPECT_NEAR(g_Clock.frameStep, 0.033f, 1e-4f);
  EXPECT_NEAR(g_Clock.gameTime, before + 4 * 0.033f, 1e-3f);
}

TEST_F(GameClockTest, StartWithoutStopChangesNothing) {
  for (int i = 0; i < 3; ++i) Step(33);
  // These 5 s must not be booked as paused time, since the clock was not stopped.
  Pass(5000);
  float prev = g_Clock.prevTime;
  GameClock_Start();
  EXPECT_EQ(g_Clock.pausedTotal, 0.0f);
  EXPECT_EQ(g_Clock.prevTime, prev);
  // A second start after one stop takes the stand-still back only once.
  GameClock_Stop();
  Pass(2000);
  GameClock_Start();
  GameClock_Start();
  EXPECT_NEAR(g_Clock.pausedTotal, 2.0f, 1e-3f);
}

TEST_F(GameClockTest, ReadIsSysTimeWithoutThePausedTime) {
  Step(500);
  GameClock_Stop();
  Pass(1500);
  GameClock_Start();
  Step(500);
  // "SYSTIME" has run 500 + 1500 + 500 ms, the stop included; gameTime is that less the 1.5 s
  // pause.
  EXPECT_FLOAT_EQ(GameClock_Read(), 2.5f);
  EXPECT_FLOAT_EQ(g_Clock.gameTime, 1.0f);
}

TEST_F(GameClockTest, SetSecondsTruncatesToWholeMilliseconds) {
  const struct {
    float seconds;
    int32_t ms;
  } cases[] = {
      {1.2345f, 1234}, {2.0009f, 2000}, {0.0f, 0},      {0.0004f, 0},
      {2.3f, 2300},    {-1.5f, -1500},  {-0.0009f, 0},  {1e12f, INT32_MAX},
      {-1e12f, INT32_MIN},
  };
  // Fractions are cut toward zero, so -0.9 ms becomes 0, and finite values too large for int32_t
  // end at its limits. 2.3f lies just below 2.3, so its 2300 relies on the product being rounded
  // to float before the cut.
  for (const auto& c : cases) {
    GameClock_SetSeconds(c.seconds);
    EXPECT_EQ(SysTimeMs(), c.ms) << c.seconds;
  }
  // A preset 777 tells an ignored value from one stored as 0 or as a limit.
  Timer_SetMs("SYSTIME", 777);
  GameClock_SetSeconds(std::numeric_limits<float>::quiet_NaN());
  GameClock_SetSeconds(std::numeric_limits<float>::infinity());
  EXPECT_EQ(SysTimeMs(), 777);
}

TEST_F(GameClockTest, WithoutSysTimeTheClockStandsStill) {
  Step(100);
  ASSERT_EQ(Timer_Delete("SYSTIME"), CAPI_RESULT_OK);
  float t = g_Clock.gameTime;
  // Three steps push the 0.1 s entry out of the history, so the average can reach zero.
  for (int i = 0; i < 3; ++i) Step(33);
  EXPECT_EQ(g_Clock.gameTime, t);
  EXPECT_EQ(g_Clock.frameStep, 0.0f);
  GameClock_SetSeconds(3.0f);  // no timer: nothing to set, nothing breaks
}

TEST_F(GameClockTest, LogSynchStopKeepsTheGameTime) {
  Step(700);
  GameClock_LogSynchStop();
  EXPECT_FLOAT_EQ(g_Clock.synchTime, 0.7f);
}

TEST_F(GameClockTest, PeerFrameIsAppliedLikeTheMastersEntry) {
  for (int i = 0; i < 30; ++i) Step(33);  // about 0.99 s
  GameClock_Stop();
  Pass(2000);
  GameClock_Start();  // pausedTotal 2 s
  Step(33);
  ASSERT_EQ(GameClock_ApplyPeerFrame(0.034f, 1.1f), 1);
  EXPECT_FLOAT_EQ(g_Clock.frameStep, 0.034f);
  EXPECT_FLOAT_EQ(g_Clock.gameTime, 1.1f);
  EXPECT_FLOAT_EQ(g_Clock.prevTime, 1.1f);
  EXPECT_EQ(SysTimeMs(), 3100);  // pausedTotal + gameTime
  // The next step goes on from the master's time.
  Step(33);
  EXPECT_NEAR(g_Clock.gameTime, 1.133f, 1e-3f);
  // Taking over the peer's time moved "SYSTIME" from 3023 to 3100 ms; that jump of 77 ms must not
  // count as part of the next step.
  EXPECT_NEAR(g_Clock.stepHistory[0], 0.033f, 1e-3f);
}

TEST_F(GameClockTest, ImplausiblePeerFramesAreIgnored) {
  for (int i = 0; i < 100; ++i) Step(50);  // prevTime 5 s
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float step, time;
    int applied;
  } cases[] = {
      {0.033f, 5.033f, 1}, {1.0f, 5.0f, 1},     {0.0f, 4.0f, 1},     {0.033f, 65.0f, 1},
      {nan, 5.0f, 0},      {0.033f, nan, 0},     {inf, 5.0f, 0},      {0.033f, -inf, 0},
      {-0.001f, 5.0f, 0},  {0.033f, -1.0f, 0},   {1.001f, 5.0f, 0},   {0.033f, 3.9f, 0},
      {0.033f, 65.1f, 0},  {0.033f, 1e30f, 0},
  };
  // With prevTime at 5 s, the accepted steps run from 0 to 1 s and the accepted times from 4 s to
  // 65 s, both ends included.
  for (const auto& c : cases) {
    GameClock saved = g_Clock;
    int32_t ms = SysTimeMs();
    EXPECT_EQ(GameClock_ApplyPeerFrame(c.step, c.time), c.applied) << c.step << " " << c.time;
    if (c.applied == 0) {
      EXPECT_EQ(g_Clock.frameStep, saved.frameStep);
      EXPECT_EQ(g_Clock.gameTime, saved.gameTime);
      EXPECT_EQ(g_Clock.prevTime, saved.prevTime);
      EXPECT_EQ(SysTimeMs(), ms);
    }
    // An applied frame changes the clock and the timer, so both go back before the next case.
    g_Clock = saved;
    Timer_SetMs("SYSTIME", ms);
  }
}

}  // namespace
