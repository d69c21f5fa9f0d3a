// The drivers the program runs on, chosen once at start-up: the window and
// its events (video_driver.h), the graphics back-ends (gfx_driver.h), the
// sound device (sound_driver.h), the input devices (input_driver.h) and the
// network transport (net_driver.h). Everything above the platform reaches
// the machine's window, sound, devices and network only through the set
// chosen here.
//
// A headless run (vrnl-sim, QuickSIM, the tests) selects the null set: no
// window, no back-end, no sound, no devices, no peer. A run that is not
// headless gets the real drivers that exist: the graphics back-ends' loader
// (GfxDriver_Dl), the input devices and the sound device (SoundDriver_Sdl);
// the window and network drivers will register here too, and stay null
// until then.
#pragma once

#include "platform/gfx_driver.h"
#include "platform/input_driver.h"
#include "platform/net_driver.h"
#include "platform/sound_driver.h"
#include "platform/video_driver.h"

struct Drivers {
  int headless;  // 1 when selected for a headless run
  const VideoDriver* video;
  const GfxDriver* gfx;
  const SoundDriver* sound;
  const InputDriver* input;
  const NetDriver* net;
};

// Chooses the drivers, once at start-up (a later call chooses again, for
// the tests): the null set when headless is non-zero.
void Drivers_Select(int headless);
// The null set of a headless run with the back-ends' loader: a headless
// game whose frames are rendered into memory (no window shows them).
void Drivers_SelectOffscreen();
// The chosen set, every entry filled; before any Drivers_Select the null set
// of a headless run.
const Drivers* Drivers_Get();
// Replaces the chosen sound driver (the tests' fake device); null puts the
// null driver in.
void Drivers_SetSound(const SoundDriver* sound);
