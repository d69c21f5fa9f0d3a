/*
 * Routes SDL's audio into a file through environment variables, then reads that raw interleaved
 * stereo back and reduces each window to the RMS of both sides and the sign changes of the louder
 * one.
 */
#include "tests/audio/disk_output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void DiskOutput_Select(const std::string& path) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
}

std::vector<StereoWindow> DiskOutput_Windows(const std::string& path, int frames) {
  std::vector<StereoWindow> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  std::vector<int16_t> w(static_cast<size_t>(frames) * 2);
  // A short read ends the loop, so a trailing partial window is dropped.
  while (std::fread(w.data(), sizeof(int16_t), w.size(), f) == w.size()) {
    double l = 0, r = 0;
    for (int i = 0; i < frames; i++) {
      l += double(w[2 * i]) * w[2 * i];
      r += double(w[2 * i + 1]) * w[2 * i + 1];
    }
    const int ch = r > l ? 1 : 0;
    int crossings = 0;
    for (int i = 1; i < frames; i++)
      if ((w[2 * (i - 1) + ch] < 0) != (w[2 * i + ch] < 0)) crossings++;
    out.push_back(StereoWindow{std::sqrt(l / frames), std::sqrt(r / frames), crossings});
  }
  std::fclose(f);
  return out;
}

// A tone changes sign twice per cycle: 100 crossings in 4800 frames give 500 Hz.
double DiskOutput_Hz(const StereoWindow& w, int frames) { return w.crossings * 48000.0 / (2.0 * frames); }
