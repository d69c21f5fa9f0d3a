// Saving a season folder: the saved folder reloads to the same season, the
// retired players and box scores travel with it, and a save that fails
// leaves the folder as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/capi.h"
#include "core/file.h"
#include "core/game_state.h"
#include "core/list.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "tests/support/season_ptr.h"
#include "tests/support/tempdir.h"

namespace {

const char* const kFolderFiles[] = {"SeasonFile.vr", "Players.vr", "Stats.vr",     "Scores.vr",
                                    "Playoffs.vr",   "Retired.vr", "BoxScores.txt"};
const int kFolderFileCount = 7;

void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

bool IsDir(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void* Item(size_t size, int seed) {
  void* block = nullptr;
  EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(size, &block));
  for (size_t i = 0; i < size; i++) static_cast<uint8_t*>(block)[i] = static_cast<uint8_t>(seed + i);
  return block;
}

// A league whose every part differs from variant to variant: clubs with
// slots, line-ups, trade items and records; a schedule with results;
// playoffs; news; statistics lines.
void BuildLeague(Season* s, int variant) {
  std::memcpy(s->achVersion, SEASON_VERSION, sizeof SEASON_VERSION);
  for (int i = 0; i < SEASON_OPTION_WORDS; i++) s->options.words[i] = variant * 7 + i;
  s->numTeams = 30;
  s->numLeagues = 2;
  s->numDivisions = 3;
  std::snprintf(s->scheduleFile, sizeof s->scheduleFile, "Sched.vr");
  s->iYear = 2001 + variant;
  s->curDay = 40 + variant;
  s->curGame = 2;
  s->curSeries = 1;
  s->numPlayoffSeries = 7;
  for (int i = 0; i < 45; i++) {
    void* block = nullptr;
    ASSERT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
    std::memset(block, 0, sizeof(PlayerRecord));
    auto* p = static_cast<PlayerRecord*>(block);
    p->playerId = static_cast<int16_t>(10 + 3 * i);
    p->teamIndex = static_cast<int8_t>(i % 30);
    p->age = static_cast<int8_t>(21 + (i + variant) % 12);
    std::snprintf(p->lastName, sizeof p->lastName, "Name%d_%d", variant, i);
    p->stamina = 0.5f * i + variant;
    ASSERT_EQ(CAPI_RESULT_OK, Season_AddPlayer(s, p));
  }
  s->playerCount = 45;
  for (int c = 0; c < 30; c++) {
    SeasonTeam* t = &s->teams[c];
    t->clubIndex = c;
    t->slots[0] = Season_FindPlayer(s, 10 + 3 * c);
    if (c < 15) t->slots[3] = Season_FindPlayer(s, 10 + 3 * (c + 30));
    for (auto& lineup : t->lineups)
      for (int k = 0; k < 9; k++) lineup[k] = {k == 0 ? 10 + 3 * c : -1, k + 1};
    for (auto& lineup : t->minorLineups)
      for (auto& slot : lineup) slot = {-1, 0};
    for (int k = 0; k < 5; k++) t->rotation[k] = -1;
    for (auto& r : t->minorRotations)
      for (auto& id : r) id = -1;
    t->league = c < 14 ? 1 : 0;
    t->division = c % 3;
    t->wins = c + variant;
    t->losses = 30 - c;
    t->carriedRate = 0.4f + 0.01f * c;
    t->tradeThreshold = 1.0f;
    for (int k = 0; k < 10; k++) t->controlSettings[k] = k + variant;
    if (c % 10 == variant % 10) {
      t->trades = LIST_Create();
      LIST_InsertToTail(t->trades, Item(SEASON_TRADE_ITEM_BYTES, c));
    }
  }
  for (int day = 0; day < SEASON_DAYS; day++) {
    for (int g = 0; g < SEASON_GAMES_PER_DAY; g++) {
      ScheduleGame& game = s->schedule[day][g];
      if (g >= 12) {
        game = {-1, -1, -1, -1};
        continue;
      }
      int runs = day < s->curDay ? (day + g + variant) % 8 : -1;
      game = {(2 * g) % 30, (2 * g + 1 + day) % 30 == (2 * g) % 30 ? 29 : (2 * g + 1 + day) % 30, runs,
              day < s->curDay ? runs + 1 : -1};
    }
  }
  for (int i = 0; i < SEASON_SERIES; i++) {
    PlayoffSeries& p = s->series[i];
    p.status = (i + variant) % 3;
    p.startDay = 170 + i;
    p.feeder[0] = i < 4 ? -1 : 2 * (i - 4);
    p.feeder[1] = i < 4 ? -1 : 2 * (i - 4) + 1;
    p.winnerIdx = p.status == 0 ? i + 10 : i < 2 ? i + variant : -1;  // a finished series names one of its clubs
    for (int d = 0; d < 10; d++) p.games[d] = {d < 3 ? i : -1, d < 3 ? i + 10 : -1, d, d};
  }
  s->trades = LIST_Create();
  LIST_InsertToTail(s->trades, Item(SEASON_TRADE_ITEM_BYTES, 90 + variant));
  s->news = LIST_Create();
  for (int i = 0; i < 2 + variant; i++) LIST_InsertToTail(s->news, Item(SEASON_NEWS_ITEM_BYTES, 40 + i));
  for (int i = 0; i < 45; i += 5) {
    BattingTotals delta = {};
    for (int k = 0; k < BATTING_TOTALS; k++) delta.v[k] = static_cast<float>(k + i + variant);
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddBatting(&delta, 10 + 3 * i, STATS_PLAYERS, 0, s->iYear, 0));
  }
}

class SeasonWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    FILE_ClearSearchDirs();
    StatsDB_FreeAll();
    Debug_SetSink(&Capture, &trace_);
    ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
  }
  void TearDown() override {
    Debug_SetSink(nullptr, nullptr);
    StatsDB_FreeAll();
    Game_FreeRecord();
  }
  static void Capture(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

  // The built league (with its schedule file) written into folder.
  SeasonPtr WriteLeague(const std::string& folder, int variant) {
    SeasonPtr s = NewSeason();
    BuildLeague(s.get(), variant);
    EXPECT_EQ(1, Season_WriteSchedule(s.get(), "Sched.vr"));
    EXPECT_EQ(1, Season_WriteSlot(s.get(), folder.c_str())) << trace_;
    return s;
  }
  static std::string Files(const std::string& folder) {
    std::string all;
    for (const char* name : kFolderFiles) {
      std::string bytes = TempDir::ReadFile(folder + "/" + name);
      all += std::string(name) + ":" + std::to_string(bytes.size()) + ":" + bytes + "|";
    }
    return all;
  }
  static std::string Listing(const std::string& folder) {
    std::string out;
    std::string cmd = "ls -a '" + folder + "'";
    FILE* p = popen(cmd.c_str(), "r");
    char line[256];
    while (p != nullptr && std::fgets(line, sizeof line, p) != nullptr) out += line;
    if (p != nullptr) pclose(p);
    return out;
  }
  void ExpectNoLeftovers(const std::string& folder) {
    std::string listing = Listing(folder);
    EXPECT_EQ(std::string::npos, listing.find(".tmp")) << listing;
    EXPECT_EQ(std::string::npos, listing.find(".old")) << listing;
  }

  TempDir dir_;
  std::string trace_;
};

TEST_F(SeasonWriteTest, WriteReloadWriteGivesTheSameFiles) {
  g_Game->playoffGame = 1;
  g_Game->seasonGame = 1;
  {
    SeasonPtr s = WriteLeague("A", 2);
  }
  StatsDB_FreeAll();
  g_Game->playoffGame = g_Game->seasonGame = 0;

  SeasonPtr loaded = NewSeason();
  ASSERT_EQ(1, Season_LoadSlot(loaded.get(), "A")) << trace_;
  ASSERT_EQ(1, Season_WriteSlot(loaded.get(), "B")) << trace_;
  EXPECT_EQ(Files("A"), Files("B"));

  // And once more over the same folder: nothing changes, nothing is left over.
  ASSERT_EQ(1, Season_WriteSlot(loaded.get(), "A"));
  EXPECT_EQ(Files("B"), Files("A"));
  ExpectNoLeftovers("A");
  EXPECT_EQ(1, g_Game->playoffGame);
}

