// A font description: parsed as the font loader parses it, the text not
// terminated (the reader is given its length).
#include <cstddef>
#include <cstdint>

#include "engine/scene_font.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Begin();
  FontDesc desc;
  const char* why = nullptr;
  DSC_Parse(reinterpret_cast<const char*>(data), size, &desc, &why);
  return 0;
}
