// Scenes of lines, sprites, text and dust drawn through a recording back-end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/api/render_system.h"
#include "engine/scene_backend.h"
#include "engine/scene_font.h"
#include "engine/scene_handles.h"
#include "engine/scene_models.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_render.h"
#include "engine/scene_tree.h"
#include "scene_fakes.h"

namespace {
// Gives each test a fresh scene, forward along z and up along y, with the recording back-end in
// place. A test renders, then reads SceneFakes_Log or SceneFakes_Names, where BeginScene is entry
// 0.
class SceneDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    SceneFakes_Start();
    Vec3 f = {0, 0, 1}, u = {0, 1, 0};
    ASSERT_EQ(SCENE_Create(&f, &u, 0, &scene), 0);
    ASSERT_EQ(SCENE_GetRoot(scene, &root), 0);
  }
  void TearDown() override {
    // The counts are read after the scene is destroyed and before the fakes stop, so an object or
    // texture reference that outlives its scene fails the test that made it. The model module
    // stays installed until then, because the scene may still hold models made through it.
    EXPECT_EQ(SCENE_Destroy(scene), 0);
    EXPECT_EQ(Handle_Count(), 0);
    EXPECT_EQ(SceneFakes_LiveReferences(), 0);
    SceneModel_Install(nullptr);
    SceneFakes_Stop();
  }
  EngineHandle Sprite(int zMode) {
    EngineHandle h = -1;
    int32_t rect[4];
    EXPECT_EQ(OBJ_CreateSprite("box", root, 0, 1, rect, &h), 0);
    EXPECT_EQ(OBJ_SetZMode(h, zMode), 0);
    return h;
  }
  EngineHandle scene = -1, root = -1;
};

TEST_F(SceneDrawing, AnInactiveSceneMakesNoBackEndCall) {
  Sprite(1);
  g_GraphicsActive = 0;
  EXPECT_EQ(SCENE_Render(scene), 0);
  EXPECT_EQ(SCENE_Update(scene), 0);
  EXPECT_TRUE(SceneFakes_Log().empty());
}

// The second mode 1 repeats the remembered mode and makes no depth call. Modes -1 and 0 both come
// out as ZOff, yet the step between them still makes a call: the mode value is compared, not the
// call it leads to.
TEST_F(SceneDrawing, DepthCallsOnlyOnChange) {
  Sprite(1);
  Sprite(1);
  Sprite(-1);
  Sprite(0);
  ASSERT_EQ(SCENE_Render(scene), 0);
  EXPECT_EQ(SceneFakes_Names(),
            (std::vector<std::string>{"BeginScene", "ZNormal", "Quad", "Quad", "ZOff", "Quad", "ZOff", "Quad", "EndScene"}));
  SceneFakes_Log().clear();
  ASSERT_EQ(SCENE_Render(scene), 0);  // the remembered mode carries into the next frame
  EXPECT_EQ(SceneFakes_Names()[1], "ZNormal");
}

TEST_F(SceneDrawing, SpriteReportsItsFileSizeAndDrawsAQuadOrARotatedPolygon) {
  EngineHandle h = -1;
  int32_t rect[4] = {9, 9, 9, 9};
  SceneFakes_SetPictureSize(32, 16, 20, 10);
  ASSERT_EQ(OBJ_CreateSprite("logo", root, 0, 1, rect, &h), 0);
  // The rectangle started as nines, so the zeros were really written. Of the two sizes set above,
  // the sprite reports the second.
  EXPECT_EQ(std::vector<int32_t>(rect, rect + 4), (std::vector<int32_t>{0, 0, 20, 10}));
  const int32_t at[4] = {100, 50, 20, 10};
  ASSERT_EQ(OBJ_SetSpriteRect(h, at), 0);
  // A full turn counts as no rotation, so the sprite still goes out as a Quad. The rectangle is x,
  // y, width, height: vertex 2 is at 100 + 20 and 50 + 10.
  ASSERT_EQ(OBJ_SetSpriteRotation(h, 360.0f), 0);
  ASSERT_EQ(SCENE_Render(scene), 0);
  const RecordedCall& quad = SceneFakes_Log()[2];  // after the first depth call
  ASSERT_EQ(quad.name, "Quad");
  EXPECT_FLOAT_EQ(quad.vertices[0].x, 100);
  EXPECT_FLOAT_EQ(quad.vertices[2].x, 120);
  EXPECT_FLOAT_EQ(quad.vertices[2].y, 60);
  EXPECT_EQ(quad.colour, 0xFFFFFFFFu);
  ASSERT_EQ(OBJ_SetSpriteRotation(h, 90.0f), 0);
  SceneFakes_Log().clear();
  ASSERT_EQ(SCENE_Render(scene), 0);
  // This refers into the log itself, so quad from the cleared first frame must not be read any
  // more. Without a depth call the draw moves from entry 2 to entry 1.
  const RecordedCall& poly = SceneFakes_Log()[1];  // the depth mode is remembered
  ASSERT_EQ(poly.name, "Polygon");
  ASSERT_EQ(poly.count, 4);
  // Turned a quarter about the centre (110, 55): the corners keep the centre.
  float cx = 0, cy = 0;
  for (const TLVertex& v : poly.vertices) cx += v.x / 4, cy += v.y / 4;
  EXPECT_NEAR(cx, 110, 1e-3);
  EXPECT_NEAR(cy, 55, 1e-3);
  // Vertices 0 and 1 were the ends of the 20 wide top edge. After a quarter turn that edge is
  // vertical, so their x values meet.
  EXPECT_NEAR(poly.vertices[0].x, poly.vertices[1].x, 0.05);  // table sine
}

