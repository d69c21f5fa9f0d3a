#include "frontend/resource_art.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/host.h"
#include "frontend/screens/game_screens.h"
#include "frontend/season/season_screens.h"
#include "platform/msgbox.h"
#include "tests/support/tempdir.h"

namespace {

// Missing or refused pictures become placeholders of the resource's size.
TEST(ResourceArt, MissingOrBadPicturesGivePlaceholdersOfTheUsualSize) {
  TempDir dir;
  dir.Enter();
  dir.MakeDir("Art/Frontend");
  dir.WriteFile("Art/Frontend/150.bmp", "BM");
  struct Case {
    int id, width, height;
  } cases[] = {{124, 640, 480}, {523, 640, 480}, {534, 287, 80}, {150, 287, 112}, {-5, 287, 112}};
  for (const Case& c : cases) {
    Bitmap b;
    EXPECT_EQ(ResourceArt_Load(c.id, &b), 0) << c.id;
    EXPECT_EQ(b.width, c.width) << c.id;
    EXPECT_EQ(b.height, c.height) << c.id;
    ASSERT_EQ(b.pixels.size(), size_t(c.width) * c.height);
    EXPECT_NE(b.pixels.front(), b.pixels[b.pixels.size() / 2 + c.width / 2]);  // frame and panel
  }
}

// A damaged picture (the main screen's, say) is named in a box once, not
// left as a silent blank panel; a missing one only goes to the trace.
TEST(ResourceArt, ADamagedPictureIsNamedOnceInABox) {
  TempDir dir;
  dir.Enter();
  dir.MakeDir("Art/Frontend");
  dir.WriteFile("Art/Frontend/108.bmp", std::string(2000, '\0'));
  ResourceArt_ForgetReported();
  std::vector<std::string> boxes;
  MsgBox_SetPresenter(
      [](const char* text, const char*, int, void* user) -> int {
        static_cast<std::vector<std::string>*>(user)->push_back(text);
        return MSGBOX_ANSWER_OK;
      },
      &boxes);
  Bitmap b;
  EXPECT_EQ(ResourceArt_Load(108, &b), 0);
  EXPECT_EQ(ResourceArt_Load(108, &b), 0);
  EXPECT_EQ(ResourceArt_Load(112, &b), 0);  // missing
  MsgBox_SetPresenter(nullptr, nullptr);
  ResourceArt_ForgetReported();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Art/Frontend/108.bmp: ", 0), 0u) << boxes[0];
}

// A screen with nothing to show yet closes at once and is noted as the
// last one opened. (The line-up and bullpen screens' return to a suspended
// game is tested with the screens, tests/frontend/screens/test_lineup.cpp.)
TEST(FrontendScreens, AScreenWithNothingToShowClosesAtOnce) {
  EXPECT_EQ(CStandings_Dialog().DoModal(), SCREEN_ANSWER_CANCEL);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CStandings_Dialog");
  FrontendScreen_ResetLog();
}

}  // namespace
