/*
 * Joins the model module to the scene, the bound back-end and the texture lists through three
 * tables of functions. Model_InstallSceneOps puts the tables in place and Model_RemoveSceneOps
 * takes them out again. In between, the scene makes models and quads, begins a view and draws, and
 * each model borrows its world matrix from its drawable. Texture lists have different owners: a
 * quad owns its array but not the textures in it, and a model given a texture set owns neither, so
 * each has its own way of letting go before MODEL_Destroy.
 */
#include "engine/model_scene.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/backend_table.h"
#include "engine/api/gfx_options.h"
#include "engine/model_mdl.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "engine/model_texture.h"
#include "engine/scene_camera.h"
#include "engine/scene_models.h"
#include "engine/scene_tree.h"
#include "engine/texture.h"
#include "engine/texture_set.h"

namespace {

// Models are authored z-up: their z goes along the drawable's forward.
void TurnUpright(Drawable* owner) {
  // A drawable without a transform keeps its orientation, and the model is still made.
  if (owner == nullptr || owner->transform == nullptr) return;
  const Vec3 forward{0.0f, 1.0f, 0.0f};
  const Vec3 up{0.0f, 0.0f, 1.0f};
  DRAWABLE_SetOrientation(owner, &forward, &up);
}

// ---- the back-end calls of the renderer ----

int32_t Rast_DrawingGround(int32_t on) {
  return g_BackEnd.RAST_DrawingGround != nullptr ? g_BackEnd.RAST_DrawingGround(on) : 0;
}
int32_t Rast_SetCullCW() { return g_BackEnd.RAST_SetCullCW != nullptr ? g_BackEnd.RAST_SetCullCW() : 0; }
int32_t Rast_SetCullCCW() { return g_BackEnd.RAST_SetCullCCW != nullptr ? g_BackEnd.RAST_SetCullCCW() : 0; }
int32_t Rast_DrawTriangles(TLVertex* vertices, TramHandle texture, int32_t count) {
  return g_BackEnd.RAST_DrawTriangles != nullptr ? g_BackEnd.RAST_DrawTriangles(vertices, texture, count) : 0;
}
int32_t Rast_DrawPolygon(TLVertex* vertices, TramHandle texture, int32_t count) {
  return g_BackEnd.RAST_DrawPolygon != nullptr ? g_BackEnd.RAST_DrawPolygon(vertices, texture, count) : 0;
}

// Filled by position, so the order must be that of ModelRastCalls. The two cull entries have the
// same signature, as do the two draw entries, so the compiler would not notice a swap.
const ModelRastCalls kRastCalls = {Rast_DrawingGround, Rast_SetCullCW, Rast_SetCullCCW, Rast_DrawTriangles,
                                   Rast_DrawPolygon};

// ---- the texture table as the ".tex" loader ----

CAPI_RESULT Tex_Load(const char* key, FILE* file, int loadOption, TextureSlot** out) {
  return TEXTURE_LoadFromTexFile(file, key, TEXFLAGS_SET, loadOption, out);
}
void Tex_Release(TextureSlot* slot) { TEXTURE_Release(slot); }

const TextureLoaderOps kTextureLoader = {
    .load = Tex_Load,
    .release = Tex_Release,
};

// ---- the scene's model calls ----

void OwnChain(ModelObject* model, const Drawable* drawable) {
  // Each group points at the drawable's own matrix, not at a copy, so a later move shows without
  // another call, and the drawable has to live as long as the pointer is used. With no drawable
  // the pointer is null, which MODEL_Draw takes as the identity.
  for (ModelObject* g = model; g != nullptr; g = g->next) g->world = drawable != nullptr ? &drawable->world : nullptr;
}

int Op_Create(const char* fileName, Drawable* owner, int loadTextures, ModelObject** out) {
  // The model reader looks at these options too, so they are brought up to date before the file is
  // read.
  Model_ReadGfxOptions();
  ModelObject* model = nullptr;
  int status = MODEL_Create(fileName, owner, loadTextures, &model);
  if (status != 0) return status;
  OwnChain(model, owner);
  TurnUpright(owner);
  *out = model;
  return 0;
}

int Op_Destroy(ModelObject* model) { return model != nullptr ? MODEL_Destroy(model) : 0; }

int Op_Draw(ModelObject* model, const Drawable* drawable) {
  if (model == nullptr) return 0;
  // Attached again at every draw, so the matrix is that of the drawable passed now, whichever one
  // the model was created with.
  OwnChain(model, drawable);
  return MODEL_Draw(model);
}

int Op_BeginView(const EngineCamera* camera, const EngineView* view) {
  // Returns before touching the renderer, so the state of the last view stays in force.
  if (camera == nullptr || view == nullptr) return 1;
  Model_ReadGfxOptions();
  ModelView v;
  v.viewProjection = camera->viewProjection;
  v.viewport = view->viewport;
  v.sx = view->sx;
  v.ox = view->ox;
  v.sy = view->sy;
  v.oy = view->oy;
  v.eye = camera->transform.position;
  return MODEL_BeginView(&v);
}

int Op_ProjectVertex(const Vec3* point, TLVertex* out) {
  const float p[3] = {point->x, point->y, point->z};
  float v[4];
  MODEL_ProjectVertex(p, v);
  *out = TLVertex{};
  out->x = v[0];
  out->y = v[1];
  out->z = v[2];
  out->rhw = v[3];
  return 0;
}

// The quad's two polygons: corners (0, 1, 2) and (0, 2, 3), texture 0.
void FillQuad(ModelDetailLevel* level, const float corners[16], uint32_t colour) {
  // Corners run around the quad, with texture coordinates (0, 0), (1, 0), (1, 1), (0, 1) for
  // corners 0 to 3. Corners 0 and 2 lie on the shared diagonal and so appear in both rows; the two
  // tables must be changed together.
  static const int32_t kCorners[2][3] = {{0, 1, 2}, {0, 2, 3}};
  static const float kUv[2][3][2] = {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}, {0, 1}}};
  // Four floats per corner, the fourth coordinate included: y of corner 2 is corners[9].
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) level->vertices[i][k] = corners[i * 4 + k];
  for (int p = 0; p < 2; ++p) {
    ModelPolygon* polygon = &level->polygons[p];
    std::memset(polygon, 0, sizeof *polygon);
    polygon->tmpl = &level->templates[p];
    polygon->cornerCount = 3;
    polygon->texture = 0;
    for (int k = 0; k < 3; ++k) {
      polygon->index[k] = kCorners[p][k];
      TLVertex* c = &level->templates[p].corner[k];
      *c = TLVertex{};
      c->colour = colour;
      c->u = kUv[p][k][0];
      c->v = kUv[p][k][1];
    }
  }
  level->vertexCount = 4;
  level->polygonCount = 2;
}

