// The input devices: the keyboard and the joysticks. The input driver opens
// and closes them, counts and names the joysticks, tells each one's stick
// range and button count, and reads, when asked, which keys are down and
// where each joystick's stick and buttons are. Turning that into pad
// buttons is the device layer's business (platform/input_devices.h).
//
// The null driver has no devices: no keyboard and no joystick. The SDL
// driver reads the joysticks through SDL and the keyboard from the key
// events the window delivers (platform/events.h), so that keys fed in as
// events read exactly like keys typed.
#pragma once
#include <cstdint>

enum {
  INPUT_DRIVER_KEYS = 256,         // scan codes of the keyboard state
  INPUT_DRIVER_NAME_CHARS = 64,
};

// The directions of a joystick's direction pad (its first hat), held
// together on a diagonal.
enum JoystickHat : uint32_t { JOY_HAT_UP = 0x1, JOY_HAT_RIGHT = 0x2, JOY_HAT_DOWN = 0x4, JOY_HAT_LEFT = 0x8 };

// Where a joystick's stick stands, in the joystick's own units (see
// JoystickCaps), which buttons are down and which directions its direction
// pad holds.
struct JoystickState {
  int32_t x;         // xMin (left) .. xMax (right)
  int32_t y;         // yMin (up) .. yMax (down)
  uint32_t buttons;  // bit n: button n + 1 down
  uint32_t hat;      // JoystickHat bits; 0 centred or no direction pad
};

// What a joystick reports about itself when it is opened.
struct JoystickCaps {
  int32_t xMin, xMax;
  int32_t yMin, yMax;
  int32_t buttonCount;
};

struct InputDriver {
  const char* name;
  // Opens the devices attached now (the joysticks keep their numbers until
  // Close, even when pulled out; one plugged back in takes its old number
  // again): 1, or 0 when the driver has nothing to open.
  int (*Open)();
  void (*Close)();
  // The joysticks opened, numbered 0 up.
  int (*JoystickCount)();
  // The joystick's name into out (size bytes, cut to fit): 1, or 0 (out
  // empty) for no such joystick.
  int (*JoystickName)(int joystick, char* out, int size);
  // The joystick's range and buttons: 1, or 0 (all 0) for no such joystick.
  int (*GetJoystickCaps)(int joystick, JoystickCaps* out);
  // keys[code] 1 for each key down, else 0: 1, or 0 (all 0) with no keyboard.
  int (*ReadKeyboard)(uint8_t keys[INPUT_DRIVER_KEYS]);
  // The joystick's state: 1, or 0 (all 0) for no such joystick or one that
  // was pulled out.
  int (*ReadJoystick)(int joystick, JoystickState* out);
};

// The null driver: "null".
const InputDriver* InputDriver_Null();
// The SDL driver: "sdl".
const InputDriver* InputDriver_Sdl();
