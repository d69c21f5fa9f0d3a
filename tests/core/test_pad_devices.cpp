// The virtual pads over devices the device layer opened and reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "hud/api/atbat.h"
#include "platform/clock.h"

namespace {

// Key states the fake driver reports, indexed by KEY_ code; a test presses a key by writing 1.
uint8_t g_keys[INPUT_DRIVER_KEYS];
// Number of sticks attached; stick numbers from this value upward do not exist.
int g_joysticks = 0;
// Set to 0 to make stick reads fail while the stick is still counted.
int g_joystickAnswers = 1;
// Both axes run from 0 to 65535, so 32768 is the centre.
JoystickState g_stick = {32768, 32768, 0, 0};

int Open() { return 1; }
void Close() {}
int Count() { return g_joysticks; }
int Name(int n, char* out, int size) {
  if (n >= g_joysticks) return 0;
  std::snprintf(out, static_cast<size_t>(size), "Test Stick");
  return 1;
}
int Caps(int n, JoystickCaps* out) {
  *out = JoystickCaps{0, 65535, 0, 65535, 10};
  return n < g_joysticks;
}
int Keyboard(uint8_t keys[INPUT_DRIVER_KEYS]) {
  std::memcpy(keys, g_keys, INPUT_DRIVER_KEYS);
  return 1;
}
// The output is cleared before the checks. A failed read thus leaves both axes at 0, the far end
// and not the centre, so the return value has to be respected.
int Joystick(int n, JoystickState* out) {
  *out = JoystickState{};
  if (n >= g_joysticks || !g_joystickAnswers) return 0;
  *out = g_stick;
  return 1;
}
// The entries are positional and must follow the order of the members in InputDriver.
const InputDriver kDriver = {"test", Open, Close, Count, Name, Caps, Keyboard, Joystick};

class PadDevicesTest : public ::testing::Test {
 protected:
  // The driver reads file-level variables, so each test must put them back to rest. Time is manual
  // and moves only when a test advances it, which makes the repeat timing reproducible.
  void SetUp() override {
    std::memset(g_keys, 0, sizeof g_keys);
    g_joysticks = 0;
    g_joystickAnswers = 1;
    g_stick = JoystickState{32768, 32768, 0, 0};
    Clock_UseManual(5000);
    Input_Reset();
    InputDevices_UseDriver(&kDriver);
  }
  // Input is shut down while the fake driver is still installed, so the devices are closed through
  // the driver that opened them. The record is freed only if a test allocated one.
  void TearDown() override {
    Input_Shutdown();
    Input_Reset();
    InputDevices_UseDriver(nullptr);
    Clock_UseReal();
    if (g_Game != nullptr) Game_FreeRecord();
  }
  // The stick count has to be set before the devices are opened. Inside the fixture this name
  // hides the driver's Open, but kDriver already holds the file-level function.
  static void Open(int joysticks) {
    g_joysticks = joysticks;
    Input_OpenDevices();
    Input_RecognisePads();
  }
  // Gives the first slot in use of that kind, or -1 if there is none.
  static int Device(int kind) {
    for (int d = 0; d < INPUT_MAX_DEVICES; d++)
      if (g_InputDevices[d].inUse && g_InputDevices[d].kind == kind) return d;
    return -1;
  }
};

TEST_F(PadDevicesTest, FrontEndDirectionsRepeatAtOnceThenAfterThreeQuartersThenEveryTenth) {
  Open(0);
  Input_AssignDevice(0, Device(INPUT_KIND_KEYBOARD));
  Input_SetRepeatMask(0, PAD_DIRECTIONS);
  Input_SetRepeat(0.75f, 0.1f);
  // One update with the key up, so that the next one sees a fresh press.
  Input_Update();
  g_keys[KEY_DOWN] = 1;
  std::vector<int> pressesAt;
  for (int ms = 0; ms <= 1100; ms += 25) {
    Input_Update();
    if (g_Pads[0].pressed & PAD_DOWN) pressesAt.push_back(ms);
    // The clock moves after the update here, so the first press falls at 0 and ms is the time
    // since then.
    Clock_AdvanceMs(25);
  }
  // Within one 25 ms update of each due time (the interval is not exact in binary).
  const int due[] = {0, 750, 850, 950, 1050};
  // The sixth press would be due at 1150, after the loop has ended.
  ASSERT_EQ(pressesAt.size(), 5u);
  for (int i = 0; i < 5; i++) EXPECT_LE(std::abs(pressesAt[i] - due[i]), 25) << i;

  // Let go and press again: the delay starts over.
  g_keys[KEY_DOWN] = 0;
  // The release has to be seen by an update; without it the key would count as held throughout.
  Input_Update();
  g_keys[KEY_DOWN] = 1;
  pressesAt.clear();
  for (int ms = 0; ms <= 800; ms += 25) {
    Clock_AdvanceMs(ms == 0 ? 0 : 25);
    Input_Update();
    if (g_Pads[0].pressed & PAD_DOWN) pressesAt.push_back(ms);
  }
  // The loop ends at 800, before the press due at 850, so only the first and the delayed one are
  // counted.
  ASSERT_EQ(pressesAt.size(), 2u);
  EXPECT_EQ(pressesAt[0], 0);
  EXPECT_LE(std::abs(pressesAt[1] - 750), 25);
}

TEST_F(PadDevicesTest, InPlayHeldDirectionsArePressedEveryUpdate) {
  Open(0);
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  Input_AttachDevices();  // nobody human: pad 0 gets every device
  EXPECT_EQ(g_Pads[0].layout, LAYOUT_KEYBOARD);
  EXPECT_EQ(g_AtBat.hotKeyPad, 0);
  g_keys[KEY_LEFT] = 1;
  g_keys[KEY_KP_PERIOD] = 1;
  for (int i = 0; i < 5; i++) {
    Clock_AdvanceMs(33);
    Input_Update();
    EXPECT_EQ(g_Pads[0].pressed & PAD_DIRECTIONS, static_cast<uint32_t>(PAD_LEFT)) << i;
    // Directions report a press on each update, but a held button does so only once. A button that
    // repeated would act again on every update.
    EXPECT_EQ(g_Pads[0].pressed & PAD_BUTTON1, i == 0 ? static_cast<uint32_t>(PAD_BUTTON1) : 0u) << i;
    EXPECT_FLOAT_EQ(g_Pads[0].axisX, -1.0f);
  }
}

TEST_F(PadDevicesTest, AHumanOnAJoystickLeavesTheKeyboardOnPadTwoForThePauseKey) {
  Open(1);
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  TeamGame* home = &g_Game->teams[0];
  home->humanControl = 1;
  home->padIndex = 0;
  home->inputDevice = Device(INPUT_KIND_JOYSTICK);
  g_Game->teams[1].humanControl = 0;
  // Human control, pad and device are set before this call, and the sides are bound before the
  // devices are attached.
  Input_BindSides();
  Input_AttachDevices();
  EXPECT_EQ(g_Pads[0].side, 0);
  EXPECT_EQ(g_Pads[0].layout, LAYOUT_TEN_BUTTON);
  EXPECT_EQ(g_Pads[2].deviceFlags[Device(INPUT_KIND_KEYBOARD)], 1);
  EXPECT_EQ(g_Pads[2].side, -1);
  EXPECT_EQ(g_Pads[2].layout, LAYOUT_KEYBOARD);
  EXPECT_EQ(g_AtBat.hotKeyPad, 2);
  // The computer's side ends up with no pad.
  EXPECT_EQ(g_Game->teams[1].padIndex, -1);

  g_keys[KEY_ESCAPE] = 1;
  Clock_AdvanceMs(33);
  Input_Update();
  EXPECT_TRUE(g_Pads[2].pressed & PAD_PAUSE);
  // Escape reaches only the pad that owns the keyboard, and hotKeyPad tells the game where to look
  // for it.
  EXPECT_FALSE(g_Pads[0].held & PAD_PAUSE);
}

TEST_F(PadDevicesTest, AManageOnlyHumanHasTheComputerPlayForIt) {
  Open(0);
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  TeamGame* visitors = &g_Game->teams[1];
  visitors->humanControl = 1;
  visitors->manageOnly = 1;
  visitors->padIndex = 1;
  visitors->controlSettings[CTRL_DIFFICULTY] = 2;
  Input_BindSides();
  EXPECT_EQ(g_Game->humanSides, 1);
  EXPECT_EQ(g_Pads[1].side, 1);
  // The loop relies on the control settings between these two being consecutive. Difficulty lies
  // outside the forced group and keeps its 2.
  for (int c = CTRL_CPU_PITCHES; c <= CTRL_AUTO_RUNNING; c++) EXPECT_EQ(visitors->controlSettings[c], 1) << c;
  EXPECT_EQ(visitors->controlSettings[CTRL_DIFFICULTY], 2);
}

TEST_F(PadDevicesTest, AJoystickPulledOutMidRunReadsReleased) {
  Open(1);
  int joy = Device(INPUT_KIND_JOYSTICK);
  Input_AssignDevice(1, joy);
  g_stick = JoystickState{65535, 32768, 0x1u, 0};
  Clock_AdvanceMs(33);
  Input_Update();
  EXPECT_EQ(g_Pads[1].held, PAD_RIGHT | PAD_BUTTON1);
  // g_stick still says right and button 1, so a reader that ignored the failure would go on
  // reporting them.
  g_joystickAnswers = 0;
  for (int i = 0; i < 3; i++) {
    Clock_AdvanceMs(33);
    Input_Update();
    EXPECT_EQ(g_Pads[1].held, 0u) << i;
    EXPECT_EQ(g_Pads[1].pressed, 0u) << i;
  }
  // By the third update nothing has differed from the update before, so the release is no longer
  // reported as a change.
  EXPECT_EQ(g_Pads[1].changed, 0u);
}

}  // namespace
