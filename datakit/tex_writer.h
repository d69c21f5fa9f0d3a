// The data kit's texture-list files (".tex"), the layout the engine reads
// (engine/texture_set.h, engine/image.h), every field little-endian:
//   4 bytes 0, the count n, n names of 32 bytes (NUL-padded), then n images:
//   width, height, format (1: 8 bits a pixel, 0: 4 bits, two a byte, the
//   upper nibble first), the pixels rows from the top, and the palette: 256
//   (8-bit) or 16 (4-bit) entries of red, green, blue, 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "datakit/kit_canvas.h"

struct TexEntry {
  std::string name;  // at most 31 characters
  int fourBit;       // 1: 16 colours (indexes below 16), two pixels a byte
  KitCanvas picture;
};

// The file's bytes: 1, or 0 for a name too long, an odd 4-bit width or a
// 4-bit index of 16 or more.
int Tex_Encode(const std::vector<TexEntry>& entries, std::vector<uint8_t>* out);
// Writes the file whole at path: 1, or 0.
int Tex_Write(const std::vector<TexEntry>& entries, const char* path);
