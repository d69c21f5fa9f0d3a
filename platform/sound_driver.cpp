/*
 * Decides which sound formats are playable and supplies a driver that has no device. Its functions
 * fail, do nothing or give a fixed value, and they fill the whole table, so callers can use it
 * like any other driver.
 */
#include "platform/sound_driver.h"

int SoundFormat_IsPlayable(const SoundFormat* f) {
  if (f == nullptr || f->formatTag != SOUND_FORMAT_PCM) return 0;
  if (f->channels < 1 || f->channels > 2) return 0;
  if (f->bitsPerSample != 8 && f->bitsPerSample != 16) return 0;
  // The block must hold one sample for each channel: 16-bit stereo needs 2 * 16 / 8 = 4 bytes,
  // 8-bit mono 1.
  if (f->blockAlign != f->channels * f->bitsPerSample / 8) return 0;
  return f->samplesPerSec >= 1000 && f->samplesPerSec <= 192000 ? 1 : 0;
}

namespace {

int NullOpen() { return 0; }
void NullClose() {}
int32_t NullCreateBuffer(const SoundFormat*, uint32_t, int) { return 0; }
void NullDestroyBuffer(int32_t) {}
int NullWrite(int32_t, uint32_t, const void*, uint32_t) { return 0; }
int NullPlay(int32_t, int) { return 0; }
void NullStop(int32_t) {}
int NullIsPlaying(int32_t) { return 0; }
uint32_t NullGetPosition(int32_t) { return 0; }
void NullSetPosition(int32_t, uint32_t) {}
void NullSetLevel(int32_t, int32_t) {}
// Answers silence, because 0 would mean full volume.
int32_t NullGetVolume(int32_t) { return SOUND_VOLUME_MIN; }
int32_t NullGetPan(int32_t) { return 0; }
int NullSetNotifications(int32_t, const uint32_t*, int) { return 0; }
int NullPoll(int32_t) { return 0; }
uint32_t NullLateFills() { return 0; }
uint64_t NullFramesMixed() { return 0; }

// Filled by position, so the order must follow the struct's fields. NullSetLevel stands for both
// the volume and the pan setter.
const SoundDriver kNull = {"null",          NullOpen,        NullClose,       NullCreateBuffer, NullDestroyBuffer,
                           NullWrite,       NullPlay,        NullStop,        NullIsPlaying,    NullGetPosition,
                           NullSetPosition, NullSetLevel,    NullGetVolume,   NullSetLevel,     NullGetPan,
                           NullSetNotifications, NullPoll,   NullLateFills, NullFramesMixed};

}  // namespace

const SoundDriver* SoundDriver_Null() { return &kNull; }
