/*
 * Keeps the table of input devices and turns keys, sticks, hats and buttons into one common set of
 * held bits per device. Input_OpenDevices opens the driver and adds records for the keyboard and
 * the joysticks; Input_ReadDevice then refreshes one record and works out which bits are newly
 * pressed. A keyboard record names its key map by number, while a joystick record points at a
 * button table, which Input_RecognisePads may replace once the devices are open. The device table,
 * the axis ranges and the keyboard flags are shared by all these functions without locking.
 */
#include "platform/input_devices.h"

#include <SDL_scancode.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/drivers.h"

// Our key numbers are SDL's.
static_assert(int{KEY_1} == int{SDL_SCANCODE_1});
// KeysToBits uses these numbers as indices into the array of key states, so a number that drifts
// from SDL's stops the build instead of reading another key.
static_assert(int{KEY_2} == int{SDL_SCANCODE_2});
static_assert(int{KEY_3} == int{SDL_SCANCODE_3});
static_assert(int{KEY_4} == int{SDL_SCANCODE_4});
static_assert(int{KEY_5} == int{SDL_SCANCODE_5});
static_assert(int{KEY_B} == int{SDL_SCANCODE_B});
static_assert(int{KEY_BACKSPACE} == int{SDL_SCANCODE_BACKSPACE});
static_assert(int{KEY_COMMA} == int{SDL_SCANCODE_COMMA});
static_assert(int{KEY_DELETE} == int{SDL_SCANCODE_DELETE});
static_assert(int{KEY_DOWN} == int{SDL_SCANCODE_DOWN});
static_assert(int{KEY_END} == int{SDL_SCANCODE_END});
static_assert(int{KEY_ESCAPE} == int{SDL_SCANCODE_ESCAPE});
static_assert(int{KEY_F1} == int{SDL_SCANCODE_F1});
static_assert(int{KEY_F10} == int{SDL_SCANCODE_F10});
static_assert(int{KEY_F11} == int{SDL_SCANCODE_F11});
static_assert(int{KEY_F12} == int{SDL_SCANCODE_F12});
static_assert(int{KEY_F2} == int{SDL_SCANCODE_F2});
static_assert(int{KEY_F3} == int{SDL_SCANCODE_F3});
static_assert(int{KEY_F4} == int{SDL_SCANCODE_F4});
static_assert(int{KEY_F5} == int{SDL_SCANCODE_F5});
static_assert(int{KEY_F6} == int{SDL_SCANCODE_F6});
static_assert(int{KEY_F7} == int{SDL_SCANCODE_F7});
static_assert(int{KEY_F8} == int{SDL_SCANCODE_F8});
static_assert(int{KEY_F9} == int{SDL_SCANCODE_F9});
static_assert(int{KEY_HOME} == int{SDL_SCANCODE_HOME});
static_assert(int{KEY_INSERT} == int{SDL_SCANCODE_INSERT});
static_assert(int{KEY_KP_0} == int{SDL_SCANCODE_KP_0});
static_assert(int{KEY_KP_1} == int{SDL_SCANCODE_KP_1});
static_assert(int{KEY_KP_2} == int{SDL_SCANCODE_KP_2});
static_assert(int{KEY_KP_3} == int{SDL_SCANCODE_KP_3});
static_assert(int{KEY_KP_4} == int{SDL_SCANCODE_KP_4});
static_assert(int{KEY_KP_6} == int{SDL_SCANCODE_KP_6});
static_assert(int{KEY_KP_7} == int{SDL_SCANCODE_KP_7});
static_assert(int{KEY_KP_8} == int{SDL_SCANCODE_KP_8});
static_assert(int{KEY_KP_9} == int{SDL_SCANCODE_KP_9});
static_assert(int{KEY_KP_ENTER} == int{SDL_SCANCODE_KP_ENTER});
static_assert(int{KEY_KP_MINUS} == int{SDL_SCANCODE_KP_MINUS});
static_assert(int{KEY_KP_PERIOD} == int{SDL_SCANCODE_KP_PERIOD});
static_assert(int{KEY_KP_PLUS} == int{SDL_SCANCODE_KP_PLUS});
static_assert(int{KEY_LEFT} == int{SDL_SCANCODE_LEFT});
static_assert(int{KEY_PERIOD} == int{SDL_SCANCODE_PERIOD});
static_assert(int{KEY_R} == int{SDL_SCANCODE_R});
static_assert(int{KEY_RETURN} == int{SDL_SCANCODE_RETURN});
static_assert(int{KEY_RIGHT} == int{SDL_SCANCODE_RIGHT});
static_assert(int{KEY_S} == int{SDL_SCANCODE_S});
static_assert(int{KEY_UP} == int{SDL_SCANCODE_UP});

