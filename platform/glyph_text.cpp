/*
 * Turns UTF-8 text into blended pixels or a width through one loop, Walk, which drawing and
 * measuring share so that both move the pen alike. Walk takes an opened font from Face, the next
 * character from Decode and its cached mask from GlyphOf, and Blit lays the mask on the picture.
 * Fonts and masks live in g_faces, one slot per face and pixel size, filled on first use and kept
 * until Glyph_Reset. Nothing here is locked, so calls must not overlap between threads.
 */
#include "platform/glyph_text.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/presenter.h"

namespace {
// Sizes 6 to 72 give 67 slots per face; size 12 sits in slot 6.
enum { SIZES = GLYPH_SIZE_MAX - GLYPH_SIZE_MIN + 1, ASCII = 128 };

struct Glyph {
  int advance = 0;
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;  // width * height
};

// A null font with tried set means opening failed, and Face does not try again until Glyph_Reset.
// The ascii glyphs are raw pointers that Glyph_Reset must delete; the map owns its own.
struct SizedFace {
  TTF_Font* font = nullptr;
  int tried = 0;
  int lineHeight = 0, ascent = 0;
  Glyph* ascii[ASCII] = {};
  std::unordered_map<uint32_t, std::unique_ptr<Glyph>> others;  // freed with the map at exit
};

// Indexed by GlyphFace, so the order must follow that enum.
const char* const kFileNames[GLYPH_FACES] = {"DejaVuSans.ttf", "DejaVuSerif.ttf", "DejaVuSansMono.ttf"};
SizedFace g_faces[GLYPH_FACES][SIZES];
std::string g_files[GLYPH_FACES];
int g_found[GLYPH_FACES] = {};  // 0 not looked, 1 found, -1 none

int ClampSize(int size) { return size < GLYPH_SIZE_MIN ? GLYPH_SIZE_MIN : size > GLYPH_SIZE_MAX ? GLYPH_SIZE_MAX : size; }
int ClampFace(int face) { return face >= 0 && face < GLYPH_FACES ? face : GLYPH_FACE_SANS; }

bool Readable(const std::string& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw == nullptr) return false;
  SDL_RWclose(rw);
  return true;
}

// Looks for the face's file once and keeps the answer, found or not. With VRNL_FONT_DIR unset or
// empty the first candidate is an empty string, which the loop skips.
bool FindFile(int face) {
  if (g_found[face] == 0) {
    g_found[face] = -1;
    const char* dir = std::getenv("VRNL_FONT_DIR");
    const std::string name = kFileNames[face];
    const std::string candidates[] = {
        dir != nullptr && dir[0] != '\0' ? std::string(dir) + "/" + name : std::string(),
        "/usr/share/fonts/truetype/dejavu/" + name,
        "/usr/share/fonts/TTF/" + name,
        "/usr/share/fonts/dejavu/" + name,
    };
    for (const std::string& file : candidates)
      if (!file.empty() && Readable(file)) {
        g_files[face] = file;
        g_found[face] = 1;
        break;
      }
  }
  return g_found[face] == 1;
}

SizedFace* Face(int face, int sizePx) {
  face = ClampFace(face);
  SizedFace* f = &g_faces[face][ClampSize(sizePx) - GLYPH_SIZE_MIN];
  if (!f->tried) {
    f->tried = 1;
    // SDL_ttf counts its initialisations, so TTF_Init is called only when the library is not
    // already running.
    if ((TTF_WasInit() != 0 || TTF_Init() == 0) && FindFile(face)) {
      f->font = TTF_OpenFont(g_files[face].c_str(), ClampSize(sizePx));
      if (f->font != nullptr) {
        f->lineHeight = TTF_FontLineSkip(f->font);
        f->ascent = TTF_FontAscent(f->font);
      }
    }
  }
  return f->font != nullptr ? f : nullptr;
}

// The caller owns the result, which is never null. Space and control characters get an advance but
// no mask, and a failed rendering also leaves width 0, which Walk does not draw.
Glyph* Render(TTF_Font* font, uint32_t ch) {
  Glyph* g = new Glyph;
  int minx, maxx, miny, maxy, advance;
  if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &advance) == 0) g->advance = advance;
  SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* rendered = ch > ' ' ? TTF_RenderGlyph32_Blended(font, ch, white) : nullptr;
  SDL_Surface* argb = rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered != nullptr) SDL_FreeSurface(rendered);
  if (argb != nullptr) {
    g->width = argb->w;
    g->height = argb->h;
    g->alpha.resize(static_cast<size_t>(g->width) * g->height);
    for (int row = 0; row < g->height; row++) {
      // Rows are stepped by pitch, in bytes, because a surface row may be longer than width * 4.
      const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
      for (int col = 0; col < g->width; col++) g->alpha[static_cast<size_t>(row) * g->width + col] = src[col] >> 24;
    }
    SDL_FreeSurface(argb);
  }
  return g;
}

Glyph* GlyphOf(SizedFace* f, uint32_t ch) {
  if (ch < ASCII) {
    if (f->ascii[ch] == nullptr) f->ascii[ch] = Render(f->font, ch);
    return f->ascii[ch];
  }
  // The lookup inserts an empty pointer for a new character, which the next line fills.
  std::unique_ptr<Glyph>& g = f->others[ch];
  if (g == nullptr) g.reset(Render(f->font, ch));
  return g.get();
}

