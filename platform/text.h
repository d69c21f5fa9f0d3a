// Text drawn into a picture at run time (the front end's menu bar): one
// line of UTF-8 in DejaVu Sans at a pixel size, anti-aliased over what the
// picture holds. The font is looked for in $VRNL_FONT, then in the usual
// places of the DejaVu package; without it nothing is drawn and the
// measures fall back to a fixed advance, so layouts stay usable.
#pragma once
#include <cstdint>

#include "platform/presenter.h"

// 1 when the font could be opened (opened on first use).
int Text_Available();
// The width in pixels the text takes at the size; without the font
// (size + 1) / 2 a character.
int Text_Measure(const char* utf8, int pixelSize);
// Draws the text with its top-left corner at (x, y), clipped to the
// picture: the width drawn, 0 without the font or text.
int Text_Draw(Picture* picture, int x, int y, const char* utf8, int pixelSize, uint32_t xrgb);
// Closes the fonts (they open again when next needed).
void Text_Shutdown();
