/*
 * Computes window corners from plain rectangles without touching a window. Ui_PlacedOrigin shifts
 * the parent area by the window's corner and then solves x and y separately through PlaceAxis.
 */
#include "frontend/kit/placement.h"

void Ui_CenteredOrigin(const KitRect* w, int* x, int* y) {
  *x = w->left + (KIT_SCREEN_W - (w->right - w->left)) / 2;
  *y = w->top + (KIT_SCREEN_H - (w->bottom - w->top)) / 2;
}

namespace {

// One axis: the window's start and size, the area's start and end.
int PlaceAxis(int start, int size, int areaStart, int areaEnd, int place, int centre) {
  // The centring bit has no effect unless the axis's placing bit is set too.
  if (!place) return start;
  // A window 400 wide at left 10 in a 640 area gets the area 10 to 650 and lands at 130;
  // right-aligned it lands at 250.
  if (centre) return areaStart + (areaEnd - areaStart - size) / 2;
  return areaEnd - size;
}

}  // namespace

void Ui_PlacedOrigin(const KitRect* w, const KitRect* c, int flags, int* x, int* y) {
  const KitRect area = {c->left + w->left, c->top + w->top, c->right + w->left, c->bottom + w->top};
  *x = PlaceAxis(w->left, w->right - w->left, area.left, area.right, flags & PLACE_X, flags & PLACE_CENTRE_X);
  *y = PlaceAxis(w->top, w->bottom - w->top, area.top, area.bottom, flags & PLACE_Y, flags & PLACE_CENTRE_Y);
}
