// The data kit's own animation, task and tuning files, one damaged at a
// time: the reader refuses it with a load error that names the file and
// what is wrong, and nothing of it is taken.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "core/actor.h"
#include "core/actor_task_file.h"
#include "core/anim_db.h"
#include "core/file.h"
#include "core/load_error.h"
#include "core/tuning.h"
#include "tests/support/game_kit.h"

namespace {

const char kKeyframeFile[] = "Art/Animations/BatIdles1.anm";

// One damage to one of the kit's files.
struct Damage {
  const char* file;
  const char* how;     // "append", "folder", "cut", "cut before", "float"
  long at;             // "cut": bytes kept; "float": the offset written
  const char* bytes;   // "append": what is appended; "cut before": the text cut at
  float value;         // "float": the value written
  const char* reason;  // in the load error, after "file: "
};

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::remove_all(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The file at path damaged as d says, from its good bytes.
void Spoil(const std::string& path, const std::string& good, const Damage& d) {
  std::string how = d.how;
  if (how == "folder") {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
  } else if (how == "append") {
    WriteBytes(path, good + std::string(d.bytes, std::strlen(d.bytes) + 1));  // its zero byte too
  } else if (how == "cut") {
    ASSERT_LT(static_cast<size_t>(d.at), good.size());
    WriteBytes(path, good.substr(0, static_cast<size_t>(d.at)));
  } else if (how == "cut before") {
    size_t at = good.find(d.bytes);
    ASSERT_NE(at, std::string::npos);
    WriteBytes(path, good.substr(0, at));
  } else {
    std::string bad = good;
    ASSERT_LE(static_cast<size_t>(d.at) + 4, bad.size());
    std::memcpy(&bad[static_cast<size_t>(d.at)], &d.value, 4);
    WriteBytes(path, bad);
  }
}

class KitDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GameKit_Enter(&kit_), 1);
    savedDirs_ = g_SearchDirs;
    FILE_ClearSearchDirs();
    AnimDB_Free();
    ActorTask_ResetTable();
  }
  void TearDown() override {
    AnimDB_Free();
    ActorTask_ResetTable();
    g_SearchDirs = savedDirs_;
    GameKit_Leave(&kit_);
  }
  GameKitFolder kit_;
  SearchDirList savedDirs_;
};

TEST_F(KitDamage, AnimationAndTaskFilesAreRefusedNamingTheFile) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A keyframe file: an 8-byte header, then keys of a 20-byte record (the
  // root position at bytes 8 to 19) and 16 bytes (x, y, z, w) per part.
  const Damage cases[] = {
      {ACTOR_TASK_FILE, "append", 0, "Stand Cycle - 1 0\r\n", 0, "line 240: text after the end of the table"},
      {ACTOR_TASK_FILE, "append", 0, "\x01garbage", 0, "line 240: text after the end of the table"},
      {ACTOR_TASK_FILE, "append", 0, "\r\n\r\n  \t\r\n#x", 0, "line 243: text after the end of the table"},
      {ACTOR_TASK_FILE, "folder", 0, "", 0, "not a file"},
      {"Art/Animations/RawAnimDB.vr", "append", 0, "\x01garbage", 0, "line 237: text after the end of the table"},
      {"Art/Animations/RawAnimDB.vr", "append", 0, "Extra BatIdles1.anm 0 2\r\n", 0,
       "line 237: text after the end of the table"},
      {kKeyframeFile, "append", 0, "junk", 0, "5 bytes after the last key"},
      {kKeyframeFile, "cut", 8 + 20, "", 0, "the file is cut short"},
      {kKeyframeFile, "float", 8 + 8, "", nan, "key 0: the root position is not a finite number"},
      {kKeyframeFile, "float", 8 + 16, "", -inf, "key 0: the root position is not a finite number"},
      {kKeyframeFile, "float", 8 + 20 + 4, "", nan, "key 0, part 0: the rotation is not a finite quaternion"},
      {kKeyframeFile, "float", 8 + 20 + 12, "", 2.5f, "key 0, part 0: the rotation is not a finite quaternion"},
  };
  ASSERT_EQ(Actor_CheckGameFiles(), 1) << LoadError_Text();
  ActorTask tasks[ACTOR_TASK_COUNT];
  std::memcpy(tasks, g_ActorTasks, sizeof tasks);
  for (const Damage& d : cases) {
    SCOPED_TRACE(std::string(d.file) + " " + d.how + " " + d.reason);
    const std::string path = kit_.kit->path() + "/" + d.file;
    const std::string good = TempDir::ReadFile(path);
    ASSERT_FALSE(good.empty());
    Spoil(path, good, d);
    AnimDB_Free();
    LoadError_Clear();
    EXPECT_EQ(Actor_CheckGameFiles(), 0);
    const std::string error = LoadError_Text();
    EXPECT_EQ(error.rfind(std::string(d.file) + ": " + d.reason, 0), 0u) << error;
    // Nothing half-loaded: a damaged list or keyframe file leaves no
    // animation, a damaged task file the table as it was.
    if (std::string(d.file) != ACTOR_TASK_FILE) {
      EXPECT_EQ(g_AnimDB.count, 0);
    }
    EXPECT_EQ(std::memcmp(tasks, g_ActorTasks, sizeof tasks), 0);
    WriteBytes(path, good);
  }
  AnimDB_Free();
  LoadError_Clear();
  EXPECT_EQ(Actor_CheckGameFiles(), 1);
  EXPECT_STREQ(LoadError_Text(), "");
}

