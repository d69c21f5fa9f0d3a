// The SDL input driver: up to four joysticks opened once and kept open (a
// joystick pulled out keeps its slot and reads as nothing), and the keyboard
// as the window's key events leave it.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/events.h"
#include "platform/input_driver.h"

namespace {

enum { SDL_JOYSTICKS = 4 };

SDL_Joystick* s_joysticks[SDL_JOYSTICKS];
int s_count = 0;
int s_open = 0;

SDL_Joystick* Joystick(int n) { return n >= 0 && n < s_count ? s_joysticks[n] : nullptr; }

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
    if (joystick != nullptr) s_joysticks[s_count++] = joystick;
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
  if (!SDL_JoystickGetAttached(joystick)) return 0;
  // A centred stick on a joystick without axes.
  out->x = SDL_JoystickNumAxes(joystick) > 0 ? SDL_JoystickGetAxis(joystick, 0) : 0;
  out->y = SDL_JoystickNumAxes(joystick) > 1 ? SDL_JoystickGetAxis(joystick, 1) : 0;
  int buttons = SDL_JoystickNumButtons(joystick);
  for (int b = 0; b < buttons && b < 32; b++)
    if (SDL_JoystickGetButton(joystick, b)) out->buttons |= 1u << b;
  return 1;
}

const InputDriver kSdl = {"sdl",           SdlOpen,         SdlClose,        SdlJoystickCount,
                          SdlJoystickName, SdlJoystickCaps, SdlReadKeyboard, SdlReadJoystick};

}  // namespace

const InputDriver* InputDriver_Sdl() { return &kSdl; }
