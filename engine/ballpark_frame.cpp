#include "engine/ballpark_frame.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/mathlib.h"
#include "core/actor.h"
#include "core/anim_db.h"
#include "core/ballpark.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "engine/backend_table.h"
#include "engine/ballpark_actors.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/camera_rig.h"
#include "engine/api/gfx_options.h"
#include "engine/image.h"
#include "engine/lettering.h"
#include "engine/model_object.h"
#include "engine/api/render_system.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_tree.h"
#include "engine/texture.h"

const float BALLPARK_FIXED_CAMERA_POS[3] = {-24.0f, 9.0f, -24.0f};
const float BALLPARK_FIXED_CAMERA_TARGET[3] = {42.8f, 3.0f, 42.8f};

// The stadium's model frame has x along the third-base line, y along the
// first-base line and z up; the scene's frame alone would draw it with x
// reversed, mirrored against the field frame the game places the players,
// the ball and the camera in. Turned half a turn about x and scaled by -1,
// model x, y, z land on the field's x, z, y.
void Ballpark_SquareStadium(EngineHandle stadium) {
  const Vec3 forward = {0.0f, -1.0f, 0.0f}, up = {0.0f, 0.0f, -1.0f};
  Scene_ObjectOps()->SetOrientation(stadium, &forward, &up);
  Scene_ObjectOps()->SetScale(stadium, -1.0f);
}

