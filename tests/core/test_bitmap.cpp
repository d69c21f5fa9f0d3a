/*
 * Checks the bitmap decoder against small pictures built in memory. A Fields value describes a
 * good 3 by 2 picture with four palette colours; a case changes a field or a stored byte, Build
 * turns the result into file bytes, and Bitmap_Decode must give either the pixels, top row first
 * as 0xRRGGBB, or one particular error and an emptied Bitmap. The last test writes the same bytes
 * to a temporary directory and reads them through Bitmap_Load.
 */
#include "core/bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/bytes.h"
#include "tests/support/tempdir.h"

namespace {

// A well-formed picture, field by field, that each case then breaks.
struct Fields {
  // File header 14, info header 40 and four palette entries of 4 bytes, so the pixels begin at
  // byte 70.
  uint32_t pixelOffset = 14 + 40 + 4 * 4;
  uint32_t infoBytes = 40;
  // A row of three one-byte pixels is padded to a multiple of 4, so two rows need the 8 bytes of
  // pixelBytes.
  int32_t width = 3, height = 2;
  uint16_t planes = 1, bits = 8;
  uint32_t compression = 0, colours = 4;
  size_t pixelBytes = 8;  // two rows of 4 bytes
  size_t cut = 0;         // bytes taken off the end
  uint8_t pixel = 1;      // every pixel's index
};

// The fields are written unchecked, while the real layout stays 70 bytes plus pixelBytes. A
// changed field therefore contradicts the bytes that are there, which is what the refusal cases
// need.
std::vector<uint8_t> Build(const Fields& f) {
  std::vector<uint8_t> bytes(14 + 40 + 4 * 4 + f.pixelBytes);
  ByteWriter w;
  Bytes_InitWriter(&w, bytes.data(), bytes.size());
  Bytes_WriteU8(&w, 'B');
  Bytes_WriteU8(&w, 'M');
  // Written before the cut, so a shortened file still claims its full length here.
  Bytes_WriteU32(&w, (uint32_t)bytes.size());
  Bytes_WriteU32(&w, 0);
  Bytes_WriteU32(&w, f.pixelOffset);
  Bytes_WriteU32(&w, f.infoBytes);
  Bytes_WriteI32(&w, f.width);
  Bytes_WriteI32(&w, f.height);
  Bytes_WriteU16(&w, f.planes);
  Bytes_WriteU16(&w, f.bits);
  Bytes_WriteU32(&w, f.compression);
  Bytes_WriteZeros(&w, 12);
  Bytes_WriteU32(&w, f.colours);
  Bytes_WriteU32(&w, 0);
  // Entries are stored blue, green, red, reserved: entry 1 is 30, 20, 10 and decodes to 0x0A141E.
  const uint8_t palette[16] = {0, 0, 0, 0, 30, 20, 10, 0, 0, 0, 255, 0, 255, 255, 255, 0};
  Bytes_WriteRaw(&w, palette, sizeof(palette));
  // The fourth byte of each row is padding and stays 0, so a bad index appears only in real
  // pixels.
  for (size_t i = 0; i < f.pixelBytes; ++i) Bytes_WriteU8(&w, (i % 4) < 3 ? f.pixel : 0);
  bytes.resize(bytes.size() - f.cut);
  return bytes;
}

TEST(Bitmap, DecodesEightBitBottomUpAndTopDown) {
  Fields f;
  std::vector<uint8_t> bytes = Build(f);
  bytes[14 + 40 + 16] = 2;  // the first stored row is the bottom one
  Bitmap b;
  ASSERT_EQ(Bitmap_Decode(bytes.data(), bytes.size(), &b), BITMAP_OK);
  ASSERT_EQ(b.width, 3);
  ASSERT_EQ(b.height, 2);
  EXPECT_EQ(b.pixels[0], 0x0A141Eu);
  // With a width of 3, index 3 starts the second row from the top, where palette entry 2 shows as
  // red.
  EXPECT_EQ(b.pixels[3], 0xFF0000u);
  f.height = -2;  // rows stored top-down
  bytes = Build(f);
  bytes[14 + 40 + 16] = 3;
  ASSERT_EQ(Bitmap_Decode(bytes.data(), bytes.size(), &b), BITMAP_OK);
  // The negative sign only gives the row order; the decoded height is positive.
  EXPECT_EQ(b.height, 2);
  EXPECT_EQ(b.pixels[0], 0xFFFFFFu);
  EXPECT_EQ(b.pixels[3], 0x0A141Eu);
}

TEST(Bitmap, DecodesTwentyFourBits) {
  Fields f;
  f.bits = 24;
  f.width = 2;
  f.colours = 0;
  f.pixelOffset = 14 + 40;
  std::vector<uint8_t> bytes = Build(f);
  // Drops the palette and the 8-bit pixels, as the 24-bit rows follow the headers directly. Two
  // pixels take 6 bytes and 2 of padding. The size field still says 78 though the file now has 70
  // bytes, and decoding must succeed all the same.
  bytes.resize(14 + 40);
  const uint8_t rows[] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};  // bottom row first
  bytes.insert(bytes.end(), rows, rows + sizeof(rows));
  Bitmap b;
  ASSERT_EQ(Bitmap_Decode(bytes.data(), bytes.size(), &b), BITMAP_OK);
  EXPECT_EQ(b.pixels[0], 0x090807u);
  EXPECT_EQ(b.pixels[1], 0x0C0B0Au);
  EXPECT_EQ(b.pixels[2], 0x030201u);
}

