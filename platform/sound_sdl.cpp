// The SDL sound driver. The game thread owns one record per buffer (its
// format, a copy of what was written, volume, pan, what it last asked for);
// the mixer on SDL's audio thread owns another (the converted frames, the
// cursor, the gains). The game thread never touches the mixer's records: it
// posts commands into a queue that the mixer takes over at the start of
// each block under a short lock, and reads back the cursor, the end of play
// and the notification signals from atomics the mixer publishes. Memory the
// mixer is done with comes back through the same lock and is freed on the
// game thread, so the audio thread neither allocates nor frees.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <numeric>
#include <vector>

#include "platform/debug.h"
#include "platform/sound_driver.h"
#include "platform/sound_sdl.h"

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBlockFrames = 1024;
constexpr int kMaxBuffers = 4096;
// Frames of context converted on each side of a write, so that the
// resampler's filter sees the neighbouring sound and leaves no seam.
constexpr uint32_t kMarginFrames = 32;
// SDL's stream keeps back the last few hundred input frames even when
// flushed: this much more context follows, and its output is dropped.
constexpr uint32_t kTailFrames = 2048;

enum CmdKind { CMD_ATTACH, CMD_DETACH, CMD_WRITE, CMD_PLAY, CMD_STOP, CMD_SETPOS, CMD_GAIN, CMD_NOTIFY };

struct Cmd {
  int kind;
  int slot;
  uint32_t a, b;       // frames: position / count, or the play sequence
  float* data;         // attach: the frames; write: the converted region
  float gainL, gainR;
  int count;
  uint32_t notify[SOUND_NOTIFY_MAX];
};

// The mixer's record of a buffer.
struct MixBuf {
  float* data;
  uint32_t frames;
  int channels;
  uint32_t pos;
  int playing, loop;
  float gainL, gainR;
  uint32_t seq;  // the play sequence of the last command applied
  int notifyCount;
  uint32_t notify[SOUND_NOTIFY_MAX];
};

// What the mixer tells the game thread.
struct Published {
  std::atomic<uint32_t> pos;
  std::atomic<uint32_t> appliedSeq;
  std::atomic<uint32_t> endedSeq;
  std::atomic<int> signalled;
};

// The game thread's record of a buffer.
struct MainBuf {
  int used;
  int kind;
  SoundFormat format;
  uint32_t bytes, frames, devFrames;
  std::vector<uint8_t> source;
  int32_t volume, pan;
  int playing;
  uint32_t seq;       // raised by every play, stop and cursor setting
  uint32_t setPos;    // device frames last set
};

SDL_AudioDeviceID s_device = 0;
std::mutex s_lock;
std::vector<Cmd> s_pending;
std::vector<float*> s_retired;
std::vector<Cmd> s_work;          // the mixer's own
std::vector<float*> s_mixRetired;  // the mixer's own, handed back after each block
MixBuf s_mix[kMaxBuffers];
Published s_pub[kMaxBuffers];
MainBuf s_main[kMaxBuffers];
float s_accum[kBlockFrames * kChannels];
std::atomic<uint32_t> s_late{0};
std::atomic<uint64_t> s_framesMixed{0};
uint64_t s_lastCallback = 0;

// ---- the audio thread ----

void Retire(float* p) {
  if (p != nullptr) s_mixRetired.push_back(p);
}

void Apply(const Cmd& c) {
  MixBuf& m = s_mix[c.slot];
  switch (c.kind) {
    case CMD_ATTACH:
      m = MixBuf{c.data, c.a, c.count, 0, 0, 0, 1.0f, 1.0f, c.b, 0, {}};
      break;
    case CMD_DETACH:
      Retire(m.data);
      m = MixBuf{};
      break;
    case CMD_WRITE:
      if (m.data != nullptr) {
        for (uint32_t i = 0; i < c.b; i++) {
          uint32_t f = (c.a + i) % m.frames;
          for (int ch = 0; ch < m.channels; ch++) m.data[f * m.channels + ch] = c.data[i * m.channels + ch];
        }
      }
      break;
    case CMD_PLAY:
      m.playing = 1;
      m.loop = c.count;
      m.pos = std::min(c.a, m.frames);
      m.seq = c.b;
      break;
    case CMD_STOP:
      m.playing = 0;
      m.seq = c.b;
      break;
    case CMD_SETPOS:
      m.pos = std::min(c.a, m.frames);
      m.seq = c.b;
      break;
    case CMD_GAIN:
      m.gainL = c.gainL;
      m.gainR = c.gainR;
      break;
    case CMD_NOTIFY:
      m.notifyCount = c.count;
      std::memcpy(m.notify, c.notify, sizeof m.notify);
      break;
    default:
      break;
  }
  if (c.kind == CMD_WRITE) Retire(c.data);
}

