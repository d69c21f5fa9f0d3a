// The render system: the layer between the game and the bound graphics
// back-end. It starts (bind a back-end, set the 16-bit display mode, learn
// its size, start the texture store and the dust textures) and stops,
// leaves and re-enters the display mode around a change of display device,
// and forwards the few back-end calls the game makes directly.
//
// The front end paints a 640x480 picture of its own (the window's surface
// of old); while the graphics are inactive, or no back-end is bound, every
// page flip shows that picture through the presenter.
//
// The other rooms (the in-game interface, the front end, the shell) call
// these directly and link the engine; the game does not, as they have no
// stand-in in core/seams/.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"

struct Picture;

struct DisplayMode {
  int32_t width, height, bitsPerPixel;  // -1 each before the first mode set
};

extern DisplayMode g_CurrentDisplayMode;
// The back-end's render target, refreshed after every mode set; null before.
extern RenderTargetDesc* g_RenderTarget;
// 1 while scenes update and draw (initially 1).
extern int32_t g_GraphicsActive;

// Binds a back-end for the main window and enters its display mode (full
// screen 1, a 640x480 window 0): 1 on success, with the graphics inactive
// until a scene activates them; 0 on failure (a message box has said why).
int Display_Start(int fullScreen);
// Stops the render system (QP_Exit); nothing bound afterwards.
void Display_Stop();
// Display_Stop with its result: 1 when every step stopped cleanly, else 0.
int Display_StopChecked();
// 1 between a successful Display_Start and Display_Stop.
int Display_IsStarted();
// Presents the finished frame through the bound GFX_Flip (which also
// advances a playing movie) and answers its result; while the graphics are
// inactive the front end's picture is shown as well, and without a back-end
// only the picture: 0, or 1 when there is no window to show it in.
int GFX_FlipPage();
// How many pages were flipped since the program started.
int Display_FlipCount();
// The front end's 640x480 picture; black until painted.
Picture* Display_FrontPicture();

// The steps below answer 0 for success, non-zero for failure, each showing
// its own message box ("QP_Init()", "QP_Exit()", ... as caption).
int QP_Init(void* window, int fullScreen);
int QP_Exit();
int QP_SetMode(int fullScreen);
int QP_RestoreMode();

// Forwards to the bound back-end.
int QP_CopyBackBuffer();
int QP_BlitCopiedBuffer();
int QP_StopMovie();
// 1 while a movie is open, else 0.
int QP_IsMoviePlaying();
// Stores the flag in g_GraphicsActive; with a back-end bound, passes it on
// and answers its result, else 0.
int QP_ActivateGraphics(int active);


