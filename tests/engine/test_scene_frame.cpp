// The ballpark frame's cached background: when the software back-end saves
// and restores the static picture, which groups each frame leaves shown,
// and that the hardware path never copies.
#include <gtest/gtest.h>

#include "core/flow.h"
#include "engine/api/camera_rig.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/gfx_options.h"
#include "engine/api/render_system.h"
#include "engine/scene_backend.h"
#include "engine/scene_camera.h"
#include "engine/scene_frame.h"
#include "engine/scene_teardown.h"
#include "core/actor.h"
#include "core/anim_db.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_tree.h"
#include "platform/drivers.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Runs Scene_RenderFrame against a fake back-end and then reads the copy and blit counts,
// backgroundCacheState and the groups left shown. A copy saves the background, a blit restores it.
// Tests usually call Bind, then Build, then set the globals that steer the frame: atBattingView,
// backgroundRebuildRequest and resumedStep.
class SceneFrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BallparkScene_Reset();
    g_Flow.resumedStep = 0;
    savedActive_ = g_GraphicsActive;
    g_GraphicsActive = 1;
    // The camera holds the batting view unless a test moves it.
    savedRig_ = g_CameraRig;
    g_CameraRig.atBattingView = 1;
  }
  void TearDown() override {
    // A test that has already torn the scene down sets scene_ to -1, so that it is not destroyed
    // twice.
    if (scene_ != -1) SCENE_Destroy(scene_);
    BallparkScene_Reset();
    g_Flow.resumedStep = 0;
    g_GraphicsActive = savedActive_;
    g_CameraRig = savedRig_;
    g_MainView = -1;
    *Engine_FrameBorder() = SceneFrameBorder{};
    EngineTest::TearDown();
  }
  // Binds a fake back-end whose device flags the choice reports.
  void Bind(const char* built, uint32_t flags) {
    // The fake is installed under a module name and then linked by that name, so the order
    // matters. Option word 0 picks entry 0 of the usable list, whose flags decide between the
    // software and the hardware path.
    Install(built, "qp_kern_x.dll");
    ASSERT_EQ(GFX_LinkDll("qp_kern_x.dll"), 0);
    g_BackEndList.usableCount = 1;
    g_BackEndList.usableFlags[0] = flags;
    g_GfxOptionWords.words[GFXOPT_BACKEND] = 0;
  }
  // The scene with the five groups of the cache, all shown.
  void Build() {
    const Vec3 f = {0, 0, 1}, u = {0, 1, 0};
    ASSERT_EQ(SCENE_Create(&f, &u, 0, &scene_), 0);
    g_Ballpark.scene = scene_;
    // The handles go straight into the globals where the frame code looks for them. The HUD root
    // is made as well, because the frame handles it along with the five groups.
    EngineHandle* groups[] = {&g_Ballpark.skyGroup, &g_Ballpark.stadiumGroup, &g_Ballpark.markersGroup,
                              &g_Ballpark.playersGroup, &g_Ballpark.dustGroup, &g_HudGroups.root};
    for (EngineHandle* g : groups) ASSERT_EQ(OBJ_CreateGroup(scene_, -1, 0, 0, 0, 1, g), 0);
  }
  // Looks up an exported counter in the bound module, so Bind must come first. A missing entry
  // gives -1, which cannot be mistaken for a count of 0.
  int Counter(const char* name) {
    auto fn = reinterpret_cast<int (*)()>(Drivers_Get()->gfx->FindEntry(g_BackEnd.module, name));
    return fn != nullptr ? fn() : -1;
  }
  int Copies() { return Counter("FakeBackend_Copies"); }
  int Blits() { return Counter("FakeBackend_Blits"); }
  // The handle must name a live node, as the result is used without a test.
  static int Shown(EngineHandle h) { return static_cast<ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE))->visible; }
  // Sky, stadium, markers, players, dust, HUD root.
  std::string Visibility() {
    // One digit for each group, 1 for shown: 001111 means that the sky and stadium are hidden and
    // the other four shown.
    std::string s;
    for (EngineHandle h : {g_Ballpark.skyGroup, g_Ballpark.stadiumGroup, g_Ballpark.markersGroup,
                           g_Ballpark.playersGroup, g_Ballpark.dustGroup, g_HudGroups.root})
      s += Shown(h) ? '1' : '0';
    return s;
  }
  EngineHandle scene_ = -1;
  int32_t savedActive_ = 1;
  CameraRig savedRig_{};
};

