// The sound engine on the real SDL driver, heard through SDL's disk audio
// driver: samples are found in the mixed output at their volume, on their
// side, and a stream longer than its buffer plays whole through its refills.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "tests/audio/audio_fixture.h"
#include "tests/audio/disk_output.h"
#include "platform/drivers.h"

namespace {

constexpr int kWindow = 480;  // 10 ms
constexpr double kAmplitude = 16000.0;

// Services the streams (as the game step does) for ms milliseconds.
void PlayFor(int ms) {
  for (int t = 0; t < ms; t += 10) {
    Audio_ServiceStreams();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

struct Heard {
  int windows = 0;
  double left = 0, right = 0, hz = 0;
};

bool IsTone(const StereoWindow& s, double hz) {
  return std::max(s.rmsLeft, s.rmsRight) >= 500 && std::fabs(DiskOutput_Hz(s, kWindow) - hz) <= hz * 0.1;
}

// The windows of a tone near hz, those between two more of it (a window
// that a sound only partly fills can pass for a lower tone): how many, and
// their mean levels.
Heard Find(const std::vector<StereoWindow>& w, double hz) {
  Heard h;
  for (size_t i = 1; i + 1 < w.size(); i++) {
    const StereoWindow& s = w[i];
    if (!IsTone(w[i - 1], hz) || !IsTone(s, hz) || !IsTone(w[i + 1], hz)) continue;
    const double f = DiskOutput_Hz(s, kWindow);
    h.windows++;
    h.left += s.rmsLeft;
    h.right += s.rmsRight;
    h.hz += f;
  }
  if (h.windows > 0) {
    h.left /= h.windows;
    h.right /= h.windows;
    h.hz /= h.windows;
  }
  return h;
}

TEST_F(AudioTest, SamplesAreHeardAtTheirVolumeOnTheirSideAndAStreamPlaysWhole) {
  Audio_Shutdown();
  const std::string out = dir_ / "mixed.raw";
  DiskOutput_Select(out);
  Drivers_SetSound(SoundDriver_Sdl());
  Audio_Init();
  ASSERT_EQ(Audio_Enabled(), 1);
  // Game effects: a 440 Hz and a 1000 Hz tone, 0.3 s each.
  Load(SOUND_TABLE_GAME_SFX, {TestSine(22050, 6615, 440, kAmplitude), TestSine(22050, 6615, 1000, kAmplitude)});
  // A stream of 3 s at 660 Hz, longer than its 2 s buffer.
  Load(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, {TestSine(11025, 33075, 660, kAmplitude)});
  ASSERT_EQ(Audio_TableLoaded(SOUND_TABLE_GAME_SFX), 1);
  ASSERT_EQ(Audio_TableLoaded(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS), 1);

  // Far to the camera's right: full right.
  const float right[3] = {-1000.0f, 0.0f, 0.0f};
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 0, AUDIO_PLAY_PAN_POINT, right, 0.0f);
  PlayFor(450);
  Audio_SetTableVolume(SOUND_TABLE_GAME_SFX, -600);
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 1, 0, nullptr, 0.0f);
  PlayFor(450);
  AudioEngine_Play(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, 0, 0, nullptr, 0.0f);
  PlayFor(3600);
  EXPECT_EQ(Audio_IsPlaying(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, 0), 0);
  const uint32_t late = Audio_Driver()->LateFills();
  Audio_Shutdown();
  SoundFake_Install(0);

  const std::vector<StereoWindow> w = DiskOutput_Windows(out, kWindow);
  ASSERT_GT(w.size(), 300u);
  const double full = kAmplitude / std::sqrt(2.0);
  const Heard a = Find(w, 440), b = Find(w, 1000), c = Find(w, 660);
  // 0.3 s each: some 30 windows, less the partial ones at the edges.
  EXPECT_NEAR(a.windows, 28, 3);
  EXPECT_NEAR(a.right, full, full * 0.08);
  EXPECT_LT(a.left, full * 0.01);
  // -6 dB, centred.
  EXPECT_NEAR(b.windows, 28, 3);
  EXPECT_NEAR(b.left, full * 0.501, full * 0.05);
  EXPECT_NEAR(b.right, full * 0.501, full * 0.05);
  // The stream: 3 s without a gap.
  EXPECT_NEAR(c.windows, 298, 6);
  EXPECT_NEAR(c.left, full, full * 0.08);
  EXPECT_NEAR(c.right, full, full * 0.08);
  RecordProperty("late_fills", static_cast<int>(late));
}

}  // namespace
