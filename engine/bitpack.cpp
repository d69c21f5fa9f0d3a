/*
 * Packs values into a byte buffer bit by bit and unpacks them again through one shared cursor, a
 * byte pointer and a bit number. Integers and fixed-point floats all pass through the single-bit
 * calls, which alone move the cursor. The stream holds no widths or types, so a reader must set
 * the buffer again and repeat the writer's calls in the same order with the same widths.
 */
#include "engine/bitpack.h"

#include <cmath>

#include "platform/debug.h"

namespace {
// Null until a buffer is set: writes are then dropped and reads give 0. No end is kept, so the
// caller must supply enough bytes.
uint8_t* s_byte = nullptr;
int s_bit = 0;

int FieldWidth(int n) {
  if (n > BITS_MAX_FIELD) {
    Debug_Print("UnsignedIntegerCompress(): Error: Specified bit field size (%i) exceeds maximum (%i)\n", n,
                BITS_MAX_FIELD);
    return BITS_MAX_FIELD;
  }
  return n < 0 ? 0 : n;
}

// For n = 3 this is 7. n must stay below 32 for the shift to be defined, which the limit of 30
// ensures.
unsigned FieldMax(int n) { return (1u << n) - 1u; }
}  // namespace

void Bits_SetBuffer(uint8_t* buffer) {
  s_byte = buffer;
  s_bit = 0;
}

void Bits_Write(int bit) {
  if (s_byte == nullptr) return;
  uint8_t mask = static_cast<uint8_t>(1u << s_bit);
  // Clearing the bit as well as setting it means the buffer need not be zeroed first.
  if (bit == 1)
    *s_byte = static_cast<uint8_t>(*s_byte | mask);
  else
    *s_byte = static_cast<uint8_t>(*s_byte & ~mask);
  if (++s_bit == 8) {
    s_bit = 0;
    s_byte++;
  }
}

int Bits_Read() {
  if (s_byte == nullptr) return 0;
  int bit = (*s_byte >> s_bit) & 1;
  if (++s_bit == 8) {
    s_bit = 0;
    s_byte++;
  }
  return bit;
}

void UnsignedIntegerCompress(unsigned value, int n) {
  n = FieldWidth(n);
  if (n == 0) return;
  if (value > FieldMax(n)) {
    Debug_Print("UnsignedIntegerCompress(): Warning: Bit field overflow (data = %i, num_bits = %i)\n",
                static_cast<int>(value), n);
    value = FieldMax(n);
  }
  for (int i = 0; i < n; i++) Bits_Write(static_cast<int>((value >> i) & 1u));
}

// Uses the writer's upper limit, so a width of 40 reads 30 bits. A negative width reads nothing
// and gives 0.
unsigned Bits_ReadUnsigned(int n) {
  n = n > BITS_MAX_FIELD ? BITS_MAX_FIELD : n;
  unsigned value = 0;
  for (int i = 0; i < n; i++) value |= static_cast<unsigned>(Bits_Read()) << i;
  return value;
}

void Bits_WriteUnsignedFloat(float value, int intBits, int fracBits) {
  int iw = intBits > BITS_MAX_FIELD ? BITS_MAX_FIELD : (intBits < 0 ? 0 : intBits);
  int fw = fracBits > BITS_MAX_FIELD ? BITS_MAX_FIELD : (fracBits < 0 ? 0 : fracBits);
  // NaN, infinity and negative values are packed as 0.
  double v = std::isfinite(value) && value > 0.0f ? value : 0.0;
  double whole = std::floor(v);
  // One extra fraction bit decides the rounding. 2.7 with two fraction bits gives 5, which is odd,
  // so 6, then 3: 2.75 on reading.
  uint64_t f = static_cast<uint64_t>(std::floor((v - whole) * double(1ull << (fw + 1))));
  double i = whole;
  if (f & 1u) {
    f++;
    if (f >= (1ull << (fw + 1))) {
      i += 1.0;
      f = 0;
    }
  }
  f >>= 1;
  // A rounding that carries past the integer field would wrap to 0 on
  // reading: the value is clamped to the largest the field holds instead.
  if (i > double(FieldMax(iw))) {
    // Only a whole part that was too large by itself is reported; a carry from rounding is clamped
    // silently.
    if (whole > double(FieldMax(iw)))
      Debug_Print("UnsignedIntegerCompress(): Warning: Bit field overflow (data = %i, num_bits = %i)\n",
                  static_cast<int>(std::fmin(whole, 2147483647.0)), iw);
    i = double(FieldMax(iw));
    f = FieldMax(fw);
  }
  UnsignedIntegerCompress(static_cast<unsigned>(i), intBits);
  UnsignedIntegerCompress(static_cast<unsigned>(f), fracBits);
}

float Bits_ReadUnsignedFloat(int intBits, int fracBits) {
  unsigned i = Bits_ReadUnsigned(intBits);
  unsigned f = Bits_ReadUnsigned(fracBits);
  int fw = fracBits > BITS_MAX_FIELD ? BITS_MAX_FIELD : (fracBits < 0 ? 0 : fracBits);
  return static_cast<float>(double(i) + double(f) / double(1u << fw));
}

void Bits_WriteSignedFloat(float value, int intBits, int fracBits) {
  int negative = value < 0.0f ? 1 : 0;
  Bits_Write(negative);
  Bits_WriteUnsignedFloat(negative ? -value : value, intBits, fracBits);
}

float Bits_ReadSignedFloat(int intBits, int fracBits) {
  int negative = Bits_Read();
  float magnitude = Bits_ReadUnsignedFloat(intBits, fracBits);
  return negative ? -magnitude : magnitude;
}
