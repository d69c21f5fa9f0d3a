/*
 * Runs the OpenGL back-end for one test at a time. SetUp opens an offscreen window, loads the
 * library, binds its entries by name, then starts the device and sets the mode; TearDown undoes
 * this in the reverse order. In between, a test draws through gl_, and Frame flips and reads the
 * result back. MakeImage, Near and SaveFrame help to build and compare pictures, and a dlclose
 * defined here takes the place of the C library's for the whole program.
 */
#include "tests/backends/gl_kit.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <cstdlib>

#include "platform/gfx_driver.h"
#include "platform/msgbox.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/support/ppm_file.h"

namespace {
// Notes the box and answers OK at once, so a box shown in a test never waits for a user. user is
// the fixture's boxes_.
int Collect(const char* text, const char* caption, int, void* user) {
  static_cast<std::vector<std::string>*>(user)->push_back(std::string(caption) + "|" + text);
  return MSGBOX_ANSWER_OK;
}

// Fn is deduced from the field that out points to, so the cast always fits that field's type. The
// entry comes back through out because ASSERT_NE can only be used in a function returning void.
template <typename Fn>
void Bind(GfxBackend* library, const char* name, Fn* out) {
  *out = reinterpret_cast<Fn>(GfxDriver_Dl()->FindEntry(library, name));
  ASSERT_NE(*out, nullptr) << name;
}
}  // namespace

void GlTest::SetUp() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // The marker "\x01" keeps an unset variable apart from one set to an empty string, so TearDown
  // can put back either state.
  savedDriver_ = driver != nullptr ? driver : "\x01";
  // Must come before Window_Open: SDL picks its video driver from this variable when its video
  // starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(Window_Open("gl test", 640, 480), VIDEO_OK) << Video_ErrorText();
  library_ = GfxDriver_Dl()->Load(VRNL_TEST_GL_LIBRARY);
  ASSERT_NE(library_, nullptr);
  Bind(library_, "_GFX_InitDevice@8", &gl_.InitDevice);
  Bind(library_, "_GFX_ExitDevice@0", &gl_.ExitDevice);
  Bind(library_, "_GFX_SetMode@8", &gl_.SetMode);
  Bind(library_, "_GFX_RestoreMode@0", &gl_.RestoreMode);
  Bind(library_, "_GFX_Flip@0", &gl_.Flip);
  Bind(library_, "_GFX_QueryDeviceInfo@4", &gl_.QueryDeviceInfo);
  Bind(library_, "_GFX_GetPixelFormat@4", &gl_.GetPixelFormat);
  Bind(library_, "_GFX_BlitToBackBuffer@20", &gl_.BlitToBackBuffer);
  Bind(library_, "_MOVIE_Play@8", &gl_.MoviePlay);
  Bind(library_, "_MOVIE_IsPlaying@4", &gl_.MovieIsPlaying);
  Bind(library_, "_RAST_BeginScene@0", &gl_.BeginScene);
  Bind(library_, "_RAST_EndScene@0", &gl_.EndScene);
  Bind(library_, "_RAST_EnableZNormalMode@0", &gl_.EnableZNormalMode);
  Bind(library_, "_RAST_DisableZBuffer@0", &gl_.DisableZBuffer);
  Bind(library_, "_RAST_EnableAlpha@16", &gl_.EnableAlpha);
  Bind(library_, "_RAST_DisableAlpha@0", &gl_.DisableAlpha);
  Bind(library_, "_RAST_SetCullCCW@0", &gl_.SetCullCCW);
  Bind(library_, "_RAST_SetCullCW@0", &gl_.SetCullCW);
  Bind(library_, "_RAST_DrawLine@8", &gl_.DrawLine);
  Bind(library_, "_RAST_DrawTriangles@12", &gl_.DrawTriangles);
  Bind(library_, "_RAST_DrawQuad@12", &gl_.DrawQuad);
  Bind(library_, "_RAST_DrawPolygon@12", &gl_.DrawPolygon);
  Bind(library_, "_RAST_DrawingGround@4", &gl_.DrawingGround);
  Bind(library_, "_TRAM_Create@24", &gl_.TramCreate);
  Bind(library_, "_TRAM_Destroy@4", &gl_.TramDestroy);
  Bind(library_, "_TRAM_Load@8", &gl_.TramLoad);
  Bind(library_, "_TRAM_CreateLoadBuffer@8", &gl_.TramCreateLoadBuffer);
  Bind(library_, "_TRAM_SetLoadBuffer@16", &gl_.TramSetLoadBuffer);
  Bind(library_, "_TRAM_SetLoadBuffer_FromImage@12", &gl_.TramFromImage);
  // Set before InitDevice so that boxes shown during the start are collected too.
  MsgBox_SetPresenter(Collect, &boxes_);
  ASSERT_EQ(gl_.InitDevice(Window_NativeHandle(), nullptr), 0);
  ASSERT_EQ(gl_.SetMode(16, 0), 0) << Video_ErrorText();
}

