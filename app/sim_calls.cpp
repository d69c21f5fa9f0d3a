#include "app/sim_calls.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "announcer/announcer_module.h"
#include "announcer/call_log.h"
#include "audio/announcer_queue.h"
#include "audio/audio_control.h"
#include "audio/audio_device.h"
#include "audio/audio_module.h"
#include "audio/sound_tables.h"
#include "core/game_state.h"
#include "core/seams/seam.h"
#include "league/sim.h"
#include "platform/sound_fake.h"

namespace {

FILE* s_file = nullptr;
std::string s_error;
const char kSpokenTexts[] = "Sounds/SpokenTexts.txt";
// Every volume category at its top: the game record's levels are the
// player's, and a headless game's are all 0 (every table muted).
const int32_t kLevels[7] = {9, 9, 9, 9, 9, 9, 9};

}  // namespace

int SimCalls_Start(const char* path) {
  s_file = std::fopen(path, "w");
  if (s_file == nullptr) {
    s_error = std::string("cannot write ") + path;
    return 0;
  }
  if (!CallLog_LoadTexts(kSpokenTexts)) std::fprintf(stderr, "vrnl-sim: --calls: no %s, no texts\n", kSpokenTexts);
  SoundFake_Install(0);
  AudioModule_Start(kLevels);
  if (!Audio_Enabled()) {
    s_error = "the recording sound device did not open";
    SimCalls_Stop();
    return 0;
  }
  AnnouncerModule_Start();
  Seam_SetHeard(1);
  CallLog_Open(s_file);
  return 1;
}

void SimCalls_BeginGame() {
  if (s_file == nullptr) return;
  Audio_ResetControllers();
  Announcer_ResetQueue();
  // The tables take their levels from the game record as they load; the
  // record's own are put back at once.
  int32_t saved[7];
  std::memcpy(saved, g_Game->volumeLevels, sizeof saved);
  std::memcpy(g_Game->volumeLevels, kLevels, sizeof saved);
  Audio_LoadGameTables(g_Game->park.stadiumIndex);
  AnnouncerModule_SetupGame();
  std::memcpy(g_Game->volumeLevels, saved, sizeof saved);
}

void SimCalls_Step() {
  if (s_file != nullptr) SoundFake_AdvanceAllMs(SIM_STEP_MS);
}

void SimCalls_EndGame() {
  if (s_file == nullptr) return;
  Audio_UnloadGameTables();
  Audio_ResetControllers();
}

void SimCalls_Stop() {
  CallLog_Open(nullptr);
  Seam_SetHeard(0);
  AnnouncerModule_Stop();
  AudioModule_Stop();
  SoundFake_Uninstall();
  if (s_file != nullptr) std::fclose(s_file);
  s_file = nullptr;
}

const char* SimCalls_Error() { return s_error.c_str(); }
