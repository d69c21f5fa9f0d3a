/*
 * Opens and closes the sound device and turns table and sample numbers into driver calls. Requests
 * first resolve their table: Live refuses it while sound is off or the table is not loaded, and
 * Audible refuses muted tables as well. Starts go through Audible, but stops and volumes through
 * Live, so a muted table can still be silenced. Bank samples are driven by their buffer, stream
 * samples through the Stream_ functions. Volume or pan set on a stream that is not playing waits
 * in its record. Audio_Init must succeed before any of this has an effect.
 */
#include "audio/audio_device.h"

#include <algorithm>
#include <cmath>

#include "audio/announcer_queue.h"
#include "audio/audio_control.h"
#include "audio/sound_tables.h"
#include "engine/api/camera.h"
#include "platform/debug.h"
#include "platform/drivers.h"

AudioDevice g_AudioDevice = {0, nullptr, 0, 0, 0};

namespace {

int32_t ClampVolume(int32_t v) { return std::clamp<int32_t>(v, SOUND_VOLUME_MIN, SOUND_VOLUME_MAX); }

// The table, when the sound system is on and it is loaded; null otherwise.
SoundTable* Live(int table) {
  if (!g_AudioDevice.enabled || !Audio_TableLoaded(table)) return nullptr;
  return &g_SoundTables[table];
}

SoundTable* Audible(int table) { return Audio_TableMuted(table) ? nullptr : Live(table); }

void RefreshTable(int table) {
  const SoundTable* t = Live(table);
  if (t == nullptr) return;
  // Relative volume 0 puts each sample exactly at its table's base and replaces an offset set
  // earlier.
  for (int k = 0; k < t->sampleCount; k++) AudioEngine_SetVolume(table, k, 0);
}

}  // namespace

int Audio_Enabled() { return g_AudioDevice.enabled; }

const SoundDriver* Audio_Driver() {
  // Falls back to the null driver, so callers can use the result without a null check.
  return g_AudioDevice.enabled && g_AudioDevice.driver != nullptr ? g_AudioDevice.driver : SoundDriver_Null();
}

void Audio_Init() {
  if (g_AudioDevice.enabled) return;
  // Only marks the tables as not loaded and releases nothing; Audio_Shutdown has unloaded them
  // before the device can be opened again. This runs before the device is tried, so a failed open
  // leaves the slots and the queue empty too.
  for (SoundTable& t : g_SoundTables) t.loaded = 0;
  Audio_ResetControllers();
  Announcer_ResetQueue();
  const SoundDriver* drv = Drivers_Get()->sound;
  if (drv == nullptr || drv->Open() != 1) {
    Debug_Print("Audio not initialized. No devices found.\n");
    return;
  }
  g_AudioDevice.driver = drv;
  g_AudioDevice.deviceCount = 1;
  g_AudioDevice.enabled = 1;
  // There is no reverb here: the probe answers 0 and nothing of it is kept.
  if (Audio_ProbeReverb() == 0) {
    g_AudioDevice.probeBuffer = 0;
    g_AudioDevice.propertySet = 0;
  }
}

void Audio_Shutdown() {
  if (!g_AudioDevice.enabled) return;
  // Stopping comes first because it works only while enabled is set and the driver is open. The
  // late-fill count is read before Close, and the flag falls last.
  Audio_StopAll();
  for (int t = 0; t < SOUND_TABLE_COUNT; t++) Audio_Unload(t);
  Audio_ResetControllers();
  Announcer_ResetQueue();
  Debug_Print("Sound: %u device blocks filled late or missed\n", g_AudioDevice.driver->LateFills());
  g_AudioDevice.driver->Close();
  g_AudioDevice = AudioDevice{0, nullptr, 0, 0, 0};
}

