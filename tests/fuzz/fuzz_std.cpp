// A stadium file through MODEL_Create with an empty texture list beside it
// ("Park.tex"), then drawn from an eye that walks its trees.
#include <cstddef>
#include <cstdint>

#include "engine/model_object.h"
#include "tests/fuzz/fuzz_model_support.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint8_t kTexList[8] = {};
  Fuzz_WriteFile("Park.tex", kTexList, sizeof kTexList);
  Fuzz_WriteFile("Park.std", data, size);
  FuzzModel_Begin();
  ModelObject* model = nullptr;
  if (MODEL_Create("Park.std", nullptr, 1, &model) != 0) return 0;
  FuzzModel_DrawAll(model);
  MODEL_Destroy(model);
  return 0;
}
