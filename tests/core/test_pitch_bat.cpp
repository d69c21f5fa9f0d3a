// The pitch/bat sequence: the computer pitcher's wait, watch and pitch, the
// human pitcher's buttons, the release and the pickoff throw, and the
// pitcher's idle animation.
#include <set>

#include "core/task_ids.h"
#include "test_pitch_bat_fixture.h"

namespace {

// ---- computer pitcher ----

// A Menus entry then PrePitch until the pitch or pickoff; the steps taken.
int CpuPitch() {
  // Menus has to run first, because it decides between windup and stretch; the entry into PrePitch
  // then starts the matching countdown. Callers take a result above 0 as a finished sequence.
  PitchBatTest::Enter(PS_MENUS);
  PitchBatTest::Step();
  PitchBatTest::Enter(PS_PRE_PITCH);
  return PitchBatTest::RunPrePitch();
}

TEST_F(PitchBatTest, ComputerWaitsByStretchThenReleases) {
  // Windup with the bases empty, the stretch with a runner on first.
  for (int runner = 0; runner <= 1; ++runner) {
    if (runner) PutRunner(1);
    for (int trial = 0; trial < 20; ++trial) {
      // Taken before the sequence runs, so one step is added for the Menus entry, which is not
      // part of the wait.
      float start = g_Clock.gameTime + kStep;  // the step after the entry
      int steps = CpuPitch();
      ASSERT_GT(steps, 0);
      EXPECT_EQ(g_PitchSeq.fromStretch, runner);
      float waited = g_Clock.gameTime - start;
      // The wait is the base plus up to half a second, with two steps of slack at either end for
      // whole-step timing.
      float base = runner ? 1.0f : 0.2f;
      EXPECT_GE(waited, base - 2 * kStep);
      EXPECT_LE(waited, base + 0.5f + 2 * kStep);
      EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
      EXPECT_NE(g_Flow.pitchResult, PR_PICKOFF) << "nobody leads off";
      EXPECT_EQ(g_Ball.phase, BALL_PITCHED);
      float delay = runner ? 0.833f : 1.367f;
      // The clock has already moved one step past the release, so that step is taken off. The ball
      // leaves the hand 1.367 seconds into the windup, or 0.833 into the stretch.
      EXPECT_NEAR(g_Ball.releaseTime, g_Clock.gameTime - kStep + delay, 1e-3f);
      EXPECT_EQ(g_Actors[0].nextTask, 155 + runner);
      // Leaves the pitch state so that the next trial enters Menus afresh.
      g_Game->playState = g_Game->nextPlayState = PS_POST_PITCH;
    }
  }
}

TEST_F(PitchBatTest, ComputerThrowsAtOnceToARunnerWhoIsGoing) {
  Pitcher()->holdRunners = 10.0f;  // always watches
  struct Case { int slot, task, nextBase, expectBase; };
  // What counts is where the runner is headed: next base 2 from slot 1 draws a throw with either
  // task value. In the last case the runner from slot 2 has 2 as his next base, so he is not going
  // anywhere.
  const Case cases[] = {{1, 1, 2, 2}, {1, 0, 2, 2}, {2, 1, 3, 3}, {2, 0, 2, 0}};
  for (const Case& c : cases) {
    // The cases share one game, so runners and base pointers from the previous case are cleared
    // first.
    Runner_ResetAll();
    g_Game->runnerOn1 = g_Game->runnerOn2 = g_Game->runnerOn3 = nullptr;
    g_Manager.DefensePlayCall = 0;
    PutRunner(c.slot);
    g_Runners[c.slot].task = c.task;
    g_Runners[c.slot].nextBase = c.nextBase;
    g_Flow.pitchResult = 0;
    int steps = CpuPitch();
    ASSERT_GT(steps, 0);
    if (c.expectBase != 0) {
      EXPECT_EQ(steps, 1) << "the throw comes on the first examination";
      EXPECT_EQ(g_Flow.pitchResult, PR_PICKOFF);
      EXPECT_EQ(g_PitchSeq.pickoffBase, c.expectBase);
      EXPECT_EQ(g_Ball.pickoffInProgress, 1);
    } else {
      EXPECT_NE(g_Flow.pitchResult, PR_PICKOFF) << "a runner standing on his base is not thrown at";
    }
  }
}

TEST_F(PitchBatTest, OnePitchModeMakesNoPickoffThrow) {
  g_Game->onePitchMode = 1;
  Pitcher()->holdRunners = 10.0f;
  PutRunner(1);
  g_Runners[1].task = 1;
  g_Runners[1].nextBase = 2;
  // The same runner draws a throw on the first step in an ordinary game; here the sequence goes on
  // to the pitch.
  ASSERT_GT(CpuPitch(), 1);
  EXPECT_NE(g_Flow.pitchResult, PR_PICKOFF);
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
}

TEST_F(PitchBatTest, DeclinedThrowRaisesTheLeadThreshold) {
  Pitcher()->holdRunners = -10.0f;  // never throws, watches half the time
  PutRunner(1);
  Lead(1, 21.0f);
  int watched = 0;
  for (int trial = 0; trial < 20; ++trial) {
    // The lead is set again for each trial, so each one starts from the same distance.
    Lead(1, 21.0f);
    CpuPitch();
    EXPECT_NE(g_Flow.pitchResult, PR_PICKOFF);
    if (g_PitchSeq.pickoffWatch) {
      ++watched;
      // After declining, the pitcher takes the present lead of 21 as the new threshold, so the
      // same lead does not tempt him again.
      EXPECT_NEAR(g_PitchSeq.leadThreshold[1], 21.0f, 1e-3f);
    }
    g_Game->playState = g_Game->nextPlayState = PS_POST_PITCH;
  }
  EXPECT_GT(watched, 0);
}

TEST_F(PitchBatTest, DefensivePlayCallsChooseTheLocation) {
  // The set holds the location codes allowed for that call and batting side.
  struct Case { int call, bats; std::set<int> codes; int fastball; };
  const Case cases[] = {
      {9, 0, {0}, 1}, {9, 1, {1}, 1}, {10, 0, {0}, 1}, {10, 1, {1}, 1},
      {15, 1, {15}, 0}, {15, 0, {20}, 0}, {16, 1, {6}, 0},
  };
  for (const Case& c : cases) {
    Batter()->bats = static_cast<uint8_t>(c.bats);
    for (int trial = 0; trial < 10; ++trial) {
      // The call is set before every trial, so no trial depends on whether the previous one used
      // it up.
      g_Manager.DefensePlayCall = c.call;
      PB_ResetForBatter();
      CpuPitch();
      EXPECT_EQ(c.codes.count(PB_GetLocationCode()), 1u) << "call " << c.call << " code " << PB_GetLocationCode();
      if (c.fastball) {
        EXPECT_EQ(g_PitchSeq.pitchType, PITCH_FASTBALL);
      }
      if (c.call == 15) {
        // For this call the height is written into the location table entry itself, so the entry
        // read here is the one just chosen.
        float h = g_PitchLocations[PB_GetLocationCode()].height;
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 6.0f);
      }
    }
  }
}

