/*
 * Puts the announcer tests into a known state and gives them helpers to build line-ups, load name
 * samples and read back what was queued. SetUp starts the base audio fixture, points the global
 * game at the test's own record, fills both rosters, then writes the sample tables and loads the
 * generic one. Tests that need names, teams or intros call LoadNameTables as well, which loads the
 * tables SetUp wrote. TearDown clears the same globals and closes the base fixture last, while the
 * audio side is still up for the earlier steps.
 */
#include "tests/announcer/announcer_fixture.h"

#include <cstdio>
#include <cstring>

#include "audio/api/announcer_sound.h"
#include "core/actor.h"
#include "core/lineup_flow.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "platform/sound_fake.h"
#include "tests/audio/sound_table_writer.h"

namespace {

// A table of n short samples (0.2 s each at 11025 Hz).
void WriteTable(int table, int n) {
  std::vector<TestSample> samples;
  // Sample k holds the constant k + 1, so sample 0 is not silence and neighbouring samples differ.
  for (int k = 0; k < n; ++k) samples.push_back(TestConstant(11025, 2205, static_cast<int16_t>(k + 1)));
  ASSERT_EQ(TestWriteTableId(table, samples), 1);
}

}  // namespace

void AnnouncerTest::SetUp() {
  AudioTest::SetUp();
  // Copied before a test can reseed a stream; TearDown puts it back.
  savedRandom_ = g_Random;
  g_Game = &game_;
  Announcer_ResetQueue();
  Announcer_ClearState();
  Actor_ClearAll();
  Flow_ClearLineupSnapshot();
  g_HalfInning = HalfInningCounts{};
  g_PlayStats = PlayStatsState{};
  StatsDB_FreeAll();
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      PlayerRecord* p = Player(s, i);
      std::snprintf(p->firstName, sizeof p->firstName, "First%d", i);
      std::snprintf(p->lastName, sizeof p->lastName, "Last%c%d", 'A' + s, i);
      // Side 0 gets ids from 1 and side 1 from 101, so with 25 players a side the ids never meet
      // and none is 0.
      p->playerId = static_cast<int16_t>(100 * s + i + 1);
      p->nameSample1 = p->nameSample2 = 255;
      p->throws = 1;
    }
  game_.teams[0].teamIndex = 0;
  game_.teams[1].teamIndex = 1;
  game_.battingSide = 1;
  game_.battingTeam = &game_.teams[1];
  game_.fieldingTeam = &game_.teams[0];
  game_.inning = 1;
  game_.scheduledInnings = 9;
  game_.park.stadiumIndex = 0;
  game_.park.sky = 0;
  for (int32_t& level : game_.volumeLevels) level = 9;
  for (int t : {SOUND_TABLE_ANNOUNCER_GENERIC, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, SOUND_TABLE_LONG_DEMO_NAMES,
                SOUND_TABLE_SHORT_DEMO_NAMES, SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, SOUND_TABLE_STADIUM_ANNOUNCER,
                SOUND_TABLE_DEMO_NAMES}) {
    static const int kCounts[] = {SOUND_PHRASE_COUNT, SOUND_TEAM_NAME_COUNT, SOUND_NAME_ROWS, SOUND_NAME_ROWS,
                                  SOUND_INTRO_COUNT, SOUND_PA_COUNT, SOUND_NAME_ROWS};
    // Paired by index with kCounts: the table numbered kTables[i] gets kCounts[i] samples. Keep
    // both lists in step.
    static const int kTables[] = {18, 19, 20, 21, 22, 24, 25};
    for (int i = 0; i < 7; ++i)
      if (kTables[i] == t) WriteTable(t, kCounts[i]);
  }
  Audio_LoadTable(SOUND_TABLE_ANNOUNCER_GENERIC, nullptr, nullptr, 0);
}

void AnnouncerTest::TearDown() {
  Announcer_ResetQueue();
  Actor_ClearAll();
  Flow_ClearLineupSnapshot();
  StatsDB_FreeAll();
  Announcer_ClearState();
  g_HalfInning = HalfInningCounts{};
  g_PlayStats = PlayStatsState{};
  g_Random = savedRandom_;
  AudioTest::TearDown();
}

