// The software back-end's texture memory: 512 slots of 16-bit texels in
// the back buffer's own format, with load buffers for animation frames, and
// the conversion of 8-bit palettised pictures into texels. The rasteriser
// reads the slots through Tram_Slot.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"

struct TramSlot {
  int32_t inUse;
  int32_t texelBytes;        // width x height x 2
  int32_t key;               // the transparent texel value, 0xFFFF none
  uint16_t** loadBuffers;    // frames - 1 entries (load buffer f is entry f - 1), null for one frame
  int32_t pitch;             // width x 2 bytes
  int32_t loadBufferCount;   // frames - 1, or 0
  uint16_t* texels;          // width x rows texels and one more; load buffer 0
  int32_t width;             // the rasteriser takes it as the height too (square textures)
  int32_t widthMask;
  int32_t widthShift;
  int32_t height;            // rows given at creation
  int32_t rows;              // rows allocated: at least width, so a square read stays inside
};

// The largest side a texture may have.
enum { TRAM_MAX_SIDE = 4096 };

// The live texture of a handle, null for -1, a handle out of range or a
// free slot.
const TramSlot* Tram_Slot(TramHandle texture);
// The texel of a palette entry (blue, green, red) in a texture format.
uint16_t Tram_PaletteTexel(int32_t format, uint8_t red, uint8_t green, uint8_t blue);
// Pure magenta in a texture format: the key of loaded pictures.
uint16_t Tram_KeyTexel(int32_t format);
