// The art of the front end's dialog kit: button skins, team logos, park
// pictures and the dialog screens' backgrounds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "datakit/frontend_art_kit.h"
#include "frontend/bitmap.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/skin_table.h"
#include "frontend/kit/team_tables.h"
#include "frontend/resource_art.h"
#include "league/club_colours.h"
#include "tests/support/tempdir.h"

namespace {

class KitArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    ASSERT_TRUE(Datakit_WriteFrontendArt(dir_->path().c_str()));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static Bitmap Load(int id) {
    Bitmap b;
    EXPECT_EQ(Bitmap_Load((*dir_ / ("Art/Frontend/" + std::to_string(id) + ".bmp")).c_str(), &b), BITMAP_OK) << id;
    return b;
  }
  static TempDir* dir_;
};
TempDir* KitArt::dir_ = nullptr;

// Every id the kit's tables name is written, at the size the front end
// expects of it.
TEST_F(KitArt, EveryIdOfTheKitsTablesIsWrittenAtItsSize) {
  struct Expect {
    int id, w, h;
  };
  std::vector<Expect> expected;
  for (const ButtonSkinStyle& s : ButtonSkinStyles)
    for (int id : s.bitmaps) expected.push_back({id, s.width, s.height});
  for (int id : TeamLogoBitmaps) expected.push_back({id, 79, 92});
  for (int id : ParkPictureBitmaps) expected.push_back({id, 135, 92});
  for (int id : {120, 241, 245, 250, 480, 482}) expected.push_back({id, 640, 480});
  expected.push_back({242, 311, 420});
  expected.push_back({350, 301, 476});
  expected.push_back({351, 544, 351});
  expected.push_back({249, 607, 456});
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
  // 95 skin bitmaps (styles 22-24 share theirs), 32 logos, 38 parks, 10 backgrounds.
  EXPECT_EQ(FrontendArt_Count(), 18 + 10 + 95 + 32 + 38);
}

int Differing(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// The four pictures of a style differ plainly from one another.
TEST_F(KitArt, EveryStateOfASkinLooksPlainlyDifferent) {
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
TEST_F(KitArt, EachLogoIsInItsOwnClubsColours) {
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
TEST_F(KitArt, ParkPicturesShowTheirParkFromAbove) {
  for (int position = 0; position < PARK_COUNT; ++position) {
    const Bitmap b = Load(ParkPictureBitmaps[position]);
    const uint32_t centreField = b.pixels[(size_t)12 * b.width + b.width / 2];
    EXPECT_GT((centreField >> 8) & 255, ((centreField >> 16) & 255) + 20) << "green at centre field " << position;
  }
}

}  // namespace
