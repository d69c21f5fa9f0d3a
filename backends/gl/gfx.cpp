// The OpenGL back-end's buffers and presentation. The modes
// are those of backends/common/display_modes.h; setting one asks the
// presenter for the window's GL context and makes the back buffer, and a
// presented frame is the back buffer's texture drawn into the window. The
// back-end needs a window: without one no mode can be set. The device and
// mode exports themselves are backends/common/display_device.cpp.
#include "backends/backend_exports.h"
#include "backends/common/display_device.h"
#include "backends/common/movie_file.h"
#include "backends/common/movie_player.h"
#include "backends/gl/gl_backend.h"
#include "platform/presenter.h"

namespace {
GlBackBuffer g_back = {};
GlBackBuffer g_copy = {};  // the saved back buffer of GFX_CopyBackBuffer (no depth)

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
    // The stencil marks the pixels a shadow has darkened this frame.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, b->depth);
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
  glClearStencil(0);
  glStencilMask(0xFF);
  glClear(what);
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

void Backend_ShowMoviePicture(const uint16_t* picture) {
  if (Backend_ModeIsSet()) WriteRgb565(picture, MOVIE_WIDTH, 0, 0, MOVIE_WIDTH, MOVIE_HEIGHT);
}

const BackendKind g_backendKind = {"Direct3D Hardware Renderer", BACKEND_FLAG_HARDWARE | BACKEND_FLAG_16BIT,
                                   BACKEND_FLAG_POW2};

int Backend_MakeModeBuffers(int32_t width, int32_t height) {
  if (!Presenter_BeginGl()) return 0;
  if (MakeBuffer(&g_back, width, height, 1) && MakeBuffer(&g_copy, width, height, 0)) return 1;
  Backend_FreeModeBuffers();
  return 0;
}

void Backend_FreeModeBuffers() {
  DeleteBuffer(&g_back);
  DeleteBuffer(&g_copy);
  Presenter_EndGl();
}

void Backend_ClearNewBackBuffer() { Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); }

void Backend_ClearDepth() { Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); }

void Backend_Present() {
  Presenter_ShowGlTexture(g_back.colour);
  Gl_UseBackBuffer();
}

int32_t GFX_GetPixelFormat(int32_t* code) {
  // Only a 16-bit mode gets as far as picking the format.
  if (code == nullptr || !Display_State()->formatPicked) return 1;
  *code = TEXFORMAT_ARGB1555;
  return 0;
}

int32_t GFX_CopyBackBuffer() {
  if (Backend_ModeIsSet()) CopyBetween(&g_back, &g_copy);
  return 0;
}

int32_t GFX_BlitCopiedBuffer() {
  if (Backend_ModeIsSet()) CopyBetween(&g_copy, &g_back);
  return 0;
}

int32_t GFX_BlitToBackBuffer(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!Backend_ModeIsSet() || source == nullptr || source->pixels == nullptr || width <= 0 || height <= 0) return 0;
  WriteRgb565(source->pixels, width, x, y, width, height);
  return 0;
}
