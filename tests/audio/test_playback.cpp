// Starting, stopping, panning and the volumes of samples; the delay slots.
#include "tests/audio/audio_fixture.h"

namespace {

// Drives the engine's play, stop, pan and volume calls and checks the result on the driver's
// buffers and in the engine's own stream and delay state. The fixture loads the same thirty
// samples into a bank table and a stream table, since the two kinds keep volume and playing state
// differently. Delayed starts advance only as a test calls Step, so their timing does not depend
// on the wall clock.
constexpr uint32_t kRate = 8000;

class PlaybackTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    std::vector<TestSample> s;
    for (int i = 0; i < 30; i++) s.push_back(TestConstant(kRate, 800, static_cast<int16_t>(i)));
    Load(SOUND_TABLE_GAME_SFX, s);
    Load(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, s);
  }
  // Valid only once SetUp has loaded the table; the sample index is not checked.
  int32_t Bank(int sample) { return g_SoundTables[SOUND_TABLE_GAME_SFX].bank[sample].buffer; }
};

TEST_F(PlaybackTest, APointPansByTwentyUnitsAFootSideways) {
  const struct {
    float x, z;
    // Expected pan is x times -20, so -30 gives 600; z has no effect. At 5000 the product,
    // -100000, is held to the limit of -10000.
    int32_t pan;
  } cases[] = {{-30, 0, 600}, {30, 0, -600}, {0, 30, 0}, {0, -30, 0}, {-5000, 0, 10000}, {5000, 0, -10000}};
  for (const auto& c : cases) {
    const float p[3] = {c.x, 0.0f, c.z};
    EXPECT_NEAR(Audio_PanFromPoint(p), c.pan, 1) << c.x << "," << c.z;
    AudioEngine_Play(SOUND_TABLE_GAME_SFX, 1, AUDIO_PLAY_PAN_POINT, p, 0.0f);
    EXPECT_NEAR(Audio_Driver()->GetPan(Bank(1)), c.pan, 1);
  }
  // Without the flag the point is not used.
  const float p[3] = {-30, 0, 0};
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 1, 0, p, 0.0f);
  EXPECT_EQ(Audio_Driver()->GetPan(Bank(1)), 0);
}

TEST_F(PlaybackTest, ABankSampleRestartsAtItsTableVolumeAndIsNeverReportedPlaying) {
  AudioEngine_SetVolume(SOUND_TABLE_GAME_SFX, 3, -500);
  EXPECT_EQ(Audio_Driver()->GetVolume(Bank(3)), -500);
  // Play puts the buffer back to the table's volume, 0 here, so the -500 set before it is lost.
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 3, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  EXPECT_EQ(Audio_Driver()->GetVolume(Bank(3)), 0);
  EXPECT_EQ(SoundFake_Looping(Bank(3)), 1);
  EXPECT_EQ(Audio_Driver()->IsPlaying(Bank(3)), 1);
  EXPECT_EQ(Audio_IsPlaying(SOUND_TABLE_GAME_SFX, 3), 0);
  AudioEngine_Stop(SOUND_TABLE_GAME_SFX, 3);
  EXPECT_EQ(Audio_Driver()->IsPlaying(Bank(3)), 0);
}

TEST_F(PlaybackTest, AStreamVolumeSetWhileIdleAppliesAtTheNextStart) {
  const int t = SOUND_TABLE_ANNOUNCER_INTRO_STREAMS;
  Audio_SetTableVolume(t, -300);
  AudioEngine_SetVolume(t, 2, -500);
  Audio_SetPan(t, 2, 1234);
  AudioEngine_Play(t, 2, 0, nullptr, 0.0f);
  const int32_t b = Stream(t, 2).buffer;
  // Table and sample volumes add up: -300 + -500 = -800. The start uses up the pending volume,
  // which then reads -1.
  EXPECT_EQ(Audio_Driver()->GetVolume(b), -800);
  EXPECT_EQ(Audio_Driver()->GetPan(b), 1234);
  EXPECT_EQ(Stream(t, 2).pendingVolume, -1);
  AudioEngine_SetVolume(t, 2, -20000);
  // -300 + -20000 is held to the floor of -10000.
  EXPECT_EQ(Audio_Driver()->GetVolume(b), -10000);
  Audio_RefreshVolumes();
  // A refresh drops the sample's own volume and leaves the table's -300.
  EXPECT_EQ(Audio_Driver()->GetVolume(b), -300);
}

