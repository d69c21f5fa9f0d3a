#include <gtest/gtest.h>

#include "core/ball_pitch.h"
#include "core/pitch_model.h"
#include "tests/league/test_game_stats_fixture.h"

namespace {

using GameStatsTest = ScoredGame;

TEST_F(GameStatsTest, StrikeoutBooksOutStrikeoutAtBatAndCatcherPutout) {
  PlayerRecord* batter = Batter();
  PlayerRecord* pitcher = Pitcher();
  StrikeOut();
  EXPECT_EQ(1, g->outs);
  EXPECT_EQ(1.0f, GamePitching(pitcher).v[PIT_OUTS]);
  EXPECT_EQ(1.0f, GamePitching(pitcher).v[PIT_K]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_K]);
  EXPECT_EQ(1.0f, GameFielding(Fielder(POS_C), POS_C).v[FLD_PO]);
  EXPECT_EQ(1.0f, g_HalfInning.strikeouts);
  EXPECT_NE(std::string::npos, Summary().find("\n\tStrike 3 (swinging)\nVic Away0 struck out swinging."));
}

TEST_F(GameStatsTest, RunBeforeThirdOutForceIsDroppedButBeforeThirdOutTagScores) {
  // Two outs, runners on first and third: the runner from third crosses,
  // then the runner from first is forced at second.
  g->outs = 2;
  g->runnerOn1 = &g->battingTeam->roster[7];
  g->runnerOn3 = &g->battingTeam->roster[8];
  NewBatter();
  Pitch();
  Contact();
  g_Runners[0].forcedBase = 1;
  g_Runners[1].forcedBase = 2;
  Reach(3, 4);
  EXPECT_EQ(0, g->runs[1]);
  Out(1, OUT_KIND_FORCED, 3);
  EndPlay();
  EXPECT_EQ(0, g->runs[1]);
  EXPECT_EQ(0, g->teams[1].lineRuns);
  EXPECT_EQ(0.0f, GamePitching(Pitcher()).v[PIT_R]);

  // Next half-inning's situation again, but the batter, safe at first, is
  // tagged out going for second: the run that crossed first counts.
  g->outs = 2;
  g->runnerOn1 = nullptr;
  g->runnerOn3 = &g->battingTeam->roster[8];
  NextBatter();
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  Contact();
  g_Runners[0].forcedBase = 1;
  Reach(3, 4);
  Reach(0, 1);
  Out(0, OUT_KIND_TAGGED, 3);
  EndPlay();
  EXPECT_EQ(1, g->runs[1]);
  EXPECT_EQ(1, g->teams[1].runsByInning[0]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_RBI]);
  EXPECT_EQ(1.0f, GameBatting(&g->battingTeam->roster[8]).v[BAT_R]);
}

TEST_F(GameStatsTest, WalksAndHitBattersBookNoHitAndNoAtBat) {
  PlayerRecord* walked = Batter();
  Walk();
  PlayerRecord* hit = Batter();
  NewBatter();
  Pitch();
  GameStats_RecordHitByPitch();
  g_Runners[0].active = 1;
  Reach(1, 2);
  Reach(0, 1);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(walked).v[BAT_BB]);
  EXPECT_EQ(1.0f, GameBatting(hit).v[BAT_HBP]);
  for (PlayerRecord* p : {walked, hit}) {
    EXPECT_EQ(0.0f, GameBatting(p).v[BAT_H]);
    EXPECT_EQ(0.0f, GameBatting(p).v[BAT_AB]);
  }
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_BB]);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_HBP]);
  EXPECT_EQ(1, Pitcher()->ballCount);
}

// A runner picked off during the at-bat takes nothing from the batter: his
// single two pitches later is still a hit and an at-bat.
TEST_F(GameStatsTest, RunnerPickedOffEarlierInTheAtBatLeavesTheLaterHit) {
  g->runnerOn1 = &g->battingTeam->roster[8];
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  g_Ball.battedBall = 0;
  g_Ball.phase = BALL_HELD;
  g_Runners[1].nextBase = 1;
  Out(1, OUT_KIND_TAGGED, 2);
  EndPlay();
  Pitch();
  Contact();
  Reach(0, 1);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_H]);
}

