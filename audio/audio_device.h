// The sound system's face for playing. One flag, enabled, switches it: 0
// until Audio_Init opens the device, 0 again after Audio_Shutdown. While it
// is 0 every operation of the sound engine returns at once without effect,
// queries answer "not playing", so a machine without a sound device plays a
// silent but otherwise complete game.
//
// Volumes are hundredths of a decibel (-10000 silent .. 0 full), pans
// -10000 (left) .. 10000 (right). A sample's volume is its table's base
// attenuation plus its own relative volume, clamped to -10000..0. The game
// reaches Play, Stop, SetVolume and Update through its seam (Audio_Play ...
// in audio/api/sound.h); the front end calls the AudioEngine_ entries here
// directly. Main thread only: the device's mixer never calls back in.
#pragma once
#include <cstdint>

#include "audio/api/audio_engine.h"
#include "platform/sound_driver.h"

enum {
  AUDIO_PLAY_LOOP = 1,
  AUDIO_PLAY_PAN_POINT = 2,
  AUDIO_DEVICES_MAX = 10,
};

// DirectSound-style result codes, for the diagnostics' names.
enum AudioResult : uint32_t {
  AUDIO_OK = 0,
  AUDIO_ERR_NOINTERFACE = 0x80004002u,
  AUDIO_ERR_UNSUPPORTED = 0x80004001u,
  AUDIO_ERR_GENERIC = 0x80004005u,
  AUDIO_ERR_NOAGGREGATION = 0x80040110u,
  AUDIO_ERR_OUTOFMEMORY = 0x8007000Eu,
  AUDIO_ERR_INVALIDPARAM = 0x80070057u,
  AUDIO_ERR_ALLOCATED = 0x8878000Au,
  AUDIO_ERR_CONTROLUNAVAIL = 0x8878001Eu,
  AUDIO_ERR_INVALIDCALL = 0x88780032u,
  AUDIO_ERR_PRIOLEVELNEEDED = 0x88780046u,
  AUDIO_ERR_BADFORMAT = 0x88780064u,
  AUDIO_ERR_NODRIVER = 0x88780078u,
  AUDIO_ERR_ALREADYINITIALIZED = 0x88780082u,
  AUDIO_ERR_BUFFERLOST = 0x88780096u,
  AUDIO_ERR_OTHERAPPHASPRIO = 0x887800A0u,
  AUDIO_ERR_UNINITIALIZED = 0x887800AAu,
};

struct AudioDevice {
  int32_t enabled;
  const SoundDriver* driver;  // the device's driver while enabled
  int32_t probeBuffer;        // the reverb probe: never kept, no reverb here
  int32_t propertySet;        // 0: the device offers no reverb
  int32_t deviceCount;
};

extern AudioDevice g_AudioDevice;

// 1 while the sound system is on.
int Audio_Enabled();
// The device's driver (the null driver while off).
const SoundDriver* Audio_Driver();

// Opens the device of the chosen sound driver (Drivers_Get): enabled on
// success; one line in the debug trace and disabled otherwise.
void Audio_Init();
// Stops everything, unloads all 28 tables, closes the device.
void Audio_Shutdown();

// AudioEngine_Play (audio/api/audio_engine.h) starts the sample now (delay
// 0) or arms a delay slot; point: x, y, z in feet or null. AudioEngine_Stop
// cancels its pending delay, ends its ramp and stops it (muted tables too).
// Stops every playing sample of every loaded table, muted ones included.
void Audio_StopAll();
// 1 while a stream sample plays (bank samples answer 0).
int Audio_IsPlaying(int table, int sample);
void Audio_SetPan(int table, int sample, int32_t pan);
// Sets the sample's volume relative to its table.
void AudioEngine_SetVolume(int table, int sample, int32_t relative);
// Sets each table's base attenuation from the user levels of its volume
// category, then refreshes the playing samples.
void Audio_ApplyLevels(const int32_t levels[7]);
// The pan of a world point (x, y, z feet) as heard from the camera.
int32_t Audio_PanFromPoint(const float* point);
// The reverb probe: 0, no device here offers reverb.
int Audio_ProbeReverb();
// Sets a buffer's reverb mix: 0, there is no reverb to mix.
int Audio_SetReverbMix(int32_t buffer, float mix);
// The name of a result code ("Unrecognized Error" for an unknown one).
const char* Audio_ErrorText(uint32_t result);
