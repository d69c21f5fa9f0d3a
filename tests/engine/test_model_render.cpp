// The model renderer through a recording back-end: batches, rejection,
// culling, clipping, lighting, shadows, the mirror pairs, the bounded
// buffers and what a drawn model covers on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "datakit/model_kit.h"
#include "datakit/skeleton_kit.h"
#include "engine/model_clip.h"
#include "engine/model_object.h"
#include "engine/model_pipeline.h"
#include "engine/model_render.h"
#include "engine/model_texture.h"
#include "tests/engine/model_fake_rast.h"
#include "tests/support/tempdir.h"

namespace {

// An identity camera whose view is clip space itself: screen = (x/w * 100,
// y/w * 100) on a 100 x 100 screen; inside is 0 <= x, y <= w.
ModelView ClipSpaceView() {
  ModelView v{};
  Mat4_Identity(&v.viewProjection);
  Mat4_Identity(&v.viewport);
  v.sx = 100.0f;
  v.sy = 100.0f;
  return v;
}

class ModelRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    MODEL_SetDefaultOptions();
    MODEL_ClearMirrorPairs();
    fake_ = FakeRast_Install();
    ModelView v = ClipSpaceView();
    MODEL_BeginView(&v);
  }
  void TearDown() override {
    for (ModelObject* m : models_) MODEL_Destroy(m);
    MODEL_SetDefaultOptions();
    MODEL_ClearMirrorPairs();
    MODEL_SetRastCalls(nullptr);
  }
  ModelObject* Load(const char* name, const KitModel& kit, const std::vector<std::string>& textures = {}) {
    EXPECT_EQ(ModelKit_WriteMdl(name, kit), 1);
    if (!textures.empty()) {
      std::string tex = std::string(name, std::strlen(name) - 3) + "tex";
      EXPECT_EQ(ModelKit_WriteTexList(tex.c_str(), textures), 1);
    }
    ModelObject* m = nullptr;
    EXPECT_EQ(MODEL_Create(name, nullptr, textures.empty() ? 0 : 1, &m), 0);
    if (m != nullptr) models_.push_back(m);
    return m;
  }
  std::vector<const FakeRastCall*> Draws() const {
    std::vector<const FakeRastCall*> out;
    for (const FakeRastCall& c : fake_->calls)
      if (c.kind == FAKE_TRIANGLES || c.kind == FAKE_POLYGON) out.push_back(&c);
    return out;
  }

  TempDir dir_;
  FakeRast* fake_ = nullptr;
  std::vector<ModelObject*> models_;
};

// A strip of cells x 1 quads in 0.1 .. 0.9 of clip space (w = 1), two
// triangles a cell, texture by the table.
KitModel Strip(int cells, float x0, float x1, const std::vector<int32_t>& texture) {
  KitModel m;
  for (int i = 0; i <= cells; ++i)
    for (int j = 0; j < 2; ++j)
      m.vertices.push_back(KitVertex{x0 + (x1 - x0) * i / cells, j ? 0.9f : 0.1f, 0.5f, 0});
  for (int i = 0; i < cells; ++i) {
    int32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    for (int t = 0; t < 2; ++t) {
      KitPolygon p{};
      p.index[0] = a, p.index[1] = t ? b : c, p.index[2] = d;
      int k = 2 * i + t;
      p.texture = texture[k];
      p.flags = texture[k] < 0 ? 2 : 0;
      for (uint32_t& col : p.colour) col = 0xFF102030u;
      m.polygons.push_back(p);
    }
  }
  return m;
}

std::vector<int32_t> Textures(const std::vector<std::pair<int32_t, int>>& runs) {
  std::vector<int32_t> out;
  for (auto [t, n] : runs) out.insert(out.end(), n, t);
  return out;
}

TEST_F(ModelRenderTest, TwentyPolygonsOverThreeTexturesMakeThreeBatches) {
  ModelObject* m = Load("strip.mdl", Strip(10, 0.1f, 0.9f, Textures({{2, 6}, {0, 7}, {1, 7}})), {"a", "b", "c"});
  ASSERT_EQ(m->levels[0].vertexCount, 22);
  EXPECT_EQ(MODEL_Draw(m), 0);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 3u);
  const int counts[3] = {7, 7, 6};
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(draws[t]->kind, FAKE_TRIANGLES);
    EXPECT_EQ(draws[t]->value, TexList_Handle(m->textures[t]));
    EXPECT_EQ(draws[t]->count, counts[t]);
  }
  // The templates were written in place: corner x in screen pixels.
  EXPECT_NEAR(m->levels[0].templates[0].corner[0].x, 100.0f * m->levels[0].vertices[m->levels[0].polygons[0].index[0]][0], 1e-3);
}

