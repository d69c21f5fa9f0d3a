// The input devices: the keyboard and up to four joysticks or game pads as
// one table of five InputDevice records, each holding its device's state as
// PadButton bits plus two axes. A key map turns the keyboard's scan codes
// into bits, a button map a joystick's buttons; four known game pads are
// recognised by name and get a map and a button layout of their own.
//
// The devices are opened once at start-up (Input_OpenDevices) and closed at
// shut-down (Input_Shutdown); a joystick pulled out in between reads as
// released. Only records the layer opened itself are read from the driver:
// a record filled in by hand (the tests) keeps the bits it was given. The
// game reads none of this directly: the virtual pads (core/input.h) merge
// the records bound to them.
#pragma once
#include <cstdint>

#include "platform/input_driver.h"

enum {
  INPUT_MAX_DEVICES = 5,
  INPUT_MAX_JOYSTICKS = 4,
  INPUT_DEVICE_NAME_CHARS = 64,
};

// The bits of the device and pad masks.
enum PadButton : uint32_t {
  PAD_LEFT = 0x1,
  PAD_DOWN = 0x2,
  PAD_RIGHT = 0x4,
  PAD_UP = 0x8,
  PAD_DIRECTIONS = 0xF,
  PAD_BUTTON1 = 0x10,
  PAD_BUTTON2 = 0x20,
  PAD_BUTTON3 = 0x40,
  PAD_BUTTON4 = 0x80,
  PAD_EXTRA1 = 0x100,
  PAD_EXTRA2 = 0x200,
  PAD_F1 = 0x400,
  PAD_F2 = 0x800,
  PAD_F3 = 0x1000,
  PAD_F4 = 0x2000,
  PAD_F5 = 0x4000,
  PAD_F6 = 0x8000,
  PAD_F9 = 0x10000,  // also the R key
  PAD_F10 = 0x20000,
  PAD_F11 = 0x40000,
  PAD_F12 = 0x80000,
  PAD_BUTTON5 = 0x100000,
  PAD_BUTTON6 = 0x200000,
  PAD_BUTTON7 = 0x400000,
  PAD_BUTTON8 = 0x800000,
  PAD_BUTTON9 = 0x1000000,
  PAD_PAUSE = 0x2000000,  // button 10 (Esc on the keyboard)
  PAD_CHAT = 0x8000000,   // Backspace
  PAD_F7 = 0x10000000,
  PAD_F8 = 0x20000000,
  PAD_SKIP_BUTTONS = 0x20000F0,  // buttons 1-4 and pause skip the flow's waits
  PAD_NET_LOCAL_DEFAULT = 0x180F8000,  // bits a network game keeps local during play
  PAD_ALL_BITS = 0xFFFFFFFF,
};

// The kind of a device, and the index of every per-layout table.
enum ButtonLayout {
  LAYOUT_TWO_BUTTON = 0,
  LAYOUT_FOUR_BUTTON = 1,
  LAYOUT_TEN_BUTTON = 2,
  LAYOUT_KEYBOARD = 3,
  LAYOUT_SIDEWINDER = 4,
  LAYOUT_GRIP = 5,
  LAYOUT_THUNDERPAD = 6,
  LAYOUT_XTERMINATOR = 7,
  LAYOUT_COUNT = 8,
};

enum { INPUT_KIND_NONE = 0, INPUT_KIND_KEYBOARD = 1, INPUT_KIND_JOYSTICK = 2 };
enum { INPUT_KEYMAP_DEFAULT = 0, INPUT_KEYMAP_MENU = 1, INPUT_KEYMAP_PLAY = 2, INPUT_KEYMAPS = 3 };

