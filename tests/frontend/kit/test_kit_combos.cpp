/*
 * Fills bare combo boxes through the kit's two fillers and reads the rows back by index, so the
 * order of the entries is pinned as well as their count.
 */
#include "frontend/kit/kit_combos.h"

#include <string>

#include "frontend/kit/park_tables.h"
#include "frontend/widgets/ui_list_box.h"
#include "kit_fixture.h"

namespace {

using KitCombos = KitModeTest;

std::string Item(const CUiComboBox& m, int index) {
  char text[64];
  m.GetLBText(index, text, sizeof text);
  return text;
}

// Season and playoff screens offer the 30 clubs, the others the all-star
// teams too; in season mode a human club reads "* " and its city.
TEST_F(KitCombos, TeamComboHoldsThirtyOrThirtyTwoTeamsMarkedForHumans) {
  const struct {
    int mode, count;
  } cases[] = {{1, 32}, {2, 32}, {3, 30}, {5, 30}};
  for (const auto& c : cases) {
    SetSeason(c.mode, 30);
    // Has to follow SetSeason, which clears the human flag of every club.
    g_SeasonMode.teams[0].userFlag = 1;  // Bayport, alphabetical 0
    CUiComboBox m;
    Ui_FillTeamCombo(&m);
    ASSERT_EQ(m.GetCount(), c.count) << c.mode;
    // Mode 5 lists 30 clubs too, yet shows the flagged club unmarked, so the mark follows the mode
    // and not the short list.
    EXPECT_EQ(Item(m, 0), c.mode == 3 ? "* Bayport" : "Bayport") << c.mode;
    EXPECT_EQ(Item(m, 1), "Blue Mesa");
    EXPECT_EQ(Item(m, 29), "Westfield");
    if (c.count == 32) {
      EXPECT_EQ(Item(m, 30), "AL All Stars");
      EXPECT_EQ(Item(m, 31), "NL All Stars");
    }
  }
}

TEST_F(KitCombos, StadiumComboListsTheThreeParksInChoiceOrder) {
  CUiComboBox m;
  Ui_FillStadiumCombo(&m);
  ASSERT_EQ(m.GetCount(), 3);
  // A row number is not a park index: row 0 stands for park 28.
  EXPECT_EQ(Item(m, 0), ParkNameTable[28]);
  EXPECT_EQ(Item(m, 1), ParkNameTable[2]);
  EXPECT_EQ(Item(m, 2), ParkNameTable[25]);
  EXPECT_EQ(Item(m, 0), "Scenic Vista Park");
}

}  // namespace
