/*
 * Drives the batter code through play states and scripted pad input, then reads the result back
 * from shared state: g_Batter, g_PitchInput, g_PBSwing and the ACTOR_BATTER actor. A typical test
 * enters a state, steps once or more and checks which task the actor has. Tasks are numbered in
 * blocks, so expected values are a base plus a stance, a swing zone or a bunt position. Where a
 * test needs an exact pose it writes the actor's task directly, usually with nextTask, before the
 * next step. Some tests bypass the stepping and call Batter_Update(), Batter_Stance() or
 * Batter_Bunt() themselves.
 */
#include "core/batter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/task_ids.h"
#include "tests/core/test_batter_fixture.h"

namespace {

// ---------------------------------------------------------------------------
// Tables.

TEST(BatterTables, BoxPositionsByStanceAndSide) {
  struct Case {
    int stance;
    float x, z;  // first-base side
  } cases[] = {{0, -2.58f, 1.98f}, {1, -2.84f, 2.24f}, {2, -2.65f, 2.05f},
               {3, -2.85f, 2.25f}, {4, -2.87f, 2.27f}};
  for (const Case& c : cases) {
    // One row covers both boxes because they mirror each other with x and z exchanged: stance 0
    // stands at (-2.58, 1.98) on the first-base side and at (1.98, -2.58) on the other.
    Vec3 left = Batter_BoxPosition(c.stance, 1);
    Vec3 right = Batter_BoxPosition(c.stance, 0);
    EXPECT_FLOAT_EQ(left.x, c.x) << c.stance;
    EXPECT_FLOAT_EQ(left.z, c.z) << c.stance;
    EXPECT_FLOAT_EQ(right.x, c.z) << c.stance;
    EXPECT_FLOAT_EQ(right.z, c.x) << c.stance;
    EXPECT_FLOAT_EQ(left.y, 0.0f);
  }
  // A stance byte out of range stands like the normal stance.
  Vec3 bad = Batter_BoxPosition(9, 1);
  // Both ends of the range are tried. The -1 is asked for the other side, so its x is the z of row
  // 0, 1.98.
  EXPECT_FLOAT_EQ(bad.x, -2.58f);
  EXPECT_FLOAT_EQ(Batter_BoxPosition(-1, 0).x, 1.98f);
}

TEST(BatterTables, ButtonsByLayout) {
  // Expected masks, indexed by layout. The same bit can mean different things: 0x20 swings on
  // layouts 2 and 3 but bunts on 0, 1 and 6, so a press can't be read without its layout.
  const uint32_t swing[8] = {0x10, 0x40, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40};
  const uint32_t bunt[8] = {0x20, 0x20, 0x80, 0x80, 0x200, 0x200, 0x20, 0x200};
  for (int layout = 0; layout < 8; ++layout) {
    EXPECT_EQ(Batter_SwingButton(layout), swing[layout]) << layout;
    EXPECT_EQ(Batter_BuntButton(layout, PS_PITCH), bunt[layout]) << layout;
    EXPECT_EQ(Batter_BuntButton(layout, PS_PRE_PITCH), bunt[layout]) << layout;
  }
  // The two-button pad's bunt button is the pitcher's waste pitch in Menus.
  EXPECT_EQ(Batter_BuntButton(LAYOUT_TWO_BUTTON, PS_MENUS), 0u);
  // The ten-button pad keeps its bunt button in Menus; the state matters for the two-button pad.
  EXPECT_EQ(Batter_BuntButton(LAYOUT_TEN_BUTTON, PS_MENUS), 0x80u);
  // A layout outside 0 to 7 gives an empty mask, which no pressed button can match.
  EXPECT_EQ(Batter_SwingButton(8), 0u);
  EXPECT_EQ(Batter_SwingButton(-1), 0u);
  EXPECT_EQ(Batter_BuntButton(12, PS_PITCH), 0u);
}

// ---------------------------------------------------------------------------
// Placement and stance.

TEST_F(BatterTest, PreAtBatPlacesTheBatterByStanceAndSide) {
  // A bats byte of 0 is left, 1 right and 2 a switch hitter, who takes the side opposite the
  // pitcher's throwing hand. Ritual bytes 1 and 2 become kinds 0 and 1, while 0 and 5 mean no
  // ritual, so ritualKind is compared only when hasRitual is set.
  struct Case {
    int bats, pitcherThrows, stance, ritual;
    int onFirstSide, hasRitual, ritualKind, stanceSeen;
  } cases[] = {
      {0, 1, 2, 0, 1, 0, 0, 2},   // left-handed batter
      {1, 1, 4, 1, 0, 1, 0, 4},   // right-handed
      {2, 0, 1, 2, 0, 1, 1, 1},   // switch hitter against a left-hander bats right
      {2, 1, 3, 0, 1, 0, 0, 3},   // and left against a right-hander
      {7, 1, 9, 5, 0, 0, 0, 0},   // bad bytes: right-handed, normal stance, no ritual
  };
  for (const Case& c : cases) {
    Batter()->bats = c.bats;
    Batter()->battingStance = c.stance;
    Batter()->battingRitual = c.ritual;
    Pitcher()->throws = c.pitcherThrows;
    // Set beforehand so that the check further down proves that PreAtBat clears it.
    g_BatterStarted = 1;
    Enter(PS_PRE_AT_BAT);
    Batter_Update();
    EXPECT_EQ(g_Batter.stance, c.stanceSeen);
    EXPECT_EQ(g_Batter.leftHanded, c.onFirstSide);
    EXPECT_EQ(g_Batter.hasRitual, c.hasRitual);
    if (c.hasRitual) {
      EXPECT_EQ(g_Batter.ritualKind, c.ritualKind);
    }
    EXPECT_EQ(g_PitchInput.batterOnFirstSide, c.onFirstSide);
    EXPECT_EQ(g_PitchInput.batterStance, c.stanceSeen);
    Vec3 box = Batter_BoxPosition(c.stanceSeen, c.onFirstSide);
    EXPECT_FLOAT_EQ(Actor_GetPos(ACTOR_BATTER)->x, box.x);
    EXPECT_FLOAT_EQ(Actor_GetPos(ACTOR_BATTER)->z, box.z);
    EXPECT_FLOAT_EQ(Actor_GetHeading(ACTOR_BATTER), 45.0f);
    // Read as the next task because only Batter_Update() has run; tests that go through StepOnce()
    // read the current task instead.
    EXPECT_EQ(Actor_GetNextTask(ACTOR_BATTER), TASK_ENTER_BOX + c.stanceSeen);
    EXPECT_EQ(Actor_GetPlayer(ACTOR_BATTER), Batter());
    EXPECT_EQ(g_BatterStarted, 0);
    g_Game->stateChanged = 0;
  }
}

TEST_F(BatterTest, MenusAfterAPitchReplacesOnlyWhenNotFoulAtContact) {
  Batter()->battingStance = 0;
  ToPitch();
  StepOnce();
  // A spot far from each box in the table, so x alone tells whether he was put back.
  Vec3 moved = {40.0f, 0.0f, 10.0f};
  Actor_SetPos(ACTOR_BATTER, &moved);
  Actor_SetAnchorPos(ACTOR_BATTER, &moved);
  // Foul from the bat: he never left the box, so he stays where he is.
  g_Ball.foulAtContact = 1;
  Enter(PS_MENUS);
  StepOnce();
  EXPECT_FLOAT_EQ(Actor_GetPos(ACTOR_BATTER)->x, 40.0f);
  // A pitch that was played on: back to the box.
  Enter(PS_PITCH);
  // This step in Pitch makes the second Menus entry follow a pitch as well, leaving foulAtContact
  // as the difference between the two halves.
  StepOnce();
  g_Ball.foulAtContact = 0;
  Enter(PS_MENUS);
  StepOnce();
  EXPECT_FLOAT_EQ(Actor_GetPos(ACTOR_BATTER)->x, Batter_BoxPosition(0, 1).x);
}

TEST_F(BatterTest, ReplaceRequestPlacesOnceAndLastsUntilPrePitch) {
  ToPitch();
  Enter(PS_MENUS);
  StepOnce();
  Ready();
  // Long timers keep the idle habits from starting a task of their own while the placement is
  // being watched.
  g_Batter.fidgetTimer[0] = g_Batter.fidgetTimer[1] = 50.0f;
  Batter_RequestReplace();
  EXPECT_EQ(Batter_ReplacePending(), 1);
  StepOnce();
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_ENTER_BOX + g_Batter.stance);
  // Placed once: the entering task is not restarted on later steps.
  Ready();
  Steps(3);
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_BAT_READY + g_Batter.stance);
  // The request is still pending although its placement is done, so the pending flag can't be used
  // to tell whether he has already been moved.
  EXPECT_EQ(Batter_ReplacePending(), 1);
  Enter(PS_PRE_PITCH);
  StepOnce();
  EXPECT_EQ(Batter_ReplacePending(), 0);
}

