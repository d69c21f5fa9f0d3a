// The bit packer: a cursor over a byte buffer that writes and reads single
// bits, unsigned integers of a given width (at most 30 bits) and fixed-point
// floats with given integer and fraction widths. Bits fill each byte from
// bit 0 upward and values go least significant bit first. A value too large
// for its field is clamped to the largest one the field holds and reported
// through the debug trace, as is a field wider than 30 bits.
#pragma once
#include <cstdint>

enum { BITS_MAX_FIELD = 30 };

// Cursor to bit 0 of that byte.
void Bits_SetBuffer(uint8_t* buffer);
// Sets the bit at the cursor for 1, clears it for any other value, advances.
void Bits_Write(int bit);
// The bit at the cursor (0 or 1); advances.
int Bits_Read();
// Writes value in n bits (n 0 writes nothing; n above 30 is reported and
// written as 30 bits).
void UnsignedIntegerCompress(unsigned value, int n);
unsigned Bits_ReadUnsigned(int n);
// Fixed point: the integer part in intBits, the fraction rounded (halves up)
// to fracBits. A value beyond the field reads back as the largest value the
// field holds; a negative value as 0.
void Bits_WriteUnsignedFloat(float value, int intBits, int fracBits);
float Bits_ReadUnsignedFloat(int intBits, int fracBits);
// One sign bit (1 for a negative value), then the unsigned form of |value|.
void Bits_WriteSignedFloat(float value, int intBits, int fracBits);
float Bits_ReadSignedFloat(int intBits, int fracBits);
