/*
 * Writes packed pixels as a short text header followed by three raw bytes a pixel.
 */
#include "tests/support/ppm_file.h"

#include <cstddef>
#include <cstdio>

int PpmFile_Write(const char* path, const uint32_t* pixels, int width, int height) {
  if (path == nullptr || pixels == nullptr || width <= 0 || height <= 0) return 0;
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return 0;
  std::fprintf(f, "P6\n%d %d\n255\n", width, height);
  // Widened before multiplying, so the product is not computed in int.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t p = pixels[i];
    // Shifts fix the order whatever the machine's endianness: 0x00FF8040 goes out as FF 80 40.
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, f);
  }
  return std::fclose(f) == 0;
}
