/*
 * Checks name lookup, whole-file writes, temporary files and journal recovery on real files in a
 * temporary folder that each test enters. A FileTemp is opened, written, finished and then placed
 * or abandoned, and its target changes only when it is placed. Groups are placed all or nothing,
 * and recovery finishes a group from its journal or refuses it untouched. Contents are read back
 * through TempDir rather than through the functions under test. The derived fixtures run the base
 * SetUp first, because it builds and enters the folder they add to.
 */
#include "platform/fs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"

namespace {

// Asks the system for the exact spelling, without the resolver the tested functions use. Folders
// count as existing too.
bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class FsTest : public testing::Test {
 protected:
  // Once Enter has run, the tests reach these files by plain relative names.
  void SetUp() override {
    dir.MakeDir("Stats/Rom");
    // Longer than the text written later: putting "new" over it without cutting the file would
    // leave "new contents, longer than the new", which the comparison would catch.
    dir.WriteFile("Stats/Rom/BoxScores.txt", "old contents, longer than the new");
    dir.WriteFile("Plain", "a file, not a folder");
    dir.Enter();
  }
  // True when no temporary or moved-aside file is left beside name.
  static bool NoLeftovers(const std::string& name) { return !Exists(name + ".tmp") && !Exists(name + ".old"); }
  TempDir dir;
};

TEST_F(FsTest, FileExistsFindsFilesThroughTheResolver) {
  EXPECT_EQ(File_Exists("Stats/Rom/BoxScores.txt"), 1);
  // The game's own spellings: backslashes, doubled separators, other case.
  EXPECT_EQ(File_Exists("STATS\\rom\\boxscores.TXT"), 1);
  EXPECT_EQ(File_Exists("Stats//Rom//BoxScores.txt"), 1);
  EXPECT_EQ(File_Exists((dir / "Stats/Rom/BoxScores.txt").c_str()), 1);
  // A folder counts as existing here; File_Kind is the call that tells the two apart.
  EXPECT_EQ(File_Exists("Stats/Rom"), 1);
  EXPECT_EQ(File_Exists("Stats/Rom/Missing.txt"), 0);
  EXPECT_EQ(File_Exists("Nowhere/BoxScores.txt"), 0);
  // An empty name counts as present; no name at all does not.
  EXPECT_EQ(File_Exists(""), 1);
  EXPECT_EQ(File_Exists(nullptr), 0);
}

// An empty name is FILE_KIND_NONE here although File_Exists answers 1 for it. A path that goes on
// below a regular file, such as "Plain/Below", is also none and not an error of its own.
TEST_F(FsTest, FileKindTellsFilesFromFolders) {
  struct Case {
    const char* name;
    int kind;
  } cases[] = {
      {"stats\\rom\\BOXSCORES.txt", FILE_KIND_REGULAR},
      {"Stats//Rom", FILE_KIND_OTHER},
      {"Stats/Rom/Missing.txt", FILE_KIND_NONE},
      {"Plain/Below", FILE_KIND_NONE},
      {"", FILE_KIND_NONE},
      {nullptr, FILE_KIND_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(File_Kind(c.name), c.kind) << (c.name ? c.name : "(null)");
}

TEST_F(FsTest, FileIsSameComparesTheFileOnDisk) {
  // Opened by its exact name, then compared under another spelling, so the match must come from
  // the file and not from the text of the name. A missing file or a null on either side answers 0.
  FILE* open = std::fopen("Stats/Rom/BoxScores.txt", "rb");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(File_IsSame(open, "STATS//rom//boxscores.txt"), 1);
  EXPECT_EQ(File_IsSame(open, "Plain"), 0);
  EXPECT_EQ(File_IsSame(open, "Stats/Rom/Missing.txt"), 0);
  EXPECT_EQ(File_IsSame(open, nullptr), 0);
  EXPECT_EQ(File_IsSame(nullptr, "Plain"), 0);
  std::fclose(open);
}

TEST_F(FsTest, WriteWholeReplacesTheFile) {
  const char text[] = "new";
  // The length is 3, so the terminator of the array is not written and the file holds exactly
  // "new".
  ASSERT_EQ(File_WriteWhole("stats//ROM//boxscores.txt", text, 3), 1);
  EXPECT_EQ(TempDir::ReadFile("Stats/Rom/BoxScores.txt"), "new");
  EXPECT_TRUE(NoLeftovers("Stats/Rom/BoxScores.txt"));
  // A new file, and an empty one.
  ASSERT_EQ(File_WriteWhole("Stats/Rom/Empty.vr", "", 0), 1);
  // Asked separately, because an empty string read back need not prove that the file is there.
  EXPECT_TRUE(Exists("Stats/Rom/Empty.vr"));
  EXPECT_EQ(TempDir::ReadFile("Stats/Rom/Empty.vr"), "");
}

TEST_F(FsTest, AFailedWriteKeepsTheOldFileWhole) {
  // A folder in place of the temporary file, with a file inside so that it
  // cannot be removed either; a folder in place of the target.
  dir.MakeDir("Stats/Rom/BoxScores.txt.tmp");
  dir.WriteFile("Stats/Rom/BoxScores.txt.tmp/inside", "x");
  dir.MakeDir("Stats/Rom/Folder.vr");
  // Each case must fail and leave the file in keeps as it was. Where the target itself is no
  // readable file, keeps names another file that the failed write could have damaged.
  struct Case {
    const char* name;
    const char* keeps;  // a file that must keep its contents
    const char* contents;
  } cases[] = {
      {"Stats/Rom/BoxScores.txt", "Stats/Rom/BoxScores.txt", "old contents, longer than the new"},
      {"Plain/Inside.vr", "Plain", "a file, not a folder"},  // the folder is a regular file
      {"Stats/Rom/Folder.vr", "Stats/Rom/BoxScores.txt", "old contents, longer than the new"},
      {"", "Plain", "a file, not a folder"},
      {nullptr, "Plain", "a file, not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(File_WriteWhole(c.name, "new", 3), 0);
    EXPECT_EQ(TempDir::ReadFile(c.keeps), c.contents);
  }
  // The folder standing at the target is still a folder, and the temporary file made for it has
  // been cleared away.
  EXPECT_EQ(File_Kind("Stats/Rom/Folder.vr"), FILE_KIND_OTHER);
  EXPECT_FALSE(Exists("Stats/Rom/Folder.vr.tmp"));
  // A null buffer is refused when the length is not 0, and the target is not even created.
  EXPECT_EQ(File_WriteWhole("Stats/Rom/New.vr", nullptr, 3), 0);  // bytes missing
  EXPECT_FALSE(Exists("Stats/Rom/New.vr"));
}

TEST_F(FsTest, ATemporaryFileLeavesTheTargetAloneUntilPlaced) {
  // The one record is used for several rounds, so opening it again after a place or an abandon
  // must work.
  FileTemp t;
  ASSERT_EQ(FileTemp_Open(&t, "Stats\\Rom\\BoxScores.txt"), 1);
  ASSERT_GE(std::fputs("streamed", t.file), 0);
  // Text given to fputs may still sit in the stream's buffer; only after the finish is the
  // temporary file expected to hold it all.
  ASSERT_EQ(FileTemp_Finish(&t), 1);
  EXPECT_EQ(TempDir::ReadFile("Stats/Rom/BoxScores.txt"), "old contents, longer than the new");
  EXPECT_EQ(TempDir::ReadFile("Stats/Rom/BoxScores.txt.tmp"), "streamed");
  ASSERT_EQ(FileTemp_Place(&t), 1);
  EXPECT_EQ(TempDir::ReadFile("Stats/Rom/BoxScores.txt"), "streamed");
  EXPECT_TRUE(NoLeftovers("Stats/Rom/BoxScores.txt"));
  EXPECT_EQ(FileTemp_Place(&t), 0);  // nothing left to place

  // Abandoned: open or finished, the temporary file goes and the target stays.
  for (int finish = 0; finish < 2; finish++) {
    // From here on the target holds "streamed", placed above, and both rounds must leave it so:
    // the first abandons an open file, the second a finished one.
    ASSERT_EQ(FileTemp_Open(&t, "Stats/Rom/BoxScores.txt"), 1);
    std::fputs("dropped", t.file);
    if (finish) {
      ASSERT_EQ(FileTemp_Finish(&t), 1);
    }
    FileTemp_Abandon(&t);
    FileTemp_Abandon(&t);  // twice is harmless
    EXPECT_EQ(TempDir::ReadFile("Stats/Rom/BoxScores.txt"), "streamed");
    EXPECT_TRUE(NoLeftovers("Stats/Rom/BoxScores.txt"));
  }
}

// Three files of a group, each with old contents, and their temporaries.
class PlaceAllTest : public FsTest {
 protected:
  // The base comes first, since the three files are written into the folder it sets up.
  void SetUp() override {
    FsTest::SetUp();
    for (int i = 0; i < 3; i++) dir.WriteFile(kNames[i], std::string("old ") + kNames[i]);
  }
  // Leaves the first three records finished but not placed. An ASSERT that fails in here ends only
  // this helper, and the test that called it goes on.
  void OpenAll(FileTemp* temps) {
    for (int i = 0; i < 3; i++) {
      ASSERT_EQ(FileTemp_Open(&temps[i], kNames[i]), 1);
      std::fputs((std::string("new ") + kNames[i]).c_str(), temps[i].file);
      ASSERT_EQ(FileTemp_Finish(&temps[i]), 1);
    }
  }
  // Gives an empty string when each file holds age plus its own name and has no leftovers,
  // otherwise a list of what is wrong. If B.vr were still old, All("new") would give "B.vr is not
  // new B.vr; ", so a failed comparison names the file.
  std::string All(const char* age) {
    std::string all;
    for (const char* name : kNames) {
      std::string want = std::string(age) + " " + name;
      all += TempDir::ReadFile(name) == want ? "" : std::string(name) + " is not " + want + "; ";
      if (!NoLeftovers(name)) all += std::string(name) + " left files; ";
    }
    return all;
  }
  const char* kNames[3] = {"A.vr", "B.vr", "C.vr"};
};

TEST_F(PlaceAllTest, AllNewWhenEveryStepWorks) {
  FileTemp temps[4];
  OpenAll(temps);
  temps[3].file = nullptr;
  temps[3].temp[0] = '\0';  // no file of its own: skipped
  EXPECT_EQ(FileTemp_PlaceAll(temps, 4), 1);
  EXPECT_EQ(All("new"), "");
}

TEST_F(PlaceAllTest, AllOldWhenAnyStepFails) {
  // The blockers strike at different points of the group. When the last file fails, those before
  // it may already have been moved and must come back.
  struct Case {
    const char* what;
    const char* blocker;  // a folder (with a file inside) made at this name
  } cases[] = {
      {"a folder where the last file belongs", "C.vr"},
      {"the last file cannot be moved aside", "C.vr.old"},
      {"the second file cannot be moved aside", "B.vr.old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileTemp temps[3];
    // The temporaries are finished before the blocker is made, so it is the placing that meets the
    // obstacle.
    OpenAll(temps);
    // Needed for "C.vr", where a regular file stands in the way of the folder. For the .old names
    // there is nothing to remove and the failure is ignored.
    std::remove(c.blocker);
    dir.MakeDir(c.blocker);
    // A folder with something in it can be neither removed as empty nor replaced by a rename.
    dir.WriteFile(std::string(c.blocker) + "/inside", "x");
    EXPECT_EQ(FileTemp_PlaceAll(temps, 3), 0);
    for (const char* name : kNames) {
      // With "C.vr" as the blocker that name is now a folder and has no contents to compare. The
      // .old blockers match no name, so there all three files are checked.
      if (std::strcmp(name, c.blocker) == 0) continue;
      EXPECT_EQ(TempDir::ReadFile(name), std::string("old ") + name);
    }
    for (const char* name : kNames) EXPECT_FALSE(Exists(std::string(name) + ".tmp")) << name;
    // Back to three old files for the next case.
    std::remove((std::string(c.blocker) + "/inside").c_str());
    // Works only once the inner file is gone, as remove takes away empty folders only.
    std::remove(c.blocker);
    for (const char* name : kNames) dir.WriteFile(name, std::string("old ") + name);
  }
  EXPECT_EQ(All("old"), "");
}

TEST_F(PlaceAllTest, TooLargeAGroupIsRefusedWhole) {
  // One record more than a group may hold. Only the first three get files, so the rest must be
  // marked empty by hand before the call.
  FileTemp temps[FILE_TEMP_GROUP_MAX + 1];
  for (auto& t : temps) {
    t.file = nullptr;
    t.temp[0] = '\0';
  }
  OpenAll(temps);
  EXPECT_EQ(FileTemp_PlaceAll(temps, FILE_TEMP_GROUP_MAX + 1), 0);
  // All also reports leftovers, so the refusal has to clear away the three finished temporaries as
  // well.
  EXPECT_EQ(All("old"), "");
}

}  // namespace

namespace {

// A folder left by a save killed after its journal: "A.vr.tmp" waits to be
// placed over "A.vr", whose old contents kept a second name "A.vr.old".
// Beside the folder stand files the journal must never reach.
class RecoverTest : public FsTest {
 protected:
  void SetUp() override {
    FsTest::SetUp();
    dir.MakeDir("Set");
    dir.WriteFile("Set/A.vr", "old A");
    dir.WriteFile("Set/A.vr.old", "old A");
    dir.WriteFile("Set/A.vr.tmp", "new A");
    dir.WriteFile("Outside", "keep me");
    dir.WriteFile("Outside.old", "keep me too");
    // A temporary that really exists for the target outside the folder, so a refusal cannot be put
    // down to a missing source.
    dir.WriteFile("Set/Outside.tmp", "planted");
    dir.WriteFile("Set/Other.vr.tmp", "planted");
  }
  // Writes names in pairs, temporary then target, each ended by a zero byte, as in
  // "Set/A.vr.tmp\0Set/A.vr\0". A journal left by an earlier case is replaced.
  void WriteJournal(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text.append(n).push_back('\0');
    dir.WriteFile("Set/.placing", text);
  }
  // The names passed are the only targets the journal may mention, given without their folder.
  int Recover() { return FileTemp_Recover("Set", kNames, 2); }
  const char* const kNames[2] = {"A.vr", "B.vr"};
};

TEST_F(RecoverTest, TheWritersOwnJournalIsReplayed) {
  // The writer's names as the resolver gave them, relative and absolute.
  for (std::string folder : {std::string("Set"), dir / "Set"}) {
    SCOPED_TRACE(folder);
    // The first round uses up the temporary and the second name, so both are made anew for the
    // absolute spelling.
    dir.WriteFile("Set/A.vr.tmp", "new A");
    dir.WriteFile("Set/A.vr.old", "old A");
    WriteJournal({folder + "/A.vr.tmp", folder + "/A.vr"});
    EXPECT_EQ(Recover(), FILE_RECOVER_DONE);
    EXPECT_EQ(TempDir::ReadFile("Set/A.vr"), "new A");
    EXPECT_FALSE(Exists("Set/A.vr.old"));
    EXPECT_FALSE(Exists("Set/.placing"));
  }
  EXPECT_EQ(Recover(), FILE_RECOVER_DONE);  // nothing left to do
}

TEST_F(RecoverTest, AJournalNamingAnythingElseIsRefusedAndNothingMoves) {
  const std::string outside = dir / "Outside";
  struct Case {
    const char* what;
    std::vector<std::string> names;
  } cases[] = {
      {"an absolute target outside the folder", {"Set/Outside.tmp", outside}},
      {"a target climbing out with ..", {"Set/Outside.tmp", "Set/../Outside"}},
      {"a temporary outside the folder", {outside, "Set/A.vr"}},
      {"a temporary that is not the target's .tmp", {"Set/Other.vr.tmp", "Set/A.vr"}},
      {"a name the writer never places", {"Set/Other.vr.tmp", "Set/Other.vr"}},
      {"a good pair, then a bad one", {"Set/A.vr.tmp", "Set/A.vr", "Set/Outside.tmp", outside}},
      {"a subfolder's file", {"Set/Sub/A.vr.tmp", "Set/Sub/A.vr"}},
      {"a listed name climbing out with ..", {"Set/../A.vr.tmp", "Set/../A.vr"}},
      {"an empty target", {".tmp", ""}},
  };
  // These files give the subfolder and ".." cases real temporaries to move, so that the name check
  // alone has to stop them.
  dir.MakeDir("Set/Sub");
  dir.WriteFile("Set/Sub/A.vr.tmp", "planted");
  dir.WriteFile("A.vr.tmp", "planted");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteJournal(c.names);
    EXPECT_EQ(Recover(), FILE_RECOVER_REFUSED);
    EXPECT_EQ(TempDir::ReadFile("Outside"), "keep me");
    EXPECT_EQ(TempDir::ReadFile("Outside.old"), "keep me too");
    // Matters most for the good pair followed by a bad one: the whole journal must be judged
    // before the first file moves, or A.vr would already be new.
    EXPECT_EQ(TempDir::ReadFile("Set/A.vr"), "old A");
    EXPECT_EQ(TempDir::ReadFile("Set/A.vr.old"), "old A");
    EXPECT_EQ(TempDir::ReadFile("Set/Outside.tmp"), "planted");
    EXPECT_FALSE(Exists("Set/Other.vr"));
    EXPECT_FALSE(Exists("Set/Sub/A.vr"));
    EXPECT_FALSE(Exists("A.vr"));
    EXPECT_TRUE(Exists("Set/.placing"));  // left for the caller to report
  }
}

TEST_F(RecoverTest, AJournalThatIsNoJournalIsRefused) {
  // One byte over the largest size accepted.
  dir.WriteFile("Set/.placing", std::string(FILE_TEMP_JOURNAL_MAX_BYTES + 1, 'x'));
  EXPECT_EQ(Recover(), FILE_RECOVER_REFUSED);
  // The name must be free before a folder can be made there, the second thing that is no journal.
  std::remove("Set/.placing");
  dir.MakeDir("Set/.placing");
  EXPECT_EQ(Recover(), FILE_RECOVER_REFUSED);
  std::remove("Set/.placing");
  EXPECT_EQ(TempDir::ReadFile("Set/A.vr"), "old A");
}

}  // namespace