TEST_F(BatterTest, ResetForGameClearsSwingAndRequests) {
  // Each field starts at something other than its reset value, so a reset that skipped one would
  // show.
  g_PitchInput.swinging = 1;
  g_BatterStarted = 1;
  Batter_RequestReplace();
  g_Batter.cpuPad.layout = 0;
  Batter_ResetForGame();
  EXPECT_EQ(g_PitchInput.swinging, 0);
  EXPECT_EQ(g_BatterStarted, 0);
  EXPECT_EQ(Batter_ReplacePending(), 0);
  EXPECT_EQ(g_Batter.cpuPad.layout, LAYOUT_TEN_BUTTON);
}

TEST_F(BatterTest, NothingHappensWhileLeavingTheBox) {
  HumanBats(LAYOUT_TEN_BUTTON);
  ToPitch();
  StepOnce();
  // The walk-off is entered as the queued task only, and a swing press arriving with it must be
  // ignored.
  g_Actors[ACTOR_BATTER].nextTask = TASK_WALK_OFF;
  Input_ScriptPress(1, 0x20);
  StepOnce();
  EXPECT_EQ(g_PitchInput.swinging, 0);
}

TEST_F(BatterTest, ReadyBatterTakesThePitch) {
  ToPitch();
  StepOnce();
  // With no button scripted, a step in Pitch takes him from the ready pose to the take task of his
  // own stance.
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_BAT_TAKE + g_Batter.stance);
}