TEST(Bitmap, RefusesHeadersThatDoNotFitTheFile) {
  struct Case {
    const char* what;
    std::function<void(Fields*)> breakIt;
    int error;
  };
  // Each row breaks one field of a good picture. Height 3 needs 12 pixel bytes where 8 exist;
  // width 9 pads to 12 a row, 24 in all. Offset 60 falls inside the palette, which spans bytes 54
  // to 70, and 200 colours would need 800 bytes. The last cut removes 64 of 78 bytes and leaves
  // 14.
  const Case cases[] = {
      {"height 0", [](Fields* f) { f->height = 0; }, BITMAP_ERR_SIZE},
      {"width 0", [](Fields* f) { f->width = 0; }, BITMAP_ERR_SIZE},
      {"negative width", [](Fields* f) { f->width = -3; }, BITMAP_ERR_SIZE},
      {"huge height", [](Fields* f) { f->height = 0x7FFFFFFF; }, BITMAP_ERR_SIZE},
      {"most negative height", [](Fields* f) { f->height = INT32_MIN; }, BITMAP_ERR_SIZE},
      {"more rows than bytes", [](Fields* f) { f->height = 3; }, BITMAP_ERR_PIXELS},
      {"rows longer than the file", [](Fields* f) { f->width = 9; }, BITMAP_ERR_PIXELS},
      {"file cut short", [](Fields* f) { f->cut = 1; }, BITMAP_ERR_PIXELS},
      {"pixel offset past the end", [](Fields* f) { f->pixelOffset = 5000; }, BITMAP_ERR_PIXELS},
      {"pixel offset inside the palette", [](Fields* f) { f->pixelOffset = 60; }, BITMAP_ERR_PALETTE},
      {"pixel offset inside the header", [](Fields* f) { f->pixelOffset = 20; }, BITMAP_ERR_PALETTE},
      {"palette of 257", [](Fields* f) { f->colours = 257; }, BITMAP_ERR_PALETTE},
      {"palette past the pixels", [](Fields* f) { f->colours = 200; }, BITMAP_ERR_PALETTE},
      {"palette count 0 means 256", [](Fields* f) { f->colours = 0; }, BITMAP_ERR_PALETTE},
      {"pixel past the palette", [](Fields* f) { f->pixel = 4; }, BITMAP_ERR_COLOUR},
      {"info header 12", [](Fields* f) { f->infoBytes = 12; }, BITMAP_ERR_HEADER},
      {"info header past the end", [](Fields* f) { f->infoBytes = 0xFFFFFFF0u; }, BITMAP_ERR_HEADER},
      {"two planes", [](Fields* f) { f->planes = 2; }, BITMAP_ERR_FORMAT},
      {"4 bits", [](Fields* f) { f->bits = 4; }, BITMAP_ERR_FORMAT},
      {"compressed", [](Fields* f) { f->compression = 1; }, BITMAP_ERR_FORMAT},
      {"only the file header", [](Fields* f) { f->cut = 14 + 40 + 16 + 8 - 14; }, BITMAP_ERR_SHORT},
  };
  for (const Case& k : cases) {
    Fields f;
    k.breakIt(&f);
    std::vector<uint8_t> bytes = Build(f);
    Bitmap b;
    // A leftover width shows that a refusal clears the caller's Bitmap and does not just leave it
    // alone.
    b.width = 7;
    EXPECT_EQ(Bitmap_Decode(bytes.data(), bytes.size(), &b), k.error) << k.what;
    EXPECT_EQ(b.width, 0) << k.what;
    EXPECT_TRUE(b.pixels.empty()) << k.what;
    EXPECT_STRNE(Bitmap_ErrorText(k.error), "unknown error");
  }
  std::vector<uint8_t> bytes = Build(Fields());
  // The signature is not one of the Fields, so it is spoilt after building.
  bytes[0] = 'X';
  Bitmap b;
  EXPECT_EQ(Bitmap_Decode(bytes.data(), bytes.size(), &b), BITMAP_ERR_SIGNATURE);
}

TEST(Bitmap, LoadsThroughThePathResolverAndRefusesAMissingFile) {
  TempDir dir;
  std::vector<uint8_t> bytes = Build(Fields());
  dir.MakeDir("Art/Frontend");
  dir.WriteFile("Art/Frontend/7.bmp", std::string(bytes.begin(), bytes.end()));
  Bitmap b;
  // Wrong letter case and backslashes must still find Art/Frontend/7.bmp.
  EXPECT_EQ(Bitmap_Load((dir.path() + "/art\\FRONTEND\\7.bmp").c_str(), &b), BITMAP_OK);
  EXPECT_EQ(b.width, 3);
  EXPECT_EQ(Bitmap_Load((dir.path() + "/Art/Frontend/8.bmp").c_str(), &b), BITMAP_ERR_OPEN);
  EXPECT_EQ(Bitmap_Load(nullptr, &b), BITMAP_ERR_OPEN);
}

}  // namespace
