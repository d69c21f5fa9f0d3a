/*
 * Plays small generated movies through the software and the GL back-ends and reads pixels back to
 * see which frame is showing. Each frame has its own colour, so one pixel identifies it. The
 * playback tests run on a manual clock: a flip shows the frame that is due, and the test then
 * moves the time on by 40 ms, one frame. Other cases cover scaling, files that cannot be played
 * and the frame time worked out from a header's rate.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/common/movie_file.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/window.h"
#include "tests/backends/gl_kit.h"
#include "tests/backends/movie_maker.h"
#include "tests/backends/sw_kit.h"
#include "tests/support/tempdir.h"

namespace {
const uint32_t kColours[3] = {0xFF0000, 0x00FF00, 0x0000FF};

// Frames of the software back-end's back buffer as 0x..RRGGBB.
uint32_t Shown(int x, int y) {
  // Rows are pitchPixels apart, which may be more than the visible width. A 565 pixel keeps only 5
  // or 6 bits a channel, so movie colours are compared with Near and a tolerance of 24, while
  // untouched black is compared exactly.
  const SwBuffers* b = Sw_Buffers();
  return Picture_FromRgb565(b->colour[y * b->pitchPixels + x]);
}

// Fixture for the software back-end with time standing still at 1000 ms until a test advances it.
class Movie : public SwTest {
 protected:
  void SetUp() override {
    SwTest::SetUp();
    Clock_UseManual(1000);
  }
  void TearDown() override {
    // Stops a movie that a failed test may have left playing, while the manual clock and the
    // back-end set up by the base class are still there.
    MOVIE_Stop();
    Clock_UseReal();
    SwTest::TearDown();
  }
  std::string Make(const char* name, int width, int height, int frames) {
    const std::string path = dir_ / name;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(MovieMaker_Write(path, width, height, frames, kColours, 3));
    return path;
  }
  int32_t Playing() {
    // Starts at -1, so a call that succeeds without writing its result is not mistaken for
    // "stopped" or "playing".
    int32_t playing = -1;
    EXPECT_EQ(MOVIE_IsPlaying(&playing), 0);
    return playing;
  }
  TempDir dir_;
};

TEST_F(Movie, AShortMoviePlaysFrameByFrameAsTheyFallDueAndEndsByItself) {
  const std::string path = Make("short.avi", 320, 240, 3);
  ASSERT_EQ(MOVIE_Play(path.c_str(), 0), 0);
  EXPECT_EQ(Playing(), 1);
  // Flips fall at 1000, 1040 and 1080 ms and show red, green and blue in turn.
  for (int frame = 0; frame < 3; ++frame) {
    GFX_Flip();
    EXPECT_TRUE(Near(Shown(100, 100), kColours[frame], 24)) << frame << " " << std::hex << Shown(100, 100);
    // Placed at the top-left corner at its own size; the rest stays black.
    EXPECT_EQ(Shown(400, 300), 0u);
    // The last frame gets no second flip: showing it once is enough to close the movie.
    if (frame < 2) {
      GFX_Flip();  // not due yet: the same frame again
      EXPECT_TRUE(Near(Shown(100, 100), kColours[frame], 24));
      EXPECT_EQ(Playing(), 1);
    }
    Clock_AdvanceMs(40);
  }
  EXPECT_EQ(Playing(), 0) << "the last frame shown closes the movie";
}

TEST_F(Movie, PlayingWhileOnePlaysKeepsTheFirstAndStopWithoutOneChangesNothing) {
  EXPECT_EQ(MOVIE_Stop(), 0);
  EXPECT_EQ(Playing(), 0);
  const std::string first = Make("first.avi", 64, 48, 5);
  const std::string second = Make("second.avi", 64, 48, 1);
  ASSERT_EQ(MOVIE_Play(first.c_str(), 1), 0);
  // The second call reports success although it starts nothing. Its movie has a single frame, so
  // had it taken over, the two flips below would have ended it and Playing would give 0.
  EXPECT_EQ(MOVIE_Play(second.c_str(), 0), 0);
  for (int frame = 0; frame < 2; ++frame) {
    GFX_Flip();
    Clock_AdvanceMs(40);
  }
  EXPECT_EQ(Playing(), 1) << "the five-frame movie still plays";
  EXPECT_TRUE(Near(Shown(10, 10), kColours[1], 24));
  EXPECT_EQ(MOVIE_Stop(), 0);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(Movie, AMovieLargerThanThePictureIsScaledDownToFitIt) {
  // 1280x720 is halved to fit the 640x480 picture, giving 640x360. The point (630, 350) therefore
  // lies just inside the movie's far corner and (320, 400) in the black below it.
  const std::string path = Make("large.avi", 1280, 720, 1);
  char error[256] = "";
  MovieFile* file = MovieFile_Open(path.c_str(), error, sizeof error);
  ASSERT_NE(file, nullptr) << error;
  int w = 0, h = 0;
  MovieFile_PlacedSize(file, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 360);
  MovieFile_Close(file);
  ASSERT_EQ(MOVIE_Play(path.c_str(), 0), 0);
  GFX_Flip();
  EXPECT_TRUE(Near(Shown(630, 350), kColours[0], 24));
  EXPECT_EQ(Shown(320, 400), 0u);
}

TEST_F(Movie, FilesThatAreNoMovieFailClearlyAndNothingPlays) {
  const std::string good = Make("good.avi", 160, 120, 3);
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"text.avi", "this is not a movie at all\n"},
      {"empty.avi", ""},
      {"header.avi", bytes.substr(0, 200)},
      {"half.avi", bytes.substr(0, bytes.size() / 2)},
  };
  for (const Case& c : cases) {
    std::ofstream(dir_ / c.name, std::ios::binary) << c.content;
    // Each bad file has to fail at the start, with result 1, rather than at a later flip, and
    // leave the player idle.
    EXPECT_EQ(MOVIE_Play((dir_ / c.name).c_str(), 0), 1) << c.name;
    EXPECT_EQ(Playing(), 0) << c.name;
  }
  EXPECT_EQ(MOVIE_Play((dir_ / "missing.avi").c_str(), 0), 1);
  EXPECT_EQ(MOVIE_Play(nullptr, 0), 1);
  char error[256] = "";
  EXPECT_EQ(MovieFile_Open((dir_ / "text.avi").c_str(), error, sizeof error), nullptr);
  // The message has to name the file that was refused.
  EXPECT_NE(std::string(error).find("text.avi"), std::string::npos) << error;
}

// A header's frame rate, however wrong, gives a frame time a player can
// wait out: never none, never past ten seconds, never a wrapped number.
TEST(MovieFrameTime, ComesFromTheRateAndStaysWithinBounds) {
  // Usable rates are rounded to the nearest millisecond: 15/1 is 66.7 and gives 67. A zero or
  // negative part falls back to the integer 1000 / 15, which is 66, so the two paths can be told
  // apart. 1/73453 would be 73,453,000 ms and is held at 10000; 2147483647/1 would round to 0 and
  // is raised to 1.
  const struct {
    int num, den;
    uint32_t ms;
  } cases[] = {
      {25, 1, 40},         {15, 1, 67},         {30000, 1001, 33}, {0, 1, 1000 / 15}, {25, 0, 1000 / 15},
      {-25, 1, 1000 / 15}, {1, 73453, 10000},   {1, 2147483647, 10000}, {2147483647, 1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(MovieFile_FrameMsOfRate(c.num, c.den), c.ms) << c.num << "/" << c.den;
}

TEST_F(Movie, AMovieCutShortOfItsEndShowsWhatItHoldsAndThenEnds) {
  const std::string good = Make("whole.avi", 160, 120, 12);
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before it is played.
  std::ofstream(dir_ / "cut.avi", std::ios::binary) << bytes.substr(0, bytes.size() * 3 / 4);
  ASSERT_EQ(MOVIE_Play((dir_ / "cut.avi").c_str(), 0), 0);
  int shown = 0;
  // The limit of 100 flips keeps a movie that fails to end from hanging the test.
  while (Playing() == 1 && shown < 100) {
    GFX_Flip();
    Clock_AdvanceMs(40);
    ++shown;
  }
  EXPECT_EQ(Playing(), 0);
  EXPECT_GE(shown, 1);
  EXPECT_LT(shown, 12);
}

using GlMovie = GlTest;

TEST_F(GlMovie, AMovieReplacesWhatTheGameDrewInTheHardwareBackBuffer) {
  TempDir dir;
  const std::string path = dir / "gl.avi";
  // Starts from the second colour, so the two frames are green and blue, matching kColours[1] and
  // kColours[2] below.
  ASSERT_TRUE(MovieMaker_Write(path, 320, 240, 2, kColours + 1, 2));
  Clock_UseManual(5000);
  ASSERT_EQ(gl_.MoviePlay(path.c_str(), 0), 0);
  const std::vector<uint32_t> first = Frame();
  Clock_AdvanceMs(40);
  const std::vector<uint32_t> second = Frame();
  int32_t playing = -1;
  gl_.MovieIsPlaying(&playing);
  Clock_UseReal();
  EXPECT_TRUE(Near(first[100 * 640 + 100], kColours[1], 24)) << std::hex << first[100 * 640 + 100];
  EXPECT_TRUE(Near(second[100 * 640 + 100], kColours[2], 24)) << std::hex << second[100 * 640 + 100];
  EXPECT_EQ(playing, 0);
}
// Takes in the window system's waiting events, as the main loop does.
void DrainEvents() {
  EventRecord e;
  // Polls until the queue reports nothing left; the records themselves are dropped, as only the
  // effect of taking them in matters.
  while (Events_Poll(&e)) {
  }
}

TEST_F(GlMovie, AMoviePausesWhileItsWindowLacksTheFocusAndGoesOnWhenItComesBack) {
  TempDir dir;
  const std::string path = dir / "focus.avi";
  ASSERT_TRUE(MovieMaker_Write(path, 320, 240, 3, kColours, 3));
  Clock_UseManual(5000);
  ASSERT_EQ(gl_.MoviePlay(path.c_str(), 0), 0);
  const std::vector<uint32_t> first = Frame();
  Window_InjectFocusEvent(0);
  // The injected focus change has to be taken in before the focused handle is read and before the
  // next frame is drawn.
  DrainEvents();
  const int lost = Window_FocusedHandle() == nullptr;
  // Long past the second frame's time: the first stays on show.
  Clock_AdvanceMs(500);
  const std::vector<uint32_t> away = Frame();
  // A second frame without focus shows that the pause holds and is not just one late picture.
  const std::vector<uint32_t> stillAway = Frame();
  Window_InjectFocusEvent(1);
  DrainEvents();
  const int back = Window_FocusedHandle() == Window_NativeHandle();
  // The 500 ms away would cover more than twelve frames, yet playback goes on with the second
  // frame and not the third, so time without focus is not counted as movie time. One frame is then
  // left, which is why the movie still plays.
  const std::vector<uint32_t> second = Frame();
  int32_t playing = -1;
  gl_.MovieIsPlaying(&playing);
  Clock_UseReal();
  EXPECT_TRUE(lost);
  EXPECT_TRUE(back);
  EXPECT_TRUE(Near(first[100 * 640 + 100], kColours[0], 24)) << std::hex << first[100 * 640 + 100];
  EXPECT_TRUE(Near(away[100 * 640 + 100], kColours[0], 24)) << std::hex << away[100 * 640 + 100];
  EXPECT_TRUE(Near(stillAway[100 * 640 + 100], kColours[0], 24)) << std::hex << stillAway[100 * 640 + 100];
  EXPECT_TRUE(Near(second[100 * 640 + 100], kColours[1], 24)) << std::hex << second[100 * 640 + 100];
  EXPECT_EQ(playing, 1);
}
}  // namespace