// The quad's list holds the textures it was given without references of
// its own: DestroyQuad leaves them to their owner.
int Op_CreateQuad(const float corners[16], uint32_t colour, TextureSlot* const* textures, int count,
                  Drawable* owner, ModelObject** out) {
  if (count < 0) return 1;
  ModelObject* model = nullptr;
  if (MODEL_CreateEmpty(owner, &model) != 0) return CAPI_RESULT_GENERAL;
  ModelDetailLevel* level = &model->levels[0];
  // A count of 0 is allowed: no list is made, and texture 0 then lies outside it, which
  // MODEL_TextureHandle treats as untextured.
  bool ok = ModelFile_AllocZeroed(reinterpret_cast<void**>(&level->vertices), sizeof *level->vertices, 4) &&
            ModelFile_AllocZeroed(reinterpret_cast<void**>(&level->templates), sizeof *level->templates, 2) &&
            ModelFile_AllocZeroed(reinterpret_cast<void**>(&level->polygons), sizeof *level->polygons, 2) &&
            (count == 0 || ModelFile_AllocZeroed(reinterpret_cast<void**>(&model->textures), sizeof *model->textures,
                                                 count));
  if (!ok) {
    // The texture array is freed here and detached; the level's blocks are left to MODEL_Destroy.
    Mem_Free(model->textures);
    model->textures = nullptr;
    MODEL_Destroy(model);
    return CAPI_RESULT_GENERAL;
  }
  for (int i = 0; i < count; ++i) model->textures[i] = textures[i];
  model->textureCount = count;
  FillQuad(level, corners, colour);
  // The box is taken from the vertices, so FillQuad has to come first.
  MODEL_ComputeBox(model);
  OwnChain(model, owner);
  TurnUpright(owner);
  *out = model;
  return 0;
}

int Op_DestroyQuad(ModelObject* model) {
  if (model == nullptr) return 0;
  // Frees only the array of pointers. With the list null and the count 0, MODEL_Destroy finds no
  // textures to release.
  Mem_Free(model->textures);
  model->textures = nullptr;
  model->textureCount = 0;
  return MODEL_Destroy(model);
}

// The index counts within the list given to Op_CreateQuad; -1 or one past its end draws the quad
// untextured.
int Op_SetQuadTexture(ModelObject* model, int index) {
  ModelDetailLevel* level = &model->levels[0];
  for (int32_t p = 0; p < level->polygonCount; ++p) level->polygons[p].texture = index;
  return 0;
}

int Op_LoadDetail(ModelObject* model, const char* fileName, int level) {
  Model_ReadGfxOptions();
  return MODEL_LoadDetailLevel(model, fileName, level);
}

int Op_SetDetail(ModelObject* model, int level) { return MODEL_SetDetail(model, level); }
int Op_SetShadow(ModelObject* model, int on) { return MODEL_SetShadow(model, on); }
int Op_ReplaceTexture(ModelObject* model, int from, int to) { return MODEL_ReplaceTexture(model, from, to); }

// Detached, so that destroying the model leaves a texture set's textures.
int Op_ClearTextures(ModelObject* model) {
  // The groups of a stadium share one list, so every link has to let go of it, not just the head.
  for (ModelObject* g = model; g != nullptr; g = g->next) {
    g->textures = nullptr;
    g->textureCount = 0;
  }
  return 0;
}

