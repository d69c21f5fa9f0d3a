/*
 * Tests how input devices are found, named, recognised and read, first with a fake driver that
 * answers from g_fake, then with the SDL driver fed by virtual joysticks and injected events. A
 * driver is installed first, Input_OpenDevices then fills the shared table g_InputDevices, and
 * Input_ReadDevice brings one record's held bits, new presses and axes up to date. Pad recognition
 * works on the filled table and picks layout and button map. Table and driver are process-wide, so
 * both fixtures clean up before and after a test.
 */
#include "platform/input_devices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/input_virtual.h"

namespace {

// A driver whose keys, joysticks and names the test sets.
struct FakeInput {
  uint8_t keys[INPUT_DRIVER_KEYS];
  // Returned as the answer of FakeKeyboard; 0 plays a machine without a keyboard.
  int keyboard;
  int joysticks;
  // Two slots more than INPUT_MAX_JOYSTICKS in each array. AddJoystick does not check the bound,
  // so a test must not add more than that.
  std::string names[INPUT_MAX_JOYSTICKS + 2];
  JoystickCaps caps[INPUT_MAX_JOYSTICKS + 2];
  JoystickState state[INPUT_MAX_JOYSTICKS + 2];
  // 0 plays a joystick that is still listed, with name and caps, but no longer gives a state.
  int answers[INPUT_MAX_JOYSTICKS + 2];
};
FakeInput g_fake;

// Guards the arrays: only joysticks that have been added may be asked about.
bool FakeSlot(int n) { return n >= 0 && n < g_fake.joysticks; }
int FakeOpen() { return 1; }
void FakeClose() {}
int FakeCount() { return g_fake.joysticks; }
// Cuts the name to size and always terminates it, as snprintf does for a size above 0.
int FakeName(int n, char* out, int size) {
  if (!FakeSlot(n)) return 0;
  std::snprintf(out, static_cast<size_t>(size), "%s", g_fake.names[n].c_str());
  return 1;
}
int FakeCaps(int n, JoystickCaps* out) {
  if (!FakeSlot(n)) return 0;
  *out = g_fake.caps[n];
  return 1;
}
int FakeKeyboard(uint8_t keys[INPUT_DRIVER_KEYS]) {
  std::memcpy(keys, g_fake.keys, INPUT_DRIVER_KEYS);
  return g_fake.keyboard;
}
// Clears the result before the check, so a failed read hands back a released state and not old
// data.
int FakeJoystick(int n, JoystickState* out) {
  *out = JoystickState{};
  if (!FakeSlot(n) || !g_fake.answers[n]) return 0;
  *out = g_fake.state[n];
  return 1;
}
// Filled by position, so the functions must stand in the order of InputDriver's members.
const InputDriver kFake = {"fake", FakeOpen, FakeClose, FakeCount, FakeName, FakeCaps, FakeKeyboard, FakeJoystick};

class InputDevicesTest : public ::testing::Test {
 protected:
  // Starts with a keyboard, no keys down and no joysticks; a test adds its joysticks before it
  // opens the devices.
  void SetUp() override {
    g_fake = FakeInput{};
    g_fake.keyboard = 1;
    InputDevices_UseDriver(&kFake);
    Input_ClearDevices();
  }
  // The devices are shut down while the fake driver is still installed; only then is it taken
  // away.
  void TearDown() override {
    Input_Shutdown();
    Input_ClearDevices();
    InputDevices_UseDriver(nullptr);
  }
  static void AddJoystick(const char* name, int buttons) {
    int n = g_fake.joysticks++;
    g_fake.names[n] = name;
    g_fake.caps[n] = JoystickCaps{0, 65535, 0, 65535, buttons};
    // The middle of 0 to 65535 has no whole number: 32768 gives 2 * 32768 / 65535 - 1, about
    // 0.00002. That is why centred axes are compared with a tolerance of 1e-4.
    g_fake.state[n] = JoystickState{32768, 32768, 0, 0};
    g_fake.answers[n] = 1;
  }
  // The record of the first device of a kind.
  static int Find(int kind) {
    for (int d = 0; d < INPUT_MAX_DEVICES; d++)
      if (g_InputDevices[d].inUse && g_InputDevices[d].kind == kind) return d;
    return -1;
  }
};

TEST_F(InputDevicesTest, KeyboardDirectionsGiveBitsAndAxes) {
  struct Case {
    // Up to two scan codes held together; -1 means no second key.
    int keys[2];
    uint32_t held;
    float x, y;
  };
  // Opposite keys keep both bits but cancel on the axis: left -1 plus right 1 gives 0. Up is
  // negative y, and a keypad corner such as 7 sets two directions at once.
  const Case cases[] = {
      {{KEY_LEFT, -1}, PAD_LEFT, -1, 0},
      {{KEY_RIGHT, -1}, PAD_RIGHT, 1, 0},
      {{KEY_LEFT, KEY_RIGHT}, PAD_LEFT | PAD_RIGHT, 0, 0},
      {{KEY_UP, KEY_KP_2}, PAD_UP | PAD_DOWN, 0, 0},
      {{KEY_KP_7, -1}, PAD_UP | PAD_LEFT, -1, -1},
      {{KEY_KP_3, -1}, PAD_DOWN | PAD_RIGHT, 1, 1},
  };
  Input_OpenDevices();
  int kb = Find(INPUT_KIND_KEYBOARD);
  ASSERT_GE(kb, 0);
  EXPECT_STREQ(g_InputDevices[kb].name, "PC Keyboard");
  for (const Case& c : cases) {
    // Releases the keys of the case before, which would otherwise add their bits.
    std::memset(g_fake.keys, 0, sizeof g_fake.keys);
    for (int k : c.keys)
      if (k >= 0) g_fake.keys[k] = 1;
    ASSERT_EQ(Input_ReadDevice(kb), 1);
    EXPECT_EQ(g_InputDevices[kb].held, c.held) << c.keys[0];
    EXPECT_EQ(g_InputDevices[kb].axisX, c.x) << c.keys[0];
    EXPECT_EQ(g_InputDevices[kb].axisY, c.y) << c.keys[0];
  }
}

TEST_F(InputDevicesTest, KeyMapsHaveTheirPairsAndTheInstalledOneCounts) {
  // The expected number of pairs in each map, without the closing entry whose scan code is -1.
  const int sizes[INPUT_KEYMAPS] = {28, 26, 45};
  for (int m = 0; m < INPUT_KEYMAPS; m++) {
    int n = 0;
    for (const KeyMapEntry* e = Input_KeyMap(m); e->scanCode != -1; e++) n++;
    EXPECT_EQ(n, sizes[m]) << "map " << m;
  }
  EXPECT_EQ(Input_KeyMap(3), nullptr);

  struct Case {
    int map, key;
    uint32_t bits;
  };
  // The same key is tried under several maps: Return is button 3 in the default map but button 2
  // in the other two, and F4 gives nothing at all in the default map.
  const Case cases[] = {
      {INPUT_KEYMAP_DEFAULT, KEY_RETURN, PAD_BUTTON3},
      {INPUT_KEYMAP_MENU, KEY_RETURN, PAD_BUTTON2},
      {INPUT_KEYMAP_PLAY, KEY_RETURN, PAD_BUTTON2},
      {INPUT_KEYMAP_DEFAULT, KEY_ESCAPE, PAD_PAUSE},
      {INPUT_KEYMAP_MENU, KEY_ESCAPE, PAD_PAUSE | PAD_BUTTON4},
      {INPUT_KEYMAP_PLAY, KEY_R, PAD_F9},
      {INPUT_KEYMAP_PLAY, KEY_F4, PAD_F4},
      {INPUT_KEYMAP_DEFAULT, KEY_F4, 0},
      {INPUT_KEYMAP_MENU, KEY_BACKSPACE, PAD_CHAT},
      {INPUT_KEYMAP_PLAY, KEY_COMMA, PAD_BUTTON5},
  };
  Input_OpenDevices();
  int kb = Find(INPUT_KIND_KEYBOARD);
  ASSERT_GE(kb, 0);
  for (const Case& c : cases) {
    // Changed with the keyboard already open; the next read must use the new map without opening
    // again.
    Input_SetKeyboardMap(c.map);
    std::memset(g_fake.keys, 0, sizeof g_fake.keys);
    g_fake.keys[c.key] = 1;
    Input_ReadDevice(kb);
    EXPECT_EQ(g_InputDevices[kb].held, c.bits) << "map " << c.map << " key " << c.key;
  }
}

TEST_F(InputDevicesTest, PadsAreRecognisedByExactNameAndButtonCount) {
  struct Case {
    const char* name;
    int buttons;
    int layout;
    int map;
  };
  // A special layout needs the exact name, case included, and the right button count: "Gravis
  // GrIP" with 8 buttons gets its own, with 6 it does not. The rest go by count alone, where 12
  // falls to the ten-button layout, 4 to the four-button one and 3 to the two-button one.
  const Case cases[] = {
      {"Microsoft SideWinder game pad", 3, LAYOUT_SIDEWINDER, JOYMAP_A},
      {"Gravis GrIP", 8, LAYOUT_GRIP, JOYMAP_B},
      {"Gravis GrIP", 6, LAYOUT_FOUR_BUTTON, JOYMAP_DEFAULT},
      {"gravis grip", 8, LAYOUT_FOUR_BUTTON, JOYMAP_DEFAULT},
      {"Logitech ThunderPad Digital", 8, LAYOUT_THUNDERPAD, JOYMAP_C},
      {"Gravis Xterminator", 11, LAYOUT_XTERMINATOR, JOYMAP_D},
      {"Some Stick", 12, LAYOUT_TEN_BUTTON, JOYMAP_DEFAULT},
      {"Some Stick", 4, LAYOUT_FOUR_BUTTON, JOYMAP_DEFAULT},
      {"Some Stick", 3, LAYOUT_TWO_BUTTON, JOYMAP_DEFAULT},
  };
  for (const Case& c : cases) {
    // An empty table puts the joystick in record 0 and the keyboard in record 1, which the checks
    // below rely on.
    Input_ClearDevices();
    ASSERT_EQ(Input_AddDevice(INPUT_KIND_JOYSTICK, 0, c.buttons, c.name), 1);
    ASSERT_EQ(Input_AddDevice(INPUT_KIND_KEYBOARD, 0, 0, "PC Keyboard"), 1);
    Input_RecognisePads();
    EXPECT_EQ(g_InputDevices[0].layout, c.layout) << c.name << " " << c.buttons;
    // Compares pointers: the record must refer to the shared map itself.
    EXPECT_EQ(g_InputDevices[0].buttonMap, Input_JoystickMap(c.map)) << c.name << " " << c.buttons;
    EXPECT_EQ(g_InputDevices[1].layout, LAYOUT_KEYBOARD);
  }
}

TEST_F(InputDevicesTest, XterminatorPausesWithButtonNineOrTenOrBoth) {
  AddJoystick("Gravis Xterminator", 11);
  Input_OpenDevices();
  // Run before the first read, because recognition gives the record the button map that the reads
  // translate with.
  Input_RecognisePads();
  int joy = Find(INPUT_KIND_JOYSTICK);
  ASSERT_GE(joy, 0);
  // Bits 8 and 9 are the ninth and tenth buttons. Both lead to the one pause bit, so pressing them
  // together gives the same result as either alone.
  for (uint32_t buttons : {1u << 8, 1u << 9, (1u << 8) | (1u << 9)}) {
    g_fake.state[0].buttons = buttons;
    Input_ReadDevice(joy);
    EXPECT_EQ(g_InputDevices[joy].held, static_cast<uint32_t>(PAD_PAUSE)) << buttons;
  }
  // The eleventh button takes the place of button 9, as the two before it are used for pause.
  g_fake.state[0].buttons = 1u << 10;
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, static_cast<uint32_t>(PAD_BUTTON9));
}

