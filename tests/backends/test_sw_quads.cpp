// Quads and the ground path of the software back-end.
#include "tests/backends/sw_kit.h"

namespace {
const uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kKey = 0xF81F;

uint16_t Index(int x, int y) { return static_cast<uint16_t>(1 + x + 16 * y); }
uint16_t KeyedLeft(int x, int) { return x < 2 ? kKey : kBlue; }

void Quad(float x0, float y0, float x1, float y1, TramHandle t, uint32_t colour = 0xFFFFFFFF, float u0 = 0,
          float v0 = 0, float u1 = 1, float v1 = 1) {
  TLVertex v[4] = {Vertex(x0, y0, 0.5f, u0, v0), Vertex(x1, y0, 0.5f, u1, v0), Vertex(x1, y1, 0.5f, u1, v1),
                   Vertex(x0, y1, 0.5f, u0, v1)};
  RAST_DrawQuad(v, t, colour);
}

using SwQuads = SwTest;

TEST_F(SwQuads, AQuadOfTheTextureSizeCopiesAndTwiceTheSizeDoubles) {
  const TramHandle t = Texture(16, Index);
  Quad(10, 20, 26, 36, t);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(Pixel(10 + x, 20 + y), Index(x, y)) << x << "," << y;
  Fill(0);
  Quad(100, 100, 132, 132, t);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(Pixel(100 + x, 100 + y), Index(x / 2, y / 2)) << x << "," << y;
  EXPECT_EQ(Count(0), 640 * 480 - 32 * 32);
}

TEST_F(SwQuads, PartOfTheTextureIsPickedByTheCoordinates) {
  const TramHandle t = Texture(16, Index);
  Quad(0, 0, 8, 8, t, 0xFFFFFFFF, 0.5f, 0.5f, 1.0f, 1.0f);
  EXPECT_EQ(Pixel(0, 0), Index(8, 8));
  EXPECT_EQ(Pixel(7, 7), Index(15, 15));
}

TEST_F(SwQuads, QuadsAreCutAtEveryEdgeOfTheTarget) {
  const TramHandle t = Texture(16, Index);
  struct Case {
    float x, y;
  } cases[] = {{630, 470}, {-6, -4}, {-10, 200}, {300, -15}};
  for (const Case& c : cases) {
    Fill(0);
    Quad(c.x, c.y, c.x + 16, c.y + 16, t);
    int drawn = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int sx = static_cast<int>(c.x) + x, sy = static_cast<int>(c.y) + y;
        if (sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
        ASSERT_EQ(Pixel(sx, sy), Index(x, y)) << c.x << "," << c.y;
        ++drawn;
      }
    EXPECT_EQ(640 * 480 - Count(0), drawn);
  }
  Quad(-1e30f, -1e30f, 1e30f, 1e30f, TRAM_NONE, 0xFF0000);
  EXPECT_EQ(Count(kRed), 640 * 480);
}

TEST_F(SwQuads, KeyedQuadsSkipTheKeyAndTintTheRest) {
  const TramHandle t = Texture(4, KeyedLeft, kKey);
  Fill(kGreen);
  Quad(0, 0, 4, 4, t);
  EXPECT_EQ(Pixel(0, 0), kGreen);
  EXPECT_EQ(Pixel(1, 3), kGreen);
  EXPECT_EQ(Pixel(2, 0), kBlue);
  // The colour is and-ed in: red leaves nothing of the blue.
  Quad(10, 0, 14, 4, t, 0xFF0000);
  EXPECT_EQ(Pixel(12, 0), 0);
  EXPECT_EQ(Pixel(10, 0), kGreen);
}

TEST_F(SwQuads, AFlatQuadFillsAndBlends) {
  Quad(5, 5, 15, 10, TRAM_NONE, 0x0000FF);
  EXPECT_EQ(Count(kBlue), 50);
  RAST_EnableAlpha(1, 1, 1, 0.5f);
  Quad(5, 5, 15, 10, TRAM_NONE, 0xFF0000);
  const uint16_t mixed = Pixel(5, 5);
  EXPECT_EQ(mixed >> 11, 15);
  EXPECT_EQ(mixed & 31, 15);
}

TEST_F(SwQuads, GroundTrianglesDrawWhateverTheirWindingAndRoundTheirVertices) {
  const TramHandle t = Texture(16, Index);
  RAST_DrawingGround(1);
  // Counter-clockwise on screen: culled off the ground, drawn on it.
  TLVertex v[3] = {Vertex(10.4f, 10.6f, 0.5f, 0, 0), Vertex(10.4f, 74.2f, 0.5f, 0, 1), Vertex(74.7f, 10.6f, 0.5f, 1, 0)};
  RAST_DrawTriangles(v, t, 1);
  EXPECT_EQ(v[0].x, 10.0f);
  EXPECT_EQ(v[0].y, 11.0f);
  EXPECT_EQ(v[2].x, 75.0f);
  // With 1/w the same everywhere the ground maps as a flat texture would.
  EXPECT_EQ(Pixel(12, 13), Index(0, 0));
  EXPECT_EQ(Pixel(22, 25), Index(2, 3));
  RAST_DrawingGround(0);
  Fill(0);
  RAST_DrawTriangles(v, t, 1);
  EXPECT_EQ(Count(0), 640 * 480);
}

TEST_F(SwQuads, TheGroundIsPerspectiveCorrect) {
  const TramHandle t = Texture(16, [](int x, int) -> uint16_t { return static_cast<uint16_t>(x + 1); });
  RAST_DrawingGround(1);
  // The right edge is four times as far: u = s / (4 - 3s) a fraction s of the way across,
  // exact at the start of a span and every 64 pixels on.
  TLVertex v[6] = {Vertex(0, 0, 0.5f, 0, 0), Vertex(200, 0, 0.5f, 1, 0), Vertex(200, 100, 0.5f, 1, 1),
                   Vertex(0, 0, 0.5f, 0, 0), Vertex(200, 100, 0.5f, 1, 1), Vertex(0, 100, 0.5f, 0, 1)};
  v[1].rhw = v[2].rhw = v[4].rhw = 0.25f;
  RAST_DrawTriangles(v, t, 2);
  EXPECT_EQ(Pixel(64, 50), 2);   // u 0.105, a plain texture would be at 0.32
  EXPECT_EQ(Pixel(100, 50), 4);  // u 0.2 halfway across
  EXPECT_EQ(Pixel(164, 50), 9);  // u 0.532
}
}  // namespace
