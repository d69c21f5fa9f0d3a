/*
 * Exercises a store of league statistics through its calls and, where the shape of the data
 * matters, through its two global tree roots. A booking names a key, a tree (players or clubs), a
 * year, a situation and a split or fielding position; sums and listings read the lines back, to be
 * compared with numbers worked out by hand. The store is global, so the fixture empties it before
 * and after the tests that use it. Small builders make totals with one nonzero count, and byte
 * helpers lay out a file without the writer, so that reader and writer are checked apart.
 */
#include "league/stats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "league/player.h"
#include "tests/support/tempdir.h"

namespace {

// The empty braces zero the whole array before one count is set, so a test can follow a booking by
// a single number and expect 0 in the other fields.
BattingTotals Bat(int index, float value) {
  BattingTotals t = {};
  t.v[index] = value;
  return t;
}

PitchingTotals Pit(int index, float value) {
  PitchingTotals t = {};
  t.v[index] = value;
  return t;
}

FieldingTotals Fld(int index, float value) {
  FieldingTotals t = {};
  t.v[index] = value;
  return t;
}

// The status of the listing is dropped, so 0 can mean a key without a node as well as a node
// without lines. Tests that must tell the two apart ask for a sum, which answers
// CAPI_RESULT_NOT_FOUND only when the node is missing.
int CountBatting(int key, int selector) {
  List* list = LIST_Create();
  StatsDB_ListBatting(list, key, selector);
  int n = LIST_Count(list);
  LIST_Destroy(list, 1);
  return n;
}

// The three listings append to one list, so the count covers batting, pitching and fielding lines
// together.
int CountLines(int key, int selector) {
  List* list = LIST_Create();
  StatsDB_ListBatting(list, key, selector);
  StatsDB_ListPitching(list, key, selector);
  StatsDB_ListFielding(list, key, selector);
  int n = LIST_Count(list);
  LIST_Destroy(list, 1);
  return n;
}

// Every sum a reader could ask for, over a grid of filters, for keys
// 0..maxKey of both trees (status codes included), to compare two stores.
std::vector<float> Snapshot(int maxKey) {
  // Year 1, situation 5, split 2 and position 11 are the "any" values, so the grid holds both
  // exact filters and totals across them. Situation 2 is not asked for by itself; lines booked
  // there show up only in the sums for situation 5.
  const int years[] = {0, 1, 2, 1997, 1998, 1999};
  const int situations[] = {0, 1, 3, 5};
  std::vector<float> out;
  for (int selector : {STATS_PLAYERS, STATS_CLUBS}) {
    for (int key = 0; key <= maxKey; key++) {
      for (int year : years) {
        for (int sit : situations) {
          for (int split = 0; split <= 2; split++) {
            BattingTotals b;
            PitchingTotals p;
            // The status goes into the vector as a float so that one comparison of two snapshots
            // also notices a node that appeared or vanished. The totals can be copied whatever the
            // status is, because a sum for an unknown key still fills them with zeros.
            out.push_back(static_cast<float>(StatsDB_SumBatting(&b, key, selector, split, year, sit)));
            out.insert(out.end(), b.v, b.v + BATTING_TOTALS);
            out.push_back(static_cast<float>(StatsDB_SumPitching(&p, key, selector, split, year, sit)));
            out.insert(out.end(), p.v, p.v + PITCHING_TOTALS);
          }
          for (int pos = 1; pos <= 11; pos++) {
            FieldingTotals f;
            out.push_back(static_cast<float>(StatsDB_SumFielding(&f, key, selector, year, pos, sit)));
            out.insert(out.end(), f.v, f.v + FIELDING_TOTALS);
          }
        }
      }
    }
  }
  return out;
}

// A varied store: lines of every kind under many keys of both trees.
void Populate(unsigned seed, int keys, int bookings) {
  // std::mt19937 gives the same sequence on every platform and pick() avoids the library
  // distributions, which do not, so a seed names one fixed store. No call below uses pick() twice
  // among its arguments, which keeps the result independent of argument evaluation order.
  std::mt19937 rng(seed);
  // Year 1 is left out because it means "any" and a booking there is refused. Years 0 (game) and 2
  // (playoffs) are in, so the special years take part in the file tests too.
  const int years[] = {0, 2, 1997, 1998, 1999};
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int i = 0; i < bookings; i++) {
    int selector = pick(3) == 0 ? STATS_CLUBS : STATS_PLAYERS;
    int key = pick(keys);
    int year = years[pick(5)];
    int sit = pick(4);
    // Values run from 1 to 40 and are never negative, so no later booking can cancel a line made
    // earlier.
    float value = static_cast<float>(1 + pick(40));
    switch (pick(3)) {
      case 0: {
        BattingTotals d = Bat(pick(BATTING_TOTALS), value);
        // A failed ASSERT leaves only this helper; the calling test goes on, although it is
        // already marked as failed.
        ASSERT_EQ(StatsDB_AddBatting(&d, key, selector, pick(2), year, sit), 0);
        break;
      }
      case 1: {
        PitchingTotals d = Pit(pick(PITCHING_TOTALS), value);
        ASSERT_EQ(StatsDB_AddPitching(&d, key, selector, pick(2), year, sit), 0);
        break;
      }
      default: {
        FieldingTotals d = Fld(pick(FIELDING_TOTALS), value);
        ASSERT_EQ(StatsDB_AddFielding(&d, key, selector, year, 1 + pick(10), sit), 0);
        break;
      }
    }
  }
}

// EXPECT is used here because the ASSERT macros return without a value and do not compile in a
// function that returns one. The file is closed before it is read back, since buffered bytes may
// reach the disk only then.
std::string SaveToBytes(const TempDir& dir) {
  std::string path = dir / "Stats.vr";
  FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  EXPECT_EQ(StatsDB_Save(f), 0);
  std::fclose(f);
  return TempDir::ReadFile(path);
}

// Hands the status back instead of checking it, as several tests feed in damaged bytes and want
// the failure. The name differs from the one SaveToBytes writes, so a load does not overwrite a
// saved file in the same directory.
CAPI_RESULT LoadFromBytes(const TempDir& dir, const std::string& bytes) {
  dir.WriteFile("In.vr", bytes);
  FILE* f = std::fopen((dir / "In.vr").c_str(), "rb");
  EXPECT_NE(f, nullptr);
  CAPI_RESULT rc = StatsDB_Load(f);
  std::fclose(f);
  return rc;
}

void PutU8(std::string* s, int v) { s->push_back(static_cast<char>(v & 0xff)); }
// Low byte first: 1998 is 0x07CE and becomes CE 07. PutU8 masks its argument, so the high byte
// needs no trimming here.
void PutU16(std::string* s, int v) {
  PutU8(s, v);
  PutU8(s, v >> 8);
}
void PutI32(std::string* s, int32_t v) {
  // Shifting the unsigned copy keeps negative values well defined; -1 becomes four FF bytes and
  // 0x12345678 becomes 78 56 34 12.
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; i++) PutU8(s, static_cast<int>(u >> (8 * i)));
}
// Overwrites four bytes in place. The string keeps its length, so offsets worked out for the
// intact file still hold after the change.
void SetI32(std::string* s, size_t offset, int32_t v) {
  std::string word;
  PutI32(&word, v);
  s->replace(offset, 4, word);
}

class StatsTest : public ::testing::Test {
 protected:
  void SetUp() override { StatsDB_FreeAll(); }
  void TearDown() override {
    // Allocation failures are disarmed first, because a test that stops early at an ASSERT may
    // leave one pending, and it would then strike in the next test.
    Mem_FailNextAllocs(0);
    StatsDB_FreeAll();
  }
};

// ---------------------------------------------------------------------------
// Booking and summing

