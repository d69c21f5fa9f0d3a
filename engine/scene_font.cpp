// The ".dsc" reader, fonts and text drawing.
#include "engine/scene_font.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/file.h"
#include "core/load_error.h"
#include "engine/backend_table.h"
#include "engine/scene_backend.h"
#include "engine/scene_textures.h"
#include "engine/scene_tree.h"

namespace {
// Turns a font description and its picture into a Font, then measures and draws strings with it.
// Font_Load reads the whole file, has DSC_Parse check every value, loads the named picture and
// converts pixel measures to texture fractions. Text_Width and Text_Draw both go through
// Font_Glyph and the same advance, so the measured width equals the pen's travel. A text object
// holds plain pointers to its string and font, so both must outlive it.
enum : uint32_t { FONT_TEXTURE_FLAGS = 0x12a };

// A cursor over text that need not be zero-terminated. tooLong stays set once raised, which lets
// DSC_Parse read many values and test it once at the end.
struct Reader {
  const char* text;
  size_t size;
  size_t at;
  int tooLong;
};

// The next whitespace-separated decimal value; 0 when the text has ended.
int32_t NextValue(Reader* r) {
  while (r->at < r->size && static_cast<unsigned char>(r->text[r->at]) < 33) ++r->at;
  char digits[FONT_VALUE_CHARS + 1];
  size_t n = 0;
  while (r->at < r->size && static_cast<unsigned char>(r->text[r->at]) >= 33) {
    // Stopping here leaves the cursor inside the word, so the next call would read its remainder
    // as a value; the flag makes the parse fail in the end.
    if (n == FONT_VALUE_CHARS) {
      r->tooLong = 1;
      return 0;
    }
    digits[n++] = r->text[r->at++];
  }
  digits[n] = '\0';
  // A word without leading digits gives 0, and "12x" gives 12. Sixteen digits may exceed a 32-bit
  // long, but strtol then saturates and the range test still catches it.
  long value = strtol(digits, nullptr, 10);
  if (value > 1000000 || value < -1000000) r->tooLong = 1;
  return static_cast<int32_t>(value);
}

int Fail(const char** why, const char* text) {
  if (why != nullptr) *why = text;
  return 1;
}

int ReadWhole(const char* fileName, char** text, size_t* size) {
  FILE* file = nullptr;
  if (FILE_Open(fileName, &file) != 0) return 7;
  // Failure is assumed until the whole file has been read, so each failed step falls through to
  // the one fclose.
  int status = 7;
  if (fseek(file, 0, SEEK_END) == 0) {
    long length = ftell(file);
    if (length >= 0 && fseek(file, 0, SEEK_SET) == 0) {
      *text = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
      // The extra byte keeps an empty file from asking for zero bytes. It is not set, so the text
      // must be read by size.
      if (*text != nullptr && fread(*text, 1, static_cast<size_t>(length), file) == static_cast<size_t>(length)) {
        *size = static_cast<size_t>(length);
        status = 0;
      } else {
        free(*text);
        *text = nullptr;
      }
    }
  }
  fclose(file);
  return status;
}
}  // namespace

