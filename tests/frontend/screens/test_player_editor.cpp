// The player editor: the number clamp, the swing and pitch-mix balances,
// the age and fraction boxes as typed into, editing off leaving everything
// alone, an edit changing only its own field of the 676-byte record, the
// ERA over the innings stored before, a pitch added in a later slot kept,
// and the print-out's defaults.
#include "frontend/screens/player_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "frontend/kit/print_job.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "league/player.h"
#include "league/stat_columns.h"
#include "league/stats.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"

namespace {

std::string TextOf(const CUiWnd& w) { return w.GetWindowText(); }

TEST(PlayerEditorRules, TheClampLeavesWhatIsInRangeAndPutsTheRestOnABound) {
  struct Case {
    const char* typed;
    double min, max;
    int integer;
    const char* shown;
  } cases[] = {
      {"1.5", 0, 1, 0, "1.00"},         {"0.123456", 0, 1, 0, "0.123456"}, {"-2", 0, 1, 0, "0.00"},
      {"10001", 0, 10000, 1, "10000"},  {"4", 0, 4, 0, "4"},                {"4.01", 0, 4, 0, "4.00"},
      {"50", 18, 44, 1, "44"},          {"5", 18, 44, 1, "18"},             {"", 18, 44, 1, "18"},
      {"0.5abc", 0, 1, 0, "0.5abc"},    {"abc", 0, 1, 0, "abc"},            {"1e3", 0, 100, 1, "100"},
  };
  for (const Case& c : cases) {
    CUiWnd box;
    box.SetWindowText(c.typed);
    PlayerEditor_ClampEdit(c.min, c.max, c.integer, &box);
    EXPECT_EQ(TextOf(box), c.shown) << c.typed;
  }
}

TEST(PlayerEditorRules, TheSwingBalanceKeepsTheThreeAtOneHundred) {
  struct Case {
    const char *pull, *middle, *opposite;
    const char *wantMiddle, *wantOpposite;
  } cases[] = {
      {"60", "30", "20", "20", "20"}, {"100", "30", "20", "0", "0"}, {"10", "30", "20", "70", "20"},
      {"90", "5", "20", "0", "10"},   {"33.3", "33.3", "33.4", "33", "33"},
  };
  for (const Case& c : cases) {
    CUiWnd a, b, d;
    a.SetWindowText(c.pull);
    b.SetWindowText(c.middle);
    d.SetWindowText(c.opposite);
    PlayerEditor_BalanceSwing(100.0, &a, &b, &d);
    EXPECT_EQ(TextOf(b), c.wantMiddle) << c.pull;
    EXPECT_EQ(TextOf(d), c.wantOpposite) << c.pull;
    EXPECT_EQ(TextOf(a), c.pull);  // the anchor stays as typed
  }
}

TEST(PlayerEditorRules, ThePitchMixBalanceKeepsTheSharesAtOneHundred) {
  struct Case {
    const char* first;
    bool secondEnabled;
    std::vector<std::string> want;  // the other five
  } cases[] = {
      {"80", true, {"10", "10", "0", "0", "0"}},
      {"40", true, {"50", "10", "0", "0", "0"}},
      {"40", false, {"30", "30", "0", "0", "0"}},  // the first enabled other takes the shortfall
      {"100", true, {"0", "0", "0", "0", "0"}},
  };
  for (const Case& c : cases) {
    CUiWnd anchor, o[5];
    anchor.SetWindowText(c.first);
    const char* start[5] = {"30", "10", "", "", ""};
    CUiWnd* others[5];
    for (int i = 0; i < 5; ++i) {
      o[i].SetWindowText(start[i]);
      others[i] = &o[i];
    }
    o[0].EnableWindow(c.secondEnabled);
    PlayerEditor_BalancePitchMix(100.0, &anchor, others);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TextOf(o[i]), c.want[(size_t)i]) << c.first << " box " << i;
  }
}