std::vector<Call> AnnouncerTest::Queued() const {
  std::vector<Call> calls;
  for (int i = 0; i < g_AnnouncerQueue.count; ++i) {
    const AnnouncerQueueEntry& e = g_AnnouncerQueue.entries[i];
    Call c{{e.table, e.sample}};
    // Follows the chain from the piece found last; a negative table ends it. The limit also stops
    // the walk if a chain loops.
    for (int k = 0; k < ANNOUNCER_CHAIN_MAX; ++k) {
      int t = -1, s = -1;
      Audio_GetChain(c.back().first, c.back().second, &t, &s);
      if (t < 0) break;
      c.push_back({t, s});
    }
    calls.push_back(c);
  }
  return calls;
}

void AnnouncerTest::SeedFirstDraw(double low, double high) {
  for (int32_t seed = 1; seed < 1000000; ++seed) {
    Random_SetSeed(RANDOM_SOUND, seed);
    const double r = Random_Uniform(RANDOM_SOUND);
    if (r >= low && r < high) {
      // The trial used up the draw, so the stream is seeded again and the test's next draw repeats
      // r.
      Random_SetSeed(RANDOM_SOUND, seed);
      return;
    }
  }
  FAIL() << "no seed gives a first draw in [" << low << ", " << high << ")";
}

void AnnouncerTest::MakeLineups() {
  for (int s = 0; s < 2; ++s) {
    TeamGame& t = game_.teams[s];
    for (int i = 0; i < 9; ++i) t.lineup[i] = LineupEntry{Player(s, i), i + 2};
    t.currentPitcher = Player(s, 9);
    t.startingPitcher = Player(s, 9);
    Player(s, 9)->position = 1;
    // Position 10 exists in the line-up but not in the player's own record: index 7 gives 9, index
    // 8 would give 10 and is stored as 3.
    for (int i = 0; i < 9; ++i) Player(s, i)->position = static_cast<int8_t>(i + 2 <= 9 ? i + 2 : 3);
    t.battingSlot = 0;
  }
}

void AnnouncerTest::Name(PlayerRecord* p, int slot) {
  p->nameSample1 = static_cast<uint8_t>(slot);
  p->nameSample2 = static_cast<uint8_t>(slot);
}

void AnnouncerTest::LoadNameTables() {
  int32_t list[ANNOUNCER_NAME_SLOTS];
  // The modulo wraps to row 0 when there are more slots than rows. The three name tables share
  // this list, so a slot means the same row in each.
  for (int k = 0; k < ANNOUNCER_NAME_SLOTS; ++k) list[k] = k % SOUND_NAME_ROWS;
  int32_t teams[ANNOUNCER_TEAM_SLOTS];
  for (int k = 0; k < ANNOUNCER_TEAM_SLOTS; ++k) teams[k] = k;
  int32_t intro[ANNOUNCER_INTRO_SLOTS];
  for (int k = 0; k < ANNOUNCER_INTRO_SLOTS; ++k) intro[k] = k;
  Audio_LoadTable(SOUND_TABLE_STADIUM_ANNOUNCER, nullptr, nullptr, 0);
  Audio_LoadTable(SOUND_TABLE_DEMO_NAMES, nullptr, list, ANNOUNCER_NAME_SLOTS);
  Audio_LoadTable(SOUND_TABLE_LONG_DEMO_NAMES, nullptr, list, ANNOUNCER_NAME_SLOTS);
  Audio_LoadTable(SOUND_TABLE_SHORT_DEMO_NAMES, nullptr, list, ANNOUNCER_NAME_SLOTS);
  Audio_LoadTable(SOUND_TABLE_ANNOUNCER_TEAM_NAMES, nullptr, teams, ANNOUNCER_TEAM_SLOTS);
  Audio_LoadTable(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, nullptr, intro, ANNOUNCER_INTRO_SLOTS);
}
