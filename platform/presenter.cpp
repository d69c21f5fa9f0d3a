/*
 * Shows 640x480 pictures in the window by one of two routes: an SDL renderer with a streaming
 * texture, or the GL context of presenter_gl.cpp. The two are never open together, and switching
 * closes one before opening the other. RGB565 frames are converted into a scratch picture and then
 * take the same path as ready pictures. g_shown records that the current route has shown
 * something, which repainting and reading back depend on. Capture is separate from the window and
 * outlives its closing.
 */
#include "platform/presenter.h"

#include <vector>

#include "platform/video.h"
#include "platform/video_sdl.h"
#include "platform/presenter_gl.h"

namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
Picture* g_scratch = nullptr;  // RGB565 frames converted for the texture
int g_shown = 0;
Picture* g_capture = nullptr;  // the captured frame while capture is on
int g_captured = 0;

// The picture as the transform puts it in the window, black around it.
int Draw() {
  int w, h;
  if (SDL_GetRendererOutputSize(g_renderer, &w, &h) != 0) return 0;
  const WindowTransform t = Window_MakeTransform(w, h, PICTURE_WIDTH, PICTURE_HEIGHT);
  const SDL_Rect dst = {t.offsetX, t.offsetY, t.width, t.height};
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  // Clears the whole output every time: the back buffer's contents cannot be relied on after a
  // present, and the picture may not cover the borders.
  SDL_RenderClear(g_renderer);
  return SDL_RenderCopy(g_renderer, g_texture, nullptr, &dst) == 0;
}

// The conversion of Picture_FromRgb565, inlined into the frame loops.
inline uint32_t FromRgb565(uint32_t c) {
  // 0x8410 splits into r 16, g 32, b 16; r and b widen to 128 | 4 = 0x84, g to 128 | 2 = 0x82.
  const uint32_t r = c >> 11, g = (c >> 5) & 63, b = c & 31;
  return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// The caller has checked the sizes and the pitch; nothing is checked here.
void ConvertFrame(const uint16_t* pixels, int width, int height, int pitchBytes, Picture* out) {
  const uint8_t* base = reinterpret_cast<const uint8_t*>(pixels);
  for (int y = 0; y < PICTURE_HEIGHT; ++y) {
    // Steps in bytes, since rows may be padded beyond width * 2. The division rounds down and so
    // stays inside the frame: at height 240, y 479 reads row 479 * 240 / 480 = 239.
    const uint16_t* row = reinterpret_cast<const uint16_t*>(base + static_cast<long>(y * height / PICTURE_HEIGHT) * pitchBytes);
    uint32_t* dst = out->pixels + y * PICTURE_WIDTH;
    // A frame of the picture's width (every game frame) is read straight.
    if (width == PICTURE_WIDTH) {
      for (int x = 0; x < PICTURE_WIDTH; ++x) dst[x] = FromRgb565(row[x]);
    } else {
      for (int x = 0; x < PICTURE_WIDTH; ++x) dst[x] = FromRgb565(row[x * width / PICTURE_WIDTH]);
    }
  }
}
}  // namespace

void Picture_Fill(Picture* picture, uint32_t xrgb) {
  for (uint32_t& p : picture->pixels) p = xrgb;
}

uint32_t Picture_FromRgb565(uint16_t rgb565) { return FromRgb565(rgb565); }

namespace {
// The presenter's own drawing: an SDL renderer and its picture texture.
int OpenRenderer(SDL_Window* window) {
  // SDL reads this hint when a texture is created, so it must be set before; "0" is nearest
  // neighbour.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  g_renderer = SDL_CreateRenderer(window, -1, 0);
  if (g_renderer == nullptr) {
    Video_SetError("cannot draw in the window", SDL_GetError());
    return 0;
  }
  g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, PICTURE_WIDTH,
                                PICTURE_HEIGHT);
  if (g_texture == nullptr) {
    Video_SetError("cannot make the window's picture", SDL_GetError());
    // Undoes the renderer as well, and leaves the presenter closed even when it was reopening
    // after GL.
    Presenter_Close();
    return 0;
  }
  SDL_SetTextureBlendMode(g_texture, SDL_BLENDMODE_NONE);
  return 1;
}

void CloseRenderer() {
  // The texture goes first, because destroying the renderer would free it too.
  if (g_texture != nullptr) SDL_DestroyTexture(g_texture);
  if (g_renderer != nullptr) SDL_DestroyRenderer(g_renderer);
  g_texture = nullptr;
  g_renderer = nullptr;
}
}  // namespace

