/*
 * Checks how the defence places, moves and marks its fielders. Each test writes the shared game,
 * ball, actor and defence records, calls the function under test and reads those records back.
 * Actor f plays position f + 1: 0 is the pitcher, 1 the catcher, 2 to 5 first, second, third and
 * short, 6 to 8 left to right field. Enter makes the next call see the first frame of a play state
 * and Stay a later one, so their order matters. A planted nextTask of 777 that survives a call
 * shows that the call gave that actor no new task.
 */
#include <cmath>

#include "ai/defense.h"
#include "core/task_ids.h"
#include "tests/ai/test_defense_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Degrees from the first base line toward third: first base at (0, 90) gives 0, second at (90, 90)
// gives 45 and third at (90, 0) gives 90. That is why x comes before z in atan2.
double BearingOf(DefenseSpot s) { return std::atan2(s.x, s.z) * 180.0 / kPi; }
double RadiusOf(DefenseSpot s) { return std::hypot(s.x, s.z); }

// The table trigonometry is good to a thousandth of a radian.
void ExpectSpot(DefenseSpot s, double bearing, double radius, const char* what) {
  // A thousandth of a radian is about 0.057 degrees, so 0.07 leaves a little room.
  EXPECT_NEAR(BearingOf(s), bearing, 0.07) << what;
  // The allowance grows with the radius: at 95.34 it is about 0.144. The added 1e-3 keeps it above
  // zero for a tiny radius.
  EXPECT_NEAR(RadiusOf(s), radius, radius * 0.0015 + 1e-3) << what;
}

// --- alignment ----------------------------------------------------------------

TEST_F(DefenseTest, InfieldSpotsFollowTheWord) {
  // Columns run first, second, third, short. Against the first row, the second moves the corners 3
  // degrees toward their lines and the middle men 4 toward third, while the fourth moves all of
  // them 4 toward first. The initial word also plays deeper than the empty one, 95.34 against
  // 90.35 at first base, with the same bearings.
  struct Case {
    uint32_t word;
    double bearing[4], radius[4];
  } cases[] = {
      {DEFENSE_ALIGNMENT_INITIAL, {5.08, 33.03, 80.54, 56.97}, {95.34, 130.38, 96.17, 130.38}},
      // Guarding the lines keeps the corner men on the lines when shifted.
      {0x4000 | 0x10000 | 0x40000, {2.08, 37.03, 83.54, 60.97}, {90.35, 119.25, 91.35, 119.25}},
      {0x1000 | 0x8000 | 0x200000, {3.08, 34.03, 78.54, 51.97}, {80.4, 105.5, 81.4, 105.5}},
      {0x2000 | 0x20000 | 0x400000, {1.08, 29.03, 76.54, 52.97}, {95.34, 130.38, 96.17, 130.38}},
      // Empty fields: normal play, normal depth, no shift.
      {0x0, {5.08, 33.03, 80.54, 56.97}, {90.35, 119.25, 91.35, 119.25}},
  };
  for (const Case& c : cases) {
    g_DefenseAlignment = static_cast<int32_t>(c.word);
    Defense_SetInfieldAlignment();
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << std::hex << c.word << " infielder " << i);
      ExpectSpot(Defense_GetSpot(2 + i), c.bearing[i], c.radius[i], "infield");
    }
  }
}

TEST_F(DefenseTest, OutfieldSpotsFollowTheWordAndTheFence) {
  // Columns run left, centre, right. Shifts need not be equal: the third row adds 11, 7 and 3
  // degrees to the normal bearings, while the fourth takes 3.5 from each.
  struct Case {
    uint32_t word;
    double bearing[3];
    double factor;  // of the fence distance; 0: the fixed close-in radius
  } cases[] = {
      {DEFENSE_ALIGNMENT_INITIAL, {70, 45, 20}, 0.77},
      {0x1 | 0x8 | 0x800, {59, 38, 17}, 0.0},
      {0x4 | 0x40 | 0x80, {81, 52, 23}, 0.83},
      {0x2 | 0x10 | 0x400, {66.5, 41.5, 16.5}, 0.71},
      {0x0, {70, 45, 20}, 0.77},
  };
  for (const Case& c : cases) {
    g_DefenseAlignment = static_cast<int32_t>(c.word);
    Defense_SetOutfieldAlignment();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << std::hex << c.word << " outfielder " << i);
      // The fence is measured at the expected bearing, so each outfielder gets his own depth and a
      // wrong bearing cannot hide in the radius. With a fence at 400, factor 0.77 would give 308.
      double radius = c.factor == 0.0 ? 235.0 : c.factor * Ballpark_FenceDistance(static_cast<float>(c.bearing[i]));
      ExpectSpot(Defense_GetSpot(6 + i), c.bearing[i], radius, "outfield");
    }
  }
}

