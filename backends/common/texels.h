// Texels of palette colours in the 16-bit texture formats, the same in both
// graphics back-ends.
#pragma once
#include <cstdint>

// The texel of a palette colour in a texture format (TEXFORMAT_*): the
// channels cut to the format's bits, with the alpha bits set; black
// becomes the darkest grey that is not black, which would otherwise read
// as nothing drawn.
uint16_t Texel_FromPalette(int32_t format, uint8_t red, uint8_t green, uint8_t blue);
