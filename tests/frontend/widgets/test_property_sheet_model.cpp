// The property sheet model: each page is initialised the first time it is
// shown and never again, the sheet opens on its start page, and stepping
// and clicking the tabs reach the pages in order.
#include <gtest/gtest.h>

#include <cstring>

#include "frontend/widgets/property_sheet_model.h"

namespace {

TEST(PropertySheetModel, APageIsInitialisedOnItsFirstShowingOnly) {
  PropertySheetModel m;
  for (const char* c : {"Batting", "Pitching", "Fielding"}) PropSheet_AddPage(&m, c);
  PropSheet_SetStartPage(&m, 1);
  PropSheet_SetStartPage(&m, 7);  // ignored
  EXPECT_EQ(PropSheet_Open(&m), 1);
  EXPECT_EQ(m.active, 1);
  EXPECT_EQ(m.pages[0].initialised, 0) << "a page not yet shown is not initialised";
  EXPECT_EQ(m.pages[2].initialised, 0);
  EXPECT_EQ(PropSheet_ShowPage(&m, 0), 1);
  EXPECT_EQ(PropSheet_ShowPage(&m, 1), 0);
  EXPECT_EQ(PropSheet_ShowPage(&m, 0), 0);
  EXPECT_EQ(PropSheet_ShowPage(&m, 3), -1);
  EXPECT_EQ(m.active, 0) << "a bad page changes nothing";
  EXPECT_EQ(PropSheet_Step(&m, -1), 1) << "back from the first wraps to the last";
  EXPECT_EQ(m.active, 2);
  EXPECT_EQ(PropSheet_Step(&m, 1), 0);
  EXPECT_EQ(m.active, 0);
}

TEST(PropertySheetModel, TabsLieSideBySideAndAClickFindsTheirPage) {
  PropertySheetModel m;
  PropSheet_AddPage(&m, "Audio");
  PropSheet_AddPage(&m, "Video");
  PropSheet_LayoutTabs(&m, [](const char* t, void*) { return static_cast<int>(std::strlen(t)) * 10; }, nullptr);
  EXPECT_EQ(m.pages[1].tabX, 50 + 2 * PROPSHEET_TAB_PAD);
  EXPECT_EQ(PropSheet_TabAt(&m, 0), 0);
  EXPECT_EQ(PropSheet_TabAt(&m, m.pages[1].tabX), 1);
  EXPECT_EQ(PropSheet_TabAt(&m, m.pages[1].tabX + m.pages[1].tabW), -1);
  PropertySheetModel empty;
  EXPECT_EQ(PropSheet_Open(&empty), -1);
  EXPECT_EQ(PropSheet_Step(&empty, 1), -1);
  for (int i = 0; i < PROPSHEET_MAX_PAGES; i++) PropSheet_AddPage(&empty, "p");
  EXPECT_EQ(PropSheet_AddPage(&empty, "one too many"), -1);
}

}  // namespace
