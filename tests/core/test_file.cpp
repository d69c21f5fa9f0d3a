/*
 * Checks the result-code texts, the failure rules of the allocator, and the FILE_ calls against
 * real files in a temporary directory. The fixture builds a small tree with the same file names in
 * several places and enters it, so the contents read back tell which copy was opened. The search
 * list and the current directory are shared by the whole process, which is why the list is cleared
 * before and after each test. The tests mostly open, position, read and close, checking the status
 * of each step.
 */
#include "core/file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/tempdir.h"

TEST(CapiResult, TextsOfTheCodes) {
  EXPECT_STREQ(CAPI_ResultText(CAPI_RESULT_OK), "No error");
  EXPECT_STREQ(CAPI_ResultText(CAPI_RESULT_TIMER_TWICE), "Timer Module, Already handled (tried to create twice)");
  EXPECT_STREQ(CAPI_ResultText(CAPI_RESULT_GENERAL), "General error: no additional information available");
  // The player tree's codes have no texts of their own.
  EXPECT_STREQ(CAPI_ResultText(CAPI_RESULT_NOT_FOUND), "CAPI_RESULT_NULL");
  EXPECT_STREQ(CAPI_ResultText(1234), "CAPI_RESULT_NULL");
}

TEST(Mem, FailedAllocationLeavesTheOutPointerAlone) {
  // The variable's own address is a value no live allocation can return, so a failed call that
  // wrote anything, even null, would show.
  void* block = &block;
  EXPECT_EQ(Mem_Alloc(SIZE_MAX / 2, &block), CAPI_RESULT_GENERAL);
  EXPECT_EQ(block, &block);
  // One failure is ordered, and the call after it uses it up: the next request for 16 bytes
  // succeeds.
  Mem_FailNextAllocs(1);
  EXPECT_EQ(Mem_Alloc(16, &block), CAPI_RESULT_GENERAL);
  EXPECT_EQ(block, &block);
  ASSERT_EQ(Mem_Alloc(16, &block), CAPI_RESULT_OK);
  EXPECT_NE(block, &block);
  EXPECT_EQ(Mem_Free(block), CAPI_RESULT_OK);
}

class FileTest : public testing::Test {
 protected:
  void SetUp() override {
    FILE_ClearSearchDirs();
    dir.MakeDir("Art/Misc");
    dir.MakeDir("Stats");
    dir.WriteFile("tune.txt", "here");
    dir.WriteFile("Art/Misc/tune.txt", "art");
    dir.WriteFile("Art/Misc/logo.bmp", "0123456789ABCDEF");
    dir.WriteFile("Stats/logo.bmp", "stats");
    dir.Enter();
  }
  void TearDown() override { FILE_ClearSearchDirs(); }
  // Reads from the current position, 64 bytes at most. It uses the counting read because a file
  // shorter than the buffer is normal here.
  static std::string Contents(FILE* f) {
    char buffer[64];
    size_t n = FILE_ReadCount(f, buffer, sizeof buffer);
    return std::string(buffer, n);
  }
  TempDir dir;
};

TEST_F(FileTest, NameInTheCurrentDirectoryWinsOverTheSearchList) {
  ASSERT_EQ(FILE_AddSearchDir("Art\\Misc"), CAPI_RESULT_OK);
  FILE* f = nullptr;
  ASSERT_EQ(FILE_Open("tune.txt", &f), CAPI_RESULT_OK);
  EXPECT_EQ(Contents(f), "here");
  EXPECT_EQ(FILE_Close(f), CAPI_RESULT_OK);
}

TEST_F(FileTest, SearchDirectoriesAreTriedInOrderWithAnySpelling) {
  ASSERT_EQ(FILE_AddSearchDir("STATS"), CAPI_RESULT_OK);
  ASSERT_EQ(FILE_AddSearchDir("art/misc/"), CAPI_RESULT_OK);
  FILE* f = nullptr;
  ASSERT_EQ(FILE_Open("LOGO.BMP", &f), CAPI_RESULT_OK);
  // Both directories hold a logo.bmp. STATS was added first, so its copy is opened and the 16-byte
  // one is not.
  EXPECT_EQ(Contents(f), "stats");
  FILE_Close(f);
}

TEST_F(FileTest, MissingFileLeavesTheCallersVariable) {
  FILE* f = reinterpret_cast<FILE*>(&f);
  EXPECT_EQ(FILE_Open("nothing.here", &f), CAPI_RESULT_GENERAL);
  EXPECT_EQ(f, reinterpret_cast<FILE*>(&f));
  // The second round has a directory to try, so the variable must also survive a search that runs
  // through the list and finds nothing.
  ASSERT_EQ(FILE_AddSearchDir("Art/Misc"), CAPI_RESULT_OK);
  EXPECT_EQ(FILE_Open("nothing.here", &f), CAPI_RESULT_GENERAL);
  EXPECT_EQ(f, reinterpret_cast<FILE*>(&f));
}

TEST_F(FileTest, JoinedPathOverTheLimitFails) {
  // 255 characters is accepted and 256 is refused in the limits test below. The directory does not
  // exist, so adding one does not check for it.
  std::string longDir(255, 'd');
  ASSERT_EQ(FILE_AddSearchDir(longDir.c_str()), CAPI_RESULT_OK);
  std::string name(300, 'n');
  FILE* f = nullptr;
  EXPECT_EQ(FILE_Open(name.c_str(), &f), CAPI_RESULT_GENERAL);
  EXPECT_EQ(f, nullptr);
}

