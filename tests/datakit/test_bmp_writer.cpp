/*
 * Checks 8-bit BMP encoding from both ends: one test compares header, palette and padding bytes
 * with fixed offsets, the other writes a file and loads it through the bitmap reader. Both draw
 * the same computed pattern, so expected bytes follow from a pixel's position or a palette index.
 */
#include "datakit/bmp_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/bytes.h"
#include "core/bitmap.h"
#include "tests/support/tempdir.h"

namespace {

// A small picture with a distinct index in every pixel and odd widths, so
// the row padding and the bottom-up order both show.
KitCanvas Sample(int width, int height) {
  KitCanvas c;
  KitCanvas_Init(&c, width, height, 0);
  for (int i = 0; i < KIT_PALETTE_COLOURS; ++i) KitCanvas_SetColour(&c, i, {(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 7)});
  // The cast wraps at 256, so indices are unique only up to 16 by 16; the 13 by 7 picture peaks at
  // 6 * 16 + 12 = 108.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) KitCanvas_SetPixel(&c, x, y, (uint8_t)(y * 16 + x));
  return c;
}

TEST(BmpWriter, HeaderFieldsAndSizes) {
  struct Case { int w, h; size_t rowBytes; };
  // Rows round up to a multiple of four bytes: width 5 takes 8, 287 takes 288, while 4 and 640
  // need no padding.
  const Case cases[] = {{1, 1, 4}, {3, 2, 4}, {4, 3, 4}, {5, 1, 8}, {287, 112, 288}, {640, 480, 640}};
  for (const Case& k : cases) {
    KitCanvas c = Sample(k.w, k.h);
    std::vector<uint8_t> bytes(Bmp_FileSize(&c));
    // Pixels start at 1078: 14 bytes of file header, 40 of info header and 256 palette entries of
    // 4 bytes.
    ASSERT_EQ(bytes.size(), 1078 + k.rowBytes * k.h);
    ASSERT_TRUE(Bmp_Encode(&c, bytes.data(), bytes.size()));
    EXPECT_FALSE(Bmp_Encode(&c, bytes.data(), bytes.size() - 1));
    ByteReader r;
    Bytes_InitReader(&r, bytes.data(), bytes.size());
    EXPECT_EQ(Bytes_ReadU8(&r), 'B');
    EXPECT_EQ(Bytes_ReadU8(&r), 'M');
    EXPECT_EQ(Bytes_ReadU32(&r), bytes.size());
    EXPECT_EQ(Bytes_ReadU32(&r), 0u);
    EXPECT_EQ(Bytes_ReadU32(&r), 1078u);
    EXPECT_EQ(Bytes_ReadU32(&r), 40u);
    EXPECT_EQ(Bytes_ReadI32(&r), k.w);
    EXPECT_EQ(Bytes_ReadI32(&r), k.h);  // positive: bottom-up rows
    EXPECT_EQ(Bytes_ReadU16(&r), 1);
    EXPECT_EQ(Bytes_ReadU16(&r), 8);
    EXPECT_EQ(Bytes_ReadU32(&r), 0u);
    EXPECT_EQ(Bytes_ReadU32(&r), k.rowBytes * k.h);
    // Passes over the two pixels-per-metre fields to reach the colour count.
    Bytes_Skip(&r, 8);
    EXPECT_EQ(Bytes_ReadU32(&r), 256u);
    // Palette entry 3 is blue, green, red, zero.
    EXPECT_EQ(bytes[54 + 12], 21);
    EXPECT_EQ(bytes[54 + 13], 252);
    EXPECT_EQ(bytes[54 + 14], 3);
    EXPECT_EQ(bytes[54 + 15], 0);
    // The first stored row is the picture's bottom row, its padding zero.
    EXPECT_EQ(bytes[1078], (uint8_t)((k.h - 1) * 16));
    for (size_t p = k.w; p < k.rowBytes; ++p) EXPECT_EQ(bytes[1078 + p], 0) << k.w;
  }
}

TEST(BmpWriter, FrontendReaderLoadsWhatTheKitWroteExactly) {
  TempDir dir;
  KitCanvas c = Sample(13, 7);
  std::string path = dir / "sample.bmp";
  ASSERT_TRUE(Bmp_Write(&c, path.c_str()));
  Bitmap b;
  ASSERT_EQ(Bitmap_Load(path.c_str(), &b), BITMAP_OK);
  ASSERT_EQ(b.width, 13);
  ASSERT_EQ(b.height, 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x) {
      const KitColour& k = c.palette[KitCanvas_GetPixel(&c, x, y)];
      // Row y matches canvas row y, so the reader must undo the bottom-up order and drop three
      // padding bytes per row.
      EXPECT_EQ(b.pixels[(size_t)y * 13 + x], (uint32_t)k.r << 16 | (uint32_t)k.g << 8 | k.b) << x << "," << y;
    }
}

}  // namespace