// Adds n frames of m from its cursor into out; the cursor moves on.
void MixRun(MixBuf& m, float* out, uint32_t n) {
  const float* src = m.data + static_cast<size_t>(m.pos) * m.channels;
  const float gl = m.gainL, gr = m.gainR;
  if (m.channels == 1) {
    for (uint32_t i = 0; i < n; i++) {
      out[2 * i] += src[i] * gl;
      out[2 * i + 1] += src[i] * gr;
    }
  } else {
    for (uint32_t i = 0; i < n; i++) {
      out[2 * i] += src[2 * i] * gl;
      out[2 * i + 1] += src[2 * i + 1] * gr;
    }
  }
  for (int k = 0; k < m.notifyCount; k++)
    if (m.notify[k] > m.pos && m.notify[k] <= m.pos + n) s_pub[&m - s_mix].signalled.store(1);
  m.pos += n;
}

void MixBuffer(int slot, float* out, uint32_t frames) {
  MixBuf& m = s_mix[slot];
  while (frames > 0 && m.playing) {
    uint32_t n = std::min(frames, m.frames - m.pos);
    if (n > 0) MixRun(m, out, n);
    out += 2 * n;
    frames -= n;
    if (m.pos < m.frames) continue;
    if (m.loop) {
      m.pos = 0;
    } else {
      m.playing = 0;
      s_pub[slot].endedSeq.store(m.seq);
    }
  }
}

void Callback(void*, Uint8* stream, int len) {
  const uint64_t start = SDL_GetPerformanceCounter();
  const uint64_t freq = SDL_GetPerformanceFrequency();
  {
    std::lock_guard<std::mutex> hold(s_lock);
    s_work.swap(s_pending);
  }
  for (const Cmd& c : s_work) Apply(c);
  s_work.clear();
  if (!s_mixRetired.empty()) {
    std::lock_guard<std::mutex> hold(s_lock);
    s_retired.insert(s_retired.end(), s_mixRetired.begin(), s_mixRetired.end());
  }
  s_mixRetired.clear();
  int16_t* out = reinterpret_cast<int16_t*>(stream);
  uint32_t frames = static_cast<uint32_t>(len) / (kChannels * sizeof(int16_t));
  while (frames > 0) {
    uint32_t n = std::min<uint32_t>(frames, kBlockFrames);
    std::fill(s_accum, s_accum + 2 * n, 0.0f);
    for (int i = 0; i < kMaxBuffers; i++) {
      if (s_mix[i].playing) MixBuffer(i, s_accum, n);
      if (s_mix[i].data != nullptr) s_pub[i].pos.store(s_mix[i].pos);
      s_pub[i].appliedSeq.store(s_mix[i].seq);
    }
    for (uint32_t i = 0; i < 2 * n; i++) {
      float v = std::clamp(s_accum[i], -1.0f, 1.0f);
      out[i] = static_cast<int16_t>(std::lrintf(v * 32767.0f));
    }
    out += 2 * n;
    frames -= n;
    s_framesMixed.fetch_add(n);
  }
  // A block that came more than two blocks after the last one, or whose
  // mixing took longer than it lasts, was filled late.
  const uint64_t blockTicks = freq * kBlockFrames / kRate;
  const uint64_t end = SDL_GetPerformanceCounter();
  if ((s_lastCallback != 0 && start - s_lastCallback > 2 * blockTicks) || end - start > blockTicks)
    s_late.fetch_add(1);
  s_lastCallback = start;
}

// ---- the game thread ----

MainBuf* Find(int32_t h) {
  if (s_device == 0 || h < 1 || h > kMaxBuffers) return nullptr;
  MainBuf* b = &s_main[h - 1];
  return b->used ? b : nullptr;
}

void Post(const Cmd& c) {
  std::vector<float*> done;
  {
    std::lock_guard<std::mutex> hold(s_lock);
    s_pending.push_back(c);
    done.swap(s_retired);
  }
  for (float* p : done) delete[] p;
}

