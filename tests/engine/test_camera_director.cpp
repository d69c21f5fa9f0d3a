// The shot director: the batting views and their saving, the fielding view
// draw, the camera that stays home, the pre-game run ending on its own, the
// half-inning draw, and a shown seeded game whose ball stays in the picture
// while the director films it in play.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/timer.h"
#include "engine/api/camera.h"
#include "engine/api/camera_director.h"
#include "engine/camera_replay.h"
#include "engine/api/camera_rig.h"
#include "engine/camscript.h"
#include "league/season.h"
#include "league/sim.h"
#include "platform/clock.h"
#include "tests/support/game_kit.h"
#include "tests/support/season_ptr.h"

namespace {

constexpr float kStep = 0.033f;

class CameraDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    clock_ = g_Clock;
    seed_ = Random_GetSeed(0);
    flow_ = g_Flow;
    ownRecord_ = g_Game == nullptr;
    if (ownRecord_) {
      ASSERT_EQ(Game_AllocRecord(), 0);
    }
    Game_ClearRecord();
    g_Game->battingTeam = &g_Game->teams[0];
    g_Game->fieldingTeam = &g_Game->teams[1];
    g_Clock.gameTime = 10.0f;
    g_Clock.frameStep = kStep;
    Random_SetSeed(0, 12345);
    g_Ball = BallState{};
    CameraDirector_ResetGame();
    CameraRig_SetDefaults();
  }
  void TearDown() override {
    CameraRig_SetDefaults();
    g_Clock = clock_;
    g_Flow = flow_;
    Random_SetSeed(0, seed_);
    Game_ClearRecord();
    if (ownRecord_) Game_FreeRecord();
  }
  void SetChoices(int batting, int fielding) {
    g_Game->battingTeam->controlSettings[CTRL_CAMERA_VIEW] = batting;
    g_Game->fieldingTeam->controlSettings[7] = fielding;
    CameraDirector_RestoreBattingView();
  }
  // One game step of the camera: the director, then the rig.
  void Step() {
    g_Clock.gameTime += kStep;
    CameraDirector_Step();
    CameraRig_Update();
  }
  GameClock clock_{};
  FlowGlobals flow_{};
  int32_t seed_ = 0;
  bool ownRecord_ = false;
};

TEST_F(CameraDirectorTest, TheBattingViewIsTheChoiceRowUntilASideSavesItsOwn) {
  for (int choice = 0; choice < CAM_BATTING_CHOICES; ++choice) {
    SetChoices(choice, 0);
    CameraDirector_RestoreBattingView();
    EXPECT_EQ(CameraDirector_CurrentBattingView()->x, kCamDefaultBattingViews[choice].x);
    EXPECT_EQ(CameraDirector_CurrentBattingView()->yaw, kCamDefaultBattingViews[choice].yaw);
  }
  // The view is saved only while the height move runs.
  Camera_SaveBattingView();
  EXPECT_EQ(g_CamDirector.savedFlag[0], 0);
}

TEST_F(CameraDirectorTest, ANetworkSaveMarksTheBattingSidesOwnFlag) {
  g_Game->networkGame = 1;
  g_Game->battingSide = 1;
  g_Game->battingTeam = &g_Game->teams[1];
  SetChoices(0, 0);
  g_Game->playState = PS_PRE_PITCH;
  Camera_SetX(-20.0f);
  Camera_MoveY(30.0f, 2.0f);
  Step();
  Camera_SaveBattingView();
  EXPECT_EQ(g_CamDirector.savedFlag[1], 1);
  EXPECT_EQ(g_CamDirector.savedFlag[0], 0);
  EXPECT_EQ(Camera_IsMoving(CAM_MOVE_Y), 0);
  // The visitors get their own view back; the home side keeps its row.
  CameraDirector_RestoreBattingView();
  EXPECT_EQ(CameraDirector_CurrentBattingView()->x, -20.0f);
  g_Game->battingSide = 0;
  g_Game->battingTeam = &g_Game->teams[0];
  CameraDirector_RestoreBattingView();
  EXPECT_EQ(CameraDirector_CurrentBattingView()->x, kCamDefaultBattingViews[0].x);
  // A new game starts on the saved view, then forgets it.
  g_Game->battingSide = 1;
  CameraDirector_ResetGame();
  EXPECT_EQ(CameraDirector_CurrentBattingView()->x, -20.0f);
  EXPECT_EQ(g_CamDirector.savedFlag[1], 0);
}