// The catcher's wild throw on a steal is no result of the batter's: his home
// run later in the at-bat is still a hit, a home run and an at-bat.
TEST_F(GameStatsTest, WildThrowOnAStealLeavesTheBattersLaterHomeRun) {
  g->runnerOn1 = &g->battingTeam->roster[8];
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  GameStats_NoteStealAttempt(1, 2);
  Fielder_SetPlayResult(PR_PICKOFF);
  g_Ball.errorEvent = EV_THROWING_ERROR;
  GameStats_NoteMisplay(Fielder(POS_C));
  Reach(1, 3);
  EndPlay();
  Pitch();
  Contact();
  Reach(3, 4);
  Reach(0, 4);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_HR]);
  EXPECT_EQ(2.0f, GameBatting(batter).v[BAT_RBI]);
}

TEST_F(GameStatsTest, FieldersChoiceOnTheLeadRunnerIsAnAtBatWithoutAHit) {
  g->runnerOn1 = &g->battingTeam->roster[8];
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  Contact();
  g_Runners[1].nextBase = 2;
  Reach(0, 1);
  Out(1, OUT_KIND_FORCED, 3);
  EXPECT_EQ(0, g_PlayStats.hitPossible);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_EQ(1.0f, GameFielding(Fielder(POS_2B), POS_2B).v[FLD_PO]);
}

TEST_F(GameStatsTest, PickoffIsNotTheBattersAtBat) {
  g->runnerOn1 = &g->battingTeam->roster[8];
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  Out(1, OUT_KIND_TAGGED, 2);  // picked off, the first baseman tags him
  EndPlay();
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_PUT_OUT_UNBATTED]);
  // The same plate appearance ends in a strikeout: one at-bat.
  Pitch();
  g->strikes = 3;
  GameStats_RecordOut(0, OUT_KIND_STRIKEOUT);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
}

// Scenario per row: which runs are batted in.
TEST_F(GameStatsTest, RunsBattedInOnlyForTheBattersOwnPlay) {
  // A single with a runner on third.
  g->runnerOn3 = &g->battingTeam->roster[8];
  PlayerRecord* singler = Batter();
  Hit(1);
  EXPECT_EQ(1.0f, GameBatting(singler).v[BAT_RBI]);
  EXPECT_EQ(1, CountEvents(EV_RUN_BATTED_IN));

  // A wild pitch scores the runner from third.
  g->runnerOn1 = nullptr;
  g->runnerOn3 = &g->battingTeam->roster[8];
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  g_Ball.errorKind = BALL_ERROR_WILD_PITCH;
  GameStats_ClearPlayFlags();
  Reach(3, 4);
  EndPlay();
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_RBI]);

  // A steal of home by the runner on third.
  g->runnerOn3 = &g->battingTeam->roster[7];
  Pitch();
  GameStats_NoteStealAttempt(3, 4);
  g_Runners[3].base = 4;
  GameStats_RecordStolenBase(3, 4);
  GameStats_RunnerReachedHome(3);
  g_Runners[3].active = 0;
  EndPlay();
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_RBI]);
  EXPECT_EQ(1.0f, GameBatting(&g->battingTeam->roster[7]).v[BAT_SB]);
  EXPECT_EQ(1.0f, GameFielding(Fielder(POS_C), POS_C).v[FLD_SB]);

  // A double play while the runner from third scores.
  g->runnerOn1 = &g->battingTeam->roster[6];
  g->runnerOn3 = &g->battingTeam->roster[5];
  Pitch();
  Contact();
  Reach(3, 4);
  Out(1, OUT_KIND_FORCED, 5);
  Out(0, OUT_KIND_FORCED, 2);
  EndPlay();
  EXPECT_EQ(4, g->runs[1]);
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_RBI]);
  EXPECT_EQ(1, CountEvents(EV_RUN_BATTED_IN));
}

