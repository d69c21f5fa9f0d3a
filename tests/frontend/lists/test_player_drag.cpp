// Drops between player lists, carried out on list objects as a release
// would: the "EMPTY" rows that take any bench player, the pitcher's line
// refused before the game, the message of a filled slot, the insert below
// the last row, the pitcher switch and its globals, the drops refused
// between lists of other columns or onto unregistered lists, the notice to
// the target's screen and the drop sent to a network peer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_loop.h"
#include "league/team_game.h"
#include "net/api/net.h"
#include "platform/msgbox.h"
#include "tests/frontend/lists/list_texts.h"

namespace {

// Texts of the message boxes raised during a test, in order; SetUp empties it.
std::vector<std::string> g_boxes;
// Takes the place of the real message box and answers 1 at once, so a drop that shows a message
// does not wait for a user.
int Presenter(const char* text, const char*, int, void*) {
  g_boxes.push_back(text);
  return 1;
}

// One entry for each choice sent to the peer: the kind, followed by its four arguments.
std::vector<std::vector<int>> g_sent;
void SendChoice(int kind, int a, int b, int c, int d) { g_sent.push_back({kind, a, b, c, d}); }

// Supplies a four-row batting order and a two-row bench, with the drag globals, the refusal count
// and the message log reset. The order has the two special rows the drops turn on: row 2 is
// "EMPTY" and row 3 is the pitcher's line.
class PlayerDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    UiLoop_Reset();
    g_boxes.clear();
    g_sent.clear();
    MsgBox_SetPresenter(Presenter, nullptr);
    g_PlayerListRefusals = 0;
    g_PlayerDropGameStarted = 0;
    DragSourceList = nullptr;
    DragItemIndex = -1;
    DropTargetWnd = nullptr;
    game_ = std::make_unique<GameState>();
    // The global game pointer is borrowed for the test. TearDown puts the old one back before
    // game_ is destroyed.
    saved_ = g_Game;
    g_Game = game_.get();
    lineup_.SetBattingColumns();
    bench_.SetBattingColumns();
    lineup_.m_role = PLAYER_ROLE_LINEUP;
    bench_.m_role = 2;
    Fill(&lineup_, {"Lattimore, J", "Okafor, D", "EMPTY", "Castell, V"}, {"CF", "1B", "SS", "P "});
    Fill(&bench_, {"Pruitt, E", "Sandoval, G *"}, {"C ", "LF"});
  }
  void TearDown() override {
    MsgBox_SetPresenter(nullptr, nullptr);
    g_Game = saved_;
    g_PlayerDropGameStarted = 0;
    Net_Install(nullptr);
    DragSourceList = nullptr;
    DragItemIndex = -1;
    DropTargetWnd = nullptr;
    UiLoop_Reset();
  }
  // Appends rows whose home runs are 10 + i and ids 100 + i, so after a drop the numbers tell
  // which row moved. Counting starts at 0 on each call, even if the list already has rows. The pos
  // vector must be at least as long as names.
  static void Fill(CPlayerListCtrl* list, std::vector<const char*> names, std::vector<const char*> pos) {
    for (size_t i = 0; i < names.size(); i++) {
      PlayerListRow* row = new PlayerListRow((int)i, names[i], pos[i]);
      row->SetValue(PLK_HR, 10.0f + (float)i);
      row->SetValue(PLK_ID, 100.0f + (float)i);
      list->AddRow(row);
    }
  }
  static std::vector<std::string> Names(const CPlayerListCtrl& list, int kind = PLK_PLAYER) {
    return ListColumnTexts(list, kind);
  }
  std::unique_ptr<GameState> game_;
  GameState* saved_ = nullptr;
  CPlayerListCtrl lineup_, bench_;
};