TEST_F(BatterTest, IdleHabitWhenTheSecondTimerRunsOut) {
  Batter()->battingStance = 3;
  Enter(PS_PRE_AT_BAT);
  StepOnce();
  Enter(PS_MENUS);
  StepOnce();
  Ready();
  // Only the second timer has run out, so the plate tap must come from it. The 3 added to the task
  // is the batter's stance.
  g_Batter.fidgetTimer[0] = 3.0f;
  g_Batter.fidgetTimer[1] = 0.0f;
  StepOnce();
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_TAP_PLATE + 3);
  // The timer is drawn anew from 5 to 20 seconds; the 0.05 leaves room for time counted off in the
  // same step.
  EXPECT_GE(g_Batter.fidgetTimer[1], 5.0f - 0.05f);
  EXPECT_LE(g_Batter.fidgetTimer[1], 20.0f);
  // The first timer running out steps him out or gives another idle.
  Ready();
  g_Batter.fidgetTimer[0] = 0.0f;
  g_Batter.fidgetTimer[1] = 10.0f;
  StepOnce();
  int task = Actor_GetTask(ACTOR_BATTER);
  // Stepping out has one task per stance, hence the + 3, while the other idles form one range
  // shared by all stances.
  EXPECT_TRUE(task == TASK_STEP_OUT + 3 || (task >= TASK_LOOK_COACH && task <= TASK_KNOCK_SPIKES)) << task;
}

