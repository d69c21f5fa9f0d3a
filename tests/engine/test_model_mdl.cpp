// Model files: the layouts, the corner reversal, the colours and normals,
// the texture order, the box, the ball flag, detail levels, the kit's
// fixtures read back, and damaged files refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "datakit/model_kit.h"
#include "engine/model_mdl.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "engine/model_texture.h"
#include "platform/fs.h"
#include "tests/support/tempdir.h"

namespace {

// Builds small models with the kit, writes them to a temporary directory, loads them through
// MODEL_Create and checks the loaded object's fields directly. Strip numbers its colours and
// texture coordinates by file record and corner, so a test can tell where the loader moved each
// one. Load leaves the object in model_, which the fixture destroys after the test. The model
// options are global, so a test sets them before loading and the fixture resets them on both
// sides. The later tests patch the file's bytes at fixed offsets, or break its texture indices,
// and expect the load to fail with nothing left behind.
class ModelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    MODEL_SetDefaultOptions();
  }
  void TearDown() override {
    if (model_ != nullptr) MODEL_Destroy(model_);
    MODEL_SetDefaultOptions();
  }
  // Overwrites model_ without destroying what it held, so a test that loads twice must destroy the
  // first object itself. The write is checked with EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  CAPI_RESULT Load(const char* name, const KitModel& kit, int textures = 0) {
    EXPECT_EQ(ModelKit_WriteMdl(name, kit), 1);
    return MODEL_Create(name, nullptr, textures, &model_);
  }
  // The reference points into model_, so it is valid only after a successful load and until the
  // object is destroyed; hence the ASSERT on Load in the tests.
  const ModelDetailLevel& Level(int i = 0) const { return model_->levels[i]; }

  TempDir dir_;
  // Owned by the fixture. A test that destroys it early must set it back to null, or TearDown
  // would destroy it a second time.
  ModelObject* model_ = nullptr;
};

// Five triangles over vertices 0..5 with the given texture indices.
KitModel Strip(const std::vector<int32_t>& textures, KitMdlLayout layout = KIT_MDL_PLAIN) {
  KitModel m;
  m.layout = layout;
  for (int i = 0; i < 6; ++i) m.vertices.push_back(KitVertex{float(i), float(i % 2), 1.0f, 0});
  for (size_t k = 0; k < textures.size(); ++k) {
    KitPolygon p{};
    // The modulo wraps the third corner only: triangle 4 is 4, 5, 0. A sixth entry in the table
    // would ask for vertex 6 as its second corner, which the strip does not have.
    p.index[0] = int32_t(k), p.index[1] = int32_t(k + 1), p.index[2] = int32_t(k + 2) % 6;
    for (int c = 0; c < 3; ++c) {
      // The low byte holds the record in its high digit and the file corner in its low one: record
      // 3, corner 2 gives 0x32.
      p.colour[c] = 0xFF000000u | uint32_t(k * 16 + c);
      p.uv[c][0] = float(c);
      p.uv[c][1] = float(10 * k + c);
    }
    p.texture = textures[k];
    p.flags = textures[k] < 0 ? 2 : 0;
    m.polygons.push_back(p);
  }
  // Layouts other than the plain one get a single root group, parent -1 and no children, for the
  // vertices to refer to.
  if (layout != KIT_MDL_PLAIN) {
    for (KitVertex& v : m.vertices) v.group = 0;
    m.groups.push_back(KitGroup{-1, {-1, -1, -1}, {}});
  }
  return m;
}

