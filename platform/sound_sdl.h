// Hooks of the SDL sound driver for its benchmark: the device's own
// callback held, and one block mixed on the caller's thread as the callback
// mixes it (the commands posted so far taken over first).
#pragma once
#include <cstdint>

// 1 holds the device's callback (it outputs nothing meanwhile), 0 resumes it.
void SoundSdl_Hold(int hold);
// Mixes frames (at most 1024) stereo 16-bit frames into out.
void SoundSdl_MixBlock(int16_t* out, int frames);
