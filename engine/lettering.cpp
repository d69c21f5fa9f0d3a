// Uniform numbers and names composed into jersey-back textures.
#include "engine/lettering.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/backend_table.h"
#include "engine/api/gfx_options.h"
#include "engine/image.h"

namespace {

// A null image marks a sheet that is not loaded. SheetTexel and FONT_LetteringSheetLoaded both
// test it, so the image stays allocated after its texels are converted.
struct LetteringSheet {
  TramImage* image;
  // Rows are s_lettering.side texels apart, not width, so a smaller image leaves the right and
  // bottom of the buffer zero.
  std::vector<uint16_t> texels;  // side x side, converted
  int32_t key;
  int32_t width, height;  // of the image, within the buffer
};

// Filled by FONT_CreateSpriteFonts. The black and the colours are packed in the same format code
// as the sheets, which lets the drawing compare and store plain 16-bit texels.
struct UniformLettering {
  LetteringSheet number, name;
  int32_t low;   // 1: halved sheets and layout
  int32_t side;  // the sheets' buffer side in texels
  uint16_t black;
  uint16_t colours[LETTERING_COLOUR_ENTRIES][3];  // name, fill, outline
};

UniformLettering s_lettering = {};

// The texture being drawn into, clipped to its size and its load buffer.
struct Target {
  uint16_t* texels;
  int32_t stride;  // texels a row
  int32_t width, height;
};

struct Request {
  int32_t number;
  const char* name;
  int32_t entry;
  int32_t width, height;  // the texture's
};

// Indexed by Glyph. The six codes after Z have width 0, so they move the pen by the gap of 1
// alone.
const int8_t kRegularWidths[LETTERING_NAME_GLYPHS] = {6, 6, 6, 6, 5, 5, 6, 6, 2, 6, 6, 5, 8, 7, 6, 6,
                                                       6, 6, 6, 6, 6, 6, 8, 6, 6, 7, 0, 0, 0, 0, 0, 0};
const int8_t kNarrowWidths[LETTERING_NAME_GLYPHS] = {5, 5, 5, 5, 5, 5, 5, 5, 2, 5, 6, 5, 7, 6, 5, 5,
                                                      5, 5, 5, 5, 5, 5, 8, 5, 6, 5, 0, 0, 0, 0, 0, 0};

LetteringColours MakeEntry(int entry) {
  ClubLettering l{};
  ClubColours_Lettering(entry, &l);
  return LetteringColours{l.nameLetters, l.numberFill, l.numberOutline};
}

// The name glyph of a character (0..31, before the narrow offset), -1 for none.
int Glyph(char c) {
  // The cast keeps characters above 127 from turning negative. For example 'b' is 98, becomes 66
  // and gives glyph 1; '[' is 91 and gives 26.
  int code = (unsigned char)c;
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  code -= 'A';
  return code >= 0 && code < LETTERING_NAME_GLYPHS ? code : -1;
}

void FreeSheet(LetteringSheet* s) {
  IMAGE_Free(s->image);
  *s = LetteringSheet{};
}

// On failure the sheet stays as FreeSheet left it, and SheetTexel then answers false for it.
// s_lettering.low and side must already be set.
void LoadSheet(const char* fileName, int32_t code, LetteringSheet* s) {
  TramImage* image = nullptr;
  if (BMP_Load(fileName, 1, s_lettering.low, &image) != 0) return;
  const int32_t side = s_lettering.side;
  if (image->bitsPerPixel != 8 || image->width > side || image->height > side) {
    fprintf(stderr, "Lettering sheet \"%s\" is %dx%d; it must fit %dx%d.\n", fileName, image->width, image->height,
            side, side);
    IMAGE_Free(image);
    return;
  }
  s->image = image;
  s->texels.assign((size_t)side * (size_t)side, 0);
  s->width = image->width;
  s->height = image->height;
  // The pitch is in bytes, two a texel: 256 for a side of 128.
  LoadBufferInfo dest = {side * 2, s->texels.data()};
  IMAGE_ConvertTo16(image, code, &dest, &s->key);
}

// The sheet texel at (x, y); false for the key or outside the sheet.
bool SheetTexel(const LetteringSheet& s, int32_t x, int32_t y, uint16_t* texel) {
  if (s.image == nullptr || x < 0 || y < 0 || x >= s.width || y >= s.height) return false;
  *texel = s.texels[(size_t)y * (size_t)s_lettering.side + (size_t)x];
  return *texel != (uint16_t)s.key;
}

// Clips texel by texel, so the callers may pass positions partly or wholly outside the target.
void Put(const Target& t, int32_t x, int32_t y, uint16_t texel) {
  if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
  t.texels[(size_t)y * (size_t)t.stride + (size_t)x] = texel;
}

// Digit 7 is column 3, row 1: its cell starts at (96, 40), or at (48, 20) in the halved sheet.
void DrawDigit(const Target& t, int digit, int32_t x, int32_t y, const uint16_t* colours) {
  const int32_t div = s_lettering.low ? 2 : 1;
  const int32_t cellW = 32 / div, cellH = 40 / div;
  const int32_t sx = (digit % 4) * cellW, sy = (digit / 4) * cellH;
  for (int32_t row = 0; row < cellH; ++row)
    for (int32_t col = 0; col < cellW; ++col) {
      uint16_t texel;
      if (!SheetTexel(s_lettering.number, sx + col, sy + row, &texel)) continue;
      // Entry 2 is the outline and entry 1 the fill, in the order FONT_CreateSpriteFonts packs
      // them.
      Put(t, x + col, y + row, texel == s_lettering.black ? colours[2] : colours[1]);
    }
}

// The two digits of 23 start at 42 and 66, only 24 apart for cells 32 wide. The cells overlap by 8
// columns, and key texels of the second leave the first digit visible there.
void DrawNumber(const Target& t, const Request& r) {
  const int32_t div = s_lettering.low ? 2 : 1;
  const uint16_t* colours = s_lettering.colours[r.entry];
  if (r.number > 9) {
    DrawDigit(t, r.number / 10, 42 / div, 60 / div, colours);
    DrawDigit(t, r.number % 10, 66 / div, 60 / div, colours);
  } else {
    DrawDigit(t, r.number, 52 / div, 60 / div, colours);
  }
}

// The sheet supplies only the shape: every texel that is not the key is drawn in the one colour.
// Narrow B is glyph 33, whose cell starts at (16, 64).
void DrawLetter(const Target& t, int glyph, int32_t x, int32_t y, uint16_t colour) {
  const int32_t div = s_lettering.low ? 2 : 1;
  const int32_t cell = 16 / div, cols = 8 / div, rows = 16 / div;
  const int32_t sx = (glyph % 8) * cell, sy = (glyph / 8) * cell;
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t col = 0; col < cols; ++col) {
      uint16_t texel;
      if (SheetTexel(s_lettering.name, sx + col, sy + row, &texel)) Put(t, x + col, y + row, colour);
    }
}

