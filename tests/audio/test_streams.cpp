// The stream life cycle on the fake device: the test moves each buffer's
// cursor a segment at a time and services the streams as a game step does.
#include <cstring>

#include "tests/audio/audio_fixture.h"

namespace {

constexpr uint32_t kRate = 8000;
// Tables 16 (own buffers) and 11 (two voices): 1 s in 4 segments.
constexpr uint32_t kSegment = 4000;
constexpr int kOwn = SOUND_TABLE_CROWD_FN_NEGATIVE;
constexpr int kVoices = SOUND_TABLE_CROWD_HECKLERS;

class StreamTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    std::vector<TestSample> s;
    // 0: one segment's worth or less; 1: 2.5 segments; 2: short, for loops;
    // 3 and 5: long (6 segments); 4: another.
    const uint32_t frames[] = {1500, 5000, 300, 12000, 6000, 12000};
    for (int i = 0; i < 6; i++) s.push_back(TestConstant(kRate, frames[i], static_cast<int16_t>(10 + i)));
    Load(kOwn, s);
    Load(kVoices, s);
  }
  // Moves the sample's buffer on by one segment, then services once: the
  // number of notifications until the sample stops (at most limit).
  int NotificationsUntilStopped(int table, int sample, int limit) {
    for (int n = 1; n <= limit; n++) {
      SoundFake_Advance(Stream(table, sample).buffer, kSegment);
      Audio_ServiceStreams();
      if (!Audio_IsPlaying(table, sample)) return n;
    }
    return limit + 1;
  }
};

TEST_F(StreamTest, TheGeometryRoundsSegmentsUpToWholeBlocks) {
  EXPECT_EQ(Stream_SegmentBytes(2, 2, 22050, 8), 11026u);
  EXPECT_EQ(Stream_SegmentBytes(2, 2, 22050, 8) * 8, 88208u);
  EXPECT_EQ(Stream(kOwn, 0).segmentBytes, kSegment);
  EXPECT_EQ(Stream(kOwn, 0).bufferBytes, 4 * kSegment);
}

TEST_F(StreamTest, ShortSamplesStopAtTheSecondAndFourthNotification) {
  AudioEngine_Play(kOwn, 0, 0, nullptr, 0.0f);
  // After its data the buffer holds silence.
  const uint8_t* d = SoundFake_Data(Stream(kOwn, 0).buffer);
  EXPECT_EQ(FirstSampleOf(d), 10);
  EXPECT_EQ(FirstSampleOf(d + 2998), 10);
  EXPECT_EQ(FirstSampleOf(d + 3000), 0);
  EXPECT_EQ(NotificationsUntilStopped(kOwn, 0, 8), 2);
  AudioEngine_Play(kOwn, 1, 0, nullptr, 0.0f);
  EXPECT_EQ(NotificationsUntilStopped(kOwn, 1, 8), 4);
}

TEST_F(StreamTest, ALongSampleIsReadSegmentBySegmentAndStops) {
  AudioEngine_Play(kOwn, 3, 0, nullptr, 0.0f);
  const uint32_t start = Stream(kOwn, 3).readPos;
  SoundFake_Advance(Stream(kOwn, 3).buffer, kSegment);
  Audio_ServiceStreams();
  EXPECT_EQ(Stream(kOwn, 3).readPos, start + kSegment);
  // 24000 bytes: 4 segments at the start, 2 more read, then played out.
  EXPECT_LE(NotificationsUntilStopped(kOwn, 3, 12), 8);
}

