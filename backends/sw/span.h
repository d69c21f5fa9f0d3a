// The software back-end's triangle filler: one set-up per screen-space
// triangle (culling, scanline ranges, edges in 32.32 fixed point, attribute
// gradients) and five span loops that fill its rows into the back buffer
// and the 16-bit depth buffer. Texture coordinates are interpolated
// linearly in screen space. Triangles are cut to the render target: what
// lies outside is never read or written, however far off a vertex is.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"

enum SpanMode {
  SPAN_FLAT_DEPTH = 0,      // depth test and write; flat colour
  SPAN_TEXTURED_DEPTH = 1,  // depth test and write; texel
  SPAN_FLAT = 2,            // flat colour
  SPAN_TEXTURED = 3,        // texel
  SPAN_TEXTURED_KEYED = 4,  // texel unless it equals the key
};

// The frame: the colour buffer (rows pitchPixels apart), the depth buffer
// (width entries per row) and the render size.
void Span_SetFrame(uint16_t* colour, int32_t pitchPixels, uint16_t* depth, int32_t width, int32_t height);
// The mode with its texture (texels of a square of side 1 << widthShift,
// which must hold at least that many rows and one texel more, read but
// never used), key and flat colour.
void Span_SetMode(int mode, const uint16_t* texels, int32_t widthShift, uint16_t key, uint16_t flat);
// Blending of what is drawn over the buffer: alpha 0..255, 255 opaque.
void Span_SetAlpha(int32_t alpha);
// Draws one triangle, vertices in the cull order: a triangle whose area
// (b - a) x (c - b) is not positive is dropped.
void Span_DrawTriangle(const TLVertex* a, const TLVertex* b, const TLVertex* c);

// Draws count triangles of three vertices each, as Span_DrawTriangle would
// one by one, the vertices of each in reverse when clockwise is set.
void Span_DrawTriangles(const TLVertex* vertices, int32_t count, int clockwise);

// One pixel blended over another, RGB565, alpha 0..255.
uint16_t Span_Blend565(uint16_t src, uint16_t dst, int32_t alpha);