TEST_F(SceneFrameTest, TheFirstBattingViewFrameSavesTheBackgroundAndLaterFramesRestoreIt) {
  Bind(VRNL_fake_sw, BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT);
  Build();
  ASSERT_EQ(g_Ballpark.backgroundCacheState, 0);
  // With an empty cache the frame draws the background, saves it and leaves the sky and stadium
  // hidden; there is nothing to restore yet.
  EXPECT_EQ(Scene_RenderFrame(scene_), 1);
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(Blits(), 0);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 1);
  EXPECT_EQ(Visibility(), "001111");  // the moving groups over the saved sky and stadium
  // The flag is 1 here and 0 in frames that draw their black frame themselves, such as those after
  // the resumed step.
  EXPECT_EQ(Engine_FrameBorder()->overSavedBackground, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Scene_RenderFrame(scene_), 1);
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(Blits(), 3);
  EXPECT_EQ(Visibility(), "001111");
}

TEST_F(SceneFrameTest, LeavingTheBattingViewShowsTheWholeSceneAndComingBackRebuilds) {
  Bind(VRNL_fake_sw, BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT);
  Build();
  Scene_RenderFrame(scene_);
  ASSERT_EQ(g_Ballpark.backgroundCacheState, 1);
  // One frame away from the batting view is enough to drop the cache. The sky and stadium must be
  // shown again in that same frame, since no saved picture stands in for them.
  g_CameraRig.atBattingView = 0;
  EXPECT_EQ(Scene_RenderFrame(scene_), 1);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 0);
  EXPECT_EQ(Visibility(), "111111");
  EXPECT_EQ(Engine_FrameBorder()->overSavedBackground, 0);
  Scene_RenderFrame(scene_);
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(Blits(), 0);
  // The old picture is not reused on return: the cache was emptied, so this frame makes copy 2.
  g_CameraRig.atBattingView = 1;
  Scene_RenderFrame(scene_);
  EXPECT_EQ(Copies(), 2);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 1);
  EXPECT_EQ(Visibility(), "001111");
}

TEST_F(SceneFrameTest, ARebuildRequestOrTheResumedStepRedrawsTheBackground) {
  Bind(VRNL_fake_sw, BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT);
  Build();
  Scene_RenderFrame(scene_);
  ASSERT_EQ(Copies(), 1);
  // A change of batting view: the next frame alone rebuilds.
  g_Ballpark.backgroundRebuildRequest = 1;
  // This frame takes up the request and clears it, making copy 2; the next finds the cache valid
  // and makes blit 1. If the request stayed set, the rebuild would repeat.
  Scene_RenderFrame(scene_);
  EXPECT_EQ(g_Ballpark.backgroundRebuildRequest, 0);
  Scene_RenderFrame(scene_);
  EXPECT_EQ(Copies(), 2);
  EXPECT_EQ(Blits(), 1);
  // Every frame after the resumed step rebuilds, valid cache or not, and
  // draws its black frame itself.
  g_Flow.resumedStep = 1;
  // Three frames make three copies, 2 + 3 = 5, while the blits stay at 1.
  for (int i = 0; i < 3; ++i) Scene_RenderFrame(scene_);
  EXPECT_EQ(Copies(), 5);
  EXPECT_EQ(Blits(), 1);
  EXPECT_EQ(Engine_FrameBorder()->overSavedBackground, 0);
  EXPECT_EQ(Visibility(), "001111");
  // The last of those rebuilds left a valid cache, so the next frame restores from it at once.
  g_Flow.resumedStep = 0;
  Scene_RenderFrame(scene_);
  EXPECT_EQ(Copies(), 5);
  EXPECT_EQ(Blits(), 2);
}

