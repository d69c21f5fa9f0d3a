// The software back-end's devices, display modes and presentation: the
// back buffer is RGB565 in memory, at the size of the mode (640x480 in a
// window), and a presented frame goes to the platform presenter, which
// scales it into the window. Without a window a frame is kept in memory
// only, so a headless run can still render.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backends/backend_exports.h"
#include "backends/common/display_modes.h"
#include "backends/common/movie_file.h"
#include "backends/common/movie_player.h"
#include "backends/sw/sw_buffers.h"
#include "platform/msgbox.h"
#include "platform/presenter.h"

namespace {
struct GfxState {
  int initialised;
  int modeSet;
  int inactive;
  void* window;
  int32_t current;
  int32_t depthBits;
  uint32_t modeFlags;  // BACKEND_FLAG_SQUARE | BACKEND_FLAG_POW2 once a mode was set
  DisplayList displays;
};
GfxState g_gfx = {};
SwBuffers g_buffers = {};

DisplayDevice* Device(int32_t device) {
  if (!g_gfx.initialised || device < 0 || device >= g_gfx.displays.deviceCount) return nullptr;
  return &g_gfx.displays.devices[device];
}

void FreeBuffers() {
  std::free(g_buffers.colour);
  std::free(g_buffers.depth);
  std::free(g_buffers.copy);
  g_buffers = {};
}

int AllocateBuffers(int32_t width, int32_t height) {
  const size_t pixels = static_cast<size_t>(width) * height;
  g_buffers.colour = static_cast<uint16_t*>(std::calloc(pixels, 2));
  g_buffers.depth = static_cast<uint16_t*>(std::malloc((pixels + 2 * static_cast<size_t>(width)) * 2));
  g_buffers.copy = static_cast<uint16_t*>(std::calloc(pixels, 2));
  if (g_buffers.colour == nullptr || g_buffers.depth == nullptr || g_buffers.copy == nullptr) return 0;
  g_buffers.width = width;
  g_buffers.height = height;
  g_buffers.pitchPixels = width;
  for (size_t i = 0; i < pixels; ++i) g_buffers.depth[i] = 0xFFFF;
  return 1;
}

void ClearBackBuffer() {
  for (int32_t y = 0; y < g_buffers.height; ++y)
    std::memset(g_buffers.colour + static_cast<size_t>(y) * g_buffers.pitchPixels, 0, g_buffers.width * 2);
}

void Present() {
  Presenter_ShowRgb565(g_buffers.colour, g_buffers.width, g_buffers.height, g_buffers.pitchPixels * 2);
}

// Leaves the mode; 1 when the rasteriser's exit failed.
int ReleaseMode() {
  const int failed = RAST_Exit() != 0;
  FreeBuffers();
  g_gfx.modeSet = 0;
  return failed;
}

void CopyRows(uint16_t* to, int32_t toPitch, const uint16_t* from, int32_t fromPitch) {
  if (toPitch == g_buffers.width && fromPitch == g_buffers.width) {
    std::memcpy(to, from, static_cast<size_t>(g_buffers.width) * g_buffers.height * 2);
    return;
  }
  for (int32_t y = g_buffers.height - 1; y >= 0; --y)
    std::memcpy(to + static_cast<size_t>(y) * toPitch, from + static_cast<size_t>(y) * fromPitch, g_buffers.width * 2);
}
}  // namespace

SwBuffers* Sw_Buffers() { return &g_buffers; }

DisplayList* Sw_Displays() { return &g_gfx.displays; }

DisplayList* Backend_DisplayList() { return g_gfx.initialised ? &g_gfx.displays : nullptr; }
int32_t Backend_CurrentDevice() { return g_gfx.current; }

int Backend_ModeIsSet() { return g_gfx.modeSet; }
void* Backend_DeviceWindow() { return g_gfx.window; }

void Backend_ShowMoviePicture(const uint16_t* picture) {
  if (!g_gfx.modeSet) return;
  const int32_t w = g_buffers.width < MOVIE_WIDTH ? g_buffers.width : MOVIE_WIDTH;
  const int32_t h = g_buffers.height < MOVIE_HEIGHT ? g_buffers.height : MOVIE_HEIGHT;
  for (int32_t y = 0; y < h; ++y)
    std::memcpy(g_buffers.colour + static_cast<size_t>(y) * g_buffers.pitchPixels, picture + static_cast<size_t>(y) * MOVIE_WIDTH,
                static_cast<size_t>(w) * 2);
}

int32_t Sw_TextureFormat() { return TEXFORMAT_RGB565; }

uint16_t Sw_PackColour(uint32_t rgb) {
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
}

int32_t GFX_InitDevice(void* window, void*) {
  if (g_gfx.modeSet) ReleaseMode();
  // What the first mode set learnt of the textures outlives the device.
  const uint32_t flags = g_gfx.modeFlags;
  g_gfx = {};
  g_gfx.modeFlags = flags;
  g_gfx.window = window;
  if (DisplayList_Build(&g_gfx.displays) != 0) return 1;
  g_gfx.initialised = 1;
  return 0;
}

