// The game's sound effects: samples of the loaded sound tables, started now
// or after a delay, optionally panned from a point of the field.
//
// The sound engine installs its answers with Sound_Install when it starts;
// until then, and in every headless game, the game's own stand-ins answer
// (core/seams/sound.cpp): every call is inert and the game runs silent. The
// game waits on no answer of this module. With the device, a delayed start
// is kept in a list of 10 pending sounds (dropped when the list is full),
// and nothing plays while sound is off or the table is not loaded.
#pragma once
#include "core/mathlib.h"
#include "core/sound_ids.h"

enum {
  SOUND_FLAG_PAN = 2,          // pan the sample from the world point
  SOUND_DELAYED_MAX = 10,
};

// Plays the sample of the table now (delay 0) or after delay seconds; point
// may be null.
void Audio_Play(int table, int sample, int flags, const Vec3* point, float delay);
// Stops the sample and cancels its pending delayed start.
void Audio_Stop(int table, int sample);
// Playback volume of a sample: 0 full, negative values quieter.
void Audio_SetVolume(int table, int sample, int volume);
// End of every game step: starts the delayed sounds whose time has come.
void Audio_Update();

// The sound engine's implementations. An entry left null keeps the stand-in.
struct SoundOps {
  void (*Play)(int table, int sample, int flags, const Vec3* point, float delay);
  void (*Stop)(int table, int sample);
  void (*SetVolume)(int table, int sample, int volume);
  void (*Update)();
};

// Installs the sound engine's table (null puts the stand-ins back). The
// table must outlive its installation.
void Sound_Install(const SoundOps* ops);