// A record's index is its device number. A record of zero bytes is a free one, so memset is enough
// to release it.
InputDevice g_InputDevices[INPUT_MAX_DEVICES];

namespace {

// One bit per direction: left 1, down 2, right 4, up 8. The keypad corners carry two, so KEY_KP_1
// is 0x3, down and left, and KEY_KP_9 is 0xC, up and right.
const KeyMapEntry kDirections[] = {
    {KEY_UP, 0x8},   {KEY_KP_8, 0x8}, {KEY_DOWN, 0x2},  {KEY_KP_2, 0x2},
    {KEY_LEFT, 0x1}, {KEY_KP_4, 0x1}, {KEY_RIGHT, 0x4}, {KEY_KP_6, 0x4},
    {KEY_KP_1, 0x3}, {KEY_KP_3, 0x6}, {KEY_KP_7, 0x9},  {KEY_KP_9, 0xC},
};
constexpr int kDirectionCount = sizeof kDirections / sizeof kDirections[0];

// Each map: the twelve directions, then its own keys.
const KeyMapEntry kDefaultKeys[] = {
    {KEY_KP_PERIOD, 0x10}, {KEY_KP_0, 0x20},     {KEY_KP_ENTER, 0x40},
    {KEY_RETURN, 0x40},    {KEY_KP_PLUS, 0x80},  {KEY_KP_MINUS, 0x100},
    {KEY_DELETE, 0x100000}, {KEY_1, 0x100000},   {KEY_END, 0x200000},
    {KEY_2, 0x200000},     {KEY_INSERT, 0x400000}, {KEY_3, 0x400000},
    {KEY_HOME, 0x800000},  {KEY_4, 0x800000},    {KEY_5, 0x1000000},
    {KEY_ESCAPE, 0x2000000},
};

// The same key may give other bits than in the default map: Return is 0x20 here and 0x40 there.
// Escape sets two bits at once, 0x2000000 and the 0x80 it shares with Delete.
const KeyMapEntry kMenuKeys[] = {
    {KEY_S, 0x10},          {KEY_KP_0, 0x20},      {KEY_KP_ENTER, 0x20},
    {KEY_RETURN, 0x20},     {KEY_DELETE, 0x80},    {KEY_KP_PERIOD, 0x80},
    {KEY_ESCAPE, 0x2000080}, {KEY_KP_MINUS, 0x100}, {KEY_KP_PLUS, 0x200},
    {KEY_INSERT, 0x400000}, {KEY_3, 0x400000},     {KEY_F6, 0x8000},
    {KEY_F12, 0x80000},     {KEY_BACKSPACE, 0x8000000},
};

// Several keys may share a bit: comma, Delete and 1 all give 0x100000, which stays held until the
// last of them is released.
const KeyMapEntry kPlayKeys[] = {
    {KEY_KP_PERIOD, 0x10},  {KEY_KP_ENTER, 0x20},  {KEY_RETURN, 0x20},
    {KEY_KP_0, 0x40},       {KEY_KP_PLUS, 0x80},   {KEY_KP_MINUS, 0x100},
    {KEY_B, 0x200},         {KEY_COMMA, 0x100000}, {KEY_DELETE, 0x100000},
    {KEY_1, 0x100000},      {KEY_PERIOD, 0x200000}, {KEY_END, 0x200000},
    {KEY_2, 0x200000},      {KEY_INSERT, 0x400000}, {KEY_3, 0x400000},
    {KEY_HOME, 0x800000},   {KEY_4, 0x800000},     {KEY_5, 0x1000000},
    {KEY_ESCAPE, 0x2000000}, {KEY_F1, 0x400},      {KEY_F2, 0x800},
    {KEY_F3, 0x1000},       {KEY_F4, 0x2000},      {KEY_F5, 0x4000},
    {KEY_F6, 0x8000},       {KEY_F7, 0x10000000},  {KEY_F8, 0x20000000},
    {KEY_F9, 0x10000},      {KEY_R, 0x10000},      {KEY_F10, 0x20000},
    {KEY_F11, 0x40000},     {KEY_F12, 0x80000},    {KEY_BACKSPACE, 0x8000000},
};

// The full maps, directions first, each ended by -1, built once.
KeyMapEntry s_maps[INPUT_KEYMAPS][kDirectionCount + 40];
int s_mapsBuilt = 0;

// The own keys may number at most 39: with the 12 directions and the end mark they fill the 52
// entries of a row. The play map, the longest, has 33.
template <int N>
void BuildMap(KeyMapEntry* out, const KeyMapEntry (&own)[N]) {
  int n = 0;
  for (const KeyMapEntry& e : kDirections) out[n++] = e;
  for (const KeyMapEntry& e : own) out[n++] = e;
  // KeysToBits has no count to go by and stops at this entry.
  out[n] = KeyMapEntry{-1, 0};
}

void BuildMaps() {
  if (s_mapsBuilt) return;
  BuildMap(s_maps[INPUT_KEYMAP_DEFAULT], kDefaultKeys);
  BuildMap(s_maps[INPUT_KEYMAP_MENU], kMenuKeys);
  BuildMap(s_maps[INPUT_KEYMAP_PLAY], kPlayKeys);
  s_mapsBuilt = 1;
}

// In these tables entry k holds the bits of button k. Two buttons may share a bit, as buttons 8
// and 9 do in kJoyD.
const uint32_t kJoyDefault[] = {0x10, 0x20, 0x40, 0x80, 0x100000, 0x200000, 0x400000, 0x800000, 0x1000000, 0x2000000};
const uint32_t kJoyA[] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x100000, 0x200000, 0x2000000, 0x1000000};
const uint32_t kJoyB[] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x100000, 0x200000};
const uint32_t kJoyC[] = {0x10, 0x20, 0x40, 0x80, 0x100000, 0x200000, 0x1000000, 0x2000000};
const uint32_t kJoyD[] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x100000, 0x200000, 0x2000000, 0x2000000, 0x1000000};