// The editor open on a record, driven by a script.
class PlayerEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
    FrontendScreen_ResetLog();
    MsgBox_SetPresenter([](const char*, const char*, int, void*) { return (int)MSGBOX_ANSWER_OK; }, nullptr);
    PlayerEditor_EditEnabled = 1;
    PlayerEditor_Changed = 0;
    rec = PlayerRecord{};
    std::strcpy(rec.lastName, "Marsh");
    std::strcpy(rec.firstName, "Ivo");
    rec.playerId = 4321;
    rec.age = 27;
    rec.complexion = 2;
    rec.position = 1;
    rec.throws = 1;
    rec.armStrength = 6.123456f;
    rec.runSpeed = 4.5f;
    rec.positionSkill[2] = 0.25f;
    rec.sprayRates[0] = 0.5f;
    rec.sprayRates[1] = 0.3f;
    rec.sprayRates[2] = 0.2f;
    rec.pitchTypeCount = 3;
    const float shares[3] = {0.6f, 0.3f, 0.1f};
    for (int k = 0; k < 3; ++k) {
      rec.pitchSlots[k].pitchType = (uint8_t)(k + 1);
      rec.pitchSlots[k].share = shares[k];
    }
    rec.role = 2;
    seen.clear();
  }
  void TearDown() override {
    UiScript_Clear();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
    MsgBox_SetPresenter(nullptr, nullptr);
    PrintJob_SetDialog(nullptr);
    PlayerEditor_EditEnabled = 0;
    PlayerEditor_Changed = 0;
    PlayerEditor_SetPlayer(nullptr);
    StatsDB_RemoveKey(4321, STATS_PLAYERS);
    g_StatFilter = StatFilter{2, 1, 0};
  }
  int Open(const std::vector<UiScriptStep>& steps) {
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    return PlayerEditor_Open(nullptr, &rec);
  }
  static std::vector<uint8_t> Bytes(const PlayerRecord& p) {
    std::vector<uint8_t> b(PLAYER_RECORD_BYTES);
    ByteWriter w;
    Bytes_InitWriter(&w, b.data(), b.size());
    Player_Write(&w, &p);
    return b;
  }
  // Steps: put the focus in a box of the open page and type over its text.
  static std::vector<UiScriptStep> TypeInto(int id, const char* text) {
    std::vector<UiScriptStep> s = {{UI_STEP_CLICK_ID, id, 0, nullptr, 0, nullptr}, {UI_STEP_KEY, 0, 0, "End", 0, nullptr}};
    for (int i = 0; i < 12; ++i) s.push_back({UI_STEP_KEY, 0, 0, "Backspace", 0, nullptr});
    if (*text != 0) s.push_back({UI_STEP_TEXT, 0, 0, text, 0, nullptr});
    return s;
  }
  static UiScriptStep Keep(int id) { return {UI_STEP_CHECK, id, 0, "keep", 0, KeepText}; }
  static UiScriptStep Page(int n) { return {UI_STEP_CHECK, n, 0, "page", 0, ShowPage}; }
  static int KeepText(void*, const Picture*, char*, int) {
    CUiPropertySheet* sheet = PlayerEditor_OpenSheet;
    if (sheet == nullptr) return 0;
    CUiWnd* w = sheet->GetPage(sheet->GetActiveIndex())->GetDlgItem(s_keepId);
    seen.push_back(w != nullptr ? w->GetWindowText() : "?");
    seenEnabled.push_back(w != nullptr && w->IsWindowEnabled());
    return 1;
  }
  static int ShowPage(void*, const Picture*, char*, int) {
    return PlayerEditor_OpenSheet != nullptr && PlayerEditor_OpenSheet->ShowPage(s_page) ? 1 : 0;
  }
  static std::vector<UiScriptStep> With(std::vector<UiScriptStep> a, const std::vector<UiScriptStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  PlayerRecord rec{};
  static inline std::vector<std::string> seen;
  static inline std::vector<bool> seenEnabled;
  static inline int s_keepId = 0, s_page = 0;
};