int DSC_Parse(const char* text, size_t size, FontDesc* out, const char** why) {
  FontDesc d = {};
  Reader r = {text, size, 0, 0};
  // The name runs to the first control character, so it may contain spaces. The unsigned cast also
  // admits bytes above 127.
  while (r.at < size && static_cast<unsigned char>(text[r.at]) >= 32) {
    // Exactly 256 characters still fit, and the zeroed FontDesc supplies the terminator.
    if (r.at == FONT_PICTURE_CHARS) return Fail(why, "the picture name is longer than 256 characters");
    d.picture[r.at] = text[r.at];
    ++r.at;
  }
  if (r.at == 0) return Fail(why, "no picture name");
  // The order of these calls is the order of the values in the file.
  d.mapped = NextValue(&r);
  d.glyphWidth = NextValue(&r);
  d.glyphHeight = NextValue(&r);
  d.columns = NextValue(&r);
  d.rows = NextValue(&r);
  d.top = NextValue(&r);
  if (d.glyphWidth < 1 || d.glyphHeight < 1 || d.glyphWidth > 256 || d.glyphHeight > 256) {
    return Fail(why, "a glyph cell size outside 1..256");
  }
  if (d.columns < 1 || d.rows < 1 || d.columns > 256 || d.rows > 256) return Fail(why, "a glyph grid outside 1..256");
  if (d.top < 0 || d.top > 4096) return Fail(why, "a top outside 0..4096");
  d.glyphCount = FONT_GLYPHS;
  if (d.mapped != 0) {
    d.glyphCount = NextValue(&r);
    if (d.glyphCount < 1 || d.glyphCount > FONT_GLYPHS) return Fail(why, "a mapped glyph count outside 1..96");
    // Characters the file does not list show the last glyph: with 40 glyphs every entry starts as
    // 39.
    memset(d.map, d.glyphCount - 1, sizeof d.map);
    for (int i = 0; i < d.glyphCount; ++i) {
      int32_t code = NextValue(&r);
      if (code < 32 || code > 127) return Fail(why, "a mapped character code outside 32..127");
      // When a code is listed twice, the later glyph wins.
      d.map[code - 32] = static_cast<int8_t>(i);
    }
  }
  for (int i = 0; i < d.glyphCount; ++i) {
    int32_t width = NextValue(&r);
    if (width < 0 || width > 127) return Fail(why, "a glyph width outside 0..127");
    d.widths[i] = static_cast<int8_t>(width);
  }
  // *out is written only after this last test, so a failed parse leaves it untouched.
  if (r.tooLong) return Fail(why, "a value longer than 16 characters or out of range");
  *out = d;
  return 0;
}

int Font_Load(const char* fileName, Font** out) {
  char* text = nullptr;
  size_t size = 0;
  int status = ReadWhole(fileName, &text, &size);
  if (status != 0) return status;
  FontDesc desc;
  const char* why = "";
  status = DSC_Parse(text, size, &desc, &why);
  // The description holds its own copy of the name and why points to a constant string, so neither
  // needs the text any more.
  free(text);
  if (status != 0) {
    LoadError_Set(fileName, "the font is damaged: %s", why);
    return 1;
  }
  Font* font = static_cast<Font*>(calloc(1, sizeof(Font)));
  if (font == nullptr) return 7;
  status = SceneTex_Load(desc.picture, FONT_TEXTURE_FLAGS, 0, &font->picture);
  if (status != 0) {
    free(font);
    return status;
  }
  int32_t width;
  int32_t height;
  // The texture may have been resampled to the back-end's sizes; the cells
  // are fractions of the picture as the file holds it.
  SceneTex_ImageSize(font->picture, &width, &height);
  // Both sizes are divisors below. The picture is already held here, so it is released along with
  // the font.
  if (width < 1 || height < 1) {
    SceneTex_Release(font->picture);
    free(font);
    return 1;
  }
  font->glyphWidth = desc.glyphWidth;
  font->glyphHeight = desc.glyphHeight;
  font->columns = desc.columns;
  font->rows = desc.rows;
  font->top = static_cast<float>(desc.top) / static_cast<float>(height);
  // With 16 columns of 12 pixels in a picture 256 wide this is 192 / 256 = 0.75; Text_Draw divides
  // it by 16 to get one cell, 12 / 256.
  font->uExtent = static_cast<float>(desc.columns * desc.glyphWidth) / static_cast<float>(width);
  font->vExtent = static_cast<float>(desc.rows * desc.glyphHeight) / static_cast<float>(height);
  font->glyphCount = desc.glyphCount;
  font->mapped = desc.mapped;
  memcpy(font->map, desc.map, sizeof font->map);
  memcpy(font->widths, desc.widths, sizeof font->widths);
  font->handle = -1;
  *out = font;
  return 0;
}

int Font_Release(Font* font) {
  // The picture pointer is read from the font, so this comes before the free.
  int status = SceneTex_Release(font->picture);
  free(font);
  return status;
}