TEST_F(CameraDirectorTest, ARandomFieldingChoiceDrawsViewsZeroToThree) {
  SetChoices(0, CAM_FIELD_VIEW_RANDOM);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    Camera_SelectFieldView();
    ASSERT_GE(g_CamDirector.fieldView, 0);
    ASSERT_LE(g_CamDirector.fieldView, 3);
    seen.insert(g_CamDirector.fieldView);
    EXPECT_EQ(g_CamDirector.fieldHeight, kCamFieldingViews[g_CamDirector.fieldView][0]);
  }
  EXPECT_EQ(seen.size(), 4u);
  SetChoices(3, 2);  // a camera that stays home has no fielding view
  Camera_SelectFieldView();
  EXPECT_EQ(g_CamDirector.fieldView, CAM_FIELD_VIEW_NONE);
}

TEST_F(CameraDirectorTest, TheCameraThatStaysHomeOnlyPans) {
  SetChoices(3, 1);
  g_Game->playState = PS_PRE_AT_BAT;
  Step();
  Step();
  const BattingView home = kCamDefaultBattingViews[3];
  EXPECT_EQ(CameraRig_GetX(), home.x);
  g_Game->playState = PS_PITCH;
  // A ball taken around the field: pitched, hit, held and thrown.
  const int phases[] = {BALL_PITCHED, BALL_IN_FLIGHT, BALL_LOOSE, BALL_HELD, BALL_THROWN, BALL_DEAD};
  std::set<float> targets;
  for (int i = 0; i < 360; ++i) {
    float a = i * 1.0f / MATH_DEG_PER_RAD;
    g_Ball.phase = phases[(i / 20) % 6];
    g_Ball.position = Vec3{300.0f * std::sin(a), 20.0f, 300.0f * std::cos(a)};
    if (i % 7 == 0) g_Ball.position = Vec3{40.0f, 3.0f, 60.0f};
    Step();
    if (Camera_IsMoving(CAM_MOVE_YAW)) targets.insert(g_CameraRig.moves[CAM_MOVE_YAW].target);
    ASSERT_EQ(CameraRig_GetX(), home.x);
    ASSERT_EQ(CameraRig_GetY(), home.y);
    ASSERT_EQ(CameraRig_GetZ(), home.z);
    ASSERT_EQ(Camera_IsMoving(CAM_MOVE_X), 0);
  }
  EXPECT_EQ(targets, (std::set<float>{22.0f, 45.0f, 68.0f}));
}

TEST_F(CameraDirectorTest, ThePreGameRunEndsOnItsOwn) {
  SetChoices(1, 0);
  g_Game->playState = PS_SPECIAL;
  g_Game->specialKind = SK_PRE_GAME;
  g_Flow.preGameDone = 0;
  int steps = 0;
  for (; steps < 3000 && !g_Flow.preGameDone; ++steps) Step();
  EXPECT_EQ(g_Flow.preGameDone, 1);
  // About twenty seconds of shots, not the whole allowance.
  EXPECT_GT(steps * kStep, 10.0f);
  EXPECT_LT(steps * kStep, 40.0f);
  EXPECT_EQ(Actor_GetAnchorPos(ACTOR_PITCHER)->x, 42.78f);
  EXPECT_EQ(Actor_GetTask(ACTOR_PITCHER), 154);
  const BattingView& v = kCamDefaultBattingViews[1];
  EXPECT_EQ(CameraRig_GetX(), v.x);
  EXPECT_EQ(CameraRig_GetZ(), v.z);
}