// Codes 2 to 10 are the strike locations, with 6 in the centre, and 15 is the brush-back. The 200
// trials must also produce more than three different codes, so a fixed answer would fail.
TEST_F(PitchBatTest, PitchAroundNeverComesOverThePlate) {
  std::set<int> seen;
  for (int trial = 0; trial < 200; ++trial) {
    g_Manager.DefensePlayCall = 17;
    CpuPitch();
    int code = PB_GetLocationCode();
    seen.insert(code);
    EXPECT_FALSE(code >= 2 && code <= 10) << code;
    EXPECT_NE(code, 15);
  }
  EXPECT_GT(seen.size(), 3u);
}

TEST_F(PitchBatTest, PickoffCallThrowsInsteadOfPitching) {
  for (int base = 1; base <= 3; ++base) {
    // Calls 11, 12 and 13 stand for first, second and third base. They force the throw although
    // this test puts no runner on.
    g_Manager.DefensePlayCall = 10 + base;
    CpuPitch();
    EXPECT_EQ(g_Flow.pitchResult, PR_PICKOFF);
    EXPECT_EQ(g_PitchSeq.pickoffBase, base);
  }
}

TEST_F(PitchBatTest, DerbyPitchIsAFastballDownTheMiddle) {
  g_Game->gameType = 1;
  PutRunner(1);  // no runner counts in a derby
  for (int trial = 0; trial < 10; ++trial) {
    CpuPitch();
    EXPECT_EQ(g_PitchSeq.fromStretch, 0);
    EXPECT_EQ(PB_GetLocationCode(), 6);
    EXPECT_EQ(g_PitchSeq.pitchType, PITCH_FASTBALL);
    EXPECT_NE(g_Flow.pitchResult, PR_PICKOFF);
  }
  // The pitcher stands on the rubber when the derby reaches Menus.
  Vec3 off = {1.0f, 0.0f, 1.0f};
  // Moved away on purpose: the Menus step must bring back both position and anchor. Heading 225
  // faces the origin from (42.78, 42.78).
  Actor_SetPos(0, &off);
  Enter(PS_MENUS);
  Step();
  EXPECT_FLOAT_EQ(Actor_GetPos(0)->x, 42.78f);
  EXPECT_FLOAT_EQ(Actor_GetAnchorPos(0)->z, 42.78f);
  EXPECT_FLOAT_EQ(Actor_GetHeading(0), 225.0f);
}

