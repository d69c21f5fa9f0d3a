#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

namespace {
enum { TEXT_CACHED_SIZES = 4 };

struct CachedFont {
  int size;
  TTF_Font* font;
};

CachedFont s_fonts[TEXT_CACHED_SIZES];
int s_ttfUp = 0;
int s_missing = 0;  // the font was looked for and not found
char s_path[512];

const char* const kCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

int FindFontPath() {
  if (s_path[0] != 0) return 1;
  const char* env = std::getenv("VRNL_FONT");
  if (env != nullptr && env[0] != 0) {
    SDL_RWops* f = SDL_RWFromFile(env, "rb");
    if (f != nullptr) {
      SDL_RWclose(f);
      SDL_strlcpy(s_path, env, sizeof s_path);
      return 1;
    }
  }
  for (const char* c : kCandidates) {
    SDL_RWops* f = SDL_RWFromFile(c, "rb");
    if (f == nullptr) continue;
    SDL_RWclose(f);
    SDL_strlcpy(s_path, c, sizeof s_path);
    return 1;
  }
  return 0;
}

TTF_Font* FontOfSize(int size) {
  if (s_missing || size < 1 || size > 200) return nullptr;
  for (CachedFont& c : s_fonts)
    if (c.font != nullptr && c.size == size) return c.font;
  if (!s_ttfUp) {
    if (TTF_Init() != 0) {
      s_missing = 1;
      return nullptr;
    }
    s_ttfUp = 1;
  }
  if (!FindFontPath()) {
    s_missing = 1;
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(s_path, size);
  if (font == nullptr) {
    s_missing = 1;
    return nullptr;
  }
  // The oldest entry makes room.
  if (s_fonts[TEXT_CACHED_SIZES - 1].font != nullptr) TTF_CloseFont(s_fonts[TEXT_CACHED_SIZES - 1].font);
  std::memmove(&s_fonts[1], &s_fonts[0], sizeof(CachedFont) * (TEXT_CACHED_SIZES - 1));
  s_fonts[0] = CachedFont{size, font};
  return font;
}

uint32_t Blend(uint32_t under, uint32_t over, unsigned alpha) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    out |= ((a * (255 - alpha) + b * alpha + 127) / 255) << shift;
  }
  return out;
}
}  // namespace

int Text_Available() { return FontOfSize(14) != nullptr; }

int Text_Measure(const char* utf8, int pixelSize) {
  if (utf8 == nullptr || utf8[0] == 0) return 0;
  TTF_Font* font = FontOfSize(pixelSize);
  int w = 0, h = 0;
  if (font != nullptr && TTF_SizeUTF8(font, utf8, &w, &h) == 0) return w;
  return static_cast<int>(std::strlen(utf8)) * ((pixelSize + 1) / 2);
}

int Text_Draw(Picture* picture, int x, int y, const char* utf8, int pixelSize, uint32_t xrgb) {
  if (picture == nullptr || utf8 == nullptr || utf8[0] == 0) return 0;
  TTF_Font* font = FontOfSize(pixelSize);
  if (font == nullptr) return 0;
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8, white);
  if (rendered == nullptr) return 0;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) return 0;
  const uint32_t colour = xrgb & 0x00FFFFFFu;
  for (int row = 0; row < argb->h; ++row) {
    const int py = y + row;
    if (py < 0 || py >= PICTURE_HEIGHT) continue;
    const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
    for (int col = 0; col < argb->w; ++col) {
      const int px = x + col;
      if (px < 0 || px >= PICTURE_WIDTH) continue;
      const unsigned alpha = src[col] >> 24;
      if (alpha == 0) continue;
      uint32_t& dst = picture->pixels[py * PICTURE_WIDTH + px];
      dst = Blend(dst & 0x00FFFFFFu, colour, alpha);
    }
  }
  const int width = argb->w;
  SDL_FreeSurface(argb);
  return width;
}

void Text_Shutdown() {
  for (CachedFont& c : s_fonts) {
    if (c.font != nullptr) TTF_CloseFont(c.font);
    c = CachedFont{0, nullptr};
  }
  if (s_ttfUp) TTF_Quit();
  s_ttfUp = 0;
  s_missing = 0;
}
