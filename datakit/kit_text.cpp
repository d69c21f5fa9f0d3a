/*
 * Draws and measures UTF-8 text with FreeType, turning each glyph's grey coverage into palette
 * entries of the caller's ramp. The library and faces are shared by the whole program and must be
 * opened with KitText_Open first; without them text measures 0 and paints nothing. Measuring and
 * drawing run the same walk, so a measured width matches what is drawn. The ramp in the style has
 * to name the entries that KitText_SetRamp filled.
 */
#include "datakit/kit_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace {

const char kFontDir[] = "/usr/share/fonts/truetype/dejavu/";
const char* const kFontFiles[KIT_FONT_COUNT] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
                                                "DejaVuSerif-Bold.ttf"};

FT_Library g_Library = nullptr;
FT_Face g_Faces[KIT_FONT_COUNT] = {};

// The next code point of UTF-8 text (a malformed byte reads as '?').
unsigned NextCodePoint(const char** p) {
  // The lead byte tells how many continuation bytes follow. For C3 A9, extra is 1, the mask 0x1F
  // leaves 3, and 3 * 64 + 0x29 gives 0xE9.
  const unsigned char* s = (const unsigned char*)*p;
  unsigned cp = s[0];
  int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
  // A continuation byte with no lead byte before it.
  if (cp >= 0x80 && extra == 0) extra = -1;
  if (extra < 0) {
    *p += 1;
    return '?';
  }
  cp = extra ? cp & (0x3F >> extra) : cp;
  for (int i = 1; i <= extra; ++i) {
    // The closing zero fails this test too, so a sequence cut short does not read past the end of
    // the text. The byte that failed is left for the next call.
    if ((s[i] & 0xC0) != 0x80) {
      *p += i;
      return '?';
    }
    cp = (cp << 6) | (s[i] & 0x3F);
  }
  *p += 1 + extra;
  return cp;
}

FT_Face Face(const KitTextStyle* s) {
  if (s->font < 0 || s->font >= KIT_FONT_COUNT || g_Faces[s->font] == nullptr) return nullptr;
  FT_Face face = g_Faces[s->font];
  // The size belongs to the shared face, so it is set again for every walk; another style may have
  // changed it.
  if (FT_Set_Pixel_Sizes(face, 0, (FT_UInt)s->pixelSize) != 0) return nullptr;
  return face;
}

// Walks the text glyph by glyph, rendering each; paints into c when given.
// The advance width; the ink's reach above and below the baseline.
int Walk(KitCanvas* c, const KitTextStyle* s, int x, int y, const char* text, int* up, int* down) {
  int top = 0, bottom = 0, pen = 0;
  FT_Face face = Face(s);
  if (face == nullptr || text == nullptr) {
    if (up) *up = 0;
    if (down) *down = 0;
    return 0;
  }
  FT_UInt previous = 0;
  const char* p = text;
  while (*p) {
    unsigned cp = NextCodePoint(&p);
    FT_UInt glyph = FT_Get_Char_Index(face, cp);
    // Glyph 0 means the face lacks the character, so no kerning is looked up next to it.
    if (previous && glyph && FT_HAS_KERNING(face)) {
      FT_Vector k;
      if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &k) == 0) pen += (int)(k.x >> 6);
    }
    previous = glyph;
    // A glyph that cannot be rendered is passed over without moving the pen.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
    FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& b = g->bitmap;
    if (b.rows > 0) {
      if (g->bitmap_top > top) top = g->bitmap_top;
      if ((int)b.rows - g->bitmap_top > bottom) bottom = (int)b.rows - g->bitmap_top;
    }
    if (c != nullptr && b.pixel_mode == FT_PIXEL_MODE_GRAY) {
      for (unsigned row = 0; row < b.rows; ++row)
        for (unsigned col = 0; col < b.width; ++col) {
          int v = b.buffer[row * b.pitch + col];
          // Rounds coverage 0..255 to a ramp step. With 16 entries, 7 gives 0 and is left
          // unpainted, 8 gives the first entry and 255 the last. With one entry it becomes a cut
          // at 128.
          int level = (v * s->rampCount + 128) / 256;
          if (level <= 0) continue;
          if (level > s->rampCount) level = s->rampCount;
          KitCanvas_SetPixel(c, x + pen + g->bitmap_left + (int)col, y - g->bitmap_top + (int)row,
                             (uint8_t)(s->rampFirst + level - 1));
        }
    }
    // FreeType advances are in 64ths of a pixel.
    pen += (int)(g->advance.x >> 6);
  }
  if (up) *up = top;
  if (down) *down = bottom;
  return pen;
}

}  // namespace

int KitText_Open() {
  if (g_Library != nullptr) return 1;
  if (FT_Init_FreeType(&g_Library) != 0) {
    fprintf(stderr, "vrnl-datakit: FreeType would not start\n");
    g_Library = nullptr;
    return 0;
  }
  for (int i = 0; i < KIT_FONT_COUNT; ++i) {
    char path[512];
    snprintf(path, sizeof(path), "%s%s", kFontDir, kFontFiles[i]);
    if (FT_New_Face(g_Library, path, 0, &g_Faces[i]) != 0) {
      g_Faces[i] = nullptr;
      fprintf(stderr, "vrnl-datakit: cannot load the font %s (install fonts-dejavu-core)\n", path);
      // Drops the faces loaded so far and the library, so a later call starts afresh instead of
      // finding it half open.
      KitText_Close();
      return 0;
    }
  }
  return 1;
}

void KitText_Close() {
  // Faces go before the library that owns them, and clearing the pointers makes a second close do
  // nothing.
  for (FT_Face& f : g_Faces) {
    if (f) FT_Done_Face(f);
    f = nullptr;
  }
  if (g_Library) FT_Done_FreeType(g_Library);
  g_Library = nullptr;
}

void KitText_SetRamp(KitCanvas* c, int first, int count, KitColour paper, KitColour ink) {
  for (int k = 0; k < count; ++k) {
    // Starts one step away from the paper, since blank pixels are not painted, and ends on pure
    // ink: 0 to 200 in 4 entries gives 50, 100, 150, 200.
    KitColour m = {(uint8_t)(paper.r + (ink.r - paper.r) * (k + 1) / count),
                   (uint8_t)(paper.g + (ink.g - paper.g) * (k + 1) / count),
                   (uint8_t)(paper.b + (ink.b - paper.b) * (k + 1) / count)};
    KitCanvas_SetColour(c, first + k, m);
  }
}

int KitText_Measure(const KitTextStyle* s, const char* text, int* up, int* down) {
  return Walk(nullptr, s, 0, 0, text, up, down);
}

int KitText_Draw(KitCanvas* c, const KitTextStyle* s, int x, int y, const char* text) {
  return Walk(c, s, x, y, text, nullptr, nullptr);
}

int KitText_DrawCentred(KitCanvas* c, const KitTextStyle* s, int x, int y, int w, int h, const char* text) {
  KitTextStyle fit = *s;
  int up = 0, down = 0;
  int width = KitText_Measure(&fit, text, &up, &down);
  // Shrinking stops at 8 pixels; text still too wide then sticks out evenly on both sides of the
  // box.
  while (width > w && fit.pixelSize > 8) {
    fit.pixelSize -= 1;
    width = KitText_Measure(&fit, text, &up, &down);
  }
  // Centres the ink rather than the font's line height: with h = 20, up = 10 and down = 4 the
  // baseline is at y + 13.
  int baseline = y + (h - (up + down)) / 2 + up;
  KitText_Draw(c, &fit, x + (w - width) / 2, baseline, text);
  return fit.pixelSize;
}