void AudioEngine_Play(int table, int sample, int flags, const float* point, float delay) {
  SoundTable* t = Audible(table);
  if (t == nullptr) return;
  // Any delay other than 0 goes to a slot, which stores neither flags nor point. When all slots
  // are busy the start is dropped.
  if (delay != 0.0f) {
    Audio_ArmDelay(table, sample, delay);
    return;
  }
  // Where the start falls in the device's output, for anyone listening to it.
  Debug_Print("Sound %d:%d starts at device frame %llu\n", table, sample,
              static_cast<unsigned long long>(Audio_Driver()->FramesMixed()));
  if (t->kind == SOUND_KIND_BANK)
    Audio_PlayBankSample(table, sample, flags, point);
  else if (t->kind == SOUND_KIND_STREAMS)
    Stream_Play(table, sample, flags);
  else
    Debug_Print("Error - Unrecognized audio table type in Audio_Play\n");
}

void AudioEngine_Stop(int table, int sample) {
  SoundTable* t = Live(table);
  if (t == nullptr) return;
  // Cancelling comes before the range check and the stop itself: a delay left armed would start
  // the sample again later, and a ramp left active would go on working on a stopped stream.
  Audio_CancelDelay(table, sample);
  Audio_CancelRamp(table, sample);
  if (sample < 0 || sample >= t->sampleCount) return;
  if (t->kind == SOUND_KIND_BANK)
    Audio_Driver()->Stop(t->bank[sample].buffer);
  else
    Stream_Stop(table, sample);
}

// Muted tables are stopped too: a looping sample must not go on sounding
// after its table was muted.
void Audio_StopAll() {
  if (!g_AudioDevice.enabled) return;
  for (int table = 0; table < SOUND_TABLE_COUNT; table++) {
    SoundTable* t = Live(table);
    if (t == nullptr) continue;
    for (int k = 0; k < t->sampleCount; k++) {
      if (t->kind == SOUND_KIND_BANK) {
        // Bank samples are stopped without asking, since Audio_IsPlaying answers for streams only.
        AudioEngine_Stop(table, k);
      } else {
        if (Stream_IsPlaying(table, k)) AudioEngine_Stop(table, k);
        t->streams[k].voice = STREAM_NONE;
      }
    }
  }
}

int Audio_IsPlaying(int table, int sample) { return Audible(table) != nullptr ? Stream_IsPlaying(table, sample) : 0; }

void Audio_SetPan(int table, int sample, int32_t pan) {
  SoundTable* t = Audible(table);
  if (t == nullptr || sample < 0 || sample >= t->sampleCount) return;
  if (t->kind == SOUND_KIND_BANK) {
    Audio_Driver()->SetPan(t->bank[sample].buffer, pan);
    return;
  }
  SoundStream& s = t->streams[sample];
  // Before the start there is no playing buffer to pan, so the value waits in the record.
  // Crowd_PlayPanned relies on this when it sets the pan first.
  if (!(s.status & STREAM_PLAYING) || s.buffer == 0)
    s.pendingPan = pan;
  else
    Audio_Driver()->SetPan(s.buffer, pan);
}

void Audio_SetTableVolume(int table, int32_t attenuation) {
  SoundTable* t = Live(table);
  // Stores the base and nothing more; sounding samples change when AudioEngine_SetVolume is next
  // called for them, as Audio_RefreshVolumes does.
  if (t != nullptr) t->baseAttenuation = ClampVolume(attenuation);
}

void AudioEngine_SetVolume(int table, int sample, int32_t relative) {
  SoundTable* t = Live(table);
  if (t == nullptr || sample < 0 || sample >= t->sampleCount) return;
  // A base of -1000 with a relative -9500 would give -10500 and is held at -10000.
  const int32_t v = ClampVolume(t->baseAttenuation + relative);
  if (t->kind == SOUND_KIND_BANK) {
    Audio_Driver()->SetVolume(t->bank[sample].buffer, v);
    return;
  }
  SoundStream& s = t->streams[sample];
  if (Audio_TableMuted(table) || !(s.status & STREAM_PLAYING) || s.buffer == 0) {
    // Keeps the relative value, not the sum with the base. STREAM_NONE marks that nothing is
    // waiting, so it is not stored as a volume.
    if (relative != STREAM_NONE) s.pendingVolume = relative;
    return;
  }
  // The value is applied directly now, so an older waiting one must not remain.
  s.pendingVolume = STREAM_NONE;
  Audio_Driver()->SetVolume(s.buffer, v);
}

