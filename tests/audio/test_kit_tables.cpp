// The sound engine loads every table the data kit wrote into the run
// directory, each with at least the samples the game addresses.
#include <unistd.h>

#include "tests/audio/audio_fixture.h"

namespace {

const int kMinimum[SOUND_TABLE_COUNT] = {4,  1,   1,   1,  1,  1,  1,    1,   35, 34, 8,  147, 88, 9,
                                         2,  22,  1,   16, 1305, 187, 48, 48, 158, 88, 21, 48, 4,  1};

TEST_F(AudioTest, EveryTableTheKitWroteLoadsWithItsSamples) {
  ASSERT_EQ(chdir(VRNL_TEST_RUN_DIR), 0);
  for (int t = 0; t < SOUND_TABLE_COUNT; t++) {
    SCOPED_TRACE(g_SoundTableDesc[t].path);
    trace.clear();
    Audio_LoadTable(t, nullptr, nullptr, 0);
    ASSERT_EQ(Audio_TableLoaded(t), 1) << (trace.empty() ? "" : trace[0]);
    EXPECT_GE(g_SoundTables[t].sampleCount, kMinimum[t]);
    // The first sample starts and its sound reached its buffer.
    AudioEngine_Play(t, 0, 0, nullptr, 0.0f);
    int32_t b = g_SoundTables[t].kind == SOUND_KIND_BANK ? g_SoundTables[t].bank[0].buffer : Stream_Buffer(t, 0);
    ASSERT_NE(b, 0);
    EXPECT_EQ(SoundFake_Starts(b), 1);
    Audio_Unload(t);
  }
  EXPECT_EQ(SoundFake_BufferCount(), 0);
}

}  // namespace
