// Whole scenes made through the object interface - a camera, a view, the
// kit's models and stadiums with their texture lists - rendered by the
// render walk through the software back-end into its memory, and checked by
// what must be where in the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datakit/kit_canvas.h"
#include "datakit/model_kit.h"
#include "datakit/tex_writer.h"
#include "engine/ballpark_frame.h"
#include "engine/dust.h"
#include "engine/api/gfx_options.h"
#include "engine/model_object.h"
#include "engine/model_scene.h"
#include "engine/api/render_system.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_render.h"
#include "engine/scene_sprites.h"
#include "engine/scene_tree.h"
#include "engine/texture.h"
#include "engine/texture_set.h"
#include "tests/engine/model_sw_target.h"
#include "tests/support/tempdir.h"

namespace {

// A texture list of solid pictures, one per colour (0x..RRGGBB).
void WriteSolidTextures(const char* path, const std::vector<std::string>& names, const std::vector<uint32_t>& rgb) {
  std::vector<TexEntry> entries;
  for (size_t i = 0; i < names.size(); ++i) {
    TexEntry e{names[i], 0, {}};
    ASSERT_EQ(KitCanvas_Init(&e.picture, 8, 8, 1), 1);
    KitCanvas_SetColour(&e.picture, 1,
                        KitColour{uint8_t(rgb[i] >> 16), uint8_t(rgb[i] >> 8), uint8_t(rgb[i])});
    entries.push_back(e);
  }
  ASSERT_EQ(Tex_Write(entries, path), 1);
}

struct ScreenBox {
  int x0, y0, x1, y1;  // pixels [x0, x1) x [y0, y1) hold the projection
  int Area() const { return (x1 - x0) * (y1 - y0); }
};

class ModelSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    Math_InitTrigTables();
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    ASSERT_EQ(ModelSw_StartBound(), 0);
    Model_InstallSceneOps();
    Scene_ForgetZMode();
    savedActive_ = g_GraphicsActive;
    g_GraphicsActive = 1;
    // The ballpark's frame: the stadium stands turned 45 degrees in it.
    const Vec3 forward{0.7071068f, 0.0f, 0.7071068f}, up{0.0f, 1.0f, 0.0f};
    ASSERT_EQ(SCENE_Create(&forward, &up, 0, &scene_), 0);
    ASSERT_EQ(SCENE_GetRoot(scene_, &root_), 0);
    ASSERT_EQ(CAMERA_Create(scene_, 1.2f, 0.9f, 1.0f, 1.0e6f, 0, &camera_), 0);
  }
  void TearDown() override {
    EXPECT_EQ(SCENE_Destroy(scene_), 0);
    EXPECT_EQ(Handle_Count(), 0);
    EXPECT_EQ(g_Textures.used, 0);
    Model_RemoveSceneOps();
    ModelSw_StopBound();
    Scene_ForgetZMode();
    g_GraphicsActive = savedActive_;
  }

  EngineHandle Model(const char* fileName) {
    EngineHandle h = -1;
    EXPECT_EQ(OBJ_CreateModel(fileName, 1, root_, 0, 1, &h), 0) << fileName;
    return h;
  }
  void View(int32_t x, int32_t y, int32_t width, int32_t height) {
    const int32_t rect[4] = {x, y, width, height};
    if (view_ < 0)
      ASSERT_EQ(VIEW_Create(scene_, rect, &view_), 0);
    else
      ASSERT_EQ(VIEW_SetRect(view_, rect), 0);
  }
  void Look(Vec3 eye, Vec3 target) {
    ASSERT_EQ(CAMERA_SetPosition(camera_, &eye), 0);
    ASSERT_EQ(CAMERA_LookAt(camera_, &target), 0);
  }
  void Render() {
    ModelSw_Clear();
    ASSERT_EQ(SCENE_Render(scene_), 0);
  }

  static const Drawable* DrawableOf(EngineHandle h) {
    const ObjectNode* node = static_cast<const ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE));
    return node != nullptr ? node->drawable : nullptr;
  }
  // A point of the model where the scene's last update put it.
  static Vec3 World(EngineHandle h, Vec3 p) {
    float out[4];
    Mat4_TransformPoint(&DrawableOf(h)->world, &p, out);
    return Vec3{out[0], out[1], out[2]};
  }
  static Vec3 Screen(EngineHandle h, Vec3 p) {
    Vec3 world = World(h, p), out{};
    EXPECT_EQ(OBJ_ProjectPoint(&world, &out), 0);
    return out;
  }
  // The pixels the projection of the model's box can touch.
  static ScreenBox BoxOnScreen(EngineHandle h) {
    const ModelObject* model = static_cast<const ModelObject*>(DrawableOf(h)->object);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& c : model->box) {
      Vec3 s = Screen(h, Vec3{c[0], c[1], c[2]});
      x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
      x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return ScreenBox{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1};
  }

  TempDir dir_;
  int32_t savedActive_ = 1;
  EngineHandle scene_ = -1, root_ = -1, camera_ = -1, view_ = -1;
};

