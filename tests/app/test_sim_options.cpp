// vrnl-sim's options, run as the built tool: help on standard output, every
// error naming the option and its value with a non-zero exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>

#include "tests/support/run_data_link.h"
#include "tests/support/tempdir.h"

namespace {

// The two streams are kept apart because the tests check that help leaves err empty and that a
// refused option leaves out empty.
struct SimRun {
  int exitCode;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as empty text, the same as a file with nothing in it.
std::string ReadAll(const std::string& path) {
  std::string text;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return text;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
  std::fclose(f);
  return text;
}

// Runs vrnl-sim with args in folder.
SimRun RunSim(const std::string& folder, const std::string& args) {
  std::string tool = std::string(VRNL_TEST_TOOLS_DIR) + "/vrnl-sim";
  // Both files are written anew by each run, so a test can call RunSim many times on one folder.
  // The folder must be an absolute path: the shell opens these names after its cd.
  std::string out = folder + "/out.txt", err = folder + "/err.txt";
  // The args stay unquoted so that the shell splits them into words; that is also how a case
  // passes an empty value, written as ''.
  std::string cmd = "cd '" + folder + "' && '" + tool + "' " + args + " >'" + out + "' 2>'" + err + "'";
  int status = std::system(cmd.c_str());
  // A tool ended by a signal has no exit status and gives -1, which matches none of the codes the
  // tests expect.
  return SimRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

TEST(SimOptions, HelpListsEveryOptionOnStandardOutput) {
  // The folder is empty, so this also shows that help needs no data folder.
  TempDir dir;
  SimRun r = RunSim(dir.path(), "--help");
  EXPECT_EQ(0, r.exitCode);
  EXPECT_EQ("", r.err);
  for (const char* option : {"--data", "--roster", "--seed", "--games", "--home", "--visitors", "--season", "--jobs",
                             "--json", "--quiet", "--compare", "--shots", "--every", "--help"})
    EXPECT_NE(std::string::npos, r.out.find(option)) << option;
  EXPECT_NE(std::string::npos, r.out.find("1 to 2147483646 (default 1)"));
  EXPECT_NE(std::string::npos, r.out.find("1 to 100000 (default 1)"));
  EXPECT_NE(std::string::npos, r.out.find("1 to 64 (default: one per processor"));
  EXPECT_NE(std::string::npos, r.out.find("1 to 1000000 (default 300"));
}

TEST(SimOptions, ErrorsNameTheOptionAndTheValue) {
  TempDir dir;
  struct Case {
    const char* args;
    const char* said;
  };
  // The numeric cases sit just outside the ranges the help text gives: 100001 games against
  // 100000, 0 and 65 jobs against 1 to 64, 1000001 steps against 1000000.
  const Case cases[] = {
      {"--seed x", "--seed 'x'"},
      {"--seed 0", "--seed '0'"},
      {"--games 0", "--games '0'"},
      {"--games 100001", "--games '100001'"},
      {"--games", "--games needs a value"},
      {"--bogus", "unknown option '--bogus'"},
      {"--season --games 3", "--games is not used by --season"},
      {"--season --home 1", "--home is not used by --season"},
      {"--season --visitors 2", "--visitors is not used by --season"},
      {"--data /nonexistent/vrnl", "--data '/nonexistent/vrnl'"},
      {"--season --jobs 0", "--jobs '0'"},
      {"--season --jobs 65", "--jobs '65'"},
      {"--season --jobs", "--jobs needs a value"},
      {"--jobs 4", "--jobs sets the workers of a season"},
      // --jobs and --compare are both a season's: the run gets as far as the option it refuses.
      {"--season --jobs 4 --compare --games 2", "--games is not used by --season"},
      {"--shots /tmp --every 0", "--every '0'"},
      {"--shots /tmp --every 1000001", "--every '1000001'"},
      {"--shots /tmp --every x", "--every 'x'"},
      {"--every 5", "--every sets the steps of --shots"},
      {"--shots", "--shots needs a value"},
      {"--shots ''", "--shots '' is not a folder name"},
      {"--season --shots /tmp", "--shots is not used by --season"},
      {"--shots /proc/vrnl-shots", "--shots '/proc/vrnl-shots': cannot make that folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    SimRun r = RunSim(dir.path(), c.args);
    // The folder holds no game data, yet the code is 2 and not the 1 that a plain "--games 1" gets
    // there: the option is refused before the missing data ends the run.
    EXPECT_EQ(2, r.exitCode);
    EXPECT_EQ("", r.out);
    EXPECT_NE(std::string::npos, r.err.find(c.said)) << r.err;
  }
}

TEST(SimOptions, OutsideADataFolderItSaysWhereToRun) {
  TempDir dir;
  SimRun r = RunSim(dir.path(), "--games 1");
  EXPECT_EQ(1, r.exitCode);
  EXPECT_NE(std::string::npos, r.err.find("pass --data DIR or run from build/run/")) << r.err;
  // The same folder named through --data counts as a bad option value, so the exit code is 2
  // instead of 1.
  r = RunSim(dir.path(), "--data .");
  EXPECT_EQ(2, r.exitCode);
  EXPECT_NE(std::string::npos, r.err.find("--data . is not a data folder")) << r.err;
}

TEST(SimOptions, ShotsWriteEveryNthStepAndLeaveTheGameAsItWas) {
  TempDir dir;
  RunData_Link(VRNL_TEST_RUN_DIR, dir.path());
  const SimRun plain = RunSim(dir.path(), "--seed 7 --json");
  const SimRun shot = RunSim(dir.path(), "--seed 7 --json --shots frames --every 4000");
  ASSERT_EQ(0, plain.exitCode) << plain.err;
  ASSERT_EQ(0, shot.exitCode) << shot.err;
  // The time a run took differs between two equal games, so it is cut from both outputs before
  // they are compared.
  const std::regex wall("\"wall_seconds\": *[0-9.e+-]+");
  EXPECT_EQ(std::regex_replace(plain.out, wall, ""), std::regex_replace(shot.out, wall, ""));
  int frames = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir / "frames")) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex("g01_s[0-9]{6}\\.bmp"))) << name;
    // Characters 5 to 10 of the name are the step: "g01_s008000.bmp" gives "008000", read as
    // decimal 8000, a multiple of 4000.
    EXPECT_EQ(std::stoi(name.substr(5, 6)) % 4000, 0) << name;
    const std::string bmp = TempDir::ReadFile(e.path().string());
    // The file header and info header of a BMP take 14 + 40 = 54 bytes; a shorter file would not
    // hold the fields read below.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Width and height are little-endian 32-bit values at bytes 18 and 22: 0x0280 is 640 and
    // 0x01E0 is 480. The length 8 is passed because the literal contains zero bytes.
    EXPECT_EQ(bmp.substr(18, 8), std::string("\x80\x02\0\0\xe0\x01\0\0", 8)) << "640 x 480";
    ++frames;
  }
  EXPECT_GE(frames, 3);
  EXPECT_NE(std::string::npos, shot.err.find(std::to_string(frames) + " frames written")) << shot.err;
}

}  // namespace
