// The render walk.
#include "engine/scene_render.h"

#include "core/timer.h"
#include "engine/backend_table.h"
#include "engine/api/render_system.h"
#include "engine/scene_backend.h"
#include "engine/scene_camera.h"
#include "engine/scene_font.h"
#include "engine/scene_models.h"
#include "engine/scene_sprites.h"
#include "engine/scene_tree.h"

namespace {
// The depth mode last asked of the back-end, shared by all scenes, so that a run of drawables with
// one mode switches only once.
int32_t s_rememberedZMode = -1;

// Both casts need the list link to sit at the very start of the record. An empty list gives null,
// and only the head of each list is used to draw.
EngineCamera* FirstCamera(EngineScene* scene) { return reinterpret_cast<EngineCamera*>(scene->cameras.head); }
EngineView* FirstView(EngineScene* scene) { return reinterpret_cast<EngineView*>(scene->views.head); }

TLVertex BorderVertex(const float corner[3]) {
  TLVertex v = {};
  v.x = corner[0];
  v.y = corner[1];
  v.z = 0.001f;
  v.rhw = 1.0f;
  v.colour = 0xFF000000u;
  return v;
}

// Two six-cornered polygons make the ring: the first covers the top and left bands, the second the
// bottom and right. They meet along the edges 1-5 and 3-7, so the inner rectangle stays uncovered.
// Nothing is drawn over a saved background.
void DrawBlackFrame() {
  const SceneFrameBorder* border = Engine_FrameBorder();
  const BackEndTable* be = &g_BackEnd;
  if (!border->borderOn || border->overSavedBackground) return;
  if (be->RAST_DrawPolygon == nullptr) return;
  if (be->RAST_EnableZFillMode != nullptr) be->RAST_EnableZFillMode();
  // Corners: outer TL TR BR BL, inner TL TR BR BL.
  static const int kTopLeft[6] = {0, 1, 5, 4, 7, 3};
  static const int kBottomRight[6] = {2, 3, 7, 6, 5, 1};
  TLVertex v[6];
  for (int i = 0; i < 6; ++i) v[i] = BorderVertex(border->corners[kTopLeft[i]]);
  be->RAST_DrawPolygon(v, TRAM_NONE, 6);
  for (int i = 0; i < 6; ++i) v[i] = BorderVertex(border->corners[kBottomRight[i]]);
  be->RAST_DrawPolygon(v, TRAM_NONE, 6);
}

void ApplyZMode(int32_t mode) {
  if (mode == s_rememberedZMode) return;
  const BackEndTable* be = &g_BackEnd;
  if (mode == -1 || mode == 0) {
    if (be->RAST_DisableZBuffer != nullptr) be->RAST_DisableZBuffer();
  } else if (mode == 1) {
    if (be->RAST_EnableZNormalMode != nullptr) be->RAST_EnableZNormalMode();
  } else if (mode == 2) {
    if (be->RAST_EnableZFillMode != nullptr) be->RAST_EnableZFillMode();
  }
  s_rememberedZMode = mode;
}

// An unknown kind answers 1, which ends the whole walk, while a missing model renderer counts as
// drawn, so the other kinds still appear.
int DrawKind(Drawable* d) {
  switch (d->kind) {
    case DRAWABLE_NONE:
      return 0;
    case DRAWABLE_MODEL:
      return SceneModel_Ops()->Draw != nullptr ? SceneModel_Ops()->Draw(static_cast<ModelObject*>(d->object), d) : 0;
    case DRAWABLE_TEXT:
      return Text_Draw(static_cast<const TextObject*>(d->object));
    case DRAWABLE_LINES:
      return Lines_Draw(static_cast<const LineSet*>(d->object));
    case DRAWABLE_DUST:
      return Dust_Draw(static_cast<const DustCloud*>(d->object));
    case DRAWABLE_SPRITE:
      return Sprite_Draw(static_cast<Sprite*>(d->object));
    default:
      return 1;
  }
}

int DrawTree(EngineScene* scene) {
  const BackEndTable* be = &g_BackEnd;
  if (be->RAST_BeginScene != nullptr) {
    int status = be->RAST_BeginScene();
    if (status != 0) return status;
  }
  DrawBlackFrame();
  // The flag marks the tree as being walked. Doomed nodes are freed only after it is cleared,
  // because NODE_Draw still steps from a child to its next sibling after drawing it.
  scene->walking = 1;
  int drawStatus = NODE_Draw(scene->root);
  scene->walking = 0;
  NODE_FreeDoomed(scene);
  // Runs even when the walk failed, so each successful begin gets its end. The walk's status is
  // the one reported if both fail.
  int endStatus = be->RAST_EndScene != nullptr ? be->RAST_EndScene() : 0;
  return drawStatus != 0 ? drawStatus : endStatus;
}
}  // namespace

int Scene_UpdateRecord(EngineScene* scene) {
  if (!g_GraphicsActive) return 0;
  EngineCamera* camera = FirstCamera(scene);
  EngineView* view = FirstView(scene);
  if (camera != nullptr) Camera_Update(camera);
  if (view != nullptr) View_Update(view);
  return NODE_Update(scene->root);
}

int Scene_RenderRecord(EngineScene* scene) {
  if (!g_GraphicsActive) return 0;
  int status = Scene_UpdateRecord(scene);
  if (status != 0) return status;
  Timer_UpdateAll();
  // The game step may have destroyed objects outside any walk, or marked
  // moved ones: those are brought up to date before the draw.
  status = NODE_Update(scene->root);
  if (status != 0) return status;
  // Comes after the updates and before the walk, since drawing and point projection use this
  // camera and view. Either may be null when the scene has none.
  SceneModel_BeginView(FirstCamera(scene), FirstView(scene));
  return DrawTree(scene);
}

// Returning before the children are visited means a hidden group hides its whole branch, whatever
// their own flags say. The first failing child ends the walk.
int NODE_Draw(ObjectNode* node) {
  if (!node->visible) return 0;
  if (node->children != nullptr) {
    for (ObjectNode* c = NODE_FirstChild(node); c != nullptr; c = NODE_NextChild(node, c)) {
      int status = NODE_Draw(c);
      if (status != 0) return status;
    }
    return 0;
  }
  if (node->drawable != nullptr) return DRAWABLE_Draw(node->drawable);
  return 0;
}

int DRAWABLE_Draw(Drawable* d) {
  const BackEndTable* be = &g_BackEnd;
  if (d->alphaOn && be->RAST_EnableAlpha != nullptr) {
    int status = be->RAST_EnableAlpha(d->alpha[0], d->alpha[1], d->alpha[2], d->alpha[3]);
    if (status != 0) return status;
  }
  // Alpha is switched on and off around one drawable, but the depth mode stays set for the next
  // one, which is why it is remembered.
  ApplyZMode(d->zMode);
  int status = DrawKind(d);
  if (status != 0) return status;
  if (d->alphaOn && be->RAST_DisableAlpha != nullptr) return be->RAST_DisableAlpha();
  return 0;
}

int32_t Scene_RememberedZMode() { return s_rememberedZMode; }

// After this the next mode other than -1 reaches the back-end again, even if it equals the last
// one set.
void Scene_ForgetZMode() { s_rememberedZMode = -1; }
