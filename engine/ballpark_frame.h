// The 3-D game's scene as the shell builds, draws and takes it down: the
// ballpark load, the frame drawn every pass of a game, and the unload.
//
// Until the ballpark scene exists (engine/ballpark_frame.cpp) the load only
// turns 3-D graphics on, a frame is the back-end's back buffer cleared to
// the colour of an empty night sky, and the unload turns graphics off again,
// so the window shows the back-end's frames during a game and the front
// end's picture outside one.
#pragma once
#include <cstdint>

// The colour a frame is cleared to before anything is drawn (0xAARRGGBB).
enum : uint32_t { BALLPARK_CLEAR_COLOUR = 0xFF0A1430 };

// Builds the 3-D game of the prepared game record: 0 success, 1 failure.
int PLOVAGameEngineCreateAll();
// The frame drawn every pass is Scene_RenderFrame's (engine/scene_frame.h).
// Takes the game's scene down and gives the window back to the front end.
void Ballpark_Unload();
