#include "backends/common/display_device.h"

#include <cstdio>
#include <cstring>

#include "backends/backend_exports.h"
#include "backends/common/movie_player.h"
#include "platform/msgbox.h"
#include "platform/window.h"

namespace {
DisplayState g_display = {};

DisplayDevice* Device(int32_t device) {
  if (!g_display.initialised || device < 0 || device >= g_display.displays.deviceCount) return nullptr;
  return &g_display.displays.devices[device];
}

// Leaves the mode; 1 when the rasteriser's exit failed.
int ReleaseMode() {
  const int failed = RAST_Exit() != 0;
  Backend_FreeModeBuffers();
  g_display.modeSet = 0;
  return failed;
}

// The program's window, when it is the device window, follows the mode: a
// full-screen mode covers the current device's display, a windowed one is
// the 640x480 window. Leaving a mode keeps the window as it is until the
// next mode or the device's exit (the desktop's own mode never changes), so
// a game that leaves and enters its mode again does not blink.
int OwnsWindow() { return g_display.window != nullptr && g_display.window == Window_NativeHandle(); }

// Clears the state as a new or a left device has it: what the first mode
// set learnt of the textures outlives the device.
void ResetState(int keepInactive) {
  const uint32_t flags = g_display.modeFlags;
  const int inactive = g_display.inactive;
  g_display = {};
  g_display.modeFlags = flags;
  if (keepInactive) g_display.inactive = inactive;
}
}  // namespace

const DisplayState* Display_State() { return &g_display; }
DisplayList* Display_Devices() { return &g_display.displays; }

DisplayList* Backend_DisplayList() { return g_display.initialised ? &g_display.displays : nullptr; }
int32_t Backend_CurrentDevice() { return g_display.current; }
int Backend_ModeIsSet() { return g_display.modeSet; }
void* Backend_DeviceWindow() { return g_display.window; }

int32_t GFX_InitDevice(void* window, void*) {
  if (g_display.modeSet) ReleaseMode();
  ResetState(0);
  g_display.window = window;
  if (DisplayList_Build(&g_display.displays) != 0) return 1;
  g_display.initialised = 1;
  return 0;
}

int32_t GFX_ExitDevice() {
  // A movie still playing goes with the device it draws into.
  MOVIE_Stop();
  if (g_display.modeSet) ReleaseMode();
  if (OwnsWindow()) Window_SetFullScreen(0, Window_Display());
  ResetState(1);
  return 0;
}

int32_t GFX_ChangeDevice(int32_t device) {
  if (Device(device) == nullptr) return 1;
  if (g_display.displays.deviceCount == 1 || device == g_display.current) return 0;
  if (g_display.modeSet) ReleaseMode();
  g_display.current = device;
  if (OwnsWindow()) Window_MoveToDisplay(device);
  return 0;
}

int32_t GFX_SetMode(int32_t bitsPerPixel, int32_t fullScreen) {
  DisplayDevice* d = Device(g_display.current);
  if (d == nullptr || g_display.modeSet) return 1;
  if (!fullScreen) {
    d->picked = BACKEND_WINDOWED_MODE;
    d->modes[BACKEND_WINDOWED_MODE] = {640, 480, bitsPerPixel, 0};
  } else {
    // A device without a usable mode has nothing to enter.
    if (d->modeCount == 0) return 1;
    if (d->picked < 0 || d->picked >= d->modeCount) d->picked = 0;
  }
  const DisplayModeRecord mode = d->modes[d->picked];
  g_display.depthBits = bitsPerPixel;
  // The one candidate texture format is a 16-bit one.
  if (bitsPerPixel != 16) {
    MsgBox_Show("Failed to pick texture format!", "qp_kern", MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    return 1;
  }
  g_display.formatPicked = 1;
  if (mode.width <= 0 || mode.height <= 0 || !Backend_MakeModeBuffers(mode.width, mode.height)) return 1;
  g_display.modeSet = 1;
  g_display.modeFlags = g_backendKind.modeFlags;
  if (RAST_Init() != 0) {
    MsgBox_Show("RAST_Init() failed!", "qp_kern", MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    ReleaseMode();
    return 1;
  }
  if (OwnsWindow()) Window_SetFullScreen(fullScreen, g_display.current);
  Backend_ClearNewBackBuffer();
  if (!g_display.inactive) Backend_Present();
  return 0;
}

int32_t GFX_RestoreMode() {
  if (!g_display.modeSet) return 0;
  return ReleaseMode();
}

int32_t GFX_GetBackBufPixelFormat(int32_t* code) {
  if (code != nullptr) *code = BACKBUF_GREEN_07E0;
  return 0;
}

int32_t GFX_Flip() {
  MOVIE_Update();
  int32_t playing = 0;
  MOVIE_IsPlaying(&playing);
  if (!g_display.modeSet) return 0;
  if (!playing && g_display.inactive) return 0;
  Backend_Present();
  if (!playing) Backend_ClearDepth();
  return 0;
}

const char* GFX_GetLastErrorString(int32_t) { return nullptr; }

int32_t GFX_QueryDeviceInfo(BackEndDeviceInfo* info) {
  if (info == nullptr) return 0;
  std::memset(info, 0, sizeof *info);
  std::snprintf(info->name, sizeof info->name, "%s", g_backendKind.name);
  std::snprintf(info->version, sizeof info->version, "2.0.0");
  info->flags = g_backendKind.flags | g_display.modeFlags;
  return 0;
}

int32_t GFX_ActivateGraphics(int32_t active) {
  // While inactive the front end's picture is what the presenter shows; the
  // front end puts it there itself.
  g_display.inactive = active == 0;
  return 0;
}