TEST_F(FileTest, SearchListKeepsItsLimits) {
  // A repeated name takes a new slot each time; duplicates are not merged.
  for (int i = 0; i < FILE_MAX_SEARCH_DIRS; i++) EXPECT_EQ(FILE_AddSearchDir("Stats"), CAPI_RESULT_OK);
  EXPECT_EQ(FILE_AddSearchDir("Stats"), CAPI_RESULT_GENERAL);
  FILE_ClearSearchDirs();
  EXPECT_EQ(g_SearchDirs.count, 0);
  EXPECT_EQ(g_SearchDirs.entries[0][0], '\0');
  // The list was just emptied, so this refusal comes from the length and not from a full list.
  EXPECT_EQ(FILE_AddSearchDir(std::string(256, 'x').c_str()), CAPI_RESULT_GENERAL);
  EXPECT_EQ(FILE_AddSearchDir(""), CAPI_RESULT_GENERAL);
}

TEST_F(FileTest, ReadAllOrFailAgainstReadCount) {
  FILE* f = nullptr;
  ASSERT_EQ(FILE_Open("Art/Misc/logo.bmp", &f), CAPI_RESULT_OK);
  long length = 0;
  ASSERT_EQ(FILE_Length(f, &length), CAPI_RESULT_OK);
  EXPECT_EQ(length, 16);

  char buffer[10] = {};
  // Origin 2 counts from the end: 16 - 4 = 12, which leaves four bytes for a request of ten.
  // FILE_Read fails but has already stored those four.
  ASSERT_EQ(FILE_Seek(f, 2, -4), CAPI_RESULT_OK);
  EXPECT_EQ(FILE_Read(f, 10, buffer), CAPI_RESULT_GENERAL);
  EXPECT_EQ(std::string(buffer, 4), "CDEF");

  ASSERT_EQ(FILE_Seek(f, 0, 12), CAPI_RESULT_OK);
  EXPECT_EQ(FILE_ReadCount(f, buffer, 10), 4u);
  ASSERT_EQ(FILE_Seek(f, 0, 0), CAPI_RESULT_OK);
  EXPECT_EQ(FILE_Read(f, 10, buffer), CAPI_RESULT_OK);
  EXPECT_EQ(std::string(buffer, 10), "0123456789");
  FILE_Close(f);
}

TEST_F(FileTest, LengthKeepsThePosition) {
  FILE* f = nullptr;
  ASSERT_EQ(FILE_Open("Art/Misc/logo.bmp", &f), CAPI_RESULT_OK);
  ASSERT_EQ(FILE_Seek(f, 0, 5), CAPI_RESULT_OK);
  // Origin 1 is relative to the current position: 5 + 2 = 7, which FILE_Length must restore after
  // finding the 16.
  ASSERT_EQ(FILE_Seek(f, 1, 2), CAPI_RESULT_OK);
  long length = 0, position = 0;
  ASSERT_EQ(FILE_Length(f, &length), CAPI_RESULT_OK);
  ASSERT_EQ(FILE_Tell(f, &position), CAPI_RESULT_OK);
  EXPECT_EQ(length, 16);
  EXPECT_EQ(position, 7);
  FILE_Close(f);
}

TEST_F(FileTest, WriteThenReadBack) {
  FILE* f = nullptr;
  ASSERT_EQ(FILE_OpenWrite("STATS\\BoxScore.txt", &f), CAPI_RESULT_OK);
  EXPECT_EQ(FILE_Write(f, 5, "R H E"), CAPI_RESULT_OK);
  // Closing first gets the buffered text into the file before it is opened again.
  ASSERT_EQ(FILE_Close(f), CAPI_RESULT_OK);
  ASSERT_EQ(FILE_Open("Stats/BoxScore.txt", &f), CAPI_RESULT_OK);
  EXPECT_EQ(Contents(f), "R H E");
  EXPECT_EQ(FILE_Write(f, 1, "x"), CAPI_RESULT_GENERAL);  // opened for reading
  FILE_Close(f);
}

TEST_F(FileTest, CurrentDirectoryRoundTrip) {
  char saved[FILE_SEARCH_DIR_CHARS];
  ASSERT_GT(FILE_GetCurrentDir(saved), 0);
  EXPECT_NE(FILE_SetCurrentDir("art\\misc"), 0);
  FILE* f = nullptr;
  ASSERT_EQ(FILE_Open("logo.bmp", &f), CAPI_RESULT_OK);
  FILE_Close(f);
  // The status form answers OK even for a directory that was not made here, so its result does not
  // tell whether the change happened.
  EXPECT_EQ(FILE_SetCurrentDirStatus("no/such/place"), CAPI_RESULT_OK);
  EXPECT_EQ(FILE_SetCurrentDir(saved) != 0, true);
  char now[FILE_SEARCH_DIR_CHARS];
  EXPECT_EQ(FILE_GetCurrentDirStatus(now), CAPI_RESULT_OK);
  EXPECT_STREQ(now, saved);
}
