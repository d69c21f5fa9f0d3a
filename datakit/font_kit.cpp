#include "datakit/font_kit.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "datakit/bmp_writer.h"
#include "datakit/kit_files.h"
#include "datakit/kit_text.h"
#include "engine/lettering.h"
#include "platform/fs.h"

namespace {

// Palettes: 0 magenta (see through); the fonts' 1..16 from black to white
// (the ink is tinted when drawn, the dark fringe keeps letters readable on
// grass and sky); the sheets' 1 black (number outline) and 2 white.
const KitColour kMagenta = {255, 0, 255};
const int kRampFirst = 1, kRampCount = 16;
const uint8_t kSheetBlack = 1, kSheetInk = 2;

struct FontLayout {
  const char* name;  // without ".dsc" / ".bmp"
  int cell, columns, rows, pixelSize, baseline;
  int air;  // pixels the pen moves past the face's advance
  const char* mappedCodes;  // null: characters 32..127 in order
};

const FontLayout kFonts[2] = {
    // The overlays place their labels a few pixels a letter apart ("AVG"
    // and its value 28 pixels apart): small and set tight.
    {"ingamefont", 16, 16, 6, 11, 12, 0, nullptr},
    {"umpirefont", 32, 8, 4, 26, 26, 1, " ABCDEFGHIJKLMNOPQRSTUVWXYZ!'-.?"},
};

int StartCanvas(KitCanvas* c, int w, int h) {
  if (!KitCanvas_Init(c, w, h, 0)) return 0;
  KitCanvas_SetColour(c, 0, kMagenta);
  return 1;
}

// The ink box of everything not 0 in c: 0 when there is none.
int InkBox(const KitCanvas* c, int* x0, int* y0, int* x1, int* y1) {
  *x0 = c->width, *y0 = c->height, *x1 = -1, *y1 = -1;
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x)
      if (KitCanvas_GetPixel(c, x, y) != 0) {
        if (x < *x0) *x0 = x;
        if (y < *y0) *y0 = y;
        if (x > *x1) *x1 = x;
        if (y > *y1) *y1 = y;
      }
  return *x1 >= 0;
}

// The character drawn large in one solid ink and squeezed to w x h into
// dst at (x, y): lettering is drawn at the size of its cell whatever the
// face's own proportions.
void DrawFitted(KitCanvas* dst, char ch, int x, int y, int w, int h) {
  KitCanvas big;
  if (!StartCanvas(&big, 96, 96)) return;
  KitText_SetRamp(&big, kSheetInk, 1, kMagenta, KitColour{255, 255, 255});
  const KitTextStyle style = {KIT_FONT_SANS_BOLD, 64, kSheetInk, 1};
  const char text[2] = {ch, '\0'};
  KitText_Draw(&big, &style, 8, 76, text);
  int x0, y0, x1, y1;
  if (!InkBox(&big, &x0, &y0, &x1, &y1)) return;
  KitCanvas small;
  if (!StartCanvas(&small, w, h)) return;
  KitCanvas_CopyScaled(&small, &big, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  for (int sy = 0; sy < h; ++sy)
    for (int sx = 0; sx < w; ++sx)
      if (KitCanvas_GetPixel(&small, sx, sy) != 0) KitCanvas_SetPixel(dst, x + sx, y + sy, kSheetInk);
}

// Blackens every see-through pixel of the box within radius of the ink.
void Outline(KitCanvas* c, int bx, int by, int bw, int bh, int radius) {
  std::vector<uint8_t> ink((size_t)bw * bh);
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) ink[(size_t)y * bw + x] = KitCanvas_GetPixel(c, bx + x, by + y) == kSheetInk;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      if (ink[(size_t)y * bw + x]) continue;
      bool near = false;
      for (int dy = -radius; dy <= radius && !near; ++dy)
        for (int dx = -radius; dx <= radius && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < bw && ny < bh && ink[(size_t)ny * bw + nx];
        }
      if (near) KitCanvas_SetPixel(c, bx + x, by + y, kSheetBlack);
    }
}

void PaintNumbers(KitCanvas* c) {
  for (int d = 0; d < 10; ++d) {
    const int cx = (d % 4) * 32, cy = (d / 4) * 40;
    DrawFitted(c, (char)('0' + d), cx + 4, cy + 3, 24, 34);
    Outline(c, cx, cy, 32, 40, 2);
  }
}

