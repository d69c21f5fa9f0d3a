// Whole frames of many triangles in every span mode, texture side and
// blend, each reduced to one checksum of its colour and depth buffers: the
// rasteriser may be made faster, but not one pixel of these may move.
#include <cstdint>
#include <vector>

#include "tests/backends/sw_kit.h"

namespace {
// A fixed sequence of draws in 0..range - 1.
struct Sequence {
  uint32_t seed;
  float Next(int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<uint32_t>(range));
  }
};

TLVertex At(float x, float y, float z, float u, float v) { return TLVertex{x, y, z, 1.0f, 0xFF808080u, 0, u, v}; }

// The benchmark's frame: 20,000 right triangles of about 30 pixels, each
// spanning a few texels, overlapping at random depths.
std::vector<TLVertex> SmallTriangles() {
  std::vector<TLVertex> v;
  Sequence s{12345};
  for (int i = 0; i < 20000; ++i) {
    const float x = s.Next(620) + 0.3f, y = s.Next(460) + 0.6f, z = s.Next(1000) / 1001.0f, leg = 7.75f;
    v.push_back(At(x, y, z, 0, 0));
    v.push_back(At(x + leg, y, z, 0.06f, 0));
    v.push_back(At(x, y + leg, z, 0, 0.06f));
  }
  return v;
}

// 3,000 triangles of any shape and winding, some far larger than the
// screen, some reaching past it or far off it, depths a little outside
// 0..1, texture coordinates repeating either way.
std::vector<TLVertex> MixedTriangles() {
  std::vector<TLVertex> v;
  Sequence s{777};
  for (int i = 0; i < 3000; ++i) {
    const int big = i % 50 == 0, far = i % 97 == 0;
    const float cx = s.Next(800) - 80.0f, cy = s.Next(640) - 80.0f;
    for (int k = 0; k < 3; ++k) {
      const float reach = big ? 700.0f : 40.0f;
      float x = cx + (s.Next(2001) / 1000.0f - 1.0f) * reach + s.Next(100) / 100.0f;
      const float y = cy + (s.Next(2001) / 1000.0f - 1.0f) * reach + s.Next(100) / 100.0f;
      if (far && k == 0) x = 20000.0f;
      const float z = s.Next(1200) / 1000.0f - 0.1f;
      v.push_back(At(x, y, z, s.Next(6001) / 1000.0f - 3.0f, s.Next(6001) / 1000.0f - 3.0f));
    }
  }
  return v;
}

// 400 ground triangles with perspective (rhw 0.1..1), rows from a few
// pixels to wider than the screen, some reaching past it.
std::vector<TLVertex> GroundTriangles() {
  std::vector<TLVertex> v;
  Sequence s{4242};
  for (int i = 0; i < 400; ++i) {
    const float reach = i % 10 == 0 ? 900.0f : 120.0f;
    const float cx = s.Next(800) - 80.0f, cy = s.Next(640) - 80.0f;
    for (int k = 0; k < 3; ++k) {
      TLVertex p = At(cx + (s.Next(2001) / 1000.0f - 1.0f) * reach, cy + (s.Next(2001) / 1000.0f - 1.0f) * reach, 0.5f,
                      s.Next(8001) / 1000.0f - 4.0f, s.Next(8001) / 1000.0f - 4.0f);
      p.rhw = 0.1f + s.Next(901) / 1000.0f;
      v.push_back(p);
    }
  }
  return v;
}

// Texels with every bit pattern near in neighbours, and key texels (0) in
// a sixteenth of them.
uint16_t Pattern(int x, int y) {
  const uint32_t h = static_cast<uint32_t>(x * 2654435761u) ^ static_cast<uint32_t>(y * 40503u + 17u);
  return (x % 4 == 1 && y % 4 == 2) ? 0 : static_cast<uint16_t>((h >> 7) | 1);
}

uint64_t Mix(uint64_t hash, const uint16_t* p, int count) {
  for (int i = 0; i < count; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  return hash;
}

class SwFrames : public SwTest {
 protected:
  // The checksum of the colour and depth buffers after drawing the triangles.
  uint64_t Draw(const std::vector<TLVertex>& triangles, TramHandle texture, int depth, float alpha) {
    SwBuffers* b = Sw_Buffers();
    Fill(0x1234);
    for (int i = 0; i < b->width * b->height; ++i) b->depth[i] = 0xFFFF;
    std::vector<TLVertex> work = triangles;
    if (depth) RAST_EnableZNormalMode();
    else RAST_DisableZBuffer();
    if (alpha < 1) RAST_EnableAlpha(1, 1, 1, alpha);
    else RAST_DisableAlpha();
    RAST_DrawTriangles(work.data(), texture, static_cast<int32_t>(work.size() / 3));
    RAST_DisableAlpha();
    RAST_DisableZBuffer();
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < b->height; ++y) hash = Mix(hash, b->colour + y * b->pitchPixels, b->width);
    return Mix(hash, b->depth, b->width * b->height);
  }
};

