// Who chases, who covers which base and who backs up on batted balls; the
// assignment rules themselves; wild pitches and passed balls.
#include "test_fielder_fixture.h"
#include "core/task_ids.h"

namespace {

using AssignTest = FielderTest;

// A pitcher slow off the mound, so that grounders past him are the
// infielders' balls.
void SlowPitcher() { g_Game->teams[0].roster[0].gameDefense[0] = 1.0f; }

int CountKind(int kind) {
  int n = 0;
  for (int f = 0; f < 9; f++) n += Fielder_GetAssignment(f).kind == kind;
  return n;
}

// Returns the lowest-numbered fielder covering the base, or -1 for nobody. The comparison is
// exact, so a cover sent even slightly off the base does not count. Bases 0 and 4 are both home.
int CoverOf(int base) {
  static const float kBase[5][2] = {{0, 0}, {0, 90}, {90, 90}, {90, 0}, {0, 0}};
  for (int f = 0; f < 9; f++) {
    FielderAssignment a = Fielder_GetAssignment(f);
    if (a.kind == FIELDER_KIND_COVER && a.x == kBase[base][0] && a.z == kBase[base][1]) return f;
  }
  return -1;
}

// Fielders are numbered 0 to 8: pitcher, catcher, first, second, third, shortstop, left, centre,
// right.
struct AirCase {
  const char* name;
  float x, z, hang;
  int carrier;
  int deep;    // deep back-up (kind 5), -1 none checked
  int cutoff;  // cut-off man (kind 2)
};

TEST_F(AssignTest, FlyBallsToTheOutfield) {
  const AirCase cases[] = {
      {"centre", 222.0f, 220.0f, 4.5f, 7, 6, 5},
      {"centre toward right", 215.0f, 222.0f, 4.5f, 7, 8, 3},
      {"left", 245.0f, 100.0f, 4.0f, 6, 7, 5},
      {"right", 95.0f, 250.0f, 4.0f, 8, 7, 3},
  };
  for (const AirCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Assignments, ball and clock are globals, so each case starts from a fresh field. Reset also
    // writes an all-zero contact plan, so the case's own plan has to follow it.
    Reset();
    PB_SetContactPlan(45.0f, 7, 1);
    AirBall(c.x, c.z, c.hang);
    Fielder_Update(game_);
    EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_IN_PLAY);
    EXPECT_EQ(Fielder_GetPlayResult(), 7);
    EXPECT_EQ(Fielder_GetBallCarrier(), c.carrier);
    EXPECT_EQ(KindOf(c.carrier), FIELDER_KIND_FIELD);
    EXPECT_FLOAT_EQ(TargetOf(c.carrier).x, c.x);
    EXPECT_FLOAT_EQ(TargetOf(c.carrier).z, c.z);
    EXPECT_EQ(KindOf(c.deep), FIELDER_KIND_DEEP_BACKUP);
    // The deep back-up goes a fifth farther out than the landing spot: for x = 222 he is sent to
    // 266.4.
    EXPECT_NEAR(TargetOf(c.deep).x, 1.2f * c.x, 0.01f);
    EXPECT_EQ(KindOf(c.cutoff), FIELDER_KIND_CUTOFF);
    EXPECT_EQ(Fielder_GetCoverFielder(), c.cutoff);
    EXPECT_EQ(CountKind(FIELDER_KIND_FIELD), 1);
  }
}

TEST_F(AssignTest, FlyNobodyReachesBecomesAnOutfieldChase) {
  PB_SetContactPlan(45.0f, 3, 1);
  // The left fielder, the nearest man, starts at (238.8, 86.9), about 103 ft from the landing
  // spot. With 2.2 s of hang he would need roughly 47 ft/s.
  AirBall(330.0f, 40.0f, 2.2f);  // down the third-base line, far from everyone
  Fielder_Update(game_);
  int result = Fielder_GetPlayResult();
  EXPECT_TRUE(result == 3 || result == 4) << result;
  int c = Fielder_GetBallCarrier();
  EXPECT_TRUE(c >= 6 && c <= 8) << c;
  EXPECT_EQ(KindOf(c), FIELDER_KIND_FIELD);
  EXPECT_EQ(CountKind(FIELDER_KIND_FIELD), 1);
}

