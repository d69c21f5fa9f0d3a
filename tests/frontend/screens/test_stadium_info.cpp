// The stadium info screen: which park an argument stands for, the facts
// text as the screen writes it, and INFO on the game settings opening it
// for the park chosen there.
#include "frontend/screens/stadium_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/park_table.h"
#include "frontend/kit/park_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/game_settings.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "frontend/widgets/ui_text_view.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace {

TEST(StadiumInfo, AnyArgumentBut23Or18ShowsPark25) {
  struct Case {
    int arg, park, picture;
  } cases[] = {{23, 28, 29}, {18, 2, 23}, {1, 25, 1}, {0, 25, 1}, {99, 25, 1}, {-4, 25, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(StadiumInfo_Park(c.arg), c.park) << c.arg;
    EXPECT_EQ(StadiumInfo_PicturePosition(c.arg), c.picture) << c.arg;
    EXPECT_STREQ(ParkListTable[c.picture], ParkNameTable[c.park]) << c.arg;
  }
}

// The text: the name, a blank line, then the six facts in their order,
// each with the park's own figures.
TEST(StadiumInfo, TheFactsTextNamesEveryFactInItsOrder) {
  for (int park : {28, 2, 25}) {
    char text[STADIUM_INFO_TEXT_CHARS];
    StadiumInfo_Text(park, text, sizeof text);
    const ParkRecord* r = ParkTable_Get(park);
    int left = 0, center = 0, right = 0;
    StadiumInfo_Distances(park, &left, &center, &right);
    char want[STADIUM_INFO_TEXT_CHARS];
    std::snprintf(want, sizeof want,
                  "%s\n\nOutfield Surface:  %s\nDomed:  %s\nCapacity:  %d\nRight Distance:  %d\nCenter Distance:  "
                  "%d\nLeft Distance:  %d",
                  ParkNameTable[park], r->outfieldSurface == 2 ? "Grass" : "Turf", r->roof == 1 ? "Yes" : "No",
                  (int)r->capacity, right, center, left);
    EXPECT_STREQ(text, want);
    // A ball park's lines run some 300 to 350 feet, its centre field deeper.
    EXPECT_GT(left, 280) << park;
    EXPECT_LT(left, 400) << park;
    EXPECT_GT(right, 280) << park;
    EXPECT_LT(right, 400) << park;
    EXPECT_GT(center, left) << park;
    EXPECT_LT(center, 460) << park;
  }
}

std::string s_text, s_opened;
int ReadFacts(void*, const Picture*, char*, int) {
  s_opened = FrontendScreen_LastOpened();
  CUiDialog* d = UiLoop_ModalDialog();
  CUiTextView* view = d != nullptr ? dynamic_cast<CUiTextView*>(d->GetDlgItem(STADIUM_INFO_ID_TEXT)) : nullptr;
  s_text = view != nullptr && view->LineCount() > 0 ? view->Line(0) : "";
  return 1;
}

// INFO on the settings shows the facts of the second park when it is chosen.
TEST(StadiumInfo, InfoOnTheSettingsShowsTheChosenPark) {
  UiLoop_Reset();
  Events_Clear();
  Clock_UseManual(100000);
  FrontendScreen_ResetLog();
  const UiScriptStep steps[] = {
      {UI_STEP_CLICK_ID, SETTINGS_ID_STADIUM, 0, nullptr, 0, nullptr},
      {UI_STEP_KEY, 0, 0, "Home", 0, nullptr},
      {UI_STEP_KEY, 0, 0, "Down", 0, nullptr},
      {UI_STEP_KEY, 0, 0, "Return", 0, nullptr},
      {UI_STEP_CLICK_ID, SETTINGS_ID_INFO, 0, nullptr, 0, nullptr},
      {UI_STEP_CHECK, 0, 0, "facts", 0, ReadFacts},
  };
  UiScript_Install(steps, 6, nullptr);
  CGameSettings_Dialog settings;
  settings.DoModal();
  UiScript_Clear();
  UiLoop_Reset();
  Events_Clear();
  Clock_UseReal();
  EXPECT_EQ(s_opened, "CStadiumInfo_Dialog");
  EXPECT_EQ(s_text, ParkNameTable[2]);
  FrontendScreen_ResetLog();
}

}  // namespace