TEST_F(ModelSceneTest, AModelStandsUprightAndCoversItsProjectedBoxInItsTexture) {
  ASSERT_EQ(ModelKit_WriteMdl("cube.mdl", ModelKit_Cube(1.5f, 1)), 1);
  WriteSolidTextures("cube.tex", {"paint"}, {0xF0A000});
  const uint16_t paint = ModelSw_Pack(0xF0A000);
  EngineHandle cube = Model("cube.mdl");
  Vec3 forward, up;
  ASSERT_EQ(OBJ_GetOrientation(cube, &forward, &up), 0);
  EXPECT_EQ((std::vector<float>{forward.x, forward.y, forward.z, up.x, up.y, up.z}),
            (std::vector<float>{0, 1, 0, 0, 0, 1}));
  const Vec3 at{20.0f, 3.0f, -4.0f};
  ASSERT_EQ(Scene_ObjectOps()->SetPosition(cube, &at), 0);
  View(0, 0, 640, 480);
  const Vec3 eyes[] = {{28.0f, 6.0f, -14.0f}, {12.0f, -2.0f, 6.0f}, {20.5f, 15.0f, -3.0f}};
  for (const Vec3& eye : eyes) {
    Look(eye, at);
    Render();
    ScreenBox box = BoxOnScreen(cube);
    ASSERT_GT(box.Area(), 400) << eye.x;
    int inside = ModelSw_Covered(box.x0, box.y0, box.x1, box.y1);
    EXPECT_EQ(ModelSw_Covered(0, 0, 640, 480), inside) << eye.x;
    EXPECT_EQ(ModelSw_CountPixel(box.x0, box.y0, box.x1, box.y1, paint), inside) << eye.x;
    EXPECT_GT(inside, box.Area() / 2) << eye.x;
    Vec3 centre = Screen(cube, Vec3{0, 0, 0});
    EXPECT_EQ(ModelSw_Pixel(int(centre.x), int(centre.y)), paint) << eye.x;
  }
}

