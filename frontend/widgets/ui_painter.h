// The one painter every window draws with: rectangles, edges, bitmaps and
// text into the 640x480 front-end picture, in the window's client
// coordinates (an origin in the picture) and clipped to a rectangle of the
// picture, so no window paints outside itself and nothing is written
// outside the picture whatever the coordinates.
#pragma once

#include "core/bitmap.h"
#include "frontend/widgets/ui_font.h"
#include "frontend/widgets/ui_types.h"

struct Picture;

// Text flags (DrawText): horizontal place, vertical place, lines, ellipsis.
enum {
  UI_DT_LEFT = 0x0000,
  UI_DT_CENTER = 0x0001,
  UI_DT_RIGHT = 0x0002,
  UI_DT_VCENTER = 0x0004,
  UI_DT_BOTTOM = 0x0008,
  UI_DT_WORDBREAK = 0x0010,   // lines broken at blanks to fit the width (and at '\n')
  UI_DT_SINGLELINE = 0x0020,  // one line; '\n' is drawn as nothing
  UI_DT_NOPREFIX = 0x0800,    // accepted; '&' is never a prefix here
  UI_DT_END_ELLIPSIS = 0x8000,  // a line too wide ends in "..." that fits
};

class CUiPainter {
 public:
  // Paints into the whole picture with the origin at its corner.
  explicit CUiPainter(Picture* picture);
  // A painter for a rectangle of this painter's client: its origin at the
  // rectangle's corner, its clip the rectangle within this clip.
  CUiPainter Within(const UiRect& clientRect) const;

  Picture* GetPicture() const { return picture_; }
  UiPoint Origin() const { return origin_; }
  // The clip in client coordinates.
  UiRect ClipRect() const;
  // Narrows the clip to a client rectangle (never widens it).
  void IntersectClip(const UiRect& clientRect);

  void FillRect(const UiRect& r, UiColour colour);
  void FrameRect(const UiRect& r, UiColour colour, int thickness = 1);
  // A two-colour edge: top and left lit, bottom and right shaded.
  void Edge(const UiRect& r, UiColour topLeft, UiColour bottomRight);
  // A raised (pressed false) or sunken button border of two pixels.
  void Bevel(const UiRect& r, bool sunken);
  // A dotted focus frame (every other pixel inverted).
  void FocusRect(const UiRect& r);
  void SetPixel(int x, int y, UiColour colour);
  UiColour GetPixel(int x, int y) const;  // 0 outside the clip

  // The bitmap at its own size with its top-left corner at (x, y).
  void DrawBitmap(const Bitmap* bitmap, int x, int y);
  // Part of it: source rectangle src to (x, y).
  void DrawBitmapPart(const Bitmap* bitmap, const UiRect& src, int x, int y);
  // As DrawBitmap, leaving the pixels of colour key as they are.
  void DrawBitmapKeyed(const Bitmap* bitmap, int x, int y, UiColour key);

  // Text in r by the flags; the height of the lines drawn. Null or empty
  // text draws nothing.
  int DrawText(const char* utf8, const UiRect& r, const UiFont& font, UiColour colour, int flags);
  // One run of text with its line box's top-left at (x, y), clipped; the
  // pen's advance.
  int TextOut(int x, int y, const char* utf8, const UiFont& font, UiColour colour);

 private:
  CUiPainter(Picture* picture, UiPoint origin, UiRect clip) : picture_(picture), origin_(origin), clip_(clip) {}
  Picture* picture_;
  UiPoint origin_;  // the client origin in the picture
  UiRect clip_;     // in the picture
};

// The text as DrawText would end a line too wide for width with
// UI_DT_END_ELLIPSIS: the bytes of text kept before "..." (all of it, and
// *ellipsis 0, when it fits; *ellipsis 1 otherwise).
int Ui_EllipsisCut(const char* utf8, int bytes, const UiFont& font, int width, int* ellipsis);
