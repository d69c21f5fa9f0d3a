// Inside the software back-end: the buffers of the display mode in use,
// shared by its device, rasteriser and texture parts. The back buffer is
// RGB565 in plain memory; presenting hands it to the platform presenter.
#pragma once
#include <cstdint>

#include "backends/common/display_modes.h"

struct SwBuffers {
  uint16_t* colour;     // the back buffer, width x height, rows pitchPixels apart; null while no mode is set
  int32_t pitchPixels;
  uint16_t* depth;      // width x height depths, 0xFFFF the far value
  uint16_t* copy;       // the saved back buffer of GFX_CopyBackBuffer
  int32_t width, height;
};

// The mode's buffers (every pointer null while no mode is set).
SwBuffers* Sw_Buffers();
// The texture pixel format code of the mode (TEXFORMAT_RGB565).
int32_t Sw_TextureFormat();
// Packs 0x..RRGGBB into a back-buffer pixel.
uint16_t Sw_PackColour(uint32_t rgb);
// The devices and modes listed by GFX_InitDevice.
DisplayList* Sw_Displays();
