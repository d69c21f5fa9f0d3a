/*
 * Integer rectangle arithmetic where right and bottom lie just outside.
 */
#include "frontend/widgets/ui_types.h"

UiRect Ui_MakeRect(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

UiRect Ui_IntersectRect(const UiRect& a, const UiRect& b) {
  UiRect r = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
              a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  // Rectangles apart would give a negative size: x ranges 0..10 and 20..30 give left 20 and right
  // 10, so right becomes 20 and the width 0.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

UiRect Ui_OffsetRect(const UiRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Both sides move, so the size changes by twice dx and dy; negative values shrink, -1 turning a
// width of 10 into 8.
UiRect Ui_InflateRect(const UiRect& r, int dx, int dy) { return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy}; }

bool Ui_EqualRect(const UiRect& a, const UiRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