TEST_F(SceneDrawing, MissingBitmapLeavesNothingAndTheHandleUnchanged) {
  SceneFakes_SetMissing("gone");
  EngineHandle h = 42;
  int32_t rect[4];
  EXPECT_EQ(OBJ_CreateSprite("gone", root, 0, 1, rect, &h), 7);
  EXPECT_EQ(h, 42);
  EXPECT_EQ(Handle_Count(), 2);  // the scene and its root
}

TEST_F(SceneDrawing, CloneTakesItsOwnTextureReference) {
  EngineHandle h = Sprite(0), copy = -1;
  ASSERT_EQ(OBJ_Clone(h, &copy), 0);
  EXPECT_EQ(SceneFakes_LiveReferences(), 2);
  // The original goes first, so the copy has to draw with a reference of its own. The 0 expected
  // by TearDown then shows that the copy gives it back with the scene.
  ASSERT_EQ(OBJ_Destroy(h), 0);
  EXPECT_EQ(SceneFakes_LiveReferences(), 1);
  ASSERT_EQ(SCENE_Render(scene), 0);
  EXPECT_EQ(SceneFakes_Names(), (std::vector<std::string>{"BeginScene", "ZOff", "Quad", "EndScene"}));
}

TEST_F(SceneDrawing, ScreenLinesAreSegmentsFromTheObjectPosition) {
  // Three points make two segments. The points are offsets from the position: 100 + 10 gives x 110
  // and 50 + 10 gives y 60.
  static const float points[9] = {0, 0, 0, 10, 0, 0, 10, 10, 0};
  EngineHandle h = -1;
  Vec3 at = {100, 50, 0};
  ASSERT_EQ(OBJ_CreateLines(points, 3, &at, 1, root, 0, 1, &h), 0);
  ASSERT_EQ(Scene_ObjectOps()->SetLineColour(h, 1.0f, 0.0f, 0.0f, 1.0f), 0);
  ASSERT_EQ(SCENE_Render(scene), 0);
  std::vector<RecordedCall>& log = SceneFakes_Log();
  ASSERT_EQ(SceneFakes_Names(), (std::vector<std::string>{"BeginScene", "ZOff", "Line", "Line", "EndScene"}));
  EXPECT_FLOAT_EQ(log[2].vertices[0].x, 100);
  EXPECT_FLOAT_EQ(log[2].vertices[1].x, 110);
  EXPECT_FLOAT_EQ(log[3].vertices[1].y, 60);
  EXPECT_EQ(log[2].colour, 0xFFFF0000u);
}

TEST_F(SceneDrawing, BlackFramePolygonsComeFirst) {
  SceneFrameBorder* b = Engine_FrameBorder();
  // Outer corners first, then inner ones, both clockwise from the top left. The band between them
  // is drawn as two polygons.
  const float corners[8][2] = {{0, 0}, {640, 0}, {640, 480}, {0, 480}, {32, 24}, {608, 24}, {608, 456}, {32, 456}};
  for (int i = 0; i < 8; ++i) b->corners[i][0] = corners[i][0], b->corners[i][1] = corners[i][1];
  b->borderOn = 1;
  Sprite(1);
  ASSERT_EQ(SCENE_Render(scene), 0);
  std::vector<RecordedCall>& log = SceneFakes_Log();
  ASSERT_EQ(SceneFakes_Names(),
            (std::vector<std::string>{"BeginScene", "ZFill", "Polygon", "Polygon", "ZNormal", "Quad", "EndScene"}));
  EXPECT_EQ(log[2].count, 6);
  EXPECT_FLOAT_EQ(log[2].vertices[2].x, 608);  // inner top-right
  EXPECT_FLOAT_EQ(log[3].vertices[0].y, 480);  // outer bottom-right
  EXPECT_FLOAT_EQ(log[3].vertices[0].z, 0.001f);
  // The call's own colour is 0; the opaque black is carried by the vertices.
  EXPECT_EQ(log[3].colour, 0u);
  EXPECT_EQ(log[3].vertices[0].colour, 0xFF000000u);
}