// Typing 50 into AGE and leaving the box shows 44; 5 shows 18; an emptied
// box shows 18.
TEST_F(PlayerEditorTest, TheAgeBoxHoldsItsRangeWhenTheFocusLeaves) {
  struct Case {
    const char *typed, *shown;
  } cases[] = {{"50", "44"}, {"5", "18"}, {"", "18"}, {"31", "31"}};
  for (const Case& c : cases) {
    seen.clear();
    s_keepId = EDITOR_ID_AGE;
    Open(With(TypeInto(EDITOR_ID_AGE, c.typed), {{UI_STEP_KEY, 0, 0, "Tab", 0, nullptr}, Keep(0),
                                                  {UI_STEP_KEY, 0, 0, "Escape", 0, nullptr}}));
    ASSERT_EQ(seen.size(), 1u) << c.typed;
    EXPECT_EQ(seen[0], c.shown) << c.typed;
  }
}

// 1.5 in a familiarity box becomes 1.00 as it is typed; 0.123456 stays and
// is stored as typed.
TEST_F(PlayerEditorTest, AFractionBoxClampsAsItIsTypedAndStoresWhatStays) {
  s_keepId = 1215;  // first base
  Open(With(TypeInto(1215, "1.5"), {Keep(0)}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "1.00");
  Open(With(TypeInto(1215, "0.123456"), {Keep(0), {UI_STEP_KEY, 0, 0, "Return", 0, nullptr}}));
  EXPECT_EQ(seen.back(), "0.123456");
  EXPECT_FLOAT_EQ(rec.positionSkill[2], 0.123456f);
  EXPECT_EQ(PlayerEditor_Changed, 1);
}

// With editing off every box is disabled and OK changes nothing.
TEST_F(PlayerEditorTest, WithEditingOffNothingChanges) {
  PlayerEditor_EditEnabled = 0;
  const std::vector<uint8_t> before = Bytes(rec);
  seenEnabled.clear();
  s_keepId = EDITOR_ID_FIRST_NAME;
  std::vector<UiScriptStep> steps = {Keep(0)};
  for (int page : {1, 2}) {
    s_page = page;
    steps.push_back(Page(page));
  }
  steps.push_back({UI_STEP_KEY, 0, 0, "Return", 0, nullptr});
  Open(steps);
  ASSERT_EQ(seenEnabled.size(), 1u);
  EXPECT_FALSE(seenEnabled[0]);
  EXPECT_EQ(Bytes(rec), before);
  EXPECT_EQ(PlayerEditor_Changed, 0);
  // Every editable box of every page was disabled.
  PlayerEditor_SetPlayer(&rec);
  CPlayerEditor_Sheet sheet;
  PlayerEditor_OpenSheet = &sheet;
  const UiScriptStep look[] = {{UI_STEP_CHECK, 0, 0, "all", 0, [](void*, const Picture*, char*, int) {
                                  CPlayerEditor_Sheet* s = PlayerEditor_OpenSheet;
                                  int enabled = 0;
                                  for (int p = 0; p < 3; ++p) {
                                    s->ShowPage(p);
                                    for (int id = 1000; id < 1400; ++id) {
                                      CUiWnd* w = s->GetPage(p)->GetDlgItem(id);
                                      if (w != nullptr && id != EDITOR_ID_PRINT && w->IsWindowEnabled()) ++enabled;
                                    }
                                  }
                                  return enabled == 0 ? 1 : 0;
                                }}};
  UiScript_Install(look, 1, nullptr);
  sheet.DoModal();
  EXPECT_EQ(UiScript_Report()->failures, 0);
  PlayerEditor_OpenSheet = nullptr;
}

// An edit saved and read back changes its own bytes of the 676-byte
// record and no other, although every page was written back.
TEST_F(PlayerEditorTest, AnEditChangesOnlyItsOwnFieldOfTheRecord) {
  const std::vector<uint8_t> before = Bytes(rec);
  Open(With(TypeInto(EDITOR_ID_FIRST_NAME, "Quentinius"), {{UI_STEP_KEY, 0, 0, "Return", 0, nullptr}}));
  EXPECT_STREQ(rec.firstName, "Quentinius");
  const std::vector<uint8_t> after = Bytes(rec);
  for (size_t i = 0; i < after.size(); ++i)
    if (i < 16 || i >= 32) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  PlayerRecord back{};
  ByteReader r;
  Bytes_InitReader(&r, after.data(), after.size());
  ASSERT_EQ(Player_Read(&r, &back), 1);
  EXPECT_STREQ(back.firstName, "Quentinius");
  EXPECT_FLOAT_EQ(back.armStrength, 6.123456f);  // not rounded to the page's "%.3f"
}

// The swing boxes as typed: PULL 60 of 50/30/20 gives 20/20.
TEST_F(PlayerEditorTest, TypingASwingBoxBalancesTheOthers) {
  s_page = 1;
  seen.clear();
  s_keepId = EDITOR_ID_PULL + 1;
  Open(With({Page(1)}, With(TypeInto(EDITOR_ID_PULL, "60"), {Keep(0), {UI_STEP_KEY, 0, 0, "Return", 0, nullptr}})));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "20");
  EXPECT_FLOAT_EQ(rec.sprayRates[0], 0.6f);
  EXPECT_FLOAT_EQ(rec.sprayRates[1], 0.2f);
  EXPECT_FLOAT_EQ(rec.sprayRates[2], 0.2f);
}

