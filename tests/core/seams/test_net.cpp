#include "net/api/net.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "seam_calls.h"

namespace {

TEST(NetSyncEndSyncPoint, ClosesThePointClearsLockstepAndNotesTheClock) {
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  g_Net = NetGlobals{};
  g_Game->lockstep = 1;
  g_Clock.gameTime = 42.5f;
  g_Clock.synchTime = 1.0f;
  NetSync_EndSyncPoint(6);
  EXPECT_EQ(g_Game->lockstep, 0);
  EXPECT_FLOAT_EQ(g_Clock.synchTime, 42.5f);
  EXPECT_EQ(g_Net.lastClosedPoint, 6);
  EXPECT_EQ(g_Net.closedCount, 1);
  EXPECT_EQ(Net_GetSyncPoint(), 6);  // this machine now waits at it
  // Alone the peer is always there.
  EXPECT_EQ(Net_AllReady(), 1);
  EXPECT_EQ(Net_IsMaster(), 1);
  EXPECT_EQ(NetSync_SlaveFrame(123), 1);
  Game_FreeRecord();
  NetSync_EndSyncPoint(5);  // no game record: nothing to clear, no crash
  EXPECT_EQ(g_Net.lastClosedPoint, 5);
  g_Clock = GameClock{};
}

// The session's answers differ from the stand-ins', so a test sees whose
// answer came back; s_sessionReady is both the readiness and the slave-frame
// answer.
int s_sessionReady = 0;

// The entries told of a sync point also record what g_Net already held.
const NetOps kFakeSession = {
    .AllReady = [] {
      SeamCalls_Record("AllReady");
      return s_sessionReady;
    },
    .IsMaster = [] {
      SeamCalls_Record("IsMaster");
      return 0;
    },
    .SetSyncPoint = [](int point) { SeamCalls_Record("SetSyncPoint", {double(point), double(g_Net.syncPoint)}); },
    .SendSyncPoint = [](int point, int flag) {
      SeamCalls_Record("SendSyncPoint", {double(point), double(flag), double(g_Net.lastAnnounced)});
    },
    .EndSyncPoint = [](int point) {
      SeamCalls_Record("EndSyncPoint", {double(point), double(g_Net.lastClosedPoint), double(g_Net.closedCount)});
    },
    .CheckFrameQueue = [] { SeamCalls_Record("CheckFrameQueue"); },
    .CheckFrameQueue2 = [] { SeamCalls_Record("CheckFrameQueue2"); },
    .ApplyPadMessages = [](int frame) { SeamCalls_Record("ApplyPadMessages", {double(frame)}); },
    .SendMasterFrameEntry = [](int frame, float step) {
      SeamCalls_Record("SendMasterFrameEntry", {double(frame), step});
    },
    .SendPadChanges = [](int frame) { SeamCalls_Record("SendPadChanges", {double(frame)}); },
    .ApplyHeldInput = [] { SeamCalls_Record("ApplyHeldInput"); },
    .SlaveFrame = [](int frame) {
      SeamCalls_Record("SlaveFrame", {double(frame)});
      return s_sessionReady;
    },
    .GetFrameFloat = [] {
      SeamCalls_Record("GetFrameFloat");
      return 2.5f;
    },
    .SendAction = [](int kind, int a, int b) {
      SeamCalls_Record("SendAction", {double(kind), double(a), double(b)});
    },
    .SendChoice = [](int kind, int a, int b, int c, int d) {
      SeamCalls_Record("SendChoice", {double(kind), double(a), double(b), double(c), double(d)});
    },
    .HandleAction = [](int kind, int a, int b) {
      SeamCalls_Record("HandleAction", {double(kind), double(a), double(b)});
    },
    .SendBothSettings = [] { SeamCalls_Record("SendBothSettings"); },
    .SettingsExchanged = [] {
      SeamCalls_Record("SettingsExchanged");
      return 1;
    },
    .Refresh = [](int which) { SeamCalls_Record("Refresh", {double(which)}); },
    .BlinkWaiting = [](int which) { SeamCalls_Record("BlinkWaiting", {double(which)}); },
    .HideWaiting = [](int which) { SeamCalls_Record("HideWaiting", {double(which)}); },
    .ToggleChat = [] { SeamCalls_Record("ToggleChat"); },
    .OnMessagesWaiting = [](int64_t a, int64_t b) { SeamCalls_Record("OnMessagesWaiting", {double(a), double(b)}); },
    .OnPlayerLost = [](int64_t a, int64_t b) { SeamCalls_Record("OnPlayerLost", {double(a), double(b)}); },
    .OnBecomeHost = [](int64_t a, int64_t b) { SeamCalls_Record("OnBecomeHost", {double(a), double(b)}); },
    .Notify = [](int code, int64_t a, int64_t b, int flag) {
      SeamCalls_Record("Notify", {double(code), double(a), double(b), double(flag)});
      return 1;
    },
};

// The calls that answer nothing. Each sync point row is the first of its
// kind after the fixture cleared g_Net, so it sees only its own point
// recorded.
const std::vector<SeamRow> kNetRows = {
    {"SetSyncPoint", [] { Net_SetSyncPoint(7); }, {7, 7}},
    {"SendSyncPoint", [] { NetSync_SendSyncPoint(9, 1); }, {9, 1, 9}},
    {"EndSyncPoint", [] { NetSync_EndSyncPoint(6); }, {6, 6, 1}},
    {"CheckFrameQueue", [] { NetSync_CheckFrameQueue(); }, {}},
    {"CheckFrameQueue2", [] { NetSync_CheckFrameQueue2(); }, {}},
    {"ApplyPadMessages", [] { NetSync_ApplyPadMessages(31); }, {31}},
    {"SendMasterFrameEntry", [] { NetSync_SendMasterFrameEntry(32, 0.125f); }, {32, 0.125}},
    {"SendPadChanges", [] { NetSync_SendPadChanges(33); }, {33}},
    {"ApplyHeldInput", [] { NetSync_ApplyHeldInput(); }, {}},
    {"SendAction", [] { NetSync_SendAction(NET_ACTION_PAUSE, NET_PAUSE_REQUEST, 4); }, {7, 2, 4}},
    {"SendChoice", [] { NetSync_SendChoice(3, 1, 4, 1, 5); }, {3, 1, 4, 1, 5}},
    {"HandleAction", [] { NetSync_HandleAction(NET_ACTION_LINEUP, 11, 9); }, {5, 11, 9}},
    {"SendBothSettings", [] { NetSync_SendBothSettings(); }, {}},
    {"Refresh", [] { NetOverlay_Refresh(0); }, {0}},
    {"BlinkWaiting", [] { NetOverlay_BlinkWaiting(1); }, {1}},
    {"HideWaiting", [] { NetOverlay_HideWaiting(2); }, {2}},
    {"ToggleChat", [] { Net_ToggleChat(); }, {}},
    {"OnMessagesWaiting", [] { Net_OnMessagesWaiting(3, 4); }, {3, 4}},
    {"OnPlayerLost", [] { Lobby_OnPlayerLost(5, 6); }, {5, 6}},
    {"OnBecomeHost", [] { Net_OnBecomeHost(7, 8); }, {7, 8}},
};

// The calls that answer: the question, its entry's arguments, the fake
// session's answer and the answer of this machine alone.
struct AnswerRow {
  const char* name;
  double (*ask)();
  std::vector<double> args;
  double session;
  double alone;
};

const AnswerRow kAnswerRows[] = {
    {"AllReady", [] { return double(Net_AllReady()); }, {}, 0, 1},
    {"IsMaster", [] { return double(Net_IsMaster()); }, {}, 0, 1},
    {"SlaveFrame", [] { return double(NetSync_SlaveFrame(42)); }, {42}, 0, 1},
    {"GetFrameFloat", [] { return double(NetSync_GetFrameFloat()); }, {}, 2.5, 0},
    {"SettingsExchanged", [] { return double(NetSync_SettingsExchanged()); }, {}, 1, 0},
    {"Notify", [] { return double(Net_Notify(106, 0, 2, 1)); }, {106, 0, 2, 1}, 1, 0},
};

class NetSeamTest : public SeamTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_Net = NetGlobals{};
    s_sessionReady = 0;
  }
  void TearDown() override {
    Net_Install(nullptr);
    Game_FreeRecord();
    g_Net = NetGlobals{};
    g_Clock = GameClock{};
  }
  // Every answering call answers as expected, each asking its entry or not.
  static void ExpectAnswers(bool fromSession) {
    for (const AnswerRow& row : kAnswerRows) {
      SeamCalls().clear();
      EXPECT_EQ(row.ask(), fromSession ? row.session : row.alone) << row.name;
      const std::vector<SeamCall> asked = {{row.name, row.args}};
      EXPECT_EQ(SeamCalls(), fromSession ? asked : std::vector<SeamCall>{}) << row.name;
    }
  }
};

