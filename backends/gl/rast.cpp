// The OpenGL back-end's drawing state and primitives. The game's
// pre-transformed vertices go to the GL as they are; the vertex shader
// turns them into clip space with w = 1 / rhw, so that colours and texture
// coordinates interpolate with perspective. The fixed state: texture times
// vertex colour (alpha too), source-alpha blending, texels of alpha 0 (the
// transparent colour, black under the colour key) and anything below alpha
// 25 of 255 dropped. The ground flag changes no draw here: the ground is
// depth-tested and culled as everything else (the kit's ground faces look
// up and lie below the players' feet and shadows). The draws write the
// colour they use into the caller's vertices, as the game expects of this
// back-end.
#include "backends/backend_exports.h"
#include "backends/gl/gl_backend.h"

namespace {
enum { kCullCounterClockwise = 0, kCullClockwise = 1 };

struct RastState {
  int initialised;
  int inScene;
  TramHandle bound;
  int blend;
  uint32_t blendAlpha;  // alpha x 255 in the top byte
  int depthTest, depthWrite;
  GLenum depthCompare;
  int cull;
  RenderTargetDesc target;
  GLuint program, vao, vbo, linear, point;
  GLint sizeAt, texturedAt, samplerAt;
};
RastState g_rast = {};

const char kVertex[] = R"(#version 330 core
layout(location = 0) in vec4 position;  // x, y in pixels, z, rhw
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv;
uniform vec2 size;
out vec4 vColour;
out vec2 vUv;
void main() {
  float w = position.w > 0.0 ? 1.0 / position.w : 1.0;
  vec2 ndc = vec2(position.x / size.x * 2.0 - 1.0, position.y / size.y * 2.0 - 1.0);
  gl_Position = vec4(ndc * w, (position.z * 2.0 - 1.0) * w, w);
  vColour = colour;
  vUv = uv;
})";
const char kFragment[] = R"(#version 330 core
uniform int textured;
uniform sampler2D picture;
in vec4 vColour;
in vec2 vUv;
out vec4 colour;
void main() {
  vec4 c = vColour;
  if (textured != 0) c *= texture(picture, vUv);
  if (c.a < 25.0 / 255.0) discard;
  colour = c;
})";

GLuint Compile(GLenum kind, const char* text) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  glDeleteShader(shader);
  return 0;
}

int MakeProgram() {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
  if (vs == 0 || fs == 0) return 0;
  g_rast.program = glCreateProgram();
  glAttachShader(g_rast.program, vs);
  glAttachShader(g_rast.program, fs);
  glLinkProgram(g_rast.program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(g_rast.program, GL_LINK_STATUS, &ok);
  g_rast.sizeAt = glGetUniformLocation(g_rast.program, "size");
  g_rast.texturedAt = glGetUniformLocation(g_rast.program, "textured");
  g_rast.samplerAt = glGetUniformLocation(g_rast.program, "picture");
  return ok;
}

void MakeVertexArray() {
  glGenVertexArrays(1, &g_rast.vao);
  glGenBuffers(1, &g_rast.vbo);
  glBindVertexArray(g_rast.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g_rast.vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(TLVertex), reinterpret_cast<void*>(0));
  // 0xAARRGGBB in memory is B, G, R, A.
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TLVertex), reinterpret_cast<void*>(16));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(TLVertex), reinterpret_cast<void*>(24));
}

GLuint MakeSampler(GLint filter) {
  GLuint s;
  glGenSamplers(1, &s);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return s;
}

void DeleteObjects() {
  if (g_rast.program != 0) glDeleteProgram(g_rast.program);
  if (g_rast.vbo != 0) glDeleteBuffers(1, &g_rast.vbo);
  if (g_rast.vao != 0) glDeleteVertexArrays(1, &g_rast.vao);
  if (g_rast.linear != 0) glDeleteSamplers(1, &g_rast.linear);
  if (g_rast.point != 0) glDeleteSamplers(1, &g_rast.point);
}

