// The kit's music at 22050 Hz, composed here as note lists and played by
// small synthesised instruments: the front end's loop (electric piano,
// bass, lead, drums), the credits' loop (a ballpark organ band), the
// organ's riffs and pre-game pieces, and the credits' brass fanfare.
// Loops are rendered with their tails wrapped onto their starts, so they
// repeat without a seam.
#pragma once
#include <cstdint>

#include "datakit/sound_dsp.h"

enum { MUSIC_KIT_RATE = 22050 };

KitWave MusicKit_MenuLoop(uint64_t seed);
KitWave MusicKit_CreditsLoop(uint64_t seed);
// Organ piece `sample` of the organ table (riffs 0..5, pre-game pieces 6..8).
KitWave MusicKit_Organ(int sample, uint64_t seed);
KitWave MusicKit_Fanfare(uint64_t seed);
