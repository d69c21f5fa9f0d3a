// The line-up, bullpen and double switch screens by script: PLAY BALL!'s
// rules and messages, Escape and Return, the rows an empty slot and a
// removed pitcher show, the bullpen's commit before and during a game, its
// Escape back into a suspended game, and the double switch's way out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontend/screens/bullpen_dialog.h"
#include "frontend/screens/double_switch_dialog.h"
#include "frontend/screens/lineup_dialog.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "tests/frontend/screens/lineup_teams.h"
#include "tests/frontend/screens/screen_fixture.h"

namespace {

int s_running = 0, s_restarts = 0, s_starts = 0;

template <class T>
T* Open() {
  return dynamic_cast<T*>(UiLoop_ModalDialog());
}

// What a check step saw of the open screen.
struct Seen {
  bool open = false;
  std::vector<std::string> orderNames[2];
  int orderIds[2][9] = {};
  int pitcherRows[2] = {};
  std::string mound;
  bool doubleSwitchEnabled = false;
};
Seen s_seen;

int LookAtLineUp(void*, const Picture*, char*, int) {
  CLineUp_Dialog* d = Open<CLineUp_Dialog>();
  s_seen = Seen{};
  s_seen.open = d != nullptr && !d->IsEnding();
  if (d == nullptr) return 1;
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < d->order[c].GetItemCount(); ++r) {
      char name[64];
      d->order[c].GetItemText(r, d->order[c].ColumnOfKind(PLK_PLAYER), name, sizeof name);
      s_seen.orderNames[c].push_back(name);
      s_seen.orderIds[c][r] = d->order[c].Row(r) != nullptr ? d->order[c].Row(r)->id : -2;
    }
    s_seen.pitcherRows[c] = d->pitcher[c].GetItemCount();
  }
  return 1;
}

int LookAtBullpen(void*, const Picture*, char*, int) {
  CBullpen_Dialog* d = Open<CBullpen_Dialog>();
  s_seen = Seen{};
  s_seen.open = d != nullptr && !d->IsEnding();
  if (d == nullptr) return 1;
  char name[64] = "";
  if (d->mound.GetItemCount() > 0) d->mound.GetItemText(0, d->mound.ColumnOfKind(PLK_PLAYER), name, sizeof name);
  s_seen.mound = name;
  s_seen.doubleSwitchEnabled = d->doubleSwitch.IsWindowEnabled();
  return 1;
}

// The first reliever dropped on the mound, as a drag would leave it.
int RelieverToMound(void*, const Picture*, char*, int) {
  CBullpen_Dialog* d = Open<CBullpen_Dialog>();
  if (d == nullptr || d->relievers.GetItemCount() == 0) return 0;
  return d->relievers.ApplyDrop(0, &d->mound, 0);
}

UiScriptStep Check(UiScriptCheck c) { return {UI_STEP_CHECK, 0, 0, "look", 0, c}; }
UiScriptStep Wait() { return {UI_STEP_WAIT, 20, 0, nullptr, 0, nullptr}; }

class LineupScreens : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    s_running = s_restarts = s_starts = 0;
    host_ = FrontendHost{};
    host_.GameRunning = [] { return s_running; };
    host_.RestartFromPause = [] { ++s_restarts; };
    host_.StartGame = [] { ++s_starts; };
    FrontendHost_Install(&host_);
    Frontend_SetMode(FRONTEND_MODE_SETUP);
    Reset();
  }
  // A fresh case: both clubs as they were, nothing said, nothing started.
  void Reset() {
    boxes.clear();
    s_starts = s_restarts = 0;
    g_DoubleSwitchMode = DOUBLE_SWITCH_NONE;
    g_LineupRefreshPending = 0;
    *g_Game = GameState{};
    LineupTest_MakeTeams(g_Game);
  }
  void TearDown() override {
    g_DoubleSwitchMode = DOUBLE_SWITCH_NONE;
    g_LineupRefreshPending = 0;
    ScreenTest::TearDown();
  }
  int RunLineUp(const std::vector<UiScriptStep>& steps, int firstSide = 0) {
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    CLineUp_Dialog d(nullptr);
    d.SetFirstSide(firstSide);
    return d.DoModal();
  }
  int RunBullpen(const std::vector<UiScriptStep>& steps, int side = 0) {
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    CBullpen_Dialog d(nullptr, &g_Game->teams[side]);
    return d.DoModal();
  }
  FrontendHost host_{};
};

