// The drop-target table and the program's one drag: lookups stop at the
// table's end, the marker follows the registered row under the cursor and
// goes off any other, and the release reports the target, mode and row it
// was made over, or none.
#include <gtest/gtest.h>

#include "frontend/widgets/drag_model.h"

namespace {

int a, b, c, d;  // four lists, by address

class DragModel : public ::testing::Test {
 protected:
  void SetUp() override {
    Drag_Cancel();
    DropTargets_Clear(&table);
  }
  void TearDown() override { Drag_Cancel(); }
  DropTargetTable table;
};

TEST_F(DragModel, LookupsWalkFromTheFirstEntryAndStopAtTheFirstEmptyOne) {
  DropTargets_Set(&table, 0, &a, 0);
  DropTargets_Set(&table, 1, &b, 2);
  DropTargets_Set(&table, 3, &c, 1);  // behind an empty entry: never found
  int mode = 99;
  EXPECT_EQ(DropTargets_Find(&table, &b, &mode), 1);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(DropTargets_Find(&table, &c, &mode), -1);
  EXPECT_EQ(DropTargets_Find(&table, &d, &mode), -1);
  EXPECT_EQ(DropTargets_Find(&table, nullptr, &mode), -1);
  // A screen ends its table after the first entry: b is gone from it.
  DropTargets_Set(&table, 1, nullptr, -1);
  EXPECT_EQ(DropTargets_Find(&table, &b, &mode), -1);
  // All ten entries in use: the last is found, index 10 is refused.
  for (int i = 0; i < DROP_TARGETS_MAX; i++) DropTargets_Set(&table, i, &a, i);
  DropTargets_Set(&table, 9, &d, 5);
  DropTargets_Set(&table, 10, &c, 5);
  EXPECT_EQ(DropTargets_Find(&table, &d, &mode), 9);
  EXPECT_EQ(mode, 5);
  EXPECT_EQ(DropTargets_Find(&table, &c, &mode), -1);
}

TEST_F(DragModel, TheMarkerFollowsTheRegisteredRowUnderTheCursor) {
  DropTargets_Set(&table, 0, &a, 0);  // a list may name itself
  DropTargets_Set(&table, 1, &b, 1);
  Drag_Begin(&a, 2, 50, 60, 8, 8);
  const DragSession* s = Drag_Session();
  EXPECT_EQ(s->active, 1);
  EXPECT_EQ(s->markerWnd, nullptr);
  Drag_Move(&table, 55, 70, &a, 3, DragRect{10, 64, 200, 16});
  EXPECT_EQ(s->markerWnd, &a);
  EXPECT_EQ(s->marker.y, 64);
  Drag_Move(&table, 300, 70, &b, 0, DragRect{260, 40, 150, 16});
  EXPECT_EQ(s->over, &b);
  EXPECT_EQ(s->overMode, 1);
  EXPECT_EQ(s->markerWnd, &b) << "the marker moved to the other list";
  EXPECT_EQ(s->marker.x, 260);
  Drag_Move(&table, 300, 200, &b, -1, DragRect{0, 0, 0, 0});
  EXPECT_EQ(s->markerWnd, nullptr) << "no row under the cursor";
  EXPECT_EQ(s->over, &b);
  Drag_Move(&table, 500, 200, &c, 1, DragRect{480, 190, 100, 16});
  EXPECT_EQ(s->over, nullptr) << "a list not in the table";
  EXPECT_EQ(s->marker.w, 0);
  Drag_Move(&table, 500, 200, nullptr, -1, DragRect{0, 0, 0, 0});
  EXPECT_EQ(s->over, nullptr);
  EXPECT_EQ(s->x, 500);
}

TEST_F(DragModel, TheReleaseReportsTheTargetItWasMadeOver) {
  DropTargets_Set(&table, 0, &b, 3);
  struct Case {
    const void* window;
    int row;
    int dropped;
    int mode;
  } cases[] = {{&b, 4, 1, 3}, {&b, -1, 1, 3}, {&c, 2, 0, -1}, {nullptr, -1, 0, -1}};
  for (const Case& k : cases) {
    Drag_Begin(&a, 1, 0, 0, 8, 8);
    Drag_Move(&table, 10, 10, k.window, k.row, DragRect{0, 0, 100, 16});
    const void* target = &d;
    int row = 99, mode = 99;
    EXPECT_EQ(Drag_End(&target, &row, &mode), k.dropped);
    EXPECT_EQ(target, k.dropped ? k.window : nullptr);
    EXPECT_EQ(row, k.dropped ? k.row : -1);
    EXPECT_EQ(mode, k.mode);
    EXPECT_EQ(Drag_Session()->active, 0);
    EXPECT_EQ(Drag_Session()->markerWnd, nullptr) << "the marker goes with the drag";
  }
  // Moves after the end change nothing; a second end drops nothing.
  Drag_Move(&table, 20, 20, &b, 1, DragRect{0, 0, 100, 16});
  EXPECT_EQ(Drag_Session()->markerWnd, nullptr);
  EXPECT_EQ(Drag_End(nullptr, nullptr, nullptr), 0);
}

}  // namespace
