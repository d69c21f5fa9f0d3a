#include "engine/replay.h"

#include <gtest/gtest.h>

#include "core/actor.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "core/timer.h"
#include "platform/clock.h"

namespace {

class ReplayUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_UseManual(1000);
    Timer_InitAll();
    Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
    g_Replay = ReplayUnit{};
    g_Pads[0] = VirtualPad{};
  }
  void TearDown() override {
    g_Replay = ReplayUnit{};
    g_Pads[0] = VirtualPad{};
    Timer_ClearAll();
    Clock_UseReal();
  }
  // A recording of n steps.
  void Record(int n) {
    g_Replay.state = REPLAY_RECORDING;
    for (int i = 0; i < n; i++) ReplayUnit_RecordFrame();
    if (g_Replay.state == REPLAY_RECORDING) ReplayUnit_StopRecording();
  }
};

TEST_F(ReplayUnitTest, APlayKeepsAtMostFifteenHundredSteps) {
  Record(1600);
  EXPECT_EQ(g_Replay.state, REPLAY_IDLE);
  EXPECT_EQ(g_Replay.writeCount, REPLAY_FRAMES);
  EXPECT_EQ(g_Replay.frameCount, REPLAY_FRAMES - 1);
}

TEST_F(ReplayUnitTest, VcrPlaybackStartsPausedOnTheFirstFrame) {
  Record(20);
  g_Replay.vcrMode = 1;
  ReplayUnit_Enter();
  EXPECT_EQ(g_Replay.hold, 1);
  for (int i = 0; i < 5; i++) EXPECT_EQ(ReplayUnit_Tick(), 0);
  EXPECT_EQ(g_Replay.frameCounter, 0);
  ReplayUnit_Exit();
}

TEST_F(ReplayUnitTest, LeavingIsIgnoredDuringTheFirstSecond) {
  Record(200);
  ReplayUnit_Enter();
  g_Pads[0].layout = 1;
  g_Pads[0].pressed = 0x20;
  EXPECT_EQ(Replay_Controls(0), 0);
  Clock_AdvanceMs(900);
  Timer_UpdateAll();
  EXPECT_EQ(Replay_Controls(0), 0);
  Clock_AdvanceMs(200);
  Timer_UpdateAll();
  EXPECT_EQ(Replay_Controls(0), 1);
  ReplayUnit_Exit();
}

TEST_F(ReplayUnitTest, AFrameComesBackAsItsFieldsRoundIt) {
  ReplayFrame f{};
  f.frameStep = 0.033f;
  f.ball = Vec3{-120.5f, 33.25f, 300.0f};
  f.ballScale = 2.75f;
  f.actors[3] = ReplayActorFrame{1, 189, 0, 77, 315.0f, 1, -12.5f, 0.0f, 88.125f, 2};
  f.actors[4] = ReplayActorFrame{0, 55, 0, 9, 10.0f, 1, 1, 1, 1, 1};
  f.camY = 40.0f;
  f.camYaw = -675.0f;
  f.camFov = 50.0f;
  uint8_t bytes[REPLAY_FRAME_BYTES] = {};
  ReplayFrame_Pack(&f, bytes);
  ReplayFrame back;
  ReplayFrame_Unpack(bytes, &back);
  EXPECT_NEAR(back.frameStep, 0.033f, 1.0f / 512);
  EXPECT_FLOAT_EQ(back.ball.x, -120.5f);
  EXPECT_FLOAT_EQ(back.ball.y, 33.25f);
  EXPECT_FLOAT_EQ(back.ballScale, 2.75f);
  EXPECT_EQ(back.actors[3].task, 189);
  EXPECT_EQ(back.actors[3].frame, 77);
  EXPECT_FLOAT_EQ(back.actors[3].heading, 316.0f);  // halved, so in steps of 2 degrees
  EXPECT_FLOAT_EQ(back.actors[3].z, 88.125f);
  EXPECT_EQ(back.actors[3].side, 2);
  EXPECT_EQ(back.actors[4].active, 0);  // an inactive actor keeps only its active bit
  EXPECT_EQ(back.actors[4].task, 0);
  EXPECT_FLOAT_EQ(back.camYaw, -675.0f);
  EXPECT_FLOAT_EQ(back.camFov, 50.0f);
}

}  // namespace
