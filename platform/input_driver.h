// The input devices: the keyboard and the joysticks. The input driver counts
// and names the joysticks and reads, when asked, which keys are down and
// where each joystick's stick and buttons are. Turning that into pad buttons
// is the game's business (core/input.h).
//
// The null driver has no devices: no keyboard and no joystick.
#pragma once
#include <cstdint>

enum {
  INPUT_DRIVER_KEYS = 256,         // scan codes of the keyboard state
  INPUT_DRIVER_NAME_CHARS = 64,
};

struct JoystickState {
  float axisX;       // -1 (left) .. 1 (right)
  float axisY;       // -1 (up) .. 1 (down)
  uint32_t buttons;  // bit n: button n + 1 down
};

struct InputDriver {
  const char* name;
  // The joysticks attached, numbered 0 up.
  int (*JoystickCount)();
  // The joystick's name into out (size bytes, cut to fit): 1, or 0 (out
  // empty) for no such joystick.
  int (*JoystickName)(int joystick, char* out, int size);
  // keys[code] 1 for each key down, else 0: 1, or 0 (all 0) with no keyboard.
  int (*ReadKeyboard)(uint8_t keys[INPUT_DRIVER_KEYS]);
  // The joystick's state: 1, or 0 (all 0) for no such joystick.
  int (*ReadJoystick)(int joystick, JoystickState* out);
};

// The null driver: "null".
const InputDriver* InputDriver_Null();
