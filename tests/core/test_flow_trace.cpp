// End-to-end runs of the game step on a manual clock: a short game from the
// pre-game to the game over, with the ball, the pitch release and the
// batter's results played by the test between steps, and the substitution
// screen of an injury notice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/game_reset.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/file.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/timer.h"
#include "core/tuning.h"
#include "core/input.h"
#include "hud/api/pause.h"
#include "net/api/net.h"
#include "platform/clock.h"
#include "tests/support/tempdir.h"

namespace {

const uint32_t kStepMs = 33;
const float kStepSeconds = 0.033f;

// How a scripted pitch ends.
enum Outcome { STRIKE, OUT, OUT_AND_RUN };

// Pitch results the scripted ball writes.
const int kPitchResultStrike = 0;
const int kPitchResultFlyOut = 7;

struct Transition {
  std::string name;  // "Menus", "Special/HalfInningOver", ...
  int tick;
  int battingSide, inning, outs;
};

std::string StateName(int state, int kind) {
  static const char* const kStates[] = {"PreAtBat", "Menus", "PrePitch", "Pitch",   "PostPitch",
                                        "Special",  "Pause", "RemotePause", "Synch", "NetHold"};
  static const char* const kKinds[] = {"PreGame", "HalfInningOver", "GameOver", "Notice", "Brawl"};
  if (state < 0 || state > PS_NET_HOLD) return "None";
  std::string name = kStates[state];
  if (state == PS_SPECIAL) name += std::string("/") + (kind >= 0 && kind <= SK_BRAWL ? kKinds[kind] : "?");
  return name;
}

class FlowTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.Enter();
    FILE_ClearSearchDirs();  // no "tune.txt": the built-in tuning
    ownsRecord_ = g_Game == nullptr;
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    std::memset(g_Game, 0, sizeof(GameState));
    GameReset_All();
    g_Net = NetGlobals{};
    Clock_UseManual(50000);
    Timer_InitAll();
    Input_Reset();
    Random_SetSeed(0, 1234);
    Random_SetSeed(1, 5678);

