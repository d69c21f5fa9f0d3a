// The sound device. The sound driver opens the output device and plays
// buffers of 16-bit samples made from the game's sounds, each at its own
// volume and pan. Buffers are named by handles; 0 is no buffer, and every
// call accepts it and does nothing with it.
//
// The null driver is inert: the device opens, makes no buffer (every handle
// is 0) and plays nothing.
#pragma once
#include <cstdint>

struct SoundDriver {
  const char* name;
  // Opens the device for that sample rate and 1 or 2 channels: 1, or 0.
  int (*Open)(int sampleRate, int channels);
  // A buffer holding frames frames of interleaved samples (channels per
  // frame) at sampleRate: its handle, or 0 when none can be made.
  int32_t (*CreateBuffer)(const int16_t* samples, int frames, int channels, int sampleRate);
  // Stops and frees a buffer.
  void (*DestroyBuffer)(int32_t buffer);
  // Plays a buffer from its start (looping when loop is 1) at volume 0..1
  // and pan -1 (left) .. 1 (right): 1, or 0.
  int (*Play)(int32_t buffer, float volume, float pan, int loop);
  // Stops a buffer that plays; harmless when it does not.
  void (*Stop)(int32_t buffer);
  // Closes the device, freeing every buffer.
  void (*Close)();
};

// The null driver: "null".
const SoundDriver* SoundDriver_Null();
