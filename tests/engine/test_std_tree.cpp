// Stadium trees and chains drawn: back-to-front order from the eye, the
// band around a node's plane, the face corner order, the ground flag of the
// groups, and the fixture stadium's faces all reaching the back-end.
#include <gtest/gtest.h>

#include <string>

#include "datakit/model_kit.h"
#include "engine/model_clip.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "engine/model_texture.h"
#include "tests/engine/model_fake_rast.h"
#include "tests/support/tempdir.h"

namespace {

class StadiumDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    fake_ = FakeRast_Install();
    ASSERT_EQ(ModelKit_WriteTexList("park.tex", {"seats", "grass", "wall"}), 1);
  }
  void TearDown() override {
    if (model_ != nullptr) MODEL_Destroy(model_);
    MODEL_SetRastCalls(nullptr);
  }
  void Load(const KitStadium& s) {
    ASSERT_EQ(ModelKit_WriteStd("park.std", s), 1);
    ASSERT_EQ(MODEL_Create("park.std", nullptr, 1, &model_), 0);
  }
  // Clip space is the view; the model stands unplaced (its space is the
  // world's), so the eye (x, y, z) is at stadium height z.
  void View(Vec3 eye) {
    ModelView v{};
    Mat4_Identity(&v.viewProjection);
    Mat4_Identity(&v.viewport);
    v.sx = 100.0f, v.sy = 100.0f;
    v.eye = eye;
    MODEL_BeginView(&v);
  }
  // The faces drawn, by the texture handle's list position.
  std::string Order() const {
    std::string out;
    for (const FakeRastCall& c : fake_->calls) {
      if (c.kind != FAKE_TRIANGLES && c.kind != FAKE_POLYGON) continue;
      for (int t = 0; t < model_->textureCount; ++t)
        if (TexList_Handle(model_->textures[t]) == c.value) out += char('0' + t);
    }
    return out;
  }

  TempDir dir_;
  FakeRast* fake_ = nullptr;
  ModelObject* model_ = nullptr;
};

TEST_F(StadiumDrawTest, FacesAreDrawnFarthestFirstFromTheEye) {
  KitStadium s;
  s.groups.push_back(ModelKit_LayeredTree("stand"));
  Load(s);
  struct Case {
    float height;
    const char* order;
  } cases[] = {
      {10.0f, "201"},     // above every plane: the back child first, the front last
      {-10.0f, "102"},    // below: the other way round
      {0.00005f, "12"},   // within the root's band: its face not at all, front first
      {0.5f, "201"},      // above the root, below the front child
  };
  for (const Case& c : cases) {
    FakeRast_Clear();
    View(Vec3{0.0f, 0.0f, c.height});
    EXPECT_EQ(MODEL_Draw(model_), 0);
    EXPECT_EQ(Order(), c.order) << c.height;
  }
}

TEST_F(StadiumDrawTest, TheLastFaceDrawnIsTheOneSeenInThePicture) {
  KitStadium s;
  s.groups.push_back(ModelKit_LayeredTree("stand"));
  Load(s);
  View(Vec3{0.0f, 0.0f, 10.0f});
  MODEL_Draw(model_);
  // Face 1 (the nearest to an eye above) covers the others at its centre.
  EXPECT_EQ(fake_->picture[40 * FAKE_WIDTH + 50], FakeRast_TextureColour(TexList_Handle(model_->textures[1])));
}

TEST_F(StadiumDrawTest, TheEyeIsTakenBackThroughTheStadiumsPlacement) {
  Vec3 eye{1.0f, 2.0f, 3.0f};
  Vec3 same = MODEL_StadiumEye(nullptr, &eye);
  EXPECT_EQ(same.x, 1.0f);
  EXPECT_EQ(same.z, 3.0f);
  // Model (x, y, z) placed at field (-2x, 2z, 2y) + (10, 0, 0): the eye comes
  // back to the model point that lands on it.
  Mat4 world{};
  world.m[0] = -2.0f;
  world.m[6] = 2.0f;
  world.m[9] = 2.0f;
  world.m[12] = 10.0f;
  world.m[15] = 1.0f;
  Vec3 p{0.5f, -1.5f, 4.0f};
  float w[4];
  Mat4_TransformPoint(&world, &p, w);
  Vec3 placed{w[0], w[1], w[2]};
  Vec3 back = MODEL_StadiumEye(&world, &placed);
  EXPECT_NEAR(back.x, p.x, 1e-5);
  EXPECT_NEAR(back.y, p.y, 1e-5);
  EXPECT_NEAR(back.z, p.z, 1e-5);
}