TEST_F(InputDevicesTest, LongNamesKeepSixtyThreeCharacters) {
  const std::string name(80, 'n');
  AddJoystick(name.c_str(), 4);
  Input_OpenDevices();
  int joy = Find(INPUT_KIND_JOYSTICK);
  ASSERT_GE(joy, 0);
  // 63 characters and the terminator; the rest of the 80 is dropped.
  EXPECT_EQ(std::string(g_InputDevices[joy].name), name.substr(0, 63));
  ASSERT_EQ(Input_AddDevice(INPUT_KIND_JOYSTICK, 3, 2, (name + "x").c_str()), 1);
  // The added device lands right after the joystick, so this holds only while the joystick is the
  // last record opened. A name given by hand is cut in the same way.
  EXPECT_EQ(std::strlen(g_InputDevices[joy + 1].name), 63u);
}

TEST_F(InputDevicesTest, StickBecomesAxesAndDirectionBits) {
  AddJoystick("Some Stick", 4);
  Input_OpenDevices();
  int joy = Find(INPUT_KIND_JOYSTICK);
  struct Case {
    int32_t x, y;
    float axisX, axisY;
    uint32_t held;
  };
  // An axis is 2 * value / 65535 - 1 for this range. 49151 gives 0.49999, just short of one half,
  // so no direction bit is set; values outside the range count as its ends, 70000 as 65535 and
  // -5000 as 0.
  const Case cases[] = {
      {0, 32768, -1.0f, 0.0f, PAD_LEFT},
      {65535, 0, 1.0f, -1.0f, PAD_RIGHT | PAD_UP},
      {49151, 49150, 0.49999f, 0.49996f, 0},           // half way is not yet a direction
      {70000, -5000, 1.0f, -1.0f, PAD_RIGHT | PAD_UP},  // clamped
  };
  for (const Case& c : cases) {
    g_fake.state[0] = JoystickState{c.x, c.y, 0, 0};
    Input_ReadDevice(joy);
    EXPECT_NEAR(g_InputDevices[joy].axisX, c.axisX, 1e-4) << c.x;
    EXPECT_NEAR(g_InputDevices[joy].axisY, c.axisY, 1e-4) << c.y;
    EXPECT_EQ(g_InputDevices[joy].held, c.held) << c.x << "," << c.y;
  }
}

