#include "engine/api/replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow.h"
#include "core/game_state.h"
#include "core/play_events.h"
#include "seam_calls.h"

namespace {

// The fake recorder: every entry records its call; the queries answer
// values the stand-ins never give.
int s_tickAnswer = 0;

// The entries are positional and must follow the order of ReplayOps. They are plain function
// pointers and cannot capture, which is why the answer of Tick comes from the variable
// s_tickAnswer.
const ReplayOps kFakeRecorder = {
    [] { SeamCalls_Record("RecordFrame"); },
    [] { SeamCalls_Record("StopRecording"); },
    [] { SeamCalls_Record("SnapshotPlayStart"); },
    [] { SeamCalls_Record("IsEmpty"); return 0; },
    [] { SeamCalls_Record("ResetForGame"); },
    [](int afterPitch) { SeamCalls_Record("IsWorthAuto", {double(afterPitch)}); return 1; },
    [] { SeamCalls_Record("ChooseAuto"); return 4; },
    [] { SeamCalls_Record("IsAvailable"); return 2; },
    [](int controller) { SeamCalls_Record("SetController", {double(controller)}); },
    [](int kind) { SeamCalls_Record("SetHighlight", {double(kind)}); },
    [] { SeamCalls_Record("GetFrame"); return 77; },
    [](int frame) { SeamCalls_Record("SetFrame", {double(frame)}); },
    [](Vec3* out) {
      SeamCalls_Record("GetBallPosition");
      *out = Vec3{5.0f, 6.0f, 7.0f};
    },
    [](Vec3* forward, Vec3* up) {
      SeamCalls_Record("GetBallOrientation");
      *forward = Vec3{1.0f, 0.0f, 0.0f};
      *up = Vec3{0.0f, 1.0f, 0.0f};
    },
    [] { SeamCalls_Record("Enter"); },
    [] { SeamCalls_Record("Tick"); return s_tickAnswer; },
    [] { SeamCalls_Record("Exit"); },
};

class ReplaySeamTest : public SeamTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_Flow = FlowGlobals{};
    s_tickAnswer = 0;
    Replay_SetFrame(0);
    Event_Reset();
  }
  void TearDown() override {
    Replay_Install(nullptr);
    Replay_SetFrame(0);
    Event_Reset();
    Game_FreeRecord();
  }
};

// What the fake hears of each interface call, the call, and the answer it
// reads back (a sum of the written components for the ball calls).
struct ReplayCall {
  SeamCall heard;
  float (*call)();
  float standInAnswer;
  float fakeAnswer;
};

// Gives each component its own decimal place, so swapped components change the sum: the fake's (5,
// 6, 7) becomes 5 + 60 + 700 = 765. A position left unwritten would give -111.
float BallPosition() {
  Vec3 p{-1, -1, -1};
  Replay_GetBallPosition(&p);
  return p.x + 10 * p.y + 100 * p.z;
}

float BallOrientation() {
  Vec3 f{-1, -1, -1}, u{-1, -1, -1};
  Replay_GetBallOrientation(&f, &u);
  return f.x + 10 * f.y + 100 * f.z + 1000 * (u.x + 10 * u.y + 100 * u.z);
}

// Calls without a result return 0 on both sides, so for them the list of recorded calls is the
// only evidence. Tick expects 0 from the fake because SetUp clears s_tickAnswer.
const ReplayCall kReplayCalls[] = {
    {{"RecordFrame"}, [] { Replay_RecordFrame(); return 0.0f; }, 0, 0},
    {{"StopRecording"}, [] { Replay_StopRecording(); return 0.0f; }, 0, 0},
    {{"SnapshotPlayStart"}, [] { Replay_SnapshotPlayStart(); return 0.0f; }, 0, 0},
    {{"IsEmpty"}, [] { return float(Replay_IsEmpty()); }, 1, 0},
    {{"ResetForGame"}, [] { Replay_ResetForGame(); return 0.0f; }, 0, 0},
    {{"IsWorthAuto", {1}}, [] { return float(Replay_IsWorthAuto(1)); }, 0, 1},
    {{"ChooseAuto"}, [] { return float(Replay_ChooseAuto()); }, 0, 4},
    {{"IsAvailable"}, [] { return float(Replay_IsAvailable()); }, 0, 2},
    {{"SetController", {3}}, [] { Replay_SetController(3); return 0.0f; }, 0, 0},
    {{"SetHighlight", {2}}, [] { Replay_SetHighlight(2); return 0.0f; }, 0, 0},
    {{"GetFrame"}, [] { return float(Replay_GetFrame()); }, 0, 77},
    {{"SetFrame", {12}}, [] { Replay_SetFrame(12); return 0.0f; }, 0, 0},
    {{"GetBallPosition"}, BallPosition, 0, 5 + 60 + 700},
    {{"GetBallOrientation"}, BallOrientation, 10 + 100000, 1 + 10000},
    {{"Enter"}, [] { Replay_Enter(); return 0.0f; }, 0, 0},
    {{"Tick"}, [] { return float(Replay_Tick()); }, 1, 0},
    {{"Exit"}, [] { Replay_Exit(); return 0.0f; }, 0, 0},
};

