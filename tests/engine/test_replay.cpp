#include "engine/api/replay_unit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/actor.h"
#include "core/ball.h"
#include "core/game_state.h"
#include "core/play_events.h"
#include "engine/api/replay.h"
#include "engine/camscript.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "core/markers.h"
#include "hud/api/hud.h"
#include "core/timer.h"
#include "platform/clock.h"

namespace {

class ReplayUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_UseManual(1000);
    Timer_InitAll();
    Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
    g_Replay = ReplayUnit{};
    g_Pads[0] = VirtualPad{};
  }
  void TearDown() override {
    g_Replay = ReplayUnit{};
    g_Pads[0] = VirtualPad{};
    Timer_ClearAll();
    Clock_UseReal();
  }
  // A recording of n steps.
  void Record(int n) {
    g_Replay.state = REPLAY_RECORDING;
    for (int i = 0; i < n; i++) ReplayUnit_RecordFrame();
    if (g_Replay.state == REPLAY_RECORDING) ReplayUnit_StopRecording();
  }
};

TEST_F(ReplayUnitTest, APlayKeepsAtMostFifteenHundredSteps) {
  Record(1600);
  EXPECT_EQ(g_Replay.state, REPLAY_IDLE);
  EXPECT_EQ(g_Replay.writeCount, REPLAY_FRAMES);
  EXPECT_EQ(g_Replay.frameCount, REPLAY_FRAMES - 1);
}

TEST_F(ReplayUnitTest, VcrPlaybackStartsPausedOnTheFirstFrame) {
  Record(20);
  g_Replay.vcrMode = 1;
  ReplayUnit_Enter();
  EXPECT_EQ(g_Replay.hold, 1);
  for (int i = 0; i < 5; i++) EXPECT_EQ(ReplayUnit_Tick(), 0);
  EXPECT_EQ(g_Replay.frameCounter, 0);
  ReplayUnit_Exit();
}

TEST_F(ReplayUnitTest, LeavingIsIgnoredDuringTheFirstSecond) {
  Record(200);
  ReplayUnit_Enter();
  g_Pads[0].layout = 1;
  g_Pads[0].pressed = 0x20;
  EXPECT_EQ(Replay_Controls(0), 0);
  Clock_AdvanceMs(900);
  Timer_UpdateAll();
  EXPECT_EQ(Replay_Controls(0), 0);
  Clock_AdvanceMs(200);
  Timer_UpdateAll();
  EXPECT_EQ(Replay_Controls(0), 1);
  ReplayUnit_Exit();
}

// Playback on the machine's clock, ticked from a timer's callback as the
// logic step ticks it. Inside the callback the timers cannot move, so a tick
// that waited for "SYSTIME" to catch up would never return.
struct PacedTicks {
  int ticks = 0;
  int framesSeen[4] = {-1, -1, -1, -1};
};
PacedTicks s_paced;

void TickPlaybackFromCallback(TimerSlot*, int32_t, uint32_t) {
  for (int i = 0; i < 4; i++) {
    ReplayUnit_Tick();
    s_paced.framesSeen[i] = g_Replay.frameCounter;
  }
  s_paced.ticks++;
}

TEST_F(ReplayUnitTest, PlaybackAheadOfTheMachineClockReturnsAndShowsTheFrameAgain) {
  g_Clock.frameStep = 0.2f;  // recorded steps far longer than the ticks below
  Record(10);
  g_Clock.frameStep = 0.0f;
  Clock_UseReal();
  Timer_InitAll();
  GameClock_ResetForGame();
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP | TIMER_NOTIFY | TIMER_REPEAT, 1, TickPlaybackFromCallback, "LOGIC"),
            CAPI_RESULT_OK);
  ReplayUnit_Enter();
  s_paced = PacedTicks{};
  const double start = Clock_GetSeconds();
  while (s_paced.ticks == 0 && Clock_GetSeconds() - start < 2.0) Timer_UpdateAll();
  ASSERT_EQ(s_paced.ticks, 1);
  // The first frame's time has not passed: the ticks in one step hold it.
  EXPECT_LE(s_paced.framesSeen[0], 1);
  EXPECT_EQ(s_paced.framesSeen[3], s_paced.framesSeen[0]);
  // Once the recorded time has really passed, playback moves on.
  const int held = g_Replay.frameCounter;
  while (Clock_GetSeconds() - start < 0.7) Timer_UpdateAll();
  EXPECT_GT(g_Replay.frameCounter, held);
  EXPECT_LT(g_Replay.frameCounter, 10);
  ReplayUnit_Exit();
}

