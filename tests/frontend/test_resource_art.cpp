#include "frontend/resource_art.h"

#include <gtest/gtest.h>

#include "frontend/host.h"
#include "frontend/screens/game_screens.h"
#include "frontend/season/season_screens.h"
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

// The resume screens go on with the suspended game through the host.
TEST(FrontendScreens, LineUpAndBullpenResumeTheSuspendedGame) {
  static int restarts;
  restarts = 0;
  static FrontendHost host = {};
  host.RestartFromPause = [] { ++restarts; };
  FrontendHost_Install(&host);
  EXPECT_EQ(CLineUp_Dialog(1).DoModal(), SCREEN_ANSWER_OK);
  EXPECT_EQ(CBullpen_Dialog(0).DoModal(), SCREEN_ANSWER_OK);
  EXPECT_EQ(restarts, 2);
  EXPECT_EQ(CStandings_Dialog().DoModal(), SCREEN_ANSWER_CANCEL);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CStandings_Dialog");
  FrontendHost_Install(nullptr);
  FrontendScreen_ResetLog();
}

}  // namespace
