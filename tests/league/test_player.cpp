#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "league/player.h"

namespace {

// Every byte of the record differs from its neighbours, so a field written at
// the wrong offset, with the wrong width or in the wrong order shows up.
// Padding is left zero because it never survives a write.
PlayerRecord PatternRecord() {
  PlayerRecord rec;
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&rec);
  for (size_t i = 0; i < sizeof rec; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  memset(rec.padding113, 0, sizeof rec.padding113);
  memset(rec.padding409, 0, sizeof rec.padding409);
  memset(rec.padding605, 0, sizeof rec.padding605);
  memset(rec.padding665, 0, sizeof rec.padding665);
  for (PitchSlot& s : rec.pitchSlots) memset(s.padding, 0, sizeof s.padding);
  return rec;
}

std::vector<uint8_t> WriteImage(const PlayerRecord& rec) {
  std::vector<uint8_t> image(PLAYER_RECORD_BYTES, 0xEE);
  ByteWriter w;
  Bytes_InitWriter(&w, image.data(), image.size());
  EXPECT_EQ(1, Player_Write(&w, &rec));
  EXPECT_EQ(size_t(PLAYER_RECORD_BYTES), w.pos);
  return image;
}

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
  uint32_t v;
  memcpy(&v, &f, 4);
  PutU32(b, at, v);
}

}  // namespace

TEST(PlayerRecord, RoundTripKeepsEveryFieldAndReservedByte) {
  const PlayerRecord rec = PatternRecord();
  std::vector<uint8_t> image = WriteImage(rec);

  PlayerRecord back;
  memset(&back, 0x55, sizeof back);
  ByteReader r;
  Bytes_InitReader(&r, image.data(), image.size());
  ASSERT_EQ(1, Player_Read(&r, &back));
  EXPECT_EQ(size_t(PLAYER_RECORD_BYTES), r.pos);
  EXPECT_EQ(0, memcmp(&rec, &back, sizeof rec));

  // The in-memory record is declared in file order with natural alignment,
  // so on this little-endian host the file image is the record's own bytes.
  static_assert(sizeof(PlayerRecord) == PLAYER_RECORD_BYTES);
  EXPECT_EQ(0, memcmp(&rec, image.data(), PLAYER_RECORD_BYTES));
}

TEST(PlayerRecord, PaddingIsWrittenAsZeroAndIgnoredOnRead) {
  PlayerRecord rec = PatternRecord();
  memset(rec.padding113, 0xAB, 3);
  memset(rec.padding409, 0xAB, 3);
  memset(rec.padding605, 0xAB, 3);
  memset(rec.padding665, 0xAB, 3);
  memset(rec.pitchSlots[2].padding, 0xAB, 3);
  std::vector<uint8_t> image = WriteImage(rec);
  const size_t pads[] = {113, 409, 605, 665, 412 + 2 * 32 + 1};
  for (size_t at : pads)
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(0, image[at + i]) << "offset " << at + i;

  for (size_t at : pads) memset(&image[at], 0xCD, 3);
  PlayerRecord back;
  ByteReader r;
  Bytes_InitReader(&r, image.data(), image.size());
  ASSERT_EQ(1, Player_Read(&r, &back));
  EXPECT_EQ(0, back.padding113[0]);
  EXPECT_EQ(0, back.padding665[2]);
  EXPECT_EQ(0, back.pitchSlots[2].padding[0]);
  EXPECT_EQ(rec.gameDefense[1], back.gameDefense[1]);
}