TEST_F(DefenseTest, ReturnSpotsStayWithTheAlignmentOfTheReset) {
  g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL;
  Defense_ResetAlignment();
  DefenseSpot before[3];
  for (int i = 0; i < 3; ++i) {
    Defense_GetOutfieldReturnSpot(i, &before[i].x, &before[i].z);
    // Compared exactly, without the trigonometry allowance: after a reset the return spot must
    // equal the current spot to the last bit.
    EXPECT_EQ(before[i].x, Defense_GetSpot(6 + i).x);
    EXPECT_EQ(before[i].z, Defense_GetSpot(6 + i).z);
  }
  // A new alignment moves the outfielders' spots, not where they return to.
  g_DefenseAlignment = static_cast<int32_t>((DEFENSE_ALIGNMENT_INITIAL & ~0xFFFu) | 0x4 | 0x40 | 0x80);
  // Only the outfield setter runs here. Defense_ResetAlignment would take new return spots and
  // spoil the comparison below.
  Defense_SetOutfieldAlignment();
  for (int i = 0; i < 3; ++i) {
    DefenseSpot now;
    Defense_GetOutfieldReturnSpot(i, &now.x, &now.z);
    EXPECT_EQ(now.x, before[i].x);
    EXPECT_EQ(now.z, before[i].z);
    // Shows that the spots really moved, since otherwise the two equalities above would prove
    // nothing.
    EXPECT_GT(std::fabs(Defense_GetSpot(6 + i).x - before[i].x), 1.0f);
  }
  DefenseSpot bad;
  // An index outside 0 to 2, here -3 and then 7, falls back to the centre fielder's spot, entry 1.
  Defense_GetOutfieldReturnSpot(-3, &bad.x, &bad.z);
  EXPECT_EQ(bad.x, before[1].x);
  // Either output pointer may be null, and the other one is still written.
  Defense_GetOutfieldReturnSpot(7, nullptr, &bad.z);
  EXPECT_EQ(bad.z, before[1].z);
  Defense_GetOutfieldReturnSpot(0, nullptr, nullptr);
}

TEST_F(DefenseTest, ResetAlignmentClearsTheHumanModeAndFielderMarkers) {
  // g_CarrierRunning stores the mode that Defense_GetHumanFielderMode reports.
  g_CarrierRunning = HUMAN_FIELDER_CHASE_RUNNER;
  g_GroundMarkers[2] = GroundMarker{1, 5, 1, 2, 3};
  g_GroundMarkers[3] = GroundMarker{1, 6, 1, 2, 3};
  g_GroundMarkers[1] = GroundMarker{1, 0, 7, 0, 7};
  Defense_ResetAlignment();
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_STEERING);
  EXPECT_EQ(g_GroundMarkers[2].shown + g_GroundMarkers[2].actor, 0);
  EXPECT_EQ(g_GroundMarkers[3].shown + g_GroundMarkers[3].actor, 0);
  EXPECT_EQ(g_GroundMarkers[1].shown, 1);  // the landing spot is not the defence's
}

// --- positions ----------------------------------------------------------------

TEST_F(DefenseTest, StartPositionsPutEveryoneOnHisSpotFacingHome) {
  // SetUp has already placed everyone, so a waiting start, a height of 4 and a catcher's step are
  // planted here for the call to clear.
  g_Actors[3].pendingStart = 1;
  g_Actors[5].pos.y = 4.0f;
  Defense_ClearFlag();
  // Written after Defense_ClearFlag, so only Defense_StartPositions can account for the step being
  // gone at the end.
  g_Defense.catcherStep = CATCHER_STEP_OUT_VS_LEFT;
  Enter(PS_PRE_AT_BAT);
  Defense_StartPositions();
  for (int f = 0; f <= 8; ++f) {
    SCOPED_TRACE(f);
    DefenseSpot s = Defense_GetSpot(f);
    // Position, anchor and target must agree, or a fielder would start with ground still to cover.
    for (const Vec3* p : {Actor_GetPos(f), Actor_GetAnchorPos(f), Actor_GetTargetPos(f)}) {
      EXPECT_EQ(p->x, s.x);
      EXPECT_EQ(p->y, 0.0f);
      EXPECT_EQ(p->z, s.z);
    }
    EXPECT_NEAR(Actor_GetHeading(f), Math_HeadingDeg(*Actor_GetPos(f), Vec3{0, 0, 0}), 1e-3);
    EXPECT_EQ(g_Actors[f].pendingStart, 0);
    if (f >= 2) {
      // Either stance is accepted for the infield and outfield; the test does not fix which one a
      // fielder gets.
      EXPECT_TRUE(g_Actors[f].nextTask == TASK_READY || g_Actors[f].nextTask == TASK_RELAXED) << g_Actors[f].nextTask;
    }
  }
  // The pitcher looks back at the plate from in front of it, so his heading is 225. The catcher
  // sits behind the plate, where facing home means 45, toward the field.
  EXPECT_NEAR(Actor_GetHeading(0), 225.0f, 1e-3);
  EXPECT_NEAR(Actor_GetHeading(1), 45.0f, 1e-3);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_IDLE);
  EXPECT_EQ(g_Actors[1].nextTask, TASK_CATCHER_STAND);
  EXPECT_EQ(Actor_GetHeading(ACTOR_PLATE_UMPIRE), 45.0f);
  EXPECT_EQ(Defense_GetCatcherStep(), CATCHER_STEP_NONE);
  // The step is kept in two places, g_Defense and g_PitchInput, and both must be cleared together.
  EXPECT_EQ(g_PitchInput.catcherStepOut, CATCHER_STEP_NONE);
}

