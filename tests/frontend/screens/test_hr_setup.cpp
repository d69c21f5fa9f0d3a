// The home-run derby's set-up and its player picker: who becomes a
// contestant (the chosen places, compacted to the front, only records that
// name a player), the counts and pitches, the derby game record that OK
// builds and starts, the picker's choice, and Enter leaving without a derby.
#include "frontend/screens/hr_setup.h"

#include <cstring>
#include <string>

#include "frontend/screens/player_picker.h"
#include "frontend/screens/stadium_view.h"
#include "tests/frontend/screens/screen_fixture.h"
#include "frontend/widgets/ui_loop.h"
#include "league/season.h"
#include "league/sim.h"
#include "league/team_game.h"

namespace {

// The picker's pick: the row of the list named by the user word (an index),
// selected; its name kept.
std::string s_picked;
int PickRow(void* user, const Picture*, char*, int) {
  auto* picker = dynamic_cast<CPlayerPicker_Dialog*>(UiLoop_ModalDialog());
  if (picker == nullptr) return 0;
  const int row = (int)(intptr_t)user;
  char name[64] = "";
  picker->list.GetItemText(row, 0, name, sizeof name);
  s_picked = name;
  picker->list.SetItemState(row, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
  return picker->list.GetItemCount() > row ? 1 : 0;
}

int s_pitchesShown = -1;
int ReadPitches(void*, const Picture*, char*, int) {
  auto* setup = dynamic_cast<CHR_Setup_Dialog*>(UiLoop_ModalDialog());
  s_pitchesShown = setup != nullptr ? setup->pitches.GetCurSel() : -2;
  return 1;
}

class HrSetupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_EQ(Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo"), 1);
    s_picked.clear();
  }
};

TEST(HrContestants, CompactingMovesEachWordToTheFrontOnItsOwn) {
  GameState g{};
  const int clubs[4] = {-1, 7, -1, 3}, slots[4] = {-1, -1, 11, 2};
  for (int i = 0; i < 4; ++i) g.derbyContestants[i].teamIndex = clubs[i], g.derbyContestants[i].playerId = slots[i];
  CompactContestants(&g);
  const int wantClubs[4] = {7, 3, -1, -1}, wantSlots[4] = {11, 2, -1, -1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.derbyContestants[i].teamIndex, wantClubs[i]) << i;
    EXPECT_EQ(g.derbyContestants[i].playerId, wantSlots[i]) << i;
  }
}

// The count is of records that name a club and a player; the pitches of
// the combo's entries; every score and pitch entry cleared.
TEST(HrContestants, TheCountIsOfFilledRecordsAndThePitchesOfTheEntry) {
  struct Case {
    int clubs[4], slots[4];
    int entry, count, pitches;
  } cases[] = {
      {{5, -1, -1, -1}, {3, -1, -1, -1}, 0, 1, 10},
      {{5, 6, 7, 8}, {1, 2, 3, 4}, 1, 4, 15},
      {{5, 6, -1, -1}, {1, -1, -1, -1}, 2, 1, 20},  // a club without a player is no contestant
      {{-1, -1, -1, -1}, {-1, -1, -1, -1}, 7, 0, 20},
  };
  for (const Case& c : cases) {
    GameState g{};
    for (int i = 0; i < 4; ++i) {
      g.derbyContestants[i].teamIndex = c.clubs[i];
      g.derbyContestants[i].playerId = c.slots[i];
      g.derbyContestants[i].score = 900;
      g.derbyContestants[i].pitches[19] = DerbyPitch{4, 1, 900, 410};
    }
    g.derbyTopThree[1] = 400;
    ApplyDerbySettings(&g, c.entry);
    EXPECT_EQ(g.derbyContestantCount, c.count);
    EXPECT_EQ(g.derbyPitchesPerContestant, c.pitches);
    EXPECT_EQ(g.derbyTopThree[1], 0);
    for (const DerbyContestant& d : g.derbyContestants) {
      EXPECT_EQ(d.score, 0);
      EXPECT_EQ(d.pitches[19].result, 3);
      EXPECT_EQ(d.pitches[19].distance, 0);
    }
  }
}

