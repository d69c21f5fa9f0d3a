// The pause request, the button skips and the network Synch state, driven
// directly on a hand-made game record with the pads' masks set by hand.
#include <gtest/gtest.h>

#include <cstring>

#include "core/actor.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/timer.h"
#include "core/tuning.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "net/api/net.h"
#include "platform/clock.h"

namespace {

// Drives the pause request, the button skips and the Synch state on a zeroed game record, and
// checks what they leave in the shared globals. A test picks a play state, fills the pads' masks,
// runs Flow_CheckPause, Flow_CheckSkip or Flow_SynchState once per step, and reads the next state,
// countdown or clock. No main loop runs, so a requested state stays visible in nextPlayState and
// is not entered. Table tests call SetUp again for each row, so a row starts from the same
// baseline and not from what the row before left behind. FlowSynchTest adds a manual clock and a
// network game on top of this fixture.
class FlowButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record has to exist before anything below it runs, because the memset and the team
    // set-up write through g_Game.
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    std::memset(g_Game, 0, sizeof(GameState));
    g_Flow = FlowGlobals{};
    g_Clock = GameClock{};
    g_Clock.frameStep = 0.1f;
    g_Net = NetGlobals{};
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    Ball_Init();
    Actor_ClearAll();
    Notice_Reset();
    HUD_CreateAll();
    Input_Reset();
    AtBat_Reset();
    g_AtBat.manageMenuOpen = 0;

    GameState* g = g_Game;
    // Side 1 bats and side 0 fields in these tests unless one changes it. The tables that tell the
    // batting pad from the fielding pad rely on this.
    g->battingSide = 1;
    g->inning = 1;
    for (int s = 0; s < 2; ++s) {
      g->teams[s].padIndex = s;
      g->teams[s].inputDevice = -1;
    }
    // Has to follow the battingSide assignment, since which team is batting and which is fielding
    // depends on it.
    Flow_SetTeamPointers();
    SetState(PS_MENUS);
  }
  // Leave nothing behind for the tests that follow.
  void TearDown() override {
    g_Flow = FlowGlobals{};
    g_Clock = GameClock{};
    g_Net = NetGlobals{};
    Ball_Init();
    Notice_Reset();
    HUD_CreateAll();
    Input_Reset();
    Game_FreeRecord();
  }

  // Sets the current and the next state alike, so no change is pending and any difference seen
  // later in nextPlayState comes from the handler under test.
  static void SetState(int state) { g_Game->playState = g_Game->nextPlayState = state; }
  // Both sides human, side s on pad s.
  static void TwoHumans() {
    // With humanSides at 2, a pre-at-bat skip needs a press from both sides; with 0 or 1 a single
    // pad decides.
    g_Game->humanSides = 2;
    for (int s = 0; s < 2; ++s) {
      g_Game->teams[s].humanControl = 1;
      g_Pads[s].side = s;
    }
  }
  static void Press(int pad, uint32_t mask) {
    // Writes the mask of every pad, so at most one pad is down at a time. A pad of -1 matches no
    // index and therefore releases them all. Only the pressed mask changes; held is left alone.
    for (int p = 0; p < INPUT_PADS; ++p) g_Pads[p].pressed = p == pad ? mask : 0;
  }
  // Models one tap: press, one check, release. As the button is up again before the next call, two
  // taps from different sides never overlap, and the first side's vote has to be remembered in
  // g_Flow.
  static void PressAndCheckSkip(int pad, uint32_t mask = PAD_BUTTON2) {
    Press(pad, mask);
    Flow_CheckSkip();
    Press(-1, 0);
  }
};

// ---- pause ----

