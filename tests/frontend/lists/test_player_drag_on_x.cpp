// A player dragged from one list onto another in a real window on a private
// X server, with real mouse events from xdotool: the press, the moves and
// the release reach the lists through the window system and the player
// lands in the empty slot.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_loop.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/platform/display_kit.h"

namespace {

const char kTitle[] = "vrnl player drag test";
const UiDialogTemplate kTemplate = {9190, "player drag test", 0, 0, 427, 320, "MS Sans Serif", 8, UI_DS_FULLSCREEN,
                                    "Drag", nullptr, 0};

bool HaveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

std::string NameAt(const CPlayerListCtrl& list, int row) {
  char t[64];
  list.GetItemText(row, list.ColumnOfKind(PLK_PLAYER), t, sizeof t);
  return t;
}

pid_t g_dragger = -1;

// Drags from one picture point to another with real mouse events, from
// another process, after a moment.
void DragLater(UiPoint from, UiPoint to) {
  char command[512];
  std::snprintf(command, sizeof command,
                "sleep 0.3; W=$(xdotool search --sync --name '^%s$' | head -1); "
                "xdotool mousemove --window $W %d %d sleep 0.2 mousedown 1 sleep 0.1 "
                "mousemove --window $W %d %d sleep 0.1 mousemove --window $W %d %d sleep 0.2 "
                "mousemove --window $W %d %d sleep 0.2 mouseup 1",
                kTitle, from.x, from.y, from.x + 20, from.y - 8, to.x, to.y, to.x + 1, to.y);
  g_dragger = fork();
  if (g_dragger == 0) {
    execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    _exit(127);
  }
}

// Two lists; once they are painted, xdotool drags the bench's first player
// onto the order's empty slot. It ends when the slot is filled, or after 20 s.
class CDragScreen : public CUiDialog {
 public:
  CDragScreen() : CUiDialog(&kTemplate, nullptr) {}
  bool OnInitDialog() override {
    lineup.CreateEx(this, 10, Ui_MakeRect(20, 20, 600, 200), UI_WS_VISIBLE, "");
    bench.CreateEx(this, 11, Ui_MakeRect(20, 260, 600, 200), UI_WS_VISIBLE, "");
    for (CPlayerListCtrl* l : {&lineup, &bench}) l->SetBattingColumns();
    for (const char* name : {"Lattimore, J", "EMPTY", "Okafor, D"}) lineup.AddRow(new PlayerListRow(0, name, "CF"));
    bench.AddRow(new PlayerListRow(0, "Pruitt, E", "C "));
    bench.SetDropTarget(0, &lineup, DropSwap);
    bench.SetDropTarget(1, nullptr, -1);
    for (CPlayerListCtrl* l : {&lineup, &bench}) l->SetOwnerDraw(true);
    SetTimer(9, 100);
    return true;
  }
  void OnTimer(int) override {
    if (ticks++ == 0) DragLater(bench.RowPoint(0, 60), lineup.RowPoint(1, 80));
    if (NameAt(lineup, 1) != "EMPTY") EndDialog(1);
    else if (ticks > 200) EndDialog(-2);
  }
  CPlayerListCtrl lineup, bench;
  int ticks = 0;
};

class PlayerDragOnX : public testing::Test {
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
    if (g_dragger > 0) waitpid(g_dragger, nullptr, 0);
    g_dragger = -1;
    DragSourceList = nullptr;
    DragItemIndex = -1;
    DropTargetWnd = nullptr;
    Window_Close();
    Events_Clear();
    UiLoop_Reset();
  }
  static SuiteDisplay display_;
};
SuiteDisplay PlayerDragOnX::display_;

TEST_F(PlayerDragOnX, ARealDragMovesTheBenchPlayerIntoTheEmptySlot) {
  if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (tools/deps.sh installs it)";
  CDragScreen screen;
  EXPECT_EQ(screen.DoModal(), 1) << "the drop never came";
  EXPECT_EQ(NameAt(screen.lineup, 1), "Pruitt, E");
  EXPECT_EQ(screen.bench.GetItemCount(), 0) << "an empty slot takes the player whatever the mode";
  EXPECT_EQ(DropTargetWnd, &screen.lineup);
}

}  // namespace