TEST_F(SwFrames, FixedFramesKeepTheirChecksums) {
  struct Case {
    int side;     // texture side, 0 flat
    int keyed;
    int depth;
    float alpha;
    int mixed;    // the mixed triangles, else the benchmark's
    uint64_t sum;
  } cases[] = {
      {128, 0, 1, 1.0f, 0, 0x9d3b45e696bea630ull},
      {128, 0, 0, 1.0f, 0, 0xddc95d90ae1c983ull},
      {128, 0, 1, 0.5f, 0, 0x411f8ca1a5a211d3ull},
      {0, 0, 1, 1.0f, 0, 0x1873b69804822dfaull},
      {0, 0, 0, 0.5f, 0, 0x7b4278bec2eb6191ull},
      {128, 1, 0, 1.0f, 0, 0xa4110d278f8f8a5bull},
      {16, 0, 1, 1.0f, 1, 0xd93d816fb8e2c368ull},
      {32, 0, 1, 0.5f, 1, 0x35a5fa2e32f9f2c6ull},
      {64, 0, 0, 1.0f, 1, 0xa66419460877043bull},
      {128, 0, 1, 1.0f, 1, 0x1107e7d1a6876f40ull},
      {256, 0, 0, 0.75f, 1, 0x37bfea9c6352a4ebull},
      {128, 1, 0, 1.0f, 1, 0xcae1646db15eb5dbull},
      {64, 1, 0, 0.5f, 1, 0x304fafc53a0064a5ull},
      {0, 0, 1, 0.25f, 1, 0xb6288df27b9d187bull},
      {0, 0, 0, 1.0f, 1, 0xef60c3b165d49721ull},
  };
  const std::vector<TLVertex> small = SmallTriangles(), mixed = MixedTriangles();
  for (const Case& c : cases) {
    const TramHandle t = c.side ? Texture(c.side, Pattern, c.keyed ? 0 : 0xFFFF) : TRAM_NONE;
    const uint64_t sum = Draw(c.mixed ? mixed : small, t, c.depth, c.alpha);
    EXPECT_EQ(sum, c.sum) << "side " << c.side << " keyed " << c.keyed << " depth " << c.depth << " alpha "
                          << c.alpha << " mixed " << c.mixed << ": 0x" << std::hex << sum << "ull";
    if (t != TRAM_NONE) TRAM_Destroy(t);
  }
}

// The ground path, which interpolates with perspective.
TEST_F(SwFrames, GroundFramesKeepTheirChecksums) {
  struct Case {
    int side, keyed;
    float alpha;
    uint64_t sum;
  } cases[] = {
      {128, 0, 1.0f, 0xa80630232f91e33cull},
      {256, 1, 1.0f, 0xe52c2a5c30406565ull},
      {64, 0, 0.5f, 0xede13ce3ee4782b3ull},
      {32, 1, 0.75f, 0x70a3a96d1e14d853ull},
  };
  const std::vector<TLVertex> ground = GroundTriangles();
  for (const Case& c : cases) {
    const TramHandle t = Texture(c.side, Pattern, c.keyed ? 0 : 0xFFFF);
    RAST_DrawingGround(1);
    const uint64_t sum = Draw(ground, t, 0, c.alpha);
    RAST_DrawingGround(0);
    EXPECT_EQ(sum, c.sum) << "side " << c.side << " keyed " << c.keyed << " alpha " << c.alpha << ": 0x" << std::hex
                          << sum << "ull";
    TRAM_Destroy(t);
  }
}

// The same frame drawn twice gives the same buffers: nothing of one batch
// (a pending set-up, the last texture) leaks into the next.
TEST_F(SwFrames, AFrameDrawnAgainIsTheSame) {
  const TramHandle t = Texture(128, Pattern);
  const std::vector<TLVertex> mixed = MixedTriangles();
  const uint64_t first = Draw(mixed, t, 1, 1.0f);
  Draw(SmallTriangles(), TRAM_NONE, 0, 0.5f);
  EXPECT_EQ(Draw(mixed, t, 1, 1.0f), first);
}
}  // namespace
