// Sprite fonts and text objects. A font is one picture holding a grid of
// glyph cells, described by a small text file ".dsc": the picture's name,
// then the mapped flag, cell width and height, columns, rows, the top of
// the first row, for mapped fonts the glyph count and codes, then the glyph
// widths. A text object draws a string (the caller's, not copied) at a
// screen position, one textured quad per character, each glyph advancing
// the pen by its width - 1.
#pragma once
#include <cstddef>
#include <cstdint>

struct Drawable;
struct TextureSlot;

enum { FONT_GLYPHS = 96, FONT_PICTURE_CHARS = 256, FONT_VALUE_CHARS = 16 };

// A ".dsc" file as read.
struct FontDesc {
  char picture[FONT_PICTURE_CHARS + 1];
  int32_t mapped;
  int32_t glyphWidth, glyphHeight;
  int32_t columns, rows;
  int32_t top;
  int32_t glyphCount;        // 96 unless mapped
  int8_t map[FONT_GLYPHS];   // character code - 32 to glyph (mapped fonts)
  int8_t widths[FONT_GLYPHS];
};

// Parses a ".dsc" text: 0, or 1 with *why naming what is wrong (no picture
// name, a name or value too long, a cell size, grid or top that is not
// positive, a mapped count outside 1..96, a code outside 32..127, a width
// outside 0..127). Missing values read as 0.
int DSC_Parse(const char* text, size_t size, FontDesc* out, const char** why);

struct Font {
  TextureSlot* picture;
  int32_t glyphWidth, glyphHeight, columns, rows;
  float top;      // top / picture height
  float uExtent;  // columns x glyph width / picture width
  float vExtent;  // rows x glyph height / picture height
  int32_t glyphCount;
  int32_t mapped;
  int8_t map[FONT_GLYPHS];
  int8_t widths[FONT_GLYPHS];
  int32_t handle;
};

// Reads the ".dsc" file through the search directories and loads its
// picture: 0 with *out; 7 for a missing file or picture, 1 for a bad file
// (reported on standard error with the file's name).
int Font_Load(const char* fileName, Font** out);
// Releases the picture and frees the font: the texture release's result.
int Font_Release(Font* font);
// The glyph of a character, -1 for none (codes outside 32..127).
int Font_Glyph(const Font* font, char c);

struct TextObject {
  Drawable* owner;
  Font* font;
  float x, y;
  float width, height;
  float colour[4];
  const char* string;
};

// Makes the drawable a text at (x, y): 0, 7 without memory.
int Text_Create(Drawable* owner, const char* string, float x, float y, Font* font);
// The sum of (width - 1) over the glyphs of the string.
float Text_Width(const TextObject* text);
void Text_SetString(TextObject* text, const char* string);
int Text_Update(TextObject* text);
// One RAST_DrawQuad per glyph; the first failure ends the text.
int Text_Draw(const TextObject* text);
