// The animation list "RawAnimDB.vr" through AnimDB_Load, beside the data
// kit's keyframe files.
#include <cstddef>
#include <cstdint>

#include "core/anim_db.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool copied = false;
  if (!copied) Fuzz_CopyFromKit("Art/Animations");
  copied = true;
  Fuzz_WriteFile("Art/Animations/RawAnimDB.vr", data, size);
  AnimDB_Load("Art/Animations");
  AnimDB_Free();
  return 0;
}
