#include "platform/fs.h"

#include <gtest/gtest.h>

#include "tests/support/tempdir.h"

namespace {

TEST(FileExists, FindsFilesThroughTheResolver) {
  TempDir dir;
  dir.Enter();
  dir.MakeDir("Stats/Rom");
  dir.WriteFile("Stats/Rom/BoxScores.txt", "x");
  EXPECT_EQ(File_Exists("Stats/Rom/BoxScores.txt"), 1);
  // The game's own spellings: backslashes, doubled separators, other case.
  EXPECT_EQ(File_Exists("STATS\\rom\\boxscores.TXT"), 1);
  EXPECT_EQ(File_Exists("Stats//Rom//BoxScores.txt"), 1);
  EXPECT_EQ(File_Exists((dir / "Stats/Rom/BoxScores.txt").c_str()), 1);
  EXPECT_EQ(File_Exists("Stats/Rom/Missing.txt"), 0);
  EXPECT_EQ(File_Exists("Nowhere/BoxScores.txt"), 0);
  // An empty name counts as present; no name at all does not.
  EXPECT_EQ(File_Exists(""), 1);
  EXPECT_EQ(File_Exists(nullptr), 0);
}

}  // namespace