// An empty batting slot refuses PLAY BALL! with the message for that
// team, whichever column shows it; the screen stays.
TEST_F(LineupScreens, AnEmptySlotGivesTheMessageOfItsTeam) {
  const struct {
    int side, firstSide;
    const char* text;
  } cases[] = {{0, 0, LINEUP_HOME_ORDER_TEXT}, {1, 0, LINEUP_AWAY_ORDER_TEXT}, {1, 1, LINEUP_AWAY_ORDER_TEXT},
               {0, 1, LINEUP_HOME_ORDER_TEXT}};
  for (const auto& c : cases) {
    Reset();
    g_Game->teams[c.side].lineup[4].player = nullptr;
    RunLineUp({ScreenClick(LINEUP_ID_PLAY_BALL), Check(LookAtLineUp)}, c.firstSide);
    ASSERT_EQ(boxes.size(), 1u) << c.side << c.firstSide;
    EXPECT_EQ(boxes[0], c.text);
    EXPECT_TRUE(s_seen.open);
    EXPECT_EQ(s_starts, 0);
    // The open slot's row: "EMPTY", id -1.
    const int column = c.side == c.firstSide ? 0 : 1;
    EXPECT_EQ(s_seen.orderNames[column][4], "EMPTY");
    EXPECT_EQ(s_seen.orderIds[column][4], -1);
    EXPECT_NE(s_seen.orderIds[column][3], -1);
  }
}

// Back in a suspended game, the fielding team must have a pitcher: his
// removal is refused with that team's message; the batting team may have
// none.
TEST_F(LineupScreens, AResumedGameNeedsTheFieldingTeamsPitcher) {
  s_running = 1;
  const struct {
    int batting, removed;
    const char* text;
  } cases[] = {{1, 0, LINEUP_NO_HOME_PITCHER_TEXT}, {0, 1, LINEUP_NO_AWAY_PITCHER_TEXT}, {1, 1, nullptr}};
  for (const auto& c : cases) {
    Reset();
    g_Game->battingSide = c.batting;
    g_Game->teams[c.removed].currentPitcher->playedFlag = PLAYED_REMOVED;
    g_Game->teams[c.removed].lineup[8].player = &g_Game->teams[c.removed].roster[10];  // a pinch hitter bats there
    RunLineUp({ScreenClick(LINEUP_ID_PLAY_BALL), Check(LookAtLineUp)});
    if (c.text != nullptr) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], c.text);
      EXPECT_EQ(s_restarts, 0);
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(s_restarts, 1);  // PLAY BALL! went back to the game
    }
    EXPECT_EQ(s_seen.pitcherRows[c.removed == 0 ? 0 : 1], 0);
  }
}