TEST_F(ModelRenderTest, AModelOutsideTheViewDrawsNothingButSetsItsCulling) {
  struct Case {
    float x0, x1;
    int mirrored;
  } cases[] = {{1.5f, 2.5f, 0}, {-2.0f, -1.0f, 1}};
  for (const Case& c : cases) {
    FakeRast_Clear();
    ModelObject* m = Load("strip.mdl", Strip(10, c.x0, c.x1, Textures({{-1, 20}})));
    MODEL_SetMirrored(m, c.mirrored);
    EXPECT_EQ(MODEL_Draw(m), 0);
    EXPECT_TRUE(Draws().empty());
    ASSERT_EQ(fake_->calls.size(), 2u);
    EXPECT_EQ(fake_->calls[0].kind, c.mirrored ? FAKE_CULL_CW : FAKE_CULL_CCW);
    EXPECT_EQ(fake_->calls[1].kind, FAKE_CULL_CCW);
  }
}

// One triangle of a small model: corners as given (clip space, w = 1).
KitModel Triangle(const float corner[3][2]) {
  KitModel m;
  for (int k = 0; k < 3; ++k) m.vertices.push_back(KitVertex{corner[k][0], corner[k][1], 0.5f, 0});
  KitPolygon p{};
  // File corners 2, 1, 0 become memory corners 0, 1, 2.
  p.index[0] = 2, p.index[1] = 1, p.index[2] = 0;
  for (int k = 0; k < 3; ++k) {
    p.colour[k] = 0xFF000000u | uint32_t(0x10 * (k + 1));
    p.uv[k][0] = corner[2 - k][0];
    p.uv[k][1] = corner[2 - k][1];
  }
  p.texture = -1;
  p.flags = 2;
  m.polygons.push_back(p);
  return m;
}

TEST_F(ModelRenderTest, ATriangleWithOneCornerLeftOfTheViewBecomesAFourCornerPolygon) {
  const float corners[3][2] = {{-0.2f, 0.5f}, {0.6f, 0.2f}, {0.6f, 0.8f}};
  ModelObject* m = Load("tri.mdl", Triangle(corners));
  EXPECT_EQ(MODEL_Draw(m), 0);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0]->kind, FAKE_POLYGON);
  ASSERT_EQ(draws[0]->count, 4);
  uint32_t first = m->levels[0].templates[0].corner[0].colour;
  for (const TLVertex& v : draws[0]->vertices) {
    EXPECT_GE(v.x, -1e-3f);
    EXPECT_EQ(v.colour, first);
    // u, v were the clip x, y: interpolation keeps them equal to the position.
    EXPECT_NEAR(v.u * 100.0f, v.x, 1e-3);
    EXPECT_NEAR(v.v * 100.0f, v.y, 1e-3);
  }
}

TEST_F(ModelRenderTest, ClippedCornersCloserThanAThousandthOfAPixelMerge) {
  // Two corners beyond the left edge by almost nothing: their cuts land on
  // the same screen point as the corners kept.
  const float corners[3][2] = {{-0.000001f, 0.3f}, {0.5f, 0.3f}, {-0.000001f, 0.300001f}};
  ModelObject* m = Load("tri.mdl", Triangle(corners));
  EXPECT_EQ(MODEL_Draw(m), 0);
  EXPECT_TRUE(Draws().empty());
}

TEST_F(ModelRenderTest, TrianglesBelowTheViewAreSkippedAndVerticesBehindTheEyeAreOutside) {
  const float below[3][2] = {{0.2f, -0.5f}, {0.6f, -0.2f}, {0.6f, -0.8f}};
  ModelObject* m = Load("tri.mdl", Triangle(below));
  EXPECT_EQ(MODEL_Draw(m), 0);
  EXPECT_TRUE(Draws().empty());
  EXPECT_NE(MODEL_Outcode(0.5f, 0.5f, -1.0f, 15) & (OUT_LEFT | OUT_RIGHT), 0);
  EXPECT_EQ(MODEL_Outcode(-0.0f, 0.5f, 1.0f, 15), OUT_LEFT);
}

