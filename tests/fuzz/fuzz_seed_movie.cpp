// Writes the seeds of the movie harness into the folder named by the one
// argument: short movies as the tests make them, one that fits the picture
// and one that must be scaled down into it.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/backends/movie_maker.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_movie FOLDER\n");
    return 1;
  }
  const uint32_t colours[3] = {0xC02020, 0x20A040, 0x2040C0};
  const std::string folder = argv[1];
  const bool small = MovieMaker_Write(folder + "/seed_small.avi", 160, 120, 6, colours, 3);
  const bool large = MovieMaker_Write(folder + "/seed_large.avi", 800, 600, 3, colours, 3);
  return small && large ? 0 : 1;
}