void PaintNames(KitCanvas* c) {
  for (int narrow = 0; narrow <= 1; ++narrow)
    for (int g = 0; g < 26; ++g) {
      const int glyph = g + narrow * LETTERING_NAME_GLYPHS;
      const char letter = (char)('A' + g);
      const int w = Lettering_LetterWidth(letter, narrow);
      DrawFitted(c, letter, (glyph % 8) * 16, (glyph / 8) * 16 + 2, w, 12);
    }
}

void AppendValue(std::string* dsc, int value, const char* after) {
  char text[16];
  snprintf(text, sizeof(text), "%d%s", value, after);
  *dsc += text;
}

}  // namespace

int FontKit_Paint(int font, KitCanvas* picture, std::string* dsc) {
  if (font < 0 || font > 1 || !KitText_Open()) return 0;
  const FontLayout& f = kFonts[font];
  if (!StartCanvas(picture, KIT_FONT_PICTURE_W, KIT_FONT_PICTURE_H)) return 0;
  KitText_SetRamp(picture, kRampFirst, kRampCount, KitColour{0, 0, 0}, KitColour{255, 255, 255});
  const KitTextStyle style = {KIT_FONT_SANS_BOLD, f.pixelSize, kRampFirst, kRampCount};
  const int count = f.mappedCodes != nullptr ? (int)strlen(f.mappedCodes) : FONT_KIT_GLYPHS;
  *dsc = std::string(f.name) + ".bmp\n";
  AppendValue(dsc, f.mappedCodes != nullptr, " ");
  AppendValue(dsc, f.cell, " ");
  AppendValue(dsc, f.cell, " ");
  AppendValue(dsc, f.columns, " ");
  AppendValue(dsc, f.rows, " ");
  AppendValue(dsc, 0, "\n");
  if (f.mappedCodes != nullptr) {
    AppendValue(dsc, count, "\n");
    for (int i = 0; i < count; ++i) AppendValue(dsc, (unsigned char)f.mappedCodes[i], i + 1 < count ? " " : "\n");
  }
  for (int i = 0; i < count; ++i) {
    const char text[2] = {f.mappedCodes != nullptr ? f.mappedCodes[i] : (char)(32 + i), '\0'};
    const int x = (i % f.columns) * f.cell, y = (i / f.columns) * f.cell;
    int advance = 0;
    if (text[0] != 127) advance = KitText_Draw(picture, &style, x + 1, y + f.baseline, text);
    // The pen moves by width - 1: the face's advance and the font's air,
    // never past the cell.
    int width = advance + 1 + f.air;
    if (width > f.cell + 1) width = f.cell + 1;
    AppendValue(dsc, width, (i + 1) % 16 == 0 || i + 1 == count ? "\n" : " ");
  }
  return 1;
}

int FontKit_PaintSheet(int sheet, KitCanvas* c) {
  if (sheet < 0 || sheet > 1 || !KitText_Open()) return 0;
  if (!StartCanvas(c, LETTERING_SHEET_SIDE, LETTERING_SHEET_SIDE)) return 0;
  KitCanvas_SetColour(c, kSheetBlack, KitColour{0, 0, 0});
  KitCanvas_SetColour(c, kSheetInk, KitColour{255, 255, 255});
  if (sheet == 0)
    PaintNumbers(c);
  else
    PaintNames(c);
  return 1;
}

int Datakit_WriteFonts(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Overlays") || !KitFiles_MakeFolders(outDir, "Art/Animations/Uniforms"))
    return 0;
  char path[KIT_PATH_CHARS];
  char relative[64];
  for (int font = 0; font < 2; ++font) {
    KitCanvas picture;
    std::string dsc;
    if (!FontKit_Paint(font, &picture, &dsc)) return 0;
    snprintf(relative, sizeof(relative), "Art/Overlays/%s.bmp", kFonts[font].name);
    if (!KitFiles_JoinPath(path, sizeof(path), outDir, relative) || !Bmp_Write(&picture, path)) return 0;
    snprintf(relative, sizeof(relative), "Art/Overlays/%s.dsc", kFonts[font].name);
    if (!KitFiles_JoinPath(path, sizeof(path), outDir, relative) || !File_WriteWhole(path, dsc.data(), dsc.size()))
      return 0;
  }
  const char* sheets[2] = {"Art/Animations/Uniforms/number_font.bmp", "Art/Animations/Uniforms/name_font.bmp"};
  for (int sheet = 0; sheet < 2; ++sheet) {
    KitCanvas c;
    if (!FontKit_PaintSheet(sheet, &c) || !KitFiles_JoinPath(path, sizeof(path), outDir, sheets[sheet]) ||
        !Bmp_Write(&c, path))
      return 0;
  }
  return 1;
}
