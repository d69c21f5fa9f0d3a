// A season save killed at any moment: the folder then holds the whole old
// season or the whole new one, byte for byte, once the loader has finished
// what the dead save decided.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/path.h"
#include "tests/support/season_ptr.h"
#include "tests/support/tempdir.h"

namespace {

const char* const kSeasonFiles[] = {"SeasonFile.vr", "Players.vr", "Stats.vr",     "Scores.vr",
                                    "Playoffs.vr",   "Retired.vr", "BoxScores.txt"};

using Folder = std::vector<std::string>;  // the contents of kSeasonFiles, in order

Folder ReadFolder(const std::string& folder) {
  Folder out;
  for (const char* name : kSeasonFiles) out.push_back(TempDir::ReadFile(folder + "/" + name));
  return out;
}

void WriteFolder(const std::string& folder, const Folder& files) {
  std::remove((folder + "/.placing").c_str());
  for (size_t i = 0; i < files.size(); i++) {
    std::string name = folder + "/" + kSeasonFiles[i];
    for (const char* extra : {".tmp", ".old"}) std::remove((name + extra).c_str());
    FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(nullptr, f) << name;
    std::fwrite(files[i].data(), 1, files[i].size(), f);
    std::fclose(f);
  }
}

double Micros(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// Forks a child that saves the season into folder and kills it delay
// microseconds after it began: true when the child was still saving.
bool SaveKilledAfter(const Season* season, const char* folder, double delay) {
  int ready[2];
  if (pipe(ready) != 0) return false;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    char go = 1;
    if (write(ready[1], &go, 1) != 1) _exit(2);
    int saved = Season_WriteSlot(season, folder);
    _exit(saved == 1 ? 0 : 1);
  }
  close(ready[1]);
  char go = 0;
  EXPECT_EQ(1, read(ready[0], &go, 1));
  close(ready[0]);
  auto start = std::chrono::steady_clock::now();
  while (Micros(std::chrono::steady_clock::now() - start) < delay) {
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the save itself failed";
  return WIFSIGNALED(status);
}

TEST(SeasonKillTest, AKilledSaveLeavesTheWholeOldOrTheWholeNewSeason) {
  TempDir dir;
  dir.Enter();
  ASSERT_EQ(1, Datakit_WriteSchedules(dir.path().c_str()));
  ASSERT_EQ(1, Datakit_WriteRosterSets(dir.path().c_str()));
  SeasonPtr season = NewSeason();
  ASSERT_EQ(1, Season_LoadSlot(season.get(), "Stats/Rom/Demo"));

  // The old season in the slot, the new one (another day, other results,
  // a renamed player) beside it as the reference.
  ASSERT_EQ(1, Season_WriteSlot(season.get(), "Slot"));
  const Folder oldFiles = ReadFolder("Slot");
  season->curDay += 3;
  season->iYear += 1;
  season->schedule[0][0].homeRuns = 7;
  season->schedule[0][0].visitorRuns = 2;
  PlayerRecord* renamed = season->teams[0].slots[0];
  ASSERT_NE(nullptr, renamed);
  std::snprintf(renamed->lastName, sizeof renamed->lastName, "Renamed");
  ASSERT_EQ(1, Season_WriteSlot(season.get(), "NewReference"));
  const Folder newFiles = ReadFolder("NewReference");
  for (size_t i = 0; i < oldFiles.size(); i++) ASSERT_FALSE(oldFiles[i].empty() && i < 5) << kSeasonFiles[i];
  ASSERT_NE(oldFiles, newFiles);

  // How long a save over the old season takes (the median of five).
  std::vector<double> times;
  for (int i = 0; i < 5; i++) {
    WriteFolder("Slot", oldFiles);
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(1, Season_WriteSlot(season.get(), "Slot"));
    times.push_back(Micros(std::chrono::steady_clock::now() - start));
    ASSERT_EQ(newFiles, ReadFolder("Slot"));
  }
  std::sort(times.begin(), times.end());
  const double duration = times[2];

  // Kills spread over the whole save and a little past it, every other one
  // in its last fifth, where the files are put in place.
  std::mt19937 random(20);
  std::uniform_real_distribution<double> anywhere(0.0, 1.1 * duration);
  std::uniform_real_distribution<double> placing(0.8 * duration, 1.1 * duration);
  const int kTrials = 80;
  int killed = 0;
  int wholeOld = 0;
  int wholeNew = 0;
  SeasonPtr check = NewSeason();
  for (int trial = 0; trial < kTrials; trial++) {
    WriteFolder("Slot", oldFiles);
    double delay = trial % 2 == 0 ? anywhere(random) : placing(random);
    if (SaveKilledAfter(season.get(), "Slot", delay)) killed++;
    // The loader finishes a save that was decided before the kill.
    ASSERT_EQ(1, Season_LoadSlot(check.get(), "Slot")) << "trial " << trial << " after " << delay << " us";
    Folder now = ReadFolder("Slot");
    ASSERT_TRUE(now == oldFiles || now == newFiles) << "trial " << trial << " killed after " << delay << " us";
    (now == oldFiles ? wholeOld : wholeNew)++;
  }
  Season_Free(check.get());
  StatsDB_FreeAll();
  EXPECT_GT(killed, 0) << "no save was killed while it ran";
  std::printf("%d trials over a %.0f us save: %d killed while saving, %d whole old, %d whole new\n", kTrials,
              duration, killed, wholeOld, wholeNew);
}

}  // namespace