TEST_F(DefenseTest, StartPositionsBetweenPitchesLeaveThePitchersTaskAlone) {
  // Moves the pitcher off his spot, so the anchor found below must have been written by the call.
  Put(0, 50.0f, 30.0f);
  g_Actors[0].nextTask = 777;
  Enter(PS_MENUS);
  Defense_StartPositions();
  EXPECT_EQ(g_Actors[0].nextTask, 777);
  EXPECT_EQ(Actor_GetAnchorPos(0)->x, 42.77996f);
  EXPECT_EQ(g_Actors[1].nextTask, TASK_CATCHER_REST);
}

TEST_F(DefenseTest, PlaceFieldersBindsTheLineupWhereTheyStand) {
  Put(4, 11.0f, 22.0f);
  Actor_SetHeading(4, 123.0f);
  PlayerRecord* standIn = &g_Game->fieldingTeam->roster[20];
  g_Actors[6].player = standIn;
  g_Game->fieldingTeam->lineup[5].position = POS_DH;  // nobody plays left field
  Enter(PS_PAUSE);
  Defense_PlaceFielders();
  EXPECT_EQ(Actor_GetPlayer(0), g_Game->fieldingTeam->currentPitcher);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_IDLE);
  for (int f = 1; f <= 8; ++f) {
    SCOPED_TRACE(f);
    if (f == 6) {
      EXPECT_EQ(Actor_GetPlayer(f), standIn);
    } else {
      // Actor numbers start at 0 and positions at 1, hence f + 1.
      EXPECT_EQ(Actor_GetPlayer(f), Lineup(f + 1));
    }
    EXPECT_TRUE(g_Actors[f].nextTask == TASK_READY || g_Actors[f].nextTask == TASK_RELAXED);
  }
  EXPECT_EQ(Actor_GetPos(4)->x, 11.0f);
  EXPECT_EQ(Actor_GetPos(4)->z, 22.0f);
  EXPECT_NEAR(Actor_GetHeading(4), 123.0f, 1e-4);

  // The pitcher's task depends on the play state: in PS_PAUSE he got his idle task, in PS_MENUS he
  // gets an ordinary fielder's stance.
  Enter(PS_MENUS);
  Defense_PlaceFielders();
  EXPECT_TRUE(g_Actors[0].nextTask == TASK_READY || g_Actors[0].nextTask == TASK_RELAXED);
}

TEST_F(DefenseTest, TheDerbyPlacesOnlyThePitcherAndTheParkedCatcher) {
  g_Game->gameType = 1;
  // Roster 15 is in no line-up entry, so finding him still bound shows that the derby does not
  // look the catcher up.
  PlayerRecord* catcher = &g_Game->fieldingTeam->roster[15];
  g_Actors[1].player = catcher;
  Put(1, 3.0f, 3.0f);
  // An empty player and a marker task would both change if the derby placed the other fielders
  // too.
  g_Actors[3].player = nullptr;
  g_Actors[3].nextTask = 777;
  Defense_PlaceFielders();
  EXPECT_EQ(Actor_GetPlayer(0), g_Game->fieldingTeam->currentPitcher);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_IDLE);
  EXPECT_EQ(Actor_GetPlayer(1), catcher);
  for (const Vec3* p : {Actor_GetPos(1), Actor_GetAnchorPos(1), Actor_GetTargetPos(1)}) {
    EXPECT_EQ(p->x, -5.0f);
    EXPECT_EQ(p->z, -5.0f);
  }
  EXPECT_NEAR(Actor_GetHeading(1), 45.0f, 1e-4);
  // The parked catcher is given the pitcher's idle task, not one of the catcher's own.
  EXPECT_EQ(g_Actors[1].nextTask, TASK_PITCHER_IDLE);
  EXPECT_EQ(Actor_GetPlayer(3), nullptr);
  EXPECT_EQ(g_Actors[3].nextTask, 777);
}

