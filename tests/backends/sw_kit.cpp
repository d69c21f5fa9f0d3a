/*
 * Runs the software back-end, linked straight into the test program, for one test at a time. SetUp
 * starts the device, sets the mode and leaves a scene open, so a test can draw at once; TearDown
 * ends that scene before the device goes. Pixel, Count and Fill work directly on the back-end's
 * colour buffer.
 */
#include "tests/backends/sw_kit.h"

#include "backends/sw/tram.h"
#include "platform/msgbox.h"

namespace {
int Collect(const char* text, const char* caption, int, void* user) {
  static_cast<std::vector<std::string>*>(user)->push_back(std::string(caption) + "|" + text);
  return MSGBOX_ANSWER_OK;
}
}  // namespace

void SwTest::SetUp() {
  MsgBox_SetPresenter(Collect, &boxes_);
  ASSERT_EQ(GFX_InitDevice(nullptr, nullptr), 0);
  ASSERT_EQ(GFX_SetMode(16, 0), 0);
  RAST_BeginScene();
}

void SwTest::TearDown() {
  RAST_EndScene();
  GFX_ExitDevice();
  MsgBox_SetPresenter(nullptr, nullptr);
}

uint16_t SwTest::Pixel(int x, int y) const {
  const SwBuffers* b = Sw_Buffers();
  // Rows are pitchPixels apart, which need not equal the width.
  return b->colour[y * b->pitchPixels + x];
}

int SwTest::Count(uint16_t value) const {
  const SwBuffers* b = Sw_Buffers();
  int n = 0;
  for (int y = 0; y < b->height; ++y)
    for (int x = 0; x < b->width; ++x) n += b->colour[y * b->pitchPixels + x] == value;
  return n;
}

void SwTest::Fill(uint16_t value) {
  const SwBuffers* b = Sw_Buffers();
  for (int y = 0; y < b->height; ++y)
    for (int x = 0; x < b->width; ++x) b->colour[y * b->pitchPixels + x] = value;
}

TramHandle SwTest::Texture(int n, uint16_t (*texel)(int x, int y), int32_t key) {
  TramHandle h = TRAM_NONE;
  EXPECT_EQ(TRAM_Create(n, n, nullptr, -1, 1, &h), 0);
  struct Ctx {
    int n;
    uint16_t (*texel)(int, int);
  } ctx = {n, texel};
  // Captures nothing, so it converts to the plain callback pointer; side and texel function travel
  // through ctx. The pitch is in bytes and texels take two: with a pitch of 32, row 3 starts at
  // index 48.
  auto fill = [](void* c, LoadBufferInfo* info) -> int32_t {
    const Ctx* k = static_cast<Ctx*>(c);
    for (int y = 0; y < k->n; ++y)
      for (int x = 0; x < k->n; ++x) info->pixels[y * info->pitch / 2 + x] = k->texel(x, y);
    return 0;
  };
  EXPECT_EQ(TRAM_SetLoadBuffer(h, 0, &ctx, fill), 0);
  // The key is the slot's; a test may ask for one without loading a picture.
  const_cast<TramSlot*>(Tram_Slot(h))->key = key;
  return h;
}

TLVertex Vertex(float x, float y, float z, float u, float v, uint32_t colour) {
  return TLVertex{x, y, z, 1.0f, colour, 0, u, v};
}
