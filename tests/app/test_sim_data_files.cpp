// vrnl-sim run as the built tool on a data folder the data kit wrote, with
// one of its files spoiled: the run says which file and what is wrong, and
// exits non-zero.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/path.h"
#include "tests/support/season_ptr.h"
#include "tests/support/tempdir.h"

namespace {

struct SimRun {
  int exitCode;
  std::string err;
};

std::string Tool(const char* name) { return std::string(VRNL_TEST_TOOLS_DIR) + "/" + name; }

SimRun RunSim(const std::string& folder, const std::string& args) {
  std::string err = folder + "/../sim_err.txt";
  std::string cmd = "cd '" + folder + "' && '" + Tool("vrnl-sim") + "' " + args + " >/dev/null 2>'" + err + "'";
  int status = std::system(cmd.c_str());
  return SimRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempDir::ReadFile(err)};
}

class SimDataFiles : public testing::Test {
 protected:
  // A fresh copy for one run of what the data kit wrote into the build's run
  // folder and vrnl-sim reads: the art (less the contact sheet drawn from
  // it), the statistics (less the saves that games left there) and the
  // tuning.
  std::string CopyOfRun() {
    namespace fs = std::filesystem;
    const fs::path from = VRNL_TEST_RUN_DIR;
    const fs::path to = dir_ / "run";
    fs::create_directory(to);
    fs::copy_file(from / "tune.txt", to / "tune.txt");
    for (const char* tree : {"Art", "Stats"}) {
      fs::create_directory(to / tree);
      for (auto it = fs::recursive_directory_iterator(from / tree); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path part = fs::relative(it->path(), from);
        if (part == "Art/contact_sheet.bmp" || part == "Stats/Saves") {
          it.disable_recursion_pending();
          continue;
        }
        if (it->is_directory())
          fs::create_directory(to / part);
        else
          fs::copy_file(it->path(), to / part);
      }
    }
    return to.string();
  }
  TempDir dir_;
};

TEST_F(SimDataFiles, AnOutputThatCannotBeWrittenFailsTheRun) {
  // The tests run as root, who may write anywhere: a folder in the
  // output's place stands for a read-only data folder.
  for (const char* output : {"BoxScore.txt", "GameSummary.txt", "EventLog"}) {
    SCOPED_TRACE(output);
    std::string run = CopyOfRun();
    std::filesystem::create_directory(run + "/" + output);
    SimRun r = RunSim(run, "--games 1 --seed 3");
    EXPECT_EQ(1, r.exitCode);
    EXPECT_NE(std::string::npos, r.err.find(std::string("vrnl-sim: ") + output +
                                            ": the output could not be written in the data folder"))
        << r.err;
    std::filesystem::remove_all(run);
  }
}

// The roster set "Stats/Rom/Short": the Demo clubs on the first two days of
// the 16-game schedule, nothing played yet, so that a whole season with its
// playoffs is over in seconds.
void WriteShortSeason(const std::string& run) {
  char saved[4096];
  ASSERT_NE(nullptr, getcwd(saved, sizeof saved));
  ASSERT_TRUE(Path_SetCurrentDir(run.c_str()));
  SeasonPtr season = NewSeason();
  ASSERT_EQ(1, Season_LoadSlot(season.get(), "Stats//Rom//Demo"));
  std::string sched = TempDir::ReadFile("Stats/Rom/Sched16.vr");
  ASSERT_EQ(sched.size(), static_cast<size_t>(SEASON_SCHEDULE_BYTES));
  auto word = [&sched](size_t at) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(sched.data()) + at;
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
  };
  for (int d = 0; d < SEASON_DAYS; d++)
    for (int g = 0; g < SEASON_GAMES_PER_DAY; g++) {
      size_t at = static_cast<size_t>(d * SEASON_GAMES_PER_DAY + g) * 16;
      season->schedule[d][g] = d < 2 ? ScheduleGame{word(at), word(at + 4), -1, -1} : ScheduleGame{-1, -1, -1, -1};
    }
  for (int c = 0; c < season->numTeams; c++) season->teams[c].wins = season->teams[c].losses = 0;
  season->curDay = 0;
  season->curGame = 0;
  std::snprintf(season->scheduleFile, sizeof season->scheduleFile, "Stats//Rom//SchedShort.vr");
  EXPECT_EQ(1, Season_WriteSchedule(season.get(), "Stats//Rom//SchedShort.vr"));
  EXPECT_EQ(1, Season_WriteSlot(season.get(), "Stats//Rom//Short"));
  season.reset();
  StatsDB_FreeAll();
  ASSERT_TRUE(Path_SetCurrentDir(saved));
}