TEST_F(DefenseTest, ReturnToPositionsAtOnceRunsEveryoneButTheCatcher) {
  // Everyone starts away from his spot, each at a different x, so that all have a way to go.
  for (int f = 0; f <= 8; ++f) Put(f, 60.0f + f, 60.0f);
  g_Actors[1].nextTask = 777;
  // A nonzero argument starts the runs at once, without a pending start; 0 asks for the leisurely
  // return tested next.
  Defense_ReturnToPositions(111);
  EXPECT_EQ(g_Actors[1].nextTask, 777);
  for (int f : {0, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(f);
    DefenseSpot s = Defense_GetSpot(f);
    EXPECT_EQ(g_Actors[f].nextTask, TASK_FIELDER_RUN);
    EXPECT_EQ(g_Actors[f].pendingStart, 0);
    EXPECT_EQ(Actor_GetTargetPos(f)->x, s.x);
    EXPECT_EQ(Actor_GetTargetPos(f)->z, s.z);
    EXPECT_EQ(g_Actors[f].facing, FACING_HOME);
  }
}

TEST_F(DefenseTest, ReturnToPositionsAtLeisureWalksAndJogsWithDelays) {
  // Starts at 1: the pitcher keeps the spot SetUp gave him, which is what lets him stay.
  for (int f = 1; f <= 8; ++f) Put(f, 60.0f + f, 60.0f);
  g_Actors[0].nextTask = 777;  // already on the rubber: stays
  Defense_ReturnToPositions(0);
  EXPECT_EQ(g_Actors[0].nextTask, 777);
  EXPECT_EQ(g_Actors[0].pendingStart, 0);
  for (int f = 1; f <= 8; ++f) {
    SCOPED_TRACE(f);
    // In the leisurely return the task and destination wait in the pending record rather than
    // going straight to the actor.
    const PendingStart& p = g_PendingStarts[f];
    ASSERT_EQ(g_Actors[f].pendingStart, 1);
    EXPECT_GT(g_Actors[f].param, 0.0f);
    // A range is checked, not a value, so the test does not depend on the exact delay each fielder
    // gets.
    EXPECT_LE(g_Actors[f].param, 1.3f);
    DefenseSpot s = Defense_GetSpot(f);
    EXPECT_EQ(p.x, s.x);
    EXPECT_EQ(p.z, s.z);
    if (f == 1) {
      // The catcher may walk but does not run; the others run or jog.
      EXPECT_TRUE(p.task == TASK_WALK || p.task == TASK_JOG);
    } else {
      EXPECT_TRUE(p.task == TASK_FIELDER_RUN || p.task == TASK_JOG);
    }
  }
}

TEST_F(DefenseTest, ReturnToPositionsInTheDerbyMovesOnlyThePitcher) {
  g_Game->gameType = 1;
  for (int f = 0; f <= 8; ++f) {
    Put(f, 60.0f + f, 60.0f);
    g_Actors[f].nextTask = 777;
  }
  Defense_ReturnToPositions(1);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_FIELDER_RUN);
  for (int f = 1; f <= 8; ++f) EXPECT_EQ(g_Actors[f].nextTask, 777) << f;
}

TEST_F(DefenseTest, NearestBaseAndItsDistance) {
  // Bases are 0 home, 1 first, 2 second, 3 third. (3, 86) is 3 and 4 away from first at (0, 90),
  // so the distance is 5. (45, 45) is equally far from all four, and the tie goes to home, the
  // lowest number.
  struct Case {
    float x, z;
    int base;
    float distance;
  } cases[] = {
      {0, 0, 0, 0}, {3, 86, 1, 5}, {87, 94, 2, 5}, {94, 3, 3, 5}, {45, 45, 0, 63.6396f}, {-30, -40, 0, 50},
  };
  for (const Case& c : cases) {
    // The height of 7 must not count: with it, the point over home would be 7 away instead of 0.
    Vec3 p = {c.x, 7.0f, c.z};
    float d = -1.0f;
    EXPECT_EQ(Defense_NearestBase(&p, &d), c.base) << c.x << "," << c.z;
    EXPECT_NEAR(d, c.distance, 1e-3) << c.x << "," << c.z;
  }
  // Starting from -1 shows that the distance is written as 0 even when there is no position to
  // measure from.
  float d = -1.0f;
  EXPECT_EQ(Defense_NearestBase(nullptr, &d), 0);
  EXPECT_EQ(d, 0.0f);
}

