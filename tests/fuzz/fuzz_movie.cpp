// A movie file through the movie reader the back-ends play from: opened,
// its frames decoded into the 640x480 picture (at most a few seconds of
// them, so that one input stays cheap), closed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/common/movie_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("Fuzz.avi", data, size);
  char error[256];
  MovieFile* movie = MovieFile_Open("Fuzz.avi", error, sizeof error);
  if (movie == nullptr) return 0;
  std::vector<uint16_t> picture(MOVIE_WIDTH * MOVIE_HEIGHT);
  int width = 0, height = 0;
  MovieFile_PlacedSize(movie, &width, &height);
  (void)MovieFile_FrameMs(movie);
  for (int frame = 0; frame < 75 && MovieFile_NextFrame(movie, picture.data()); ++frame) {
  }
  MovieFile_Close(movie);
  return 0;
}
