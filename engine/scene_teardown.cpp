#include "engine/scene_teardown.h"

#include "core/actor.h"
#include "core/anim_db.h"
#include "core/animation.h"
#include "core/game_state.h"
#include "engine/backend_table.h"
#include "engine/ballpark_frame.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/gfx_options.h"
#include "engine/lettering.h"
#include "engine/api/render_system.h"
#include "engine/api/scene_objects.h"
#include "engine/texture_set.h"

namespace {

const int kCreditsActors[2] = {0, 2};

void DestroyHandle(EngineHandle* handle) {
  if (*handle != ENGINE_HANDLE_NONE) OBJ_Destroy(*handle);
  *handle = ENGINE_HANDLE_NONE;
}

// The credits parade their players on actors 0 and 2: their scene models go
// and the game's own figure models come back to them.
void DestroyCreditsFigure(int actor) {
  EngineHandle& model = g_BallparkActors.models[actor];
  if (model != ENGINE_HANDLE_NONE) {
    OBJ_ClearModelTextures(model);
    OBJ_Destroy(model);
  }
  model = ENGINE_HANDLE_NONE;
  g_Actors[actor].model = g_BallparkActors.figureModels[actor];
  g_BallparkActors.figureModels[actor] = ENGINE_HANDLE_NONE;
}

void ReleaseFont(EngineHandle* font) {
  if (*font != ENGINE_HANDLE_NONE) FONT_Release(*font);
  *font = ENGINE_HANDLE_NONE;
}

// The game device back in the mode it had before the scene was built.
void RestoreFrontEndDisplay() {
  QP_RestoreMode();
  if (g_BackEnd.GFX_ChangeDevice != nullptr) g_BackEnd.GFX_ChangeDevice(0);
  if (g_BackEnd.GFX_SetPickedDisplayMode != nullptr)
    g_BackEnd.GFX_SetPickedDisplayMode(g_GfxOptionWords.words[GFXOPT_DISPLAY_DEVICE], g_Ballpark.savedDisplayMode);
  QP_SetMode(1);
  QP_ActivateGraphics(0);
}

}  // namespace

int Scene_Teardown() {
  if (g_Ballpark.view != ENGINE_HANDLE_NONE) VIEW_Destroy(g_Ballpark.view);
  if (g_Ballpark.camera != ENGINE_HANDLE_NONE) CAMERA_Destroy(g_Ballpark.camera);
  g_Ballpark.view = g_Ballpark.camera = ENGINE_HANDLE_NONE;
  g_MainView = ENGINE_HANDLE_NONE;
  // The animations go with their list and the database's count: a game
  // after this one loads its own.
  AnimDB_Free();
  for (int actor : kCreditsActors) DestroyCreditsFigure(actor);
  if (g_BallparkActors.homeSet != nullptr) TEXSET_Release(g_BallparkActors.homeSet);
  g_BallparkActors.homeSet = nullptr;
  if (g_Game == nullptr || g_Game->park.sky != -1) DestroyHandle(&g_Ballpark.skyModel);
  Scene_DestroyGroups();
  DestroyHandle(&g_Ballpark.stadiumModel);
  DestroyHandle(&g_Ballpark.stadiumGroup);
  DestroyHandle(&g_Ballpark.skyGroup);
  if (g_Ballpark.scene != ENGINE_HANDLE_NONE) SCENE_Destroy(g_Ballpark.scene);
  g_Ballpark.scene = ENGINE_HANDLE_NONE;
  g_Ballpark.backgroundCacheState = 0;
  FONT_ReleaseSpriteFonts();
  ReleaseFont(&g_HudGroups.inGameFont);
  ReleaseFont(&g_HudGroups.umpireFont);
  RestoreFrontEndDisplay();
  return 1;
}
