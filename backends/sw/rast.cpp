// The software back-end's drawing state and primitives: lines, triangle
// lists and fans handed to the span renderer (or the ground path), and
// quads, drawn into the back buffer between RAST_BeginScene and
// RAST_EndScene.
#include <cmath>

#include "backends/backend_exports.h"
#include "backends/sw/ground.h"
#include "backends/sw/quad.h"
#include "backends/sw/span.h"
#include "backends/sw/sw_buffers.h"
#include "backends/sw/tram.h"

namespace {
// Drawing state shared by the calls below. The setters only store values, which are read when a
// primitive is drawn, so a change affects the next draw call and nothing already drawn.
struct RastState {
  int initialised;
  int depth;       // depth test and write
  int ground;      // textured triangles take the ground path
  int blend;
  uint32_t blendColour;  // alpha << 24 | red << 16 | green << 8 | blue
  int cullClockwise;
  int locked;      // inside the scene bracket with a back buffer
  RenderTargetDesc target;
};
RastState g_rast = {};

// With blending off the answer is 255, which the drawing paths take as opaque, so they need no
// separate blend flag.
int BlendAlpha() { return g_rast.blend ? static_cast<int>(g_rast.blendColour >> 24) : 255; }

// The negated test also sends a NaN to 0. Fractions are truncated: 0.5 gives 127.
int32_t Channel(float value) {
  if (!(value > 0)) return 0;
  return value >= 1 ? 255 : static_cast<int32_t>(value * 255.0f);
}

// A line coordinate truncated toward zero and held on the target.
int32_t OnTarget(float value, int32_t size) {
  // A NaN would fail both range tests below and reach the cast, so it is caught here.
  if (!(value == value)) return 0;
  if (value < 0) return 0;
  if (value > static_cast<float>(size - 1)) return size - 1;
  return static_cast<int32_t>(value);
}

// The span mode for the texture (null: flat in the first vertex's colour);
// 0 when there is nothing to draw with.
int SetUp(TramHandle texture, const TLVertex* first) {
  // Runs once per draw call, before its triangles. A handle without a slot makes the caller drop
  // the whole call.
  Span_SetAlpha(BlendAlpha());
  if (texture == TRAM_NONE) {
    // The one colour holds for the whole list or fan; the colours of later vertices are not looked
    // at.
    Span_SetMode(g_rast.depth ? SPAN_FLAT_DEPTH : SPAN_FLAT, nullptr, 0, 0xFFFF, Sw_PackColour(first->colour));
    return 1;
  }
  const TramSlot* slot = Tram_Slot(texture);
  if (slot == nullptr) return 0;
  int mode = SPAN_TEXTURED;
  // Depth takes precedence over the key when choosing the mode, though the key is passed on in
  // either case.
  if (g_rast.depth) mode = SPAN_TEXTURED_DEPTH;
  else if (slot->key != 0xFFFF) mode = SPAN_TEXTURED_KEYED;
  Span_SetMode(mode, slot->texels, slot->widthShift, static_cast<uint16_t>(slot->key), 0);
  return 1;
}

// The ground path gets its texture and alpha as arguments, while the span path relies on the mode
// SetUp has just set. Untextured triangles take the span path even in ground mode.
void DrawOne(TLVertex* a, TLVertex* b, TLVertex* c, TramHandle texture) {
  if (g_rast.ground && texture != TRAM_NONE) {
    Ground_DrawTriangle(a, b, c, Tram_Slot(texture), BlendAlpha());
  } else {
    Span_DrawTriangle(a, b, c);
  }
}

int CanDraw(const TLVertex* vertices) { return g_rast.initialised && g_rast.locked && vertices != nullptr; }
}  // namespace

int32_t RAST_Init() {
  if (g_rast.initialised) return 1;
  const int32_t result = TRAM_Init();
  if (result != 0) return result;
  // Reached only once the texture memory is up, so a failed TRAM_Init leaves the state untouched.
  // The reset turns depth, ground, blending and clockwise culling off.
  g_rast = {};
  int32_t bits = 16;
  GFX_QueryDisplayMode(&g_rast.target.width, &g_rast.target.height, &bits);
  g_rast.target.one = 1.0f;
  g_rast.target.order = 1;
  g_rast.initialised = 1;
  return 0;
}

int32_t RAST_Exit() {
  if (!g_rast.initialised) return 1;
  g_rast.initialised = 0;
  g_rast.locked = 0;
  return TRAM_Exit();
}

int32_t RAST_EnableZNormalMode() { g_rast.depth = 1; return 0; }
int32_t RAST_EnableZFillMode() { g_rast.depth = 0; return 0; }
int32_t RAST_DisableZBuffer() { g_rast.depth = 0; return 0; }
int32_t RAST_DrawingGround(int32_t on) { g_rast.ground = on != 0; return 0; }