void ApplyDepth() {
  if (g_rast.depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glDepthMask(g_rast.depthWrite ? GL_TRUE : GL_FALSE);
  glDepthFunc(g_rast.depthCompare);
}

// The game's screen rows grow downward and so do the back buffer's, so a
// triangle the player sees counter-clockwise is clockwise to the GL.
void ApplyCull() {
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glCullFace(g_rast.cull == kCullCounterClockwise ? GL_BACK : GL_FRONT);
}

void SetDepth(int test, int write, GLenum compare) {
  g_rast.depthTest = test;
  g_rast.depthWrite = write;
  g_rast.depthCompare = compare;
  if (g_rast.initialised) ApplyDepth();
}

// Binds the texture (the cache skips a bind of the bound one); a handle
// that names no texture draws untextured.
void Bind(TramHandle texture) {
  if (texture == g_rast.bound) return;
  GLuint name = texture == TRAM_NONE ? 0 : Gl_TextureOf(texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name);
  g_rast.bound = name != 0 ? texture : TRAM_NONE;
}

void Unbind() { Bind(TRAM_NONE); }

uint32_t Blended(uint32_t colour) {
  return g_rast.blend ? (colour & 0x00FFFFFFu) | g_rast.blendAlpha : colour;
}

void Paint(TLVertex* v, int64_t count, uint32_t colour) {
  for (int64_t i = 0; i < count; ++i) v[i].colour = colour;
}

int Draw(GLenum primitive, const TLVertex* v, int64_t count) {
  if (!g_rast.initialised || v == nullptr || count <= 0) return 1;
  glBindVertexArray(g_rast.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g_rast.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(TLVertex)), v, GL_STREAM_DRAW);
  glUniform1i(g_rast.texturedAt, g_rast.bound != TRAM_NONE);
  glDrawArrays(primitive, 0, static_cast<GLsizei>(count));
  return glGetError() != GL_NO_ERROR;
}

}  // namespace

void Gl_ForgetBoundTexture() {
  if (g_rast.initialised) g_rast.bound = -2;
}

void Gl_UseBackBuffer() {
  const GlBackBuffer* b = Gl_BackBuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, b->framebuffer);
  glViewport(0, 0, b->width, b->height);
  if (!g_rast.initialised) return;
  glUseProgram(g_rast.program);
  glUniform2f(g_rast.sizeAt, static_cast<float>(b->width), static_cast<float>(b->height));
  glUniform1i(g_rast.samplerAt, 0);
  glBindSampler(0, g_rast.linear);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_CLAMP);
  glDisable(GL_SCISSOR_TEST);
  ApplyDepth();
  ApplyCull();
  // The presenter's drawing may have bound another texture.
  g_rast.bound = -2;
  Unbind();
}

int32_t RAST_Init() {
  if (g_rast.initialised) return 1;
  const int32_t result = TRAM_Init();
  if (result != 0) return result;
  g_rast = {};
  if (!MakeProgram()) {
    DeleteObjects();
    g_rast = {};
    TRAM_Exit();
    return 1;
  }
  MakeVertexArray();
  g_rast.linear = MakeSampler(GL_LINEAR);
  g_rast.point = MakeSampler(GL_NEAREST);
  g_rast.depthCompare = GL_ALWAYS;
  g_rast.cull = kCullCounterClockwise;
  g_rast.bound = TRAM_NONE;
  int32_t bits = 16;
  GFX_QueryDisplayMode(&g_rast.target.width, &g_rast.target.height, &bits);
  g_rast.target.one = 1.0f;
  g_rast.target.order = 1;
  g_rast.initialised = 1;
  Gl_UseBackBuffer();
  return 0;
}

int32_t RAST_Exit() {
  if (!g_rast.initialised) return 1;
  DeleteObjects();
  g_rast = {};
  return TRAM_Exit();
}