TEST_F(ModelRenderTest, TheBallIsLitFromTheFixedLight) {
  g_ModelOptions.modelShading = 2;
  // Sphere normals: a corner on the light's direction and one against it.
  const float lx = -0.5547002f, lz = -0.8320503f;
  KitModel kit;
  kit.vertices = {{lx, 0.0f, lz, 0}, {-lx, 0.0f, -lz, 0}, {0.0f, 1.0f, 0.0f, 0}};
  KitPolygon p{};
  p.index[0] = 0, p.index[1] = 1, p.index[2] = 2;
  p.texture = -1, p.flags = 2;
  kit.polygons.push_back(p);
  ModelObject* m = Load("ball.mdl", kit);
  ASSERT_EQ(m->ball, 1);
  // Moved into the view: the world only translates, so the light stays.
  Mat4 world;
  Vec3 t{2.0f, 2.0f, 5.0f};
  Mat4_Translation(&world, &t);
  m->world = &world;
  // w = 1: the whole ball lands inside with x and y quartered.
  ModelView v = ClipSpaceView();
  v.viewProjection.m[0] = 0.25f, v.viewProjection.m[5] = 0.25f;
  MODEL_BeginView(&v);
  EXPECT_EQ(MODEL_Draw(m), 0);
  ASSERT_EQ(Draws().size(), 1u);
  const ModelPolygon& poly = m->levels[0].polygons[0];
  for (int k = 0; k < 3; ++k) {
    // Facing the light squarely: full white; away from it or across it: 160.
    uint32_t want = poly.index[k] == 0 ? 0xFFFFFFFFu : 0xFFA0A0A0u;
    EXPECT_EQ(poly.tmpl->corner[k].colour, want) << k;
  }
  g_ModelOptions.modelShading = 0;
  m->levels[0].templates[0].corner[0].colour = 0xFF123456u;
  FakeRast_Clear();
  MODEL_Draw(m);
  EXPECT_EQ(m->levels[0].templates[0].corner[0].colour, 0xFF123456u);
}

TEST_F(ModelRenderTest, AProjectedCubeCoversItsScreenBoxAndNothingOutside) {
  ModelView v = FakeRast_LookAt(Vec3{3.0f, 4.0f, -12.0f}, Vec3{0, 0, 0}, 45.0f);
  MODEL_BeginView(&v);
  ModelObject* m = Load("cube.mdl", ModelKit_Cube(2.0f, 0));
  // 8 vertices: drawn clipped, polygon by polygon, every corner inside.
  EXPECT_EQ(MODEL_Draw(m), 0);
  int x0, y0, x1, y1;
  FakeRast_ScreenBox(m, &x0, &y0, &x1, &y1);
  ASSERT_GT(x1 - x0, 40);
  int inside = FakeRast_Covered(x0, y0, x1, y1);
  int all = FakeRast_Covered(0, 0, FAKE_WIDTH, FAKE_HEIGHT);
  EXPECT_EQ(inside, all);
  EXPECT_GT(inside, (x1 - x0) * (y1 - y0) / 2);
  // The centre of the cube's screen box is covered.
  EXPECT_EQ(FakeRast_Covered((x0 + x1) / 2, (y0 + y1) / 2, (x0 + x1) / 2 + 1, (y0 + y1) / 2 + 1), 1);
}

TEST_F(ModelRenderTest, ProjectedVerticesCarryDepthAndRhw) {
  ModelView v = ClipSpaceView();
  v.viewProjection.m[15] = 2.0f;  // w = 2 for every point
  MODEL_BeginView(&v);
  float p[3] = {1.0f, 0.5f, 0.8f}, out[4];
  MODEL_ProjectVertex(p, out);
  EXPECT_FLOAT_EQ(out[0], 50.0f);
  EXPECT_FLOAT_EQ(out[1], 25.0f);
  EXPECT_FLOAT_EQ(out[2], 0.4f);
  EXPECT_FLOAT_EQ(out[3], 0.5f);
}

TEST_F(ModelRenderTest, AFailingPolygonDrawEndsTheObjectAfterResettingTheCulling) {
  const float corners[3][2] = {{-0.2f, 0.5f}, {0.6f, 0.2f}, {0.6f, 0.8f}};
  ModelObject* m = Load("tri.mdl", Triangle(corners));
  fake_->polygonResult = 1;
  EXPECT_EQ(MODEL_Draw(m), 1);
  EXPECT_EQ(fake_->calls.back().kind, FAKE_CULL_CCW);
}