namespace {

constexpr float kHorizontalFov = 0.8726646f;  // 50 degrees
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 1000000.0f;
constexpr float kSkyScale = 5.0f;

int StadiumIndex() {
  const int i = g_Game != nullptr ? g_Game->park.stadiumIndex : 0;
  return i >= 0 && i < BALLPARK_STADIUMS ? i : 0;
}

// -1 for a park without a sky model; an index outside the table counts as
// none.
int SkyIndex() {
  const int i = g_Game != nullptr ? g_Game->park.sky : 0;
  return i >= 0 && i < BALLPARK_SKIES ? i : -1;
}

// 1 when the device offers that mode.
int HasMode(int device, int mode) {
  int32_t w = 0, h = 0;
  return mode >= 0 && g_BackEnd.GFX_GetDisplayModeInfo != nullptr &&
                 g_BackEnd.GFX_GetDisplayModeInfo(device, mode, &w, &h) == 0
             ? 1
             : 0;
}

// Steps 1 to 4: graphics on, the game's device and mode.
void EnterGameDisplay() {
  QP_ActivateGraphics(1);
  QP_RestoreMode();
  int device = 0, mode = -1;
  Ballpark_GameDisplay(&device, &mode);
  g_Ballpark.savedDisplayMode = -1;
  if (g_BackEnd.GFX_GetPickedDisplayMode != nullptr)
    g_BackEnd.GFX_GetPickedDisplayMode(device, &g_Ballpark.savedDisplayMode);
  if (g_BackEnd.GFX_ChangeDevice != nullptr) g_BackEnd.GFX_ChangeDevice(device);
  if (g_BackEnd.GFX_SetPickedDisplayMode != nullptr)
    g_BackEnd.GFX_SetPickedDisplayMode(device, mode);
  QP_SetMode(1);
}

// 0 when the in-game font cannot be loaded: every overlay's text would be
// missing from the game, so the build is refused, naming the font.
int LoadTextFonts() {
  BallparkScene_EnterFolder("Art/Overlays");
  FONT_Load("ingamefont.dsc", &g_HudGroups.inGameFont);
  FONT_Load("umpirefont.dsc", &g_HudGroups.umpireFont);
  const int loaded = g_HudGroups.inGameFont != ENGINE_HANDLE_NONE;
  if (!loaded) LoadError_Set("ingamefont.dsc", "the in-game font (its .dsc or its .bmp) is missing or damaged");
  BallparkScene_EnterFolder("");
  return loaded;
}

// The loading picture, centred in the back buffer, then a page flip; a
// picture that cannot be read shows nothing.
void ShowLoadingPicture() {
  TramImage* picture = nullptr;
  const int read = BallparkScene_EnterFolder("Art/Misc") == 1 && BMP_Load("loading.bmp", 1, 0, &picture) == 0;
  BallparkScene_EnterFolder("");
  if (read && g_BackEnd.GFX_BlitToBackBuffer != nullptr) {
    int32_t code = BACKBUF_GREEN_07E0;
    if (g_BackEnd.GFX_GetBackBufPixelFormat != nullptr) g_BackEnd.GFX_GetBackBufPixelFormat(&code);
    uint16_t* pixels = static_cast<uint16_t*>(calloc((size_t)picture->width * picture->height, 2));
    if (pixels != nullptr) {
      LoadBufferInfo dest = {picture->width * 2, pixels};
      int32_t key = 0;
      IMAGE_ConvertTo16(picture, code, &dest, &key);
      const int32_t x = g_CurrentDisplayMode.width / 2 - picture->width / 2;
      const int32_t y = g_CurrentDisplayMode.height / 2 - picture->height / 2;
      g_BackEnd.GFX_BlitToBackBuffer(&dest, x, y, picture->width, picture->height);
      free(pixels);
    }
  }
  IMAGE_Free(picture);
  GFX_FlipPage();
}

int CreateSceneAndStadium() {
  const Vec3 forward = {0.7071068f, 0.0f, 0.7071068f}, up = {0.0f, 1.0f, 0.0f};
  if (SCENE_Create(&forward, &up, 0, &g_Ballpark.scene) != 0) return 1;
  if (OBJ_CreateGroup(g_Ballpark.scene, ENGINE_HANDLE_NONE, 0, 1, 0, 1, &g_Ballpark.skyGroup) != 0) return 1;
  if (OBJ_CreateGroup(g_Ballpark.scene, ENGINE_HANDLE_NONE, 0, 1, 0, 1, &g_Ballpark.stadiumGroup) != 0) return 1;
  char file[40];
  snprintf(file, sizeof(file), "%s.std", StadiumFileNames[StadiumIndex()]);
  const int entered = BallparkScene_EnterFolder("Art/Stadiums");
  const int status = entered ? OBJ_CreateModel(file, 1, g_Ballpark.stadiumGroup, 0, 1, &g_Ballpark.stadiumModel) : 1;
  BallparkScene_EnterFolder("");
  if (status != 0) {
    // The reader has named what failed (the stadium or its texture list);
    // this says it when the reader did not.
    LoadError_Set(entered ? file : "Art/Stadiums", "the stadium cannot be built (%d)", status);
    return 1;
  }
  Ballpark_SquareStadium(g_Ballpark.stadiumModel);
  return 0;
}

int CreateSky() {
  const int sky = SkyIndex();
  if (sky < 0) return 0;
  char folder[64];
  snprintf(folder, sizeof(folder), "Art/MISC/%s", SkyFolderNames[sky]);
  const int entered = BallparkScene_EnterFolder(folder);
  const int status = entered ? OBJ_CreateModel("sky.mdl", 1, g_Ballpark.skyGroup, 0, 1, &g_Ballpark.skyModel) : 1;
  BallparkScene_EnterFolder("");
  if (status != 0) {
    LoadError_Set(entered ? (std::string(folder) + "/sky.mdl").c_str() : folder, "the sky cannot be built");
    return 1;
  }
  const ObjectOps* ops = Scene_ObjectOps();
  ops->SetScale(g_Ballpark.skyModel, kSkyScale);
  const Vec3 at = {0.0f, SkyHeightTable[StadiumIndex()], 0.0f};
  ops->SetPosition(g_Ballpark.skyModel, &at);
  Ballpark_SetSkyObject(g_Ballpark.skyModel);
  return 0;
}

int CreateView() {
  int32_t w = 640, h = 480, bits = 16;
  if (g_BackEnd.GFX_QueryDisplayMode != nullptr) g_BackEnd.GFX_QueryDisplayMode(&w, &h, &bits);
  const int32_t rect[4] = {0, 0, w, h};
  if (VIEW_Create(g_Ballpark.scene, rect, &g_Ballpark.view) != 0) return 1;
  g_MainView = g_Ballpark.view;
  return 0;
}

void DestroyHandle(EngineHandle* h, int (*destroy)(EngineHandle)) {
  if (*h != ENGINE_HANDLE_NONE) destroy(*h);
  *h = ENGINE_HANDLE_NONE;
}

void ReleaseTextFonts() {
  DestroyHandle(&g_HudGroups.inGameFont, FONT_Release);
  DestroyHandle(&g_HudGroups.umpireFont, FONT_Release);
}

// Everything of the scene from the view back to the sprite fonts, in the
// reverse order of the build; handles that were never made are skipped.
void ReleaseScene() {
  DestroyHandle(&g_Ballpark.view, VIEW_Destroy);
  if (g_MainView != ENGINE_HANDLE_NONE) g_MainView = ENGINE_HANDLE_NONE;
  CameraRig_BindEngineCamera(-1);
  DestroyHandle(&g_Ballpark.camera, CAMERA_Destroy);
  Ballpark_UnloadActors();
  if (g_Ballpark.skyModel != ENGINE_HANDLE_NONE) Ballpark_SetSkyObject(ENGINE_HANDLE_NONE);
  DestroyHandle(&g_Ballpark.skyModel, OBJ_Destroy);
  Scene_DestroyGroups();
  DestroyHandle(&g_Ballpark.stadiumModel, OBJ_Destroy);
  DestroyHandle(&g_Ballpark.stadiumGroup, OBJ_Destroy);
  DestroyHandle(&g_Ballpark.skyGroup, OBJ_Destroy);
  DestroyHandle(&g_Ballpark.scene, SCENE_Destroy);
  FONT_ReleaseSpriteFonts();
}

// The body both builds share; players 1 adds the game's players.
// The game display was entered by a build that has not been unloaded
// since: a failed build leaves it too, so the front end can come back.
bool s_GameDisplayEntered = false;

int Build(int players) {
  // What failed is then the load error, naming its file.
  LoadError_Clear();
  BallparkScene_SaveRoot();
  EnterGameDisplay();
  s_GameDisplayEntered = true;
  if (!LoadTextFonts()) return 1;
  ShowLoadingPicture();
  ShowLoadingPicture();
  BallparkScene_EnterFolder("Art/Animations/Uniforms");
  FONT_CreateSpriteFonts();
  BallparkScene_EnterFolder("");
  g_Ballpark.gameScene = players;
  int status = CreateSceneAndStadium();
  if (status == 0) status = Scene_CreateGroups();
  if (status == 0) status = CreateSky();
  if (status == 0 && players) status = Ballpark_LoadActors();
  if (status == 0) status = Scene_CreateCamera();
  if (status == 0) status = CreateView();
  if (status != 0) {
    ReleaseScene();
    BallparkScene_EnterFolder("");
    return 1;
  }
  g_Ballpark.backgroundCacheState = 0;
  g_Ballpark.backgroundRebuildRequest = 0;
  SCENE_Update(g_Ballpark.scene);
  // After the update: the depth setters visit a sorted group's children in
  // the order of its last update.
  OBJ_SetZMode(g_Ballpark.skyGroup, 2);
  OBJ_SetZMode(g_Ballpark.stadiumGroup, 2);
  if (players) {
    OBJ_SetZMode(g_Ballpark.playersGroup, 1);
    Actor_ApplyAllAppearances();
  }
  GfxOpts_ApplyViewport();
  s_GameDisplayEntered = false;  // the built scene now says it
  return 0;
}

void LeaveGameDisplay() {
  QP_RestoreMode();
  if (g_BackEnd.GFX_ChangeDevice != nullptr) g_BackEnd.GFX_ChangeDevice(0);
  int device = 0, mode = -1;
  Ballpark_GameDisplay(&device, &mode);
  if (g_BackEnd.GFX_SetPickedDisplayMode != nullptr)
    g_BackEnd.GFX_SetPickedDisplayMode(device, g_Ballpark.savedDisplayMode);
  QP_SetMode(1);
  QP_ActivateGraphics(0);
}

int Unload() {
  // Without a scene there is no game display to leave: only the graphics
  // go inactive.
  const int built = g_Ballpark.scene != ENGINE_HANDLE_NONE || s_GameDisplayEntered;
  s_GameDisplayEntered = false;
  ReleaseScene();
  ReleaseTextFonts();
  if (built) LeaveGameDisplay();
  else QP_ActivateGraphics(0);
  return 0;
}

}  // namespace

