// The game's picture files: uncompressed Windows BMP files of 8 bits a
// pixel (with a palette) or 24 bits, loaded into a 32-bit XRGB picture of
// their size (0x00RRGGBB a pixel, the top row first), read with the byte
// reader (core/bytes.h). The front end paints them into its 640x480
// picture (it loads resource N from "Art/Frontend/<N>.bmp") and the engine
// reads its images with them. The data kit writes them
// (datakit/bmp_writer.h).
//
// A file is trusted only as far as it holds together: a header whose
// palette, rows, pixel offset or height do not fit the file (a height of 0
// included), or an 8-bit pixel naming a colour past the palette, is refused
// with an error code and nothing is read outside the file's bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

enum { BITMAP_MAX_SIDE = 8192, BITMAP_MAX_FILE_BYTES = 64 * 1024 * 1024 };

enum BitmapError {
  BITMAP_OK = 0,
  BITMAP_ERR_OPEN,         // the file cannot be opened or read
  BITMAP_ERR_SHORT,        // smaller than the two headers
  BITMAP_ERR_SIGNATURE,    // not "BM"
  BITMAP_ERR_HEADER,       // an info header size other than 40, 108 or 124
  BITMAP_ERR_SIZE,         // width or height 0, negative width, or too big
  BITMAP_ERR_FORMAT,       // not 1 plane of 8 or 24 bits, or compressed
  BITMAP_ERR_PALETTE,      // more than 256 colours, or the palette overruns
  BITMAP_ERR_PIXELS,       // the pixel offset or rows do not fit the file
  BITMAP_ERR_COLOUR,       // an 8-bit pixel past the palette's colours
};

struct Bitmap {
  int width, height;
  std::vector<uint32_t> pixels;  // width * height, 0x00RRGGBB, top row first
};

// An 8-bit picture as stored: its palette entries as the file holds them
// (blue, green, red, reserved) and one index a pixel, the top row first.
struct IndexedBitmap {
  int width, height;
  int colours;                  // palette entries read, 1 to 256
  uint8_t palette[256][4];      // entries past colours are zero
  std::vector<uint8_t> pixels;  // width * height indexes, each below colours
};

// Decodes an 8-bit BMP held in memory without turning its indexes into
// colours: BITMAP_OK with out filled, or the error (BITMAP_ERR_FORMAT for
// another depth; out is then empty). The checks are Bitmap_Decode's.
int Bitmap_DecodeIndexed(const uint8_t* data, size_t size, IndexedBitmap* out);
// Decodes a BMP held in memory: BITMAP_OK with out filled, or the error
// (out is then empty).
int Bitmap_Decode(const uint8_t* data, size_t size, Bitmap* out);
// Loads the named file through the path resolver: BITMAP_OK, or the error.
int Bitmap_Load(const char* name, Bitmap* out);
// A short English line for an error code.
const char* Bitmap_ErrorText(int error);
