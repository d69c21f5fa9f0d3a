// The kit's field art read back through the engine's readers: every figure
// at every level on the skeleton's groups within its budget, its materials
// the uniform sets' names; the ball, the markers and the skies with their
// texture lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "datakit/field_art_kit.h"
#include "datakit/figure_kit.h"
#include "datakit/skeleton_kit.h"
#include "datakit/uniform_kit.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "engine/model_scene.h"
#include "engine/texture.h"
#include "engine/texture_set.h"
#include "tests/support/tempdir.h"

namespace {

class FieldArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    MODEL_SetDefaultOptions();
  }
  void TearDown() override {
    if (model_ != nullptr) MODEL_Destroy(model_);
  }
  // Writes the model (and its texture list when given) and reads it back.
  const ModelDetailLevel* Load(const char* name, const KitModel& kit, const std::vector<TexEntry>* tex = nullptr) {
    if (model_ != nullptr) MODEL_Destroy(model_);
    model_ = nullptr;
    EXPECT_EQ(ModelKit_WriteMdl(name, kit), 1);
    if (tex != nullptr) {
      std::string list = name;
      list.replace(list.size() - 3, 3, "tex");
      EXPECT_EQ(Tex_Write(*tex, list.c_str()), 1);
    }
    EXPECT_EQ(MODEL_Create(name, nullptr, tex != nullptr ? 1 : 0, &model_), 0) << name;
    return model_ != nullptr ? &model_->levels[0] : nullptr;
  }

  TempDir dir_;
  ModelObject* model_ = nullptr;
};

bool IsUmpire(int kind) { return kind == FIGURE_PLATE_UMPIRE || kind == FIGURE_BASE_UMPIRE; }

TEST_F(FieldArtTest, EveryFigureLevelReadsBackOnTheSkeletonsGroupsWithinItsBudget) {
  AnimSkeleton sk;
  Skeleton_FillAnimSkeleton(&sk);
  for (int kind = 0; kind < FIGURE_KIND_COUNT; ++kind) {
    const std::vector<std::string> names =
        IsUmpire(kind) ? FigureKit_UmpireTextureNames() : FigureKit_TeamTextureNames();
    int previous = 1 << 30;
    for (int level = 0; level < FIGURE_LEVELS; ++level) {
      const char* file = FigureKit_FileName(static_cast<FigureKind>(kind), level);
      SCOPED_TRACE(file);
      KitModel kit = FigureKit_Build(static_cast<FigureKind>(kind), level);
      const ModelDetailLevel* l = Load(file, kit);
      ASSERT_NE(l, nullptr);
      // One group indexing for every level: the skeleton's parts in order.
      ASSERT_EQ(l->groupCount, static_cast<int>(SKEL_PART_COUNT));
      for (int p = 0; p < SKEL_PART_COUNT; ++p) {
        EXPECT_EQ(l->groups[p].parent, sk.parent[p]) << p;
        EXPECT_FLOAT_EQ(l->groups[p].values[11], sk.pivot[p].z) << p;
      }
      const int triangles = l->polygonCount;
      if (level == 0) {
        EXPECT_GT(l->groupCount, 24);
        EXPECT_LE(triangles, FIGURE_LEVEL0_MAX_TRIANGLES);
        EXPECT_GE(triangles, 400) << "a figure of a few boxes";
      }
      if (level == 3) {
        EXPECT_LE(triangles, FIGURE_LEVEL3_MAX_TRIANGLES);
      }
      EXPECT_LE(triangles, previous) << "a coarser level has more triangles";
      previous = triangles;
      // Every material is a picture the uniform sets' lists hold.
      for (int32_t i = 0; i < l->materialCount; ++i)
        EXPECT_NE(std::find_if(names.begin(), names.end(),
                               [&](const std::string& n) { return FigureKit_PictureName(n) == l->materials[i].name; }),
                  names.end())
            << l->materials[i].name;
    }
  }
}

