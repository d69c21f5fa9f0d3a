#include "core/bytes.h"

#include <cstring>

// The reader's leaf arithmetic runs once per field or byte of a season's
// megabytes: a fuzzing build's coverage of it tells the fuzzer nothing and
// costs most of each input's time, so it is left uninstrumented.
#if defined(__clang__)
#define BYTES_LEAF __attribute__((no_sanitize("coverage")))
#else
#define BYTES_LEAF
#endif

namespace {
BYTES_LEAF bool Take(ByteReader* r, size_t n) {
  if (r->failed || n > r->size - r->pos) {
    r->failed = 1;
    r->pos = r->size;
    return false;
  }
  return true;
}

// The value of the n (1, 2 or 4) little-endian bytes at p, spelt out
// rather than looped: a reader takes millions of fields from a season's
// files, and a fuzzing build traces every comparison a loop makes.
BYTES_LEAF uint32_t Decode(const uint8_t* p, size_t n) {
  if (n == 1) return p[0];
  if (n == 2) return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

BYTES_LEAF uint32_t ReadLE(ByteReader* r, size_t n) {
  if (!Take(r, n)) return 0;
  const uint32_t v = Decode(r->data + r->pos, n);
  r->pos += n;
  return v;
}

bool Room(ByteWriter* w, size_t n) {
  if (w->failed || n > w->size - w->pos) {
    w->failed = 1;
    return false;
  }
  return true;
}

void WriteLE(ByteWriter* w, uint64_t v, size_t n) {
  if (!Room(w, n)) return;
  for (size_t i = 0; i < n; i++) w->data[w->pos + i] = static_cast<uint8_t>(v >> (8 * i));
  w->pos += n;
}
}  // namespace

BYTES_LEAF uint32_t Bytes_Fnv1a(uint32_t hash, const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; i++) {
    hash ^= p[i];
    hash *= 16777619u;
  }
  return hash;
}

void Bytes_InitReader(ByteReader* r, const void* data, size_t size) {
  r->data = static_cast<const uint8_t*>(data);
  r->size = data != nullptr ? size : 0;
  r->pos = 0;
  r->failed = 0;
}

uint8_t Bytes_ReadU8(ByteReader* r) { return static_cast<uint8_t>(ReadLE(r, 1)); }
int8_t Bytes_ReadI8(ByteReader* r) { return static_cast<int8_t>(ReadLE(r, 1)); }
uint16_t Bytes_ReadU16(ByteReader* r) { return static_cast<uint16_t>(ReadLE(r, 2)); }
int16_t Bytes_ReadI16(ByteReader* r) { return static_cast<int16_t>(ReadLE(r, 2)); }
uint32_t Bytes_ReadU32(ByteReader* r) { return static_cast<uint32_t>(ReadLE(r, 4)); }
int32_t Bytes_ReadI32(ByteReader* r) { return static_cast<int32_t>(ReadLE(r, 4)); }

float Bytes_ReadF32(ByteReader* r) {
  uint32_t bits = Bytes_ReadU32(r);
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void Bytes_ReadRaw(ByteReader* r, void* out, size_t n) {
  if (!Take(r, n)) {
    std::memset(out, 0, n);
    return;
  }
  std::memcpy(out, r->data + r->pos, n);
  r->pos += n;
}

void Bytes_Skip(ByteReader* r, size_t n) {
  if (Take(r, n)) r->pos += n;
}

void Bytes_InitWriter(ByteWriter* w, void* data, size_t size) {
  w->data = static_cast<uint8_t*>(data);
  w->size = data != nullptr ? size : 0;
  w->pos = 0;
  w->failed = 0;
}

void Bytes_WriteU8(ByteWriter* w, uint8_t v) { WriteLE(w, v, 1); }
void Bytes_WriteI8(ByteWriter* w, int8_t v) { WriteLE(w, static_cast<uint8_t>(v), 1); }
void Bytes_WriteU16(ByteWriter* w, uint16_t v) { WriteLE(w, v, 2); }
void Bytes_WriteI16(ByteWriter* w, int16_t v) { WriteLE(w, static_cast<uint16_t>(v), 2); }
void Bytes_WriteU32(ByteWriter* w, uint32_t v) { WriteLE(w, v, 4); }
void Bytes_WriteI32(ByteWriter* w, int32_t v) { WriteLE(w, static_cast<uint32_t>(v), 4); }

void Bytes_WriteF32(ByteWriter* w, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  WriteLE(w, bits, 4);
}

void Bytes_WriteRaw(ByteWriter* w, const void* in, size_t n) {
  if (!Room(w, n)) return;
  std::memcpy(w->data + w->pos, in, n);
  w->pos += n;
}

void Bytes_WriteZeros(ByteWriter* w, size_t n) {
  if (!Room(w, n)) return;
  std::memset(w->data + w->pos, 0, n);
  w->pos += n;
}
