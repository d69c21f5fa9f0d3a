// Devices, modes, presentation and back-buffer copies of the software
// back-end, and the built library's exports.
#include <dlfcn.h>

#include <cstring>

#include "backends/common/display_modes.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/backends/sw_kit.h"
#include "tests/platform/display_kit.h"

namespace {
// Ten records go in and five stay. The 8-bit and 32-bit records and 720x400 are dropped, and of
// the three 16-bit 640x480 records only the 60 Hz one is kept, while 1280x1024 keeps both 60 and
// 75.
TEST(DisplayModes, TheFilterKeepsTheUsableSixteenBitSizes) {
  DisplayModeRecord modes[] = {{640, 480, 16, 75}, {1280, 1024, 16, 75}, {640, 480, 8, 60},  {640, 480, 16, 60},
                               {640, 480, 32, 60}, {1280, 1024, 16, 60}, {640, 480, 16, 72}, {720, 400, 16, 60},
                               {512, 384, 16, 60}, {1600, 1200, 16, 60}};
  // The count goes in as 10 and comes back as 5; picked starts at 7, which is no expected answer,
  // so a call that never wrote it would show.
  int32_t count = 10, picked = 7;
  DisplayModes_Sort(modes, count);
  DisplayModes_Filter(modes, &count, &picked);
  const int32_t expected[][3] = {{512, 384, 60}, {640, 480, 60}, {1280, 1024, 60}, {1280, 1024, 75}, {1600, 1200, 60}};
  ASSERT_EQ(count, 5);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(modes[i].width, expected[i][0]);
    EXPECT_EQ(modes[i].height, expected[i][1]);
    EXPECT_EQ(modes[i].refresh, expected[i][2]);
  }
  // Index 1 of the filtered list is 640x480, behind 512x384.
  EXPECT_EQ(picked, 1);
  // With no 16-bit record at all the list ends up empty, and -1 stands for nothing picked.
  DisplayModeRecord deep[] = {{640, 480, 32, 60}, {800, 600, 32, 60}};
  count = 2;
  DisplayModes_Filter(deep, &count, &picked);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(picked, -1);
}

