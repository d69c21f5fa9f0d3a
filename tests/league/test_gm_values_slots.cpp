/*
 * Checks the path from stored statistics to roster decisions: a player's record is projected to a
 * full workload, valued, adjusted for fielding, stamina and hand, and cached in the player as one
 * number per slot. Roster_SlotValue then reads that cache and adds terms for team mode, level, age
 * and availability, and Roster_TeamStrength adds up a whole team. The cache is stamped with the
 * season's day and recomputed once it is too old, so tests that set slots by hand must set the day
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "league/gm_values.h"
#include "league/player.h"
#include "league/season.h"
#include "league/stats.h"

namespace {

class GmSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    StatsDB_FreeAll();
    season = std::make_unique<Season>();
    season->iYear = 2001;
    season->curDay = 0;
    season->options.words[OPT_GAMES_PER_SEASON] = 162;
    memset(&p, 0, sizeof p);
    p.playerId = 11;
    // At 30 the projection leaves the counts as they are, so tests of the young-player adjustment
    // lower the age themselves.
    p.age = 30;
    p.throws = 1;
    p.bats = 1;
  }
  void TearDown() override { StatsDB_FreeAll(); }
  void StoreBat(const BattingTotals& t, int year, int situation) {
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_StoreBatting(&t, p.playerId, STATS_PLAYERS, 1, year, situation));
  }
  void StorePitch(const PitchingTotals& t, int year, int situation) {
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_StorePitching(&t, p.playerId, STATS_PLAYERS, 1, year, situation));
  }
  // Hand-set cached values that stay fresh for the season's day.
  void SetSlots(float value) {
    // The stamp is what keeps Roster_SlotValue from replacing the hand-set numbers, so change
    // curDay before calling this, not after.
    p.slotValueDay = static_cast<int16_t>(season->curDay);
    // Slots hold tenths in 16 bits: 5 is stored as 50.
    for (int16_t& v : p.slotValues) v = static_cast<int16_t>(value * 10);
  }
  std::unique_ptr<Season> season;
  PlayerRecord p;
};

TEST(RosterSlot, PositionsAndPlayersSlots) {
  struct Case {
    int position, role, slot;
  } cases[] = {
      {POS_C, ROLE_BENCH, 10},     {POS_RF, ROLE_BENCH, 17},     {POS_C, ROLE_STARTER, 1},
      {POS_SS, ROLE_STARTER, 5},   {POS_P, ROLE_STARTER, 30},    {POS_P, ROLE_CLOSER, 31},
      {POS_P, ROLE_RELIEVER, 34},  {POS_DH, ROLE_STARTER, 0},    {POS_NONE, ROLE_BENCH, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(c.slot, RosterSlot_ForPlayer(c.position, c.role)) << c.position << "/" << c.role;
  // Three banks of nine slots repeat the same positions, then come three slots without a position
  // and six for pitchers. Slots 1, 10 and 19 therefore all give position 2.
  const int positions[SLOT_COUNT] = {10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9,
                                     10, 2, 3, 4, 5, 6, 7, 8, 9, 0,  0, 0, 1, 1, 1, 1, 1, 1};
  for (int s = 0; s < SLOT_COUNT; ++s) EXPECT_EQ(positions[s], RosterSlot_Position(s)) << s;
  // Indexes on either side of 0 to 35 give 0 rather than reading outside the table.
  EXPECT_EQ(0, RosterSlot_Position(-1));
  EXPECT_EQ(0, RosterSlot_Position(36));
}

TEST_F(GmSlots, ProjectBattingFillsShortRecordAndScalesTo600) {
  BattingTotals t;
  Roster_ProjectBatting(season.get(), &t, &p);
  // No record: 300 at-bats at the filler rates, 315 appearances brought to 600.
  float scale = 600.0f / 315.0f;
  EXPECT_NEAR(300 * scale, t.v[BAT_AB], 1e-3f);
  EXPECT_NEAR(69 * scale, t.v[BAT_H], 1e-3f);
  EXPECT_NEAR(3.45f * scale, t.v[BAT_HR], 1e-4f);
  EXPECT_NEAR(15 * scale, t.v[BAT_BB], 1e-4f);
  // The filler adds at-bats but no games.
  EXPECT_EQ(0.0f, t.v[BAT_G]);
}

TEST_F(GmSlots, ProjectBattingAgeAndMinorLeagueTranslation) {
  BattingTotals year = {};
  year.v[BAT_G] = 100, year.v[BAT_AB] = 500, year.v[BAT_H] = 150, year.v[BAT_BB] = 50, year.v[BAT_K] = 100;
  StoreBat(year, 2001, 0);
  BattingTotals t;
  Roster_ProjectBatting(season.get(), &t, &p);
  // 550 appearances are enough to need no filler, so only the scale of 600/550 applies: 150 hits
  // become 163.6.
  EXPECT_NEAR(150 * 600.0f / 550.0f, t.v[BAT_H], 1e-3f);
  EXPECT_NEAR(100 * 600.0f / 550.0f, t.v[BAT_K], 1e-3f);

  // Young: counts but at-bats and strikeouts grow by 5%, strikeouts shrink.
  p.age = 25;
  Roster_ProjectBatting(season.get(), &t, &p);
  // At-bats stay at 500 while walks grow to 52.5, so the divisor changes along with the counts.
  float pa = 500 + 52.5f;
  EXPECT_NEAR(157.5f * 600 / pa, t.v[BAT_H], 1e-3f);
  EXPECT_NEAR(100 / 1.05f * 600 / pa, t.v[BAT_K], 1e-3f);
  EXPECT_NEAR(500 * 600 / pa, t.v[BAT_AB], 1e-3f);

  // Two levels below the majors: translated twice; a day into the season
  // the weighting changes too.
  StatsDB_FreeAll();
  // The database was emptied first because the same line at situation 0 would otherwise be counted
  // as well.
  StoreBat(year, 2001, 2);
  p.age = 30;
  season->curDay = 90;
  Roster_ProjectBatting(season.get(), &t, &p);
  // Each level multiplies hits by 0.8874, so two levels turn 150 into about 118.1. Walks fall to
  // 33.62 and at-bats stay at 500, so the total to scale from is 533.62.
  float h = 150 * std::pow(0.9055385f * 0.98f, 2.0f);
  float bb = 50 * 0.82f * 0.82f;
  EXPECT_NEAR(h * 600 / (500 + bb), t.v[BAT_H], 1e-2f);
  EXPECT_EQ(0.0f, t.v[BAT_G]);
}

TEST_F(GmSlots, ProjectPitchingNewStarterAndReliever) {
  PitchingTotals t;
  Roster_ProjectPitching(season.get(), &t, &p, ROLE_STARTER);
  // 450 outs are 150 innings, the workload filled in for a starter without a record.
  EXPECT_FLOAT_EQ(450, t.v[PIT_OUTS]);
  EXPECT_NEAR(193.5f, t.v[PIT_H], 1e-3f);
  EXPECT_NEAR(91.839186f, t.v[PIT_ER], 1e-2f);
  // Runs are expected at 1.1 times earned runs: 91.84 * 1.1 = 101.02.
  EXPECT_NEAR(101.02310f, t.v[PIT_R], 1e-2f);
  EXPECT_NEAR(8.4125440f, t.v[PIT_W], 1e-3f);
  EXPECT_NEAR(13.016027f, t.v[PIT_L], 1e-3f);
  // One game per 21 outs gives 21.43 games, and the wins and losses above add up to the same
  // number.
  EXPECT_NEAR(450.0f / 21, t.v[PIT_G], 1e-4f);
  EXPECT_EQ(0.0f, t.v[PIT_SV]);

  // A reliever without a single out: the saves stay 0 instead of dividing by zero.
  Roster_ProjectPitching(season.get(), &t, &p, ROLE_RELIEVER);
  EXPECT_FLOAT_EQ(120, t.v[PIT_OUTS]);
  EXPECT_EQ(0.0f, t.v[PIT_SV]);
  // Relievers get a game for every 9 outs, so 120 outs make 13.3 games.
  EXPECT_NEAR(120.0f / 9, t.v[PIT_G], 1e-4f);
  // Looks at every field, since a single NaN would spread into the pitching value.
  for (float v : t.v) EXPECT_TRUE(std::isfinite(v));
  EXPECT_TRUE(std::isfinite(Player_PitchingValue(&t)));
}

TEST_F(GmSlots, ProjectPitchingScalesSavesToTheFilledOuts) {
  p.position = POS_P;
  PitchingTotals year = {};
  year.v[PIT_OUTS] = 90, year.v[PIT_SV] = 10, year.v[PIT_G] = 30;
  StorePitch(year, 2001, 0);
  PitchingTotals t;
  Roster_ProjectPitching(season.get(), &t, &p, ROLE_CLOSER);
  EXPECT_NEAR(10.0f * 30 / 90, t.v[PIT_SV], 1e-4f);
  // 90 outs are 30 short of the 120 filled in for relief, and those 30 add 30/9 games.
  EXPECT_NEAR(30 + 30.0f / 9, t.v[PIT_G], 1e-4f);
  // Young pitchers are expected to allow less and win more.
  p.age = 25;
  // The line still holds the 10 saves and 30 games set above; only outs, hits and wins are
  // replaced.
  year.v[PIT_OUTS] = 600, year.v[PIT_H] = 200, year.v[PIT_W] = 19;
  StatsDB_FreeAll();
  StorePitch(year, 2001, 0);
  Roster_ProjectPitching(season.get(), &t, &p, ROLE_STARTER);
  // At 25, hits are multiplied by 0.95 and wins divided by it: 200 becomes 190 and 19 becomes 20.
  EXPECT_NEAR(190, t.v[PIT_H], 1e-3f);
  EXPECT_NEAR(20, t.v[PIT_W], 1e-3f);
  EXPECT_NEAR(10 / 0.95f, t.v[PIT_SV], 1e-3f);  // a full record is not filled, so its saves stand
  EXPECT_FLOAT_EQ(600, t.v[PIT_OUTS]);
}

TEST_F(GmSlots, PitcherSlotsByStamina) {
  p.position = POS_P;
  PitchingTotals t;
  Roster_ProjectPitching(season.get(), &t, &p, ROLE_STARTER);
  // The value is taken before the next projection overwrites t. All three are reused for every
  // stamina below, which works because neither stamina nor the throwing hand changes the
  // projection.
  float starter = Player_PitchingValue(&t);
  Roster_ProjectPitching(season.get(), &t, &p, ROLE_CLOSER);
  float closer = Player_PitchingValue(&t);
  Roster_ProjectPitching(season.get(), &t, &p, ROLE_RELIEVER);
  float relief = Player_PitchingValue(&t);

  p.stamina = 3;
  Roster_ComputeSlotValues(season.get(), &p);
  // The cast cuts toward zero, as the stored value does; rounding here could be off by one tenth.
  EXPECT_EQ(static_cast<int16_t>((starter - 4) * 10), p.slotValues[SLOT_STARTER]);
  EXPECT_EQ(static_cast<int16_t>(0.9f * closer * 10), p.slotValues[SLOT_CLOSER]);
  EXPECT_EQ(static_cast<int16_t>(0.75f * relief * 10), p.slotValues[SLOT_SETUP]);
  EXPECT_EQ(static_cast<int16_t>(0.67f * relief * 10), p.slotValues[SLOT_LONG_RELIEF]);

  p.stamina = 7;
  p.throws = 0;
  Roster_ComputeSlotValues(season.get(), &p);
  // Stamina moves the slots in opposite directions: from 3 to 7 the starter's term goes from -4 to
  // +1, while the closer loses 5.
  EXPECT_EQ(static_cast<int16_t>((starter + 1) * 10), p.slotValues[SLOT_STARTER]);
  EXPECT_EQ(static_cast<int16_t>((0.9f * closer - 5) * 10), p.slotValues[SLOT_CLOSER]);
  EXPECT_EQ(static_cast<int16_t>(0.5f * relief * 10), p.slotValues[SLOT_LEFT_RELIEF]);
  // A pitcher can fill only the relief slot of his own throwing hand; with throws at 0 that is the
  // left one.
  EXPECT_EQ(-1000, p.slotValues[SLOT_RIGHT_RELIEF]);

  p.stamina = 1;
  Roster_ComputeSlotValues(season.get(), &p);
  EXPECT_EQ(static_cast<int16_t>((relief - 8) * 10), p.slotValues[SLOT_LONG_RELIEF]);
}

TEST_F(GmSlots, MarginalShortstopLosesSixtyInTheMajors) {
  p.position = POS_SS;
  p.infieldRange = 4.5f;
  p.fieldingSkill = 0.9f;
  p.positionSkill[POS_SS - 1] = 1.0f;
  p.armStrength = 5;
  p.runSpeed = 6;
  p.age = 28;
  Roster_ComputeSlotValues(season.get(), &p);
  // Mind the offsets: marginalFielder is indexed by position - 2, positionSkill by position - 1.
  EXPECT_EQ(1, p.marginalFielder[POS_SS - 2]);

  BattingTotals t;
  Roster_ProjectBatting(season.get(), &t, &p);
  float v = Player_BattingValue(&t);
  // Arm, range and skill give 1.5 + 3.15 + 1.8 = 6.45; less 7, that takes 0.55 off the batting
  // value.
  float d = 0.3f * 5 + 0.7f * 4.5f + 2 * 0.9f;
  EXPECT_EQ(static_cast<int16_t>((v + d - 7) * 10), p.slotValues[5]);
  // Slot 14 is the reserve slot for the same position and gets a sixth of the starting value.
  EXPECT_EQ(static_cast<int16_t>((v + d - 7) / 6 * 10), p.slotValues[14]);
  EXPECT_EQ(static_cast<int16_t>(0.85f * v * 10), p.slotValues[SLOT_DH]);
  EXPECT_EQ(-1000, p.slotValues[SLOT_PINCH_LEFT]);  // bats right only
  EXPECT_EQ(static_cast<int16_t>(0.1f * v * 10), p.slotValues[SLOT_PINCH_RIGHT]);
  EXPECT_EQ(15, p.slotValues[SLOT_PINCH_RUNNER]);
  EXPECT_EQ(-1000, p.slotValues[SLOT_STARTER]);

  float major = Roster_SlotValue(season.get(), 0, &p, 5, 0, 0);
  float minor = Roster_SlotValue(season.get(), 0, &p, 5, 0, 1);
  // The mark costs 60 at level 0 and nothing at level 1. It is charged when the slot is read, so
  // the cached number doesn't show it.
  EXPECT_NEAR(60.0f, minor - major, 1e-3f);

  // Unfamiliar with the position and short of its range: never to be used there.
  p.positionSkill[POS_SS - 1] = 0;
  p.positionSkill[POS_1B - 1] = 1;
  Roster_ComputeSlotValues(season.get(), &p);
  EXPECT_EQ(static_cast<int16_t>((v - 100) * 10), p.slotValues[5]);
  EXPECT_EQ(-1000, p.slotValues[14]);
  // v - 100 already lies 39.45 below the earlier v - 0.55 - 60, so a margin of 30 leaves room for
  // the cut to tenths.
  EXPECT_LT(Roster_SlotValue(season.get(), 0, &p, 5, 0, 0), major - 30);
}

TEST_F(GmSlots, SlotValuesStayInsideSixteenBits) {
  p.position = POS_CF;
  p.runSpeed = 1.0e6f;
  Roster_ComputeSlotValues(season.get(), &p);
  // The value has to be limited before the conversion, because casting a float outside the range
  // of int16_t is undefined.
  EXPECT_EQ(32767, p.slotValues[SLOT_PINCH_RUNNER]);
}

TEST_F(GmSlots, SlotValueByModeLevelAndAge) {
  p.position = POS_C;
  p.role = ROLE_BENCH;
  p.level = 2;
  p.currentValue = 10;
  p.potentialValue = 20;
  struct Case {
    int mode, level, age;
    // Each sum starts with the cached 5. Below the majors the 14 is 0.7 times the potential of 20,
    // and a final subtraction is the charge for age, which at level 3 is absent even at 40.
    float value;
  } cases[] = {
      {0, 0, 22, 5 + 3 - 0.9f}, {0, 0, 30, 8},  {1, 0, 32, 5 + 1 + 6 - 0.6f}, {1, 0, 22, 12},
      {2, 0, 37, 5 + 3 + 2 - 0.6f}, {2, 0, 22, 10 - 0.6f}, {2, 0, 30, 10},
      {0, 1, 18, 5 + 14 - 2}, {0, 1, 32, 5 + 14 - 6}, {0, 2, 29, 5 + 14 - 6}, {0, 3, 40, 19},
  };
  for (const Case& c : cases) {
    SetSlots(5);
    // The mode belongs to the team whose index is passed, so it has to be set on team 3.
    season->teams[3].organisationMode = c.mode;
    p.age = static_cast<int8_t>(c.age);
    EXPECT_NEAR(c.value, Roster_SlotValue(season.get(), 3, &p, 1, 0, c.level), 1e-4f)
        << c.mode << " " << c.level << " " << c.age;
  }
}

TEST_F(GmSlots, SlotValueBonusesAndBars) {
  season->curDay = 50;
  p.position = POS_C;
  p.role = ROLE_STARTER;
  p.age = 27;
  p.potentialValue = 10;
  SetSlots(5);
  float plain = Roster_SlotValue(season.get(), 0, &p, 1, 0, 0);
  // The bonus argument counts once for the player's own level and half for his own slot: with 2
  // that is 2 + 1 = 3.
  EXPECT_NEAR(plain + 3, Roster_SlotValue(season.get(), 0, &p, 1, 2, 0), 1e-4f);  // his slot and level
  EXPECT_NEAR(plain + 2, Roster_SlotValue(season.get(), 0, &p, 2, 2, 0), 1e-4f);  // his level only
  p.level = 1;
  EXPECT_NEAR(plain + 1, Roster_SlotValue(season.get(), 0, &p, 1, 2, 0), 1e-4f);  // his slot only
  EXPECT_NEAR(plain, Roster_SlotValue(season.get(), 0, &p, 2, 2, 0), 1e-4f);      // neither
  p.level = 0;
  // Reserve slots hold back young talent; not at the lower levels.
  EXPECT_NEAR(plain - 4, Roster_SlotValue(season.get(), 0, &p, 10, 0, 0), 1e-4f);
  // Level 1 adds 0.7 * 10 = 7 for potential and still takes off the 4; level 2 adds the 7 alone.
  EXPECT_NEAR(plain + 7 - 4, Roster_SlotValue(season.get(), 0, &p, 10, 0, 1), 1e-4f);
  EXPECT_NEAR(plain + 7, Roster_SlotValue(season.get(), 0, &p, 10, 0, 2), 1e-4f);

  EXPECT_EQ(SLOT_VALUE_UNUSABLE, Roster_SlotValue(season.get(), 0, &p, 36, 5, 0));
  EXPECT_EQ(SLOT_VALUE_UNUSABLE, Roster_SlotValue(season.get(), 0, &p, -1, 5, 0));
  p.slotValues[3] = -1000;
  // A barred slot comes back as exactly -100, without the bonus of 5 or any other term.
  EXPECT_EQ(-100.0f, Roster_SlotValue(season.get(), 0, &p, 3, 5, 0));

  p.rookieFlag = 1;
  EXPECT_NEAR(plain - 100, Roster_SlotValue(season.get(), 0, &p, 1, 0, 0), 1e-4f);
  // The charge of 100 for the flag does not apply at level 3, which leaves 5 + 7 = 12.
  EXPECT_NEAR(5 + 7, Roster_SlotValue(season.get(), 0, &p, 1, 0, 3), 1e-4f);
  p.rookieFlag = 0;
  p.injuryDays = 4;
  EXPECT_NEAR(plain - 100, Roster_SlotValue(season.get(), 0, &p, 1, 0, 0), 1e-4f);
  EXPECT_NEAR(plain, Roster_BestSlotValue(season.get(), 0, &p, 0), 1e-4f);  // as if healthy
  // Finding the best slot as if he were healthy must not change the record: the injury is still
  // there afterwards.
  EXPECT_EQ(4, p.injuryDays);

  // Values older than ten days are computed again.
  p.slotValueDay = 39;
  Roster_SlotValue(season.get(), 0, &p, 1, 0, 0);
  EXPECT_EQ(50, p.slotValueDay);
  EXPECT_EQ(-1000, p.slotValues[SLOT_STARTER]);
}

TEST_F(GmSlots, TeamStrengthCountsMajorsAndMinors) {
  PlayerRecord players[3];
  const int levels[3] = {0, 0, 2};
  const float values[3] = {6, -10, 2};
  for (int i = 0; i < 3; ++i) {
    players[i] = p;
    players[i].age = 27;
    players[i].position = POS_C;
    players[i].role = ROLE_STARTER;
    players[i].level = static_cast<int8_t>(levels[i]);
    players[i].potentialValue = i == 2 ? 1.0f : 0.0f;
    players[i].slotValueDay = 0;
    for (int16_t& v : players[i].slotValues) v = static_cast<int16_t>(values[i] * 10);
    // The team holds plain pointers into this local array, so the array must outlive the strength
    // calls.
    season->teams[4].slots[10 + i] = &players[i];
  }
  // 6 fully, -10 a fifth, the minor leaguer (2 + 0.7 + 1) / 3.
  EXPECT_NEAR(6 - 2 + 3.7f / 3, Roster_TeamStrength(season.get(), 4), 1e-4f);
  // An index past the last team gives 0 instead of reading outside the array.
  EXPECT_EQ(0.0f, Roster_TeamStrength(season.get(), 40));
  EXPECT_EQ(0.0f, Roster_TeamStrength(nullptr, 0));
}

}  // namespace
