// The opening call heard: the real sound engine on SDL's disk audio driver,
// the kit's own tables, the announcer set up for a game and opening it. The
// mixed output's first phrase follows the loudness of the phrase the call
// begins with, 10 ms by 10 ms.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "announcer/announcer_setup.h"
#include "announcer/announcer_state.h"
#include "audio/api/announcer_sound.h"
#include "audio/sound_file.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound_ids.h"
#include "platform/drivers.h"
#include "tests/audio/disk_output.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kWindow = 480;  // 10 ms of the 48 kHz output

// The loudness of a file sample of a kit table in 10 ms windows.
std::vector<double> SampleEnvelope(const char* tablePath, int fileSample) {
  std::vector<double> out;
  FILE* f = std::fopen(tablePath, "rb");
  if (f == nullptr) return out;
  std::vector<SoundFileSample> index;
  const int list[1] = {fileSample};
  if (SoundFile_ReadIndex(f, "intro", list, 1, &index) && !index.empty()) {
    std::vector<int16_t> pcm(index[0].dataLength / 2);
    std::fseek(f, static_cast<long>(index[0].dataPos), SEEK_SET);
    if (std::fread(pcm.data(), 2, pcm.size(), f) == pcm.size()) {
      const size_t per = index[0].format.samplesPerSec / 100;
      for (size_t at = 0; at + per <= pcm.size(); at += per) {
        double sum = 0;
        for (size_t i = 0; i < per; ++i) sum += double(pcm[at + i]) * pcm[at + i];
        out.push_back(std::sqrt(sum / per));
      }
    }
  }
  std::fclose(f);
  return out;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b, size_t n) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
  ma /= n;
  mb /= n;
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// One game step of dt seconds: the clock, the sound engine, the announcer.
void Step(float dt) {
  g_Clock.frameStep = dt;
  g_Clock.gameTime += dt;
  AudioEngine_Update();
  AnnouncerOp_Update();
}

TEST(OpeningHeard, TheOpeningCallsFirstPhraseReachesTheOutput) {
  TempDir dir;
  const std::string sounds = std::string(VRNL_TEST_RUN_DIR) + "/Sounds";
  ASSERT_EQ(symlink(sounds.c_str(), (dir / "Sounds").c_str()), 0);
  dir.Enter();
  static GameState game;
  game = GameState{};
  GameState* savedGame = g_Game;
  const GameClock savedClock = g_Clock;
  const RandomStreams savedRandom = g_Random;
  g_Game = &game;
  for (int32_t& level : game.volumeLevels) level = 9;
  // The crowd, its vendors and hecklers silent: its bed would sound under
  // the call that is listened for.
  game.volumeLevels[VOLUME_CROWD] = game.volumeLevels[VOLUME_VENDORS] = 0;
  game.teams[0].teamIndex = 18;
  game.teams[1].teamIndex = 23;
  game.park.stadiumIndex = 18;
  game.park.sky = 0;
  g_Clock = GameClock{};
  g_Clock.gameTime = 100.0f;
  Random_SetSeed(RANDOM_SOUND, 4242);

  const std::string out = dir / "mixed.raw";
  DiskOutput_Select(out);
  const SoundDriver* savedDriver = Drivers_Get()->sound;
  Drivers_SetSound(SoundDriver_Sdl());
  Audio_Init();
  ASSERT_EQ(Audio_Enabled(), 1);
  Audio_LoadGameTables(game.park.stadiumIndex);
  Announcer_ClearState();
  Announcer_ResetQueue();
  Announcer_SetupGameTables();
  AnnouncerOp_BeginGame();
  ASSERT_GE(g_Announcer.openingCount, 4);
  const SampleRef first = g_Announcer.openingCall[0];
  ASSERT_EQ(first.table, SOUND_TABLE_ANNOUNCER_INTRO_STREAMS);
  const int fileSample = g_Announcer.introList[first.sample];

  // The call leaves the queue, waits out its 5 s delay at once, and starts.
  Step(1.0f / 30.0f);
  Step(5.0f);
  Step(1.0f / 30.0f);
  ASSERT_EQ(Audio_IsPlaying(first.table, first.sample), 1);
  const std::vector<double> phrase =
      SampleEnvelope((sounds + "/AnnouncerIntroStreams.Table").c_str(), fileSample);
  ASSERT_GT(phrase.size(), 50u);
  const int ms = static_cast<int>(phrase.size()) * 10 + 600;
  for (int t = 0; t < ms; t += 10) {
    Step(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Audio_Shutdown();
  Drivers_SetSound(savedDriver);
  Announcer_ClearState();
  g_Game = savedGame;
  g_Clock = savedClock;
  g_Random = savedRandom;

  const std::vector<StereoWindow> w = DiskOutput_Windows(out, kWindow);
  std::vector<double> heard;
  for (const StereoWindow& s : w) heard.push_back(std::max(s.rmsLeft, s.rmsRight));
  size_t onset = 0;
  while (onset < heard.size() && heard[onset] < 200.0) ++onset;
  ASSERT_LT(onset + phrase.size(), heard.size()) << "the phrase was not heard whole";
  // Its loudness, word by word: the best alignment within 50 ms of the onset.
  double best = -1.0;
  for (size_t shift = onset >= 5 ? onset - 5 : 0; shift <= onset + 5; ++shift) {
    std::vector<double> part(heard.begin() + static_cast<long>(shift), heard.end());
    if (part.size() < phrase.size()) break;
    best = std::max(best, Correlation(part, phrase, phrase.size()));
  }
  EXPECT_GT(best, 0.8) << "onset at " << onset * 10 << " ms, " << phrase.size() * 10 << " ms phrase";
  RecordProperty("correlation", std::to_string(best));
}

}  // namespace
