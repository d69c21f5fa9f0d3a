// The data kit's picture files: 8-bit paletted Windows BMPs, uncompressed.
// The layout, every field little-endian:
//   file header (14 bytes)  "BM", file size, two zero words, pixel offset 1078;
//   info header (40 bytes)  size 40, width, height (positive: the rows run
//                           bottom-up), 1 plane, 8 bits, no compression, the
//                           pixel bytes' size, 2835 pixels a metre both ways,
//                           256 colours used, 256 important;
//   palette (1024 bytes)    256 entries of blue, green, red, zero;
//   pixels                  one index a pixel, the bottom row first, each row
//                           padded with zeros to a multiple of 4 bytes.
// The front end reads them with core/bitmap.h. The front-end pictures
// are named by resource id: the program loads resource N from
// "Art/Frontend/<N>.bmp" (datakit/frontend_art_kit.h writes them).
#pragma once
#include <cstddef>
#include <cstdint>

#include "datakit/kit_canvas.h"

enum {
  BMP_FILE_HEADER_BYTES = 14,
  BMP_INFO_HEADER_BYTES = 40,
  BMP_PALETTE_BYTES = 4 * KIT_PALETTE_COLOURS,
  BMP_PIXEL_OFFSET = BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES + BMP_PALETTE_BYTES,
};

// The bytes of one stored row of an 8-bit picture width pixels wide.
size_t Bmp_RowBytes(int width);
// The whole file's size for the canvas.
size_t Bmp_FileSize(const KitCanvas* c);
// Encodes the canvas into out (size bytes, at least Bmp_FileSize): 1, or 0
// when it does not fit.
int Bmp_Encode(const KitCanvas* c, uint8_t* out, size_t size);
// Writes the canvas as a whole file at path (platform/fs.h): 1, or 0.
int Bmp_Write(const KitCanvas* c, const char* path);

// A true-colour picture for looking at, not for the game: the same headers
// with 24 bits a pixel and no palette, rows of blue, green, red padded to a
// multiple of 4 bytes, the bottom row first. rgb holds width x height
// 0xRRGGBB values, the top row first. 1, or 0 for a size out of range or a
// file that cannot be written.
int Bmp_Write24(int width, int height, const uint32_t* rgb, const char* path);