TEST_F(NetSeamTest, EveryEntryHasARow) {
  EXPECT_EQ(kNetRows.size() + std::size(kAnswerRows), sizeof(NetOps) / sizeof(void (*)()));
}

TEST_F(NetSeamTest, ShownGameForwardsEveryCallAndTakesTheSessionsAnswers) {
  SetHeadless(0);
  Net_Install(&kFakeSession);
  SeamRows_ExpectForwarded(kNetRows);
  ExpectAnswers(true);
}

// Headless, with no table and with empty entries this machine is alone.
TEST_F(NetSeamTest, StandInsAnswerAlone) {
  const NetOps empty = {};
  struct Case {
    int headless;
    const NetOps* ops;
  };
  const Case cases[] = {{1, &kFakeSession}, {0, nullptr}, {0, &empty}};
  for (const Case& c : cases) {
    SetHeadless(c.headless);
    Net_Install(c.ops);
    SeamRows_CallAll(kNetRows);
    EXPECT_TRUE(SeamCalls().empty()) << "headless " << c.headless;
    ExpectAnswers(false);
  }
}

// One entry filled: that call goes to it, every other keeps its stand-in.
TEST_F(NetSeamTest, NullEntriesKeepTheStandIn) {
  NetOps one = {};
  one.SlaveFrame = kFakeSession.SlaveFrame;
  SetHeadless(0);
  Net_Install(&one);
  EXPECT_EQ(NetSync_SlaveFrame(8), 0);
  EXPECT_EQ(Net_AllReady(), 1);
  SeamRows_CallAll(kNetRows);
  EXPECT_TRUE(SeamCalls().empty());
}

