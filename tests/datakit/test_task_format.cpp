/*
 * Checks the task file's writer against the game's own reader: rows are written to a temporary
 * folder, found again through the search directories and compared field by field in the global
 * task table. The fixture swaps the global animation database and search directories for small
 * known ones, resets the task table, and puts the database and directories back afterwards. Other
 * tests pin the exact text, the buffer sizes and the rows that the writer must refuse. The last
 * one feeds hand-written damaged files to the reader and expects a named error and an unchanged
 * table.
 */
#include "datakit/task_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "core/actor_task_file.h"
#include "core/file.h"
#include "core/load_error.h"
#include "core/anim_db.h"
#include "tests/support/tempdir.h"

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Writes the rows with the kit's writer and reads them back with the game's
// reader, through the search directories, against a small database.
class TaskFormatTest : public ::testing::Test {
 protected:
  // The order of the names fixes the indices the tests expect: Stand 0, PBatSwing 1, PRun 2,
  // FCatchHigh 3. With the temporary folder as the only search directory, the reader cannot pick
  // up another task file.
  void SetUp() override {
    savedDb_ = new AnimationDatabase(g_AnimDB);
    savedDirs_ = g_SearchDirs;
    memset(&g_AnimDB, 0, sizeof(g_AnimDB));
    const char* names[] = {"Stand", "PBatSwing", "PRun", "FCatchHigh"};
    for (int i = 0; i < 4; ++i) strcpy(g_AnimDB.entries[i].name, names[i]);
    g_AnimDB.count = 4;
    dir_.MakeDir("Art/Animations");
    path_ = dir_ / ACTOR_TASK_FILE;
    FILE_ClearSearchDirs();
    FILE_AddSearchDir(dir_.path().c_str());
    ActorTask_ResetTable();
  }
  // Returns the global state by value, then resets the task table so that no test sees another's
  // tasks.
  void TearDown() override {
    g_AnimDB = *savedDb_;
    delete savedDb_;
    g_SearchDirs = savedDirs_;
    ActorTask_ResetTable();
  }

  AnimationDatabase* savedDb_ = nullptr;
  SearchDirList savedDirs_;
  TempDir dir_;
  std::string path_;
};

TEST_F(TaskFormatTest, ReaderLoadsWhatTheWriterWrote) {
  // Out of order, with gaps, every end mode, awkward rates.
  const TaskFileRow rows[] = {
      {7, "Swing", END_MODE_DEFAULT, "PBatSwing", 1.5f, 1},
      {0, "None", END_MODE_STOP, nullptr, 1.0f, 0},
      {2, "Loop", END_MODE_CYCLE, "PRun", 0.1f, 0},
      {3, "Rock", END_MODE_PINGPONG, "PRun", 1.0e-5f, 1},
      {4, "Freeze", END_MODE_HOLD, "FCatchHigh", 1000.0f, 0},
      {5, "Back", END_MODE_PREVIOUS, "Stand", -0.5f, 0},
      {6, "Missing", END_MODE_HOLD, nullptr, 0.333333343f, 1},
      {9, "ThirtyOneCharactersLongNameXYZ1", END_MODE_CYCLE, "", 2.0f, 1},
  };
  ASSERT_EQ(Datakit_WriteTaskFile(path_.c_str(), rows, 8), 1);
  // The reader returns the highest id plus one, not the number of rows: eight rows up to id 9 give
  // 10, with the gaps filled in.
  ASSERT_EQ(ActorTask_ReadFile(), 10);

  // In row order. A null or empty animation name reads back as 0, the same index as Stand.
  const int expectedAnim[] = {1, 0, 2, 2, 3, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    const ActorTask& t = g_ActorTasks[rows[i].id];
    EXPECT_STREQ(t.name, rows[i].name) << rows[i].id;
    EXPECT_EQ(t.endMode, rows[i].endMode) << rows[i].id;
    EXPECT_EQ(t.anim, expectedAnim[i]) << rows[i].id;
    // Compares the bits, so the decimal text must carry enough digits to restore exactly the same
    // float, even for 1.0e-5 or 0.333333343.
    EXPECT_EQ(memcmp(&t.rate, &rows[i].rate, sizeof(float)), 0) << rows[i].id << " " << t.rate;
    EXPECT_EQ(t.noRootMotion, rows[i].noRootMotion) << rows[i].id;
  }
  // The two ids below 9 that no row uses; the writer fills them with placeholder tasks so that
  // each id keeps its place.
  for (int gap : {1, 8}) {
    const ActorTask& t = g_ActorTasks[gap];
    EXPECT_EQ(std::string(t.name), "Unused" + std::to_string(gap));
    EXPECT_EQ(t.endMode, 0);
    EXPECT_EQ(t.anim, 0);
    EXPECT_EQ(t.rate, 1.0f);
    EXPECT_EQ(t.noRootMotion, 0);
  }
}