TEST_F(PlaybackTest, AMutedTableStartsNothingAndStopAllStillStopsItsLoops) {
  // Both loops must start before the muting, because a muted table starts nothing.
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 4, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  AudioEngine_Play(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, 4, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  Audio_SetTableVolume(SOUND_TABLE_GAME_SFX, -20000);
  Audio_SetTableVolume(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, -10000);
  EXPECT_EQ(Audio_TableMuted(SOUND_TABLE_GAME_SFX), 1);
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 5, 0, nullptr, 0.0f);
  EXPECT_EQ(SoundFake_Starts(Bank(5)), 0);
  // A muted table's looping samples would otherwise sound on for ever.
  Audio_StopAll();
  EXPECT_EQ(Audio_Driver()->IsPlaying(Bank(4)), 0);
  EXPECT_EQ(Stream(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, 4).status & STREAM_PLAYING, 0u);
  EXPECT_EQ(Audio_Driver()->IsPlaying(Stream(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, 4).ownBuffer), 0);
}

TEST_F(PlaybackTest, ADelayedStartComesWhenTheStepsReachItsDelayWithoutItsFlags) {
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 6, AUDIO_PLAY_LOOP, nullptr, 1.5f);
  int steps = 0;
  // The bound of 100 steps ends the loop if the sound never starts.
  while (SoundFake_Starts(Bank(6)) == 0 && steps < 100) {
    Step(0.1f);
    steps++;
  }
  // 15 steps of 0.1 s sum to 1.5 s (within float rounding, the 15th or 16th).
  EXPECT_GE(steps, 15);
  EXPECT_LE(steps, 16);
  EXPECT_EQ(SoundFake_Looping(Bank(6)), 0);
  EXPECT_EQ(g_Delays.slots[0].active, 0u);
}

TEST_F(PlaybackTest, TheEleventhDelayIsDroppedButAnImmediateStartIsNot) {
  // Samples 0 to 9 take the ten slots, so sample 10 finds none free.
  for (int i = 0; i < 11; i++) AudioEngine_Play(SOUND_TABLE_GAME_SFX, i, 0, nullptr, 0.5f);
  for (const DelaySlot& d : g_Delays.slots) EXPECT_EQ(d.active, 1u);
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 20, 0, nullptr, 0.0f);
  EXPECT_EQ(SoundFake_Starts(Bank(20)), 1);
  // 20 steps of 0.05 s make about 1 s, well past the 0.5 s delay.
  for (int i = 0; i < 20; i++) Step(0.05f);
  for (int i = 0; i < 10; i++) EXPECT_EQ(SoundFake_Starts(Bank(i)), 1) << i;
  EXPECT_EQ(SoundFake_Starts(Bank(10)), 0);
}

TEST_F(PlaybackTest, AStopCancelsThePendingDelay) {
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 7, 0, nullptr, 0.3f);
  AudioEngine_Stop(SOUND_TABLE_GAME_SFX, 7);
  for (int i = 0; i < 20; i++) Step(0.05f);
  EXPECT_EQ(SoundFake_Starts(Bank(7)), 0);
}

TEST_F(PlaybackTest, ReverbIsNeverOffered) {
  EXPECT_EQ(Audio_ProbeReverb(), 0);
  EXPECT_EQ(Audio_SetReverbMix(Bank(0), 0.5f), 0);
  EXPECT_STREQ(Audio_ErrorText(AUDIO_ERR_BADFORMAT), "DSERR_BADFORMAT");
  EXPECT_STREQ(Audio_ErrorText(12345), "Unrecognized Error");
}

}  // namespace