// 27 stored outs and 3 earned runs typed store an ERA of 3.0; the store's
// sum becomes what was typed and the year that held the outs keeps them.
TEST_F(PlayerEditorTest, TheEraIsOverTheInningsStoredBefore) {
  PitchingTotals line{};
  line.v[0] = 27;
  ASSERT_EQ(StatsDB_StorePitching(&line, rec.playerId, STATS_PLAYERS, 1, 1998, 0), CAPI_RESULT_OK);
  s_page = 2;
  Open(With({Page(2)}, With(TypeInto(1275, "3"), {{UI_STEP_KEY, 0, 0, "Return", 0, nullptr}})));
  EXPECT_NEAR(rec.expectedRunRate, 3.0f, 1e-5);
  PitchingTotals all{}, year{};
  StatsDB_SumPitching(&all, rec.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_ANY, 0);
  StatsDB_SumPitching(&year, rec.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, 1998, 0);
  EXPECT_EQ(all.v[7], 3.0f);
  EXPECT_EQ(all.v[0], 27.0f);  // counted once
  EXPECT_EQ(year.v[0], 27.0f);
  EXPECT_EQ(year.v[7], 0.0f);
}

// At 0 outs the ERA shows " --" and stores 0.
TEST_F(PlayerEditorTest, WithoutAnOutThereIsNoEra) {
  rec.expectedRunRate = 4.5f;
  s_page = 2;
  s_keepId = EDITOR_ID_ERA;
  seen.clear();
  Open(With({Page(2), Keep(0)}, With(TypeInto(1275, "2"), {{UI_STEP_KEY, 0, 0, "Return", 0, nullptr}})));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0], " --");
  EXPECT_EQ(rec.expectedRunRate, 0.0f);
}

