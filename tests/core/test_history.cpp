#include "core/history.h"

#include <gtest/gtest.h>

#include "test_pitch_model_fixture.h"

namespace {

using pmtest::ModelTest;

class HistoryTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    g_Tuning[1].guessPitchBonus = 1.0f;
    g_Tuning[1].guessPitchPenalty = -1.0f;
  }

  // n pitches of the type at the current count; a strike down the middle or
  // a ball far outside.
  void Pitches(int n, int type, int strike, int swung) {
    PB_ModelSetLocation(strike ? 0.0f : 3.0f, 3.0f);
    for (int i = 0; i < n; ++i) History_Record(g_Game, type, swung);
  }
};

TEST_F(HistoryTest, RecordsNewestFirstUpToAHundred) {
  g_Game->balls = 2;
  g_Game->strikes = 1;
  Pitches(1, PITCH_CURVE, 1, 1);
  ASSERT_EQ(History_Count(1), 1);
  EXPECT_EQ(History_Count(0), 0);
  const PitchRecord* r = History_Get(1, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->pitchType, PITCH_CURVE);
  EXPECT_EQ(r->pitcher, pitcher);
  EXPECT_EQ(r->balls, 2);
  EXPECT_EQ(r->strikes, 1);
  EXPECT_EQ(r->inZone, 1);
  EXPECT_EQ(r->swung, 1);

  for (int i = 1; i < 101; ++i) Pitches(1, 1 + i % 9, 0, 0);
  EXPECT_EQ(History_Count(1), HISTORY_MAX_RECORDS);
  // The first (curve, in the zone) record has been pushed out.
  for (int i = 0; i < HISTORY_MAX_RECORDS; ++i) EXPECT_EQ(History_Get(1, i)->inZone, 0);
  EXPECT_EQ(History_Get(1, 0)->pitchType, 1 + 100 % 9);
  EXPECT_EQ(History_Get(1, 100), nullptr);
  EXPECT_EQ(History_Get(2, 0), nullptr);

  History_Init();
  EXPECT_EQ(History_Count(1), 0);
  History_Record(nullptr, 1, 1);  // no game: nothing noted
  EXPECT_EQ(History_Count(1), 0);
}

TEST_F(HistoryTest, EmptyHistoryGivesNothing) {
  EXPECT_EQ(History_PredictPitch(g_Game), HISTORY_NO_GUESS);
  EXPECT_FLOAT_EQ(History_StrikeTendency(g_Game), 0.0f);
  EXPECT_FLOAT_EQ(History_TakeBias(g_Game), 0.0f);
  EXPECT_EQ(History_PredictPitch(nullptr), HISTORY_NO_GUESS);
}