// A device record holds only the bare table pointer, so the length is kept here for ButtonMapSize
// to find.
struct JoyMap {
  const uint32_t* entries;
  int size;
};
// Indexed by the JOYMAP numbers. Each size is written by hand and must match its table, because it
// is the bound UIL_ReadPCJoystick relies on.
const JoyMap kJoyMaps[JOYMAPS] = {
    {kJoyDefault, 10}, {kJoyA, 10}, {kJoyB, 8}, {kJoyC, 8}, {kJoyD, 11},
};

// The known pads, compared in this order; buttons 0 means any count.
struct KnownPad {
  const char* name;
  int buttons;
  int layout;
  int map;
};
const KnownPad kKnownPads[] = {
    {"Microsoft SideWinder game pad", 0, LAYOUT_SIDEWINDER, JOYMAP_A},
    {"Gravis GrIP", 8, LAYOUT_GRIP, JOYMAP_B},
    {"Logitech ThunderPad Digital", 8, LAYOUT_THUNDERPAD, JOYMAP_C},
    {"Gravis Xterminator", 11, LAYOUT_XTERMINATOR, JOYMAP_D},
};

// Null means the input driver of Drivers_Get. Driver() looks this up on each call, so a change
// counts from the next call on.
const InputDriver* s_driver = nullptr;
int s_keyboardOpen = 0;
int s_keyboardAcquired = 0;
// Indexed by the driver's joystick number, not by the device number.
JoystickCaps s_caps[INPUT_MAX_JOYSTICKS];

const InputDriver* Driver() { return s_driver != nullptr ? s_driver : Drivers_Get()->input; }

bool ValidDevice(int device) { return device >= 0 && device < INPUT_MAX_DEVICES; }

// The record index a new device lands in, or -1 when all are in use.
int AddRecord(int type, int driverIndex, int buttonCount, const char* name) {
  // Takes the lowest free record and wipes it first, so nothing of an earlier device remains. The
  // opened flag stays 0 until the opener sets it, and Input_ReadDevice refuses the record until
  // then.
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
    InputDevice* dev = &g_InputDevices[d];
    if (dev->inUse) continue;
    std::memset(dev, 0, sizeof *dev);
    dev->inUse = 1;
    dev->kind = type;
    dev->driverIndex = driverIndex;
    dev->buttonCount = buttonCount;
    // The precision cuts a long name to fit with its terminating zero; a null name becomes an
    // empty one.
    std::snprintf(dev->name, sizeof dev->name, "%.*s", static_cast<int>(sizeof dev->name - 1),
                  name != nullptr ? name : "");
    dev->keyMap = INPUT_KEYMAP_DEFAULT;
    if (type == INPUT_KIND_JOYSTICK) dev->buttonMap = kJoyDefault;
    return d;
  }
  return -1;
}

