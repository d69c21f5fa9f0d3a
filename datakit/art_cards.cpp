/*
 * Paints the four full-screen start-up cards. The entry point checks the id, sets up a 640x480
 * canvas and its palette, then hands it to one painter per card. Each painter works from back to
 * front, so later shapes and text cover earlier ones, and the fixed coordinates rely on that
 * canvas size.
 */
#include "datakit/art_cards.h"

#include "datakit/art_palette.h"
#include "datakit/art_parts.h"
#include "datakit/kit_text.h"

namespace {

void Text(KitCanvas* c, int font, int size, int ramp, int y, int h, const char* text) {
  ArtParts_Text(c, font, size, ramp, 0, y, c->width, h, text);
}

// A quill pen: a long gold vane leaning right, its shaft and its nib.
void Quill(KitCanvas* c, int x, int y) {
  // Points are x, y pairs relative to the quill's top left corner, with y growing downwards.
  const float vane[] = {(float)x + 0, (float)y + 150, (float)x + 30, (float)y + 60, (float)x + 80, (float)y + 0,
                        (float)x + 62, (float)y + 70, (float)x + 14, (float)y + 140};
  KitCanvas_FillPolygon(c, vane, 5, ART_GOLD + 11);
  const float shade[] = {(float)x + 80, (float)y + 0, (float)x + 62, (float)y + 70, (float)x + 14, (float)y + 140,
                         (float)x + 44, (float)y + 66};
  // Shares three corners with the vane and covers its right side, so it has to be drawn after it.
  KitCanvas_FillPolygon(c, shade, 4, ART_GOLD + 7);
  KitCanvas_Line(c, x + 78, y + 4, x - 6, y + 168, 2, ART_CREAM);
  for (int k = 1; k < 6; ++k) KitCanvas_Line(c, x + 70 - k * 10, y + 20 + k * 19, x + 48 - k * 10, y + 40 + k * 20, 1, ART_GOLD + 4);
}

void PaintStudio(KitCanvas* c) {
  KitCanvas_VerticalRamp(c, 0, 0, c->width, c->height, ART_NAVY + 0, 4);
  KitTextStyle s = {KIT_FONT_SERIF_BOLD, 64, ART_T_WHITE_ON_BLACK, ART_TEXT_RAMP};
  int width = KitText_Measure(&s, "QUILLON", nullptr, nullptr);
  // The 110 pixels hold the quill, whose vane is 80 wide, and a gap of 30. A name 300 wide would
  // give left = (640 - 410) / 2 = 115 and start at 225.
  int left = (c->width - (width + 110)) / 2;  // the quill and the name centred as one
  Quill(c, left, 130);
  KitText_Draw(c, &s, left + 110, 262, "QUILLON");
  KitCanvas_FillRect(c, left + 112, 280, width, 3, ART_GOLD + 10);
  KitTextStyle t = {KIT_FONT_SANS, 18, ART_T_GOLD_ON_BLACK, ART_TEXT_RAMP};
  KitText_Draw(c, &t, left + 114, 312, "p r e s e n t s");
}

void PaintTitle(KitCanvas* c) {
  ArtParts_BallparkView(c, 300);
  // A navy ribbon across the sky carries the title.
  KitCanvas_FillRect(c, 0, 44, c->width, 138, ART_NAVY + 0);
  // The band lies inside the darker strip and leaves 4 pixels of it as an edge above and below;
  // the gold lines sit 4 pixels inside the band.
  KitCanvas_FillRect(c, 0, 48, c->width, 130, ART_BAND);
  KitCanvas_FillRect(c, 0, 52, c->width, 2, ART_GOLD + 10);
  KitCanvas_FillRect(c, 0, 172, c->width, 2, ART_GOLD + 10);
  // The shadow goes first, 3 pixels right of and below the gold text that then covers most of it.
  Text(c, KIT_FONT_SERIF_BOLD, 60, ART_T_SHADOW_ON_NAVY, 63, 76, "Varnel Baseball");
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 60, ART_T_GOLD_ON_NAVY, -3, 60, c->width, 76, "Varnel Baseball");
  Text(c, KIT_FONT_SANS_BOLD, 34, ART_T_WHITE_ON_NAVY, 132, 40, "2 0 0 0");
  KitCanvas_FillRect(c, 0, 450, c->width, 30, ART_BAND);
  Text(c, KIT_FONT_SANS, 14, ART_T_GREY_ON_NAVY, 452, 26, "\xC2\xA9 2000 Quillon");
}

