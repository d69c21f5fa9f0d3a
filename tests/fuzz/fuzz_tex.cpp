// A texture-list file: its header and names checked as the set loader
// checks them, then every image read (and one skipped) until the first
// failure.
#include <cstddef>
#include <cstdint>

#include "core/file.h"
#include "engine/image.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("Fuzz.tex", data, size);
  FILE* f = nullptr;
  if (FILE_Open("Fuzz.tex", &f) != 0) return 0;
  uint8_t head[8];
  long length = 0;
  if (FILE_Read(f, sizeof(head), head) == 0 && FILE_Length(f, &length) == 0) {
    const int32_t count = (int32_t)(head[4] | head[5] << 8 | head[6] << 16 | (uint32_t)head[7] << 24);
    if (count >= 0 && count <= 512 && 8 + 32L * count <= length && FILE_Seek(f, 1, 32L * count) == 0) {
      int status = TEX_SkipImage(f);
      while (status == 0) {
        TramImage* image = nullptr;
        status = TEX_ReadImage(f, 1, 0, &image);
        IMAGE_Free(image);
      }
    }
  }
  FILE_Close(f);
  return 0;
}
