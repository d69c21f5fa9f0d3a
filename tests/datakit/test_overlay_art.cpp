// The overlay pictures and club logos: every file the overlays, menus and
// pointer open is written under its name at its size and loads through the
// engine's bitmap reader with magenta keyed out; the shapes the overlays
// rely on (open frames, the pointer's tip, the turned arrows) are where
// they are placed by; each club's logo is its own; and the kit writes the
// same bytes every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "datakit/font_kit.h"
#include "datakit/logo_kit.h"
#include "league/club_names.h"
#include "datakit/overlay_art_kit.h"
#include "engine/image.h"
#include "engine/scene_font.h"
#include "tests/support/tempdir.h"

namespace {

struct Expected {
  const char* name;
  int width, height;
};

// The names and sizes the overlay code places its sprites by.
const Expected kOverlayFiles[] = {
    {"MousePtr", 32, 32},          {"Replay", 128, 32},
    {"statbar_left", 64, 44},      {"statbar_middle", 64, 44},
    {"statbar_right", 64, 44},     {"statbar_blue", 160, 22},
    {"statbar_black", 160, 22},    {"statbar_blue_short", 110, 22},
    {"statbar_black_short", 110, 22}, {"small_black_box", 64, 64},
    {"pause_dueup_blue", 185, 22}, {"pause_dueup_black", 185, 21},
    {"pause_dueup_highlight", 185, 24}, {"radarbase", 108, 102},
    {"runnerblip", 8, 8},          {"linescoreleftend", 20, 64},
    {"linescorebox", 20, 64},      {"windradar", 76, 44},
    {"windarrow", 32, 32},         {"statusbar00", 70, 14},
    {"statusbar01", 64, 8},        {"credits_back", 320, 300},
    {"Garrow0", 16, 16}, {"Garrow1", 16, 16}, {"Garrow2", 16, 16}, {"Garrow3", 16, 16},
    {"Garrow4", 16, 16}, {"Garrow5", 16, 16}, {"Garrow6", 16, 16}, {"Garrow7", 16, 16},
    {"Yarrow0", 16, 16}, {"Yarrow1", 16, 16}, {"Yarrow2", 16, 16}, {"Yarrow3", 16, 16},
    {"Yarrow4", 16, 16}, {"Yarrow5", 16, 16}, {"Yarrow6", 16, 16}, {"Yarrow7", 16, 16},
};

class OverlayArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    ok_ = Datakit_WriteOverlayArt(dir_->path().c_str()) && Datakit_WriteLogos(dir_->path().c_str());
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(ok_); }
  static std::string Path(const std::string& name) { return *dir_ / ("Art/Overlays/" + name + ".bmp"); }
  // The picture as the engine reads it (no back-end rounding), or null.
  static TramImage* Load(const std::string& name) {
    TramImage* image = nullptr;
    EXPECT_EQ(BMP_Load(Path(name).c_str(), 1, 0, &image), 0) << name;
    return image;
  }
  static int Keyed(const TramImage* image, int x, int y) {
    return image->pixels[(size_t)y * image->width + x] == image->transparentIndex;
  }
  static TempDir* dir_;
  static bool ok_;
};

TempDir* OverlayArt::dir_ = nullptr;
bool OverlayArt::ok_ = false;

TEST_F(OverlayArt, EveryPictureTheOverlaysOpenLoadsAtItsSizeWithMagentaKeyedOut) {
  EXPECT_EQ(OverlayArt_Count(), (int)(sizeof(kOverlayFiles) / sizeof(kOverlayFiles[0])));
  for (const Expected& e : kOverlayFiles) {
    SCOPED_TRACE(e.name);
    TramImage* image = Load(e.name);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->unroundedWidth, e.width);
    EXPECT_EQ(image->unroundedHeight, e.height);
    EXPECT_EQ(image->bitsPerPixel, 8);
    EXPECT_EQ(image->transparentIndex, 0);
    int opaque = 0;
    for (int i = 0; i < image->width * image->height; ++i) opaque += image->pixels[i] != image->transparentIndex;
    EXPECT_GT(opaque, 0);
    IMAGE_Free(image);
  }
}

// The corner of the smallest box holding every opaque pixel, and its far
// corner.
void InkBox(const TramImage* image, int* x0, int* y0, int* x1, int* y1) {
  *x0 = *y0 = 1 << 20, *x1 = *y1 = -1;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      if (image->pixels[(size_t)y * image->width + x] != image->transparentIndex) {
        *x0 = std::min(*x0, x), *y0 = std::min(*y0, y), *x1 = std::max(*x1, x), *y1 = std::max(*y1, y);
      }
}

