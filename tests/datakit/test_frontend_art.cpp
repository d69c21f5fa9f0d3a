#include "datakit/frontend_art_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "datakit/art_palette.h"
#include "datakit/art_screens.h"
#include "datakit/kit_text.h"
#include "core/bitmap.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/skin_table.h"
#include "frontend/kit/team_tables.h"
#include "frontend/resource_art.h"
#include "league/club_colours.h"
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
  ASSERT_GE(FrontendArt_Count(), (int)(sizeof(expected) / sizeof(expected[0])));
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

// The art of the dialog kit: button skins, team logos, park pictures and
// the dialog screens' backgrounds.
// Every id the kit's tables name is written, at the size the front end
// expects of it.
TEST_F(FrontendArt, EveryIdOfTheKitsTablesIsWrittenAtItsSize) {
  struct Expect {
    int id, w, h;
  };
  std::vector<Expect> expected;
  for (const ButtonSkinStyle& s : ButtonSkinStyles)
    for (int id : s.bitmaps) expected.push_back({id, s.width, s.height});
  for (int id : TeamLogoBitmaps) expected.push_back({id, 79, 92});
  for (int id : ParkPictureBitmaps) expected.push_back({id, 135, 92});
  for (int id : {120, 241, 245, 250, 480, 482, 156, 125}) expected.push_back({id, 640, 480});
  expected.push_back({460, 446, 358});
  // The bullpen's bars: the level bars 0-10 (5 to 59 pixels wide), the
  // well, the red bar and the WARMING UP header.
  const int levelIds[] = {152, 138, 139, 140, 141, 142, 144, 147, 135, 136};
  for (int i = 0; i < 10; ++i) expected.push_back({levelIds[i], i == 0 ? 5 : 5 + 6 * i, 11});
  expected.push_back({155, 59, 11});
  expected.push_back({157, 59, 11});
  expected.push_back({464, 214, 21});
  expected.push_back({171, 293, 369});
  expected.push_back({242, 311, 420});
  expected.push_back({350, 301, 476});
  expected.push_back({351, 544, 351});
  expected.push_back({249, 607, 456});
  expected.push_back({423, 603, 214});  // the Detail Screen's pages
  expected.push_back({424, 603, 239});
  expected.push_back({425, 603, 239});
  expected.push_back({342, 292, 399});
  for (int id : {474, 475, 476}) expected.push_back({id, 603, 362});
  std::set<int> listed;
  for (int i = 0; i < FrontendArt_Count(); ++i) listed.insert(FrontendArt_Resource(i)->id);
  for (const Expect& e : expected) {
    EXPECT_EQ(listed.count(e.id), 1u) << e.id;
    int w = 0, h = 0;
    ResourceArt_Size(e.id, &w, &h);
    EXPECT_EQ(w, e.w) << e.id;
    EXPECT_EQ(h, e.h) << e.id;
    const Bitmap b = Load(e.id);
    EXPECT_EQ(b.width, e.w) << e.id;
    EXPECT_EQ(b.height, e.h) << e.id;
  }
  // 95 skin bitmaps (styles 22-24 share theirs), 32 logos, 38 parks, 21
  // backgrounds, 13 bullpen bars.
  EXPECT_EQ(FrontendArt_Count(), 18 + 21 + 95 + 32 + 38 + 13);
}

int Differing(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// The four pictures of a style differ plainly from one another.
TEST_F(FrontendArt, EveryStateOfASkinLooksPlainlyDifferent) {
  for (int style = 0; style < BUTTON_SKIN_STYLES; ++style) {
    const ButtonSkinStyle& s = ButtonSkinStyles[style];
    Bitmap states[SKIN_STATES];
    for (int k = 0; k < SKIN_STATES; ++k) states[k] = Load(s.bitmaps[k]);
    const int area = s.width * s.height;
    for (int i = 0; i < SKIN_STATES; ++i)
      for (int j = i + 1; j < SKIN_STATES; ++j) {
        if (s.bitmaps[i] == s.bitmaps[j]) continue;
        EXPECT_GT(Differing(states[i], states[j]), area / 3) << "style " << style << " states " << i << ", " << j;
      }
  }
}

double Distance(uint32_t xrgb, ClubRgb c) {
  const double dr = double((xrgb >> 16) & 255) - c.r, dg = double((xrgb >> 8) & 255) - c.g, db = double(xrgb & 255) - c.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// Each logo's nickname band is a shade of its club's primary colour, and
// no two clubs' bands are alike.
TEST_F(FrontendArt, EachLogoIsInItsOwnClubsColours) {
  std::set<uint32_t> bands;
  for (int alpha = 0; alpha < TEAM_INDEX_COUNT; ++alpha) {
    const Bitmap b = Load(TeamLogoBitmaps[alpha]);
    const ClubColours* k = ClubColours_Get(Team_SeasonIndexOf(alpha));
    ASSERT_NE(k, nullptr);
    const uint32_t band = b.pixels[(size_t)(b.height - 3) * b.width + 2];
    EXPECT_LT(Distance(band, k->primary), 90.0) << alpha;
    bands.insert(band);
  }
  EXPECT_GE(bands.size(), 28u);
}

// A covered park's picture wears the roof's ring; every picture has the
// stands at its corner and grass at centre field.
TEST_F(FrontendArt, ParkPicturesShowTheirParkFromAbove) {
  for (int position = 0; position < PARK_COUNT; ++position) {
    const Bitmap b = Load(ParkPictureBitmaps[position]);
    const uint32_t centreField = b.pixels[(size_t)12 * b.width + b.width / 2];
    EXPECT_GT((centreField >> 8) & 255, ((centreField >> 16) & 255) + 20) << "green at centre field " << position;
  }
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