TEST_F(DefenseTest, RebindFielderPlacesTheLineupCatcher) {
  g_Actors[1].player = nullptr;
  Defense_RebindFielder(-3.5f, -7.0f);
  EXPECT_EQ(Actor_GetPlayer(1), Lineup(POS_C));
  EXPECT_EQ(Actor_GetPos(1)->x, -3.5f);
  EXPECT_EQ(Actor_GetPos(1)->z, -7.0f);
  // The heading is a fixed 45, not aimed at the plate: from (-3.5, -7) a line to home would be
  // about 26.6 degrees.
  EXPECT_NEAR(Actor_GetHeading(1), 45.0f, 1e-4);
  EXPECT_EQ(g_Actors[1].nextTask, TASK_CROUCH);

  // A line-up that lost its catcher keeps the one on the field.
  PlayerRecord* present = Actor_GetPlayer(1);
  // Entry 0 is the catcher's, so the look-up for his position now finds nobody.
  g_Game->fieldingTeam->lineup[0].position = POS_DH;
  Defense_RebindFielder(-7.0f, -2.0f);
  EXPECT_EQ(Actor_GetPlayer(1), present);
  EXPECT_EQ(Actor_GetPos(1)->x, -7.0f);
}

// --- the catcher ----------------------------------------------------------------

TEST_F(DefenseTest, CatcherGivesSignsBetweenPitches) {
  Enter(PS_MENUS);
  // Actor_SetTask sets the task being performed, while nextTask holds a request. Clearing the
  // request each time makes sure that whatever is found afterwards came from the latest update.
  Actor_SetTask(1, TASK_CATCHER_REST);
  g_Actors[1].nextTask = TASK_NONE;
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Defense.signTimer, 100.0f);
  EXPECT_EQ(g_Actors[1].nextTask, TASK_NONE);  // too soon for a sign

  Stay();
  // 1.01 seconds after the timer was set at 100, which is long enough for the squat.
  g_Clock.gameTime = 101.01f;
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Actors[1].nextTask, TASK_CATCHER_SQUAT);

  Actor_SetTask(1, TASK_CATCHER_SQUAT);
  g_Actors[1].nextTask = TASK_NONE;
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Actors[1].nextTask, TASK_NONE);  // the sign's animation is still running
  Actor_SetAnimDone(1, 1);
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Actors[1].nextTask, TASK_CATCHER_SIGNS);
  // Giving a sign restarts the timer, so the wait for the next one counts from 101.01.
  EXPECT_EQ(g_Defense.signTimer, 101.01f);

  Actor_SetTask(1, TASK_CATCHER_SIGNS);
  g_Actors[1].nextTask = TASK_NONE;
  // 3.99 seconds after the last sign is too soon; 106.1, which is 5.09 after it, is late enough.
  g_Clock.gameTime = 105.0f;
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Actors[1].nextTask, TASK_NONE);
  g_Clock.gameTime = 106.1f;
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Actors[1].nextTask, TASK_CATCHER_SIGNS);
  EXPECT_EQ(g_Defense.signTimer, 106.1f);
}