// A click on a header of a batting order sorts nothing: the order stays.
TEST_F(LineupScreens, HeaderClicksLeaveTheBattingOrderAlone) {
  struct Sort {
    static int ByName(void*, const Picture*, char*, int) {
      CLineUp_Dialog* d = Open<CLineUp_Dialog>();
      if (d == nullptr) return 0;
      for (int c = 0; c < 2; ++c) d->order[c].OnColumnClick(d->order[c].ColumnOfKind(PLK_PLAYER));
      return 1;
    }
  };
  g_Game->teams[0].lineup[0].player = &g_Game->teams[0].roster[7];  // "S0Man7" leads off, "S0Man1" second
  g_Game->teams[0].lineup[7].player = &g_Game->teams[0].roster[0];
  RunLineUp({Check(Sort::ByName), Check(LookAtLineUp), ScreenClick(LINEUP_ID_PLAY_BALL)});
  ASSERT_EQ(s_seen.orderNames[0].size(), 9u);
  EXPECT_EQ(s_seen.orderNames[0][0], "S0Man7, Bo");
  EXPECT_EQ(s_seen.orderNames[0][7], "S0Man0, Bo");
  EXPECT_EQ(g_Game->teams[0].lineup[0].player, &g_Game->teams[0].roster[7]);
}

// Escape leaves the line-up open; Return is PLAY BALL!, which writes the
// line-ups and starts the game.
TEST_F(LineupScreens, EscapeDoesNothingAndReturnPlaysBall) {
  EXPECT_EQ(RunLineUp({ScreenKey("Escape"), Check(LookAtLineUp), ScreenKey("Return")}), IDOK);
  EXPECT_TRUE(s_seen.open);
  EXPECT_EQ(s_starts, 1);
  for (const TeamGame& t : g_Game->teams) {
    EXPECT_EQ(t.lineup[0].player, &t.roster[0]);
    EXPECT_EQ(t.roster[0].playedFlag, PLAYED_IN_GAME);
    EXPECT_EQ(t.roster[10].playedFlag, PLAYED_NOT_YET);
  }
}

// Before a game: a reliever swapped onto the mound becomes the pitcher
// and a starter; the starter he displaced becomes a reliever.
TEST_F(LineupScreens, BullpenBeforeTheGameRearrangesTheRoles) {
  TeamGame& t = g_Game->teams[0];
  EXPECT_EQ(RunBullpen({Check(RelieverToMound), Wait(), ScreenClick(IDOK)}), IDOK);
  const PlayerRecord* now = t.currentPitcher;
  ASSERT_NE(now, &t.roster[13]);
  EXPECT_EQ(now->role, ROLE_STARTER);
  EXPECT_EQ(t.roster[13].role, ROLE_RELIEVER);
  EXPECT_EQ(now->gamePosition, POS_P);
  EXPECT_EQ(t.lineup[8].player, now);  // no DH: he bats in the pitcher's slot
  EXPECT_EQ(g_LineupRefreshPending, 1);
  EXPECT_EQ(s_restarts, 0);
}

// The game sent the side to the bullpen (request 1) with its pitcher gone:
// OK with nobody on the mound is refused; the screen request 0 of Team
// Options accepts it.
TEST_F(LineupScreens, BullpenOkNeedsAPitcherWhenTheGameAskedForOne) {
  s_running = 1;
  g_Game->battingSide = 1;
  g_Game->teams[0].currentPitcher->playedFlag = PLAYED_REMOVED;
  for (int request : {1, 0}) {
    Reset();
    g_Game->battingSide = 1;
    g_Game->teams[0].currentPitcher->playedFlag = PLAYED_REMOVED;
    g_Game->screenReason = request;
    g_Game->screenSide = 0;
    const int answer = RunBullpen({Check(LookAtBullpen), ScreenClick(IDOK), ScreenKey("Escape")});
    EXPECT_EQ(s_seen.mound, "EMPTY");
    if (request == 1) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], BULLPEN_NO_PITCHER_TEXT);
      EXPECT_EQ(answer, IDCANCEL);  // OK left it open; Escape closed it
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(answer, IDOK);
    }
  }
}

