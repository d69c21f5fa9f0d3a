// The game's set-up and the opening call: the names found in the name
// tables, the park's, the sky's and the series' lines, and the skip.
#include "tests/announcer/announcer_fixture.h"

#include <cstring>

#include "announcer/announcer_names.h"
#include "announcer/announcer_setup.h"
#include "audio/api/announcer_sound.h"
#include "core/sound_ids.h"
#include "league/season.h"
#include "league/season_context.h"

namespace {

// Announcer_SetupGameTables picks the lines of the opening into g_Announcer.introList, and
// AnnouncerOp_BeginGame queues one call whose intro pieces are slot numbers, not the lines
// themselves. The tests therefore check the chosen line in introList and use OpeningSlots and Has
// to see whether its slot was put into the call. Clubs, park, sky and schedule are set before the
// set-up, because it reads them then. Other tests look at the name tables and their lookups
// directly, and the last one breaks off an opening that is already sounding.
const int kIntro = SOUND_TABLE_ANNOUNCER_INTRO_STREAMS;

// The intro slots of the opening call (every piece but the home club's name).
std::vector<int> OpeningSlots(const Call& call) {
  std::vector<int> slots;
  for (const Piece& p : call)
    if (p.first == kIntro) slots.push_back(p.second);
  return slots;
}

bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Cuts a table name at its first blank into the record's two fields. A name without a blank, like
// the empty one of row 0, fails the assertion.
void CopyName(PlayerRecord* p, const char* full) {
  const char* blank = std::strchr(full, ' ');
  ASSERT_NE(blank, nullptr);
  std::snprintf(p->firstName, sizeof p->firstName, "%.*s", static_cast<int>(blank - full), full);
  std::snprintf(p->lastName, sizeof p->lastName, "%s", blank + 1);
}

TEST_F(AnnouncerTest, NameSlotsFromTheNameTablesAndRowZeroNamesNobody) {
  CopyName(Player(0, 0), kLongNameTable[1].name);
  CopyName(Player(1, 24), kLongNameTable[47].name);
  // Row 0 is empty: a player with no surname matches it in the short table.
  CopyName(Player(0, 1), kLongNameTable[2].name);
  Player(0, 1)->lastName[0] = '\0';
  int32_t longs[ANNOUNCER_NAME_SLOTS], shorts[ANNOUNCER_NAME_SLOTS];
  Announcer_AssignNameSamples(longs, shorts, ANNOUNCER_NAME_SLOTS);
  // Slot 0 is a real slot; a player without a name has 255.
  EXPECT_EQ(Player(0, 0)->nameSample2, 0);
  EXPECT_EQ(Player(0, 0)->nameSample1, 0);
  EXPECT_EQ(longs[0], 1);
  EXPECT_EQ(shorts[0], static_cast<int32_t>(kShortNameTable[1].sample));
  // Slots run through the rosters by 25 a side: side 1, player 24 is 25 + 24 = 49. The slot then
  // holds the table's sample, here 47.
  EXPECT_EQ(Player(1, 24)->nameSample2, 49);
  EXPECT_EQ(longs[49], 47);
  EXPECT_EQ(Player(0, 1)->nameSample2, 255);
  EXPECT_EQ(Player(0, 1)->nameSample1, 255);
  EXPECT_EQ(longs[1], 0);
  EXPECT_EQ(shorts[1], 0);
  EXPECT_EQ(Player(0, 5)->nameSample2, 255);  // "First5 LastA5" is in no row
}

TEST_F(AnnouncerTest, NameTablesHoldRowZeroEmptyAndEveryCloserOnce) {
  EXPECT_STREQ(kLongNameTable[0].name, "");
  EXPECT_EQ(kLongNameTable[0].sample, 0u);
  for (int r = 1; r < ANNOUNCER_NAME_ROWS; ++r) {
    // Sample and row number are the same for long names, and the short name of a row must be found
    // within the long one.
    EXPECT_EQ(kLongNameTable[r].sample, static_cast<uint32_t>(r));
    EXPECT_NE(std::strchr(kLongNameTable[r].name, ' '), nullptr) << r;
    EXPECT_NE(std::strstr(kLongNameTable[r].name, kShortNameTable[r].name), nullptr) << r;
  }
  // The run leaves out 1276, so a closer's sample cannot be reckoned from his row.
  const int kSamples[ANNOUNCER_CLOSERS] = {1273, 1274, 1275, 1277, 1278, 1279, 1280, 1281, 1282};
  for (int i = 0; i < ANNOUNCER_CLOSERS; ++i) {
    EXPECT_EQ(kCloserTable[i].sample, static_cast<uint32_t>(kSamples[i]));
    EXPECT_NE(std::strchr(kCloserTable[i].name, ' '), nullptr) << i;
    for (int j = 0; j < i; ++j) EXPECT_STRNE(kCloserTable[i].name, kCloserTable[j].name);
  }
}

TEST_F(AnnouncerTest, TeamLookupsAnswerMinusOneOutsideTheLeague) {
  EXPECT_EQ(Announcer_TeamNameSample(0), 19);
  EXPECT_EQ(Announcer_TeamIntroSample(17), 46);
  EXPECT_EQ(Announcer_TeamNameSample(32), -1);
  EXPECT_EQ(Announcer_TeamIntroSample(-1), -1);
  // The seed moves even for an id outside the league, so later draws do not depend on whether the
  // id was valid.
  const int32_t before = Random_GetSeed(RANDOM_SOUND);
  EXPECT_EQ(Announcer_TeamAltNameSample(40), -1);
  EXPECT_NE(Random_GetSeed(RANDOM_SOUND), before);  // drawn for every id
}

TEST_F(AnnouncerTest, AllStarClubsGetTheirLineAndNoGreeting) {
  // With clubs 31 and 30, slot 1 holds 146 or 147, and slot 5, the greeting, stays out of the
  // call.
  game_.teams[0].teamIndex = 31;
  game_.teams[1].teamIndex = 30;
  for (int seed = 1; seed <= 40; ++seed) {
    Random_SetSeed(RANDOM_SOUND, seed * 7919);
    Announcer_ResetQueue();
    Announcer_SetupGameTables();
    EXPECT_TRUE(g_Announcer.introList[1] == 146 || g_Announcer.introList[1] == 147) << seed;
    EXPECT_EQ(g_Announcer.matchupIntro, 1);
    AnnouncerOp_BeginGame();
    std::vector<Call> calls = Queued();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(Has(OpeningSlots(calls[0]), 5)) << seed;
  }
}

TEST_F(AnnouncerTest, RoofedParksNeverGetAWeatherLine) {
  for (int park : {4, 9, 12, 16, 21})
    for (int sky = 0; sky <= 6; ++sky) {
      game_.park.stadiumIndex = park;
      game_.park.sky = sky;
      Announcer_ResetQueue();
      Announcer_SetupGameTables();
      // A zero in the list means no line, and the opening must then leave the slot out rather than
      // queue an empty piece.
      EXPECT_EQ(g_Announcer.introList[3], 0) << park << " " << sky;
      AnnouncerOp_BeginGame();
      std::vector<Call> calls = Queued();
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_FALSE(Has(OpeningSlots(calls[0]), 3)) << park << " " << sky;
    }
}

TEST_F(AnnouncerTest, OpeningCallOrderWithWeatherAndGreeting) {
  game_.park.stadiumIndex = 7;
  game_.park.sky = 1;
  Announcer_SetupGameTables();
  EXPECT_EQ(g_Announcer.introList[3], 115);
  EXPECT_EQ(g_Announcer.introList[4], 53);  // club 1 visits
  // Both draws of the opening low: slot 0 and the greeting are in.
  SeedFirstDraw(0.0, 0.1);
  AnnouncerOp_BeginGame();
  std::vector<Call> calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_GE(calls[0].size(), 6u);
  const Call& c = calls[0];
  // Checked from the back, because the optional pieces sit further forward and would shift an
  // index counted from the front.
  EXPECT_EQ(c[c.size() - 1], Piece(kIntro, 6));
  EXPECT_EQ(c[c.size() - 2], Piece(kIntro, 3));
  EXPECT_EQ(c[c.size() - 3], Piece(SOUND_TABLE_ANNOUNCER_TEAM_NAMES, 0));
  EXPECT_EQ(c[c.size() - 4], Piece(kIntro, 4));
  EXPECT_FLOAT_EQ(g_AnnouncerQueue.entries[0].delay, 5.0f);
  // 100 on the clock plus the delay of 5 leaves another 10 s in which the opening may start.
  EXPECT_FLOAT_EQ(g_AnnouncerQueue.entries[0].deadline, 115.0f);
}

TEST_F(AnnouncerTest, StadiumFifteenUnderSkyOneGivesLineSeventyNineAboutThreeInTen) {
  game_.park.stadiumIndex = 15;
  game_.park.sky = 1;
  int hits = 0;
  const int n = 2000;
  // A fixed seed makes the count the same on every run. For 2000 draws at 0.3 the standard
  // deviation is about 0.01, so 0.04 allows nearly four of them.
  Random_SetSeed(RANDOM_SOUND, 12345);
  for (int i = 0; i < n; ++i) {
    int line = 0, home = 0;
    Announcer_StadiumLookup(&line, &home);
    hits += line == 79;
    EXPECT_EQ(home, 16);
  }
  EXPECT_NEAR(hits / static_cast<double>(n), 0.3, 0.04);
}

TEST_F(AnnouncerTest, RivalryReplacesTheGreeting) {
  game_.teams[0].teamIndex = 18;
  game_.teams[1].teamIndex = 23;
  EXPECT_EQ(Announcer_IsRivalry(), 1);
  int greeting = 0, weather = 0;
  Announcer_SkyLookup(&greeting, &weather);
  EXPECT_TRUE(greeting == 105 || greeting == 106);
  // One club of the pair is not enough: 18 against 22 is no rivalry.
  game_.teams[1].teamIndex = 22;
  EXPECT_EQ(Announcer_IsRivalry(), 0);
}

// Game 2 of a three-game series of the regular season: line 120 in place
// of the greeting.
TEST_F(AnnouncerTest, SecondGameOfAThreeGameSeriesSaysSo) {
  static Season saved;
  // The season is a global, so the schedule is written over a copy that goes back at the end.
  saved = g_SeasonMode;
  // Clubs of -1 leave every day without a real game, so no other entry can lengthen the series or
  // cut it short.
  for (auto& day : g_SeasonMode.schedule)
    for (ScheduleGame& g : day) g = ScheduleGame{-1, -1, 0, 0};
  // The same two clubs meet on days 3, 4 and 5; with curDay at 4 this is game 2 of 3.
  for (int d = 3; d <= 5; ++d) g_SeasonMode.schedule[d][0] = ScheduleGame{4, 9, 0, 0};
  g_SeasonMode.curDay = 4;
  g_SeasonMode.curGame = 0;
  game_.leagueMode = LEAGUE_MODE_SEASON;
  game_.seasonGame = 1;
  Announcer_SetupGameTables();
  EXPECT_EQ(g_Announcer.seriesIntro, 1);
  EXPECT_EQ(g_Announcer.introList[7], 120);
  AnnouncerOp_BeginGame();
  std::vector<Call> calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  const std::vector<int> slots = OpeningSlots(calls[0]);
  EXPECT_TRUE(Has(slots, 7));
  EXPECT_FALSE(Has(slots, 5));
  g_SeasonMode = saved;
}

TEST_F(AnnouncerTest, SkippingTheOpeningStopsItLeavesNoChainAndEmptiesTheQueue) {
  LoadNameTables();
  AnnouncerOp_BeginGame();
  ASSERT_EQ(g_AnnouncerQueue.count, 1);
  // Copied before the skip, because afterwards neither the queue nor the chains can tell which
  // pieces it had.
  const Call opening = Queued()[0];
  ASSERT_GE(opening.size(), 4u);
  // A second entry shows that the skip empties the whole queue and not just the opening.
  Announcer_QueueSample(SOUND_TABLE_ANNOUNCER_GENERIC, 489, 5.0f, 0.0f);
  // The opening's first phrase is sounding when the player skips.
  AudioEngine_Play(opening[0].first, opening[0].second, 0, nullptr, 0.0f);
  ASSERT_EQ(Audio_IsPlaying(opening[0].first, opening[0].second), 1);
  AnnouncerOp_Interrupt();
  EXPECT_EQ(Audio_IsPlaying(opening[0].first, opening[0].second), 0);
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
  // Every piece is checked, since a link left on any of them would bring the old continuation
  // along the next time that phrase plays.
  for (const Piece& p : opening) {
    int t = 0, s = 0;
    Audio_GetChain(p.first, p.second, &t, &s);
    EXPECT_EQ(t, -1) << p.first << " " << p.second;
  }
}

}  // namespace
