// The front end's bitmap reader: a BMP decoded in colour and as indexes.
#include <cstddef>
#include <cstdint>

#include "core/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bitmap colour;
  Bitmap_Decode(data, size, &colour);
  IndexedBitmap indexed;
  Bitmap_DecodeIndexed(data, size, &indexed);
  return 0;
}