TEST_F(BatterTest, RitualFromTheReadyPoseOnceItsAnimationIsDone) {
  Batter()->battingStance = 4;
  Batter()->battingRitual = 2;
  Enter(PS_PRE_AT_BAT);
  StepOnce();
  Enter(PS_MENUS);
  StepOnce();
  // Keeps both idle timers from running out, so that a change of task can only be the ritual.
  g_Batter.fidgetTimer[0] = g_Batter.fidgetTimer[1] = 50.0f;
  Ready();
  StepOnce();
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_BAT_READY + 4);  // still playing
  Actor_SetAnimDone(ACTOR_BATTER, 1);
  StepOnce();
  // Rituals are laid out as one block of stances per kind. Ritual byte 2 is kind 1, so one block
  // of TASK_STANCE_KINDS is skipped before stance 4 is added.
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_RITUAL_A + TASK_STANCE_KINDS * 1 + 4);
  // Not with two strikes gone to three, nor while in Synch.
  for (int c = 0; c < 2; ++c) {
    Ready();
    Actor_SetAnimDone(ACTOR_BATTER, 1);
    // Each pass breaks one condition and leaves the other good: first three strikes in Menus, then
    // no strikes in Synch.
    g_Game->strikes = c == 0 ? 3 : 0;
    g_Game->playState = c == 0 ? PS_MENUS : PS_SYNCH;
    StepOnce();
    // The ready task of stance 4, with the ready block starting at 6: he has stayed where Ready()
    // put him.
    EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), 4 + 6) << c;
  }
}

// The strikeout reactions a situation can give, over many draws.
std::set<int> Reactions(BatterTest* t, int position, int swung, bool scoring, int margin) {
  std::set<int> seen;
  // The result is compared for equality with the expected set, so the draws must be enough to show
  // each possible reaction at least once. A reaction that doesn't belong fails the test too.
  for (int i = 0; i < 300; ++i) {
    t->Batter()->position = position;
    // A runner on second makes the scoring situation. The pitcher's record merely fills the slot,
    // since a non-null player is needed.
    g_Game->runnerOn2 = scoring ? t->Pitcher() : nullptr;
    g_Game->runs[0] = margin;
    g_Game->runs[1] = 0;
    g_Game->strikes = 3;
    t->Enter(PS_POST_PITCH);
    g_PitchInput.swinging = 0;
    g_PitchInput.swingFlag = swung;
    // The reaction is given once per strikeout, so the flag has to be cleared before each draw or
    // the later ones would show nothing.
    g_Batter.strikeoutReactionDone = 0;
    Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
    g_Actors[ACTOR_BATTER].nextTask = TASK_BAT_READY;
    Batter_Stance();
    // A next task still at ready means that no reaction was chosen. It is stored as 0, which the
    // expected sets call TASK_NONE.
    seen.insert(Actor_GetNextTask(ACTOR_BATTER) == TASK_BAT_READY ? 0 : Actor_GetNextTask(ACTOR_BATTER));
    g_Game->stateChanged = 0;
  }
  return seen;
}

TEST_F(BatterTest, StrikeoutReactionsBySituation) {
  const int headDown = TASK_STRIKEOUT_HEAD_DOWN, shake = TASK_STRIKEOUT_SHAKE, argue = TASK_STRIKEOUT_ARGUE;
  const int shrug = TASK_STRIKEOUT_SHRUG, stare = TASK_STRIKEOUT_STARE, hips = TASK_STRIKEOUT_HIPS;
  const int spit = TASK_STRIKEOUT_SPIT;
  // A strike taken and a strike swung at draw from separate pools. A runner in scoring position
  // removes the calm choices while the game is close: with a margin of 2 a swinging batter must
  // shrug or put hands on hips, and at 3 he may again do nothing.
  struct Case {
    int position, swung;
    bool scoring;
    int margin;
    std::set<int> expected;
  } cases[] = {
      {1, 0, false, 0, {headDown, shake}},
      {1, 1, false, 0, {TASK_NONE}},  // a pitcher who swung does not react
      {9, 0, false, 0, {headDown, shake, argue, stare, spit}},
      {9, 1, false, 0, {TASK_NONE, shrug, hips}},
      {9, 0, true, 1, {stare, spit}},
      {9, 1, true, 2, {shrug, hips}},
      {9, 1, true, 3, {TASK_NONE, shrug, hips}},  // a blow-out is calm even with runners on
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Reactions(this, c.position, c.swung, c.scoring, c.margin), c.expected)
        << c.position << " " << c.swung << " " << c.scoring << " " << c.margin;
  }
}

