// A texture-list file through the set loader itself (TEXSET_Load), at full
// and halved size, on the silent back-end; a set it accepts is searched and
// released.
#include <cstddef>
#include <cstdint>

#include "core/load_error.h"
#include "engine/texture_set.h"
#include "tests/fuzz/fuzz_model_support.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("Fuzz.tex", data, size);
  FuzzModel_Begin();
  for (int halve = 0; halve < 2; ++halve) {
    TextureSet* set = nullptr;
    if (TEXSET_Load("Fuzz.tex", halve, &set) != 0) continue;
    int32_t index = -1;
    TEXSET_FindTexture(set, "a", 0, &index);
    TEXSET_FindTexture(set, "a", 1, &index);
    TEXSET_Release(set);
  }
  LoadError_Clear();
  return 0;
}
