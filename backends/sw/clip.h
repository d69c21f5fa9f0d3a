// Cutting screen-space polygons to a rectangle, for triangles whose
// vertices lie too far off the render target for fixed-point stepping.
// Depth and 1/w are interpolated linearly along the cut edges; u and v
// linearly too, or through u/w and v/w for the perspective-correct ground.
#pragma once

#include "backends/backend_interface.h"

enum { CLIP_MAX_VERTICES = 16 };

// Cuts the convex polygon in[0..count) to left <= x <= right, top <= y <=
// bottom into out (room for CLIP_MAX_VERTICES); the vertex count left, 0
// when nothing is inside. count must be at most 8.
int Clip_Polygon(const TLVertex* in, int count, float left, float top, float right, float bottom, int perspective,
                 TLVertex* out);

// 1 when every coordinate of the vertices is finite.
int Clip_Finite(const TLVertex* a, const TLVertex* b, const TLVertex* c);
// 1 when the three vertices lie inside left..right x top..bottom.
int Clip_Inside(const TLVertex* a, const TLVertex* b, const TLVertex* c, float left, float top, float right, float bottom);