TEST_F(SceneDrawing, HiddenGroupDrawsNothingAndAlphaBracketsALeaf) {
  EngineHandle g = -1;
  ASSERT_EQ(OBJ_CreateGroup(scene, -1, 0, 0, 0, 1, &g), 0);
  EngineHandle h = -1;
  int32_t rect[4];
  ASSERT_EQ(OBJ_CreateSprite("box", g, 0, 1, rect, &h), 0);
  // The flag is set on the group, but the alpha pair goes round the leaf's own calls, its depth
  // call included.
  ASSERT_EQ(OBJ_GroupEnableAlpha(g, 1), 0);
  ASSERT_EQ(SCENE_Render(scene), 0);
  EXPECT_EQ(SceneFakes_Names(), (std::vector<std::string>{"BeginScene", "AlphaOn", "ZOff", "Quad", "AlphaOff", "EndScene"}));
  ASSERT_EQ(Scene_ObjectOps()->Show(g, 0), 0);
  SceneFakes_Log().clear();
  ASSERT_EQ(SCENE_Render(scene), 0);
  EXPECT_EQ(SceneFakes_Names(), (std::vector<std::string>{"BeginScene", "EndScene"}));
}

TEST_F(SceneDrawing, TextDrawsOneQuadPerGlyphAdvancingByWidthLessOne) {
  // An unmapped font, 16 x 6 cells of 8 x 12; every glyph 7 wide, A 9, B 5.
  std::string dsc = "font.bmp\n0 8 12 16 6 0";
  // Widths are listed from character 32 up, so entry 33 is 'A' (65 - 32) and entry 34 is 'B'.
  for (int i = 0; i < 96; ++i) dsc += i == 33 ? " 9" : i == 34 ? " 5" : " 7";
  FontDesc desc;
  ASSERT_EQ(DSC_Parse(dsc.data(), dsc.size(), &desc, nullptr), 0);
  Font font = {};
  font.glyphWidth = 8, font.glyphHeight = 12, font.columns = 16, font.rows = 6;
  font.uExtent = 1.0f, font.vExtent = 0.5625f, font.glyphCount = 96;
  memcpy(font.widths, desc.widths, 96);
  // The test adds this handle itself and removes it at its end, as TearDown expects a handle count
  // of 0.
  font.handle = Handle_Add(HANDLE_KIND_FONT, &font);
  EngineHandle h = -1;
  // Code 0x80 lies beyond the 96 glyphs for 32 to 127. It adds neither width nor a quad, so the
  // text is 8 + 4 = 12 wide.
  ASSERT_EQ(OBJ_CreateText("AB\x80", 10, 20, font.handle, root, 0, 1, &h), 0);
  float r[4];
  ASSERT_EQ(OBJ_GetTextRect(h, r), 0);
  EXPECT_FLOAT_EQ(r[2], (9 - 1) + (5 - 1));
  EXPECT_FLOAT_EQ(r[3], 10);  // glyph height - 2 until the first update
  ASSERT_EQ(OBJ_SetTextColour(h, 1, 1, 1, 0.5f), 0);
  ASSERT_EQ(SCENE_Render(scene), 0);
  ASSERT_EQ(OBJ_GetTextRect(h, r), 0);
  EXPECT_FLOAT_EQ(r[3], 12);
  std::vector<RecordedCall>& log = SceneFakes_Log();
  ASSERT_EQ(SceneFakes_Names(), (std::vector<std::string>{"BeginScene", "ZOff", "Quad", "Quad", "EndScene"}));
  EXPECT_FLOAT_EQ(log[2].vertices[0].x, 10);
  // B starts at 10 + (9 - 1) = 18.
  EXPECT_FLOAT_EQ(log[3].vertices[0].x, 18);
  EXPECT_FLOAT_EQ(log[3].vertices[1].x, 26);  // the full cell width
  EXPECT_FLOAT_EQ(log[2].vertices[0].u, 1.0f / 16);  // glyph 33: column 1, row 2
  EXPECT_FLOAT_EQ(log[2].vertices[0].v, 2 * 0.5625f / 6);
  // Alpha 0.5 * 255 = 127.5 is cut to 127, 0x7F, not rounded up.
  EXPECT_EQ(log[2].colour, 0x7FFFFFFFu);
  ASSERT_EQ(OBJ_SetText(h, "A"), 0);
  ASSERT_EQ(OBJ_GetTextRect(h, r), 0);
  EXPECT_FLOAT_EQ(r[2], 8);
  Handle_Remove(font.handle);
}