TEST_F(PitchBatTest, NetworkGameWaitsForTheReleaseSynchPoint) {
  g_Game->networkGame = 1;
  CpuPitch();
  EXPECT_EQ(g_Game->nextPlayState, PS_SYNCH);
  EXPECT_EQ(g_Game->stateAfterSynch, PS_PITCH);
  EXPECT_EQ(g_Net.lastClosedPoint, SYNC_PITCH_RELEASE);
  // Both machines must reach the synch point before the ball is thrown, so the delivery task may
  // not start until PB_ReleasePitch is called.
  EXPECT_NE(g_Actors[0].nextTask, TASK_WINDUP_OVER) << "not released before the synch";
  PB_ReleasePitch();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  EXPECT_EQ(g_Actors[0].nextTask, TASK_WINDUP_OVER);
}

TEST_F(PitchBatTest, PausePendingHoldsTheSequence) {
  Enter(PS_MENUS);
  Step();
  Enter(PS_PRE_PITCH);
  // The pending pause must survive every step. If the sequence wrote its own next state over it,
  // the pause request would be lost.
  g_Game->nextPlayState = PS_PAUSE;
  for (int i = 0; i < 100; ++i) Step();
  EXPECT_EQ(g_Game->nextPlayState, PS_PAUSE);
  g_Game->nextPlayState = PS_PRE_PITCH;
  EXPECT_GT(RunPrePitch(), 0);
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
}

// ---- human pitcher ----

struct PadCase {
  const char* what;
  // Decides what each button bit means: 0x10 is a strike on layout 0 but a brush-back on layout 1.
  int layout;
  uint32_t pressed, held;
  // Selects camera view 2 for the batting side, which swaps left and right.
  int mirrored;
  int code;  // expected location, -1 no pitch
  int base;  // expected pickoff base, 0 none
};