int32_t RAST_EnableZNormalMode() { SetDepth(1, 1, GL_LESS); return 0; }
int32_t RAST_EnableZFillMode() { SetDepth(1, 1, GL_ALWAYS); return 0; }
int32_t RAST_DisableZBuffer() { SetDepth(0, 0, GL_ALWAYS); return 0; }
int32_t RAST_DrawingGround(int32_t) { return 0; }

int32_t RAST_EnableAlpha(float, float, float, float alpha) {
  const float a = alpha > 0 ? (alpha < 1 ? alpha : 1.0f) : 0.0f;
  g_rast.blendAlpha = static_cast<uint32_t>(a * 255.0f) << 24;
  g_rast.blend = 1;
  return 0;
}

int32_t RAST_DisableAlpha() { g_rast.blend = 0; return 0; }

int32_t RAST_SetCullCCW() {
  g_rast.cull = kCullCounterClockwise;
  if (g_rast.initialised) ApplyCull();
  return 0;
}

int32_t RAST_SetCullCW() {
  g_rast.cull = kCullClockwise;
  if (g_rast.initialised) ApplyCull();
  return 0;
}

int32_t RAST_BeginScene() {
  if (!g_rast.initialised) return 0;
  Gl_UseBackBuffer();
  g_rast.inScene = 1;
  return 0;
}

int32_t RAST_EndScene() {
  if (g_rast.initialised && g_rast.bound != TRAM_NONE) Unbind();
  g_rast.inScene = 0;
  return 0;
}

int32_t RAST_DrawLine(TLVertex* v, uint32_t colour) {
  if (!g_rast.initialised || v == nullptr) return 1;
  Unbind();
  Paint(v, 2, colour);
  return Draw(GL_LINES, v, 2);
}

int32_t RAST_DrawLineStrip(TLVertex* v, uint32_t colour, int32_t count) {
  if (!g_rast.initialised || v == nullptr || count < 2) return 1;
  Unbind();
  Paint(v, count, colour);
  return Draw(GL_LINE_STRIP, v, count);
}

int32_t RAST_DrawTriangle(TLVertex* v, TramHandle texture, uint32_t colour) {
  if (!g_rast.initialised || v == nullptr) return 0;
  Bind(texture);
  Paint(v, 3, Blended(colour));
  Draw(GL_TRIANGLES, v, 3);
  return 0;
}

int32_t RAST_DrawTriangles(TLVertex* v, TramHandle texture, int32_t count) {
  if (!g_rast.initialised || v == nullptr || count <= 0) return 0;
  Bind(texture);
  if (g_rast.blend) Paint(v, 3 * static_cast<int64_t>(count), Blended(v[0].colour));
  // A translucent untextured run is a shadow: where its polygons (or two
  // players' shadows) overlap, the ground is darkened once, as on the
  // software back-end, not once per polygon.
  const bool shade = !g_rast.blend && g_rast.bound == TRAM_NONE && (v[0].colour >> 24) < 0xFFu;
  if (shade) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  }
  Draw(GL_TRIANGLES, v, 3 * static_cast<int64_t>(count));
  if (shade) glDisable(GL_STENCIL_TEST);
  return 0;
}

int32_t RAST_DrawQuad(TLVertex* v, TramHandle texture, uint32_t colour) {
  if (!g_rast.initialised || v == nullptr) return 1;
  Bind(texture);
  for (int i = 0; i < 4; ++i) v[i].z = 0.01f;
  Paint(v, 4, Blended(colour));
  glBindSampler(0, g_rast.point);
  const int failed = Draw(GL_TRIANGLE_FAN, v, 4);
  glBindSampler(0, g_rast.linear);
  return failed;
}

int32_t RAST_DrawPolygon(TLVertex* v, TramHandle texture, int32_t count) {
  if (!g_rast.initialised || v == nullptr) return 1;
  if (count < 3) return 0;  // nothing to draw is no failure
  Bind(texture);
  return Draw(GL_TRIANGLE_FAN, v, count);
}

RenderTargetDesc* RAST_GetRenderTargetDesc() { return &g_rast.target; }