TEST_F(FlowButtonsTest, PauseIsTakenOnlyBetweenPlays) {
  struct Case {
    int state;
    int gameType;
    int allowed;
  } cases[] = {
      {PS_PRE_AT_BAT, 0, 1}, {PS_MENUS, 0, 1},       {PS_REMOTE_PAUSE, 0, 1}, {PS_PRE_PITCH, 0, 1},
      {PS_PRE_PITCH, 1, 0},  {PS_PRE_AT_BAT, 1, 1},  {PS_PITCH, 0, 0},        {PS_POST_PITCH, 0, 0},
      {PS_SPECIAL, 0, 0},    {PS_PAUSE, 0, 0},       {PS_SYNCH, 0, 0},        {PS_NET_HOLD, 0, 0},
  };
  for (const Case& c : cases) {
    // Undoes the PS_PAUSE request and the pause source of the row before; without it a refused row
    // could inherit a pause.
    SetUp();
    g_Game->gameType = c.gameType;
    SetState(c.state);
    g_Ball.phase = BALL_IN_FLIGHT;  // a live ball in Pitch is not skipped either
    g_Game->screenReason = 0;
    Press(0, PAD_PAUSE);
    Flow_CheckPause();
    SCOPED_TRACE(testing::Message() << "state " << c.state << " game type " << c.gameType);
    // A refused request must leave the state exactly as it was, so the expected value is the row's
    // own state.
    EXPECT_EQ(g_Game->nextPlayState, c.allowed ? PS_PAUSE : c.state);
    if (c.allowed) {
      EXPECT_EQ(g_Game->pauseSource, 0);
    }
  }
}

TEST_F(FlowButtonsTest, PauseButtonByLayout) {
  // Button 4 pauses on only three of these layouts, and the last row shows that button 3 does not
  // do the same on one of them. Pad 3 is used so that pauseSource can be told from its zeroed
  // value.
  struct Case {
    int layout;
    uint32_t mask;
    int pauses;
  } cases[] = {
      {LAYOUT_TWO_BUTTON, PAD_PAUSE, 1},   {LAYOUT_KEYBOARD, PAD_BUTTON4, 0},
      {LAYOUT_FOUR_BUTTON, PAD_BUTTON4, 0}, {LAYOUT_THUNDERPAD, PAD_BUTTON4, 0},
      {LAYOUT_SIDEWINDER, PAD_BUTTON4, 1}, {LAYOUT_GRIP, PAD_BUTTON4, 1},
      {LAYOUT_XTERMINATOR, PAD_BUTTON4, 1}, {LAYOUT_XTERMINATOR, PAD_BUTTON3, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    g_Pads[3].layout = c.layout;
    Press(3, c.mask);
    Flow_CheckPause();
    EXPECT_EQ(g_Game->nextPlayState, c.pauses ? PS_PAUSE : PS_MENUS) << c.layout << " " << c.mask;
    if (c.pauses) {
      EXPECT_EQ(g_Game->pauseSource, 3);
    }
  }
}

TEST_F(FlowButtonsTest, PauseRefusals) {
  // A substitution screen is wanted.
  g_Game->screenReason = 2;
  // Menus would otherwise allow the pause, as the first test shows, so the screen reason alone
  // causes this refusal.
  Press(0, PAD_PAUSE);
  Flow_CheckPause();
  EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);

  // A manage-only menu is open.
  SetUp();
  // The next SetUp puts this flag back to 0, so it does not affect the pad cases below.
  g_AtBat.manageMenuOpen = 1;
  Press(0, PAD_PAUSE);
  Flow_CheckPause();
  EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);

  // With a human side, pads 0 and 1 without a side cannot pause; pad 2 can.
  for (int pad = 0; pad < 3; ++pad) {
    SetUp();
    // The side check matters only once somebody plays: with humanSides at 0, the tests above pause
    // from pad 0 without giving it a side.
    g_Game->humanSides = 1;
    g_Pads[pad].side = -1;
    Press(pad, PAD_PAUSE);
    Flow_CheckPause();
    EXPECT_EQ(g_Game->nextPlayState, pad == 2 ? PS_PAUSE : PS_MENUS) << pad;
  }
  // The same pads pause when they belong to a side.
  SetUp();
  g_Game->humanSides = 1;
  g_Pads[1].side = 1;
  Press(1, PAD_PAUSE);
  Flow_CheckPause();
  EXPECT_EQ(g_Game->nextPlayState, PS_PAUSE);
}

TEST_F(FlowButtonsTest, DerbyPausesWhileAScreenIsWantedAndClearsTheReason) {
  // In a baseball game a wanted screen blocks the pause. The derby takes the pause and drops the
  // wanted screen instead, so the reason goes from 1 to 0.
  g_Game->gameType = 1;
  g_Game->screenReason = 1;
  Press(0, PAD_PAUSE);
  Flow_CheckPause();
  EXPECT_EQ(g_Game->nextPlayState, PS_PAUSE);
  EXPECT_EQ(g_Game->screenReason, 0);
}

