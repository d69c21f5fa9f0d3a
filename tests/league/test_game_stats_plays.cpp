// The recorder on whole plays as the game logs them: the play-event log
// holds the fielders' catches and throws (actors 0-8) and the umpire's out
// calls for the runners' actors (9-12); hits and at-bats that depend on the
// order in which a play ends.
#include <gtest/gtest.h>

#include "core/actor_runner.h"
#include "tests/league/test_game_stats_fixture.h"

namespace {

enum { ACT_P = 0, ACT_C, ACT_1B, ACT_2B, ACT_3B, ACT_SS, ACT_LF, ACT_CF, ACT_RF };

class PlayCredits : public ScoredGame {
 protected:
  // A fielder with the ball makes the out on a runner; the recorder calls
  // the umpire, who logs the call for the runner.
  void OutBy(int holderActor, int slot, int kind) {
    g_Ball.holder = holderActor;
    GameStats_RecordOut(slot, kind);
    g_Runners[slot].active = 0;
  }
  // Runner of a slot standing at a point of the field.
  void PlaceRunner(int slot, int base) {
    Vec3 p = Actor_BasePoint(base);
    Actor_SetPos(slot + ACTOR_BATTER, &p);
  }
  float Fielding(int actor, int index) { return GameFielding(Fielder(actor + 1), actor + 1).v[index]; }
  float BattingSideFielding(int index) {
    float sum = 0.0f;
    for (const PlayerRecord& p : g->battingTeam->roster) {
      FieldingTotals f{};
      StatsDB_SumFielding(&f, p.playerId, STATS_PLAYERS, STATS_YEAR_GAME, STATS_POSITION_ANY, 0);
      sum += f.v[index];
    }
    return sum;
  }
  // A new batter with the bases empty and none out, his first pitch begun
  // without emptying the play-event log.
  void BeginPitchKeepingTheLog() {
    g->outs = 0;
    NewBatter();
    g_Flow.outsAtPitch = 0;
    for (RunnerRecord& r : g_Runners) r = RunnerRecord{};
    g_Runners[0].actor = ACTOR_BATTER;
    g_Actors[ACTOR_BATTER].player = Batter();
    GameStats_BeginPitch();
  }
  // A 6-4-3 double play with a runner on first.
  void ShortToSecondToFirst() {
    g->runnerOn1 = &g->battingTeam->roster[8];
    NewBatter();
    Pitch();
    Contact();
    g_Runners[0].forcedBase = 1;
    g_Runners[1].forcedBase = 2;
    Event_LogActor(ACT_SS, PLAY_EVENT_BALL_TAKEN);
    Event_LogActor(ACT_SS, PLAY_EVENT_THROW);
    Event_LogActor(ACT_2B, PLAY_EVENT_BALL_TAKEN);
    OutBy(ACT_2B, 1, OUT_KIND_FORCED);
    Event_LogActor(ACT_2B, PLAY_EVENT_PIVOT_THROW);
    Event_LogActor(ACT_2B, PLAY_EVENT_THROW);
    Event_LogActor(ACT_1B, PLAY_EVENT_BALL_TAKEN);
    OutBy(ACT_1B, 0, OUT_KIND_FORCED);
    GameLog_AddEvent(EV_DOUBLE_PLAY);
    GameStats_CreditDoublePlay();
    EndPlay();
    NextBatter();
  }
};

TEST_F(PlayCredits, DoublePlayCreditsEachFielderWhoHandledTheBallOnce) {
  ShortToSecondToFirst();
  EXPECT_EQ(2, g->outs);
  for (int actor : {ACT_SS, ACT_2B, ACT_1B}) EXPECT_EQ(1.0f, Fielding(actor, FLD_DP)) << "actor " << actor;
  for (int actor : {ACT_P, ACT_C, ACT_3B, ACT_LF, ACT_CF, ACT_RF}) EXPECT_EQ(0.0f, Fielding(actor, FLD_DP));
  EXPECT_EQ(0.0f, BattingSideFielding(FLD_DP)) << "a runner put out turns no double play";
  // The pivot man threw once: one assist, like the shortstop.
  EXPECT_EQ(1.0f, Fielding(ACT_SS, FLD_A));
  EXPECT_EQ(1.0f, Fielding(ACT_2B, FLD_A));
  EXPECT_EQ(0.0f, Fielding(ACT_1B, FLD_A));
  EXPECT_EQ(1.0f, Fielding(ACT_2B, FLD_PO));
  EXPECT_EQ(1.0f, Fielding(ACT_1B, FLD_PO));
  EXPECT_EQ(0, CountEvents(EV_OUTFIELD_ASSIST));
}

TEST_F(PlayCredits, OutfieldAssistNamesTheRunnerAndTheBaseOnce) {
  PlayerRecord* runner = &g->battingTeam->roster[8];
  g->runnerOn1 = runner;
  NewBatter();
  Pitch();
  Contact();
  Reach(0, 1);
  // Single to right; the runner from first is thrown out at third, the
  // right fielder's throw cut off and relayed by the second baseman.
  Event_LogActor(ACT_RF, PLAY_EVENT_BALL_TAKEN);
  Event_LogActor(ACT_RF, PLAY_EVENT_THROW);
  Event_LogActor(ACT_2B, PLAY_EVENT_BALL_TAKEN);
  Event_LogActor(ACT_2B, PLAY_EVENT_THROW);
  Event_LogActor(ACT_3B, PLAY_EVENT_BALL_TAKEN);
  g_Runners[1].nextBase = 3;
  PlaceRunner(1, 3);
  OutBy(ACT_3B, 1, OUT_KIND_TAGGED);
  EndPlay();
  EXPECT_EQ(1.0f, Fielding(ACT_RF, FLD_A));
  EXPECT_EQ(1.0f, Fielding(ACT_2B, FLD_A));
  EXPECT_EQ(1.0f, Fielding(ACT_3B, FLD_PO));
  ASSERT_EQ(1, CountEvents(EV_OUTFIELD_ASSIST));
  int index = -1;
  int count = 0;
  GameLog_GetCount(&count);
  ASSERT_EQ(0, GameLog_FindPrev(count - 1, &index, EV_OUTFIELD_ASSIST));
  GameEvent e{};
  ASSERT_EQ(0, GameLog_GetEvent(index, &e));
  EXPECT_EQ(3, e.argument);
  EXPECT_EQ(Fielder(POS_RF)->playerId, e.playerA);
  EXPECT_EQ(runner->playerId, e.playerB);
  EXPECT_EQ(1.0f, GameBatting(Batter()).v[BAT_H]) << "the batter's single stands";
}

// The play-event log is emptied when a play's recording starts. When it was
// not, an earlier play's throws are never credited again; when it was, even
// after the pitch began, the new play's events count from the top.
TEST_F(PlayCredits, OnlyThisPlaysEventsAreCredited) {
  ShortToSecondToFirst();
  // Next play without emptying the log: a 6-3 ground out.
  BeginPitchKeepingTheLog();
  Contact();
  g_Runners[0].forcedBase = 1;
  Event_LogActor(ACT_SS, PLAY_EVENT_BALL_TAKEN);
  Event_LogActor(ACT_SS, PLAY_EVENT_THROW);
  Event_LogActor(ACT_1B, PLAY_EVENT_BALL_TAKEN);
  OutBy(ACT_1B, 0, OUT_KIND_FORCED);
  EndPlay();
  EXPECT_EQ(2.0f, Fielding(ACT_SS, FLD_A));
  EXPECT_EQ(1.0f, Fielding(ACT_2B, FLD_A)) << "the pivot of the play before is not credited again";
  // The end of the same play reached a second time credits nothing more.
  GameStats_EndPlay();
  EXPECT_EQ(2.0f, Fielding(ACT_SS, FLD_A));

  // The log is emptied once the pitch has begun; a 4-3 ground out for the
  // third out.
  NextBatter();
  BeginPitchKeepingTheLog();
  Event_Reset();
  Contact();
  Event_LogActor(ACT_2B, PLAY_EVENT_BALL_TAKEN);
  Event_LogActor(ACT_2B, PLAY_EVENT_THROW);
  Event_LogActor(ACT_1B, PLAY_EVENT_BALL_TAKEN);
  OutBy(ACT_1B, 0, OUT_KIND_FORCED);
  EndPlay();
  EXPECT_EQ(1, g->outs);
  EXPECT_EQ(2.0f, Fielding(ACT_2B, FLD_A));
  EXPECT_EQ(2.0f, Fielding(ACT_SS, FLD_A));
}

TEST_F(PlayCredits, StrikeoutIsNeverAHitWhateverTheRunnerRecordHolds) {
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  // The batter-runner's record still shows the previous batter on first.
  g_Runners[0].base = 1;
  g_Runners[0].nextBase = 1;
  g->strikes = 3;
  GameLog_AddEvent(EV_SWINGING_STRIKE);
  GameStats_RecordOut(0, OUT_KIND_STRIKEOUT);
  EndPlay();
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_EQ(0.0f, GamePitching(Pitcher()).v[PIT_H]);
  EXPECT_EQ(0, g->battingTeam->lineHits);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_K]);
  EXPECT_EQ(0, CountEvents(EV_SINGLE));
}

