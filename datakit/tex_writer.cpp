/*
 * Serialises a list of pictures into one byte vector, the name table first and the images after
 * it, and touches the disk only once all of it has been encoded. A failed encoding leaves the
 * vector partly filled, so its bytes count only when the result is 1.
 */
#include "datakit/tex_writer.h"

#include <cstring>

#include "core/bytes.h"
#include "platform/fs.h"

namespace {

void PutI32(std::vector<uint8_t>* out, int32_t v) {
  uint8_t b[4];
  ByteWriter w;
  Bytes_InitWriter(&w, b, sizeof(b));
  Bytes_WriteI32(&w, v);
  out->insert(out->end(), b, b + 4);
}

int PutImage(const TexEntry& e, std::vector<uint8_t>* out) {
  const KitCanvas& c = e.picture;
  if (e.fourBit && c.width % 2 != 0) return 0;
  PutI32(out, c.width);
  PutI32(out, c.height);
  PutI32(out, e.fourBit ? 0 : 1);
  if (e.fourBit) {
    // Pixels are paired through the whole buffer; the even width keeps a pair from spanning two
    // rows. Indexes 3 and 10 become the byte 0x3A.
    for (size_t i = 0; i < c.pixels.size(); i += 2) {
      if (c.pixels[i] >= 16 || c.pixels[i + 1] >= 16) return 0;
      out->push_back((uint8_t)(c.pixels[i] << 4 | c.pixels[i + 1]));
    }
  } else {
    out->insert(out->end(), c.pixels.begin(), c.pixels.end());
  }
  const int entries = e.fourBit ? 16 : 256;
  for (int i = 0; i < entries; ++i) {
    const uint8_t rgb0[4] = {c.palette[i].r, c.palette[i].g, c.palette[i].b, 0};
    out->insert(out->end(), rgb0, rgb0 + 4);
  }
  return 1;
}

}  // namespace

int Tex_Encode(const std::vector<TexEntry>& entries, std::vector<uint8_t>* out) {
  out->clear();
  PutI32(out, 0);
  PutI32(out, (int32_t)entries.size());
  for (const TexEntry& e : entries) {
    // The limit of 31 leaves a closing NUL in the zero-filled field.
    if (e.name.size() > 31) return 0;
    uint8_t name[32] = {};
    memcpy(name, e.name.data(), e.name.size());
    out->insert(out->end(), name, name + 32);
  }
  for (const TexEntry& e : entries)
    if (!PutImage(e, out)) return 0;
  return 1;
}

int Tex_Write(const std::vector<TexEntry>& entries, const char* path) {
  std::vector<uint8_t> bytes;
  return Tex_Encode(entries, &bytes) && File_WriteWhole(path, bytes.data(), bytes.size());
}