TEST_F(FlowButtonsTest, NetworkPauseGoesThroughSynchPoint16) {
  // Pads 0 and 2 act for this machine, pads 1 and 3 for the peer. Both kinds of pause meet at the
  // synch point first, and stateAfterSynch then holds Pause for the machine that asked and
  // RemotePause for the other. The master's takeover is the exception: it goes straight to Pause
  // with no synch, and records source 4 although pad 0 was pressed.
  struct Case {
    const char* what;
    int state, pad, master;
    int expectNext, expectAfter, expectSource;
  } cases[] = {
      {"this machine pauses", PS_MENUS, 0, 1, PS_SYNCH, PS_PAUSE, 0},
      {"this machine, pad 2", PS_PRE_AT_BAT, 2, 0, PS_SYNCH, PS_PAUSE, 2},
      {"the peer pauses", PS_MENUS, 1, 1, PS_SYNCH, PS_REMOTE_PAUSE, 1},
      {"the peer, pad 3", PS_MENUS, 3, 0, PS_SYNCH, PS_REMOTE_PAUSE, 3},
      {"the master takes over the peer's pause", PS_REMOTE_PAUSE, 0, 1, PS_PAUSE, -1, 4},
      {"the slave only asks", PS_REMOTE_PAUSE, 0, 0, PS_REMOTE_PAUSE, -1, -1},
      {"the peer is paused already", PS_REMOTE_PAUSE, 1, 1, PS_REMOTE_PAUSE, -1, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    g_Game->networkGame = 1;
    g_Game->networkMaster = c.master;
    g_Game->screenReason = 0;
    // Pad 0 is a valid source, so -1 marks a field the handler did not touch; the rows that expect
    // -1 check just that.
    g_Game->pauseSource = -1;
    g_Game->stateAfterSynch = -1;
    SetState(c.state);
    Press(c.pad, PAD_PAUSE);
    Flow_CheckPause();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(g_Game->nextPlayState, c.expectNext);
    EXPECT_EQ(g_Game->stateAfterSynch, c.expectAfter);
    EXPECT_EQ(g_Game->pauseSource, c.expectSource);
    if (c.expectNext == PS_SYNCH) {
      EXPECT_EQ(g_Net.syncPoint, SYNC_PAUSE);
    }
  }
}

// ---- skips ----

TEST_F(FlowButtonsTest, TwoHumanPreAtBatSkipNeedsBothSidesAfterTheGuard) {
  TwoHumans();
  SetState(PS_PRE_AT_BAT);
  // The guard is compared with the time already waited. At a countdown of 3.2 that is 0.3 s, less
  // than 0.5, so neither press is even remembered; at 2.5 it is 1.0 s and presses count.
  g_Flow.skipGuard = 0.5f;
  g_Game->countdown = 3.2f;  // only 0.3 s passed: too early
  PressAndCheckSkip(0);
  PressAndCheckSkip(1);
  EXPECT_FLOAT_EQ(g_Game->countdown, 3.2f);
  EXPECT_EQ(g_Flow.skipBatting, 0);
  EXPECT_EQ(g_Flow.skipFielding, 0);

  g_Game->countdown = 2.5f;
  // Two taps from the same side still make one vote: skipBatting stays 1 and the countdown keeps
  // running until the fielding side agrees.
  PressAndCheckSkip(1);  // the batting side (visitors)
  PressAndCheckSkip(1);
  EXPECT_EQ(g_Flow.skipBatting, 1);
  EXPECT_FLOAT_EQ(g_Game->countdown, 2.5f);
  PressAndCheckSkip(2);  // a pad of no side does not count
  EXPECT_FLOAT_EQ(g_Game->countdown, 2.5f);
  PressAndCheckSkip(0);  // the fielding side
  EXPECT_EQ(g_Flow.skipFielding, 1);
  EXPECT_EQ(g_Game->countdown, 0.0f);
}

TEST_F(FlowButtonsTest, PadsThatCountWithFewerHumans) {
  struct Case {
    const char* what;
    int humans;
    int pad0Side;
    int pressedPad;
    int skips;
  } cases[] = {
      {"nobody plays: pad 0", 0, -1, 0, 1},
      {"nobody plays: pad 1 ignored", 0, -1, 1, 0},
      {"one human on pad 0", 1, 0, 0, 1},
      {"one human on pad 0, pad 1 ignored", 1, 1, 1, 0},
      {"pad 0 has no side: pad 1", 1, -1, 1, 1},
      {"pad 0 has no side: pad 0 ignored", 1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    g_Game->humanSides = c.humans;
    // Pad 1 gets no side here. Which pad counts follows from the number of humans and from whether
    // pad 0 has a side: pad 1 takes over only when one human plays and pad 0 has none.
    g_Pads[0].side = c.pad0Side;
    SetState(PS_PRE_AT_BAT);
    g_Flow.skipGuard = 0.5f;
    g_Game->countdown = 2.0f;
    // The pause button counts as a skip button too. Calling Flow_CheckSkip directly keeps a pause
    // request out of the result.
    PressAndCheckSkip(c.pressedPad, PAD_PAUSE);
    EXPECT_EQ(g_Game->countdown, c.skips ? 0.0f : 2.0f) << c.what;
  }
}

TEST_F(FlowButtonsTest, DerbyPreAtBatSkipsAfterItsGuard) {
  g_Game->gameType = 1;
  SetState(PS_PRE_AT_BAT);
  // The two countdown values lie on either side of the guard. Counted from 100000, 99998.5 means
  // 1.5 s waited, short of 2.0, and 99997.0 means 3.0 s, which is enough.
  g_Flow.skipGuard = 2.0f;
  g_Game->countdown = 99998.5f;
  PressAndCheckSkip(0);
  EXPECT_FLOAT_EQ(g_Game->countdown, 99998.5f);
  g_Game->countdown = 99997.0f;
  PressAndCheckSkip(0);
  EXPECT_EQ(g_Game->countdown, 0.0f);
}

TEST_F(FlowButtonsTest, DeadBallSkipsByReasonAndWhosePad) {
  // Who may cut the delay depends on how the ball died: the fielding side after a foul, the
  // batting side after a bounced out. A walk or hit batter can be cut only once the batter's task
  // is 217, and a balk not at all, even with that task.
  struct Case {
    const char* what;
    int reason;
    int pressedPad;  // side s plays on pad s; the visitors (1) bat
    int batterTask;
    int skips;
  } cases[] = {
      {"foul, fielding side", BALL_DEAD_FOUL, 0, 0, 1},
      {"foul, batting side", BALL_DEAD_FOUL, 1, 0, 0},
      {"bounced out, batting side", BALL_DEAD_BOUNCED_OUT, 1, 0, 1},
      {"bounced out, fielding side", BALL_DEAD_BOUNCED_OUT, 0, 0, 0},
      {"walk, batter not yet trotting", BALL_DEAD_WALK, 0, 0, 0},
      {"walk, batter trotting", BALL_DEAD_WALK, 0, 217, 1},
      {"hit batter trotting, batting side", BALL_DEAD_HIT_BATTER, 1, 217, 1},
      {"balk", BALL_DEAD_BALK, 0, 217, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    TwoHumans();
    SetState(PS_PITCH);
    g_Ball.phase = BALL_DEAD;
    g_Ball.deadReason = c.reason;
    g_Actors[ACTOR_BATTER].task = c.batterTask;
    g_Flow.playEndDelay = 5.0f;
    PressAndCheckSkip(c.pressedPad);
    EXPECT_EQ(g_Flow.playEndDelay, c.skips ? 0.0f : 5.0f) << c.what;
  }
  // A home run cuts the shot, only from the batting side.
  SetUp();
  TwoHumans();
  SetState(PS_PITCH);
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_HOME_RUN;
  // For a home run the skip clears the end time of the shot, not playEndDelay. The fielding side's
  // press comes first and must leave 14.0 in place for the batting side's press to clear.
  g_Flow.homeRunShotEnd = 14.0f;
  PressAndCheckSkip(0);
  EXPECT_EQ(g_Flow.homeRunShotEnd, 14.0f);
  PressAndCheckSkip(1);
  EXPECT_EQ(g_Flow.homeRunShotEnd, 0.0f);
}

TEST_F(FlowButtonsTest, LiveBallIsNotSkipped) {
  SetState(PS_PITCH);
  // The ball is fielded and the end delay is running, yet the skip is refused because the phase is
  // not BALL_DEAD.
  g_Ball.phase = BALL_HELD;
  g_Ball.fielded = 1;
  g_Flow.playEndDelay = 3.0f;
  PressAndCheckSkip(0);
  EXPECT_EQ(g_Flow.playEndDelay, 3.0f);
}

TEST_F(FlowButtonsTest, SpecialSkips) {
  // The countdown falls, so a smaller value means a longer wait. The paired rows bracket each
  // limit: a half inning can be skipped at 9.3 but not at 9.5, a game over at 6.9 but not at 7.5,
  // and in the derby already at 9.9.
  struct Case {
    const char* what;
    int kind, gameType;
    float countdown;
    float expect;
  } cases[] = {
      {"half inning, too early", SK_HALF_INNING_OVER, 0, 9.5f, 9.5f},
      {"half inning", SK_HALF_INNING_OVER, 0, 9.3f, 0.0f},
      {"game over, too early", SK_GAME_OVER, 0, 7.5f, 7.5f},
      {"game over", SK_GAME_OVER, 0, 6.9f, 0.0f},
      {"derby game over", SK_GAME_OVER, 1, 9.9f, 0.0f},
      {"derby game over, too early", SK_GAME_OVER, 1, 10.5f, 10.5f},
      {"brawl", SK_BRAWL, 0, 9.9f, 0.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    SetState(PS_SPECIAL);
    g_Game->specialKind = c.kind;
    g_Game->gameType = c.gameType;
    g_Game->countdown = c.countdown;
    PressAndCheckSkip(0);
    EXPECT_FLOAT_EQ(g_Game->countdown, c.expect) << c.what;
  }
  SetUp();
  SetState(PS_SPECIAL);
  // The pre-game special is ended through the preGameDone flag, not by zeroing the countdown as in
  // the rows above.
  g_Game->specialKind = SK_PRE_GAME;
  PressAndCheckSkip(0);
  EXPECT_EQ(g_Flow.preGameDone, 1);
}

TEST_F(FlowButtonsTest, NoticeSkipOnlyForAHumanSide) {
  for (int human = 0; human <= 1; ++human) {
    SetUp();
    SetState(PS_SPECIAL);
    g_Game->specialKind = SK_NOTICE;
    g_Game->countdown = 100000.0f;
    g_Flow.noticeSide = 0;
    // Only this flag differs between the two rounds. humanSides stays 0, so pad 0 is heard both
    // times and the refusal comes from the notice belonging to a side no human controls.
    g_Game->teams[0].humanControl = human;
    ASSERT_EQ(Notice_Post("INJURY", "Hal Home", "hurt", "Press Button", 100000.0f, 1), 1);
    // Notice_ShowStep answers 0 while a notice is up and 1 when none is left. Checking for 0
    // before the press proves that the 1 expected below is the work of the skip.
    ASSERT_EQ(Notice_ShowStep(), 0);
    PressAndCheckSkip(0);
    EXPECT_EQ(g_Game->countdown, human ? 0.0f : 100000.0f) << human;
    EXPECT_EQ(Notice_ShowStep(), human ? 1 : 0) << human;
  }
}

TEST_F(FlowButtonsTest, PauseButtonAlsoSkips) {
  SetState(PS_SPECIAL);
  g_Game->specialKind = SK_BRAWL;
  g_Game->countdown = 5.0f;
  // One call to Flow_CheckPause handles both meanings of the button: the skip takes effect even in
  // a state that refuses the pause.
  Press(0, PAD_PAUSE);
  Flow_CheckPause();
  EXPECT_EQ(g_Game->countdown, 0.0f);
  EXPECT_EQ(g_Game->nextPlayState, PS_SPECIAL);  // but no pause in Special
}

// ---- synch ----

class FlowSynchTest : public FlowButtonsTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because it clears g_Clock, g_Net and the record, and would wipe
    // the values set below.
    FlowButtonsTest::SetUp();
    Clock_UseManual(1000);
    Timer_InitAll();
    GameClock_ResetForGame();
    g_Game->networkGame = 1;
    g_Game->networkMaster = 1;
    // synchTime, gameTime and pausedTotal all differ on purpose, so a result shows which of them
    // it was computed from.
    g_Clock.synchTime = 5.0f;
    g_Clock.gameTime = 7.0f;
    g_Clock.pausedTotal = 1.5f;
    g_Clock.frameStep = 0.033f;
    g_Flow.netFrameNumber = 40;
    g_Flow.netFrameOk = 0;
    SetState(PS_SYNCH);
  }
  void TearDown() override {
    Timer_ClearAll();
    // Puts the real clock back, or later tests in the same program would run on a clock that only
    // moves by hand.
    Clock_UseReal();
    FlowButtonsTest::TearDown();
  }
  static void Reach(int point, int after) {
    // The state to enter must be stored before the step, because Flow_SynchState moves to it in
    // the same call once the point is passed.
    g_Game->stateAfterSynch = after;
    Net_SetSyncPoint(point);
    Flow_SynchState();
  }
  static int32_t SysTimeMs() {
    // A failed read returns -1, which no test expects. EXPECT is needed here because a fatal
    // ASSERT cannot be used in a function that returns a value.
    int32_t ms = -1;
    EXPECT_EQ(Timer_GetMs("SYSTIME", &ms), CAPI_RESULT_OK);
    return ms;
  }
};

// Net_AllReady answers 1 until the network session exists, so the waiting
// branch (the indicator blinks and the state stays Synch) cannot be reached
// from here; every test below passes its point in the first step.
TEST_F(FlowSynchTest, PassingAPointEntersTheWaitingStateAndRebasesTheClock) {
  Reach(8, PS_PRE_AT_BAT);
  EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT);
  EXPECT_EQ(g_Game->lockstep, 1);
  EXPECT_EQ(g_Net.lastAnnounced, 8);
  // The new time is synchTime plus a fixed 0.3 s, 5.0 + 0.3 = 5.3, and ignores the old gameTime of
  // 7.0. The previous times are rebuilt to match, so frameStep is 5.3 - 5.0 = 0.3.
  EXPECT_FLOAT_EQ(g_Clock.synchTime, 5.3f);
  EXPECT_FLOAT_EQ(g_Clock.gameTime, 5.3f);
  EXPECT_FLOAT_EQ(g_Clock.prevTime, 5.3f);
  EXPECT_FLOAT_EQ(g_Clock.prevPrevTime, 5.0f);
  EXPECT_FLOAT_EQ(g_Clock.frameStep, 0.3f);
  EXPECT_EQ(g_Clock.pausedTotal, 0.0f);
  EXPECT_EQ(g_Flow.netFrameNumber, 0);
  EXPECT_EQ(g_Flow.netFrameOk, 1);
  // One millisecond of slack covers the conversion of 5.3 from float seconds.
  EXPECT_NEAR(SysTimeMs(), 5300, 1);
  // The next clock step continues from the re-based time.
  Clock_AdvanceMs(100);
  // The timers have to take in the 100 ms before the game clock ticks, or the tick would see no
  // time pass.
  Timer_UpdateAll();
  GameClock_Tick();
  EXPECT_NEAR(g_Clock.gameTime, 5.4f, 1e-3);
}

TEST_F(FlowSynchTest, OnlyTheMasterAnnouncesThePoint) {
  g_Game->networkMaster = 0;
  Reach(3, PS_MENUS);
  // A slave passes the point and changes state all the same; lastAnnounced just keeps its initial
  // 0.
  EXPECT_EQ(g_Net.lastAnnounced, 0);
  EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);
}

