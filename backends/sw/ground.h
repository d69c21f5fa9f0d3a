// The perspective-correct path of the software back-end, for the textured
// ground: u/w, v/w and 1/w are interpolated across the triangle and the
// exact u and v are taken every 64 pixels of a span, stepping linearly in
// between. Neither tests nor writes depth, and culls nothing.
#pragma once

#include "backends/backend_interface.h"
#include "backends/sw/tram.h"

// Draws one triangle of the texture into the frame of Sw_Buffers, blended
// with alpha (0..255, 255 opaque). Rounds x and y of the vertices in place
// when they lie near the target; a triangle reaching far off it is cut to
// the target first and the caller's vertices are left as they are.
void Ground_DrawTriangle(TLVertex* a, TLVertex* b, TLVertex* c, const TramSlot* texture, int alpha);
