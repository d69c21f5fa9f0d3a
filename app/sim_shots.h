// Pictures of headless games: the ballpark scene of the game being played
// rendered through the software back-end ("qp_kern_sw.dll" of the working
// directory) into memory, with no window, after the game steps the caller
// chooses. Rendering only reads the game: the game is played, headless, as
// it would be without pictures, and the scene's players are posed from the
// game's own records before each frame.
#pragma once

struct Picture;

// Binds the software back-end offscreen in a 640x480 mode: 1, or 0 with
// the reason in SimShots_Error.
int SimShots_Start();
// Builds the scene of the game just started (g_Game): 1, or 0 with the
// reason in SimShots_Error.
int SimShots_BeginGame();
// Poses the scene's players as the game's records and figure models stand.
void SimShots_PoseActors();
// Poses the players from the game, draws one frame of the scene and
// presents it into memory: the picture, or null when no frame came out.
const Picture* SimShots_Render();
// Takes the game's scene down.
void SimShots_EndGame();
// Leaves the back-end.
void SimShots_Stop();
// What the last failure was.
const char* SimShots_Error();
