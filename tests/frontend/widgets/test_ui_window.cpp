// A screen in a real window on a private X server, clicked with real mouse
// events from xdotool: the click reaches the button through the window
// system, the screen answers, and the window shows what the loop painted.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_loop.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/frontend/widgets/widgets_fixture.h"
#include "tests/platform/display_kit.h"

namespace {

const char kTitle[] = "vrnl toolkit window test";

// The small dialog whose Apply ends it with 77; a 20 s timer ends it with
// -2 so a click that never comes cannot hang the test.
class CClickTarget : public CUiDialog {
 public:
  CClickTarget() : CUiDialog(&kSmallTemplate, nullptr) {}
  bool OnInitDialog() override {
    SetTimer(9, 20000);
    return true;
  }
  void OnTimer(int) override { EndDialog(-2); }
  int OnCommand(int id, int code, CUiWnd* from) override {
    if (id == IDC_APPLY && code == UI_BN_CLICKED) {
      EndDialog(77);
      return 1;
    }
    return CUiDialog::OnCommand(id, code, from);
  }
};

bool HaveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

class ToolkitOnX : public testing::Test {
 protected:
  static void SetUpTestSuite() { display_.Start(); }
  static void TearDownTestSuite() { display_.Stop(); }
  void SetUp() override {
    UiLoop_Reset();
    Clock_UseReal();
    ASSERT_FALSE(display_.display().empty()) << "no Xvfb";
    ASSERT_EQ(Window_Open(kTitle, PICTURE_WIDTH, PICTURE_HEIGHT), VIDEO_OK) << Video_ErrorText();
    Events_Clear();
  }
  void TearDown() override {
    if (clicker_ > 0) waitpid(clicker_, nullptr, 0);
    Window_Close();
    Events_Clear();
    UiLoop_Reset();
  }
  // Clicks (x, y) of the window after a moment, from another process.
  void ClickLater(int x, int y) {
    char command[256];
    std::snprintf(command, sizeof command,
                  "sleep 0.5; xdotool search --sync --name '^%s$' mousemove --window %%1 %d %d sleep 0.2 click 1", kTitle, x, y);
    clicker_ = fork();
    if (clicker_ == 0) {
      execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  pid_t clicker_ = -1;
  static SuiteDisplay display_;
};
SuiteDisplay ToolkitOnX::display_;

TEST_F(ToolkitOnX, ARealClickOnAButtonEndsTheScreenWithItsAnswer) {
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (tools/deps.sh installs it)";
  CClickTarget screen;
  // Where Apply will be: the template centred in the picture.
  const UiRect dialog = Ui_TemplateRect(&kSmallTemplate);
  const UiRect apply = Ui_OffsetRect(Ui_TemplateItemRect(&kSmallTemplate, kSmallItems[2]), dialog.left, dialog.top);
  ClickLater((apply.left + apply.right) / 2, (apply.top + apply.bottom) / 2);
  EXPECT_EQ(screen.DoModal(), 77);
  // The window shows the loop's last picture, the dialog's face where it was.
  std::vector<uint32_t> shown(PICTURE_WIDTH * PICTURE_HEIGHT);
  ASSERT_EQ(Presenter_ReadBack(shown.data(), PICTURE_WIDTH, PICTURE_HEIGHT), 1);
  const int x = dialog.right - 4, y = dialog.top + 4;
  EXPECT_EQ(shown[y * PICTURE_WIDTH + x] & 0xFFFFFF, UI_COLOUR_FACE);
  EXPECT_EQ(shown[2 * PICTURE_WIDTH + 2] & 0xFFFFFF, UI_COLOUR_DESKTOP);
}

TEST_F(ToolkitOnX, ClosingTheWindowUnderAScreenEndsItAndTheRequestWaitsForTheMainLoop) {
  CClickTarget screen;
  {
    CUiWaitCursor busy;  // the busy cursor over a live window, and back
  }
  EventRecord close = {};
  close.kind = EVENT_CLOSE;
  Events_Inject(&close);
  EXPECT_EQ(screen.DoModal(), IDCANCEL);
  EventRecord e;
  bool seen = false;
  while (Events_Poll(&e)) seen |= e.kind == EVENT_CLOSE;
  EXPECT_TRUE(seen);
}

}  // namespace
