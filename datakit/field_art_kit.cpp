#include "datakit/field_art_kit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "datakit/figure_kit.h"
#include "datakit/kit_files.h"

const char* const g_FieldSkyFolders[FIELD_SKY_COUNT] = {"S1blue",    "S2brtblu", "S3sftblu", "S4blusnst",
                                                        "S5drksnst", "S6LAsmg",  "S7snst"};

namespace {

const float kPi = 3.14159265f;

// A small deterministic hash for grain and clouds: 0..1.
float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise over a grid of cell pixels, wrapping every period cells
// across so a dome's texture meets itself.
float Noise(float x, float y, int cell, int period, int seed) {
  float fx = x / static_cast<float>(cell), fy = y / static_cast<float>(cell);
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto at = [&](int i, int j) { return Hash(((i % period) + period) % period, j, seed); };
  float a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
  float b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}

KitPolygon Corner3(int32_t a, int32_t b, int32_t c, const float n[3][3], const float uv[3][2], int32_t texture) {
  KitPolygon p{};
  p.index[0] = a, p.index[1] = b, p.index[2] = c;
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 3; ++i) p.normal[k][i] = n[k][i];
    p.uv[k][0] = uv[k][0], p.uv[k][1] = uv[k][1];
    p.colour[k] = 0xFFFFFFFFu;
  }
  p.texture = texture;
  p.flags = 0;
  return p;
}

// A sphere or a dome band of rows x sides, radius r, latitude lat0..lat1;
// inward faces when inside is set (a sky seen from under it). Texture
// coordinates: u round, v from the top (0) down.
KitModel Dome(float r, int sides, int rows, float lat0, float lat1, bool inside, float uRepeat) {
  KitModel m;
  m.layout = KIT_MDL_AMDL;
  m.groups.push_back(KitGroup{-1, {-1, -1, -1}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}});
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= sides; ++i) {
      float lat = lat0 + (lat1 - lat0) * static_cast<float>(j) / static_cast<float>(rows);
      float lon = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
      m.vertices.push_back(KitVertex{r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon),
                                     r * std::sin(lat), 0});
    }
  auto idx = [&](int i, int j) { return j * (sides + 1) + i; };
  auto normal = [&](int v, float out[3]) {
    const KitVertex& p = m.vertices[v];
    float s = (inside ? -1.0f : 1.0f) / r;
    out[0] = p.x * s, out[1] = p.y * s, out[2] = p.z * s;
  };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < sides; ++i) {
      int32_t q[4] = {idx(i, j), idx(i + 1, j), idx(i + 1, j + 1), idx(i, j + 1)};
      float uv[4][2];
      for (int k = 0; k < 4; ++k) {
        int ii = i + (k == 1 || k == 2), jj = j + (k >= 2);
        uv[k][0] = uRepeat * static_cast<float>(ii) / static_cast<float>(sides);
        uv[k][1] = 1.0f - static_cast<float>(jj) / static_cast<float>(rows);
      }
      const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
      for (const auto& t : tris) {
        int a = t[0], b = inside ? t[2] : t[1], c = inside ? t[1] : t[2];
        // Skip the sliver at a pole.
        if (m.vertices[q[a]].z == m.vertices[q[b]].z && std::fabs(m.vertices[q[a]].z) >= r * 0.999f) continue;
        float n[3][3], u[3][2] = {{uv[a][0], uv[a][1]}, {uv[b][0], uv[b][1]}, {uv[c][0], uv[c][1]}};
        normal(q[a], n[0]), normal(q[b], n[1]), normal(q[c], n[2]);
        m.polygons.push_back(Corner3(q[a], q[b], q[c], n, u, 0));
      }
    }
  return m;
}

// A flat ring on the ground from radius r0 (0: a disc) to r1, sides round.
KitModel Ring(float r0, float r1, int sides) {
  KitModel m;
  m.layout = KIT_MDL_AMDL;
  m.groups.push_back(KitGroup{-1, {-1, -1, -1}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}});
  for (int i = 0; i < sides; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    m.vertices.push_back(KitVertex{r0 * std::cos(a), r0 * std::sin(a), 0.05f, 0});
    m.vertices.push_back(KitVertex{r1 * std::cos(a), r1 * std::sin(a), 0.05f, 0});
  }
  const float n[3][3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  for (int i = 0; i < sides; ++i) {
    int j = (i + 1) % sides;
    int32_t a0 = 2 * i, a1 = 2 * i + 1, b0 = 2 * j, b1 = 2 * j + 1;
    float u0 = static_cast<float>(i) / static_cast<float>(sides), u1 = static_cast<float>(i + 1) / sides;
    // Counter-clockwise seen from above, as the normals say: the ring faces
    // the sky and is not culled away.
    const float t0[3][2] = {{u0, 1}, {u0, 0}, {u1, 0}}, t1[3][2] = {{u0, 1}, {u1, 0}, {u1, 1}};
    m.polygons.push_back(Corner3(a0, a1, b1, n, t0, 0));
    if (r0 > 0) m.polygons.push_back(Corner3(a0, b1, b0, n, t1, 0));
  }
  return m;
}