int Scene_CreateGroups() {
  const EngineHandle scene = g_Ballpark.scene;
  if (OBJ_CreateGroup(scene, ENGINE_HANDLE_NONE, 0, 1, 0, 1, &g_Ballpark.markersGroup) != 0) return 1;
  if (OBJ_CreateGroup(scene, ENGINE_HANDLE_NONE, 0, 1, 0, 1, &g_Ballpark.playersGroup) != 0) return 1;
  if (OBJ_CreateGroup(scene, ENGINE_HANDLE_NONE, 0, 1, 0, 1, &g_Ballpark.dustGroup) != 0) return 1;
  if (OBJ_CreateGroup(scene, ENGINE_HANDLE_NONE, 0, 0, 0, 1, &g_HudGroups.root) != 0) return 1;
  for (EngineHandle& group : g_HudGroups.groups)
    if (OBJ_CreateGroup(scene, g_HudGroups.root, 0, 0, 0, 1, &group) != 0) return 1;
  return 0;
}

void Scene_DestroyGroups() {
  DestroyHandle(&g_Ballpark.markersGroup, OBJ_Destroy);
  DestroyHandle(&g_Ballpark.playersGroup, OBJ_Destroy);
  DestroyHandle(&g_Ballpark.dustGroup, OBJ_Destroy);
  // The overlays' groups before the root; destroying a group takes
  // everything below it.
  for (int g = HUD_GROUP_COUNT - 1; g >= 0; --g) DestroyHandle(&g_HudGroups.groups[g], OBJ_Destroy);
  DestroyHandle(&g_HudGroups.root, OBJ_Destroy);
}

