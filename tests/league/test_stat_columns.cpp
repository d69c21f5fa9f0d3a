/*
 * Checks the accessors that each copy one player value, stored or computed, into an untyped cell,
 * together with the table that reaches them by slot number. Tests of recorded statistics add lines
 * to the shared statistics store under a player id, then read them back through an accessor that
 * obeys the global filter, so they run in a fixture that resets both. Tests of plain record fields
 * build a zeroed record and need no fixture. The last groups cover the pitch mix, its rescaling,
 * and the functions that write to the record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ai/pitcher_wear.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/stat_columns.h"
#include "league/stats.h"

namespace {

// The cell starts at a value no test expects, so an accessor that returns without writing fails
// the comparison instead of passing on a leftover zero.
float FloatOf(StatColumnFn fn, const PlayerRecord* p) {
  float cell = -12345.0f;
  fn(p, &cell);
  return cell;
}

// Needed beside the float reader because the cell is untyped: an accessor that stores an integer
// leaves bits that would read as a meaningless float.
int32_t IntOf(StatColumnFn fn, const PlayerRecord* p) {
  int32_t cell = -12345;
  fn(p, &cell);
  return cell;
}

// Clearing the whole record matters: the tests set just the fields they care about and rely on the
// others being zero, as in the blank player whose average must come out as 0. The id is what ties
// the record to its lines in the statistics store, and it must fit in 16 bits.
PlayerRecord Player(int id) {
  PlayerRecord p;
  std::memset(&p, 0, sizeof p);
  p.playerId = static_cast<int16_t>(id);
  return p;
}

// Adds a line with a single nonzero entry, so repeated calls for one player build up totals entry
// by entry. The assertion is fatal inside this helper alone; the calling test carries on after a
// failure.
void AddBatting(int id, int split, int year, int situation, int entry, float count) {
  BattingTotals d = {};
  d.v[entry] = count;
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddBatting(&d, id, STATS_PLAYERS, split, year, situation));
}

// Takes no situation, unlike the batting helper: pitching lines land in situation 0, the one the
// fixture's filter selects.
void AddPitching(int id, int split, int year, int entry, float count) {
  PitchingTotals d = {};
  d.v[entry] = count;
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddPitching(&d, id, STATS_PLAYERS, split, year, 0));
}

// The filter is one setting for the whole run: every test starts from the
// initial one and puts it back.
class StatColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StatsDB_FreeAll();
    // The members are split, year and situation. Split 2 takes both splits together and year 1
    // takes every year the tests add, so this setting lets through all lines of situation 0.
    g_StatFilter = {2, 1, 0};
  }
  void TearDown() override {
    StatsDB_FreeAll();
    g_StatFilter = {2, 1, 0};
  }
};

TEST_F(StatColumnsTest, SplitFilterNarrowsFilteredTotalsOnly) {
  PlayerRecord p = Player(31);
  AddBatting(31, 0, 1999, 0, BAT_BB, 3);
  AddBatting(31, 1, 1999, 0, BAT_BB, 4);
  AddBatting(31, 1, 2000, 0, BAT_BB, 5);
  AddBatting(31, 0, 2000, 1, BAT_BB, 40);  // minor level: not in situation 0
  AddBatting(31, 0, 1999, 0, BAT_H, 2);
  AddBatting(31, 1, 2000, 0, BAT_H, 6);
  AddBatting(32, 0, 1999, 0, BAT_BB, 100);  // someone else

  // Walks in situation 0 are 3 + 4 + 5 = 12 over both splits and years; the 40 of situation 1 and
  // the 100 of player 32 must stay out. Hits are 2 + 6 = 8.
  EXPECT_FLOAT_EQ(12.0f, FloatOf(StatCol_Walks, &p));
  EXPECT_FLOAT_EQ(8.0f, FloatOf(StatCol_HitsAnySplit, &p));

  // Split 0 holds just the 3 walks of 1999. The hits stay at 8 because that accessor ignores the
  // split setting.
  StatCol_SetSplitFilter(0);
  EXPECT_FLOAT_EQ(3.0f, FloatOf(StatCol_Walks, &p));
  EXPECT_FLOAT_EQ(8.0f, FloatOf(StatCol_HitsAnySplit, &p));
  StatCol_SetSplitFilter(1);
  // Split 1 holds 4 from 1999 and 5 from 2000.
  EXPECT_FLOAT_EQ(9.0f, FloatOf(StatCol_Walks, &p));

  // Out-of-range splits keep the setting.
  StatCol_SetSplitFilter(3);
  StatCol_SetSplitFilter(-1);
  EXPECT_EQ(1, g_StatFilter.split);

  // Assigning the filter directly also changes year and situation, which the split setter does not
  // take. Here only the 40 walks of 2000 in situation 1 match.
  g_StatFilter = {2, 2000, 1};
  EXPECT_FLOAT_EQ(40.0f, FloatOf(StatCol_Walks, &p));
  g_StatFilter = {2, 1999, 0};
  // A real year narrows both accessors: walks drop to 3 + 4 = 7, and hits to the 2 of 1999, so
  // ignoring the split does not mean ignoring the year.
  EXPECT_FLOAT_EQ(7.0f, FloatOf(StatCol_Walks, &p));
  EXPECT_FLOAT_EQ(2.0f, FloatOf(StatCol_HitsAnySplit, &p));
}

TEST_F(StatColumnsTest, EachStatisticAccessorReadsItsOwnEntry) {
  PlayerRecord p = Player(7);
  // A distinct count per entry, so an accessor reading the wrong one shows.
  BattingTotals bat = {};
  PitchingTotals pit = {};
  // The expected numbers below follow from these bases: batting entry i holds 10 + i, pitching 50
  // + i and fielding 80 + i. An expected 16 for walks therefore means batting entry 6, and 57 for
  // earned runs means pitching entry 7.
  for (int i = 0; i < BATTING_TOTALS; i++) bat.v[i] = static_cast<float>(10 + i);
  for (int i = 0; i < PITCHING_TOTALS; i++) pit.v[i] = static_cast<float>(50 + i);
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddBatting(&bat, 7, STATS_PLAYERS, 1, 1999, 0));
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddPitching(&pit, 7, STATS_PLAYERS, 1, 1999, 0));
  FieldingTotals fld = {};
  for (int i = 0; i < FIELDING_TOTALS; i++) fld.v[i] = static_cast<float>(80 + i);
  ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddFielding(&fld, 7, STATS_PLAYERS, 1999, POS_SS, 0));

  struct Case {
    StatColumnFn fn;
    float expected;
    const char* name;
  } cases[] = {
      {StatCol_AtBatsAnySplit, 11, "AtBats"},     {StatCol_HitsAnySplit, 12, "Hits"},
      {StatCol_BatTotal3, 13, "Doubles"},         {StatCol_BatTotal4, 14, "Triples"},
      {StatCol_BatTotal5, 15, "HomeRuns"},        {StatCol_Walks, 16, "Walks"},
      {StatCol_Strikeouts, 17, "Strikeouts"},     {StatCol_RunsBattedIn, 18, "RBI"},
      {StatCol_BatTotal9, 19, "StolenBases"},     {StatCol_BatTotal10, 20, "CaughtStealing"},
      {StatCol_RunsAnySplit, 21, "Runs"},         {StatCol_OutsPitched, 50, "Outs"},
      {StatCol_PitchTotal5, 55, "PitchWalks"},    {StatCol_PitchTotal6, 56, "PitchStrikeouts"},
      {StatCol_EarnedRuns, 57, "EarnedRuns"},     {StatCol_PitchTotal11, 61, "Wins"},
      {StatCol_PitchTotal12, 62, "Losses"},       {StatCol_PitchTotal13, 63, "Saves"},
      {StatCol_PitchTotal15, 65, "CompleteGames"}, {StatCol_PitchTotal16, 66, "Shutouts"},
      {StatCol_PitchTotal17, 67, "GamesStarted"}, {StatCol_PitchTotal18, 68, "Games"},
      {StatCol_FieldTotal1, 81, "Assists"},       {StatCol_FieldTotal2, 82, "Putouts"},
      {StatCol_FieldTotal4, 84, "DoublePlays"},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.expected, FloatOf(c.fn, &p)) << c.name;

  // A player without lines reads zeros everywhere.
  PlayerRecord nobody = Player(900);
  for (const Case& c : cases) EXPECT_EQ(0.0f, FloatOf(c.fn, &nobody)) << c.name;
  EXPECT_EQ(0.0f, FloatOf(StatCol_ERA, &nobody));
  // Innings are the exception to the zeros: without outs they read as a tiny positive number,
  // which keeps the earned run average from dividing by zero.
  EXPECT_FLOAT_EQ(3.3333334e-5f, FloatOf(StatCol_InningsPitched, &nobody));
}

// Earned run average is earned runs times 9 over innings. With 7 outs and 2 earned runs that is 18
// / 2.3333 = 7.714. With no outs and 1 earned run the tiny innings value gives 9 / 0.0000333 =
// 270000, large but finite.
TEST_F(StatColumnsTest, InningsAndEarnedRunAverage) {
  struct Case {
    float outs, earned, innings, era;
  } cases[] = {
      {7, 2, 2.3333335f, 2.0f * 9.0f / 2.3333335f},
      {0, 1, 3.3333334e-5f, 270000.0f},
      {0, 0, 3.3333334e-5f, 0.0f},
      {27, 3, 9.0f, 3.0f},
  };
  int id = 100;
  for (const Case& c : cases) {
    PlayerRecord p = Player(++id);
    // Outs go to split 0 and earned runs to split 1, so the table passes only while both splits
    // are counted; the check after the loop depends on this separation.
    if (c.outs > 0) AddPitching(id, 0, 1999, PIT_OUTS, c.outs);
    if (c.earned > 0) AddPitching(id, 1, 1999, PIT_ER, c.earned);
    // Gives the player with neither outs nor earned runs a line of his own, so this case covers an
    // existing line with zero entries, not a missing player.
    if (c.outs == 0 && c.earned == 0) AddPitching(id, 1, 1999, PIT_G, 1);
    EXPECT_FLOAT_EQ(c.innings, FloatOf(StatCol_InningsPitched, &p)) << "outs " << c.outs;
    // The tolerance scales with the expected value, since a fixed one would not suit both 3 and
    // 270000. For an expected 0 it is 0 as well, so that result must be exact.
    EXPECT_NEAR(c.era, FloatOf(StatCol_ERA, &p), c.era * 1e-6f) << "outs " << c.outs;
  }
  EXPECT_NEAR(7.714f, 2.0f * 9.0f / 2.3333335f, 0.001f);

  // The earned run average follows the filter's split like the outs do.
  PlayerRecord p = Player(101);
  // Player 101 is the first case of the table. Split 0 has his 7 outs but none of his earned runs,
  // so the innings stay and the average falls to 0.
  StatCol_SetSplitFilter(0);
  EXPECT_FLOAT_EQ(2.3333335f, FloatOf(StatCol_InningsPitched, &p));
  EXPECT_EQ(0.0f, FloatOf(StatCol_ERA, &p));
}

TEST_F(StatColumnsTest, AveragePlusProfileSlugging) {
  PlayerRecord p = Player(12);
  p.battingProfile[BAT_AB] = 500;
  p.battingProfile[BAT_H] = 150;
  p.battingProfile[BAT_2B] = 30;
  p.battingProfile[BAT_3B] = 5;
  p.battingProfile[BAT_HR] = 20;
  // Total bases over at-bats: each hit counts once, and a double adds 1, a triple 2 and a home run
  // 3 more. That is 150 + 30 + 2 * 5 + 3 * 20 = 250 bases in 500 at-bats.
  const float profile = (150.0f + 30.0f + 10.0f + 60.0f) / 500.0f;  // 0.5
  // No batting line exists yet, so the average part contributes 0 and the slugging part stands
  // alone.
  EXPECT_FLOAT_EQ(profile, FloatOf(StatCol_AvgPlusProfileSlugging, &p));

  AddBatting(12, 0, 1999, 0, BAT_AB, 40);
  AddBatting(12, 1, 1999, 0, BAT_AB, 60);
  AddBatting(12, 1, 1999, 0, BAT_H, 30);
  StatCol_SetSplitFilter(0);  // the average always counts both splits
  // The average is 30 hits in 40 + 60 at-bats. Had the split filter applied, split 0 would give 0
  // hits in 40 and the sum would be the profile part alone.
  EXPECT_FLOAT_EQ(0.3f + profile, FloatOf(StatCol_AvgPlusProfileSlugging, &p));

  PlayerRecord blank = Player(13);
  // Both parts have zero at-bats here, and the result must be 0 rather than the outcome of a
  // division by zero.
  EXPECT_EQ(0.0f, FloatOf(StatCol_AvgPlusProfileSlugging, &blank));
}

TEST_F(StatColumnsTest, PutoutsSumEveryPositionAndYear) {
  PlayerRecord p = Player(5);
  struct Line {
    int year, position, situation;
    float putouts;
  } lines[] = {{1998, POS_SS, 0, 4}, {1999, POS_2B, 0, 5}, {2, POS_3B, 0, 6}, {1999, POS_SS, 2, 70}};
  for (const Line& l : lines) {
    FieldingTotals d = {};
    d.v[FLD_PO] = l.putouts;
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddFielding(&d, 5, STATS_PLAYERS, l.year, l.position, l.situation));
  }
  // Situation 0 gives 4 + 5 + 6 = 15 across three positions and three years; the 70 belongs to
  // situation 2.
  EXPECT_FLOAT_EQ(15.0f, FloatOf(StatCol_FieldTotal2, &p));
  g_StatFilter.situation = 2;
  EXPECT_FLOAT_EQ(70.0f, FloatOf(StatCol_FieldTotal2, &p));
  g_StatFilter = {0, 1999, 0};  // the split plays no part in fielding
  // Two lines carry the year 1999, but the one with 70 putouts is in situation 2, which leaves 5.
  EXPECT_FLOAT_EQ(5.0f, FloatOf(StatCol_FieldTotal2, &p));
}

// Neighbouring fields get different values, such as 0.251 and 0.262 for the two hands, so an
// accessor that reads the wrong hand or index fails. Changing a number here means changing the
// expected tables in the tests that use this record.
PlayerRecord Distinct() {
  PlayerRecord p = Player(3);
  p.position = POS_CF;
  p.age = 29;
  p.complexion = 2;
  p.facialHair = 1;
  p.role = ROLE_BENCH;
  p.throws = 0;
  p.bats = 2;
  p.battingStance = 3;
  p.pitchTypeCount = 4;
  p.armStrength = 7.25f;
  p.runSpeed = 6.5f;
  p.groundBallRate = 0.41f;
  p.sprayRates[0] = 0.45f;
  p.sprayRates[1] = 0.35f;
  p.sprayRates[2] = 0.2f;
  p.batVsHand[0] = 0.251f;
  p.batVsHand[1] = 0.262f;
  p.obpVsHand[0] = 0.313f;
  p.obpVsHand[1] = 0.324f;
  p.slgVsHand[0] = 0.405f;
  p.slgVsHand[1] = 0.416f;
  p.pitcherGroundBallRate = 0.52f;
  p.stamina = 6.5f;
  // Entry i holds 200 + i, so an expected value of 211 names entry 11 directly.
  for (int i = 0; i < 14; i++) p.pitchingProfile[i] = 200.0f + i;
  p.infieldRange = 3.75f;
  p.gameDefense[0] = 1.5f;
  p.gameDefense[1] = -0.0625f;
  return p;
}

TEST(StatColumnFields, RecordFieldAccessors) {
  PlayerRecord p = Distinct();
  struct IntCase {
    StatColumnFn fn;
    int32_t expected;
    const char* name;
  } ints[] = {
      {StatCol_Position, POS_CF, "Position"}, {StatCol_Age, 29, "Age"},
      {StatCol_Complexion, 2, "Complexion"},  {StatCol_FacialHair, 1, "FacialHair"},
      {StatCol_Role, ROLE_BENCH, "Role"},     {StatCol_ThrowsHand, 0, "Throws"},
      {StatCol_BatsHand, 2, "Bats"},          {StatCol_BattingStance, 3, "Stance"},
      {StatCol_PitchTypeCount, 4, "PitchTypeCount"},
  };
  for (const IntCase& c : ints) EXPECT_EQ(c.expected, IntOf(c.fn, &p)) << c.name;

  // The spray rates are stored as fractions and shown as percentages, so 0.45 becomes 45; the
  // other accessors in this table copy the field unscaled.
  struct FloatCase {
    StatColumnFn fn;
    float expected;
    const char* name;
  } floats[] = {
      {StatCol_ArmStrength, 7.25f, "Arm"},
      {StatCol_RunSpeed, 6.5f, "Speed"},
      {StatCol_GroundBallRate, 0.41f, "GroundBall"},
      {StatCol_PullPercent, 45.0f, "Pull"},
      {StatCol_MiddlePercent, 35.0f, "Middle"},
      {StatCol_OppositePercent, 20.0f, "Opposite"},
      {StatCol_AvgVsLeft, 0.251f, "AvgL"},
      {StatCol_AvgVsRight, 0.262f, "AvgR"},
      {StatCol_OnBaseVsLeft, 0.313f, "ObpL"},
      {StatCol_OnBaseVsRight, 0.324f, "ObpR"},
      {StatCol_SluggingVsLeft, 0.405f, "SlgL"},
      {StatCol_SluggingVsRight, 0.416f, "SlgR"},
      {StatCol_PitcherGroundBallRate, 0.52f, "PitcherGroundBall"},
      {StatCol_Stamina, 6.5f, "Stamina"},
      {StatCol_PitchProfile0, 200, "Profile0"},
      {StatCol_PitchProfileBatters, 201, "ProfileAB"},
      {StatCol_PitchProfileHits, 202, "ProfileH"},
      {StatCol_PitchProfileDoubles, 203, "Profile2B"},
      {StatCol_PitchProfileTriples, 204, "Profile3B"},
      {StatCol_PitchProfileHomeRuns, 205, "ProfileHR"},
      {StatCol_PitchProfileWalks, 206, "ProfileBB"},
      {StatCol_PitchProfileStrikeouts, 207, "ProfileK"},
      {StatCol_PitchProfile11, 211, "Profile11"},
      {StatCol_PitchProfile12, 212, "Profile12"},
      {StatCol_InfieldRange, 3.75f, "InfieldRange"},
      {StatCol_GameDefence0, 1.5f, "Defence0"},
      {StatCol_GameDefence1, -0.0625f, "Defence1"},
  };
  for (const FloatCase& c : floats) EXPECT_FLOAT_EQ(c.expected, FloatOf(c.fn, &p)) << c.name;
}

TEST(StatColumnFields, ByteFieldsAreSignExtendedAndDefenceIsRaw) {
  PlayerRecord p = Player(1);
  p.age = -3;
  p.complexion = 200;
  p.position = -1;
  EXPECT_EQ(-3, IntOf(StatCol_Age, &p));
  // The byte 200 has its top bit set and is read as signed: 200 - 256 = -56.
  EXPECT_EQ(-56, IntOf(StatCol_Complexion, &p));
  EXPECT_EQ(-1, IntOf(StatCol_Position, &p));

  // The defence values are copied bit for bit, even when they are no number.
  uint32_t bits = 0x7fc01234u;
  std::memcpy(&p.gameDefense[1], &bits, 4);
  uint32_t cell = 0;
  StatCol_GameDefence1(&p, &cell);
  // Compared as integers because a NaN is unequal even to itself, and a float comparison would not
  // show whether the payload bits survived.
  EXPECT_EQ(bits, cell);
}

TEST(StatColumnFields, FirstNameAlwaysEndsInsideSixteenBytes) {
  PlayerRecord p = Player(1);
  std::strcpy(p.firstName, "Hank");
  char buffer[20];
  // The buffer is longer than the sixteen bytes allowed and filled with a marker, so a write past
  // the limit shows up as a changed marker.
  std::memset(buffer, '#', sizeof buffer);
  StatCol_FirstName(&p, buffer);
  EXPECT_STREQ("Hank", buffer);
  // The name takes bytes 0 to 3 and its terminator byte 4. The marker at byte 5 proves that the
  // copy stops there and does not pad the rest with zeros.
  EXPECT_EQ('#', buffer[5]);

  // All sixteen bytes of the name used: the cut name still ends in a zero
  // within the sixteen-byte buffer.
  std::memset(p.firstName, 'Q', sizeof p.firstName);
  std::memset(buffer, '#', sizeof buffer);
  StatCol_FirstName(&p, buffer);
  EXPECT_EQ(std::string(15, 'Q'), std::string(buffer));
  EXPECT_EQ('#', buffer[16]);
}

TEST(StatColumnFields, RatingSlotsFollowTheTableOrder) {
  PlayerRecord p = Distinct();
  p.battingProfile[BAT_AB] = 500;
  p.battingProfile[BAT_H] = 140;
  p.battingProfile[BAT_HR] = 25;
  p.battingProfile[BAT_BB] = 60;
  p.pitchingProfile[BAT_AB] = 600;
  p.pitchingProfile[BAT_H] = 150;
  p.pitchingProfile[BAT_BB] = 50;
  p.ratingAdjust[2] = 13;
  DisplayRatings r;
  // The expected values come from the same rating calculation, so this test checks which rating
  // each slot picks and its scale, not the ratings themselves.
  Ratings_FromProfile(&p, &r);
  struct Case {
    int slot;
    float expected;
  } cases[] = {{3, static_cast<float>(r.r[0])}, {4, static_cast<float>(r.r[1])}, {5, static_cast<float>(r.r[5])},
               {6, r.r[2] * 0.1f},              {7, static_cast<float>(r.r[7])}, {8, static_cast<float>(r.r[8])},
               {9, static_cast<float>(r.r[6])}, {10, static_cast<float>(r.r[4])}, {11, static_cast<float>(r.r[3])}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.expected, FloatOf(StatColumnTable[c.slot], &p)) << "slot " << c.slot;
  EXPECT_FLOAT_EQ(static_cast<float>(r.r[2]), FloatOf(StatCol_Rating2Tenths, &p) * 10.0f);
}

TEST_F(StatColumnsTest, TableSlotsReadTheirValues) {
  PlayerRecord p = Distinct();
  // With a share of 1 and the other slots empty, the mix equals this pitch's own rates. Slots 38
  // and 39 then read 0.2 and 0.3, and slot 40 reads the mean of 0.4 and 0.5.
  p.pitchSlots[0] = {1, {}, 1.0f, {0.2f, 0.3f}, {0.25f, 0.35f}, {0.4f, 0.5f}};
  AddBatting(3, 1, 1999, 0, BAT_SB, 9);
  AddBatting(3, 1, 1999, 0, BAT_HR, 8);
  AddPitching(3, 1, 1999, PIT_SV, 6);

  // Slot 2 is the one gap in the table, so code that walks the slots has to test for null before
  // calling.
  EXPECT_EQ(nullptr, StatColumnTable[2]);
  struct Case {
    int slot;
    float expected;
  } floats[] = {{12, 7.25f}, {19, 9},      {21, 8},      {23, 0.251f}, {24, 0.262f}, {25, 0.313f}, {26, 0.324f},
                {27, 0.405f}, {28, 0.416f}, {37, 6},      {38, 0.2f},   {39, 0.3f},   {40, 0.45f},  {41, -0.0625f}};
  for (const Case& c : floats) EXPECT_FLOAT_EQ(c.expected, FloatOf(StatColumnTable[c.slot], &p)) << "slot " << c.slot;
  // These three slots store integers in the cell and have to be read as such.
  EXPECT_EQ(POS_CF, IntOf(StatColumnTable[0], &p));
  EXPECT_EQ(2, IntOf(StatColumnTable[13], &p));
  EXPECT_EQ(0, IntOf(StatColumnTable[29], &p));
  for (int slot = 0; slot < STATCOL_SLOTS; slot++) {
    if (slot == 2) continue;
    EXPECT_NE(nullptr, StatColumnTable[slot]) << "slot " << slot;
  }
}

TEST(StatColumnPitchMix, RatesWeighedByShareOverAllSixSlots) {
  PlayerRecord p = Player(1);
  p.pitchSlots[0] = {1, {}, 1.0f, {0.25f, 0.26f}, {0.31f, 0.32f}, {0.4f, 0.5f}};
  // Overall slugging is the plain mean of the two hands, (0.4 + 0.5) / 2.
  EXPECT_FLOAT_EQ(0.45f, FloatOf(StatCol_PitchMixSlugging, &p));

  p.pitchSlots[0].share = 0.5f;
  p.pitchSlots[3] = {0, {}, 0.25f, {0.2f, 0.22f}, {0.3f, 0.34f}, {0.6f, 0.8f}};  // unused slot counts too
  p.pitchTypeCount = 1;
  struct Case {
    StatColumnFn fn;
    float expected;
    const char* name;
  } cases[] = {
      {StatCol_PitchMixRating1, 0.5f * 0.25f + 0.25f * 0.2f, "AvgL"},
      {StatCol_PitchMixRating2, 0.5f * 0.26f + 0.25f * 0.22f, "AvgR"},
      {StatCol_PitchMixRating3, 0.5f * 0.31f + 0.25f * 0.3f, "ObpL"},
      {StatCol_PitchMixRating4, 0.5f * 0.32f + 0.25f * 0.34f, "ObpR"},
      {StatCol_PitchMixRating5, 0.5f * 0.4f + 0.25f * 0.6f, "SlgL"},
      {StatCol_PitchMixRating6, 0.5f * 0.5f + 0.25f * 0.8f, "SlgR"},
      {StatCol_PitchMixSlugging, 0.5f * 0.45f + 0.25f * 0.7f, "Slg"},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.expected, FloatOf(c.fn, &p)) << c.name;
}

TEST(StatColumnPitchMix, NormaliseRescalesSharesAndKeepsTheRestAdjustment) {
  PlayerRecord p = Player(1);
  p.pitchTypeCount = 3;
  const float shares[3] = {0.2f, 0.2f, 0.1f};
  for (int i = 0; i < 3; i++) {
    p.pitchSlots[i] = {static_cast<uint8_t>(i + 1), {}, shares[i], {0.25f, 0.26f}, {0.31f, 0.32f}, {0.4f, 0.5f}};
  }
  // What the rates should become: the rest step run on the rescaled mix.
  PlayerRecord expected = p;
  // The shares sum to 0.5, so dividing by it gives 0.4, 0.4 and 0.2. The rescaling has to come
  // before the rest step, which then works on the final shares.
  for (int i = 0; i < 3; i++) expected.pitchSlots[i].share = shares[i] / 0.5f;
  Pitcher_Rest(expected.pitchSlots, 3);

  StatCol_NormalisePitchMix(&p);
  const float want[6] = {0.4f, 0.4f, 0.2f, 0, 0, 0};
  for (int i = 0; i < 6; i++) {
    EXPECT_FLOAT_EQ(want[i], p.pitchSlots[i].share) << "slot " << i;
    for (int h = 0; h < 2; h++) {
      EXPECT_FLOAT_EQ(expected.pitchSlots[i].avgAllowed[h], p.pitchSlots[i].avgAllowed[h]) << "slot " << i;
      EXPECT_FLOAT_EQ(expected.pitchSlots[i].slgAllowed[h], p.pitchSlots[i].slgAllowed[h]) << "slot " << i;
    }
  }
  // The rest step moved the rates; had it been skipped they would be as set.
  EXPECT_NE(0.25f, p.pitchSlots[2].avgAllowed[0]);
}

TEST(StatColumnPitchMix, NormaliseLeavesAPitcherWithoutMixAlone) {
  PlayerRecord p = Player(1);
  p.pitchTypeCount = 2;
  p.pitchSlots[0] = {1, {}, 0.0f, {0.25f, 0.26f}, {0.31f, 0.32f}, {0.4f, 0.5f}};
  p.pitchSlots[1] = {2, {}, 0.0f, {0.2f, 0.21f}, {0.3f, 0.33f}, {0.45f, 0.55f}};
  PlayerRecord before = p;
  // The shares sum to zero, so rescaling would compute 0 / 0. The whole record is compared
  // afterwards, which also shows that the rest step did not touch the rates.
  StatCol_NormalisePitchMix(&p);
  EXPECT_EQ(0, std::memcmp(&before, &p, sizeof p));
  for (const PitchSlot& s : p.pitchSlots) EXPECT_FALSE(s.share != s.share) << "no NaN shares";
}

TEST(StatColumnSetters, PitchTypeCountHeldToTheSixSlots) {
  PlayerRecord p = Player(1);
  struct Case {
    int8_t in;
    int expected;
  } cases[] = {{3, 3}, {0, 0}, {6, 6}, {7, 6}, {-2, 0}, {127, 6}};
  for (const Case& c : cases) {
    StatCol_SetPitchTypeCount(&p, &c.in);
    EXPECT_EQ(c.expected, p.pitchTypeCount) << "byte " << int(c.in);
  }
}

TEST(StatColumnSetters, NullArgumentsWriteNothing) {
  float cell = 1.5f;
  for (int slot = 0; slot < STATCOL_SLOTS; slot++) {
    if (StatColumnTable[slot] != nullptr) StatColumnTable[slot](nullptr, &cell);
  }
  // Checked once after the loop, because an accessor that wrote anything for a null player, even a
  // zero, would have replaced the 1.5.
  EXPECT_EQ(1.5f, cell);
  PlayerRecord p = Player(1);
  for (int slot = 0; slot < STATCOL_SLOTS; slot++) {
    if (StatColumnTable[slot] != nullptr) StatColumnTable[slot](&p, nullptr);
  }
  StatCol_NormalisePitchMix(nullptr);
  StatCol_SetPitchTypeCount(nullptr, &cell);
  StatCol_SetPitchTypeCount(&p, nullptr);
  // The count keeps the zero it was created with, since a null source leaves the record alone.
  EXPECT_EQ(0, p.pitchTypeCount);
}

}  // namespace
