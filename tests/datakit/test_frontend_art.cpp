#include "datakit/frontend_art_kit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "datakit/art_palette.h"
#include "datakit/art_screens.h"
#include "datakit/kit_text.h"
#include "core/bitmap.h"
#include "tests/support/tempdir.h"

namespace {

uint32_t Brightness(uint32_t xrgb) { return ((xrgb >> 16) & 255) + ((xrgb >> 8) & 255) + (xrgb & 255); }

// Mean brightness of a rectangle of a loaded picture.
double Mean(const Bitmap& b, int x, int y, int w, int h) {
  double sum = 0;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) sum += Brightness(b.pixels[(size_t)row * b.width + col]);
  return sum / (w * h);
}

class FrontendArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    ASSERT_TRUE(Datakit_WriteFrontendArt(dir_->path().c_str()));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string File(int id) { return *dir_ / ("Art/Frontend/" + std::to_string(id) + ".bmp"); }
  static Bitmap Load(int id) {
    Bitmap b;
    EXPECT_EQ(Bitmap_Load(File(id).c_str(), &b), BITMAP_OK) << id;
    return b;
  }
  static TempDir* dir_;
};
TempDir* FrontendArt::dir_ = nullptr;

TEST_F(FrontendArt, EveryResourceIsWrittenAtItsSize) {
  const int expected[][3] = {{124, 640, 480}, {108, 640, 480}, {151, 640, 480}, {112, 640, 480}, {223, 640, 480},
                             {534, 287, 80},  {535, 287, 80},  {150, 287, 112}, {224, 287, 112}, {226, 287, 112},
                             {228, 287, 112}, {231, 287, 112}, {232, 287, 112}, {233, 287, 112}, {520, 640, 480},
                             {521, 640, 480}, {522, 640, 480}, {523, 640, 480}};
  ASSERT_EQ(FrontendArt_Count(), (int)(sizeof(expected) / sizeof(expected[0])));
  for (const auto& e : expected) {
    Bitmap b = Load(e[0]);
    EXPECT_EQ(b.width, e[1]) << e[0];
    EXPECT_EQ(b.height, e[2]) << e[0];
  }
}

TEST_F(FrontendArt, SameBytesEveryRun) {
  TempDir again;
  ASSERT_TRUE(Datakit_WriteFrontendArt(again.path().c_str()));
  for (int i = 0; i < FrontendArt_Count(); ++i) {
    int id = FrontendArt_Resource(i)->id;
    std::string first = TempDir::ReadFile(File(id));
    ASSERT_FALSE(first.empty()) << id;
    EXPECT_EQ(first, TempDir::ReadFile(again / ("Art/Frontend/" + std::to_string(id) + ".bmp"))) << id;
  }
}

// A hover picture is its button lit: brighter than the button it covers,
// and the same as the background at its corners (outside the rounded rim).
TEST_F(FrontendArt, HoverPicturesLightTheButtonsTheyCover) {
  std::set<int> hovers;
  for (int i = 0; i < ArtScreens_HotSpotCount(); ++i) {
    const ArtHotSpot* s = ArtScreens_HotSpot(i);
    hovers.insert(s->hover);
    Bitmap screen = Load(s->picture), hover = Load(s->hover);
    ASSERT_EQ(hover.width, s->w);
    EXPECT_GT(Mean(hover, 0, 0, hover.width, hover.height), Mean(screen, s->x, s->y, s->w, s->h) * 1.5) << s->hover;
    EXPECT_EQ(hover.pixels[0], screen.pixels[(size_t)s->y * screen.width + s->x]) << s->hover;
  }
  EXPECT_EQ(hovers, (std::set<int>{150, 224, 226, 228, 231, 232, 233}));
}

TEST(KitText, LabelInkStaysInsideItsBox) {
  ASSERT_TRUE(KitText_Open());
  KitCanvas c;
  KitCanvas_Init(&c, 300, 120, ART_BUTTON_FILL);
  ArtPalette_Set(&c);
  const int bx = 40, by = 30, bw = 220, bh = 60;
  KitTextStyle s = {KIT_FONT_SANS_BOLD, 60, ART_T_NAVY_ON_LIT, ART_TEXT_RAMP};
  KitText_DrawCentred(&c, &s, bx, by, bw, bh, "TEAM ROSTERS");  // too wide at 60: shrinks to fit
  int full = 0, outside = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      uint8_t p = KitCanvas_GetPixel(&c, x, y);
      if (p == ART_BUTTON_FILL) continue;
      if (x < bx || x >= bx + bw || y < by || y >= by + bh) ++outside;
      if (p == ART_T_NAVY_ON_LIT + ART_TEXT_RAMP - 1) ++full;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(full, 300);  // solid strokes of dark ink, not a faint smear
  const KitColour& ink = c.palette[ART_T_NAVY_ON_LIT + ART_TEXT_RAMP - 1];
  EXPECT_LT(ink.r + ink.g + ink.b, 120);
}

TEST(KitText, MeasureGrowsWithTheTextAndTheSize) {
  ASSERT_TRUE(KitText_Open());
  KitTextStyle small = {KIT_FONT_SANS, 12, 0, 8}, big = {KIT_FONT_SANS, 24, 0, 8};
  int up = 0, down = 0;
  int a = KitText_Measure(&small, "Play", &up, &down);
  EXPECT_GT(up, 5);
  EXPECT_GT(down, 0);  // the y reaches below the baseline
  EXPECT_GT(KitText_Measure(&small, "Play Ball", nullptr, nullptr), a);
  EXPECT_GT(KitText_Measure(&big, "Play", nullptr, nullptr), a * 3 / 2);
  KitTextStyle none = {99, 12, 0, 8};
  EXPECT_EQ(KitText_Measure(&none, "Play", nullptr, nullptr), 0);
}

}  // namespace