TEST_F(FlowSynchTest, LockstepStopsAtPausesScreensAndTheEnd) {
  const int points[] = {2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20};
  for (int point : points) {
    SetUp();
    g_Pads[1].pressed = PAD_BUTTON1;
    g_Pads[1].held = PAD_BUTTON1 | PAD_LEFT;
    // RemotePause is used as the target because points 18 and 20 open a screen when they lead to
    // Pause.
    Reach(point, PS_REMOTE_PAUSE);
    bool stops = point == 12 || point == 16 || point == 18 || point == 20;
    EXPECT_EQ(g_Game->lockstep, stops ? 0 : 1) << point;
    // Where lockstep stops, both masks are wiped so that no button carries over into the pause or
    // screen; elsewhere the input must survive the step.
    EXPECT_EQ(g_Pads[1].pressed, stops ? 0u : uint32_t{PAD_BUTTON1}) << point;
    EXPECT_EQ(g_Pads[1].held, stops ? 0u : uint32_t{PAD_BUTTON1 | PAD_LEFT}) << point;
  }
}

TEST_F(FlowSynchTest, PointExtras) {
  // 1: the network game begins with every clock value at 0.
  Reach(1, PS_SPECIAL);
  EXPECT_EQ(g_Clock.gameTime, 0.0f);
  EXPECT_EQ(g_Clock.prevTime, 0.0f);
  EXPECT_EQ(g_Clock.prevPrevTime, 0.0f);
  EXPECT_EQ(g_Clock.frameStep, 0.0f);
  EXPECT_EQ(g_Clock.synchTime, 0.0f);
  EXPECT_EQ(SysTimeMs(), 0);

  // 4: the pitch sequence point stands still for one step.
  SetUp();
  Reach(4, PS_PRE_PITCH);
  // Only the step is zeroed, in place of the usual 0.3; the game time is still moved to 5.3.
  EXPECT_EQ(g_Clock.frameStep, 0.0f);
  EXPECT_FLOAT_EQ(g_Clock.gameTime, 5.3f);

  // 16: the pause begins at the re-based time.
  SetUp();
  Reach(16, PS_PAUSE);
  EXPECT_FLOAT_EQ(g_Clock.pauseTime, 5.3f);
  EXPECT_EQ(g_Game->nextPlayState, PS_PAUSE);

  // 17, 19, 21: the pause ends and the clock goes on from where it began.
  const int resumes[] = {17, 19, 21};
  for (int point : resumes) {
    SetUp();
    // Unlike other points, these resume from pauseTime and not from synchTime + 0.3. As 3.25 is
    // exact in binary, the float checks can ask for equality, and the timer must read 3250 ms.
    g_Clock.pauseTime = 3.25f;
    Reach(point, PS_PRE_AT_BAT);
    EXPECT_EQ(g_Clock.frameStep, 0.0f) << point;
    EXPECT_EQ(g_Clock.gameTime, 3.25f) << point;
    EXPECT_EQ(g_Clock.prevTime, 3.25f) << point;
    EXPECT_EQ(g_Clock.prevPrevTime, 3.25f) << point;
    EXPECT_EQ(g_Clock.pausedTotal, 0.0f) << point;
    EXPECT_EQ(SysTimeMs(), 3250) << point;
    EXPECT_EQ(g_Game->nextPlayState, PS_PRE_AT_BAT) << point;
  }
}