TEST_F(ModelFileTest, PolygonsAreStoredByTextureThenUntextured) {
  KitModel kit = Strip({1, 0, -1, 0, 1});
  // The order wanted below runs across both batches: texture 0 takes record 1 from the first batch
  // and record 3 from the second. Within one texture the file order is kept.
  kit.batches = {3, 2};
  ASSERT_EQ(ModelKit_WriteTexList("strip.tex", {"a", "b"}), 1);
  ASSERT_EQ(Load("strip.mdl", kit, 1), 0);
  ASSERT_EQ(model_->textureCount, 2);
  const int32_t want[5][2] = {{0, 1}, {0, 3}, {1, 0}, {1, 4}, {-1, 2}};  // texture, file record
  for (int i = 0; i < 5; ++i) {
    const ModelPolygon& p = Level().polygons[i];
    EXPECT_EQ(p.texture, want[i][0]) << i;
    // The record is told by its colours; the template moved with it.
    EXPECT_EQ(p.tmpl, &Level().templates[i]);
    // Memory corner 2 is file corner 0, whose low byte is 16 times the record, so record 3 must
    // show 48.
    EXPECT_EQ(p.tmpl->corner[2].colour & 0xFFu, uint32_t(want[i][1] * 16)) << i;
  }
}

TEST_F(ModelFileTest, CornersAreReversedAndKeepTheirColoursAndUV) {
  // Set before Load, since the colours are checked straight after loading with no draw in between.
  g_ModelOptions.modelShading = 2;
  ASSERT_EQ(Load("strip.mdl", Strip({-1})), 0);
  const ModelPolygon& p = Level().polygons[0];
  EXPECT_EQ(p.index[0], 2);
  EXPECT_EQ(p.index[1], 1);
  EXPECT_EQ(p.index[2], 0);
  // Memory corner k holds file corner 2 - k. For record 0 the colour's low byte and u both equal
  // the file corner, so k = 0 must show 2 in each.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.tmpl->corner[k].colour, 0xFF000000u | uint32_t(2 - k));
    EXPECT_EQ(p.tmpl->corner[k].u, float(2 - k));
    EXPECT_EQ(p.tmpl->corner[k].specular, 0u);
  }
  EXPECT_EQ(p.cornerCount, 3);
}

// No texture list is loaded here, yet index 0 is accepted and kept, which is what tells the two
// polygons apart. The strip's own colours stay below 0xFF000013, so the grey can only come from
// the loader.
TEST_F(ModelFileTest, FlatShadingGreysTexturedPolygonsOnly) {
  g_ModelOptions.modelShading = 0;
  ASSERT_EQ(Load("strip.mdl", Strip({0, -1})), 0);
  for (const ModelPolygon* p = Level().polygons; p < Level().polygons + 2; ++p) {
    for (int k = 0; k < 3; ++k) {
      if (p->texture >= 0)
        EXPECT_EQ(p->tmpl->corner[k].colour, 0xFFE0E0E0u);
      else
        EXPECT_NE(p->tmpl->corner[k].colour, 0xFFE0E0E0u);
    }
  }
}

TEST_F(ModelFileTest, PlainModelsGetSphereNormalsAndNoGroups) {
  ASSERT_EQ(Load("cube.mdl", ModelKit_Cube(2.0f, 0)), 0);
  EXPECT_EQ(Level().groups, nullptr);
  EXPECT_EQ(Level().groupCount, 0);
  const ModelPolygon& p = Level().polygons[0];
  for (int k = 0; k < 3; ++k) {
    const float* v = Level().vertices[p.index[k]];
    // The normal is the vertex position scaled to unit length: a corner at 2, 2, 2 has length
    // 3.464, giving 0.577 on each axis.
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(p.normal[k][a], v[a] / (2.0f * std::sqrt(3.0f)), 1e-6);
  }
}

TEST_F(ModelFileTest, NormalLayoutsKeepTheFileNormals) {
  KitModel kit = Strip({-1}, KIT_MDL_AMDL);
  kit.polygons[0].normal[0][0] = 3.0f;  // file corner 0: memory corner 2, not normalised
  ASSERT_EQ(Load("strip.mdl", kit), 0);
  EXPECT_EQ(Level().polygons[0].normal[2][0], 3.0f);
  EXPECT_EQ(Level().groupCount, 1);
}