TEST_F(ModelSceneTest, TheStadiumIsDrawnInsideTheViewAndNowhereElse) {
  ASSERT_EQ(ModelKit_WriteStd("park.std", ModelKit_Stadium()), 1);
  WriteSolidTextures("park.tex", ModelKit_StadiumTextures(), {0x30A030, 0x208020, 0x8080C0});
  EngineHandle park = Model("park.std");
  ASSERT_EQ(SCENE_Update(scene_), 0);
  const ModelObject* model = static_cast<const ModelObject*>(DrawableOf(park)->object);
  const float* lo = model->box[0];
  const float* hi = model->box[7];
  Vec3 centre = World(park, Vec3{(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, lo[2]});
  Vec3 corner = World(park, Vec3{lo[0], lo[1], hi[2]});
  Look(Vec3{corner.x, corner.y + 60.0f, corner.z}, centre);
  const struct {
    int32_t x, y, width, height;
  } views[] = {{0, 0, 640, 480}, {160, 120, 320, 240}, {0, 0, 200, 480}, {400, 300, 240, 180}};
  for (const auto& v : views) {
    View(v.x, v.y, v.width, v.height);
    Render();
    int inside = ModelSw_Covered(v.x, v.y, v.x + v.width, v.y + v.height);
    EXPECT_GT(inside, v.width * v.height / 2) << v.x << "," << v.y;
    EXPECT_EQ(ModelSw_Covered(0, 0, 640, 480), inside) << v.x << "," << v.y;
  }
}

TEST_F(ModelSceneTest, OverlappingTreeFacesAreDrawnBackToFront) {
  const std::vector<uint32_t> colours = {0xE02020, 0x20E020, 0x2020E0};
  WriteSolidTextures("layers.tex", {"bottom", "middle", "top"}, colours);
  View(0, 0, 640, 480);
  // Face f lies on the tree's plane z = 0, 1, -1; the faces are turned to
  // be seen from the eye's side (the back-end culls the others).
  const float z[3] = {0.0f, 1.0f, -1.0f};
  const struct {
    float height;     // of the eye over the root's plane
    bool facingDown;  // the kit's corner order, else two corners swapped
    int seen;         // the nearest face, drawn last where the three overlap
  } cases[] = {{-4.0f, true, 2}, {4.0f, false, 1}, {-2.5f, true, 2}};
  for (const auto& c : cases) {
    KitStadium s;
    s.groups.push_back(ModelKit_LayeredTree("stand"));
    if (!c.facingDown)
      for (KitTreeFace& f : s.groups[0].faces) std::swap(f.index[1], f.index[2]);
    ASSERT_EQ(ModelKit_WriteStd("layers.std", s), 1);
    EngineHandle layers = Model("layers.std");
    // No depth test: what is seen is what was drawn last.
    ASSERT_EQ(OBJ_SetZMode(layers, 0), 0);
    ASSERT_EQ(SCENE_Update(scene_), 0);
    Vec3 middle = World(layers, Vec3{0.5f, 0.4f, 0.0f});
    Look(Vec3{middle.x + 0.3f, middle.y + c.height, middle.z + 0.2f}, middle);
    Render();
    const uint16_t nearest = ModelSw_Pack(colours[c.seen]);
    Vec3 p = Screen(layers, Vec3{0.5f, 0.4f, z[c.seen]});
    EXPECT_EQ(ModelSw_Pixel(int(p.x), int(p.y)), nearest) << c.height;
    // The nearer a face, the more of the picture it takes.
    int counts[3];
    for (int f = 0; f < 3; ++f) counts[f] = ModelSw_CountPixel(0, 0, 640, 480, ModelSw_Pack(colours[f]));
    EXPECT_GT(counts[c.seen], 1000) << c.height;
    for (int f = 0; f < 3; ++f)
      if (f != c.seen) {
        EXPECT_LT(counts[f], counts[c.seen] / 2) << c.height << " face " << f;
      }
    EXPECT_EQ(OBJ_Destroy(layers), 0);
  }
}

// Two stand walls on the tree's planes model x = 5 and x = -5, each one big
// triangle in both windings, placed as the game places its stadium: from
// every corner of the park the nearer wall covers the farther one.
TEST_F(ModelSceneTest, StandsPlacedAsTheGamePlacesThemAreDrawnBackToFrontFromEveryCorner) {
  const std::vector<uint32_t> colours = {0xE02020, 0x2020E0};
  WriteSolidTextures("walls.tex", {"near", "far"}, colours);
  KitStdGroup g;
  g.name = "walls";
  g.type = 1;
  for (float x : {5.0f, -5.0f}) {
    g.vertices.push_back({x, -400.0f, -400.0f});
    g.vertices.push_back({x, 400.0f, -400.0f});
    g.vertices.push_back({x, 0.0f, 400.0f});
  }
  for (int wall = 0; wall < 2; ++wall) {
    int v = 3 * wall;
    g.faces.push_back(KitTreeFace{{v, v + 1, v + 2}, {{0, 0}, {1, 0}, {0, 1}}, wall, 0, 2 * wall + 1});
    g.faces.push_back(KitTreeFace{{v, v + 2, v + 1}, {{0, 0}, {0, 1}, {1, 0}}, wall, 0, -1});
  }
  g.nodes.push_back(KitTreeNode{-1, 1, 0, {1, 0, 0, -5}});
  g.nodes.push_back(KitTreeNode{-1, -1, 2, {1, 0, 0, 5}});
  KitStadium s;
  s.groups.push_back(g);
  ASSERT_EQ(ModelKit_WriteStd("walls.std", s), 1);
  EngineHandle walls = Model("walls.std");
  Ballpark_SquareStadium(walls);
  ASSERT_EQ(OBJ_SetZMode(walls, 0), 0);
  ASSERT_EQ(SCENE_Update(scene_), 0);
  View(0, 0, 640, 480);
  const Vec3 middle = World(walls, Vec3{0, 0, 0});
  const Vec3 wallAt[2] = {World(walls, Vec3{5, 0, 0}), World(walls, Vec3{-5, 0, 0})};
  auto distance = [](Vec3 a, Vec3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
  };
  const Vec3 corners[] = {{300, 60, 300}, {-300, 60, 300}, {300, 60, -300}, {-300, 60, -300}};
  int seenEach[2] = {0, 0};
  for (const Vec3& eye : corners) {
    float d0 = distance(eye, wallAt[0]), d1 = distance(eye, wallAt[1]);
    if (std::fabs(d0 - d1) < 2.0f) continue;  // looking along the walls
    int nearer = d0 < d1 ? 0 : 1;
    Look(eye, middle);
    Render();
    EXPECT_EQ(ModelSw_Pixel(320, 240), ModelSw_Pack(colours[nearer])) << eye.x << "," << eye.z;
    seenEach[nearer]++;
  }
  EXPECT_GT(seenEach[0], 0);
  EXPECT_GT(seenEach[1], 0);
}

TEST_F(ModelSceneTest, ADustCloudIsAnUprightQuadOverTheDustTexturesItLeavesBehind) {
  TextureSlot* saved[DUST_TEXTURES];
  for (int i = 0; i < DUST_TEXTURES; ++i) {
    saved[i] = g_DustTextures[i];
    ASSERT_EQ(TEXTURE_CreateBlank(8, 8, nullptr, -1, TEXFLAGS_DUST, nullptr, nullptr, &g_DustTextures[i]), 0);
  }
  static const float block[16] = {0, 2, 4, 1, 4, 2, 4, 1, 4, 0, 0, 1, 0, 0, 0, 1};
  EngineHandle dust = -1;
  ASSERT_EQ(OBJ_CreateDust(block, nullptr, root_, 0, 1, &dust), 0);
  Vec3 forward, up;
  ASSERT_EQ(OBJ_GetOrientation(dust, &forward, &up), 0);
  EXPECT_EQ((std::vector<float>{forward.x, forward.y, forward.z, up.x, up.y, up.z}),
            (std::vector<float>{0, 1, 0, 0, 0, 1}));
  const ModelObject* model = static_cast<const DustCloud*>(DrawableOf(dust)->object)->model;
  const ModelDetailLevel* level = &model->levels[0];
  ASSERT_EQ(level->vertexCount, 4);
  ASSERT_EQ(level->polygonCount, 2);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(level->vertices[i / 4][i % 4], block[i]);
  const int32_t corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
  const float uv[2][3][2] = {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}, {0, 1}}};
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(level->polygons[p].texture, 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(level->polygons[p].index[k], corners[p][k]);
      const TLVertex& c = level->polygons[p].tmpl->corner[k];
      EXPECT_EQ(c.colour, DUST_COLOUR);
      EXPECT_EQ(c.u, uv[p][k][0]);
      EXPECT_EQ(c.v, uv[p][k][1]);
    }
  }
  ASSERT_EQ(model->textureCount, DUST_TEXTURES);
  for (int i = 0; i < DUST_TEXTURES; ++i) EXPECT_EQ(model->textures[i], g_DustTextures[i]);
  View(0, 0, 640, 480);
  Look(Vec3{2.0f, 6.0f, -10.0f}, Vec3{2.0f, 2.0f, 0.0f});
  Render();
  EXPECT_EQ(OBJ_Destroy(dust), 0);
  for (int i = 0; i < DUST_TEXTURES; ++i) {
    EXPECT_EQ(g_DustTextures[i]->refCount, 1);
    EXPECT_EQ(TEXTURE_Release(g_DustTextures[i]), 0);
    g_DustTextures[i] = saved[i];
  }
}