void GlTest::TearDown() {
  // SetUp may have stopped before the entries were bound, hence the test for null. The device has
  // to go first, while the library holding its code is loaded and the window is open.
  if (gl_.ExitDevice != nullptr) gl_.ExitDevice();
  MsgBox_SetPresenter(nullptr, nullptr);
  GfxDriver_Dl()->Unload(library_);
  Window_Close();
  if (savedDriver_ == "\x01") unsetenv("SDL_VIDEODRIVER");
  else setenv("SDL_VIDEODRIVER", savedDriver_.c_str(), 1);
}

std::vector<uint32_t> GlTest::Frame() {
  std::vector<uint32_t> out(640 * 480);
  gl_.Flip();
  EXPECT_EQ(Presenter_ReadBack(out.data(), 640, 480), 1);
  return out;
}

TestImage MakeImage(int n, int (*index)(int x, int y), const uint32_t* colours, int count, int transparent) {
  TestImage t = {};
  // The one sizing of the vector, so its storage stays put and image.pixels can point into it.
  // Moving the result keeps that pointer good; a copy would still point into the image it was
  // copied from.
  t.pixels.resize(static_cast<size_t>(n) * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) t.pixels[y * n + x] = static_cast<uint8_t>(index(x, y));
  t.image.width = t.image.height = t.image.unroundedWidth = t.image.unroundedHeight = n;
  t.image.bitsPerPixel = 8;
  // Splits 0xRRGGBB from the low byte up: 0xC02020 is stored as 0x20, 0x20, 0xC0, 0. Entries from
  // count onwards stay zero, which is black.
  for (int i = 0; i < count; ++i)
    t.image.palette[i] = {static_cast<uint8_t>(colours[i]), static_cast<uint8_t>(colours[i] >> 8),
                          static_cast<uint8_t>(colours[i] >> 16), 0};
  t.image.transparentIndex = transparent;
  t.image.pixels = t.pixels.data();
  return t;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  // Compares blue, green and red in turn. The top byte is ignored, so alpha or unused bits never
  // make two colours differ.
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

void SaveFrame(const char* name, const std::vector<uint32_t>& frame) {
  const char* folder = std::getenv("VRNL_TEST_SHOTS");
  if (folder == nullptr || frame.size() != 640u * 480u) return;
  PpmFile_Write((std::string(folder) + "/" + name + ".ppm").c_str(), frame.data(), 640, 480);
}

// The leak checker names a leak by the library that made it, which it can
// only do while that library is loaded: the libraries SDL and Mesa open
// stay loaded in this test program so tests/lsan.supp can name them. The
// back-end libraries under test are unloaded as usual, so each load starts
// them afresh.
extern "C" int dlclose(void* handle) {
  // Looks up the next dlclose in the search order, the C library's own, once and on first use.
  // Calling dlclose by name here would only call this function again.
  static auto real = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
      std::strstr(map->l_name, "qp_kern_") != nullptr)
    return real(handle);
  // Reports success though nothing was closed, so the caller carries on as after a normal close.
  return 0;
}