TEST_F(SeasonWriteTest, RetiredPlayersAndBoxScoresTravelWithTheSave) {
  SeasonPtr s = WriteLeague("A", 1);
  std::string retired(2 * SEASON_RETIRED_RECORD_BYTES, 'r');
  WriteBytes("A/Retired.vr", retired);
  WriteBytes("A/BoxScores.txt", "day 1\n");
  SeasonPtr loaded = NewSeason();
  ASSERT_EQ(1, Season_LoadSlot(loaded.get(), "A")) << trace_;

  // Games played and players retired since the load are in the working
  // files; the save takes them along, to the same folder or a new one.
  std::string more = retired + std::string(SEASON_RETIRED_RECORD_BYTES, 's');
  WriteBytes("Stats/Saves/Save0/Retired.vr", more);
  WriteBytes("Stats/Saves/BoxScores.txt", "day 1\nday 2\n");
  ASSERT_EQ(1, Season_WriteSlot(loaded.get(), "A"));
  ASSERT_EQ(1, Season_WriteSlot(loaded.get(), "New/Place"));
  for (const char* folder : {"A", "New/Place"}) {
    EXPECT_EQ(more, TempDir::ReadFile(std::string(folder) + "/Retired.vr")) << folder;
    EXPECT_EQ("day 1\nday 2\n", TempDir::ReadFile(std::string(folder) + "/BoxScores.txt")) << folder;
  }
  // Reloading brings them back into the working places.
  WriteBytes("Stats/Saves/Save0/Retired.vr", "");
  ASSERT_EQ(1, Season_LoadSlot(loaded.get(), "New/Place"));
  EXPECT_EQ(more, TempDir::ReadFile("Stats/Saves/Save0/Retired.vr"));

  // Saving into the working folder itself keeps its file whole.
  ASSERT_EQ(1, Season_WriteSlot(loaded.get(), "Stats//Saves//Save0"));
  EXPECT_EQ(more, TempDir::ReadFile("Stats/Saves/Save0/Retired.vr"));
  ExpectNoLeftovers("Stats/Saves/Save0");
}

TEST_F(SeasonWriteTest, AFailedSaveLeavesTheOldFolderWhole) {
  // Each way of failing is set up on a fresh copy of an older save; the
  // newer season must then not replace a single file of it.
  struct Case {
    const char* what;
    const char* blocker;  // a folder (with a file inside) made at this name
  };
  const Case cases[] = {
      {"a folder where the scores belong", "Scores.vr"},
      {"a folder where the statistics belong", "Stats.vr"},
      {"a folder where the retired players belong", "Retired.vr"},
      // Four files are already in place when the statistics cannot be moved
      // aside: the four must go back.
      {"the statistics cannot be moved aside", "Stats.vr.old"},
      {"a temporary file cannot be made", "Playoffs.vr.tmp"},
  };
  // A working file of retired players, so that every save copies one.
  dir_.MakeDir("Stats/Saves/Save0");
  WriteBytes("Stats/Saves/Save0/Retired.vr", std::string(SEASON_RETIRED_RECORD_BYTES, 'w'));
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string folder = "W" + std::to_string(n++);
    { SeasonPtr old = WriteLeague(folder, 1); }
    std::string blocker = folder + "/" + c.blocker;
    std::remove(blocker.c_str());
    dir_.MakeDir(blocker);
    dir_.WriteFile(blocker + "/inside", "x");
    std::string before = Files(folder);

    SeasonPtr newer = NewSeason();
    BuildLeague(newer.get(), 2);
    trace_.clear();
    EXPECT_EQ(0, Season_WriteSlot(newer.get(), folder.c_str()));
    EXPECT_NE(std::string::npos, trace_.find("Season_WriteSlot")) << trace_;
    EXPECT_EQ(before, Files(folder));
    EXPECT_TRUE(IsDir(blocker));
    std::string listing = Listing(folder);
    for (const char* left : {".tmp", ".old"}) {
      size_t at = listing.find(left);
      // Only the blocker itself may carry such a name.
      if (at != std::string::npos) {
        EXPECT_NE(std::string::npos, std::string(c.blocker).find(left)) << listing;
      }
    }
    StatsDB_FreeAll();
  }
}

TEST_F(SeasonWriteTest, AFileInPlaceOfTheFolderIsRefused) {
  dir_.WriteFile("Taken", "not a folder");
  SeasonPtr s = NewSeason();
  BuildLeague(s.get(), 0);
  EXPECT_EQ(0, Season_WriteSlot(s.get(), "Taken"));
  EXPECT_EQ(0, Season_WriteSlot(s.get(), "Taken/Below"));
  EXPECT_EQ("not a folder", TempDir::ReadFile("Taken"));
}

// A folder that cannot be written whoever runs the test (a permission does
// not bar every user): its path runs under a regular file of the league
// written before. The save fails and every file around it stays as it was.
TEST_F(SeasonWriteTest, AnUnwritableFolderKeepsItsFiles) {
  { SeasonPtr old = WriteLeague("R", 1); }
  std::string before = Files("R");
  ASSERT_TRUE(IsFile("R/Scores.vr"));
  SeasonPtr newer = NewSeason();
  BuildLeague(newer.get(), 2);
  EXPECT_EQ(0, Season_WriteSlot(newer.get(), "R/Scores.vr/Save"));
  EXPECT_EQ(before, Files("R"));
  EXPECT_TRUE(IsFile("R/Scores.vr"));
}

}  // namespace