TEST_F(DefenseTest, CatcherSetsUpForWhereThePitchIsAimed) {
  // Codes 0 and 1 pick the step-out whatever targetX says. For code 6 targetX decides: 1.5 to
  // either side moves him, 0.5 does not. The task and step constants are named from opposite
  // sides, so TASK_CATCHER_RIGHT goes with CATCHER_STEP_LEFT.
  struct Case {
    int code;
    float targetX;
    int task, step;
    float param;
  } cases[] = {
      {0, 0.0f, TASK_PITCHOUT, CATCHER_STEP_OUT_VS_LEFT, 0.55f},
      {1, 0.0f, TASK_INTENTIONAL_BALL, CATCHER_STEP_OUT_VS_RIGHT, 0.55f},
      {6, -1.5f, TASK_CATCHER_RIGHT, CATCHER_STEP_LEFT, 0.0f},
      {6, 1.5f, TASK_CATCHER_LEFT, CATCHER_STEP_RIGHT, 0.0f},
      {6, 0.5f, TASK_NONE, CATCHER_STEP_NONE, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Defense_ClearFlag();
    Enter(PS_PRE_PITCH);
    // Left over from an earlier pitch; entering PS_PRE_PITCH must clear it, or the next pitch
    // would count as already past.
    g_Defense.pitchPassed = 1;
    Defense_CatcherUpdate();
    EXPECT_EQ(g_Actors[1].nextTask, TASK_CATCHER_TARGET);
    EXPECT_EQ(g_Actors[1].param, 0.5f);
    EXPECT_EQ(g_Defense.pitchPassed, 0);

    // Removes the target request, so that the last case can show that no new task was given.
    g_Actors[1].nextTask = TASK_NONE;
    g_Actors[1].param = 0.0f;
    g_PitchSeq.locationCode = c.code;
    g_PitchInput.targetX = c.targetX;
    g_Ball.phase = BALL_PITCHED;
    g_Ball.releaseTime = 100.2f;
    g_Ball.position = Vec3{40, 6, 40};
    Enter(PS_PITCH);
    Defense_CatcherUpdate();
    EXPECT_EQ(g_Actors[1].nextTask, c.task);
    // The release time of 100.2 is not exact in a float, so param is compared with a small
    // tolerance.
    EXPECT_NEAR(g_Actors[1].param, c.param, 1e-5);
    EXPECT_EQ(Defense_GetCatcherStep(), c.step);
    EXPECT_EQ(g_PitchInput.catcherStepOut, c.step);
  }
}

TEST_F(DefenseTest, CatcherTurnsOnceThePitchHasGoneByUnlessHeSteppedOut) {
  for (int code : {6, 1}) {
    SCOPED_TRACE(code);
    // Events would otherwise carry over from the first code to the second and upset the counts.
    Event_Reset();
    Defense_ClearFlag();
    Put(1, -5.0f, -5.0f);
    g_Defense.pitchPassed = 0;
    g_PitchSeq.locationCode = code;
    g_PitchInput.targetX = 0.0f;
    g_Ball.phase = BALL_PITCHED;
    g_Ball.position = Vec3{40, 6, 40};
    Enter(PS_PITCH);
    Defense_CatcherUpdate();
    // Remembered so that the stepped-out catcher can be shown to keep this same request after the
    // pitch goes by.
    int setUp = g_Actors[1].nextTask;
    Stay();
    Vec3 moved = {-4.0f, 0.0f, -6.0f};
    // Moves the position but leaves the anchor at (-5, -5). The anchor then tells whether the
    // receiving turn took his present place as its start.
    Actor_SetPos(1, &moved);
    Defense_CatcherUpdate();  // still in front of the plate
    EXPECT_EQ(g_Defense.pitchPassed, 0);
    EXPECT_EQ(Event_Count(), 0);

    // The ball's z is now negative, past the plate, which sets pitchPassed and logs the event.
    g_Ball.position = Vec3{0.4f, 2.5f, -0.5f};
    Defense_CatcherUpdate();
    EXPECT_EQ(g_Defense.pitchPassed, 1);
    // Stops here if the count is wrong, before Event_Get reads entry 0.
    ASSERT_EQ(Event_Count(), 1);
    EXPECT_EQ(Event_Get(0)->type, PLAY_EVENT_PITCH_PAST);
    EXPECT_EQ(Event_Get(0)->z, -0.5f);
    if (code == 1) {
      EXPECT_EQ(g_Actors[1].nextTask, setUp);
      EXPECT_EQ(Actor_GetAnchorPos(1)->x, -5.0f);
    } else {
      EXPECT_EQ(g_Actors[1].nextTask, TASK_CATCHER_RECEIVE);
      EXPECT_EQ(Actor_GetAnchorPos(1)->x, -4.0f);
      EXPECT_EQ(Actor_GetAnchorPos(1)->z, -6.0f);
    }
    Defense_CatcherUpdate();  // once per pitch
    EXPECT_EQ(Event_Count(), 1);
  }
}

TEST_F(DefenseTest, CatcherStandsUpWhenTheWalkedBatterJogs) {
  Enter(PS_PITCH);
  // Not the first frame of the pitch, so a setup request cannot be mistaken for the one to stand
  // up.
  Stay();
  g_Ball.phase = BALL_DEAD;
  g_Game->balls = 4;
  Actor_SetTask(ACTOR_BATTER, TASK_WALK);
  g_Actors[1].nextTask = TASK_NONE;
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Actors[1].nextTask, TASK_NONE);
  // Four balls and a dead ball are not enough: he waits until the batter has gone from walking to
  // jogging.
  Actor_SetTask(ACTOR_BATTER, TASK_JOG);
  Defense_CatcherUpdate();
  EXPECT_EQ(g_Actors[1].nextTask, TASK_RELAXED);
}

// --- between pitches ----------------------------------------------------------

