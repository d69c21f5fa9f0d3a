// The season pool's messages: the game record goes from one process to
// another field by field, its references rebuilt into the receiving record,
// and a message cut short changes nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "league/game_log.h"
#include "league/pool_message.h"
#include "league/sim.h"

namespace {

// The byte ranges of the record that hold no reference and no club: the
// play state before the runners, and everything from the options on.
struct Range {
  // Half-open: to is the first byte past the range, so to - from is the length passed to memcmp.
  size_t from, to;
};
// The gap between the two ranges holds the pointers and the clubs. Those differ in address from
// one record to the next, so a bytewise comparison may cover these ranges only.
const Range kPlainRanges[] = {
    {0, offsetof(GameState, runnerOn1)},
    {offsetof(GameState, scheduledInnings), offsetof(GameState, setupWord) + sizeof(int32_t)},
};

// A record whose plain words all differ (no float among them a NaN), two
// clubs with line-ups and pitchers, runners and responsible pitchers.
std::unique_ptr<GameState> MakeRecord() {
  auto g = std::make_unique<GameState>();
  std::memset(g.get(), 0, sizeof(GameState));
  uint8_t* bytes = reinterpret_cast<uint8_t*>(g.get());
  // The values run from 1 to 61. None is zero, so a byte the message fails to carry shows up
  // against the zeroed receiving record. The top byte of a float is at most 0x3D, which keeps its
  // exponent from being all ones, and so rules out a NaN.
  for (const Range& r : kPlainRanges)
    for (size_t i = r.from; i < r.to; ++i) bytes[i] = static_cast<uint8_t>(1 + (i * 13) % 61);
  // The figures depend on side, so clubs written or read in the wrong order do not match. Player
  // ids, for example, start at 100 for side 0 and at 200 for side 1.
  for (int side = 0; side < 2; ++side) {
    TeamGame& t = g->teams[side];
    t.teamIndex = 3 + side;
    t.wins = 40 + side;
    t.lineRuns = 5 - side;
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      t.roster[i].playerId = static_cast<int16_t>(100 * (side + 1) + i);
      t.roster[i].fatigue = 0.25f * i;
      std::snprintf(t.roster[i].lastName, sizeof t.roster[i].lastName, "Player%d", i);
    }
    // Line-up place i points at roster entry i + 1, so a mix-up of the two indices is noticed.
    for (int i = 0; i < 9; ++i) t.lineup[i] = {&t.roster[i + 1], i + 2 > 10 ? 10 : i + 2};
    t.battingSlot = 4 + side;
    t.currentPitcher = &t.roster[12 + side];
    // One warm-up slot is set and the other is null, so both kinds of reference pass through the
    // message.
    t.warmUpSlots[0] = &t.roster[20];
    t.warmUpSlots[1] = nullptr;
    t.startingPitcher = &t.roster[0];
    for (int i = 0; i < 10; ++i) t.controlSettings[i] = i * (side + 2);
  }
  // runnerOn2 stays null from the memset, between two bases that are occupied.
  g->runnerOn1 = &g->teams[1].roster[4];
  g->runnerOn3 = &g->teams[1].roster[9];
  g->respPitcher1 = &g->teams[0].roster[12];
  g->battingTeam = &g->teams[1];
  g->fieldingTeam = &g->teams[0];
  return g;
}

// Serialises one club so that two clubs in different records can be compared by value; their raw
// pointers would never match. The buffer starts zeroed, so any byte the writer does not touch is
// equal in both images.
std::vector<uint8_t> TeamImage(const TeamGame& t) {
  std::vector<uint8_t> out(TEAM_GAME_BYTES);
  ByteWriter w;
  Bytes_InitWriter(&w, out.data(), out.size());
  EXPECT_EQ(TeamGame_Write(&w, &t), 1);
  return out;
}

// Where a reference of record g points: side x 25 + slot, -1 for none, -2
// for anywhere else.
int Slot(const GameState* g, const PlayerRecord* p) {
  // Entry 12 of side 0 gives 12 and entry 9 of side 1 gives 25 + 9 = 34, so equal numbers mean the
  // same place in two different records.
  if (p == nullptr) return -1;
  for (int side = 0; side < 2; ++side)
    if (p >= g->teams[side].roster && p < g->teams[side].roster + TEAM_ROSTER)
      return side * TEAM_ROSTER + static_cast<int>(p - g->teams[side].roster);
  return -2;
}

