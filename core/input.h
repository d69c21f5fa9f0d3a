// Virtual pads and input devices. The game never reads a device: it reads one
// of four VirtualPad records, each merging the input devices bound to it into
// one set of PadButton masks per update (newly pressed, changed, held) plus
// the strongest stick position. A pad can count chosen bits as pressed on
// every update while held (continuous mask), repeat chosen bits after a delay
// while they stay held (repeat mask) and name bits that a network game keeps
// to this machine (local mask).
//
// Until the device layer reads the keyboard and joysticks, no device record
// is in use and the pads are fed by a scripted source, so that the tests and
// the headless runner can press buttons:
//   Input_ScriptPress(pad, mask)  queues one press: the next Input_Update
//       holds the bits for that one update (pressed and changed show them),
//       the update after releases them (changed shows them again). Queued
//       presses follow each other with one release update in between.
//   Input_ScriptHold(pad, mask)   keeps the bits held on every update until
//       changed (0 releases), for sticks and buttons that stay down.
//   Input_ScriptReset()           drops every queued press and held bit.
#pragma once
#include <cstdint>

enum {
  INPUT_PADS = 4,
  INPUT_MAX_DEVICES = 5,
  INPUT_DEVICE_NAME_CHARS = 64,
  INPUT_SCRIPT_QUEUE = 32,  // queued presses per pad; more are dropped
};

// The bits of the pad masks.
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
  PAD_F9 = 0x10000,
  PAD_F10 = 0x20000,
  PAD_F11 = 0x40000,
  PAD_F12 = 0x80000,
  PAD_BUTTON5 = 0x100000,
  PAD_BUTTON6 = 0x200000,
  PAD_BUTTON7 = 0x400000,
  PAD_BUTTON8 = 0x800000,
  PAD_BUTTON9 = 0x1000000,
  PAD_PAUSE = 0x2000000,  // button 10 (Esc on the keyboard)
  PAD_CHAT = 0x8000000,
  PAD_F7 = 0x10000000,
  PAD_F8 = 0x20000000,
  PAD_SKIP_BUTTONS = 0x20000F0,  // buttons 1-4 and pause skip the flow's waits
  PAD_NET_LOCAL_DEFAULT = 0x180F8000,  // bits a network game keeps local during play
  PAD_ALL_BITS = 0xFFFFFFFF,
};

// The button vocabulary of a pad's device.
enum ButtonLayout {
  LAYOUT_TWO_BUTTON = 0,
  LAYOUT_FOUR_BUTTON = 1,
  LAYOUT_TEN_BUTTON = 2,
  LAYOUT_KEYBOARD = 3,
  LAYOUT_SIDEWINDER = 4,
  LAYOUT_GRIP = 5,
  LAYOUT_THUNDERPAD = 6,
  LAYOUT_XTERMINATOR = 7,
};

// Repeat states of a pad.
enum { PAD_REPEAT_IDLE = 0, PAD_REPEAT_WAITING = 1, PAD_REPEAT_REPEATING = 2 };

// One virtual pad: 18 words (72 bytes), every word 32 bits.
struct VirtualPad {
  uint32_t pressed;         // newly pressed, plus held continuous bits, plus repeats
  uint32_t changed;         // held state changed this update, plus repeats
  uint32_t held;            // low four bits: the directions
  uint32_t continuousMask;
  uint32_t localMask;       // bits a network game does not send to the peer
  uint32_t repeatMask;
  int32_t repeatState;      // PAD_REPEAT_*
  float repeatTimer;        // seconds left
  float axisX;              // -1 .. 1, from the strongest device
  float axisY;
  int32_t deviceFlags[INPUT_MAX_DEVICES];  // 1 when that device feeds the pad
  int32_t deviceCount;
  int32_t side;             // 0 home, 1 visitors, -1 no side
  int32_t layout;           // ButtonLayout of its device
};

static_assert(sizeof(VirtualPad) == 72, "a virtual pad is 18 words");

extern VirtualPad g_Pads[INPUT_PADS];

enum { INPUT_KIND_NONE = 0, INPUT_KIND_KEYBOARD = 1, INPUT_KIND_JOYSTICK = 2 };
enum { INPUT_KEYMAP_DEFAULT = 0, INPUT_KEYMAP_MENU = 1, INPUT_KEYMAP_PLAY = 2 };

// One input device: the keyboard or a joystick, as PadButton bits and two axes.
struct InputDevice {
  int32_t inUse;
  int32_t taken;        // 1 while some pad uses the device
  int32_t kind;         // INPUT_KIND_*
  int32_t driverIndex;  // joystick number; 0 for the keyboard
  int32_t buttonCount;
  char name[INPUT_DEVICE_NAME_CHARS];
  int32_t keyMap;       // INPUT_KEYMAP_* installed in the keyboard
  float axisX;          // x grows to the right
  float axisY;          // y grows downwards
  uint32_t held;
  uint32_t newPresses;
  int32_t layout;       // ButtonLayout
};

extern InputDevice g_InputDevices[INPUT_MAX_DEVICES];
// The keyboard's device record, -1 when there is none.
extern int32_t g_KeyboardDevice;

// Every pad cleared (side -1, no masks), every device record out of use,
// repeat delay 1.0 s and interval 0.5 s, the script emptied.
void Input_Reset();

// Once per game step: builds the four pads from their devices and the script.
void Input_Update();

// Which pad serves which side of the game record (a human side's team names
// its pad; derby: pad 0 serves side 0).
void Input_BindSides();
// Binds each human side's device to its pad for play (directions continuous,
// no repeat); with no human side pad 0 gets every device. Updates twice so
// that play starts with clean pressed and changed masks.
void Input_AttachDevices();
// Gives the pad every device in use (so that any device can skip).
void Input_AttachAllDevices(int pad);
// Installs a key map (INPUT_KEYMAP_*) in the keyboard device.
void Input_SetKeyboardMap(int map);

// Clears pressed, held, axes and devices of the pad (masks, side and layout stay).
void Input_ClearPad(int pad);
// Binds a device to a pad; ignored for -1 or a device not in use.
void Input_AssignDevice(int pad, int device);
// Removes a device from a pad and recomputes which devices are taken.
void Input_UnassignDevice(int pad, int device);
void Input_SetContinuousMask(int pad, uint32_t mask);
void Input_SetRepeatMask(int pad, uint32_t mask);  // 15 = the four directions
void Input_SetLocalMask(int pad, uint32_t mask);
// The two repeat times in seconds.
void Input_SetRepeat(float delay, float interval);

// The scripted source (see the top of this header). Bad pad numbers are ignored.
void Input_ScriptPress(int pad, uint32_t mask);
void Input_ScriptHold(int pad, uint32_t mask);
void Input_ScriptReset();

// The stick zone 0-8 of a 3 x 3 grid from the held directions: column 0 left,
// 2 right, else 1; row 0 up, 2 down, else 1; zone = column + 3 * row
// (4 = no direction, also for a null pad).
int AtBat_PadZone(const VirtualPad* pad);