TEST_F(ModelRenderTest, MirroredTexturesPassThroughThePairs) {
  // The backs as the scene stores them: back 0, its mirror, back 1, its mirror.
  ModelObject* m = Load("strip.mdl", Strip(4, 0.1f, 0.9f, Textures({{0, 8}})), {"j", "jf", "c", "cf", "n0", "nf0", "n1", "nf1"});
  const int32_t pairs[4][2] = {{0, 1}, {2, 3}, {9, 9}, {4, 5}};
  std::memcpy(MirrorTexturePairs, pairs, sizeof pairs);
  struct Case {
    int32_t index, want;
  } cases[] = {{0, 1}, {2, 3}, {1, 1}, {4, 5}, {6, 7}, {7, 7}};  // 7 maps to 8, past the list: unmapped
  for (const Case& c : cases)
    EXPECT_EQ(MODEL_TextureHandle(m, c.index, 1), TexList_Handle(m->textures[c.want])) << c.index;
  EXPECT_EQ(MODEL_TextureHandle(m, 0, 0), TexList_Handle(m->textures[0]));
  EXPECT_EQ(MODEL_TextureHandle(m, 8, 0), TRAM_NONE);
  EXPECT_EQ(MODEL_TextureHandle(m, -1, 1), TRAM_NONE);
}

// ---- Figures: skinning and shadows ----

// One key, every part the identity, the root at its rest height.
struct RestAnimation {
  explicit RestAnimation(int parts) {
    rotations.assign(parts, PartRotation{0, 0, 0, 1});
    key.frame = 0;
    key.x = 0, key.y = 0, key.z = 30.0f;
    key.parts = rotations.data();
    anim.keyCount = 1;
    anim.partCount = parts;
    anim.keys = &key;
  }
  std::vector<PartRotation> rotations;
  AnimationKey key;
  Animation anim;
};

class FigureRenderTest : public ModelRenderTest {
 protected:
  ModelObject* Figure() {
    ModelObject* m = Load("figure.mdl", ModelKit_Figure());
    EXPECT_EQ(MODEL_LoadDetailLevel(m, "figure.mdl", 3), 0);
    // Stand the figure up in the world (model z up to world y, 0.09 ft a unit).
    world_ = Mat4{};
    world_.m[0] = -0.09f;  // x
    world_.m[6] = 0.09f;   // model y forward to world z
    world_.m[9] = 0.09f;   // model z up to world y
    world_.m[15] = 1.0f;
    m->world = &world_;
    MODEL_SetAnimation(m, &rest_.anim, 0, 0);
    ModelView v = FakeRast_LookAt(Vec3{0.0f, 4.0f, -25.0f}, Vec3{0.0f, 3.0f, 0.0f}, 40.0f);
    MODEL_BeginView(&v);
    return m;
  }
  Mat4 world_;
  RestAnimation rest_{SKEL_PART_COUNT};
};

TEST_F(FigureRenderTest, AShadowedFigureDrawsItsShadowFirstInOneRun) {
  ModelObject* m = Figure();
  MODEL_SetShadow(m, 1);
  EXPECT_EQ(MODEL_Draw(m), 0);
  auto draws = Draws();
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[0]->value, TRAM_NONE);
  EXPECT_EQ(draws[0]->count, MODEL_KIT_FIGURE_TRIANGLES);  // from level 3 (22 groups)
  EXPECT_EQ(draws[0]->vertices[0].colour, 0x5F000000u);
  int triangles = 0;
  for (size_t i = 1; i < draws.size(); ++i) triangles += draws[i]->kind == FAKE_TRIANGLES ? draws[i]->count : 1;
  EXPECT_EQ(triangles, MODEL_KIT_FIGURE_TRIANGLES);
  EXPECT_GT(FakeRast_Covered(0, 0, FAKE_WIDTH, FAKE_HEIGHT), 1000);
}

