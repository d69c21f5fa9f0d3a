// The scene's texture calls over the engine's texture table.
#include "engine/scene_textures.h"

#include "engine/dust.h"
#include "engine/image.h"

namespace {
// Routes the scene's texture and bitmap requests through one replaceable table of calls, checking
// for null names and slots before a call is made. The size, handle and lookup functions read the
// records directly and never use the table. As the table is looked up at each call, a slot should
// be released under the same table that loaded it.
const SceneTextureOps s_engine = {TEXTURE_LoadImage, TEXTURE_AddRef, TEXTURE_Release, BMP_Load, IMAGE_Free};
const SceneTextureOps* s_ops = &s_engine;
}  // namespace

const SceneTextureOps* SceneTex_Ops() { return s_ops; }

// Keeps the pointer, not a copy of the table.
void SceneTex_Install(const SceneTextureOps* ops) { s_ops = ops != nullptr ? ops : &s_engine; }

int SceneTex_Load(const char* name, uint32_t flags, int halve, TextureSlot** out) {
  if (name == nullptr) return 7;
  return s_ops->LoadImage(name, flags, halve, out);
}

int SceneTex_AddRef(TextureSlot* slot, TextureSlot** out) {
  if (slot == nullptr) return 1;
  return s_ops->AddRef(slot, out);
}

// A null slot answers 1 without reaching the table.
int SceneTex_Release(TextureSlot* slot) {
  if (slot == nullptr) return 1;
  return s_ops->Release(slot);
}

int SceneTex_LoadBitmap(const char* name, int noQuery, int halve, TramImage** out) {
  if (name == nullptr) return 7;
  return s_ops->LoadBitmap(name, noQuery, halve, out);
}

void SceneTex_FreeBitmap(TramImage* image) {
  if (image != nullptr) s_ops->FreeBitmap(image);
}

TramHandle SceneTex_Handle(const TextureSlot* slot) { return slot != nullptr ? slot->handle : TRAM_NONE; }

void SceneTex_Size(const TextureSlot* slot, int32_t* width, int32_t* height) {
  *width = slot != nullptr ? slot->width : 0;
  *height = slot != nullptr ? slot->height : 0;
}

// Both outputs are written even for a null slot, so Sprite_Create can pass uninitialised
// variables.
void SceneTex_ImageSize(const TextureSlot* slot, int32_t* width, int32_t* height) {
  *width = slot != nullptr ? slot->unroundedWidth : 0;
  *height = slot != nullptr ? slot->unroundedHeight : 0;
}

TextureSlot* SceneTex_SetEntry(TextureSet* set, int index) {
  // The range check comes before the list is read; index equal to count is already outside.
  if (set == nullptr || index < 0 || index >= set->count) return nullptr;
  return set->list[index];
}

// Null means either an index out of range or a texture not loaded yet.
TextureSlot* SceneTex_DustTexture(int index) {
  if (index < 0 || index >= DUST_TEXTURES) return nullptr;
  return g_DustTextures[index];
}
