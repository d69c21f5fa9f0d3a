// The presenter puts pictures in the window: the front end's 640x480 picture
// (the window's surface of old) whenever graphics are inactive, the
// finished frames of the software graphics back-end, and those the OpenGL
// back-end drew in the presenter's GL context. It starts and ends
// with the window (platform/window.h); while the window is closed every
// call answers 0 and does nothing.
//
// Picture layout (XRGB8888): pixels[y * PICTURE_WIDTH + x] for x 0..639
// left to right and y 0..479 top to bottom, each 0x00RRGGBB (the top byte
// is ignored on the way in and 0 on the way out).
//
// Colour conversion of RGB565 frames (bits rrrrrggggggbbbbb), each channel
// widened by repeating its top bits, so black and full intensity stay exact:
//   R = r5 << 3 | r5 >> 2,  G = g6 << 2 | g6 >> 4,  B = b5 << 3 | b5 >> 2
// e.g. 0xF800 -> 0xFF0000, 0x07E0 -> 0x00FF00, 0x8410 -> 0x848284.
// A frame of another size is scaled to 640x480 by nearest neighbour:
// picture pixel (x, y) takes frame pixel (x * w / 640, y * h / 480).
//
// In the window the picture is drawn through the window's transform
// (platform/window.h), nearest neighbour, with black around it.
#pragma once
#include <cstdint>

#include "platform/window.h"

struct Picture {
  uint32_t pixels[PICTURE_WIDTH * PICTURE_HEIGHT];
};

// 0x00RRGGBB of one colour.
inline uint32_t Picture_Rgb(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}
// Every pixel of the picture in one colour.
void Picture_Fill(Picture* picture, uint32_t xrgb);
// One RGB565 pixel as 0x00RRGGBB (the conversion above).
uint32_t Picture_FromRgb565(uint16_t rgb565);

// Shows the picture in the window: 1, or 0 with no window or no picture.
int Presenter_ShowPicture(const Picture* picture);
// Shows the last picture again (the window was uncovered or mapped again):
// 1, or 0 when there is none yet or the GL back-end owns the window.
int Presenter_Repaint();
// Shows a frame of width x height RGB565 pixels whose rows start pitchBytes
// apart, converted and scaled as above: 1, or 0 with no window or a frame
// that does not make sense (null, a size of 0 or less, a pitch shorter than
// a row).
int Presenter_ShowRgb565(const uint16_t* pixels, int width, int height, int pitchBytes);
// Frame capture, for rendering without a window: while on, every frame
// shown (with or without a window) is also converted, as above, into the
// captured picture. Presenter_CapturedFrame is that picture, or null while
// capture is off or before a frame was shown since it was turned on;
// Presenter_CapturedCount counts the frames since then.
void Presenter_SetCapture(int on);
const Picture* Presenter_CapturedFrame();
int Presenter_CapturedCount();
// Reads the window's pixels as the last Show put them there into out
// (width x height XRGB8888, rows width apart, layout as the picture's);
// width and height must be the window's size (Window_GetSize). A swapped
// buffer cannot be read, so the last picture is drawn again, unshown, and
// read from there. 1, or 0 with no window, no picture shown yet, or the
// wrong size.
int Presenter_ReadBack(uint32_t* out, int width, int height);

// The OpenGL context of a graphics back-end. Presenter_BeginGl gives the
// window an OpenGL 3.3 core context, current on the calling thread, in
// place of the presenter's own drawing; from then on the presenter draws
// the front end's picture in it as a quad, and the back-end's frames with
// Presenter_ShowGlTexture. 1, or 0 with no window or no GL (the presenter
// stays as it was). Beginning twice answers 1 and changes nothing.
// Presenter_EndGl deletes the context (the back-end deletes its own GL
// objects first) and the presenter draws on its own again; the window
// stays. The GL state a back-end set is not kept across a Show.
int Presenter_BeginGl();
void Presenter_EndGl();
// 1 while a back-end's GL context is in use.
int Presenter_InGl();
// Shows a GL texture holding a frame with its top row first (texture row
// 0) through the window's transform, and swaps: 1, or 0 outside GL.
int Presenter_ShowGlTexture(unsigned texture);