TexEntry Picture(const char* name, int side) {
  TexEntry e{name, 0, {}};
  KitCanvas_Init(&e.picture, side, side, 0);
  return e;
}

struct SkyLook {
  KitColour zenith, horizon, glow;  // glow: the sun's side of the horizon
  float clouds;                     // 0 clear .. 1 overcast
  KitColour cloud;
};

const SkyLook kSkies[FIELD_SKY_COUNT] = {
    {{40, 90, 200}, {150, 190, 235}, {170, 200, 235}, 0.25f, {250, 250, 252}},  // blue with fair-weather clouds
    {{20, 80, 220}, {120, 180, 250}, {140, 190, 250}, 0.08f, {255, 255, 255}},  // bright, nearly cloudless
    {{90, 140, 205}, {190, 210, 230}, {200, 215, 230}, 0.45f, {235, 238, 242}}, // soft, hazy
    {{40, 70, 160}, {230, 170, 120}, {250, 140, 60}, 0.30f, {250, 190, 160}},   // blue going to sunset
    {{20, 20, 70}, {170, 70, 60}, {230, 100, 40}, 0.35f, {120, 70, 90}},        // late dusk
    {{140, 150, 160}, {200, 170, 120}, {215, 170, 110}, 0.20f, {210, 195, 170}},// smoggy afternoon
    {{60, 60, 140}, {250, 150, 70}, {255, 120, 40}, 0.25f, {255, 170, 120}},    // sunset
};

KitColour Mix(KitColour a, KitColour b, float t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return KitColour{static_cast<uint8_t>(a.r + (b.r - a.r) * t), static_cast<uint8_t>(a.g + (b.g - a.g) * t),
                   static_cast<uint8_t>(a.b + (b.b - a.b) * t)};
}

}  // namespace

KitModel FieldArt_Ball() { return Dome(0.25f, 10, 6, -kPi / 2, kPi / 2, false, 1.0f); }

std::vector<TexEntry> FieldArt_BallTextures() {
  TexEntry e = Picture("ball.bmp", 32);
  KitCanvas_SetRamp(&e.picture, 0, 8, KitColour{200, 196, 186}, KitColour{252, 250, 244});
  KitCanvas_SetColour(&e.picture, 10, KitColour{200, 30, 40});
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) KitCanvas_SetPixel(&e.picture, x, y, static_cast<uint8_t>(5 + 3 * Hash(x, y, 1)));
  // The seam: two red curves winding round, stitched.
  for (int x = 0; x < 32; x += 2) {
    float t = 2 * kPi * static_cast<float>(x) / 32.0f;
    int y0 = 16 + static_cast<int>(7 * std::sin(2 * t));
    KitCanvas_SetPixel(&e.picture, x, y0, 10);
    KitCanvas_SetPixel(&e.picture, x, y0 + 3, 10);
  }
  return {e};
}

KitModel FieldArt_Marker(int marker) {
  if (marker == 0) return Ring(0.0f, 0.6f, 12);          // the ball's shadow
  if (marker == 1) return Ring(2.2f, 3.0f, 20);          // where the ball comes down
  if (marker == 2) return Ring(1.2f, 1.8f, 16);          // the fielder's target
  return Ring(0.5f, 1.0f, 12);                           // the base the throw goes to
}

std::vector<TexEntry> FieldArt_MarkerTextures(int marker) {
  const std::string name = "m" + std::to_string(marker + 1) + ".bmp";
  TexEntry e = Picture(name.c_str(), 16);
  KitCanvas_SetColour(&e.picture, 0, marker == 0 ? KitColour{20, 20, 20} : KitColour{250, 250, 250});
  KitCanvas_SetColour(&e.picture, 1, marker == 0 ? KitColour{40, 40, 40} : KitColour{255, 220, 60});
  // Rings carry a band of warmer colour along their inner edge (rows at the
  // bottom of the picture).
  if (marker > 0) KitCanvas_FillRect(&e.picture, 0, 11, 16, 5, 1);
  return {e};
}