// These calls return 0 for success and 1 for refusal. The device's name and version can be had
// before GFX_InitDevice, but the display count cannot.
TEST(SwDevice, QueriesAnswerOnlyOnceInitialisedAndListTheFixedModes) {
  BackEndDeviceInfo info;
  ASSERT_EQ(GFX_QueryDeviceInfo(&info), 0);
  EXPECT_STREQ(info.name, "Software Renderer");
  EXPECT_STREQ(info.version, "2.0.0");
  // A refused query must leave the caller's variable alone, so 77 has to survive the call.
  int32_t count = 77;
  EXPECT_EQ(GFX_GetNumberOfDisplayDevices(&count), 1);
  EXPECT_EQ(count, 77);
  ASSERT_EQ(GFX_InitDevice(nullptr, nullptr), 0);
  ASSERT_EQ(GFX_GetNumberOfDisplayDevices(&count), 0);
  EXPECT_EQ(count, 1);  // no video: the memory display
  char text[BACKEND_DEVICE_TEXT_CHARS];
  EXPECT_EQ(GFX_GetDisplayDeviceInfo(0, text), 0);
  EXPECT_GT(std::strlen(text), 0u);
  EXPECT_EQ(GFX_GetDisplayDeviceInfo(1, text), 1);
  ASSERT_EQ(GFX_GetNumberOfDisplayModes(0, &count), 0);
  EXPECT_EQ(count, 6);
  const int32_t sizes[6][2] = {{512, 384}, {640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};
  for (int m = 0; m < 6; ++m) {
    int32_t w = 0, h = 0;
    EXPECT_EQ(GFX_GetDisplayModeInfo(0, m, &w, &h), 0);
    EXPECT_EQ(w, sizes[m][0]);
    EXPECT_EQ(h, sizes[m][1]);
  }
  int32_t w, h;
  // Six modes have indexes 0 to 5, so 6 is the first one refused.
  EXPECT_EQ(GFX_GetDisplayModeInfo(0, 6, &w, &h), 1);
  int32_t picked = 0;
  EXPECT_EQ(GFX_GetPickedDisplayMode(0, &picked), 0);
  // The mode picked at the start is 640x480, entry 1 of the sizes above.
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(GFX_ChangeDevice(0), 0);
  EXPECT_EQ(GFX_ChangeDevice(3), 1);
  GFX_ExitDevice();
}

TEST(SwDevice, AWindowedModeIsPickedAs255AndAFullScreenModeRendersAtItsSize) {
  ASSERT_EQ(GFX_InitDevice(nullptr, nullptr), 0);
  ASSERT_EQ(GFX_SetMode(16, 0), 0);
  int32_t picked = 0, w = 0, h = 0, bits = 0;
  GFX_GetPickedDisplayMode(0, &picked);
  EXPECT_EQ(picked, BACKEND_WINDOWED_MODE);
  GFX_QueryDisplayMode(&w, &h, &bits);
  // Packs three values into one compare: 640 * 10000 + 480 * 10 + 16 / 16 = 6404801.
  EXPECT_EQ(w * 10000 + h * 10 + bits / 16, 6404801);
  BackEndDeviceInfo info;
  GFX_QueryDeviceInfo(&info);
  // The flags depend on the state of the device: the library test below reads 0x82 from a back-end
  // that was never initialised.
  EXPECT_EQ(info.flags, 0xB2u);
  int32_t format = 0;
  EXPECT_EQ(GFX_GetPixelFormat(&format), 0);
  EXPECT_EQ(format, TEXFORMAT_RGB565);
  EXPECT_EQ(GFX_GetBackBufPixelFormat(&format), 0);
  EXPECT_EQ(format, BACKBUF_GREEN_07E0);
  EXPECT_EQ(GFX_SetMode(16, 0), 1);  // twice without leaving
  // The refused second call leaves the first mode in force, so there is still one to leave here.
  EXPECT_EQ(GFX_RestoreMode(), 0);
  // Mode 2 is 800x600 in the fixed list. It has to be picked before GFX_SetMode, which takes only
  // the depth and the full-screen switch.
  GFX_SetPickedDisplayMode(0, 2);
  ASSERT_EQ(GFX_SetMode(16, 1), 0);
  const RenderTargetDesc* target = RAST_GetRenderTargetDesc();
  EXPECT_EQ(target->width, 800);
  EXPECT_EQ(target->height, 600);
  EXPECT_EQ(target->one, 1.0f);
  EXPECT_EQ(target->order, 1);
  EXPECT_EQ(Sw_Buffers()->width, 800);
  EXPECT_EQ(GFX_GetLastErrorString(5), nullptr);
  EXPECT_EQ(GFX_RestoreMode(), 0);
  EXPECT_EQ(Sw_Buffers()->colour, nullptr);
  GFX_ExitDevice();
}

TEST(SwDevice, FullScreenOnADeviceWithoutModesIsRefused) {
  ASSERT_EQ(GFX_InitDevice(nullptr, nullptr), 0);
  // The table is emptied after GFX_InitDevice, by hand, to stand for a display whose modes were
  // all filtered out: no modes and -1 picked.
  Sw_Displays()->devices[0].modeCount = 0;
  Sw_Displays()->devices[0].picked = -1;
  EXPECT_EQ(GFX_SetMode(16, 1), 1);
  EXPECT_EQ(Sw_Buffers()->colour, nullptr);
  EXPECT_EQ(GFX_SetMode(16, 0), 0);  // a window still opens
  GFX_ExitDevice();
}

using SwPresent = SwTest;

TEST_F(SwPresent, ACopiedBackBufferIsRestoredExactly) {
  RAST_EndScene();
  // Since 7 is odd, i * 7 cut to 16 bits repeats only after 65,536 pixels, so a row or column out
  // of place changes the values.
  for (int i = 0; i < 640 * 480; ++i) Sw_Buffers()->colour[i] = static_cast<uint16_t>(i * 7);
  EXPECT_EQ(GFX_CopyBackBuffer(), 0);
  // Overwriting the buffer and flipping ensures that the pattern can only come back from the copy.
  Fill(0x1234);
  GFX_Flip();
  EXPECT_EQ(GFX_BlitCopiedBuffer(), 0);
  for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(Sw_Buffers()->colour[i], static_cast<uint16_t>(i * 7)) << i;
  RAST_BeginScene();
}

TEST_F(SwPresent, BlitsCopyRowsAndLeaveOutWhatFallsOffTheBuffer) {
  uint16_t source[4 * 3];
  for (int i = 0; i < 12; ++i) source[i] = static_cast<uint16_t>(100 + i);
  // The 8 is the length of a source row in bytes: four pixels of two bytes.
  LoadBufferInfo info = {8, source};
  GFX_BlitToBackBuffer(&info, 10, 20, 4, 3);
  EXPECT_EQ(Pixel(10, 20), 100);
  // Column 3 of row 2 holds 100 + 2 * 4 + 3 = 111.
  EXPECT_EQ(Pixel(13, 22), 111);
  EXPECT_EQ(640 * 480 - Count(0), 12);
  Fill(0);
  // Only columns 0 and 1 and rows 1 and 2 land on the buffer, four pixels in all. The source must
  // be advanced past the cut row: (638, 0) shows row 1, column 0, which is 104.
  GFX_BlitToBackBuffer(&info, 638, -1, 4, 3);
  EXPECT_EQ(Pixel(638, 0), 104);
  EXPECT_EQ(Pixel(639, 1), 109);
  EXPECT_EQ(640 * 480 - Count(0), 4);
  // A null description must be survived; nothing is checked afterwards.
  GFX_BlitToBackBuffer(nullptr, 0, 0, 4, 3);
}

TEST_F(SwPresent, FlipResetsTheDepthBufferAndInactiveFlipsKeepIt) {
  RAST_EnableZNormalMode();
  TLVertex v[3] = {Vertex(0, 0, 0.2f, 0, 0, 0xFF0000), Vertex(50, 0, 0.2f), Vertex(0, 50, 0.2f)};
  RAST_DrawTriangles(v, TRAM_NONE, 1);
  const uint16_t near = Sw_Buffers()->depth[10 * 640 + 10];
  // Proves that the triangle wrote a depth here; otherwise the checks after the flips would
  // compare untouched values.
  EXPECT_LT(near, 0xFFFF);
  GFX_ActivateGraphics(0);
  GFX_Flip();
  EXPECT_EQ(Sw_Buffers()->depth[10 * 640 + 10], near);
  GFX_ActivateGraphics(1);
  GFX_Flip();
  EXPECT_EQ(Sw_Buffers()->depth[10 * 640 + 10], 0xFFFF);
}

TEST(SwLibrary, TheBuiltLibraryExportsAllFiftyFourDecoratedNames) {
  void* library = dlopen(VRNL_TEST_SW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name : kBackEndExportNames) EXPECT_NE(dlsym(library, name), nullptr) << name;
  EXPECT_EQ(dlsym(library, "GFX_InitDevice"), nullptr);  // only the decorated names
  EXPECT_EQ(dlsym(library, "Span_DrawTriangle"), nullptr);
  BackEndDeviceInfo info;
  // The name follows the 32-bit stdcall form, where the number after the @ is the size of the
  // arguments in bytes: 4 for one pointer.
  auto query = reinterpret_cast<GFX_QueryDeviceInfo_Fn>(dlsym(library, "_GFX_QueryDeviceInfo@4"));
  ASSERT_NE(query, nullptr);
  ASSERT_EQ(query(&info), 0);
  EXPECT_STREQ(info.name, "Software Renderer");
  EXPECT_EQ(info.flags, 0x82u);
  // GFX_InitDevice is never called in the loaded library, so the count is refused and -5 stays.
  int32_t count = -5;
  auto devices = reinterpret_cast<GFX_GetNumberOfDisplayDevices_Fn>(dlsym(library, "_GFX_GetNumberOfDisplayDevices@4"));
  EXPECT_EQ(devices(&count), 1);
  EXPECT_EQ(count, -5);
  dlclose(library);
}
}  // namespace

