/*
 * Moves and clicks a pointer over lists of rectangles and checks which one answers, and with what
 * kind of call. A move sets the position and may enter a region; a click is judged at the position
 * the last move left. The newest pushed list covers the ones below it, and the fallback region
 * serves only when no list is pushed. Callbacks append to two global vectors that SetUp empties,
 * while the list stack, position and hovered region are cleared by MousePtr_ResetState before and
 * after each test.
 */
#include "hud/api/mouse_ptr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Call {
  int region, kind;
};
std::vector<Call> g_calls;
std::vector<int> g_fallbackCalls;
void Record(int region, int kind) { g_calls.push_back({region, kind}); }
void RecordFallback(int kind) { g_fallbackCalls.push_back(kind); }

class MousePtrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MousePtr_ResetState();
    g_calls.clear();
    g_fallbackCalls.clear();
  }
  void TearDown() override { MousePtr_ResetState(); }
  static void MoveTo(int x, int y) { MousePtr_Move(MousePtr_Pack(x, y)); }
};

// Two overlapping rectangles: the first covers 10..20, the second 15..40.
const ClickRect kRects[] = {{10, 10, 20, 20}, {15, 15, 40, 40}};

TEST_F(MousePtrTest, EdgesAreInsideAndTheEarlierRectangleWins) {
  ASSERT_EQ(ClickRegion_Push(2, kRects, Record), 1);
  struct Case {
    int x, y, hit;
  };
  // Both corners belong to a rectangle: 20,20 is still in the first, 21,21 only in the second, and
  // 41,40 is one step outside both. 17,17 lies in both and goes to the first.
  const Case cases[] = {
      {10, 10, 0}, {20, 20, 0}, {20, 10, 0}, {17, 17, 0},  // overlap: the first
      {21, 21, 1}, {40, 40, 1}, {41, 40, -1}, {9, 10, -1}, {15, 41, -1},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    MoveTo(c.x, c.y);
    // CLICK_LIST says that a list took the click, not that a rectangle was hit: it is returned for
    // the misses too.
    EXPECT_EQ(MousePtr_Click(MOUSE_BUTTON_LEFT), CLICK_LIST);
    // The move may have entered a region; the click is the last call.
    if (c.hit < 0) {
      for (const Call& call : g_calls) EXPECT_EQ(call.kind, CLICK_ENTERED) << c.x << "," << c.y;
    } else {
      ASSERT_FALSE(g_calls.empty()) << c.x << "," << c.y;
      EXPECT_EQ(g_calls.back().region, c.hit) << c.x << "," << c.y;
      EXPECT_EQ(g_calls.back().kind, CLICK_LEFT);
    }
  }
}

TEST_F(MousePtrTest, EnteringCallsOnceAndTheHoveredRegionStaysAfterLeaving) {
  ClickRegion_Push(2, kRects, Record);
  MoveTo(12, 12);
  MoveTo(13, 13);   // still in region 0: nothing
  MoveTo(100, 100); // outside every region: hovered kept
  EXPECT_EQ(MousePtr_Hovered(), 0);
  MoveTo(12, 12);   // back into the hovered one: nothing
  MoveTo(30, 30);
  // Five moves give two calls, one for each region entered. Coming back to 12,12 adds none,
  // because region 0 was still the hovered one.
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0].region, 0);
  EXPECT_EQ(g_calls[1].region, 1);
  EXPECT_EQ(g_calls[1].kind, CLICK_ENTERED);
  EXPECT_TRUE(MousePtr_IsVisible());
}

TEST_F(MousePtrTest, AClickIsJudgedWhereTheLastMoveLeftThePointer) {
  ClickRegion_Push(2, kRects, Record);
  MoveTo(30, 30);
  g_calls.clear();
  MousePtr_Click(MOUSE_BUTTON_RIGHT);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].region, 1);
  EXPECT_EQ(g_calls[0].kind, CLICK_RIGHT);
}

TEST_F(MousePtrTest, TheTopListCoversTheOneBelowUntilPopped) {
  const ClickRect below[] = {{0, 0, 639, 479}};
  // Adds 100 to the region so that calls to the lower list stand apart from those of Record.
  void (*belowCallback)(int, int) = [](int region, int kind) { g_calls.push_back({100 + region, kind}); };
  ClickRegion_Push(1, below, belowCallback);
  const int belowSerial = ClickRegion_Top()->serial;
  ClickRegion_Push(2, kRects, Record);
  EXPECT_EQ(ClickRegion_Top()->serial, belowSerial + 1);
  MoveTo(300, 300);
  MousePtr_Click(MOUSE_BUTTON_LEFT);
  // 300,300 lies inside the lower rectangle but outside both upper ones, and the miss does not
  // fall through.
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(ClickRegion_Pop(), CLICK_POPPED);
  // After the pop a fresh move is needed to enter the lower region; that is the first of the two
  // calls, the click the second.
  MoveTo(301, 300);
  MousePtr_Click(MOUSE_BUTTON_LEFT);
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[1].region, 100);
  EXPECT_EQ(g_calls[1].kind, CLICK_LEFT);
}

