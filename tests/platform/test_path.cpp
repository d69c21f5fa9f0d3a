/*
 * Checks that names with backslashes, doubled slashes, drive letters or the wrong letter case are
 * turned into the paths that really exist. Each test works inside a small temporary tree, so
 * relative names are looked up there. Names with a drive prefix are looked up in the run directory
 * instead, a process-wide setting that has to be reset after use.
 */
#include "platform/path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "tests/support/tempdir.h"

namespace {
// Uses EXPECT because ASSERT can only stand in a function that returns void.
std::string Resolve(const std::string& name) {
  char out[PATH_MAX];
  EXPECT_EQ(Path_Resolve(name.c_str(), out, sizeof out), 1) << name;
  return out;
}
}  // namespace

class PathTest : public testing::Test {
 protected:
  void SetUp() override {
    dir.MakeDir("Stats/Rom/Demo");
    dir.MakeDir("Art/Misc");
    dir.WriteFile("Stats/Rom/Demo/Players.vr", "x");
    dir.Enter();
  }
  TempDir dir;
};

TEST_F(PathTest, SpellingsOfTheOriginalPlatformFindTheRealNames) {
  struct Case {
    const char* name;
    const char* want;
  } cases[] = {
      {"Stats//Rom//Demo", "Stats/Rom/Demo"},
      {"Stats\\Rom\\Demo\\Players.vr", "Stats/Rom/Demo/Players.vr"},
      {"STATS\\rom\\DEMO\\players.VR", "Stats/Rom/Demo/Players.vr"},
      {"art/misc", "Art/Misc"},
      {"Art/Misc/", "Art/Misc"},
      // Missing components are kept as written so new files can be created.
      {"STATS/Saves/Save0/SeasonFile.vr", "Stats/Saves/Save0/SeasonFile.vr"},
      {"./stats/../ART", "./Stats/../Art"},
  };
  // Parts such as "." and ".." are kept, not folded away, while the names around them are still
  // matched: "./stats/../ART" gives "./Stats/../Art".
  for (const Case& c : cases) EXPECT_EQ(Resolve(c.name), c.want) << c.name;
}

TEST_F(PathTest, AbsoluteNamesAndDrivePrefixes) {
  EXPECT_EQ(Resolve(dir.path() + "//stats/ROM"), dir.path() + "/Stats/Rom");
  // The drive prefix is replaced by this directory whatever its letter, so "c:/art" becomes the
  // run directory plus "/Art".
  Path_SetRunDir(dir.path().c_str());
  EXPECT_EQ(Resolve("C:\\Stats\\Rom\\Demo"), dir.path() + "/Stats/Rom/Demo");
  EXPECT_EQ(Resolve("c:/art"), dir.path() + "/Art");
  // The media drive is never set, and a drive root resolves like any prefix.
  EXPECT_EQ(App_GetMediaDrive(), 0);
  // Exactly a letter, a colon, a backslash and the terminator. Drives count from 1: 1 is A, 3 is
  // C, 26 is Z.
  char root[4];
  for (int drive : {1, 3, 26}) {
    Path_FormatDriveRoot(drive, root);
    EXPECT_EQ(std::string(root), std::string(1, static_cast<char>('A' + drive - 1)) + ":\\");
    EXPECT_EQ(Resolve(std::string(root) + "Stats"), dir.path() + "/Stats");
  }
  // Otherwise later tests would still have this test's directory as the run directory.
  Path_SetRunDir("");
}

TEST_F(PathTest, ResultThatDoesNotFitIsRefused) {
  char small[8];
  // The result needs 15 bytes with its terminator and the buffer has 8; it is emptied, not filled
  // with a cut-off path that could name something else.
  EXPECT_EQ(Path_Resolve("Stats/Rom/Demo", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(Path_Resolve(nullptr, small, sizeof small), 0);
}

TEST_F(PathTest, CurrentDirectoryFollowsResolvedNames) {
  char buffer[PATH_MAX];
  // The return value is the length without the terminator, and 0 when the buffer is too small.
  int n = Path_GetCurrentDir(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), dir.path());
  EXPECT_EQ(n, static_cast<int>(dir.path().size()));
  EXPECT_NE(Path_SetCurrentDir("STATS\\ROM"), 0);
  Path_GetCurrentDir(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), dir.path() + "/Stats/Rom");
  EXPECT_EQ(Path_SetCurrentDir("NoSuchFolder"), 0);
  char tiny[4];
  EXPECT_EQ(Path_GetCurrentDir(tiny, sizeof tiny), 0);
}

TEST_F(PathTest, MakeDirsFollowsExistingSpellingsAndRefusesFiles) {
  EXPECT_EQ(Path_MakeDirs("STATS\\Saves\\Save0"), 1);
  // Resolve keeps missing parts as they were written, so capitals coming back for a lower-case
  // name prove that the folders exist. They were made under the existing Stats, not under a new
  // STATS.
  EXPECT_EQ(Resolve("stats/saves/save0"), "Stats/Saves/Save0");
  EXPECT_EQ(Path_MakeDirs("Stats/Saves/Save0"), 1);  // already there
  EXPECT_EQ(Path_MakeDirs("Stats/Rom/Demo/Players.vr"), 0);
}

TEST_F(PathTest, MakeParentDirsMakesTheFolderOfAFile) {
  EXPECT_EQ(Path_MakeParentDirs("STATS\\Saves\\Save1\\SeasonFile.vr"), 1);
  EXPECT_EQ(Resolve("stats/saves/save1"), "Stats/Saves/Save1");
  EXPECT_NE(access("Stats/Saves/Save1/SeasonFile.vr", F_OK), 0) << "only the folder is made";
  EXPECT_EQ(Path_MakeParentDirs("Sched.vr"), 1);  // no folder part: nothing to make
  EXPECT_EQ(Path_MakeParentDirs("Stats/Rom/Demo/Players.vr/Below/x.vr"), 0);  // under a file
  EXPECT_EQ(Path_MakeParentDirs(nullptr), 0);
}