// Strike codes count across and then down, so up-left is 2, centre 6 and down-right 10. In view 2
// up-left becomes 4, and a pickoff to the right goes to third instead of first.
TEST_F(PitchBatTest, HumanButtonsTable) {
  const PadCase cases[] = {
      {"strike, centre", 0, 0x10, 0, 0, 6, 0},
      {"strike, up-left", 0, 0x10, PAD_UP | PAD_LEFT, 0, 2, 0},
      {"strike, up-left, view 2", 0, 0x10, PAD_UP | PAD_LEFT, 1, 4, 0},
      {"strike, down-right", 1, 0x40, PAD_DOWN | PAD_RIGHT, 0, 10, 0},
      {"waste, up", 1, 0x80, PAD_UP, 0, 12, 0},
      {"waste, left", 2, 0x40, PAD_LEFT, 0, 14, 0},
      {"waste, left, view 2", 2, 0x40, PAD_LEFT, 1, 16, 0},
      {"waste, centre: pitchout", 3, 0x10, 0, 0, 1, 0},
      {"brush-back", 1, 0x10, 0, 0, 15, 0},
      {"keyboard brush-back key 0x200", 3, 0x200, 0, 0, 15, 0},
      {"pickoff right", 1, 0x20, PAD_RIGHT, 0, -1, 1},
      {"pickoff up", 4, 0x10, PAD_UP, 0, -1, 2},
      {"pickoff left", 2, 0x80, PAD_LEFT, 0, -1, 3},
      {"pickoff right, view 2", 1, 0x20, PAD_RIGHT, 1, -1, 3},
      {"pickoff without direction", 1, 0x20, 0, 0, -1, 0},
      {"no button", 1, 0x100, PAD_UP, 0, -1, 0},
      {"two-button pad has no brush-back", 0, 0x200, 0, 0, -1, 0},
  };
  for (const PadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // State, location and result are put back for each case, or an earlier pitch could pass for
    // this one.
    g_Game->playState = g_Game->nextPlayState = PS_PRE_PITCH;
    g_PitchSeq.locationCode = -1;
    g_PitchSeq.pickoffSelect = 0;
    g_Flow.pitchResult = 0;
    HumanPitcher(c.layout);
    Batting()->controlSettings[CTRL_CAMERA_VIEW] = c.mirrored ? 2 : 0;
    VirtualPad pad = {};
    pad.layout = c.layout;
    pad.pressed = c.pressed;
    pad.held = c.held;
    // Called directly with a local pad, so the PrePitch countdown plays no part here.
    PB_HumanPrePitch(&pad);
    EXPECT_EQ(PB_GetLocationCode(), c.code);
    if (c.code >= 0) {
      EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
    }
    if (c.base != 0) {
      EXPECT_EQ(g_Flow.pitchResult, PR_PICKOFF);
      EXPECT_EQ(g_PitchSeq.pickoffBase, c.base);
    }
    // An unassigned button, or a pickoff without a direction, must leave the pitcher waiting.
    if (c.code < 0 && c.base == 0) {
      EXPECT_EQ(g_Game->nextPlayState, PS_PRE_PITCH);
    }
  }
}

TEST_F(PitchBatTest, BrushBackHeightFollowsTheStick) {
  HumanPitcher(LAYOUT_FOUR_BUTTON);
  // Each range is one unit high: 2.5 to 3.5 without a direction, two higher with up and two lower
  // with down.
  const struct { uint32_t held; float low; } cases[] = {{0, 2.5f}, {PAD_UP, 4.5f}, {PAD_DOWN, 0.5f}};
  for (const auto& c : cases) {
    for (int bats = 0; bats <= 1; ++bats) {
      Batter()->bats = static_cast<uint8_t>(bats);
      PB_ResetForBatter();
      VirtualPad pad = {};
      pad.layout = LAYOUT_FOUR_BUTTON;
      pad.pressed = 0x10;
      pad.held = c.held;
      g_Game->nextPlayState = PS_PRE_PITCH;
      PB_HumanPrePitch(&pad);
      int code = bats == 1 ? 15 : 20;
      EXPECT_EQ(PB_GetLocationCode(), code);
      EXPECT_GE(g_PitchLocations[code].height, c.low);
      EXPECT_LE(g_PitchLocations[code].height, c.low + 1.0f);
    }
  }
}

TEST_F(PitchBatTest, TwoButtonPadChoosesPickoffsThroughTheWasteButton) {
  HumanPitcher(LAYOUT_TWO_BUTTON);
  VirtualPad pad = {};
  pad.layout = LAYOUT_TWO_BUTTON;
  // pickoffSelect is deliberately not reset, because it carries the choice from one press to the
  // next.
  auto press = [&](uint32_t held) {
    pad.pressed = 0x20;
    pad.held = held;
    g_Game->nextPlayState = PS_PRE_PITCH;
    g_PitchSeq.locationCode = -1;
    g_Flow.pitchResult = 0;
    PB_HumanPrePitch(&pad);
  };
  // The first press only enters the mode; the direction held on the second decides what happens.
  press(0);
  EXPECT_EQ(g_PitchSeq.pickoffSelect, 1);
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_PITCH);
  press(PAD_DOWN);  // a pitchout
  EXPECT_EQ(g_PitchSeq.pickoffSelect, 0);
  EXPECT_EQ(PB_GetLocationCode(), 1);
  EXPECT_EQ(g_PitchSeq.pitchType, PITCH_FASTBALL);
  press(0);
  press(0);  // no direction: leaves the mode without a pitch
  EXPECT_EQ(g_PitchSeq.pickoffSelect, 0);
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_PITCH);
  press(0);
  press(PAD_UP);
  EXPECT_EQ(g_Flow.pitchResult, PR_PICKOFF);
  EXPECT_EQ(g_PitchSeq.pickoffBase, 2);
}

