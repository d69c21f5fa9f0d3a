// The game frame's wait for a step that falls due within a frame's drawing.
// The shell stands in the front end, so a firing LOGIC timer only reloads
// (no game step runs); its fire count tells whether the step ran.
#include "app/frame_pace.h"

#include <gtest/gtest.h>

#include "app/logic.h"
#include "app/shell.h"
#include "core/timer.h"
#include "platform/clock.h"

namespace {

class FramePaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_UseReal();
    Shell_Reset();
    g_Shell.appState = APP_STATE_FRONTEND;
    Timer_InitAll();
    Engine_CreateLogicTimers();
    FramePace_Reset();
  }
  void TearDown() override {
    Timer_ClearAll();
    Clock_UseReal();
    FramePace_Reset();
    Shell_Reset();
  }
  // A frame that takes about that long to draw.
  static void DrawFrame(double seconds) {
    FramePace_BeginFrame();
    Clock_Sleep(seconds);
    FramePace_EndFrame();
  }
};

TEST_F(FramePaceTest, TheDrawingTimeFollowsALongerFrameAtOnceAndAShorterSlowly) {
  EXPECT_EQ(FramePace_DrawSeconds(), 0.0);
  DrawFrame(0.004);
  const double first = FramePace_DrawSeconds();
  EXPECT_GE(first, 0.004);
  DrawFrame(0.0);
  EXPECT_LT(FramePace_DrawSeconds(), first);
  EXPECT_GT(FramePace_DrawSeconds(), first * 0.5);
  FramePace_Reset();
  EXPECT_EQ(FramePace_DrawSeconds(), 0.0);
}

// Whether the wait ran the step, by the LOGIC timer's state before it.
struct PaceCase {
  const char* name;
  int32_t logicMs;  // the timer's milliseconds to go
  int paused;
  int manualClock;
  int stepRuns;
};

TEST_F(FramePaceTest, AStepDueWithinAFrameRunsBeforeIt) {
  const PaceCase cases[] = {
      {"due within the frame's drawing", 3, 0, 0, 1},
      {"due at once", 0, 0, 0, 1},
      {"due long after the frame", 1000, 0, 0, 0},
      {"a paused timer is never waited for", 3, 1, 0, 0},
      {"the manual clock never waits", 0, 0, 1, 0},
  };
  for (const PaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    FramePace_Reset();
    DrawFrame(0.005);
    if (c.manualClock) Clock_UseManual(1000);
    Timer_UpdateAll();
    ASSERT_EQ(Timer_SetMs("LOGIC", c.logicMs), CAPI_RESULT_OK);
    if (c.paused) Timer_Pause("LOGIC");
    const uint32_t fires = Logic_TimerFires();
    FramePace_WaitForStep();
    EXPECT_EQ(Logic_TimerFires() - fires, static_cast<uint32_t>(c.stepRuns));
    Timer_Resume("LOGIC");
    Clock_UseReal();
  }
}

TEST_F(FramePaceTest, WithoutALogicTimerNothingWaits) {
  ASSERT_EQ(Timer_Delete("LOGIC"), CAPI_RESULT_OK);
  DrawFrame(0.005);
  const double start = Clock_GetSeconds();
  FramePace_WaitForStep();
  EXPECT_LT(Clock_GetSeconds() - start, 1.0);
}

}  // namespace
