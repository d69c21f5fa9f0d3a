/*
 * Checks the bit packer by round trips: each test points it at a local buffer, writes fields,
 * points it at the same buffer again and reads them back with the same widths in the same order.
 * The current buffer and bit position are shared state behind the calls, so every test must set
 * its own buffer first.
 */
#include "engine/bitpack.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/debug.h"

namespace {

struct FloatCase {
  float value;
  int intBits, fracBits;
  // Picks the signed or unsigned write and read pair; -0.5 written unsigned comes back as 0.
  bool isSigned;
  float expected;
};

// Rounding to the field, halves up; values beyond the field come back as the
// largest the field holds (a carry out of the fraction must not wrap to 0).
const FloatCase kFloatCases[] = {
    {0.998f, 0, 8, false, 255.0f / 256.0f},
    {0.999f, 0, 8, false, 255.0f / 256.0f},
    {-3.25f, 9, 5, true, -3.25f},
    {100.016f, 9, 5, false, 100.03125f},
    {600.0f, 9, 5, false, 511.0f + 31.0f / 32.0f},
    {-0.5f, 9, 5, false, 0.0f},
    {179.0f, 8, 0, false, 179.0f},
};

TEST(BitPack, FixedPointValuesReadBackRoundedOrClamped) {
  for (const FloatCase& c : kFloatCases) {
    SCOPED_TRACE(c.value);
    uint8_t buf[8] = {};
    Bits_SetBuffer(buf);
    if (c.isSigned)
      Bits_WriteSignedFloat(c.value, c.intBits, c.fracBits);
    else
      Bits_WriteUnsignedFloat(c.value, c.intBits, c.fracBits);
    // Setting the buffer again rewinds to its first bit; without it the read would start after the
    // field just written.
    Bits_SetBuffer(buf);
    float back = c.isSigned ? Bits_ReadSignedFloat(c.intBits, c.fracBits) : Bits_ReadUnsignedFloat(c.intBits, c.fracBits);
    EXPECT_FLOAT_EQ(back, c.expected);
  }
}

TEST(BitPack, BitsFillEachByteFromItsLowestBitAndValuesGoLowBitFirst) {
  uint8_t buf[3] = {0xFF, 0xFF, 0xFF};
  Bits_SetBuffer(buf);
  Bits_Write(0);
  Bits_Write(7);  // anything but 1 clears
  UnsignedIntegerCompress(0x5, 3);
  UnsignedIntegerCompress(0x3FF, 10);
  EXPECT_EQ(buf[0], 0xF4);  // bits 0-1 clear, 101 at bits 2-4, then ones
  // The ten ones fill bits 5 to 14; bit 15 is still one from the initial fill.
  EXPECT_EQ(buf[1], 0xFF);
  Bits_SetBuffer(buf);
  EXPECT_EQ(Bits_Read(), 0);
  EXPECT_EQ(Bits_Read(), 0);
  EXPECT_EQ(Bits_ReadUnsigned(3), 5u);
  EXPECT_EQ(Bits_ReadUnsigned(10), 0x3FFu);
}

std::string s_trace;
void Capture(const char* text, void*) { s_trace += text; }

TEST(BitPack, OverflowsAndWideFieldsAreClampedAndReported) {
  s_trace.clear();
  Debug_SetSink(Capture, nullptr);
  uint8_t buf[8] = {};
  Bits_SetBuffer(buf);
  UnsignedIntegerCompress(40, 5);
  UnsignedIntegerCompress(0xFFFFFFFFu, 31);
  Debug_SetSink(nullptr, nullptr);
  Bits_SetBuffer(buf);
  EXPECT_EQ(Bits_ReadUnsigned(5), 31u);
  // The 31-bit request was cut to 30 bits, so 30 are read back.
  EXPECT_EQ(Bits_ReadUnsigned(30), (1u << 30) - 1u);
  EXPECT_NE(s_trace.find("Bit field overflow (data = 40, num_bits = 5)"), std::string::npos);
  EXPECT_NE(s_trace.find("Specified bit field size (31) exceeds maximum (30)"), std::string::npos);
}

}  // namespace
