/*
 * Checks how the graphics options travel between memory and gfxopts.bin, and how the viewport
 * percentage becomes a centred rectangle with a border. The tests write g_GfxOptionWords or the
 * file, call the engine, and read the results back from globals. Those globals are shared, so a
 * test sets what it depends on before each call.
 */
#include <cstring>

#include "engine/api/scene.h"
#include "engine/api/render_system.h"
#include "tests/engine/engine_fixture.h"

namespace {

using GfxOptionsTest = EngineTest;

const int32_t kDefaults[GFXOPT_WORDS] = {2, 1, 3, 1, 1, 0, 1, 100, 2, 0, -1, -1};

// Encodes a full set of words as the file holds them and keeps the first size bytes, which makes a
// truncated file. The size must not exceed GFXOPT_FILE_BYTES.
std::string Bytes(const int32_t* words, size_t size) {
  uint8_t bytes[GFXOPT_FILE_BYTES];
  GfxOptionWords w;
  memcpy(w.words, words, sizeof(w.words));
  GfxOpts_Encode(&w, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

TEST_F(GfxOptionsTest, AMissingOrShortFileGivesEveryDefaultAndAWholeOneIsRead) {
  const int32_t saved[GFXOPT_WORDS] = {0, 0, 1, 0, 0, 1, 0, 90, 0, 1, 3, 0};
  struct Case {
    const char* what;
    size_t bytes;  // 0: no file
    const int32_t* expected;
  } cases[] = {{"missing", 0, kDefaults}, {"47 bytes", 47, kDefaults}, {"48 bytes", 48, saved}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir_ / "gfxopts.bin");
    if (c.bytes != 0) dir_.WriteFile("gfxopts.bin", Bytes(saved, c.bytes));
    // A stale value that no case expects: loading must replace it even when there is no file.
    g_GfxOptionWords.words[3] = 77;
    EXPECT_EQ(GfxOpts_Load(), 0);
    for (int i = 0; i < GFXOPT_WORDS; ++i) EXPECT_EQ(g_GfxOptionWords.words[i], c.expected[i]) << "word " << i;
    EXPECT_EQ(g_GfxOptions.playerQuality, c.expected[0]);
    EXPECT_EQ(g_GfxOptions.umpiresShown, c.expected[4]);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "gfxopts.bin") && c.bytes == 0);
  }
  GfxOptions_SetDefaults();
}

TEST_F(GfxOptionsTest, SaveWritesTheTwelveWordsLittleEndian) {
  g_GfxOptionWords.words[GFXOPT_VIEWPORT] = 0x01020304;
  EXPECT_EQ(GfxOpts_Save(), 0);
  const std::string file = TempDir::ReadFile(dir_ / "gfxopts.bin");
  ASSERT_EQ(file.size(), 48u);
  // Word 7 starts at byte 7 * 4 = 28, its low byte first. Word 10, at byte 40, holds its default
  // of -1.
  EXPECT_EQ(file.substr(28, 4), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(file.substr(40, 4), std::string("\xff\xff\xff\xff", 4));
}

TEST_F(GfxOptionsTest, TheViewportIsCentredAndHeldWithinTwentyFiveToAHundredPercent) {
  struct Case {
    int32_t percent;
    ViewportRect rect;
    int border;
  } cases[] = {
      {100, {0, 0, 640, 480}, 0}, {90, {32, 24, 576, 432}, 1}, {93, {22, 16, 596, 448}, 1},
      {250, {0, 0, 640, 480}, 0}, {25, {240, 180, 160, 120}, 1}, {-40, {240, 180, 160, 120}, 1},
      {0, {240, 180, 160, 120}, 1},
  };
  g_CurrentDisplayMode = DisplayMode{640, 480, 16};
  g_MainView = 1;
  // At 93 percent the margins come to 22.4 and 16.8 pixels and are cut to 22 and 16, which leaves
  // 640 - 44 = 596 by 480 - 32 = 448.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    g_GfxOptionWords.words[GFXOPT_VIEWPORT] = c.percent;
    GfxOpts_ApplyViewport();
    EXPECT_EQ(g_MainViewRect.x, c.rect.x);
    EXPECT_EQ(g_MainViewRect.y, c.rect.y);
    EXPECT_EQ(g_MainViewRect.width, c.rect.width);
    EXPECT_EQ(g_MainViewRect.height, c.rect.height);
    EXPECT_EQ(g_ViewportBorder.borderOn, c.border);
  }
  g_GfxOptionWords.words[GFXOPT_VIEWPORT] = 90;
  GfxOpts_ApplyViewport();
  // The right edge is 32 + 576 = 608, but the bottom is the last row inside, 24 + 432 - 1 = 455.
  const float inner[4][2] = {{32, 24}, {608, 24}, {608, 455}, {32, 455}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g_ViewportBorder.corners[4 + i][0], inner[i][0]) << i;
    EXPECT_EQ(g_ViewportBorder.corners[4 + i][1], inner[i][1]) << i;
  }
  g_MainView = -1;
  g_MainViewRect = ViewportRect{};
  g_GfxOptionWords.words[GFXOPT_VIEWPORT] = 50;
  GfxOpts_ApplyViewport();
  EXPECT_EQ(g_MainViewRect.width, 0);  // no main view: nothing changes
}

}  // namespace