TEST_F(HrSetupTest, OnlyPlayerThreeGivesOneContestantInRecordZero) {
  const int answer = RunScreen<CHR_Setup_Dialog>({
      ScreenClick(HR_ID_SELECT_1 + 2),
      {UI_STEP_CHECK, 0, 0, "pick row 2", 0, PickRow},
      ScreenKey("Return"),
      ScreenClick(HR_ID_OK),
  }, (void*)(intptr_t)2);
  EXPECT_EQ(answer, IDOK);
  ASSERT_FALSE(s_picked.empty());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(boxes.empty());
  GameState* g = g_Game;
  EXPECT_EQ(g->gameType, GAME_TYPE_DERBY);
  EXPECT_EQ(g->derbyContestantCount, 1);
  const DerbyContestant& c = g->derbyContestants[0];
  ASSERT_GE(c.teamIndex, 0);
  ASSERT_GE(c.playerId, 0);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(g->derbyContestants[i].teamIndex, -1) << i;
  // The contestant is the one picked: his club's player in his slot, who
  // bats first for both teams; the other records are placeholders, and the
  // visitors' pitcher is in slot 5 of both.
  const PlayerRecord* who = g_SeasonMode.teams[c.teamIndex].slots[c.playerId];
  ASSERT_NE(who, nullptr);
  EXPECT_EQ(std::string(who->lastName) + ", " + who->firstName, s_picked);
  for (int side = 0; side < 2; ++side) {
    const TeamGame& t = g->teams[side];
    EXPECT_EQ(t.lineup[0].player, &t.roster[0]) << side;
    EXPECT_EQ(t.roster[0].playerId, who->playerId) << side;
    EXPECT_EQ(t.roster[0].teamIndex, c.teamIndex) << side;
    EXPECT_EQ(t.teamIndex, c.teamIndex) << side;
    for (int r = 1; r < TEAM_ROSTER; ++r) {
      if (r != HR_PITCHER_SLOT) {
        EXPECT_STREQ(t.roster[r].lastName, HR_PLACEHOLDER_NAME) << side << " " << r;
      }
    }
    EXPECT_EQ(t.currentPitcher, &t.roster[HR_PITCHER_SLOT]) << side;
    EXPECT_EQ(t.roster[HR_PITCHER_SLOT].uniformNumber, HR_PLACEHOLDER_NUMBER) << side;
  }
  EXPECT_EQ(g->teams[1].roster[HR_PITCHER_SLOT].playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(g->teams[1].roster[HR_PITCHER_SLOT].warmUpLevel, 1.0f);
  EXPECT_GE(g->teams[1].roster[HR_PITCHER_SLOT].delivery, 1);
  EXPECT_LE(g->teams[1].roster[HR_PITCHER_SLOT].delivery, 3);
  EXPECT_EQ(g->teams[0].humanControl, 1);
  EXPECT_EQ(g->teams[0].padIndex, 0);
  EXPECT_EQ(g->teams[1].humanControl, 0);
  EXPECT_EQ(g->derbyPitchesPerContestant, 20);  // a fresh record names no count: "20"
}

// A place ticked but whose picker was cancelled is unticked and takes no
// part: with no other place there is no derby.
TEST_F(HrSetupTest, APlaceWhosePickerWasCancelledTakesNoPart) {
  RunScreen<CHR_Setup_Dialog>({
      ScreenClick(HR_ID_PLAYER_1 + 1),
      ScreenKey("Escape"),
      ScreenClick(HR_ID_OK),
      ScreenKey("Escape"),
  });
  EXPECT_EQ(starts, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], HR_NO_PLAYER_TEXT);
  EXPECT_EQ(g_Game->gameType, GAME_TYPE_BASEBALL);
}

TEST_F(HrSetupTest, EnterClosesTheScreenWithoutADerby) {
  const int answer = RunScreen<CHR_Setup_Dialog>({ScreenKey("Return")});
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(g_Game->gameType, GAME_TYPE_BASEBALL);
  EXPECT_TRUE(boxes.empty());
}

// VIEW closes the set-up for the free view of the chosen park (the first
// three of the list: 28, 2, 25), notes that the set-up is to be reopened and
// starts no derby; the return from the view opens the set-up again.
int s_viewPark = -1;
int ViewPark(int park) {
  s_viewPark = park;
  return 1;
}

