// The kit's crowd and ballpark sounds at 22050 Hz: a crowd is a wash of
// distant voices (shaped noise) under a dozen nearer ones (a voiced source
// through two moving formants, speaking in syllables), with clapping and
// whistles; its kind (cheer, roar, groan, boo, ooh, gasp, applause,
// murmur) sets the voices' vowels, pitch, glide and the envelope. Beds
// loop; reactions take exactly the lengths the crowd director expects.
// Also the first-name chants (from spoken names the caller passes), the
// jeer, airplanes, the park's horn and bell.
#pragma once
#include <cstdint>
#include <vector>

#include "datakit/sound_dsp.h"

enum { CROWD_KIT_RATE = 22050 };

// Playing length of CrowdGeneral sample k in seconds (0..33).
double CrowdKit_ReactionSeconds(int sample);
KitWave CrowdKit_Reaction(int sample, uint64_t seed);
// Bed k (0 calm .. 7 wild), a seamless loop of `seconds`.
KitWave CrowdKit_Bed(int level, double seconds, uint64_t seed);
// The crowd chanting: `said` holds the same word said by several voices.
KitWave CrowdKit_Chant(const std::vector<KitWave>& said, uint64_t seed);
KitWave CrowdKit_Jeer(uint64_t seed);
// A short cheer of a side's fans (the credits).
KitWave CrowdKit_Cheer(double seconds, uint64_t seed);
KitWave CrowdKit_Airplane(int sample, uint64_t seed);
KitWave CrowdKit_StadiumSound(int sample, uint64_t seed);
