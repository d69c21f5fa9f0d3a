/*
 * Maps small slot numbers to SDL virtual joysticks through their instance IDs. Attaching claims
 * the lowest free slot, the setters find the joystick again by its ID, and detaching frees the
 * slot for reuse. SDL finds only opened joysticks by ID, so the setters do nothing until some
 * other code has opened the device.
 */
#include "platform/input_virtual.h"

#include <SDL.h>

#include <cstring>

namespace {
enum { VIRTUAL_SLOTS = 8 };
SDL_JoystickID s_ids[VIRTUAL_SLOTS];
int s_used[VIRTUAL_SLOTS];

// The joystick of a slot, opened by SDL's driver; null when gone.
SDL_Joystick* Find(int slot) {
  if (slot < 0 || slot >= VIRTUAL_SLOTS || !s_used[slot]) return nullptr;
  return SDL_JoystickFromInstanceID(s_ids[slot]);
}

int DeviceIndexOf(SDL_JoystickID id) {
  for (int i = 0; i < SDL_NumJoysticks(); i++)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  return -1;
}
}  // namespace

int InputVirtual_Attach(const char* name, int buttons) {
  // SDL counts subsystem starts, so an already running one is not started again.
  if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return -1;
  int slot = 0;
  while (slot < VIRTUAL_SLOTS && s_used[slot]) slot++;
  if (slot == VIRTUAL_SLOTS) return -1;
  SDL_VirtualJoystickDesc desc;
  std::memset(&desc, 0, sizeof desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = 2;
  desc.nhats = 1;
  desc.nbuttons = static_cast<Uint16>(buttons);
  desc.name = name;
  int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return -1;
  // A device index can shift when joysticks come or go; the instance ID does not, so the ID is
  // what is kept.
  s_ids[slot] = SDL_JoystickGetDeviceInstanceID(index);
  s_used[slot] = 1;
  return slot;
}

void InputVirtual_SetStick(int slot, int x, int y) {
  SDL_Joystick* joystick = Find(slot);
  if (joystick == nullptr) return;
  // SDL holds the new values back until its next SDL_JoystickUpdate.
  SDL_JoystickSetVirtualAxis(joystick, 0, static_cast<Sint16>(x));
  SDL_JoystickSetVirtualAxis(joystick, 1, static_cast<Sint16>(y));
}

void InputVirtual_SetButton(int slot, int button, int down) {
  SDL_Joystick* joystick = Find(slot);
  if (joystick != nullptr) SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
}

void InputVirtual_SetHat(int slot, int up, int right, int down, int left) {
  SDL_Joystick* joystick = Find(slot);
  if (joystick == nullptr) return;
  Uint8 hat = SDL_HAT_CENTERED;
  // Directions combine: up (1) and right (2) give 3, SDL's upper right diagonal.
  if (up) hat |= SDL_HAT_UP;
  if (right) hat |= SDL_HAT_RIGHT;
  if (down) hat |= SDL_HAT_DOWN;
  if (left) hat |= SDL_HAT_LEFT;
  SDL_JoystickSetVirtualHat(joystick, 0, hat);
}

void InputVirtual_Detach(int slot) {
  if (slot < 0 || slot >= VIRTUAL_SLOTS || !s_used[slot]) return;
  int index = DeviceIndexOf(s_ids[slot]);
  if (index >= 0) SDL_JoystickDetachVirtual(index);
  // Freed even when SDL no longer lists the joystick.
  s_used[slot] = 0;
}