TEST_F(HrSetupTest, ViewShowsTheChosenParkAndTheSetUpComesBack) {
  FrontendHost host = MakeHost();
  host.EnterStadiumView = ViewPark;
  FrontendHost_Install(&host);
  struct Case {
    int position, park;
  };
  const Case cases[] = {{0, 28}, {1, 2}, {2, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    s_viewPark = -1;
    g_StadiumReturnCode = STADIUM_RETURN_NONE;
    std::vector<UiScriptStep> steps = {ScreenClick(HR_ID_PARK), ScreenKey("Home")};
    for (int i = 0; i < c.position; ++i) steps.push_back(ScreenKey("Down"));
    steps.push_back(ScreenKey("Return"));
    steps.push_back(ScreenClick(HR_ID_VIEW));
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    EXPECT_EQ(HrSetup_Show(nullptr), IDOK);
    UiScript_Clear();
    EXPECT_EQ(s_viewPark, c.park);
    EXPECT_EQ(g_StadiumReturnCode, STADIUM_RETURN_DERBY_SETUP);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(g_Game->gameType, GAME_TYPE_BASEBALL);
    FrontendScreen_ResetLog();
    const UiScriptStep leave[] = {ScreenKey("Escape")};
    UiScript_Install(leave, 1, nullptr);
    EXPECT_EQ(Frontend_ReturnFromStadiumView(), 1);
    UiScript_Clear();
    EXPECT_STREQ(FrontendScreen_LastOpened(), "CHR_Setup_Dialog");
    EXPECT_EQ(g_StadiumReturnCode, STADIUM_RETURN_NONE);
  }
  g_StadiumReturnCode = STADIUM_RETURN_NONE;
  FrontendHost_Install(&kHost);
}

// Reopened after a derby of 15 pitches it selects "15"; other counts select
// their own entry or "20".
TEST_F(HrSetupTest, TheLastDerbysPitchesAreSelectedAgain) {
  struct Case {
    int pitches, entry;
  } cases[] = {{10, 0}, {15, 1}, {20, 2}, {7, 2}};
  for (const Case& c : cases) {
    g_Game->derbyPitchesPerContestant = c.pitches;
    s_pitchesShown = -1;
    RunScreen<CHR_Setup_Dialog>({{UI_STEP_CHECK, 0, 0, "pitches", 0, ReadPitches}, ScreenKey("Escape")});
    EXPECT_EQ(s_pitchesShown, c.entry) << c.pitches;
  }
}

// Two contestants in places 2 and 4: records 0 and 1, in place order, with
// the 15 pitches chosen.
TEST_F(HrSetupTest, TwoPlacesBecomeTheFirstTwoContestantsInPlaceOrder) {
  static std::string first, second;
  auto keep = [](void* user, const Picture* p, char* why, int size) {
    const int ok = PickRow(user, p, why, size);
    (first.empty() ? first : second) = s_picked;
    return ok;
  };
  first.clear();
  second.clear();
  RunScreen<CHR_Setup_Dialog>({
      {UI_STEP_CHECK, 0, 0, "15 pitches", 0,
       [](void*, const Picture*, char*, int) {
         auto* setup = dynamic_cast<CHR_Setup_Dialog*>(UiLoop_ModalDialog());
         return setup != nullptr && setup->pitches.SetCurSel(1) == 1 ? 1 : 0;
       }},
      ScreenClick(HR_ID_SELECT_1 + 1),
      {UI_STEP_CHECK, 0, 0, "pick", 0, keep},
      ScreenKey("Return"),
      ScreenClick(HR_ID_PLAYER_1 + 3),
      {UI_STEP_CHECK, 0, 0, "pick", 0, keep},
      ScreenKey("Return"),
      ScreenClick(HR_ID_OK),
  }, (void*)(intptr_t)0);
  ASSERT_EQ(starts, 1);
  GameState* g = g_Game;
  EXPECT_EQ(g->derbyContestantCount, 2);
  EXPECT_EQ(g->derbyPitchesPerContestant, 15);
  for (int k = 0; k < 2; ++k) {
    const PlayerRecord* p = g->teams[0].lineup[k].player;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p->lastName) + ", " + p->firstName, k == 0 ? first : second);
  }
  EXPECT_EQ(g->derbyContestants[2].teamIndex, -1);
}