// Held bits of every map pair whose key is down.
uint32_t KeysToBits(const uint8_t* keys, int map) {
  const KeyMapEntry* entries = Input_KeyMap(map);
  // An unknown map number falls back to the default map, so the loop below has entries to walk.
  if (entries == nullptr) entries = Input_KeyMap(INPUT_KEYMAP_DEFAULT);
  uint32_t held = 0;
  for (const KeyMapEntry* e = entries; e->scanCode != -1; e++)
    if (e->scanCode >= 0 && e->scanCode < INPUT_DRIVER_KEYS && keys[e->scanCode]) held |= e->bits;
  return held;
}

// The size of the map a record uses, however it was installed.
int ButtonMapSize(const uint32_t* map) {
  // Tables are told apart by address, not by contents. A null pointer or a table outside kJoyMaps
  // gives 0, and then no button of that device has any effect.
  for (const JoyMap& m : kJoyMaps)
    if (m.entries == map) return m.size;
  return 0;
}

}  // namespace

const KeyMapEntry* Input_KeyMap(int map) {
  if (map < 0 || map >= INPUT_KEYMAPS) return nullptr;
  // The maps are put together on the first request; later calls return the same arrays.
  BuildMaps();
  return s_maps[map];
}

const uint32_t* Input_JoystickMap(int map) { return map >= 0 && map < JOYMAPS ? kJoyMaps[map].entries : nullptr; }

int Input_JoystickMapSize(int map) { return map >= 0 && map < JOYMAPS ? kJoyMaps[map].size : 0; }

// Only the pointer changes: the old driver is not closed and the new one is not opened.
void InputDevices_UseDriver(const InputDriver* driver) { s_driver = driver; }

// Forgets the devices without closing the driver, which Input_Shutdown does.
void Input_ClearDevices() {
  std::memset(g_InputDevices, 0, sizeof g_InputDevices);
  std::memset(s_caps, 0, sizeof s_caps);
  s_keyboardOpen = 0;
  s_keyboardAcquired = 0;
}

// The keyboard comes before the joysticks and so gets the lower record. Records are added to
// whatever the table already holds, so it should be empty beforehand.
InputDevice* Input_OpenDevices() {
  Driver()->Open();
  UIL_OpenPCKeyboard();
  UIL_OpenPCJoysticks();
  return g_InputDevices;
}

int Input_AddDevice(int type, int driverIndex, int buttonCount, const char* name) {
  return AddRecord(type, driverIndex, buttonCount, name) >= 0 ? 1 : 0;
}

int UIL_OpenPCKeyboard() {
  uint8_t keys[INPUT_DRIVER_KEYS];
  // This read only asks whether a keyboard answers; the key states are dropped.
  if (!Driver()->ReadKeyboard(keys)) return 0;  // no keyboard: not added
  int d = AddRecord(INPUT_KIND_KEYBOARD, 0, 0, "PC Keyboard");
  if (d < 0) return 0;
  g_InputDevices[d].opened = 1;
  s_keyboardOpen = 1;
  s_keyboardAcquired = 1;
  return 1;
}

// Returns how many joysticks were added, which may be fewer than the driver counts.
int UIL_OpenPCJoysticks() {
  int count = Driver()->JoystickCount();
  if (count > INPUT_MAX_JOYSTICKS) count = INPUT_MAX_JOYSTICKS;
  int opened = 0;
  for (int n = 0; n < count; n++) {
    JoystickState state;
    if (!Driver()->ReadJoystick(n, &state)) continue;  // not answering: skipped
    // The ranges must be fetched before the record is made, which takes its button count from
    // them.
    Driver()->GetJoystickCaps(n, &s_caps[n]);
    char name[256];
    if (!Driver()->JoystickName(n, name, sizeof name) || name[0] == '\0')
      std::snprintf(name, sizeof name, "%s", "Name not found");
    // The record keeps the driver's number n, which often differs from the device number d: with
    // the keyboard in record 0, joystick 0 becomes device 1. A skipped joystick leaves a gap in n
    // but none in the records.
    int d = AddRecord(INPUT_KIND_JOYSTICK, n, s_caps[n].buttonCount, name);
    if (d < 0) break;  // more than five devices: the rest are ignored
    g_InputDevices[d].opened = 1;
    opened++;
  }
  return opened;
}