TEST_F(GameStatsTest, SacrificeFlyAndSacrificeBuntAreNoAtBats) {
  g->outs = 1;
  g->runnerOn3 = &g->battingTeam->roster[8];
  PlayerRecord* flier = Batter();
  NewBatter();
  Pitch();
  Contact();
  Out(0, OUT_KIND_CAUGHT_FLY, 7);
  Reach(3, 4);
  EndPlay();
  EXPECT_EQ(1, CountEvents(EV_SACRIFICE_FLY));
  EXPECT_EQ(0.0f, GameBatting(flier).v[BAT_AB]);
  EXPECT_EQ(1.0f, GameBatting(flier).v[BAT_RBI]);
  EXPECT_EQ(1.0f, GameFielding(Fielder(POS_CF), POS_CF).v[FLD_PO]);
  NextBatter();

  // The run scores after the catch and the runner on first is doubled off
  // after it: still a sacrifice fly, no at-bat.
  g->outs = 0;
  g->runnerOn1 = &g->battingTeam->roster[6];
  g->runnerOn3 = &g->battingTeam->roster[5];
  PlayerRecord* second = Batter();
  NewBatter();
  Pitch();
  Contact();
  Out(0, OUT_KIND_CAUGHT_FLY, 7);
  Reach(3, 4);
  Out(1, OUT_KIND_TAGGED, 2);
  EndPlay();
  EXPECT_EQ(2, CountEvents(EV_SACRIFICE_FLY));
  EXPECT_EQ(0.0f, GameBatting(second).v[BAT_AB]);
  NextBatter();

  g->outs = 0;
  g->runnerOn1 = &g->battingTeam->roster[7];
  g->runnersOn = 1;
  PlayerRecord* bunter = Batter();
  g_PitchInput.humanBunt = 1;
  NewBatter();
  Pitch();
  Contact();
  Reach(1, 2);
  Out(0, OUT_KIND_FORCED, 2);
  EndPlay();
  g_PitchInput.humanBunt = 0;
  EXPECT_EQ(1, CountEvents(EV_SACRIFICE));
  EXPECT_EQ(0.0f, GameBatting(bunter).v[BAT_AB]);
}

TEST_F(GameStatsTest, CaughtStealingAndStolenBaseCreditTheCatcherAtCatcher) {
  g->runnerOn1 = &g->battingTeam->roster[8];
  PlayerRecord* runner = g->runnerOn1;
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  GameStats_NoteStealAttempt(1, 2);
  g_Runners[1].nextBase = 2;
  Out(1, OUT_KIND_TAGGED, 3);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(runner).v[BAT_CS]);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_CS]);
  EXPECT_EQ(1.0f, GameFielding(Fielder(POS_C), POS_C).v[FLD_CS]);
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_PUT_OUT_UNBATTED]);
  EXPECT_NE(std::string::npos, Summary().find("\nVic Away8 caught stealing at second (Home0, Home1)."));
}

TEST_F(GameStatsTest, ChargedErrorIsAnAtBatWithoutAHitAndIsLogged) {
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  Contact();
  Fielder_SetPlayResult(8);
  g_Ball.errorEvent = EV_CATCHING_ERROR;
  g_Ball.errorCategory = 2;
  GameStats_NoteMisplay(Fielder(POS_SS));
  Reach(0, 1);
  EndPlay();
  EXPECT_EQ(1, g->teams[0].lineErrors);
  EXPECT_EQ(1.0f, GameFielding(Fielder(POS_SS), POS_SS).v[FLD_E]);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_AB]);
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_NE(std::string::npos, Summary().find("\nHal Home5 (SS) made a catching error."));
  EXPECT_EQ(1, g_Earned.active);
  EXPECT_EQ(1, g_Earned.outs);
}

TEST_F(GameStatsTest, MisplayedHitIsPlayedOnceInTheReconstruction) {
  // A runner on first scores when the left fielder boots a single.
  g->runnerOn1 = &g->battingTeam->roster[8];
  g->respPitcher1 = Pitcher();
  Earned_SyncBases();
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  Contact();
  Fielder_SetPlayResult(3);
  g_Ball.errorEvent = EV_CATCHING_ERROR;
  GameStats_NoteMisplay(Fielder(POS_LF));
  Reach(1, 4);
  Reach(0, 2);
  EndPlay();
  EXPECT_EQ(1, g->teams[0].lineErrors);
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_H]);
  EXPECT_EQ(0.0f, GameBatting(batter).v[BAT_2B]);
  // The reconstruction holds the single once: runners on first and second.
  EXPECT_EQ(1, g_Earned.occupied[0]);
  EXPECT_EQ(1, g_Earned.occupied[1]);
  EXPECT_EQ(0, g_Earned.occupied[2]);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_R]);
  EXPECT_EQ(0.0f, GamePitching(Pitcher()).v[PIT_ER]);
}