int Font_Glyph(const Font* font, char c) {
  // The cast makes bytes above 127 negative whether or not plain char is signed, so they have no
  // glyph.
  int code = static_cast<signed char>(c);
  if (code < 32 || code > 127) return -1;
  // Unmapped fonts hold the characters in code order from the space: 'A' (65) is glyph 33.
  return font->mapped ? font->map[code - 32] : code - 32;
}

int Text_Create(Drawable* owner, const char* string, float x, float y, Font* font) {
  TextObject* text = static_cast<TextObject*>(calloc(1, sizeof(TextObject)));
  if (text == nullptr) return 7;
  text->owner = owner;
  text->font = font;
  text->x = x;
  text->y = y;
  for (int i = 0; i < 4; ++i) text->colour[i] = 1.0f;
  text->string = string;
  // Measuring reads the font and string, so both are set first.
  text->width = Text_Width(text);
  text->height = static_cast<float>(font->glyphHeight - 2);
  owner->kind = DRAWABLE_TEXT;
  owner->object = text;
  Vec3 at = {x, y, 0.0f};
  // Drawing takes its position from the owner's transform, not from x and y, so the start position
  // must be stored there too.
  DRAWABLE_SetPosition(owner, &at);
  return 0;
}

float Text_Width(const TextObject* text) {
  float width = 0.0f;
  if (text->string == nullptr) return width;
  for (const char* c = text->string; *c != '\0'; ++c) {
    int glyph = Font_Glyph(text->font, *c);
    if (glyph >= 0) width += static_cast<float>(text->font->widths[glyph] - 1);
  }
  return width;
}

void Text_SetString(TextObject* text, const char* string) {
  text->string = string;
  text->width = Text_Width(text);
}

int Text_Update(TextObject* text) {
  // The transform is the authority; x and y are refreshed copies of it.
  text->x = text->owner->transform->position.x;
  text->y = text->owner->transform->position.y;
  text->height = static_cast<float>(text->font->glyphHeight);
  text->width = Text_Width(text);
  return 0;
}

int Text_Draw(const TextObject* text) {
  const Font* font = text->font;
  const BackEndTable* be = &g_BackEnd;
  // Nothing to draw, or no quad entry in the back-end, counts as success.
  if (text->string == nullptr || be->RAST_DrawQuad == nullptr) return 0;
  float penX = text->owner->transform->position.x;
  float penY = text->owner->transform->position.y;
  uint32_t colour = Engine_PackColour(text->colour[0], text->colour[1], text->colour[2], text->colour[3]);
  float du = font->uExtent / static_cast<float>(font->columns);
  float dv = font->vExtent / static_cast<float>(font->rows);
  float w = static_cast<float>(font->glyphWidth);
  float h = static_cast<float>(font->glyphHeight);
  TramHandle texture = SceneTex_Handle(font->picture);
  for (const char* c = text->string; *c != '\0'; ++c) {
    int glyph = Font_Glyph(font, *c);
    // A character without a glyph neither draws nor moves the pen, just as Text_Width skips it.
    if (glyph < 0) continue;
    // Cells are numbered along the rows: with 16 columns, glyph 33 is row 2, column 1.
    int row = glyph / font->columns;
    int column = glyph - row * font->columns;
    float uL = static_cast<float>(column) * du;
    float vT = font->top + static_cast<float>(row) * dv;
    TLVertex v[4] = {};
    const float xs[4] = {penX, penX + w, penX + w, penX};
    const float ys[4] = {penY, penY, penY + h, penY + h};
    const float us[4] = {uL, uL + du, uL + du, uL};
    const float vs[4] = {vT, vT, vT + dv, vT + dv};
    for (int k = 0; k < 4; ++k) {
      v[k].x = xs[k];
      v[k].y = ys[k];
      // The corners are already in screen pixels, so no perspective is applied.
      v[k].rhw = 1.0f;
      v[k].u = us[k];
      v[k].v = vs[k];
    }
    int status = be->RAST_DrawQuad(v, texture, colour);
    if (status != 0) return status;
    // The quad spans the whole cell but the pen moves by the glyph's own width less 1: a 12 pixel
    // cell at 100 reaches 112, while a width of 10 starts the next at 109.
    penX += static_cast<float>(font->widths[glyph] - 1);
  }
  return 0;
}