// A keyboard that is not open stays unacquired.
void UIL_AcquirePCKeyboard() { s_keyboardAcquired = s_keyboardOpen; }

int UIL_KeyboardAcquired() { return s_keyboardAcquired; }

void UIL_ClosePCKeyboard() {
  s_keyboardAcquired = 0;
  s_keyboardOpen = 0;
}

void UIL_ReadPCKeyboard(int device) {
  if (!ValidDevice(device)) return;
  InputDevice* dev = &g_InputDevices[device];
  uint8_t keys[INPUT_DRIVER_KEYS];
  // Cleared first, so when no key state can be had all keys count as released.
  dev->held = 0;
  if (s_keyboardOpen && !s_keyboardAcquired) {
    // Lost: acquired again for the next read, nothing this one.
    UIL_AcquirePCKeyboard();
  } else if (Driver()->ReadKeyboard(keys)) {
    dev->held = KeysToBits(keys, dev->keyMap);
  }
  // Opposite keys cancel on the axis: left and right together give -1 + 1 = 0, though both bits
  // stay held. Up is the negative direction.
  dev->axisX = ((dev->held & PAD_LEFT) ? -1.0f : 0.0f) + ((dev->held & PAD_RIGHT) ? 1.0f : 0.0f);
  dev->axisY = ((dev->held & PAD_UP) ? -1.0f : 0.0f) + ((dev->held & PAD_DOWN) ? 1.0f : 0.0f);
}

// Maps min..max onto -1..1 and clamps what lies outside. In a range of 0 to 200, position 150
// gives 2 * 150 / 200 - 1 = 0.5.
float Input_AxisFromRange(int32_t position, int32_t min, int32_t max) {
  // An empty range, such as one still all zero, reads as a centred stick and avoids a division by
  // zero.
  if (max <= min) return 0.0f;
  // Worked in double because max - min may overflow 32 bits.
  double v = 2.0 * (static_cast<double>(position) - min) / (static_cast<double>(max) - min) - 1.0;
  if (v < -1.0) v = -1.0;
  if (v > 1.0) v = 1.0;
  return static_cast<float>(v);
}

void UIL_ReadPCJoystick(int device) {
  if (!ValidDevice(device)) return;
  InputDevice* dev = &g_InputDevices[device];
  int n = dev->driverIndex;
  JoystickState state;
  // The index is checked before the read since it also selects the entry of s_caps below.
  if (n < 0 || n >= INPUT_MAX_JOYSTICKS || !Driver()->ReadJoystick(n, &state)) {
    dev->held = 0;  // pulled out or not answering: released, stick where it was
    return;
  }
  const JoystickCaps& caps = s_caps[n];
  dev->axisX = Input_AxisFromRange(state.x, caps.xMin, caps.xMax);
  dev->axisY = Input_AxisFromRange(state.y, caps.yMin, caps.yMax);
  uint32_t held = 0;
  // The stick counts as a direction only beyond half way. In a range of 0 to 200, position 150 is
  // exactly 0.5 and gives nothing, while 151 gives right. The hat is added to the same bits, so
  // either can hold a direction.
  if (dev->axisX < -0.5f) held |= PAD_LEFT;
  if (dev->axisX > 0.5f) held |= PAD_RIGHT;
  if (dev->axisY < -0.5f) held |= PAD_UP;
  if (dev->axisY > 0.5f) held |= PAD_DOWN;
  if (state.hat & JOY_HAT_LEFT) held |= PAD_LEFT;
  if (state.hat & JOY_HAT_RIGHT) held |= PAD_RIGHT;
  if (state.hat & JOY_HAT_UP) held |= PAD_UP;
  if (state.hat & JOY_HAT_DOWN) held |= PAD_DOWN;
  int mapSize = ButtonMapSize(dev->buttonMap);
  // Stops at 32 because shifting a 32-bit 1 by 32 or more is undefined.
  for (int k = 0; k < dev->buttonCount && k < 32; k++) {
    // A pad with more buttons than its map has entries: the extra buttons
    // give nothing rather than reading past the map.
    if (k < mapSize && (state.buttons & (1u << k))) held |= dev->buttonMap[k];
  }
  dev->held = held;
}