TEST_F(StatsTest, BookingWithAnySplitIsStoredAsRightHanded) {
  // "Any" is a filter, not a side a line can have, so a booking with it has to settle on one:
  // split 1. The sum for split 0 still returns 0, since the node exists, but with all counts zero.
  BattingTotals k = Bat(BAT_K, 1.0f);
  ASSERT_EQ(StatsDB_AddBatting(&k, 10, STATS_PLAYERS, STATS_SPLIT_ANY, 0, 0), 0);
  BattingTotals out;
  ASSERT_EQ(StatsDB_SumBatting(&out, 10, STATS_PLAYERS, 1, 0, 0), 0);
  EXPECT_EQ(out.v[BAT_K], 1.0f);
  ASSERT_EQ(StatsDB_SumBatting(&out, 10, STATS_PLAYERS, 0, 0, 0), 0);
  for (float v : out.v) EXPECT_EQ(v, 0.0f);

  PitchingTotals pk = Pit(PIT_K, 2.0f);
  ASSERT_EQ(StatsDB_AddPitching(&pk, 10, STATS_PLAYERS, STATS_SPLIT_ANY, 0, 0), 0);
  PitchingTotals pout;
  ASSERT_EQ(StatsDB_SumPitching(&pout, 10, STATS_PLAYERS, 1, 0, 0), 0);
  EXPECT_EQ(pout.v[PIT_K], 2.0f);
  ASSERT_EQ(StatsDB_SumPitching(&pout, 10, STATS_PLAYERS, 0, 0, 0), 0);
  EXPECT_EQ(pout.v[PIT_K], 0.0f);
}