TEST_F(FigureRenderTest, ShadowVerticesLieOnTheGroundShiftedByHeightAndLifted) {
  ModelObject* m = Figure();
  MODEL_SetShadow(m, 1);
  g_ModelOptions.translucentShadows = 0;
  ModelView v = FakeRast_LookAt(Vec3{0.0f, 4.0f, -25.0f}, Vec3{0.0f, 3.0f, 0.0f}, 40.0f);
  MODEL_BeginView(&v);
  MODEL_Draw(m);
  // The pelvis joint: bone 0 places it at (0, 0, 30) in model units.
  float world[3] = {0.0f, 30.0f * 0.09f, 0.0f};
  float ground[3] = {world[0] + 0.4f * world[1], 0.0f, world[2] + 0.6f * world[1]};
  float want[4];
  MODEL_ProjectVertex(ground, want);
  // Vertex 2 * 7 of group 0 is the pelvis tube's centre at its joint.
  const ModelDetailLevel& shadow = m->levels[3];
  int32_t centre = shadow.groups[0].firstVertex + 2 * 7;
  ClipVertex c = g_ShadowVertices[centre];
  TLVertex t{};
  MODEL_ProjectClip(&c, &t);
  EXPECT_NEAR(t.x, want[0], 0.01);
  EXPECT_NEAR(t.y, want[1], 0.01);
  EXPECT_NEAR(t.z, want[2], 1e-6);
  // Drawn 0.00005 nearer, in opaque black.
  const FakeRastCall* run = Draws()[0];
  bool found = false;
  for (int i = 0; i < run->count * 3; ++i) {
    if (std::fabs(run->vertices[i].x - t.x) < 1e-4f && std::fabs(run->vertices[i].y - t.y) < 1e-4f) {
      EXPECT_NEAR(run->vertices[i].z, t.z - 0.00005f, 1e-7);
      EXPECT_EQ(run->vertices[i].colour, 0xFF000000u);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(FigureRenderTest, ShadowQualityZeroDrawsNoShadow) {
  ModelObject* m = Figure();
  MODEL_SetShadow(m, 1);
  g_ModelOptions.shadowQuality = 0;
  MODEL_Draw(m);
  for (const FakeRastCall* d : Draws()) EXPECT_NE(d->vertices[0].colour, 0x5F000000u);
}

TEST_F(FigureRenderTest, AMirroredFigureIsDrawnClockwiseWithItsXNegated) {
  ModelObject* m = Figure();
  MODEL_Draw(m);
  const ModelPolygon& p = m->levels[0].polygons[0];
  float plain = g_ClipVertices[p.index[0]].x / g_ClipVertices[p.index[0]].w;
  FakeRast_Clear();
  MODEL_SetMirrored(m, 1);
  MODEL_Draw(m);
  EXPECT_EQ(fake_->calls.front().kind, FAKE_CULL_CW);
  EXPECT_EQ(fake_->calls.back().kind, FAKE_CULL_CCW);
  float mirrored = g_ClipVertices[p.index[0]].x / g_ClipVertices[p.index[0]].w;
  // x about the figure's centre line (screen x/w 0.5) is reflected.
  EXPECT_NEAR(mirrored - 0.5f, -(plain - 0.5f), 1e-4);
}

// A figure of 25 groups, shown in level 0 or 1, casts from the level of the
// shadow-quality rule.
TEST_F(ModelRenderTest, TheShadowLevelFollowsTheQualityForDetailedFigures) {
  KitModel kit = ModelKit_Figure();
  for (int g = 0; g < 3; ++g) kit.groups.push_back(KitGroup{0, {-1, -1, -1}, {}});
  struct Case {
    int shown, quality, level;
  } cases[] = {{0, 3, 0}, {0, 2, 1}, {0, 1, 3}, {1, 2, 3}};
  RestAnimation rest(SKEL_PART_COUNT);
  for (const Case& c : cases) {
    ModelObject* m = Load("figure25.mdl", kit);
    ASSERT_EQ(m->levels[0].groupCount, 25);
    // Levels are told apart by their triangles: level k keeps 600 - 12 k.
    for (int level = 1; level < 4; ++level) {
      KitModel less = kit;
      less.polygons.resize(600 - 12 * level);
      ASSERT_EQ(ModelKit_WriteMdl("less.mdl", less), 1);
      ASSERT_EQ(MODEL_LoadDetailLevel(m, "less.mdl", level), 0);
    }
    MODEL_SetDetail(m, c.shown);
    MODEL_SetAnimation(m, &rest.anim, 0, 0);
    MODEL_SetShadow(m, 1);
    g_ModelOptions.shadowQuality = c.quality;
    ModelView v = FakeRast_LookAt(Vec3{0.0f, 40.0f, -300.0f}, Vec3{0.0f, 0.0f, 0.0f}, 40.0f);
    MODEL_BeginView(&v);
    FakeRast_Clear();
    MODEL_Draw(m);
    int shadowTriangles = 0;
    for (const FakeRastCall* d : Draws())
      if (d->value == TRAM_NONE && (d->vertices[0].colour == 0x5F000000u)) shadowTriangles += d->kind == FAKE_TRIANGLES ? d->count : 1;
    EXPECT_EQ(shadowTriangles, 600 - 12 * c.level) << c.shown << " " << c.quality;
    MODEL_Destroy(m);
    models_.pop_back();
  }
}

// ---- Bounded buffers ----

// One group of n vertices on a grid in view and t triangles over them.
KitModel Large(int vertices, int triangles) {
  KitModel m;
  m.layout = KIT_MDL_AMDL;
  m.groups.push_back(KitGroup{-1, {-1, -1, -1}, {}});
  for (int i = 0; i < vertices; ++i)
    m.vertices.push_back(KitVertex{0.1f + 0.8f * (i % 64) / 64.0f, 0.1f + 0.8f * (i / 64) / 64.0f, 0.5f, 0});
  for (int k = 0; k < triangles; ++k) {
    KitPolygon p{};
    int a = (k * 3) % (vertices - 2);
    p.index[0] = a, p.index[1] = a + 1, p.index[2] = a + 2;
    p.texture = -1, p.flags = 2;
    m.polygons.push_back(p);
  }
  return m;
}

TEST_F(ModelRenderTest, LevelsBeyondTheBuffersDrawWhatFits) {
  // 2100 vertices: triangles touching vertex 2048 or later are left out;
  // 1200 shadow triangles are drawn as a run of 1000 and one of the rest.
  ModelObject* m = Load("large.mdl", Large(2100, 1200));
  ASSERT_EQ(MODEL_LoadDetailLevel(m, "large.mdl", 3), 0);
  RestAnimation rest(1);
  rest.key.z = 0.0f;
  MODEL_SetAnimation(m, &rest.anim, 0, 0);
  MODEL_SetShadow(m, 1);
  EXPECT_EQ(MODEL_Draw(m), 0);
  int fitting = 0;
  for (int32_t i = 0; i < m->levels[0].polygonCount; ++i) fitting += MODEL_PolygonFits(&m->levels[0].polygons[i], MODEL_MAX_VERTICES);
  ASSERT_LT(fitting, 1200);
  int shadow = 0, drawn = 0, runs = 0;
  for (const FakeRastCall* d : Draws()) {
    int n = d->kind == FAKE_TRIANGLES ? d->count : 1;
    if (d->vertices[0].colour == 0x5F000000u) {
      shadow += n;
      ++runs;
      EXPECT_LE(n, MODEL_MAX_SHADOW_TRIANGLES);
    } else {
      drawn += n;
    }
  }
  EXPECT_EQ(drawn, fitting);
  EXPECT_EQ(shadow, fitting);
  EXPECT_GE(runs, 2);
}

}  // namespace

namespace {

TEST_F(FigureRenderTest, ANewAnimationOrDetailPosesTheFigureAgainAtTheSameFrame) {
  ModelObject* m = Figure();
  MODEL_Draw(m);
  int32_t pelvis = m->levels[0].groups[0].firstVertex + 2 * 7;
  ClipVertex rest = g_ClipVertices[pelvis];
  RestAnimation raised(SKEL_PART_COUNT);
  raised.key.z = 40.0f;
  MODEL_SetAnimation(m, &raised.anim, 0, 0);
  MODEL_Draw(m);
  EXPECT_NE(g_ClipVertices[pelvis].y, rest.y);
  MODEL_SetAnimation(m, &rest_.anim, 0, 0);
  MODEL_Draw(m);
  EXPECT_EQ(g_ClipVertices[pelvis].y, rest.y);
  // Bones spoiled behind the renderer's back are put right by a detail change.
  m->anim.bones[0].m[13] += 5.0f;
  MODEL_SetDetail(m, 0);
  MODEL_Draw(m);
  EXPECT_EQ(g_ClipVertices[pelvis].y, rest.y);
}

}  // namespace
