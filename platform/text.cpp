/*
 * Measures text and draws it into a Picture with SDL_ttf, using one font file found on first use.
 * The public functions go through Font, which triggers the one-time setup in Text_IsAvailable and
 * keeps an opened font per pixel size. Without a usable font, they return 0 and draw nothing.
 */
#include "platform/text.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "platform/presenter.h"

namespace {
enum { SIZE_COUNT = TEXT_SIZE_MAX - TEXT_SIZE_MIN + 1 };

TTF_Font* g_fonts[SIZE_COUNT] = {};
int g_state = 0;  // 0 not tried, 1 ready, -1 no font
std::string g_fontFile;

int ClampSize(int size) { return size < TEXT_SIZE_MIN ? TEXT_SIZE_MIN : size > TEXT_SIZE_MAX ? TEXT_SIZE_MAX : size; }

bool Readable(const std::string& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw == nullptr) return false;
  SDL_RWclose(rw);
  return true;
}

// The first readable candidate wins, so the environment's directory goes before the system paths;
// unset or empty, it yields an empty name that the loop skips.
bool FindFace() {
  const char* dir = std::getenv("VRNL_FONT_DIR");
  const std::string candidates[] = {
      dir != nullptr && dir[0] != '\0' ? std::string(dir) + "/DejaVuSans.ttf" : std::string(),
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
  };
  for (const std::string& file : candidates) {
    if (!file.empty() && Readable(file)) {
      g_fontFile = file;
      return true;
    }
  }
  return false;
}

TTF_Font* Font(int sizePx) {
  if (!Text_IsAvailable()) return nullptr;
  int size = ClampSize(sizePx);
  TTF_Font*& font = g_fonts[size - TEXT_SIZE_MIN];
  // Opened on first use of each size. A failed open leaves the slot null, so the next call tries
  // again.
  if (font == nullptr) font = TTF_OpenFont(g_fontFile.c_str(), size);
  return font;
}

uint32_t Blend(uint32_t under, uint32_t colour, unsigned alpha) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    unsigned a = (under >> shift) & 0xFF, b = (colour >> shift) & 0xFF;
    // Adding 127 rounds to nearest: 0 under 255 at alpha 128 gives 32767 / 255 = 128. Alpha 255
    // gives exactly the colour. The top byte of the result stays 0.
    out |= ((a * (255 - alpha) + b * alpha + 127) / 255) << shift;
  }
  return out;
}
}  // namespace

int Text_IsAvailable() {
  // Either outcome is kept, so a failed search is not repeated.
  if (g_state == 0) g_state = (TTF_WasInit() != 0 || TTF_Init() == 0) && FindFace() ? 1 : -1;
  return g_state == 1 ? 1 : 0;
}

int Text_Width(const char* utf8, int sizePx) {
  TTF_Font* font = Font(sizePx);
  int w = 0, h = 0;
  if (font == nullptr || utf8 == nullptr || utf8[0] == '\0' || TTF_SizeUTF8(font, utf8, &w, &h) != 0) return 0;
  return w;
}

int Text_LineHeight(int sizePx) {
  TTF_Font* font = Font(sizePx);
  return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

int Text_Draw(Picture* picture, int x, int y, const char* utf8, uint32_t xrgb, int sizePx, int clipWidth) {
  TTF_Font* font = Font(sizePx);
  if (picture == nullptr || font == nullptr || utf8 == nullptr || utf8[0] == '\0') return 0;
  // The glyph colour is irrelevant, since just the alpha is read below; Blend applies the caller's
  // colour.
  SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8, white);
  if (glyphs == nullptr) return 0;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyphs);
  if (argb == nullptr) return 0;
  int width = argb->w;
  // A clipWidth of 0 or less means no limit.
  if (clipWidth > 0 && width > clipWidth) width = clipWidth;
  const uint32_t colour = xrgb & 0xFFFFFF;
  for (int row = 0; row < argb->h; row++) {
    int py = y + row;
    if (py < 0 || py >= PICTURE_HEIGHT) continue;
    // The pitch is in bytes and may include padding, so the row is found before casting to pixels.
    const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
    for (int col = 0; col < width; col++) {
      int px = x + col;
      unsigned alpha = src[col] >> 24;
      if (px < 0 || px >= PICTURE_WIDTH || alpha == 0) continue;
      uint32_t& under = picture->pixels[py * PICTURE_WIDTH + px];
      under = Blend(under, colour, alpha);
    }
  }
  SDL_FreeSurface(argb);
  // Counts columns cut off by the picture's edges too, but not those beyond clipWidth.
  return width;
}