// Returns 1 for an open device, even when it did not answer and all its bits were released. On 0
// the record is left unchanged, newPresses included.
int Input_ReadDevice(int device) {
  if (!ValidDevice(device)) return 0;
  InputDevice* dev = &g_InputDevices[device];
  if (!dev->inUse || !dev->opened) return 0;
  // Taken before the read, which overwrites held.
  uint32_t previous = dev->held;
  if (dev->kind == INPUT_KIND_KEYBOARD)
    UIL_ReadPCKeyboard(device);
  else
    UIL_ReadPCJoystick(device);
  // Bits that went from up to down: previous 0x30 and held 0x50 give 0x40. A press shows in one
  // read only, so reading a device twice per frame would lose it for whoever looks after the
  // second read.
  dev->newPresses = dev->held & ~previous;
  return 1;
}

// Picks each record's layout and, for a known pad, its button table. It works from the name and
// button count, so it has to run after the devices are added.
void Input_RecognisePads() {
  for (InputDevice& dev : g_InputDevices) {
    if (!dev.inUse) continue;
    if (dev.kind == INPUT_KIND_KEYBOARD) {
      dev.layout = LAYOUT_KEYBOARD;
      continue;
    }
    bool known = false;
    for (const KnownPad& pad : kKnownPads) {
      if (std::strcmp(dev.name, pad.name) != 0) continue;
      // A known name with another button count does not match: a "Gravis GrIP" with 10 buttons
      // gets LAYOUT_TEN_BUTTON and keeps the table it had.
      if (pad.buttons != 0 && dev.buttonCount != pad.buttons) continue;
      dev.layout = pad.layout;
      dev.buttonMap = kJoyMaps[pad.map].entries;
      known = true;
      break;
    }
    if (known) continue;
    // The larger count is tested first, since ten buttons also pass the test for four.
    if (dev.buttonCount >= 10)
      dev.layout = LAYOUT_TEN_BUTTON;
    else if (dev.buttonCount >= 4)
      dev.layout = LAYOUT_FOUR_BUTTON;
    else
      dev.layout = LAYOUT_TWO_BUTTON;
  }
}

// Changes the first keyboard record only. The bits held now stay as they are until the next read,
// which uses the new map.
void Input_SetKeyboardMap(int map) {
  if (map < 0 || map >= INPUT_KEYMAPS) return;
  for (InputDevice& dev : g_InputDevices) {
    if (dev.inUse && dev.kind == INPUT_KIND_KEYBOARD) {
      dev.keyMap = map;
      return;
    }
  }
}

namespace {
// The first record of the kind in use and not yet chosen, else -1.
int FirstUnchosen(int kind, const int* chosen, int chosenCount) {
  // With chosenCount 0 nothing is taken and the first record of the kind wins.
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
    if (!g_InputDevices[d].inUse || g_InputDevices[d].kind != kind) continue;
    bool taken = false;
    for (int c = 0; c < chosenCount; c++) taken = taken || chosen[c] == d;
    if (!taken) return d;
  }
  return -1;
}
}  // namespace

// Prefers joysticks, then the keyboard, and returns how many records are in use. With the keyboard
// as device 0 and one joystick as device 1, first is 1 and second is 0. Either pointer may be
// null.
int SetPreferredInputDevices(int* first, int* second) {
  int inUse = 0;
  for (const InputDevice& dev : g_InputDevices) inUse += dev.inUse ? 1 : 0;
  int chosen[2] = {-1, -1};
  for (int c = 0; c < 2; c++) {
    int d = FirstUnchosen(INPUT_KIND_JOYSTICK, chosen, c);
    if (d < 0) d = FirstUnchosen(INPUT_KIND_KEYBOARD, chosen, c);
    // With a single device both players get it; with none both get -1.
    if (d < 0) d = c > 0 ? chosen[c - 1] : -1;
    chosen[c] = d;
  }
  if (first != nullptr) *first = chosen[0];
  if (second != nullptr) *second = chosen[1];
  return inUse;
}

// Wipes the opened records, then closes the driver. A record that was added but never opened stays
// in the table; Input_ClearDevices removes those too.
void Input_Shutdown() {
  for (InputDevice& dev : g_InputDevices) {
    if (!dev.inUse || !dev.opened) continue;
    if (dev.kind == INPUT_KIND_KEYBOARD) UIL_ClosePCKeyboard();
    std::memset(&dev, 0, sizeof dev);
  }
  Driver()->Close();
  std::memset(s_caps, 0, sizeof s_caps);
}