TEST_F(PlayCredits, HitOfABatterPutOutAfterReachingBaseIsLogged) {
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  Contact();
  Reach(0, 2);
  g_Runners[0].nextBase = 3;  // stretching it into a triple
  Event_LogActor(ACT_CF, PLAY_EVENT_BALL_TAKEN);
  Event_LogActor(ACT_CF, PLAY_EVENT_THROW);
  Event_LogActor(ACT_3B, PLAY_EVENT_BALL_TAKEN);
  PlaceRunner(0, 3);
  OutBy(ACT_3B, 0, OUT_KIND_TAGGED);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_2B]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(1, CountEvents(EV_DOUBLE));
  EXPECT_EQ(0, CountEvents(EV_SINGLE) + CountEvents(EV_TRIPLE));
  EXPECT_NE(std::string::npos, Summary().find("Vic Away0 doubled."));
  EXPECT_EQ(1, CountEvents(EV_OUTFIELD_ASSIST));
}

// With two outs the runs of a home run wait for the end of the play (a force
// could still end the inning); the at-bat is booked all the same.
TEST_F(PlayCredits, TwoOutHomeRunScoredAtTheEndOfThePlayIsAnAtBat) {
  g->outs = 2;
  PlayerRecord* runner = &g->battingTeam->roster[8];
  g->runnerOn1 = runner;
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  Contact();
  g_Runners[0].forcedBase = 1;
  g_Runners[1].forcedBase = 2;
  g_Ball.phase = BALL_DEAD;
  Reach(1, 4);
  Reach(0, 4);
  EXPECT_EQ(0, g->runs[1]) << "both runs wait";
  EndPlay();
  EXPECT_EQ(2, g->runs[1]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_HR]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(2.0f, GameBatting(batter).v[BAT_RBI]);
  EXPECT_EQ(1.0f, GameBatting(runner).v[BAT_R]);
  EXPECT_EQ(1, CountEvents(EV_HOME_RUN));
}

}  // namespace
