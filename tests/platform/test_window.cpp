#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/platform/display_kit.h"

namespace {
// Every pixel different from its neighbours in every channel.
std::unique_ptr<Picture> Pattern() {
  auto picture = std::make_unique<Picture>();
  for (int y = 0; y < PICTURE_HEIGHT; ++y)
    for (int x = 0; x < PICTURE_WIDTH; ++x)
      picture->pixels[y * PICTURE_WIDTH + x] = Picture_Rgb(x, y, x * 7 + y * 3) | 0xAB000000u;
  return picture;
}

std::vector<uint32_t> ReadWindow() {
  std::vector<uint32_t> pixels(PICTURE_WIDTH * PICTURE_HEIGHT);
  if (!Presenter_ReadBack(pixels.data(), PICTURE_WIDTH, PICTURE_HEIGHT)) pixels.clear();
  return pixels;
}

// How many pixels differ from the picture (the top byte is not a colour).
int Mismatches(const std::vector<uint32_t>& got, const Picture& want) {
  if (got.size() != std::size(want.pixels)) return -1;
  int bad = 0;
  for (size_t i = 0; i < got.size(); ++i) bad += got[i] != (want.pixels[i] & 0x00FFFFFFu);
  return bad;
}

// Four quadrants of a 320x240 frame whose rows are padded to 700 bytes.
// Four colours in the quadrants of a width x height frame whose rows are
// pitch pixels apart (the rest of each row another colour).
std::vector<uint16_t> QuadrantFrame(int width = 320, int height = 240, int pitch = 350) {
  const uint16_t colours[4] = {0xF800, 0x07E0, 0x001F, 0x8410};
  std::vector<uint16_t> frame(static_cast<size_t>(pitch) * height, 0x1234);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame[y * pitch + x] = colours[(y >= height / 2) * 2 + (x >= width / 2)];
  return frame;
}

void ExpectQuadrantsShown() {
  const std::vector<uint32_t> got = ReadWindow();
  ASSERT_EQ(got.size(), size_t{PICTURE_WIDTH * PICTURE_HEIGHT});
  const uint32_t want[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0x848284};
  int bad = 0;
  for (int y = 0; y < PICTURE_HEIGHT; ++y)
    for (int x = 0; x < PICTURE_WIDTH; ++x) bad += got[y * PICTURE_WIDTH + x] != want[(y >= 240) * 2 + (x >= 320)];
  EXPECT_EQ(bad, 0);
}

// Waits up to two seconds for an event of the kind.
bool WaitFor(int kind, EventRecord* out) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < end)
    if (Events_Poll(out) && out->kind == kind) return true;
  return false;
}
}  // namespace

TEST(Picture, Rgb565WidensEachChannelByItsTopBits) {
  const struct {
    uint16_t in;
    uint32_t out;
  } cases[] = {
      {0x0000, 0x000000}, {0xFFFF, 0xFFFFFF}, {0xF800, 0xFF0000}, {0x07E0, 0x00FF00},
      {0x001F, 0x0000FF}, {0x8410, 0x848284}, {0x0821, 0x080408}, {0x7BEF, 0x7B7D7B},
  };
  for (const auto& c : cases) EXPECT_EQ(Picture_FromRgb565(c.in), c.out) << std::hex << c.in;
}

TEST(WindowTransform, KeepsThePictureShapeCentredAndMapsBothWays) {
  const struct {
    int w, h;
    double scale;
    int ox, oy;
    int winX, winY, picX, picY, inside;
  } cases[] = {
      {640, 480, 1.0, 0, 0, 639, 479, 639, 479, 1},
      {1280, 960, 2.0, 0, 0, 3, 5, 1, 2, 1},
      {1920, 1080, 2.25, 240, 0, 240 + 9, 1079, 4, 479, 1},
      {1920, 1080, 2.25, 240, 0, 100, 500, 0, 222, 0},  // in the black band: clamped
      {800, 800, 1.25, 0, 100, 400, 50, 320, 0, 0},
  };
  for (const auto& c : cases) {
    const WindowTransform t = Window_MakeTransform(c.w, c.h, PICTURE_WIDTH, PICTURE_HEIGHT);
    EXPECT_DOUBLE_EQ(t.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(t.offsetX, c.ox) << c.w << "x" << c.h;
    EXPECT_EQ(t.offsetY, c.oy) << c.w << "x" << c.h;
    int x, y;
    EXPECT_EQ(Window_ToPicture(&t, c.winX, c.winY, &x, &y), c.inside) << c.w << "x" << c.h;
    EXPECT_EQ(x, c.picX) << c.w << "x" << c.h;
    EXPECT_EQ(y, c.picY) << c.w << "x" << c.h;
    // A picture pixel's window centre maps back to that pixel.
    int wx, wy, px, py;
    Window_FromPicture(&t, c.picX, c.picY, &wx, &wy);
    EXPECT_EQ(Window_ToPicture(&t, wx, wy, &px, &py), 1);
    EXPECT_EQ(px, c.picX);
    EXPECT_EQ(py, c.picY);
  }
}

// A window on a private X server, as a desktop run opens it.
class WindowOnX : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    display_ = new SuiteDisplay;
    display_->Start();
  }
  static void TearDownTestSuite() {
    display_->Stop();
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(display_->server().display().empty()) << "no Xvfb";
    ASSERT_EQ(Window_Open("Varnel 2000", PICTURE_WIDTH, PICTURE_HEIGHT), VIDEO_OK) << Video_ErrorText();
    Events_Clear();
  }
  void TearDown() override {
    Window_Close();
    Events_Clear();
  }
  static SuiteDisplay* display_;
};
SuiteDisplay* WindowOnX::display_ = nullptr;

