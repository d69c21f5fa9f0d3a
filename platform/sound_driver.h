// The sound device. The sound driver opens the output device and plays
// sound buffers, each with its own PCM format (8-bit unsigned or 16-bit
// signed, 1 or 2 channels, any rate): a static buffer holds a whole sound
// written once, a streaming buffer is a ring that is refilled a segment at a
// time while it plays. Each buffer has a play cursor (read back in bytes of
// its own format), a volume in hundredths of a decibel (-10000 silent .. 0
// full), a pan (-10000 left .. 0 centre .. 10000 right) and up to
// SOUND_NOTIFY_MAX position notifications: when the play cursor passes one
// of them the buffer is signalled, and a poll (never a wait) answers and
// clears that signal.
//
// Buffers are named by handles; 0 is no buffer, and every call accepts it and
// does nothing with it. What is written into a buffer is converted to the
// device's rate and sample type when it is written, so playing only adds the
// buffers at their volume and pan.
//
// Three drivers:
// - "sdl": the machine's output through SDL, 48000 Hz stereo, mixed on SDL's
//   audio thread in blocks of at most 1024 frames. Open fails (0) when SDL
//   finds no device; every call is then inert.
// - "null": the headless runs' device: there is none. Open answers 0, no
//   buffer is ever made (every handle is 0) and nothing plays.
// - "fake": the tests' device (sound_fake.h): buffers are byte arrays in their
//   own format, the cursor moves only when the test advances it.
#pragma once
#include <cstdint>

enum {
  SOUND_NOTIFY_MAX = 21,
  SOUND_VOLUME_MIN = -10000,
  SOUND_VOLUME_MAX = 0,
  SOUND_PAN_LEFT = -10000,
  SOUND_PAN_RIGHT = 10000,
  SOUND_BUFFER_STATIC = 0,   // kind: played once or looped from its start
  SOUND_BUFFER_STREAM = 1,   // kind: a ring refilled while it plays
  SOUND_FORMAT_PCM = 1,
};

// A PCM format, field for field as the sound files store it.
struct SoundFormat {
  uint16_t formatTag;       // SOUND_FORMAT_PCM
  uint16_t channels;        // 1 or 2
  uint32_t samplesPerSec;   // 1000 .. 192000
  uint32_t avgBytesPerSec;
  uint16_t blockAlign;      // channels x bits / 8
  uint16_t bitsPerSample;   // 8 or 16
};

// 1 when the device can play the format (PCM, 1-2 channels, 8 or 16 bits,
// a block align that matches, a rate within the range above).
int SoundFormat_IsPlayable(const SoundFormat* f);

struct SoundDriver {
  const char* name;
  // Opens the device: 1, or 0 when there is none.
  int (*Open)();
  // Closes the device, freeing every buffer.
  void (*Close)();
  // A buffer of bytes bytes (whole blocks) of the format, silent at first:
  // its handle, or 0.
  int32_t (*CreateBuffer)(const SoundFormat* format, uint32_t bytes, int kind);
  // Stops and frees a buffer.
  void (*DestroyBuffer)(int32_t buffer);
  // Copies bytes bytes of the buffer's format to its offset (cut at the
  // buffer's end): 1, or 0.
  int (*Write)(int32_t buffer, uint32_t offset, const void* data, uint32_t bytes);
  // Plays from the cursor, looping (wrapping at the end) when loop is 1: 1, or 0.
  int (*Play)(int32_t buffer, int loop);
  // Stops a buffer that plays (the cursor stays); harmless when it does not.
  void (*Stop)(int32_t buffer);
  // 1 while the buffer plays (a static buffer stops by itself at its end).
  int (*IsPlaying)(int32_t buffer);
  // The play cursor and its setting, in bytes of the buffer's format.
  uint32_t (*GetPosition)(int32_t buffer);
  void (*SetPosition)(int32_t buffer, uint32_t offset);
  void (*SetVolume)(int32_t buffer, int32_t volume);
  int32_t (*GetVolume)(int32_t buffer);
  void (*SetPan)(int32_t buffer, int32_t pan);
  int32_t (*GetPan)(int32_t buffer);
  // Replaces the notification positions (count 0..SOUND_NOTIFY_MAX byte
  // offsets) and clears the signal: 1, or 0.
  int (*SetNotifications)(int32_t buffer, const uint32_t* offsets, int count);
  // 1 when a notification position was passed since the last poll (the
  // signal is cleared), else 0. Never waits.
  int (*PollNotification)(int32_t buffer);
  // Device blocks that were filled late or missed since the device opened.
  uint32_t (*LateFills)();
  // Frames the device has mixed since it opened (its output's position).
  uint64_t (*FramesMixed)();
};

// The null driver: "null".
const SoundDriver* SoundDriver_Null();
// The SDL driver: "sdl".
const SoundDriver* SoundDriver_Sdl();