TEST_F(MousePtrTest, PoppingTheLastListHidesThePointerEvenWithAFallback) {
  const ClickRect fallback = {0, 0, 50, 50};
  MousePtr_SetFallbackRegion(&fallback, RecordFallback);
  ClickRegion_Push(2, kRects, Record);
  MoveTo(12, 12);
  ASSERT_TRUE(MousePtr_IsVisible());
  EXPECT_EQ(ClickRegion_Pop(), CLICK_POPPED);
  EXPECT_FALSE(MousePtr_IsVisible());
  EXPECT_EQ(MousePtr_Hovered(), -1);
  EXPECT_EQ(ClickRegion_Pop(), CLICK_STACK_EMPTY);
  EXPECT_EQ(ClickRegion_Top(), nullptr);
}

TEST_F(MousePtrTest, WithoutAListTheFallbackServes) {
  EXPECT_EQ(MousePtr_Click(MOUSE_BUTTON_LEFT), CLICK_FALLBACK);  // nothing at all: nothing happens
  EXPECT_TRUE(g_fallbackCalls.empty());
  const ClickRect fallback = {100, 100, 200, 200};
  MousePtr_SetFallbackRegion(&fallback, RecordFallback);
  MoveTo(200, 200);
  EXPECT_EQ(MousePtr_Click(MOUSE_BUTTON_RIGHT), CLICK_FALLBACK);
  // One step past the inclusive edge at 200, so the left click leaves no record.
  MoveTo(201, 200);
  MousePtr_Click(MOUSE_BUTTON_LEFT);
  EXPECT_EQ(g_fallbackCalls, (std::vector<int>{CLICK_ENTERED, CLICK_RIGHT}));
  MousePtr_ClearFallbackRegion();
  MoveTo(150, 150);
  MousePtr_Click(MOUSE_BUTTON_LEFT);
  EXPECT_EQ(g_fallbackCalls.size(), 2u);
}

TEST_F(MousePtrTest, ABlockedPointerTracksWithoutShowing) {
  ClickRegion_Push(2, kRects, Record);
  MousePtr_SetShowBlocked(1);
  MoveTo(12, 12);
  EXPECT_FALSE(MousePtr_IsVisible());
  EXPECT_EQ(MousePtr_X(), 12);
  // The one call is the entry into region 0: blocking hides the pointer but not its effect on
  // regions.
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(MousePtrTest, ResetDropsEveryPushedList) {
  for (int i = 0; i < 3; i++) ClickRegion_Push(2, kRects, Record);
  MousePtr_ResetState();  // frees the nodes (the leak checker of the sanitizer build watches)
  EXPECT_EQ(ClickRegion_Top(), nullptr);
  EXPECT_EQ(ClickRegion_Pop(), CLICK_STACK_EMPTY);
  EXPECT_EQ(MousePtr_X(), 0);
  EXPECT_EQ(MousePtr_Hovered(), -1);
}

TEST_F(MousePtrTest, WindowPointsMapToThePictureInEveryMode) {
  const ClickRect corner[] = {{630, 470, 639, 479}};
  ClickRegion_Push(1, corner, Record);
  struct Case {
    int windowW, windowH, x, y;  // a window point
    int pictureX, pictureY;
  };
  // At 1920 by 1080 the scale is 1080 / 480 = 2.25 and the picture 1440 wide, leaving bars of 240.
  // Window x 1679 gives (1679 - 240) / 2.25 = 639.5, cut to 639, and x 100 falls on the bar and
  // becomes 0.
  const Case cases[] = {
      {640, 480, 635, 475, 635, 475},      // windowed
      {1280, 960, 1270, 950, 635, 475},    // scaled by two
      {1920, 1080, 1679, 1079, 639, 479},  // wide screen: 2.25 with bars at the sides
      {1920, 1080, 100, 9, 0, 4},          // on the left bar: clamped to the edge
  };
  for (const Case& c : cases) {
    WindowTransform t = Window_MakeTransform(c.windowW, c.windowH, PICTURE_WIDTH, PICTURE_HEIGHT);
    MousePtr_MoveInWindow(&t, c.x, c.y);
    EXPECT_EQ(MousePtr_X(), c.pictureX) << c.windowW;
    EXPECT_EQ(MousePtr_Y(), c.pictureY) << c.windowW;
  }
}

}  // namespace