TEST_F(PlayerDrag, ABenchPlayerDroppedOnAnotherListsEmptyRowMovesThereWhateverTheMode) {
  // The lists are built anew for each mode because a drop takes the player off the bench.
  for (int mode : {DropSwap, DropInsert, DropReplace, DropPitcherSwitch, DropEmptyOnly}) {
    CPlayerListCtrl lineup, bench;
    lineup.SetBattingColumns();
    bench.SetBattingColumns();
    lineup.m_role = PLAYER_ROLE_LINEUP;
    bench.m_role = 2;
    Fill(&lineup, {"Lattimore, J", "Okafor, D", "EMPTY", "Castell, V"}, {"CF", "1B", "SS", "P "});
    Fill(&bench, {"Pruitt, E", "Sandoval, G *"}, {"C ", "LF"});
    bench.SetDropTarget(0, &lineup, mode);
    // An entry with a null list ends the table of drop targets.
    bench.SetDropTarget(1, nullptr, -1);
    // The arguments are the dragged row, the target list and the target row; 1 means the drop was
    // carried out.
    EXPECT_EQ(bench.ApplyDrop(0, &lineup, 2), 1) << mode;
    EXPECT_EQ(Names(lineup), (std::vector<std::string>{"Lattimore, J", "Okafor, D", "Pruitt, E", "Castell, V"})) << mode;
    EXPECT_EQ(Names(lineup, PLK_POS)[2], "SS") << "the slot keeps its position";
    // Home runs of 10 belong to the bench's first row: the player brings his numbers, while the
    // position "SS" stays with the slot.
    EXPECT_EQ(Names(lineup, PLK_HR)[2], "10");
    // The bench row is removed even in swap mode; no "EMPTY" row comes back in exchange.
    EXPECT_EQ(Names(bench), (std::vector<std::string>{"Sandoval, G *"})) << mode;
    EXPECT_EQ(lineup.GetNextItem(-1, REPORT_NEXT_SELECTED), 2);
    EXPECT_EQ(DropTargetWnd, &lineup);
    EXPECT_TRUE(g_boxes.empty());
  }
}

TEST_F(PlayerDrag, APitcherSlotRowOnAnEmptyRowFollowsTheTargetsMode) {
  bench_.DeleteAllItems();
  Fill(&bench_, {"PITCHER SLOT"}, {"P "});
  bench_.SetDropTarget(0, &lineup_, DropSwap);
  EXPECT_EQ(bench_.ApplyDrop(0, &lineup_, 2), 1);
  // Here the swap is a true exchange. The "PITCHER SLOT" row is not treated as a bench player, so
  // the "EMPTY" row goes back to the bench.
  EXPECT_EQ(Names(bench_), (std::vector<std::string>{"EMPTY"}));
  EXPECT_EQ(Names(lineup_)[2], "PITCHER SLOT");
}

TEST_F(PlayerDrag, ThePitchersLineIsRefusedBeforeTheGameAndAcceptedWhileHisSideBats) {
  // A list may be its own target, which is how a batting order is rearranged.
  lineup_.SetDropTarget(0, &lineup_, DropSwap);
  // Row 3 holds position "P ". Before the game starts this drop is refused and counted, and
  // neither the rows nor DropTargetWnd change.
  EXPECT_EQ(lineup_.ApplyDrop(0, &lineup_, 3), 0);
  EXPECT_EQ(g_PlayerListRefusals, 1);
  EXPECT_EQ(DropTargetWnd, nullptr);
  EXPECT_EQ(Names(lineup_)[3], "Castell, V");
  g_PlayerDropGameStarted = 1;
  g_Game->teams[0].teamIndex = 4;
  g_Game->teams[1].teamIndex = 9;
  lineup_.m_side = 1;
  g_Game->battingSide = 0;  // the other side bats
  EXPECT_EQ(lineup_.ApplyDrop(0, &lineup_, 3), 0);
  EXPECT_EQ(g_PlayerListRefusals, 2);
  // The list belongs to side 1, so its pitcher's line opens only now that battingSide is 1 too.
  g_Game->battingSide = 1;
  EXPECT_EQ(lineup_.ApplyDrop(0, &lineup_, 3), 1);
  EXPECT_EQ(Names(lineup_)[0], "Castell, V");
  EXPECT_EQ(Names(lineup_)[3], "Lattimore, J");
  // Within a batting order the two rows swap their positions too.
  EXPECT_EQ(Names(lineup_, PLK_POS)[0], "P ");
  EXPECT_EQ(Names(lineup_, PLK_POS)[3], "CF");
  EXPECT_EQ(g_PlayerListRefusals, 2);
}

TEST_F(PlayerDrag, AFilledSlotOfAnEmptyOnlyTargetShowsTheMessageAndChangesNothing) {
  bench_.SetDropTarget(0, &lineup_, DropEmptyOnly);
  EXPECT_EQ(bench_.ApplyDrop(0, &lineup_, 1), 0);
  // An assertion that stops the test, since the next line reads the first entry.
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "You can only move a player to an EMPTY spot.");
  EXPECT_EQ(Names(lineup_)[1], "Okafor, D");
  EXPECT_EQ(bench_.GetItemCount(), 2);
  EXPECT_EQ(DropTargetWnd, nullptr);
  // This case is reported by the message alone and does not add to the refusal count.
  EXPECT_EQ(g_PlayerListRefusals, 0);
}