// The game sent the side to the bullpen: OK brings the reliever in and
// goes back to the game; so does Escape, which changes nothing.
TEST_F(LineupScreens, BullpenOkAndEscapeGoBackToTheSuspendedGame) {
  s_running = 1;
  g_Game->battingSide = 1;
  g_Game->screenReason = 1;
  g_Game->screenSide = 0;
  TeamGame& t = g_Game->teams[0];
  PlayerRecord* starter = t.currentPitcher;
  EXPECT_EQ(RunBullpen({ScreenKey("Escape")}, 1), IDCANCEL);
  EXPECT_EQ(s_restarts, 1);
  EXPECT_EQ(t.currentPitcher, starter);
  EXPECT_EQ(RunBullpen({Check(RelieverToMound), Wait(), Check(LookAtBullpen), ScreenClick(IDOK)}, 1), IDOK);
  EXPECT_EQ(s_restarts, 2);
  EXPECT_NE(t.currentPitcher, starter);
  EXPECT_EQ(t.currentPitcher->playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(starter->playedFlag, PLAYED_REMOVED);  // replaced on the mound: out of the game
  EXPECT_TRUE(s_seen.doubleSwitchEnabled);         // a change in a game without the DH
}

// The Double Switch button's refusals, each with its message.
TEST_F(LineupScreens, DoubleSwitchRefusals) {
  s_running = 1;
  g_Game->battingSide = 1;
  const struct {
    int dh;
    bool pitcher, bench;
    const char* text;
  } cases[] = {{1, true, true, BULLPEN_DH_SWITCH_TEXT},
               {0, false, true, BULLPEN_SWITCH_NO_PITCHER_TEXT},
               {0, true, false, BULLPEN_EMPTY_BENCH_TEXT}};
  for (const auto& c : cases) {
    Reset();
    g_Game->battingSide = 1;
    g_Game->dhRule = c.dh;
    TeamGame& t = g_Game->teams[0];
    t.currentPitcher = c.pitcher ? &t.roster[13] : nullptr;
    for (int i = 8; i < 13; ++i) t.roster[i].playedFlag = c.bench ? PLAYED_NOT_YET : PLAYED_REMOVED;
    struct Press {
      static int DoubleSwitch(void*, const Picture*, char*, int) {
        CBullpen_Dialog* d = Open<CBullpen_Dialog>();
        if (d == nullptr) return 0;
        d->OnDoubleSwitch();
        return 1;
      }
    };
    RunBullpen({Check(Press::DoubleSwitch), ScreenKey("Escape")});
    EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
    ASSERT_EQ(boxes.size(), 1u) << c.text;
    EXPECT_EQ(boxes[0], c.text);
  }
}

// The double switch: the pitcher dropped on a slot; OK confirms (before a
// game, mode 1) and writes the order with the newcomer as the pitcher.
TEST_F(LineupScreens, DoubleSwitchPlacesThePitcherInTheOrder) {
  TeamGame& t = g_Game->teams[0];
  struct Drop {
    static int Pitcher(void*, const Picture*, char*, int) {
      CDoubleSwitch_Dialog* d = Open<CDoubleSwitch_Dialog>();
      if (d == nullptr || d->pitcherList.GetItemCount() != 1) return 0;
      return d->pitcherList.ApplyDrop(0, &d->orderList, 2);
    }
    static int Look(void*, const Picture*, char*, int) {
      CDoubleSwitch_Dialog* d = Open<CDoubleSwitch_Dialog>();
      return d != nullptr && d->ok.IsWindowEnabled() && !d->cancel.IsWindowEnabled() &&
             d->pitcherList.GetItemCount() == 0;
    }
  };
  const std::vector<UiScriptStep> steps = {Check(Drop::Pitcher), Wait(), Check(Drop::Look), ScreenClick(IDOK)};
  UiScript_Install(steps.data(), (int)steps.size(), nullptr);
  CDoubleSwitch_Dialog d(nullptr, &t, 0, "S0Man20, Bo");
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(g_DoubleSwitchMode, DOUBLE_SWITCH_BEFORE_GAME);
  EXPECT_EQ(t.lineup[2].player, &t.roster[20]);
  EXPECT_EQ(t.lineup[2].position, POS_P);
}

}  // namespace