// Names of 11 characters or more, spaces and apostrophes included, use the narrow glyphs.
void DrawName(const Target& t, const Request& r) {
  const int narrow = strlen(r.name) >= 11;
  const int32_t w = Lettering_NameWidth(r.name, narrow);
  const int32_t low = s_lettering.low;
  // The width is measured at full quality, so low quality divides it by 4: once for the halving,
  // once for the centring. "SMITH" measures 28 + 5 gaps = 33 and starts at 64 - 16 = 48, or at 32
  // - 8 = 24.
  int32_t pen = low ? 32 - w / 4 : 64 - w / 2;
  const int32_t y = low ? 16 : 32, lastPen = low ? 56 : 112;
  const uint16_t colour = s_lettering.colours[r.entry][0];
  for (const char* p = r.name; *p != '\0'; ++p) {
    if (*p == '\'') {
      pen += 2;
      continue;
    }
    if (*p == ' ') {
      pen += 4;
      continue;
    }
    const int glyph = Glyph(*p);
    // A skipped letter does not move the pen, so once the pen is past lastPen no further letter of
    // the name is drawn.
    if (glyph < 0 || pen < 0 || pen > lastPen) continue;
    DrawLetter(t, glyph + (narrow ? LETTERING_NAME_GLYPHS : 0), pen, y, colour);
    const int32_t width = Lettering_LetterWidth(*p, narrow);
    // The gap of 1 is not halved: a letter 5 wide advances 6 at full quality and 3 at low.
    pen += low ? width / 2 + 1 : width + 1;
  }
}