TEST_F(BatterTest, StrikeoutReactionOnlyOnce) {
  g_Game->strikes = 3;
  Enter(PS_POST_PITCH);
  Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
  g_Actors[ACTOR_BATTER].nextTask = TASK_BAT_READY;
  Batter_Stance();
  int first = Actor_GetNextTask(ACTOR_BATTER);
  EXPECT_NE(first, TASK_BAT_READY);
  // Unlike Reactions(), this leaves strikeoutReactionDone alone between the two calls, so the
  // second call must keep the ready task.
  Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
  g_Actors[ACTOR_BATTER].nextTask = TASK_BAT_READY;
  g_Game->stateChanged = 0;
  Batter_Stance();
  EXPECT_EQ(Actor_GetNextTask(ACTOR_BATTER), TASK_BAT_READY);
}

// ---------------------------------------------------------------------------
// Human swings.

TEST_F(BatterTest, SwingZoneFromTheStick) {
  HumanBats(LAYOUT_TEN_BUTTON);
  // A zone is 3 * column + row, with rows 0 to 2 from top to bottom. Column 0 is direction 1,
  // column 1 is straight (direction 2) and column 2 is direction 0, so direction 0 in the top row
  // is 3 * 2 + 0 = 6.
  struct Case {
    uint32_t held, pressed;
    int view, left, zone;
  } cases[] = {
      {0, 0, 0, 1, 4},                                   // centre: middle, straight
      {PAD_UP, 0, 0, 1, 3},                              // top, straight
      {PAD_DOWN, 0, 0, 1, 5},                            // bottom, straight
      {PAD_RIGHT, PAD_RIGHT, 0, 1, 1},                   // direction 1
      {PAD_LEFT, PAD_LEFT, 0, 1, 7},                     // direction 0
      {PAD_RIGHT | PAD_UP, PAD_RIGHT, 2, 1, 6},          // view 2 mirrors: direction 0
      {PAD_LEFT | PAD_DOWN, PAD_LEFT, 2, 1, 2},          // view 2: direction 1
      {PAD_RIGHT, PAD_RIGHT, 0, 0, 7},                   // right-handed: exchanged
      {PAD_RIGHT, PAD_RIGHT, 2, 0, 1},                   // both: back again
      {PAD_LEFT | PAD_UP, PAD_LEFT, 0, 0, 0},            // right-handed, left, top
  };
  for (const Case& c : cases) {
    // Camera view 2 and a right-handed batter each exchange left and right, so the two together
    // cancel out.
    g_Game->battingTeam->controlSettings[CTRL_CAMERA_VIEW] = c.view;
    g_Batter.leftHanded = c.left;
    VirtualPad pad = {};
    pad.held = c.held;
    pad.pressed = c.pressed;
    EXPECT_EQ(Batter_SwingZone(&pad), c.zone) << c.held << " " << c.view << " " << c.left;
  }
}

TEST_F(BatterTest, ComputerSwingZoneComesFromThePlan) {
  g_Batter.swingRow = 2;
  g_Batter.swingDirection = 0;
  VirtualPad pad = {};
  // For a human this stick would mean the top row. Zone 8 (column 2, row 2) and then zone 2 show
  // that the computer's plan is used instead.
  pad.held = PAD_UP;
  EXPECT_EQ(Batter_SwingZone(&pad), 8);
  g_Batter.swingDirection = 1;
  EXPECT_EQ(Batter_SwingZone(&pad), 2);
}

TEST_F(BatterTest, SwingStartsTheStanceSwingTask) {
  HumanBats(LAYOUT_TEN_BUTTON);
  struct Case {
    int stance, base;
  } cases[] = {{0, TASK_SWING_N}, {1, TASK_SWING_N}, {2, TASK_SWING_C}, {3, TASK_SWING_N}, {4, TASK_SWING_X}};
  for (const Case& c : cases) {
    Batter()->battingStance = c.stance;
    ToPitch();
    StepOnce();
    // The clock is read before the step because the swing is stamped with that time, not with the
    // time after the step.
    float now = g_Clock.gameTime;
    Input_ScriptHold(1, PAD_UP);
    Input_ScriptPress(1, 0x20);
    StepOnce();
    EXPECT_EQ(g_PitchInput.swinging, 1);
    EXPECT_FLOAT_EQ(g_PitchInput.swingStartTime, now);
    EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), c.base + 3) << c.stance;  // top row, straight
    EXPECT_EQ(g_Batter.swingRow, 0);
    EXPECT_EQ(g_PBSwing.swingRow, 0);
    EXPECT_EQ(g_PBSwing.swingDirection, 2);
    EXPECT_EQ(Batter_NoOffer(), 0);
    // The held stick and the swinging flag would carry over into the next stance, so both are
    // cleared here.
    Input_ScriptReset();
    g_PitchInput.swinging = 0;
  }
}