TEST_F(InputDevicesTest, TheHatGivesTheDirectionsWithTheStickCentred) {
  AddJoystick("Hat Pad", 4);
  Input_OpenDevices();
  int joy = Find(INPUT_KIND_JOYSTICK);
  g_fake.state[0].hat = JOY_HAT_UP | JOY_HAT_LEFT;
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, PAD_UP | PAD_LEFT);
  EXPECT_NEAR(g_InputDevices[joy].axisX, 0.0f, 1e-4) << "the stick stays where it is";
  g_fake.state[0].hat = JOY_HAT_DOWN | JOY_HAT_RIGHT;
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, PAD_DOWN | PAD_RIGHT);
  // Neither direction was held in the read before, so both are new presses.
  EXPECT_EQ(g_InputDevices[joy].newPresses, PAD_DOWN | PAD_RIGHT);
}

TEST_F(InputDevicesTest, AnEmptyAxisRangeReadsCentred) {
  // With both ends equal, scaling would divide by zero; the answer is the centre instead. The next
  // line does the same for ends in the wrong order.
  EXPECT_EQ(Input_AxisFromRange(5, 7, 7), 0.0f);
  EXPECT_EQ(Input_AxisFromRange(5, 9, 2), 0.0f);
  AddJoystick("Flat Stick", 2);
  // Only the x range is empty. The y axis still works, and its 0 gives -1 and the up direction.
  g_fake.caps[0] = JoystickCaps{100, 100, 0, 65535, 2};
  g_fake.state[0] = JoystickState{100, 0, 1u, 0};
  Input_OpenDevices();
  int joy = Find(INPUT_KIND_JOYSTICK);
  Input_ReadDevice(joy);
  EXPECT_FALSE(std::isnan(g_InputDevices[joy].axisX));
  EXPECT_EQ(g_InputDevices[joy].axisX, 0.0f);
  EXPECT_EQ(g_InputDevices[joy].axisY, -1.0f);
  EXPECT_EQ(g_InputDevices[joy].held, PAD_UP | PAD_BUTTON1);
}

