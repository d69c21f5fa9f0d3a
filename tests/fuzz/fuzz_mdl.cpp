// A model file through MODEL_Create, with and without its texture list
// (beside it, "Model.tex"), read again as a further detail level, then
// drawn, posed by a one-key animation, at every loaded level.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/model_object.h"
#include "tests/fuzz/fuzz_model_support.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// One key, every part turned a little.
struct Pose {
  std::vector<PartRotation> parts = std::vector<PartRotation>(ANIM_MAX_PARTS, PartRotation{0.1f, 0.0f, 0.0f, 0.995f});
  AnimationKey key{0, 0.0f, 0.0f, 30.0f, parts.data()};
  Animation anim{1, ANIM_MAX_PARTS, &key};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A list of two names, "a" and "b".
  static uint8_t texList[8 + 2 * 32] = {};
  texList[4] = 2;
  texList[8] = 'a';
  texList[40] = 'b';
  Fuzz_WriteFile("Model.tex", texList, sizeof texList);
  Fuzz_WriteFile("Model.mdl", data, size);
  FuzzModel_Begin();
  static Pose pose;
  for (int textures = 0; textures < 2; ++textures) {
    ModelObject* model = nullptr;
    if (MODEL_Create("Model.mdl", nullptr, textures, &model) != 0) continue;
    MODEL_LoadDetailLevel(model, "Model.mdl", 3);
    FuzzModel_DrawAll(model);
    MODEL_SetAnimation(model, &pose.anim, 0, 0);
    FuzzModel_DrawAll(model);
    MODEL_Destroy(model);
  }
  return 0;
}