    GameState* g = g_Game;
    g->scheduledInnings = 2;
    g->gamePace = 1;
    g->replayMirror = 3;
    g->optionAfterInnings = 255;
    g->dhOption = 3;  // no designated hitter
    for (int side = 0; side < 2; ++side) BuildTeam(&g->teams[side], side);
    Game_Start();
    for (TuningRecord& t : g_Tuning) t.autosub = 0;
  }

  void TearDown() override {
    Input_ScriptReset();
    Timer_ClearAll();
    Clock_UseReal();
    if (ownsRecord_) Game_FreeRecord();
    GameReset_All();
  }

  // A club of 25 players: eight fielders and the pitcher batting ninth.
  static void BuildTeam(TeamGame* t, int side) {
    t->teamIndex = side;
    t->inputDevice = -1;
    t->padIndex = side;
    t->controlSettings[CTRL_DIFFICULTY] = TUNING_PRO;
    for (int r = 0; r < TEAM_ROSTER; ++r) {
      PlayerRecord& p = t->roster[r];
      p.playerId = static_cast<int16_t>(1000 * (side + 1) + r);
      std::snprintf(p.firstName, sizeof p.firstName, "First%d", r);
      std::snprintf(p.lastName, sizeof p.lastName, "Side%dNo%d", side, r);
      p.throws = 1;
      p.bats = static_cast<uint8_t>(r % 3);
      p.runSpeed = 25.0f;
    }
    for (int i = 0; i < 8; ++i) {
      t->lineup[i].player = &t->roster[i + 1];
      t->lineup[i].position = POS_C + i;
    }
    t->lineup[8].player = &t->roster[0];
    t->lineup[8].position = POS_P;
    t->currentPitcher = &t->roster[0];
    for (int& id : t->rotation) id = -1;
  }

  // One game step 33 ms after the last, then the scripted stand-ins.
  int Tick(int mode = LOGIC_NORMAL) {
    Clock_AdvanceMs(kStepMs);
    Timer_UpdateAll();
    int r = Flow_GameTick(mode);
    ++ticks_;
    Record();
    Script();
    return r;
  }

  // Steps until the predicate holds; the last step's result in *result.
  template <typename Pred>
  bool RunUntil(Pred done, int limit, int* result = nullptr) {
    for (int i = 0; i < limit; ++i) {
      int r = Tick();
      if (result != nullptr) *result = r;
      if (done()) return true;
      if (r != FLOW_CONTINUE) return false;
    }
    return false;
  }

  bool RunUntilState(const std::string& name, int limit) {
    return RunUntil([&] { return trace_.back().name == name && trace_.back().tick == ticks_; }, limit);
  }

  void Record() {
    std::string name = StateName(g_Game->playState, g_Game->specialKind);
    if (!trace_.empty() && trace_.back().name == name) return;
    trace_.push_back({name, ticks_, g_Game->battingSide, g_Game->inning, g_Game->outs});
  }

  // The parts of the pitch/bat sequence and of the ball that are not built
  // yet, played between steps as they would be played inside them.
  void Script() {
    GameState* g = g_Game;
    bool entered = trace_.back().tick == ticks_;
    if (g->playState == PS_PRE_PITCH && g->nextPlayState == PS_PRE_PITCH) {
      // The pitch is released.
      g_Ball.phase = BALL_PITCHED;
      g_Ball.fielded = 0;
      g->nextPlayState = PS_PITCH;
    } else if (g->playState == PS_PITCH && entered && !plan_.empty()) {
      Outcome o = plan_.front();
      plan_.pop_front();
      PlayPitch(o);
    }
  }

  void PlayPitch(Outcome o) {
    GameState* g = g_Game;
    if (o == STRIKE) {
      // The catcher holds the pitch; the count or the strikeout is booked.
      g_Flow.pitchResult = kPitchResultStrike;
      g_Ball.phase = BALL_HELD;
      g_Ball.holder = ACTOR_CATCHER;
      g_Ball.reachedCatcher = 1;
      g->strikes += 1;
      if (g->strikes == 3) g->outs += 1;
      g->nextPlayState = PS_POST_PITCH;
      return;
    }
    // A fly ball caught by the center fielder, maybe with a run tagging up.
    g_Flow.pitchResult = kPitchResultFlyOut;
    g_Ball.battedBall = 1;
    g_Ball.phase = BALL_HELD;
    g_Ball.fielded = 1;
    g_Ball.holder = 7;
    g->outs += 1;
    if (o == OUT_AND_RUN) {
      g->runs[g->battingSide] += 1;
      g->battingTeam->lineRuns += 1;
    }
    Flow_SetPlayEndDelay(0);
  }

  std::vector<std::string> Names(size_t from = 0) const {
    std::vector<std::string> names;
    for (size_t i = from; i < trace_.size(); ++i) names.push_back(trace_[i].name);
    return names;
  }

  size_t Find(const std::string& name, size_t from = 0) const {
    for (size_t i = from; i < trace_.size(); ++i) {
      if (trace_[i].name == name) return i;
    }
    return trace_.size();
  }

  TempDir tmp_;
  bool ownsRecord_ = false;
  int ticks_ = 0;
  std::vector<Transition> trace_;
  std::deque<Outcome> plan_;
};

void AppendAtBat(std::vector<std::string>* v, int pitches, bool strikeout) {
  for (int i = 0; i < pitches; ++i) {
    v->insert(v->end(), {"Menus", "PrePitch", "Pitch"});
    if (strikeout) v->push_back("PostPitch");
  }
}

