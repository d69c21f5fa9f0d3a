// The ballpark frame and the software path's cached background.
#include "engine/scene_frame.h"

#include "core/flow.h"
#include "engine/backend_choice.h"
#include "engine/backend_table.h"
#include "engine/ballpark_frame.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/camera_rig.h"
#include "engine/api/render_system.h"
#include "engine/scene_backend.h"
#include "engine/api/scene_objects.h"

namespace {

// 1 when the cache step left the back buffer holding the background (a
// rebuild drew it, or the saved copy was put back): no clear before the
// scene's draw then.
int s_backgroundInBuffer = 0;

// A far quad over the whole target in the empty night sky's colour: what
// the sky and stadium do not cover.
void ClearFrame() {
  const BackEndTable* be = &g_BackEnd;
  if (be->RAST_GetRenderTargetDesc == nullptr || be->RAST_DrawPolygon == nullptr) return;
  const RenderTargetDesc* target = be->RAST_GetRenderTargetDesc();
  if (target == nullptr || target->width <= 0 || target->height <= 0) return;
  const float w = static_cast<float>(target->width), h = static_cast<float>(target->height);
  const float xs[4] = {0.0f, w, w, 0.0f}, ys[4] = {0.0f, 0.0f, h, h};
  TLVertex quad[4] = {};
  for (int i = 0; i < 4; i++) {
    quad[i].x = xs[i];
    quad[i].y = ys[i];
    quad[i].z = 0.999f;
    quad[i].rhw = 1.0f;
    quad[i].colour = BALLPARK_CLEAR_COLOUR;
  }
  if (be->RAST_BeginScene != nullptr) be->RAST_BeginScene();
  be->RAST_DrawPolygon(quad, TRAM_NONE, 4);
  if (be->RAST_EndScene != nullptr) be->RAST_EndScene();
}

// The scene's own visibility call: the frame works on the scene whether or
// not the game's calls reach it.
int Show(EngineHandle handle, int shown) { return Scene_ObjectOps()->Show(handle, shown); }

int ShowBackground(const SceneFrameGroups* g, int shown) {
  if (Show(g->sky, shown) != 0) return 1;
  return Show(g->stadium, shown);
}

int ShowMovingGroups(const SceneFrameGroups* g, int shown) {
  if (Show(g->markers, shown) != 0) return 1;
  if (Show(g->players, shown) != 0) return 1;
  return Show(g->hudRoot, shown);
}

int SoftwareBackEnd() { return (GFX_GetChosenFlags() & BACKEND_FLAG_SOFTWARE) != 0 ? 1 : 0; }

// Draws the static background alone and saves it; P becomes B. A rebuild
// away from the batting view (the resumed step) leaves the sky and stadium
// shown: no later frame would restore the saved picture, and with P at 0
// none would show them again either.
int Rebuild(EngineHandle scene, const SceneFrameGroups* g, int atBattingView) {
  if (ShowBackground(g, 1) != 0) return 1;
  g_Ballpark.backgroundRebuildRequest = 0;
  if (ShowMovingGroups(g, 0) != 0) return 1;
  Engine_FrameBorder()->overSavedBackground = 0;
  ClearFrame();
  if (SCENE_Render(scene) != 0) return 1;
  if (QP_CopyBackBuffer() != 0) return 1;
  if (atBattingView == 1 && ShowBackground(g, 0) != 0) return 1;
  if (ShowMovingGroups(g, 1) != 0) return 1;
  g_Ballpark.backgroundCacheState = atBattingView;
  return 0;
}

}  // namespace

int SceneFrame_CacheStep(EngineHandle scene, const SceneFrameGroups* g) {
  const int b = CameraRig_AtBattingView();
  int32_t& p = g_Ballpark.backgroundCacheState;
  s_backgroundInBuffer = 0;
  if ((b == 1 && p == 0) || g_Flow.resumedStep == 1 || g_Ballpark.backgroundRebuildRequest == 1) {
    if (Rebuild(scene, g, b) != 0) return 1;
    s_backgroundInBuffer = 1;
    return 0;
  }
  if (b == 0) {
    if (p == 1 && ShowBackground(g, 1) != 0) return 1;
    p = 0;
    return 0;
  }
  if (b == 1) {
    if (QP_BlitCopiedBuffer() != 0) return 1;
    s_backgroundInBuffer = 1;
    return 0;
  }
  p = b;
  return 0;
}

int SceneFrame_Render(EngineHandle scene, const SceneFrameGroups* groups) {
  if (g_GraphicsActive == 0) return 1;
  const int software = SoftwareBackEnd();
  s_backgroundInBuffer = 0;
  if (software && SceneFrame_CacheStep(scene, groups) != 0) return 0;
  if (!s_backgroundInBuffer) ClearFrame();
  // Over a restored background the black frame is already in the picture.
  Engine_FrameBorder()->overSavedBackground = software && CameraRig_AtBattingView() == 1 &&
                                              g_Ballpark.backgroundCacheState == 1 && g_Flow.resumedStep != 1;
  return SCENE_Render(scene) == 0 ? 1 : 0;
}

SceneFrameGroups SceneFrame_BallparkGroups() {
  return SceneFrameGroups{g_Ballpark.skyGroup, g_Ballpark.stadiumGroup, g_Ballpark.markersGroup,
                          g_Ballpark.playersGroup, g_HudGroups.root};
}

int Scene_RenderFrame(EngineHandle scene) {
  const SceneFrameGroups groups = SceneFrame_BallparkGroups();
  return SceneFrame_Render(scene, &groups);
}

void SceneFrame_DropCache() {
  // Left hidden, the sky and stadium would stay away once the camera
  // leaves the batting view, since only a cached frame shows them again.
  if (g_Ballpark.backgroundCacheState == 1) {
    Show(g_Ballpark.skyGroup, 1);
    Show(g_Ballpark.stadiumGroup, 1);
  }
  g_Ballpark.backgroundCacheState = 0;
}
