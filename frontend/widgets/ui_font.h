// The faces the dialog templates name, mapped to the fonts the kit ships
// (DejaVu through platform/glyph_text.h), and dialog units turned into
// pixels by the template's font: x 1.5 across and x 1.625 down for
// "MS Sans Serif" 8, x 1.25 both ways for "MS Serif" 6, other sizes of a
// face in proportion to its point size. Sizes are in pixels of the
// 640x480 picture.
#pragma once

#include "frontend/widgets/ui_types.h"

struct UiFont {
  int face;    // GlyphFace: sans, serif or mono
  int sizePx;  // the face's pixel size (its em)
};

// A template's face and point size: "MS Sans Serif", "Arial", "Tahoma" and
// unknown names are the sans face, "MS Serif" and "Times New Roman" the
// serif one, "Courier New", "Courier", "Fixedsys" and "Lucida Console" the
// mono one (names compared without case). Points of 0 or less read as 8.
UiFont Ui_MapFont(const char* faceName, int points);
// The kit's usual face: "MS Sans Serif" 8.
UiFont Ui_DefaultFont();
// The same face at another pixel size.
UiFont Ui_FontOfSize(const UiFont& font, int sizePx);

// Pixels per dialog unit of a template font.
struct UiDialogScale {
  double x, y;
};
UiDialogScale Ui_DialogScale(const char* faceName, int points);
// Dialog units to pixels, each edge rounded to the nearest pixel (halves
// away from zero), so adjoining controls stay adjoining.
int Ui_DuToPixelsX(const UiDialogScale& s, int du);
int Ui_DuToPixelsY(const UiDialogScale& s, int du);
UiRect Ui_DuRectToPixels(const UiDialogScale& s, int x, int y, int cx, int cy);

// Text measures of a font (0 without the face).
int Ui_TextWidth(const UiFont& font, const char* utf8);
int Ui_TextWidthBytes(const UiFont& font, const char* utf8, int bytes);
int Ui_LineHeight(const UiFont& font);
