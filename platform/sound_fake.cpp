/*
 * Serves the program through the kFake driver table while the SoundFake_ functions let a test
 * drive and inspect the same s_bufs slots. A handle is the slot index plus one, so 0 can mean
 * failure, and Find turns it back into a slot. Find gives null until the driver's open has
 * succeeded, so the order is SoundFake_Install, open, create, play, then advance. No lock guards
 * this shared state, so calls must not overlap between threads.
 */
#include "platform/sound_fake.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/drivers.h"

namespace {

constexpr int kMaxBuffers = 4096;

struct FakeBuf {
  int used;
  int kind;
  SoundFormat format;
  std::vector<uint8_t> data;
  // Byte offset, below data.size() whenever a call returns, which keeps size - pos in
  // SoundFake_Advance from underflowing.
  uint32_t pos;
  int playing, loop;
  int32_t volume, pan;
  int notifyCount;
  uint32_t notify[SOUND_NOTIFY_MAX];
  // Set by Pass and held until FakePoll reads it or new notifications are set; several positions
  // reached in between still give one signal.
  int signalled;
  int starts;
};

FakeBuf s_bufs[kMaxBuffers];
int s_open = 0;
int s_openFails = 0;
const SoundDriver* s_before = nullptr;

// Stale, zero and out-of-range handles all end as null here, so callers need just one check.
FakeBuf* Find(int32_t h) {
  if (!s_open || h < 1 || h > kMaxBuffers) return nullptr;
  FakeBuf* b = &s_bufs[h - 1];
  return b->used ? b : nullptr;
}

void FreeAll() {
  for (FakeBuf& b : s_bufs) b = FakeBuf{};
}

int FakeOpen() {
  if (s_openFails) return 0;
  s_open = 1;
  return 1;
}

void FakeClose() {
  FreeAll();
  s_open = 0;
}

// Takes the lowest free slot, so a destroyed buffer's handle can be given out again. A full table
// returns 0.
int32_t FakeCreateBuffer(const SoundFormat* f, uint32_t bytes, int kind) {
  if (!s_open || !SoundFormat_IsPlayable(f) || bytes < f->blockAlign) return 0;
  for (int i = 0; i < kMaxBuffers; i++) {
    if (s_bufs[i].used) continue;
    FakeBuf& b = s_bufs[i];
    b = FakeBuf{};
    b.used = 1;
    b.kind = kind;
    b.format = *f;
    // Rounds down to whole frames: 1001 bytes at a blockAlign of 4 give 1000. Unsigned 8-bit sound
    // is silent at 0x80, not 0.
    b.data.assign(bytes - bytes % f->blockAlign, f->bitsPerSample == 8 ? 0x80 : 0);
    return i + 1;
  }
  return 0;
}

void FakeDestroyBuffer(int32_t h) {
  FakeBuf* b = Find(h);
  if (b != nullptr) *b = FakeBuf{};
}

int FakeWrite(int32_t h, uint32_t offset, const void* data, uint32_t bytes) {
  FakeBuf* b = Find(h);
  if (b == nullptr || data == nullptr || offset >= b->data.size()) return 0;
  // Cuts the write at the buffer's end without wrapping: 20 bytes at offset 90 of a 100-byte
  // buffer store 10, and the call still returns 1.
  bytes = std::min<uint32_t>(bytes, static_cast<uint32_t>(b->data.size()) - offset);
  std::memcpy(&b->data[offset], data, bytes);
  return 1;
}

int FakePlay(int32_t h, int loop) {
  FakeBuf* b = Find(h);
  if (b == nullptr) return 0;
  // The cursor is left where it was, so playing after FakeStop resumes from there.
  b->playing = 1;
  b->loop = loop != 0 ? 1 : 0;
  b->starts++;
  return 1;
}

void FakeStop(int32_t h) {
  FakeBuf* b = Find(h);
  if (b != nullptr) b->playing = 0;
}

int FakeIsPlaying(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? b->playing : 0;
}

uint32_t FakeGetPosition(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? b->pos : 0;
}

void FakeSetPosition(int32_t h, uint32_t offset) {
  FakeBuf* b = Find(h);
  // The size is at least one frame, since FakeCreateBuffer refuses less, so subtracting 1 cannot
  // wrap.
  if (b != nullptr) b->pos = std::min<uint32_t>(offset, static_cast<uint32_t>(b->data.size()) - 1);
}

void FakeSetVolume(int32_t h, int32_t v) {
  FakeBuf* b = Find(h);
  if (b != nullptr) b->volume = std::clamp<int32_t>(v, SOUND_VOLUME_MIN, SOUND_VOLUME_MAX);
}

int32_t FakeGetVolume(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? b->volume : SOUND_VOLUME_MIN;
}

void FakeSetPan(int32_t h, int32_t p) {
  FakeBuf* b = Find(h);
  if (b != nullptr) b->pan = std::clamp<int32_t>(p, SOUND_PAN_LEFT, SOUND_PAN_RIGHT);
}

int32_t FakeGetPan(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? b->pan : 0;
}

// Replaces the whole earlier set; a count of 0 clears it, and a refused call changes nothing.
int FakeSetNotifications(int32_t h, const uint32_t* offsets, int count) {
  FakeBuf* b = Find(h);
  if (b == nullptr || count < 0 || count > SOUND_NOTIFY_MAX || (count > 0 && offsets == nullptr)) return 0;
  b->notifyCount = count;
  for (int i = 0; i < count; i++) b->notify[i] = offsets[i];
  b->signalled = 0;
  return 1;
}

int FakePoll(int32_t h) {
  FakeBuf* b = Find(h);
  if (b == nullptr) return 0;
  // Reading clears the flag, so a signal is reported once.
  int s = b->signalled;
  b->signalled = 0;
  return s;
}

uint32_t FakeLateFills() { return 0; }
uint64_t FakeFramesMixed() { return 0; }

const SoundDriver kFake = {"fake",          FakeOpen,        FakeClose,       FakeCreateBuffer, FakeDestroyBuffer,
                           FakeWrite,       FakePlay,        FakeStop,        FakeIsPlaying,    FakeGetPosition,
                           FakeSetPosition, FakeSetVolume,   FakeGetVolume,   FakeSetPan,       FakeGetPan,
                           FakeSetNotifications, FakePoll,   FakeLateFills, FakeFramesMixed};

// Moves b's cursor on by n within the buffer, signalling the positions it
// reaches (after the old cursor, up to and with the new one).
void Pass(FakeBuf* b, uint32_t n) {
  for (int k = 0; k < b->notifyCount; k++)
    if (b->notify[k] > b->pos && b->notify[k] <= b->pos + n) b->signalled = 1;
  // Moves last, because the test above needs the old cursor. The caller keeps n within the bytes
  // left before the end.
  b->pos += n;
}

}  // namespace

