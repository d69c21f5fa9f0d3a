// The textures the scene's fonts, sprites, dust clouds and lettering use,
// reached through the texture table of the render system: the scene never
// reads a texture slot itself. The render system installs its calls when it
// starts; until then every load fails with 7 (no picture can be had) and the
// queries answer nothing.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"

struct TextureSlot;  // one shared, counted texture of the render system
struct TextureSet;   // a texture list (models, uniforms)

struct SceneTextureOps {
  // A bitmap by name, shared by name and flags word: 0 with *out.
  int (*LoadImage)(const char* name, uint32_t flags, int halve, TextureSlot** out);
  // One more reference: 0 with *out.
  int (*AddRef)(TextureSlot* slot, TextureSlot** out);
  // One reference less: the back-end's result when the texture went.
  int (*Release)(TextureSlot* slot);
  // The back-end handle of a slot (TRAM_NONE for none).
  TramHandle (*Handle)(const TextureSlot* slot);
  // The size as loaded (after rounding) and as in the file.
  void (*Size)(const TextureSlot* slot, int32_t* width, int32_t* height);
  void (*ImageSize)(const TextureSlot* slot, int32_t* width, int32_t* height);
  // An 8-bit bitmap read whole (no-query, halve): 0 with *out; and its free.
  int (*LoadBitmap)(const char* name, int noQuery, int halve, TramImage** out);
  int (*FreeBitmap)(TramImage* image);
  // Entry index of a set (null outside the set).
  TextureSlot* (*SetEntry)(TextureSet* set, int index);
  // The four shared dust textures ("dust1" to "dust4"), null before loaded.
  TextureSlot* (*DustTexture)(int index);
};

// The installed calls (never null; entries may be).
const SceneTextureOps* SceneTex_Ops();
// Installs a table (null: none). The table must outlive its installation.
void SceneTex_Install(const SceneTextureOps* ops);

// Forwarders that hold when nothing is installed.
int SceneTex_Load(const char* name, uint32_t flags, int halve, TextureSlot** out);
int SceneTex_AddRef(TextureSlot* slot, TextureSlot** out);
int SceneTex_Release(TextureSlot* slot);
TramHandle SceneTex_Handle(const TextureSlot* slot);
void SceneTex_Size(const TextureSlot* slot, int32_t* width, int32_t* height);
void SceneTex_ImageSize(const TextureSlot* slot, int32_t* width, int32_t* height);
int SceneTex_LoadBitmap(const char* name, int noQuery, int halve, TramImage** out);
void SceneTex_FreeBitmap(TramImage* image);
TextureSlot* SceneTex_SetEntry(TextureSet* set, int index);
TextureSlot* SceneTex_DustTexture(int index);