TEST(PoolMessage, TheGameRecordArrivesWholeWithItsReferencesIntoTheNewRecord) {
  const auto sent = MakeRecord();
  PoolBytes message;
  PoolMsg_WriteGame(&message, sent.get());
  // The message has to be smaller than the raw struct, which a plain memory copy would not be.
  EXPECT_LT(message.size(), sizeof(GameState));
  auto got = std::make_unique<GameState>();
  std::memset(got.get(), 0, sizeof(GameState));
  ByteReader r;
  Bytes_InitReader(&r, message.data(), message.size());
  ASSERT_EQ(PoolMsg_ReadGame(&r, got.get()), 1);
  // A reader that stops early or runs on would misread whatever follows in the same message.
  EXPECT_EQ(r.pos, message.size()) << "read as much as was written";
  for (const Range& range : kPlainRanges)
    EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(sent.get()) + range.from,
                          reinterpret_cast<const uint8_t*>(got.get()) + range.from, range.to - range.from),
              0)
        << "bytes " << range.from << " to " << range.to;
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    EXPECT_EQ(TeamImage(sent->teams[side]), TeamImage(got->teams[side]));
    const TeamGame &a = sent->teams[side], &b = got->teams[side];
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b.lineup[i].player, &b.roster[i + 1]);
    // The raw pointers differ between the records, so their places are compared: 12 for side 0 and
    // 25 + 13 = 38 for side 1.
    EXPECT_EQ(Slot(got.get(), b.currentPitcher), Slot(sent.get(), a.currentPitcher));
    EXPECT_EQ(b.warmUpSlots[1], nullptr);
    EXPECT_EQ(b.startingPitcher, &b.roster[0]);
  }
  // These addresses lie inside got. A pointer copied over from sent would fail here even though it
  // names the same player.
  EXPECT_EQ(got->runnerOn1, &got->teams[1].roster[4]);
  EXPECT_EQ(got->runnerOn2, nullptr);
  EXPECT_EQ(got->runnerOn3, &got->teams[1].roster[9]);
  EXPECT_EQ(got->respPitcher1, &got->teams[0].roster[12]);
  EXPECT_EQ(got->battingTeam, &got->teams[1]);
  EXPECT_EQ(got->fieldingTeam, &got->teams[0]);
}

TEST(PoolMessage, AReferenceOutsideTheRostersArrivesAsNone) {
  auto sent = MakeRecord();
  PlayerRecord elsewhere{};
  TeamGame otherClub{};
  // Neither object belongs to the record, so no side and slot can describe it. The read still
  // succeeds, and only these references are lost.
  sent->runnerOn2 = &elsewhere;
  sent->battingTeam = &otherClub;
  PoolBytes message;
  PoolMsg_WriteGame(&message, sent.get());
  auto got = std::make_unique<GameState>();
  std::memset(got.get(), 0, sizeof(GameState));
  ByteReader r;
  Bytes_InitReader(&r, message.data(), message.size());
  ASSERT_EQ(PoolMsg_ReadGame(&r, got.get()), 1);
  EXPECT_EQ(got->runnerOn2, nullptr);
  EXPECT_EQ(got->battingTeam, nullptr);
}

// Cut anywhere, the record read into stays as it was.
TEST(PoolMessage, AGameRecordCutShortLeavesTheRecordAsItWas) {
  const auto sent = MakeRecord();
  PoolBytes message;
  PoolMsg_WriteGame(&message, sent.get());
  const auto before = MakeRecord();
  // The message carries 40 wins for this club, so the 9 set here and in got below reveals a read
  // that stored part of its data before failing.
  before->inning = 77;
  before->teams[0].wins = 9;
  // The cuts run from an empty message, through one ending after three bytes, to one that lacks
  // just its last byte.
  const size_t cuts[] = {0, 3, 100, TEAM_GAME_BYTES, message.size() / 2, message.size() - 1};
  for (size_t cut : cuts) {
    SCOPED_TRACE(cut);
    // A fresh record for each cut keeps damage from one failed read out of the next.
    auto got = MakeRecord();
    got->inning = 77;
    got->teams[0].wins = 9;
    ByteReader r;
    Bytes_InitReader(&r, message.data(), cut);
    EXPECT_EQ(PoolMsg_ReadGame(&r, got.get()), 0);
    EXPECT_EQ(got->inning, 77);
    EXPECT_EQ(TeamImage(got->teams[0]), TeamImage(before->teams[0]));
    // The reference must still point into got itself, which the club image does not cover.
    EXPECT_EQ(got->runnerOn1, &got->teams[1].roster[4]);
  }
}

TEST(PoolMessage, TheSmallRecordsRoundTripAndAFullReportTextEndsInANul) {
  GameEvent e{};
  // Fills the event as a run of int32 words starting at sequence, which relies on that being its
  // first member and on the size being a multiple of four. The values go -7, 24, 55 and so on, so
  // a negative one is included.
  int32_t* words = &e.sequence;
  for (size_t i = 0; i < sizeof e / sizeof(int32_t); ++i) words[i] = static_cast<int32_t>(i * 31 - 7);
  SimGameReport report{};
  report.ended = 1;
  report.steps = 123456;
  report.innings = 11;
  report.runs[0] = 4;
  report.runs[1] = 5;
  // The text fills its whole array with no terminator. After the read its last byte has to be NUL,
  // which gives a length of one less than the array.
  std::memset(report.where, 'x', sizeof report.where);
  PoolBytes message;
  PoolMsg_WriteEvent(&message, &e);
  PoolMsg_WriteReport(&message, &report);
  ByteReader r;
  Bytes_InitReader(&r, message.data(), message.size());
  GameEvent e2{};
  SimGameReport report2{};
  PoolMsg_ReadEvent(&r, &e2);
  PoolMsg_ReadReport(&r, &report2);
  // Failure is reported through the reader, so one check after both reads covers the two.
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(std::memcmp(&e, &e2, sizeof e), 0);
  EXPECT_EQ(report2.steps, 123456);
  EXPECT_EQ(report2.runs[1], 5);
  EXPECT_EQ(std::strlen(report2.where), sizeof report2.where - 1);
  // One byte short: the reader says so.
  Bytes_InitReader(&r, message.data(), message.size() - 1);
  // The event was written first and is still complete; the missing byte belongs to the report.
  PoolMsg_ReadEvent(&r, &e2);
  PoolMsg_ReadReport(&r, &report2);
  EXPECT_TRUE(r.failed);
}

}  // namespace
