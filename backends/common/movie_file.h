// A movie file read frame by frame through FFmpeg and turned into the
// 640x480 RGB565 movie picture both back-ends copy into their back buffer.
// A frame that fits is placed at the picture's top-left corner; a larger
// one is scaled down, keeping its shape, so that it fits (the rest black).
#pragma once
#include <cstdint>

enum { MOVIE_WIDTH = 640, MOVIE_HEIGHT = 480 };

struct MovieFile;

// Opens the file and its first video stream: the movie, or null with a
// line saying why in error (a missing file, one that is not a movie, or a
// stream without a decoder).
MovieFile* MovieFile_Open(const char* path, char* error, int errorChars);
void MovieFile_Close(MovieFile* movie);
// Decodes the next frame into picture (MOVIE_WIDTH x MOVIE_HEIGHT pixels,
// rows MOVIE_WIDTH apart): 1, or 0 at the end of the movie or when the rest
// of the file cannot be decoded (a truncated file ends there).
int MovieFile_NextFrame(MovieFile* movie, uint16_t* picture);
// Milliseconds from one frame to the next (from the stream's frame rate;
// 1000 / 15 when the file does not say).
uint32_t MovieFile_FrameMs(const MovieFile* movie);
// The milliseconds a frame of a stream with frame rate num / den lasts,
// rounded, and held to 1 to 10000; 1000 / 15 when either is not above 0.
uint32_t MovieFile_FrameMsOfRate(int num, int den);
// The size the frames are placed at in the picture.
void MovieFile_PlacedSize(const MovieFile* movie, int* width, int* height);