TEST_F(CameraDirectorTest, AHalfInningNeverRepeatsThePreviousPreset) {
  SetChoices(0, 0);
  int last = -1;
  std::set<int> seen;
  for (int half = 0; half < 300; ++half) {
    g_Game->strikes = half % 3 == 0 ? 3 : 0;  // some end on a strikeout
    g_Game->runnersOn = 0;
    g_Game->playState = PS_SPECIAL;
    g_Game->specialKind = SK_HALF_INNING_OVER;
    Step();
    int chosen = g_CamDirector.halfInningIndex;
    ASSERT_GE(chosen, 0);
    ASSERT_NE(chosen, last) << "half inning " << half;
    if (g_Game->strikes == 3) {
      EXPECT_NE(chosen, 6);  // bases empty after a strikeout
      EXPECT_TRUE(chosen == 0 || chosen == 3 || chosen == 5 || chosen == 8 || chosen == 9) << chosen;
    } else {
      EXPECT_NE(chosen, 5);
    }
    seen.insert(chosen);
    last = chosen;
    for (int i = 0; i < 5; ++i) Step();  // the same half inning draws once
    ASSERT_EQ(g_CamDirector.halfInningIndex, chosen);
    g_Game->playState = PS_PRE_AT_BAT;
    Step();
    CameraRig_PitchLimitOff();
  }
  EXPECT_GE(seen.size(), 6u);
}

// The held-ball camera turns half a turn when the holder goes behind home
// plate, and the 225 / 225.01 targets pick the way round: toward the side
// of the field the holder stands on.
TEST_F(CameraDirectorTest, TheHeldBallHalfTurnGoesTowardTheHoldersSide) {
  struct Case {
    Vec3 holder;
    float target;     // wrapped yaw at the end of the turn
    int decreasing;   // 1: the yaw falls through 0 on the way
  };
  const Case cases[] = {
      {{-30.0f, 0.0f, -10.0f}, 225.01f, 1},  // third-base side of the plate
      {{-10.0f, 0.0f, -30.0f}, 225.0f, 0},   // first-base side
  };
  const int holder = 6;
  Vec3 saved = *Actor_GetPos(holder);
  for (const Case& c : cases) {
    CameraRig_SetDefaults();
    CameraDirectorState& d = g_CamDirector;
    d.heldMode = 0;
    d.fieldingShotFlag = 0;
    d.baseShotOn = 0;
    d.phaseSteps = 1;
    g_Ball.holder = holder;
    Actor_SetPos(holder, &c.holder);
    float lowest = 45.0f, highest = 45.0f;
    for (int i = 0; i < 60; ++i) {
      g_Clock.gameTime += kStep;
      Camera_HeldBallShot();
      CameraRig_Update();
      lowest = std::fmin(lowest, CameraRig_GetYaw());
      highest = std::fmax(highest, CameraRig_GetYaw());
    }
    EXPECT_EQ(d.heldMode, 2) << c.target;
    EXPECT_NEAR(Camera_WrapAngle(CameraRig_GetYaw()), c.target, 0.01f);
    if (c.decreasing) {
      EXPECT_LT(lowest, 0.0f);
      EXPECT_FLOAT_EQ(highest, 45.0f);
    } else {
      EXPECT_FLOAT_EQ(lowest, 45.0f);
      EXPECT_GT(highest, 200.0f);
    }
    // Back in front of the plate the camera turns out to centre field again.
    Vec3 front = {30.0f, 0.0f, 30.0f};
    Actor_SetPos(holder, &front);
    for (int i = 0; i < 60; ++i) {
      g_Clock.gameTime += kStep;
      Camera_HeldBallShot();
      CameraRig_Update();
    }
    EXPECT_EQ(d.heldMode, 0) << c.target;
    EXPECT_NEAR(Camera_WrapAngle(CameraRig_GetYaw()), 45.0f, 0.02f);
  }
  Actor_SetPos(holder, &saved);
}