void PaintLegal(KitCanvas* c) {
  ArtParts_Backdrop(c);
  // Three nested shapes: a shadow shifted by 3, the gold rim, then the cream face inset by 3 on
  // each side (520 - 6 = 514).
  KitCanvas_FillRoundRect(c, 63, 63, 520, 360, 14, ART_NAVY + 0);
  KitCanvas_FillRoundRect(c, 60, 60, 520, 360, 14, ART_GOLD + 6);
  KitCanvas_FillRoundRect(c, 63, 63, 514, 354, 12, ART_CREAM);
  const int ramp = ART_T_NAVY_ON_CREAM;
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 30, ramp, 60, 78, 520, 40, "Varnel Baseball 2000");
  KitCanvas_FillRect(c, 180, 124, 280, 2, ART_GOLD + 8);
  static const char* const kLines[] = {
      "\xC2\xA9 2000 Quillon. All rights reserved.",
      "Varnel Baseball is a name of Quillon.",
      "",
      "Every club, player and ballpark in this game",
      "is made up. Any likeness to real people",
      "or teams is a coincidence.",
      "",
      "Made by the Quillon ballpark crew:",
      "Mara Ostell, Teodor Brink, Junie Halvers,",
      "Ossian Piatt and Leni Caravel.",
  };
  // Rows are 26 pixels apart, the empty strings holding blank ones. The tenth ends at 140 + 234 +
  // 24 = 398, above the cream's bottom at 417; an eleventh would run past it. Row 7 is the bold
  // one by its index, so a line inserted earlier must move that number too.
  for (int i = 0; i < (int)(sizeof(kLines) / sizeof(kLines[0])); ++i)
    ArtParts_Text(c, i == 7 ? KIT_FONT_SANS_BOLD : KIT_FONT_SANS, 17, ramp, 60, 140 + i * 26, 520, 24, kLines[i]);
}

void PaintPlayBall(KitCanvas* c) {
  KitCanvas_FillRect(c, 0, 0, c->width, c->height, ART_GRASS + 2);
  ArtParts_FieldFromAbove(c, 0, 0, c->width, c->height, 320, 470, 1.1f);
  KitCanvas_FillRect(c, 0, 336, c->width, 100, ART_NAVY + 0);
  KitCanvas_FillRect(c, 0, 340, c->width, 92, ART_BAND);
  KitCanvas_FillRect(c, 0, 343, c->width, 2, ART_GOLD + 10);
  KitCanvas_FillRect(c, 0, 427, c->width, 2, ART_GOLD + 10);
  ArtParts_Baseball(c, 320, 190, 92);
  Text(c, KIT_FONT_SERIF_BOLD, 50, ART_T_SHADOW_ON_NAVY, 350, 60, "PLAY BALL!");
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 50, ART_T_GOLD_ON_NAVY, -3, 347, c->width, 60, "PLAY BALL!");
  Text(c, KIT_FONT_SANS, 15, ART_T_GREY_ON_NAVY, 402, 22, "Getting the ballpark ready...");
}

}  // namespace

int ArtCards_Paint(int id, KitCanvas* c) {
  // Refusing other ids first leaves the canvas untouched for them, and lets the switch's default
  // stand for 523 alone.
  if (id < 520 || id > 523) return 0;
  if (!KitCanvas_Init(c, 640, 480, ART_BLACK)) return 0;
  ArtPalette_Set(c);
  switch (id) {
    case 520: PaintStudio(c); break;
    case 521: PaintTitle(c); break;
    case 522: PaintLegal(c); break;
    default: PaintPlayBall(c); break;
  }
  return 1;
}