TEST_F(SceneFrameTest, TheHardwarePathNeverCopiesAndLeavesEveryGroupShown) {
  Bind(VRNL_fake_hw, BACKEND_FLAG_HARDWARE | BACKEND_FLAG_16BIT);
  Build();
  // Both reasons to rebuild are set, to show that neither makes the hardware path copy. The
  // request still reads 1 afterwards: this path does not consume it.
  g_Ballpark.backgroundRebuildRequest = 1;
  g_Flow.resumedStep = 1;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Scene_RenderFrame(scene_), 1);
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(Blits(), 0);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 0);
  EXPECT_EQ(g_Ballpark.backgroundRebuildRequest, 1);
  EXPECT_EQ(Visibility(), "111111");
  EXPECT_EQ(Engine_FrameBorder()->overSavedBackground, 0);
}

TEST_F(SceneFrameTest, AFailingShowEndsTheFrameAndTheNextFrameTriesTheRebuildAgain) {
  Bind(VRNL_fake_sw, BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT);
  Build();
  // Kept so that the real handle is back before Visibility reads the node behind it.
  const EngineHandle hud = g_HudGroups.root;
  g_HudGroups.root = 999999;  // names no record: its show fails
  EXPECT_EQ(Scene_RenderFrame(scene_), 0);
  // The state stays 0 when a show fails. That makes the next frame start the rebuild again and not
  // restore a picture that was never saved.
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 0);
  EXPECT_EQ(Copies(), 0);
  // Shown sky and stadium, the markers and players already hidden.
  g_HudGroups.root = hud;
  EXPECT_EQ(Visibility(), "110011");
  EXPECT_EQ(Scene_RenderFrame(scene_), 1);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 1);
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(Visibility(), "001111");
}

TEST_F(SceneFrameTest, AFailedBackgroundCopyLeavesTheCacheEmpty) {
  Build();  // no back-end bound: the copy fails
  // With no module bound, these flags alone send the frame down the software path, so that it
  // reaches the copy.
  g_BackEndList.usableFlags[0] = BACKEND_FLAG_SOFTWARE;
  EXPECT_EQ(Scene_RenderFrame(scene_), 0);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 0);
}

TEST_F(SceneFrameTest, InactiveGraphicsDrawNothingAndKeepTheCache) {
  Bind(VRNL_fake_sw, BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT);
  Build();
  g_GraphicsActive = 0;
  // A frame skipped because graphics are off still answers 1, unlike a failed one, and changes no
  // group.
  EXPECT_EQ(Scene_RenderFrame(scene_), 1);
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 0);
  EXPECT_EQ(Visibility(), "111111");
}

TEST_F(SceneFrameTest, ApplyingTheViewportDropsTheCacheAndShowsTheSkyAndStadiumAgain) {
  Bind(VRNL_fake_sw, BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT);
  Build();
  Scene_RenderFrame(scene_);
  ASSERT_EQ(Visibility(), "001111");
  // The saved picture no longer fits a new viewport. Emptying the cache without showing the hidden
  // sky and stadium would leave the scene with no background at all.
  GfxOpts_ApplyViewport();
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 0);
  EXPECT_EQ(Visibility(), "111111");
  // The next batting-view frame saves a new background.
  Scene_RenderFrame(scene_);
  EXPECT_EQ(Copies(), 2);
}

TEST_F(SceneFrameTest, TheViewportResizesTheMainViewAndTheSceneFrame) {
  Build();
  const int32_t full[4] = {0, 0, 640, 480};
  ASSERT_EQ(VIEW_Create(scene_, full, &g_Ballpark.view), 0);
  g_MainView = g_Ballpark.view;
  g_CurrentDisplayMode = DisplayMode{640, 480, 16};
  // The option is a percentage: 640 * 0.9 = 576 and 480 * 0.9 = 432, centred by (640 - 576) / 2 =
  // 32 and (480 - 432) / 2 = 24.
  g_GfxOptionWords.words[GFXOPT_VIEWPORT] = 90;
  GfxOpts_ApplyViewport();
  const EngineView* view = static_cast<EngineView*>(Handle_Get(g_Ballpark.view, HANDLE_KIND_VIEW));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->x, 32);
  EXPECT_EQ(view->y, 24);
  EXPECT_EQ(view->width, 576);
  EXPECT_EQ(view->height, 432);
  const SceneFrameBorder* border = Engine_FrameBorder();
  EXPECT_EQ(border->borderOn, 1);
  // The right edge is 32 + 576 = 608, while the bottom is the last row inside the view, 24 + 432 -
  // 1 = 455.
  const float inner[4][2] = {{32, 24}, {608, 24}, {608, 455}, {32, 455}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(border->corners[4 + i][0], inner[i][0]) << i;
    EXPECT_EQ(border->corners[4 + i][1], inner[i][1]) << i;
  }
  // At 100 the view fills the mode again and no band is left to draw. The same view record is read
  // again, as it is resized in place.
  g_GfxOptionWords.words[GFXOPT_VIEWPORT] = 100;
  GfxOpts_ApplyViewport();
  EXPECT_EQ(view->width, 640);
  EXPECT_EQ(border->borderOn, 0);
}

}  // namespace