// A fielder who picks the ball up while the camera is still turning (to a
// wild throw's ball, or after the launch heading) stays in the picture
// through the turn and after it, whichever way the turn goes.
TEST_F(CameraDirectorTest, TheHeldBallCameraKeepsTheHolderThroughATurnItDidNotStart) {
  struct Case {
    float turnTo;  // the yaw the running turn heads for
    Vec3 from, to;  // the holder's walk while he has the ball
  };
  const Case cases[] = {
      {278.0f, {0.9f, 0.0f, 99.6f}, {16.0f, 0.0f, 91.3f}},  // a throw gone past first base
      {10.0f, {60.0f, 0.0f, 150.0f}, {70.0f, 0.0f, 120.0f}},  // a ball up the middle
      {80.0f, {150.0f, 0.0f, 40.0f}, {110.0f, 0.0f, 60.0f}},  // down the third-base line
  };
  const int holder = 3;
  Vec3 saved = *Actor_GetPos(holder);
  CameraDirectorState& d = g_CamDirector;
  for (const Case& c : cases) {
    CameraRig_SetDefaults();
    d.fieldView = 0;
    d.heldMode = 0;
    d.fieldingShotFlag = 0;
    d.baseShotOn = 0;
    d.fieldHeight = 40.0f;
    d.fieldPitch = 107.0f;
    d.fieldFov = 70.0f;
    Camera_SetY(40.0f);
    Camera_SetPitch(107.0f);
    Camera_SetFov(70.0f);
    Camera_SetYaw(45.0f);
    Vec3 out = {0, 0, 0};
    Camera_PlaceForView(&c.from, &out, CameraRig_GetY(), CameraRig_GetPitch(), 45.0f);
    Camera_SetX(out.x);
    Camera_SetZ(out.z);
    Camera_MoveYaw(c.turnTo, 0.5f, 1);
    g_Ball.phase = BALL_HELD;
    g_Ball.holder = holder;
    int outside = 0;
    for (int i = 0; i < 90; ++i) {
      float f = std::fmin(i / 60.0f, 1.0f);
      Vec3 at = {c.from.x + (c.to.x - c.from.x) * f, 0.0f, c.from.z + (c.to.z - c.from.z) * f};
      Actor_SetPos(holder, &at);
      d.phaseSteps = i;
      g_Clock.gameTime += kStep;
      Camera_HeldBallShot();
      CameraRig_Update();
      float s[2];
      // Judged from the end of the turn and the quarter second the camera
      // takes to close on its place.
      if (i < 24) continue;
      if (!CameraRig_ProjectPoint(&at, 640, 480, s) || s[0] < 0 || s[0] >= 640 || s[1] < 0 || s[1] >= 480) outside++;
    }
    EXPECT_NEAR(Camera_WrapAngle(CameraRig_GetYaw()), Camera_WrapAngle(c.turnTo), 0.01f);
    EXPECT_EQ(outside, 0) << "turn to " << c.turnTo;
  }
  Actor_SetPos(holder, &saved);
  g_Ball = BallState{};
}

// A throw's shot aims at the base the defence throws to, whatever way the
// ball flies off; the catcher's throw cuts to it at once.
TEST_F(CameraDirectorTest, TheThrowShotAimsAtTheDefencesTargetAndTheCatchersCutsAtOnce) {
  CameraDirectorState& d = g_CamDirector;
  struct Case {
    int thrower;
    bool cut;  // the yaw is on 45 after one step
  } const cases[] = {{6, false}, {ACTOR_CATCHER, true}};
  for (const Case& c : cases) {
    CameraRig_SetDefaults();
    Camera_SetYaw(200.0f);
    d.fieldView = 0;
    d.fieldingShotFlag = 0;
    d.phaseSteps = 0;
    g_Ball.position = Vec3{30.0f, 5.0f, 30.0f};
    g_Ball.velocity = Vec3{-60.0f, 0.0f, 10.0f};  // a wild throw toward third's foul ground
    g_Ball.throwArrival = g_Clock.gameTime + 1.5f;
    g_Ball.throwTarget = Vec3{88.0f, 0.0f, 91.0f};  // at second base
    g_Ball.thrower = c.thrower;
    Camera_ThrowShot();
    EXPECT_FLOAT_EQ(d.throwX, 85.0f) << c.thrower;  // second base's corner of view 0
    EXPECT_FLOAT_EQ(d.throwZ, 85.0f) << c.thrower;
    g_Clock.gameTime += kStep;
    CameraRig_Update();
    EXPECT_EQ(std::fabs(Camera_WrapAngle(CameraRig_GetYaw()) - 45.0f) < 0.01f, c.cut) << c.thrower;
  }
  g_Ball = BallState{};
}

