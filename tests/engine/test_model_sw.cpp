// Models drawn by the software back-end into its memory buffer: what a
// model covers on screen is its projected box, and the stadium's trees fill
// the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "datakit/model_kit.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "tests/engine/model_fake_rast.h"
#include "tests/engine/model_sw_target.h"
#include "tests/support/tempdir.h"

namespace {

// The fixture holds the model under test, so one that a failed ASSERT leaves behind is still
// destroyed, and before the back-end stops.
class ModelSwTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    ASSERT_EQ(ModelSw_Start(), 0);
  }
  void TearDown() override {
    if (model_ != nullptr) MODEL_Destroy(model_);
    ModelSw_Stop();
  }
  TempDir dir_;
  ModelObject* model_ = nullptr;
};

TEST_F(ModelSwTest, ACubeCoversItsProjectedBoxAndNothingElse) {
  struct Case {
    Vec3 eye;
    float half;
  } cases[] = {{{3.0f, 4.0f, -12.0f}, 2.0f}, {{-6.0f, -2.0f, 8.0f}, 1.5f}};
  for (const Case& c : cases) {
    // Pixels left from the previous case would be counted in the whole-picture total below.
    ModelSw_Clear();
    ASSERT_EQ(ModelKit_WriteMdl("cube.mdl", ModelKit_Cube(c.half, 0)), 1);
    ASSERT_EQ(MODEL_Create("cube.mdl", nullptr, 0, &model_), 0);
    ModelView v = FakeRast_LookAt(c.eye, Vec3{0, 0, 0}, 45.0f);
    MODEL_BeginView(&v);
    EXPECT_EQ(MODEL_Draw(model_), 0);
      int x0, y0, x1, y1;
    FakeRast_ScreenBox(model_, &x0, &y0, &x1, &y1);
    int inside = ModelSw_Covered(x0, y0, x1, y1);
    // The two counts are equal only if no pixel outside the box was drawn.
    EXPECT_EQ(inside, ModelSw_Covered(0, 0, 640, 480));
    // A cube seen at an angle leaves the corners of its box empty, so the bound is half the area.
    EXPECT_GT(inside, (x1 - x0) * (y1 - y0) / 2);
    EXPECT_EQ(ModelSw_Covered((x0 + x1) / 2, (y0 + y1) / 2, (x0 + x1) / 2 + 1, (y0 + y1) / 2 + 1), 1);
    MODEL_Destroy(model_);
    // TearDown destroys a model that is not null, so a pointer left set here would be destroyed
    // twice.
    model_ = nullptr;
  }
}

TEST_F(ModelSwTest, TheFixtureStadiumFillsMostOfThePicture) {
  ASSERT_EQ(ModelKit_WriteStd("park.std", ModelKit_Stadium()), 1);
  ASSERT_EQ(ModelKit_WriteTexList("park.tex", {}), 1);
  ASSERT_EQ(MODEL_Create("park.std", nullptr, 1, &model_), 0);
  ModelView v = FakeRast_LookAt(Vec3{-60.0f, 60.0f, -60.0f}, Vec3{150.0f, 0.0f, 150.0f}, 60.0f);
  MODEL_BeginView(&v);
  MODEL_Draw(model_);
  // The bound is 76800 of the picture's 307200 pixels.
  EXPECT_GT(ModelSw_Covered(0, 0, 640, 480), 640 * 480 / 4);
}

}  // namespace