// The rookies' files are read at the season's end, but checked before its
// first game: a run that cannot finish is not started.
TEST_F(SimDataFiles, ASeasonWithoutARookieFileIsRefusedBeforeItsFirstGame) {
  struct Case {
    const char* removed;
    const char* said;
  } cases[] = {
      {"Stats/Batter Max Ability.csv", "Batter Max Ability.csv: the rookie model file is missing"},
      {"Stats/Names.txt", "Names.txt: the rookie name file is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    std::string run = CopyOfRun();
    WriteShortSeason(run);
    ASSERT_TRUE(std::filesystem::remove(run + "/" + c.removed));
    SimRun r = RunSim(run, "--season --roster Stats/Rom/Short --seed 5 --quiet");
    EXPECT_EQ(1, r.exitCode);
    EXPECT_NE(std::string::npos, r.err.find(c.said)) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("; no game is played\n")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;  // one line
    std::filesystem::remove_all(run);
  }
}

// A damaged input is one line on standard error, naming the file that
// failed with single separators, its excerpts escaped, and saying what the
// run does.
TEST_F(SimDataFiles, EachDamagedInputIsOneLineNamingItsFile) {
  struct Case {
    const char* file;
    std::string (*spoil)(const std::string& good);
    const char* said;
  } cases[] = {
      {"Stats/Rom/Demo/SeasonFile.vr", [](const std::string& g) { return std::string(g.size(), '\0'); },
       "cannot load the roster set Stats/Rom/Demo: Stats/Rom/Demo/SeasonFile.vr: the version is not"},
      {"Art/Animations/Batting4.anm", [](const std::string& g) { return std::string(g.size(), '\0'); },
       "Art/Animations/Batting4.anm: the keyframe file of animation"},
      {"Art/Animations/RawAnimDB.vr",
       [](const std::string& g) { return std::string("\x1b[2JName\x07 \xff.anm\r\n") + g; },
       "Art/Animations/\\xFF.anm: the keyframe file of animation \\x1B[2JName\\x07 is missing"},
      {"Stats/Rom/Sched162.vr", [](const std::string& g) { return std::string(g.size(), '\0'); },
       ": Stats/Rom/Sched162.vr: day 1 has a club playing itself"},
      {"tune.txt", [](const std::string& g) { return g + "catch radius: 6abc\n"; },
       "tune.txt: \"catch radius\" has no number (\"6abc\"); no game is played"},
      {"tune.txt", [](const std::string& g) { return g + "human min throw velocity: 100\n"; },
       "tune.txt: human min throw velocity 100 is above human max throw velocity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::string run = CopyOfRun();
    const std::string path = run + "/" + c.file;
    const std::string good = TempDir::ReadFile(path);
    ASSERT_FALSE(good.empty());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string bad = c.spoil(good);
    std::fwrite(bad.data(), 1, bad.size(), f);
    std::fclose(f);
    SimRun r = RunSim(run, "--games 1 --seed 3");
    EXPECT_EQ(1, r.exitCode);
    EXPECT_NE(std::string::npos, r.err.find(c.said)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("vrnl-sim: ", 0), 0u) << r.err;
    std::filesystem::remove_all(run);
  }
}

}  // namespace
