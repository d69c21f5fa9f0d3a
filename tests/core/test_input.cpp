/*
 * Tests how device state and scripted input become the held, pressed and changed bits of the
 * virtual pads. Tests fill g_InputDevices or queue scripted input, let Input_Update run on a
 * hand-advanced clock, and then read g_Pads. Both tables are global, so the fixture resets them
 * before and after a test. The time between two updates drives the repeat of held buttons, which
 * is why some cases advance the clock in their own steps.
 */
#include "core/input.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_UseManual(1000);
    Input_Reset();
  }
  void TearDown() override {
    Input_Reset();
    Clock_UseReal();
  }
  // One update 33 ms after the previous one.
  static void Step() {
    Clock_AdvanceMs(33);
    Input_Update();
  }
  // Stands in for a connected device; without inUse the device could not be bound to a pad.
  static void UseDevice(int device, int kind) {
    g_InputDevices[device].inUse = 1;
    g_InputDevices[device].kind = kind;
  }
};

// Zones count row by row from the top left, so zone = 3 * row + column: down and right is 3 * 2 +
// 2 = 8, and no direction is the middle, 4.
TEST(AtBatPadZone, GridFromHeldDirections) {
  struct Case {
    uint32_t held;
    int zone;
  };
  const Case cases[] = {
      {0, 4},
      {PAD_LEFT, 3},
      {PAD_RIGHT, 5},
      {PAD_UP, 1},
      {PAD_DOWN, 7},
      {PAD_UP | PAD_LEFT, 0},
      {PAD_UP | PAD_RIGHT, 2},
      {PAD_DOWN | PAD_LEFT, 6},
      {PAD_DOWN | PAD_RIGHT, 8},
      {PAD_LEFT | PAD_RIGHT, 3},            // left wins over right
      {PAD_UP | PAD_DOWN, 1},               // up wins over down
      {PAD_DIRECTIONS, 0},
      {PAD_BUTTON1 | PAD_PAUSE, 4},         // buttons are no direction
      {PAD_BUTTON2 | PAD_DOWN | PAD_RIGHT, 8},
  };
  for (const Case& c : cases) {
    VirtualPad pad = {};
    pad.held = c.held;
    // If these bits were counted, every case would come out as zone 0.
    pad.pressed = PAD_DIRECTIONS;  // only the held mask counts
    EXPECT_EQ(AtBat_PadZone(&pad), c.zone) << "held 0x" << std::hex << c.held;
  }
  EXPECT_EQ(AtBat_PadZone(nullptr), 4);
}

TEST_F(InputTest, ScriptedPressLastsOneUpdateThenReleases) {
  Input_ScriptPress(1, PAD_BUTTON1 | PAD_BUTTON3);
  Step();
  EXPECT_EQ(g_Pads[1].pressed, PAD_BUTTON1 | PAD_BUTTON3);
  EXPECT_EQ(g_Pads[1].changed, PAD_BUTTON1 | PAD_BUTTON3);
  EXPECT_EQ(g_Pads[1].held, PAD_BUTTON1 | PAD_BUTTON3);
  for (int other : {0, 2, 3}) {
    EXPECT_EQ(g_Pads[other].pressed | g_Pads[other].changed | g_Pads[other].held, 0u) << other;
  }

  Step();
  EXPECT_EQ(g_Pads[1].pressed, 0u);
  EXPECT_EQ(g_Pads[1].changed, PAD_BUTTON1 | PAD_BUTTON3);  // the release is a change
  EXPECT_EQ(g_Pads[1].held, 0u);

  // The release was reported by the update before, so changed is empty again.
  Step();
  EXPECT_EQ(g_Pads[1].pressed | g_Pads[1].changed | g_Pads[1].held, 0u);
}

TEST_F(InputTest, QueuedPressesOfOneButtonAreSeparatePresses) {
  Input_ScriptPress(0, PAD_PAUSE);
  Input_ScriptPress(0, PAD_PAUSE);
  // A release update has to lie between the two presses, otherwise they would merge into one long
  // press.
  const uint32_t expectedPressed[] = {PAD_PAUSE, 0, PAD_PAUSE, 0, 0};
  for (uint32_t expected : expectedPressed) {
    Step();
    EXPECT_EQ(g_Pads[0].pressed, expected);
  }
}