// The window is remembered only once drawing in it works, so a failed open leaves g_window null
// and Presenter_BeginGl refuses.
int Presenter_Open(SDL_Window* window) {
  if (!OpenRenderer(window)) return 0;
  g_window = window;
  g_scratch = new Picture;
  g_shown = 0;
  return 1;
}

void Presenter_Close() {
  PresenterGl_End();
  CloseRenderer();
  delete g_scratch;
  g_scratch = nullptr;
  g_window = nullptr;
  g_shown = 0;
}

int Presenter_BeginGl() {
  if (g_window == nullptr) return 0;
  if (PresenterGl_Active()) return 1;
  // The renderer may hold a GL context of its own on the same window.
  CloseRenderer();
  if (PresenterGl_Begin(g_window)) {
    // The new context has shown nothing yet, so reading back must fail until the next Show.
    g_shown = 0;
    Window_KeepPlacement();
    return 1;
  }
  OpenRenderer(g_window);
  Window_KeepPlacement();
  return 0;
}

void Presenter_EndGl() {
  if (!PresenterGl_Active()) return;
  PresenterGl_End();
  OpenRenderer(g_window);
  // The new texture does not hold the frame last shown through GL; repainting waits for a new
  // picture.
  g_shown = 0;
  Window_KeepPlacement();
}

int Presenter_InGl() { return PresenterGl_Active(); }

int Presenter_ShowGlTexture(unsigned texture) {
  if (!PresenterGl_Active() || !PresenterGl_Show(texture)) return 0;
  g_shown = 1;
  return 1;
}

// Needs no picture from the caller: the streaming texture still holds the last one uploaded.
int Presenter_Repaint() {
  if (PresenterGl_Active() || g_renderer == nullptr || g_shown == 0) return 0;
  if (!Draw()) return 0;
  SDL_RenderPresent(g_renderer);
  return 1;
}

int Presenter_ShowPicture(const Picture* picture) {
  if (PresenterGl_Active()) {
    if (picture == nullptr || !PresenterGl_ShowPicture(picture->pixels)) return 0;
    g_shown = 1;
    return 1;
  }
  if (g_renderer == nullptr || picture == nullptr) return 0;
  // A picture row is 640 * 4 = 2560 bytes, without padding.
  if (SDL_UpdateTexture(g_texture, nullptr, picture->pixels, PICTURE_WIDTH * 4) != 0) return 0;
  if (!Draw()) return 0;
  SDL_RenderPresent(g_renderer);
  g_shown = 1;
  return 1;
}

// Turning capture on again starts a fresh picture and a count of 0. Either way the old picture is
// deleted, so a pointer from Presenter_CapturedFrame must not be kept across this call.
void Presenter_SetCapture(int on) {
  delete g_capture;
  g_capture = on ? new Picture : nullptr;
  g_captured = 0;
}

// A new Picture's pixels are unset, so it is held back until a frame has filled it.
const Picture* Presenter_CapturedFrame() { return g_captured > 0 ? g_capture : nullptr; }

int Presenter_CapturedCount() { return g_captured; }

int Presenter_ShowRgb565(const uint16_t* pixels, int width, int height, int pitchBytes) {
  if (pixels == nullptr || width <= 0 || height <= 0 || pitchBytes < width * 2) return 0;
  // Capture comes before the window check, so a frame is captured and counted even when the call
  // then answers 0 for want of a window.
  if (g_capture != nullptr) {
    ConvertFrame(pixels, width, height, pitchBytes, g_capture);
    ++g_captured;
  }
  if (g_renderer == nullptr && !PresenterGl_Active()) return 0;
  ConvertFrame(pixels, width, height, pitchBytes, g_scratch);
  return Presenter_ShowPicture(g_scratch);
}

int Presenter_ReadBack(uint32_t* out, int width, int height) {
  if (PresenterGl_Active()) return g_shown && out != nullptr && PresenterGl_ReadBack(out, width, height);
  if (g_renderer == nullptr || !g_shown || out == nullptr) return 0;
  int w, h;
  if (SDL_GetRendererOutputSize(g_renderer, &w, &h) != 0 || w != width || h != height) return 0;
  // Draws again without presenting, because the pixels must be read from the back buffer before a
  // present.
  if (!Draw()) return 0;
  if (SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_RGB888, out, width * 4) != 0) return 0;
  // The format leaves the top byte undefined; clearing it lets pixels be compared as 0x00RRGGBB.
  for (long i = 0; i < static_cast<long>(width) * height; ++i) out[i] &= 0x00FFFFFFu;
  return 1;
}