TEST_F(FlowTrace, AShortGameFromThePreGameToTheGameOver) {
  // Top of the 1st: a strikeout and two fly outs. Bottom of the 1st: a run
  // scores on the first fly out. Top of the 2nd: three up, three down, and
  // the home side has won.
  plan_ = {STRIKE, STRIKE, STRIKE, OUT, OUT, OUT_AND_RUN, OUT, OUT, OUT, OUT, OUT};

  EXPECT_EQ(Tick(LOGIC_NEW_GAME), FLOW_CONTINUE);
  ASSERT_EQ(trace_.back().name, "Special/PreGame");

  // Through the top of the 1st into the bottom half.
  ASSERT_TRUE(RunUntilState("Special/HalfInningOver", 5000));
  ASSERT_TRUE(RunUntilState("PreAtBat", 1000));
  EXPECT_EQ(g_Game->battingSide, 0);
  EXPECT_EQ(g_Game->inning, 1);

  // Bottom of the 1st: the home side's pad 0 asks for a pause in Menus.
  ASSERT_TRUE(RunUntilState("Menus", 1000));
  Input_ScriptPress(0, PAD_PAUSE);
  Tick();  // the press is seen; the pause is the next state
  EXPECT_EQ(g_Game->playState, PS_MENUS);
  Tick();
  EXPECT_EQ(g_Game->playState, PS_PAUSE);
  for (int i = 0; i < 30; ++i) Tick();
  EXPECT_EQ(g_Game->playState, PS_PAUSE);  // nothing moves on by itself
  // The pause menu is left as after a reactivation: PreAtBat, then Menus.
  EXPECT_EQ(Tick(LOGIC_AFTER_REPLAY), FLOW_CONTINUE);
  EXPECT_EQ(g_Game->playState, PS_PRE_AT_BAT);

  // Between the halves the clock stands still for 10 s. (The stand-still
  // enters the next steps' average frame step; here that only shortens the
  // half-inning wait, where in PrePitch the real computer pitcher would
  // release at once.)
  ASSERT_TRUE(RunUntilState("Special/HalfInningOver", 5000));
  float before = g_Clock.gameTime;
  GameClock_Stop();
  Clock_AdvanceMs(10000);
  Timer_UpdateAll();
  GameClock_Start();
  Tick();
  EXPECT_NEAR(g_Clock.gameTime, before + kStepSeconds, 0.002f);

  int result = FLOW_CONTINUE;
  ASSERT_TRUE(RunUntil([] { return false; }, 5000, &result) || result != FLOW_CONTINUE);
  EXPECT_EQ(result, FLOW_GAME_OVER);
  EXPECT_TRUE(plan_.empty());

  std::vector<std::string> expect = {"Special/PreGame", "PreAtBat"};
  AppendAtBat(&expect, 3, true);  // struck out
  expect.push_back("PreAtBat");
  AppendAtBat(&expect, 1, false);
  expect.push_back("PreAtBat");
  AppendAtBat(&expect, 1, false);
  expect.push_back("Special/HalfInningOver");
  expect.insert(expect.end(), {"PreAtBat", "Menus", "Pause", "PreAtBat"});
  AppendAtBat(&expect, 1, false);
  for (int b = 0; b < 2; ++b) {
    expect.push_back("PreAtBat");
    AppendAtBat(&expect, 1, false);
  }
  expect.push_back("Special/HalfInningOver");
  for (int b = 0; b < 3; ++b) {
    expect.push_back("PreAtBat");
    AppendAtBat(&expect, 1, false);
  }
  expect.push_back("Special/GameOver");
  EXPECT_EQ(Names(), expect);

  // The sides change only after the half-inning wait, the inning grows
  // when the visitors come up again.
  size_t first = Find("Special/HalfInningOver");
  ASSERT_LT(first + 1, trace_.size());
  EXPECT_EQ(trace_[first].battingSide, 1);
  EXPECT_EQ(trace_[first].outs, 3);
  EXPECT_NEAR((trace_[first + 1].tick - trace_[first].tick) * kStepSeconds, 10.0f, 0.1f);
  EXPECT_EQ(trace_[first + 1].battingSide, 0);
  EXPECT_EQ(trace_[first + 1].inning, 1);
  size_t second = Find("Special/HalfInningOver", first + 1);
  ASSERT_LT(second + 1, trace_.size());
  EXPECT_EQ(trace_[second].battingSide, 0);
  EXPECT_EQ(trace_[second + 1].battingSide, 1);
  EXPECT_EQ(trace_[second + 1].inning, 2);

  // The game over waits its 12 s before the step reports it.
  const Transition& over = trace_.back();
  EXPECT_EQ(over.inning, 2);
  EXPECT_EQ(over.outs, 3);
  EXPECT_EQ(g_Game->runs[0], 1);
  EXPECT_EQ(g_Game->runs[1], 0);
  EXPECT_NEAR((ticks_ - over.tick) * kStepSeconds, 12.0f, 0.1f);

  // The game time left out only the 10 s the clock stood still.
  EXPECT_NEAR(g_Clock.gameTime, (ticks_ - 1) * kStepSeconds, 0.05f);
}

