// The announcer's queue: deadlines, calls of several samples, overflow.
#include "tests/audio/audio_fixture.h"

namespace {

constexpr uint32_t kRate = 8000;
constexpr int kTable = SOUND_TABLE_ANNOUNCER_GENERIC;  // ten voices, 2 s in 8 segments
// In bytes: 2 s of 8000 Hz 16-bit mono is 32000, and an eighth of that is 4000.
constexpr uint32_t kSegment = 4000;

class QueueTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    std::vector<TestSample> s;
    // A sample holds 2000 bytes, less than one segment, and repeats its own index as its value.
    for (int i = 0; i < 40; i++) s.push_back(TestConstant(kRate, 1000, static_cast<int16_t>(i)));
    Load(kTable, s);
  }
  // Plays the sounding samples on by a segment, then one game step with the
  // queue pumped.
  void Tick() {
    // Samples without a buffer are skipped. The device moves before the step and the pump, so both
    // see the playback position already advanced.
    for (int k = 0; k < g_SoundTables[kTable].sampleCount; k++)
      if (Stream(kTable, k).buffer != 0) SoundFake_Advance(Stream(kTable, k).buffer, kSegment);
    Step(0.1f);
    Announcer_PumpQueue();
  }
};

TEST_F(QueueTest, AnEntryPlaysUpToItsDeadlineAndIsDroppedAfterIt) {
  // Queued at 100 s with 2 s to live, the entry still plays when pumped at exactly 102.0 and is
  // dropped at 102.1. It leaves the queue either way.
  const struct {
    float pumpAt;
    int plays;
  } cases[] = {{101.9f, 1}, {102.0f, 1}, {102.1f, 0}};
  for (const auto& c : cases) {
    g_Clock.gameTime = 100.0f;
    Announcer_QueueSample(kTable, 12, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(g_AnnouncerQueue.entries[0].deadline, 102.0f);
    g_Clock.gameTime = c.pumpAt;
    Announcer_PumpQueue();
    EXPECT_EQ(Audio_IsPlaying(kTable, 12), c.plays) << c.pumpAt;
    EXPECT_EQ(g_AnnouncerQueue.count, 0);
    // Silences the sample so that the next case does not find it still playing.
    AudioEngine_Stop(kTable, 12);
  }
}

TEST_F(QueueTest, ACallOfThreeSamplesBlocksTheNextCallUntilItsLastEnds) {
  Announcer_QueueSample(kTable, 1, 30.0f, 0.0f);
  // The links are added after sample 1 is queued but before the pump, which therefore finds the
  // whole call 1, 2, 3: two links.
  Audio_SetChain(kTable, 1, kTable, 2);
  Audio_SetChain(kTable, 2, kTable, 3);
  Announcer_QueueSample(kTable, 9, 30.0f, 0.0f);
  Announcer_PumpQueue();
  ASSERT_EQ(Audio_IsPlaying(kTable, 1), 1);
  EXPECT_EQ(g_AnnouncerChain.chainCount, 2);
  int sawThree = 0, steps = 0;
  // The step limit keeps a call that never ends from hanging the test.
  while (!Audio_IsPlaying(kTable, 9) && steps++ < 100) {
    Tick();
    if (Audio_IsPlaying(kTable, 3)) sawThree = 1;
    if (Audio_IsPlaying(kTable, 1) || Audio_IsPlaying(kTable, 2) || Audio_IsPlaying(kTable, 3)) {
      EXPECT_EQ(Audio_IsPlaying(kTable, 9), 0);
    }
  }
  // Shows that the call really reached its last sample, which the silence of sample 9 alone would
  // not prove.
  EXPECT_EQ(sawThree, 1);
  EXPECT_EQ(Audio_IsPlaying(kTable, 9), 1);
}

TEST_F(QueueTest, AnExpiredCallIsCutWithItsChain) {
  Announcer_QueueSample(kTable, 1, 0.5f, 0.0f);
  Audio_SetChain(kTable, 1, kTable, 2);
  Audio_SetChain(kTable, 2, kTable, 3);
  // Moves the clock past the 0.5 s deadline before the first pump, so the call expires without
  // having started.
  g_Clock.gameTime += 1.0f;
  Announcer_PumpQueue();
  EXPECT_EQ(Audio_IsPlaying(kTable, 1), 0);
  int t = 0, s = 0;
  Audio_GetChain(kTable, 1, &t, &s);
  EXPECT_EQ(t, -1);
  Audio_GetChain(kTable, 2, &t, &s);
  EXPECT_EQ(t, -1);
}

TEST_F(QueueTest, TheTwentyFirstEntryEmptiesTheQueueAndStopsTheOldest) {
  Announcer_QueueSample(kTable, 0, 30.0f, 0.0f);
  Announcer_PumpQueue();
  ASSERT_EQ(Audio_IsPlaying(kTable, 0), 1);
  // Queues 0 and then 2 to 20, twenty entries in all. Sample 0 is both sounding and the oldest
  // entry, so the overflow has something to stop.
  for (int i = 0; i < 20; i++) Announcer_QueueSample(kTable, i == 0 ? 0 : i + 1, 30.0f, 0.0f);
  EXPECT_EQ(g_AnnouncerQueue.count, 20);
  Announcer_QueueSample(kTable, 30, 30.0f, 0.0f);
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
  EXPECT_EQ(Audio_IsPlaying(kTable, 0), 0);
  // Plays on long enough to show that neither the emptied entries nor sample 30, whose call
  // overflowed the queue, start later.
  for (int i = 0; i < 30; i++) Tick();
  for (int k = 0; k < 40; k++) EXPECT_EQ(Audio_IsPlaying(kTable, k), 0) << k;
}

TEST_F(QueueTest, ADelayedEntryLeavesAndComesBackWithAOneSecondWait) {
  Announcer_QueueSample(kTable, 5, 30.0f, 1.5f);
  Announcer_QueueSample(kTable, 6, 30.0f, 0.0f);
  // The first pump only moves sample 5 into a delay slot; sample 6 stays queued until the second
  // pump starts it.
  Announcer_PumpQueue();
  EXPECT_EQ(g_AnnouncerQueue.count, 1);
  EXPECT_EQ(g_Delays.slots[0].active, 1u);
  Announcer_PumpQueue();
  EXPECT_EQ(Audio_IsPlaying(kTable, 6), 1);
  AudioEngine_Stop(kTable, 6);
  // Fifteen steps of 0.1 s cover the 1.5 s delay.
  for (int i = 0; i < 15; i++) Step(0.1f);
  ASSERT_EQ(g_AnnouncerQueue.count, 1);
  EXPECT_EQ(g_AnnouncerQueue.entries[0].sample, 5);
  // The returning entry's deadline is counted from its return, not from the 30 s it was first
  // queued with.
  EXPECT_NEAR(g_AnnouncerQueue.entries[0].deadline, g_Clock.gameTime + 1.0f, 1e-3);
}

TEST_F(QueueTest, NothingIsQueuedInASimulatedGame) {
  GameState game = {};
  game.simulatedGame = 1;
  g_Game = &game;
  Announcer_QueueSample(kTable, 1, 5.0f, 0.0f);
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
  // The entry is queued with the flag off and pumped with it on, so the pump's own refusal is
  // tested apart from the queue's.
  game.simulatedGame = 0;
  Announcer_QueueSample(kTable, 1, 5.0f, 0.0f);
  game.simulatedGame = 1;
  Announcer_PumpQueue();
  EXPECT_EQ(Audio_IsPlaying(kTable, 1), 0);
  // The pointer refers to a local, so it must be cleared before the test returns.
  g_Game = nullptr;
}

}  // namespace
