// The engine's two picture readers: 8-bit Windows bitmaps (".bmp") and the
// images of texture-list files (".tex"), both read into TramImage records
// (backends/backend_interface.h) sized as the bound back-end asks:
//   1. unless told not to ask, the back-end's flags: 0x20 powers of two,
//      0x10 square;
//   2. powers of two: 1, 2, 4, ..., 256 stay, any other side goes up to the
//      next power, every side above 128 becomes 256;
//   3. square: both sides become the larger;
//   4. halving: both sides halved;
//   5. a size that differs from the file's is resampled from it (nearest
//      source pixel on fixed float steps).
// The transparent index is the first palette entry of pure magenta (red
// 255, green 0, blue 255), -1 when there is none.
//
// ".tex" image (little-endian): width, height, format (1: 8 bits a pixel,
// 0: 4 bits, two a byte, the upper nibble first; other values are refused),
// the pixels, rows from the top, then the palette: 256 (8-bit) or 16 (4-bit)
// entries of red, green, blue and an unused byte.
//
// Nothing is trusted that does not fit: a bitmap whose headers do not fit
// its file (core/bitmap.h checks them) or that is not 8 bits a pixel, a
// ".tex" image of a side below 1 or above IMAGE_MAX_SIDE, an odd 4-bit
// width, or pixels and palette running past the file, is refused and
// nothing stays allocated.
#pragma once
#include <cstdint>
#include <cstdio>

#include "backends/backend_interface.h"

enum { IMAGE_MAX_SIDE = 4096, IMAGE_POW2_MAX = 256 };

// The side after the power-of-two rule.
int32_t Image_RoundSide(int32_t side);
// The size the rules give for a file's width x height with the back-end's
// flags (0x20, 0x10) and the halve flag.
void Image_SizeFor(int32_t fileWidth, int32_t fileHeight, uint32_t flags, int halve, int32_t* width, int32_t* height);
// Resamples srcW x srcH indexes into dst (dstW x dstH) with the readers'
// rule.
void Image_Resample(const uint8_t* src, int32_t srcW, int32_t srcH, uint8_t* dst, int32_t dstW, int32_t dstH);

// Reads "<name>" (".bmp" appended when the name has no three-letter
// extension) through the search directories into a new image: 0; 7 for a
// file that cannot be opened or read, 1 for one that is not a usable
// 8-bit bitmap. noQuery 1 leaves the back-end unasked (no rounding).
int BMP_Load(const char* name, int noQuery, int halve, TramImage** out);
// Reads the next image of an open ".tex" file: 0; 7 when the file ends
// early, 1 for a bad size or format. The file stands after the image.
int TEX_ReadImage(FILE* file, int noQuery, int halve, TramImage** out);
// Skips the next image of an open ".tex" file without reading it: 0, or
// as TEX_ReadImage.
int TEX_SkipImage(FILE* file);
// Frees an image and its pixels (null is allowed): 0.
int IMAGE_Free(TramImage* image);
// The colour key of the image for a texture pixel format code: the
// transparent index itself for an image of another depth, no transparent
// index, or code 0; else the transparent entry packed (1 or any unknown
// code RGB565, 2 ARGB1555, 3 ARGB4444). Always 0.
int IMAGE_KeyColour(const TramImage* image, int32_t code, int32_t* key);
// One colour packed for a texture pixel format code (as IMAGE_KeyColour):
// 0 with *texel.
int COLOUR_Pack16(int32_t code, int32_t red, int32_t green, int32_t blue, uint16_t* texel);
// Writes the 8-bit image into dest as 16-bit texels of the format code,
// each row at row x pitch bytes (code 0 copies the indexes unconverted),
// and answers the packed transparent colour in *key (IMAGE_KeyColour). The
// caller makes sure dest holds height rows of width texels. 0, or 1 for an
// image that is not 8 bits a pixel.
int IMAGE_ConvertTo16(const TramImage* image, int32_t code, const LoadBufferInfo* dest, int32_t* key);
