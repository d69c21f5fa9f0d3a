#include "datakit/tune_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/file.h"
#include "core/tuning.h"
#include "platform/debug.h"
#include "tests/support/tempdir.h"

namespace {

void CaptureTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

std::string ReadText(const std::string& path) { return TempDir::ReadFile(path); }

void WriteText(const std::string& path, const std::string& text) {
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fwrite(text.data(), 1, text.size(), file);
  fclose(file);
}

// A scratch folder holding the kit's output, made current so that the
// reader finds "tune.txt" in it and nowhere else.
class TuneWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirs_ = g_SearchDirs;
    FILE_ClearSearchDirs();
    scratch_.Enter();
    dir_ = scratch_.path();
    Debug_SetSink(CaptureTrace, &trace_);
  }

  void TearDown() override {
    Debug_SetSink(nullptr, nullptr);
    g_SearchDirs = savedDirs_;
  }

  TuningRecord Read(int difficulty) {
    TuningRecord record;
    memset(&record, 0xAB, sizeof record);
    Tuning_ReadFile(&record, difficulty);
    return record;
  }

  std::string dir_;
  std::string trace_;

 private:
  TempDir scratch_;
  SearchDirList savedDirs_;
};

TuningRecord Defaults(int difficulty) {
  TuningRecord record;
  Tuning_SetDefaults(&record, difficulty);
  return record;
}

}  // namespace

TEST_F(TuneWriter, ReadsBackAsTheDefaultsOfEachLevel) {
  ASSERT_EQ(Datakit_WriteTuning(dir_.c_str()), 1);
  for (int d = TUNING_ROOKIE; d <= TUNING_MVP; ++d) {
    SCOPED_TRACE(d);
    TuningRecord read = Read(d);
    TuningRecord expected = Defaults(d);
    EXPECT_EQ(memcmp(&read, &expected, sizeof read), 0);
  }
  // Every line was understood: no unknown keyword, no value error.
  EXPECT_EQ(trace_, "");
  struct stat info;
  EXPECT_NE(stat((dir_ + "/tune.txt.tmp").c_str(), &info), 0);
}

TEST_F(TuneWriter, EverySectionCarriesEveryKeyword) {
  // The file itself sets the values: with the rookie and mvp headers swapped,
  // the mvp level reads the rookie defaults and the other way round.
  ASSERT_EQ(Datakit_WriteTuning(dir_.c_str()), 1);
  std::string text = ReadText(dir_ + "/tune.txt");
  ASSERT_EQ(text.compare(0, 7, "rookie\n"), 0);
  size_t mvp = text.find("\nmvp\n");
  ASSERT_NE(mvp, std::string::npos);
  std::string swapped = "mvp\n" + text.substr(7, mvp + 1 - 7) + "rookie\n" + text.substr(mvp + 5);
  WriteText(dir_ + "/tune.txt", swapped);

  TuningRecord read = Read(TUNING_MVP);
  TuningRecord expected = Defaults(TUNING_ROOKIE);
  EXPECT_EQ(memcmp(&read, &expected, sizeof read), 0);
  read = Read(TUNING_ROOKIE);
  expected = Defaults(TUNING_MVP);
  EXPECT_EQ(memcmp(&read, &expected, sizeof read), 0);

  // Four headers and one line per keyword in each section, nothing else.
  int lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 4 * (1 + Tuning_KeywordCount()));
  EXPECT_NE(text.find("\ncatch radius: 6\n"), std::string::npos);
  EXPECT_NE(text.find("\nautosub: 0\n"), std::string::npos);
}

TEST_F(TuneWriter, ReplacesAnOldFileAndFailsCleanly) {
  WriteText(dir_ + "/tune.txt", "catch radius: 99\n");
  ASSERT_EQ(Datakit_WriteTuning(dir_.c_str()), 1);
  EXPECT_EQ(Read(TUNING_PRO).catchRadius, 5.0f);

  EXPECT_EQ(Datakit_WriteTuning((dir_ + "/missing/folder").c_str()), 0);
  EXPECT_EQ(Datakit_WriteTuning(""), 0);
  EXPECT_EQ(Datakit_WriteTuning(nullptr), 0);
  EXPECT_EQ(Datakit_WriteTuning(std::string(5000, 'a').c_str()), 0);
}

TEST_F(TuneWriter, ToolMakesTheFolderAndWritesTheFile) {
  std::string tool = std::string(VRNL_TEST_TOOLS_DIR) + "/vrnl-datakit";
  std::string out = dir_ + "/run/data";
  // The spoken samples come from a copy of the build's speech cache: the
  // kit speaks nothing anew (half a minute of speech), and what it prunes
  // from the cache is the copy's.
  const std::string speech = dir_ + "/speech";
  std::error_code copied;
  std::filesystem::copy(VRNL_TEST_SOUND_CACHE, speech, std::filesystem::copy_options::recursive, copied);
  std::string command = "'" + tool + "' '" + out + "' '" + speech + "' > /dev/null";
  ASSERT_EQ(system(command.c_str()), 0);
  ASSERT_EQ(Datakit_WriteTuning(dir_.c_str()), 1);
  EXPECT_EQ(ReadText(out + "/tune.txt"), ReadText(dir_ + "/tune.txt"));

  command = "'" + tool + "' 2> '" + dir_ + "/err.txt'";
  int status = system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadText(dir_ + "/err.txt"), "usage: vrnl-datakit OUTDIR [SOUNDCACHE]\n");
}
