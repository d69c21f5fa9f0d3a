/*
 * Checks the list parser, the name-prefix rule and the loading of the animation database against
 * real files in a temporary directory. The parser tests feed text straight to AnimList_Parse or
 * AnimList_ParseLine. The loading tests write a list beside generated keyframe files, call
 * AnimDB_Load and then read its results from two globals, g_AnimList and g_AnimDB. Those globals
 * and g_SearchDirs outlive a single test, so the fixture frees the database and puts the search
 * directories back after each one.
 */
#include "core/anim_db.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/file.h"
#include "platform/msgbox.h"
#include "tests/support/tempdir.h"

namespace {

// ---- The list text ----

TEST(AnimListParse, ReadsEntriesAndSkipsWhatIsNotOne) {
  // The lone \n characters in the Spin entry separate words like blanks do and don't end the line,
  // so 12 and 14 still become its keys. Keys left out read as -1, and words after the second key
  // are ignored.
  const std::string text =
      "# a comment line\r\n"
      "\r\n"
      "   \t \r\n"
      "Walk walk.anm 3 8\r\n"
      "Run\trun.anm\t\t5\r\n"
      "Idle idle.anm\r\n"
      "Throw throw.anm 0 -1 extra tokens 99\r\n"
      "Spin spin.anm\n12\n14\r\n"
      "*\r\n"
      "\r\n \t\r\n";
  AnimList list;
  ASSERT_EQ(AnimList_Parse(text.data(), text.size(), &list), CAPI_RESULT_OK);
  ASSERT_EQ(list.count, 5);
  struct Want {
    const char* name;
    const char* file;
    int start, end;
  } want[] = {{"Walk", "walk.anm", 3, 8},  {"Run", "run.anm", 5, -1},    {"Idle", "idle.anm", -1, -1},
              {"Throw", "throw.anm", 0, -1}, {"Spin", "spin.anm", 12, 14}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(list.entries[i].name, want[i].name);
    EXPECT_STREQ(list.entries[i].fileName, want[i].file);
    EXPECT_EQ(list.entries[i].startKey, want[i].start);
    EXPECT_EQ(list.entries[i].endKey, want[i].end);
    EXPECT_EQ(list.entries[i].animation, nullptr);
  }
}

TEST(AnimListParse, TruncatedTextKeepsWhatIsWhole) {
  struct Case {
    const char* what;
    std::string text;
    // 0 means the whole text. The 16 in the third case covers the 13 bytes of the first line and
    // then "B b", so the cut file name "b" is still taken as an entry.
    size_t length;  // bytes handed to the parser
    int count;
    const char* lastFile;
  } cases[] = {
      {"no line end after the last line", "A a.anm 1 2\r\nB b.anm", 0, 2, "b.anm"},
      {"a lone carriage return", "A a.anm 1 2\r", 0, 1, "a.anm"},
      {"length ends inside a line", "A a.anm 1 2\r\nB bbbbbbb.anm 4 5\r\n", 16, 2, "b"},
      {"a zero byte ends the text", std::string("A a.anm\r\n\0B b.anm\r\n", 19), 0, 1, "a.anm"},
      {"empty text", "", 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimList list;
    size_t length = c.length != 0 ? c.length : c.text.size();
    ASSERT_EQ(AnimList_Parse(c.text.data(), length, &list), CAPI_RESULT_OK);
    ASSERT_EQ(list.count, c.count);
    // The empty text has no last entry, and count - 1 would index before the array.
    if (c.lastFile != nullptr) {
      EXPECT_STREQ(list.entries[c.count - 1].fileName, c.lastFile);
    }
  }
}

TEST(AnimListParse, MalformedLinesFailTheWholeList) {
  // 71 characters is the longest name or file name accepted; one more fails the line instead of
  // being cut short.
  const std::string name71(71, 'N');
  const std::string name72(72, 'N');
  struct Case {
    std::string line;
    int ok;
  } cases[] = {
      {name71 + " f.anm 1 2", 1},
      {"n " + name71, 1},
      {name72 + " f.anm 1 2", 0},
      {"n " + name72 + " 1 2", 0},
      {"NameOnly", 0},
      {"n f.anm x", 0},
      {"n f.anm 1 2x", 0},
      {"n f.anm 1 99999999999", 0},
      {"n f.anm -1 -1", 1},
      {"n f.anm +4 7", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    AnimListEntry entry;
    EXPECT_EQ(AnimList_ParseLine(c.line.c_str(), &entry), c.ok);
    // A failed line leaves the name empty even when the name itself was readable, as in "n f.anm 1
    // 2x".
    if (!c.ok) {
      EXPECT_EQ(entry.name[0], '\0');
    }

    // The good line comes first to show that a later malformed line also discards entries already
    // read: the count is 0, not 1.
    std::string text = "Good good.anm 1 2\r\n" + c.line + "\r\n";
    AnimList list;
    EXPECT_EQ(AnimList_Parse(text.data(), text.size(), &list), c.ok ? CAPI_RESULT_OK : CAPI_RESULT_GENERAL);
    EXPECT_EQ(list.count, c.ok ? 2 : 0);
  }
  AnimListEntry entry;
  EXPECT_EQ(AnimList_ParseLine(nullptr, &entry), 0);
}

TEST(AnimListParse, LineLengthLimitAndEntryLimit) {
  // 255 characters is the longest entry line; a comment may be longer.
  std::string pad(255 - std::strlen("n f.anm 1 2"), ' ');
  // 11 characters of words plus 244 blanks make 255. Trailing blanks count towards the limit, so
  // the single blank added below is enough to fail the list.
  std::string longest = "n f.anm 1 2" + pad;
  std::string comment = "#" + std::string(400, 'c');
  std::string text = comment + "\r\n" + longest + "\r\n";
  AnimList list;
  EXPECT_EQ(AnimList_Parse(text.data(), text.size(), &list), CAPI_RESULT_OK);
  EXPECT_EQ(list.count, 1);
  text = longest + " \r\n";
  EXPECT_EQ(AnimList_Parse(text.data(), text.size(), &list), CAPI_RESULT_GENERAL);
  EXPECT_EQ(list.count, 0);

  text.clear();
  // Entries beyond the 256th are dropped without an error, so the last one kept is A255.
  for (int i = 0; i < 300; ++i) text += "A" + std::to_string(i) + " f.anm 1 2\r\n";
  text += "this line would be malformed\r\n";  // past the limit: never read
  ASSERT_EQ(AnimList_Parse(text.data(), text.size(), &list), CAPI_RESULT_OK);
  EXPECT_EQ(list.count, 256);
  EXPECT_STREQ(list.entries[255].name, "A255");
}

// The prefix must stand at the very start, in full and in the same case. -1 means the name asks
// for no normalising.
TEST(AnimDBNames, NormaliseModeByPrefix) {
  struct Case {
    const char* name;
    int mode;
  } cases[] = {{"PBTMNDswing", 0}, {"PDSGST", 0}, {"BSTPUPleft", 1}, {"pbtmndswing", -1},
               {"PBTMN", -1},      {"XPBTMND", -1}, {"", -1},       {nullptr, -1}};
  for (const Case& c : cases) EXPECT_EQ(AnimDB_NormaliseModeForName(c.name), c.mode) << (c.name ? c.name : "null");
}

// ---- Loading the database ----

// Key k of every file has root (10 k + 1, 20 k + 2, 3) and one part.
std::string Keyframes(int keys) {
  // An 8-byte header, then 36 bytes a key: 8 skipped, 12 for the root and 16 for the one rotation.
  // Four keys take 152 bytes.
  std::vector<uint8_t> bytes(8 + static_cast<size_t>(keys) * 36);
  ByteWriter w;
  Bytes_InitWriter(&w, bytes.data(), bytes.size());
  Bytes_WriteZeros(&w, 2);
  // The key count is a single byte, so keys must not exceed 255.
  Bytes_WriteU8(&w, static_cast<uint8_t>(keys));
  Bytes_WriteU8(&w, 1);
  Bytes_WriteZeros(&w, 4);
  for (int k = 0; k < keys; ++k) {
    Bytes_WriteZeros(&w, 8);
    Bytes_WriteF32(&w, 10.0f * k + 1);
    Bytes_WriteF32(&w, 20.0f * k + 2);
    Bytes_WriteF32(&w, 3.0f);
    for (float v : {0.0f, 0.0f, 0.0f, 1.0f}) Bytes_WriteF32(&w, v);
  }
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class AnimDBLoad : public ::testing::Test {
 protected:
  // With the search directories cleared, files can't be found through a directory left over from
  // elsewhere.
  void SetUp() override {
    savedDirs_ = g_SearchDirs;
    FILE_ClearSearchDirs();
    dir_.MakeDir("Art/Animations");
    dir_.WriteFile("Art/Animations/four.anm", Keyframes(4));
    dir_.WriteFile("Art/Animations/six.anm", Keyframes(6));
    folder_ = dir_ / "Art/Animations";
  }
  void TearDown() override {
    AnimDB_Free();
    g_SearchDirs = savedDirs_;
  }
  void WriteList(const std::string& text) { dir_.WriteFile("Art/Animations/RawAnimDB.vr", text); }

  TempDir dir_;
  std::string folder_;
  SearchDirList savedDirs_;
};

TEST_F(AnimDBLoad, CreatesEveryAnimationAndNormalisesByName) {
  WriteList(
      "# test list\r\n"
      "Plain four.anm\r\n"
      "PBTMNDrun four.anm\r\n"
      "BSTPUPstep six.anm 2 6\r\n"
      "PDSGSTslide six.anm 0 3\r\n"
      "*\r\n");
  ASSERT_EQ(AnimDB_Load(folder_.c_str()), CAPI_RESULT_OK);
  ASSERT_EQ(g_AnimDB.count, 4);
  ASSERT_EQ(g_AnimList.count, 4);
  const char* names[] = {"Plain", "PBTMNDrun", "BSTPUPstep", "PDSGSTslide"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(g_AnimDB.entries[i].name, names[i]);
    // Both globals keep the list's order, so index i names the same animation in each.
    EXPECT_EQ(ANIM_FromHandle(g_AnimDB.entries[i].handle), g_AnimList.entries[i].animation);
    EXPECT_EQ(AnimDB_Find(names[i]), i);
  }
  EXPECT_EQ(AnimDB_Find("plain"), -1);
  EXPECT_EQ(AnimDB_Find(nullptr), -1);

  const Animation* plain = g_AnimList.entries[0].animation;
  EXPECT_EQ(plain->keyCount, 4);
  EXPECT_EQ(plain->keys[3].x, 31.0f);  // untouched
  // Mode 0 subtracts the last key's x and y from every key. The last root is (31, 62), so key 0
  // goes from (1, 2) to (-30, -60).
  const Animation* run = g_AnimList.entries[1].animation;
  EXPECT_EQ(run->keys[3].x, 0.0f);
  EXPECT_EQ(run->keys[3].y, 0.0f);
  EXPECT_EQ(run->keys[0].x, -30.0f);
  EXPECT_EQ(run->keys[0].y, -60.0f);
  // Start 2 skips one key: the file's keys 1 to 4, x only moved.
  const Animation* step = g_AnimList.entries[2].animation;
  EXPECT_EQ(step->keyCount, 4);
  // Mode 1 subtracts the x of the last key kept, file key 4 with 41, not that of the file's last
  // key. Its y stays 20 * 4 + 2 = 82.
  EXPECT_EQ(step->keys[0].x, 11.0f - 41.0f);
  EXPECT_EQ(step->keys[3].x, 0.0f);
  EXPECT_EQ(step->keys[3].y, 82.0f);
  // The end key is exclusive: 0 to 3 keeps file keys 0, 1 and 2.
  EXPECT_EQ(g_AnimList.entries[3].animation->keyCount, 3);
}

TEST_F(AnimDBLoad, FailuresLeaveNothingLoaded) {
  WriteList("Plain four.anm\r\n");
  ASSERT_EQ(AnimDB_Load(folder_.c_str()), CAPI_RESULT_OK);
  // Copied now, because the failing loads below empty the entries.
  uint32_t earlier = g_AnimDB.entries[0].handle;

  struct Case {
    const char* what;
    const char* list;
  } cases[] = {
      {"a missing keyframe file", "Plain four.anm\r\nGone nothere.anm\r\n"},
      {"a broken keyframe range", "Plain four.anm\r\nEmpty six.anm 3 3\r\n"},
      {"a malformed line", "Plain four.anm\r\nNoFile\r\n"},
  };
  // Each list starts with a good entry, so a failure has to undo work already done. The range 3 to
  // 3 holds 3 - 3 = 0 keys, which counts as broken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteList(c.list);
    EXPECT_EQ(AnimDB_Load(folder_.c_str()), CAPI_RESULT_GENERAL);
    EXPECT_EQ(g_AnimDB.count, 0);
    EXPECT_EQ(g_AnimList.count, 0);
    EXPECT_EQ(AnimDB_Find("Plain"), -1);
  }
  EXPECT_EQ(ANIM_FromHandle(earlier), nullptr);  // the earlier database went too

  std::remove((folder_ + "/RawAnimDB.vr").c_str());
  EXPECT_EQ(AnimDB_Load(folder_.c_str()), CAPI_RESULT_GENERAL);
}

TEST_F(AnimDBLoad, SearchDirectoriesFindTheBareNames) {
  WriteList("Plain four.anm\r\n");
  ASSERT_EQ(FILE_AddSearchDir(folder_.c_str()), CAPI_RESULT_OK);
  // Without a folder, both the list and four.anm must come from the search directory.
  ASSERT_EQ(AnimDB_Load(nullptr), CAPI_RESULT_OK);
  EXPECT_EQ(g_AnimDB.count, 1);
  // TearDown frees again, so AnimDB_Free must accept an already empty database.
  AnimDB_Free();
  EXPECT_EQ(g_AnimDB.count, 0);
}

TEST_F(AnimDBLoad, AListFileNamedDirectlyFindsItsNeighbours) {
  WriteList("Plain four.anm\r\n");
  std::string list = folder_ + "/RawAnimDB.vr";
  // No search directory is set here, so four.anm can only be found through the folder part of the
  // list's own path.
  ASSERT_EQ(AnimDB_Load(list.c_str()), CAPI_RESULT_OK);
  ASSERT_EQ(g_AnimDB.count, 1);
  EXPECT_EQ(ANIM_FromHandle(g_AnimDB.entries[0].handle)->keyCount, 4);
}

}  // namespace
