/*
 * Checks that the derby's two best tables survive a trip through hrbest.bin, and that a file which
 * cannot be used leaves both tables zeroed. The fixture enters a temporary folder, allocates the
 * game record and fills its tables with entries computed from a seed, so a test can rebuild the
 * expected entry instead of keeping a copy. Saving and loading both work on the tables inside
 * g_Game, which is why the last test, outside the fixture, runs them with no record.
 */
#include "app/derby_best.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/derby.h"
#include "core/game_state.h"
#include "tests/support/tempdir.h"

namespace {

// Seeds give differing and partly negative fields, so a swapped field or lost sign shows. Seed 1
// gives value 993, wind speed -0.75 and windShown -9.
DerbyBestEntry Entry(int seed) {
  DerbyBestEntry e;
  e.value = 1000 - seed * 7;
  e.teamIndex = seed % 32;
  e.playerId = 50000 + seed;
  e.stadiumIndex = seed % 30;
  e.windDirection = 12.5f * static_cast<float>(seed);
  e.windSpeed = -0.75f * static_cast<float>(seed);
  e.windShown = seed - 10;
  return e;
}

// Exact float comparison is right here: the factors 12.5 and 0.75 are exact in binary, and the
// file keeps the float's bits.
bool Same(const DerbyBestEntry& a, const DerbyBestEntry& b) {
  return a.value == b.value && a.teamIndex == b.teamIndex && a.playerId == b.playerId &&
         a.stadiumIndex == b.stadiumIndex && a.windDirection == b.windDirection && a.windSpeed == b.windSpeed &&
         a.windShown == b.windShown;
}

bool TablesZero() {
  const DerbyBestEntry zero = {};
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) {
    if (!Same(g_Game->derbyScoreTable[i], zero) || !Same(g_Game->derbyLongestTable[i], zero)) return false;
  }
  return true;
}

class DerbyBestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    FillTables();
  }
  void TearDown() override { Game_FreeRecord(); }

  static void FillTables() {
    for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) {
      g_Game->derbyScoreTable[i] = Entry(i);
      // Seeds from 100 up keep this table apart from the score table, so a mix-up of the two would
      // fail.
      g_Game->derbyLongestTable[i] = Entry(100 + i);
    }
  }

  TempDir dir_;
};

TEST_F(DerbyBestTest, SaveWritesScoresThenLongestFieldByField) {
  ASSERT_EQ(Derby_SaveBest(), 1);
  std::string bytes = TempDir::ReadFile(dir_ / "hrbest.bin");
  // Two tables of 20 entries, each entry seven 4-byte words: 2 * 20 * 28 = 1120.
  ASSERT_EQ(bytes.size(), 1120u);
  EXPECT_EQ(TempDir::ReadFile(dir_ / "hrbest.bin.tmp"), "");  // no temporary left

  // Entry 1 of the score table: little-endian words at 28..55.
  auto word = [&](size_t at) {
    uint32_t v = 0;
    // Goes from the highest byte down, so the result does not depend on the host's byte order: E1
    // 03 00 00 reads as 993.
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(bytes[at + k]);
    return v;
  };
  DerbyBestEntry e1 = Entry(1);
  EXPECT_EQ(static_cast<int32_t>(word(28)), e1.value);
  EXPECT_EQ(static_cast<int32_t>(word(32)), e1.teamIndex);
  EXPECT_EQ(static_cast<int32_t>(word(36)), e1.playerId);
  EXPECT_EQ(static_cast<int32_t>(word(40)), e1.stadiumIndex);
  float f;
  uint32_t w = word(44);
  std::memcpy(&f, &w, 4);
  EXPECT_EQ(f, e1.windDirection);
  w = word(48);
  std::memcpy(&f, &w, 4);
  EXPECT_EQ(f, e1.windSpeed);
  EXPECT_EQ(static_cast<int32_t>(word(52)), e1.windShown);
  // The longest table starts at 560.
  EXPECT_EQ(static_cast<int32_t>(word(560)), Entry(100).value);
  EXPECT_EQ(static_cast<int32_t>(word(560 + 8)), Entry(100).playerId);
}

TEST_F(DerbyBestTest, RoundTripRestoresBothTables) {
  ASSERT_EQ(Derby_SaveBest(), 1);
  // Garbage in both tables proves that the load fills every entry itself.
  std::memset(g_Game->derbyScoreTable, 0x5A, sizeof g_Game->derbyScoreTable);
  std::memset(g_Game->derbyLongestTable, 0x5A, sizeof g_Game->derbyLongestTable);
  ASSERT_EQ(Derby_LoadBest(), 1);
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) {
    EXPECT_TRUE(Same(g_Game->derbyScoreTable[i], Entry(i))) << "score entry " << i;
    EXPECT_TRUE(Same(g_Game->derbyLongestTable[i], Entry(100 + i))) << "longest entry " << i;
  }
}

TEST_F(DerbyBestTest, SaveReplacesAnOlderFile) {
  // Longer than a real save, so any old tail left behind would show in the size.
  dir_.WriteFile("hrbest.bin", std::string(5000, 'x'));
  ASSERT_EQ(Derby_SaveBest(), 1);
  EXPECT_EQ(TempDir::ReadFile(dir_ / "hrbest.bin").size(), 1120u);
}

TEST_F(DerbyBestTest, FileOfTheWrongSizeOrMissingGivesZeroTables) {
  ASSERT_EQ(Derby_SaveBest(), 1);
  const std::string whole = TempDir::ReadFile(dir_ / "hrbest.bin");
  ASSERT_EQ(whole.size(), 1120u);
  struct Case {
    const char* what;
    std::string contents;  // empty name below: no file at all
    // Separates a missing file from an empty one, since both have empty contents.
    bool present;
  };
  const Case cases[] = {
      {"missing", "", false},
      {"empty", "", true},
      {"one entry short", whole.substr(0, 1120 - 28), true},
      {"one byte short", whole.substr(0, 1119), true},
      {"score table only", whole.substr(0, 560), true},
      {"one byte long", whole + "x", true},
      {"twice as long", whole + whole, true},
  };
  for (const Case& c : cases) {
    std::remove((dir_ / "hrbest.bin").c_str());
    if (c.present) dir_.WriteFile("hrbest.bin", c.contents);
    // Refilled for each case, so the zeros found afterwards must come from this load.
    FillTables();
    EXPECT_EQ(Derby_LoadBest(), 0) << c.what;
    EXPECT_TRUE(TablesZero()) << c.what;
  }
}

TEST_F(DerbyBestTest, UnreadableFileGivesZeroTables) {
  dir_.MakeDir("hrbest.bin");  // a folder of that name opens but does not read
  EXPECT_EQ(Derby_LoadBest(), 0);
  EXPECT_TRUE(TablesZero());
  FillTables();
  EXPECT_EQ(Derby_SaveBest(), 0);  // and cannot be replaced by a file
}

TEST(DerbyBestNoRecord, NothingWithoutAGameRecord) {
  // Holds only while earlier tests in the same process have released their record, as the
  // fixture's TearDown does.
  ASSERT_EQ(g_Game, nullptr);
  EXPECT_EQ(Derby_SaveBest(), 0);
  EXPECT_EQ(Derby_LoadBest(), 0);
}

}  // namespace