TEST_F(ModelSceneTest, ATextureSetGivesAFigureItsListAndItsMaterialsTheirEntries) {
  ASSERT_EQ(ModelKit_WriteMdl("figure.mdl", ModelKit_Figure()), 1);
  EngineHandle figure = -1;
  ASSERT_EQ(OBJ_CreateModel("figure.mdl", 0, root_, 0, 1, &figure), 0);
  const ModelObject* model = static_cast<const ModelObject*>(DrawableOf(figure)->object);
  const ModelDetailLevel* level = &model->levels[0];
  ASSERT_EQ(level->materialCount, 3);  // jersey, pants, skin
  std::vector<int32_t> before;
  for (int32_t p = 0; p < level->polygonCount; ++p) before.push_back(level->polygons[p].texture);
  // The set's entries are named by its file name and the picture's name.
  TextureSlot slots[4] = {};
  const char* names[4] = {"h-T.texskin", "h-T.texjersey", "a-T.texpants", "h-T.texpants"};
  for (int i = 0; i < 4; ++i) std::snprintf(slots[i].name, sizeof slots[i].name, "%s", names[i]);
  TextureSlot* list[4] = {&slots[0], &slots[1], &slots[2], &slots[3]};
  TextureSet set = {"h-T.tex", list, 4};
  ASSERT_EQ(Scene_ObjectOps()->ApplyTextureSet(figure, &set), 0);
  EXPECT_EQ(model->textures, list);
  EXPECT_EQ(model->textureCount, 4);
  EXPECT_EQ(level->materials, nullptr);
  const int32_t entryOf[3] = {1, 3, 0};
  for (int32_t p = 0; p < level->polygonCount; ++p)
    ASSERT_EQ(level->polygons[p].texture, before[p] < 0 ? before[p] : entryOf[before[p]]) << p;
  // Detached, the set's textures are left to the set.
  ASSERT_EQ(OBJ_ClearModelTextures(figure), 0);
  EXPECT_EQ(model->textures, nullptr);
}