TEST_F(BatterTest, SwingLetGoEarlyIsChecked) {
  HumanBats(LAYOUT_KEYBOARD);
  ToPitch();
  StepOnce();
  Input_ScriptPress(1, 0x20);  // one step held, then let go
  StepOnce();
  ASSERT_EQ(g_PitchInput.swinging, 1);
  // The button is now up and the commit time hasn't been reached, so this step turns the swing
  // into a checked one. Its start time goes back to 0 and the animation runs backward.
  StepOnce();
  EXPECT_EQ(g_PitchInput.checkSwing, 1);
  EXPECT_EQ(g_Batter.swingStopped, 1);
  EXPECT_FLOAT_EQ(g_PitchInput.swingStartTime, 0.0f);
  EXPECT_EQ(g_PitchInput.swingFlag, 0);
  EXPECT_EQ(Actor_GetAnimReverse(ACTOR_BATTER), 1);
  // Stopped for good: later steps never commit it.
  Steps(12);
  // Twelve steps of 0.033 s make 0.396 s, well beyond the hold that commits a swing in the next
  // test.
  EXPECT_EQ(g_PitchInput.swingFlag, 0);
}

TEST_F(BatterTest, SwingHeldPastTheCommitTimeIsCommitted) {
  HumanBats(LAYOUT_KEYBOARD);
  ToPitch();
  StepOnce();
  // A scripted press lasts one step only, so the same bit is also held to keep the button down.
  Input_ScriptHold(1, 0x20);
  Input_ScriptPress(1, 0x20);
  StepOnce();
  ASSERT_EQ(g_PitchInput.swinging, 1);
  Steps(8);  // 0.264 s
  // Letting go this late must no longer check the swing; the two steps that follow give the code
  // the chance to do so wrongly.
  Input_ScriptHold(1, 0);
  StepOnce();
  StepOnce();
  EXPECT_EQ(g_PitchInput.swingFlag, 1);
  EXPECT_EQ(g_PitchInput.checkSwing, 0);
}

TEST_F(BatterTest, SwingLetGoWhileTheBallIsInFlightIsNotChecked) {
  HumanBats(LAYOUT_KEYBOARD);
  ToPitch();
  StepOnce();
  Input_ScriptPress(1, 0x20);
  StepOnce();
  // The phase changes before the step that sees the release. Once the ball is in flight the
  // release has no effect and the start time survives.
  g_Ball.phase = BALL_IN_FLIGHT;
  StepOnce();
  EXPECT_EQ(g_PitchInput.checkSwing, 0);
  EXPECT_NE(g_PitchInput.swingStartTime, 0.0f);
}

TEST_F(BatterTest, NoSwingWithThreeStrikesOrWhileEnteringTheBox) {
  HumanBats(LAYOUT_KEYBOARD);
  ToPitch();
  StepOnce();
  g_Game->strikes = 3;
  Input_ScriptPress(1, 0x20);
  Steps(2);
  EXPECT_EQ(g_PitchInput.swinging, 0);
  // The count is made harmless again, so that only the task of entering the box can refuse the
  // second press.
  g_Game->strikes = 0;
  Actor_SetTask(ACTOR_BATTER, TASK_ENTER_BOX + 1);
  g_Actors[ACTOR_BATTER].nextTask = TASK_ENTER_BOX + 1;
  Input_ScriptPress(1, 0x20);
  Steps(2);
  EXPECT_EQ(g_PitchInput.swinging, 0);
}