int32_t GFX_ExitDevice() {
  // A movie still playing goes with the device it draws into.
  MOVIE_Stop();
  if (g_gfx.modeSet) ReleaseMode();
  const uint32_t flags = g_gfx.modeFlags;
  const int inactive = g_gfx.inactive;
  g_gfx = {};
  g_gfx.modeFlags = flags;
  g_gfx.inactive = inactive;
  return 0;
}

int32_t GFX_ChangeDevice(int32_t device) {
  if (Device(device) == nullptr) return 1;
  if (g_gfx.displays.deviceCount == 1 || device == g_gfx.current) return 0;
  if (g_gfx.modeSet) ReleaseMode();
  g_gfx.current = device;
  return 0;
}

int32_t GFX_SetMode(int32_t bitsPerPixel, int32_t fullScreen) {
  DisplayDevice* d = Device(g_gfx.current);
  if (d == nullptr || g_gfx.modeSet) return 1;
  if (!fullScreen) {
    d->picked = BACKEND_WINDOWED_MODE;
    d->modes[BACKEND_WINDOWED_MODE] = {640, 480, bitsPerPixel, 0};
  } else {
    // A device without a usable mode has nothing to enter.
    if (d->modeCount == 0) return 1;
    if (d->picked < 0 || d->picked >= d->modeCount) d->picked = 0;
  }
  const DisplayModeRecord mode = d->modes[d->picked];
  g_gfx.depthBits = bitsPerPixel;
  // The one candidate texture format is the back buffer's own 16-bit RGB565.
  if (bitsPerPixel != 16) {
    MsgBox_Show("Failed to pick texture format!", "qp_kern", MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    return 1;
  }
  if (mode.width <= 0 || mode.height <= 0 || !AllocateBuffers(mode.width, mode.height)) {
    FreeBuffers();
    return 1;
  }
  g_gfx.modeSet = 1;
  g_gfx.modeFlags = BACKEND_FLAG_SQUARE | BACKEND_FLAG_POW2;
  if (RAST_Init() != 0) {
    MsgBox_Show("RAST_Init() failed!", "qp_kern", MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    ReleaseMode();
    return 1;
  }
  ClearBackBuffer();
  if (!g_gfx.inactive) Present();
  ClearBackBuffer();
  return 0;
}

int32_t GFX_RestoreMode() {
  if (!g_gfx.modeSet) return 0;
  return ReleaseMode();
}

int32_t GFX_GetBackBufPixelFormat(int32_t* code) {
  if (code != nullptr) *code = BACKBUF_GREEN_07E0;
  return 0;
}

int32_t GFX_GetPixelFormat(int32_t* code) {
  if (code == nullptr) return 1;
  if (g_gfx.depthBits == 16) *code = TEXFORMAT_RGB565;
  else if (g_gfx.depthBits == 32) *code = TEXFORMAT_32BIT;
  else return 1;
  return 0;
}

int32_t GFX_Flip() {
  MOVIE_Update();
  int32_t playing = 0;
  MOVIE_IsPlaying(&playing);
  if (!g_gfx.modeSet) return 0;
  if (!playing && g_gfx.inactive) return 0;
  Present();
  if (!playing) {
    // The far depth 0xFFFF is all bytes 0xFF.
    std::memset(g_buffers.depth, 0xFF, static_cast<size_t>(g_buffers.width) * g_buffers.height * 2);
  }
  return 0;
}

const char* GFX_GetLastErrorString(int32_t) { return nullptr; }

int32_t GFX_QueryDeviceInfo(BackEndDeviceInfo* info) {
  if (info == nullptr) return 0;
  std::memset(info, 0, sizeof *info);
  std::snprintf(info->name, sizeof info->name, "Software Renderer");
  std::snprintf(info->version, sizeof info->version, "2.0.0");
  info->flags = BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT | g_gfx.modeFlags;
  return 0;
}

int32_t GFX_ActivateGraphics(int32_t active) {
  // While inactive the front end's picture is what the presenter shows; the
  // front end puts it there itself.
  g_gfx.inactive = active == 0;
  return 0;
}

int32_t GFX_CopyBackBuffer() {
  if (g_gfx.modeSet) CopyRows(g_buffers.copy, g_buffers.width, g_buffers.colour, g_buffers.pitchPixels);
  return 0;
}

int32_t GFX_BlitCopiedBuffer() {
  if (g_gfx.modeSet) CopyRows(g_buffers.colour, g_buffers.pitchPixels, g_buffers.copy, g_buffers.width);
  return 0;
}

int32_t GFX_BlitToBackBuffer(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!g_gfx.modeSet || source == nullptr || source->pixels == nullptr || width <= 0 || height <= 0) return 0;
  // Rows and columns outside the back buffer are left out.
  const int64_t x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
  const int64_t x1 = static_cast<int64_t>(x) + width < g_buffers.width ? static_cast<int64_t>(x) + width : g_buffers.width;
  const int64_t y1 = static_cast<int64_t>(y) + height < g_buffers.height ? static_cast<int64_t>(y) + height : g_buffers.height;
  for (int64_t row = y0; row < y1; ++row) {
    const uint16_t* from = source->pixels + (row - y) * width + (x0 - x);
    for (int64_t col = x0; col < x1; ++col) g_buffers.colour[row * g_buffers.pitchPixels + col] = from[col - x0];
  }
  return 0;
}