void Audio_RefreshVolumes() {
  if (!g_AudioDevice.enabled) return;
  AudioEngine_SetVolume(SOUND_TABLE_SAMPLE_ANNOUNCER, 0, 0);
  for (int table : {18, 19, 20, 21, 22, 23, 9, 10}) RefreshTable(table);
  AudioEngine_SetVolume(SOUND_TABLE_MENU_MUSIC, 0, 0);
}

void Audio_ApplyLevels(const int32_t levels[VOLUME_CATEGORIES]) {
  if (!g_AudioDevice.enabled || levels == nullptr) return;
  // Each table follows the level of the category its descriptor names.
  for (int table = 0; table < SOUND_TABLE_COUNT; table++) {
    const int c = g_SoundTableDesc[table].category;
    // A table whose category is outside the range keeps the base it has. All bases are set before
    // the refresh below, which reads them.
    if (c >= 0 && c < VOLUME_CATEGORIES) Audio_SetTableVolume(table, Audio_VolumeFromLevel(levels[c]));
  }
  Audio_RefreshVolumes();
}

// Takes the point's heading relative to the camera's yaw in whole degrees and scales the sideways
// distance by -20. With the camera at the origin and yaw 0, a point at x 100, z 0 has heading 90
// and pans to -2000. From 500 feet sideways the pan is at its limit.
int32_t Audio_PanFromPoint(const float* p) {
  const float dx = p[0] - Camera_GetX(), dz = p[2] - Camera_GetZ();
  const double h = std::atan2(dx, dz) * 180.0 / M_PI;
  // Adding 360 before the remainder keeps the angle from going negative for differences down to
  // -360.
  const int a = static_cast<int>(h - Camera_GetYaw() + 360.0) % 360;
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dz) * dz);
  const double pan = -20.0 * d * std::sin(a * M_PI / 180.0);
  return static_cast<int32_t>(std::clamp(std::trunc(pan), -10000.0, 10000.0));
}

int Audio_ProbeReverb() { return 0; }

int Audio_SetReverbMix(int32_t, float) { return g_AudioDevice.propertySet != 0 ? 1 : 0; }

const char* Audio_ErrorText(uint32_t r) {
  switch (r) {
    case AUDIO_ERR_NOINTERFACE: return "DSERR_NOINTERFACE";
    case AUDIO_ERR_UNSUPPORTED: return "DSERR_UNSUPPORTED";
    case AUDIO_ERR_GENERIC: return "DSERR_GENERIC";
    case AUDIO_ERR_NOAGGREGATION: return "DSERR_NOAGGREGATION";
    case AUDIO_ERR_OUTOFMEMORY: return "DSERR_OUTOFMEMORY";
    case AUDIO_ERR_INVALIDPARAM: return "DSERR_INVALIDPARAM";
    case AUDIO_ERR_ALLOCATED: return "DSERR_ALLOCATED";
    case AUDIO_ERR_CONTROLUNAVAIL: return "DSERR_CONTROLUNAVAIL";
    case AUDIO_ERR_INVALIDCALL: return "DSERR_INVALIDCALL";
    case AUDIO_ERR_PRIOLEVELNEEDED: return "DSERR_PRIOLEVELNEEDED";
    case AUDIO_ERR_BADFORMAT: return "DSERR_BADFORMAT";
    case AUDIO_ERR_NODRIVER: return "DSERR_NODRIVER";
    case AUDIO_ERR_ALREADYINITIALIZED: return "DSERR_ALREADYINITIALIZED";
    case AUDIO_ERR_BUFFERLOST: return "DSERR_BUFFERLOST";
    case AUDIO_ERR_OTHERAPPHASPRIO: return "DSERR_OTHERAPPHASPRIO";
    case AUDIO_ERR_UNINITIALIZED: return "DSERR_UNINITIALIZED";
    default: return "Unrecognized Error";
  }
}
