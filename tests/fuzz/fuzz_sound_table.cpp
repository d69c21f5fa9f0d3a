// A sound table file through every reader of it: the index reader, then the
// loaders of an effect bank, a voice table, a table of per-sample streams
// and the preloaded table, each on the tests' fake device, with a sample
// started and its stream refilled before the table is unloaded.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "audio/audio_device.h"
#include "audio/sound_file.h"
#include "audio/sound_stream.h"
#include "audio/sound_tables.h"
#include "platform/path.h"
#include "platform/sound_fake.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int kTables[] = {SOUND_TABLE_GAME_SFX, SOUND_TABLE_ANNOUNCER_GENERIC,
                                SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, SOUND_TABLE_CROWD_AMBIENT};
  static const int ready = (Fuzz_Begin(), Path_MakeDirs("Sounds"));
  (void)ready;
  for (int table : kTables) Fuzz_WriteFile(g_SoundTableDesc[table].path, data, size);
  FILE* f = std::fopen(g_SoundTableDesc[SOUND_TABLE_GAME_SFX].path, "rb");
  std::vector<SoundFileSample> index;
  const int list[] = {0, 3, 1304};
  SoundFile_ReadIndex(f, "fuzz", nullptr, 0, &index);
  SoundFile_ReadIndex(f, "fuzz", list, 3, &index);
  if (f != nullptr) std::fclose(f);
  SoundFake_Install(0);
  Audio_Init();
  for (int table : kTables) {
    Audio_LoadTable(table, nullptr, nullptr, 0);
    AudioEngine_Play(table, 0, AUDIO_PLAY_LOOP, nullptr, 0.0f);
    SoundFake_AdvanceAllMs(400);
    Audio_ServiceStreams();
    SoundFake_AdvanceAllMs(400);
    Audio_ServiceStreams();
    Audio_Unload(table);
  }
  Audio_Shutdown();
  SoundFake_Uninstall();
  return 0;
}
