// The one small byte reader and writer that every record crossing a file or
// the network goes through: little-endian, field by field, never by copying
// a struct. A reader that runs past its end stops, remembers the failure and
// answers zeros, so a caller can read a whole record and check once.
#pragma once
#include <cstddef>
#include <cstdint>

struct ByteReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
  int failed;  // 1 once a read ran past the end
};

// FNV-1a: hash (BYTES_FNV1A_START for a first block) continued over size
// bytes; the seal of the season's files.
enum : uint32_t { BYTES_FNV1A_START = 2166136261u };
uint32_t Bytes_Fnv1a(uint32_t hash, const void* data, size_t size);
void Bytes_InitReader(ByteReader* r, const void* data, size_t size);
uint8_t Bytes_ReadU8(ByteReader* r);
int8_t Bytes_ReadI8(ByteReader* r);
uint16_t Bytes_ReadU16(ByteReader* r);
int16_t Bytes_ReadI16(ByteReader* r);
uint32_t Bytes_ReadU32(ByteReader* r);
int32_t Bytes_ReadI32(ByteReader* r);
float Bytes_ReadF32(ByteReader* r);
// Copies n bytes (zeros past the end); a text field keeps its zero padding.
void Bytes_ReadRaw(ByteReader* r, void* out, size_t n);
void Bytes_Skip(ByteReader* r, size_t n);

struct ByteWriter {
  uint8_t* data;
  size_t size;
  size_t pos;
  int failed;  // 1 once a write ran past the end
};

void Bytes_InitWriter(ByteWriter* w, void* data, size_t size);
void Bytes_WriteU8(ByteWriter* w, uint8_t v);
void Bytes_WriteI8(ByteWriter* w, int8_t v);
void Bytes_WriteU16(ByteWriter* w, uint16_t v);
void Bytes_WriteI16(ByteWriter* w, int16_t v);
void Bytes_WriteU32(ByteWriter* w, uint32_t v);
void Bytes_WriteI32(ByteWriter* w, int32_t v);
void Bytes_WriteF32(ByteWriter* w, float v);
void Bytes_WriteRaw(ByteWriter* w, const void* in, size_t n);
// n zero bytes (padding, references that are never trusted on load).
void Bytes_WriteZeros(ByteWriter* w, size_t n);
