/*
 * Draws a texture as one quad in the window through an OpenGL 3.3 core context that it makes and
 * deletes. Front end pictures are uploaded into a texture of its own and then shown the same way
 * as a back-end's texture. Since a back-end shares the context and may leave any state behind,
 * drawing sets the state it relies on each time. The last texture shown is remembered by name so
 * that reading back can draw it again. Begin comes first; the other calls answer 0 or do nothing
 * without a context.
 */
#include "platform/presenter_gl.h"

// Must stand before the GL headers, which otherwise do not declare the newer functions called
// directly here.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/video.h"
#include "platform/video_sdl.h"
#include "platform/window.h"

namespace {
SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
// g_last may name a back-end's texture, so it is only forgotten at the end, never deleted on its
// own account.
GLuint g_program = 0, g_vao = 0, g_picture = 0, g_last = 0;

// Needs no vertex buffer: gl_VertexID 0 to 3 gives corners (0,0), (1,0), (0,1), (1,1), a triangle
// strip over the rectangle. The corner is also the texture coordinate, so v = 0 lies at the top
// edge.
const char kVertex[] = R"(#version 330 core
uniform vec4 rect;  // left, top, right, bottom in clip space
out vec2 uv;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  uv = corner;
  gl_Position = vec4(mix(rect.x, rect.z, corner.x), mix(rect.y, rect.w, corner.y), 0.0, 1.0);
})";
const char kFragment[] = R"(#version 330 core
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main() { colour = vec4(texture(picture, uv).rgb, 1.0); })";

GLuint Compile(GLenum kind, const char* text) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link() {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
  if (vs == 0 || fs == 0) return 0;
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader attached to a program is only marked here and goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// Draws the texture into the window's default framebuffer, unswapped.
int Draw(GLuint texture) {
  int w, h;
  SDL_GL_GetDrawableSize(g_window, &w, &h);
  // A window without area has nothing to draw into, and the divisions below need sizes above 0.
  if (w <= 0 || h <= 0) return 0;
  const WindowTransform t = Window_MakeTransform(w, h, PICTURE_WIDTH, PICTURE_HEIGHT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The scissor test and the colour mask limit glClear too; left on by a back-end, they would keep
  // the borders from turning black.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Window rows grow downward, clip space upward; texture row 0 is the top.
  const float left = 2.0f * t.offsetX / w - 1.0f, right = 2.0f * (t.offsetX + t.width) / w - 1.0f;
  // With h 800, offsetY 100 and height 600, top is 1 - 200 / 800 = 0.75 and bottom is 1 - 1400 /
  // 800 = -0.75.
  const float top = 1.0f - 2.0f * t.offsetY / h, bottom = 1.0f - 2.0f * (t.offsetY + t.height) / h;
  glUseProgram(g_program);
  glUniform4f(glGetUniformLocation(g_program, "rect"), left, top, right, bottom);
  glUniform1i(glGetUniformLocation(g_program, "picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // A sampler object left on unit 0 would override the texture's own filter and wrap settings.
  glBindSampler(0, 0);
  // A core profile refuses to draw without a vertex array bound, even one with no attributes.
  glBindVertexArray(g_vao);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  return 1;
}
}  // namespace

int PresenterGl_Begin(SDL_Window* window) {
  if (g_context != nullptr) return 1;
  // The attributes apply to contexts created afterwards, so they are set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  g_context = SDL_GL_CreateContext(window);
  if (g_context == nullptr) {
    Video_SetError("cannot make an OpenGL 3.3 context", SDL_GetError());
    return 0;
  }
  // Set before anything can fail below, since PresenterGl_End makes the context current on this
  // window.
  g_window = window;
  SDL_GL_MakeCurrent(window, g_context);
  // Swaps do not wait for the display's refresh.
  SDL_GL_SetSwapInterval(0);
  g_program = Link();
  if (g_program == 0) {
    Video_SetError("cannot make an OpenGL 3.3 context", "the presenter's shaders do not compile");
    PresenterGl_End();
    return 0;
  }
  glGenVertexArrays(1, &g_vao);
  glGenTextures(1, &g_picture);
  glBindTexture(GL_TEXTURE_2D, g_picture);
  // Only reserves storage; PresenterGl_ShowPicture fills it. On a little-endian machine 0x00RRGGBB
  // lies in memory as B, G, R, 0, which is the order GL_BGRA bytes are read in.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, PICTURE_WIDTH, PICTURE_HEIGHT, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter wants mipmaps; with level 0 alone the texture would be incomplete
  // and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  g_last = 0;
  return 1;
}

void PresenterGl_End() {
  if (g_context == nullptr) return;
  // The deletions act on whichever context is current, so this one is made current first.
  SDL_GL_MakeCurrent(g_window, g_context);
  if (g_program != 0) glDeleteProgram(g_program);
  if (g_vao != 0) glDeleteVertexArrays(1, &g_vao);
  if (g_picture != 0) glDeleteTextures(1, &g_picture);
  g_program = g_vao = g_picture = g_last = 0;
  SDL_GL_MakeCurrent(g_window, nullptr);
  SDL_GL_DeleteContext(g_context);
  g_context = nullptr;
  g_window = nullptr;
}

int PresenterGl_Active() { return g_context != nullptr; }

// The texture must stay alive after the call for as long as PresenterGl_ReadBack may be used,
// because that draws it again.
int PresenterGl_Show(unsigned texture) {
  if (g_context == nullptr || texture == 0 || !Draw(texture)) return 0;
  g_last = texture;
  SDL_GL_SwapWindow(g_window);
  return 1;
}

int PresenterGl_ShowPicture(const uint32_t* pixels) {
  if (g_context == nullptr || pixels == nullptr) return 0;
  glBindTexture(GL_TEXTURE_2D, g_picture);
  // A row length or alignment left by a back-end's uploads would skew the picture's tightly packed
  // rows.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  return PresenterGl_Show(g_picture);
}

int PresenterGl_ReadBack(uint32_t* out, int width, int height) {
  int w, h;
  if (g_context == nullptr || g_last == 0) return 0;
  SDL_GL_GetDrawableSize(g_window, &w, &h);
  // After a swap the back buffer is undefined, so the last texture is drawn again and read
  // unswapped.
  if (w != width || h != height || !Draw(g_last)) return 0;
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  // GL reads bottom row first.
  for (int y = 0; y < height; ++y)
    glReadPixels(0, height - 1 - y, width, 1, GL_BGRA, GL_UNSIGNED_BYTE, out + static_cast<long>(y) * width);
  // The bytes read as alpha are cleared to give 0x00RRGGBB.
  for (long i = 0; i < static_cast<long>(width) * height; ++i) out[i] &= 0x00FFFFFFu;
  return 1;
}