int Scene_CreateCamera() {
  const float vertical = 2.0f * atanf(0.8f * tanf(25.0f * MATH_PI / 180.0f));
  if (CAMERA_Create(g_Ballpark.scene, kHorizontalFov, vertical, kNearPlane, kFarPlane, 0, &g_Ballpark.camera) != 0)
    return 1;
  const Vec3 at = {0.0f, 5.0f, -15.0f}, forward = {0.0f, 0.0f, 1.0f}, up = {0.0f, 1.0f, 0.0f};
  if (CAMERA_SetPosition(g_Ballpark.camera, &at) != 0) return 1;
  if (CAMERA_SetOrientation(g_Ballpark.camera, &forward, &up) != 0) return 1;
  // The rig films the game from here on; the fixed pose holds until its
  // first update (and in shots, which pose the camera themselves).
  CameraRig_BindEngineCamera(g_Ballpark.camera);
  return Ballpark_PlaceFixedCamera();
}

int Ballpark_PlaceFixedCamera() {
  const Vec3 at = {BALLPARK_FIXED_CAMERA_POS[0], BALLPARK_FIXED_CAMERA_POS[1], BALLPARK_FIXED_CAMERA_POS[2]};
  const Vec3 target = {BALLPARK_FIXED_CAMERA_TARGET[0], BALLPARK_FIXED_CAMERA_TARGET[1],
                       BALLPARK_FIXED_CAMERA_TARGET[2]};
  if (CAMERA_SetPosition(g_Ballpark.camera, &at) != 0) return 1;
  return CAMERA_LookAt(g_Ballpark.camera, &target);
}