TEST_F(TaskFormatTest, AFullTableReadsAll236Tasks) {
  static TaskFileRow rows[ACTOR_TASK_COUNT];
  static char names[ACTOR_TASK_COUNT][16];
  for (int i = 0; i < ACTOR_TASK_COUNT; ++i) {
    snprintf(names[i], sizeof(names[i]), "Task%d", i);
    // Cycles through all six end modes. The rates 1, 1.25, 1.5 and 1.75 are exact in binary, so
    // plain equality is enough below.
    rows[i] = {i, names[i], i % 6, (i % 2) ? "PRun" : "Stand", 1.0f + 0.25f * (float)(i % 4), i % 3 == 0};
  }
  ASSERT_EQ(Datakit_WriteTaskFile(path_.c_str(), rows, ACTOR_TASK_COUNT), 1);
  ASSERT_EQ(ActorTask_ReadFile(), ACTOR_TASK_COUNT);
  for (int i = 0; i < ACTOR_TASK_COUNT; ++i) {
    EXPECT_STREQ(g_ActorTasks[i].name, names[i]);
    EXPECT_EQ(g_ActorTasks[i].endMode, i % 6);
    EXPECT_EQ(g_ActorTasks[i].anim, (i % 2) ? 2 : 0);
    EXPECT_EQ(g_ActorTasks[i].rate, 1.0f + 0.25f * (float)(i % 4));
    EXPECT_EQ(g_ActorTasks[i].noRootMotion, i % 3 == 0 ? 1 : 0);
  }
}

TEST_F(TaskFormatTest, LinesAreCrLfWithTheKeywordsTheReaderKnows) {
  const TaskFileRow rows[] = {{0, "Idle", END_MODE_CYCLE, "Stand", 1.0f, 0}, {2, "Turn", END_MODE_PREVIOUS, "", 0.5f, 1}};
  char text[512];
  size_t length = TaskFormat_FormatFile(rows, 2, text, sizeof(text));
  ASSERT_GT(length, 0u);
  EXPECT_EQ(length, strlen(text));
  // Without a buffer the function only measures. The length leaves out the terminating zero, so a
  // caller has to provide length + 1 bytes.
  EXPECT_EQ(TaskFormat_FormatFile(rows, 2, nullptr, 0), length);
  std::string s(text);
  // Id 1 is missing from the rows and appears as a filler line; a missing animation is written as
  // a dash, which keeps the number of columns constant.
  EXPECT_NE(s.find("\r\nIdle Cycle Stand 1 0\r\nUnused1 Once - 1 0\r\nTurn Previous - 0.5 1\r\n*\r\n"),
            std::string::npos)
      << s;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n') {
      EXPECT_TRUE(i > 0 && s[i - 1] == '\r') << i;
    }
  }
  for (int m = 0; m < 6; ++m) EXPECT_EQ(ActorTask_EndModeFromKeyword(TaskFormat_EndModeKeyword(m)), m);
  EXPECT_EQ(TaskFormat_EndModeKeyword(6), nullptr);
  EXPECT_EQ(TaskFormat_EndModeKeyword(-1), nullptr);

  // A buffer one byte short gives nothing, not a cut file.
  char small[512];
  // A size of length has room for the text but not for its terminating zero.
  EXPECT_EQ(TaskFormat_FormatFile(rows, 2, small, length), 0u);
  EXPECT_STREQ(small, "");
}