TEST_F(AssignTest, HomeRunNobodyReachesIsNotTurnedIntoAChase) {
  PB_SetContactPlan(45.0f, 6, 1);
  // The same unreachable ball as in the test above, but under plan 6. Results 3 and 4, the
  // outfield chases, must not replace it.
  AirBall(330.0f, 40.0f, 2.2f);
  Fielder_Update(game_);
  EXPECT_NE(Fielder_GetPlayResult(), 3);
  EXPECT_NE(Fielder_GetPlayResult(), 4);
}

TEST_F(AssignTest, ShortBallGoesToTheInfieldSetUpLongerOneToTheAirSetUp) {
  // The air set-up aims at the ball target (no wind); the infield one does not.
  PB_SetContactPlan(45.0f, 8, 0);
  AirBall(60.0f, 40.0f, 1.9f);
  // AirBall sets the ball target to the landing spot, so this call has to come after it. The
  // one-foot shift lets the aim show whether the target was used.
  Fielder_SetBallTarget(61.0f, 41.0f);
  Fielder_Update(game_);
  EXPECT_NE(g_FielderAi.aimX, 61.0f);
  int c = Fielder_GetBallCarrier();
  EXPECT_TRUE(c >= 0 && c <= 5) << c;

  Reset();
  PB_SetContactPlan(45.0f, 8, 0);
  // Lands about 118 ft from home against 72 ft for the first ball, with the same hang of 1.9 s, so
  // the landing spot alone selects the other set-up.
  AirBall(60.0f, 101.0f, 1.9f);
  Fielder_SetBallTarget(61.0f, 101.0f);
  Fielder_Update(game_);
  EXPECT_FLOAT_EQ(g_FielderAi.aimX, 61.0f);
  EXPECT_FLOAT_EQ(g_FielderAi.aimZ, 101.0f);
}

struct GroundCase {
  const char* name;
  // Degrees from the first-base line toward third: 0 runs along +z through first, 90 along +x
  // through third. The third baseman at (94.86, 15.8) lies at 80.54, the first baseman at (8.44,
  // 94.97) at 5.08.
  float heading;
  int carrier;
  int backup;  // infielder or pitcher backing up (kind 4), -1 none
  int coverFirst, coverSecond, coverThird;  // -1: nobody
};

// A runner on first: first, second and third all need a cover.
TEST_F(AssignTest, GroundersToTheInfield) {
  const GroundCase cases[] = {
      {"up the middle, left of the mound: the pitcher", 57.0f, 0, 5, 2, 3, 4},
      {"up the middle, right of the mound: the pitcher", 33.0f, 0, 3, 2, 5, 4},
      {"at the third baseman, the pitcher covers third", 80.54f, 4, 5, 2, 3, 0},
      {"at the first baseman, the second baseman covers first", 5.08f, 2, -1, 3, 5, 4},
      {"between first and second", 15.0f, 3, -1, 2, 5, 4},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    PB_SetContactPlan(c.heading, 8, 0);
    Grounder(c.heading, 90.0f);
    // Slot 0 is the batter, 3 ft out of home and forced to first. Slot 1 has left first by 8 ft
    // and is forced to second.
    Runner(0, 0, 1, 1, 0.0f, 3.0f);
    Runner(1, 1, 2, 2, 8.0f, 90.0f);
    Fielder_Update(game_);
    EXPECT_EQ(Fielder_GetPlayResult(), 8);
    EXPECT_EQ(Fielder_GetBallCarrier(), c.carrier);
    EXPECT_EQ(KindOf(c.carrier), FIELDER_KIND_FIELD);
    if (c.backup >= 0) {
      EXPECT_EQ(KindOf(c.backup), FIELDER_KIND_BACKUP);
    }
    EXPECT_EQ(CoverOf(1), c.coverFirst);
    EXPECT_EQ(CoverOf(2), c.coverSecond);
    EXPECT_EQ(CoverOf(3), c.coverThird);
    EXPECT_EQ(CountKind(FIELDER_KIND_FIELD), 1);
    // One outfielder backs the play up.
    int outfieldBackup = 0;
    // Infielders backing up share this kind, so only fielders 6 to 8 are counted here.
    for (int f = 6; f <= 8; f++) outfieldBackup += KindOf(f) == FIELDER_KIND_BACKUP;
    EXPECT_EQ(outfieldBackup, 1);
  }
}

