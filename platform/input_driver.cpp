/*
 * Supplies an input driver whose table is filled with stubs: nothing opens, no joystick is counted
 * and each read reports failure.
 */
#include "platform/input_driver.h"

#include <cstring>

namespace {

int NullOpen() { return 0; }
void NullClose() {}
int NullJoystickCount() { return 0; }

int NullJoystickName(int, char* out, int size) {
  if (out != nullptr && size > 0) out[0] = '\0';
  return 0;
}

int NullJoystickCaps(int, JoystickCaps* out) {
  if (out != nullptr) *out = JoystickCaps{};
  return 0;
}

int NullReadKeyboard(uint8_t keys[INPUT_DRIVER_KEYS]) {
  // The buffer is cleared although the read fails, so a caller ignoring the 0 sees released keys,
  // not stale bytes.
  if (keys != nullptr) std::memset(keys, 0, INPUT_DRIVER_KEYS);
  return 0;
}

int NullReadJoystick(int, JoystickState* out) {
  if (out != nullptr) *out = JoystickState{};
  return 0;
}

const InputDriver kNull = {"null",           NullOpen,         NullClose,       NullJoystickCount,
                           NullJoystickName, NullJoystickCaps, NullReadKeyboard, NullReadJoystick};

}  // namespace

const InputDriver* InputDriver_Null() { return &kNull; }