// Three pitches: shares 1-3 enabled, 4-6 disabled; choosing a pitch in the
// fifth list adds it, and OK keeps it as the fourth of four pitches.
TEST_F(PlayerEditorTest, APitchAddedInALaterSlotIsKept) {
  s_page = 2;
  seenEnabled.clear();
  std::vector<UiScriptStep> steps = {Page(2)};
  for (int k = 0; k < 6; ++k) {
    steps.push_back({UI_STEP_CHECK, EDITOR_ID_QUALITY_1 + k, 0, "share", 0, [](void*, const Picture*, char*, int) {
                       return 1;
                     }});
  }
  steps.push_back({UI_STEP_CHECK, 0, 0, "enabled", 0, [](void*, const Picture*, char*, int) {
                     CUiPropertyPage* p = PlayerEditor_OpenSheet->GetPage(2);
                     for (int k = 0; k < 6; ++k) seenEnabled.push_back(p->GetDlgItem(EDITOR_ID_QUALITY_1 + k)->IsWindowEnabled());
                     // The fifth pitch: a sinker, chosen in its list.
                     auto* list = dynamic_cast<CUiComboBox*>(p->GetDlgItem(EDITOR_ID_PITCH_1 + 4));
                     list->SetCurSel(6);
                     p->SendMessage(UI_WM_COMMAND, Ui_MakeCommand(EDITOR_ID_PITCH_1 + 4, UI_CBN_SELCHANGE), 0);
                     return p->GetDlgItem(EDITOR_ID_QUALITY_1 + 4)->IsWindowEnabled() ? 1 : 0;
                   }});
  steps = With(steps, TypeInto(EDITOR_ID_QUALITY_1 + 4, "20"));
  steps.push_back({UI_STEP_KEY, 0, 0, "Return", 0, nullptr});
  Open(steps);
  EXPECT_EQ(seenEnabled, (std::vector<bool>{true, true, true, false, false, false}));
  ASSERT_EQ(rec.pitchTypeCount, 4);
  EXPECT_EQ(rec.pitchSlots[3].pitchType, 6);
  float total = 0;
  for (int k = 0; k < 4; ++k) total += rec.pitchSlots[k].share;
  EXPECT_NEAR(total, 1.0f, 1e-5);
  EXPECT_GT(rec.pitchSlots[3].share, 0.0f);
}

// The print-out: empty names print as Last and First; the pages' texts
// follow, stored role 2 shows as "Starter", and the pitches stand in two
// columns.
TEST_F(PlayerEditorTest, PrintingWithEmptyNamesStartsWithTheDefaults) {
  std::string printed;
  static std::string* out = nullptr;
  out = &printed;
  PlayerEditor_SetPlayer(&rec);
  std::strcpy(rec.firstName, "");
  std::strcpy(rec.lastName, "");
  const UiScriptStep steps[] = {{UI_STEP_CHECK, 0, 0, "text", 0, [](void*, const Picture*, char*, int) {
                                   *out = PlayerEditor_OpenSheet->general.PrintText();
                                   return 1;
                                 }}};
  UiScript_Install(steps, 1, nullptr);
  PlayerEditor_Open(nullptr, &rec);
  EXPECT_EQ(printed.rfind("Last, First\n\n\n---- General Info ----\n\nAGE:\t\t27", 0), 0u) << printed.substr(0, 80);
  EXPECT_NE(printed.find("\n---- Batting Info ----\n"), std::string::npos);
  EXPECT_NE(printed.find("\n---- Pitching Info ----\n"), std::string::npos);
  // Each page's heading of its actual statistics.
  const size_t batting = printed.find("\n---- Batting Info ----\n"), pitching = printed.find("\n---- Pitching Info ----\n");
  const size_t career = printed.find("\n\nACTUAL (CAREER) STATS\nAt Bats:\t"), shown = printed.find("\n\nACTUAL (DISPLAYED) STATS\nAt Bats:\t");
  EXPECT_TRUE(batting < career && career < pitching) << printed;
  EXPECT_GT(shown, pitching);
  EXPECT_NE(shown, std::string::npos);
  EXPECT_NE(printed.find("\nRole:\t\tStarter"), std::string::npos);
  EXPECT_NE(printed.find("\n\nPITCHES\n1.\tCurve:\t60\t4.\tN/A:\tN/A\n2.\tSlider:\t30"), std::string::npos)
      << "[" << printed.substr(printed.size() > 120 ? printed.size() - 120 : 0) << "]";
}

}  // namespace