// A model module that makes dust quads and records their texture index.
int g_quadTexture = -1;
// Hands out the address of the texture counter as an opaque object, which these fakes never look
// into. The count of 4 is the number of dust textures.
int CreateQuad(const float*, uint32_t colour, TextureSlot* const*, int count, Drawable*, ModelObject** out) {
  EXPECT_EQ(colour, 0x99BFBFBFu);
  EXPECT_EQ(count, 4);
  g_quadTexture = 0;
  *out = reinterpret_cast<ModelObject*>(&g_quadTexture);
  return 0;
}
int SetQuadTexture(ModelObject*, int index) {
  g_quadTexture = index;
  return 0;
}
int DestroyModel(ModelObject*) { return 0; }

TEST_F(SceneDrawing, DustAdvancesOneFrameEverySixUpdates) {
  // Static, because TearDown destroys the scene, dust included, after this body has returned and
  // its locals are gone.
  static SceneModelOps ops = {};
  ops.CreateQuad = CreateQuad;
  ops.SetQuadTexture = SetQuadTexture;
  ops.DestroyQuad = DestroyModel;
  SceneModel_Install(&ops);
  static const float block[16] = {0, 2, 4, 1, 4, 2, 4, 1, 4, 0, 0, 1, 0, 0, 0, 1};
  EngineHandle h = -1;
  ASSERT_EQ(OBJ_CreateDust(block, nullptr, root, 0, 1, &h), 0);
  std::vector<int> frames;
  for (int i = 0; i < 26; ++i) {
    Vec3 p = {0, 0, static_cast<float>(i)};
    Scene_ObjectOps()->SetPosition(h, &p);
    ASSERT_EQ(SCENE_Update(scene), 0);
    frames.push_back(g_quadTexture);
  }
  // The frame steps on updates 6, 12, 18 and 24 and wraps to 0 after frame 3. The first run
  // therefore has five entries, the full runs six, and the last is cut to three by the 26 updates.
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 0, 0, 0}));
}

// The picture name takes the first line; the numbers then begin with the mapped flag, glyph width
// and height, columns and rows. A mapped font goes on with a count, that many codes, then that
// many widths; an unmapped one goes on with widths alone.
TEST(SceneDsc, BadFontDescriptionsAreRefused) {
  const struct {
    const char* text;
    int status;
  } cases[] = {
      {"pic\n1 8 8 16 6 0 2 65 66 5 6", 0},
      {"pic\n1 8 8 16 6 0 97 65", 1},     // mapped count beyond 96
      {"pic\n1 8 8 16 6 0 0", 1},         // no glyphs
      {"pic\n1 8 8 16 6 0 1 200 5", 1},   // code beyond 127
      {"pic\n1 8 8 16 6 0 1 31 5", 1},    // code below 32
      {"pic\n0 8 8 0 6 0", 1},            // no columns
      {"pic\n0 8 8 16 6 0 300", 1},       // width beyond a byte
      {"pic\n0 8 8 16 6 0 12345678901234567", 1},
      {"\n0 8 8 16 6 0", 1},              // no picture name
      {"pic\n0 8 8 16 6 0", 0},           // short: widths read as 0
  };
  for (const auto& c : cases) {
    FontDesc d;
    const char* why = nullptr;
    EXPECT_EQ(DSC_Parse(c.text, strlen(c.text), &d, &why), c.status) << c.text;
    if (c.status != 0) {
      // A refusal must come with a reason, though a caller may pass null when it does not want
      // one.
      EXPECT_NE(why, nullptr);
    }
  }
  FontDesc d;
  const char* mapped = "pic\n1 8 8 16 6 0 2 65 66 5 6";
  ASSERT_EQ(DSC_Parse(mapped, strlen(mapped), &d, nullptr), 0);
  EXPECT_EQ(d.map['%' - 32], 1);  // unlisted characters show the last glyph
  // The map is indexed by code less 32 and holds the position in the list: 65 was listed first, so
  // 'A' gives 0.
  EXPECT_EQ(d.map['A' - 32], 0);
}
}  // namespace