const SoundDriver* SoundDriver_Fake() { return &kFake; }

void SoundFake_Install(int openFails) {
  FreeAll();
  // Leaves the device closed, so handles resolve again only after the driver's open is called.
  s_open = 0;
  s_openFails = openFails;
  // Remembered on the first install only; a second install would otherwise record the fake itself
  // as the driver to put back.
  if (s_before == nullptr) s_before = Drivers_Get()->sound;
  Drivers_SetSound(&kFake);
}

void SoundFake_Uninstall() {
  FreeAll();
  s_open = 0;
  if (s_before != nullptr) Drivers_SetSound(s_before);
  s_before = nullptr;
}

// Splits the advance at the buffer's end. With 100 bytes, the cursor at 90 and 30 to go, a looping
// buffer runs 10, wraps and ends at 20; a non-looping one stops at 0 and the other 20 are dropped.
void SoundFake_Advance(int32_t h, uint32_t bytes) {
  FakeBuf* b = Find(h);
  if (b == nullptr) return;
  const uint32_t size = static_cast<uint32_t>(b->data.size());
  while (bytes > 0 && b->playing) {
    uint32_t n = std::min(bytes, size - b->pos);
    Pass(b, n);
    bytes -= n;
    if (b->pos < size) continue;
    if (b->loop) {
      b->pos = 0;
    } else {
      b->playing = 0;
      b->pos = 0;
    }
  }
}

void SoundFake_AdvanceAllMs(uint32_t ms) {
  for (int i = 0; i < kMaxBuffers; i++) {
    FakeBuf& b = s_bufs[i];
    if (!b.used || !b.playing) continue;
    // Widened to 64 bits before multiplying. Part frames are dropped on each call: 10 ms at 22050
    // Hz is 220 frames, or 880 bytes at a blockAlign of 4.
    uint64_t frames = static_cast<uint64_t>(b.format.samplesPerSec) * ms / 1000;
    SoundFake_Advance(i + 1, static_cast<uint32_t>(frames * b.format.blockAlign));
  }
}

// The pointer is into the live buffer: later writes show through it, and it dangles once the
// buffer is destroyed.
const uint8_t* SoundFake_Data(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? b->data.data() : nullptr;
}

uint32_t SoundFake_Size(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? static_cast<uint32_t>(b->data.size()) : 0;
}

const SoundFormat* SoundFake_Format(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? &b->format : nullptr;
}

int SoundFake_Starts(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? b->starts : 0;
}

int SoundFake_Looping(int32_t h) {
  FakeBuf* b = Find(h);
  return b != nullptr ? b->loop : 0;
}

int SoundFake_BufferCount() {
  int n = 0;
  // Works as a count because used is either 0 or 1.
  for (const FakeBuf& b : s_bufs) n += b.used;
  return n;
}

int SoundFake_Buffers(int32_t* handles, int max) {
  int n = 0;
  for (int i = 0; i < kMaxBuffers && n < max; i++)
    if (s_bufs[i].used) handles[n++] = i + 1;
  return n;
}
