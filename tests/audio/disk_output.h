// SDL's disk audio driver for the tests: the real sound driver's mixed
// output written to a file, read back as 48000 Hz stereo 16-bit frames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct StereoWindow {
  double rmsLeft, rmsRight;
  int crossings;  // zero crossings of the louder channel
};

// Points SDL's audio at the disk driver writing to path (set before the
// device opens).
void DiskOutput_Select(const std::string& path);
// The file's frames in windows of frames frames each.
std::vector<StereoWindow> DiskOutput_Windows(const std::string& path, int frames);
// The frequency of a window's tone from its crossings.
double DiskOutput_Hz(const StereoWindow& w, int frames);