// Playback updates the overlays (their replay branch) and the ground
// markers every tick, and the trail follows the frames shown.
int s_overlayUpdates = 0, s_markerUpdates = 0;
void CountOverlays() { s_overlayUpdates++; }
void CountMarkers() { s_markerUpdates++; }

TEST_F(ReplayUnitTest, PlaybackUpdatesTheOverlaysTheMarkersAndTheTrail) {
  HudOps ops{};
  ops.UpdateAll = CountOverlays;
  ops.UpdateMarkers = CountMarkers;
  HUD_Install(&ops);
  Replay_InstallModule();
  Marker_ForgetObjects();
  s_overlayUpdates = s_markerUpdates = 0;
  Record(30);
  ReplayUnit_Enter();
  g_Markers.trailActive = 1;
  g_Markers.trailStart = 0;
  g_Markers.trailEnd = 25;
  g_Markers.lastMarked = -1;
  g_Markers.currentFrame = -1;
  for (int i = 0; i < 5; i++) ReplayUnit_Tick();
  EXPECT_EQ(s_overlayUpdates, 5);
  EXPECT_EQ(s_markerUpdates, 5);
  EXPECT_EQ(g_Markers.currentFrame, g_Replay.frameCounter);
  EXPECT_GT(g_Markers.shownCount, 0) << "trail balls placed";
  ReplayUnit_Exit();
  HUD_Install(nullptr);
  Replay_Install(nullptr);
  Marker_ForgetObjects();
}

TEST_F(ReplayUnitTest, AFrameComesBackAsItsFieldsRoundIt) {
  ReplayFrame f{};
  f.frameStep = 0.033f;
  f.ball = Vec3{-120.5f, 33.25f, 300.0f};
  f.ballScale = 2.75f;
  f.actors[3] = ReplayActorFrame{1, 189, 0, 77, 315.0f, 1, -12.5f, 0.0f, 88.125f, 2};
  f.actors[4] = ReplayActorFrame{0, 55, 0, 9, 10.0f, 1, 1, 1, 1, 1};
  f.camY = 40.0f;
  f.camYaw = -675.0f;
  f.camFov = 50.0f;
  uint8_t bytes[REPLAY_FRAME_BYTES] = {};
  ReplayFrame_Pack(&f, bytes);
  ReplayFrame back;
  ReplayFrame_Unpack(bytes, &back);
  EXPECT_NEAR(back.frameStep, 0.033f, 1.0f / 512);
  EXPECT_FLOAT_EQ(back.ball.x, -120.5f);
  EXPECT_FLOAT_EQ(back.ball.y, 33.25f);
  EXPECT_FLOAT_EQ(back.ballScale, 2.75f);
  EXPECT_EQ(back.actors[3].task, 189);
  EXPECT_EQ(back.actors[3].frame, 77);
  EXPECT_FLOAT_EQ(back.actors[3].heading, 316.0f);  // halved, so in steps of 2 degrees
  EXPECT_FLOAT_EQ(back.actors[3].z, 88.125f);
  EXPECT_EQ(back.actors[3].side, 2);
  EXPECT_EQ(back.actors[4].active, 0);  // an inactive actor keeps only its active bit
  EXPECT_EQ(back.actors[4].task, 0);
  EXPECT_FLOAT_EQ(back.camYaw, -675.0f);
  EXPECT_FLOAT_EQ(back.camFov, 50.0f);
}

// The game record the level decisions read, for the tests that need one.
class ReplayLevelTest : public ReplayUnitTest {
 protected:
  void SetUp() override {
    ReplayUnitTest::SetUp();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_Ball = BallState{};
    Event_Reset();
  }
  void TearDown() override {
    Event_Reset();
    g_Ball = BallState{};
    Game_FreeRecord();
    ReplayUnitTest::TearDown();
  }
};

