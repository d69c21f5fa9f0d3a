// "audioP.bin": the seven volume levels of the audio categories, 28 bytes
// (seven little-endian 32-bit words), read once at start-up; nothing
// writes it.
#pragma once
#include <cstdint>

enum { AUDIO_LEVELS = 7, AUDIO_LEVELS_FILE_BYTES = 28, AUDIO_LEVEL_MAX = 9, AUDIO_LEVEL_DEFAULT = 5 };

#define AUDIO_LEVELS_FILE_NAME "audioP.bin"

// Fills levels from the file in the current directory. A missing file gives
// 5 in every category; a short file leaves the levels past its end at 5;
// a level outside 0..9 is clamped into it. 1 when the file opened, else 0.
int AudioLevels_Load(int32_t levels[AUDIO_LEVELS]);