int32_t RAST_EnableAlpha(float red, float green, float blue, float alpha) {
  g_rast.blend = 1;
  // Red 1, green 0, blue 0 and alpha 0.5 pack to 0x7FFF0000, from which BlendAlpha takes 127.
  g_rast.blendColour = static_cast<uint32_t>(Channel(alpha)) << 24 | static_cast<uint32_t>(Channel(red)) << 16 |
                       static_cast<uint32_t>(Channel(green)) << 8 | static_cast<uint32_t>(Channel(blue));
  return 0;
}

int32_t RAST_DisableAlpha() { g_rast.blend = 0; return 0; }
int32_t RAST_SetCullCCW() { g_rast.cullClockwise = 0; return 0; }
int32_t RAST_SetCullCW() { g_rast.cullClockwise = 1; return 0; }

// Hands the current buffers to the span renderer, so it must run again after the mode buffers are
// remade. Without a back buffer it still returns 0, but the draws that follow do nothing.
int32_t RAST_BeginScene() {
  const SwBuffers* f = Sw_Buffers();
  g_rast.locked = g_rast.initialised && f->colour != nullptr;
  if (g_rast.locked) Span_SetFrame(f->colour, f->pitchPixels, f->depth, f->width, f->height);
  return 0;
}

int32_t RAST_EndScene() {
  g_rast.locked = 0;
  return 0;
}

// Steps one pixel along the longer axis and moves on the shorter one when the error reaches 0.
// From (0,0) to (4,2) it sets (0,0), (1,1), (2,1), (3,2), (4,2). Both ends are drawn, so equal
// ends give one pixel. Pixels are written opaque, whatever the blend and depth state.
int32_t RAST_DrawLine(TLVertex* v, uint32_t colour) {
  if (!CanDraw(v)) return 0;
  const SwBuffers* f = Sw_Buffers();
  const uint16_t pixel = Sw_PackColour(colour);
  int32_t x0 = OnTarget(v[0].x, f->width), y0 = OnTarget(v[0].y, f->height);
  const int32_t x1 = OnTarget(v[1].x, f->width), y1 = OnTarget(v[1].y, f->height);
  const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int32_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  const int yMajor = dy > dx;
  const int32_t major = yMajor ? dy : dx, minor = yMajor ? dx : dy;
  int32_t error = 2 * minor - major;
  for (int32_t i = 0; i <= major; ++i) {
    f->colour[static_cast<int64_t>(y0) * f->pitchPixels + x0] = pixel;
    if (error >= 0) {
      if (yMajor) x0 += sx;
      else y0 += sy;
      error -= 2 * major;
    }
    error += 2 * minor;
    if (yMajor) y0 += sy;
    else x0 += sx;
  }
  return 0;
}

int32_t RAST_DrawLineStrip(TLVertex*, uint32_t, int32_t) { return 0; }
int32_t RAST_DrawTriangle(TLVertex*, TramHandle, uint32_t) { return 0; }

int32_t RAST_DrawTriangles(TLVertex* v, TramHandle texture, int32_t count) {
  if (!CanDraw(v) || count <= 0 || !SetUp(texture, v)) return 0;
  // The span renderer takes the whole list with the cull setting; the ground path goes triangle by
  // triangle.
  if (!g_rast.ground || texture == TRAM_NONE) {
    Span_DrawTriangles(v, count, g_rast.cullClockwise);
    return 0;
  }
  for (int32_t k = 0; k < count; ++k) {
    TLVertex* t = v + 3 * static_cast<int64_t>(k);
    if (g_rast.cullClockwise) DrawOne(t + 2, t + 1, t, texture);
    else DrawOne(t, t + 1, t + 2, texture);
  }
  return 0;
}

int32_t RAST_DrawPolygon(TLVertex* v, TramHandle texture, int32_t count) {
  if (!CanDraw(v) || count < 3 || !SetUp(texture, v)) return 0;
  for (int32_t k = 1; k + 1 < count; ++k) {
    // Span_DrawTriangle takes no cull setting, so the winding is reversed instead. Four vertices
    // give the triangles 0,1,2 and 0,2,3, or 2,1,0 and 3,2,0 when reversed.
    if (g_rast.cullClockwise) DrawOne(v + k + 1, v + k, v, texture);
    else DrawOne(v, v + k, v + k + 1, texture);
  }
  return 0;
}

int32_t RAST_DrawQuad(TLVertex* v, TramHandle texture, uint32_t colour) {
  if (!CanDraw(v)) return 0;
  const TramSlot* slot = texture == TRAM_NONE ? nullptr : Tram_Slot(texture);
  // Quad_Draw takes a null texture as a plain fill, so without this check a handle with no slot
  // would paint a solid rectangle.
  if (texture != TRAM_NONE && slot == nullptr) return 0;
  Quad_Draw(v, slot, Sw_PackColour(colour), BlendAlpha());
  return 0;
}

// Points into the state itself, so the address stays the same; RAST_Init fills in the size, which
// is 0 before that.
RenderTargetDesc* RAST_GetRenderTargetDesc() { return &g_rast.target; }