TEST_F(FieldArtTest, FiguresWearWhatTheirRoleWears) {
  const struct {
    FigureKind kind;
    const char* worn;
    bool has;
  } cases[] = {
      {FIGURE_FIELDER, "glove", true},         {FIGURE_FIELDER, "cap_f", true},     {FIGURE_FIELDER, "bat", false},
      {FIGURE_FIELDER, "jersy_f", true},       {FIGURE_FIELDER, "jersy_b", true},   {FIGURE_CATCHER, "c_mask", true},
      {FIGURE_CATCHER, "c_gear", true},        {FIGURE_CATCHER, "helm_b", true},    {FIGURE_BATTER, "bat", true},
      {FIGURE_BATTER, "helm_f", true},         {FIGURE_BATTER, "glove", false},     {FIGURE_PLATE_UMPIRE, "c_mask", true},
      {FIGURE_PLATE_UMPIRE, "ump_shirt", true}, {FIGURE_BASE_UMPIRE, "ump_cap", true}, {FIGURE_BASE_UMPIRE, "jersy_f", false},
  };
  for (const auto& c : cases) {
    KitModel kit = FigureKit_Build(c.kind, 0);
    auto it = std::find(kit.materials.begin(), kit.materials.end(), FigureKit_PictureName(c.worn));
    bool used = false;
    if (it != kit.materials.end()) {
      int32_t index = static_cast<int32_t>(it - kit.materials.begin());
      for (const KitPolygon& p : kit.polygons) used = used || p.texture == index;
    }
    EXPECT_EQ(used, c.has) << FigureKit_FileName(c.kind, 0) << " " << c.worn;
  }
}

// Dressed as the scene dresses them - the kit's own lists as texture sets,
// the set's entries named by its file name and the picture's - every
// polygon of every figure at every level shows its own material's picture
// of the set it wears: the players' of a club's home and road lists, the
// umpires' of theirs.
TEST_F(FieldArtTest, EveryFigureMaterialShowsItsOwnPictureOfTheSetItWears) {
  const struct {
    const char* set;
    std::vector<TexEntry> entries;
    std::vector<FigureKind> kinds;
  } sets[] = {
      {"h-Boston.tex", UniformKit_TeamSet(1, 0), {FIGURE_FIELDER, FIGURE_CATCHER, FIGURE_BATTER}},
      {"a-Boston.tex", UniformKit_TeamSet(1, 1), {FIGURE_FIELDER, FIGURE_CATCHER, FIGURE_BATTER}},
      {"umpire.tex", UniformKit_UmpireSet(), {FIGURE_PLATE_UMPIRE, FIGURE_BASE_UMPIRE}},
  };
  for (const auto& s : sets) {
    ASSERT_FALSE(s.entries.empty()) << s.set;
    std::vector<TextureSlot> slots(s.entries.size());
    std::vector<TextureSlot*> list;
    for (size_t i = 0; i < slots.size(); ++i) {
      std::snprintf(slots[i].name, sizeof slots[i].name, "%s%s", s.set, s.entries[i].name.c_str());
      list.push_back(&slots[i]);
    }
    TextureSet set{};
    std::snprintf(set.fileName, sizeof set.fileName, "%s", s.set);
    set.list = list.data();
    set.count = static_cast<int32_t>(list.size());
    for (FigureKind kind : s.kinds)
      for (int level = 0; level < FIGURE_LEVELS; ++level) {
        const char* file = FigureKit_FileName(kind, level);
        SCOPED_TRACE(std::string(s.set) + " " + file);
        const ModelDetailLevel* l = Load(file, FigureKit_Build(kind, level));
        ASSERT_NE(l, nullptr);
        std::vector<std::string> worn;
        for (int32_t p = 0; p < l->polygonCount; ++p) worn.push_back(l->materials[l->polygons[p].texture].name);
        ASSERT_EQ(Model_ApplyTextureSet(model_, &set), 0);
        for (int32_t p = 0; p < l->polygonCount; ++p) {
          const int32_t t = l->polygons[p].texture;
          ASSERT_GE(t, 0) << worn[p];
          ASSERT_LT(t, set.count);
          ASSERT_EQ(std::string(set.list[t]->name), s.set + worn[p]) << p;
        }
        model_->textures = nullptr;  // the slots are the test's, not the model's
        model_->textureCount = 0;
      }
  }
}

// Heights (feet) of a part's vertices in the head's frame: the head's own,
// or the cap's lifted by the cap's joint on the head.
void PartHeights(const KitModel& kit, int part, float* lo, float* hi) {
  const float onHead = part == SKEL_CAP ? Skeleton_GetPart(SKEL_CAP)->pivot[2] : 0.0f;
  *lo = 1e9f, *hi = -1e9f;
  for (const KitVertex& v : kit.vertices) {
    if (v.group != part) continue;
    *lo = std::min(*lo, (v.z + onHead) * SKELETON_FEET_PER_UNIT);
    *hi = std::max(*hi, (v.z + onHead) * SKELETON_FEET_PER_UNIT);
  }
}