// The game-over run plays its two shots once and stays on the last; the
// brawl shot swings out to the third-base side and stays there.
TEST_F(CameraDirectorTest, TheGameOverAndBrawlRunsEndOnTheirLastShot) {
  struct Case {
    int kind;
    float seconds;
    Vec3 end;
  };
  const Case cases[] = {
      {SK_GAME_OVER, 12.0f, {300.0f, 60.0f, 300.0f}},
      {SK_BRAWL, 6.0f, {-90.0f, 50.0f, 5.0f}},
  };
  for (const Case& c : cases) {
    CameraDirector_ResetGame();
    CameraRig_SetDefaults();
    g_Game->playState = PS_SPECIAL;
    g_Game->specialKind = c.kind;
    int steps = static_cast<int>(c.seconds / kStep);
    // Where the camera stood when the director went on to the second shot.
    Vec3 firstShot = {0, 0, 0};
    for (int i = 0; i < steps; ++i) {
      Vec3 before = {CameraRig_GetX(), CameraRig_GetY(), CameraRig_GetZ()};
      int index = g_CamDirector.gameOverIndex;
      Step();
      if (index == 0 && g_CamDirector.gameOverIndex == 1) firstShot = before;
    }
    EXPECT_FLOAT_EQ(CameraRig_GetX(), c.end.x) << c.kind;
    EXPECT_FLOAT_EQ(CameraRig_GetY(), c.end.y) << c.kind;
    EXPECT_FLOAT_EQ(CameraRig_GetZ(), c.end.z) << c.kind;
    float yaw = CameraRig_GetYaw();
    EXPECT_GE(yaw, 0.0f);
    EXPECT_LT(yaw, 360.0f);
    if (c.kind == SK_GAME_OVER) {
      EXPECT_FLOAT_EQ(firstShot.x, 200.0f);
      EXPECT_FLOAT_EQ(firstShot.y, 50.0f);
      EXPECT_EQ(g_CamDirector.gameOverDone, 1);
      // Looking at home plate from out past the field.
      float s[2];
      Vec3 home = {0, 0, 0};
      ASSERT_EQ(CameraRig_ProjectPoint(&home, 640, 480, s), 1);
      EXPECT_NEAR(s[0], 320.0f, 1.0f);
      EXPECT_NEAR(s[1], 240.0f, 1.0f);
    } else {
      EXPECT_FLOAT_EQ(yaw, 75.0f);
      EXPECT_FLOAT_EQ(CameraRig_GetPitch(), 110.0f);
    }
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FLOAT_EQ(CameraRig_GetX(), c.end.x) << "the run stays on its last shot";
    EXPECT_FLOAT_EQ(CameraRig_GetZ(), c.end.z);
  }
}

// The replay camera.
TEST_F(CameraDirectorTest, AReplayOnAFrozenRigOnlyLetsGoOfTheAim) {
  const Vec3 point = {10, 0, 10};
  Camera_LookAt(&point);
  Camera_SetPitchLimit(150.0f);
  Camera_SetX(33.0f);
  CameraRig_Freeze();
  int32_t seed = Random_GetSeed(0);
  Camera_ReplayStart();
  EXPECT_EQ(g_CameraRig.lookAtOn, 0);
  EXPECT_EQ(g_CameraRig.pitchLimitOn, 0);
  EXPECT_FLOAT_EQ(CameraRig_GetX(), 33.0f);
  EXPECT_EQ(Camera_IsMoving(CAM_MOVE_X), 0);
  EXPECT_EQ(Random_GetSeed(0), seed);
  CameraRig_Unfreeze();
}

TEST_F(CameraDirectorTest, AReplayDrawsItsWayOfFilmingFromStreamZero) {
  SetChoices(1, 1);
  std::set<int> modes;
  for (int32_t seed = 1; seed <= 60; ++seed) {
    Random_SetSeed(0, seed);
    float r = static_cast<float>(Random_Uniform(0));
    int expected = r < 0.3f ? 0 : r < 0.7f ? 1 : r < 0.85f ? 2 : 3;
    Random_SetSeed(0, seed);
    g_Ball.visible = 0;
    Camera_ReplayStart();
    EXPECT_EQ(g_CamReplay.mode, expected) << seed;
    modes.insert(g_CamReplay.mode);
  }
  EXPECT_EQ(modes.size(), 4u);
  // A ball already in flight is filmed from the side, without a draw.
  g_Ball.visible = 1;
  int32_t seed = Random_GetSeed(0);
  Camera_ReplayStart();
  EXPECT_EQ(g_CamReplay.mode, CAM_REPLAY_FROM_SIDE);
  EXPECT_EQ(Random_GetSeed(0), seed);
  // Playback opens on the batting view, aimed at the mound.
  CameraRig_Update();
  const BattingView& v = kCamDefaultBattingViews[1];
  EXPECT_FLOAT_EQ(CameraRig_GetX(), v.x);
  EXPECT_FLOAT_EQ(CameraRig_GetY(), v.y);
  EXPECT_FLOAT_EQ(CameraRig_GetZ(), v.z);
  EXPECT_FLOAT_EQ(g_CameraRig.look.x, 42.78f);
  EXPECT_FLOAT_EQ(g_CameraRig.look.y, 8.0f);
}