TEST_F(InputDevicesTest, AJoystickThatStopsAnsweringReadsReleasedWithItsStickKept) {
  AddJoystick("Some Stick", 4);
  Input_OpenDevices();
  int joy = Find(INPUT_KIND_JOYSTICK);
  g_fake.state[0] = JoystickState{0, 32768, 0x3u, 0};
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, PAD_LEFT | PAD_BUTTON1 | PAD_BUTTON2);
  g_fake.answers[0] = 0;
  Input_ReadDevice(joy);
  // Buttons and directions are let go, while the axis below keeps its last value. After such a
  // read axisX may be -1 without PAD_LEFT in held.
  EXPECT_EQ(g_InputDevices[joy].held, 0u);
  EXPECT_EQ(g_InputDevices[joy].newPresses, 0u);
  EXPECT_EQ(g_InputDevices[joy].axisX, -1.0f);
}

TEST_F(InputDevicesTest, SilentJoysticksAreSkippedAndUnnamedOnesNamed) {
  AddJoystick("Silent", 4);
  AddJoystick("", 4);
  g_fake.answers[0] = 0;
  Input_OpenDevices();
  int joy = Find(INPUT_KIND_JOYSTICK);
  ASSERT_GE(joy, 0);
  // The driver's own number for the joystick, which is not its place in the table: number 0 was
  // silent and got no record.
  EXPECT_EQ(g_InputDevices[joy].driverIndex, 1);
  EXPECT_STREQ(g_InputDevices[joy].name, "Name not found");
}

