#include <gtest/gtest.h>

#include <vector>

#include "audio/api/music.h"
#include "audio/api/sound.h"
#include "seam_calls.h"

namespace {

// The sound engine's seams: the effects and the menu music.
const SoundOps kFakeSound = {
    // A point is recorded as its three coordinates, none as one -1.
    .Play = [](int table, int sample, int flags, const Vec3* point, float delay) {
      if (point == nullptr) return SeamCalls_Record("Play", {double(table), double(sample), double(flags), -1, delay});
      SeamCalls_Record("Play", {double(table), double(sample), double(flags), point->x, point->y, point->z, delay});
    },
    .Stop = [](int table, int sample) { SeamCalls_Record("Stop", {double(table), double(sample)}); },
    .SetVolume = [](int table, int sample, int volume) {
      SeamCalls_Record("SetVolume", {double(table), double(sample), double(volume)});
    },
    .Update = [] { SeamCalls_Record("Update"); },
};

const MusicOps kFakeMusic = {
    .ServiceMusic = [] { SeamCalls_Record("ServiceMusic"); },
};

const Vec3 kPlate = {0.5f, 1.0f, -2.0f};

const std::vector<SeamRow> kAudioRows = {
    {"Play", [] { Audio_Play(SOUND_TABLE_UMPIRE_CALLS, 4, SOUND_FLAG_PAN, &kPlate, 0.25f); }, {17, 4, 2, 0.5, 1, -2, 0.25}},
    {"Stop", [] { Audio_Stop(SOUND_TABLE_GAME_SFX, 3); }, {8, 3}},
    {"SetVolume", [] { Audio_SetVolume(SOUND_TABLE_ANNOUNCER_GENERIC, 6, -300); }, {18, 6, -300}},
    {"Update", [] { Audio_Update(); }, {}},
    {"ServiceMusic", [] { Audio_ServiceMusic(); }, {}},
};

class AudioSeamTest : public SeamTest {
 protected:
  static void Install(const SoundOps* sound, const MusicOps* music) {
    Sound_Install(sound);
    Music_Install(music);
  }
  void TearDown() override {
    Install(nullptr, nullptr);
  }
};

TEST_F(AudioSeamTest, EveryEntryHasARow) {
  EXPECT_EQ(kAudioRows.size(), sizeof(SoundOps) / sizeof(void (*)()) + sizeof(MusicOps) / sizeof(void (*)()));
}

TEST_F(AudioSeamTest, ShownGameForwardsEveryCall) {
  SetHeadless(0);
  Install(&kFakeSound, &kFakeMusic);
  SeamRows_ExpectForwarded(kAudioRows);
  // A sound with no point goes to the engine as it is.
  SeamCalls().clear();
  Audio_Play(SOUND_TABLE_GAME_SFX, 1, 0, nullptr, 0.0f);
  const std::vector<SeamCall> noPoint = {{"Play", {8, 1, 0, -1, 0}}};
  EXPECT_EQ(SeamCalls(), noPoint);
}

// Headless, with no table and with empty entries every call is inert.
TEST_F(AudioSeamTest, StandInsAreInert) {
  const SoundOps noSound = {};
  const MusicOps noMusic = {};
  struct Case {
    int headless;
    const SoundOps* sound;
    const MusicOps* music;
  };
  const Case cases[] = {{1, &kFakeSound, &kFakeMusic}, {0, nullptr, nullptr}, {0, &noSound, &noMusic}};
  for (const Case& c : cases) {
    SetHeadless(c.headless);
    Install(c.sound, c.music);
    SeamRows_CallAll(kAudioRows);
    EXPECT_TRUE(SeamCalls().empty()) << "headless " << c.headless;
  }
}

// One entry filled: that call goes to it, every other keeps its stand-in.
TEST_F(AudioSeamTest, NullEntriesKeepTheStandIn) {
  SoundOps stopOnly = {};
  stopOnly.Stop = kFakeSound.Stop;
  SetHeadless(0);
  Install(&stopOnly, nullptr);
  SeamRows_CallAll(kAudioRows);
  const std::vector<SeamCall> expected = {{"Stop", {8, 3}}};
  EXPECT_EQ(SeamCalls(), expected);
}

}  // namespace