// The scan codes of the keys the maps name: a key's place on the keyboard,
// numbered as the window's key events number them (EventRecord.scanCode).
enum KeyScanCode {
  KEY_B = 5, KEY_R = 21, KEY_S = 22,
  KEY_1 = 30, KEY_2 = 31, KEY_3 = 32, KEY_4 = 33, KEY_5 = 34,
  KEY_RETURN = 40, KEY_ESCAPE = 41, KEY_BACKSPACE = 42, KEY_COMMA = 54, KEY_PERIOD = 55,
  KEY_F1 = 58, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12,
  KEY_INSERT = 73, KEY_HOME = 74, KEY_DELETE = 76, KEY_END = 77,
  KEY_RIGHT = 79, KEY_LEFT = 80, KEY_DOWN = 81, KEY_UP = 82,
  KEY_KP_MINUS = 86, KEY_KP_PLUS = 87, KEY_KP_ENTER = 88,
  KEY_KP_1 = 89, KEY_KP_2, KEY_KP_3, KEY_KP_4, KEY_KP_5, KEY_KP_6, KEY_KP_7, KEY_KP_8, KEY_KP_9, KEY_KP_0,
  KEY_KP_PERIOD = 99,
};

// One {scan code, bits} pair of a key map; a map ends at scan code -1.
struct KeyMapEntry {
  int32_t scanCode;  // the key's place on the keyboard (SDL's numbering)
  uint32_t bits;
};

// One input device: the keyboard or a joystick, as PadButton bits and two axes.
struct InputDevice {
  int32_t inUse;
  int32_t taken;        // 1 while some pad uses the device
  int32_t kind;         // INPUT_KIND_*
  int32_t driverIndex;  // joystick number; 0 for the keyboard
  int32_t buttonCount;
  char name[INPUT_DEVICE_NAME_CHARS];  // cut to 63 characters
  int32_t keyMap;       // INPUT_KEYMAP_* installed in the keyboard
  const uint32_t* buttonMap;  // a joystick's: one entry per button
  float axisX;          // -1 .. 1, grows to the right
  float axisY;          // -1 .. 1, grows downwards
  uint32_t held;
  uint32_t newPresses;  // held now and not at the previous read
  int32_t layout;       // ButtonLayout
  int32_t opened;       // 1 when opened by this layer and read from its driver
};

extern InputDevice g_InputDevices[INPUT_MAX_DEVICES];

// The three key maps (INPUT_KEYMAP_*), each ended by scan code -1; null for
// another number.
const KeyMapEntry* Input_KeyMap(int map);
// The joystick button maps: the default one (10 entries) and those of the
// four known pads, A (10), B (8), C (8) and D (11).
enum { JOYMAP_DEFAULT = 0, JOYMAP_A, JOYMAP_B, JOYMAP_C, JOYMAP_D, JOYMAPS };
const uint32_t* Input_JoystickMap(int map);
int Input_JoystickMapSize(int map);

// The driver the devices are opened on: null (the start value) means the
// chosen set's (platform/drivers.h). Tests give their own.
void InputDevices_UseDriver(const InputDriver* driver);

// Every record cleared (nothing in use) and the keyboard not acquired.
void Input_ClearDevices();
// Opens the keyboard, then the joysticks: the device table.
InputDevice* Input_OpenDevices();
// Takes the first record not in use (type, index, buttons, name cut to 63
// characters, default map of the type): 1, or 0 when all five are in use.
int Input_AddDevice(int type, int driverIndex, int buttonCount, const char* name);
// Gives every record in use its layout and, for known pads, its button map.
void Input_RecognisePads();
// Installs a key map (INPUT_KEYMAP_*) in the first keyboard record in use.
void Input_SetKeyboardMap(int map);
// Chooses two devices for two players (a joystick first, else the keyboard;
// a missing second choice repeats the first, -1 when there is none); the
// number of records in use. Either out pointer may be null.
int SetPreferredInputDevices(int* first, int* second);
// Closes the devices this layer opened and takes their records out of use.
void Input_Shutdown();

int UIL_OpenPCKeyboard();
int UIL_OpenPCJoysticks();
// Called on every activation of the main window.
void UIL_AcquirePCKeyboard();
int UIL_KeyboardAcquired();
void UIL_ClosePCKeyboard();
// Refresh one record's held bits and axes from the driver.
void UIL_ReadPCKeyboard(int device);
void UIL_ReadPCJoystick(int device);
// Refreshes a record the layer opened (held, new presses, axes): 1, or 0
// (the record untouched) for one it did not open.
int Input_ReadDevice(int device);

// A joystick axis position in -1..1 from its range; a range that is empty
// or backwards (min >= max) reads as centred.
float Input_AxisFromRange(int32_t position, int32_t min, int32_t max);
