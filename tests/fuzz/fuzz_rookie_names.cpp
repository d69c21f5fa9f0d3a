// The rookie names file "Names.txt" through Rookie_ReadNames, then a name
// drawn from each list.
#include <cstddef>
#include <cstdint>

#include "league/rookie.h"
#include "league/rookie_internal.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = false;
  if (!made) Fuzz_CopyFromKit("Stats");
  made = true;
  Fuzz_WriteFile("Stats/Names.txt", data, size);
  Rookie_ReadNames();
  char name[ROOKIE_NAME_CHARS] = "";
  Rookie_DrawName(&g_RookieFirstNames, name);
  Rookie_DrawName(&g_RookieLastNames, name);
  Rookie_FreeNames();
  return 0;
}
