// The pieces the front-end pictures are built from: the backdrop, the title
// band, buttons in their normal and lit looks, a baseball, and the ballpark
// seen from above or from behind home plate. All draw in the art palette
// (datakit/art_palette.h) and need the fonts open (datakit/kit_text.h).
#pragma once
#include "datakit/kit_canvas.h"

// Navy shading over the whole canvas, with faint pinstripes.
void ArtParts_Backdrop(KitCanvas* c);
// The rows at the top of a front-end background that the program's menu bar
// covers (its height in the program's frame menu).
enum { ART_MENU_BAR_HEIGHT = 20 };

// A band across the top, h pixels high, its text below the menu bar's rows: the title in gold serif capitals,
// a gold rule beneath; the subtitle, when given, in grey under the title.
// The title sits in the band's left w pixels.
void ArtParts_TitleBand(KitCanvas* c, int h, int w, const char* title, const char* subtitle);
// A button filling the rectangle: label in bold capitals, a caption line
// beneath it when given, a baseball at its left. Lit, it turns gold with a
// white rim and navy lettering: the look a hover picture shows. A shadow
// falls 3 pixels beyond its right and bottom edges unless lit.
void ArtParts_Button(KitCanvas* c, int x, int y, int w, int h, const char* label, const char* caption, int lit);
void ArtParts_Baseball(KitCanvas* c, int cx, int cy, int r);
// The field seen from straight above, home plate at (homeX, homeY) and
// centre field up, pxPerFoot pixels a foot, painted inside the rectangle;
// what lies beyond the fence is left as it was.
void ArtParts_FieldFromAbove(KitCanvas* c, int x, int y, int w, int h, int homeX, int homeY, float pxPerFoot);
// The ballpark from behind home plate over the whole canvas: sky, the
// stands full of people, the outfield wall meeting the field at row horizon.
void ArtParts_BallparkView(KitCanvas* c, int horizon);
// Centred text in a box (kit_text's fit-by-shrinking).
void ArtParts_Text(KitCanvas* c, int font, int size, int ramp, int x, int y, int w, int h, const char* text);