TEST_F(TaskFormatTest, RowsTheReaderCouldNotReadBackAreRefused) {
  // One character too many: a name of 31 characters passes in the round trip test above.
  std::string name32(32, 'n');
  std::string anim72(72, 'a');
  const TaskFileRow bad[] = {
      {-1, "A", 0, "Stand", 1.0f, 0},
      {ACTOR_TASK_COUNT, "A", 0, "Stand", 1.0f, 0},
      {1, nullptr, 0, "Stand", 1.0f, 0},
      {1, "", 0, "Stand", 1.0f, 0},
      {1, "Two words", 0, "Stand", 1.0f, 0},
      {1, "#Comment", 0, "Stand", 1.0f, 0},
      {1, "*End", 0, "Stand", 1.0f, 0},
      {1, name32.c_str(), 0, "Stand", 1.0f, 0},
      {1, "A", 6, "Stand", 1.0f, 0},
      {1, "A", -1, "Stand", 1.0f, 0},
      {1, "A", 0, "Tab\tbed", 1.0f, 0},
      {1, "A", 0, anim72.c_str(), 1.0f, 0},
      {1, "A", 0, "Stand", NAN, 0},
      {1, "A", 0, "Stand", INFINITY, 0},
      {1, "A", 0, "Stand", 1000.5f, 0},
      {1, "A", 0, "Stand", 1.0f, 2},
  };
  for (const TaskFileRow& row : bad) {
    // Each row is written alone, so one refusal cannot hide that another row was accepted.
    EXPECT_EQ(Datakit_WriteTaskFile(path_.c_str(), &row, 1), 0) << row.id << " " << (row.name ? row.name : "null");
    // The folder starts without the file, so this shows that a refused row leaves nothing behind.
    EXPECT_FALSE(Exists(path_));
  }
  // Each row is valid by itself; only the repeated id makes the pair unacceptable.
  const TaskFileRow twice[] = {{3, "A", 0, "Stand", 1.0f, 0}, {3, "B", 0, "Stand", 1.0f, 0}};
  EXPECT_EQ(Datakit_WriteTaskFile(path_.c_str(), twice, 2), 0);
  EXPECT_EQ(Datakit_WriteTaskFile(path_.c_str(), nullptr, 1), 0);
  EXPECT_EQ(Datakit_WriteTaskFile(nullptr, twice, 1), 0);
  EXPECT_FALSE(Exists(path_));
}

}  // namespace

TEST_F(TaskFormatTest, ADamagedFileIsRefusedNamingItAndKeepsTheTable) {
  const TaskFileRow good[] = {{0, "None", END_MODE_STOP, "Stand", 1.0f, 0}, {1, "Run", END_MODE_CYCLE, "PRun", 2.0f, 0}};
  ASSERT_EQ(Datakit_WriteTaskFile(path_.c_str(), good, 2), 1);
  ASSERT_EQ(ActorTask_ReadFile(), 2);
  ActorTask before[ACTOR_TASK_COUNT];
  // Copies the whole table, not just the two loaded tasks, so that a partial change anywhere is
  // noticed.
  memcpy(before, g_ActorTasks, sizeof before);
  struct Case {
    const char* text;  // null: no file at all
    const char* said;
  };
  const Case cases[] = {
      {nullptr, "missing"},
      {"", "empty"},
      {"# only a comment\r\n*\r\n", "no tasks"},
      {"None S Stand 1 0\r\nRun C PRnu 2 0\r\n", "line 2: unknown animation \"PRnu\""},
      {"None S Stand 1 0\r\nRun C PRun 1e30 0\r\n", "line 2: bad rate"},
      {"None S Stand 1 x\r\n", "line 1: bad flag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "(no file)");
    // Removes the previous case's file, without which the null case would find one.
    std::remove(path_.c_str());
    if (c.text != nullptr) {
      FILE* f = std::fopen(path_.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fputs(c.text, f);
      std::fclose(f);
    }
    // Clears the last case's message, so that the text checked below must come from this read.
    LoadError_Clear();
    EXPECT_EQ(ActorTask_ReadFile(), -1);
    std::string error = LoadError_Text();
    // rfind with position 0 can match only at the start, so the message has to begin with the
    // file's name.
    EXPECT_EQ(error.rfind(ACTOR_TASK_FILE ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_EQ(memcmp(before, g_ActorTasks, sizeof before), 0);
  }
}
