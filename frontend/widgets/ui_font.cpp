/*
 * Turns a template's face name and point size into one of three shipped faces with a pixel size,
 * and into the scale for dialog units. Ui_MapFont and Ui_DialogScale share Kind and Points, so an
 * unknown name or a size of 0 falls back alike in both. The text measures pass straight to the
 * glyph functions.
 */
#include "frontend/widgets/ui_font.h"

#include <cmath>
#include <strings.h>

#include "platform/glyph_text.h"

namespace {
int Kind(const char* faceName) {
  if (faceName == nullptr) return GLYPH_FACE_SANS;
  const char* serif[] = {"MS Serif", "Times New Roman", "Times", "Serif"};
  const char* mono[] = {"Courier New", "Courier", "Fixedsys", "Lucida Console", "Terminal", "Monospace"};
  for (const char* name : serif)
    if (strcasecmp(faceName, name) == 0) return GLYPH_FACE_SERIF;
  for (const char* name : mono)
    if (strcasecmp(faceName, name) == 0) return GLYPH_FACE_MONO;
  return GLYPH_FACE_SANS;
}

int Points(int points) { return points > 0 ? points : 8; }

// A plain cast would cut towards zero; here 2.5 gives 3 and -2.5 gives -3.
int Round(double v) { return (int)(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }
}  // namespace

UiFont Ui_MapFont(const char* faceName, int points) {
  const int face = Kind(faceName);
  // DejaVu is wider than the faces the templates were laid out with: its
  // sans and mono are set a little smaller so labels fit their boxes.
  const double perPoint = face == GLYPH_FACE_SERIF ? 4.0 / 3.0 : 5.0 / 4.0;
  // Sans 8 gives 10 pixels and serif 6 gives 8, before the clamp to the glyph sizes.
  int size = Round(Points(points) * perPoint);
  if (size < GLYPH_SIZE_MIN) size = GLYPH_SIZE_MIN;
  if (size > GLYPH_SIZE_MAX) size = GLYPH_SIZE_MAX;
  return {face, size};
}

UiFont Ui_DefaultFont() { return Ui_MapFont("MS Sans Serif", 8); }

UiFont Ui_FontOfSize(const UiFont& font, int sizePx) { return {font.face, sizePx}; }

UiDialogScale Ui_DialogScale(const char* faceName, int points) {
  const double p = Points(points);
  if (Kind(faceName) == GLYPH_FACE_SERIF) return {1.25 * p / 6.0, 1.25 * p / 6.0};
  // The mono faces use this scale as well. Sans 10 gives 1.875 across and 2.03125 down.
  return {1.5 * p / 8.0, 1.625 * p / 8.0};
}

int Ui_DuToPixelsX(const UiDialogScale& s, int du) { return Round(du * s.x); }
int Ui_DuToPixelsY(const UiDialogScale& s, int du) { return Round(du * s.y); }

UiRect Ui_DuRectToPixels(const UiDialogScale& s, int x, int y, int cx, int cy) {
  // The far edge is rounded from x + cx, not from the width. At 1.5 across, x 1 and cx 1 span
  // pixels 2 to 3, and a neighbour at x 2 starts at 3; a width rounded by itself would be 2 and
  // overlap it.
  return {Ui_DuToPixelsX(s, x), Ui_DuToPixelsY(s, y), Ui_DuToPixelsX(s, x + cx), Ui_DuToPixelsY(s, y + cy)};
}

int Ui_TextWidth(const UiFont& font, const char* utf8) { return Glyph_Measure(font.face, font.sizePx, utf8, -1); }

int Ui_TextWidthBytes(const UiFont& font, const char* utf8, int bytes) {
  return Glyph_Measure(font.face, font.sizePx, utf8, bytes);
}

int Ui_LineHeight(const UiFont& font) { return Glyph_LineHeight(font.face, font.sizePx); }