// The record the set-up builds is a derby the game plays to its end: the
// computer batting for the human here, headless, each contestant gets his
// pitches and his score is the sum of their points.
TEST_F(HrSetupTest, TheDerbyItBuildsIsPlayedToItsEnd) {
  ASSERT_EQ(Sim_CheckGameFiles(), 1);
  GameState* g = g_Game;
  for (DerbyContestant& c : g->derbyContestants) c.teamIndex = c.playerId = -1;
  for (int k = 0; k < 2; ++k) {
    g->derbyContestants[k].teamIndex = k;
    g->derbyContestants[k].playerId = 0;
  }
  ApplyDerbySettings(g, 0);
  ASSERT_EQ(Derby_StartGame(g, &g_SeasonMode, 0, 0), 1);
  g->teams[0].humanControl = 0;
  Sim_SetStepLimit(100000);
  SimGameReport report{};
  const int ended = Sim_RunGame(0, &report);
  Sim_EndGame(0);
  Sim_SetStepLimit(0);
  ASSERT_EQ(ended, 1) << report.where;
  int best = 0, batted = 0;
  for (int k = 0; k < 2; ++k) {
    const DerbyContestant& c = g->derbyContestants[k];
    int points = 0, homeRuns = 0, longest = 0;
    for (int p = 0; p < 10; ++p) {
      EXPECT_GE(c.pitches[p].result, DERBY_TAKEN) << k;
      EXPECT_LE(c.pitches[p].result, DERBY_HOME_RUN) << k;
      batted += c.pitches[p].distance > 0;
      points += c.pitches[p].points;
      homeRuns += c.pitches[p].isHomeRun;
    }
    for (int p = 0; p < 10; ++p)
      if (c.pitches[p].isHomeRun && c.pitches[p].distance > longest) longest = c.pitches[p].distance;
    // The bonuses of the most home runs and the longest come on top.
    EXPECT_GE(c.score, points) << k;
    EXPECT_EQ((c.score - points) % 500, 0) << k;
    EXPECT_EQ(c.homeRuns, homeRuns) << k;
    if (c.score > best) best = c.score;
  }
  EXPECT_GT(batted, 0);  // the pitches were thrown and hit, not left as set up
  EXPECT_EQ(g->derbyScoreTable[0].value, best);
}

// The picker's helpers: the first of two equal names; a player's slot in
// his season club.
TEST_F(HrSetupTest, ThePickersNameAndSlotLookUps) {
  TeamGame t{};
  std::strcpy(t.roster[3].lastName, "Able");
  std::strcpy(t.roster[3].firstName, "Ann");
  t.roster[9] = t.roster[3];
  EXPECT_EQ(Team_FindRosterIndexByName(&t, "Able, Ann"), 3);
  EXPECT_EQ(Team_FindRosterIndexByName(&t, "Able, An"), -1);
  const SeasonTeam& club = g_SeasonMode.teams[2];
  int slot = -1;
  for (int s = 0; s < SEASON_TEAM_SLOTS && slot < 0; ++s)
    if (club.slots[s] != nullptr) slot = s;
  ASSERT_GE(slot, 0);
  EXPECT_EQ(Season_FindSlotOfPlayer(&g_SeasonMode, 2, club.slots[slot]->playerId), slot);
  EXPECT_EQ(Season_FindSlotOfPlayer(&g_SeasonMode, 2, -12345), -1);
  EXPECT_EQ(Season_FindSlotOfPlayer(&g_SeasonMode, 99, club.slots[slot]->playerId), -1);
}

// Changing the club and pressing OK without a row keeps the place's player.
TEST_F(HrSetupTest, OkWithoutARowKeepsThePlacesPlayer) {
  g_Game->derbyContestants[0] = DerbyContestant{};
  g_Game->derbyContestants[0].teamIndex = 4;
  g_Game->derbyContestants[0].playerId = 6;
  PickerTarget = PickerTargetRecord{nullptr, 0, "", 0};
  RunScreen<CPlayerPicker_Dialog>({
      {UI_STEP_CLICK_ID, PICKER_ID_TEAM, 0, nullptr, 0, nullptr},
      ScreenKey("Down"),
      ScreenKey("Return"),
      {UI_STEP_CHECK, 0, 0, "no row", 0,
       [](void*, const Picture*, char*, int) {
         auto* picker = dynamic_cast<CPlayerPicker_Dialog*>(UiLoop_ModalDialog());
         if (picker == nullptr) return 0;
         for (int i = 0; i < picker->list.GetItemCount(); ++i) picker->list.SetItemState(i, 0, REPORT_SELECTED);
         return 1;
       }},
      ScreenKey("Return"),
  });
  EXPECT_EQ(g_Game->derbyContestants[0].teamIndex, 4);
  EXPECT_EQ(g_Game->derbyContestants[0].playerId, 6);
}

}  // namespace
