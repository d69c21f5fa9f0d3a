// The software back-end's buffers and presentation: the back buffer is RGB565 in memory, at the size of the mode (640x480 in a
// window), and a presented frame goes to the platform presenter, which
// scales it into the window. Without a window a frame is kept in memory
// only, so a headless run can still render. The device and mode exports
// themselves are backends/common/display_device.cpp.
#include <cstdlib>
#include <cstring>

#include "backends/backend_exports.h"
#include "backends/common/display_device.h"
#include "backends/common/movie_file.h"
#include "backends/common/movie_player.h"
#include "backends/sw/sw_buffers.h"
#include "platform/presenter.h"

namespace {
SwBuffers g_buffers = {};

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

DisplayList* Sw_Displays() { return Display_Devices(); }

void Backend_ShowMoviePicture(const uint16_t* picture) {
  if (!Backend_ModeIsSet()) return;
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

const BackendKind g_backendKind = {"Software Renderer", BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT,
                                   BACKEND_FLAG_SQUARE | BACKEND_FLAG_POW2};

int Backend_MakeModeBuffers(int32_t width, int32_t height) {
  if (AllocateBuffers(width, height)) return 1;
  FreeBuffers();
  return 0;
}

void Backend_FreeModeBuffers() { FreeBuffers(); }

// The depth buffer is made at the far value.
void Backend_ClearNewBackBuffer() {
  for (int32_t y = 0; y < g_buffers.height; ++y)
    std::memset(g_buffers.colour + static_cast<size_t>(y) * g_buffers.pitchPixels, 0, g_buffers.width * 2);
}

void Backend_ClearDepth() {
  // The far depth 0xFFFF is all bytes 0xFF.
  std::memset(g_buffers.depth, 0xFF, static_cast<size_t>(g_buffers.width) * g_buffers.height * 2);
}

void Backend_Present() {
  Presenter_ShowRgb565(g_buffers.colour, g_buffers.width, g_buffers.height, g_buffers.pitchPixels * 2);
}

int32_t GFX_GetPixelFormat(int32_t* code) {
  if (code == nullptr) return 1;
  if (Display_State()->depthBits == 16) *code = TEXFORMAT_RGB565;
  else if (Display_State()->depthBits == 32) *code = TEXFORMAT_32BIT;
  else return 1;
  return 0;
}

int32_t GFX_CopyBackBuffer() {
  if (Backend_ModeIsSet()) CopyRows(g_buffers.copy, g_buffers.width, g_buffers.colour, g_buffers.pitchPixels);
  return 0;
}

int32_t GFX_BlitCopiedBuffer() {
  if (Backend_ModeIsSet()) CopyRows(g_buffers.colour, g_buffers.pitchPixels, g_buffers.copy, g_buffers.width);
  return 0;
}

int32_t GFX_BlitToBackBuffer(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!Backend_ModeIsSet() || source == nullptr || source->pixels == nullptr || width <= 0 || height <= 0) return 0;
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
