#include "engine/api/replay.h"

#include <gtest/gtest.h>

#include <string>

#include "core/flow.h"
#include "core/game_state.h"
#include "core/play_events.h"

namespace {

// The fake recorder: every entry notes its call; the queries answer values
// the stand-ins never give.
std::string s_calls;
int s_tickAnswer = 0;

void Note(const std::string& call) { s_calls += call + ";"; }

const ReplayOps kFakeRecorder = {
    [] { Note("RecordFrame"); },
    [] { Note("StopRecording"); },
    [] { Note("SnapshotPlayStart"); },
    [] { Note("IsEmpty"); return 0; },
    [] { Note("ResetForGame"); },
    [](int afterPitch) { Note("IsWorthAuto " + std::to_string(afterPitch)); return 1; },
    [] { Note("ChooseAuto"); return 4; },
    [] { Note("IsAvailable"); return 2; },
    [](int controller) { Note("SetController " + std::to_string(controller)); },
    [](int kind) { Note("SetHighlight " + std::to_string(kind)); },
    [] { Note("GetFrame"); return 77; },
    [](int frame) { Note("SetFrame " + std::to_string(frame)); },
    [](Vec3* out) {
      Note("GetBallPosition");
      *out = Vec3{5.0f, 6.0f, 7.0f};
    },
    [](Vec3* forward, Vec3* up) {
      Note("GetBallOrientation");
      *forward = Vec3{1.0f, 0.0f, 0.0f};
      *up = Vec3{0.0f, 1.0f, 0.0f};
    },
    [] { Note("Enter"); },
    [] { Note("Tick"); return s_tickAnswer; },
    [] { Note("Exit"); },
};

class ReplaySeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_Flow = FlowGlobals{};
    s_calls.clear();
    s_tickAnswer = 0;
    Replay_SetFrame(0);
    Event_Reset();
  }
  void TearDown() override {
    Replay_Install(nullptr);
    Replay_SetFrame(0);
    Event_Reset();
    Game_FreeRecord();
    g_Flow = FlowGlobals{};
    s_calls.clear();
  }
};

// Each interface call, the answer it reads back (a sum of the written
// components for the ball calls) and what the fake notes.
struct ReplayCall {
  float (*call)();
  const char* noted;
  float standInAnswer;
  float fakeAnswer;
};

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

const ReplayCall kReplayCalls[] = {
    {[] { Replay_RecordFrame(); return 0.0f; }, "RecordFrame;", 0, 0},
    {[] { Replay_StopRecording(); return 0.0f; }, "StopRecording;", 0, 0},
    {[] { Replay_SnapshotPlayStart(); return 0.0f; }, "SnapshotPlayStart;", 0, 0},
    {[] { return float(Replay_IsEmpty()); }, "IsEmpty;", 1, 0},
    {[] { Replay_ResetForGame(); return 0.0f; }, "ResetForGame;", 0, 0},
    {[] { return float(Replay_IsWorthAuto(1)); }, "IsWorthAuto 1;", 0, 1},
    {[] { return float(Replay_ChooseAuto()); }, "ChooseAuto;", 0, 4},
    {[] { return float(Replay_IsAvailable()); }, "IsAvailable;", 0, 2},
    {[] { Replay_SetController(3); return 0.0f; }, "SetController 3;", 0, 0},
    {[] { Replay_SetHighlight(2); return 0.0f; }, "SetHighlight 2;", 0, 0},
    {[] { return float(Replay_GetFrame()); }, "GetFrame;", 0, 77},
    {[] { Replay_SetFrame(12); return 0.0f; }, "SetFrame 12;", 0, 0},
    {BallPosition, "GetBallPosition;", 0, 5 + 60 + 700},
    {BallOrientation, "GetBallOrientation;", 10 + 100000, 1 + 10000},
    {[] { Replay_Enter(); return 0.0f; }, "Enter;", 0, 0},
    {[] { return float(Replay_Tick()); }, "Tick;", 1, 0},
    {[] { Replay_Exit(); return 0.0f; }, "Exit;", 0, 0},
};

TEST_F(ReplaySeamTest, HeadlessGamesUseTheStandInsAndShownGamesTheRecorder) {
  Replay_Install(&kFakeRecorder);
  for (const ReplayCall& c : kReplayCalls) {
    SCOPED_TRACE(c.noted);
    g_Flow.headless = 1;
    Replay_SetFrame(0);
    s_calls.clear();
    EXPECT_EQ(c.call(), c.standInAnswer);
    EXPECT_EQ(s_calls, "");
    g_Flow.headless = 0;
    EXPECT_EQ(c.call(), c.fakeAnswer);
    EXPECT_EQ(s_calls, c.noted);
  }
}

TEST_F(ReplaySeamTest, NullEntriesAndNoTableKeepTheStandIns) {
  const ReplayOps empty = {};
  const ReplayOps* tables[] = {nullptr, &empty};
  for (const ReplayOps* table : tables) {
    Replay_Install(table);
    for (const ReplayCall& c : kReplayCalls) {
      SCOPED_TRACE(c.noted);
      Replay_SetFrame(0);
      EXPECT_EQ(c.call(), c.standInAnswer);
    }
    // The stand-in's frame counter is what the fake's null entry leaves.
    Replay_SetFrame(31);
    EXPECT_EQ(Replay_GetFrame(), 31);
  }
  EXPECT_EQ(s_calls, "");
}

TEST_F(ReplaySeamTest, EveryPlayStartsWithAnEmptyEventLogEitherWay) {
  Replay_Install(&kFakeRecorder);
  for (int headless : {1, 0}) {
    SCOPED_TRACE(headless);
    g_Flow.headless = headless;
    Vec3 p{1, 2, 3};
    Event_LogPoint(PLAY_EVENT_PITCH_PAST, &p);
    Event_LogPoint(PLAY_EVENT_PIVOT_THROW, &p);
    ASSERT_EQ(Event_Count(), 2);
    s_calls.clear();  // logging read the frame
    Replay_SnapshotPlayStart();
    EXPECT_EQ(Event_Count(), 0);
    EXPECT_EQ(Event_Cursor(), 0);
    EXPECT_EQ(s_calls, headless ? "" : "SnapshotPlayStart;");
  }
}

TEST_F(ReplaySeamTest, TheGameKeepsTheReplayWordsEitherWay) {
  struct Case {
    void (*call)();
    int playing;  // replayPlaying after the call
    const char* noted;
  };
  const Case cases[] = {
      {Replay_Enter, 1, "Enter;"},
      {Replay_Exit, 0, "Exit;"},
      {Replay_ResetForGame, 0, "ResetForGame;"},
  };
  Replay_Install(&kFakeRecorder);
  for (int headless : {1, 0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.noted) + (headless ? " headless" : " shown"));
      g_Flow.headless = headless;
      g_Flow.replayRequested = 1;
      g_Game->replayPlaying = 1 - c.playing;
      s_calls.clear();
      c.call();
      EXPECT_EQ(g_Flow.replayRequested, 0);
      EXPECT_EQ(g_Game->replayPlaying, c.playing);
      EXPECT_EQ(s_calls, headless ? "" : c.noted);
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
  ASSERT_EQ(g_Game, nullptr);
  g_Flow.replayRequested = 1;
  Replay_Enter();
  EXPECT_EQ(g_Flow.replayRequested, 0);
  g_Flow.replayRequested = 1;
  Replay_Exit();
  EXPECT_EQ(g_Flow.replayRequested, 0);
  g_Flow = FlowGlobals{};
}

}  // namespace
