// Text in the front end's three faces, drawn glyph by glyph from a cache:
// DejaVu Sans (the dialogs' proportional face), DejaVu Serif and DejaVu Sans
// Mono (the fixed-pitch text views), from VRNL_FONT_DIR or the system's
// fonts. Each glyph of a face and pixel size is rendered once (antialiased,
// as an alpha mask) and then only blended, so a screen full of text paints
// in well under a millisecond. Needs no window. A face that cannot be
// loaded draws nothing and measures 0.
//
// Positions and sizes are picture pixels; y is the top of the line box
// (the line's ascent lies below it). Text is UTF-8; a broken byte sequence
// draws as '?'.
#pragma once
#include <cstdint>

struct Picture;

enum GlyphFace { GLYPH_FACE_SANS = 0, GLYPH_FACE_SERIF = 1, GLYPH_FACE_MONO = 2, GLYPH_FACES = 3 };
enum { GLYPH_SIZE_MIN = 6, GLYPH_SIZE_MAX = 72 };

// A clipping rectangle: left and top inclusive, right and bottom exclusive.
struct GlyphClip {
  int left, top, right, bottom;
};

// 1 when the face loads (the answer is kept).
int Glyph_FaceAvailable(int face);
// Draws the first byteCount bytes of utf8 (all of it when byteCount < 0) in
// 0x00RRGGBB, clipped to clip (null: the whole picture); the pen's advance
// in pixels. Sizes are clamped to GLYPH_SIZE_MIN..GLYPH_SIZE_MAX; an
// unknown face is the sans face.
int Glyph_Draw(Picture* picture, int face, int sizePx, int x, int y, const char* utf8, int byteCount, uint32_t xrgb,
               const GlyphClip* clip);
// The advance of the first byteCount bytes (all when < 0), as Glyph_Draw
// would move the pen.
int Glyph_Measure(int face, int sizePx, const char* utf8, int byteCount);
// The height of a line and the ascent within it.
int Glyph_LineHeight(int face, int sizePx);
int Glyph_Ascent(int face, int sizePx);
// The number of bytes of the UTF-8 character that starts at text (1 for a
// broken one, 0 at the end).
int Glyph_CharBytes(const char* text);
// Empties the cache and closes the faces (the next call loads them again).
void Glyph_Reset();
