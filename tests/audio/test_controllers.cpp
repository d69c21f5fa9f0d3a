// Ramps and chains of stream samples.
#include "tests/audio/audio_fixture.h"

namespace {

constexpr uint32_t kRate = 8000;
constexpr int kTable = SOUND_TABLE_ANNOUNCER_INTRO_STREAMS;  // own buffers, 2 s in 8 segments
constexpr uint32_t kSegment = 4000;

class ControllerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    std::vector<TestSample> s;
    for (int i = 0; i < 6; i++) s.push_back(TestConstant(kRate, i < 3 ? 1000 : 200000, static_cast<int16_t>(20 + i)));
    Load(kTable, s);
  }
  int32_t Volume(int sample) { return Audio_Driver()->GetVolume(Stream(kTable, sample).buffer); }
  // Steps the game while the buffers play on with it.
  void Play(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      SoundFake_AdvanceAllMs(static_cast<uint32_t>(dt * 1000));
      Step(dt);
    }
  }
};

TEST_F(ControllerTest, AVolumeRampRisesToItsTargetAndFreesItsSlot) {
  AudioEngine_Play(kTable, 3, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  AudioEngine_SetVolume(kTable, 3, -1000);
  const int slot = Audio_StartRamp(kTable, 3, RAMP_VOLUME, -200, 10.0f, RAMP_END);
  ASSERT_EQ(slot, 0);
  EXPECT_NEAR(g_Ramps.slots[0].rate, 80.0f, 0.01f);
  Play(5.0f);
  EXPECT_NEAR(Volume(3), -600, 20);
  Play(5.2f);
  EXPECT_EQ(Volume(3), -200);
  EXPECT_EQ(g_Ramps.slots[0].active, 0u);
}

TEST_F(ControllerTest, AReversingRampGlidesBackAndStopsTheSample) {
  AudioEngine_Play(kTable, 3, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  AudioEngine_SetVolume(kTable, 3, -1000);
  ASSERT_EQ(Audio_StartRamp(kTable, 3, RAMP_VOLUME, -200, 10.0f, RAMP_REVERSE_STOP), 0);
  Play(10.2f);
  EXPECT_EQ(g_Ramps.slots[0].active, 1u);
  EXPECT_EQ(g_Ramps.slots[0].endFlags, static_cast<uint32_t>(RAMP_END_STOP));
  Play(5.0f);
  EXPECT_NEAR(Volume(3), -600, 20);
  Play(5.3f);
  EXPECT_EQ(Audio_IsPlaying(kTable, 3), 0);
  EXPECT_EQ(g_Ramps.slots[0].active, 0u);
}

TEST_F(ControllerTest, ASecondRampOnTheSameSampleKeepsItsSlotAndAtTargetIsNotSlotZero) {
  AudioEngine_Play(kTable, 4, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  AudioEngine_Play(kTable, 3, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  EXPECT_EQ(Audio_StartRamp(kTable, 4, RAMP_PAN, 5000, 2.0f, RAMP_END), 0);
  EXPECT_EQ(Audio_StartRamp(kTable, 3, RAMP_PAN, 5000, 2.0f, RAMP_END), 1);
  EXPECT_EQ(Audio_StartRamp(kTable, 4, RAMP_PAN, -5000, 2.0f, RAMP_END), 0);
  EXPECT_EQ(g_Ramps.slots[0].targetValue, -5000);
  // Already there: a distinct answer, and no slot starts.
  Audio_ResetControllers();
  EXPECT_EQ(Audio_StartRamp(kTable, 4, RAMP_VOLUME, 0, 2.0f, RAMP_END), RAMP_AT_TARGET);
  for (const RampSlot& r : g_Ramps.slots) EXPECT_EQ(r.active, 0u);
  // A sample that does not play has no buffer to ramp on a voice table;
  // an unloaded table refuses.
  EXPECT_EQ(Audio_StartRamp(SOUND_TABLE_CROWD_AMBIENT, 0, RAMP_VOLUME, -100, 2.0f, RAMP_END), RAMP_REFUSED);
  // Targets are clamped into range.
  EXPECT_EQ(Audio_StartRamp(kTable, 4, RAMP_PAN, 20000, 2.0f, RAMP_END), 0);
  EXPECT_EQ(g_Ramps.slots[0].targetValue, 10000);
}

TEST_F(ControllerTest, AFullRampTableRefuses) {
  for (int i = 0; i < AUDIO_RAMP_SLOTS; i++) g_Ramps.slots[i] = RampSlot{1, 0, 1.0, 0.0, kTable, 5, 0, 0, 0.0f, 1};
  AudioEngine_Play(kTable, 3, 0, nullptr, 0.0f);
  EXPECT_EQ(Audio_StartRamp(kTable, 3, RAMP_VOLUME, -100, 1.0f, RAMP_END), RAMP_REFUSED);
}

TEST_F(ControllerTest, AChainPlaysTheNextSampleRightAfterTheFirst) {
  Audio_SetChain(kTable, 0, kTable, 1);
  Audio_SetChain(kTable, 1, kTable, 2);
  int t = 0, s = 0;
  Audio_GetChain(kTable, 0, &t, &s);
  EXPECT_EQ(t, kTable);
  EXPECT_EQ(s, 1);
  // Toward a table that is not loaded nothing is set.
  Audio_SetChain(kTable, 2, SOUND_TABLE_CROWD_AMBIENT, 0);
  Audio_GetChain(kTable, 2, &t, &s);
  EXPECT_EQ(t, -1);
  AudioEngine_Play(kTable, 0, 0, nullptr, 0.0f);
  int steps = 0;
  while (!Audio_IsPlaying(kTable, 1) && steps++ < 200) {
    SoundFake_Advance(Stream(kTable, 0).buffer, kSegment);
    Audio_ServiceStreams();
  }
  EXPECT_EQ(Audio_IsPlaying(kTable, 0), 0);
  EXPECT_EQ(Audio_IsPlaying(kTable, 1), 1);
  Audio_GetChain(kTable, 0, &t, &s);
  EXPECT_EQ(t, -1);
  // An expired link stays for the next one: B -> C.
  Audio_GetChain(kTable, 1, &t, &s);
  EXPECT_EQ(s, 2);
}

}  // namespace
