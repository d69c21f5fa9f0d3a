// Screen-aligned rectangles of the software back-end: sprites, glyphs and
// overlays, textured with nearest-texel stepping in 8.8 fixed point (keyed
// textures drawn by pairs of pixels and tinted by the colour), or filled
// with a colour. Cut to the render target on every side.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"
#include "backends/sw/tram.h"

// Vertex 0 is the top-left corner, vertex 2 the bottom-right; texture null
// fills with the colour (a back-buffer pixel). alpha 0..255, 255 opaque.
void Quad_Draw(const TLVertex* v, const TramSlot* texture, uint16_t colour, int alpha);
