/*
 * Checks that the byte writer and reader agree on a little-endian layout, and that running out of
 * room sets the failed flag.
 */
#include "core/bytes.h"

#include <gtest/gtest.h>

TEST(Bytes, LittleEndianRoundTrip) {
  uint8_t buffer[32] = {};
  ByteWriter w;
  Bytes_InitWriter(&w, buffer, sizeof buffer);
  Bytes_WriteU8(&w, 0xAB);
  Bytes_WriteI16(&w, -2);
  Bytes_WriteU32(&w, 0x11223344u);
  Bytes_WriteF32(&w, 1.5f);
  Bytes_WriteRaw(&w, "2.0.17", 6);
  Bytes_WriteZeros(&w, 2);
  EXPECT_EQ(w.failed, 0);
  // 1 + 2 + 4 + 4 + 6 + 2 bytes. The two zeros end the text, so reading 8 bytes back gives a
  // terminated string.
  EXPECT_EQ(w.pos, 19u);
  EXPECT_EQ(buffer[3], 0x44);  // low byte first
  EXPECT_EQ(buffer[6], 0x11);

  ByteReader r;
  Bytes_InitReader(&r, buffer, w.pos);
  EXPECT_EQ(Bytes_ReadU8(&r), 0xAB);
  EXPECT_EQ(Bytes_ReadI16(&r), -2);
  EXPECT_EQ(Bytes_ReadU32(&r), 0x11223344u);
  EXPECT_EQ(Bytes_ReadF32(&r), 1.5f);
  char text[8];
  Bytes_ReadRaw(&r, text, 8);
  EXPECT_STREQ(text, "2.0.17");
  EXPECT_EQ(r.failed, 0);
}

TEST(Bytes, OverrunsFailAndAnswerZeros) {
  uint8_t data[3] = {1, 2, 3};
  ByteReader r;
  Bytes_InitReader(&r, data, sizeof data);
  EXPECT_EQ(Bytes_ReadU16(&r), 0x0201);
  EXPECT_EQ(Bytes_ReadU32(&r), 0u);  // only one byte left
  EXPECT_EQ(r.failed, 1);
  // The byte 3 is still unread, yet the earlier failure makes this answer 0.
  EXPECT_EQ(Bytes_ReadU8(&r), 0);  // stays failed
  char raw[4] = {'x', 'x', 'x', 'x'};
  Bytes_ReadRaw(&r, raw, 4);
  EXPECT_EQ(raw[0], 0);

  uint8_t small[3];
  ByteWriter w;
  Bytes_InitWriter(&w, small, sizeof small);
  Bytes_WriteI32(&w, 7);
  EXPECT_EQ(w.failed, 1);
  // Four bytes do not fit in three, so the position must not move at all.
  EXPECT_EQ(w.pos, 0u);
}