TEST_F(FlowSynchTest, ScreenPointsOpenTheScreenOnlyOnTheMachineThatPauses) {
  // 18: the side about to take the field must bring in a pitcher.
  g_Game->battingSide = 0;
  Reach(18, PS_PAUSE);
  EXPECT_EQ(g_Game->screenReason, 1);
  // The side to change its pitcher is the one batting now, side 0, since it fields next.
  EXPECT_EQ(g_Game->screenSide, 0);
  EXPECT_EQ(g_Flow.leaveForScreen, 1);

  SetUp();
  // With -1 in place, the check below can tell that the waiting machine left screenSide alone.
  g_Game->screenSide = -1;
  Reach(18, PS_REMOTE_PAUSE);
  EXPECT_EQ(g_Game->screenReason, 0);
  EXPECT_EQ(g_Game->screenSide, -1);
  EXPECT_EQ(g_Flow.leaveForScreen, 0);
  EXPECT_EQ(g_Game->nextPlayState, PS_REMOTE_PAUSE);

  // 20: the side that must replace a player opens its line-up screen.
  SetUp();
  // Point 20 keeps the reason it finds, where point 18 sets its own, and takes the side from
  // noticeSide.
  g_Game->screenReason = 3;
  g_Flow.noticeSide = 1;
  Reach(20, PS_PAUSE);
  EXPECT_EQ(g_Game->screenSide, 1);
  EXPECT_EQ(g_Game->screenReason, 3);
  EXPECT_EQ(g_Flow.leaveForScreen, 1);

  SetUp();
  g_Flow.noticeSide = 1;
  Reach(20, PS_REMOTE_PAUSE);
  EXPECT_EQ(g_Flow.leaveForScreen, 0);
}

}  // namespace
