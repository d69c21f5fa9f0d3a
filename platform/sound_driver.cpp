#include "platform/sound_driver.h"

namespace {

int NullOpen(int, int) { return 1; }

int32_t NullCreateBuffer(const int16_t*, int, int, int) { return 0; }

void NullDestroyBuffer(int32_t) {}

int NullPlay(int32_t, float, float, int) { return 0; }

void NullStop(int32_t) {}

void NullClose() {}

const SoundDriver kNull = {"null", NullOpen, NullCreateBuffer, NullDestroyBuffer, NullPlay, NullStop, NullClose};

}  // namespace

const SoundDriver* SoundDriver_Null() { return &kNull; }
