// The file screen in a window on a private X server: what it presents is
// what its view draws, with the entries' text inside the list box, and a
// close request or a posted message that arrives while it is open is left
// for the main loop.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frontend/season/file_screen.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

namespace {

const FileScreenFilter kFilters[] = {{"Roster files {*.ssn}", "*.ssn"}, {"All files {*.*}", "*.*"}};

class FileScreenOnX : public testing::Test {
 protected:
  static void SetUpTestSuite() { display_.Start(); }
  static void TearDownTestSuite() { display_.Stop(); }
  void SetUp() override {
    ASSERT_FALSE(display_.display().empty()) << "no Xvfb";
    ASSERT_EQ(Window_Open("Varnel 2000", PICTURE_WIDTH, PICTURE_HEIGHT), VIDEO_OK) << Video_ErrorText();
    Events_Clear();
    for (const char* f : {"Spring.ssn", "Summer.ssn", "notes.txt"}) dir.WriteFile(f, "x");
  }
  void TearDown() override {
    Window_Close();
    Events_Clear();
  }
  static void Inject(int kind, const char* keyName) {
    EventRecord e = {};
    e.kind = kind;
    std::snprintf(e.keyName, sizeof e.keyName, "%s", keyName);
    Events_Inject(&e);
  }
  TempDir dir;
  static SuiteDisplay display_;
};
SuiteDisplay FileScreenOnX::display_;

TEST_F(FileScreenOnX, TheWindowShowsWhatTheViewDraws) {
  CFileScreen screen(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, dir.path().c_str(), "", 1);
  Inject(EVENT_KEY_DOWN, "Down");
  Inject(EVENT_KEY_DOWN, "Down");
  Inject(EVENT_KEY_DOWN, "Escape");
  EXPECT_EQ(screen.DoModal(), FILE_SCREEN_ANSWER_CANCEL);
  EXPECT_EQ(screen.Model()->selected, 1);

  std::vector<uint32_t> shown(PICTURE_WIDTH * PICTURE_HEIGHT);
  ASSERT_EQ(Presenter_ReadBack(shown.data(), PICTURE_WIDTH, PICTURE_HEIGHT), 1);
  auto drawn = std::make_unique<Picture>();
  screen.Draw(drawn.get());
  int bad = 0;
  for (size_t i = 0; i < shown.size(); i++) bad += shown[i] != drawn->pixels[i];
  EXPECT_EQ(bad, 0);
  // Rows 0 ("..") and 2 ("Summer.ssn") carry dark text on the light list;
  // the selected row 1 white text on blue; below the entries nothing.
  auto rowPixels = [&](int row, uint32_t colour) {
    int n = 0;
    for (int y = FILE_SCREEN_LIST_Y + row * FILE_SCREEN_ROW_H; y < FILE_SCREEN_LIST_Y + (row + 1) * FILE_SCREEN_ROW_H; y++)
      for (int x = FILE_SCREEN_LIST_X; x < FILE_SCREEN_LIST_X + FILE_SCREEN_LIST_W; x++)
        n += shown[y * PICTURE_WIDTH + x] == colour;
    return n;
  };
  const uint32_t dark = Picture_Rgb(20, 20, 20), white = Picture_Rgb(255, 255, 255);
  EXPECT_GT(rowPixels(0, Picture_Rgb(30, 60, 130)), 0);
  EXPECT_GT(rowPixels(1, white), 5);
  EXPECT_GT(rowPixels(2, dark), 5);
  EXPECT_EQ(rowPixels(3, dark), 0);
}

TEST_F(FileScreenOnX, ACloseRequestCancelsAndStaysQueuedWithThePostedMessages) {
  CFileScreen screen(FILE_SCREEN_SAVE, "Save Season", kFilters, 2, dir.path().c_str(), "", 0);
  Events_Post(EVENT_CODE_NETWORK_FIRST, 7, 8);
  Inject(EVENT_CLOSE, "");
  EXPECT_EQ(screen.DoModal(), FILE_SCREEN_ANSWER_CANCEL);
  std::vector<int> kinds;
  EventRecord e;
  while (Events_Poll(&e)) {
    if (e.kind == EVENT_POSTED || e.kind == EVENT_CLOSE) kinds.push_back(e.kind);
  }
  EXPECT_EQ(kinds, (std::vector<int>{EVENT_POSTED, EVENT_CLOSE}));
}

}  // namespace
