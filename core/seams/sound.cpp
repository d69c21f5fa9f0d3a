#include "audio/api/sound.h"

// No sound device: every call is inert.

void Audio_Play(int /*table*/, int /*sample*/, int /*flags*/, const Vec3* /*point*/, float /*delay*/) {}

void Audio_Stop(int /*table*/, int /*sample*/) {}

void Audio_SetVolume(int /*table*/, int /*sample*/, int /*volume*/) {}

void Audio_Update() {}
