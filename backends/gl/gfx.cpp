// The OpenGL back-end's devices, display modes and presentation. The modes
// are those of backends/common/display_modes.h; setting one asks the
// presenter for the window's GL context and makes the back buffer, and a
// presented frame is the back buffer's texture drawn into the window. The
// back-end needs a window: without one no mode can be set.
#include <cstdio>
#include <cstring>

#include "backends/backend_exports.h"
#include "backends/common/display_modes.h"
#include "backends/common/movie_file.h"
#include "backends/common/movie_player.h"
#include "backends/gl/gl_backend.h"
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
  uint32_t modeFlags;  // BACKEND_FLAG_POW2 once a mode was set
  DisplayList displays;
};
GfxState g_gfx = {};
GlBackBuffer g_back = {};
GlBackBuffer g_copy = {};  // the saved back buffer of GFX_CopyBackBuffer (no depth)

DisplayDevice* Device(int32_t device) {
  if (!g_gfx.initialised || device < 0 || device >= g_gfx.displays.deviceCount) return nullptr;
  return &g_gfx.displays.devices[device];
}

void DeleteBuffer(GlBackBuffer* b) {
  if (b->framebuffer != 0) glDeleteFramebuffers(1, &b->framebuffer);
  if (b->colour != 0) glDeleteTextures(1, &b->colour);
  if (b->depth != 0) glDeleteRenderbuffers(1, &b->depth);
  *b = {};
}

int MakeBuffer(GlBackBuffer* b, int32_t width, int32_t height, int withDepth) {
  glGenFramebuffers(1, &b->framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, b->framebuffer);
  glGenTextures(1, &b->colour);
  glBindTexture(GL_TEXTURE_2D, b->colour);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b->colour, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &b->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, b->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b->depth);
  }
  b->width = width;
  b->height = height;
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void Clear(GLbitfield what) {
  glBindFramebuffer(GL_FRAMEBUFFER, g_back.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClear(what);
  Gl_UseBackBuffer();
}

int ReleaseMode() {
  const int failed = RAST_Exit() != 0;
  DeleteBuffer(&g_back);
  DeleteBuffer(&g_copy);
  Presenter_EndGl();
  g_gfx.modeSet = 0;
  return failed;
}

void Present() {
  Presenter_ShowGlTexture(g_back.colour);
  Gl_UseBackBuffer();
}

void CopyBetween(const GlBackBuffer* from, const GlBackBuffer* to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to->framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, from->width, from->height, 0, 0, to->width, to->height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  Gl_UseBackBuffer();
}

// Writes RGB565 pixels (rows rowPixels apart) into the back buffer at (x, y),
// the part outside it left out.
void WriteRgb565(const uint16_t* pixels, int32_t rowPixels, int32_t x, int32_t y, int32_t width, int32_t height) {
  const int64_t x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
  const int64_t x1 = static_cast<int64_t>(x) + width < g_back.width ? static_cast<int64_t>(x) + width : g_back.width;
  const int64_t y1 = static_cast<int64_t>(y) + height < g_back.height ? static_cast<int64_t>(y) + height : g_back.height;
  if (x1 <= x0 || y1 <= y0) return;
  glBindTexture(GL_TEXTURE_2D, g_back.colour);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, static_cast<GLint>(x0 - x));
  glPixelStorei(GL_UNPACK_SKIP_ROWS, static_cast<GLint>(y0 - y));
  glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(x1 - x0),
                  static_cast<GLsizei>(y1 - y0), GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}
}  // namespace

const GlBackBuffer* Gl_BackBuffer() { return &g_back; }

DisplayList* Backend_DisplayList() { return g_gfx.initialised ? &g_gfx.displays : nullptr; }
int32_t Backend_CurrentDevice() { return g_gfx.current; }
int Backend_ModeIsSet() { return g_gfx.modeSet; }
void* Backend_DeviceWindow() { return g_gfx.window; }

void Backend_ShowMoviePicture(const uint16_t* picture) {
  if (g_gfx.modeSet) WriteRgb565(picture, MOVIE_WIDTH, 0, 0, MOVIE_WIDTH, MOVIE_HEIGHT);
}

int32_t GFX_InitDevice(void* window, void*) {
  if (g_gfx.modeSet) ReleaseMode();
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
    if (d->modeCount == 0) return 1;
    if (d->picked < 0 || d->picked >= d->modeCount) d->picked = 0;
  }
  const DisplayModeRecord mode = d->modes[d->picked];
  if (bitsPerPixel != 16) {
    MsgBox_Show("Failed to pick texture format!", "qp_kern", MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    return 1;
  }
  g_gfx.depthBits = bitsPerPixel;
  if (mode.width <= 0 || mode.height <= 0 || !Presenter_BeginGl()) return 1;
  if (!MakeBuffer(&g_back, mode.width, mode.height, 1) || !MakeBuffer(&g_copy, mode.width, mode.height, 0)) {
    DeleteBuffer(&g_back);
    DeleteBuffer(&g_copy);
    Presenter_EndGl();
    return 1;
  }
  g_gfx.modeSet = 1;
  g_gfx.modeFlags = BACKEND_FLAG_POW2;
  if (RAST_Init() != 0) {
    MsgBox_Show("RAST_Init() failed!", "qp_kern", MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    ReleaseMode();
    return 1;
  }
  Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!g_gfx.inactive) Present();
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
  if (code == nullptr || g_gfx.depthBits != 16) return 1;
  *code = TEXFORMAT_ARGB1555;
  return 0;
}

int32_t GFX_Flip() {
  MOVIE_Update();
  int32_t playing = 0;
  MOVIE_IsPlaying(&playing);
  if (!g_gfx.modeSet) return 0;
  if (!playing && g_gfx.inactive) return 0;
  Present();
  if (!playing) Clear(GL_DEPTH_BUFFER_BIT);
  return 0;
}

const char* GFX_GetLastErrorString(int32_t) { return nullptr; }

int32_t GFX_QueryDeviceInfo(BackEndDeviceInfo* info) {
  if (info == nullptr) return 0;
  std::memset(info, 0, sizeof *info);
  std::snprintf(info->name, sizeof info->name, "Direct3D Hardware Renderer");
  std::snprintf(info->version, sizeof info->version, "2.0.0");
  info->flags = BACKEND_FLAG_HARDWARE | BACKEND_FLAG_16BIT | g_gfx.modeFlags;
  return 0;
}

int32_t GFX_ActivateGraphics(int32_t active) {
  g_gfx.inactive = active == 0;
  return 0;
}

int32_t GFX_CopyBackBuffer() {
  if (g_gfx.modeSet) CopyBetween(&g_back, &g_copy);
  return 0;
}

int32_t GFX_BlitCopiedBuffer() {
  if (g_gfx.modeSet) CopyBetween(&g_copy, &g_back);
  return 0;
}

int32_t GFX_BlitToBackBuffer(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!g_gfx.modeSet || source == nullptr || source->pixels == nullptr || width <= 0 || height <= 0) return 0;
  WriteRgb565(source->pixels, width, x, y, width, height);
  return 0;
}
