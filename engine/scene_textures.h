// The textures the scene's fonts, sprites, dust clouds and lettering use:
// records of the engine's texture table (engine/texture.h), loaded and
// released through a small table of calls. The engine's own texture table
// and bitmap reader are the calls unless a table is installed in their
// place (tests install pictures of a chosen size without files).
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"
#include "engine/texture.h"
#include "engine/texture_set.h"

struct SceneTextureOps {
  // A bitmap by name, shared by name and flags word: 0 with *out.
  int (*LoadImage)(const char* name, uint32_t flags, int halve, TextureSlot** out);
  // One more reference: 0 with *out.
  int (*AddRef)(TextureSlot* slot, TextureSlot** out);
  // One reference less: the back-end's result when the texture went.
  int (*Release)(TextureSlot* slot);
  // An 8-bit bitmap read whole (no-query, halve): 0 with *out; and its free.
  int (*LoadBitmap)(const char* name, int noQuery, int halve, TramImage** out);
  int (*FreeBitmap)(TramImage* image);
};

// The calls in use (never null): the installed table, else the engine's.
const SceneTextureOps* SceneTex_Ops();
// Installs a table (null: the engine's own). The table must outlive its
// installation.
void SceneTex_Install(const SceneTextureOps* ops);

// Forwarders; a null name or slot fails (7 for a load, 1 otherwise).
int SceneTex_Load(const char* name, uint32_t flags, int halve, TextureSlot** out);
int SceneTex_AddRef(TextureSlot* slot, TextureSlot** out);
int SceneTex_Release(TextureSlot* slot);
int SceneTex_LoadBitmap(const char* name, int noQuery, int halve, TramImage** out);
void SceneTex_FreeBitmap(TramImage* image);

// The back-end handle of a slot (TRAM_NONE for none).
TramHandle SceneTex_Handle(const TextureSlot* slot);
// The size as loaded (after rounding) and as in the file (0 x 0 for none).
void SceneTex_Size(const TextureSlot* slot, int32_t* width, int32_t* height);
void SceneTex_ImageSize(const TextureSlot* slot, int32_t* width, int32_t* height);
// Entry index of a set (null outside the set).
TextureSlot* SceneTex_SetEntry(TextureSet* set, int index);
// The four shared dust textures ("dust1" to "dust4"), null before loaded.
TextureSlot* SceneTex_DustTexture(int index);