// The program's window follows the modes of the back-end it was given to:
// a full-screen mode covers the display, a windowed one is the 640x480
// window, and the device's exit gives the window back. Leaving a mode
// between two full-screen ones keeps it covering the display.
TEST(SwDevice, AFullScreenModeMakesTheProgramsWindowCoverItsDisplay) {
  SuiteDisplay display;
  ASSERT_TRUE(display.Start("1280x720x24")) << "no Xvfb";
  ASSERT_EQ(Window_Open("Varnel 2000", 640, 480), VIDEO_OK) << Video_ErrorText();
  // The last two rows are both full screen, which covers leaving one such mode and entering
  // another.
  const struct {
    int fullScreen;
    int width, height;
  } steps[] = {{1, 1280, 720}, {0, 640, 480}, {1, 1280, 720}, {1, 1280, 720}};
  // The window must be open by now, as its handle is what ties the device to it.
  ASSERT_EQ(GFX_InitDevice(Window_NativeHandle(), nullptr), 0);
  for (const auto& s : steps) {
    ASSERT_EQ(GFX_SetMode(16, s.fullScreen), 0);
    int w = 0, h = 0;
    Window_GetSize(&w, &h);
    EXPECT_EQ(Window_IsFullScreen(), s.fullScreen);
    EXPECT_EQ(w, s.width);
    EXPECT_EQ(h, s.height);
    // Leaving a mode does not resize the window; only GFX_ExitDevice, after the loop, brings back
    // 640x480.
    EXPECT_EQ(GFX_RestoreMode(), 0);
    Window_GetSize(&w, &h);
    EXPECT_EQ(w, s.width) << "leaving a mode keeps the window";
  }
  GFX_ExitDevice();
  EXPECT_FALSE(Window_IsFullScreen());
  int w = 0, h = 0;
  Window_GetSize(&w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // A device given no window, or another one, leaves the window alone.
  ASSERT_EQ(GFX_InitDevice(nullptr, nullptr), 0);
  // The full-screen mode itself still succeeds without a window.
  ASSERT_EQ(GFX_SetMode(16, 1), 0);
  EXPECT_FALSE(Window_IsFullScreen());
  GFX_ExitDevice();
  // The window goes before the display it lives on.
  Window_Close();
  display.Stop();
}
