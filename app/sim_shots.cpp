#include "app/sim_shots.h"

#include <cstdio>
#include <cstring>

#include "backends/record/record.h"
#include "core/actor.h"
#include "core/anim_db.h"
#include "core/animation.h"
#include "core/mathlib.h"
#include "engine/backend_choice.h"
#include "engine/backend_table.h"
#include "engine/ballpark_frame.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/gfx_options.h"
#include "engine/model_scene.h"
#include "engine/api/render_system.h"
#include "engine/scene_frame.h"
#include "engine/api/scene_objects.h"
#include "platform/drivers.h"
#include "platform/msgbox.h"
#include "platform/presenter.h"

namespace {

const char kSoftwareFile[] = "qp_kern_sw.dll";
char s_error[256] = "";
int s_started = 0;
int s_gameBuilt = 0;
int s_recording = 0;
BackEndTable s_unwrapped;  // the software back-end's own entries while recording
RecBackEnd s_forward;      // the same, in the recorder's order

int Fail(const char* text) {
  std::snprintf(s_error, sizeof s_error, "%s", text);
  return 0;
}

// Message boxes of the render system become the run's error text.
int RecordBox(const char* text, const char*, int, void*) {
  std::snprintf(s_error, sizeof s_error, "%s", text);
  return MSGBOX_ANSWER_OK;
}

// The usable back-end of that file, -1 none.
int UsableIndexOf(const char* file) {
  for (int i = 0; i < g_BackEndList.usableCount; ++i)
    if (std::strcmp(g_BackEndList.usableFiles[i], file) == 0) return i;
  return -1;
}

// The animation handle of the list entry holding this animation, 0 none.
uint32_t AnimHandleOf(const Animation* anim) {
  if (anim == nullptr) return 0;
  for (int i = 0; i < g_AnimList.count && i < g_AnimDB.count; ++i)
    if (g_AnimList.entries[i].animation == anim) return g_AnimDB.entries[i].handle;
  return 0;
}

// The scene model of one actor as the game's figure model and record have
// it: place, heading, animation, frame and mirroring.
void PoseActor(int actor, const ObjectOps* ops) {
  const EngineHandle model = g_BallparkActors.models[actor];
  const ActorRecord* a = &g_Actors[actor];
  if (model == ENGINE_HANDLE_NONE || model == a->model) return;
  // Headless, the game judges no visibility or detail from a camera: every
  // actor on the field is drawn, at the finest detail.
  const AnimModel* figure = Anim_GetModel(a->model);
  ops->Show(model, a->active != 0 && figure != nullptr ? 1 : 0);
  if (figure == nullptr) return;
  ops->SetModelDetail(model, 0);
  ops->SetPosition(model, &a->pos);
  // Oriented as the game orients its figures: forward along the heading on
  // the ground, up the world's vertical. The figure's own rest basis (z up,
  // y forward) stands it up, for the live game and the shots alike.
  const float h = a->heading / MATH_DEG_PER_RAD;
  const Vec3 facing = {Math_SinT(h), 0.0f, Math_CosT(h)}, standing = {0.0f, 1.0f, 0.0f};
  ops->SetOrientation(model, &facing, &standing);
  const uint32_t anim = AnimHandleOf(figure->slots[figure->currentSlot & 1]);
  if (anim != 0) ops->SetModelAnim(model, anim, 0, figure->rootMotionOff);
  ops->SetModelFrame(model, figure->currentFrame);
  ops->SetModelMirrored(model, figure->mirrored);
}

// The bound table's entries by index of the binding order.
void* BoundEntry(const BackEndTable* table, int index) {
  void* entry = nullptr;
  std::memcpy(&entry, reinterpret_cast<const char*>(table) + BackEndTable_EntryOffset(index), sizeof entry);
  return entry;
}

void SetBoundEntry(BackEndTable* table, int index, void* entry) {
  std::memcpy(reinterpret_cast<char*>(table) + BackEndTable_EntryOffset(index), &entry, sizeof entry);
}

// The unwrapped entry of a decorated name, null for one the engine does not bind.
void* FindUnwrapped(void*, const char* name) {
  for (int i = 0; i < BackEndTable_EntryCount(); ++i)
    if (std::strcmp(BackEndTable_EntryName(i), name) == 0) return BoundEntry(&s_unwrapped, i);
  return nullptr;
}

// The recorder's entry of a decorated name.
void* RecorderEntry(const char* name) {
  for (int i = 0; i < BACKEND_EXPORT_COUNT; ++i) {
    if (std::strcmp(kBackEndExportNames[i], name) != 0) continue;
    void* entry = nullptr;
    std::memcpy(&entry, reinterpret_cast<const char*>(Rec_Recorder()) + sizeof(void*) * i, sizeof entry);
    return entry;
  }
  return nullptr;
}

}  // namespace