TEST_F(ReplayLevelTest, EachLevelAddsItsKindOfPlay) {
  struct Case {
    const char* play;
    int worth[4];  // by level None, HRs Only, Few, Many
  } cases[] = {
      {"home run", {0, 1, 1, 1}},
      {"double play", {0, 0, 1, 1}},
      {"strikeout", {0, 0, 0, 1}},
      {"nothing", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int level = 0; level < 4; level++) {
      SCOPED_TRACE(std::string(c.play) + " at level " + std::to_string(level));
      g_Ball = BallState{};
      g_Game->outs = 0;
      g_Game->strikes = 0;
      g_Replay.autoLevel = level;
      ReplayUnit_SnapshotPlayStart();
      if (std::string(c.play) == "home run") {
        g_Ball.phase = BALL_DEAD;
        g_Ball.deadReason = BALL_DEAD_HOME_RUN;
      } else if (std::string(c.play) == "double play") {
        g_Game->outs = 2;
      } else if (std::string(c.play) == "strikeout") {
        g_Game->strikes = 3;
      }
      EXPECT_EQ(ReplayUnit_IsWorthAuto(0), c.worth[level]);
    }
  }
}

TEST_F(ReplayLevelTest, TheLevelOfAGameIsTheGameRecordsReplayWord) {
  for (int level : {0, 1, 2, 3}) {
    g_Game->replayMirror = level;
    g_Replay.autoLevel = 3 - level;
    ReplayUnit_ResetForGame();
    EXPECT_EQ(Replay_GetAutoMode(), level);
    EXPECT_EQ(g_Replay.empty, 1);
  }
  Replay_SetAutoMode(2);
  EXPECT_EQ(g_Game->replayMirror, 2);
}

TEST_F(ReplayLevelTest, TwoOutsWithoutAThrowBuildTheDoublePlayScript) {
  g_Replay.autoLevel = REPLAY_AUTO_FEW;
  ReplayUnit_SnapshotPlayStart();
  g_Game->outs = 2;
  EXPECT_EQ(ReplayUnit_ChooseAuto(), 0);  // no fielding events: no script
  Vec3 first{10.0f, 0.0f, 95.5f}, second{63.0f, 0.0f, 64.0f};
  Replay_SetFrame(0);  // the game's frame counter stamps the events
  Event_LogPoint(PLAY_EVENT_FLY_CAUGHT, &first);
  Replay_SetFrame(40);
  Event_LogPoint(PLAY_EVENT_TAGGED_OUT, &second);
  Replay_SetFrame(0);
  EXPECT_EQ(ReplayUnit_ChooseAuto(), CAMSCRIPT_DOUBLE_PLAY);
  const CamCommand* dp = CamScript_DoublePlayBuffer();
  EXPECT_EQ(dp[2].a, 30);  // 10 - 20 is negative: 30
  EXPECT_EQ(dp[2].c, 75);
  EXPECT_EQ(dp[4].a, PLAY_EVENT_FLY_CAUGHT);
  EXPECT_EQ(dp[6].a, 43);
  EXPECT_EQ(dp[6].b, 120);  // 3 x 40 frames
  EXPECT_EQ(dp[8].a, 220);
  EXPECT_EQ(dp[9].a, CAMSCRIPT_POINT_BALL);  // a point event names no actor
  EXPECT_EQ(dp[11].op, CAMSCRIPT_OP_END);
}

TEST_F(ReplayLevelTest, ThePlaybackPadFollowsTheHumanSides) {
  struct Case {
    int humans, batting, padZeroDevices, pad;
  } cases[] = {{0, 0, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 1}, {3, 0, 1, 0}, {3, 1, 1, 1}};
  for (const Case& c : cases) {
    g_Game->humanSides = c.humans;
    g_Game->battingSide = c.batting;
    g_Pads[0].deviceCount = c.padZeroDevices;
    EXPECT_EQ(ReplayUnit_PickControlPad(), c.pad) << c.humans << " " << c.batting << " " << c.padZeroDevices;
  }
}

