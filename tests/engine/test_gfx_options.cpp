#include <cstring>

#include "engine/api/scene.h"
#include "engine/api/render_system.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using GfxOptionsTest = EngineTest;

const int32_t kDefaults[GFXOPT_WORDS] = {2, 1, 3, 1, 1, 0, 1, 100, 2, 0, -1, -1};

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
    g_GfxOptionWords.words[3] = 77;
    EXPECT_EQ(GfxOpts_Load(), 0);
    for (int i = 0; i < GFXOPT_WORDS; ++i) EXPECT_EQ(g_GfxOptionWords.words[i], c.expected[i]) << "word " << i;
    EXPECT_EQ(g_GfxOptions.playerQuality, c.expected[0]);
    EXPECT_EQ(g_GfxOptions.umpiresShown, c.expected[4]);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "gfxopts.bin") && c.bytes == 0);
  }
  GfxOptions_SetDefaults();
}

// A file of words no screen could have saved (zero-filled, random, one word
// off its range) is damaged: it is said so, naming the word, and every word
// takes its default. The bounds of every range are still taken.
TEST_F(GfxOptionsTest, AWordOutsideItsRangeGivesEveryDefaultAndSaysSo) {
  const int32_t zero[GFXOPT_WORDS] = {};
  const int32_t bounds[2][GFXOPT_WORDS] = {{0, 0, 0, 0, 0, 0, 0, 25, 0, -1, -1, -1},
                                           {2, 1, 3, 1, 1, 1, 1, 100, 2, 7, 255, 7}};
  struct Case {
    const char* what;
    int word;        // the word changed from the low bounds, -1 none
    int32_t value;
    int bad;         // the word reported, -1 none
  } cases[] = {
      {"zero-filled", -2, 0, GFXOPT_VIEWPORT},
      {"player detail 3", 0, 3, 0},      {"shadows -1", 2, -1, 2},
      {"viewport 24", 7, 24, 7},         {"viewport 101", 7, 101, 7},
      {"shading 3", 8, 3, 8},            {"back-end -2", 9, -2, 9},
      {"back-end 8", 9, 8, 9},           {"display mode 256", 10, 256, 10},
      {"display device 8", 11, 8, 11},   {"low bounds", -1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t words[GFXOPT_WORDS];
    memcpy(words, c.word == -2 ? zero : bounds[0], sizeof words);
    if (c.word >= 0) words[c.word] = c.value;
    dir_.WriteFile("gfxopts.bin", Bytes(words, GFXOPT_FILE_BYTES));
    testing::internal::CaptureStderr();
    GfxOpts_Load();
    const std::string said = testing::internal::GetCapturedStderr();
    const int32_t* expected = c.bad >= 0 ? kDefaults : words;
    for (int i = 0; i < GFXOPT_WORDS; ++i) EXPECT_EQ(g_GfxOptionWords.words[i], expected[i]) << "word " << i;
    if (c.bad < 0) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_NE(said.find("\"gfxopts.bin\" is damaged (word " + std::to_string(c.bad) + " is outside"),
                std::string::npos)
          << said;
    }
  }
  dir_.WriteFile("gfxopts.bin", Bytes(bounds[1], GFXOPT_FILE_BYTES));
  GfxOpts_Load();
  for (int i = 0; i < GFXOPT_WORDS; ++i) EXPECT_EQ(g_GfxOptionWords.words[i], bounds[1][i]) << "word " << i;
  GfxOptions_SetDefaults();
}

TEST_F(GfxOptionsTest, AShortFileIsSaidToBeCutShort) {
  dir_.WriteFile("gfxopts.bin", "");
  testing::internal::CaptureStderr();
  GfxOpts_Load();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"gfxopts.bin\" is cut short (0 of 48 bytes)"), std::string::npos) << said;
  GfxOptions_SetDefaults();
}

TEST_F(GfxOptionsTest, ASaveCutShortLeavesTheLastFileWhole) {
  EXPECT_EQ(GfxOpts_Save(), 0);
  const std::string before = TempDir::ReadFile(dir_ / "gfxopts.bin");
  ASSERT_EQ(before.size(), 48u);
  g_GfxOptionWords.words[GFXOPT_VIEWPORT] = 50;
  {
    FileSizeLimit cut(16);
    EXPECT_EQ(GfxOpts_Save(), 0);
  }
  EXPECT_EQ(TempDir::ReadFile(dir_ / "gfxopts.bin"), before);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "gfxopts.bin.tmp"));
  GfxOptions_SetDefaults();
}

TEST_F(GfxOptionsTest, SaveWritesTheTwelveWordsLittleEndian) {
  g_GfxOptionWords.words[GFXOPT_VIEWPORT] = 0x01020304;
  EXPECT_EQ(GfxOpts_Save(), 0);
  const std::string file = TempDir::ReadFile(dir_ / "gfxopts.bin");
  ASSERT_EQ(file.size(), 48u);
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
