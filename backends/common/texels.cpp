#include "backends/common/texels.h"

#include "backends/backend_interface.h"

uint16_t Texel_FromPalette(int32_t format, uint8_t red, uint8_t green, uint8_t blue) {
  uint32_t r, g, b, bits;
  if (format == TEXFORMAT_ARGB1555) {
    r = red >> 3, g = green >> 3, b = blue >> 3;
  } else if (format == TEXFORMAT_ARGB4444) {
    r = red >> 4, g = green >> 4, b = blue >> 4;
  } else {
    r = red >> 3, g = green >> 2, b = blue >> 3;
  }
  // Black would read as "nothing drawn"; the darkest colour that is not black stands in.
  if (r == 0 && g == 0 && b == 0) r = g = b = 1;
  if (format == TEXFORMAT_ARGB1555) bits = 0x8000 | r << 10 | g << 5 | b;
  else if (format == TEXFORMAT_ARGB4444) bits = 0xF000 | r << 8 | g << 4 | b;
  else bits = r << 11 | g << 5 | b;
  return static_cast<uint16_t>(bits);
}