TEST(PlayerRecord, HandBuiltImageLandsAtDocumentedOffsets) {
  std::vector<uint8_t> image(PLAYER_RECORD_BYTES, 0);
  memcpy(&image[0], "Ortega", 6);
  memcpy(&image[16], "Luis", 4);
  image[34] = 0x39; image[35] = 0x30;   // playerId 12345
  image[36] = 0xFF;                     // teamIndex -1
  image[39] = 0x5A;                     // reserved byte
  PutF32(image, 40, 1.25f);             // currentValue
  image[69] = 3;                        // level
  image[104 + 8] = 0xF6;                // ratingAdjust[8] = -10
  image[118 + 2] = 0x18; image[118 + 3] = 0xFC;  // slotValues[1] = -1000
  image[190 + 5] = 0x77;                // reserved
  PutF32(image, 272, 0.5f);             // battingProfile[1]
  image[347] = 0x66;                    // reserved
  image[408] = 2;                       // pitchTypeCount
  image[444] = 9;                       // pitchSlots[1].pitchType
  PutF32(image, 448, 0.375f);           // pitchSlots[1].share
  PutF32(image, 412 + 5 * 32 + 28, 0.625f);  // pitchSlots[5].slgAllowed[1]
  image[604] = 3;                       // delivery
  PutF32(image, 628 + 8 * 4, 0.75f);    // positionSkill[8]
  image[664] = 6;                       // gamePosition
  PutF32(image, 672, 4.5f);             // gameDefense[1]

  PlayerRecord rec;
  ByteReader r;
  Bytes_InitReader(&r, image.data(), image.size());
  ASSERT_EQ(1, Player_Read(&r, &rec));
  EXPECT_STREQ("Ortega", rec.lastName);
  EXPECT_STREQ("Luis", rec.firstName);
  EXPECT_EQ(12345, rec.playerId);
  EXPECT_EQ(-1, rec.teamIndex);
  EXPECT_EQ(0x5A, rec.reserved39);
  EXPECT_EQ(1.25f, rec.currentValue);
  EXPECT_EQ(3, rec.level);
  EXPECT_EQ(-10, rec.ratingAdjust[8]);
  EXPECT_EQ(-1000, rec.slotValues[1]);
  EXPECT_EQ(0x77, rec.reserved190[5]);
  EXPECT_EQ(0.5f, rec.battingProfile[1]);
  EXPECT_EQ(0.0f, rec.battingProfile[0]);
  EXPECT_EQ(0x66, rec.reserved347);
  EXPECT_EQ(2, rec.pitchTypeCount);
  EXPECT_EQ(9, rec.pitchSlots[1].pitchType);
  EXPECT_EQ(0.375f, rec.pitchSlots[1].share);
  EXPECT_EQ(0.625f, rec.pitchSlots[5].slgAllowed[1]);
  EXPECT_EQ(3, rec.delivery);
  EXPECT_EQ(0.75f, rec.positionSkill[8]);
  EXPECT_EQ(6, rec.gamePosition);
  EXPECT_EQ(4.5f, rec.gameDefense[1]);

  // Written back, the image is reproduced byte for byte.
  EXPECT_EQ(image, WriteImage(rec));
}

TEST(PlayerRecord, ShortBufferFailsCleanly) {
  const PlayerRecord rec = PatternRecord();
  std::vector<uint8_t> image = WriteImage(rec);

  const size_t shortSizes[] = {0, 1, 35, 412, PLAYER_RECORD_BYTES - 1};
  for (size_t n : shortSizes) {
    PlayerRecord back;
    memset(&back, 0x55, sizeof back);
    ByteReader r;
    Bytes_InitReader(&r, image.data(), n);
    EXPECT_EQ(0, Player_Read(&r, &back)) << n;
    EXPECT_EQ(1, r.failed);
    // The unread tail is zero, never left as it was.
    EXPECT_EQ(0.0f, back.gameDefense[1]) << n;
    if (n < 604) {
      EXPECT_EQ(0, back.delivery) << n;
    }
    if (n >= 36) {
      EXPECT_EQ(rec.playerId, back.playerId) << n;  // what fitted was read
    }

    // A writer without room for the whole record writes nothing of it.
    std::vector<uint8_t> out(PLAYER_RECORD_BYTES, 0xEE);
    ByteWriter w;
    Bytes_InitWriter(&w, out.data(), n);
    EXPECT_EQ(0, Player_Write(&w, &rec)) << n;
    EXPECT_EQ(1, w.failed);
    EXPECT_EQ(0u, w.pos);
    EXPECT_EQ(0xEE, out[0]);
  }

  // Two records back to back in a buffer: the second starts at 676.
  std::vector<uint8_t> two(2 * PLAYER_RECORD_BYTES);
  ByteWriter w;
  Bytes_InitWriter(&w, two.data(), two.size());
  PlayerRecord second = rec;
  second.playerId = 77;
  EXPECT_EQ(1, Player_Write(&w, &rec));
  EXPECT_EQ(1, Player_Write(&w, &second));
  EXPECT_EQ(77, two[PLAYER_RECORD_BYTES + 34]);
  EXPECT_EQ(0, Player_Write(&w, &rec));
}