TEST_F(StadiumDrawTest, ATreeFaceIsOneTriangleWithItsCornersReversed) {
  KitStadium s;
  s.groups.push_back(ModelKit_LayeredTree("stand"));
  Load(s);
  View(Vec3{0.0f, 0.0f, 10.0f});
  MODEL_Draw(model_);
  // A single tree object sets no ground flag and no culling.
  const FakeRastCall& first = fake_->calls[0];
  ASSERT_EQ(first.kind, FAKE_TRIANGLES);
  ASSERT_EQ(first.count, 1);
  const ModelDetailLevel& l = model_->levels[0];
  const TreeFace& f = l.faces[2];
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(first.vertices[k].x, 100.0f * l.vertices[f.index[2 - k]][0]);
    EXPECT_EQ(first.vertices[k].u, f.uv[2 - k][0]);
    EXPECT_EQ(first.vertices[k].colour, 0xFFF0F0F0u);
  }
}

TEST_F(StadiumDrawTest, AFaceCrossingTheViewIsClippedAndOneBeyondItSkipped) {
  KitStadium s;
  KitStdGroup g = ModelKit_LayeredTree("stand");
  for (int k = 3; k < 6; ++k) g.vertices[k][0] -= 0.5f;  // face 1 crosses the left edge
  for (int k = 6; k < 9; ++k) g.vertices[k][0] += 2.0f;  // face 2 lies right of the view
  s.groups.push_back(g);
  Load(s);
  View(Vec3{0.0f, 0.0f, 10.0f});
  MODEL_Draw(model_);
  EXPECT_EQ(Order(), "01");
  EXPECT_EQ(fake_->calls.back().kind, FAKE_POLYGON);
}

TEST_F(StadiumDrawTest, GroundGroupsAreToldToTheBackEnd) {
  KitStadium s;
  KitStdGroup grass = ModelKit_LayeredTree("grass"), wall = ModelKit_LayeredTree("wall");
  s.groups = {grass, wall, ModelKit_LayeredTree("gravel")};
  Load(s);
  View(Vec3{0.0f, 0.0f, 10.0f});
  MODEL_Draw(model_);
  std::vector<int32_t> flags;
  for (const FakeRastCall& c : fake_->calls)
    if (c.kind == FAKE_GROUND) flags.push_back(c.value);
  EXPECT_EQ(flags, (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(FakeRast_Count(FAKE_CULL_CCW) + FakeRast_Count(FAKE_CULL_CW), 0);
}

TEST_F(StadiumDrawTest, TheFixtureStadiumIsDrawnFromBehindHomePlate) {
  KitStadium kit = ModelKit_Stadium();
  Load(kit);
  // Standing at the origin turned 45 degrees about the vertical, model z up.
  const float k = 0.7071068f;
  Mat4 world{};
  world.m[0] = -k, world.m[2] = k;  // model x
  world.m[4] = k, world.m[6] = k;   // model y toward centre field
  world.m[9] = 1.0f;                // model z up
  world.m[15] = 1.0f;
  for (ModelObject* g = model_; g != nullptr; g = g->next) g->world = &world;
  ModelView v = FakeRast_LookAt(Vec3{-60.0f, 60.0f, -60.0f}, Vec3{150.0f, 0.0f, 150.0f}, 60.0f);
  MODEL_BeginView(&v);
  MODEL_Draw(model_);
  int faces = 0;
  for (const FakeRastCall& c : fake_->calls) faces += c.kind == FAKE_TRIANGLES ? c.count : c.kind == FAKE_POLYGON;
  EXPECT_GT(faces, 1000);
  EXPECT_LE(faces, MODEL_KIT_STADIUM_POLYGONS + 500);
  EXPECT_GT(FakeRast_Covered(0, 0, FAKE_WIDTH, FAKE_HEIGHT), FAKE_WIDTH * FAKE_HEIGHT / 4);
}

}  // namespace