TEST_F(PitchBatTest, HumanButtonsWaitForThePrePitchCountdown) {
  HumanPitcher(LAYOUT_FOUR_BUTTON);
  PutRunner(1);  // from the stretch: one second
  Enter(PS_MENUS);
  Step();
  Enter(PS_PRE_PITCH);
  // A button that is already down must not shorten the wait; it takes effect at the first step
  // after the countdown, here about one second.
  g_Pads[0].pressed = 0x40;  // held down on every step
  int steps = RunPrePitch();
  EXPECT_NEAR(steps * kStep, 1.0f, 2.5f * kStep);
  EXPECT_EQ(PB_GetLocationCode(), 6);
  // The human keeps the pitch type chosen in Menus.
  g_PitchSeq.pitchType = PITCH_CURVE;
  Enter(PS_MENUS);
  Step();
  Enter(PS_PRE_PITCH);
  RunPrePitch();
  EXPECT_EQ(g_PitchInput.pitchType, PITCH_CURVE);
  EXPECT_EQ(g_PitchInput.humanPitches, 1);
}

// ---- release and pickoff ----

TEST_F(PitchBatTest, ReleaseHandsThePitchToTheBallAndTheBatter) {
  Pitcher()->delivery = 2;
  PutRunner(2);
  Enter(PS_MENUS);
  Step();
  // Flags left over from an earlier play. The release has to clear them, or the new pitch would
  // start out as a balk or a foul.
  g_Ball.balk = 1;
  g_Ball.thrown = 1;
  g_Ball.foulBall = 1;
  g_Ball.fielded = 1;
  g_PitchInput.swingStartTime = 3.0f;
  g_PitchSeq.pitchType = PITCH_CURVE;
  g_PitchSeq.locationCode = 6;
  PB_ModelSetPitch(PITCH_CURVE, 6);
  PB_ReleasePitch();
  EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
  // The task is 155, plus 1 for the stretch, plus 2 for each delivery style: 160 here.
  EXPECT_EQ(g_Actors[0].nextTask, 155 + 1 + 2 * 2);
  EXPECT_EQ(g_Ball.phase, BALL_PITCHED);
  EXPECT_EQ(g_Ball.balk + g_Ball.thrown + g_Ball.foulBall + g_Ball.fielded + g_Ball.released, 0);
  EXPECT_FLOAT_EQ(g_PitchInput.swingStartTime, 0.0f);
  EXPECT_EQ(g_PitchInput.pitchType, PITCH_CURVE);
  EXPECT_EQ(g_PitchInput.fromStretch, 1);
  EXPECT_EQ(g_PitchInput.delivery, 2);
  EXPECT_FLOAT_EQ(g_PitchInput.targetX, g_PitchSeq.targetX);
  // The target passes from the pitch model through the sequence to the ball's input, and the three
  // must agree.
  EXPECT_FLOAT_EQ(g_PitchInput.targetX, g_PitchModel.x);
  EXPECT_FLOAT_EQ(g_PBSwing.locationY, g_PitchModel.height);
  // 60 miles an hour is 88 feet a second.
  EXPECT_GT(g_PitchInput.speed, 60.0f * 5280.0f / 3600.0f);
  EXPECT_GE(g_PitchInput.quality, 1);
  EXPECT_LE(g_PitchInput.quality, 10);
  EXPECT_EQ(g_PitchInput.cpuBats, 1);
  // The computer batter decided: the will-swing flag needs a planned result.
  EXPECT_EQ(g_PBSwing.cpuWillSwing, g_PBSwing.cpuSwingDecision == 1 && g_Flow.pitchResult != 0 ? 1 : 0);
}

