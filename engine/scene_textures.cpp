// Forwarders to the render system's texture table.
#include "engine/scene_textures.h"

namespace {
const SceneTextureOps s_none = {};
const SceneTextureOps* s_ops = &s_none;
}  // namespace

const SceneTextureOps* SceneTex_Ops() { return s_ops; }

void SceneTex_Install(const SceneTextureOps* ops) { s_ops = ops != nullptr ? ops : &s_none; }

int SceneTex_Load(const char* name, uint32_t flags, int halve, TextureSlot** out) {
  if (s_ops->LoadImage == nullptr || name == nullptr) return 7;
  return s_ops->LoadImage(name, flags, halve, out);
}

int SceneTex_AddRef(TextureSlot* slot, TextureSlot** out) {
  if (s_ops->AddRef == nullptr || slot == nullptr) return 1;
  return s_ops->AddRef(slot, out);
}

int SceneTex_Release(TextureSlot* slot) {
  if (s_ops->Release == nullptr || slot == nullptr) return 1;
  return s_ops->Release(slot);
}

TramHandle SceneTex_Handle(const TextureSlot* slot) {
  if (s_ops->Handle == nullptr || slot == nullptr) return TRAM_NONE;
  return s_ops->Handle(slot);
}

void SceneTex_Size(const TextureSlot* slot, int32_t* width, int32_t* height) {
  *width = 0;
  *height = 0;
  if (s_ops->Size != nullptr && slot != nullptr) s_ops->Size(slot, width, height);
}

void SceneTex_ImageSize(const TextureSlot* slot, int32_t* width, int32_t* height) {
  *width = 0;
  *height = 0;
  if (s_ops->ImageSize != nullptr && slot != nullptr) s_ops->ImageSize(slot, width, height);
}

int SceneTex_LoadBitmap(const char* name, int noQuery, int halve, TramImage** out) {
  if (s_ops->LoadBitmap == nullptr || name == nullptr) return 7;
  return s_ops->LoadBitmap(name, noQuery, halve, out);
}

void SceneTex_FreeBitmap(TramImage* image) {
  if (s_ops->FreeBitmap != nullptr && image != nullptr) s_ops->FreeBitmap(image);
}

TextureSlot* SceneTex_SetEntry(TextureSet* set, int index) {
  if (s_ops->SetEntry == nullptr || set == nullptr) return nullptr;
  return s_ops->SetEntry(set, index);
}

TextureSlot* SceneTex_DustTexture(int index) {
  if (s_ops->DustTexture == nullptr || index < 0 || index > 3) return nullptr;
  return s_ops->DustTexture(index);
}