namespace {

// The credits' scene taken down: every record it held is gone, the two
// parade figures have the game's own models back, graphics are off.
TEST_F(SceneFrameTest, TeardownReleasesTheCreditsSceneAndTurnsGraphicsOff) {
  Bind(VRNL_fake_sw, BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT);
  // Taken before Build, so that the count after the teardown shows whether a record made here was
  // left behind.
  const int before = Handle_Count();
  Build();
  const int32_t rect[4] = {0, 0, 640, 480};
  ASSERT_EQ(VIEW_Create(scene_, rect, &g_Ballpark.view), 0);
  g_MainView = g_Ballpark.view;
  ASSERT_EQ(CAMERA_Create(scene_, 0.87f, 0.7f, 1.0f, 1e6f, 0, &g_Ballpark.camera), 0);
  ASSERT_EQ(OBJ_CreateGroup(scene_, g_HudGroups.root, 0, 0, 0, 1, &g_HudGroups.groups[HUD_GROUP_RADAR]), 0);
  // The actors are globals that outlive this test, so their models are put back at the end.
  const int32_t figures[2] = {g_Actors[0].model, g_Actors[2].model};
  g_BallparkActors.figureModels[0] = 4242;
  g_BallparkActors.figureModels[2] = 4343;
  ASSERT_EQ(OBJ_CreateGroup(scene_, g_Ballpark.playersGroup, 0, 0, 0, 1, &g_BallparkActors.models[0]), 0);
  // Actor 0 now points at a model that goes with the scene, so the teardown must move it to 4242.
  // Actor 2 is given no scene model here and still has to end on 4343.
  g_Actors[0].model = g_BallparkActors.models[0];
  g_Ballpark.backgroundCacheState = 1;
  g_AnimList.count = 2;  // two entries not made yet
  g_AnimDB.count = 2;

  EXPECT_EQ(Scene_Teardown(), 1);
  EXPECT_EQ(g_AnimDB.count, 0) << "no game runs on freed animations";
  EXPECT_EQ(g_AnimList.count, 0);
  // Scene_Teardown has destroyed the scene, so the fixture must not do it again.
  scene_ = -1;
  EXPECT_EQ(Handle_Count(), before);
  // Removing the records is not enough: a global that kept its old number would still look like a
  // handle.
  for (EngineHandle h : {g_Ballpark.scene, g_Ballpark.view, g_Ballpark.camera, g_Ballpark.skyGroup,
                         g_Ballpark.stadiumGroup, g_Ballpark.markersGroup, g_Ballpark.playersGroup,
                         g_Ballpark.dustGroup, g_HudGroups.root, g_HudGroups.groups[HUD_GROUP_RADAR], g_MainView,
                         g_BallparkActors.models[0], g_BallparkActors.models[2]})
    EXPECT_EQ(h, ENGINE_HANDLE_NONE);
  EXPECT_EQ(g_Actors[0].model, 4242);
  EXPECT_EQ(g_Actors[2].model, 4343);
  EXPECT_EQ(g_Ballpark.backgroundCacheState, 0);
  EXPECT_EQ(g_GraphicsActive, 0);
  g_Actors[0].model = figures[0];
  g_Actors[2].model = figures[1];
}

}  // namespace