TEST_F(InputTest, ScriptedHoldMergesWithPressAndContinuousBitsRepeatInPressed) {
  Input_SetContinuousMask(2, PAD_DIRECTIONS);
  Input_ScriptHold(2, PAD_LEFT);
  Step();
  EXPECT_EQ(g_Pads[2].pressed, PAD_LEFT);
  Input_ScriptPress(2, PAD_BUTTON2);
  Step();
  EXPECT_EQ(g_Pads[2].held, PAD_LEFT | PAD_BUTTON2);
  EXPECT_EQ(g_Pads[2].pressed, PAD_LEFT | PAD_BUTTON2);  // the held direction counts again
  // The direction was already down, so changed holds just the new button although pressed reports
  // both.
  EXPECT_EQ(g_Pads[2].changed, PAD_BUTTON2);
  Step();
  EXPECT_EQ(g_Pads[2].pressed, PAD_LEFT);
  // A hold lasts until it is replaced; an empty mask lets go of everything.
  Input_ScriptHold(2, 0);
  Step();
  EXPECT_EQ(g_Pads[2].pressed, 0u);
  EXPECT_EQ(g_Pads[2].changed, PAD_LEFT);
}

TEST_F(InputTest, RepeatAfterDelayThenAtEveryInterval) {
  // Steps of 1/8 s keep the timer arithmetic exact.
  Input_SetRepeat(0.75f, 0.25f);
  Input_SetRepeatMask(0, PAD_DIRECTIONS);
  Input_Update();  // the first update of a run measures nothing
  Input_ScriptHold(0, PAD_DOWN);
  // The loop makes 13 updates, so 16 entries are enough even if each of them reported a press.
  int pressesAtMs[16];
  int presses = 0;
  for (int ms = 125; ms <= 1700; ms += 125) {
    Clock_AdvanceMs(125);
    Input_Update();
    if (g_Pads[0].pressed & PAD_DOWN) pressesAtMs[presses++] = ms;
    // A repeat sets changed as well as pressed, although the button never went up.
    EXPECT_EQ(g_Pads[0].changed & PAD_DOWN, g_Pads[0].pressed & PAD_DOWN) << ms;
  }
  // First the press itself, then a repeat 750 ms later at 875, and from there one every 250 ms.
  const int expected[] = {125, 875, 1125, 1375, 1625};
  ASSERT_EQ(presses, 5);
  for (int i = 0; i < 5; i++) EXPECT_EQ(pressesAtMs[i], expected[i]);

  // Another repeatable bit joining restarts the delay.
  Input_ScriptHold(0, PAD_DOWN | PAD_LEFT);
  Clock_AdvanceMs(125);
  Input_Update();
  EXPECT_EQ(g_Pads[0].pressed, static_cast<uint32_t>(PAD_LEFT));
  // PAD_DOWN last repeated at 1625 and would be due at 1875. This update falls at 2250 and shows
  // nothing because PAD_LEFT restarted the delay at 1750; 0.75 s is reached with the next update.
  Clock_AdvanceMs(500);
  Input_Update();
  EXPECT_EQ(g_Pads[0].pressed, 0u);
  Clock_AdvanceMs(300);
  Input_Update();
  EXPECT_EQ(g_Pads[0].pressed, PAD_DOWN | PAD_LEFT);
}

TEST_F(InputTest, LongGapCountsAsOneSecond) {
  Input_SetRepeat(1.0f, 0.5f);
  Input_SetRepeatMask(3, PAD_BUTTON1);
  Input_Update();
  Input_ScriptHold(3, PAD_BUTTON1);
  Step();
  EXPECT_EQ(g_Pads[3].pressed, static_cast<uint32_t>(PAD_BUTTON1));
  // A 30 s stall is taken as 1.0 s: the delay has run out once, not 30 times.
  Clock_AdvanceMs(30000);
  Input_Update();
  EXPECT_EQ(g_Pads[3].pressed, static_cast<uint32_t>(PAD_BUTTON1));
  // 0.4 s is less than the interval of 0.5 s. Had the whole stall been counted, the surplus could
  // make another repeat due here.
  Clock_AdvanceMs(400);
  Input_Update();
  EXPECT_EQ(g_Pads[3].pressed, 0u);
}

