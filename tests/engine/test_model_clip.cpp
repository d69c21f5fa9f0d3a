// Clipping by plane: a corner beyond two edges is cut by the bottom plane
// first, then the left; the cut vertex's outcode covers the planes still to
// come; slivers are dropped; and a re-posed figure is transformed again.
#include <gtest/gtest.h>

#include "engine/model_clip.h"
#include "engine/model_object.h"
#include "engine/model_pipeline.h"
#include "tests/engine/model_fake_rast.h"

namespace {

ClipVertex At(float x, float y, float w = 1.0f) {
  ClipVertex v{};
  v.x = x, v.y = y, v.z = 0.5f, v.w = w;
  v.outcode = MODEL_Outcode(x, y, w, OUT_BOTTOM | OUT_LEFT | OUT_RIGHT | OUT_TOP);
  return v;
}

TEST(ModelClipEdge, CutsWhereThePlaneLiesAndCodesThePlanesStillToCome) {
  struct Case {
    int plane;
    ClipVertex in, out;
    float x, y;
    int32_t code;
  } cases[] = {
      {OUT_BOTTOM, At(-0.5f, 0.5f), At(-0.5f, -0.5f), -0.5f, 0.0f, OUT_LEFT},
      {OUT_LEFT, At(0.5f, 0.5f), At(-0.5f, 0.5f), 0.0f, 0.5f, 0},
      {OUT_RIGHT, At(0.5f, 1.5f), At(1.5f, 1.5f), 1.0f, 1.5f, OUT_TOP},  // the top plane is still to come
      {OUT_LEFT, At(0.5f, -0.5f), At(-0.5f, -0.5f), 0.0f, -0.5f, 0},   // the bottom one is done
      {OUT_TOP, At(0.5f, 0.5f), At(0.5f, 1.5f), 0.5f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    ClipVertex v;
    MODEL_ClipEdge(c.plane, &c.in, &c.out, &v);
    EXPECT_FLOAT_EQ(v.x, c.x) << c.plane;
    EXPECT_FLOAT_EQ(v.y, c.y) << c.plane;
    EXPECT_EQ(v.outcode, c.code) << c.plane;
  }
}

class ModelClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_ = FakeRast_Install();
    ModelView v{};
    Mat4_Identity(&v.viewProjection);
    Mat4_Identity(&v.viewport);
    v.sx = 100.0f, v.sy = 100.0f;
    MODEL_BeginView(&v);
    MODEL_Clear(&model_);
    polygon_ = ModelPolygon{};
    polygon_.index[0] = 0, polygon_.index[1] = 1, polygon_.index[2] = 2;
    polygon_.tmpl = &tmpl_;
    polygon_.texture = -1;
    tmpl_ = PolygonTemplate{};
    tmpl_.corner[0].colour = 0xFF336699u;
  }
  void TearDown() override { MODEL_SetRastCalls(nullptr); }
  void Corners(ClipVertex a, ClipVertex b, ClipVertex c) {
    g_ClipVertices[0] = a, g_ClipVertices[1] = b, g_ClipVertices[2] = c;
  }
  FakeRast* fake_ = nullptr;
  ModelObject model_;
  ModelPolygon polygon_;
  PolygonTemplate tmpl_;
};

TEST_F(ModelClipTest, ACornerBeyondTwoEdgesIsCutByTheBottomThenTheLeft) {
  Corners(At(-0.5f, -0.5f), At(0.8f, 0.2f), At(0.2f, 0.8f));
  EXPECT_EQ(MODEL_ClipPolygon(&model_, &polygon_), 0);
  ASSERT_EQ(fake_->calls.size(), 1u);
  const FakeRastCall& c = fake_->calls[0];
  ASSERT_EQ(c.kind, FAKE_POLYGON);
  // The corner's two cut edges give four cut points, the kept corners two:
  // the bottom plane makes a quadrilateral, the left one cuts it again.
  EXPECT_EQ(c.count, 5);
  for (const TLVertex& v : c.vertices) {
    EXPECT_GE(v.x, -1e-3f);
    EXPECT_GE(v.y, -1e-3f);
    EXPECT_EQ(v.colour, 0xFF336699u);
  }
}

TEST_F(ModelClipTest, APolygonCutToASliverDrawsNothing) {
  // Two corners beyond the left edge and one just inside it.
  Corners(At(-0.5f, 0.2f), At(0.0000001f, 0.5f), At(-0.5f, 0.8f));
  EXPECT_EQ(MODEL_ClipPolygon(&model_, &polygon_), 0);
  EXPECT_TRUE(fake_->calls.empty());
}

TEST_F(ModelClipTest, AShadowPolygonIsCutInTheShadowColourAndLifted) {
  g_ShadowVertices[0] = At(-0.2f, 0.5f), g_ShadowVertices[1] = At(0.6f, 0.2f), g_ShadowVertices[2] = At(0.6f, 0.8f);
  EXPECT_EQ(MODEL_ClipShadowPolygon(&model_, &polygon_), 0);
  ASSERT_EQ(fake_->calls.size(), 1u);
  EXPECT_EQ(fake_->calls[0].value, TRAM_NONE);
  EXPECT_EQ(fake_->calls[0].vertices[0].colour, 0x5F000000u);
  EXPECT_FLOAT_EQ(fake_->calls[0].vertices[1].z, 0.5f - 0.00005f);
}

}  // namespace
