/*
 * Starts and stops SDL's video subsystem, with g_started gating the driver and display queries. A
 * start picks a driver list from the environment, gives it to SDL as a hint, then initialises; a
 * failure leaves one line in g_error, which the window layer also fills through Video_SetError.
 * Starts are not counted, so one Video_Stop ends the video however often Video_Start was called.
 */
#include "platform/video.h"
#include "platform/x11_guard.h"

#include <cstdio>
#include <cstdlib>

#include "platform/video_sdl.h"

namespace {
int g_started = 0;
char g_error[512] = "";

int IsSet(const char* name) {
  // A variable set to an empty string counts as unset.
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// The driver list for SDL's hint, null when SDL_VIDEODRIVER decides or
// there is nothing to open.
const char* ChooseDrivers() {
  if (IsSet("WAYLAND_DISPLAY")) return "wayland,x11";
  if (IsSet("DISPLAY")) return "x11";
  return nullptr;
}
}  // namespace

void Video_SetError(const char* what, const char* reason) {
  std::snprintf(g_error, sizeof g_error, "%s: %s", what, reason != nullptr && reason[0] != '\0' ? reason : "unknown reason");
}

int Video_Start() {
  if (g_started) return VIDEO_OK;
  g_error[0] = '\0';
  if (!IsSet("SDL_VIDEODRIVER")) {
    const char* drivers = ChooseDrivers();
    if (drivers == nullptr) {
      std::snprintf(g_error, sizeof g_error,
                    "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER=offscreen runs without one)");
      return VIDEO_NO_DISPLAY;
    }
    // The hint has to come before SDL_InitSubSystem, which reads it when choosing the driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  }
  XGuard_Arm();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Video_SetError("cannot start the video", SDL_GetError());
    return VIDEO_FAILED;
  }
  g_started = 1;
  return VIDEO_OK;
}

void Video_Stop() {
  if (!g_started) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  g_started = 0;
}

int Video_IsStarted() { return g_started; }

const char* Video_DriverName() {
  const char* name = g_started ? SDL_GetCurrentVideoDriver() : nullptr;
  return name != nullptr ? name : "";
}

const char* Video_ErrorText() { return g_error; }

int Video_GetDisplayCount(int max) {
  if (!g_started) return 0;
  const int count = SDL_GetNumVideoDisplays();
  // SDL answers a negative count on failure, which becomes 0; 3 displays with max 2 give 2.
  if (count <= 0) return 0;
  return count < max ? count : max;
}

void Video_GetDisplayName(int index, char* out, int outChars) {
  if (out == nullptr || outChars <= 0) return;
  const char* name = g_started ? SDL_GetDisplayName(index) : nullptr;
  std::snprintf(out, static_cast<size_t>(outChars), "%s", name != nullptr ? name : "");
}
