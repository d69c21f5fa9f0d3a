// The render system as the shell starts and stops it: the graphics options
// file, the display, the page flip and the build of a game's 3-D scene.
// No graphics back-end exists yet, so the display is the window's
// presenter showing the front end's picture (the window's surface of old,
// which the front end paints), every flip shows that picture again, and a
// game's 3-D scene is built from nothing.
#pragma once

struct Picture;

// Reads "gfxopts.bin": 0 success. Nothing is read yet.
int GfxOpts_Load();
// Starts the display (full screen 1, windowed 0): 0 success. Shows the
// front end's picture in the window.
int Display_Start(int fullScreen);
// Stops the display; nothing when it is not started.
void Display_Stop();
// 1 between Display_Start and Display_Stop.
int Display_IsStarted();
// Presents the finished frame: 0 success, 1 failure (no window). Without
// a back-end, the front end's picture.
int GFX_FlipPage();
// How many pages were flipped since the program started.
int Display_FlipCount();
// The front end's 640x480 picture; black until painted.
Picture* Display_FrontPicture();
// Builds the 3-D game of the prepared game record: 0 success.
int PLOVAGameEngineCreateAll();