TEST_F(DefenseTest, InfieldersCrouchAndTheMiddleMenFidgetBeforeThePitch) {
  // A heading away from home, so that the turn toward the plate can be seen below.
  for (int f = 2; f <= 8; ++f) Actor_SetHeading(f, 10.0f);
  Enter(PS_PRE_PITCH);
  Defense_PrePitchMoves();
  // The clock stands at 100, so the first fidget comes between 2 and 3 seconds after entry.
  EXPECT_GT(g_Defense.nextFidget, 102.0f);
  EXPECT_LE(g_Defense.nextFidget, 103.0f);
  for (int f = 2; f <= 8; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(g_Actors[f].pendingStart, 1);
    // Actors 3 and 5, the second baseman and shortstop, start a different task from the rest.
    EXPECT_EQ(g_PendingStarts[f].task, (f == 3 || f == 5) ? 108 : 103);
    EXPECT_GT(g_Actors[f].param, 0.0f);
    EXPECT_LE(g_Actors[f].param, 1.0f);
    EXPECT_NEAR(Actor_GetHeading(f), Math_HeadingDeg(*Actor_GetPos(f), Vec3{0, 0, 0}), 1e-3);
  }
  Stay();
  g_Actors[3].nextTask = g_Actors[5].nextTask = TASK_NONE;
  g_Clock.gameTime = g_Defense.nextFidget + 0.01f;
  float at = g_Clock.gameTime;
  Defense_PrePitchMoves();
  EXPECT_TRUE(g_Actors[3].nextTask == TASK_INFIELD_FIDGET || g_Actors[5].nextTask == TASK_INFIELD_FIDGET);
  // Together with the check above, this means exactly one of the two fidgets.
  EXPECT_NE(g_Actors[3].nextTask, g_Actors[5].nextTask);
  // The next fidget is drawn again, 1 to 3 seconds after this one.
  EXPECT_GE(g_Defense.nextFidget, at + 1.0f);
  EXPECT_LE(g_Defense.nextFidget, at + 3.0f);
}

TEST_F(DefenseTest, BuntDefenceChargesByTheOccupiedBases) {
  // A negative x marks an infielder who is expected to stay put.
  const DefenseSpot none = {-1, -1};
  struct Case {
    int occupied;  // bit 0 first, 1 second, 2 third
    // With the bases empty only the third baseman charges. With a runner on, the first baseman
    // charges too and the second baseman covers first. A runner only on second keeps the third
    // baseman at his bag; a runner on third lets him charge while the shortstop covers third
    // instead of second.
    DefenseSpot to[4];
  } cases[] = {
      {0, {none, none, {32, 7}, none}},
      {1, {{7, 32}, {0, 90}, {32, 7}, {90, 90}}},
      {2, {{7, 32}, {0, 90}, {90, 0}, {90, 90}}},
      {4, {{7, 32}, {0, 90}, {32, 7}, {90, 0}}},
      {7, {{7, 32}, {0, 90}, {32, 7}, {90, 0}}},
  };
  PlayerRecord* someone = &g_Game->teams[1].roster[3];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.occupied);
    g_Game->runnerOn1 = (c.occupied & 1) ? someone : nullptr;
    g_Game->runnerOn2 = (c.occupied & 2) ? someone : nullptr;
    g_Game->runnerOn3 = (c.occupied & 4) ? someone : nullptr;
    for (int i = 0; i < 4; ++i) g_Actors[2 + i].nextTask = TASK_NONE;
    g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL | ALIGN_BUNT_DEFENSE;
    g_Game->playState = PS_PITCH;
    g_Ball.phase = BALL_PITCHED;
    // The charge is ordered on the first frame of the pitched phase only, so the flag is set again
    // for each case.
    g_Ball.phaseChanged = 1;
    Defense_PrePitchMoves();
    for (int i = 0; i < 4; ++i) {
      int f = 2 + i;
      if (c.to[i].x < 0) {
        EXPECT_EQ(g_Actors[f].nextTask, TASK_NONE) << f;
        continue;
      }
      EXPECT_EQ(g_Actors[f].nextTask, TASK_FIELDER_RUN) << f;
      EXPECT_EQ(Actor_GetTargetPos(f)->x, c.to[i].x) << f;
      EXPECT_EQ(Actor_GetTargetPos(f)->z, c.to[i].z) << f;
    }
  }
  // Without the bit, or after the pitch's first frame, nobody charges.
  for (int i = 0; i < 4; ++i) g_Actors[2 + i].nextTask = TASK_NONE;
  // The bases are still full from the last case, where all four moved. The first call below lacks
  // the new phase and the second lacks the bunt bit, so each condition is shown to be needed.
  g_Ball.phaseChanged = 0;
  Defense_PrePitchMoves();
  g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL;
  g_Ball.phaseChanged = 1;
  Defense_PrePitchMoves();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_Actors[2 + i].nextTask, TASK_NONE);
}

