// Text painted into the front end's 640x480 picture: one proportional face
// (DejaVu Sans, from the system's fonts or the folder VRNL_FONT_DIR names)
// at a pixel size of the caller's choosing, antialiased over what is there.
// Needs no window. Without the font every call draws nothing and measures 0,
// so a screen still works, only without its words.
#pragma once
#include <cstdint>

struct Picture;

enum { TEXT_SIZE_MIN = 6, TEXT_SIZE_MAX = 72 };

// 1 when the face can be loaded (once; later calls answer from memory).
int Text_IsAvailable();
// Draws utf8 with its top-left corner at (x, y) in the colour 0x00RRGGBB,
// clipped to the picture and, when clipWidth > 0, to clipWidth pixels from
// x. The width drawn; 0 without the font or for empty text. Sizes outside
// TEXT_SIZE_MIN..TEXT_SIZE_MAX are clamped.
int Text_Draw(Picture* picture, int x, int y, const char* utf8, uint32_t xrgb, int sizePx, int clipWidth);
// The width and line height the text would take (0 without the font).
int Text_Width(const char* utf8, int sizePx);
int Text_LineHeight(int sizePx);