int SimShots_StartRecording() {
  if (!s_started) return Fail("the software back-end is not started");
  if (s_recording) return 1;
  s_unwrapped = g_BackEnd;
  // The engine does not bind the movie update; the recorder forwards every
  // call it binds.
  Rec_BindTable(FindUnwrapped, nullptr, &s_forward);
  Rec_Reset();
  Rec_SetForward(&s_forward);
  for (int i = 0; i < BackEndTable_EntryCount(); ++i) SetBoundEntry(&g_BackEnd, i, RecorderEntry(BackEndTable_EntryName(i)));
  s_recording = 1;
  return 1;
}

int SimShots_SaveRecording(const char* path) {
  if (!s_recording) return Fail("no frames are being recorded");
  g_BackEnd = s_unwrapped;
  Rec_SetForward(nullptr);
  s_recording = 0;
  const int32_t frames = Rec_FrameCount();
  const int saved = frames > 0 && Rec_SaveFrame(path, frames - 1) == 0;
  Rec_Reset();
  if (frames == 0) return Fail("no frame was rendered while recording");
  return saved ? 1 : Fail("the recording could not be written");
}

int SimShots_Start() {
  s_error[0] = '\0';
  Drivers_SelectOffscreen();
  MsgBox_SetPresenter(RecordBox, nullptr);
  Presenter_SetCapture(1);
  if (GFX_FindDlls() != 0) return Fail("no qp_kern_*.dll files in the data folder");
  const int index = UsableIndexOf(kSoftwareFile);
  if (index < 0) return Fail("the data folder holds no usable qp_kern_sw.dll");
  g_GfxOptionWords.words[GFXOPT_BACKEND] = index;
  if (Display_Start(0) != 1) return s_error[0] != '\0' ? 0 : Fail("the software back-end did not start");
  const int mode = Ballpark_Find640x480Mode(0);
  g_GfxOptionWords.words[GFXOPT_DISPLAY_DEVICE] = 0;
  g_GfxOptionWords.words[GFXOPT_DISPLAY_MODE] = mode;
  if (mode < 0) {
    Display_Stop();
    return Fail("the software back-end offers no 640x480 mode");
  }
  // The scene draws its models through the model renderer; the game's own
  // calls keep their headless stand-ins.
  Model_InstallSceneOps();
  s_started = 1;
  return 1;
}

int SimShots_BeginGame() {
  if (!s_started) return Fail("the software back-end is not started");
  // The game keeps its own figure models; the scene's players are posed
  // from them.
  static ActorRecord actors[ACTOR_COUNT];
  std::memcpy(actors, g_Actors, sizeof actors);
  const int built = PLOVAGameEngineCreateAll();
  std::memcpy(g_Actors, actors, sizeof actors);
  if (built != 0) return Fail("the ballpark scene could not be built");
  s_gameBuilt = 1;
  return 1;
}

void SimShots_PoseActors() {
  const ObjectOps* ops = Scene_ObjectOps();
  for (int i = 0; i < ACTOR_COUNT; ++i) PoseActor(i, ops);
}

const Picture* SimShots_Render() {
  if (!s_gameBuilt) return nullptr;
  SimShots_PoseActors();
  const int before = Presenter_CapturedCount();
  Scene_RenderFrame(g_Ballpark.scene);
  GFX_FlipPage();
  return Presenter_CapturedCount() > before ? Presenter_CapturedFrame() : nullptr;
}

void SimShots_EndGame() {
  if (!s_gameBuilt) return;
  static ActorRecord actors[ACTOR_COUNT];
  std::memcpy(actors, g_Actors, sizeof actors);
  Ballpark_Unload();
  std::memcpy(g_Actors, actors, sizeof actors);
  s_gameBuilt = 0;
}

void SimShots_Stop() {
  SimShots_EndGame();
  if (s_recording) {
    g_BackEnd = s_unwrapped;
    Rec_SetForward(nullptr);
    Rec_Reset();
    s_recording = 0;
  }
  if (s_started) {
    Model_RemoveSceneOps();
    Display_Stop();
  }
  s_started = 0;
  Presenter_SetCapture(0);
  MsgBox_SetPresenter(nullptr, nullptr);
}

const char* SimShots_Error() { return s_error; }
