// What the overlay tests share: the software back-end's code bound as the
// engine's back-end drawing into memory, the data kit's fonts from the run
// directory, small pictures of our own standing in for the overlay art in a
// scratch folder, a manual clock, a zero-filled game record and a scene
// with the overlay groups.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/api/object.h"
#include "hud/hud_groups.h"
#include "tests/support/tempdir.h"

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Draws the scene into the back buffer cleared to the colour (0xRRGGBB).
  void Render(uint32_t clearRgb = 0x203040);
  // The pixel at (x, y) of the last frame as 0xRRGGBB.
  uint32_t Pixel(int x, int y) const;
  // Pixels in the rectangle whose colour is nearer the colour than tolerance
  // in every channel.
  int CountNear(int x, int y, int w, int h, uint32_t rgb, int tolerance) const;
  void WriteFrame(const std::string& path) const;

  TempDir dir_;
  EngineHandle scene_ = ENGINE_HANDLE_NONE;
  HudOverlayGroups groups_{};
};
