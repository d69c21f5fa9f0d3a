// Lines, triangles, fans, depth and blending of the software back-end,
// checked pixel by pixel in its memory buffer.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/backends/sw_kit.h"

namespace {
const uint16_t kWhite = 0xFFFF, kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;

uint16_t Checker(int x, int y) { return ((x + y) & 1) ? kRed : kBlue; }
uint16_t Columns(int x, int) { return static_cast<uint16_t>(x + 1); }

using SwRaster = SwTest;

TEST_F(SwRaster, LinesAreClampedOntoTheTargetBothEndsIncluded) {
  struct Case {
    float x0, y0, x1, y1;
    int pixels;
    int firstX, firstY, lastX, lastY;
  } cases[] = {
      {-20, 5, 700, 5, 640, 0, 5, 639, 5},    // held on the left and right borders
      {10, 10, 10, 10, 1, 10, 10, 10, 10},    // one point
      {3, 0, 3, 1000, 480, 3, 0, 3, 479},     // down past the bottom
      {0, 0, 9, 3, 10, 0, 0, 9, 3},           // shallow: one pixel per column
      {0, 0, 3, 9, 10, 0, 0, 3, 9},           // steep: one pixel per row
  };
  for (const Case& c : cases) {
    Fill(0);
    TLVertex v[2] = {Vertex(c.x0, c.y0), Vertex(c.x1, c.y1)};
    RAST_DrawLine(v, 0x00FF0000);
    EXPECT_EQ(Count(kRed), c.pixels) << c.x0 << "," << c.y0;
    EXPECT_EQ(Pixel(c.firstX, c.firstY), kRed);
    EXPECT_EQ(Pixel(c.lastX, c.lastY), kRed);
  }
}

// Two triangles tiling a rectangle, in the kept (screen-clockwise) winding.
void Rectangle(float x0, float y0, float x1, float y1, TramHandle texture, float u1 = 1, float v1 = 1) {
  TLVertex v[6] = {Vertex(x0, y0, 0.5f, 0, 0), Vertex(x1, y0, 0.5f, u1, 0), Vertex(x1, y1, 0.5f, u1, v1),
                   Vertex(x0, y0, 0.5f, 0, 0), Vertex(x1, y1, 0.5f, u1, v1), Vertex(x0, y1, 0.5f, 0, v1)};
  RAST_DrawTriangles(v, texture, 2);
}

TEST_F(SwRaster, SpansWriteExactlyTheirPixelsAtEvenAndOddColumns) {
  const TramHandle t = Texture(4, [](int, int) -> uint16_t { return kGreen; });
  for (int start : {10, 11}) {
    for (int n : {1, 2, 3}) {
      Fill(0);
      Rectangle(static_cast<float>(start), 10, static_cast<float>(start + n), 11, t);
      EXPECT_EQ(Count(kGreen), n) << start << "+" << n;
      for (int x = start; x < start + n; ++x) EXPECT_EQ(Pixel(x, 10), kGreen);
    }
  }
}

TEST_F(SwRaster, SharedEdgesAreDrawnOnce) {
  // Half-transparent white over black: a pixel drawn twice would be brighter.
  RAST_EnableAlpha(1, 1, 1, 0.5f);
  TLVertex v[6] = {Vertex(10.3f, 10.6f, 0.5f, 0, 0, 0xFFFFFF), Vertex(90.7f, 20.2f, 0.5f, 0, 0, 0xFFFFFF),
                   Vertex(50.5f, 70.9f, 0.5f, 0, 0, 0xFFFFFF), Vertex(90.7f, 20.2f, 0.5f, 0, 0, 0xFFFFFF),
                   Vertex(120.1f, 80.4f, 0.5f, 0, 0, 0xFFFFFF), Vertex(50.5f, 70.9f, 0.5f, 0, 0, 0xFFFFFF)};
  RAST_DrawTriangles(v, TRAM_NONE, 2);
  const uint16_t once = Pixel(60, 40);
  ASSERT_NE(once, 0);
  EXPECT_EQ(Count(0) + Count(once), 640 * 480);
}

TEST_F(SwRaster, TheCulledWindingDrawsNothingAndTheOtherCullDrawsIt) {
  TLVertex clockwise[3] = {Vertex(10, 10), Vertex(50, 10), Vertex(10, 50)};
  TLVertex counter[3] = {Vertex(10, 10), Vertex(10, 50), Vertex(50, 10)};
  RAST_DrawTriangles(counter, TRAM_NONE, 1);
  EXPECT_EQ(Count(kWhite), 0);
  RAST_DrawTriangles(clockwise, TRAM_NONE, 1);
  const int area = Count(kWhite);
  EXPECT_GT(area, 700);
  Fill(0);
  RAST_SetCullCW();
  RAST_DrawTriangles(clockwise, TRAM_NONE, 1);
  EXPECT_EQ(Count(kWhite), 0);
  RAST_DrawTriangles(counter, TRAM_NONE, 1);
  EXPECT_EQ(Count(kWhite), area);
}

TEST_F(SwRaster, FansCoverTheConvexPolygonAndCullWithIt) {
  // A pentagon in the kept winding: its three fan triangles fill it with no gap.
  TLVertex pentagon[5] = {Vertex(100, 50), Vertex(150, 90), Vertex(130, 150), Vertex(70, 150), Vertex(50, 90)};
  RAST_DrawPolygon(pentagon, TRAM_NONE, 5);
  const int fan = Count(kWhite);
  Fill(0);
  TLVertex tris[9] = {pentagon[0], pentagon[1], pentagon[2], pentagon[0], pentagon[2],
                      pentagon[3], pentagon[0], pentagon[3], pentagon[4]};
  RAST_DrawTriangles(tris, TRAM_NONE, 3);
  EXPECT_EQ(Count(kWhite), fan);
  EXPECT_EQ(Pixel(100, 100), kWhite);
  Fill(0);
  RAST_SetCullCW();
  RAST_DrawPolygon(pentagon, TRAM_NONE, 5);
  EXPECT_EQ(Count(kWhite), 0);
  RAST_DrawPolygon(pentagon, TRAM_NONE, 2);
  RAST_DrawTriangles(pentagon, TRAM_NONE, 0);
  EXPECT_EQ(Count(kWhite), 0);
}

TEST_F(SwRaster, FlatBatchesTakeTheirFirstVertexColour) {
  TLVertex a[3] = {Vertex(0, 0, 0.5f, 0, 0, 0xFF0000), Vertex(40, 0, 0.5f, 0, 0, 0x00FF00), Vertex(0, 40, 0.5f, 0, 0, 0x0000FF)};
  TLVertex b[3] = {Vertex(100, 0, 0.5f, 0, 0, 0x0000FF), Vertex(140, 0, 0.5f, 0, 0, 0xFF0000), Vertex(100, 40)};
  RAST_DrawTriangles(a, TRAM_NONE, 1);
  RAST_DrawTriangles(b, TRAM_NONE, 1);
  EXPECT_EQ(Pixel(5, 5), kRed);
  EXPECT_EQ(Pixel(105, 5), kBlue);
  EXPECT_EQ(Count(kRed) + Count(kBlue), Count(kRed) * 2);
}

TEST_F(SwRaster, TextureCoordinatesRepeatPastOne) {
  const TramHandle t = Texture(8, Columns);
  Rectangle(0, 0, 64, 8, t, 2, 1);
  for (int x = 0; x < 64; ++x) EXPECT_EQ(Pixel(x, 4), (x % 32) / 4 + 1) << x;
}

TEST_F(SwRaster, KeyedSpansLeaveKeyTexelsAndCheckersLandOnTexels) {
  const TramHandle t = Texture(2, Checker, kRed);
  Fill(kGreen);
  Rectangle(0, 0, 16, 16, t);
  EXPECT_EQ(Count(kBlue), 128);
  EXPECT_EQ(Pixel(0, 0), kBlue);
  EXPECT_EQ(Pixel(8, 0), kGreen);
}

TEST_F(SwRaster, DepthKeepsTheNearerWhateverTheOrder) {
  RAST_EnableZNormalMode();
  struct Case {
    float first, second;
    uint16_t expected;  // red first, blue second
  } cases[] = {{0.2f, 0.8f, kRed}, {0.8f, 0.2f, kBlue}, {0.49f, 0.5f, kRed}, {0.99f, 0.0f, kBlue}};
  for (const Case& c : cases) {
    GFX_Flip();
    Fill(0);
    TLVertex a[3] = {Vertex(0, 0, c.first, 0, 0, 0xFF0000), Vertex(100, 0, c.first), Vertex(0, 100, c.first)};
    TLVertex b[3] = {Vertex(0, 0, c.second, 0, 0, 0x0000FF), Vertex(100, 0, c.second), Vertex(0, 100, c.second)};
    RAST_DrawTriangles(a, TRAM_NONE, 1);
    RAST_DrawTriangles(b, TRAM_NONE, 1);
    EXPECT_EQ(Pixel(20, 20), c.expected) << c.first << " then " << c.second;
  }
  // Without depth the later one always wins, and GFX_Flip resets the buffer to far.
  for (auto off : {RAST_EnableZFillMode, RAST_DisableZBuffer}) {
    off();
    TLVertex far[3] = {Vertex(0, 0, 0.9f, 0, 0, 0x00FF00), Vertex(100, 0, 0.9f), Vertex(0, 100, 0.9f)};
    RAST_DrawTriangles(far, TRAM_NONE, 1);
    EXPECT_EQ(Pixel(20, 20), kGreen);
    RAST_EnableZNormalMode();
  }
}

TEST_F(SwRaster, DepthOutsideZeroToOneIsClampedNotWrapped) {
  RAST_EnableZNormalMode();
  // z 1.5 would wrap to the near value 0.5; held at far it never passes.
  TLVertex beyond[3] = {Vertex(0, 0, 1.5f, 0, 0, 0xFF0000), Vertex(100, 0, 1.5f), Vertex(0, 100, 1.5f)};
  RAST_DrawTriangles(beyond, TRAM_NONE, 1);
  EXPECT_EQ(Count(kRed), 0);
  TLVertex mid[3] = {Vertex(0, 0, 0.5f, 0, 0, 0x00FF00), Vertex(100, 0, 0.5f), Vertex(0, 100, 0.5f)};
  TLVertex negative[3] = {Vertex(0, 0, -3.0f, 0, 0, 0x0000FF), Vertex(100, 0, -3.0f), Vertex(0, 100, -3.0f)};
  RAST_DrawTriangles(mid, TRAM_NONE, 1);
  RAST_DrawTriangles(negative, TRAM_NONE, 1);
  EXPECT_EQ(Pixel(20, 20), kBlue);
}

TEST_F(SwRaster, VerticesFarOffTheTargetAreCutToIt) {
  const float far = 1e7f, inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
  // A triangle much larger than the screen covers all of it.
  TLVertex huge[3] = {Vertex(-far, -far), Vertex(3 * far, -far), Vertex(-far, 3 * far)};
  RAST_DrawTriangles(huge, TRAM_NONE, 1);
  EXPECT_EQ(Count(kWhite), 640 * 480);
  Fill(0);
  // Half on screen: the visible part matches the same edge drawn near the screen.
  TLVertex part[3] = {Vertex(320, -far), Vertex(320 + far, far), Vertex(320, far)};
  RAST_DrawTriangles(part, TRAM_NONE, 1);
  EXPECT_EQ(Pixel(330, 240), kWhite);
  EXPECT_EQ(Pixel(310, 240), 0);
  Fill(0);
  TLVertex broken[6] = {Vertex(nan, 0), Vertex(10, 0), Vertex(0, 10), Vertex(inf, 0), Vertex(10, inf), Vertex(0, 10)};
  RAST_DrawTriangles(broken, TRAM_NONE, 2);
  RAST_DrawPolygon(broken, TRAM_NONE, 6);
  EXPECT_EQ(Count(kWhite), 0);
  // Lines and far textured triangles stay inside the buffers too.
  const TramHandle t = Texture(8, Columns);
  TLVertex texturedFar[3] = {Vertex(-far, -far, 0.5f, -1e9f, 0), Vertex(far, -far, 0.5f, 1e9f, 0), Vertex(-far, far, 0.5f, 0, 1e9f)};
  RAST_EnableZNormalMode();
  RAST_DrawTriangles(texturedFar, t, 1);
  TLVertex line[2] = {Vertex(-far, nan), Vertex(inf, far)};
  RAST_DrawLine(line, 0xFFFFFF);
}

TEST_F(SwRaster, BlendingMixesTheSourceOverTheBuffer) {
  struct Case {
    float alpha;
    uint16_t expected;  // white over black
  } cases[] = {{1.0f, 0xFFFF}, {0.0f, 0x0000}, {0.5f, 0x7BEF}};
  for (const Case& c : cases) {
    Fill(0);
    RAST_EnableAlpha(1, 1, 1, c.alpha);
    TLVertex v[3] = {Vertex(0, 0, 0.5f, 0, 0, 0xFFFFFF), Vertex(50, 0), Vertex(0, 50)};
    RAST_DrawTriangles(v, TRAM_NONE, 1);
    EXPECT_EQ(Pixel(10, 10), c.expected) << c.alpha;
    // Half of each channel, to within one step of its width.
    const int r = Pixel(10, 10) >> 11, g = (Pixel(10, 10) >> 5) & 63, b = Pixel(10, 10) & 31;
    EXPECT_NEAR(r / 31.0, c.alpha, 0.05);
    EXPECT_NEAR(g / 63.0, c.alpha, 0.05);
    EXPECT_NEAR(b / 31.0, c.alpha, 0.05);
  }
  RAST_DisableAlpha();
  Fill(0);
  TLVertex v[3] = {Vertex(0, 0, 0.5f, 0, 0, 0xFFFFFF), Vertex(50, 0), Vertex(0, 50)};
  RAST_DrawTriangles(v, TRAM_NONE, 1);
  EXPECT_EQ(Pixel(10, 10), kWhite);
}

TEST_F(SwRaster, NothingIsDrawnOutsideTheSceneBracket) {
  RAST_EndScene();
  TLVertex v[3] = {Vertex(0, 0), Vertex(50, 0), Vertex(0, 50)};
  RAST_DrawTriangles(v, TRAM_NONE, 1);
  RAST_DrawLine(v, 0xFFFFFF);
  EXPECT_EQ(Count(kWhite), 0);
  RAST_BeginScene();
}
}  // namespace

