// The actor task file through ActorTask_ReadFile, with the data kit's
// animation database loaded so that animation names resolve.
#include <cstddef>
#include <cstdint>

#include "core/actor_task_file.h"
#include "core/anim_db.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool loaded = false;
  if (!loaded) {
    Fuzz_CopyFromKit("Art/Animations");
    loaded = AnimDB_Load("Art/Animations") == CAPI_RESULT_OK;
  }
  Fuzz_WriteFile(ACTOR_TASK_FILE, data, size);
  ActorTask_ResetTable();
  ActorTask_ReadFile();
  return 0;
}
