/*
 * Loads the shared dust textures in order and stops at the first failure; releasing skips empty
 * slots and clears the rest, so it also suits a partial load.
 */
#include "engine/dust.h"

TextureSlot* g_DustTextures[DUST_TEXTURES] = {};

int DUST_Init() {
  const char* names[DUST_TEXTURES] = {"dust1", "dust2", "dust3", "dust4"};
  for (int i = 0; i < DUST_TEXTURES; ++i) {
    g_DustTextures[i] = nullptr;
    int status = TEXTURE_LoadImage(names[i], TEXFLAGS_DUST, 0, &g_DustTextures[i]);
    if (status != 0) return status;
  }
  return 0;
}

int DUST_Exit() {
  for (TextureSlot*& slot : g_DustTextures) {
    if (slot != nullptr) TEXTURE_Release(slot);
    slot = nullptr;
  }
  return 0;
}
