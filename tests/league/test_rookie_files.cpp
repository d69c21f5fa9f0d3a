/*
 * Feeds the model and name readers small files written into a temporary Stats folder and checks
 * what they keep: rows, weights, totals and trace text. Broken, missing or absurdly counted input
 * must end in a shorter table or none. A sink collects the debug text so that messages can be
 * counted. The reading helpers note each table for release in TearDown, while the name lists are
 * global and are emptied before and after a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/random.h"
#include "league/rookie.h"
#include "league/rookie_internal.h"
#include "platform/debug.h"
#include "tests/support/tempdir.h"

namespace {

// user has to be the vector given to Debug_SetSink. The text is copied into a string, so it need
// not outlive the call.
void Collect(const char* text, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(text); }

class RookieFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.MakeDir("Stats");
    dir_.Enter();
    Debug_SetSink(Collect, &trace_);
    Rookie_FreeNames();
  }
  void TearDown() override {
    // The sink goes first, because it points at trace_, which dies with the fixture.
    Debug_SetSink(nullptr, nullptr);
    Rookie_FreeNames();
    for (RookieModelRow* t : tables_) Mem_Free(t);
  }
  int ReadHitters(RookieModelRow** rows) {
    int n = Rookie_ReadModelHitters(rows);
    // Noted here, a table is not lost when the test reuses its rows pointer for the next read.
    if (*rows != nullptr) tables_.push_back(*rows);
    return n;
  }
  int ReadPitchers(RookieModelRow** rows) {
    int n = Rookie_ReadModelPitchers(rows);
    if (*rows != nullptr) tables_.push_back(*rows);
    return n;
  }
  int Traces(const std::string& text) const {
    int n = 0;
    for (const std::string& t : trace_) n += t == text;
    return n;
  }
  TempDir dir_;
  std::vector<std::string> trace_;
  std::vector<RookieModelRow*> tables_;
};

// A hitter row fills ten columns. A pitcher row has eight numbers: seven go to v[0] to v[6], the
// eighth is the key and goes to v[9], and v[7] and v[8] stay zero. Words after the count and
// numbers past the last column are dropped without a trace.
TEST_F(RookieFiles, ModelRowsFillTheirColumnsAndIgnoreExtraNumbers) {
  dir_.WriteFile("Stats/Batter Max Ability.csv",
                 "2 rows follow\n"
                 "500, 140, 28, 3, 20, 60, 90, 7, 0, 0.25, 99, 98\n"
                 "450, 120, 20, 2, 12, 40, 80, 5, 1, 0.2\n");
  dir_.WriteFile("Stats/Pitcher Max Ability.csv",
                 "1\n"
                 "700, 180, 35, 4, 22, 70, 150, 0.24, 77\n");
  RookieModelRow* rows = nullptr;
  ASSERT_EQ(2, ReadHitters(&rows));
  const float first[10] = {500, 140, 28, 3, 20, 60, 90, 7, 0, 0.25f};
  for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(first[c], rows[0].v[c]) << c;
  EXPECT_FLOAT_EQ(1.0f, rows[1].v[8]);
  EXPECT_FLOAT_EQ(0.2f, rows[1].v[9]);

  ASSERT_EQ(1, ReadPitchers(&rows));
  const float pitcher[10] = {700, 180, 35, 4, 22, 70, 150, 0, 0, 0.24f};
  for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(pitcher[c], rows[0].v[c]) << c;
  EXPECT_TRUE(trace_.empty());
}

TEST_F(RookieFiles, MissingEmptyAndShortModelFiles) {
  // A non-null value that is never followed. It shows that the readers set the pointer to null
  // themselves when they fail.
  RookieModelRow* rows = reinterpret_cast<RookieModelRow*>(&trace_);
  EXPECT_EQ(0, ReadHitters(&rows));
  EXPECT_EQ(nullptr, rows);
  EXPECT_EQ(0, ReadPitchers(&rows));
  EXPECT_EQ(nullptr, rows);
  // The pitcher reader has always written the same text.
  EXPECT_EQ(2, Traces("Can't open file in Rookie_ReadModelHitters\n"));

  struct Case {
    const char* text;
    int rows;
  } cases[] = {
      {"", 0},
      {"no count here\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3\n", 0},
      {"0\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3\n", 0},
      {"-4\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3\n", 0},
      // The count promises more rows than the file holds.
      {"5\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.31\n", 2},
      // A broken line ends the table.
      {"3\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3\n1, 2, three\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.31\n", 1},
      // More rows than the count: the count rules.
      {"1\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.31\n", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    dir_.WriteFile("Stats/Batter Max Ability.csv", k.text);
    EXPECT_EQ(k.rows, ReadHitters(&rows));
    EXPECT_EQ(k.rows == 0, rows == nullptr);
  }
  // A huge count that no heap can hold gives no table rather than a crash.
  dir_.WriteFile("Stats/Batter Max Ability.csv", "2000000000\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3\n");
  // Makes the next allocation fail, so the result does not depend on the machine's heap. The 0
  // afterwards keeps an unused failure from hitting later code.
  Mem_FailNextAllocs(1);
  EXPECT_EQ(0, ReadHitters(&rows));
  Mem_FailNextAllocs(0);
}

TEST_F(RookieFiles, OverlongLinesAreSkippedWithTheTrace) {
  std::string pad(1500, ' ');
  // The limit is hit twice, after the count and after the first row. 1000 of the 1500 blanks are
  // skipped, and the rest is white space in front of the next number.
  dir_.WriteFile("Stats/Batter Max Ability.csv", "2" + pad + "\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3" + pad +
                                                     "\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.31\n");
  RookieModelRow* rows = nullptr;
  // The skip stops after 1000 characters; the blanks left over are passed
  // by the next row's reading, so no row is lost.
  ASSERT_EQ(2, ReadHitters(&rows));
  EXPECT_FLOAT_EQ(0.31f, rows[1].v[9]);
  EXPECT_EQ(2, Traces("SkipLine hit count limit\n"));

  trace_.clear();
  // 999 characters and the newline make 1000, which still passes without the trace.
  dir_.WriteFile("Stats/Batter Max Ability.csv", "1\n1, 2, 3, 4, 5, 6, 7, 8, 9, 0.3" + std::string(999, 'x') + "\n");
  ASSERT_EQ(1, ReadHitters(&rows));
  EXPECT_EQ(0, Traces("SkipLine hit count limit\n"));
}

// Names are cut to 15 characters. A negative weight counts as 0, though its entry stays, so the
// total is 3 + 5 + 0 + 2 = 10. Reading again replaces the lists with no Rookie_FreeNames in
// between.
TEST_F(RookieFiles, NamesAreBoundedWeightedAndStopAtABrokenLine) {
  std::string longName(40, 'Q');
  dir_.WriteFile("Stats/Names.txt", "4 given names\n"
                                    "Abel 3 extra words\n" +
                                        longName + " 5\n"
                                                   "Cyr -7\n"
                                                   "Dov 2\n"
                                                   "2\n"
                                                   "Ek 1\n"
                                                   "Fa 1\n");
  Rookie_ReadNames();
  ASSERT_EQ(4, g_RookieFirstNames.count);
  EXPECT_STREQ("Abel", g_RookieFirstNames.entries[0].name);
  EXPECT_EQ(std::string(15, 'Q'), g_RookieFirstNames.entries[1].name);
  EXPECT_EQ(5, g_RookieFirstNames.entries[1].weight);
  EXPECT_EQ(0, g_RookieFirstNames.entries[2].weight);
  EXPECT_EQ(10, g_RookieFirstNames.total);
  ASSERT_EQ(2, g_RookieLastNames.count);
  EXPECT_STREQ("Fa", g_RookieLastNames.entries[1].name);

  // A line without a weight ends the file: the family names are never read.
  dir_.WriteFile("Stats/Names.txt", "3\nAbel 3\nBrin\nCyr 2\n2\nEk 1\nFa 1\n");
  Rookie_ReadNames();
  EXPECT_EQ(1, g_RookieFirstNames.count);
  EXPECT_EQ(0, g_RookieLastNames.count);

  dir_.WriteFile("Stats/Names.txt", "lots\nAbel 3\n");
  Rookie_ReadNames();
  EXPECT_EQ(0, g_RookieFirstNames.count);
  EXPECT_EQ(0, g_RookieLastNames.count);

  // Just one allocation fails, yet the family names stay empty too: when the first list cannot be
  // held, the reading ends.
  Mem_FailNextAllocs(1);
  dir_.WriteFile("Stats/Names.txt", "1\nAbel 3\n1\nEk 1\n");
  Rookie_ReadNames();
  Mem_FailNextAllocs(0);
  EXPECT_EQ(0, g_RookieFirstNames.count);
  EXPECT_EQ(0, g_RookieLastNames.count);

  std::remove((dir_ / "Stats/Names.txt").c_str());
  Rookie_ReadNames();
  EXPECT_EQ(0, g_RookieFirstNames.count);
  EXPECT_EQ(nullptr, g_RookieFirstNames.entries);
}

// Weights 1, 0 and 3 add up to 4, so 4000 draws should give about 1000 and 3000. The standard
// deviation is about 27, which puts the margin of 120 beyond four of them.
TEST_F(RookieFiles, NameDrawFollowsTheWeights) {
  dir_.WriteFile("Stats/Names.txt", "3\nAbel 1\nNone 0\nCyr 3\n2\nZero 0\nNil 0\n");
  Rookie_ReadNames();
  Random_SetSeed(RANDOM_GAME, 4242);
  std::map<std::string, int> seen;
  for (int i = 0; i < 4000; ++i) {
    char name[ROOKIE_NAME_CHARS] = "";
    Rookie_DrawName(&g_RookieFirstNames, name);
    seen[name]++;
  }
  EXPECT_EQ(0u, seen.count("None"));
  EXPECT_EQ(0u, seen.count(""));
  EXPECT_NEAR(1000, seen["Abel"], 120);
  EXPECT_NEAR(3000, seen["Cyr"], 120);

  // Nothing to draw by: the name stays as it was.
  char name[ROOKIE_NAME_CHARS] = "Kept";
  // Both family names weigh 0, so this list has entries but a total of 0. The next one has no
  // entries at all.
  Rookie_DrawName(&g_RookieLastNames, name);
  EXPECT_STREQ("Kept", name);
  NameList empty = {0, nullptr, 0};
  Rookie_DrawName(&empty, name);
  EXPECT_STREQ("Kept", name);
}

}  // namespace

// Inputs the fuzz harnesses found (tests/fixtures/fuzz), each refused whole
// by its reader.
TEST_F(RookieFiles, FuzzFindingsAreRefusedWhole) {
  const std::string fixtures = VRNL_TEST_FIXTURES_DIR "/fuzz/";
  // A model table announcing more rows than any heap holds.
  std::string models = TempDir::ReadFile(fixtures + "rookie_models_huge_count.csv");
  ASSERT_FALSE(models.empty());
  dir_.WriteFile("Stats/Batter Max Ability.csv", models);
  dir_.WriteFile("Stats/Pitcher Max Ability.csv", models);
  RookieModelRow* rows = nullptr;
  EXPECT_EQ(0, Rookie_ReadModelHitters(&rows));
  EXPECT_EQ(nullptr, rows);
  EXPECT_EQ(0, Rookie_ReadModelPitchers(&rows));
  EXPECT_EQ(nullptr, rows);
  // A name list whose count is too large for an int.
  std::string names = TempDir::ReadFile(fixtures + "rookie_names_huge_count.txt");
  ASSERT_FALSE(names.empty());
  dir_.WriteFile("Stats/Names.txt", names);
  Rookie_ReadNames();
  EXPECT_EQ(0, g_RookieFirstNames.count);
  EXPECT_EQ(nullptr, g_RookieFirstNames.entries);
  EXPECT_EQ(0, g_RookieLastNames.count);
  Rookie_FreeNames();
}