TEST_F(InputTest, DeviceTakenUntilRemovedFromEveryPad) {
  UseDevice(1, INPUT_KIND_JOYSTICK);
  Input_AssignDevice(0, 1);
  Input_AssignDevice(3, 1);
  EXPECT_EQ(g_InputDevices[1].taken, 1);
  EXPECT_EQ(g_Pads[0].deviceCount, 1);
  Input_UnassignDevice(0, 1);
  // Pad 3 still uses the device, so it stays taken until the last pad lets go.
  EXPECT_EQ(g_InputDevices[1].taken, 1);
  EXPECT_EQ(g_Pads[0].deviceCount, 0);
  Input_UnassignDevice(3, 1);
  EXPECT_EQ(g_InputDevices[1].taken, 0);

  // A device that is not in use, or none, is never bound.
  Input_AssignDevice(0, 2);
  // -1 and INPUT_MAX_DEVICES lie just outside the two ends of the device table.
  Input_AssignDevice(0, -1);
  Input_AssignDevice(0, INPUT_MAX_DEVICES);
  EXPECT_EQ(g_Pads[0].deviceCount, 0);
  EXPECT_EQ(g_InputDevices[2].taken, 0);
}

TEST_F(InputTest, PadMergesItsDevicesAndKeepsStrongestAxis) {
  UseDevice(0, INPUT_KIND_KEYBOARD);
  UseDevice(1, INPUT_KIND_JOYSTICK);
  UseDevice(2, INPUT_KIND_JOYSTICK);
  g_InputDevices[0].held = PAD_UP;
  g_InputDevices[1].held = PAD_BUTTON4;
  g_InputDevices[1].axisX = -0.5f;
  g_InputDevices[1].axisY = 0.25f;
  g_InputDevices[2].held = PAD_BUTTON1;  // not bound
  // This would be the strongest axis, so a merge that took in unbound devices would show up as
  // 1.0.
  g_InputDevices[2].axisX = 1.0f;
  Input_AssignDevice(1, 0);
  Input_AssignDevice(1, 1);
  Step();
  EXPECT_EQ(g_Pads[1].held, PAD_UP | PAD_BUTTON4);
  // Strength goes by size without the sign, and the sign is kept in the result.
  EXPECT_FLOAT_EQ(g_Pads[1].axisX, -0.5f);
  EXPECT_FLOAT_EQ(g_Pads[1].axisY, 0.25f);

  // Clearing drops devices and held bits but keeps masks, side and layout.
  g_Pads[1].side = 1;
  g_Pads[1].layout = LAYOUT_GRIP;
  Input_SetLocalMask(1, PAD_NET_LOCAL_DEFAULT);
  Input_ClearPad(1);
  EXPECT_EQ(g_Pads[1].held, 0u);
  EXPECT_EQ(g_Pads[1].deviceCount, 0);
  EXPECT_EQ(g_InputDevices[0].taken, 0);
  EXPECT_EQ(g_Pads[1].side, 1);
  EXPECT_EQ(g_Pads[1].layout, LAYOUT_GRIP);
  EXPECT_EQ(g_Pads[1].localMask, static_cast<uint32_t>(PAD_NET_LOCAL_DEFAULT));
  // The devices still have their buttons down, so another update proves that the pad no longer
  // reads them.
  Step();
  EXPECT_EQ(g_Pads[1].held, 0u);
}

TEST_F(InputTest, AttachAllDevicesGivesEveryDeviceInUse) {
  UseDevice(0, INPUT_KIND_KEYBOARD);
  UseDevice(3, INPUT_KIND_JOYSTICK);
  Input_AttachAllDevices(2);
  EXPECT_EQ(g_Pads[2].deviceCount, 2);
  // The flags are indexed by device number, so the gap at device 1, which is not in use, stays 0.
  EXPECT_EQ(g_Pads[2].deviceFlags[0], 1);
  EXPECT_EQ(g_Pads[2].deviceFlags[1], 0);
  EXPECT_EQ(g_Pads[2].deviceFlags[3], 1);
  EXPECT_EQ(g_InputDevices[3].taken, 1);
}

TEST_F(InputTest, BadPadNumbersAreIgnored) {
  // One number just below the range, one just above it and one far outside.
  for (int pad : {-1, static_cast<int>(INPUT_PADS), 1000}) {
    Input_ScriptPress(pad, PAD_BUTTON1);
    Input_ScriptHold(pad, PAD_BUTTON1);
    Input_ClearPad(pad);
    Input_AssignDevice(pad, 0);
    Input_UnassignDevice(pad, 0);
    Input_AttachAllDevices(pad);
    Input_SetContinuousMask(pad, 1);
    Input_SetRepeatMask(pad, 1);
    Input_SetLocalMask(pad, 1);
  }
  Step();
  // A write that had landed in some valid pad would show here as a held button.
  for (const VirtualPad& pad : g_Pads) EXPECT_EQ(pad.held, 0u);
}

}  // namespace