// The character at text (its bytes into *bytes; '?' for a broken one).
uint32_t Decode(const char* text, int* bytes) {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
  if (s[0] < 0x80) {
    *bytes = s[0] != 0;
    return s[0];
  }
  // The lead byte gives the length, 0 for a byte that cannot start a character. C3 A9 has n = 2: 3
  // << 6 | 0x29 is 0xE9.
  int n = (s[0] & 0xE0) == 0xC0 ? 2 : (s[0] & 0xF0) == 0xE0 ? 3 : (s[0] & 0xF8) == 0xF0 ? 4 : 0;
  uint32_t ch = n == 2 ? s[0] & 0x1F : n == 3 ? s[0] & 0x0F : s[0] & 0x07;
  for (int i = 1; i < n; i++) {
    // The terminating zero is no continuation byte either, so a sequence cut short by the end of
    // the text is never read past it.
    if ((s[i] & 0xC0) != 0x80) n = 0;
    if (n == 0) break;
    ch = ch << 6 | (s[i] & 0x3F);
  }
  if (n == 0) {
    *bytes = 1;
    return '?';
  }
  *bytes = n;
  return ch;
}

// Red and blue share one multiplication: a channel times 255 still fits 16 bits, so blue cannot
// spill into red. White over black at alpha 128 gives 127 per channel.
inline uint32_t Blend(uint32_t under, uint32_t colour, unsigned alpha) {
  const unsigned rb = ((under & 0xFF00FF) * (255 - alpha) + (colour & 0xFF00FF) * alpha) >> 8;
  const unsigned g = ((under & 0x00FF00) * (255 - alpha) + (colour & 0x00FF00) * alpha) >> 8;
  return (rb & 0xFF00FF) | (g & 0x00FF00);
}

// The clip must already lie inside the picture, which Walk sees to. A mask 10 wide at x = -3 with
// left 0 starts at its column 3 and draws 7 columns.
void Blit(Picture* p, const Glyph* g, int x, int y, uint32_t colour, const GlyphClip& c) {
  const int x0 = x < c.left ? c.left : x, x1 = x + g->width > c.right ? c.right : x + g->width;
  const int y0 = y < c.top ? c.top : y, y1 = y + g->height > c.bottom ? c.bottom : y + g->height;
  for (int py = y0; py < y1; py++) {
    const uint8_t* a = &g->alpha[static_cast<size_t>(py - y) * g->width + (x0 - x)];
    uint32_t* dst = &p->pixels[py * PICTURE_WIDTH + x0];
    for (int px = x0; px < x1; px++, a++, dst++) {
      // Full coverage stores the colour itself, since Blend at 255 would turn a channel of 255
      // into 254.
      if (*a == 0) continue;
      *dst = *a == 255 ? colour : Blend(*dst, colour, *a);
    }
  }
}

// A null picture only measures.
int Walk(Picture* p, int face, int sizePx, int x, int y, const char* utf8, int byteCount, uint32_t colour,
         const GlyphClip* clip) {
  SizedFace* f = Face(face, sizePx);
  if (f == nullptr || utf8 == nullptr) return 0;
  GlyphClip c = {0, 0, PICTURE_WIDTH, PICTURE_HEIGHT};
  if (clip != nullptr) {
    c.left = clip->left > 0 ? clip->left : 0;
    c.top = clip->top > 0 ? clip->top : 0;
    c.right = clip->right < PICTURE_WIDTH ? clip->right : PICTURE_WIDTH;
    c.bottom = clip->bottom < PICTURE_HEIGHT ? clip->bottom : PICTURE_HEIGHT;
  }
  int pen = 0, used = 0;
  uint32_t previous = 0;
  // byteCount is tested between characters, so one that starts inside it is taken whole.
  while (utf8[used] != '\0' && (byteCount < 0 || used < byteCount)) {
    int bytes;
    const uint32_t ch = Decode(utf8 + used, &bytes);
    used += bytes;
    if (previous != 0) pen += TTF_GetFontKerningSizeGlyphs32(f->font, previous, ch);
    const Glyph* g = GlyphOf(f, ch);
    // Glyphs beyond the right edge are not drawn but still move the pen, so the result equals
    // Glyph_Measure's whatever the clip.
    if (p != nullptr && g->width > 0 && x + pen < c.right) Blit(p, g, x + pen, y, colour & 0xFFFFFF, c);
    pen += g->advance;
    previous = ch;
  }
  return pen;
}
}  // namespace

int Glyph_FaceAvailable(int face) { return Face(face, 12) != nullptr; }

int Glyph_Draw(Picture* picture, int face, int sizePx, int x, int y, const char* utf8, int byteCount, uint32_t xrgb,
               const GlyphClip* clip) {
  // Walk would take a null picture as a request to measure and return a width.
  if (picture == nullptr) return 0;
  return Walk(picture, face, sizePx, x, y, utf8, byteCount, xrgb, clip);
}

int Glyph_Measure(int face, int sizePx, const char* utf8, int byteCount) {
  return Walk(nullptr, face, sizePx, 0, 0, utf8, byteCount, 0, nullptr);
}

int Glyph_LineHeight(int face, int sizePx) {
  SizedFace* f = Face(face, sizePx);
  return f != nullptr ? f->lineHeight : 0;
}

int Glyph_Ascent(int face, int sizePx) {
  SizedFace* f = Face(face, sizePx);
  return f != nullptr ? f->ascent : 0;
}

int Glyph_CharBytes(const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  int bytes;
  Decode(text, &bytes);
  return bytes;
}

// Forgetting g_found as well makes the next call search again, so a changed VRNL_FONT_DIR takes
// effect.
void Glyph_Reset() {
  for (auto& sizes : g_faces)
    for (SizedFace& f : sizes) {
      for (Glyph*& g : f.ascii) {
        delete g;
        g = nullptr;
      }
      f.others.clear();
      if (f.font != nullptr) TTF_CloseFont(f.font);
      f.font = nullptr;
      f.tried = 0;
    }
  for (int& found : g_found) found = 0;
}