TEST_F(PitchBatTest, PickoffTasksByBaseAndHand) {
  // A left-hander swaps the tasks for first and third, since he faces the other way; the throw to
  // second is the same for both.
  const struct { int base, left, task; } cases[] = {
      {1, 0, 174}, {1, 1, 176}, {2, 0, 175}, {2, 1, 175}, {3, 0, 176}, {3, 1, 174},
  };
  for (const auto& c : cases) {
    g_Flow.pitcherThrowsLeft = c.left;
    // The previous throw let go of the ball, so it is put back in the pitcher's hand.
    g_Ball.holder = 0;
    g_Ball.phase = BALL_HELD;
    PB_Pickoff(c.base);
    EXPECT_EQ(g_Actors[0].nextTask, c.task) << c.base << " " << c.left;
    EXPECT_EQ(g_Game->nextPlayState, PS_PITCH);
    EXPECT_EQ(g_Ball.fielded, 1);
    EXPECT_EQ(g_Ball.sizeLevel, 1);
    EXPECT_FLOAT_EQ(g_PitchSeq.lastPickoffTime, g_Clock.gameTime);
  }
  // Bases other than 1-3 are no pickoff.
  g_Game->nextPlayState = PS_PRE_PITCH;
  // An invalid base is ignored and the play state stays as it was.
  PB_Pickoff(0);
  PB_Pickoff(4);
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_PITCH);
}

TEST_F(PitchBatTest, BalkNeedsErrorsOnAndARunnerOnThatBase) {
  // A chance of 1 makes the balk certain, so the cases test only its conditions.
  g_Tuning[0].balksOnPickoffPercent = 1.0f;  // the home side fields
  g_Tuning[1].balksOnPickoffPercent = 1.0f;
  const struct { int errorsOn, runnerOn, base, balk; } cases[] = {
      {1, 1, 1, 1}, {0, 1, 1, 0}, {1, 0, 1, 0}, {1, 3, 3, 1}, {1, 1, 2, 0},
  };
  for (const auto& c : cases) {
    Runner_ResetAll();
    if (c.runnerOn) PutRunner(c.runnerOn);
    g_Game->errorsOn = c.errorsOn;
    g_Ball.errorKind = 0;
    g_Ball.holder = 0;
    // A balk is not counted as an attempt; a real throw adds one for that base.
    int before = g_PitchSeq.pickoffAttempts[c.base];
    PB_Pickoff(c.base);
    EXPECT_EQ(g_Ball.balk, c.balk);
    EXPECT_EQ(g_Ball.errorKind, c.balk ? BALL_ERROR_BALK : 0);
    EXPECT_EQ(g_PitchSeq.pickoffAttempts[c.base], before + (c.balk ? 0 : 1));
  }
}

// ---- the planned hit batter ----

TEST_F(PitchBatTest, PlannedHitBatterIsTakenAndHitsHim) {
  g_Game->precomputeAtBats = 1;
  for (int bats = 0; bats <= 1; ++bats) {
    for (int human = 0; human <= 1; ++human) {
      SCOPED_TRACE(bats * 2 + human);
      Batter()->bats = static_cast<uint8_t>(bats);
      Fielding()->humanControl = human;
      PB_ResetForBatter();
      // With the plan in force the pitch must hit the batter, whichever side he bats from and
      // whoever pitches.
      g_AtBatPlan = AtBatPlan{PR_HIT_BY_PITCH, {PLAN_BALL, PLAN_IN_PLAY}, 1, 1, -1, 0};
      // A human pitcher aims down the middle; the plan wins.
      g_PitchSeq.pitchType = PITCH_FASTBALL;
      g_PitchSeq.locationCode = 6;
      PB_ModelSetPitch(PITCH_FASTBALL, 6);
      // A stale result, which the release must reset to 0.
      g_Flow.pitchResult = 7;
      PB_ReleasePitch();
      int code = bats == 1 ? 15 : 20;
      EXPECT_EQ(PB_GetLocationCode(), code);
      // The batter's side sets the sign of the offset: location 15 lies on the positive side, 20
      // on the negative. Either way the target must lie beyond the distance that counts as hitting
      // him.
      if (bats == 1) {
        EXPECT_GT(g_PitchInput.targetX, BALL_HIT_BATTER_OFFSET);
      }
      else EXPECT_LT(g_PitchInput.targetX, -BALL_HIT_BATTER_OFFSET);
      EXPECT_EQ(g_PBSwing.cpuSwingDecision, 0);
      EXPECT_EQ(g_PBSwing.cpuWillSwing, 0);
      EXPECT_EQ(g_Flow.pitchResult, 0);
    }
  }
}

