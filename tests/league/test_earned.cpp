#include <gtest/gtest.h>

#include "core/pitch_model.h"
#include "tests/league/test_game_stats_fixture.h"

namespace {

using EarnedTest = ScoredGame;

// Puts runners on the reconstruction's bases (first, second, third) and
// starts it as a misplay would.
void StartReconstruction(GameState* g, int first, int second, int third, int outs) {
  Earned_Reset();
  g->runnerOn1 = first ? &g->battingTeam->roster[6] : nullptr;
  g->runnerOn2 = second ? &g->battingTeam->roster[7] : nullptr;
  g->runnerOn3 = third ? &g->battingTeam->roster[8] : nullptr;
  g->respPitcher1 = g->respPitcher2 = g->respPitcher3 = g->fieldingTeam->currentPitcher;
  g->outs = outs;
  Earned_SyncBases();
  g_Earned.active = 1;
}

TEST_F(EarnedTest, NoMisplayChargesEveryRunAndNeverReconstructs) {
  Hit(1);
  Hit(4);
  EXPECT_EQ(0, Earned_IsActive());
  EXPECT_EQ(2.0f, GamePitching(Pitcher()).v[PIT_ER]);
  EXPECT_EQ(2.0f, GamePitching(Pitcher()).v[PIT_R]);
}

TEST_F(EarnedTest, WalksForceRunnersAndTheLoadedWalkEarnsOneRun) {
  StartReconstruction(g, 1, 1, 0, 0);
  Earned_OnWalk();
  EXPECT_EQ(1, g_Earned.occupied[0]);
  EXPECT_EQ(1, g_Earned.occupied[1]);
  EXPECT_EQ(1, g_Earned.occupied[2]);
  EXPECT_EQ(0.0f, GamePitching(Pitcher()).v[PIT_ER]);
  Earned_OnWalk();
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_ER]);
  // First and third: only the runner on first is forced.
  StartReconstruction(g, 1, 0, 1, 0);
  Earned_OnWalk();
  EXPECT_EQ(1, g_Earned.occupied[1]);
  EXPECT_EQ(1, g_Earned.occupied[2]);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_ER]);
}

TEST_F(EarnedTest, TwoOutErrorLeavesEveryLaterRunUnearned) {
  g->outs = 2;
  Earned_SyncBases();  // as the end of the play that made the second out
  NewBatter();
  Pitch();
  Contact();
  Fielder_SetPlayResult(8);  // a routine ground ball booted
  GameStats_NoteMisplay(Fielder(POS_SS));
  Reach(0, 1);
  EndPlay();
  EXPECT_EQ(3, g_Earned.outs);
  NextBatter();
  Hit(4);  // two runs after the inning should have ended
  EXPECT_EQ(2.0f, GamePitching(Pitcher()).v[PIT_R]);
  EXPECT_EQ(0.0f, GamePitching(Pitcher()).v[PIT_ER]);
}

// The batter who reached before the first misplay stands on the
// reconstructed bases from the end of his own play: a ground ball booted
// behind him and a home run bring in three runs, his and the home run
// hitter's earned, the one of the batter who reached on the misplay not.
TEST_F(EarnedTest, ARunnerWhoReachedCleanlyScoresEarnedAfterAMisplay) {
  struct Case {
    const char* what;
    int bases;  // how the leadoff batter reached: 0 a walk, else a hit
  };
  const Case cases[] = {{"single", 1}, {"walk", 0}, {"double", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StatsDB_FreeAll();
    HalfInningOver();
    if (c.bases == 0) Walk();
    else Hit(c.bases);
    EXPECT_EQ(1, g_Earned.occupied[c.bases == 0 ? 0 : c.bases - 1]) << "the runner is in the reconstruction";
    NewBatter();
    Pitch();
    Contact();
    Fielder_SetPlayResult(8);  // a routine ground ball booted
    GameStats_NoteMisplay(Fielder(POS_SS));
    for (int s = 3; s >= 1; --s)
      if (g_Runners[s].active) Reach(s, s + 1);
    Reach(0, 1);
    EndPlay();
    NextBatter();
    Hit(4);
    EXPECT_EQ(3.0f, GamePitching(Pitcher()).v[PIT_R]);
    EXPECT_EQ(2.0f, GamePitching(Pitcher()).v[PIT_ER]);
  }
}

// A runner who scores on a play before its first misplay is charged an
// earned run at once; the misplay's result played afterwards on the
// reconstructed bases must not score him again.
TEST_F(EarnedTest, ARunChargedBeforeThePlaysMisplayIsNotChargedAgain) {
  Hit(3);
  NewBatter();
  Pitch();
  Contact();
  Reach(3, 4);               // he scores on the hit...
  Fielder_SetPlayResult(4);  // ...and the double is misplayed behind him
  GameStats_NoteMisplay(Fielder(POS_LF));
  Reach(0, 3);
  EndPlay();
  EXPECT_EQ(1, Earned_IsActive());
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_R]);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_ER]);
  EXPECT_EQ(1, g_Earned.occupied[1]) << "the batter stands on second in the reconstruction";
  EXPECT_EQ(0, g_Earned.occupied[2]);
}