TEST_F(AssignTest, BasesEmptyGrounderCoversFirstAndSecondOnly) {
  // The same grounder at the third baseman as in the table above, but with no runner from first,
  // so third is left uncovered.
  PB_SetContactPlan(80.54f, 8, 0);
  Grounder(80.54f, 90.0f);
  Runner(0, 0, 1, 1, 0.0f, 3.0f);
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetBallCarrier(), 4);
  EXPECT_EQ(CoverOf(1), 2);
  EXPECT_GE(CoverOf(2), 0);
  EXPECT_EQ(CoverOf(3), -1);
}

TEST_F(AssignTest, GrounderAtTheFirstBasemanIsLeftToTheSecondBaseman) {
  // Both can reach the ball; the second baseman is the close second.
  SlowPitcher();
  // The ball's line at 20 degrees passes between the two men, about 4 ft from the first baseman
  // and 8 ft from the second baseman.
  Put(2, 30.0f, 95.0f);
  Put(3, 45.0f, 100.0f);
  PB_SetContactPlan(20.0f, 8, 0);
  Grounder(20.0f, 60.0f);
  Runner(0, 0, 1, 1, 0.0f, 3.0f);
  float t2 = 0, t3 = 0;
  int r2 = 0, r3 = 0;
  Fielder_InterceptPoint(2, nullptr, nullptr, &t2, &r2);
  Fielder_InterceptPoint(3, nullptr, nullptr, &t3, &r3);
  // These assertions guard the set-up: the first baseman must be quicker, but by no more than a
  // second. If changed speeds or spots broke that, the choice of carrier below would prove
  // nothing.
  ASSERT_TRUE(r2 && r3);
  ASSERT_LT(t2, t3);
  ASSERT_LE(t3, t2 + 1.0f);
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetBallCarrier(), 3);
  EXPECT_EQ(CoverOf(1), 2);
}

TEST_F(AssignTest, BuntFieldedByThePitcherHasABackUp) {
  PB_SetContactPlan(45.0f, 13, 0);
  // Heading 45 leads straight through the pitcher's spot at (42.78, 42.78).
  Grounder(45.0f, 25.0f, 0.8f);
  Runner(0, 0, 1, 1, 0.0f, 3.0f);
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetPlayResult(), 13);
  EXPECT_EQ(Fielder_GetBallCarrier(), 0);
  EXPECT_GE(CountKind(FIELDER_KIND_BACKUP), 1);
  EXPECT_GE(CoverOf(1), 0);
}

TEST_F(AssignTest, WildPitchSendsTheCatcherAfterItAndThePitcherHome) {
  g_Ball.errorKind = BALL_ERROR_WILD_PITCH;
  g_Ball.badThrow = 1;
  g_Ball.phase = BALL_LOOSE;
  // Behind home plate, past the catcher at (-5, -5). The contact plan is still the zero one from
  // Reset, so result 10 comes from the error ball and not from a hit.
  g_Ball.position = Vec3{-20.0f, 0.0f, -10.0f};
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetBallCarrier(), 1);
  EXPECT_EQ(Fielder_GetPlayResult(), 10);
  EXPECT_EQ(KindOf(0), FIELDER_KIND_COVER);
  EXPECT_TRUE(NearBase(TargetOf(0), 0, 0.0f));
  EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_IN_PLAY);
}