// The sync point bookkeeping is the game's: the same with or without the
// session, which is told only after the game has recorded the point.
TEST_F(NetSeamTest, SyncPointBookkeepingIsTheGamesEitherWay) {
  for (int headless : {1, 0}) {
    SetHeadless(headless);
    Net_Install(&kFakeSession);
    g_Net = NetGlobals{};
    g_Game->lockstep = 1;
    g_Clock.gameTime = 42.5f;
    SeamCalls().clear();
    Net_SetSyncPoint(3);
    NetSync_SendSyncPoint(3, 1);
    NetSync_EndSyncPoint(4);
    EXPECT_EQ(Net_GetSyncPoint(), 4) << "headless " << headless;
    EXPECT_EQ(g_Net.lastAnnounced, 3);
    EXPECT_EQ(g_Net.lastClosedPoint, 4);
    EXPECT_EQ(g_Net.closedCount, 1);
    EXPECT_EQ(g_Game->lockstep, 0);
    EXPECT_FLOAT_EQ(g_Clock.synchTime, 42.5f);
    const std::vector<SeamCall> told = {
        {"SetSyncPoint", {3, 3}}, {"SendSyncPoint", {3, 1, 3}}, {"EndSyncPoint", {4, 4, 1}}};
    EXPECT_EQ(SeamCalls(), headless ? std::vector<SeamCall>{} : told);
  }
}

// The Synch state holds, its indicator blinking, while the session answers
// that not every machine is ready, and goes on as soon as it is; a headless
// game never waits.
TEST_F(NetSeamTest, SynchWaitsForTheSessionOnlyInAShownGame) {
  struct Case {
    int headless;
    int ready;
    int next;
    std::vector<SeamCall> calls;
  };
  const Case cases[] = {
      {1, 0, PS_PRE_AT_BAT, {}},
      {0, 0, PS_SYNCH, {{"AllReady", {}}, {"BlinkWaiting", {0}}}},
      {0, 1, PS_PRE_AT_BAT,
       {{"AllReady", {}}, {"HideWaiting", {0}}, {"SendSyncPoint", {8, 1, 8}}, {"CheckFrameQueue2", {}}}},
  };
  for (const Case& c : cases) {
    SetHeadless(c.headless);
    Net_Install(&kFakeSession);
    s_sessionReady = c.ready;
    g_Game->networkGame = 1;
    g_Game->networkMaster = 1;
    g_Game->playState = g_Game->nextPlayState = PS_SYNCH;
    g_Game->stateAfterSynch = PS_PRE_AT_BAT;
    g_Net = NetGlobals{};
    g_Net.syncPoint = 8;
    SeamCalls().clear();
    Flow_SynchState();
    EXPECT_EQ(g_Game->nextPlayState, c.next) << "headless " << c.headless << " ready " << c.ready;
    EXPECT_EQ(SeamCalls(), c.calls) << "headless " << c.headless << " ready " << c.ready;
  }
}

}  // namespace
