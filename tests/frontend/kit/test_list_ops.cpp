// The list operations that address a player list's columns by kind: the
// position command's exchange (no selection, a position no row holds), the
// selection cleared, the per-inning rate, and the roles handed to every
// listed player by name.
#include "frontend/kit/list_ops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frontend/kit/player_roles.h"
#include "frontend/lists/player_list.h"
#include "league/player.h"
#include "league/season.h"

namespace {

// Four batting rows in a list published through ActivePlayerList, which is how
// List_GetSelectedPlayer finds it: that call is handed no list.
class ListOps : public ::testing::Test {
 protected:
  void SetUp() override {
    list_ = std::make_unique<CPlayerListCtrl>();
    list_->SetBattingColumns();
    const char* names[] = {"Lattimore, J", "Okafor, D *", "Brandt, K", "Castell, V"};
    // One-letter positions are padded to two characters, and the cases ask for them and compare
    // them with the same blank.
    const char* pos[] = {"CF", "1B", "C ", "P "};
    for (int i = 0; i < 4; i++) list_->AddRow(new PlayerListRow(i, names[i], pos[i]));
    ActivePlayerList = list_.get();
  }
  void TearDown() override {
    // Cleared before the list is freed, so the global does not point at a dead list. A second call
    // is harmless, which matters because the exchange test calls this itself and the framework
    // calls it again at the end.
    ActivePlayerList = nullptr;
    list_.reset();
  }
  std::vector<std::string> Positions() {
    std::vector<std::string> out;
    char t[16];
    for (int i = 0; i < list_->GetItemCount(); i++) {
      // The column is looked up by its kind, so the check does not depend on where the position
      // column stands.
      list_->GetItemText(i, list_->ColumnOfKind(PLK_POS), t, sizeof t);
      out.push_back(t);
    }
    return out;
  }
  void Select(int row) { list_->SetItemState(row, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED); }
  std::unique_ptr<CPlayerListCtrl> list_;
};

// The former text is what the selected row held before, and the other row is the one that held the
// wanted position. With row 0 (CF) selected and "C " asked for, row 2 holds it: the call reports
// "CF" and 2, and row 2 ends up with CF. When the selected row already holds the position, both
// row numbers are the same.
TEST_F(ListOps, ThePositionCommandExchangesTheSelectedRowsPositionWithItsHolder) {
  struct Case {
    int selected;  // -1: none
    const char* position;
    const char* former;
    int otherRow;
    std::vector<std::string> after;
  } cases[] = {
      {-1, "C ", "", -1, {"CF", "1B", "C ", "P "}},   // no selection: nothing changes
      {0, "C ", "CF", 2, {"C ", "1B", "CF", "P "}},   // the catcher takes centre field
      {1, "SS", "1B", -1, {"CF", "SS", "C ", "P "}},  // nobody plays short: only the selected row changes
      {2, "C ", "C ", 2, {"CF", "1B", "C ", "P "}},   // his own position: unchanged
  };
  for (const Case& c : cases) {
    // The exchange writes into the list, so every case starts from a fresh one.
    SetUp();
    if (c.selected >= 0) Select(c.selected);
    // Filled with values no case expects, to show that the call writes all three outputs even when
    // nothing is selected.
    int selected = 99, other = 99;
    char former[16] = "junk";
    List_GetSelectedPlayer(c.position, &selected, &other, former, sizeof former);
    EXPECT_EQ(selected, c.selected) << c.position;
    EXPECT_EQ(other, c.otherRow) << c.position;
    EXPECT_STREQ(former, c.former);
    EXPECT_EQ(Positions(), c.after) << c.selected << " " << c.position;
    if (c.selected >= 0) {
      // The exchange moves the position texts, not the selection, which stays on its row.
      EXPECT_EQ(list_->GetNextItem(-1, REPORT_NEXT_SELECTED), c.selected);
    }
    TearDown();
  }
  // No active list: the empty text and both rows -1.
  int selected = 5, other = 5;
  char former[16] = "junk";
  List_GetSelectedPlayer("C ", &selected, &other, former, sizeof former);
  EXPECT_EQ(selected, -1);
  EXPECT_EQ(other, -1);
  EXPECT_STREQ(former, "");
}

TEST_F(ListOps, ClearingTheSelectionClearsTheFirstSelectedRowOnly) {
  List_ClearSelection(list_.get());  // none selected: nothing
  EXPECT_EQ(list_->GetNextItem(-1, REPORT_NEXT_SELECTED), -1);
  Select(2);
  List_ClearSelection(list_.get());
  // Select sets both the selected and the focused bit, and both must be gone.
  EXPECT_EQ(list_->GetItemState(2, REPORT_SELECTED | REPORT_FOCUSED), 0);
  List_ClearSelection(nullptr);
}

// The rate is outs / (R / 3): 4 outs with R 6 give 4 / 2 = 2.000. With R zero or negative there is
// no usable divisor, and one out then shows 30000.000, while no outs and no R show 0.000.
TEST(ListOpsRate, ThePerInningRateDividesOutsByAThirdOfR) {
  CPlayerListCtrl list;
  const int kinds[] = {PLK_PLAYER, PLK_R, PLK_OUTS};
  list.SetColumns(kinds, 3);
  struct Case {
    float r, outs;
    const char* shown;
  } cases[] = {{3, 27, "27.000"}, {6, 4, "2.000"}, {0, 0, "0.000"}, {0, 1, "30000.000"}, {-2, 1, "30000.000"}};
  for (const Case& c : cases) {
    PlayerListRow* row = new PlayerListRow(0, "Rate, R", "P ");
    row->SetValue(PLK_R, c.r);
    row->SetValue(PLK_OUTS, c.outs);
    const int item = list.AddRow(row);
    char out[32] = "junk";
    List_FormatPerInningRate(&list, item, out, sizeof out);
    EXPECT_STREQ(out, c.shown) << c.r << " " << c.outs;
  }
  char out[32] = "junk";
  // A row the list does not have yields the empty text, replacing what the buffer held.
  List_FormatPerInningRate(&list, 99, out, sizeof out);
  EXPECT_STREQ(out, "");
  CPlayerListCtrl batting;
  batting.SetBattingColumns();  // shows R but no Outs
  batting.AddRow(new PlayerListRow(0, "Rate, R", "P "));
  std::strcpy(out, "junk");
  List_FormatPerInningRate(&batting, 0, out, sizeof out);
  EXPECT_STREQ(out, "");
}

// The list shows "Okafor, D *" where the record keeps "Okafor" and "D" apart, so the match has to
// join the names and drop the mark. Brandt sits in row 1 but in slot 7, so the row number cannot
// stand in for the slot.
TEST(ListOpsRoles, EveryListedPlayerTakesTheRoleByNameWithoutTheTiredMark) {
  auto team = std::make_unique<SeasonTeam>();
  PlayerRecord a = {}, b = {}, c = {};
  std::strcpy(a.lastName, "Okafor");
  std::strcpy(a.firstName, "D");
  std::strcpy(b.lastName, "Brandt");
  std::strcpy(b.firstName, "K");
  std::strcpy(c.lastName, "Ashby");
  std::strcpy(c.firstName, "L");
  team->slots[0] = &a;
  team->slots[7] = &b;
  team->slots[9] = &c;
  CPlayerListCtrl list;
  list.SetPitchingColumns();
  list.AddRow(new PlayerListRow(0, "Okafor, D *", "P "));
  list.AddRow(new PlayerListRow(1, "Brandt, K", "P "));
  List_ReadBattingRows(&list, ROLE_BENCH, team.get(), TEAM_KIND_SEASON);
  EXPECT_EQ(a.role, ROLE_BENCH);
  EXPECT_EQ(b.role, ROLE_BENCH);
  EXPECT_EQ(c.role, 0) << "not listed";
  // Both players already have the bench role here, so this also shows that a later role replaces
  // an earlier one.
  List_SetRowsRole(&list, ROLE_RELIEVER, team.get(), TEAM_KIND_SEASON);
  EXPECT_EQ(a.role, ROLE_RELIEVER);
  EXPECT_EQ(b.role, ROLE_RELIEVER);
}

}  // namespace
