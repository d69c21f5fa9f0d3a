// The kit's synthesised effects at 22050 Hz: the ballgame's (bat contact by
// launch speed, the catcher's mitt, catches, landings, the wall, a hit
// batter, steps, turns, slides, swing, release, the bat tapping the plate,
// the guess's confirmation) and the menus' clicks. Each is built from
// damped resonances and shaped noise, seeded, normalised to its own peak.
#pragma once
#include <cstdint>

#include "datakit/sound_dsp.h"

enum { SFX_KIT_RATE = 22050 };

// Game effect `sample` (core/sound_ids.h, GameSfx); empty for the spoken
// ones (the grunt and the cries), which the speech makes.
KitWave SfxKit_GameEffect(int sample, uint64_t seed);
// Menu effect `sample` (MenuSFX).
KitWave SfxKit_MenuEffect(int sample, uint64_t seed);
// A hit of the bat, strength 0 (a bunt's tap) .. 1 (the hardest contact).
KitWave SfxKit_Bat(double strength, uint64_t seed);