// The kit names a set's pictures as its list file does, "<set file><picture
// file>", and the figures' materials by the picture file: a material binds
// to its own set's picture of that name only - not to a bare picture of the
// same name that sets share, nor to another set's - and one the set has no
// picture for is drawn untextured rather than in whatever entry its
// material number happens to name.
TEST_F(ModelSceneTest, AFigureMaterialBindsOnlyToItsOwnSetsPictureOfThatName) {
  KitModel kit = ModelKit_Figure();
  kit.materials = {"jersey.bmp", "pants.bmp", "skin.bmp"};
  ASSERT_EQ(ModelKit_WriteMdl("figure.mdl", kit), 1);
  const struct {
    std::vector<const char*> entries;
    int32_t entryOf[3];  // jersey, pants, skin
  } cases[] = {
      // The whole uniform, in another order than the materials.
      {{"h-T.texskin.bmp", "h-T.texpants.bmp", "h-T.texjersey.bmp"}, {2, 1, 0}},
      // Names without the extension, bare names and the road set's are other pictures.
      {{"h-T.texjersey", "skin.bmp", "a-T.texpants.bmp", "h-T.texjersey.bmp", "h-T.texskin.bmp"}, {3, -1, 4}},
      // Nothing of the figure's: untextured throughout, never entry 0, 1 or 2.
      {{"h-T.texcap.bmp", "h-T.texbelt.bmp", "h-T.texsocks.bmp"}, {-1, -1, -1}},
  };
  for (const auto& c : cases) {
    EngineHandle figure = -1;
    ASSERT_EQ(OBJ_CreateModel("figure.mdl", 0, root_, 0, 1, &figure), 0);
    const ModelObject* model = static_cast<const ModelObject*>(DrawableOf(figure)->object);
    const ModelDetailLevel* level = &model->levels[0];
    std::vector<int32_t> before;
    for (int32_t p = 0; p < level->polygonCount; ++p) before.push_back(level->polygons[p].texture);
    std::vector<TextureSlot> slots(c.entries.size());
    std::vector<TextureSlot*> list;
    for (size_t i = 0; i < slots.size(); ++i) {
      std::snprintf(slots[i].name, sizeof slots[i].name, "%s", c.entries[i]);
      list.push_back(&slots[i]);
    }
    TextureSet set = {"h-T.tex", list.data(), static_cast<int32_t>(list.size())};
    ASSERT_EQ(Scene_ObjectOps()->ApplyTextureSet(figure, &set), 0);
    for (int32_t p = 0; p < level->polygonCount; ++p)
      ASSERT_EQ(level->polygons[p].texture, before[p] < 0 ? -1 : c.entryOf[before[p]]) << c.entries[0] << " " << p;
    ASSERT_EQ(OBJ_ClearModelTextures(figure), 0);
    ASSERT_EQ(OBJ_Destroy(figure), 0);
  }
}

}  // namespace