int32_t Compose(void* context, LoadBufferInfo* info) {
  const Request* r = static_cast<const Request*>(context);
  const int32_t stride = info->pitch / 2;
  // The pitch is in bytes, the stride in texels. Taking the smaller of width and stride keeps a
  // row from running into the next one.
  const Target t = {info->pixels, stride, r->width < stride ? r->width : stride, r->height};
  DrawNumber(t, *r);
  DrawName(t, *r);
  return 0;
}

}  // namespace

const LetteringColours* LetteringColourTable() {
  static LetteringColours table[LETTERING_COLOUR_ENTRIES];
  static bool made = false;
  // Built on the first call and kept, so later calls return the same table without asking the club
  // colours again.
  if (!made) {
    for (int i = 0; i < LETTERING_COLOUR_ENTRIES; ++i) table[i] = MakeEntry(i);
    made = true;
  }
  return table;
}

// The order matters: old sheets are freed before their records are refilled, and low and side are
// set before LoadSheet, which sizes its buffers by them. Calling this again reloads everything.
int FONT_CreateSpriteFonts() {
  FONT_ReleaseSpriteFonts();
  s_lettering.low = g_GfxOptionWords.words[GFXOPT_LOW_TEXTURES] != 0;
  s_lettering.side = s_lettering.low ? LETTERING_SHEET_SIDE_LOW : LETTERING_SHEET_SIDE;
  // Code 1 stays in force when the back-end offers no GFX_GetPixelFormat.
  int32_t code = 1;
  if (g_BackEnd.GFX_GetPixelFormat != nullptr) g_BackEnd.GFX_GetPixelFormat(&code);
  LoadSheet("number_font", code, &s_lettering.number);
  LoadSheet("name_font", code, &s_lettering.name);
  COLOUR_Pack16(code, 0, 0, 0, &s_lettering.black);
  const LetteringColours* table = LetteringColourTable();
  for (int i = 0; i < LETTERING_COLOUR_ENTRIES; ++i) {
    const ClubRgb* three[3] = {&table[i].name, &table[i].fill, &table[i].outline};
    for (int k = 0; k < 3; ++k)
      COLOUR_Pack16(code, three[k]->r, three[k]->g, three[k]->b, &s_lettering.colours[i][k]);
  }
  return 0;
}

// May be called with nothing loaded or twice in a row, since IMAGE_Free accepts null and FreeSheet
// clears the record.
int FONT_ReleaseSpriteFonts() {
  FreeSheet(&s_lettering.number);
  FreeSheet(&s_lettering.name);
  return 0;
}

int FONT_LetteringSheetLoaded(int sheet) {
  const LetteringSheet& s = sheet == 0 ? s_lettering.number : s_lettering.name;
  return s.image != nullptr;
}

int TEXSET_DrawUniformNumber(TextureSet* set, int32_t index, int32_t number, const char* name, int32_t entry) {
  if (set == nullptr || index < 0 || index >= set->count || set->list[index] == nullptr) return 1;
  // These ranges keep both digits within 0..9 and the entry inside the colours array; the drawing
  // functions do not check again.
  if (number < 0 || number > LETTERING_MAX_NUMBER || entry < 0 || entry >= LETTERING_COLOUR_ENTRIES) return 1;
  if (g_BackEnd.TRAM_SetLoadBuffer == nullptr || g_BackEnd.TRAM_Load == nullptr) return 1;
  const TextureSlot* slot = set->list[index];
  // Compose receives this local by address, so it must have run before this function returns.
  Request r = {number, name != nullptr ? name : "", entry, slot->width, slot->height};
  g_BackEnd.TRAM_SetLoadBuffer(slot->handle, 0, &r, Compose);
  g_BackEnd.TRAM_Load(slot->handle, 0);
  return 0;
}

int32_t Lettering_LetterWidth(char c, int narrow) {
  const int glyph = Glyph(c);
  if (glyph < 0) return 0;
  return narrow ? kNarrowWidths[glyph] : kRegularWidths[glyph];
}

// Each glyph counts its gap, the last one too. The result is in full-quality texels whatever the
// sheets' quality.
int32_t Lettering_NameWidth(const char* name, int narrow) {
  int32_t w = 0;
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == ' ')
      w += narrow ? 2 : 4;
    else if (Glyph(*p) >= 0)
      w += Lettering_LetterWidth(*p, narrow) + 1;
  }
  return w;
}
