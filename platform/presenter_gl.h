// Inside the platform layer only: the presenter's drawing while a graphics
// back-end holds the window's GL context (platform/presenter.h says what
// the presenter offers). Pictures and frames are drawn as one textured quad
// through the window's transform, black around it.
#pragma once
#include <SDL.h>
#include <cstdint>

// Creates the 3.3 core context on the window and makes it current: 1, or 0
// with nothing left behind.
int PresenterGl_Begin(SDL_Window* window);
// Deletes the context and the presenter's GL objects; nothing when none.
void PresenterGl_End();
// 1 while the context exists.
int PresenterGl_Active();
// Draws a frame texture (top row first) and swaps.
int PresenterGl_Show(unsigned texture);
// Uploads a 640x480 XRGB8888 picture and shows it.
int PresenterGl_ShowPicture(const uint32_t* pixels);
// Draws the last shown texture again, unswapped, and reads the window's
// pixels (top row first, XRGB8888) when width x height is the window's size.
int PresenterGl_ReadBack(uint32_t* out, int width, int height);
