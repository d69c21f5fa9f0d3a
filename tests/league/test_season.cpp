/*
 * Checks that a season survives being written to a slot folder and loaded back, that damaged
 * folders are refused with the loaded season unchanged, and how a new season and a shuffled
 * schedule come out. BuildSample makes a league in memory and in the shared statistics store,
 * WriteSample puts it on disk, and tests then alter bytes and load again. Fingerprint writes a
 * season out and keeps the bytes, so two states can be compared. The statistics store, game record
 * and search directories are global, so the folder fixture resets them and the order of writing
 * and loading matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/capi.h"
#include "core/file.h"
#include "core/game_state.h"
#include "core/list.h"
#include "core/load_error.h"
#include "core/random.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/ratings.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "tests/support/season_ptr.h"
#include "tests/support/tempdir.h"

namespace {

// Print::Difference names files by this order: indexes 0 to 4 are these five, and index 5 is the
// schedule, which lives outside the slot folder.
const char* const kSlotFiles[] = {"SeasonFile.vr", "Players.vr", "Stats.vr", "Scores.vr", "Playoffs.vr"};

std::string ReadBytes(const std::string& path) { return TempDir::ReadFile(path); }

void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  // An ASSERT in a helper returns from the helper alone, so the calling test goes on after a
  // failed open. fopen makes no folders; the one in path must exist already.
  ASSERT_NE(nullptr, f) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Builds the value byte by byte, lowest first, so the offset need not be aligned and the host's
// byte order plays no part: bytes 01 02 00 00 give 513. The cast to uint8_t keeps bytes from 0x80
// up from being sign-extended over the others.
int32_t GetI32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; i++) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

float GetF32(const std::string& b, size_t at) {
  int32_t v = GetI32(b, at);
  float f;
  // Copies the bits unchanged; a cast would convert the integer's value instead.
  std::memcpy(&f, &v, 4);
  return f;
}

// Overwrites four bytes in place and does not grow the string, so the caller has to know that at +
// 4 lies within it.
void PutI32(std::string& b, size_t at, int32_t value) {
  for (int i = 0; i < 4; i++) b[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
}

// The first word of "Players.vr", "SeasonFile.vr" and "Stats.vr": FNV-1a
// over the rest of the file.
uint32_t SealOf(const std::string& b) {
  uint32_t hash = 2166136261u;
  // Starts at 4 because the first word holds the result itself. The unsigned multiplication wraps
  // modulo 2^32, as the hash requires.
  for (size_t i = 4; i < b.size(); i++) {
    hash ^= static_cast<uint8_t>(b[i]);
    hash *= 16777619u;
  }
  return hash;
}

// Compares the end of the path, so "A/SeasonFile.vr" and "Bad/Players.vr" both match. The scores,
// the playoffs and the schedule carry no checksum and give false.
bool IsSealed(const std::string& path) {
  for (const char* name : {"Players.vr", "SeasonFile.vr", "Stats.vr"}) {
    std::string n = name;
    if (path.size() >= n.size() && path.compare(path.size() - n.size(), n.size(), n) == 0) return true;
  }
  return false;
}

// A field changed as a writer would have written it: a sealed file gets its
// checksum again, so that only the field itself is judged.
void PatchI32(const std::string& path, size_t at, int32_t value) {
  std::string b = ReadBytes(path);
  ASSERT_GE(b.size(), at + 4) << path;
  PutI32(b, at, value);
  // The checksum covers the field just changed, so it has to be computed after PutI32.
  if (IsSealed(path)) PutI32(b, 0, static_cast<int32_t>(SealOf(b)));
  WriteBytes(path, b);
}

void CopyFolder(const std::string& from, const std::string& to) {
  // The shell's * skips names that begin with a dot. Files already in the target are overwritten
  // but not removed, so copying "B" over "Bad" again brings back a file that a test deleted.
  std::string cmd = "mkdir -p '" + to + "' && cp '" + from + "'/* '" + to + "'/";
  ASSERT_EQ(0, std::system(cmd.c_str()));
}

void* Block(size_t size, int seed) {
  void* block = nullptr;
  EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(size, &block));
  auto* bytes = static_cast<uint8_t*>(block);
  // The pattern depends on seed and position, so items mixed up or shifted by a byte show in a
  // comparison. With seed 50, byte 0 is 1550 mod 256 = 14 and byte 1 is 21.
  for (size_t i = 0; i < size; i++) bytes[i] = static_cast<uint8_t>(seed * 31 + i * 7);
  return block;
}

List* ItemList(int count, size_t size, int seed) {
  List* list = LIST_Create();
  // Items get the seeds seed, seed + 1 and so on, so they differ within a list. Adding at the tail
  // keeps that order, which the first and last items are later compared by.
  for (int i = 0; i < count; i++) LIST_InsertToTail(list, Block(size, seed + i));
  return list;
}

// The league table of a new season: clubs 0-4, 5-9, 10-13 league 1,
// 14-18, 19-24, 25-29 league 0.
void DivisionOf(int club, int32_t* league, int32_t* division) {
  // Each entry is the first club of a group, and 30 closes the table. Club 12 stops at g = 2,
  // which is league 1 division 2; club 20 stops at g = 4, which is league 0 division 1.
  const int firsts[] = {0, 5, 10, 14, 19, 25, 30};
  int g = 0;
  while (g < 6 && club >= firsts[g + 1]) g++;
  if (g == 6) g = 3;  // clubs 30 and 31 join league 0 division 0
  *league = g < 3 ? 1 : 0;
  *division = g % 3;
}

// Ids are even and run from variant * 100 to variant * 100 + 118. Variants 1 and 2 share 200 to
// 218, so a test that must tell them apart needs an id outside that range, such as 108.
int PlayerIdOf(int variant, int i) { return variant * 100 + i * 2; }

// A small but complete league: 30 clubs, 60 players with two in each club's
// slots, a schedule with empty slots, scores, playoffs, trade and news items
// and statistics lines for some players and every club.
void BuildSample(Season* s, int variant, const char* scheduleName) {
  // Expects a fresh season from NewSeason. It also fills the global statistics store, so a caller
  // has to write the slot before emptying the store and empty it before the next sample.
  std::memcpy(s->achVersion, SEASON_VERSION, sizeof SEASON_VERSION);
  for (int i = 0; i < SEASON_OPTION_WORDS; i++) s->options.words[i] = 100 * variant + i;
  s->numTeams = 30;
  s->numLeagues = 2;
  s->numDivisions = 3;
  std::snprintf(s->scheduleFile, sizeof s->scheduleFile, "%s", scheduleName);
  s->iYear = 1998 + variant;
  s->curDay = 17 + variant;
  s->curGame = 3;
  s->curSeries = 2;
  s->playoffStyle = 1;
  s->numPlayoffSeries = 7;
  for (int i = 0; i < 60; i++) {
    void* block = nullptr;
    ASSERT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
    std::memset(block, 0, sizeof(PlayerRecord));
    auto* p = static_cast<PlayerRecord*>(block);
    std::snprintf(p->lastName, sizeof p->lastName, "Last%d", variant * 100 + i);
    std::snprintf(p->firstName, sizeof p->firstName, "First%d", i);
    p->playerId = static_cast<int16_t>(PlayerIdOf(variant, i));
    // Players i and i + 30 share a club, which gives the pair that the club loop below puts into
    // slots 0 and 7.
    p->teamIndex = static_cast<int8_t>(i % 30);
    p->age = static_cast<int8_t>(20 + i % 15);
    p->position = static_cast<int8_t>(1 + i % 9);
    p->currentValue = 0.5f * i;
    p->stamina = 3.25f + variant;
    p->injuryDays = static_cast<int16_t>(i % 3);
    p->ratingAdjust[2] = static_cast<int8_t>(i - 30);
    p->pitchSlots[1].share = 0.25f;
    p->positionSkill[8] = 0.125f * i;
    ASSERT_EQ(CAPI_RESULT_OK, Season_AddPlayer(s, p));
  }
  // The count is set by hand here; it has to equal the number of records added above.
  s->playerCount = 60;
  for (int c = 0; c < 30; c++) {
    SeasonTeam* t = &s->teams[c];
    t->clubIndex = c;
    t->reserved4[0] = static_cast<uint8_t>(c + 1);
    // Slots hold pointers to the season's own records, not copies, so the players have to be added
    // before this loop can look them up.
    t->slots[0] = Season_FindPlayer(s, PlayerIdOf(variant, c));
    t->slots[7] = Season_FindPlayer(s, PlayerIdOf(variant, c + 30));
    for (int l = 0; l < 4; l++)
      for (int k = 0; k < 9; k++) t->lineups[l][k] = {k == 0 ? PlayerIdOf(variant, c) : -1, k + 1};
    for (int l = 0; l < 3; l++)
      for (int k = 0; k < 9; k++) t->minorLineups[l][k] = {-1, l};
    for (int k = 0; k < 5; k++) t->rotation[k] = k == 0 ? PlayerIdOf(variant, c + 30) : -1;
    for (auto& rotation : t->minorRotations)
      for (auto& id : rotation) id = -1;
    t->rotationIndex = c % 5;
    t->userFlag = c == 4 ? 1 : 0;
    t->usesDH = c % 2;
    DivisionOf(c, &t->league, &t->division);
    t->wins = c + variant;
    t->losses = 2 * c;
    t->seasonCounter = 3;
    t->carriedRate = 0.5f + 0.01f * c;
    t->organisationMode = c % 3;
    t->gmWord1140 = 11;
    t->tradeThreshold = 1.5f;
    t->gmWords1148[0] = 12;
    t->gmWords1148[1] = 13;
    for (int k = 0; k < 36; k++) t->needs[k] = {k, 0.1f * k};
    // Clubs 0, 7, 14, 21 and 28 get 1 to 5 items. Club records in the file therefore differ in
    // length, and a loader that took a fixed step would lose its place.
    t->trades = c % 7 == 0 ? ItemList(c / 7 + 1, SEASON_TRADE_ITEM_BYTES, c) : nullptr;
    for (int k = 0; k < 10; k++) t->controlSettings[k] = k * c;
    t->clubIndex1488 = c;
    // A mark in the last reserved byte, at offset 1492 + 15 = 1507 of the club record, shows
    // whether the record's tail is kept.
    t->reserved1492[15] = 0xAB;
  }
  for (int day = 0; day < SEASON_DAYS; day++) {
    for (int g = 0; g < SEASON_GAMES_PER_DAY; g++) {
      ScheduleGame& game = s->schedule[day][g];
      // 15 is a multiple of 3, so this comes down to g % 3 == 0: slots 0, 3, 6, 9 and 12 of a day
      // are empty. That leaves 10 games a day, or 2000 over the 200 days.
      if ((day * 15 + g) % 3 == 0) {
        game = {-1, -1, -1, -1};
        continue;
      }
      int home = (day + g) % 30;
      int visitors = (day + 2 * g + 1) % 30;
      if (visitors == home) visitors = (visitors + 1) % 30;
      game = {home, visitors, (day + g) % 9, (day * g) % 7 + variant};
    }
  }
  for (int i = 0; i < SEASON_SERIES; i++) {
    PlayoffSeries& series = s->series[i];
    // Series 0, 3 and 6 get status 0, which is a finished series. Series 4 to 6 are fed by the
    // pairs 0 and 1, 2 and 3, 4 and 5, so a feeder comes before the series it feeds.
    series.status = i % 3;
    series.homeAwayPattern = (i + variant) % 3;
    series.startDay = 180 + i;
    series.feeder[0] = i >= 4 ? 2 * (i - 4) : -1;
    series.feeder[1] = i >= 4 ? 2 * (i - 4) + 1 : -1;
    // A finished series was won by its visitors, three games to two.
    series.winnerIdx = series.status == 0 ? i + 8 : i < 3 ? (3 * i) % 30 : -1;
    // Five games are played between clubs i and i + 8. On even d the visitors score variant runs
    // more, on odd d the home club does, so the visitors win games 0, 2 and 4. With variant 0 the
    // games would be ties; the tests only write that variant and do not load it.
    for (int d = 0; d < 10; d++)
      series.games[d] = {d < 5 ? i : -1, d < 5 ? i + 8 : -1, d + variant * (d % 2), d + variant * ((d + 1) % 2)};
  }
  s->trades = ItemList(2, SEASON_TRADE_ITEM_BYTES, 50 + variant);
  s->news = ItemList(3, SEASON_NEWS_ITEM_BYTES, 70 + variant);

  // Players 0, 4, 8 and so on get a line for the season's year and one for the year before. Tests
  // that look up statistics therefore use an i divisible by 4.
  for (int i = 0; i < 60; i += 4) {
    BattingTotals delta = {};
    for (int k = 0; k < BATTING_TOTALS; k++) delta.v[k] = static_cast<float>(k + i + variant);
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddBatting(&delta, PlayerIdOf(variant, i), STATS_PLAYERS, 0, s->iYear, 0));
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddBatting(&delta, PlayerIdOf(variant, i), STATS_PLAYERS, 1, s->iYear - 1, 0));
  }
  for (int c = 0; c < 30; c++) {
    PitchingTotals delta = {};
    for (int k = 0; k < PITCHING_TOTALS; k++) delta.v[k] = static_cast<float>(c + k);
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddPitching(&delta, c, STATS_CLUBS, 0, s->iYear, 0));
  }
}

struct Print {
  std::vector<std::string> files;  // kSlotFiles, then the schedule
  // Names the first file and offset that differ, so a failure stays readable.
  std::string Difference(const Print& o) const {
    for (size_t i = 0; i < files.size() && i < o.files.size(); i++) {
      const std::string& a = files[i];
      const std::string& b = o.files[i];
      if (a == b) continue;
      size_t at = 0;
      while (at < a.size() && at < b.size() && a[at] == b[at]) at++;
      // at is the first differing byte, or the length of the shorter file when one is the
      // beginning of the other.
      return std::string(i < 5 ? kSlotFiles[i] : "schedule") + " differs at byte " + std::to_string(at) +
             " (sizes " + std::to_string(a.size()) + ", " + std::to_string(b.size()) + ")";
    }
    return files.size() == o.files.size() ? "" : "file count differs";
  }
};

struct Box {
  std::string text, caption;
  int flags;
};

void CaptureDebug(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

int CaptureBox(const char* text, const char* caption, int flags, void* user) {
  static_cast<std::vector<Box>*>(user)->push_back({text, caption, flags});
  return MSGBOX_ANSWER_OK;
}

class SeasonFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Relative paths in the tests resolve inside this temporary folder from here on, so it has to
    // come before any file is touched.
    dir_.Enter();
    FILE_ClearSearchDirs();
    StatsDB_FreeAll();
    Debug_SetSink(&CaptureDebug, &trace_);
    MsgBox_SetPresenter(&CaptureBox, &boxes_);
    Random_SetSeed(RANDOM_GAME, 12345);
  }
  void TearDown() override {
    // The sink and the presenter hold addresses of trace_ and boxes_, so both are dropped before
    // the fixture's members go.
    Debug_SetSink(nullptr, nullptr);
    MsgBox_SetPresenter(nullptr, nullptr);
    StatsDB_FreeAll();
    Game_FreeRecord();
  }

  // Writes a sample league (its schedule under scheduleName) into folder.
  void WriteSample(const std::string& folder, int variant, const std::string& scheduleName) {
    SeasonPtr s = NewSeason();
    BuildSample(s.get(), variant, scheduleName.c_str());
    ASSERT_EQ(1, Season_WriteSchedule(s.get(), scheduleName.c_str()));
    ASSERT_EQ(1, Season_WriteSlot(s.get(), folder.c_str()));
    // Season_WriteSlot has just stored the statistics in the folder. Emptying the store keeps them
    // out of the next sample, but it also wipes the statistics of a season loaded earlier, which
    // is why tests write "B" before they call LoadedA.
    StatsDB_FreeAll();
  }

  // Everything the writer can say about a season and the statistics store:
  // the slot's files and the schedule.
  Print Fingerprint(const Season* s) {
    // A new folder for each print means that nothing left from an earlier one can end up in the
    // bytes compared.
    std::string folder = "fp" + std::to_string(fingerprints_++);
    // The slot includes Stats.vr and the game words, so a print covers the global statistics store
    // and g_Game besides the season passed in. A test that changes either between two prints will
    // see a difference.
    EXPECT_EQ(1, Season_WriteSlot(s, folder.c_str()));
    EXPECT_EQ(1, Season_WriteSchedule(s, (folder + "/sched").c_str()));
    Print print;
    for (const char* name : kSlotFiles) print.files.push_back(ReadBytes(folder + "/" + name));
    print.files.push_back(ReadBytes(folder + "/sched"));
    return print;
  }

  // A season loaded from a good folder "A" (variant 1) plus its fingerprint.
  SeasonPtr LoadedA() {
    // Loading right after WriteSample leaves the store with the statistics of "A", which later
    // prints rely on.
    WriteSample("A", 1, "SchedA.vr");
    SeasonPtr s = NewSeason();
    EXPECT_EQ(1, Season_LoadSlot(s.get(), "A"));
    return s;
  }

  TempDir dir_;
  std::string trace_;
  std::vector<Box> boxes_;
  int fingerprints_ = 0;
};

}  // namespace

// ---------------------------------------------------------------------------
// Folder layout and round trip

TEST_F(SeasonFolderTest, WriterLaysOutEveryFileAtItsOffsets) {
  // SeasonFile.vr carries three words from the game record, so the record has to exist before they
  // can be set. The values 5, 6 and 7 differ so that swapped fields would show.
  ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
  g_Game->playoffGame = 5;
  g_Game->seasonGame = 6;
  g_Game->worldSeriesGame = 7;
  SeasonPtr s = NewSeason();
  BuildSample(s.get(), 1, "Sched.vr");
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "Out/Deep"));

  std::string f = ReadBytes("Out/Deep/SeasonFile.vr");
  EXPECT_EQ(std::string(SEASON_VERSION) + std::string(10, '\0'), f.substr(4, 16));
  EXPECT_EQ(5, GetI32(f, 20));
  EXPECT_EQ(6, GetI32(f, 24));
  EXPECT_EQ(7, GetI32(f, 28));
  EXPECT_EQ(100, GetI32(f, 32));
  // Option word 42 is the last: 43 words from offset 32 end at 204, where the number of leagues
  // follows.
  EXPECT_EQ(142, GetI32(f, 32 + 42 * 4));
  EXPECT_EQ(2, GetI32(f, 204));
  EXPECT_EQ(3, GetI32(f, 208));
  EXPECT_EQ("Sched.vr", std::string(f.c_str() + 212));
  EXPECT_EQ(1999, GetI32(f, 276));
  EXPECT_EQ(18, GetI32(f, 280));
  EXPECT_EQ(7, GetI32(f, 296));
  EXPECT_EQ(30, GetI32(f, 300));
  // Club 0 at 304, with one trade item; club 1 follows its items.
  const size_t c0 = 304;
  EXPECT_EQ(0, GetI32(f, c0));
  EXPECT_EQ(1, static_cast<uint8_t>(f[c0 + 4]));
  // The file stores a player id where memory holds a pointer, and -1 for an empty slot. Slot 7 is
  // 28 bytes further on.
  EXPECT_EQ(PlayerIdOf(1, 0), GetI32(f, c0 + 36));
  EXPECT_EQ(-1, GetI32(f, c0 + 40));
  EXPECT_EQ(PlayerIdOf(1, 30), GetI32(f, c0 + 36 + 7 * 4));
  // The four line-ups take 4 * 9 * 8 = 288 bytes, so the minor ones start at 804. Those take 216
  // more, which puts the rotation at 1020.
  EXPECT_EQ(PlayerIdOf(1, 0), GetI32(f, c0 + 516));
  EXPECT_EQ(1, GetI32(f, c0 + 516 + 4));
  EXPECT_EQ(0, GetI32(f, c0 + 804 + 4));
  EXPECT_EQ(PlayerIdOf(1, 30), GetI32(f, c0 + 1020));
  EXPECT_EQ(-1, GetI32(f, c0 + 1040));
  EXPECT_EQ(1, GetI32(f, c0 + 1112));  // league of club 0
  EXPECT_EQ(1, GetI32(f, c0 + 1120));  // wins
  EXPECT_FLOAT_EQ(0.5f, GetF32(f, c0 + 1132));
  EXPECT_FLOAT_EQ(1.5f, GetF32(f, c0 + 1144));
  EXPECT_EQ(12, GetI32(f, c0 + 1148));
  EXPECT_EQ(35, GetI32(f, c0 + 1156 + 35 * 8));
  EXPECT_EQ(0, GetI32(f, c0 + 1444));  // the trade list is never stored
  EXPECT_EQ(0, GetI32(f, c0 + 1488));
  EXPECT_EQ(0xAB, static_cast<uint8_t>(f[c0 + 1507]));
  EXPECT_EQ(1, GetI32(f, c0 + 1508));
  // Club 0 ends with its 1508 bytes, a count word and one 64-byte trade item, so club 1 starts at
  // 304 + 1576 = 1880.
  const size_t c1 = c0 + 1508 + 4 + 64;
  EXPECT_EQ(1, GetI32(f, c1));
  EXPECT_EQ(PlayerIdOf(1, 1), GetI32(f, c1 + 36));
  // The tail: league trades (2) and news (3).
  EXPECT_EQ(3, GetI32(f, f.size() - 4 - 3 * 76));
  // Counted back from the end because the clubs before it vary in length: three 76-byte news
  // items, their count, then two 64-byte trades, and before those the trade count.
  EXPECT_EQ(2, GetI32(f, f.size() - 4 - 3 * 76 - 4 - 2 * 64));

  std::string p = ReadBytes("Out/Deep/Players.vr");
  ASSERT_EQ(8u + 60 * 676, p.size());
  EXPECT_EQ(60, GetI32(p, 4));
  // The id is a 16-bit field at offset 34 of the 676-byte record. GetI32 reads two bytes too many,
  // and the cast drops them again.
  for (int i = 0; i < 60; i++) EXPECT_EQ(PlayerIdOf(1, i), static_cast<int16_t>(GetI32(p, 8 + i * 676 + 34)));

  std::string sc = ReadBytes("Out/Deep/Scores.vr");
  // Slot 0 of day 0 is empty and empty slots have no entry in Scores.vr, so the first pair of
  // words belongs to slot 1 and the second to slot 2.
  EXPECT_EQ(s->schedule[0][1].homeRuns, GetI32(sc, 0));
  EXPECT_EQ(s->schedule[0][1].visitorRuns, GetI32(sc, 4));
  EXPECT_EQ(s->schedule[0][2].homeRuns, GetI32(sc, 8));

  std::string po = ReadBytes("Out/Deep/Playoffs.vr");
  // Seven series of 184 bytes: 24 bytes of head and ten games of 16 bytes each.
  ASSERT_EQ(1288u, po.size());
  const size_t s5 = 5 * 184;
  EXPECT_EQ(2, GetI32(po, s5));         // status
  EXPECT_EQ(185, GetI32(po, s5 + 4));   // start_day
  EXPECT_EQ(0, GetI32(po, s5 + 8));     // home_away_pattern
  EXPECT_EQ(-1, GetI32(po, s5 + 12));   // winner_idx
  EXPECT_EQ(2, GetI32(po, s5 + 16));    // feeder[HOME]
  EXPECT_EQ(3, GetI32(po, s5 + 20));    // feeder[AWAY]
  EXPECT_EQ(5, GetI32(po, s5 + 24));    // first game's home club
  EXPECT_EQ(13, GetI32(po, s5 + 28));
  EXPECT_EQ(4, GetI32(po, s5 + 24 + 16 * 4 + 8));

  ASSERT_EQ(1, Season_WriteSchedule(s.get(), "Out/Sched.vr"));
  std::string sched = ReadBytes("Out/Sched.vr");
  // 200 days of 15 slots of 16 bytes. Unlike Scores.vr, this file keeps the empty slots, so a
  // game's offset follows from its day and slot alone.
  ASSERT_EQ(48000u, sched.size());
  EXPECT_EQ(-1, GetI32(sched, 0));
  EXPECT_EQ(s->schedule[3][4].visitors, GetI32(sched, (3 * 15 + 4) * 16 + 4));

  // Both reference files exist (empty) and no temporary file is left.
  EXPECT_EQ("", ReadBytes("Out/Deep/Retired.vr"));
  EXPECT_EQ(0, std::system("test -f Out/Deep/Retired.vr && test -f Out/Deep/BoxScores.txt"));
  // grep -q exits with a nonzero status when nothing matches, so a nonzero result means that no
  // name contains "tmp".
  EXPECT_NE(0, std::system("ls Out/Deep | grep -q tmp"));
}

TEST_F(SeasonFolderTest, WriterRefusesAClubCountTheLoaderWouldRefuse) {
  SeasonPtr s = NewSeason();
  BuildSample(s.get(), 0, "Sched.vr");
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "W"));
  std::string good = ReadBytes("W/SeasonFile.vr");
  for (int teams : {0, 33, -1}) {
    s->numTeams = teams;
    EXPECT_EQ(0, Season_WriteSlot(s.get(), "W")) << teams;
    // The refusal has to come before the old file is replaced; otherwise a bad count would cost
    // the user the last good save.
    EXPECT_EQ(good, ReadBytes("W/SeasonFile.vr"));
  }
}

TEST_F(SeasonFolderTest, ScoresHoldEightBytesPerScheduledGame) {
  SeasonPtr s = NewSeason();
  BuildSample(s.get(), 0, "Sched.vr");
  size_t games = 0;
  for (auto& day : s->schedule)
    for (auto& g : day) games += g.home != -1 && g.visitors != -1;
  // A slot with one club set is not a scheduled game.
  s->schedule[0][1].visitors = -1;
  // Slot 1 of day 0 holds a game in the sample, so taking its visitors away lowers the count by
  // one, from 2000 to 1999. The file should then be 15992 bytes.
  games--;
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "F"));
  EXPECT_EQ(8 * games, ReadBytes("F/Scores.vr").size());
}

TEST_F(SeasonFolderTest, RoundTripGivesBackTheSeason) {
  ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
  g_Game->playoffGame = 1;
  g_Game->seasonGame = 2;
  g_Game->worldSeriesGame = 3;
  SeasonPtr original = NewSeason();
  BuildSample(original.get(), 2, "Sched.vr");
  // SeasonFile.vr stores the schedule's name, not its games, so the loader needs this file as
  // well.
  ASSERT_EQ(1, Season_WriteSchedule(original.get(), "Sched.vr"));
  ASSERT_EQ(1, Season_WriteSlot(original.get(), "A"));
  Print before = Fingerprint(original.get());
  BattingTotals sum = {};
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_SumBatting(&sum, PlayerIdOf(2, 8), STATS_PLAYERS, 0, 2000, 0));
  // With the store emptied and the game words zeroed below, the values found after the load can
  // only have come from the folder.
  StatsDB_FreeAll();
  g_Game->playoffGame = g_Game->seasonGame = g_Game->worldSeriesGame = 0;

  SeasonPtr loaded = NewSeason();
  ASSERT_EQ(1, Season_LoadSlot(loaded.get(), "A")) << trace_;
  EXPECT_EQ(1, g_Game->playoffGame);
  EXPECT_EQ(2, g_Game->seasonGame);
  EXPECT_EQ(3, g_Game->worldSeriesGame);
  EXPECT_EQ("", before.Difference(Fingerprint(loaded.get())));

  EXPECT_STREQ(SEASON_VERSION, loaded->achVersion);
  EXPECT_EQ(60, loaded->playerCount);
  EXPECT_EQ(2000, loaded->iYear);
  EXPECT_EQ(237, loaded->options.words[37]);
  // Slots name the loaded records, not copies.
  for (int c = 0; c < 30; c++) {
    ASSERT_NE(nullptr, loaded->teams[c].slots[0]);
    EXPECT_EQ(Season_FindPlayer(loaded.get(), PlayerIdOf(2, c)), loaded->teams[c].slots[0]);
    EXPECT_EQ(Season_FindPlayer(loaded.get(), PlayerIdOf(2, c + 30)), loaded->teams[c].slots[7]);
    EXPECT_EQ(nullptr, loaded->teams[c].slots[1]);
    EXPECT_EQ(c % 7 == 0 ? c / 7 + 1 : 0, LIST_Count(loaded->teams[c].trades));
  }
  // Club 4 has player i = 4 in slot 0, named after 2 * 100 + 4; his id is 208. Slot 7 holds i =
  // 34, whose skill is 0.125 * 34 = 4.25.
  EXPECT_STREQ("Last204", loaded->teams[4].slots[0]->lastName);
  EXPECT_FLOAT_EQ(0.125f * 34, loaded->teams[4].slots[7]->positionSkill[8]);
  EXPECT_EQ(0, std::memcmp(LIST_First(loaded->news), LIST_First(original->news), SEASON_NEWS_ITEM_BYTES));
  EXPECT_EQ(0, std::memcmp(LIST_Last(loaded->trades), LIST_Last(original->trades), SEASON_TRADE_ITEM_BYTES));
  EXPECT_EQ(0, std::memcmp(loaded->schedule, original->schedule, sizeof original->schedule));
  EXPECT_EQ(0, std::memcmp(loaded->series, original->series, sizeof original->series));
  BattingTotals back = {};
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_SumBatting(&back, PlayerIdOf(2, 8), STATS_PLAYERS, 0, 2000, 0));
  EXPECT_EQ(0, std::memcmp(&sum, &back, sizeof sum));
}

TEST_F(SeasonFolderTest, LoadingTheSameFolderTwiceGivesTheSameSeason) {
  SeasonPtr s = LoadedA();
  Print first = Fingerprint(s.get());
  // Loads into a season that is already filled. Players, lists or statistics added to the old ones
  // instead of replacing them would change the print.
  ASSERT_EQ(1, Season_LoadSlot(s.get(), "A"));
  EXPECT_EQ("", first.Difference(Fingerprint(s.get())));
  // The folder may also be found through a search directory.
  SeasonPtr other = NewSeason();
  FILE_AddSearchDir(dir_.path().c_str());
  dir_.MakeDir("elsewhere");
  // "A" does not exist below "elsewhere", so this load can succeed only through the search
  // directory.
  ASSERT_NE(0, FILE_SetCurrentDir((dir_ / "elsewhere").c_str()));
  EXPECT_EQ(1, Season_LoadSlot(other.get(), "A")) << trace_;
  // Fingerprint uses relative paths, so the test has to go back to its own folder first.
  ASSERT_NE(0, FILE_SetCurrentDir(dir_.path().c_str()));
  FILE_ClearSearchDirs();
  EXPECT_EQ("", first.Difference(Fingerprint(other.get())));
}

TEST_F(SeasonFolderTest, SlotIdsWithoutAPlayerBecomeEmptySlots) {
  WriteSample("A", 1, "SchedA.vr");
  // PatchI32 renews the checksum; without that the load would fail on the checksum before the slot
  // ids mattered.
  PatchI32("A/SeasonFile.vr", 304 + 36, 9999);      // club 0, slot 0: no such player
  PatchI32("A/SeasonFile.vr", 304 + 36 + 4, -7);    // club 0, slot 1: a negative id
  SeasonPtr s = NewSeason();
  ASSERT_EQ(1, Season_LoadSlot(s.get(), "A"));
  EXPECT_EQ(nullptr, s->teams[0].slots[0]);
  EXPECT_EQ(nullptr, s->teams[0].slots[1]);
  EXPECT_EQ(Season_FindPlayer(s.get(), PlayerIdOf(1, 30)), s->teams[0].slots[7]);
}

// ---------------------------------------------------------------------------
// Damaged folders leave the season as it was

TEST_F(SeasonFolderTest, WrongVersionShowsTheMessageAndChangesNothing) {
  ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
  g_Game->seasonGame = 42;
  WriteSample("B", 2, "SchedB.vr");
  SeasonPtr s = LoadedA();
  g_Game->seasonGame = 42;
  // The same address has to be in the slot afterwards. A load that freed the players and built
  // equal ones would pass the print but not this.
  PlayerRecord* kept = s->teams[3].slots[0];
  Print before = Fingerprint(s.get());
  std::string f = ReadBytes("B/SeasonFile.vr");
  // The checksum is not renewed here, so it no longer fits the file. The message about the version
  // shows that the version is judged first.
  std::memcpy(&f[4], "2.0.16", 6);
  WriteBytes("B/SeasonFile.vr", f);

  EXPECT_EQ(0, Season_LoadSlot(s.get(), "B"));
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ("This file is incompatible with this version of Varnel Baseball.", boxes_[0].text);
  EXPECT_EQ("Varnel 2000", boxes_[0].caption);
  EXPECT_EQ(MSGBOX_OK | MSGBOX_SYSTEM_MODAL, boxes_[0].flags);
  EXPECT_EQ(42, g_Game->seasonGame);
  EXPECT_EQ(kept, s->teams[3].slots[0]);
  EXPECT_EQ(kept, Season_FindPlayer(s.get(), PlayerIdOf(1, 3)));
  EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
}

struct Damage {
  const char* file;  // in folder B, or the schedule "SchedB.vr"
  long cut;          // bytes kept; negative counts from the end
  const char* message;
};

TEST_F(SeasonFolderTest, TruncatedFilesFailAndKeepTheSeasonAndStatistics) {
  ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
  WriteSample("B", 2, "SchedB.vr");
  SeasonPtr s = LoadedA();
  // Set after both samples were written, so a load that took over the folder's game words before
  // failing would replace the 77.
  g_Game->playoffGame = 77;
  Print before = Fingerprint(s.get());
  BattingTotals sum = {};
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_SumBatting(&sum, PlayerIdOf(1, 4), STATS_PLAYERS, STATS_SPLIT_ANY,
                                               STATS_YEAR_ANY, STATS_SITUATION_ANY));
  // Makes sure there is something to lose; comparing two empty sums below would prove nothing.
  ASSERT_GT(sum.v[BAT_G], 0.0f);

  // The cuts fall inside the field that the message names. Byte 22 is halfway through the word at
  // 20, and 304 + 1510 is halfway through club 0's trade count. In Playoffs.vr, 184 * 4 + 22
  // splits the feeder word at offset 20 of the fifth series.
  const Damage cases[] = {
      {"SeasonFile.vr", 0, ""},
      {"SeasonFile.vr", 10, "error reading achVersion"},
      {"SeasonFile.vr", 22, "error reading game state: playoff"},
      {"SeasonFile.vr", 100, "error reading options"},
      {"SeasonFile.vr", 250, "error reading schedule_file"},
      {"SeasonFile.vr", 302, "error reading num_teams"},
      {"SeasonFile.vr", 304 + 700, "error reading team\n"},
      {"SeasonFile.vr", 304 + 1510, "error reading num_trades for team 0"},
      // Items the rest of the file cannot hold are refused before reading.
      {"SeasonFile.vr", 304 + 1512 + 30, "bad num_trades 1 for team 0"},
      {"SeasonFile.vr", -3 * 76 - 2, "error reading num_trades\n"},
      {"SeasonFile.vr", -1, "bad news count 3"},
      {"Players.vr", 0, "error reading season checksum"},
      {"Players.vr", 6, "error reading num players"},
      {"Players.vr", 8 + 676 * 10 + 5, "bad num players"},
      {"Players.vr", -1, "bad num players"},
      {"Stats.vr", 0, "error reading stats"},
      {"Stats.vr", 3, "error reading stats"},
      {"Stats.vr", 200, "error reading stats"},
      {"Stats.vr", -1, "error reading stats"},
      {"SchedB.vr", 0, "error reading base schedule"},
      {"SchedB.vr", 47999, "error reading base schedule"},
      {"Scores.vr", 0, "error reading scores"},
      {"Scores.vr", 7, "error reading scores"},
      {"Scores.vr", -1, "error reading scores"},
      {"Playoffs.vr", 0, "error reading status"},
      {"Playoffs.vr", 184 * 3 + 10, "error reading home_away_pattern"},
      {"Playoffs.vr", 184 * 4 + 22, "error reading feeder[AWAY]"},
      {"Playoffs.vr", 1287, "error reading series days"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(std::string(d.file) + " cut at " + std::to_string(d.cut));
    CopyFolder("B", "Bad");
    // The schedule lies beside the folders and is not copied with them, so it is damaged in place.
    std::string path = std::string(d.file) == "SchedB.vr" ? "SchedB.vr" : std::string("Bad/") + d.file;
    std::string good = ReadBytes(path);
    // A cut of -1 keeps all but the last byte. The assertion below catches a row whose cut would
    // leave the file whole.
    size_t keep = d.cut >= 0 ? static_cast<size_t>(d.cut) : good.size() - static_cast<size_t>(-d.cut);
    ASSERT_LT(keep, good.size());
    WriteBytes(path, good.substr(0, keep));
    // Cleared for each case, so that a message left by the previous one cannot satisfy the search.
    trace_.clear();

    EXPECT_EQ(0, Season_LoadSlot(s.get(), "Bad"));
    // Searching for an empty message succeeds at once, so the first row checks only that the load
    // fails.
    EXPECT_NE(std::string::npos, trace_.find(d.message)) << trace_;
    EXPECT_EQ(77, g_Game->playoffGame);
    // Restored before the next round, since CopyFolder would not bring the schedule back.
    WriteBytes(path, good);
    EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
    BattingTotals now = {};
    EXPECT_EQ(CAPI_RESULT_OK, StatsDB_SumBatting(&now, PlayerIdOf(1, 4), STATS_PLAYERS, STATS_SPLIT_ANY,
                                                 STATS_YEAR_ANY, STATS_SITUATION_ANY));
    EXPECT_EQ(0, std::memcmp(&sum, &now, sizeof sum));
  }
  // Cut files are reported through the debug trace and not in a message box; the wrong version is
  // what brings up a box.
  EXPECT_TRUE(boxes_.empty());
  // The damaged folder repaired loads, and replaces the statistics.
  EXPECT_EQ(1, Season_LoadSlot(s.get(), "Bad"));
  // Id 108 exists in variant 1 but not in variant 2, whose ids start at 200. Finding nothing shows
  // that the statistics were replaced and not merged.
  EXPECT_EQ(CAPI_RESULT_NOT_FOUND, StatsDB_SumBatting(&sum, PlayerIdOf(1, 4), STATS_PLAYERS, STATS_SPLIT_ANY,
                                                      STATS_YEAR_ANY, STATS_SITUATION_ANY));
}

// Damage other than a cut: the load is refused, the load error names the
// file and what is wrong, and neither the season, the statistics nor the
// copies in "Stats/Saves" change.
struct Spoil {
  const char* file;    // in folder B, or the schedule "SchedB.vr"
  const char* how;     // "append", "flip", "folder", "negative"
  long at;             // the byte flipped, or the score pair spoiled
  const char* reason;  // in the load error, after the file's name
};

TEST_F(SeasonFolderTest, DamagedFilesAreRefusedNamingTheFileAndKeepTheSeason) {
  ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
  WriteSample("B", 2, "SchedB.vr");
  SeasonPtr s = LoadedA();
  Print before = Fingerprint(s.get());
  // LoadedA has just copied the retired file of "A" to this place. A refused load must not replace
  // it with the one from "Bad".
  const std::string retiredBefore = ReadBytes("Stats/Saves/Save0/Retired.vr");
  // The flipped bytes are not followed by a new checksum, so the sealed files fail on that.
  // Scores.vr has no checksum and is judged by its values: a score is either played or -1 and -1.
  // An empty reason accepts any wording.
  const Spoil cases[] = {
      {"SeasonFile.vr", "append", 0, "unexpected bytes after the last record"},
      {"SeasonFile.vr", "flip", 330, "checksum does not match"},
      {"Players.vr", "append", 0, "unexpected bytes after the last record"},
      {"Players.vr", "flip", 8 + 676 + 40, "checksum does not match"},
      {"Stats.vr", "append", 0, "unexpected bytes after the statistics"},
      {"Stats.vr", "flip", 40, ""},
      {"Scores.vr", "append", 0, "unexpected bytes after the last record"},
      {"Scores.vr", "negative", 0, "neither -1 and -1"},
      {"Scores.vr", "negative", 3, "neither -1 and -1"},
      {"Playoffs.vr", "append", 0, "unexpected bytes after the last record"},
      {"SchedB.vr", "append", 0, "unexpected bytes after day 200"},
      {"Retired.vr", "append", 0, "204-byte retired player records"},
      {"BoxScores.txt", "append", 0, "not text"},
      {"Players.vr", "folder", 0, "cannot be read"},
      {"Scores.vr", "folder", 0, "cannot be read"},
      {"Retired.vr", "folder", 0, "not a file"},
      {"BoxScores.txt", "folder", 0, "not a file"},
  };
  for (const Spoil& d : cases) {
    SCOPED_TRACE(std::string(d.file) + " " + d.how + " " + std::to_string(d.at));
    CopyFolder("B", "Bad");
    bool schedule = std::string(d.file) == "SchedB.vr";
    std::string path = schedule ? "SchedB.vr" : std::string("Bad/") + d.file;
    std::string good = std::filesystem::exists(path) ? ReadBytes(path) : std::string();
    std::string how = d.how;
    if (how == "append") {
      // The explicit length 9 keeps the zero byte at the end, where a plain literal would stop.
      // Nine bytes are no whole 204-byte record, and the control bytes make the box scores
      // something other than text.
      WriteBytes(path, good + std::string("\x01garbage\x00", 9));
    } else if (how == "flip") {
      std::string bad = good;
      ASSERT_LT(static_cast<size_t>(d.at), bad.size());
      // XOR with a nonzero value changes the byte whatever it was, so the damage is certain.
      bad[d.at] = static_cast<char>(bad[d.at] ^ 0x5A);
      WriteBytes(path, bad);
    } else if (how == "negative") {
      std::string bad = good;
      ASSERT_GE(bad.size(), static_cast<size_t>(8 * d.at + 8));
      // Each score pair takes 8 bytes, so at = 3 spoils bytes 24 to 31. The pair -3 and 2 is
      // neither a result nor the unplayed mark.
      PutI32(bad, 8 * d.at, -3);
      PutI32(bad, 8 * d.at + 4, 2);
      WriteBytes(path, bad);
    } else {
      // Puts a folder where a file is expected. The name exists, so the loader cannot treat this
      // as a missing file.
      std::filesystem::remove(path);
      std::filesystem::create_directory(path);
    }
    EXPECT_EQ(0, Season_LoadSlot(s.get(), "Bad"));
    std::string error = LoadError_Text();
    std::string named = schedule ? "SchedB.vr: " : std::string("Bad/") + d.file + ": ";
    EXPECT_NE(std::string::npos, error.find(named)) << error;
    EXPECT_NE(std::string::npos, error.find(d.reason)) << error;
    // The path may be a folder by now, which fopen could not open for writing, so it has to go
    // before the good bytes are written back.
    std::filesystem::remove_all(path);
    WriteBytes(path, good);
    EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
    EXPECT_EQ(retiredBefore, ReadBytes("Stats/Saves/Save0/Retired.vr"));
  }
  // The repaired folder loads.
  EXPECT_EQ(1, Season_LoadSlot(s.get(), "Bad")) << LoadError_Text();
  // A successful load also clears the text that the last refused one left behind.
  EXPECT_STREQ("", LoadError_Text());
}

// A playoff series field that cannot be, by what it means, even where its
// value is a plausible number.
TEST_F(SeasonFolderTest, PlayoffSeriesThatCannotBeAreRefused) {
  struct Case {
    const char* reason;
    // A plain function pointer takes these lambdas because none of them captures anything. series
    // points to the first of the seven.
    void (*spoil)(PlayoffSeries* series);  // series 1 to 7 of the sample
  };
  // The reasons count series from 1, so p[1] is series 2. Its games are between clubs 1 and 9,
  // which is why home = 9 makes a club play itself. The visitors already win games 0, 2 and 4, so
  // giving them game 1 as well makes four wins where three decide.
  const Case cases[] = {
      {"series 2: its status is not", [](PlayoffSeries* p) { p[1].status = 3; }},
      {"series 3: its home and away pattern", [](PlayoffSeries* p) { p[2].homeAwayPattern = -1; }},
      {"series 1: its first day is outside", [](PlayoffSeries* p) { p[0].startDay = SEASON_DAYS + 2; }},
      {"series 2: its winner is not a club", [](PlayoffSeries* p) { p[1].winnerIdx = 30; }},
      {"series 7: a feeder series is not", [](PlayoffSeries* p) { p[6].feeder[1] = 7; }},
      {"series 5: it is fed by a series that is not an earlier one", [](PlayoffSeries* p) { p[4].feeder[0] = 4; }},
      {"series 1: a game names a club that is not", [](PlayoffSeries* p) { p[0].games[2].visitors = 30; }},
      {"series 1: a game's score", [](PlayoffSeries* p) { p[0].games[1].homeRuns = -2; }},
      {"series 2: a game names one club only", [](PlayoffSeries* p) { p[1].games[3].home = -1; }},
      {"series 2: a club plays itself", [](PlayoffSeries* p) { p[1].games[0].home = 9; }},
      {"series 3: its games are not all between the same two clubs",
       [](PlayoffSeries* p) { p[2].games[4].visitors = 11; }},
      {"series 2: it holds more games than its pattern plays",
       [](PlayoffSeries* p) { p[1].games[5] = {1, 9, -1, -1}; }},
      {"series 2: a club has more wins than the series needs",
       [](PlayoffSeries* p) { p[1].games[1] = {1, 9, 0, 4}; }},
      {"series 4: it is finished, but its winner", [](PlayoffSeries* p) { p[3].winnerIdx = 2; }},
  };
  SeasonPtr s = NewSeason();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    SeasonPtr bad = NewSeason();
    BuildSample(bad.get(), 2, "SchedB.vr");
    ASSERT_EQ(1, Season_WriteSchedule(bad.get(), "SchedB.vr"));
    // Spoiled in memory before writing. The writer accepts such a series and returns 1, so it is
    // the loader that has to refuse it.
    c.spoil(bad->series);
    ASSERT_EQ(1, Season_WriteSlot(bad.get(), "Bad"));
    bad.reset();
    // BuildSample filled the store again for this round, and the next sample must not add to that.
    StatsDB_FreeAll();
    EXPECT_EQ(0, Season_LoadSlot(s.get(), "Bad"));
    const std::string error = LoadError_Text();
    // 0 means that the error starts with the file and this reason. A later check that also fails
    // would not do.
    EXPECT_EQ(0u, error.find(std::string("Bad/Playoffs.vr: ") + c.reason)) << error;
  }
  // The sample as built is sound.
  WriteSample("Bad", 2, "SchedB.vr");
  EXPECT_EQ(1, Season_LoadSlot(s.get(), "Bad")) << LoadError_Text();
}

struct BadWord {
  const char* file;
  long at;  // negative: from the end
  int32_t value;
  const char* message;
};

TEST_F(SeasonFolderTest, CountsAndIndexesOutsideTheirRangesFailCleanly) {
  WriteSample("B", 2, "SchedB.vr");
  SeasonPtr s = LoadedA();
  Print before = Fingerprint(s.get());
  // Offsets from the end of the file: three 76-byte news items and their count make 232 bytes. Two
  // 64-byte trades and their count before that make 364.
  const long newsCount = -(3 * 76 + 4);
  const long tradeCount = newsCount - 2 * 64 - 4;
  // The limits are tried one step outside: 33 clubs for 32 places, day 201 of 200, 61 players in a
  // file of 60. The huge counts try the size arithmetic: 0x10000000 items of 64 bytes are 2^34
  // bytes, which is 0 in 32 bits and would seem to fit.
  const BadWord cases[] = {
      {"SeasonFile.vr", 300, 33, "bad num_teams 33"},
      {"SeasonFile.vr", 300, -1, "bad num_teams -1"},
      {"SeasonFile.vr", 300, 0, "bad num_teams 0"},
      {"SeasonFile.vr", 300, 0x7fffffff, "bad num_teams"},
      {"SeasonFile.vr", 280, 201, "bad cur_day 201"},
      {"SeasonFile.vr", 284, -1, "bad cur_game -1"},
      {"SeasonFile.vr", 288, 8, "bad cur_series 8"},
      {"SeasonFile.vr", 296, 99, "bad num_playoff_series 99"},
      {"SeasonFile.vr", 304 + 1508, 0x7fffffff, "bad num_trades 2147483647 for team 0"},
      {"SeasonFile.vr", 304 + 1508, -1, "bad num_trades -1 for team 0"},
      {"SeasonFile.vr", tradeCount, 0x10000000, "bad num_trades 268435456"},
      {"SeasonFile.vr", tradeCount, -5, "bad num_trades -5"},
      {"SeasonFile.vr", newsCount, 4, "bad news count 4"},
      {"SeasonFile.vr", newsCount, 0x40000000, "bad news count"},
      {"Players.vr", 4, 0x7fffffff, "bad num players"},
      {"Players.vr", 4, 61, "bad num players 61"},
      {"Players.vr", 4, -2, "bad num players -2"},
      {"Players.vr", 8 + 34, 0x8000, "bad player id -32768"},
      {"Playoffs.vr", 2 * 184 + 16, 9, "bad series 2"},
      {"Playoffs.vr", 2 * 184 + 24, 40, "bad series 2"},
      {"SchedB.vr", 16 * 20, 32, "bad club in base schedule"},
      {"SchedB.vr", 16 * 20 + 4, -2, "bad club in base schedule"},
  };
  for (const BadWord& d : cases) {
    SCOPED_TRACE(std::string(d.file) + " at " + std::to_string(d.at) + " = " + std::to_string(d.value));
    CopyFolder("B", "Bad");
    std::string path = std::string(d.file) == "SchedB.vr" ? "SchedB.vr" : std::string("Bad/") + d.file;
    std::string good = ReadBytes(path);
    std::string bad = good;
    // The checksum is left as it was, so the loader has to report the bad value itself and not
    // just a checksum that fails to match.
    PutI32(bad, d.at >= 0 ? static_cast<size_t>(d.at) : bad.size() - static_cast<size_t>(-d.at), d.value);
    WriteBytes(path, bad);
    trace_.clear();
    EXPECT_EQ(0, Season_LoadSlot(s.get(), "Bad"));
    EXPECT_NE(std::string::npos, trace_.find(d.message)) << trace_;
    WriteBytes(path, good);
    EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
  }
}

TEST_F(SeasonFolderTest, DuplicatePlayerIdFailsTheLoadWithoutLeaking) {
  WriteSample("B", 2, "SchedB.vr");
  SeasonPtr s = LoadedA();
  Print before = Fingerprint(s.get());
  // Records start at byte 8 and take 676 bytes, with the id at offset 34, low byte first. Record 2
  // holds 200 + 2 * 2 = 204, the id the message has to name.
  std::string p = ReadBytes("B/Players.vr");
  // Record 5 takes the id of record 2.
  p[8 + 5 * 676 + 34] = p[8 + 2 * 676 + 34];
  p[8 + 5 * 676 + 35] = p[8 + 2 * 676 + 35];
  WriteBytes("B/Players.vr", p);
  EXPECT_EQ(0, Season_LoadSlot(s.get(), "B"));
  EXPECT_NE(std::string::npos, trace_.find("Season_LoadSlot duplicate player id 204\n")) << trace_;
  EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
}

TEST_F(SeasonFolderTest, MissingFilesFail) {
  WriteSample("B", 2, "SchedB.vr");
  SeasonPtr s = LoadedA();
  Print before = Fingerprint(s.get());
  // In the same order as the messages below. The first message is empty, so for SeasonFile.vr only
  // the failed load is checked.
  const char* files[] = {"SeasonFile.vr", "Players.vr", "Stats.vr", "Scores.vr", "Playoffs.vr"};
  const char* messages[] = {"", "Unable to open slot player file in Season_LoadSlot\n",
                            "Season_LoadSlot unable to open file\n", "Season_LoadSlot unable to open scores file\n",
                            "Unable to open playoff file in Season_LoadSlot\n"};
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(files[i]);
    // Also puts back the file that was removed in the previous round, so one file is missing at a
    // time.
    CopyFolder("B", "Bad");
    ASSERT_EQ(0, std::remove((std::string("Bad/") + files[i]).c_str()));
    trace_.clear();
    EXPECT_EQ(0, Season_LoadSlot(s.get(), "Bad"));
    EXPECT_NE(std::string::npos, trace_.find(messages[i])) << trace_;
    EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
  }
  // The schedule is found by the name in SeasonFile.vr, outside the folder, so it has to be moved
  // away in its own place. It stays away, as the print does not read it.
  ASSERT_EQ(0, std::rename("SchedB.vr", "SchedB.gone"));
  CopyFolder("B", "Bad");
  trace_.clear();
  EXPECT_EQ(0, Season_LoadSlot(s.get(), "Bad"));
  EXPECT_NE(std::string::npos, trace_.find("Season_LoadSlot unable to open base schedule file\n"));
  EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
}

// ---------------------------------------------------------------------------
// Retired players and box scores

TEST_F(SeasonFolderTest, RetiredAndBoxScoresAreCopiedInWholeRecords) {
  WriteSample("A", 1, "SchedA.vr");
  std::string retired(204 * 2, 'r');
  retired[0] = 'X';
  // Two records of 204 bytes and 50 more make 458 bytes, which is no whole number of records.
  WriteBytes("A/Retired.vr", retired + std::string(50, 'g'));
  WriteBytes("A/BoxScores.txt", "box scores\n");
  SeasonPtr s = NewSeason();
  // A part record is garbage: the load is refused and nothing is copied.
  EXPECT_EQ(0, Season_LoadSlot(s.get(), "A"));
  EXPECT_NE(std::string::npos, std::string(LoadError_Text()).find("A/Retired.vr: ")) << LoadError_Text();
  EXPECT_FALSE(std::filesystem::exists("Stats/Saves/Save0/Retired.vr"));
  WriteBytes("A/Retired.vr", retired);
  ASSERT_EQ(1, Season_LoadSlot(s.get(), "A"));
  EXPECT_EQ(retired.substr(0, 408), ReadBytes("Stats/Saves/Save0/Retired.vr"));
  // The two files go to different places: the retired players to Save0, the box scores to the
  // folder above it.
  EXPECT_EQ("box scores\n", ReadBytes("Stats/Saves/BoxScores.txt"));

  // A folder without them still loads.
  ASSERT_EQ(0, std::remove("A/Retired.vr"));
  ASSERT_EQ(0, std::remove("A/BoxScores.txt"));
  trace_.clear();
  EXPECT_EQ(1, Season_LoadSlot(s.get(), "A"));
  // A missing file is only noted in the trace, and the copy from the earlier load stays, as the
  // last check shows.
  EXPECT_NE(std::string::npos, trace_.find("Season_LoadSlot error copying the Retired file file\n"));
  EXPECT_NE(std::string::npos, trace_.find("Season_LoadSlot error copying the BoxScores file file\n"));
  EXPECT_EQ(retired.substr(0, 408), ReadBytes("Stats/Saves/Save0/Retired.vr"));
}

TEST_F(SeasonFolderTest, LoadingTheWorkingFolderKeepsItsRetiredAndBoxScores) {
  WriteSample("Stats/Saves/Save0", 1, "SchedA.vr");
  std::string retired(204 * 3, 'q');
  WriteBytes("Stats/Saves/Save0/Retired.vr", retired);
  SeasonPtr s = NewSeason();
  // Source and target of the copy are the same file here. Opening the target for writing would
  // empty it before it was read.
  ASSERT_EQ(1, Season_LoadSlot(s.get(), "Stats//Saves//Save0"));
  EXPECT_EQ(retired, ReadBytes("Stats/Saves/Save0/Retired.vr"));
  // Spelled differently, it is still the same file.
  ASSERT_EQ(1, Season_LoadSlot(s.get(), "stats\\SAVES\\save0"));
  EXPECT_EQ(retired, ReadBytes("Stats/Saves/Save0/Retired.vr"));

  WriteSample("Stats/Saves", 1, "SchedA.vr");
  WriteBytes("Stats/Saves/BoxScores.txt", "kept\n");
  // The same case for the box scores, whose target lies directly in Stats/Saves.
  ASSERT_EQ(1, Season_LoadSlot(s.get(), "Stats//Saves"));
  EXPECT_EQ("kept\n", ReadBytes("Stats/Saves/BoxScores.txt"));
}

TEST_F(SeasonFolderTest, WriterKeepsExistingRetiredAndBoxScores) {
  SeasonPtr s = NewSeason();
  BuildSample(s.get(), 1, "Sched.vr");
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "W"));
  // The first write made both files empty because they were missing. The second has to leave what
  // is in them now, while SeasonFile.vr takes the new year.
  WriteBytes("W/Retired.vr", std::string(204, 'z'));
  WriteBytes("W/BoxScores.txt", "old box\n");
  s->iYear = 2010;
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "W"));
  EXPECT_EQ(std::string(204, 'z'), ReadBytes("W/Retired.vr"));
  EXPECT_EQ("old box\n", ReadBytes("W/BoxScores.txt"));
  EXPECT_EQ(2010, GetI32(ReadBytes("W/SeasonFile.vr"), 276));
}

// ---------------------------------------------------------------------------
// Checksums

TEST_F(SeasonFolderTest, ChecksumsAreTheHeadWordsOfTheThreeFiles) {
  SeasonPtr s = NewSeason();
  BuildSample(s.get(), 1, "Sched.vr");
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "A"));
  uint32_t sums[3] = {};
  ASSERT_EQ(1, Season_LoadChecksums(sums, "A"));
  // The words come in the order players, season, statistics, which is not the order of the files
  // in kSlotFiles.
  EXPECT_EQ(static_cast<uint32_t>(GetI32(ReadBytes("A/Players.vr"), 0)), sums[0]);
  EXPECT_EQ(static_cast<uint32_t>(GetI32(ReadBytes("A/SeasonFile.vr"), 0)), sums[1]);
  // The store has not been emptied since BuildSample, so its checksum must equal the head word of
  // the file written from it.
  EXPECT_EQ(StatsDB_Checksum(), sums[2]);
  // The words follow the content.
  s->teams[5].wins++;
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "B"));
  uint32_t other[3] = {};
  ASSERT_EQ(1, Season_LoadChecksums(other, "B"));
  // A club's wins are stored in SeasonFile.vr, so that word changes and the one for the players
  // does not.
  EXPECT_EQ(sums[0], other[0]);
  EXPECT_NE(sums[1], other[1]);

  ASSERT_EQ(0, std::remove("B/Stats.vr"));
  trace_.clear();
  EXPECT_EQ(0, Season_LoadChecksums(other, "B"));
  EXPECT_NE(std::string::npos, trace_.find("Season_LoadChecksums unable to open file\n"));
  // Two bytes cannot hold the 4-byte word, so this is a failed read and not a failed open.
  WriteBytes("A/Players.vr", "ab");
  trace_.clear();
  EXPECT_EQ(0, Season_LoadChecksums(other, "A"));
  EXPECT_NE(std::string::npos, trace_.find("Season_LoadChecksums error reading players cehcksum\n"));
  // The earlier call for "B" left real checksums here. A failed call has to clear all three, so
  // that a caller who misses the result finds no old values.
  EXPECT_EQ(0u, other[0] | other[1] | other[2]);
}

// ---------------------------------------------------------------------------
// New season

TEST(SeasonAdjustments, EachYearFrom18ScalesByPointSevenTowardZero) {
  // The fraction is cut off every year and not once at the end: 34 * 0.7 = 23.8 gives 23, then
  // 16.1 gives 16. The first step gives 34 and not 35, because the product falls just short of 35.
  const int expectedUp[] = {50, 34, 23, 16, 11, 7, 4, 2, 1, 0, 0, 0, 0};
  for (int years = 0; years <= 12; years++) {
    PlayerRecord p = {};
    p.age = static_cast<int8_t>(18 + years);
    // Negative values have to shrink the same way: -50 becomes -34, where rounding down would give
    // -35.
    for (int i = 0; i < 9; i++) p.ratingAdjust[i] = static_cast<int8_t>(i % 2 ? -50 : 50);
    Season_ScaleAdjustments(&p);
    for (int i = 0; i < 9; i++)
      EXPECT_EQ(i % 2 ? -expectedUp[years] : expectedUp[years], p.ratingAdjust[i]) << "age " << 18 + years;
  }
  PlayerRecord young = {};
  // Two years under 18 must not count as a negative number of steps, which would make the value
  // grow past what an int8_t holds.
  young.age = 16;
  young.ratingAdjust[0] = 127;
  Season_ScaleAdjustments(&young);
  EXPECT_EQ(127, young.ratingAdjust[0]);
}

class SeasonInitTest : public SeasonFolderTest {
 protected:
  SeasonOptions Options(int gamesPerSeason) {
    SeasonOptions o = {};
    // Each word gets its own value, so one copied to the wrong place shows. The four named options
    // are then set to values the start acts on.
    for (int i = 0; i < SEASON_OPTION_WORDS; i++) o.words[i] = 500 + i;
    o.words[OPT_DH_RULE] = 0;
    o.words[OPT_GAMES_PER_SEASON] = gamesPerSeason;
    o.words[OPT_ORGANISATION_MODE] = 1;
    o.words[OPT_32_TEAMS] = 0;
    return o;
  }
};

TEST_F(SeasonInitTest, OddGamesPerSeasonKeepsTheLoadedSchedule) {
  WriteSample("Base", 1, "SchedA.vr");
  SeasonPtr s = NewSeason();
  // No base schedule goes with 50 games, so the games of the base folder stay, as they do for the
  // 7 used further down.
  SeasonOptions o = Options(50);
  ASSERT_EQ(1, Season_Init(s.get(), &o, "Base")) << trace_;
  EXPECT_STREQ("SchedA.vr", s->scheduleFile);
  SeasonPtr base = NewSeason();
  BuildSample(base.get(), 1, "SchedA.vr");
  // BuildSample was needed for its schedule only; the statistics it added on top of the started
  // season are dropped.
  StatsDB_FreeAll();
  EXPECT_EQ(0, std::memcmp(base->schedule, s->schedule, sizeof s->schedule));
}

TEST_F(SeasonInitTest, StandardGamesPerSeasonReadsTheBaseSchedule) {
  WriteSample("Base", 1, "SchedA.vr");
  SeasonPtr other = NewSeason();
  for (auto& day : other->schedule)
    for (auto& g : day) g = {-1, -1, -1, -1};
  // The first and the last slot are filled, so a schedule read short or shifted would differ at
  // one end. Clubs 30 and 31 are the highest numbers a slot may hold.
  other->schedule[0][0] = {3, 4, 0, 0};
  other->schedule[199][14] = {31, 30, 0, 0};
  ASSERT_EQ(1, Season_WriteSchedule(other.get(), "Stats/Rom/Sched162.vr"));
  SeasonPtr s = NewSeason();
  SeasonOptions o = Options(162);
  ASSERT_EQ(1, Season_Init(s.get(), &o, "Base")) << trace_;
  EXPECT_STREQ("Stats//Rom//Sched162.vr", s->scheduleFile);
  EXPECT_EQ(0, std::memcmp(other->schedule, s->schedule, sizeof s->schedule));
}

TEST_F(SeasonInitTest, AFailedStartLeavesTheSeasonAsItWas) {
  WriteSample("Base", 2, "SchedB.vr");
  SeasonPtr s = LoadedA();
  Print before = Fingerprint(s.get());
  SeasonOptions o = Options(81);
  // No "Stats//Rom//Sched81.vr".
  EXPECT_EQ(0, Season_Init(s.get(), &o, "Base"));
  EXPECT_NE(std::string::npos, trace_.find("Season_Init unable to open base schedule file\n"));
  EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
  // A base folder that does not load.
  o = Options(50);
  // Two bytes make the statistics unreadable. This time the base folder itself fails, with no base
  // schedule needed for 50 games.
  WriteBytes("Base/Stats.vr", "xy");
  EXPECT_EQ(0, Season_Init(s.get(), &o, "Base"));
  EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
  dir_.MakeDir("Stats/Rom");
  // 100 bytes instead of 48000. Base/Stats.vr is still damaged, so the message below shows that
  // the base schedule is read even with a folder that could not load.
  WriteBytes("Stats/Rom/Sched81.vr", std::string(100, '\0'));
  o = Options(81);
  trace_.clear();
  EXPECT_EQ(0, Season_Init(s.get(), &o, "Base"));
  EXPECT_NE(std::string::npos, trace_.find("Season_Init error reading base schedule\n"));
  EXPECT_EQ("", before.Difference(Fingerprint(s.get())));
}

TEST_F(SeasonInitTest, NewSeasonResetsClubsPlayersAndStatistics) {
  SeasonPtr base = NewSeason();
  BuildSample(base.get(), 1, "SchedA.vr");
  PlayerRecord* freeAgent = Season_FindPlayer(base.get(), PlayerIdOf(1, 12));  // in club 12's slot 0
  // Players without a club and players below level 0 are the ones that do not pass into the new
  // season; this one and the next stand for the two kinds.
  freeAgent->teamIndex = -1;
  PlayerRecord* minor = Season_FindPlayer(base.get(), PlayerIdOf(1, 44));  // in club 14's slot 7
  minor->level = 2;
  base->teams[20].slots[50] = minor;  // a stray reference elsewhere must not dangle
  PlayerRecord* kept = Season_FindPlayer(base.get(), PlayerIdOf(1, 8));
  // These are values left over from play, and the new season has to set them back. All are nonzero
  // so that the reset can be seen.
  kept->fatigue = 0.5f;
  kept->pitchCount = 90;
  kept->warmUpLevel = 2.0f;
  kept->gameDefense[1] = 3.0f;
  kept->levelChangeDay = 55;
  // Two rates close together on either side of a limit: 0.55 gives organisation mode 2 and
  // 0.5555556 gives 0, as checked below.
  base->teams[2].carriedRate = 0.55f;
  base->teams[3].carriedRate = 0.5555556f;
  ASSERT_EQ(1, Season_WriteSchedule(base.get(), "SchedA.vr"));
  ASSERT_EQ(1, Season_WriteSlot(base.get(), "Base"));
  StatsDB_FreeAll();
  WriteBytes("Base/Retired.vr", std::string(204, 'r'));

  SeasonPtr s = NewSeason();
  SeasonOptions o = Options(7);
  // The base has 30 clubs. Clubs 30 and 31 have no record in it and have to be set up from
  // nothing.
  o.words[OPT_32_TEAMS] = 1;
  ASSERT_EQ(1, Season_Init(s.get(), &o, "Base")) << trace_;

  EXPECT_STREQ(SEASON_VERSION, s->achVersion);
  EXPECT_EQ(0, s->curDay);
  EXPECT_EQ(0, s->curSeries);
  EXPECT_EQ(0, s->numPlayoffSeries);
  EXPECT_EQ(0, LIST_Count(s->trades));
  EXPECT_EQ(0, LIST_Count(s->news));
  EXPECT_EQ(32, s->numTeams);
  EXPECT_EQ(2, s->numLeagues);
  EXPECT_EQ(3, s->numDivisions);
  // Words 0 to 36 come from the options passed in. The rest are cleared, although both the options
  // and the base folder had values there.
  for (int i = 0; i < SEASON_OPTION_WORDS; i++) EXPECT_EQ(i < 37 ? o.words[i] : 0, s->options.words[i]);
  for (int c = 0; c < 32; c++) {
    int32_t league, division;
    DivisionOf(c, &league, &division);
    EXPECT_EQ(league, s->teams[c].league) << c;
    EXPECT_EQ(division, s->teams[c].division) << c;
    EXPECT_EQ(league == 1 ? 1 : 0, s->teams[c].usesDH) << c;
    EXPECT_EQ(0, s->teams[c].wins);
    EXPECT_EQ(0, s->teams[c].userFlag);
    EXPECT_EQ(2, s->teams[c].controlSettings[7]);
    EXPECT_EQ(1, s->teams[c].controlSettings[8]);
    // The base gave setting k of club c the value k * c. Setting 9 is kept, so club 12 still has
    // 108, while its setting 3 goes from 36 to 0. The two added clubs had nothing to keep.
    EXPECT_EQ(c < 30 ? 9 * c : 0, s->teams[c].controlSettings[9]);
    EXPECT_EQ(0, s->teams[c].controlSettings[3]);
    EXPECT_EQ(c, s->teams[c].clubIndex1488);
    EXPECT_FLOAT_EQ(1.0f, s->teams[c].tradeThreshold);
    EXPECT_EQ(nullptr, s->teams[c].trades);
  }
  EXPECT_EQ(2, s->teams[2].organisationMode);
  EXPECT_EQ(0, s->teams[3].organisationMode);
  for (const auto& series : s->series) {
    EXPECT_EQ(2, series.status);
    EXPECT_EQ(0, series.feeder[1]);
    EXPECT_EQ(-1, series.games[9].home);
  }

  // 60 players less the free agent and the minor leaguer. The stray slot in club 20 must be
  // emptied too, or it would point to a freed record.
  EXPECT_EQ(58, s->playerCount);
  EXPECT_EQ(nullptr, Season_FindPlayer(s.get(), PlayerIdOf(1, 12)));
  EXPECT_EQ(nullptr, Season_FindPlayer(s.get(), PlayerIdOf(1, 44)));
  EXPECT_EQ(nullptr, s->teams[14].slots[7]);
  EXPECT_EQ(nullptr, s->teams[20].slots[50]);
  EXPECT_EQ(nullptr, s->teams[12].slots[0]);
  BattingTotals sum = {};
  // Their statistics went with them.
  EXPECT_EQ(CAPI_RESULT_NOT_FOUND, StatsDB_SumBatting(&sum, PlayerIdOf(1, 12), STATS_PLAYERS, 2, 1, 5));
  EXPECT_EQ(CAPI_RESULT_NOT_FOUND, StatsDB_SumBatting(&sum, PlayerIdOf(1, 44), STATS_PLAYERS, 2, 1, 5));
  PlayerRecord* p = Season_FindPlayer(s.get(), PlayerIdOf(1, 8));
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(p, s->teams[8].slots[0]);
  EXPECT_EQ(0.0f, p->fatigue);
  EXPECT_EQ(0, p->pitchCount);
  EXPECT_EQ(0.0f, p->warmUpLevel);
  EXPECT_EQ(0.0f, p->gameDefense[1]);
  EXPECT_EQ(0, p->levelChangeDay);
  // The season year's lines are gone, the year before stays.
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_SumBatting(&sum, PlayerIdOf(1, 8), STATS_PLAYERS, 2, 1999, 5));
  // The player is still found, with zeros for 1999. For 1998 the sample gave 0 + 8 + 1 = 9 games.
  EXPECT_EQ(0.0f, sum.v[BAT_G]);
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_SumBatting(&sum, PlayerIdOf(1, 8), STATS_PLAYERS, 2, 1998, 5));
  EXPECT_EQ(9.0f, sum.v[BAT_G]);
  PitchingTotals club = {};
  // The result is not checked: the sum starts at zero, and for this test a club without lines is
  // as good as one with empty lines.
  StatsDB_SumPitching(&club, 6, STATS_CLUBS, 2, 1999, 5);
  EXPECT_EQ(0.0f, club.v[PIT_OUTS]);

  // The working folder gets an empty retired file, although the base folder held a record.
  EXPECT_EQ(0, std::system("test -f Stats/Saves/Save0/Retired.vr"));
  EXPECT_EQ("", ReadBytes("Stats/Saves/Save0/Retired.vr"));
}

TEST_F(SeasonInitTest, HiddenAdjustmentsAreDrawnInIdOrderAndAged) {
  SeasonPtr base = NewSeason();
  BuildSample(base.get(), 1, "SchedA.vr");
  ASSERT_EQ(1, Season_WriteSchedule(base.get(), "SchedA.vr"));
  ASSERT_EQ(1, Season_WriteSlot(base.get(), "Base"));
  StatsDB_FreeAll();

  // What the draws give the players in id order, then the ageing.
  std::map<int, PlayerRecord> expected;
  // Both runs start from the same seed, so they agree only if the start draws for the players in
  // this same order and draws nothing before them.
  Random_SetSeed(RANDOM_GAME, 777);
  for (PlayerRecord* p = Season_FirstPlayer(base.get()); p != nullptr; p = Season_NextPlayer(base.get())) {
    // Works on a copy, so the base season keeps its own values. The draw comes first and the
    // ageing second, since the ageing scales what was drawn.
    PlayerRecord copy = *p;
    Ratings_DrawAdjustments(&copy);
    Season_ScaleAdjustments(&copy);
    expected[copy.playerId] = copy;
  }
  Random_SetSeed(RANDOM_GAME, 777);
  SeasonPtr s = NewSeason();
  SeasonOptions o = Options(50);
  ASSERT_EQ(1, Season_Init(s.get(), &o, "Base"));
  int aged = 0;
  for (auto& [id, want] : expected) {
    PlayerRecord* p = Season_FindPlayer(s.get(), id);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, std::memcmp(want.ratingAdjust, p->ratingAdjust, 9)) << id;
    aged += p->age > 18 ? 1 : 0;
  }
  // Guards the test itself: if nobody were over 18, ageing would change nothing and leaving it out
  // would go unnoticed.
  EXPECT_GT(aged, 0);
}

// ---------------------------------------------------------------------------
// Schedule shuffle

class SeasonShuffleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s_ = NewSeason();
    s_->numTeams = 30;
    s_->numLeagues = 2;
    s_->numDivisions = 3;
    for (int c = 0; c < 30; c++) DivisionOf(c, &s_->teams[c].league, &s_->teams[c].division);
    // Club 13 alone in league 1 division 2 (10-12 move to division 1);
    // league 0 division 0 keeps three clubs (17 and 18 move to division 1).
    for (int c = 10; c < 13; c++) s_->teams[c].division = 1;
    s_->teams[17].division = s_->teams[18].division = 1;
    // Games within each league, with uneven numbers of games per club.
    uint32_t x = 99;
    for (auto& day : s_->schedule) {
      for (int g = 0; g < SEASON_GAMES_PER_DAY; g++) {
        x = x * 1103515245u + 12345u;
        int home = static_cast<int>((x >> 8) % 30);
        x = x * 1103515245u + 12345u;
        int visitors = static_cast<int>((x >> 8) % 30);
        // Leaves slots 12 to 14 of a day empty, and any pairing of a club with itself or with the
        // other league.
        if (g >= 12 || home == visitors || s_->teams[home].league != s_->teams[visitors].league)
          day[g] = {-1, -1, -1, -1};
        else
          day[g] = {home, visitors, 3, 5};
      }
    }
    std::memcpy(before_, s_->schedule, sizeof before_);
  }

  // The club map the shuffle applied, read off the slots; -1 where a club
  // was not seen or was seen with two targets.
  std::vector<int> AppliedMap() {
    // -2 marks a club not seen yet. A second target turns the entry into -1, and it stays there
    // because no later target of a game equals -1. Callers take 0 and up as a sound result.
    std::vector<int> map(32, -2);
    auto note = [&](int from, int to) {
      if (map[from] == -2) map[from] = to;
      else if (map[from] != to) map[from] = -1;
    };
    for (int d = 0; d < SEASON_DAYS; d++) {
      for (int g = 0; g < SEASON_GAMES_PER_DAY; g++) {
        const ScheduleGame& was = before_[d][g];
        if (was.home == -1) continue;
        note(was.home, s_->schedule[d][g].home);
        note(was.visitors, s_->schedule[d][g].visitors);
      }
    }
    return map;
  }

  SeasonPtr s_;
  ScheduleGame before_[SEASON_DAYS][SEASON_GAMES_PER_DAY];
};

TEST_F(SeasonShuffleTest, ClubsTradeSlotsWithinTheirDivisions) {
  for (int seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    // AppliedMap compares with before_, so a new round has to start from it; shuffling the last
    // result again would mix two maps.
    std::memcpy(s_->schedule, before_, sizeof before_);
    Random_SetSeed(RANDOM_GAME, seed);
    Season_ShuffleSchedule(s_.get());
    std::vector<int> map = AppliedMap();
    std::set<int> targets;
    std::map<int, int> gamesBefore, gamesAfter;
    for (int d = 0; d < SEASON_DAYS; d++) {
      for (int g = 0; g < SEASON_GAMES_PER_DAY; g++) {
        const ScheduleGame& was = before_[d][g];
        const ScheduleGame& now = s_->schedule[d][g];
        if (was.home == -1) {
          EXPECT_EQ(0, std::memcmp(&was, &now, sizeof was));
          continue;
        }
        // The runs were 3 and 5. A shuffled game counts as not played, so both become -1, while
        // the empty slots above stay untouched byte for byte.
        EXPECT_EQ(-1, now.homeRuns);
        EXPECT_EQ(-1, now.visitorRuns);
        gamesBefore[was.home]++;
        gamesBefore[was.visitors]++;
        gamesAfter[now.home]++;
        gamesAfter[now.visitors]++;
      }
    }
    for (int c = 0; c < 30; c++) {
      ASSERT_GE(map[c], 0) << c;
      targets.insert(map[c]);
      EXPECT_EQ(s_->teams[c].league, s_->teams[map[c]].league);
      EXPECT_EQ(s_->teams[c].division, s_->teams[map[c]].division);
      // The games of club c move as a whole to its target, so the number of games has to move
      // along with them. The uneven schedule makes a mix-up visible.
      EXPECT_EQ(gamesBefore[c], gamesAfter[map[c]]);
    }
    // 30 clubs with 30 different targets means that no club was lost or used twice. Club 13 has
    // nobody to trade with and keeps its own slots.
    EXPECT_EQ(30u, targets.size());
    EXPECT_EQ(13, map[13]);
  }
}

TEST_F(SeasonShuffleTest, EveryOrderOfADivisionCanComeUpAndASeedRepeatsIt) {
  // League 0 division 0 holds clubs 14..16: all six orders come up.
  std::map<std::vector<int>, int> orders;
  for (int seed = 1; seed <= 600; seed++) {
    std::memcpy(s_->schedule, before_, sizeof before_);
    Random_SetSeed(RANDOM_GAME, seed);
    Season_ShuffleSchedule(s_.get());
    std::vector<int> map = AppliedMap();
    // The key is the targets of clubs 14, 15 and 16 in that order.
    orders[std::vector<int>(map.begin() + 14, map.begin() + 17)]++;
  }
  EXPECT_EQ(6u, orders.size());
  // The first club takes the head of the list (its own highest club) when
  // k is 0 or 1: two of the n + 1 draws, so 16 comes up for 14 about twice
  // as often as 15 or 14 do.
  int firstIs16 = 0, firstIs15 = 0;
  for (auto& [order, count] : orders) {
    if (order[0] == 16) firstIs16 += count;
    if (order[0] == 15) firstIs15 += count;
  }
  // With three clubs there are four draws, so of 600 seeds about 300 put 16 first and 150 put 15
  // first. Half again as many leaves room for chance on either side.
  EXPECT_GT(firstIs16, firstIs15 * 3 / 2);

  // The same seed on the same schedule has to give the same map, which needs the restore as well
  // as the new seed.
  std::memcpy(s_->schedule, before_, sizeof before_);
  Random_SetSeed(RANDOM_GAME, 4242);
  Season_ShuffleSchedule(s_.get());
  std::vector<int> first = AppliedMap();
  std::memcpy(s_->schedule, before_, sizeof before_);
  Random_SetSeed(RANDOM_GAME, 4242);
  Season_ShuffleSchedule(s_.get());
  EXPECT_EQ(first, AppliedMap());
}

TEST_F(SeasonShuffleTest, ClubsOutsideTheLeagueTableKeepTheirSlots) {
  // League 5 and division -1 are outside the table of 2 leagues and 3 divisions. Such clubs belong
  // to no group and keep their slots while the others may still trade.
  s_->teams[7].league = 5;
  s_->teams[8].division = -1;
  Random_SetSeed(RANDOM_GAME, 9);
  Season_ShuffleSchedule(s_.get());
  std::vector<int> map = AppliedMap();
  EXPECT_EQ(7, map[7]);
  EXPECT_EQ(8, map[8]);
  // With no divisions at all, no club falls in the table and the whole schedule keeps its clubs.
  s_->numDivisions = 0;
  std::memcpy(s_->schedule, before_, sizeof before_);
  Season_ShuffleSchedule(s_.get());
  map = AppliedMap();
  for (int c = 0; c < 30; c++) EXPECT_EQ(c, map[c]);
}

namespace {

// A roster set whose unfinished-save journal was crafted to reach outside
// its folder: the load refuses it, names the journal, and touches nothing.
TEST_F(SeasonFolderTest, ACraftedJournalIsRefusedAndNothingOutsideIsTouched) {
  WriteSample("Set", 1, "SchedA.vr");
  const std::string players = ReadBytes("Set/Players.vr");
  WriteBytes("Victim", "keep me");
  WriteBytes("Victim.old", "keep me too");
  // A leftover temporary file without a journal must not be placed: the first load below succeeds
  // with it lying there.
  WriteBytes("Set/Players.vr.tmp", "planted");
  const std::string victim = std::filesystem::absolute("Victim").string();
  // Each pair is a source and a target. The first two lead out of the folder on the target side,
  // once by an absolute path and once through "..", and the third on the source side.
  const std::string pairs[][2] = {
      {"Set/Players.vr.tmp", victim},
      {"Set/Players.vr.tmp", "Set/../Victim"},
      {victim, "Set/Players.vr"},
  };
  SeasonPtr s = NewSeason();
  ASSERT_EQ(1, Season_LoadSlot(s.get(), "Set")) << LoadError_Text();
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair[0] + " -> " + pair[1]);
    // The journal is the two paths, each ended by a zero byte. The byte is added as a string of
    // length 1, because a "\0" literal would add nothing.
    std::string journal = pair[0] + std::string(1, '\0') + pair[1] + std::string(1, '\0');
    WriteBytes("Set/.placing", journal);
    EXPECT_EQ(0, Season_LoadSlot(s.get(), "Set"));
    const std::string error = LoadError_Text();
    // The journal is judged before any of its moves are made, so both outside files, the players
    // and the planted file must still hold their old bytes.
    EXPECT_EQ(0u, error.find("Set/.placing: ")) << error;
    EXPECT_EQ("keep me", ReadBytes("Victim"));
    EXPECT_EQ("keep me too", ReadBytes("Victim.old"));
    EXPECT_EQ(players, ReadBytes("Set/Players.vr"));
    EXPECT_EQ("planted", ReadBytes("Set/Players.vr.tmp"));
    // The refused journal is left in place too, so the next load refuses the folder again.
    EXPECT_EQ(journal, ReadBytes("Set/.placing"));
  }
  // Without the journal the set loads; a save of it replaces a crafted
  // journal with its own and leaves none behind.
  WriteBytes("Set/.placing", pairs[0][0] + std::string(1, '\0') + pairs[0][1] + std::string(1, '\0'));
  ASSERT_EQ(1, Season_WriteSlot(s.get(), "Set"));
  EXPECT_FALSE(std::filesystem::exists("Set/.placing"));
  EXPECT_EQ("keep me", ReadBytes("Victim"));
  // The save finished its own placing, so nothing is left to stop the load.
  EXPECT_EQ(1, Season_LoadSlot(s.get(), "Set")) << LoadError_Text();
}

}  // namespace

namespace {

// A schedule's slots are empty or two different clubs: a zero-filled file
// (club 0 against itself in every slot) is refused as the schedule, not
// taken for a season whose scores then seem cut short.
TEST_F(SeasonFolderTest, AScheduleSlotThatCannotBeNamesTheSchedule) {
  struct Case {
    int32_t home, visitors;
    const char* said;
  } cases[] = {
      {0, 0, "SchedB.vr: day 1 has a club playing itself"},
      {-1, 4, "SchedB.vr: day 1 has a game with one club only"},
      {5, -1, "SchedB.vr: day 1 has a game with one club only"},
  };
  WriteSample("B", 2, "SchedB.vr");
  const std::string good = ReadBytes("SchedB.vr");
  SeasonPtr s = NewSeason();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    // The schedule has no checksum, so changed bytes need nothing renewed. Bytes 0 to 7 are the
    // clubs of the first slot, which the message calls day 1.
    std::string bad = good;
    PutI32(bad, 0, c.home);
    PutI32(bad, 4, c.visitors);
    WriteBytes("SchedB.vr", bad);
    EXPECT_EQ(0, Season_LoadSlot(s.get(), "B"));
    EXPECT_EQ(0u, std::string(LoadError_Text()).find(c.said)) << LoadError_Text();
  }
  // A file of zeros has the right length, and club 0 is a valid number, so only the check for a
  // club playing itself can catch it.
  WriteBytes("SchedB.vr", std::string(good.size(), '\0'));
  EXPECT_EQ(0, Season_LoadSlot(s.get(), "B"));
  EXPECT_EQ(0u, std::string(LoadError_Text()).find(cases[0].said)) << LoadError_Text();
  WriteBytes("SchedB.vr", good);
  EXPECT_EQ(1, Season_LoadSlot(s.get(), "B")) << LoadError_Text();
}

}  // namespace