TEST_F(InputDevicesTest, MoreThanFiveDevicesAreIgnored) {
  for (int i = 0; i < INPUT_MAX_JOYSTICKS; i++) AddJoystick("Some Stick", 4);
  Input_OpenDevices();
  int inUse = 0;
  // Adds the flags up, which gives a count because inUse is 0 or 1.
  for (const InputDevice& d : g_InputDevices) inUse += d.inUse;
  EXPECT_EQ(inUse, 5);
  // With the table full, adding by hand must fail as well and return 0.
  EXPECT_EQ(Input_AddDevice(INPUT_KIND_JOYSTICK, 4, 4, "One Too Many"), 0);
}

TEST_F(InputDevicesTest, PreferredDevicesAreJoysticksThenTheKeyboard) {
  struct Case {
    int joysticks;
    int keyboard;
    // The count covers all devices found, so two joysticks and a keyboard make 3 although only two
    // can be preferred.
    int count, first, second;  // as record kinds: 1 keyboard, 2 joystick, 0 none
  };
  // Joysticks go first and the keyboard fills what is left. A lone keyboard is given as both first
  // and second.
  const Case cases[] = {
      {1, 1, 2, INPUT_KIND_JOYSTICK, INPUT_KIND_KEYBOARD},
      {0, 1, 1, INPUT_KIND_KEYBOARD, INPUT_KIND_KEYBOARD},
      {2, 1, 3, INPUT_KIND_JOYSTICK, INPUT_KIND_JOYSTICK},
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Input_Shutdown();
    Input_ClearDevices();
    // Starts the fake's list again from slot 0, so that the joysticks of earlier cases do not add
    // up.
    g_fake.joysticks = 0;
    for (int i = 0; i < c.joysticks; i++) AddJoystick("Some Stick", 4);
    g_fake.keyboard = c.keyboard;
    Input_OpenDevices();
    // Neither variable starts at a value the call is expected to give, so one left unwritten would
    // show.
    int first = 99, second = 99;
    EXPECT_EQ(SetPreferredInputDevices(&first, &second), c.count);
    EXPECT_EQ(first >= 0 ? g_InputDevices[first].kind : 0, c.first) << c.joysticks << c.keyboard;
    EXPECT_EQ(second >= 0 ? g_InputDevices[second].kind : 0, c.second) << c.joysticks << c.keyboard;
    if (c.count == 0) { EXPECT_EQ(first, -1); }
    // Both are joysticks, so the kinds alone would not show the same record being given twice.
    if (c.joysticks == 2) { EXPECT_NE(first, second); }
  }
}