TEST_F(AssignTest, BadStateAndResultOnlyReport) {
  // An unknown state must stay as it is. The state is then set by hand to a valid one, so that the
  // unknown play result is reached, which must leave nobody chasing.
  g_FielderAi.state = 7;
  Fielder_Update(game_);
  EXPECT_EQ(g_FielderAi.state, 7);
  g_FielderAi.state = FIELDER_STATE_IN_PLAY;
  g_FielderAi.playResult = 21;
  Fielder_Update(game_);
  EXPECT_EQ(Fielder_GetBallCarrier(), -1);
}

// ---------------------------------------------------------------------------
// Fielder_Assign.

TEST_F(AssignTest, ReactionWaitScalesWithRangeAndTheCatcherWaitsLonger) {
  g_FielderAi.playTimer = 0.0f;
  Fielder_Assign(5, 150.0f, 100.0f, FIELDER_KIND_BACKUP);
  EXPECT_NEAR(g_Actors[5].param, 0.6f, 1e-5f);  // range 10: no scaling
  game_->teams[0].roster[1].gameDefense[0] = 4.0f;
  Fielder_Assign(1, 0.0f, 40.0f, FIELDER_KIND_BACKUP);
  // The catcher's 1.3 s is multiplied by 1.3 for his range of 4, giving 1.69 s.
  EXPECT_NEAR(g_Actors[1].param, 1.3f * 1.3f, 1e-5f);
  // A second into the play the ordinary 0.6 s wait is over, so the fielder runs at once with
  // nothing left to wait.
  g_FielderAi.playTimer = 1.0f;
  Fielder_Assign(3, 120.0f, 140.0f, FIELDER_KIND_BACKUP);
  EXPECT_EQ(g_Actors[3].param, 0.0f);
  EXPECT_EQ(g_Actors[3].nextTask, TASK_FIELDER_RUN);
}

TEST_F(AssignTest, FielderSentToWhereHeStandsTakesAStance) {
  g_FielderAi.playTimer = 2.0f;
  // He starts out running, so a stance found afterwards must come from the assignment. The spot
  // asked for is about 0.42 ft away.
  g_Actors[4].task = g_Actors[4].nextTask = TASK_FIELDER_RUN;
  Fielder_Assign(4, kSpots[4][0] + 0.3f, kSpots[4][1] - 0.3f, FIELDER_KIND_NONE);
  int next = g_Actors[4].nextTask;
  EXPECT_TRUE(next == 103 || next == 105) << next;
}

TEST_F(AssignTest, BusyFielderOnlyGivesUpTheChase) {
  g_FielderAi.playTimer = 2.0f;
  Fielder_Assign(5, 100.0f, 60.0f, FIELDER_KIND_FIELD);
  g_Actors[5].task = TASK_DIVE;  // diving
  Fielder_Assign(5, 10.0f, 10.0f, FIELDER_KIND_BACKUP);
  EXPECT_EQ(KindOf(5), FIELDER_KIND_BACKUP);
  // Only the kind changed. The target stays at the old chase point, not the (10, 10) just asked
  // for.
  EXPECT_FLOAT_EQ(TargetOf(5).x, 100.0f);
  Fielder_Assign(5, 10.0f, 10.0f, FIELDER_KIND_COVER);  // kind no longer 3
  EXPECT_EQ(KindOf(5), FIELDER_KIND_BACKUP);
}

TEST_F(AssignTest, HumanSteeredCarrierIsOnlyRecorded) {
  game_->teams[0].humanControl = 1;
  // The reset derives both computer flags from humanControl, so the control has to be set before
  // it.
  Fielder_ResetForPitch(game_);
  EXPECT_EQ(g_FielderAi.computerFields, 0);
  EXPECT_EQ(g_FielderAi.computerThrows, 0);
  // Past the reaction wait, so a wait cannot be the reason that no run is queued.
  g_FielderAi.playTimer = 2.0f;
  g_FielderAi.ballCarrier = 6;
  Fielder_Assign(6, 260.0f, 60.0f, FIELDER_KIND_FIELD);
  EXPECT_EQ(KindOf(6), FIELDER_KIND_FIELD);
  EXPECT_EQ(g_Actors[6].nextTask, TASK_RELAXED);
}