TEST_F(ModelFileTest, TheBoxSpansTheVerticesAndFiguresGetTheFixedBox) {
  KitModel kit = Strip({-1});
  kit.vertices[0].x = -3.0f;
  kit.vertices[5].x = 5.0f;
  ASSERT_EQ(Load("strip.mdl", kit), 0);
  // Bit 0 of the box corner's number picks the high x. The only triangle uses vertices 0, 1 and 2,
  // so reaching 5 shows that the box covers vertices no polygon uses.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(model_->box[i][0], (i & 1) ? 5.0f : -3.0f) << i;
  MODEL_Destroy(model_);
  model_ = nullptr;
  ASSERT_EQ(Load("figure.mdl", ModelKit_Figure()), 0);
  EXPECT_EQ(model_->box[0][0], -100.0f);
  EXPECT_EQ(model_->box[7][1], 100.0f);
  EXPECT_EQ(model_->box[0][2], -5.0f);
  EXPECT_EQ(model_->box[7][2], 90.0f);
}

// The name is compared by case but the extension is not: ball.MDL loads, without the flag.
TEST_F(ModelFileTest, OnlyTheExactBallNameGetsTheBallFlag) {
  struct Case {
    const char* name;
    int ball;
  } cases[] = {{"ball.mdl", 1}, {"BALL.MDL", 0}, {"ball.MDL", 0}};
  for (const Case& c : cases) {
    ASSERT_EQ(Load(c.name, ModelKit_Cube(1.0f, 0)), 0) << c.name;
    EXPECT_EQ(model_->ball, c.ball) << c.name;
    MODEL_Destroy(model_);
    model_ = nullptr;
  }
  ASSERT_EQ(Load("ball.mdl", ModelKit_Cube(1.0f, 0)), 0);
  ASSERT_EQ(ModelKit_WriteMdl("other.mdl", ModelKit_Cube(1.0f, 0)), 1);
  // Loading a differently named file into level 1 clears the flag, although level 0 still holds
  // the ball and stays current.
  ASSERT_EQ(MODEL_LoadDetailLevel(model_, "other.mdl", 1), 0);
  EXPECT_EQ(model_->ball, 0);
}

TEST_F(ModelFileTest, UnloadedLevelsAreRefusedAndLoadedOnesBecomeCurrent) {
  ASSERT_EQ(Load("figure.mdl", ModelKit_Figure()), 0);
  // Level 2 is in range but empty, while 4 and -1 lie outside the levels 0 to 3. A refusal must
  // leave the current level as it was.
  EXPECT_EQ(MODEL_SetDetail(model_, 2), 1);
  EXPECT_EQ(MODEL_SetDetail(model_, 4), 1);
  EXPECT_EQ(MODEL_SetDetail(model_, -1), 1);
  EXPECT_EQ(model_->currentLevel, 0);
  ASSERT_EQ(MODEL_LoadDetailLevel(model_, "figure.mdl", 2), 0);
  // Plants a valid-looking slot so that the -1 below can only come from the detail change, which
  // has to drop the cached pose.
  model_->anim.cachedSlot = 0;
  EXPECT_EQ(MODEL_SetDetail(model_, 2), 0);
  EXPECT_EQ(model_->currentLevel, 2);
  EXPECT_EQ(model_->anim.cachedSlot, -1);
  EXPECT_EQ(MODEL_LoadDetailLevel(model_, "missing.mdl", 3), CAPI_RESULT_GENERAL);
  EXPECT_FALSE(MODEL_LevelLoaded(model_, 3));
}