TEST_F(ReplaySeamTest, HeadlessGamesUseTheStandInsAndShownGamesTheRecorder) {
  Replay_Install(&kFakeRecorder);
  for (const ReplayCall& c : kReplayCalls) {
    SCOPED_TRACE(c.heard.name);
    SetHeadless(1);
    Replay_SetFrame(0);
    SeamCalls().clear();
    EXPECT_EQ(c.call(), c.standInAnswer);
    EXPECT_TRUE(SeamCalls().empty());
    SetHeadless(0);
    EXPECT_EQ(c.call(), c.fakeAnswer);
    EXPECT_EQ(SeamCalls(), std::vector<SeamCall>{c.heard});
  }
}

TEST_F(ReplaySeamTest, NullEntriesAndNoTableKeepTheStandIns) {
  const ReplayOps empty = {};
  const ReplayOps* tables[] = {nullptr, &empty};
  for (const ReplayOps* table : tables) {
    Replay_Install(table);
    for (const ReplayCall& c : kReplayCalls) {
      SCOPED_TRACE(c.heard.name);
      // The first pass leaves 31 in the counter, which the second pass must not carry into its
      // GetFrame row.
      Replay_SetFrame(0);
      EXPECT_EQ(c.call(), c.standInAnswer);
    }
    // The stand-in's frame counter is what the fake's null entry leaves.
    Replay_SetFrame(31);
    EXPECT_EQ(Replay_GetFrame(), 31);
  }
  EXPECT_TRUE(SeamCalls().empty());
}

TEST_F(ReplaySeamTest, EveryPlayStartsWithAnEmptyEventLogEitherWay) {
  Replay_Install(&kFakeRecorder);
  for (int headless : {1, 0}) {
    SCOPED_TRACE(headless);
    g_Flow.headless = headless;
    Vec3 p{1, 2, 3};
    Event_LogPoint(PLAY_EVENT_PITCH_PAST, &p);
    Event_LogPoint(PLAY_EVENT_PIVOT_THROW, &p);
    // Proves the log held something, so the zero count below means it was emptied.
    ASSERT_EQ(Event_Count(), 2);
    SeamCalls().clear();  // logging read the frame
    Replay_SnapshotPlayStart();
    EXPECT_EQ(Event_Count(), 0);
    EXPECT_EQ(Event_Cursor(), 0);
    std::vector<SeamCall> heard;
    if (!headless) heard.push_back({"SnapshotPlayStart"});
    EXPECT_EQ(SeamCalls(), heard);
  }
}

TEST_F(ReplaySeamTest, TheGameKeepsTheReplayWordsEitherWay) {
  struct Case {
    void (*call)();
    int playing;  // replayPlaying after the call
    const char* heard;
  };
  const Case cases[] = {
      {Replay_Enter, 1, "Enter"},
      {Replay_Exit, 0, "Exit"},
      {Replay_ResetForGame, 0, "ResetForGame"},
  };
  Replay_Install(&kFakeRecorder);
  for (int headless : {1, 0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.heard) + (headless ? " headless" : " shown"));
      g_Flow.headless = headless;
      g_Flow.replayRequested = 1;
      // Starts at the opposite of the expected value, so a call that failed to write the word
      // would be caught: Enter must turn 0 into 1, and the other two must turn 1 into 0.
      g_Game->replayPlaying = 1 - c.playing;
      SeamCalls().clear();
      c.call();
      EXPECT_EQ(g_Flow.replayRequested, 0);
      EXPECT_EQ(g_Game->replayPlaying, c.playing);
      std::vector<SeamCall> heard;
      if (!headless) heard.push_back({c.heard});
      EXPECT_EQ(SeamCalls(), heard);
    }
  }
}

TEST_F(ReplaySeamTest, APlaybackEndsAtOnceHeadlessAndWhenThePlayerSaysSoShown) {
  Replay_Install(&kFakeRecorder);
  g_Flow.headless = 1;
  s_tickAnswer = 0;
  EXPECT_EQ(Replay_Tick(), 1);
  g_Flow.headless = 0;
  EXPECT_EQ(Replay_Tick(), 0);
  s_tickAnswer = 1;
  EXPECT_EQ(Replay_Tick(), 1);
}

TEST(ReplaySeamNoRecord, WordsWithoutAGameRecordTouchOnlyTheFlow) {
  // The calls below are meant to run without a record, so the test stops here if an earlier one
  // left its record allocated.
  ASSERT_EQ(g_Game, nullptr);
  g_Flow.replayRequested = 1;
  Replay_Enter();
  EXPECT_EQ(g_Flow.replayRequested, 0);
  // Set again because Replay_Enter has just cleared it; otherwise the check on Replay_Exit would
  // prove nothing.
  g_Flow.replayRequested = 1;
  Replay_Exit();
  EXPECT_EQ(g_Flow.replayRequested, 0);
  g_Flow = FlowGlobals{};
}

}  // namespace
