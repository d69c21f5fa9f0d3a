#include "frontend/kit/placement.h"

#include <gtest/gtest.h>

namespace {

TEST(Placement, CentringMovesByHalfTheDifferenceOfSizes) {
  const struct {
    KitRect w;
    int x, y;
  } cases[] = {
      {{0, 0, 300, 200}, 170, 140},       // from the origin: centred
      {{10, 20, 310, 220}, 180, 160},     // elsewhere: moved by the same amount
      {{0, 0, 301, 201}, 169, 139},       // odd differences truncate toward zero
      {{0, 0, 700, 500}, -30, -10},       // larger than the screen
      {{0, 0, 641, 481}, 0, 0},           // -1 / 2 is 0
      {{0, 0, 640, 480}, 0, 0},
  };
  for (const auto& c : cases) {
    int x, y;
    Ui_CenteredOrigin(&c.w, &x, &y);
    EXPECT_EQ(x, c.x) << c.w.right;
    EXPECT_EQ(y, c.y) << c.w.bottom;
  }
}

TEST(Placement, ParentPlacementFollowsTheFlags) {
  const KitRect client = {0, 0, 600, 400};
  const KitRect w = {0, 0, 200, 101};
  const struct {
    int flags, x, y;
  } cases[] = {
      {0, 0, 0},
      {PLACE_X, 400, 0},                                          // right edge on the right
      {PLACE_X | PLACE_CENTRE_X, 200, 0},
      {PLACE_CENTRE_X, 0, 0},                                     // centring needs the place bit
      {PLACE_Y, 0, 299},
      {PLACE_Y | PLACE_CENTRE_Y, 0, 149},                         // (400 - 101) / 2
      {PLACE_X | PLACE_CENTRE_X | PLACE_Y | PLACE_CENTRE_Y, 200, 149},  // the flags 15
      {7, 200, 0},                                                // the modeless screens' flags
  };
  for (const auto& c : cases) {
    int x, y;
    Ui_PlacedOrigin(&w, &client, c.flags, &x, &y);
    EXPECT_EQ(x, c.x) << c.flags;
    EXPECT_EQ(y, c.y) << c.flags;
  }
  // A window away from the origin is placed in the area shifted by its corner.
  const KitRect moved = {30, 40, 230, 141};
  int x, y;
  Ui_PlacedOrigin(&moved, &client, 15, &x, &y);
  EXPECT_EQ(x, 230);
  EXPECT_EQ(y, 189);
}

}  // namespace