// A record made by Input_AddDevice has no opened device behind it. Reading it returns 0 and leaves
// its fields alone, so values set by hand survive.
TEST_F(InputDevicesTest, HandFilledRecordsAreNotRead) {
  ASSERT_EQ(Input_AddDevice(INPUT_KIND_KEYBOARD, 0, 0, "PC Keyboard"), 1);
  g_InputDevices[0].held = PAD_UP;
  EXPECT_EQ(Input_ReadDevice(0), 0);
  EXPECT_EQ(g_InputDevices[0].held, static_cast<uint32_t>(PAD_UP));
}

TEST_F(InputDevicesTest, ShutdownTakesOpenedDevicesOutOfUse) {
  AddJoystick("Some Stick", 4);
  Input_OpenDevices();
  Input_Shutdown();
  for (const InputDevice& d : g_InputDevices) EXPECT_EQ(d.inUse, 0);
  EXPECT_EQ(UIL_KeyboardAcquired(), 0);
}

// The SDL driver: virtual joysticks and keys fed in as events.
class SdlInputTest : public ::testing::Test {
 protected:
  // Leftover events are cleared first, because this driver's keys come from them and an old key
  // would read as held.
  void SetUp() override {
    Events_Clear();
    InputDevices_UseDriver(InputDriver_Sdl());
    Input_ClearDevices();
  }
  void TearDown() override {
    // Takes out the pads a test left attached. A test that detaches one itself empties slots_, so
    // that it is not detached twice.
    for (int s : slots_) InputVirtual_Detach(s);
    Input_Shutdown();
    Input_ClearDevices();
    InputDevices_UseDriver(nullptr);
    Events_Clear();
  }
  // Remembers only slots that were really given; a negative result is handed on for the test to
  // check.
  int Attach(const char* name, int buttons) {
    int slot = InputVirtual_Attach(name, buttons);
    if (slot >= 0) slots_.push_back(slot);
    return slot;
  }
  static int FindJoystick() {
    for (int d = 0; d < INPUT_MAX_DEVICES; d++)
      if (g_InputDevices[d].inUse && g_InputDevices[d].kind == INPUT_KIND_JOYSTICK) return d;
    return -1;
  }
  std::vector<int> slots_;
};

TEST_F(SdlInputTest, AVirtualPadIsRecognisedReadAndReleasedWhenPulledOut) {
  int slot = Attach("Gravis GrIP", 6);
  ASSERT_GE(slot, 0);
  Input_OpenDevices();
  Input_RecognisePads();
  int joy = FindJoystick();
  ASSERT_GE(joy, 0);
  EXPECT_STREQ(g_InputDevices[joy].name, "Gravis GrIP");
  EXPECT_EQ(g_InputDevices[joy].buttonCount, 6);
  EXPECT_EQ(g_InputDevices[joy].layout, LAYOUT_FOUR_BUTTON);
  EXPECT_EQ(g_InputDevices[joy].buttonMap, Input_JoystickMap(JOYMAP_DEFAULT));

  // Both ends of the signed 16-bit range: fully right and fully up.
  InputVirtual_SetStick(slot, 32767, -32768);
  // Buttons are numbered from 0 here, so 5 is button 6.
  InputVirtual_SetButton(slot, 5, 1);
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, PAD_RIGHT | PAD_UP | PAD_BUTTON6);
  EXPECT_EQ(g_InputDevices[joy].newPresses, PAD_RIGHT | PAD_UP | PAD_BUTTON6);
  EXPECT_FLOAT_EQ(g_InputDevices[joy].axisX, 1.0f);

  InputVirtual_Detach(slot);
  slots_.clear();
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, 0u);
  // Read a second time, because a pad that is gone must stay released and not only on the read
  // that notices it.
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, 0u);
}