// A cap or a helmet covers the top of the skull, and a cap's rim (the
// catcher's shell's too) lies above the middle of the head, so that the
// face shows under it; the batter's ear flap comes down over the ear.
TEST_F(FieldArtTest, CapsAndHelmetsSitOnTheSkull) {
  const struct {
    FigureKind kind;
    bool rimAboveMiddle;
  } cases[] = {{FIGURE_FIELDER, true}, {FIGURE_CATCHER, true}, {FIGURE_BASE_UMPIRE, true}, {FIGURE_BATTER, false}};
  for (const auto& c : cases)
    for (int level = 0; level < FIGURE_LEVELS - 1; ++level) {
      SCOPED_TRACE(std::string(FigureKit_FileName(c.kind, level)) + " " + std::to_string(level));
      const KitModel kit = FigureKit_Build(c.kind, level);
      float headLo, headHi, capLo, capHi;
      PartHeights(kit, SKEL_HEAD, &headLo, &headHi);
      PartHeights(kit, SKEL_CAP, &capLo, &capHi);
      ASSERT_LT(headLo, headHi);
      ASSERT_LT(capLo, capHi);
      EXPECT_GT(capHi, headHi);
      if (c.rimAboveMiddle) {
        EXPECT_GT(capLo, (headLo + headHi) / 2) << capLo << " on a head of " << headLo << " to " << headHi;
      }
    }
}

// The batter's ear flap stands clear of the head: a flap whose skin lies
// on the head's own (the head's side is 0.29 ft out) fights it for the
// depth buffer, and the face shows the helmet's colour in specks. Every
// corner of the flap (the helmet's corners out at the side, below the
// shell's rim) lies outside the head's ellipsoid by a margin.
TEST_F(FieldArtTest, TheBattersEarFlapStandsClearOfTheHead) {
  const float capX = 0.0f, capY = 0.02f, capZ = 0.30f;  // the cap's joint on the head's
  const float centre[3] = {0.0f, 0.03f, 0.36f}, radii[3] = {0.29f, 0.33f, 0.42f};
  for (int level = 0; level < FIGURE_LEVELS - 1; ++level) {
    SCOPED_TRACE(level);
    const KitModel kit = FigureKit_Build(FIGURE_BATTER, level);
    int flap = 0;
    for (const KitVertex& v : kit.vertices) {
      if (v.group != SKEL_CAP) continue;
      const float p[3] = {v.x * SKELETON_FEET_PER_UNIT + capX, v.y * SKELETON_FEET_PER_UNIT + capY,
                          v.z * SKELETON_FEET_PER_UNIT + capZ};
      if (std::fabs(p[0]) < 0.25f || p[2] < 0.25f || p[2] > 0.46f) continue;
      float e = 0;
      for (int k = 0; k < 3; ++k) e += (p[k] - centre[k]) * (p[k] - centre[k]) / (radii[k] * radii[k]);
      EXPECT_GE(std::sqrt(e), 1.05f) << "a flap corner at " << p[0] << ", " << p[1] << ", " << p[2];
      ++flap;
    }
    EXPECT_GT(flap, 2) << "no ear flap";
  }
}

// The shirt's pictures span the spine and the chest as one: the spine
// shows the lower part of the picture and the chest the upper, so the
// club's letter and the number appear once.
TEST_F(FieldArtTest, TheShirtsPictureRunsOnceOverTheTorso) {
  for (FigureKind kind : {FIGURE_FIELDER, FIGURE_CATCHER, FIGURE_BATTER})
    for (int level = 0; level < FIGURE_LEVELS - 1; ++level) {
      SCOPED_TRACE(std::string(FigureKit_FileName(kind, level)) + " " + std::to_string(level));
      const KitModel kit = FigureKit_Build(kind, level);
      for (const char* shirt : {"jersy_f", "jersy_b"}) {
        const auto it = std::find(kit.materials.begin(), kit.materials.end(), FigureKit_PictureName(shirt));
        ASSERT_NE(it, kit.materials.end()) << shirt;
        const int32_t material = static_cast<int32_t>(it - kit.materials.begin());
        float spineTop = 2.0f, chestBottom = -1.0f;  // v grows down the picture
        for (const KitPolygon& p : kit.polygons) {
          if (p.texture != material) continue;
          const int part = kit.vertices[p.index[0]].group;
          for (const auto& uv : p.uv) {
            if (part == SKEL_SPINE) spineTop = std::min(spineTop, uv[1]);
            if (part == SKEL_CHEST) chestBottom = std::max(chestBottom, uv[1]);
          }
        }
        EXPECT_LE(chestBottom, spineTop + 0.02f) << shirt;
        EXPECT_GT(spineTop, 0.3f) << shirt << ": the spine shows only the picture's lower part";
      }
    }
}

