// A picture written as a binary PPM file, for looking at what a test or a
// benchmark drew.
#pragma once
#include <cstdint>

// Writes width x height 0x..RRGGBB pixels (rows width apart; the top byte
// is left out): 1, or 0 when the file cannot be written.
int PpmFile_Write(const char* path, const uint32_t* pixels, int width, int height);