TEST_F(CameraDirectorTest, TheReplayCameraWaitsForTheBallToLeaveThePlate) {
  struct Case {
    int batted;
    float distance;
    int batterTask;
    int hit;
  };
  const Case cases[] = {
      {0, 120.0f, 120, 0},  // a pitch nobody hit
      {1, 40.0f, 100, 0},   // still at the plate, batter in his swing
      {1, 40.0f, 130, 1},   // close, but the batter is running
      {1, 80.0f, 100, 1},   // away from the plate
  };
  int savedTask = Actor_GetTask(ACTOR_BATTER);
  for (const Case& c : cases) {
    g_Ball = BallState{};
    g_Ball.battedBall = c.batted;
    g_Ball.position = {c.distance * 0.7071068f, 5.0f, c.distance * 0.7071068f};
    g_Ball.landing = {200.0f, 0.5f, 150.0f};
    Actor_SetTask(ACTOR_BATTER, c.batterTask);
    Random_SetSeed(0, 5);  // mode 0: from the landing point
    Camera_ReplayStart();
    g_CamReplay.mode = CAM_REPLAY_FROM_LANDING;
    Camera_ReplayTick();
    EXPECT_EQ(g_CamReplay.hit, c.hit) << c.distance << " " << c.batterTask;
    if (c.hit) {
      CameraRig_Update();
      EXPECT_FLOAT_EQ(CameraRig_GetX(), 200.0f);
      EXPECT_FLOAT_EQ(CameraRig_GetY(), 2.0f) << "a landing point on the grass is raised to 2 ft";
      EXPECT_FLOAT_EQ(CameraRig_GetZ(), 150.0f);
      EXPECT_EQ(g_CameraRig.lookAtTarget, &g_Ball.position);
    }
  }
  // Nothing moves while a camera script has the rig.
  g_CamScript.running = 1;
  g_CamReplay.stage = 0;
  g_CamReplay.hit = 0;
  Camera_ReplayTick();
  EXPECT_EQ(g_CamReplay.stage, 0);
  EXPECT_EQ(g_CamReplay.hit, 0);
  g_CamScript.running = 0;
  Actor_SetTask(ACTOR_BATTER, savedTask);
}

TEST_F(CameraDirectorTest, TheSideCameraStandsOnTheSideTheBallWasHitTo) {
  struct Case {
    float heading, r;
    int side;
  };
  const Case cases[] = {
      {10.0f, 0.2f, 0}, {10.0f, 0.7f, 1}, {45.0f, 0.3f, 0}, {45.0f, 0.6f, 2}, {70.0f, 0.2f, 1}, {70.0f, 0.7f, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(CameraReplay_SideForHeading(c.heading, c.r), c.side) << c.heading << " " << c.r;
}

// Installed, the game's script entries run the scripts on the real rig and
// the replay reads the rig's frozen flag; taken out, the replay has none.
TEST_F(CameraDirectorTest, TheInstalledRigRunsTheScriptsAndTheReplayCamera) {
  g_Flow.headless = 0;
  Camera_InstallRig();
  CameraRig_Freeze();
  CamScript_Start(CAMSCRIPT_REPLAY_LEFT);
  EXPECT_EQ(g_CamScript.running, 1);
  EXPECT_EQ(Camera_IsFrozen(), 0) << "a script frees the rig it drives";
  float x = CameraRig_GetX(), y = CameraRig_GetY(), z = CameraRig_GetZ();
  for (int i = 0; i < 60; ++i) {
    g_Clock.gameTime += kStep;
    CamScript_Tick();
    CameraRig_Update();
  }
  EXPECT_TRUE(CameraRig_GetX() != x || CameraRig_GetY() != y || CameraRig_GetZ() != z);
  CamScript_Stop();
  Camera_UninstallRig();
  Camera_StopMoves();
  Camera_SetX(12.0f);
  CamScript_Start(CAMSCRIPT_REPLAY_LEFT);
  for (int i = 0; i < 10; ++i) CamScript_Tick();
  CameraRig_Update();
  EXPECT_FLOAT_EQ(CameraRig_GetX(), 12.0f) << "the stand-ins leave the rig alone";
  CamScript_Stop();
}

// A seeded game played on the field in a shown game, the director filming
// it: wherever the ball is in play (batted, loose, held, thrown) and the
// fielding camera follows it, its projected position lies inside the view.
class ShownGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(GameKit_Enter(&folder_), 1); }
  static void TearDownTestSuite() {
    if (g_Game != nullptr) Game_ClearRecord();
    GameKit_Leave(&folder_);
  }
  static GameKitFolder folder_;
};
GameKitFolder ShownGameTest::folder_;