// The set's entry named by the set's file name and the material, or -1.
int32_t SetEntryOf(const TextureSet* set, const char* material) {
  // The precision limits matter because either name may fill its array with no terminator. A set
  // "kit" and a material "arm" look for "kitarm"; the first match wins and empty entries are
  // passed over.
  char key[TEXTURE_NAME_CHARS];
  std::snprintf(key, sizeof key, "%.*s%.*s", TEXSET_NAME_CHARS, set->fileName, MODEL_MATERIAL_CHARS, material);
  for (int32_t i = 0; i < set->count; ++i)
    if (set->list[i] != nullptr && std::strncmp(set->list[i]->name, key, TEXTURE_NAME_CHARS) == 0) return i;
  return -1;
}

// A level's polygons from material numbers to the set's entries; the
// material names are not needed afterwards. A material the set has no
// picture for, or a number that names no material, is drawn untextured:
// the number is no entry of the set and would show whatever picture
// happens to stand there.
void ResolveMaterials(ModelDetailLevel* level, const TextureSet* set) {
  // Each material is looked up once here, and the polygons then only index the result.
  std::vector<int32_t> entries(static_cast<size_t>(level->materialCount), -1);
  for (int32_t m = 0; m < level->materialCount; ++m) {
    entries[m] = SetEntryOf(set, level->materials[m].name);
    if (entries[m] < 0)
      std::fprintf(stderr, "Model: no picture \"%.*s\" in the texture set \"%.*s\"; drawn untextured\n",
                   MODEL_MATERIAL_CHARS, level->materials[m].name, TEXSET_NAME_CHARS, set->fileName);
  }
  for (int32_t p = 0; p < level->polygonCount; ++p) {
    int32_t& texture = level->polygons[p].texture;
    // The range test guards the index into entries. With two materials, the first found at entry 5
    // and the second missing, texture 0 becomes 5, while 1 and 7 become -1.
    texture = texture >= 0 && texture < level->materialCount ? entries[texture] : -1;
  }
  // Clearing the names also marks the level as resolved. Otherwise a second set would take the
  // entry numbers now in the polygons for material numbers.
  Mem_Free(level->materials);
  level->materials = nullptr;
  level->materialCount = 0;
}

// The model shows the set's list (shared, not copied).
int Op_ApplyTextureSet(ModelObject* model, TextureSet* set) { return Model_ApplyTextureSet(model, set); }

// Points inside the model, so it is gone once the model is destroyed.
AnimModel* Op_Anim(ModelObject* model) { return &model->anim; }

const SceneModelOps kSceneOps = {
    .Create = Op_Create,
    .Destroy = Op_Destroy,
    .Draw = Op_Draw,
    .BeginView = Op_BeginView,
    .ProjectVertex = Op_ProjectVertex,
    .CreateQuad = Op_CreateQuad,
    .DestroyQuad = Op_DestroyQuad,
    .SetQuadTexture = Op_SetQuadTexture,
    .LoadDetail = Op_LoadDetail,
    .SetDetail = Op_SetDetail,
    .SetShadow = Op_SetShadow,
    .ReplaceTexture = Op_ReplaceTexture,
    .ClearTextures = Op_ClearTextures,
    .ApplyTextureSet = Op_ApplyTextureSet,
    .Anim = Op_Anim,
};

}  // namespace

void Model_ReadGfxOptions() {
  const int32_t* w = g_GfxOptionWords.words;
  g_ModelOptions.shadowQuality = w[GFXOPT_SHADOWS];
  g_ModelOptions.translucentShadows = w[GFXOPT_TRANSLUCENT_SHADOWS];
  g_ModelOptions.modelShading = w[GFXOPT_SHADING];
}

const ModelRastCalls* Model_BackEndRastCalls() { return &kRastCalls; }

int Model_ApplyTextureSet(ModelObject* model, TextureSet* set) {
  if (model == nullptr || set == nullptr) return 1;
  // The list still belongs to the set, which must outlive its use here or be detached with
  // Op_ClearTextures first.
  model->textures = set->list;
  model->textureCount = set->count;
  // A level resolved earlier keeps its entry numbers, so a second set changes its pictures by
  // position and not by name.
  for (ModelDetailLevel& level : model->levels)
    if (level.materials != nullptr) ResolveMaterials(&level, set);
  return 0;
}

// The scene's table goes in last, so the options, back-end calls and texture loader are ready
// before the scene can create or draw a model.
void Model_InstallSceneOps() {
  Model_ReadGfxOptions();
  MODEL_SetRastCalls(&kRastCalls);
  TexList_InstallLoader(&kTextureLoader);
  SceneModel_Install(&kSceneOps);
}

void Model_RemoveSceneOps() {
  // The scene's table goes first here, so the scene stops calling in before the loader and the
  // back-end calls are withdrawn.
  SceneModel_Install(nullptr);
  TexList_InstallLoader(nullptr);
  MODEL_SetRastCalls(nullptr);
  MODEL_SetDefaultOptions();
}
