// What the shared movie exports (backends/common/movie_player.cpp) ask of
// the back-end they are built into.
#pragma once
#include <cstdint>

// 1 while a display mode is set (a movie needs the back buffer).
int Backend_ModeIsSet();
// The window given to GFX_InitDevice (null for none).
void* Backend_DeviceWindow();
// Copies the 640x480 RGB565 movie picture (rows 640 apart) into the back
// buffer at (0, 0), clipped to it.
void Backend_ShowMoviePicture(const uint16_t* picture);