struct FilmedGame {
  int framesInPlay = 0;
  int framesInside = 0;
  int ballsInPlay = 0;
};

FilmedGame FilmGame(Season* season, int32_t seed, int steps) {
  FilmedGame film;
  EXPECT_EQ(Sim_SetupExhibition(season, 1, 0), 1);
  for (TeamGame& t : g_Game->teams) {
    t.controlSettings[CTRL_CAMERA_VIEW] = 1;
    t.controlSettings[7] = 1;
  }
  Random_SetSeed(RANDOM_GAME, seed);
  Random_SetSeed(RANDOM_SOUND, seed + 1);
  Clock_UseManual(1000);
  Timer_InitAll();
  Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
  Camera_InstallRig();
  g_Flow.headless = 0;
  g_Flow.noGameFiles = 1;
  Ballpark_Setup(g_Game);
  Game_Start();
  int mode = LOGIC_NEW_GAME;
  float contactAt = -1.0f;
  int lastPhase = -1;
  for (int i = 0; i < steps; ++i) {
    Clock_AdvanceMs(SIM_STEP_MS);
    Timer_UpdateAll();
    int result = Flow_GameTick(mode);
    if (result == FLOW_GAME_OVER || result == FLOW_QUIT) break;
    mode = result == FLOW_SUBSTITUTION ? LOGIC_AFTER_SCREEN : LOGIC_NORMAL;
    if (result == FLOW_SUBSTITUTION) g_Flow.leaveForScreen = 0;
    int inPlay = g_Game->playState == PS_PITCH && g_Ball.phase >= BALL_IN_FLIGHT && g_Ball.phase <= BALL_THROWN;
    if (inPlay && lastPhase == BALL_PITCHED) {
      contactAt = g_Clock.gameTime;
      film.ballsInPlay++;
    }
    lastPhase = g_Game->playState == PS_PITCH ? g_Ball.phase : -1;
    // Frames at a fixed spacing, once the camera has had a second to turn
    // from the batting view onto the ball.
    if (!inPlay || i % 5 != 0 || contactAt < 0.0f || g_Clock.gameTime < contactAt + 1.0f) continue;
    if (g_Ball.pastWallLine) continue;  // gone over the fence
    film.framesInPlay++;
    // The fielding camera frames the ground under the ball (a high fly
    // leaves the top of the picture while its shadow stays in it).
    Vec3 ground = {g_Ball.position.x, 0.0f, g_Ball.position.z};
    float s[2];
    if (CameraRig_ProjectPoint(&ground, 640, 480, s) && s[0] >= 0 && s[0] < 640 && s[1] >= 0 && s[1] < 480)
      film.framesInside++;
  }
  Camera_UninstallRig();
  Sim_EndGame(0);
  return film;
}

TEST_F(ShownGameTest, TheBallInPlayStaysInThePicture) {
  SeasonPtr season = NewSeason();
  ASSERT_EQ(Season_LoadSlot(season.get(), "Stats/Rom/Demo"), 1);
  FlowGlobals flow = g_Flow;
  for (int32_t seed : {7, 31}) {
    FilmedGame film = FilmGame(season.get(), seed, 12000);
    EXPECT_GE(film.ballsInPlay, 5) << seed;
    ASSERT_GT(film.framesInPlay, 50) << seed;
    EXPECT_GE(film.framesInside * 100, film.framesInPlay * 95)
        << "seed " << seed << ": " << film.framesInside << " of " << film.framesInPlay;
  }
  g_Flow = flow;
}

}  // namespace