// A pad whose direction pad reports as a hat steers with it as with its
// stick; pulled out it reads released, plugged back in it works in its slot.
TEST_F(SdlInputTest, TheHatSteersAndAPadPluggedBackInWorksAgain) {
  int slot = Attach("Some Pad", 4);
  ASSERT_GE(slot, 0);
  Input_OpenDevices();
  int joy = FindJoystick();
  ASSERT_GE(joy, 0);
  struct Case {
    int up, right, down, left;
    uint32_t held;
  } const cases[] = {
      {1, 0, 0, 0, PAD_UP}, {0, 1, 1, 0, PAD_RIGHT | PAD_DOWN}, {0, 0, 0, 1, PAD_LEFT}, {0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    // Takes one flag for each direction, in the order up, right, down, left.
    InputVirtual_SetHat(slot, c.up, c.right, c.down, c.left);
    Input_ReadDevice(joy);
    EXPECT_EQ(g_InputDevices[joy].held, c.held) << c.up << c.right << c.down << c.left;
  }
  // The last case left the hat centred, so only the button shows.
  InputVirtual_SetButton(slot, 0, 1);
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, PAD_BUTTON1);

  InputVirtual_Detach(slot);
  slots_.clear();
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, 0u) << "pulled out: released";

  int again = Attach("Some Pad", 4);
  ASSERT_GE(again, 0);
  Input_ReadDevice(joy);  // the read that finds it again
  EXPECT_EQ(g_InputDevices[joy].held, 0u);
  InputVirtual_SetButton(again, 1, 1);
  InputVirtual_SetHat(again, 0, 0, 0, 1);
  Input_ReadDevice(joy);
  EXPECT_EQ(g_InputDevices[joy].held, PAD_BUTTON2 | PAD_LEFT) << "plugged back in: read in its old slot";
  // The devices were not opened again, so the pad must have come back into its old record.
  EXPECT_EQ(FindJoystick(), joy);
}

TEST_F(SdlInputTest, AVirtualPadWithALongNameKeepsSixtyThree) {
  const std::string name(80, 'q');
  ASSERT_GE(Attach(name.c_str(), 4), 0);
  Input_OpenDevices();
  int joy = FindJoystick();
  ASSERT_GE(joy, 0);
  EXPECT_EQ(std::string(g_InputDevices[joy].name), name.substr(0, 63));
}

TEST_F(SdlInputTest, KeysFedAsEventsReadAsHeldUntilReleasedOrTheFocusGoes) {
  Input_OpenDevices();
  int kb = -1;
  for (int d = 0; d < INPUT_MAX_DEVICES; d++)
    if (g_InputDevices[d].inUse && g_InputDevices[d].kind == INPUT_KIND_KEYBOARD) kb = d;
  ASSERT_GE(kb, 0);
  EventRecord e{};
  e.kind = EVENT_KEY_DOWN;
  e.scanCode = KEY_LEFT;
  Events_Inject(&e);
  e.scanCode = KEY_RIGHT;
  Events_Inject(&e);
  // The events are not polled first: injecting them is enough for the keys to read as held.
  Input_ReadDevice(kb);
  EXPECT_EQ(g_InputDevices[kb].held, PAD_LEFT | PAD_RIGHT);
  EXPECT_EQ(g_InputDevices[kb].axisX, 0.0f);
  // The record still carries KEY_RIGHT, so this releases the right key and leaves the left one
  // down.
  e.kind = EVENT_KEY_UP;
  Events_Inject(&e);
  Input_ReadDevice(kb);
  EXPECT_EQ(g_InputDevices[kb].held, static_cast<uint32_t>(PAD_LEFT));
  EventRecord away{};
  away.kind = EVENT_DEACTIVATE;
  Events_Inject(&away);
  Input_ReadDevice(kb);
  // No key-up was sent for the left key; losing the focus alone releases it.
  EXPECT_EQ(g_InputDevices[kb].held, 0u);
}

}  // namespace