TEST_F(StatsTest, AddingBackToZeroRemovesTheLineButKeepsTheNode) {
  BattingTotals plus = Bat(BAT_H, 1.0f), minus = Bat(BAT_H, -1.0f);
  ASSERT_EQ(StatsDB_AddBatting(&plus, 5, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(CountBatting(5, STATS_PLAYERS), 1);
  ASSERT_EQ(StatsDB_AddBatting(&minus, 5, STATS_PLAYERS, 0, 1998, 0), 0);
  EXPECT_EQ(CountBatting(5, STATS_PLAYERS), 0);
  BattingTotals out;
  // Split 2, year 1 and situation 5 match any line, so this status depends on the node alone.
  EXPECT_EQ(StatsDB_SumBatting(&out, 5, STATS_PLAYERS, 2, 1, 5), 0);  // node still there: not 5

  // Two fields: taking one back leaves the line with the other.
  BattingTotals two = plus;
  // The delta now holds one hit and three at-bats. Booking minus afterwards brings the hits to 0,
  // yet the line must survive because its at-bats are still 3.
  two.v[BAT_AB] = 3.0f;
  ASSERT_EQ(StatsDB_AddBatting(&two, 5, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&minus, 5, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(StatsDB_SumBatting(&out, 5, STATS_PLAYERS, 0, 1998, 0), 0);
  EXPECT_EQ(out.v[BAT_H], 0.0f);
  EXPECT_EQ(out.v[BAT_AB], 3.0f);
}

TEST_F(StatsTest, AllZeroDeltaCreatesNoLine) {
  BattingTotals zero = {};
  ASSERT_EQ(StatsDB_AddBatting(&zero, 3, STATS_PLAYERS, 0, 1998, 0), 0);
  EXPECT_EQ(CountLines(3, STATS_PLAYERS), 0);
}

TEST_F(StatsTest, BadArgumentsAreRejectedAndBookNothing) {
  BattingTotals b = Bat(BAT_H, 1.0f);
  PitchingTotals p = Pit(PIT_W, 1.0f);
  FieldingTotals f = Fld(FLD_A, 1.0f);
  struct Case {
    const char* what;
    CAPI_RESULT rc;
  };
  BattingTotals bout;
  List* list = nullptr;
  // The calls run while the array is being filled, in the order written; the loop below only
  // compares the recorded results. The "beyond field" rows matter because the stored fields are
  // narrow: cut to 16 bits, 65536 + 1998 would pass for 1998, and cut to 8 bits, situation 256
  // would become 0 and split 257 would become 1.
  const Case cases[] = {
      {"add year any", StatsDB_AddBatting(&b, 1, STATS_PLAYERS, 0, STATS_YEAR_ANY, 0)},
      {"add situation any", StatsDB_AddBatting(&b, 1, STATS_PLAYERS, 0, 1998, STATS_SITUATION_ANY)},
      {"add negative key", StatsDB_AddBatting(&b, -1, STATS_PLAYERS, 0, 1998, 0)},
      {"add null delta", StatsDB_AddBatting(nullptr, 1, STATS_PLAYERS, 0, 1998, 0)},
      {"add year beyond field", StatsDB_AddBatting(&b, 1, STATS_PLAYERS, 0, 65536 + 1998, 0)},
      {"add negative year", StatsDB_AddBatting(&b, 1, STATS_PLAYERS, 0, -1, 0)},
      {"add situation beyond field", StatsDB_AddBatting(&b, 1, STATS_PLAYERS, 0, 1998, 256)},
      {"add split beyond field", StatsDB_AddBatting(&b, 1, STATS_PLAYERS, 257, 1998, 0)},
      {"pitching year any", StatsDB_AddPitching(&p, 1, STATS_PLAYERS, 0, STATS_YEAR_ANY, 0)},
      {"pitching situation any", StatsDB_AddPitching(&p, 1, STATS_CLUBS, 0, 1998, STATS_SITUATION_ANY)},
      {"fielding position any", StatsDB_AddFielding(&f, 1, STATS_PLAYERS, 1998, STATS_POSITION_ANY, 0)},
      {"fielding year any", StatsDB_AddFielding(&f, 1, STATS_PLAYERS, STATS_YEAR_ANY, 3, 0)},
      {"fielding negative key", StatsDB_AddFielding(&f, -7, STATS_CLUBS, 1998, 3, 0)},
      {"store year any", StatsDB_StoreBatting(&b, 1, STATS_PLAYERS, 0, STATS_YEAR_ANY, 0)},
      {"store pitching situation any", StatsDB_StorePitching(&p, 1, STATS_PLAYERS, 0, 1998, STATS_SITUATION_ANY)},
      {"store fielding position any", StatsDB_StoreFielding(&f, 1, STATS_PLAYERS, 1998, STATS_POSITION_ANY, 0)},
      {"store null", StatsDB_StoreFielding(nullptr, 1, STATS_PLAYERS, 1998, 3, 0)},
      {"sum null out", StatsDB_SumBatting(nullptr, 1, STATS_PLAYERS, 0, 1998, 0)},
      {"sum negative key", StatsDB_SumBatting(&bout, -1, STATS_PLAYERS, 0, 1998, 0)},
      {"list null", StatsDB_ListBatting(list, 1, STATS_PLAYERS)},
      {"clear game year", StatsDB_ClearFromYear(1, STATS_PLAYERS, 0)},
      {"clear any year", StatsDB_ClearFromYear(1, STATS_PLAYERS, 1)},
      {"clear playoffs", StatsDB_ClearFromYear(1, STATS_PLAYERS, 2)},
      {"clear negative key", StatsDB_ClearFromYear(-1, STATS_PLAYERS, 1999)},
      {"post-game negative id", StatsDB_PostGame(-1, 0, 1998)},
      {"post-game into the game year", StatsDB_PostGame(1, 0, STATS_YEAR_GAME)},
      {"post-game into any year", StatsDB_PostGame(1, 0, STATS_YEAR_ANY)},
      {"totals add null", BattingTotals_Add(nullptr, &b)},
      {"totals add null addend", PitchingTotals_Add(&p, nullptr)},
      {"totals scale null", BattingTotals_Scale(nullptr, 2.0f)},
      {"pitching scale null", PitchingTotals_Scale(nullptr, 2.0f)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.rc, CAPI_RESULT_BAD_ARGUMENT) << c.what;
  // Arguments have to be checked before the node is looked up or made; a refused call that had
  // already created its node would leave a root here.
  EXPECT_EQ(g_StatsPlayers, nullptr);
  EXPECT_EQ(g_StatsClubs, nullptr);
}

TEST_F(StatsTest, SumOfUnknownKeyIsNotFoundWithZeros) {
  BattingTotals other = Bat(BAT_H, 1.0f);
  ASSERT_EQ(StatsDB_AddBatting(&other, 8, STATS_PLAYERS, 0, 1998, 0), 0);
  BattingTotals b;
  PitchingTotals p;
  FieldingTotals f;
  // The 99s make a missed reset visible: had the sum returned early without touching its output,
  // they would still be there.
  for (float& v : b.v) v = 99.0f;
  for (float& v : p.v) v = 99.0f;
  for (float& v : f.v) v = 99.0f;
  EXPECT_EQ(StatsDB_SumBatting(&b, 9, STATS_PLAYERS, 2, 1, 5), CAPI_RESULT_NOT_FOUND);
  // Key 8 has batting under players only, so asking for it among the clubs shows that the same
  // number in the two trees means two separate entries.
  EXPECT_EQ(StatsDB_SumPitching(&p, 8, STATS_CLUBS, 2, 1, 5), CAPI_RESULT_NOT_FOUND);  // other tree
  EXPECT_EQ(StatsDB_SumFielding(&f, 9, STATS_PLAYERS, 1, 11, 5), CAPI_RESULT_NOT_FOUND);
  for (float v : b.v) EXPECT_EQ(v, 0.0f);
  for (float v : p.v) EXPECT_EQ(v, 0.0f);
  for (float v : f.v) EXPECT_EQ(v, 0.0f);
  List* list = LIST_Create();
  EXPECT_EQ(StatsDB_ListFielding(list, 9, STATS_PLAYERS), CAPI_RESULT_NOT_FOUND);
  LIST_Destroy(list, 1);
  EXPECT_EQ(StatsDB_RemoveKey(9, STATS_PLAYERS), CAPI_RESULT_NOT_FOUND);
}

TEST_F(StatsTest, SumsHonourEachFilterAndItsAnyValue) {
  // Assists: 1 at (1998, 2B, majors), 10 at (1998, SS, majors), 100 at
  // (1999, SS, majors), 1000 at (1999, SS, AAA).
  FieldingTotals a1 = Fld(FLD_A, 1), a10 = Fld(FLD_A, 10), a100 = Fld(FLD_A, 100), a1000 = Fld(FLD_A, 1000);
  ASSERT_EQ(StatsDB_AddFielding(&a1, 4, STATS_PLAYERS, 1998, 4, 0), 0);
  ASSERT_EQ(StatsDB_AddFielding(&a10, 4, STATS_PLAYERS, 1998, 6, 0), 0);
  ASSERT_EQ(StatsDB_AddFielding(&a100, 4, STATS_PLAYERS, 1999, 6, 0), 0);
  ASSERT_EQ(StatsDB_AddFielding(&a1000, 4, STATS_PLAYERS, 1999, 6, 1), 0);
  // Each booked value has its own decimal digit, so a sum shows which lines matched. Any year and
  // position in situation 0 gives 1 + 10 + 100 = 111, and 1999 at position 6 in any situation
  // gives 100 + 1000 = 1100. A filter that matches nothing gives 0 with status 0, because the node
  // exists.
  struct Case {
    int year, position, situation;
    float assists;
  };
  const Case cases[] = {
      {1998, 11, 0, 11}, {1, 6, 0, 110},  {1, 11, 0, 111}, {1, 11, 5, 1111}, {1999, 6, 5, 1100},
      {1999, 4, 5, 0},   {1998, 6, 1, 0}, {2000, 11, 5, 0}, {1, 6, 1, 1000},
  };
  for (const Case& c : cases) {
    FieldingTotals out;
    ASSERT_EQ(StatsDB_SumFielding(&out, 4, STATS_PLAYERS, c.year, c.position, c.situation), 0);
    EXPECT_EQ(out.v[FLD_A], c.assists) << c.year << " " << c.position << " " << c.situation;
  }

  // Batting: split and year filters together.
  BattingTotals h1 = Bat(BAT_H, 1), h2 = Bat(BAT_H, 2), h4 = Bat(BAT_H, 4);
  ASSERT_EQ(StatsDB_AddBatting(&h1, 4, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&h2, 4, STATS_PLAYERS, 1, 1998, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&h4, 4, STATS_PLAYERS, 1, STATS_YEAR_PLAYOFFS, 0), 0);
  BattingTotals out;
  ASSERT_EQ(StatsDB_SumBatting(&out, 4, STATS_PLAYERS, 2, 1998, 0), 0);
  EXPECT_EQ(out.v[BAT_H], 3.0f);
  ASSERT_EQ(StatsDB_SumBatting(&out, 4, STATS_PLAYERS, 1, 1, 5), 0);
  EXPECT_EQ(out.v[BAT_H], 6.0f);
  ASSERT_EQ(StatsDB_SumBatting(&out, 4, STATS_PLAYERS, 2, STATS_YEAR_PLAYOFFS, 0), 0);
  EXPECT_EQ(out.v[BAT_H], 4.0f);
}

TEST_F(StatsTest, StoreCreatesKeepsOrRemoves) {
  // Storing differs from adding: a nonzero store makes a line only where there is none, so 7 after
  // 3 leaves 3 and still returns 0. An all-zero store removes the line.
  BattingTotals first = Bat(BAT_HR, 3), second = Bat(BAT_HR, 7), zero = {};
  ASSERT_EQ(StatsDB_StoreBatting(&first, 2, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(StatsDB_StoreBatting(&second, 2, STATS_PLAYERS, 0, 1998, 0), 0);
  BattingTotals out;
  ASSERT_EQ(StatsDB_SumBatting(&out, 2, STATS_PLAYERS, 0, 1998, 0), 0);
  EXPECT_EQ(out.v[BAT_HR], 3.0f);  // the existing line keeps its values
  ASSERT_EQ(StatsDB_StoreBatting(&zero, 2, STATS_PLAYERS, 0, 1998, 0), 0);
  EXPECT_EQ(CountBatting(2, STATS_PLAYERS), 0);

  // An all-zero store for a new key creates its node (used to register a player).
  ASSERT_EQ(StatsDB_StoreBatting(&zero, 77, STATS_PLAYERS, STATS_SPLIT_ANY, 0, 0), 0);
  EXPECT_EQ(StatsDB_SumBatting(&out, 77, STATS_PLAYERS, 2, 1, 5), 0);
  EXPECT_EQ(CountLines(77, STATS_PLAYERS), 0);

  // The same rule for the other two kinds in the club tree: the second values, 9 and 5, must leave
  // the first ones, 4 and 2, unchanged.
  PitchingTotals p = Pit(PIT_SV, 4), p2 = Pit(PIT_SV, 9);
  FieldingTotals f = Fld(FLD_E, 2), f2 = Fld(FLD_E, 5);
  ASSERT_EQ(StatsDB_StorePitching(&p, 2, STATS_CLUBS, 1, 1997, 2), 0);
  ASSERT_EQ(StatsDB_StorePitching(&p2, 2, STATS_CLUBS, 1, 1997, 2), 0);
  ASSERT_EQ(StatsDB_StoreFielding(&f, 2, STATS_CLUBS, 1997, 8, 2), 0);
  ASSERT_EQ(StatsDB_StoreFielding(&f2, 2, STATS_CLUBS, 1997, 8, 2), 0);
  PitchingTotals pout;
  FieldingTotals fout;
  ASSERT_EQ(StatsDB_SumPitching(&pout, 2, STATS_CLUBS, 2, 1, 5), 0);
  ASSERT_EQ(StatsDB_SumFielding(&fout, 2, STATS_CLUBS, 1, 11, 5), 0);
  EXPECT_EQ(pout.v[PIT_SV], 4.0f);
  EXPECT_EQ(fout.v[FLD_E], 2.0f);
}

TEST_F(StatsTest, ListingGivesOneItemPerLineWithItsKeys) {
  BattingTotals b = Bat(BAT_R, 6);
  b.v[BAT_HBP] = 2;
  ASSERT_EQ(StatsDB_AddBatting(&b, 12, STATS_PLAYERS, 0, 1998, 3), 0);
  ASSERT_EQ(StatsDB_AddBatting(&b, 12, STATS_PLAYERS, 1, STATS_YEAR_PLAYOFFS, 0), 0);
  FieldingTotals f = Fld(FLD_7, 1);
  ASSERT_EQ(StatsDB_AddFielding(&f, 12, STATS_PLAYERS, 1998, 2, 0), 0);

  List* list = LIST_Create();
  // Stands for an item the caller already had in the list, so that the test sees the listing
  // append and not start afresh.
  int sentinel = 0;
  ASSERT_EQ(LIST_InsertToTail(list, &sentinel), 0);
  ASSERT_EQ(StatsDB_ListBatting(list, 12, STATS_PLAYERS), 0);
  ASSERT_EQ(LIST_Count(list), 3);  // appended after what the caller had
  EXPECT_EQ(LIST_First(list), &sentinel);
  // Items are looked up by year because the order of lines in a listing is not something to rely
  // on. The pointers belong to the list and must not be used after it is destroyed.
  std::map<int, const BattingItem*> byYear;
  // LIST_First above has placed the cursor on the sentinel, so the walk begins at the item after
  // it. Without that call the sentinel, a plain int, could be read as a BattingItem.
  for (void* it = LIST_Next(list); it != nullptr; it = LIST_Next(list)) {
    const BattingItem* item = static_cast<const BattingItem*>(it);
    byYear[item->year] = item;
  }
  ASSERT_EQ(byYear.size(), 2u);
  EXPECT_EQ(byYear[1998]->situation, 3);
  EXPECT_EQ(byYear[1998]->split, 0);
  EXPECT_EQ(byYear[2]->split, 1);
  EXPECT_EQ(byYear[2]->t.v[BAT_R], 6.0f);
  EXPECT_EQ(byYear[2]->t.v[BAT_HBP], 2.0f);
  // The sentinel lives on the stack, so it is taken out before the list is destroyed together with
  // its items.
  LIST_Remove(list, &sentinel);
  LIST_Destroy(list, 1);

  list = LIST_Create();
  ASSERT_EQ(StatsDB_ListFielding(list, 12, STATS_PLAYERS), 0);
  ASSERT_EQ(LIST_Count(list), 1);
  const FieldingItem* item = static_cast<const FieldingItem*>(LIST_First(list));
  EXPECT_EQ(item->position, 2);
  EXPECT_EQ(item->t.v[FLD_7], 1.0f);
  LIST_Destroy(list, 1);

  // Key 12 has no pitching, but it has a node, so the listing succeeds with an empty list;
  // CAPI_RESULT_NOT_FOUND is kept for keys without a node.
  list = LIST_Create();
  ASSERT_EQ(StatsDB_ListPitching(list, 12, STATS_PLAYERS), 0);
  EXPECT_EQ(LIST_Count(list), 0);
  LIST_Destroy(list, 1);
}

// Counts beyond a field are held at its end, fractions are cut toward zero
// and negatives stop at 0; a stored line that would be all zero is no line.
TEST_F(StatsTest, StoredCountsSaturateAtTheirFieldWidth) {
  // Kind 0 is batting, 1 pitching and 2 fielding; it picks the calls used for the row and the
  // meaning of index.
  struct Case {
    int kind, index;
    float value, stored;
  };
  // The rows sit on both sides of the limits: 255 fits a one-byte count and 256 is held at 255,
  // while 65534 fits a two-byte count and 70000 is held at 65535. Values such as 1e12f are far
  // outside the range of int, where a plain conversion from float is undefined, so the limit has
  // to be applied before converting.
  const Case cases[] = {
      {0, BAT_G, 70000, 65535},   {0, BAT_R, 65535.9f, 65535}, {0, BAT_PUT_OUT_UNBATTED, 300, 255},
      {0, BAT_HBP, 2.9f, 2},      {0, BAT_H, 0.5f, 0},        {0, BAT_H, -3, 0},
      {0, BAT_H, 1e12f, 65535},   {1, PIT_CS, 70000, 65535},  {1, PIT_W, 300, 255},
      {1, PIT_GS, 256, 255},      {1, PIT_G, 100000, 65535},  {1, PIT_19, 999, 255},
      {1, PIT_22, 255, 255},      {2, FLD_E, 1000, 255},      {2, FLD_DP, 1e9f, 65535},
      {2, FLD_7, 256, 255},       {2, FLD_G, 65534, 65534},
  };
  int key = 0;
  for (const Case& c : cases) {
    // A fresh key per row keeps the lines of earlier rows out of the sum and the line count.
    key++;
    float sum = -1.0f;
    if (c.kind == 0) {
      BattingTotals d = Bat(c.index, c.value), out;
      ASSERT_EQ(StatsDB_AddBatting(&d, key, STATS_PLAYERS, 0, 1998, 0), 0);
      StatsDB_SumBatting(&out, key, STATS_PLAYERS, 2, 1, 5);
      sum = out.v[c.index];
    } else if (c.kind == 1) {
      PitchingTotals d = Pit(c.index, c.value), out;
      ASSERT_EQ(StatsDB_AddPitching(&d, key, STATS_PLAYERS, 0, 1998, 0), 0);
      StatsDB_SumPitching(&out, key, STATS_PLAYERS, 2, 1, 5);
      sum = out.v[c.index];
    } else {
      FieldingTotals d = Fld(c.index, c.value), out;
      ASSERT_EQ(StatsDB_AddFielding(&d, key, STATS_PLAYERS, 1998, 5, 0), 0);
      StatsDB_SumFielding(&out, key, STATS_PLAYERS, 1, 11, 5);
      sum = out.v[c.index];
    }
    EXPECT_EQ(sum, c.stored) << "kind " << c.kind << " index " << c.index << " value " << c.value;
    // Rows that store 0, such as 0.5 or -3 hits, must leave no line at all, so the line count is
    // checked along with the value.
    EXPECT_EQ(CountLines(key, STATS_PLAYERS), c.stored != 0 ? 1 : 0) << "kind " << c.kind << " index " << c.index;
  }
}

TEST_F(StatsTest, SaturatedCountDoesNotWrapOnFurtherBookings) {
  // The limits apply to the result of a booking, not just to the delta: 65535 + 1 stays at 65535,
  // and 5 - 10 stops at 0, which empties the second line and so removes it.
  BattingTotals big = Bat(BAT_AB, 65535), one = Bat(BAT_AB, 1), minusTen = Bat(BAT_AB, -10), out;
  ASSERT_EQ(StatsDB_AddBatting(&big, 1, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&one, 1, STATS_PLAYERS, 0, 1998, 0), 0);  // would wrap to an empty line
  ASSERT_EQ(StatsDB_SumBatting(&out, 1, STATS_PLAYERS, 0, 1998, 0), 0);
  EXPECT_EQ(out.v[BAT_AB], 65535.0f);

  BattingTotals five = Bat(BAT_AB, 5);
  ASSERT_EQ(StatsDB_AddBatting(&five, 2, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&minusTen, 2, STATS_PLAYERS, 0, 1998, 0), 0);  // would wrap to 65531
  EXPECT_EQ(CountBatting(2, STATS_PLAYERS), 0);
}

TEST_F(StatsTest, ClearFromYearKeepsEarlierPlayoffAndGameLines) {
  const int years[] = {0, 2, 1997, 1998, 1999, 2000};
  for (int year : years) {
    BattingTotals b = Bat(BAT_G, 1);
    PitchingTotals p = Pit(PIT_G, 1);
    FieldingTotals f = Fld(FLD_G, 1);
    ASSERT_EQ(StatsDB_AddBatting(&b, 30, STATS_PLAYERS, 0, year, 0), 0);
    ASSERT_EQ(StatsDB_AddPitching(&p, 30, STATS_PLAYERS, 1, year, 0), 0);
    ASSERT_EQ(StatsDB_AddFielding(&f, 30, STATS_PLAYERS, year, 1, 0), 0);
  }
  // The given year is itself cleared. Years 0 and 2 are numerically below 1999, and together with
  // 1997 and 1998 they stay.
  ASSERT_EQ(StatsDB_ClearFromYear(30, STATS_PLAYERS, 1999), 0);
  for (int year : years) {
    float want = year >= 1999 ? 0.0f : 1.0f;
    BattingTotals b;
    PitchingTotals p;
    FieldingTotals f;
    ASSERT_EQ(StatsDB_SumBatting(&b, 30, STATS_PLAYERS, 2, year, 5), 0);
    ASSERT_EQ(StatsDB_SumPitching(&p, 30, STATS_PLAYERS, 2, year, 5), 0);
    ASSERT_EQ(StatsDB_SumFielding(&f, 30, STATS_PLAYERS, year, 11, 5), 0);
    EXPECT_EQ(b.v[BAT_G], want) << year;
    EXPECT_EQ(p.v[PIT_G], want) << year;
    EXPECT_EQ(f.v[FLD_G], want) << year;
  }
  // Six years with three kinds make 18 lines; clearing 1999 and 2000 takes 6 of them and leaves
  // 12.
  EXPECT_EQ(CountLines(30, STATS_PLAYERS), 12);

  // A key without a node gets one.
  ASSERT_EQ(StatsDB_ClearFromYear(31, STATS_CLUBS, 1999), 0);
  BattingTotals out;
  EXPECT_EQ(StatsDB_SumBatting(&out, 31, STATS_CLUBS, 2, 1, 5), 0);
}

TEST_F(StatsTest, PostGameMovesGameLinesIntoTheSeasonForPlayerAndClub) {
  const int id = 42, club = 3, year = 1998;
  // The season line and the minor-league game line are there to catch a move that takes too much:
  // the first must be added to and not replaced, the second must not move.
  BattingTotals h2 = Bat(BAT_H, 2), hr = Bat(BAT_HR, 1), season = Bat(BAT_H, 5), minor = Bat(BAT_H, 9);
  ASSERT_EQ(StatsDB_AddBatting(&h2, id, STATS_PLAYERS, 0, 0, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&hr, id, STATS_PLAYERS, 1, 0, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&season, id, STATS_PLAYERS, 0, year, 0), 0);
  ASSERT_EQ(StatsDB_AddBatting(&minor, id, STATS_PLAYERS, 0, 0, 1), 0);  // not a majors game line
  PitchingTotals outs = Pit(PIT_OUTS, 9), w = Pit(PIT_W, 1);
  ASSERT_EQ(StatsDB_AddPitching(&outs, id, STATS_PLAYERS, 0, 0, 0), 0);
  ASSERT_EQ(StatsDB_AddPitching(&w, id, STATS_PLAYERS, 1, 0, 0), 0);
  FieldingTotals a3 = Fld(FLD_A, 3), po = Fld(FLD_PO, 1), dh = Fld(FLD_G, 1);
  ASSERT_EQ(StatsDB_AddFielding(&a3, id, STATS_PLAYERS, 0, 6, 0), 0);
  ASSERT_EQ(StatsDB_AddFielding(&po, id, STATS_PLAYERS, 0, 9, 0), 0);
  ASSERT_EQ(StatsDB_AddFielding(&dh, id, STATS_PLAYERS, 0, 10, 0), 0);  // positions 1..9 only

  ASSERT_EQ(StatsDB_PostGame(id, club, year), 0);
  // A second call must not count the game twice. Moving empties the game lines, so the repeat
  // finds none with year 0, situation 0 and a position of 1 to 9.
  ASSERT_EQ(StatsDB_PostGame(id, club, year), 0);  // nothing left to move

  BattingTotals b;
  ASSERT_EQ(StatsDB_SumBatting(&b, id, STATS_PLAYERS, 0, year, 0), 0);
  // 5 from the season so far plus 2 from the game. The split of a game line is kept, so the home
  // run is found under split 1 below.
  EXPECT_EQ(b.v[BAT_H], 7.0f);
  ASSERT_EQ(StatsDB_SumBatting(&b, id, STATS_PLAYERS, 1, year, 0), 0);
  EXPECT_EQ(b.v[BAT_HR], 1.0f);
  ASSERT_EQ(StatsDB_SumBatting(&b, club, STATS_CLUBS, 0, year, 0), 0);
  EXPECT_EQ(b.v[BAT_H], 2.0f);  // the club gets the game only
  ASSERT_EQ(StatsDB_SumBatting(&b, club, STATS_CLUBS, 1, year, 0), 0);
  EXPECT_EQ(b.v[BAT_HR], 1.0f);
  ASSERT_EQ(StatsDB_SumBatting(&b, id, STATS_PLAYERS, 2, 0, 0), 0);
  EXPECT_EQ(b.v[BAT_H], 0.0f);
  EXPECT_EQ(b.v[BAT_HR], 0.0f);
  // The line in situation 1 keeps its 9 hits, since only situation 0 is moved.
  ASSERT_EQ(StatsDB_SumBatting(&b, id, STATS_PLAYERS, 0, 0, 1), 0);
  EXPECT_EQ(b.v[BAT_H], 9.0f);

  PitchingTotals p;
  ASSERT_EQ(StatsDB_SumPitching(&p, club, STATS_CLUBS, 0, year, 0), 0);
  EXPECT_EQ(p.v[PIT_OUTS], 9.0f);
  ASSERT_EQ(StatsDB_SumPitching(&p, id, STATS_PLAYERS, 1, year, 0), 0);
  EXPECT_EQ(p.v[PIT_W], 1.0f);
  ASSERT_EQ(StatsDB_SumPitching(&p, id, STATS_PLAYERS, 2, 0, 5), 0);
  EXPECT_EQ(p.v[PIT_OUTS] + p.v[PIT_W], 0.0f);

  FieldingTotals f;
  ASSERT_EQ(StatsDB_SumFielding(&f, club, STATS_CLUBS, year, 6, 0), 0);
  EXPECT_EQ(f.v[FLD_A], 3.0f);
  ASSERT_EQ(StatsDB_SumFielding(&f, id, STATS_PLAYERS, year, 9, 0), 0);
  EXPECT_EQ(f.v[FLD_PO], 1.0f);
  ASSERT_EQ(StatsDB_SumFielding(&f, id, STATS_PLAYERS, 0, 11, 0), 0);
  EXPECT_EQ(f.v[FLD_G], 1.0f);  // the position-10 game line stays
  EXPECT_EQ(f.v[FLD_A] + f.v[FLD_PO], 0.0f);
  // Any year and any situation at position 10: the club must not have received that line anywhere,
  // though its node now exists and the status is 0.
  ASSERT_EQ(StatsDB_SumFielding(&f, club, STATS_CLUBS, 1, 10, 5), 0);
  EXPECT_EQ(f.v[FLD_G], 0.0f);
}

TEST_F(StatsTest, OutOfMemoryLeavesTheDeltaUnbooked) {
  BattingTotals b = Bat(BAT_H, 1);
  // Makes just the next allocation fail. Key 50 has no node yet, so booking it needs memory, and
  // afterwards the key must still be unknown.
  Mem_FailNextAllocs(1);
  EXPECT_EQ(StatsDB_AddBatting(&b, 50, STATS_PLAYERS, 0, 1998, 0), CAPI_RESULT_GENERAL);
  BattingTotals out;
  EXPECT_EQ(StatsDB_SumBatting(&out, 50, STATS_PLAYERS, 2, 1, 5), CAPI_RESULT_NOT_FOUND);

  ASSERT_EQ(StatsDB_AddBatting(&b, 50, STATS_PLAYERS, 0, 1998, 0), 0);
  // The node exists now, but split 1 has no line, so this booking still has to allocate. The
  // ClearFromYear call that follows needs memory for another reason: key 51 has no node.
  Mem_FailNextAllocs(1);
  EXPECT_EQ(StatsDB_AddBatting(&b, 50, STATS_PLAYERS, 1, 1998, 0), CAPI_RESULT_GENERAL);
  Mem_FailNextAllocs(1);
  EXPECT_EQ(StatsDB_ClearFromYear(51, STATS_PLAYERS, 1999), CAPI_RESULT_GENERAL);
  Mem_FailNextAllocs(0);
  ASSERT_EQ(StatsDB_SumBatting(&out, 50, STATS_PLAYERS, 2, 1, 5), 0);
  // Only the one successful booking counts; the failed one for split 1 would have made this 2.
  EXPECT_EQ(out.v[BAT_H], 1.0f);

  // A post-game whose season booking fails keeps the game line.
  ASSERT_EQ(StatsDB_AddBatting(&b, 50, STATS_PLAYERS, 0, 0, 0), 0);
  // Key 50 has a line for 1998 but none for 1999, so moving the game there has to allocate. The
  // game line may be cleared only after the season booking has succeeded, otherwise the hit would
  // be lost from both places.
  Mem_FailNextAllocs(1);
  EXPECT_EQ(StatsDB_PostGame(50, 1, 1999), CAPI_RESULT_GENERAL);
  Mem_FailNextAllocs(0);
  ASSERT_EQ(StatsDB_SumBatting(&out, 50, STATS_PLAYERS, 2, 0, 0), 0);
  EXPECT_EQ(out.v[BAT_H], 1.0f);
}

TEST_F(StatsTest, TotalsAddAndScale) {
  BattingTotals sum = Bat(BAT_H, 2), add = Bat(BAT_H, 3);
  add.v[BAT_HBP] = 1;
  ASSERT_EQ(BattingTotals_Add(&sum, &add), 0);
  // Add and Scale both leave their result in the first argument: (2 + 3) * 0.5 = 2.5, which a
  // float holds exactly, so plain equality is enough. The factor 0.7 below has no exact binary
  // form and needs EXPECT_FLOAT_EQ.
  ASSERT_EQ(BattingTotals_Scale(&sum, 0.5f), 0);
  EXPECT_EQ(sum.v[BAT_H], 2.5f);
  EXPECT_EQ(sum.v[BAT_HBP], 0.5f);
  PitchingTotals ps = Pit(PIT_22, 4), pa = Pit(PIT_22, 2);
  ASSERT_EQ(PitchingTotals_Add(&ps, &pa), 0);
  ASSERT_EQ(PitchingTotals_Scale(&ps, 0.7f), 0);
  EXPECT_FLOAT_EQ(ps.v[PIT_22], 6.0f * 0.7f);
  EXPECT_EQ(ps.v[PIT_OUTS], 0.0f);
}

// ---------------------------------------------------------------------------
// Save flags

TEST(StatsSaveFlags, FollowLeadAndRunnersOnBase) {
  ASSERT_EQ(Game_AllocRecord(), 0);
  // Only its address is used, as a non-null mark for an occupied base.
  static PlayerRecord runner;
  struct Case {
    int side, ownRuns, otherRuns, runners;
    int save, tying;
  };
  // In these rows a save needs a lead of 1 to 3 runs, and the tying flag needs a lead no larger
  // than the runners on base plus two. With 3-0 and bases empty, 3 is more than 0 + 2, so the flag
  // is 0; with one runner 3 equals 1 + 2 and it is 1. At 6-2 with three on, the lead of 4 is too
  // large for a save but within 3 + 2.
  const Case cases[] = {
      {0, 5, 3, 2, 1, 1}, {0, 6, 2, 0, 0, 0}, {0, 6, 2, 3, 0, 1}, {0, 1, 0, 0, 1, 1}, {0, 3, 0, 0, 1, 0},
      {0, 3, 0, 1, 1, 1}, {0, 4, 4, 3, 0, 0}, {0, 2, 5, 3, 0, 0}, {1, 4, 3, 0, 1, 1}, {1, 9, 1, 3, 0, 0},
  };
  for (const Case& c : cases) {
    g_Game->runs[c.side] = c.ownRuns;
    g_Game->runs[1 - c.side] = c.otherRuns;
    g_Game->runnerOn1 = c.runners >= 1 ? &runner : nullptr;
    g_Game->runnerOn2 = c.runners >= 3 ? &runner : nullptr;
    g_Game->runnerOn3 = c.runners >= 2 ? &runner : nullptr;  // two on: first and third
    PlayerRecord pitcher = {};
    // Starting from 7, which is neither answer, shows that both flags are written even when the
    // result is 0.
    pitcher.saveSituation = pitcher.tyingRunFlag = 7;
    StatsDB_SetSaveFlags(c.side, &pitcher);
    EXPECT_EQ(pitcher.saveSituation, c.save) << c.side << ": " << c.ownRuns << "-" << c.otherRuns << " " << c.runners;
    EXPECT_EQ(pitcher.tyingRunFlag, c.tying) << c.side << ": " << c.ownRuns << "-" << c.otherRuns << " " << c.runners;
  }
  StatsDB_SetSaveFlags(0, nullptr);  // no pitcher: nothing to do
  Game_FreeRecord();
}

// ---------------------------------------------------------------------------
// "Stats.vr"

TEST_F(StatsTest, SaveAndLoadReproduceEverySum) {
  Populate(1234, 40, 1500);
  BattingTotals zero = {};
  // Populate uses keys 0 to 39, so key 45 has a node without lines while 40 to 44 have no node at
  // all. The status codes in the snapshot keep these two cases apart across the file.
  ASSERT_EQ(StatsDB_StoreBatting(&zero, 45, STATS_PLAYERS, 0, 0, 0), 0);  // a node without lines
  const std::vector<float> before = Snapshot(45);
  TempDir dir;
  const std::string bytes = SaveToBytes(dir);
  const uint32_t checksum = StatsDB_Checksum();
  ASSERT_GE(bytes.size(), 4u);
  uint32_t word = 0;
  // The checksum is the first word of the file, low byte first, so it is put together from the
  // fourth byte down to the first.
  for (int i = 3; i >= 0; i--) word = (word << 8) | static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
  EXPECT_EQ(word, checksum);

  StatsDB_FreeAll();
  ASSERT_EQ(LoadFromBytes(dir, bytes), 0);
  EXPECT_EQ(Snapshot(45), before);
  BattingTotals out;
  EXPECT_EQ(StatsDB_SumBatting(&out, 45, STATS_PLAYERS, 2, 1, 5), 0);
  EXPECT_EQ(StatsDB_Checksum(), checksum);
  EXPECT_EQ(SaveToBytes(dir), bytes);  // a store saved again writes the same file

  // One count more changes the checksum word.
  BattingTotals one = Bat(BAT_SB, 1);
  ASSERT_EQ(StatsDB_AddBatting(&one, 3, STATS_CLUBS, 0, 1998, 0), 0);
  EXPECT_NE(StatsDB_Checksum(), checksum);
}

// The layout written out by hand: one club node (key 7) with one line of
// each kind, every count distinct, then one player node (key 300) without lines.
std::string HandMadeFile() {
  std::string s;
  // Clubs come before players in the file. For each tree there is a count of nodes, and for each
  // node its key followed by batting, pitching and fielding, each with its own line count, which
  // is present even when it is 0.
  PutI32(&s, 0x12345678);  // checksum: not judged by the reader
  PutI32(&s, 1);
  PutI32(&s, 7);
  PutI32(&s, 1);  // batting
  // A batting line is year, situation and split in 4 bytes, twelve two-byte counts and two
  // one-byte counts: 30 bytes.
  PutU16(&s, 1998), PutU8(&s, 2), PutU8(&s, 0);
  for (int i = 0; i < 12; i++) PutU16(&s, 1000 + i);
  PutU8(&s, 212), PutU8(&s, 213);
  PutI32(&s, 1);  // pitching
  PutU16(&s, 2), PutU8(&s, 0), PutU8(&s, 1);
  for (int i = 0; i < 11; i++) PutU16(&s, 2000 + i);
  for (int i = 11; i <= 17; i++) PutU8(&s, 100 + i);
  // The fixed fields, eleven two-byte counts and seven single bytes make 33 bytes, so this zero
  // byte lets the next two-byte count begin at the even offset 34. The line ends at 40 bytes.
  PutU8(&s, 0);
  // Above 32767 on purpose: read as a signed 16-bit number, this count would come out negative.
  // The one-byte counts over 127 do the same for single bytes.
  PutU16(&s, 40018);
  for (int i = 19; i <= 22; i++) PutU8(&s, 100 + i);
  PutI32(&s, 1);  // fielding
  // Here the fourth byte is the position, where batting and pitching have the split. The zero
  // bytes after the one-byte counts bring the line to 20 bytes.
  PutU16(&s, 1997), PutU8(&s, 1), PutU8(&s, 6);
  PutU16(&s, 3000), PutU16(&s, 3001), PutU16(&s, 3002), PutU8(&s, 203), PutU8(&s, 0);
  PutU16(&s, 3004), PutU16(&s, 3005), PutU16(&s, 3006), PutU8(&s, 207), PutU8(&s, 0);
  PutI32(&s, 1);
  PutI32(&s, 300);
  PutI32(&s, 0), PutI32(&s, 0), PutI32(&s, 0);
  return s;
}

TEST_F(StatsTest, FileLayoutFieldByField) {
  const std::string file = HandMadeFile();
  // In file order: checksum, club count, key, then each line count with its line of 30, 40 and 20
  // bytes, the player count, and 16 bytes for the player's key and three zero counts; 134 in all.
  ASSERT_EQ(file.size(), 4u + 4 + 4 + 4 + 30 + 4 + 40 + 4 + 20 + 4 + 16);
  TempDir dir;
  ASSERT_EQ(LoadFromBytes(dir, file), 0);

  BattingTotals b;
  ASSERT_EQ(StatsDB_SumBatting(&b, 7, STATS_CLUBS, 0, 1998, 2), 0);
  for (int i = 0; i < 12; i++) EXPECT_EQ(b.v[i], 1000.0f + i) << i;
  EXPECT_EQ(b.v[12], 212.0f);
  EXPECT_EQ(b.v[13], 213.0f);
  PitchingTotals p;
  ASSERT_EQ(StatsDB_SumPitching(&p, 7, STATS_CLUBS, 1, STATS_YEAR_PLAYOFFS, 0), 0);
  for (int i = 0; i < 11; i++) EXPECT_EQ(p.v[i], 2000.0f + i) << i;
  for (int i = 11; i <= 17; i++) EXPECT_EQ(p.v[i], 100.0f + i) << i;
  EXPECT_EQ(p.v[18], 40018.0f);
  for (int i = 19; i <= 22; i++) EXPECT_EQ(p.v[i], 100.0f + i) << i;
  FieldingTotals f;
  ASSERT_EQ(StatsDB_SumFielding(&f, 7, STATS_CLUBS, 1997, 6, 1), 0);
  const float fieldingWant[] = {3000, 3001, 3002, 203, 3004, 3005, 3006, 207};
  for (int i = 0; i < 8; i++) EXPECT_EQ(f.v[i], fieldingWant[i]) << i;
  EXPECT_EQ(StatsDB_SumBatting(&b, 300, STATS_PLAYERS, 2, 1, 5), 0);
  EXPECT_EQ(StatsDB_SumBatting(&b, 7, STATS_PLAYERS, 2, 1, 5), CAPI_RESULT_NOT_FOUND);

  // The writer lays the same bytes down after its own checksum word.
  const std::string saved = SaveToBytes(dir);
  ASSERT_EQ(saved.size(), file.size());
  // The first word is left out, since the hand-made file carries an arbitrary number there while
  // the writer computes its own. The rest must match, filler bytes included.
  EXPECT_EQ(saved.substr(4), file.substr(4));
}

TEST_F(StatsTest, LoadReplacesTheWholeStore) {
  TempDir dir;
  BattingTotals b = Bat(BAT_H, 1);
  ASSERT_EQ(StatsDB_AddBatting(&b, 999, STATS_PLAYERS, 0, 1998, 0), 0);
  ASSERT_EQ(LoadFromBytes(dir, HandMadeFile()), 0);
  BattingTotals out;
  EXPECT_EQ(StatsDB_SumBatting(&out, 999, STATS_PLAYERS, 2, 1, 5), CAPI_RESULT_NOT_FOUND);
  EXPECT_EQ(StatsDB_SumBatting(&out, 7, STATS_CLUBS, 2, 1, 5), 0);
}

TEST_F(StatsTest, TruncatedFileFailsAndLeavesTheStoreAsItWas) {
  TempDir dir;
  Populate(77, 6, 60);
  const std::string bytes = SaveToBytes(dir);
  // Without this the second Populate would add to the first store, and the surviving store would
  // no longer differ clearly from the one in the file.
  StatsDB_FreeAll();
  Populate(99, 8, 80);  // the store the failed loads must leave alone
  const std::vector<float> before = Snapshot(8);
  const uint32_t checksum = StatsDB_Checksum();
  // Tries each possible shorter length, from an empty file to one missing only its last byte. The
  // checksum stands in for the store inside the loop because a full snapshot at each cut would be
  // slow; the snapshot is compared once at the end.
  for (size_t cut = 0; cut < bytes.size(); cut++) {
    ASSERT_EQ(LoadFromBytes(dir, bytes.substr(0, cut)), CAPI_RESULT_GENERAL) << cut;
    ASSERT_EQ(StatsDB_Checksum(), checksum) << cut;
  }
  EXPECT_EQ(Snapshot(8), before);
}

TEST_F(StatsTest, ImplausibleCountsFailWithoutReadingOn) {
  const std::string file = HandMadeFile();
  struct Case {
    const char* what;
    size_t offset;
    int32_t value;
  };
  // Offsets follow the hand-made layout: 4 club count, 12, 46 and 90 the club's line counts, 114
  // player count, 118 player key, 122 player batting count. With two clubs claimed, the reader
  // would take the player data as a node with key 1 and 300 batting lines, or 9000 bytes where 12
  // remain. For 0x40000000 fielding lines of 20 bytes, a 32-bit product would wrap to 0, so a size
  // check must not multiply in 32 bits.
  const Case cases[] = {
      {"club nodes huge", 4, 0x7fffffff},   {"club nodes negative", 4, -1},
      {"club nodes one too many", 4, 2},    {"batting lines huge", 12, 0x7fffffff},
      {"batting lines negative", 12, -3},   {"pitching lines huge", 46, 100000000},
      {"fielding lines huge", 90, 0x40000000}, {"player nodes huge", 114, 0x7fffffff},
      {"player nodes negative", 114, INT32_MIN}, {"player key negative", 118, -5},
      {"player batting lines", 122, 1},
  };
  TempDir dir;
  BattingTotals b = Bat(BAT_H, 4);
  ASSERT_EQ(StatsDB_AddBatting(&b, 11, STATS_PLAYERS, 0, 1998, 0), 0);
  const std::vector<float> before = Snapshot(12);
  for (const Case& c : cases) {
    std::string bad = file;
    SetI32(&bad, c.offset, c.value);
    ASSERT_EQ(LoadFromBytes(dir, bad), CAPI_RESULT_GENERAL) << c.what;

    // The same bytes go straight to the reader, because StatsDB_Load does not show the trees it
    // was building. A failed read has to leave both pointers null, so the caller has no half-built
    // tree to free.
    dir.WriteFile("Bad.vr", bad);
    FILE* f = std::fopen((dir / "Bad.vr").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    StatsTrees trees = {};
    EXPECT_EQ(StatsDB_ReadTrees(f, &trees), CAPI_RESULT_GENERAL) << c.what;
    EXPECT_EQ(trees.players, nullptr) << c.what;
    EXPECT_EQ(trees.clubs, nullptr) << c.what;
    std::fclose(f);
  }
  EXPECT_EQ(Snapshot(12), before);
}

TEST_F(StatsTest, ReadTreesBuildsApartUntilInstalled) {
  TempDir dir;
  dir.WriteFile("Stats.vr", HandMadeFile());
  BattingTotals b = Bat(BAT_H, 4), out;
  ASSERT_EQ(StatsDB_AddBatting(&b, 11, STATS_PLAYERS, 0, 1998, 0), 0);
  FILE* f = std::fopen((dir / "Stats.vr").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  StatsTrees trees;
  ASSERT_EQ(StatsDB_ReadTrees(f, &trees), 0);
  std::fclose(f);
  // Reading must not touch the live store: key 11 still answers and the club from the file is not
  // visible yet.
  EXPECT_EQ(StatsDB_SumBatting(&out, 11, STATS_PLAYERS, 2, 1, 5), 0);
  EXPECT_EQ(StatsDB_SumBatting(&out, 7, STATS_CLUBS, 2, 1, 5), CAPI_RESULT_NOT_FOUND);
  // Ownership passes to the store here, which is why the caller's pointers are null afterwards.
  // The old contents, key 11 among them, are gone.
  StatsDB_InstallTrees(&trees);
  EXPECT_EQ(trees.players, nullptr);
  EXPECT_EQ(trees.clubs, nullptr);
  EXPECT_EQ(StatsDB_SumBatting(&out, 11, STATS_PLAYERS, 2, 1, 5), CAPI_RESULT_NOT_FOUND);
  EXPECT_EQ(StatsDB_SumBatting(&out, 7, STATS_CLUBS, 2, 1, 5), 0);
  EXPECT_EQ(out.v[BAT_G], 1000.0f);
}

TEST_F(StatsTest, LoadOutOfMemoryKeepsTheStore) {
  TempDir dir;
  BattingTotals b = Bat(BAT_H, 4);
  ASSERT_EQ(StatsDB_AddBatting(&b, 11, STATS_PLAYERS, 0, 1998, 0), 0);
  const uint32_t checksum = StatsDB_Checksum();
  dir.WriteFile("In.vr", HandMadeFile());
  FILE* f = std::fopen((dir / "In.vr").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // Armed only after the file has been written and opened, so the failure falls in the load. The
  // unchanged checksum then shows that the old store is not given up before the new one is
  // complete.
  Mem_FailNextAllocs(1);
  EXPECT_EQ(StatsDB_Load(f), CAPI_RESULT_GENERAL);
  Mem_FailNextAllocs(0);
  std::fclose(f);
  EXPECT_EQ(StatsDB_Checksum(), checksum);
}

TEST_F(StatsTest, NullFilesAreRefused) {
  EXPECT_EQ(StatsDB_Load(nullptr), CAPI_RESULT_GENERAL);
  EXPECT_EQ(StatsDB_Save(nullptr), CAPI_RESULT_GENERAL);
  // The reader reports a bad argument, whereas Load and Save above answer a null file with the
  // general error; callers that compare codes see the difference.
  EXPECT_EQ(StatsDB_ReadTrees(nullptr, nullptr), CAPI_RESULT_BAD_ARGUMENT);
}

// ---------------------------------------------------------------------------
// The red-black tree under many insertions and removals

// Checks one subtree: keys inside (low, high), parent links, no red node with
// a red child. Answers its black height, counting the missing leaves.
int CheckSubtree(const StatsNode* node, const StatsNode* parent, long low, long high, std::vector<int>* keys) {
  // A missing child counts as one black leaf, so a single black node has 1 on both sides and
  // answers 2.
  if (node == nullptr) return 1;
  EXPECT_EQ(node->parent, parent) << node->key;
  EXPECT_GT(node->key, low);
  EXPECT_LT(node->key, high);
  EXPECT_TRUE(node->colour == 0 || node->colour == 1) << node->key;
  // A node carries a list for each of the three kinds even when there are no lines in it.
  EXPECT_NE(node->batting, nullptr);
  EXPECT_NE(node->pitching, nullptr);
  EXPECT_NE(node->fielding, nullptr);
  // Colour 0 is red and 1 is black.
  if (node->colour == 0) {
    EXPECT_TRUE(node->left == nullptr || node->left->colour == 1) << node->key;
    EXPECT_TRUE(node->right == nullptr || node->right->colour == 1) << node->key;
  }
  int left = CheckSubtree(node->left, node, low, node->key, keys);
  // Pushed between the two recursive calls, so the keys come out in ascending order.
  keys->push_back(node->key);
  int right = CheckSubtree(node->right, node, node->key, high, keys);
  EXPECT_EQ(left, right) << "black heights differ under " << node->key;
  return left + (node->colour == 1 ? 1 : 0);
}

std::vector<int> CheckTree(const StatsNode* root) {
  std::vector<int> keys;
  if (root != nullptr) {
    // The recursion sees only parent and child pairs below the root, so the rule that the root is
    // black is checked here. The lower bound is exclusive, and -1 lets key 0 through.
    EXPECT_EQ(root->colour, 1);
    CheckSubtree(root, nullptr, -1, 1L << 40, &keys);
  }
  return keys;
}

TEST_F(StatsTest, TreeStaysBalancedAndKeepsEachKeysLines) {
  std::mt19937 rng(20240601);
  std::map<int, int> model;  // key -> games booked
  for (int op = 0; op < 4000; op++) {
    int key = static_cast<int>(rng() % 300);
    // Three operations in five book a game and two remove a key. With only 300 keys over 4000
    // steps, many removals hit existing nodes and many keys return after being removed.
    if (rng() % 5 < 3) {
      BattingTotals g = Bat(BAT_G, 1);
      ASSERT_EQ(StatsDB_AddBatting(&g, key, STATS_PLAYERS, 0, 1998, 0), 0);
      model[key]++;
    } else {
      // The model says beforehand whether the key exists, so removing an absent key is checked
      // too: it must answer not found and change nothing.
      bool present = model.erase(key) > 0;
      ASSERT_EQ(StatsDB_RemoveKey(key, STATS_PLAYERS), present ? 0 : CAPI_RESULT_NOT_FOUND);
    }
    std::vector<int> keys = CheckTree(g_StatsPlayers);
    ASSERT_EQ(keys.size(), model.size()) << "after op " << op;
    size_t i = 0;
    // std::map also iterates in ascending order, so the two key sequences can be compared position
    // by position.
    for (const auto& entry : model) ASSERT_EQ(keys[i++], entry.first) << "after op " << op;
    // The checks inside CheckTree are EXPECTs and do not stop the test. Stopping here names the
    // first operation that broke a rule and avoids thousands of follow-on messages.
    if (::testing::Test::HasFailure()) FAIL() << "after op " << op;
    // Correct keys alone do not prove that lines stayed with their nodes when removals rearranged
    // the tree, so the booked games are compared per key as well. This is done at intervals to
    // save time, and once more after the last operation.
    if (op % 250 == 0 || op == 3999) {
      for (const auto& entry : model) {
        BattingTotals out;
        ASSERT_EQ(StatsDB_SumBatting(&out, entry.first, STATS_PLAYERS, 0, 1998, 0), 0);
        ASSERT_EQ(out.v[BAT_G], static_cast<float>(entry.second)) << "key " << entry.first << " op " << op;
      }
    }
  }
  // Empty the tree completely through removals.
  while (!model.empty()) {
    // Taking the smallest key each time drains the tree from one side, which keeps forcing it to
    // rebalance; the rules are checked after each removal.
    ASSERT_EQ(StatsDB_RemoveKey(model.begin()->first, STATS_PLAYERS), 0);
    model.erase(model.begin());
    CheckTree(g_StatsPlayers);
  }
  // Removing the last key must reset the global root, not leave it pointing at the freed node. The
  // club tree was never used and stays null.
  EXPECT_EQ(g_StatsPlayers, nullptr);
  EXPECT_EQ(g_StatsClubs, nullptr);
}

}  // namespace
