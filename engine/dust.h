// The dust textures: "dust1" to "dust4" (bitmaps in "art/misc"), loaded with
// the dust flags word into the texture table and shared by every dust
// cloud. The render system loads them after every display-mode set and
// releases them before leaving the mode.
#pragma once
#include "engine/texture.h"

enum { DUST_TEXTURES = 4 };

extern TextureSlot* g_DustTextures[DUST_TEXTURES];

// Loads the four in order from the current directory: 0, or the status of
// the first that fails (the ones before it stay loaded until DUST_Exit).
int DUST_Init();
// Releases those loaded: 0.
int DUST_Exit();
