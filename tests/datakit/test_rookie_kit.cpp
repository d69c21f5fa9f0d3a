#include <gtest/gtest.h>

#include <climits>

#include "platform/path.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "datakit/names_kit.h"
#include "datakit/rookie_kit.h"
#include "tests/support/tempdir.h"

namespace {

// The game spells the folder "STATS"; the kit writes it once, as "Stats",
// and the path resolver finds it under either spelling.
std::string Found(const std::string& path) {
  char out[PATH_MAX];
  return Path_Resolve(path.c_str(), out, sizeof out) ? std::string(out) : path;
}

// Reads a model file the way the rookie generator does: the count with
// "%d", then one row per line with the row format, the rest of each line
// skipped. Returns the rows; fields is the number of conversions of each.
std::vector<RookieKitRow> ReadModel(const std::string& path, int* count, std::vector<int>* fields) {
  std::vector<RookieKitRow> rows;
  FILE* f = fopen(path.c_str(), "r");
  if (f == nullptr) return rows;
  *count = -1;
  if (fscanf(f, "%d", count) != 1) *count = -1;
  int c;
  while ((c = fgetc(f)) != EOF && c != '\n') {
  }
  for (int i = 0; i < *count; ++i) {
    RookieKitRow row = {};
    float* v = row.v;
    int n = fscanf(f, "%f, %f, %f, %f, %f, %f, %f, %f, %f, %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                   &v[8], &v[9]);
    while ((c = fgetc(f)) != EOF && c != '\n') {
    }
    if (n == 8) {
      // A pitcher line: its eighth number is the key rate.
      v[9] = v[7];
      v[7] = 0.0f;
    }
    fields->push_back(n);
    rows.push_back(row);
  }
  fclose(f);
  return rows;
}

class RookieKit : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Datakit_WriteRookieModels(dir_.path().c_str()), 1); }
  TempDir dir_;
};

// Both tables parse with the generator's formats, hold their stated rows in
// the order the row choice relies on, carry keys that match their lines, and
// cover every target the generator draws (a row within 0.02 of it).
TEST_F(RookieKit, ModelFilesParseAndCoverTheRookieTargets) {
  struct Case {
    const char* file;
    int rows;
    int fields;
    bool ascending;
    double lowTarget, highTarget;
  };
  const Case cases[2] = {{"STATS/Batter Max Ability.csv", ROOKIE_KIT_BATTER_ROWS, 10, true, 0.165, 0.4},
                         {"STATS/Pitcher Max Ability.csv", ROOKIE_KIT_PITCHER_ROWS, 8, false, 0.18, 0.325}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    int count = 0;
    std::vector<int> fields;
    std::vector<RookieKitRow> rows = ReadModel(Found(dir_ / k.file), &count, &fields);
    ASSERT_EQ(count, k.rows);
    ASSERT_EQ((int)rows.size(), k.rows);
    for (int i = 0; i < k.rows; ++i) {
      const float* m = rows[i].v;
      EXPECT_EQ(fields[i], k.fields) << i;
      EXPECT_GT(m[0], m[1]);
      EXPECT_GT(m[1], m[2] + m[3] + m[4]);
      EXPECT_GT(m[5], 15.0f);
      EXPECT_GT(m[6], 0.0f);
      EXPECT_NEAR(m[9], RookieKit_KeyRate(&rows[i]), 2e-5) << i;
      if (i > 0) {
        if (k.ascending) {
          EXPECT_GE(m[9], rows[i - 1].v[9]);
        } else {
          EXPECT_LE(m[9], rows[i - 1].v[9]);
        }
      }
    }
    for (double x = k.lowTarget; x <= k.highTarget + 1e-9; x += 0.005) {
      int near = 0;
      for (const RookieKitRow& row : rows) near += std::fabs(row.v[9] - x) < 0.02 ? 1 : 0;
      EXPECT_GE(near, 2) << x;
    }
  }
}

TEST_F(RookieKit, NamesFileListsTheWeightedNames) {
  FILE* f = fopen(Found(dir_ / "STATS/Names.txt").c_str(), "r");
  ASSERT_NE(f, nullptr);
  const int expected[2] = {NamesKit_GivenCount(), NamesKit_FamilyCount()};
  for (int list = 0; list < 2; ++list) {
    int count = 0;
    ASSERT_EQ(fscanf(f, "%d", &count), 1);
    EXPECT_EQ(count, expected[list]);
    std::set<std::string> seen;
    for (int i = 0; i < count; ++i) {
      char name[64];
      int weight = 0;
      ASSERT_EQ(fscanf(f, "%63s %d", name, &weight), 2) << list << " " << i;
      EXPECT_LE(strlen(name), 15u);
      EXPECT_GE(weight, 1);
      EXPECT_TRUE(seen.insert(name).second) << name;
      EXPECT_STREQ(name, list == 0 ? NamesKit_GivenName(i) : NamesKit_FamilyName(i));
    }
    EXPECT_GT(count, 200);
  }
  fclose(f);
}

TEST_F(RookieKit, SameFilesFromEveryRun) {
  TempDir again;
  ASSERT_EQ(Datakit_WriteRookieModels(again.path().c_str()), 1);
  for (const char* name : {"STATS/Batter Max Ability.csv", "STATS/Pitcher Max Ability.csv", "STATS/Names.txt"}) {
    std::string first = TempDir::ReadFile(Found(dir_ / name));
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, TempDir::ReadFile(Found(again / name))) << name;
  }
}

}  // namespace
