// The model side of the scene: model objects (kind 0 drawables), the model
// renderer that also draws dust clouds, and the projection of points with
// the view last prepared. The model module installs its calls when the
// engine starts; until then no model can be made (status 1), nothing is
// drawn, and points are projected here with the prepared camera and view.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"
#include "core/mathlib.h"

struct AnimModel;
struct Drawable;
struct EngineCamera;
struct EngineView;
struct ModelObject;
struct TextureSet;
struct TextureSlot;

struct SceneModelOps {
  // A model of the file for the drawable (load-textures flag): 0 with *out.
  int (*Create)(const char* fileName, Drawable* owner, int loadTextures, ModelObject** out);
  int (*Destroy)(ModelObject* model);
  // Draws with the drawable's world matrix, alpha and depth settings.
  int (*Draw)(ModelObject* model, const Drawable* drawable);
  // Prepares the renderer for a frame of this camera and view.
  int (*BeginView)(const EngineCamera* camera, const EngineView* view);
  // A world point to a screen vertex (x, y, z/w, rhw 1/w).
  int (*ProjectVertex)(const Vec3* point, TLVertex* out);
  // A two-triangle model for a dust cloud: the four corners (x, y, z, w),
  // corner colour, the texture list it shares; polygons (0,1,2), (0,2,3).
  int (*CreateQuad)(const float corners[16], uint32_t colour, TextureSlot* const* textures, int count,
                    Drawable* owner, ModelObject** out);
  // Both polygons of such a model show texture index.
  int (*SetQuadTexture)(ModelObject* model, int index);
  // The model calls of the object interface.
  int (*LoadDetail)(ModelObject* model, const char* fileName, int level);
  int (*SetDetail)(ModelObject* model, int level);
  int (*SetShadow)(ModelObject* model, int on);
  int (*ReplaceTexture)(ModelObject* model, int from, int to);
  int (*ClearTextures)(ModelObject* model);
  int (*ApplyTextureSet)(ModelObject* model, TextureSet* set);
  // The model's animation state (slots, frame, mirroring), which the
  // keyframe code of the game poses and answers from.
  AnimModel* (*Anim)(ModelObject* model);
};

const SceneModelOps* SceneModel_Ops();
// Installs a table (null: none). The table must outlive its installation.
void SceneModel_Install(const SceneModelOps* ops);

// The camera and view of the frame being drawn, as SCENE_Render prepared
// them (null before the first frame).
void SceneModel_BeginView(const EngineCamera* camera, const EngineView* view);
const EngineCamera* SceneModel_Camera();
const EngineView* SceneModel_View();
// A world point through the prepared view: 0, 1 when no view is prepared.
int SceneModel_ProjectVertex(const Vec3* point, TLVertex* out);
