// The SDL input driver: up to four joysticks opened once and kept open (a
// joystick pulled out keeps its slot and reads as nothing until a joystick
// of the same name is plugged in again, which then takes the slot), and the
// keyboard as the window's key events leave it.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/events.h"
#include "platform/input_driver.h"

namespace {

enum { SDL_JOYSTICKS = 4 };

SDL_Joystick* s_joysticks[SDL_JOYSTICKS];
char s_names[SDL_JOYSTICKS][INPUT_DRIVER_NAME_CHARS];  // as opened, to know it again
int s_count = 0;
int s_open = 0;

SDL_Joystick* Joystick(int n) { return n >= 0 && n < s_count ? s_joysticks[n] : nullptr; }

void KeepName(int n) {
  const char* name = SDL_JoystickName(s_joysticks[n]);
  std::snprintf(s_names[n], sizeof s_names[n], "%s", name != nullptr ? name : "");
}

// A joystick attached now that holds no slot.
bool Unclaimed(SDL_JoystickID id) {
  for (int n = 0; n < s_count; n++)
    if (s_joysticks[n] != nullptr && SDL_JoystickGetAttached(s_joysticks[n]) &&
        SDL_JoystickInstanceID(s_joysticks[n]) == id)
      return false;
  return true;
}

// Slot n's joystick was pulled out: open one of the same name plugged in
// since, in its place. 1 when it came back.
int Reattach(int n) {
  for (int i = 0; i < SDL_NumJoysticks(); i++) {
    const char* name = SDL_JoystickNameForIndex(i);
    if (std::strcmp(name != nullptr ? name : "", s_names[n]) != 0) continue;
    if (!Unclaimed(SDL_JoystickGetDeviceInstanceID(i))) continue;
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (joystick == nullptr) continue;
    SDL_JoystickClose(s_joysticks[n]);
    s_joysticks[n] = joystick;
    return 1;
  }
  return 0;
}

int SdlOpen() {
  if (s_open) return 1;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    std::fprintf(stderr, "vrnl: no joysticks: %s\n", SDL_GetError());
    s_open = 1;  // the keyboard still works
    s_count = 0;
    return 1;
  }
  s_open = 1;
  s_count = 0;
  int attached = SDL_NumJoysticks();
  for (int i = 0; i < attached && s_count < SDL_JOYSTICKS; i++) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (joystick == nullptr) continue;
    s_joysticks[s_count] = joystick;
    KeepName(s_count++);
  }
  return 1;
}

void SdlClose() {
  if (!s_open) return;
  for (int n = 0; n < s_count; n++) {
    if (s_joysticks[n] != nullptr) SDL_JoystickClose(s_joysticks[n]);
    s_joysticks[n] = nullptr;
  }
  s_count = 0;
  s_open = 0;
  if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

uint32_t HatBits(Uint8 hat) {
  uint32_t bits = 0;
  if (hat & SDL_HAT_UP) bits |= JOY_HAT_UP;
  if (hat & SDL_HAT_RIGHT) bits |= JOY_HAT_RIGHT;
  if (hat & SDL_HAT_DOWN) bits |= JOY_HAT_DOWN;
  if (hat & SDL_HAT_LEFT) bits |= JOY_HAT_LEFT;
  return bits;
}

int SdlJoystickCount() { return s_count; }

int SdlJoystickName(int n, char* out, int size) {
  if (out == nullptr || size <= 0) return 0;
  out[0] = '\0';
  SDL_Joystick* joystick = Joystick(n);
  if (joystick == nullptr) return 0;
  const char* name = SDL_JoystickName(joystick);
  std::snprintf(out, static_cast<size_t>(size), "%s", name != nullptr ? name : "");
  return 1;
}

int SdlJoystickCaps(int n, JoystickCaps* out) {
  if (out == nullptr) return 0;
  *out = JoystickCaps{};
  SDL_Joystick* joystick = Joystick(n);
  if (joystick == nullptr) return 0;
  out->xMin = SDL_JOYSTICK_AXIS_MIN;
  out->xMax = SDL_JOYSTICK_AXIS_MAX;
  out->yMin = SDL_JOYSTICK_AXIS_MIN;
  out->yMax = SDL_JOYSTICK_AXIS_MAX;
  int buttons = SDL_JoystickNumButtons(joystick);
  out->buttonCount = buttons > 32 ? 32 : (buttons < 0 ? 0 : buttons);
  return 1;
}

int SdlReadKeyboard(uint8_t keys[INPUT_DRIVER_KEYS]) {
  if (keys == nullptr) return 0;
  Events_ReadKeys(keys, INPUT_DRIVER_KEYS);
  return 1;
}

int SdlReadJoystick(int n, JoystickState* out) {
  if (out == nullptr) return 0;
  *out = JoystickState{};
  SDL_Joystick* joystick = Joystick(n);
  if (joystick == nullptr) return 0;
  SDL_JoystickUpdate();
  if (!SDL_JoystickGetAttached(joystick)) {
    if (!Reattach(n)) return 0;
    joystick = s_joysticks[n];
  }
  // A centred stick on a joystick without axes.
  out->x = SDL_JoystickNumAxes(joystick) > 0 ? SDL_JoystickGetAxis(joystick, 0) : 0;
  out->y = SDL_JoystickNumAxes(joystick) > 1 ? SDL_JoystickGetAxis(joystick, 1) : 0;
  int buttons = SDL_JoystickNumButtons(joystick);
  for (int b = 0; b < buttons && b < 32; b++)
    if (SDL_JoystickGetButton(joystick, b)) out->buttons |= 1u << b;
  if (SDL_JoystickNumHats(joystick) > 0) out->hat = HatBits(SDL_JoystickGetHat(joystick, 0));
  return 1;
}

const InputDriver kSdl = {"sdl",           SdlOpen,         SdlClose,        SdlJoystickCount,
                          SdlJoystickName, SdlJoystickCaps, SdlReadKeyboard, SdlReadJoystick};

}  // namespace

const InputDriver* InputDriver_Sdl() { return &kSdl; }