TEST_F(OverlayArt, EveryLogoLoadsAtBothSizesWithItsEmblemWhereTheCardsLeaveRoom) {
  for (int id = 0; id < LOGO_COUNT; ++id)
    for (int side : {LOGO_LARGE, LOGO_SMALL}) {
      const std::string name = std::string("teamlogos/") + g_ClubLogoNames[id] + std::to_string(side);
      SCOPED_TRACE(name);
      TramImage* image = Load(name);
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->unroundedWidth, side);
      EXPECT_EQ(image->unroundedHeight, side);
      EXPECT_EQ(image->transparentIndex, 0);
      // The small logo fills its picture; the large one's emblem stands in
      // the top-left 44 x 44, left of the card's bar and name line.
      const int emblem = side == LOGO_LARGE ? LOGO_EMBLEM : side;
      int x0, y0, x1, y1;
      InkBox(image, &x0, &y0, &x1, &y1);
      EXPECT_GE(x1 - x0 + 1, emblem * 3 / 4);
      EXPECT_GE(y1 - y0 + 1, emblem * 3 / 4);
      EXPECT_LE(x1, emblem - 1);
      EXPECT_LE(y1, emblem - 1);
      EXPECT_TRUE(Keyed(image, 0, 0));
      EXPECT_FALSE(Keyed(image, emblem / 2, emblem / 2));
      IMAGE_Free(image);
    }
}

// The pixels and palette of a loaded picture, comparable as one value.
std::string Look(const TramImage* image) {
  std::string out((const char*)image->pixels, (size_t)image->width * image->height);
  for (const TramPaletteEntry& p : image->palette) out += std::string((const char*)&p, sizeof p);
  return out;
}

TEST_F(OverlayArt, EveryClubHasItsOwnLogoAtEitherSize) {
  for (int side : {LOGO_LARGE, LOGO_SMALL}) {
    std::set<std::string> looks;
    for (int id = 0; id < LOGO_COUNT; ++id) {
      TramImage* image = Load(std::string("teamlogos/") + g_ClubLogoNames[id] + std::to_string(side));
      ASSERT_NE(image, nullptr);
      looks.insert(Look(image));
      IMAGE_Free(image);
    }
    EXPECT_EQ(looks.size(), (size_t)LOGO_COUNT) << side;
  }
  // Not just another palette: the emblems' shapes differ too.
  KitCanvas a, b;
  ASSERT_TRUE(LogoKit_Paint(0, LOGO_LARGE, &a));
  ASSERT_TRUE(LogoKit_Paint(1, LOGO_LARGE, &b));
  int differ = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differ += (a.pixels[i] == 0) != (b.pixels[i] == 0);
  EXPECT_GT(differ, 100);
}

TEST_F(OverlayArt, FramesAreOpenInsideSoWhatTheyFrameShowsThrough) {
  // The cursor frame over a menu item's text, the status frame around its
  // bar: keyed in the middle, solid on the rim.
  for (const char* name : {"pause_dueup_highlight", "statusbar00"}) {
    SCOPED_TRACE(name);
    TramImage* image = Load(name);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Keyed(image, image->unroundedWidth / 2, image->unroundedHeight / 2));
    EXPECT_FALSE(Keyed(image, image->unroundedWidth / 2, 1));
    IMAGE_Free(image);
  }
  // The bar fits the frame's opening exactly: three pixels in from its
  // corner, where the overlays place it.
  TramImage* frame = Load("statusbar00");
  TramImage* bar = Load("statusbar01");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(Keyed(frame, 2, 2));
  EXPECT_TRUE(Keyed(frame, 3, 3));
  EXPECT_TRUE(Keyed(frame, 3 + bar->unroundedWidth - 1, 3 + bar->unroundedHeight - 1));
  EXPECT_FALSE(Keyed(frame, 3 + bar->unroundedWidth, 3 + bar->unroundedHeight));
  IMAGE_Free(frame);
  IMAGE_Free(bar);
}

TEST_F(OverlayArt, ThePointersTipIsThePixelItIsPlacedBy) {
  TramImage* image = Load("MousePtr");
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(Keyed(image, 3, 3));
  EXPECT_TRUE(Keyed(image, 2, 3));
  EXPECT_TRUE(Keyed(image, 3, 2));
  EXPECT_TRUE(Keyed(image, 2, 2));
  IMAGE_Free(image);
}

// The opaque pixels of a 16 x 16 picture.
std::vector<int> Mask(const KitCanvas& c) {
  std::vector<int> m(c.pixels.size());
  for (size_t i = 0; i < m.size(); ++i) m[i] = c.pixels[i] != 0;
  return m;
}