TEST_F(EarnedTest, HomeRunAfterAMisplayEarnsTheReconstructedRunnersAndTheBatter) {
  StartReconstruction(g, 1, 0, 0, 1);
  Earned_OnHomeRun();
  EXPECT_EQ(2.0f, GamePitching(Pitcher()).v[PIT_ER]);
  EXPECT_EQ(0, g_Earned.occupied[0]);
}

TEST_F(EarnedTest, HitsAndStealsMoveTheReconstructedRunners) {
  StartReconstruction(g, 1, 1, 0, 0);
  Earned_OnDouble();  // second scores, first goes to third, batter on second
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_ER]);
  EXPECT_EQ(0, g_Earned.occupied[0]);
  EXPECT_EQ(1, g_Earned.occupied[1]);
  EXPECT_EQ(1, g_Earned.occupied[2]);
  Earned_OnStolenBase(4);
  EXPECT_EQ(0, g_Earned.occupied[2]);
  Earned_OnStolenBase(3);
  EXPECT_EQ(0, g_Earned.occupied[1]);
  EXPECT_EQ(1, g_Earned.occupied[2]);
  Earned_OnTriple();
  EXPECT_EQ(2.0f, GamePitching(Pitcher()).v[PIT_ER]);
  EXPECT_EQ(1, g_Earned.occupied[2]);
  Earned_OnOut(2);
  EXPECT_EQ(0, g_Earned.occupied[2]);
  EXPECT_EQ(1, g_Earned.outs);
}

// A misplayed ball is played in the reconstruction as the single it should
// have been; the batter then put out running (tagged off the base he
// reached) leaves the reconstruction's first base too, so two doubles
// after it earn the one run they score, never a phantom runner's.
TEST_F(EarnedTest, ABatterPutOutAfterHisReconstructedHitIsNoPhantomRunner) {
  BatBall(3, 1);
  Reach(0, 1);
  EXPECT_EQ(1, g_Earned.occupied[0]) << "the single he should have had";
  Out(0, OUT_KIND_TAGGED, POS_1B - 1);
  EXPECT_EQ(0, g_Earned.occupied[0]);
  EndPlay();
  NextBatter();
  Hit(2);
  Hit(2);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_R]);
  EXPECT_EQ(1.0f, GamePitching(Pitcher()).v[PIT_ER]);
}

// A throw that goes wild before any ball is batted (the pitcher's pickoff,
// the catcher's throw on a steal, a fielder's pickoff play) is not the
// batter's result: nothing is traced, his plate appearance stays open and
// his later single moves the reconstructed runners.
TEST_F(EarnedTest, AWildThrowBeforeTheBallIsBattedLeavesTheBattersResultToCome) {
  const int results[] = {PR_NONE, PR_PICKOFF};
  for (int result : results) {
    SCOPED_TRACE(result);
    StartReconstruction(g, 1, 0, 0, 0);
    g_Earned.active = 0;
    std::string trace;
    Debug_SetSink([](const char* t, void* u) { static_cast<std::string*>(u)->append(t); }, &trace);
    Fielder_SetPlayResult(result);
    Earned_OnMisplay();
    Debug_SetSink(nullptr, nullptr);
    EXPECT_EQ(std::string::npos, trace.find("Earned_Error")) << trace;
    EXPECT_EQ(1, Earned_IsActive());
    EXPECT_EQ(0, Earned_IsSettled());
    Earned_OnSingle();
    EXPECT_EQ(1, g_Earned.occupied[0]);
    EXPECT_EQ(1, g_Earned.occupied[1]);
  }
}

TEST_F(EarnedTest, UnknownResultIsTracedAndPlaysNothing) {
  std::string trace;
  Debug_SetSink([](const char* t, void* u) { static_cast<std::string*>(u)->append(t); }, &trace);
  Fielder_SetPlayResult(6);
  Earned_OnMisplay();
  Debug_SetSink(nullptr, nullptr);
  EXPECT_NE(std::string::npos, trace.find(">>>>>>>> Earned_Error: unknown pitch result 6"));
  EXPECT_EQ(1, Earned_IsActive());
  EXPECT_EQ(1, Earned_IsSettled());
  EXPECT_EQ(0, g_Earned.outs);
  // A simulated game only counts the out.
  Earned_Reset();
  g->simulatedGame = 1;
  Earned_OnMisplay();
  EXPECT_EQ(1, g_Earned.outs);
  EXPECT_EQ(0, Earned_IsSettled());
}

}  // namespace
