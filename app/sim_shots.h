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
// Recording the frames: from SimShots_StartRecording on, every call the
// scene makes of the software back-end also goes through the recording
// back-end (it forwards them, so the pictures stay the same); call it after
// SimShots_Start and before SimShots_BeginGame so that the recording holds
// the textures the scene loads. SimShots_SaveRecording writes the last
// frame rendered so far, with everything before it but the earlier frames'
// draws, to a file, and stops recording: 1, or 0 with the reason in
// SimShots_Error.
int SimShots_StartRecording();
int SimShots_SaveRecording(const char* path);
// Takes the game's scene down.
void SimShots_EndGame();
// Leaves the back-end.
void SimShots_Stop();
// What the last failure was.
const char* SimShots_Error();