TEST_F(ModelFileTest, TheFixtureFigureReadsBackWithItsHierarchy) {
  KitModel kit = ModelKit_Figure();
  ASSERT_EQ(Load("figure.mdl", kit), 0);
  EXPECT_EQ(Level().polygonCount, MODEL_KIT_FIGURE_TRIANGLES);
  EXPECT_EQ(Level().vertexCount, int32_t(kit.vertices.size()));
  ASSERT_EQ(Level().groupCount, int32_t(kit.groups.size()));
  ASSERT_EQ(Level().materialCount, 3);
  EXPECT_STREQ(Level().materials[2].name, "skin");
  // The groups' vertex counts must add up to the level's total; a vertex missing from the groups
  // would leave the sum short.
  int32_t covered = 0;
  for (int32_t g = 0; g < Level().groupCount; ++g) {
    EXPECT_EQ(Level().groups[g].parent, kit.groups[g].parent);
    EXPECT_EQ(Level().groups[g].values[11], kit.groups[g].values[11]);
    covered += Level().groups[g].vertexCount;
  }
  EXPECT_EQ(covered, Level().vertexCount);
  // Ordered by material: no material index goes down along the list.
  for (int32_t i = 1; i < Level().polygonCount; ++i)
    EXPECT_LE(Level().polygons[i - 1].texture, Level().polygons[i].texture);
  EXPECT_EQ(model_->anim.skeleton.partCount, Level().groupCount);
}

TEST_F(ModelFileTest, TexturesAreSharedByFileAndNameAndReleasedWithTheModel) {
  // The live count is global, so the test compares against its value at the start rather than
  // against zero.
  int before = TexList_StandInLiveCount();
  ASSERT_EQ(ModelKit_WriteTexList("cube.tex", {"skin", "cap"}), 1);
  ASSERT_EQ(Load("cube.mdl", ModelKit_Cube(1.0f, 2), 1), 0);
  ModelObject* second = nullptr;
  ASSERT_EQ(MODEL_Create("cube.mdl", nullptr, 1, &second), 0);
  EXPECT_EQ(TexList_StandInLiveCount(), before + 2);
  EXPECT_EQ(TexList_Handle(second->textures[1]), TexList_Handle(model_->textures[1]));
  // The first model still uses both textures, so the count may fall only when the last user goes.
  MODEL_Destroy(second);
  EXPECT_EQ(TexList_StandInLiveCount(), before + 2);
  MODEL_Destroy(model_);
  model_ = nullptr;
  EXPECT_EQ(TexList_StandInLiveCount(), before);
}

TEST_F(ModelFileTest, OtherExtensionsAndMissingFilesAreRefused) {
  ModelObject* out = nullptr;
  EXPECT_EQ(MODEL_Create("cube.obj", nullptr, 0, &out), 1);
  EXPECT_EQ(MODEL_Create("missing.mdl", nullptr, 0, &out), CAPI_RESULT_GENERAL);
  ASSERT_EQ(ModelKit_WriteMdl("cube.mdl", ModelKit_Cube(1.0f, 1)), 1);
  EXPECT_EQ(MODEL_Create("cube.mdl", nullptr, 1, &out), CAPI_RESULT_GENERAL);  // no cube.tex
  EXPECT_EQ(out, nullptr);
}

// ---- Damaged files ----

void PutI32At(std::vector<uint8_t>* b, size_t at, int32_t v) { std::memcpy(b->data() + at, &v, 4); }

// Each change is applied to a fresh copy of the bytes, so the cases do not add up. The lambdas
// must capture nothing, or they would not convert to this plain function pointer.
struct Damage {
  const char* what;
  void (*apply)(std::vector<uint8_t>* bytes);
};