TEST_F(BatterTest, SwingEndsWhenTheSwingTaskIsOver) {
  HumanBats(LAYOUT_KEYBOARD);
  ToPitch();
  StepOnce();
  Input_ScriptPress(1, 0x20);
  StepOnce();
  ASSERT_EQ(g_PitchInput.swinging, 1);
  // The end of a swing is recognised from the actor's task, so putting him back in the ready pose
  // is enough to finish it. The first idle timer is then drawn again, from 5 to 15 seconds.
  Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
  g_Actors[ACTOR_BATTER].nextTask = TASK_BAT_READY;
  StepOnce();
  EXPECT_EQ(g_PitchInput.swinging, 0);
  EXPECT_GE(g_Batter.fidgetTimer[0], 5.0f - 0.1f);
  EXPECT_LE(g_Batter.fidgetTimer[0], 15.0f);
}

// ---------------------------------------------------------------------------
// Bunts.

TEST_F(BatterTest, BuntSquaresAround) {
  HumanBats(LAYOUT_TEN_BUTTON);
  Batter()->battingStance = 2;
  ToPitch();
  StepOnce();
  Input_ScriptHold(1, 0x80);
  Input_ScriptPress(1, 0x80);
  StepOnce();
  EXPECT_EQ(g_Batter.bunting, 1);
  // Squaring around has one task per stance, and the stance here is 2.
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_SQUARE + 2);
  EXPECT_EQ(Batter_LastSwingWasBunt(), 1);
  EXPECT_EQ(g_PitchInput.humanBunt, 1);
  EXPECT_EQ(Batter_NoOffer(), 0);
  // A swing is not taken while squared around.
  Input_ScriptPress(1, 0x20);
  Steps(2);
  EXPECT_EQ(g_PitchInput.swinging, 0);
}

TEST_F(BatterTest, BuntRefused) {
  struct Case {
    int layout;
    uint32_t stick;
    int strikes, derby, state;
  } cases[] = {
      {LAYOUT_TEN_BUTTON, 0, 3, 0, PS_PITCH},        // strike three
      {LAYOUT_TEN_BUTTON, 0, 0, 1, PS_PITCH},        // home-run derby
      {LAYOUT_TWO_BUTTON, PAD_UP, 0, 0, PS_PITCH},   // 2-button pad, stick pushed
      {LAYOUT_TWO_BUTTON, 0, 0, 0, PS_MENUS},        // 2-button pad in Menus
  };
  for (const Case& c : cases) {
    HumanBats(c.layout);
    // Cleared for each case so that a set flag can only come from the call under test.
    g_Batter.bunting = 0;
    g_Game->strikes = c.strikes;
    g_Game->gameType = c.derby;
    g_Game->playState = c.state;
    Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
    g_Actors[ACTOR_BATTER].nextTask = TASK_BAT_READY;
    VirtualPad pad = {};
    pad.layout = c.layout;
    // The button is looked up as in Pitch even for the Menus case. In Menus the lookup gives 0 for
    // the two-button pad, and the case would then test no press at all.
    pad.pressed = Batter_BuntButton(c.layout, PS_PITCH) | c.stick;
    pad.held = pad.pressed;
    Batter_Bunt(&pad);
    EXPECT_EQ(g_Batter.bunting, 0) << c.layout << " " << c.strikes << " " << c.derby;
  }
  // The 2-button pad bunts with the stick centred outside Menus.
  g_Game->strikes = 0;
  g_Game->gameType = 0;
  g_Game->playState = PS_PRE_PITCH;
  VirtualPad pad = {};
  pad.layout = LAYOUT_TWO_BUTTON;
  pad.pressed = pad.held = 0x20;
  Batter_Bunt(&pad);
  EXPECT_EQ(g_Batter.bunting, 1);
}

