/*
 * Runs the sound engine on a fake device with a clock that moves only through Step, and puts the
 * global game and clock back after each test.
 */
#include "tests/audio/audio_fixture.h"

#include "platform/debug.h"

namespace {
void Sink(const char* text, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(text); }
}  // namespace

void AudioTest::SetUp() {
  dir_.Enter();
  savedGame_ = g_Game;
  savedClock_ = g_Clock;
  g_Game = nullptr;
  g_Clock = GameClock{};
  g_Clock.gameTime = 100.0f;
  g_Clock.frameStep = 1.0f / 30.0f;
  Debug_SetSink(Sink, &trace);
  SoundFake_Install(0);
  Audio_Init();
}

void AudioTest::TearDown() {
  // The engine shuts down while the fake device is still installed.
  Audio_Shutdown();
  SoundFake_Uninstall();
  Debug_SetSink(nullptr, nullptr);
  g_Game = savedGame_;
  g_Clock = savedClock_;
}

void AudioTest::Load(int table, const std::vector<TestSample>& samples, const int* list, int count) {
  ASSERT_EQ(TestWriteTableId(table, samples), 1);
  Audio_LoadTable(table, nullptr, list, count);
}

void AudioTest::Step(float dt) {
  g_Clock.frameStep = dt;
  // The clock moves first, so the update sees the new time.
  g_Clock.gameTime += dt;
  AudioEngine_Update();
}

// Low byte first: 0x34, 0x12 gives 0x1234.
int16_t FirstSampleOf(const uint8_t* data) { return static_cast<int16_t>(data[0] | data[1] << 8); }