TEST_F(WindowOnX, OpensBorderless640x480OnX11) {
  EXPECT_STREQ(Video_DriverName(), "x11");
  int w, h;
  Window_GetSize(&w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_NE(Window_NativeHandle(), nullptr);
  EXPECT_EQ(Window_Open("again", 320, 200), VIDEO_OK);  // an open window stays as it is
  Window_GetSize(&w, &h);
  EXPECT_EQ(w, 640);
}

TEST_F(WindowOnX, ThePictureReachesTheScreenPixelForPixel) {
  const auto picture = Pattern();
  ASSERT_EQ(Presenter_ShowPicture(picture.get()), 1);
  EXPECT_EQ(Mismatches(ReadWindow(), *picture), 0);
  // What the X server shows, read by another client. The window is centred
  // on the screen; the frame may take a moment to get there.
  const int x = (XServer::kScreenWidth - PICTURE_WIDTH) / 2, y = (XServer::kScreenHeight - PICTURE_HEIGHT) / 2;
  int bad = -1;
  for (int tries = 0; tries < 10 && bad != 0; ++tries) {
    std::vector<unsigned> screen = display_->server().ReadScreen(x, y, PICTURE_WIDTH, PICTURE_HEIGHT);
    bad = Mismatches(std::vector<uint32_t>(screen.begin(), screen.end()), *picture);
    if (bad != 0) Presenter_ShowPicture(picture.get());
  }
  EXPECT_EQ(bad, 0);
}

TEST_F(WindowOnX, Rgb565FramesAreConvertedAndScaledToThePicture) {
  // A frame of the picture's size, as the game draws, is read straight.
  const std::vector<uint16_t> full = QuadrantFrame(PICTURE_WIDTH, PICTURE_HEIGHT, 700);
  ASSERT_EQ(Presenter_ShowRgb565(full.data(), PICTURE_WIDTH, PICTURE_HEIGHT, 1400), 1);
  ExpectQuadrantsShown();
  const std::vector<uint16_t> frame = QuadrantFrame();
  ASSERT_EQ(Presenter_ShowRgb565(frame.data(), 320, 240, 700), 1);
  ExpectQuadrantsShown();
  // Frames that make no sense are refused and leave the window as it was.
  EXPECT_EQ(Presenter_ShowRgb565(nullptr, 320, 240, 700), 0);
  EXPECT_EQ(Presenter_ShowRgb565(frame.data(), 0, 240, 700), 0);
  EXPECT_EQ(Presenter_ShowRgb565(frame.data(), 320, 240, 600), 0);
  ExpectQuadrantsShown();
  std::vector<uint32_t> wrongSize(100 * 100);
  EXPECT_EQ(Presenter_ReadBack(wrongSize.data(), 100, 100), 0);
}

TEST_F(WindowOnX, AWarpedCursorComesBackAsAMoveInPictureCoordinates) {
  EventRecord e;
  Window_WarpMouse(123, 321);
  ASSERT_TRUE(WaitFor(EVENT_MOUSE_MOVE, &e));
  EXPECT_EQ(e.x, 123);
  EXPECT_EQ(e.y, 321);
  Window_SetCursorVisible(0);
  Window_WarpMouse(600, 17);
  ASSERT_TRUE(WaitFor(EVENT_MOUSE_MOVE, &e));
  EXPECT_EQ(e.x, 600);
  EXPECT_EQ(e.y, 17);
  Window_SetCursorVisible(1);
}

TEST(Window, ClosedWindowPresentsNothing) {
  ASSERT_FALSE(Window_IsOpen());
  const auto picture = Pattern();
  EXPECT_EQ(Presenter_ShowPicture(picture.get()), 0);
  std::vector<uint32_t> pixels(PICTURE_WIDTH * PICTURE_HEIGHT);
  EXPECT_EQ(Presenter_ReadBack(pixels.data(), PICTURE_WIDTH, PICTURE_HEIGHT), 0);
  int w = -1, h = -1;
  Window_GetSize(&w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  Window_Raise();  // harmless while closed
  Window_WarpMouse(1, 1);
}

// Drivers without a display: the same picture path through SDL's software
// renderer, and a message box the driver cannot show.
TEST(Window, OffscreenDriverShowsPicturesAndFramesToo) {
  ScopedEnv env;
  env.Set("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(Window_Open("Varnel 2000", PICTURE_WIDTH, PICTURE_HEIGHT), VIDEO_OK) << Video_ErrorText();
  EXPECT_STREQ(Video_DriverName(), "offscreen");
  const auto picture = Pattern();
  ASSERT_EQ(Presenter_ShowPicture(picture.get()), 1);
  EXPECT_EQ(Mismatches(ReadWindow(), *picture), 0);
  const std::vector<uint16_t> frame = QuadrantFrame();
  ASSERT_EQ(Presenter_ShowRgb565(frame.data(), 320, 240, 700), 1);
  ExpectQuadrantsShown();
  Window_Close();
  EXPECT_FALSE(Window_IsOpen());
  EXPECT_STREQ(Video_DriverName(), "");
}

TEST(Window, ABoxTheWindowCannotShowIsLoggedAndAnsweredByDefault) {
  ScopedEnv env;
  env.Set("SDL_VIDEODRIVER", "dummy");
  ASSERT_EQ(Window_Open("Varnel 2000", PICTURE_WIDTH, PICTURE_HEIGHT), VIDEO_OK) << Video_ErrorText();
  testing::internal::CaptureStderr();
  EXPECT_EQ(MsgBox_Show("Quit the game?", "Varnel 2000", MSGBOX_YESNO), MSGBOX_ANSWER_YES);
  EXPECT_EQ(MsgBox_Show("Saved.", "Varnel 2000", MSGBOX_OK), MSGBOX_ANSWER_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Varnel 2000] Quit the game?\n[Varnel 2000] Saved.\n");
  Window_Close();
}

TEST(Video, WithoutADisplayTheWindowFailsAndSaysWhy) {
  const struct {
    const char* display;
    const char* wayland;
    int status;
    const char* says;
  } cases[] = {
      {nullptr, nullptr, VIDEO_NO_DISPLAY, "no display found"},
      {"", "", VIDEO_NO_DISPLAY, "no display found"},
      {":65000", nullptr, VIDEO_FAILED, "cannot start the video: "},
  };
  for (const auto& c : cases) {
    ScopedEnv env;
    env.Set("SDL_VIDEODRIVER", nullptr);
    env.Set("DISPLAY", c.display);
    env.Set("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(Window_Open("Varnel 2000", PICTURE_WIDTH, PICTURE_HEIGHT), c.status);
    EXPECT_NE(std::strstr(Video_ErrorText(), c.says), nullptr) << Video_ErrorText();
    EXPECT_FALSE(Window_IsOpen());
    EXPECT_FALSE(Video_IsStarted());
  }
}

// Full screen on a wide private X server without a window manager, as a
// bare X session has it: the window itself must grow to the screen.
class FullScreenOnX : public testing::Test {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;
  static void SetUpTestSuite() {
    display_ = new SuiteDisplay;
    display_->Start("1280x720x24");
  }
  static void TearDownTestSuite() {
    display_->Stop();
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(display_->server().display().empty()) << "no Xvfb";
    ASSERT_EQ(Window_Open("Varnel 2000", PICTURE_WIDTH, PICTURE_HEIGHT), VIDEO_OK) << Video_ErrorText();
    Events_Clear();
  }
  void TearDown() override {
    Window_Close();
    Events_Clear();
  }
  // The window's place and size as another client of the X server sees it:
  // x, y, width, height (all -1 when it cannot be read).
  static std::vector<int> Geometry() {
    const std::string command = "xwininfo -display " + display_->server().display() + " -name 'Varnel 2000' 2>/dev/null";
    std::vector<int> g = {-1, -1, -1, -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return g;
    const char* keys[4] = {"Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:"};
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
      for (int i = 0; i < 4; ++i)
        if (const char* at = std::strstr(line, keys[i])) g[i] = std::atoi(at + std::strlen(keys[i]));
    pclose(pipe);
    return g;
  }
  static SuiteDisplay* display_;
};
SuiteDisplay* FullScreenOnX::display_ = nullptr;

TEST_F(FullScreenOnX, TheWindowCoversTheDisplayAndComesBackAsTheCentredWindow) {
  EXPECT_EQ(Geometry(), (std::vector<int>{(kWidth - 640) / 2, (kHeight - 480) / 2, 640, 480}));
  EXPECT_FALSE(Window_IsFullScreen());
  ASSERT_EQ(Window_SetFullScreen(1, 0), 1);
  EXPECT_TRUE(Window_IsFullScreen());
  int w, h;
  Window_GetSize(&w, &h);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_EQ(Geometry(), (std::vector<int>{0, 0, kWidth, kHeight}));
  // Asking again, or for a display that is not there (the primary then),
  // leaves it as it is.
  EXPECT_EQ(Window_SetFullScreen(1, 5), 1);
  EXPECT_EQ(Window_Display(), 0);
  EXPECT_EQ(Geometry(), (std::vector<int>{0, 0, kWidth, kHeight}));
  ASSERT_EQ(Window_SetFullScreen(0, 0), 1);
  EXPECT_FALSE(Window_IsFullScreen());
  Window_GetSize(&w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(Geometry(), (std::vector<int>{(kWidth - 640) / 2, (kHeight - 480) / 2, 640, 480}));
  Window_Close();
  EXPECT_EQ(Window_SetFullScreen(1, 0), 0);  // no window, nothing to do
  EXPECT_FALSE(Window_IsFullScreen());
}

TEST_F(FullScreenOnX, ThePictureKeepsItsShapeAndTheMouseIsMappedThroughTheSameTransform) {
  ASSERT_EQ(Window_SetFullScreen(1, 0), 1);
  const auto picture = Pattern();
  ASSERT_EQ(Presenter_ShowPicture(picture.get()), 1);
  // 720 / 480 = 1.5 < 1280 / 640: 960 pixels wide, 160 black on each side.
  const WindowTransform t = Window_GetTransform();
  EXPECT_DOUBLE_EQ(t.scale, 1.5);
  EXPECT_EQ(t.offsetX, 160);
  EXPECT_EQ(t.offsetY, 0);
  std::vector<unsigned> screen;
  const struct {
    int x, y;  // a picture pixel
  } points[] = {{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 240}, {17, 401}};
  for (int tries = 0; tries < 10; ++tries) {
    screen = display_->server().ReadScreen(0, 0, kWidth, kHeight);
    int wx, wy;
    Window_FromPicture(&t, 320, 240, &wx, &wy);
    if (screen.size() == size_t{kWidth * kHeight} && screen[wy * kWidth + wx] == (picture->pixels[240 * 640 + 320] & 0xFFFFFF))
      break;
    Presenter_ShowPicture(picture.get());
  }
  ASSERT_EQ(screen.size(), size_t{kWidth * kHeight});
  for (const auto& p : points) {
    int wx, wy;
    Window_FromPicture(&t, p.x, p.y, &wx, &wy);
    EXPECT_EQ(screen[wy * kWidth + wx], picture->pixels[p.y * PICTURE_WIDTH + p.x] & 0x00FFFFFFu) << p.x << "," << p.y;
  }
  for (int y : {0, 359, 719}) {
    EXPECT_EQ(screen[y * kWidth + 0], 0u);
    EXPECT_EQ(screen[y * kWidth + 159], 0u);
    EXPECT_EQ(screen[y * kWidth + 1120], 0u);
    EXPECT_EQ(screen[y * kWidth + 1279], 0u);
  }
  // Real pointer moves on the screen arrive in picture coordinates.
  if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  const struct {
    int screenX, screenY, pictureX, pictureY;
  } moves[] = {{160, 0, 0, 0}, {1119, 719, 639, 479}, {640, 360, 320, 240}, {400, 150, 160, 100}, {40, 300, 0, 200}};
  for (const auto& m : moves) {
    const std::string command = "DISPLAY=" + display_->server().display() + " xdotool mousemove " +
                                std::to_string(m.screenX) + " " + std::to_string(m.screenY);
    ASSERT_EQ(std::system(command.c_str()), 0) << "xdotool";
    EventRecord e;
    bool seen = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!seen && std::chrono::steady_clock::now() < end)
      seen = Events_Poll(&e) && e.kind == EVENT_MOUSE_MOVE && e.x == m.pictureX && e.y == m.pictureY;
    EXPECT_TRUE(seen) << m.screenX << "," << m.screenY;
  }
}

// A back-end's GL context put on the window and taken off again (SDL may
// make the window anew for it) leaves the window covering the display.
TEST_F(FullScreenOnX, AGlContextComingAndGoingKeepsTheWindowOverTheDisplay) {
  ASSERT_EQ(Window_SetFullScreen(1, 0), 1);
  const std::vector<int> full = {0, 0, kWidth, kHeight};
  ASSERT_EQ(Geometry(), full);
  if (!Presenter_BeginGl()) GTEST_SKIP() << "no OpenGL on this X server";
  EXPECT_EQ(Geometry(), full) << "with the context";
  Presenter_EndGl();
  EXPECT_EQ(Geometry(), full) << "after it";
  const auto picture = Pattern();
  EXPECT_EQ(Presenter_ShowPicture(picture.get()), 1);
}
