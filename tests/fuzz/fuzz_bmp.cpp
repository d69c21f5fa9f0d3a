// An 8-bit bitmap through the engine's reader, as found and with the
// halving, then freed.
#include <cstddef>
#include <cstdint>

#include "engine/image.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("Fuzz.bmp", data, size);
  for (int halve = 0; halve <= 1; ++halve) {
    TramImage* image = nullptr;
    if (BMP_Load("Fuzz.bmp", 1, halve, &image) == 0) IMAGE_Free(image);
  }
  return 0;
}