// --- the per-step driver ------------------------------------------------------

TEST_F(DefenseTest, MenusEntryResetsTheFieldersForThePitch) {
  for (int f = 0; f <= 8; ++f) Put(f, 30.0f, 30.0f);
  // Leftovers of a finished play: a ball carrier, a fielded state and a human run to a base.
  // Entering PS_MENUS must drop all three.
  g_FielderAi.ballCarrier = 4;
  g_FielderAi.state = FIELDER_STATE_FIELDED;
  g_CarrierRunning = HUMAN_FIELDER_TO_BASE;
  Enter(PS_MENUS);
  Defense_Update(g_Game);
  EXPECT_EQ(g_FielderAi.ballCarrier, -1);
  EXPECT_EQ(g_FielderAi.state, FIELDER_STATE_SETUP);
  EXPECT_EQ(Defense_GetHumanFielderMode(), HUMAN_FIELDER_STEERING);
  EXPECT_EQ(Actor_GetPos(7)->x, Defense_GetSpot(7).x);

  // Later frames of Menus leave them be.
  Put(7, 30.0f, 30.0f);
  // Without this the entry work would run again and pull actor 7 back to his spot.
  Stay();
  Defense_Update(g_Game);
  EXPECT_EQ(Actor_GetPos(7)->x, 30.0f);
  Defense_Update(nullptr);
}

TEST_F(DefenseTest, FielderMarkersShowTheChaserAndTheHolder) {
  // A ball in flight or loose marks the carrier as chaser; held or thrown, it marks him as holder.
  // A dead ball keeps the chaser for a balk, or for a foul with foulAtContact at 0. The pitcher's
  // own pickoff, a carrier of -1 and a third out show neither.
  struct Case {
    int phase, deadReason, foulAtContact, pickoff, carrier, outs;
    int chaser, holder;  // actor shown, -1 hidden
  } cases[] = {
      {BALL_IN_FLIGHT, 0, 1, 0, 7, 0, 7, -1},
      {BALL_LOOSE, 0, 1, 0, 6, 1, 6, -1},
      {BALL_HELD, 0, 1, 0, 5, 2, -1, 5},
      {BALL_THROWN, 0, 1, 0, 2, 0, -1, 2},
      {BALL_HELD, 0, 1, 1, 0, 0, -1, -1},  // the pitcher's pickoff
      {BALL_HELD, 0, 1, 1, 2, 0, -1, 2},
      {BALL_DEAD, BALL_DEAD_FOUL, 0, 0, 8, 0, 8, -1},
      {BALL_DEAD, BALL_DEAD_FOUL, 1, 0, 8, 0, -1, -1},
      {BALL_DEAD, BALL_DEAD_BALK, 0, 0, 0, 0, 0, -1},
      {BALL_DEAD, BALL_DEAD_HOME_RUN, 0, 0, 8, 0, -1, -1},
      {BALL_IN_FLIGHT, 0, 1, 0, -1, 0, -1, -1},
      {BALL_IN_FLIGHT, 0, 1, 0, 7, 3, -1, -1},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(row++);
    g_Game->playState = PS_PITCH;
    g_Game->stateChanged = 0;
    g_Game->outs = c.outs;
    g_Ball.phase = c.phase;
    g_Ball.deadReason = c.deadReason;
    g_Ball.foulAtContact = c.foulAtContact;
    g_Ball.pickoffInProgress = c.pickoff;
    g_FielderAi.ballCarrier = c.carrier;
    // Both markers start switched on, so a row that expects one hidden passes only if the update
    // turns it off.
    g_GroundMarkers[2].shown = g_GroundMarkers[3].shown = 1;
    Defense_Update(g_Game);
    EXPECT_EQ(g_GroundMarkers[2].shown, c.chaser >= 0 ? 1 : 0);
    if (c.chaser >= 0) {
      EXPECT_EQ(g_GroundMarkers[2].actor, c.chaser);
    }
    EXPECT_EQ(g_GroundMarkers[3].shown, c.holder >= 0 ? 1 : 0);
    if (c.holder >= 0) {
      EXPECT_EQ(g_GroundMarkers[3].actor, c.holder);
    }
  }
  g_Game->playState = PS_MENUS;
  g_Ball.phase = BALL_IN_FLIGHT;
  g_FielderAi.ballCarrier = 7;
  Defense_Update(g_Game);
  EXPECT_EQ(g_GroundMarkers[2].shown, 0);
}

}  // namespace