// A misplay is an error when the play gave away more than the play the
// fielder had in hand: the bases are the ones the runners reached in this
// play, the batter-runner's among them, against where the misplay's expected
// advance would have put them.
TEST_F(GameStatsTest, MisplayIsAnErrorOnlyWhenThePlayGaveBasesAway) {
  struct Case {
    const char* what;
    int runnerOnFirst;
    int misplay;      // 0 none, else the error event
    int playResult;   // the fielder AI's result when the misplay happens
    int runnerTo, batterTo;
    int errors, hitBases;
  };
  const Case cases[] = {
      {"wild throw on a picked-up grounder sends the batter to second", 0, EV_THROWING_ERROR, 10, 0, 2, 1, 1},
      {"wild throw moves the runner to third and the batter to second", 1, EV_THROWING_ERROR, 10, 3, 2, 1, 1},
      {"wild throw the first baseman still holds the batter to first", 0, EV_THROWING_ERROR, 10, 0, 1, 0, 1},
      {"bobbled single gives the runner nothing beyond second", 1, EV_CATCHING_ERROR, 3, 2, 1, 0, 1},
      {"clean double", 0, 0, 4, 0, 2, 0, 2},
      {"clean double moves the runner to third", 1, 0, 4, 3, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int errorsBefore = g->teams[0].lineErrors;
    float shortstopErrors = GameFielding(Fielder(POS_SS), POS_SS).v[FLD_E];
    g->outs = 0;
    g->runnerOn1 = c.runnerOnFirst ? &g->battingTeam->roster[8] : nullptr;
    g->runnerOn2 = g->runnerOn3 = nullptr;
    PlayerRecord* batter = Batter();
    BattingTotals before = GameBatting(batter);
    BatBall(c.playResult, c.misplay);
    if (c.runnerOnFirst) Reach(1, c.runnerTo);
    Reach(0, c.batterTo);
    EndPlay();
    BattingTotals after = GameBatting(batter);
    EXPECT_EQ(c.errors, g->teams[0].lineErrors - errorsBefore);
    EXPECT_EQ(static_cast<float>(c.errors), GameFielding(Fielder(POS_SS), POS_SS).v[FLD_E] - shortstopErrors);
    EXPECT_EQ(1.0f, after.v[BAT_H] - before.v[BAT_H]);
    EXPECT_EQ(c.hitBases == 2 ? 1.0f : 0.0f, after.v[BAT_2B] - before.v[BAT_2B]);
    EXPECT_EQ(1.0f, after.v[BAT_AB] - before.v[BAT_AB]);
    NextBatter();
  }
  EXPECT_NE(std::string::npos, Summary().find("\nHal Home5 (SS) made a throwing error."));
}

// A grounder the infielder should have thrown the batter out on: his wild
// throw lets the batter reach, and the batter reached on the error even when
// he is put out further on, so the play ends with the outs and bases the
// good throw would have given. No hit, one error, one at-bat.
TEST_F(GameStatsTest, BatterWhoReachedOnAWildThrowIsNoHitEvenWhenPutOutLater) {
  struct Case {
    const char* what;
    int outsBefore;
    int misplay;     // 0 none, else the error event
    int playResult;  // the fielder AI's result when the misplay happens
    int reached;     // the base the batter-runner reached (0 none)
    int outAt;       // the base he is put out at (0 safe)
    int runnerOutAt; // with a runner on first, the base he is put out at
    int errors;
    int hits, doubles;
  };
  const Case cases[] = {
      {"wild throw, to second, tagged out going for third", 0, EV_THROWING_ERROR, 8, 2, 3, 0, 1, 0, 0},
      {"wild throw with two outs, to second, out at third ends the inning", 2, EV_THROWING_ERROR, 8, 2, 3, 0, 1, 0, 0},
      {"wild throw, to first, tagged out going for second", 1, EV_THROWING_ERROR, 8, 1, 2, 0, 1, 0, 0},
      {"wild throw, safe at second", 0, EV_THROWING_ERROR, 8, 2, 0, 0, 1, 0, 0},
      {"wild throw with two outs, to second, the runner out at home ends the inning", 2, EV_THROWING_ERROR, 8, 2, 0,
       4, 1, 0, 0},
      {"bobbled grounder, still thrown out at first", 0, EV_CATCHING_ERROR, 8, 0, 1, 0, 0, 0, 0},
      {"clean single, out stretching it", 0, 0, 3, 1, 2, 0, 0, 1, 0},
      {"clean double, out stretching it", 0, 0, 4, 2, 3, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int errorsBefore = g->teams[0].lineErrors;
    g->outs = c.outsBefore;
    g->runnerOn1 = c.runnerOutAt != 0 ? &g->battingTeam->roster[8] : nullptr;
    g->runnerOn2 = g->runnerOn3 = nullptr;
    g->runnersOn = c.runnerOutAt != 0 ? 1 : 0;
    PlayerRecord* batter = Batter();
    BattingTotals before = GameBatting(batter);
    BatBall(c.playResult, c.misplay);
    Reach(0, c.reached);
    if (c.outAt != 0) Out(0, OUT_KIND_TAGGED, c.outAt == 1 ? 2 : c.outAt + 1);
    if (c.runnerOutAt != 0) Out(1, OUT_KIND_TAGGED, 1);  // the catcher tags him at the plate
    EndPlay();
    BattingTotals after = GameBatting(batter);
    EXPECT_EQ(c.errors, g->teams[0].lineErrors - errorsBefore);
    EXPECT_EQ(static_cast<float>(c.hits), after.v[BAT_H] - before.v[BAT_H]);
    EXPECT_EQ(static_cast<float>(c.doubles), after.v[BAT_2B] - before.v[BAT_2B]);
    EXPECT_EQ(1.0f, after.v[BAT_AB] - before.v[BAT_AB]);
    EXPECT_EQ(c.outsBefore + (c.outAt != 0 ? 1 : 0) + (c.runnerOutAt != 0 ? 1 : 0), g->outs);
    NextBatter();
  }
}

// The hit is the bases the batter had when the ball was thrown to another
// base: what he takes on that throw is his advance on the throw.
TEST_F(GameStatsTest, BaseTakenOnAThrowToAnotherBaseIsNoPartOfTheHit) {
  struct Case {
    const char* what;
    int throwTo;                   // the base thrown to (4 home); 0 no throw
    int baseAtThrow, destAtThrow;  // the batter-runner's when the ball is thrown
    int batterTo;
    int hitBases;
  };
  const Case cases[] = {
      {"single, then second on the throw home", 4, 1, 1, 2, 1},
      {"single before he reached first, then second on the throw home", 4, 0, 1, 2, 1},
      {"bound for second when the ball was thrown home: a double", 4, 1, 2, 2, 2},
      {"double, then third on the throw home", 4, 2, 2, 3, 2},
      {"thrown to second, the base he is bound for, and safe: a double", 2, 1, 2, 2, 2},
      {"thrown to third, the base he is bound for, and safe: a triple", 3, 2, 3, 3, 3},
      {"thrown behind him to first, then third: a double", 1, 1, 2, 3, 2},
      {"no throw: a double stretched from a single is his", 0, 0, 0, 2, 2},
      {"thrown home while he holds first: a single", 4, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g->outs = 0;
    g->runnerOn1 = nullptr;
    g->runnerOn2 = &g->battingTeam->roster[8];
    g->runnerOn3 = nullptr;
    PlayerRecord* batter = Batter();
    BattingTotals before = GameBatting(batter);
    NewBatter();
    Pitch();
    Contact();
    Fielder_SetPlayResult(3);
    if (c.throwTo != 0) {
      g_Runners[0].base = c.baseAtThrow;
      g_Runners[0].destBase = c.destAtThrow;
      GameStats_NoteThrowToBase(c.throwTo);
      // A later throw elsewhere (the cut-off man's on to another base)
      // changes nothing.
      g_Runners[0].base = c.batterTo;
      g_Runners[0].destBase = c.batterTo;
      GameStats_NoteThrowToBase(c.batterTo == 1 ? 2 : 1);
    }
    Reach(2, 4);
    Reach(0, c.batterTo);
    EndPlay();
    BattingTotals after = GameBatting(batter);
    EXPECT_EQ(1.0f, after.v[BAT_H] - before.v[BAT_H]);
    EXPECT_EQ(c.hitBases == 2 ? 1.0f : 0.0f, after.v[BAT_2B] - before.v[BAT_2B]);
    EXPECT_EQ(c.hitBases == 3 ? 1.0f : 0.0f, after.v[BAT_3B] - before.v[BAT_3B]);
    EXPECT_EQ(1.0f, after.v[BAT_RBI] - before.v[BAT_RBI]);
    NextBatter();
  }
}

// A throw on a pitch not put in play (a pickoff, a steal) takes nothing
// from the batter's later hit.
TEST_F(GameStatsTest, ThrowOnAPitchNotPutInPlayLeavesTheNextHitWhole) {
  PlayerRecord* batter = Batter();
  NewBatter();
  Pitch();
  g_Runners[0].active = 1;
  GameStats_NoteThrowToBase(2);
  EndPlay();
  Pitch();
  Contact();
  Fielder_SetPlayResult(4);
  Reach(0, 2);
  EndPlay();
  EXPECT_EQ(1.0f, GameBatting(batter).v[BAT_2B]);
}

TEST_F(GameStatsTest, ShortStartLosesTheWinToTheBestReliever) {
  TeamGame& home = g->teams[0];
  PlayerRecord* starter = &home.roster[0];
  PlayerRecord* reliefA = &home.roster[9];
  PlayerRecord* reliefB = &home.roster[10];
  reliefB->position = POS_P;
  reliefA->playedFlag = reliefB->playedFlag = PLAYED_IN_GAME;
  reliefA->winValue = 0.1f;
  reliefB->winValue = 0.3f;
  auto book = [](PlayerRecord* p, float outs) {
    PitchingTotals d{};
    d.v[PIT_OUTS] = outs;
    StatsDB_AddPitching(&d, p->playerId, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0);
  };
  book(starter, 12);
  book(reliefB, 6);
  book(reliefA, 9);
  home.currentPitcher = reliefA;
  g->runs[0] = 5;
  g->runs[1] = 2;
  g_PlayStats.winningPitcher = starter;
  g_PlayStats.losingPitcher = &g->teams[1].roster[0];
  GameStats_Decisions();
  EXPECT_EQ(reliefB, g_PlayStats.winningPitcher);
  EXPECT_EQ(1.0f, GamePitching(reliefB).v[PIT_W]);
  EXPECT_EQ(0.0f, GamePitching(starter).v[PIT_W]);
  EXPECT_EQ(1.0f, GamePitching(&g->teams[1].roster[0]).v[PIT_L]);
  // The closer pitched three innings: a save.
  EXPECT_EQ(reliefA, g_PlayStats.savePitcher);
  EXPECT_EQ(1.0f, GamePitching(reliefA).v[PIT_SV]);
  // The visitors' starter went the distance; both starters started.
  EXPECT_EQ(1.0f, GamePitching(&g->teams[1].roster[0]).v[PIT_CG]);
  EXPECT_EQ(0.0f, GamePitching(&g->teams[1].roster[0]).v[PIT_SHO]);
  EXPECT_EQ(1.0f, GamePitching(starter).v[PIT_GS]);
  EXPECT_EQ(0.0f, GamePitching(starter).v[PIT_CG]);
  EXPECT_EQ(1.0f, GamePitching(reliefB).v[PIT_G]);
  EXPECT_EQ(1.0f, GameBatting(&home.roster[4]).v[BAT_G]);
  EXPECT_EQ(1.0f, GameFielding(&home.roster[4], POS_3B).v[FLD_G]);
}

TEST_F(GameStatsTest, GoAheadRunMakesThePitchersOfRecord) {
  g->runnerOn2 = &g->battingTeam->roster[8];
  g->respPitcher2 = Pitcher();
  Hit(2);
  EXPECT_EQ(&g->teams[1].roster[0], g_PlayStats.winningPitcher);
  EXPECT_EQ(&g->teams[0].roster[0], g_PlayStats.losingPitcher);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_ER]);
}

// The loss goes to the pitcher charged with the go-ahead run: a runner an
// earlier reliever left on base is his, whoever is pitching when he scores.
TEST_F(GameStatsTest, TheGoAheadRunnerAnEarlierRelieverLeftMakesHimTheLoser) {
  PlayerRecord* earlier = &g->fieldingTeam->roster[9];
  earlier->playedFlag = PLAYED_REMOVED;
  g->runnerOn2 = &g->battingTeam->roster[8];
  g->respPitcher2 = earlier;
  Hit(2);
  EXPECT_EQ(earlier, g_PlayStats.losingPitcher);
  EXPECT_EQ(1.0f, GamePitching(earlier).v[PIT_R]);
  EXPECT_EQ(0.0f, GamePitching(Pitcher()).v[PIT_R]);
}

TEST_F(GameStatsTest, BadSlotsAndMissingRecordDoNothing) {
  GameStats_RecordOut(-1, OUT_KIND_TAGGED);
  GameStats_RecordOut(4, OUT_KIND_TAGGED);
  GameStats_ScoreRun(9);
  GameStats_NoteStealAttempt(7, 9);
  GameStats_RecordStolenBase(-3, 2);
  EXPECT_EQ(0, g->outs);
  EXPECT_EQ(0, g->runs[1]);
  GameState* saved = g_Game;
  g_Game = nullptr;
  GameStats_RecordOut(0, OUT_KIND_STRIKEOUT);
  GameStats_EndPlay();
  GameStats_ScoreRun(0);
  GameStats_Decisions();
  g_Game = saved;
}

// A whole game scripted play by play: the box-score identities must hold.
TEST_F(GameStatsTest, ScriptedGameKeepsBattingAndPitchingInAgreement) {
  // Top 1: single, home run, strikeout, walk, ground out, strikeout.
  Hit(1);
  Hit(4);
  StrikeOut();
  Walk();
  GroundOut();
  StrikeOut();
  HalfInningOver();
  // Bottom 1: double, single, walk, walk (a run), three strikeouts.
  Hit(2);
  Hit(1);
  Walk();
  Walk();
  StrikeOut();
  StrikeOut();
  StrikeOut();
  HalfInningOver();
  for (int inning = 2; inning <= 9; ++inning) {
    for (int half = 0; half < 2; ++half) {
      StrikeOut();
      StrikeOut();
      StrikeOut();
      HalfInningOver();
    }
  }
  g->inning = 9;
  g->battingSide = 0;
  g->outs = 3;
  Flow_SetTeamPointers();
  GameStats_EndGame();

  EXPECT_EQ(2, g->runs[1]);
  EXPECT_EQ(1, g->runs[0]);
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    BattingTotals bat = TeamBatting(side);
    PitchingTotals opp = TeamPitching(1 - side);
    int byInning = 0;
    for (int r : g->teams[side].runsByInning) byInning += r;
    EXPECT_EQ(static_cast<float>(g->runs[side]), bat.v[BAT_R]);
    EXPECT_EQ(g->teams[side].lineRuns, byInning);
    EXPECT_EQ(g->runs[side], g->teams[side].lineRuns);
    EXPECT_EQ(bat.v[BAT_R], opp.v[PIT_R]);
    EXPECT_EQ(bat.v[BAT_H], opp.v[PIT_H]);
    EXPECT_EQ(static_cast<float>(g->teams[side].lineHits), bat.v[BAT_H]);
    EXPECT_EQ(bat.v[BAT_HR], opp.v[PIT_HR]);
    EXPECT_EQ(bat.v[BAT_BB], opp.v[PIT_BB]);
    EXPECT_EQ(bat.v[BAT_K], opp.v[PIT_K]);
    EXPECT_EQ(27.0f, opp.v[PIT_OUTS]);
    EXPECT_LE(opp.v[PIT_ER], opp.v[PIT_R]);
    EXPECT_EQ(static_cast<float>(plateAppearances[side]) - bat.v[BAT_BB] - bat.v[BAT_HBP], bat.v[BAT_AB]);
  }
  EXPECT_EQ(1.0f, TeamPitching(0).v[PIT_W] + TeamPitching(1).v[PIT_W]);
  EXPECT_EQ(1.0f, TeamPitching(0).v[PIT_L] + TeamPitching(1).v[PIT_L]);
  EXPECT_EQ(1.0f, TeamPitching(1).v[PIT_W]);
  EXPECT_EQ(2.0f, TeamBatting(1).v[BAT_RBI]);
  EXPECT_EQ(1.0f, TeamBatting(0).v[BAT_RBI]);
  EXPECT_EQ(1, g->teams[1].leftOnBase);  // the walked runner
  EXPECT_EQ(3, g->teams[0].leftOnBase);
}

}  // namespace
