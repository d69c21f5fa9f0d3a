// The software back-end as the model renderer's target in tests and
// benchmarks: its code linked in, a 640x480 windowless mode, the renderer's
// calls bound to its exports and its back buffer read directly. Bound as
// the engine's back-end, it is what whole scenes are rendered through.
#pragma once
#include <cstdint>

// Sets the mode, begins a scene and binds the renderer: 0, or 1 when the
// back-end refuses.
int ModelSw_Start();
// Ends the scene and leaves the device.
void ModelSw_Stop();
// Clears the back buffer to 0.
void ModelSw_Clear();
// Back-buffer pixels that are not 0 inside [x0, x1) x [y0, y1).
int ModelSw_Covered(int x0, int y0, int x1, int y1);
// Pixels equal to pixel inside [x0, x1) x [y0, y1).
int ModelSw_CountPixel(int x0, int y0, int x1, int y1, uint16_t pixel);
// The back-buffer pixel at (x, y) (0 outside it).
uint16_t ModelSw_Pixel(int x, int y);
// 0x..RRGGBB as a back-buffer pixel.
uint16_t ModelSw_Pack(uint32_t rgb);

// The back-end as the engine's bound one: every entry of g_BackEnd its
// export (no library loaded), the windowless mode set, a full texture
// table and a cleared back buffer, no scene begun: 0, or 1 when the
// back-end refuses.
int ModelSw_StartBound();
// Frees the texture table, leaves the device and unbinds every entry.
void ModelSw_StopBound();