// Offsets in the "AMDL" strip: header 16, 6 vertices of 16, batch header at
// 112, polygon records of 92 from 124.
const Damage kDamage[] = {
    {"vertex index beyond the level", [](std::vector<uint8_t>* b) { PutI32At(b, 124, 6); }},
    {"negative vertex index", [](std::vector<uint8_t>* b) { PutI32At(b, 128, -1); }},
    {"vertex group beyond the groups", [](std::vector<uint8_t>* b) { PutI32At(b, 16 + 12, 1); }},
    {"vertex count beyond the file", [](std::vector<uint8_t>* b) { PutI32At(b, 8, 1 << 28); }},
    {"negative polygon count", [](std::vector<uint8_t>* b) { PutI32At(b, 12, -2); }},
    {"polygon count beyond the file", [](std::vector<uint8_t>* b) { PutI32At(b, 12, 1000); }},
    {"group count beyond the file", [](std::vector<uint8_t>* b) { PutI32At(b, 4, 100); }},
    {"batch beyond the polygon count", [](std::vector<uint8_t>* b) { PutI32At(b, 112, 3); }},
    {"texture index below -1", [](std::vector<uint8_t>* b) { PutI32At(b, 124 + 84, -5); PutI32At(b, 124 + 88, 0); }},
    {"parent beyond the groups", [](std::vector<uint8_t>* b) { (*b)[b->size() - 52] = 4; }},
    {"child beyond the groups", [](std::vector<uint8_t>* b) { (*b)[b->size() - 50] = 9; }},
    {"short by one byte", [](std::vector<uint8_t>* b) { b->pop_back(); }},
    {"only a magic", [](std::vector<uint8_t>* b) { b->resize(4); }},
};

TEST_F(ModelFileTest, DamagedFilesAreRefusedWholeAndLeaveNothing) {
  // The damage table is tied to this strip: with six vertices index 6 is the first bad one, with
  // two polygons a batch of 3 is too large, and with one group a vertex in group 1 has none.
  // Change the strip and the offsets and values must follow.
  KitModel kit = Strip({-1, -1}, KIT_MDL_AMDL);
  ASSERT_EQ(Load("good.mdl", kit), 0);  // the undamaged file reads
  MODEL_Destroy(model_);
  model_ = nullptr;
  for (const Damage& d : kDamage) {
    std::vector<uint8_t> bytes = ModelKit_MdlBytes(kit);
    d.apply(&bytes);
    ASSERT_EQ(File_WriteWhole("bad.mdl", bytes.data(), bytes.size()), 1);
    ModelObject* out = nullptr;
    EXPECT_EQ(MODEL_Create("bad.mdl", nullptr, 0, &out), CAPI_RESULT_GENERAL) << d.what;
    EXPECT_EQ(out, nullptr) << d.what;
  }
}

TEST_F(ModelFileTest, ADamagedFurtherLevelLeavesThatLevelEmpty) {
  ASSERT_EQ(Load("good.mdl", Strip({-1})), 0);
  std::vector<uint8_t> bytes = ModelKit_MdlBytes(Strip({-1}));
  // The plain header is 12 bytes, 4 fewer than in the table above. Six vertices of 16 and a batch
  // header of 12 put the first polygon's first index at byte 120, and 99 is far beyond the six
  // vertices.
  PutI32At(&bytes, 12 + 6 * 16 + 12, 99);
  ASSERT_EQ(File_WriteWhole("bad.mdl", bytes.data(), bytes.size()), 1);
  EXPECT_EQ(MODEL_LoadDetailLevel(model_, "bad.mdl", 1), CAPI_RESULT_GENERAL);
  EXPECT_FALSE(MODEL_LevelLoaded(model_, 1));
  EXPECT_TRUE(MODEL_LevelLoaded(model_, 0));
}

// With one name in the list only index 0 is valid, so the second polygon fails the whole load. The
// unchanged live count shows that the failed load keeps no hold on the listed texture.
TEST_F(ModelFileTest, TextureIndicesBeyondTheListAreRefused) {
  ASSERT_EQ(ModelKit_WriteTexList("strip.tex", {"a"}), 1);
  ASSERT_EQ(ModelKit_WriteMdl("strip.mdl", Strip({0, 1})), 1);
  int before = TexList_StandInLiveCount();
  ModelObject* out = nullptr;
  EXPECT_EQ(MODEL_Create("strip.mdl", nullptr, 1, &out), CAPI_RESULT_GENERAL);
  EXPECT_EQ(TexList_StandInLiveCount(), before);
}

}  // namespace
