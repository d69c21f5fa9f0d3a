// The OpenGL back-end in a test: "qp_kern_d3d.dll" loaded as the program
// loads it, in a 640x480 window of SDL's offscreen video (an EGL context on
// Mesa, no display needed), its windowed mode set. What it drew is read
// back through the presenter after a GFX_Flip.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/backend_interface.h"

struct GfxBackend;

// The exports the tests call, bound by their decorated names.
struct GlExports {
  GFX_InitDevice_Fn InitDevice;
  GFX_ExitDevice_Fn ExitDevice;
  GFX_SetMode_Fn SetMode;
  GFX_RestoreMode_Fn RestoreMode;
  GFX_Flip_Fn Flip;
  GFX_QueryDeviceInfo_Fn QueryDeviceInfo;
  GFX_GetPixelFormat_Fn GetPixelFormat;
  GFX_BlitToBackBuffer_Fn BlitToBackBuffer;
  MOVIE_Play_Fn MoviePlay;
  MOVIE_IsPlaying_Fn MovieIsPlaying;
  RAST_BeginScene_Fn BeginScene;
  RAST_EndScene_Fn EndScene;
  RAST_EnableZNormalMode_Fn EnableZNormalMode;
  RAST_DisableZBuffer_Fn DisableZBuffer;
  RAST_EnableAlpha_Fn EnableAlpha;
  RAST_DisableAlpha_Fn DisableAlpha;
  RAST_SetCullCCW_Fn SetCullCCW;
  RAST_SetCullCW_Fn SetCullCW;
  RAST_DrawingGround_Fn DrawingGround;
  RAST_DrawLine_Fn DrawLine;
  RAST_DrawTriangles_Fn DrawTriangles;
  RAST_DrawQuad_Fn DrawQuad;
  RAST_DrawPolygon_Fn DrawPolygon;
  TRAM_Create_Fn TramCreate;
  TRAM_Destroy_Fn TramDestroy;
  TRAM_Load_Fn TramLoad;
  TRAM_CreateLoadBuffer_Fn TramCreateLoadBuffer;
  TRAM_SetLoadBuffer_Fn TramSetLoadBuffer;
  TRAM_SetLoadBuffer_FromImage_Fn TramFromImage;
};

class GlTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Flips and reads the window: 640x480 XRGB8888, top row first.
  std::vector<uint32_t> Frame();

  GfxBackend* library_ = nullptr;
  GlExports gl_ = {};
  std::string savedDriver_;  // SDL_VIDEODRIVER as it was, "\x01" when unset
  std::vector<std::string> boxes_;  // "caption|text" of each box shown
};

// A palettised picture of side n whose indexes are made by index(x, y),
// palette entry i being colour[i] (0xRRGGBB) for the first count entries.
struct TestImage {
  TramImage image;
  std::vector<uint8_t> pixels;
};
TestImage MakeImage(int n, int (*index)(int x, int y), const uint32_t* colours, int count, int transparent);
// Channels of two 0x..RRGGBB colours differ by at most tolerance.
bool Near(uint32_t a, uint32_t b, int tolerance);
// Writes a frame as a PPM file named name in the folder VRNL_TEST_SHOTS
// names, for looking at; nothing when it is not set.
void SaveFrame(const char* name, const std::vector<uint32_t>& frame);
