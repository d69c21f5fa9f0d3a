// Short movie files made at test time: MPEG-4 video in an AVI file, each
// frame one solid colour.
#pragma once
#include <cstdint>
#include <string>

// Writes frames frames of width x height, frame i all colours[i % count]
// (0xRRGGBB), at 25 frames a second: true when the file was written.
bool MovieMaker_Write(const std::string& path, int width, int height, int frames, const uint32_t* colours, int count);
