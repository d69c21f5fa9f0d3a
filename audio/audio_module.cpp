#include "audio/audio_module.h"

#include "announcer/api/announcer.h"
#include "announcer/api/game_sound.h"
#include "audio/announcer_queue.h"
#include "audio/api/music.h"
#include "audio/api/sound.h"
#include "audio/audio_control.h"
#include "audio/audio_device.h"
#include "audio/crowd.h"
#include "audio/crowd_reactions.h"
#include "audio/sound_stream.h"

namespace {

void SeamPlay(int table, int sample, int flags, const Vec3* point, float delay) {
  float p[3] = {0.0f, 0.0f, 0.0f};
  // The engine takes three floats, or null for no point; the null is passed on and not turned into
  // the origin.
  if (point != nullptr) {
    p[0] = point->x;
    p[1] = point->y;
    p[2] = point->z;
  }
  AudioEngine_Play(table, sample, flags, point != nullptr ? p : nullptr, delay);
}

const SoundOps kSound = {SeamPlay, AudioEngine_Stop, AudioEngine_SetVolume, AudioEngine_Update};
const MusicOps kMusic = {AudioEngine_ServiceMusic};
// Until the announcer speaks, its step only pumps its queue.
AnnouncerOps MakeAnnouncer() {
  AnnouncerOps ops = {};
  ops.Update = Announcer_PumpQueue;
  return ops;
}
const AnnouncerOps kAnnouncer = MakeAnnouncer();
// The crowd answers the game's calls of a shown game; an out at a base is
// heard as a close call on that runner.
void OutReaction(int, int runnerSlot) { GameSound_CloseCallCrowd(runnerSlot); }
// Filled by position, so the order must follow the declaration of GameSoundOps.
const GameSoundOps kCrowd = {Crowd_StartAmbience, Crowd_StartGame,   Crowd_PitchCrowd,  Crowd_CrowdReaction,
                             GameSound_RunScoredCrowd, Crowd_StealCrowd, Crowd_RunnerCrowd, Crowd_AdvanceCrowd,
                             OutReaction, Crowd_FielderCrowd, Crowd_AnnouncerCrowd};

}  // namespace

void AudioModule_Start(const int32_t levels[7]) {
  Audio_Init();
  if (!Audio_Enabled()) return;
  Sound_Install(&kSound);
  Music_Install(&kMusic);
  Announcer_Install(&kAnnouncer);
  // Clears the crowd's state before the game can reach it through the seam.
  Crowd_Reset();
  GameSound_Install(&kCrowd);
  Audio_ApplyLevels(levels);
}

void AudioModule_Stop() {
  // The seams are emptied first, so no game call reaches the engine while it closes.
  Sound_Install(nullptr);
  Music_Install(nullptr);
  Announcer_Install(nullptr);
  GameSound_Install(nullptr);
  Audio_Shutdown();
}

void AudioModule_Update() { AudioEngine_Update(); }