KitModel FieldArt_Sky(int sky) {
  (void)sky;
  // A dome from a little below the horizon to the top: the parks set it
  // up to 200 ft low, scaled by 5.
  return Dome(400.0f, 16, 6, -0.12f, kPi / 2, true, 2.0f);
}

std::vector<TexEntry> FieldArt_SkyTextures(int sky) {
  const SkyLook& look = kSkies[(sky % FIELD_SKY_COUNT + FIELD_SKY_COUNT) % FIELD_SKY_COUNT];
  const int side = 128;
  TexEntry e = Picture("sky.bmp", side);
  // Palette: 0..63 the sky from zenith to horizon, 64..127 the same under
  // the sun's glow, 128..191 cloud over sky mixes, 192.. unused.
  for (int i = 0; i < 64; ++i) {
    float t = static_cast<float>(i) / 63.0f;
    KitColour base = Mix(look.zenith, look.horizon, t * t);
    KitCanvas_SetColour(&e.picture, i, base);
    KitCanvas_SetColour(&e.picture, 64 + i, Mix(base, look.glow, t * t * t));
    KitCanvas_SetColour(&e.picture, 128 + i, Mix(base, look.cloud, 0.75f));
  }
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // v runs from the top (zenith) at row 0 to the horizon at the bottom;
      // u wraps twice round the dome, so the glow sits on one side of it.
      float t = static_cast<float>(y) / static_cast<float>(side - 1);
      int shade = static_cast<int>(t * 63.0f + 2.0f * (Hash(x, y, 7) - 0.5f));
      shade = shade < 0 ? 0 : shade > 63 ? 63 : shade;
      float sun = std::cos(2 * kPi * static_cast<float>(x) / static_cast<float>(side));
      uint8_t colour = static_cast<uint8_t>(sun > 0.3f ? 64 + shade : shade);
      // Clouds: broad noise, flattened toward the horizon.
      float n = 0.6f * Noise(static_cast<float>(x), static_cast<float>(y) * 1.6f, 16, side / 16, sky + 3) +
                0.4f * Noise(static_cast<float>(x), static_cast<float>(y) * 1.6f, 6, side / 6 + 1, sky + 11);
      if (n > 1.0f - 0.55f * look.clouds - 0.25f && y > side / 8) colour = static_cast<uint8_t>(128 + shade);
      KitCanvas_SetPixel(&e.picture, x, y, colour);
    }
  return {e};
}

int Datakit_WriteFieldArt(const char* outDir) {
  static const char kModels[] = "Art/Animations/models";
  if (!KitFiles_MakeFolders(outDir, kModels) || !KitFiles_MakeFolders(outDir, "Art/Misc")) return 0;
  char path[KIT_PATH_CHARS], relative[KIT_PATH_CHARS];
  for (int k = 0; k < FIGURE_KIND_COUNT; ++k)
    for (int level = 0; level < FIGURE_LEVELS; ++level) {
      snprintf(relative, sizeof relative, "%s/%s", kModels, FigureKit_FileName(static_cast<FigureKind>(k), level));
      if (!KitFiles_JoinPath(path, sizeof path, outDir, relative) ||
          !ModelKit_WriteMdl(path, FigureKit_Build(static_cast<FigureKind>(k), level)))
        return 0;
    }
  auto write = [&](const char* rel, const KitModel& m, const std::vector<TexEntry>& tex) {
    char p[KIT_PATH_CHARS];
    if (!KitFiles_JoinPath(p, sizeof p, outDir, rel) || !ModelKit_WriteMdl(p, m)) return false;
    snprintf(p + strlen(p) - 3, 4, "tex");
    return Tex_Write(tex, p) != 0;
  };
  if (!write("Art/Misc/ball.mdl", FieldArt_Ball(), FieldArt_BallTextures())) return 0;
  for (int k = 0; k < FIELD_MARKER_COUNT; ++k) {
    snprintf(relative, sizeof relative, "Art/Misc/m%d.mdl", k + 1);
    if (!write(relative, FieldArt_Marker(k), FieldArt_MarkerTextures(k))) return 0;
  }
  for (int s = 0; s < FIELD_SKY_COUNT; ++s) {
    snprintf(relative, sizeof relative, "Art/Misc/%s", g_FieldSkyFolders[s]);
    if (!KitFiles_MakeFolders(outDir, relative)) return 0;
    snprintf(relative, sizeof relative, "Art/Misc/%s/sky.mdl", g_FieldSkyFolders[s]);
    if (!write(relative, FieldArt_Sky(s), FieldArt_SkyTextures(s))) return 0;
  }
  return 1;
}
