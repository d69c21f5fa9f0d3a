// A lettering sheet: the input stands for both "number_font" and
// "name_font", read at full and at low quality and drawn into a 128 x 128
// jersey back held by a stand-in load buffer, so that any read or write
// outside the sheets or the back shows.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend_table.h"
#include "engine/api/gfx_options.h"
#include "engine/lettering.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
std::vector<uint16_t> s_back(128 * 128);

int32_t SetLoadBuffer(TramHandle, int32_t, void* context, LoadBufferFill fill) {
  LoadBufferInfo info = {128 * 2, s_back.data()};
  return fill(context, &info);
}
int32_t Load(TramHandle, int32_t) { return 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_WriteFile("number_font.bmp", data, size);
  Fuzz_WriteFile("name_font.bmp", data, size);
  g_BackEnd.TRAM_SetLoadBuffer = SetLoadBuffer;
  g_BackEnd.TRAM_Load = Load;
  TextureSlot slot = {};
  slot.width = 128, slot.height = 128;
  TextureSlot* list[1] = {&slot};
  TextureSet set = {"h-T.tex", list, 1};
  for (int low = 0; low <= 1; ++low) {
    g_GfxOptionWords.words[GFXOPT_LOW_TEXTURES] = low;
    FONT_CreateSpriteFonts();
    TEXSET_DrawUniformNumber(&set, 0, 88, "WWWWWWWWWWWWWWWW  O'MALLEY-SMITH", 65);
    TEXSET_DrawUniformNumber(&set, 0, 7, "AB", 0);
    FONT_ReleaseSpriteFonts();
  }
  return 0;
}