TEST_F(StreamTest, AShortLoopingSampleNeverStopsAndRepeatsItsData) {
  AudioEngine_Play(kOwn, 2, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  EXPECT_EQ(NotificationsUntilStopped(kOwn, 2, 40), 41);
  const uint8_t* d = SoundFake_Data(Stream(kOwn, 2).buffer);
  for (uint32_t at = 0; at < 4 * kSegment; at += 2) ASSERT_EQ(FirstSampleOf(d + at), 12) << at;
  // Started again without the loop flag it plays once.
  AudioEngine_Stop(kOwn, 2);
  AudioEngine_Play(kOwn, 2, 0, nullptr, 0.0f);
  EXPECT_LE(NotificationsUntilStopped(kOwn, 2, 12), 6);
}

TEST_F(StreamTest, ATwoVoiceTableRefusesAStartWhoseVoiceIsBusy) {
  AudioEngine_Play(kVoices, 1, 0, nullptr, 0.0f);
  AudioEngine_Play(kVoices, 2, 0, nullptr, 0.0f);
  EXPECT_EQ(Stream(kVoices, 1).voice, 0);
  EXPECT_EQ(Stream(kVoices, 2).voice, 1);
  EXPECT_EQ(Stream_Play(kVoices, 3, 0), 1);
  AudioEngine_Stop(kVoices, 2);
  // Voice 0 is offered next, and sample 1 holds it.
  EXPECT_EQ(Stream_Play(kVoices, 3, 0), 1);
  EXPECT_EQ(Audio_IsPlaying(kVoices, 3), 0);
  AudioEngine_Stop(kVoices, 1);
  EXPECT_EQ(Stream_Play(kVoices, 3, 0), 0);
  EXPECT_EQ(Stream(kVoices, 3).voice, 0);
}

TEST_F(StreamTest, AVoiceSampleIsPrimedAgainWhenItsVoiceHoldsOtherSound) {
  // Sample 4 primes voice 0 and stops before any refill: it stays primed.
  AudioEngine_Play(kVoices, 4, 0, nullptr, 0.0f);
  AudioEngine_Stop(kVoices, 4);
  // Sample 5 fills voice 1, then voice 0 in its next turn.
  AudioEngine_Play(kVoices, 5, 0, nullptr, 0.0f);
  const int32_t voice1 = Stream(kVoices, 5).buffer;
  AudioEngine_Stop(kVoices, 5);
  AudioEngine_Play(kVoices, 5, 0, nullptr, 0.0f);
  AudioEngine_Stop(kVoices, 5);
  // Sample 4 now takes voice 1, which holds sample 5's sound: it must not
  // play that stale buffer.
  AudioEngine_Play(kVoices, 4, 0, nullptr, 0.0f);
  ASSERT_EQ(Stream(kVoices, 4).buffer, voice1);
  EXPECT_EQ(FirstSampleOf(SoundFake_Data(voice1)), 14);
}

TEST_F(StreamTest, RestartingAPlayingSampleStartsItFromTheBeginning) {
  AudioEngine_Play(kOwn, 3, 0, nullptr, 0.0f);
  SoundFake_Advance(Stream(kOwn, 3).buffer, kSegment + 10);
  Audio_ServiceStreams();
  AudioEngine_Play(kOwn, 3, 0, nullptr, 0.0f);
  EXPECT_EQ(Audio_Driver()->GetPosition(Stream(kOwn, 3).buffer), 0u);
  EXPECT_EQ(Audio_IsPlaying(kOwn, 3), 1);
  EXPECT_EQ(FirstSampleOf(SoundFake_Data(Stream(kOwn, 3).buffer)), 13);
}

TEST_F(StreamTest, OneServiceCallRefillsOnlyTheFirstSignalledStream) {
  AudioEngine_Play(kOwn, 3, 0, nullptr, 0.0f);
  AudioEngine_Play(kOwn, 5, 0, nullptr, 0.0f);
  const uint32_t r3 = Stream(kOwn, 3).readPos, r5 = Stream(kOwn, 5).readPos;
  SoundFake_Advance(Stream(kOwn, 3).buffer, kSegment);
  SoundFake_Advance(Stream(kOwn, 5).buffer, kSegment);
  Audio_ServiceStreams();
  EXPECT_EQ(Stream(kOwn, 3).readPos, r3 + kSegment);
  EXPECT_EQ(Stream(kOwn, 5).readPos, r5);
  Audio_ServiceStreams();
  EXPECT_EQ(Stream(kOwn, 5).readPos, r5 + kSegment);
}

TEST_F(StreamTest, AStreamWhoseTableIsMutedStopsAtItsNextNotification) {
  AudioEngine_Play(kOwn, 3, 0, nullptr, 0.0f);
  Audio_SetTableVolume(kOwn, -10000);
  EXPECT_EQ(Stream(kOwn, 3).status & STREAM_PLAYING, STREAM_PLAYING);
  SoundFake_Advance(Stream(kOwn, 3).buffer, kSegment);
  Audio_ServiceStreams();
  EXPECT_EQ(Stream(kOwn, 3).status & STREAM_PLAYING, 0u);
}

TEST_F(StreamTest, TheMenuMusicIsServicedAlone) {
  std::vector<TestSample> s = {TestConstant(kRate, 40000, 5)};
  Load(SOUND_TABLE_MENU_MUSIC, s);
  AudioEngine_Play(kOwn, 3, 0, nullptr, 0.0f);
  AudioEngine_Play(SOUND_TABLE_MENU_MUSIC, 0, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  const uint32_t r3 = Stream(kOwn, 3).readPos, music = Stream(SOUND_TABLE_MENU_MUSIC, 0).readPos;
  SoundFake_Advance(Stream(kOwn, 3).buffer, kSegment);
  // The music's segments are 1 s here: 16000 bytes.
  SoundFake_Advance(Stream(SOUND_TABLE_MENU_MUSIC, 0).buffer, 16000);
  AudioEngine_ServiceMusic();
  EXPECT_EQ(Stream(kOwn, 3).readPos, r3);
  EXPECT_EQ(Stream(SOUND_TABLE_MENU_MUSIC, 0).readPos, music + 16000);
}

}  // namespace