TEST_F(PlayerDrag, InsertBelowTheLastRowAppendsAndWithinOneListMovesToTheEnd) {
  bench_.SetDropTarget(0, &bench_, DropInsert);
  bench_.SetDropTarget(1, &lineup_, DropInsert);
  bench_.SetDropTarget(2, nullptr, -1);
  lineup_.m_role = 2;  // not a batting order, so its pitcher line is open
  // A target row of -1 means below the last row. Row 0 of two is taken out and added at the end,
  // so it becomes row 1 and is selected there.
  EXPECT_EQ(bench_.ApplyDrop(0, &bench_, -1), 1);
  EXPECT_EQ(Names(bench_), (std::vector<std::string>{"Sandoval, G *", "Pruitt, E"}));
  EXPECT_EQ(bench_.GetNextItem(-1, REPORT_NEXT_SELECTED), 1);
  EXPECT_EQ(bench_.Row(1)->value[PLK_HR], 10.0f) << "the values go with the row";
  EXPECT_EQ(bench_.Row(1)->id, 100);
  // Row 1 is Pruitt by now, because the first drop moved him to the end.
  EXPECT_EQ(bench_.ApplyDrop(1, &lineup_, -1), 1);
  EXPECT_EQ(Names(lineup_).back(), "Pruitt, E");
  EXPECT_EQ(lineup_.GetItemCount(), 5);
  EXPECT_EQ(bench_.GetItemCount(), 1);
  // Onto an empty list: its first row.
  CPlayerListCtrl empty;
  empty.SetBattingColumns();
  // Entry 2 was the end mark; overwriting it makes the new list a target.
  bench_.SetDropTarget(2, &empty, DropInsert);
  EXPECT_EQ(bench_.ApplyDrop(0, &empty, -1), 1);
  EXPECT_EQ(Names(empty), (std::vector<std::string>{"Sandoval, G *"}));
}

TEST_F(PlayerDrag, APitcherSwitchPutsThePlayerInTheBattingSlotAndMarksTheOneTakenOut) {
  CPlayerListCtrl pen;
  pen.SetBattingColumns();
  Fill(&pen, {"Moreau, P"}, {"P "});
  // The roster holds the name in two parts, which have to match the list's "Okafor, D" for the
  // player to be marked.
  std::strcpy(g_Game->teams[1].roster[6].lastName, "Okafor");
  std::strcpy(g_Game->teams[1].roster[6].firstName, "D");
  pen.SetDropTarget(0, &lineup_, DropPitcherSwitch);
  EXPECT_EQ(pen.ApplyDrop(0, &lineup_, 1), 1);
  EXPECT_EQ(Names(lineup_), (std::vector<std::string>{"Lattimore, J", "Moreau, P", "EMPTY", "Castell, V"}));
  // Moreau takes row 1 as "P ", and Castell, the former pitcher in row 3, takes over the "1B" that
  // Okafor leaves.
  EXPECT_EQ(Names(lineup_, PLK_POS), (std::vector<std::string>{"CF", "P ", "SS", "1B"}));
  EXPECT_EQ(DragSourceList, &lineup_);
  // The drag globals now point at the former pitcher's row, as if it were being dragged next.
  EXPECT_EQ(DragItemIndex, 3);
  EXPECT_EQ(g_Game->teams[1].roster[6].playedFlag, PLAYED_REMOVED);
}

TEST_F(PlayerDrag, DropsOntoUnregisteredListsOrListsOfOtherColumnsAreRefused) {
  bench_.SetDropTarget(0, nullptr, -1);
  bench_.SetDropTarget(1, &lineup_, DropReplace);  // after the table's end
  // Entry 0 ends the table, so entry 1 is not reached although it names this very list.
  EXPECT_EQ(bench_.ApplyDrop(0, &lineup_, 2), 0);
  CPlayerListCtrl pitchers;
  pitchers.SetPitchingColumns();
  Fill(&pitchers, {"EMPTY"}, {"P "});
  bench_.SetDropTarget(0, &pitchers, DropReplace);
  // The target row is "EMPTY", but a batting list and a pitching list have different columns, and
  // that check comes before the special treatment of empty rows.
  EXPECT_EQ(bench_.ApplyDrop(0, &pitchers, 0), 0);
  EXPECT_EQ(Names(pitchers), (std::vector<std::string>{"EMPTY"}));
  EXPECT_EQ(bench_.GetItemCount(), 2);
  // No dragged row, a row beyond the list: refused.
  bench_.SetDropTarget(0, &lineup_, DropSwap);
  EXPECT_EQ(bench_.ApplyDrop(-1, &lineup_, 0), 0);
  EXPECT_EQ(bench_.ApplyDrop(0, &lineup_, 9), 0);
  EXPECT_EQ(bench_.ApplyDrop(0, &lineup_, -1), 0) << "a swap needs a row";
  EXPECT_EQ(Names(lineup_)[0], "Lattimore, J");
}