Cmd MakeCmd(int kind, int slot) {
  Cmd c = {};
  c.kind = kind;
  c.slot = slot;
  return c;
}

uint32_t DevFrame(const MainBuf* b, uint64_t srcFrame) {
  return static_cast<uint32_t>(srcFrame * kRate / b->format.samplesPerSec);
}

// The source frame f of the buffer, as raw bytes (silence outside a static
// buffer, the ring's wrap in a stream).
void SourceFrame(const MainBuf* b, int64_t f, uint8_t* to) {
  const int align = b->format.blockAlign;
  if (b->kind == SOUND_BUFFER_STREAM) {
    f %= static_cast<int64_t>(b->frames);
    if (f < 0) f += b->frames;
  } else if (f < 0 || f >= static_cast<int64_t>(b->frames)) {
    std::memset(to, b->format.bitsPerSample == 8 ? 0x80 : 0, align);
    return;
  }
  std::memcpy(to, &b->source[static_cast<size_t>(f) * align], align);
}

// Converts the source frames [first, first + n) to the count device frames
// from device frame from (= DevFrame(first)). The conversion starts a little
// before first, at a source frame that falls exactly on a device frame, so
// that regions converted one by one line up without a seam.
float* Convert(const MainBuf* b, int64_t first, uint32_t n, uint32_t count, int64_t from) {
  const int align = b->format.blockAlign;
  const int ch = b->format.channels;
  const int64_t rate = b->format.samplesPerSec;
  const int64_t step = rate / std::gcd<int64_t>(rate, kRate);
  int64_t start = first - kMarginFrames;
  start -= ((start % step) + step) % step;
  const int64_t startDev = start * kRate / rate;  // exact: start is a multiple of step
  float* out = new float[static_cast<size_t>(count) * ch]();
  const int64_t inFrames = first + n + kMarginFrames + kTailFrames - start;
  std::vector<uint8_t> in(static_cast<size_t>(inFrames) * align);
  for (int64_t i = 0; i < inFrames; i++) SourceFrame(b, start + i, &in[static_cast<size_t>(i) * align]);
  SDL_AudioStream* st = SDL_NewAudioStream(b->format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, ch,
                                           static_cast<int>(rate), AUDIO_F32SYS, ch, kRate);
  if (st == nullptr) return out;
  SDL_AudioStreamPut(st, in.data(), static_cast<int>(in.size()));
  SDL_AudioStreamFlush(st);
  std::vector<float> got(static_cast<size_t>(inFrames * kRate / rate + 64) * ch);
  int bytes = SDL_AudioStreamGet(st, got.data(), static_cast<int>(got.size() * sizeof(float)));
  SDL_FreeAudioStream(st);
  const int64_t have = bytes > 0 ? bytes / static_cast<int>(sizeof(float) * ch) : 0;
  const int64_t skip = from - startDev;
  for (int64_t i = 0; i < count && skip + i < have; i++)
    for (int c = 0; c < ch; c++) out[i * ch + c] = got[static_cast<size_t>((skip + i) * ch + c)];
  return out;
}

void PostGain(int slot, const MainBuf* b) {
  auto level = [](int32_t v) { return v <= SOUND_VOLUME_MIN ? 0.0f : std::pow(10.0f, v / 2000.0f); };
  const float amp = level(b->volume);
  Cmd c = MakeCmd(CMD_GAIN, slot);
  c.gainL = b->pan > 0 ? amp * level(-b->pan) : amp;
  c.gainR = b->pan < 0 ? amp * level(b->pan) : amp;
  Post(c);
}

