/*
 * Builds whole BMP files in memory and hands them to the file layer in one call. Each encoder
 * works out the exact file size first, writes the headers and rows through a ByteWriter, and
 * accepts the result only if the writer did not fail and stopped exactly at that size.
 */
#include "datakit/bmp_writer.h"

#include <vector>

#include "core/bytes.h"
#include "platform/fs.h"

// Rounds up to a multiple of 4: 287 gives 288, 640 stays 640.
size_t Bmp_RowBytes(int width) { return ((size_t)width + 3) & ~(size_t)3; }

size_t Bmp_FileSize(const KitCanvas* c) { return BMP_PIXEL_OFFSET + Bmp_RowBytes(c->width) * (size_t)c->height; }

int Bmp_Encode(const KitCanvas* c, uint8_t* out, size_t size) {
  size_t fileSize = Bmp_FileSize(c);
  // A larger buffer is accepted, but only its first fileSize bytes are written.
  if (out == nullptr || size < fileSize) return 0;
  size_t rowBytes = Bmp_RowBytes(c->width);
  ByteWriter w;
  Bytes_InitWriter(&w, out, size);
  Bytes_WriteU8(&w, 'B');
  Bytes_WriteU8(&w, 'M');
  Bytes_WriteU32(&w, (uint32_t)fileSize);
  Bytes_WriteU16(&w, 0);
  Bytes_WriteU16(&w, 0);
  Bytes_WriteU32(&w, BMP_PIXEL_OFFSET);
  Bytes_WriteU32(&w, BMP_INFO_HEADER_BYTES);
  Bytes_WriteI32(&w, c->width);
  Bytes_WriteI32(&w, c->height);
  Bytes_WriteU16(&w, 1);  // planes
  Bytes_WriteU16(&w, 8);  // bits a pixel
  Bytes_WriteU32(&w, 0);  // no compression
  Bytes_WriteU32(&w, (uint32_t)(rowBytes * c->height));
  Bytes_WriteI32(&w, 2835);  // 72 pixels an inch
  Bytes_WriteI32(&w, 2835);
  Bytes_WriteU32(&w, KIT_PALETTE_COLOURS);
  Bytes_WriteU32(&w, KIT_PALETTE_COLOURS);
  for (const KitColour& p : c->palette) {
    Bytes_WriteU8(&w, p.b);
    Bytes_WriteU8(&w, p.g);
    Bytes_WriteU8(&w, p.r);
    Bytes_WriteU8(&w, 0);
  }
  for (int row = c->height - 1; row >= 0; --row) {
    Bytes_WriteRaw(&w, &c->pixels[(size_t)row * c->width], (size_t)c->width);
    Bytes_WriteZeros(&w, rowBytes - (size_t)c->width);
  }
  return !w.failed && w.pos == fileSize;
}

int Bmp_Write(const KitCanvas* c, const char* path) {
  std::vector<uint8_t> bytes(Bmp_FileSize(c));
  // A canvas that fails to encode returns before the file is touched.
  if (!Bmp_Encode(c, bytes.data(), bytes.size())) return 0;
  return File_WriteWhole(path, bytes.data(), bytes.size());
}

int Bmp_Write24(int width, int height, const uint32_t* rgb, const char* path) {
  // Checked before any size arithmetic, so the products below stay bounded by KIT_CANVAS_MAX_SIDE.
  if (rgb == nullptr || width < 1 || height < 1 || width > KIT_CANVAS_MAX_SIDE || height > KIT_CANVAS_MAX_SIDE)
    return 0;
  // Five pixels take 15 bytes, stored as 16.
  const size_t rowBytes = ((size_t)width * 3 + 3) & ~(size_t)3;
  const size_t offset = BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES;
  const size_t fileSize = offset + rowBytes * (size_t)height;
  std::vector<uint8_t> bytes(fileSize);
  ByteWriter w;
  Bytes_InitWriter(&w, bytes.data(), bytes.size());
  Bytes_WriteU8(&w, 'B');
  Bytes_WriteU8(&w, 'M');
  Bytes_WriteU32(&w, (uint32_t)fileSize);
  // One 32-bit zero covers the two 16-bit reserved words.
  Bytes_WriteU32(&w, 0);
  Bytes_WriteU32(&w, (uint32_t)offset);
  Bytes_WriteU32(&w, BMP_INFO_HEADER_BYTES);
  Bytes_WriteI32(&w, width);
  Bytes_WriteI32(&w, height);
  Bytes_WriteU16(&w, 1);
  Bytes_WriteU16(&w, 24);
  Bytes_WriteU32(&w, 0);
  Bytes_WriteU32(&w, (uint32_t)(rowBytes * height));
  Bytes_WriteI32(&w, 2835);
  Bytes_WriteI32(&w, 2835);
  // Zero in both colour counts, as there is no palette; the pixels start at byte 54.
  Bytes_WriteU32(&w, 0);
  Bytes_WriteU32(&w, 0);
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = rgb[(size_t)row * width + x];
      // Lowest byte first gives blue, green, red: 0x112233 is stored as 33, 22, 11 in hex. The top
      // byte is dropped.
      Bytes_WriteU8(&w, (uint8_t)c);
      Bytes_WriteU8(&w, (uint8_t)(c >> 8));
      Bytes_WriteU8(&w, (uint8_t)(c >> 16));
    }
    Bytes_WriteZeros(&w, rowBytes - (size_t)width * 3);
  }
  if (w.failed || w.pos != fileSize) return 0;
  return File_WriteWhole(path, bytes.data(), bytes.size());
}
