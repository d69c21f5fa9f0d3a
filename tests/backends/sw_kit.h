// The software back-end in a test: a 640x480 windowless mode, its memory
// buffers read directly, the boxes it shows collected.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"

class SwTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The back-buffer pixel at (x, y).
  uint16_t Pixel(int x, int y) const;
  // How many pixels hold the value.
  int Count(uint16_t value) const;
  // Fills the back buffer with one value.
  void Fill(uint16_t value);
  // A texture of side n whose texels are made by texel(x, y); key 0xFFFF none.
  TramHandle Texture(int n, uint16_t (*texel)(int x, int y), int32_t key = 0xFFFF);

  std::vector<std::string> boxes_;  // "caption|text" of each box shown
};

// A vertex at (x, y) with depth z and texture coordinates u, v.
TLVertex Vertex(float x, float y, float z = 0.5f, float u = 0.0f, float v = 0.0f, uint32_t colour = 0xFFFFFFFF);
