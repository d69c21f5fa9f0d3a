// Text for the data kit's pictures, rendered from the DejaVu faces with
// FreeType (looked for in /usr/share/fonts/truetype/dejavu/, the Debian
// fonts-dejavu-core files). A glyph's anti-aliased coverage is quantised
// into a text ramp of the canvas palette: count entries from first blending
// the colour the text sits on towards its ink, the last entry the full ink
// (KitText_SetRamp makes one). Pixels the glyph does not cover stay as they
// were. Text is UTF-8 (the kit needs the Latin-1 letters and the copyright
// sign at most).
#pragma once
#include "datakit/kit_canvas.h"

enum KitFont { KIT_FONT_SANS, KIT_FONT_SANS_BOLD, KIT_FONT_SERIF, KIT_FONT_SERIF_BOLD, KIT_FONT_COUNT };

// Loads FreeType and the faces (again after KitText_Close): 1, or 0 after
// naming the missing font file or the failure on standard error.
int KitText_Open();
void KitText_Close();

// A text ramp of count entries from first: entry k is (k + 1) / count of
// the way from paper to ink.
void KitText_SetRamp(KitCanvas* c, int first, int count, KitColour paper, KitColour ink);

struct KitTextStyle {
  int font;       // KitFont
  int pixelSize;  // the em height in pixels
  int rampFirst;  // the text ramp (KitText_SetRamp)
  int rampCount;
};

// The advance width of the text in pixels and, when asked for, how far its
// ink reaches above the baseline (up) and below it (down); 0s when the
// fonts are not open.
int KitText_Measure(const KitTextStyle* s, const char* text, int* up, int* down);
// Draws the text with its baseline at y starting at pen position x: the
// advance width.
int KitText_Draw(KitCanvas* c, const KitTextStyle* s, int x, int y, const char* text);
// Draws the text centred (by its ink) in the box; a text wider than the box
// is drawn a pixel size smaller until it fits (down to 8 pixels). The pixel
// size used.
int KitText_DrawCentred(KitCanvas* c, const KitTextStyle* s, int x, int y, int w, int h, const char* text);