// ---- pitcher animation ----

TEST_F(PitchBatTest, StateEntriesGiveThePitcherHisTasks) {
  Enter(PS_PRE_AT_BAT);
  g_Ball.visible = 1;
  Step();
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_IDLE);
  EXPECT_EQ(g_Ball.visible, 0);
  for (int runner = 0; runner <= 1; ++runner) {
    if (runner) PutRunner(3);
    // The ball is placed elsewhere first, to show that Menus returns it to the pitcher, who is
    // actor 0.
    g_Ball.holder = 5;
    g_Ball.phase = BALL_LOOSE;
    Enter(PS_MENUS);
    Step();
    EXPECT_EQ(g_PitchSeq.fromStretch, runner);
    EXPECT_EQ(g_Actors[0].nextTask, 163 + runner);
    EXPECT_EQ(g_Ball.holder, 0);
    EXPECT_EQ(g_Ball.phase, BALL_HELD);
    // The countdown is drawn from 6 to 8 seconds and may already have lost one step.
    EXPECT_GE(g_PitchSeq.fidgetCountdown, 6.0f - kStep);
    EXPECT_LE(g_PitchSeq.fidgetCountdown, 8.0f);
    HumanPitcher(LAYOUT_FOUR_BUTTON);  // so that PrePitch waits for buttons
    // Left on from a previous pitch; entering PrePitch has to switch it off.
    g_PitchSeq.pickoffSelect = 1;
    Enter(PS_PRE_PITCH);
    Step();
    EXPECT_EQ(g_Actors[0].nextTask, 169 + runner);
    EXPECT_EQ(g_PitchSeq.pickoffSelect, 0);
    EXPECT_NEAR(g_PitchSeq.prePitchCountdown, runner ? 1.0f : 0.2f, 1e-6f);
    // Back to the computer, so that the second round starts like the first.
    Fielding()->humanControl = 0;
  }
}

TEST_F(PitchBatTest, FidgetPlaysWhenItsCountdownRunsOut) {
  Enter(PS_MENUS);
  Step();
  // Read before it plays, since playing it also chooses the next one.
  int fidget = g_PitchSeq.nextFidget;
  const int tasks[10] = {186, 188, 184, 180, 182, 185, 187, 183, 179, 181};
  int steps = 1;
  for (; steps < 400 && g_Actors[0].nextTask != tasks[fidget]; ++steps) Step();
  EXPECT_EQ(g_Actors[0].nextTask, tasks[fidget]);
  EXPECT_EQ(g_PitchSeq.lastFidget, fidget);
  // 7 plus or minus 1.1 covers the 6 to 8 second range and a little step rounding.
  EXPECT_NEAR(steps * kStep, 7.0f, 1.1f);
  EXPECT_GE(g_PitchSeq.fidgetCountdown, 6.0f - kStep);
}

TEST_F(PitchBatTest, TiredPitchersFidgetMore) {
  // Codes 0 to 4 belong to the stretch and 5 to 9 to the windup. The first two of each five appear
  // only with fatigue, and then in at least 150 of 200 draws.
  struct Case { int stretch; float fatigue; std::set<int> allowed; int minTired; };
  const Case cases[] = {
      {1, 0.0f, {2, 3, 4}, 0}, {0, 0.0f, {7, 8, 9}, 0},
      {1, 0.1f, {0, 1, 2, 3, 4}, 150}, {0, 0.1f, {5, 6, 7, 8, 9}, 150},
  };
  for (const Case& c : cases) {
    g_PitchSeq.fromStretch = c.stretch;
    Pitcher()->fatigue = c.fatigue;
    int tired = 0;
    for (int i = 0; i < 200; ++i) {
      PB_ChooseFidget();
      EXPECT_EQ(c.allowed.count(g_PitchSeq.nextFidget), 1u) << g_PitchSeq.nextFidget;
      tired += g_PitchSeq.nextFidget % 5 <= 1;
      EXPECT_GE(g_PitchSeq.fidgetCountdown, 6.0f);
      EXPECT_LE(g_PitchSeq.fidgetCountdown, 8.0f);
    }
    EXPECT_GE(tired, c.minTired);
  }
}