TEST_F(HistoryTest, APatternIsGuessedAnEvenMixIsNot) {
  Pitches(40, PITCH_SLIDER, 1, 1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(History_PredictPitch(g_Game), PITCH_SLIDER);

  History_Init();
  for (int i = 0; i < 60; ++i) Pitches(1, 1 + i % 4, 1, 1);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(History_PredictPitch(g_Game), HISTORY_NO_GUESS);
}

TEST_F(HistoryTest, FewerThanThreeRecordsShareByThree) {
  Pitches(1, PITCH_CURVE, 1, 0);
  // One pitch is a share of 1/3: below the 0.5 threshold.
  EXPECT_EQ(History_PredictPitch(g_Game), HISTORY_NO_GUESS);
  EXPECT_NEAR(History_TakeBias(g_Game), (1.0f / 3.0f) / 4.0f, 1e-6f);
  EXPECT_NEAR(History_StrikeTendency(g_Game), 1.0f / 3.0f, 1e-6f);
  // A bonus three times the penalty sets the threshold at 0.25.
  g_Tuning[1].guessPitchBonus = 3.0f;
  EXPECT_EQ(History_PredictPitch(g_Game), PITCH_CURVE);
  // Neither bonus nor penalty: no guess, and no division by zero.
  g_Tuning[1].guessPitchBonus = g_Tuning[1].guessPitchPenalty = 0.0f;
  EXPECT_EQ(History_PredictPitch(g_Game), HISTORY_NO_GUESS);
}

TEST_F(HistoryTest, TendenciesAndANewPitcher) {
  Pitches(60, PITCH_FASTBALL, 1, 0);
  EXPECT_NEAR(History_StrikeTendency(g_Game), 1.0f, 1e-6f);
  EXPECT_NEAR(History_TakeBias(g_Game), 0.25f, 1e-6f);
  EXPECT_EQ(History_PredictPitch(g_Game), PITCH_FASTBALL);

  PlayerRecord* reliever = &g_Game->fieldingTeam->roster[1];
  pmtest::MakePitcher(reliever, 2);
  g_Game->fieldingTeam->currentPitcher = reliever;
  EXPECT_EQ(History_PredictPitch(g_Game), HISTORY_NO_GUESS);
  EXPECT_FLOAT_EQ(History_TakeBias(g_Game), 0.0f);
  EXPECT_NEAR(History_StrikeTendency(g_Game), 1.0f, 1e-6f);  // all pitchers count

  g_Game->fieldingTeam->currentPitcher = pitcher;
  History_Init();
  Pitches(60, PITCH_FASTBALL, 0, 1);
  EXPECT_NEAR(History_StrikeTendency(g_Game), -1.0f, 1e-6f);
  EXPECT_NEAR(History_TakeBias(g_Game), -0.25f, 1e-6f);
  // The long window only counts pitches at the current count.
  g_Game->balls = 3;
  EXPECT_NEAR(History_StrikeTendency(g_Game), -1.0f / 3.0f, 1e-6f);
}

TEST_F(HistoryTest, SidesKeepTheirOwnHistory) {
  Pitches(30, PITCH_SINKER, 1, 1);
  g_Game->battingSide = 0;
  std::swap(g_Game->battingTeam, g_Game->fieldingTeam);
  g_Tuning[0].guessPitchBonus = 1.0f;
  g_Tuning[0].guessPitchPenalty = -1.0f;
  EXPECT_EQ(History_PredictPitch(g_Game), HISTORY_NO_GUESS);
  EXPECT_FLOAT_EQ(History_StrikeTendency(g_Game), 0.0f);
}

class EjectionTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    g_Game->inning = 5;
    pitcher->playedFlag = PLAYED_IN_GAME;
    SetBullpen(2);
  }

  // n pitchers who have not played yet on the fielding side's roster.
  void SetBullpen(int n) {
    for (int i = 1; i < TEAM_ROSTER; ++i) {
      PlayerRecord& p = g_Game->fieldingTeam->roster[i];
      p.position = i <= n ? POS_P : POS_CF;
      p.playedFlag = PLAYED_NOT_YET;
    }
  }

  HitBatterRecord& Fielding() { return g_HitBatters[0]; }
  HitBatterRecord& Batting() { return g_HitBatters[1]; }
};

TEST_F(EjectionTest, NothingBeforeAnyHitBatter) {
  EXPECT_EQ(Fielding().pitcherId, -1);
  EXPECT_EQ(Fielding().inning, -100);
  EXPECT_EQ(History_EjectionDue(g_Game), 0);
}

TEST_F(EjectionTest, SecondHitBatterInTheSameInning) {
  History_NoteHitBatter(g_Game);
  EXPECT_EQ(Fielding().pitcherId, 1);
  EXPECT_EQ(Fielding().count, 1);
  EXPECT_EQ(Fielding().inning, 5);
  EXPECT_EQ(Fielding().flag, 1);
  EXPECT_EQ(History_EjectionDue(g_Game), 1);
  SetBullpen(1);  // the pitcher himself has played and does not count
  EXPECT_EQ(History_EjectionDue(g_Game), 0);
}

TEST_F(EjectionTest, ThirdHitBatterOrRetaliation) {
  History_NoteHitBatter(g_Game);
  g_Game->inning = 7;
  EXPECT_EQ(History_EjectionDue(g_Game), 0);  // one earlier: a warning only
  History_NoteHitBatter(g_Game);
  EXPECT_EQ(Fielding().count, 2);
  g_Game->inning = 8;
  EXPECT_EQ(History_EjectionDue(g_Game), 1);

  // A new pitcher takes over the record with a count of one.
  PlayerRecord* reliever = &g_Game->fieldingTeam->roster[3];
  pmtest::MakePitcher(reliever, 9);
  g_Game->fieldingTeam->currentPitcher = reliever;
  History_NoteHitBatter(g_Game);
  EXPECT_EQ(Fielding().pitcherId, 9);
  EXPECT_EQ(Fielding().count, 1);

  // Retaliation: the other side hit one of ours within the last three innings.
  History_Init();
  Batting().inning = 5;
  g_Game->inning = 8;
  EXPECT_EQ(History_EjectionDue(g_Game), 1);
  g_Game->inning = 9;
  EXPECT_EQ(History_EjectionDue(g_Game), 0);
}

}  // namespace