TEST_F(FieldArtTest, TheCapAndGloveRideOnTheirOwnGroups) {
  KitModel kit = FigureKit_Build(FIGURE_FIELDER, 0);
  int counts[SKEL_PART_COUNT] = {};
  for (const KitVertex& v : kit.vertices) {
    ASSERT_GE(v.group, 0);
    ASSERT_LT(v.group, static_cast<int>(SKEL_PART_COUNT));
    ++counts[v.group];
  }
  for (int part : {SKEL_CAP, SKEL_GLOVE, SKEL_BELT, SKEL_HEAD, SKEL_CHEST, SKEL_L_FOOT}) EXPECT_GT(counts[part], 0) << part;
  EXPECT_EQ(counts[SKEL_BAT], 0) << "a fielder carries no bat";
}

TEST_F(FieldArtTest, TheBallMarkersAndSkiesLoadWithTheirTextures) {
  struct Item {
    std::string file;
    KitModel model;
    std::vector<TexEntry> textures;
  };
  std::vector<Item> items = {{"ball.mdl", FieldArt_Ball(), FieldArt_BallTextures()}};
  for (int k = 0; k < FIELD_MARKER_COUNT; ++k)
    items.push_back({"m" + std::to_string(k + 1) + ".mdl", FieldArt_Marker(k), FieldArt_MarkerTextures(k)});
  for (int s = 0; s < FIELD_SKY_COUNT; ++s)
    items.push_back({std::string(g_FieldSkyFolders[s]) + ".mdl", FieldArt_Sky(s), FieldArt_SkyTextures(s)});
  for (const Item& item : items) {
    SCOPED_TRACE(item.file);
    const ModelDetailLevel* l = Load(item.file.c_str(), item.model, &item.textures);
    ASSERT_NE(l, nullptr);
    EXPECT_GT(l->polygonCount, 0);
    EXPECT_EQ(model_->textureCount, static_cast<int32_t>(item.textures.size()));
    for (const TexEntry& t : item.textures) {
      EXPECT_LE(t.picture.width, FIELD_TEXTURE_MAX_SIDE);
      EXPECT_LE(t.picture.height, FIELD_TEXTURE_MAX_SIDE);
    }
  }
  EXPECT_EQ(Load("ball.mdl", FieldArt_Ball(), &items[0].textures) != nullptr && model_->ball == 1, true);
}

// A ground marker is seen from above: every triangle of its ring winds
// counter-clockwise seen from its up side (+z, where its normals point), or
// the rasteriser culls the whole ring away.
TEST_F(FieldArtTest, TheGroundMarkersFaceUp) {
  for (int k = 0; k < FIELD_MARKER_COUNT; ++k) {
    const KitModel m = FieldArt_Marker(k);
    ASSERT_FALSE(m.polygons.empty());
    for (const KitPolygon& p : m.polygons) {
      const KitVertex& a = m.vertices[p.index[0]];
      const KitVertex& b = m.vertices[p.index[1]];
      const KitVertex& c = m.vertices[p.index[2]];
      const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      EXPECT_GT(cross, 0.0f) << "marker " << k;
      EXPECT_GT(p.normal[0][2], 0.0f);
    }
  }
}

TEST_F(FieldArtTest, EachSkyIsPaintedInItsOwnColours) {
  // The mean colour of each sky's picture differs from every other's.
  std::vector<std::array<int, 3>> means;
  for (int s = 0; s < FIELD_SKY_COUNT; ++s) {
    const auto textures = FieldArt_SkyTextures(s);  // kept: the picture lives in it
    const KitCanvas& c = textures[0].picture;
    long sum[3] = {0, 0, 0};
    for (uint8_t i : c.pixels) sum[0] += c.palette[i].r, sum[1] += c.palette[i].g, sum[2] += c.palette[i].b;
    const long n = static_cast<long>(c.pixels.size());
    std::array<int, 3> mean = {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
    for (const auto& other : means)
      EXPECT_GT(std::abs(mean[0] - other[0]) + std::abs(mean[1] - other[1]) + std::abs(mean[2] - other[2]), 20) << s;
    means.push_back(mean);
  }
  // The noon skies are blue above all.
  EXPECT_GT(means[0][2], means[0][0] + 40);
}

}  // namespace
