/*
 * Loads a canvas with the fixed colours, the sixteen-step shade ramps and the eight-step text
 * ramps that painting code then refers to by index. The text ramps take most of their end colours
 * from the shades, so the shades are written first.
 */
#include "datakit/art_palette.h"

#include "datakit/kit_text.h"

namespace {

const KitColour kBlack = {0, 0, 0}, kWhite = {255, 255, 255}, kCream = {250, 244, 222};

}  // namespace

void ArtPalette_Set(KitCanvas* c) {
  KitCanvas_SetColour(c, ART_BLACK, kBlack);
  KitCanvas_SetColour(c, ART_WHITE, kWhite);
  KitCanvas_SetColour(c, ART_CREAM, kCream);
  KitCanvas_SetColour(c, ART_CHALK, {238, 238, 230});
  KitCanvas_SetColour(c, ART_STITCH, {206, 32, 40});
  // Each shade ramp fills its sixteen entries exactly up to the next base: navy takes 16 to 31 and
  // grass starts at 32.
  KitCanvas_SetRamp(c, ART_NAVY, ART_RAMP, {4, 10, 34}, {78, 112, 188});
  KitCanvas_SetRamp(c, ART_GRASS, ART_RAMP, {12, 56, 20}, {104, 184, 84});
  KitCanvas_SetRamp(c, ART_DIRT, ART_RAMP, {96, 56, 28}, {218, 166, 106});
  KitCanvas_SetRamp(c, ART_SKY, ART_RAMP, {28, 64, 146}, {206, 228, 250});
  KitCanvas_SetRamp(c, ART_GOLD, ART_RAMP, {120, 78, 8}, {255, 232, 120});
  KitCanvas_SetRamp(c, ART_RED, ART_RAMP, {76, 8, 12}, {232, 70, 56});
  KitCanvas_SetRamp(c, ART_GREY, ART_RAMP, {18, 18, 22}, {242, 242, 242});

  // Read back from the canvas, so a changed shade carries into the text drawn on it.
  // ART_BUTTON_FILL, for one, is 16 + 7 = 23, an entry of the navy ramp set above; moving these
  // calls before the ramps would pick up stale colours.
  const KitColour* pal = c->palette;
  KitText_SetRamp(c, ART_T_WHITE_ON_BUTTON, ART_TEXT_RAMP, pal[ART_BUTTON_FILL], kWhite);
  KitText_SetRamp(c, ART_T_NAVY_ON_LIT, ART_TEXT_RAMP, pal[ART_LIT_FILL], pal[ART_NAVY + 1]);
  KitText_SetRamp(c, ART_T_GOLD_ON_NAVY, ART_TEXT_RAMP, pal[ART_BAND], pal[ART_GOLD + 14]);
  KitText_SetRamp(c, ART_T_WHITE_ON_GRASS, ART_TEXT_RAMP, pal[ART_GRASS + 2], kWhite);
  KitText_SetRamp(c, ART_T_NAVY_ON_CREAM, ART_TEXT_RAMP, kCream, pal[ART_NAVY + 2]);
  KitText_SetRamp(c, ART_T_SHADOW_ON_NAVY, ART_TEXT_RAMP, pal[ART_BAND], kBlack);
  KitText_SetRamp(c, ART_T_WHITE_ON_NAVY, ART_TEXT_RAMP, pal[ART_BAND], kWhite);
  KitText_SetRamp(c, ART_T_SKY_ON_BUTTON, ART_TEXT_RAMP, pal[ART_BUTTON_FILL], pal[ART_SKY + 13]);
  KitText_SetRamp(c, ART_T_BLUE_ON_LIT, ART_TEXT_RAMP, pal[ART_LIT_FILL], pal[ART_NAVY + 7]);
  KitText_SetRamp(c, ART_T_WHITE_ON_RED, ART_TEXT_RAMP, pal[ART_RED + 9], kWhite);
  KitText_SetRamp(c, ART_T_GREY_ON_NAVY, ART_TEXT_RAMP, pal[ART_BAND], pal[ART_GREY + 12]);
  KitText_SetRamp(c, ART_T_GOLD_ON_BLACK, ART_TEXT_RAMP, kBlack, pal[ART_GOLD + 14]);
  KitText_SetRamp(c, ART_T_WHITE_ON_BLACK, ART_TEXT_RAMP, kBlack, kWhite);
  KitText_SetRamp(c, ART_T_WHITE_ON_PRESSED, ART_TEXT_RAMP, pal[ART_PRESSED_FILL], pal[ART_GREY + 13]);
  KitText_SetRamp(c, ART_T_GREY_ON_DISABLED, ART_TEXT_RAMP, pal[ART_DISABLED_FILL], pal[ART_GREY + 11]);
  // Takes entries 248 to 255, the last a byte index can reach, so no further text ramp fits after
  // it.
  KitText_SetRamp(c, ART_T_WHITE_ON_PANEL, ART_TEXT_RAMP, pal[ART_PANEL_FILL], kWhite);
}