TEST_F(OverlayArt, PitchArrowsPointTheirWayAndTheDimOnesDifferOnlyInColour) {
  std::vector<std::vector<int>> masks;
  for (int i = 0; i < OverlayArt_Count(); ++i) {
    const std::string name = OverlayArt_Picture(i)->name;
    if (name.size() != 7 || name.compare(1, 5, "arrow") != 0) continue;
    KitCanvas c;
    ASSERT_TRUE(OverlayArt_Paint(i, &c));
    masks.push_back(Mask(c));
  }
  ASSERT_EQ(masks.size(), 16u);
  for (int d = 0; d < 8; ++d) EXPECT_EQ(masks[d], masks[d + 8]) << d;
  // Up points up: the top rows hold the tip, not the shaft's foot.
  auto row = [&](const std::vector<int>& m, int y) {
    int n = 0;
    for (int x = 0; x < 16; ++x) n += m[y * 16 + x];
    return n;
  };
  EXPECT_GT(row(masks[0], 2), 0);
  EXPECT_EQ(row(masks[0], 15), 0);
  // Each quarter turn clockwise is the previous arrow turned: (x, y) goes
  // to (15 - y, x); a pixel or two may fall either way on an edge.
  for (int d = 0; d + 2 < 8; d += 2) {
    int differ = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) differ += masks[d][y * 16 + x] != masks[d + 2][x * 16 + (15 - y)];
    EXPECT_LE(differ, 4) << d;
  }
}

TEST(OverlayArtKit, PaintsNothingOutsideItsTables) {
  KitCanvas c;
  EXPECT_EQ(OverlayArt_Paint(-1, &c), 0);
  EXPECT_EQ(OverlayArt_Paint(OverlayArt_Count(), &c), 0);
  EXPECT_EQ(OverlayArt_Picture(OverlayArt_Count()), nullptr);
  EXPECT_EQ(LogoKit_Paint(LOGO_COUNT, LOGO_LARGE, &c), 0);
  EXPECT_EQ(LogoKit_Paint(-1, LOGO_SMALL, &c), 0);
  EXPECT_EQ(LogoKit_Paint(0, 32, &c), 0);
}

TEST(OverlayArtKit, WritesTheSameBytesEveryRun) {
  TempDir one, two;
  ASSERT_TRUE(Datakit_WriteOverlayArt(one.path().c_str()) && Datakit_WriteLogos(one.path().c_str()));
  ASSERT_TRUE(Datakit_WriteOverlayArt(two.path().c_str()) && Datakit_WriteLogos(two.path().c_str()));
  std::vector<std::string> names;
  for (const Expected& e : kOverlayFiles) names.push_back(e.name);
  for (int id = 0; id < LOGO_COUNT; ++id)
    for (int side : {LOGO_LARGE, LOGO_SMALL}) names.push_back(std::string("teamlogos/") + g_ClubLogoNames[id] + std::to_string(side));
  for (const std::string& n : names) {
    const std::string a = TempDir::ReadFile(one / ("Art/Overlays/" + n + ".bmp"));
    EXPECT_FALSE(a.empty()) << n;
    EXPECT_EQ(a, TempDir::ReadFile(two / ("Art/Overlays/" + n + ".bmp"))) << n;
  }
}

}  // namespace

namespace {

// How far the engine's pen moves over the text in the in-game font: each
// glyph advances by its width - 1.
int PenWidth(const FontDesc& font, const char* text) {
  int w = 0;
  for (const char* c = text; *c != 0; ++c) w += font.widths[*c - 32] - 1;
  return w;
}

TEST(InGameFont, TheOverlaysLabelsFitTheRoomTheirPlacesLeave) {
  TempDir dir;
  ASSERT_TRUE(Datakit_WriteFonts(dir.path().c_str()));
  const std::string text = TempDir::ReadFile(dir / "Art/Overlays/ingamefont.dsc");
  FontDesc font = {};
  const char* why = nullptr;
  ASSERT_EQ(DSC_Parse(text.data(), text.size(), &font, &why), 0) << why;
  // A label and the pixels to the next label or the end of its panel.
  const struct {
    const char* text;
    int room;
  } kCases[] = {
      {"AVG", 28},     {"BATS", 42},  {"HR", 20},       {"RBI", 24},  {"SB", 20},    // batter card
      {"ERA", 30},     {"OBA", 30},   {"W", 14},        {"L", 8},     {"SV", 18},    // pitcher card
      {"AVG", 30},     {"HR", 22},    {"PITCHES", 64},  {"K", 12},                   // small boxes
      {"TOP", 36},     {"2-1", 27},   {"BAY", 46},                                   // radar
      {"12", 20},      {"MPH", 35},  // a line-score total short of the next column's text, wind
      {"1B:", 30},     {"Speed", 55}, {"SB", 35},                                    // baserunners
      {"PITCHES 10 of 10", 146}, {"SCORE 12,005", 100}, {"PLAYER 2", 100},           // derby board
  };
  for (const auto& c : kCases) EXPECT_LE(PenWidth(font, c.text), c.room) << c.text;
}

}  // namespace
