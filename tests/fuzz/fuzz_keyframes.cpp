// A keyframe file through ANIM_Create, whole and for a range of keys, then
// played: the root normalised and a pose evaluated at frames along it.
#include <cstddef>
#include <cstdint>

#include "core/animation.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void Fuzz_Play(Animation* anim) {
  ANIM_NormaliseRoot(anim, 0);
  static AnimModel model;
  MODEL_Init(&model);
  if (MODEL_SetAnimation(&model, anim, 0, 0) == 0) {
    int32_t length = ANIM_GetLength(anim);
    for (int32_t frame = 0; frame <= length; frame += 1 + length / 4) {
      MODEL_SetFrame(&model, frame);
      MODEL_EvaluatePose(&model);
    }
  }
  MODEL_Init(&model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("Keys.anm", data, size);
  const int32_t ranges[][2] = {{-1, -1}, {1, 3}};
  for (const auto& range : ranges) {
    Animation* anim = nullptr;
    if (ANIM_Create("Keys.anm", &anim, range[0], range[1]) != 0) continue;
    Fuzz_Play(anim);
    ANIM_Free(anim);
  }
  return 0;
}