TEST_F(AssignTest, StanceIsMostlyRelaxedWithBasesEmptyAndCrouchedWithRunnersOn) {
  int relaxed[2] = {0, 0};
  for (int on = 0; on < 2; on++) {
    game_->runnersOn = on;
    for (int i = 0; i < 400; i++) {
      // Put back before each draw, so that a relaxed stance left by the previous one is not
      // counted again.
      g_Actors[3].nextTask = TASK_READY;
      Fielder_SetReadyStance(3);
      relaxed[on] += g_Actors[3].nextTask == TASK_RELAXED;
    }
  }
  // The limits are 70 percent of the 400 draws with bases empty and 30 percent with a runner on,
  // leaving room for chance.
  EXPECT_GT(relaxed[0], 280);
  EXPECT_LT(relaxed[1], 120);
}

TEST_F(AssignTest, ResetClearsThePlay) {
  g_FielderAi.ballCarrier = 4;
  g_FielderAi.state = 2;
  g_FielderAi.playResult = 7;
  g_FielderAi.assignments[4] = {3, 1.0f, 2.0f};
  game_->teams[0].roster[4].busyUntil = 500.0f;
  Fielder_ResetForPitch(game_);
  EXPECT_EQ(Fielder_GetBallCarrier(), -1);
  EXPECT_EQ(Fielder_GetState(), 0);
  EXPECT_EQ(Fielder_GetPlayResult(), 0);
  EXPECT_EQ(KindOf(4), 0);
  EXPECT_FLOAT_EQ(TargetOf(4).x, -100.0f);
  EXPECT_EQ(game_->teams[0].roster[4].busyUntil, 0.0f);
  // Reset sets the clock to 100, and the first decision falls 0.3 s after it.
  EXPECT_FLOAT_EQ(g_FielderAi.decisionTime, 100.3f);
  EXPECT_EQ(g_FielderAi.throwReleaseTime, -1.0f);
}

// ---------------------------------------------------------------------------
// Wild pitches and passed balls.

TEST_F(AssignTest, PassedBallAndWildPitchRolls) {
  // Both chances are set to 1, so the cases turn on the runners and the pitch location instead of
  // on luck.
  g_Tuning[0].passedBallPercent = 1.0f;
  g_Tuning[0].wildPitchPercent = 1.0f;
  struct Case {
    int runners;
    float x, y;
    int expectKind;
  } cases[] = {
      {0, 3.0f, 0.1f, 0},  // nobody on: never
      {1, 0.0f, 2.5f, 0},  // inside the passed-ball zone
      {1, 1.4f, 2.5f, 4},  // outside it, inside the wild-pitch zone
      {1, 2.0f, 0.2f, 3},  // outside both
  };
  for (const Case& c : cases) {
    // The roll leaves its outcome in this global, so the previous case's error has to be cleared
    // first.
    g_Ball.errorKind = 0;
    game_->runnersOn = c.runners;
    game_->errorsOn = 1;
    g_PBSwing.locationX = c.x;
    g_PBSwing.locationY = c.y;
    int got = Fielder_RollPassedBall();
    EXPECT_EQ(got, c.expectKind != 0) << c.x << " " << c.y;
    EXPECT_EQ(g_Ball.errorKind, c.expectKind);
  }
  // The runner and the location outside both zones carry over from the last case, so switching
  // errors off is all that prevents a wild pitch.
  game_->errorsOn = 0;
  g_Ball.errorKind = 0;
  g_PBSwing.locationX = 2.0f;
  EXPECT_EQ(Fielder_RollPassedBall(), 0);
}

TEST_F(AssignTest, NearestFielder) {
  float d = 0.0f;
  // The third baseman at (94.86, 15.8) is about 6.4 ft away. The distance pointer may be null, as
  // the last call shows.
  EXPECT_EQ(Field_NearestFielder(90.0f, 20.0f, &d), 4);
  EXPECT_NEAR(d, std::hypot(4.86f, 4.2f), 1e-3f);
  EXPECT_EQ(Field_NearestFielder(0.0f, 0.0f, nullptr), 1);
}

}  // namespace