TEST_F(ReplayUnitTest, SeekClampsAndKeepsTheReplayTimeInStep) {
  g_Clock.frameStep = 0.0625f;  // exact in the frame-step field
  Record(10);                   // frames 0-9, frame count 9
  ReplayUnit_Enter();
  Replay_Seek(5);
  EXPECT_EQ(Replay_CurrentFrame(), 5);
  EXPECT_FLOAT_EQ(g_Replay.replayTime, 5 * 0.0625f);
  Replay_Seek(100);
  EXPECT_EQ(Replay_CurrentFrame(), 8);
  Replay_Seek(-3);
  EXPECT_EQ(Replay_CurrentFrame(), 0);
  EXPECT_NEAR(g_Replay.replayTime, 0.0f, 1e-6f);
  ReplayUnit_Exit();
}

// One game step of the clock as the game takes it: the timers move on by a
// step, the clock ticks and the recorder sees the step.
void ClockStep() {
  Clock_AdvanceMs(33);
  Timer_UpdateAll();
  GameClock_Tick();
  ReplayUnit_RecordFrame();
}

// The game time and frame step of `steps` steps from a start well into the
// game, with a playback of `playbackMs` asked for at step `askAt` (none
// when negative): the step after the playback completes the step that asked.
std::vector<std::pair<float, float>> ClockRun(int32_t startMs, int askAt, int32_t playbackMs, int steps) {
  GameClock_ResetForGame();
  Timer_SetMs("SYSTIME", startMs);
  g_Clock.prevTime = GameClock_Read();
  std::vector<std::pair<float, float>> out;
  for (int i = 0; i < steps; i++) {
    ClockStep();
    if (i == askAt) {
      ReplayUnit_Enter();
      for (int32_t t = 0; t < playbackMs; t += 33) {
        Clock_AdvanceMs(33);
        Timer_UpdateAll();
        ReplayUnit_Tick();
      }
      ReplayUnit_Exit();
      GameClock_Tick();
    }
    out.emplace_back(g_Clock.gameTime, g_Clock.frameStep);
  }
  return out;
}

TEST_F(ReplayUnitTest, AfterPlaybackTheClockStepsAsIfNothingHadBeenShown) {
  // Game times in single precision round by where "SYSTIME" stands: the
  // steps after a playback must measure the very same times as the game
  // that showed none, to the last bit.
  struct Case {
    int32_t startMs, playbackMs;
  };
  const Case cases[] = {{120000, 20000}, {1776000, 41000}, {2040000, 30000}, {2654000, 15000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startMs);
    auto plain = ClockRun(c.startMs, -1, 0, 400);
    auto shown = ClockRun(c.startMs, 50, c.playbackMs, 400);
    ASSERT_EQ(plain.size(), shown.size());
    int differing = 0;
    for (size_t i = 0; i < plain.size(); i++) differing += plain[i] != shown[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(g_Clock.clockStopped, 0);
  }
}

// Playback runs inside the LOGIC timer's callback on the real clock, where
// the timers do not update: pacing to a recording made at a slower step
// still waits and then goes on (it used to wait on "SYSTIME" for ever).
int s_pacedTicks = 0;
void PlaybackStep(TimerSlot*, int32_t, uint32_t) {
  Timer_Reset("LOGIC");
  ReplayUnit_Tick();
  s_pacedTicks++;
}

TEST_F(ReplayUnitTest, PacingInsideTheLogicTimerNeverHangsTheStep) {
  // Playback runs inside the LOGIC timer's callback on the real clock, where
  // the timers do not update: every tick returns, and the frames move on.
  g_Clock.frameStep = 0.05f;
  Record(10);
  Clock_UseReal();
  Timer_InitAll();
  Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
  ReplayUnit_Enter();
  s_pacedTicks = 0;
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 1, PlaybackStep, "LOGIC"), CAPI_RESULT_OK);
  const uint32_t start = Clock_GetMs();
  while (g_Replay.frameCounter < 3 && Clock_GetMs() - start < 5000) {
    Timer_UpdateAll();
  }
  EXPECT_EQ(g_Replay.frameCounter, 3);
  EXPECT_GE(s_pacedTicks, 3);
  ReplayUnit_Exit();
}

}  // namespace
