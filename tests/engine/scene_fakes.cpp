/*
 * Puts a recording table in g_BackEnd and fake texture loading behind SceneTex_Install, so scene
 * code runs without a device. Each draw or state call appends a RecordedCall to s_log, which tests
 * read through SceneFakes_Log or SceneFakes_Names. SceneFakes_Start saves the bound table and the
 * active flag and SceneFakes_Stop puts them back, so the two must come in pairs.
 */
#include "scene_fakes.h"

#include <cstring>

#include "engine/backend_table.h"
#include "engine/api/render_system.h"
#include "engine/scene_backend.h"
#include "engine/scene_render.h"
#include "engine/scene_textures.h"

namespace {
std::vector<RecordedCall> s_log;
RenderTargetDesc s_desc = {640, 480, 1.0f, 1};
TextureSlot s_slots[64];
int s_next = 0;
int s_loadW = 32, s_loadH = 16, s_fileW = 20, s_fileH = 10;
std::string s_missing;
BackEndTable s_savedBackEnd = {};
int32_t s_savedActive = 1;

void Log(const char* name, const TLVertex* v = nullptr, int n = 0, TramHandle tex = -1, uint32_t colour = 0) {
  RecordedCall c;
  c.name = name;
  // Copies the vertices, since the caller's array may be reused after the call.
  if (v != nullptr) c.vertices.assign(v, v + n);
  c.texture = tex;
  c.colour = colour;
  c.count = n;
  s_log.push_back(c);
}

int32_t BeginScene() { Log("BeginScene"); return 0; }
int32_t EndScene() { Log("EndScene"); return 0; }
int32_t ZNormal() { Log("ZNormal"); return 0; }
int32_t ZFill() { Log("ZFill"); return 0; }
int32_t ZOff() { Log("ZOff"); return 0; }
int32_t AlphaOn(float, float, float, float) { Log("AlphaOn"); return 0; }
int32_t AlphaOff() { Log("AlphaOff"); return 0; }
int32_t Line(TLVertex* v, uint32_t c) { Log("Line", v, 2, -1, c); return 0; }
int32_t Quad(TLVertex* v, TramHandle t, uint32_t c) { Log("Quad", v, 4, t, c); return 0; }
int32_t Polygon(TLVertex* v, TramHandle t, int32_t n) { Log("Polygon", v, n, t, 0); return 0; }
RenderTargetDesc* Desc() { return &s_desc; }

BackEndTable MakeTable() {
  // Entries not set below stay null, so scene code under these fakes may call just the ones
  // listed.
  BackEndTable t = {};
  t.RAST_BeginScene = BeginScene;
  t.RAST_EndScene = EndScene;
  t.RAST_EnableZNormalMode = ZNormal;
  t.RAST_EnableZFillMode = ZFill;
  t.RAST_DisableZBuffer = ZOff;
  t.RAST_EnableAlpha = AlphaOn;
  t.RAST_DisableAlpha = AlphaOff;
  t.RAST_DrawLine = Line;
  t.RAST_DrawQuad = Quad;
  t.RAST_DrawPolygon = Polygon;
  t.RAST_GetRenderTargetDesc = Desc;
  return t;
}
const BackEndTable s_table = MakeTable();

// Hands out slots in order and never reuses one: after 64 loads since SceneFakes_Start, or for the
// missing name, it fails with 7. Handles are 100 plus the slot index, so the first picture gets
// 100 and the second 101.
int Load(const char* name, uint32_t, int, TextureSlot** out) {
  if (s_missing == name || s_next == 64) return 7;
  TextureSlot* slot = &s_slots[s_next];
  *slot = TextureSlot{};
  slot->handle = 100 + s_next;
  slot->width = s_loadW, slot->height = s_loadH;
  slot->unroundedWidth = s_fileW, slot->unroundedHeight = s_fileH;
  slot->refCount = 1;
  ++s_next;
  *out = slot;
  return 0;
}
int AddRef(TextureSlot* slot, TextureSlot** out) {
  ++slot->refCount;
  *out = slot;
  return 0;
}
// Frees nothing at 0; the count stays for SceneFakes_LiveReferences to read.
int Release(TextureSlot* slot) {
  --slot->refCount;
  return 0;
}
int LoadBitmap(const char*, int, int, TramImage**) { return 7; }
int FreeBitmap(TramImage*) { return 0; }

const SceneTextureOps s_textures = {Load, AddRef, Release, LoadBitmap, FreeBitmap};
}  // namespace

// A second start without a stop between would save the fake table as the one to put back.
void SceneFakes_Start() {
  s_log.clear();
  s_next = 0;
  s_loadW = 32, s_loadH = 16, s_fileW = 20, s_fileH = 10;
  s_missing.clear();
  s_savedBackEnd = g_BackEnd;
  s_savedActive = g_GraphicsActive;
  g_BackEnd = s_table;
  SceneTex_Install(&s_textures);
  g_GraphicsActive = 1;
  *Engine_FrameBorder() = SceneFrameBorder{};
  Scene_ForgetZMode();
}

void SceneFakes_Stop() {
  g_BackEnd = s_savedBackEnd;
  SceneTex_Install(nullptr);
  g_GraphicsActive = s_savedActive;
}

std::vector<RecordedCall>& SceneFakes_Log() { return s_log; }

std::vector<std::string> SceneFakes_Names() {
  std::vector<std::string> names;
  for (const RecordedCall& c : s_log) names.push_back(c.name);
  return names;
}

void SceneFakes_SetPictureSize(int loadedW, int loadedH, int fileW, int fileH) {
  s_loadW = loadedW, s_loadH = loadedH, s_fileW = fileW, s_fileH = fileH;
}

// Holds one name: a second call replaces the first.
void SceneFakes_SetMissing(const char* name) { s_missing = name; }

int SceneFakes_LiveReferences() {
  int refs = 0;
  for (int i = 0; i < s_next; ++i) refs += s_slots[i].refCount;
  return refs;
}