int SdlOpen() {
  if (s_device != 0) return 1;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug_Print("Sound: no audio device (%s)\n", SDL_GetError());
    return 0;
  }
  SDL_AudioSpec want = {};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBlockFrames;
  want.callback = Callback;
  SDL_AudioSpec have = {};
  s_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s_device == 0) {
    Debug_Print("Sound: the audio device did not open (%s)\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  s_pending.reserve(4096);
  s_work.reserve(4096);
  s_retired.reserve(4096);
  s_mixRetired.reserve(4096);
  s_late.store(0);
  s_framesMixed.store(0);
  s_lastCallback = 0;
  SDL_PauseAudioDevice(s_device, 0);
  return 1;
}

void SdlClose() {
  if (s_device == 0) return;
  SDL_CloseAudioDevice(s_device);
  s_device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  for (const Cmd& c : s_pending)
    if (c.kind == CMD_ATTACH || c.kind == CMD_WRITE) delete[] c.data;
  s_pending.clear();
  for (float* p : s_retired) delete[] p;
  s_retired.clear();
  for (float* p : s_mixRetired) delete[] p;
  s_mixRetired.clear();
  for (int i = 0; i < kMaxBuffers; i++) {
    delete[] s_mix[i].data;
    s_mix[i] = MixBuf{};
    s_main[i] = MainBuf{};
    s_pub[i].pos.store(0);
    s_pub[i].appliedSeq.store(0);
    s_pub[i].endedSeq.store(0);
    s_pub[i].signalled.store(0);
  }
}

int32_t SdlCreateBuffer(const SoundFormat* f, uint32_t bytes, int kind) {
  if (s_device == 0 || !SoundFormat_IsPlayable(f) || bytes < f->blockAlign) return 0;
  int slot = -1;
  for (int i = 0; i < kMaxBuffers && slot < 0; i++)
    if (!s_main[i].used) slot = i;
  if (slot < 0) return 0;
  MainBuf& b = s_main[slot];
  b = MainBuf{};
  b.used = 1;
  b.kind = kind;
  b.format = *f;
  b.frames = bytes / f->blockAlign;
  b.bytes = b.frames * f->blockAlign;
  b.devFrames = std::max<uint32_t>(1, DevFrame(&b, b.frames));
  b.source.assign(b.bytes, f->bitsPerSample == 8 ? 0x80 : 0);
  b.volume = SOUND_VOLUME_MAX;
  b.seq = s_pub[slot].appliedSeq.load();
  s_pub[slot].endedSeq.store(b.seq);
  s_pub[slot].signalled.store(0);
  Cmd c = MakeCmd(CMD_ATTACH, slot);
  c.a = b.devFrames;
  c.b = b.seq;
  c.count = f->channels;
  c.data = new float[static_cast<size_t>(b.devFrames) * f->channels]();
  Post(c);
  PostGain(slot, &b);
  return slot + 1;
}

void SdlDestroyBuffer(int32_t h) {
  MainBuf* b = Find(h);
  if (b == nullptr) return;
  Post(MakeCmd(CMD_DETACH, h - 1));
  b->used = 0;
  b->source.clear();
}

int SdlWrite(int32_t h, uint32_t offset, const void* data, uint32_t bytes) {
  MainBuf* b = Find(h);
  if (b == nullptr || data == nullptr || offset >= b->bytes) return 0;
  const int align = b->format.blockAlign;
  offset -= offset % align;
  bytes = std::min(bytes, b->bytes - offset);
  bytes -= bytes % align;
  if (bytes == 0) return 1;
  std::memcpy(&b->source[offset], data, bytes);
  int64_t first = offset / align;
  uint32_t n = bytes / align;
  const int ring = b->kind == SOUND_BUFFER_STREAM;
  // In a ring the sound before this region was converted while this region
  // still held older sound: its last frames are converted again, now with
  // the sound that really follows them.
  if (ring && n + kMarginFrames < b->frames) {
    first -= kMarginFrames;
    n += kMarginFrames;
    if (first < 0) first += b->frames;
  }
  const int64_t from = DevFrame(b, static_cast<uint64_t>(first));
  int64_t to = DevFrame(b, static_cast<uint64_t>(first + n));
  if (!ring && first + n >= b->frames) to = b->devFrames;
  if (to <= from) return 1;
  Cmd c = MakeCmd(CMD_WRITE, h - 1);
  c.a = static_cast<uint32_t>(from % b->devFrames);
  c.b = static_cast<uint32_t>(std::min<int64_t>(to - from, b->devFrames));
  c.data = Convert(b, first, n, c.b, from);
  Post(c);
  return 1;
}

int SdlPlay(int32_t h, int loop) {
  MainBuf* b = Find(h);
  if (b == nullptr) return 0;
  Cmd c = MakeCmd(CMD_PLAY, h - 1);
  c.a = s_pub[h - 1].appliedSeq.load() == b->seq ? s_pub[h - 1].pos.load() : b->setPos;
  if (c.a >= b->devFrames) c.a = 0;
  b->setPos = c.a;
  c.b = ++b->seq;
  c.count = loop != 0 ? 1 : 0;
  b->playing = 1;
  Post(c);
  return 1;
}

void SdlStop(int32_t h) {
  MainBuf* b = Find(h);
  if (b == nullptr) return;
  if (s_pub[h - 1].appliedSeq.load() == b->seq) b->setPos = s_pub[h - 1].pos.load();
  Cmd c = MakeCmd(CMD_STOP, h - 1);
  c.b = ++b->seq;
  b->playing = 0;
  Post(c);
}

int SdlIsPlaying(int32_t h) {
  MainBuf* b = Find(h);
  if (b == nullptr || !b->playing) return 0;
  return s_pub[h - 1].endedSeq.load() == b->seq ? 0 : 1;
}

uint32_t SdlGetPosition(int32_t h) {
  MainBuf* b = Find(h);
  if (b == nullptr) return 0;
  uint32_t dev = s_pub[h - 1].appliedSeq.load() == b->seq ? s_pub[h - 1].pos.load() : b->setPos;
  uint64_t f = static_cast<uint64_t>(dev) * b->format.samplesPerSec / kRate;
  if (f >= b->frames) f = b->frames - 1;
  return static_cast<uint32_t>(f) * b->format.blockAlign;
}

void SdlSetPosition(int32_t h, uint32_t offset) {
  MainBuf* b = Find(h);
  if (b == nullptr) return;
  Cmd c = MakeCmd(CMD_SETPOS, h - 1);
  c.a = std::min(DevFrame(b, offset / b->format.blockAlign), b->devFrames - 1);
  b->setPos = c.a;
  c.b = ++b->seq;
  Post(c);
}

void SdlSetVolume(int32_t h, int32_t v) {
  MainBuf* b = Find(h);
  if (b == nullptr) return;
  b->volume = std::clamp<int32_t>(v, SOUND_VOLUME_MIN, SOUND_VOLUME_MAX);
  PostGain(h - 1, b);
}

int32_t SdlGetVolume(int32_t h) {
  MainBuf* b = Find(h);
  return b != nullptr ? b->volume : SOUND_VOLUME_MIN;
}

void SdlSetPan(int32_t h, int32_t p) {
  MainBuf* b = Find(h);
  if (b == nullptr) return;
  b->pan = std::clamp<int32_t>(p, SOUND_PAN_LEFT, SOUND_PAN_RIGHT);
  PostGain(h - 1, b);
}

int32_t SdlGetPan(int32_t h) {
  MainBuf* b = Find(h);
  return b != nullptr ? b->pan : 0;
}

int SdlSetNotifications(int32_t h, const uint32_t* offsets, int count) {
  MainBuf* b = Find(h);
  if (b == nullptr || count < 0 || count > SOUND_NOTIFY_MAX || (count > 0 && offsets == nullptr)) return 0;
  Cmd c = MakeCmd(CMD_NOTIFY, h - 1);
  c.count = count;
  for (int i = 0; i < count; i++)
    c.notify[i] = std::min(DevFrame(b, offsets[i] / b->format.blockAlign), b->devFrames - 1);
  s_pub[h - 1].signalled.store(0);
  Post(c);
  return 1;
}

int SdlPoll(int32_t h) {
  MainBuf* b = Find(h);
  if (b == nullptr) return 0;
  return s_pub[h - 1].signalled.exchange(0);
}

uint32_t SdlLateFills() { return s_late.load(); }
uint64_t SdlFramesMixed() { return s_framesMixed.load(); }

const SoundDriver kSdl = {"sdl",          SdlOpen,          SdlClose,       SdlCreateBuffer, SdlDestroyBuffer,
                          SdlWrite,       SdlPlay,          SdlStop,        SdlIsPlaying,    SdlGetPosition,
                          SdlSetPosition, SdlSetVolume,     SdlGetVolume,   SdlSetPan,       SdlGetPan,
                          SdlSetNotifications, SdlPoll,     SdlLateFills, SdlFramesMixed};

}  // namespace

const SoundDriver* SoundDriver_Sdl() { return &kSdl; }

void SoundSdl_Hold(int hold) {
  if (s_device != 0) SDL_PauseAudioDevice(s_device, hold != 0 ? 1 : 0);
}

void SoundSdl_MixBlock(int16_t* out, int frames) {
  frames = std::clamp(frames, 0, kBlockFrames);
  Callback(nullptr, reinterpret_cast<Uint8*>(out), frames * kChannels * static_cast<int>(sizeof(int16_t)));
}