int PLOVAGameEngineCreateAll() { return Build(1); }

int Ballpark_Load() { return Build(0); }

int Ballpark_Unload() { return Unload(); }

int Ballpark_UnloadView() { return Unload(); }

namespace {
// The models under the node, the stadium's chain apart.
void CountModels(const ObjectNode* node, const ModelObject* stadium, BallparkMemory* m) {
  const Drawable* d = node->drawable;
  if (d != nullptr && d->kind == DRAWABLE_MODEL && d->object != nullptr) {
    const ModelObject* model = static_cast<const ModelObject*>(d->object);
    if (model == stadium) {
      m->stadiumBytes += MODEL_CountBytes(model);
    } else {
      m->modelBytes += MODEL_CountBytes(model);
      m->modelCount++;
    }
  }
  if (node->children == nullptr) return;
  // The queue holds every child; a sorted group's sort tree may be stale.
  for (const QueueEntry* e = node->children->queue.head; e != nullptr; e = e->next)
    CountModels(reinterpret_cast<const ObjectNode*>(e), stadium, m);
}

const ModelObject* ModelOf(EngineHandle handle) {
  const ObjectNode* node = static_cast<const ObjectNode*>(Handle_Get(handle, HANDLE_KIND_NODE));
  if (node == nullptr || node->drawable == nullptr || node->drawable->kind != DRAWABLE_MODEL) return nullptr;
  return static_cast<const ModelObject*>(node->drawable->object);
}
}  // namespace

BallparkMemory Ballpark_CountMemory() {
  BallparkMemory m = {};
  const EngineScene* scene = static_cast<const EngineScene*>(Handle_Get(g_Ballpark.scene, HANDLE_KIND_SCENE));
  if (scene != nullptr && scene->root != nullptr) CountModels(scene->root, ModelOf(g_Ballpark.stadiumModel), &m);
  for (int32_t i = 0; i < g_Textures.capacity && g_Textures.slots != nullptr; ++i) {
    const TextureSlot& slot = g_Textures.slots[i];
    if (slot.refCount <= 0) continue;
    m.textureBytes += (int64_t)slot.width * slot.height * 2;
    m.textureCount++;
  }
  for (int32_t e = 0; e < g_AnimList.count; ++e) {
    const Animation* anim = g_AnimList.entries[e].animation;
    if (anim == nullptr) continue;
    m.animationBytes += (int64_t)sizeof(Animation) +
                        (int64_t)anim->keyCount * ((int64_t)sizeof(AnimationKey) + anim->partCount * (int64_t)sizeof(PartRotation));
  }
  m.totalBytes = m.textureBytes + m.modelBytes + m.stadiumBytes + m.animationBytes;
  return m;
}

int Ballpark_Find640x480Mode(int device) {
  int32_t count = 0;
  if (g_BackEnd.GFX_GetNumberOfDisplayModes == nullptr || g_BackEnd.GFX_GetDisplayModeInfo == nullptr ||
      g_BackEnd.GFX_GetNumberOfDisplayModes(device, &count) != 0)
    return -1;
  for (int32_t mode = 0; mode < count; ++mode) {
    int32_t w = 0, h = 0;
    if (g_BackEnd.GFX_GetDisplayModeInfo(device, mode, &w, &h) == 0 && w == 640 && h == 480) return mode;
  }
  return -1;
}

void Ballpark_GameDisplay(int* device, int* mode) {
  // No mode chosen (or one the device lacks) would leave the back-end on
  // its first, smallest mode; the overlays want 640x480.
  const int d = g_GfxOptionWords.words[GFXOPT_DISPLAY_DEVICE];
  const int m = g_GfxOptionWords.words[GFXOPT_DISPLAY_MODE];
  if (d >= 0 && HasMode(d, m)) {
    *device = d;
    *mode = m;
    return;
  }
  *device = d >= 0 ? d : 0;
  *mode = Ballpark_Find640x480Mode(*device);
  if (*mode < 0 && HasMode(*device, m)) *mode = m;
}
