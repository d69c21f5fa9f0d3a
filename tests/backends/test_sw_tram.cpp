// Texture memory of the software back-end: slots, load buffers, pictures.
#include <cstring>

#include "tests/backends/sw_kit.h"
#include "backends/sw/tram.h"

namespace {
using SwTram = SwTest;

// The context points to the index of the wanted texel. The value returned here comes back as the
// result of TRAM_SetLoadBuffer, which is how these tests read a single texel.
int32_t ReadTexel(void* context, LoadBufferInfo* info) {
  return info->pixels[*static_cast<int*>(context)];
}

int32_t WriteAll(void* context, LoadBufferInfo* info) {
  // Sixteen texels fill a 4 by 4 frame, so the texture must have at least that many.
  for (int i = 0; i < 16; ++i) info->pixels[i] = static_cast<uint16_t>(*static_cast<int*>(context));
  return 42;
}

// The image borrows the vector's storage, so the vector must outlive it, and a second call with
// the same vector can leave an earlier image's pointer dangling. Palette entries that a test does
// not set stay zero.
TramImage Picture(int w, int h, std::vector<uint8_t>* pixels) {
  TramImage image = {};
  image.width = w;
  image.height = h;
  image.bitsPerPixel = 8;
  image.transparentIndex = -1;
  pixels->assign(static_cast<size_t>(w) * h, 0);
  image.pixels = pixels->data();
  return image;
}

// An empty texture of side n with one frame.
TramHandle Blank(int n) {
  TramHandle t = TRAM_NONE;
  EXPECT_EQ(TRAM_Create(n, n, nullptr, -1, 1, &t), 0);
  return t;
}

// A refused call returns 1 as well, so a 1 read here can be an error instead of a texel.
int32_t TexelOf(TramHandle t, int frame, int index) { return TRAM_SetLoadBuffer(t, frame, &index, ReadTexel); }

TEST_F(SwTram, PaletteEntriesBecomeTexelsAndBlackIsLiftedAboveIt) {
  // A texel packs red, green and blue in 5, 6 and 5 bits. For {0, 2, 3} the reduced values 0 >> 3,
  // 2 >> 2 and 3 >> 3 are all 0; lifting each to 1 gives 0x0800 + 0x0020 + 0x0001 = 0x0821.
  struct Case {
    uint8_t r, g, b;
    uint16_t texel;
  } cases[] = {
      {0, 2, 3, 0x0821},      // all three reduced values zero: (1, 1, 1)
      {8, 0, 0, 0x0800},      // stays (1, 0, 0)
      {0, 0, 0, 0x0821},
      {255, 255, 255, 0xFFFF},
      {255, 0, 255, 0xF81F},  // magenta is the key
  };
  const TramHandle t = Blank(8);
  std::vector<uint8_t> pixels;
  TramImage image = Picture(8, 8, &pixels);
  for (int i = 0; i < 5; ++i) {
    // Palette entries are stored blue first, so red goes in the third place.
    image.palette[i] = {cases[i].b, cases[i].g, cases[i].r, 0};
    pixels[i] = static_cast<uint8_t>(i);
  }
  ASSERT_EQ(TRAM_SetLoadBuffer_FromImage(t, 0, &image), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TexelOf(t, 0, i), cases[i].texel) << i;
  // Loading a picture makes the texture keyed with magenta.
  EXPECT_EQ(Tram_Slot(t)->key, 0xF81F);
}

TEST_F(SwTram, PicturesLargerThanTheirTextureOrNotEightBitAreRefused) {
  const TramHandle t = Blank(64);
  std::vector<uint8_t> pixels;
  TramImage image = Picture(128, 128, &pixels);
  image.palette[0] = {255, 255, 255, 0};
  EXPECT_EQ(TRAM_SetLoadBuffer_FromImage(t, 0, &image), 1);
  // Palette entry 0 is white, so a picture written in spite of the refusal would read 0xFFFF here.
  EXPECT_EQ(TexelOf(t, 0, 0), 0);
  image = Picture(64, 65, &pixels);
  EXPECT_EQ(TRAM_SetLoadBuffer_FromImage(t, 0, &image), 1);
  image = Picture(64, 64, &pixels);
  image.bitsPerPixel = 24;
  EXPECT_EQ(TRAM_SetLoadBuffer_FromImage(t, 0, &image), 1);
  image.bitsPerPixel = 8;
  image.pixels = nullptr;
  EXPECT_EQ(TRAM_SetLoadBuffer_FromImage(t, 0, &image), 1);
  ImagePart part = {0, 0, 65, 1};
  image = Picture(64, 64, &pixels);
  EXPECT_EQ(TRAM_SetLoadBuffer_FromPartOfImage(t, 0, &image, &part), 1);
  // These refusals are silent, unlike a failed TRAM_Create, which shows a box.
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(SwTram, PartsReachingPastThePictureFillWithZero) {
  const TramHandle t = Blank(4);
  std::vector<uint8_t> pixels;
  TramImage image = Picture(3, 3, &pixels);
  image.palette[1] = {255, 0, 0, 0};
  image.palette[2] = {255, 0, 255, 0};
  image.transparentIndex = 2;
  std::memset(pixels.data(), 1, pixels.size());
  pixels[4] = 2;
  // The part starts at (1, 1), so texel i takes picture column 1 + i % 4 and row 1 + i / 4. Texel
  // 0 is pixels[1 * 3 + 1], the transparent one, and texel 8 falls in row 3.
  const ImagePart part = {1, 1, 4, 4};
  ASSERT_EQ(TRAM_SetLoadBuffer_FromPartOfImage(t, 0, &image, &part), 0);
  EXPECT_EQ(TexelOf(t, 0, 0), 0);       // the transparent index becomes 0
  EXPECT_EQ(TexelOf(t, 0, 1), 0x001F);  // (2, 1)
  EXPECT_EQ(TexelOf(t, 0, 2), 0);       // column 3 is past the picture
  EXPECT_EQ(TexelOf(t, 0, 8), 0);       // row 3 is past it
}

TEST_F(SwTram, FiveHundredTwelveSlotsThenABoxAndFreedSlotsComeBack) {
  std::vector<TramHandle> handles(TRAM_SLOTS);
  for (TramHandle& h : handles) ASSERT_EQ(TRAM_Create(2, 2, nullptr, -1, 1, &h), 0);
  // Preset so that the check after the failed create shows the handle being overwritten.
  TramHandle more = 7;
  EXPECT_EQ(TRAM_Create(2, 2, nullptr, -1, 1, &more), 1);
  EXPECT_EQ(more, TRAM_NONE);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "qp_tram|failed to find tram slot");
  EXPECT_EQ(TRAM_Destroy(handles[199]), 0);
  EXPECT_EQ(TRAM_Create(2, 2, nullptr, -1, 1, &more), 0);
  // All other slots are still taken, so the new texture can only go where the freed one was.
  EXPECT_EQ(more, handles[199]);
  EXPECT_EQ(TRAM_Destroy(TRAM_NONE), 0);
}

TEST_F(SwTram, BadSizesAreRefusedWithABox) {
  for (int side : {0, -4, TRAM_MAX_SIDE + 1}) {
    TramHandle t = 3;
    EXPECT_EQ(TRAM_Create(side, 8, nullptr, -1, 1, &t), 1);
    EXPECT_EQ(t, TRAM_NONE);
  }
  EXPECT_EQ(boxes_.size(), 3u);
}

TEST_F(SwTram, LoadBuffersHoldFramesUntilLoaded) {
  TramHandle t;
  ASSERT_EQ(TRAM_Create(4, 4, nullptr, 0, 3, &t), 0);
  EXPECT_EQ(Tram_Slot(t)->key, 0);  // any key but -1 keys black until a picture is loaded
  int value = 5;
  EXPECT_EQ(TRAM_SetLoadBuffer(t, 2, &value, WriteAll), 1);  // not created yet
  EXPECT_EQ(TRAM_CreateLoadBuffer(t, 1), 0);
  EXPECT_EQ(TRAM_CreateLoadBuffer(t, 2), 0);
  // Three frames are numbered 0 to 2, so 3 is refused.
  EXPECT_EQ(TRAM_CreateLoadBuffer(t, 3), 1);
  EXPECT_EQ(TRAM_SetLoadBuffer(t, 2, &value, WriteAll), 42);  // the callback's own result
  EXPECT_EQ(TRAM_Load(t, 0), 0);
  // Frame 0 reads what was last loaded: the 5s waiting in frame 2 do not show until frame 2 itself
  // is loaded.
  EXPECT_EQ(TexelOf(t, 0, 0), 0);
  EXPECT_EQ(TRAM_Load(t, 2), 0);
  EXPECT_EQ(TexelOf(t, 0, 15), 5);
  EXPECT_EQ(TRAM_DestroyLoadBuffer(t, 2), 0);
  EXPECT_EQ(TRAM_DestroyLoadBuffer(t, 2), 1);
  EXPECT_EQ(TRAM_Load(t, 2), 1);
  for (auto call : {TRAM_Load, TRAM_CreateLoadBuffer, TRAM_DestroyLoadBuffer}) EXPECT_EQ(call(TRAM_NONE, 0), 1);
  EXPECT_EQ(TRAM_SetLoadBuffer(TRAM_NONE, 0, &value, WriteAll), 1);
  EXPECT_EQ(TRAM_SetLoadBuffer(TRAM_SLOTS + 5, 0, &value, WriteAll), 1);
}
}  // namespace