TEST_F(KitDamage, TuningFileIsRefusedWithItsDefaults) {
  const Damage cases[] = {
      {"tune.txt", "cut", 3139, "", 0, "the last line \"h\" is cut off"},
      {"tune.txt", "cut before", 0, "59\nhuman max throw", 0, "the last line \"human min throw velocity: \" is"},
      {"tune.txt", "cut before", 0, "allstar\n", 0, "the file is cut short: it has no \"allstar\" \"mvp\" section"},
      {"tune.txt", "cut before", 0, "pro\n", 0, "the file is cut short: it has no \"pro\" \"allstar\" \"mvp\""},
      {"tune.txt", "append", 0, "\x01\x02garbage", 0, "byte 6278 is the control byte 0x01: the file is not text"},
      {"tune.txt", "append", 0, "", 0, "byte 6278 is the control byte 0x00"},
      {"tune.txt", "folder", 0, "", 0, "not a file"},
  };
  FILE_AddSearchDir(kit_.kit->path().c_str());
  const std::string path = kit_.kit->path() + "/tune.txt";
  // The kit's file gives the defaults; one value of each level is changed
  // (in place, the bytes keep their numbers) so that a refusal shows.
  std::string good = TempDir::ReadFile(path);
  ASSERT_EQ(good.size(), 6278u);  // the byte numbers above
  for (const char* from : {"bat side diff: 1\n", "bat side diff: 0.75"}) {
    size_t at = 0;
    while ((at = good.find(from, at)) != std::string::npos) good[at += 15] = '2';
  }
  WriteBytes(path, good);
  for (int difficulty : {TUNING_ROOKIE, TUNING_MVP}) {
    TuningRecord defaults;
    Tuning_SetDefaults(&defaults, difficulty);
    for (const Damage& d : cases) {
      SCOPED_TRACE(std::string(d.how) + " " + d.reason + " at level " + std::to_string(difficulty));
      Spoil(path, good, d);
      LoadError_Clear();
      TuningRecord record;
      std::memset(&record, 0x5A, sizeof record);
      Tuning_ReadFile(&record, difficulty);
      const std::string error = LoadError_Text();
      EXPECT_EQ(error.rfind(std::string("tune.txt: ") + d.reason, 0), 0u) << error;
      EXPECT_EQ(std::memcmp(&record, &defaults, sizeof record), 0);
      WriteBytes(path, good);
    }
    // The sound file itself loads, with no error.
    LoadError_Clear();
    TuningRecord record;
    Tuning_ReadFile(&record, difficulty);
    EXPECT_STREQ(LoadError_Text(), "");
    EXPECT_EQ(record.batSideDiff, difficulty == TUNING_MVP ? 2.75f : 2.0f);
  }
  // A missing file is no fault: the defaults.
  std::filesystem::remove(path);
  LoadError_Clear();
  TuningRecord record;
  Tuning_ReadFile(&record, TUNING_PRO);
  EXPECT_STREQ(LoadError_Text(), "");
}

}  // namespace
