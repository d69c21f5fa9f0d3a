// The sound engine as the program starts it: opens the device, installs the
// engine behind the game's sound and music seams (audio/api/sound.h,
// music.h) and the announcer's step (the sample queue), and takes it all
// back at the end. Headless runs install nothing, so their games stay
// silent and unchanged.
#pragma once
#include <cstdint>

// Audio_Init, then the seams and the user's volume levels (seven, 0..9).
void AudioModule_Start(const int32_t levels[7]);
// The seams back to their stand-ins, then Audio_Shutdown.
void AudioModule_Stop();
// The per-step audio work of a front-end screen or the credits, which run
// outside a shown game's seam.
void AudioModule_Update();
