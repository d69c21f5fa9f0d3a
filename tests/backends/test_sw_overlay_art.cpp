// The data kit's overlay pictures as the software back-end shows them: the
// engine's reader rounds a picture to a square power-of-two texture and the
// quad code samples it back at the picture's own size, nearest texel both
// ways, which can drop single rows and columns. The rims and rules the
// overlays are recognised by must still show on every side.
#include <string>
#include <vector>

#include "backends/sw/tram.h"
#include "datakit/overlay_art_kit.h"
#include "engine/image.h"
#include "tests/backends/sw_kit.h"
#include "tests/support/tempdir.h"

namespace {

const uint16_t kKey = 0xF81F;

// The texture being filled: the picture's indexes rounded as the reader
// rounds them for this back-end, and the palette packed.
struct Rounded {
  int side;
  std::vector<uint8_t> indexes;
  uint16_t palette[256];
};
Rounded g_Rounded;

uint16_t RoundedTexel(int x, int y) { return g_Rounded.palette[g_Rounded.indexes[(size_t)y * g_Rounded.side + x]]; }

class SwOverlayArt : public SwTest {
 protected:
  void SetUp() override {
    SwTest::SetUp();
    ASSERT_TRUE(Datakit_WriteOverlayArt(dir_.path().c_str()));
  }

  // Draws the picture at (0, 0) at its own size; the source stays in *src.
  void Draw(const char* name, TramImage** src) {
    ASSERT_EQ(BMP_Load((dir_ / (std::string("Art/Overlays/") + name)).c_str(), 1, 0, src), 0);
    const TramImage* image = *src;
    int32_t w = 0, h = 0;
    Image_SizeFor(image->width, image->height, BACKEND_FLAG_SQUARE | BACKEND_FLAG_POW2, 0, &w, &h);
    ASSERT_EQ(w, h);
    g_Rounded.side = w;
    g_Rounded.indexes.assign((size_t)w * h, 0);
    Image_Resample(image->pixels, image->width, image->height, g_Rounded.indexes.data(), w, h);
    for (int i = 0; i < 256; ++i) {
      const TramPaletteEntry& e = image->palette[i];
      g_Rounded.palette[i] = i == image->transparentIndex ? kKey : Sw_PackColour(e.red << 16 | e.green << 8 | e.blue);
    }
    Fill(0);
    const TramHandle t = Texture(w, RoundedTexel, kKey);
    TLVertex v[4] = {Vertex(0, 0, 0.5f, 0, 0), Vertex((float)image->width, 0, 0.5f, 1, 0),
                     Vertex((float)image->width, (float)image->height, 0.5f, 1, 1),
                     Vertex(0, (float)image->height, 0.5f, 0, 1)};
    RAST_DrawQuad(v, t, 0xFFFFFFFF);
  }

  static uint16_t SourceColour(const TramImage* image, int x, int y) {
    return g_Rounded.palette[image->pixels[(size_t)y * image->width + x]];
  }
  // Whether the colour shows anywhere in the screen rectangle.
  bool Shows(uint16_t colour, int x0, int y0, int w, int h) const {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (Pixel(x, y) == colour) return true;
    return false;
  }

  TempDir dir_;
};

TEST_F(SwOverlayArt, FramesShowTheirRimOnEverySide) {
  // The cursor's gold frame around a menu item and the status frame around
  // its bar, and the panels: the colour a rim has in the middle of its top
  // edge shows near each of the four edges (the sides a quarter down, clear
  // of the radar's bases).
  for (const char* name : {"pause_dueup_highlight", "statusbar00", "radarbase", "windradar", "pause_dueup_blue"}) {
    SCOPED_TRACE(name);
    TramImage* src = nullptr;
    Draw(name, &src);
    ASSERT_NE(src, nullptr);
    const int w = src->width, h = src->height;
    const uint16_t rim = SourceColour(src, w / 2, 1);
    EXPECT_TRUE(Shows(rim, w / 2 - 8, 0, 16, 4)) << "top";
    EXPECT_TRUE(Shows(rim, w / 2 - 8, h - 4, 16, 4)) << "bottom";
    EXPECT_TRUE(Shows(rim, 0, h / 4 - 2, 4, 4)) << "left";
    EXPECT_TRUE(Shows(rim, w - 4, h / 4 - 2, 4, 4)) << "right";
    IMAGE_Free(src);
  }
}

TEST_F(SwOverlayArt, TheCardBarsGoldRuleShowsUnbroken) {
  for (const char* name : {"statbar_left", "statbar_middle", "statbar_right", "pause_dueup_blue"}) {
    SCOPED_TRACE(name);
    TramImage* src = nullptr;
    Draw(name, &src);
    ASSERT_NE(src, nullptr);
    const int w = src->width, h = src->height;
    const uint16_t gold = SourceColour(src, w / 2, h - 4);
    // In every column clear of the rounded ends the rule shows in the foot.
    for (int x = 10; x < w - 10; ++x) ASSERT_TRUE(Shows(gold, x, h - 6, 1, 6)) << x;
    IMAGE_Free(src);
  }
}

}  // namespace