struct InjuryCase {
  int autosub;
  int screen;
};

class FlowTraceInjury : public FlowTrace, public ::testing::WithParamInterface<InjuryCase> {};

TEST_P(FlowTraceInjury, AnInjuryOnTheHumanSideOpensTheLineupScreenUnlessAutosub) {
  const InjuryCase& c = GetParam();
  TeamGame& home = g_Game->teams[0];
  home.humanControl = 1;
  g_Tuning[0].autosub = c.autosub;

  EXPECT_EQ(Tick(LOGIC_NEW_GAME), FLOW_CONTINUE);
  ASSERT_TRUE(RunUntilState("PreAtBat", 1000));

  // The live ball found an injured home fielder (as the injury check would).
  g_Flow.noticeKind = 3;
  g_Flow.noticeSide = 0;
  g_Flow.injuredTeam = 0;
  g_Flow.injuredIndex = 3;
  g_Game->nextPlayState = PS_SPECIAL;
  g_Game->nextSpecialKind = SK_NOTICE;

  int screens = 0, screenTick = -1;
  for (int i = 0; i < 300 && g_Game->playState != PS_MENUS; ++i) {
    int r = Tick();
    if (r == FLOW_SUBSTITUTION) {
      ++screens;
      screenTick = ticks_;
      break;
    }
    ASSERT_EQ(r, FLOW_CONTINUE);
  }
  EXPECT_EQ(screens, c.screen);

  if (c.screen) {
    EXPECT_EQ(trace_.back().name, "Special/Notice");
    EXPECT_EQ(g_Game->screenSide, 0);
    EXPECT_EQ(g_Game->screenReason, 3);
    EXPECT_EQ(home.roster[3].playedFlag, 7);
    EXPECT_EQ(home.lineup[2].player, nullptr);
    EXPECT_EQ(screenTick, trace_.back().tick + 1);

    // The screen is open for 5 s with the clock stopped; the game is then
    // rebuilt and resumes with the line-up screen's return.
    float before = g_Clock.gameTime;
    GameClock_Stop();
    Clock_AdvanceMs(5000);
    Timer_UpdateAll();
    home.lineup[2].player = &home.roster[15];  // the player's choice
    Pause_ResumeAfterLineups();
    EXPECT_EQ(Tick(LOGIC_AFTER_SCREEN), FLOW_CONTINUE);
    EXPECT_EQ(g_Flow.leaveForScreen, 0);
    EXPECT_EQ(g_Game->screenReason, 0);
    EXPECT_EQ(g_Game->playState, PS_PRE_AT_BAT);
    // The 5 s did not pass in the game: it goes on from where it stopped.
    EXPECT_GE(g_Clock.gameTime, before);
    EXPECT_LE(g_Clock.gameTime, before + kStepSeconds + 0.002f);
    for (int i = 0; i < 300 && g_Game->playState != PS_MENUS; ++i) ASSERT_EQ(Tick(), FLOW_CONTINUE);
  } else {
    // The computer manager substitutes; the player never sees a screen.
    EXPECT_EQ(home.roster[3].playedFlag, 0);
  }
  EXPECT_EQ(g_Game->playState, PS_MENUS);
  size_t notice = Find("Special/Notice");
  ASSERT_LT(notice + 1, trace_.size());
  EXPECT_EQ(trace_[notice + 1].name, "PreAtBat");
}

INSTANTIATE_TEST_SUITE_P(FlowTrace, FlowTraceInjury, ::testing::Values(InjuryCase{0, 1}, InjuryCase{1, 0}),
                         [](const ::testing::TestParamInfo<InjuryCase>& info) {
                           return info.param.autosub ? std::string("Autosub") : std::string("NoAutosub");
                         });

}  // namespace