TEST_F(PlayerDrag, ASwapIntoABattingOrderKeepsTheSlotsPositionAndReplaceMarksTheReplaced) {
  bench_.SetDropTarget(0, &lineup_, DropSwap);
  bench_.SetDropTarget(1, nullptr, -1);
  EXPECT_EQ(bench_.ApplyDrop(0, &lineup_, 0), 1);
  EXPECT_EQ(Names(lineup_)[0], "Pruitt, E");
  // The slot's "CF" stays in the order and Pruitt's "C " stays on the bench; only the players
  // change places.
  EXPECT_EQ(Names(lineup_, PLK_POS)[0], "CF");
  EXPECT_EQ(Names(bench_)[0], "Lattimore, J");
  EXPECT_EQ(Names(bench_, PLK_POS)[0], "C ");
  std::strcpy(g_Game->teams[0].roster[2].lastName, "Okafor");
  std::strcpy(g_Game->teams[0].roster[2].firstName, "D");
  bench_.SetDropTarget(0, &lineup_, DropReplace);
  EXPECT_EQ(bench_.ApplyDrop(1, &lineup_, 1), 1);
  EXPECT_EQ(Names(lineup_)[1], "Sandoval, G *");
  EXPECT_EQ(g_Game->teams[0].roster[2].playedFlag, PLAYED_REMOVED);
  // Unlike a swap, a replace does not send Okafor to the bench: the list shrinks from two rows to
  // one, and he is marked as removed in the roster.
  EXPECT_EQ(bench_.GetItemCount(), 1);
}

TEST_F(PlayerDrag, ADropPostsTheNoticeToTheTargetsScreenAndALineUpSendsItToThePeer) {
  NetOps ops = {};
  ops.SendChoice = SendChoice;
  Net_Install(&ops);
  CUiWnd screen;
  ASSERT_TRUE(screen.CreateEx(nullptr, 1, Ui_MakeRect(0, 0, 640, 480), UI_WS_VISIBLE, "line-up"));
  CPlayerListCtrl a, b;
  // The lists need a real parent and ids here: the notice goes to the parent window, and the ids
  // 1207 and 1208 appear in the choice sent to the peer.
  a.CreateEx(&screen, 1207, Ui_MakeRect(10, 10, 300, 200), UI_WS_VISIBLE, "");
  b.CreateEx(&screen, 1208, Ui_MakeRect(320, 10, 300, 200), UI_WS_VISIBLE, "");
  for (CPlayerListCtrl* l : {&a, &b}) l->SetBattingColumns();
  Fill(&a, {"Pruitt, E"}, {"C "});
  Fill(&b, {"EMPTY", "Ashby, L"}, {"C ", "2B"});
  a.SetDropTarget(0, &b, DropReplace);
  a.m_sendsNetworkDrops = true;
  g_Game->networkGame = 1;
  UiPosted posted;
  // Creating the windows may have posted messages. They are drained first, so that the next one
  // taken is the drop's own.
  while (Ui_TakePosted(&posted)) {
  }
  // OnDrop is the step around ApplyDrop that also posts the notice and sends the choice.
  a.OnDrop(&b, DropReplace, 0, 0);
  EXPECT_EQ(Names(b)[0], "Pruitt, E");
  ASSERT_EQ(Ui_TakePosted(&posted), 1);
  EXPECT_EQ(posted.wnd, &screen);
  EXPECT_EQ(posted.message, UI_WM_LBUTTONUP);
  EXPECT_EQ(posted.wParam, -1);
  EXPECT_EQ(posted.lParam, -1);
  ASSERT_EQ(g_sent.size(), 1u);
  EXPECT_EQ(g_sent[0], (std::vector<int>{0, 1207, 0, 1208, 0}));
  // Once the game is on, drops stay at home.
  g_PlayerDropGameStarted = 1;
  // The first drop emptied this list, so Whitcomb becomes row 0 and is dropped on Ashby in row 1.
  Fill(&a, {"Whitcomb, A"}, {"1B"});
  a.OnDrop(&b, DropReplace, 0, 1);
  EXPECT_EQ(g_sent.size(), 1u);
  // The child lists are destroyed before their parent.
  b.DestroyWindow();
  a.DestroyWindow();
  screen.DestroyWindow();
}

}  // namespace
