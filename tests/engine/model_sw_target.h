// The software back-end as the model renderer's target in tests and
// benchmarks: its code linked in, a 640x480 windowless mode, the renderer's
// calls bound to its exports and its back buffer read directly.
#pragma once

// Sets the mode, begins a scene and binds the renderer: 0, or 1 when the
// back-end refuses.
int ModelSw_Start();
// Ends the scene and leaves the device.
void ModelSw_Stop();
// Clears the back buffer to 0.
void ModelSw_Clear();
// Back-buffer pixels that are not 0 inside [x0, x1) x [y0, y1).
int ModelSw_Covered(int x0, int y0, int x1, int y1);