namespace {
// Every texel of a texture up to 256 wide different: its column and row.
uint16_t ColumnAndRow(int x, int y) { return static_cast<uint16_t>(x | y << 8); }

// Texture sides from 2 to 256 (the span loops read some with constant
// shifts): a 300x300 square mapped 1:1, the texture repeating, lands each
// texel on its pixel in every textured mode.
TEST_F(SwRaster, EveryTextureSideLandsTexelsOnTheirPixelsInEveryTexturedMode) {
  const uint16_t kFill = 0xFFFE;  // no texel of these textures
  for (int side : {2, 16, 32, 64, 128, 256}) {
    for (int mode : {1, 3, 4}) {  // depth-tested, plain, keyed (texel (1, 1) the key)
      SCOPED_TRACE(testing::Message() << "side " << side << " mode " << mode);
      const TramHandle t = Texture(side, ColumnAndRow, mode == 4 ? ColumnAndRow(1, 1) : 0xFFFF);
      if (mode == 1) RAST_EnableZNormalMode();
      Fill(kFill);
      std::fill_n(Sw_Buffers()->depth, 640 * 480, uint16_t{0xFFFF});
      const float reach = 300.0f / static_cast<float>(side);
      Rectangle(20, 30, 320, 330, t, reach, reach);
      RAST_DisableZBuffer();
      int wrong = 0;
      for (int y = 30; y < 330; ++y) {
        for (int x = 20; x < 320; ++x) {
          const int column = (x - 20) % side, row = (y - 30) % side;
          const int keyed = mode == 4 && column == 1 % side && row == 1 % side;
          wrong += Pixel(x, y) != (keyed ? kFill : ColumnAndRow(column, row));
        }
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(Pixel(19, 100), kFill);
      EXPECT_EQ(Pixel(320, 100), kFill);
      TRAM_Destroy(t);
    }
  }
}
}  // namespace

namespace {
// A batch keeps its order when one triangle in it has to be cut to the
// target: each triangle draws one texel of its own over the ones before.
TEST_F(SwRaster, ABatchDrawsInItsOrderWhenOneTriangleIsCut) {
  const TramHandle t = Texture(4, [](int x, int) -> uint16_t { return static_cast<uint16_t>(x + 1); });
  for (int cw : {0, 1}) {
    SCOPED_TRACE(cw ? "clockwise" : "counter-clockwise");
    cw ? RAST_SetCullCW() : RAST_SetCullCCW();
    Fill(0);
    TLVertex v[9] = {Vertex(100, 100, 0.5f, 0.1f), Vertex(200, 100, 0.5f, 0.1f), Vertex(100, 200, 0.5f, 0.1f),
                     Vertex(100, 100, 0.5f, 0.35f), Vertex(20000, 100, 0.5f, 0.35f), Vertex(100, 200, 0.5f, 0.35f),
                     Vertex(115, 115, 0.5f, 0.6f), Vertex(130, 115, 0.5f, 0.6f), Vertex(115, 130, 0.5f, 0.6f)};
    if (cw) {
      for (int k = 0; k < 3; ++k) std::swap(v[3 * k], v[3 * k + 2]);
    }
    RAST_DrawTriangles(v, t, 3);
    EXPECT_EQ(Pixel(118, 118), 3);
    EXPECT_EQ(Pixel(105, 105), 2);
    EXPECT_EQ(Pixel(105, 180), 2);
    EXPECT_EQ(Pixel(600, 105), 2);
    EXPECT_EQ(Pixel(95, 150), 0);
  }
  RAST_SetCullCCW();
}
}  // namespace

namespace {
// A list's triangles are set up several at a time; drawn as one list they
// must give the pixels and depths that each drawn alone (a polygon of
// three) gives, whatever their sizes, windings and depths, in every mode.
struct Frame {
  std::vector<uint16_t> colour, depth;
};

Frame Buffers() {
  const SwBuffers* b = Sw_Buffers();
  const size_t n = static_cast<size_t>(b->width) * b->height;
  return {std::vector<uint16_t>(b->colour, b->colour + n), std::vector<uint16_t>(b->depth, b->depth + n)};
}

void ClearBuffers() {
  SwBuffers* b = Sw_Buffers();
  const size_t n = static_cast<size_t>(b->width) * b->height;
  std::fill(b->colour, b->colour + n, 0);
  std::fill(b->depth, b->depth + n, 0xFFFF);
}

// Triangles from tiny to far past the target, some flat, some cut, some
// turned the culled way; texture coordinates well past one.
std::vector<TLVertex> MixedTriangles(int count) {
  uint32_t seed = 2024;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
  };
  const float reach[] = {3, 12, 40, 300, 9000};
  std::vector<TLVertex> v;
  for (int k = 0; k < count; ++k) {
    const float size = reach[k % 5], x = next(-20, 660), y = next(-20, 500);
    for (int i = 0; i < 3; ++i) {
      TLVertex p = Vertex(x + next(-size, size), y + next(-size, size), next(-0.2f, 1.2f), next(-3, 3), next(-3, 3));
      if (k % 7 == 3 && i == 1) p.y = v.back().y;  // a flat top or bottom
      v.push_back(p);
    }
  }
  return v;
}

TEST_F(SwRaster, AListDrawsAsItsTrianglesDrawnOneByOne) {
  const TramHandle plain = Texture(64, [](int x, int y) -> uint16_t { return static_cast<uint16_t>(x * 37 + y * 11 + 1); });
  const TramHandle keyed = Texture(32, [](int x, int y) -> uint16_t { return (x + y) % 5 ? static_cast<uint16_t>(x * 7 + y) : 0; }, 0);
  struct Case {
    const char* name;
    int depth;
    TramHandle texture;
    float alpha;
  } cases[] = {
      {"flat", 0, TRAM_NONE, 1},           {"flat depth", 1, TRAM_NONE, 1},
      {"textured", 0, plain, 1},           {"textured depth", 1, plain, 1},
      {"keyed", 0, keyed, 1},              {"textured depth blended", 1, plain, 0.5f},
  };
  std::vector<TLVertex> triangles = MixedTriangles(203);
  for (TLVertex& p : triangles) p.colour = 0xFF20C040;
  const int count = static_cast<int>(triangles.size() / 3);
  for (const Case& c : cases) {
    for (int cw : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (cw ? " clockwise" : ""));
      cw ? RAST_SetCullCW() : RAST_SetCullCCW();
      c.depth ? RAST_EnableZNormalMode() : RAST_DisableZBuffer();
      c.alpha < 1 ? RAST_EnableAlpha(1, 1, 1, c.alpha) : RAST_DisableAlpha();
      ClearBuffers();
      RAST_DrawTriangles(triangles.data(), c.texture, count);
      const Frame list = Buffers();
      ClearBuffers();
      for (int k = 0; k < count; ++k) RAST_DrawPolygon(triangles.data() + 3 * k, c.texture, 3);
      const Frame one = Buffers();
      EXPECT_GT(std::count_if(list.colour.begin(), list.colour.end(), [](uint16_t p) { return p != 0; }), 1000);
      EXPECT_TRUE(list.colour == one.colour);
      EXPECT_TRUE(list.depth == one.depth);
    }
  }
  RAST_SetCullCCW();
  RAST_DisableZBuffer();
  RAST_DisableAlpha();
}
}  // namespace