TEST_F(BatterTest, BuntPositionFromTheStickAndPullBack) {
  HumanBats(LAYOUT_TEN_BUTTON);
  ToPitch();
  StepOnce();
  Input_ScriptHold(1, 0x80);
  Input_ScriptPress(1, 0x80);
  StepOnce();
  ASSERT_EQ(g_Batter.bunting, 1);
  Actor_SetTask(ACTOR_BATTER, TASK_BUNT + 7);  // the squaring-around ends in the middle position
  // Left-handed batter, stick down and left: bottom row, direction 0.
  Input_ScriptHold(1, 0x80 | PAD_DOWN | PAD_LEFT);
  StepOnce();
  // Bunt positions are numbered 3 * direction + row, unlike swing zones: direction 0 in the bottom
  // row is 2, direction 1 in the top row is 3, and the middle position, direction 2 in row 1, is
  // 7.
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_BUNT + 0 + 2);
  EXPECT_EQ(g_Batter.swingRow, 2);
  EXPECT_EQ(g_Batter.swingDirection, 0);
  // A right-handed batter's sides are exchanged.
  g_Batter.leftHanded = 0;
  Input_ScriptHold(1, 0x80 | PAD_UP | PAD_LEFT);
  StepOnce();
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_BUNT + 3 + 0);
  // Letting go in a bunt position holds the pose and pulls the bat back.
  Input_ScriptHold(1, 0);
  StepOnce();
  EXPECT_EQ(Actor_GetTask(ACTOR_BATTER), TASK_SQUARE + g_Batter.stance);
  EXPECT_EQ(g_Actors[ACTOR_BATTER].animHold, 1);
  // The bunt isn't over while the pose is held in the squaring task, so the flag has to stay set.
  EXPECT_EQ(g_Batter.bunting, 1);
  // Back out of the bunt tasks the bunt is over.
  Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
  g_Actors[ACTOR_BATTER].nextTask = TASK_BAT_READY;
  StepOnce();
  EXPECT_EQ(g_Batter.bunting, 0);
  EXPECT_EQ(g_PitchInput.humanBunt, 0);
}

TEST_F(BatterTest, BuntLetGoWhileSquaringAroundRunsBackward) {
  HumanBats(LAYOUT_TEN_BUTTON);
  ToPitch();
  StepOnce();
  Input_ScriptPress(1, 0x80);  // held for one step only
  StepOnce();
  ASSERT_EQ(g_Batter.bunting, 1);
  // He is still squaring around when the button comes up, so the same animation is turned backward
  // rather than another task started.
  StepOnce();
  EXPECT_EQ(Actor_GetAnimReverse(ACTOR_BATTER), 1);
  // Pressed again: forward once more.
  Input_ScriptHold(1, 0x80);
  Input_ScriptPress(1, 0x80);
  StepOnce();
  EXPECT_EQ(Actor_GetAnimReverse(ACTOR_BATTER), 0);
}

TEST_F(BatterTest, SwingAfterABuntClearsTheBuntFlag) {
  HumanBats(LAYOUT_TEN_BUTTON);
  ToPitch();
  StepOnce();
  Input_ScriptPress(1, 0x80);
  StepOnce();
  ASSERT_EQ(Batter_LastSwingWasBunt(), 1);
  // Leaving the bunt tasks lets the next step clear the bunting flag. Without that the swing press
  // would be refused, as it is in BuntSquaresAround.
  Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
  g_Actors[ACTOR_BATTER].nextTask = TASK_BAT_READY;
  StepOnce();
  ASSERT_EQ(g_Batter.bunting, 0);
  Input_ScriptPress(1, 0x20);
  StepOnce();
  EXPECT_EQ(g_PitchInput.swinging, 1);
  EXPECT_EQ(Batter_LastSwingWasBunt(), 0);
}

TEST_F(BatterTest, NoPadIsReadOnAHitBatterOrAfterBallFour) {
  HumanBats(LAYOUT_KEYBOARD);
  ToPitch();
  StepOnce();
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_HIT_BATTER;
  Input_ScriptPress(1, 0x20);
  Steps(2);
  EXPECT_EQ(g_PitchInput.swinging, 0);
  // The dead ball is cleared so that the four balls alone must keep the pad from being read.
  g_Ball.phase = BALL_HELD;
  g_Game->balls = 4;
  Enter(PS_POST_PITCH);
  Actor_SetTask(ACTOR_BATTER, TASK_BAT_READY);
  Input_ScriptPress(1, 0x20);
  Steps(2);
  EXPECT_EQ(g_PitchInput.swinging, 0);
  // In Pitch once the batter-runner has started.
  g_Game->balls = 0;
  Enter(PS_PITCH);
  // The count is back at zero, so this flag is the only thing left to refuse the swing.
  g_BatterStarted = 1;
  Input_ScriptPress(1, 0x20);
  Steps(2);
  EXPECT_EQ(g_PitchInput.swinging, 0);
}

}  // namespace