TEST_F(PitchBatTest, AfterPitchReactionOnlyForBallsNearTheZone) {
  // The first case lies just outside the zone and may draw either reaction. The others are too
  // wide at 0.9, too low at 1.8, or have result 0, and allow only task 177.
  const struct { int result; float x, h; bool maybeBall; } cases[] = {
      {1, 0.8f, 4.1f, true}, {1, 0.9f, 3.0f, false}, {1, 0.0f, 1.8f, false}, {0, 0.0f, 3.0f, false},
  };
  for (const auto& c : cases) {
    std::set<int> tasks;
    // The reaction is drawn at random, so 40 entries are collected to see both.
    for (int i = 0; i < 40; ++i) {
      g_Flow.pitchResult = c.result;
      g_PitchSeq.targetX = c.x;
      g_PitchSeq.targetHeight = c.h;
      Enter(PS_POST_PITCH);
      Step();
      tasks.insert(g_Actors[0].nextTask);
    }
    std::set<int> expect = c.maybeBall ? std::set<int>{177, 178} : std::set<int>{177};
    EXPECT_EQ(tasks, expect);
  }
}

// The looks the pitcher gives while he stands in PrePitch.
std::set<int> Looks() {
  PitchBatTest::Enter(PS_MENUS);
  PitchBatTest::Step();
  PitchBatTest::HumanPitcher(LAYOUT_FOUR_BUTTON);  // no pitch comes while we watch
  PitchBatTest::Enter(PS_PRE_PITCH);
  PitchBatTest::Step();
  g_Actors[0].animDone = 1;
  std::set<int> looks;
  for (int i = 0; i < 600; ++i) {
    // Cleared before each step, so that whatever appears afterwards was set by that step.
    g_Actors[0].nextTask = TASK_NONE;
    PitchBatTest::Step();
    if (g_Actors[0].nextTask != TASK_NONE) looks.insert(g_Actors[0].nextTask);
  }
  return looks;
}

TEST_F(PitchBatTest, RunnerLooksFromTheStretchOnly) {
  EXPECT_TRUE(Looks().empty()) << "from the windup";
  PutRunner(1);
  EXPECT_EQ(Looks(), std::set<int>{171});
  // The runner on first is still there, but with second occupied the pitcher looks only to second.
  PutRunner(2);
  EXPECT_EQ(Looks(), std::set<int>{172});
  g_Game->runnerOn2 = nullptr;
  PutRunner(3);
  // With first and third occupied he looks to both in turn.
  EXPECT_EQ(Looks(), (std::set<int>{171, 173}));
  g_Game->runnerOn1 = nullptr;
  EXPECT_EQ(Looks(), std::set<int>{173});
  g_Flow.pitcherThrowsLeft = 1;  // a left-hander looks the other way
  // The runner on third now gives the look that a right-hander uses for first.
  EXPECT_EQ(Looks(), std::set<int>{171});
}

TEST_F(PitchBatTest, GameResetClearsTheIdleState) {
  Enter(PS_MENUS);
  Step();
  g_PitchSeq.prePitchCountdown = 0.5f;
  g_PitchSeq.pickoffSelect = 1;
  PB_ResetForGame();
  EXPECT_EQ(g_PitchSeq.prePitchCountdown, 0.0f);
  EXPECT_EQ(g_PitchSeq.fidgetCountdown, 0.0f);
  EXPECT_EQ(g_PitchSeq.nextFidget, 0);
  EXPECT_EQ(g_PitchSeq.pickoffSelect, 0);
  // No fidget plays before one has been chosen.
  Enter(PS_PRE_AT_BAT);
  // A countdown of 0 after the reset means that nothing has been chosen, not that a fidget is due.
  // Index 0 is itself a real fidget, so it cannot serve as the sign for none.
  for (int i = 0; i < 300; ++i) Step();
  EXPECT_EQ(g_Actors[0].nextTask, TASK_PITCHER_IDLE);
}

}  // namespace
