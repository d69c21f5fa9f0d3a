// The crowd as the game sees it, and its stand-ins.
#include "announcer/api/game_sound.h"

#include "core/seams/seam.h"

namespace {
const GameSoundOps* s_ops = nullptr;

// The one place that decides between the crowd and the stand-in.
const GameSoundOps* Live() { return Seam_GameHeard() ? s_ops : nullptr; }

// Without the crowd samples every reaction is silent, so each call is only
// forwarded: to the crowd's entry when it runs one, else nowhere.
void Forward(void (*GameSoundOps::*entry)()) {
  const GameSoundOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)();
}

void Forward(void (*GameSoundOps::*entry)(int, int), int a, int b) {
  const GameSoundOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)(a, b);
}
}  // namespace

void GameSound_Install(const GameSoundOps* ops) { s_ops = ops; }

void GameSound_StartAmbience() { Forward(&GameSoundOps::StartAmbience); }
void GameSound_StartGame() { Forward(&GameSoundOps::StartGame); }
void GameSound_PitchCrowd() { Forward(&GameSoundOps::PitchCrowd); }
void GameSound_CrowdReaction() { Forward(&GameSoundOps::CrowdReaction); }
void GameSound_RunScored() { Forward(&GameSoundOps::RunScored); }
void GameSound_StealCrowd() { Forward(&GameSoundOps::StealCrowd); }
void GameSound_RunnerCrowd(int runnerSlot, int kind) { Forward(&GameSoundOps::RunnerCrowd, runnerSlot, kind); }
void GameSound_AdvanceCrowd(int base, int runnerSlot) { Forward(&GameSoundOps::AdvanceCrowd, base, runnerSlot); }
void GameSound_OutReaction(int fielderActor, int runnerSlot) {
  Forward(&GameSoundOps::OutReaction, fielderActor, runnerSlot);
}
void GameSound_FielderCrowd() { Forward(&GameSoundOps::FielderCrowd); }
void GameSound_AnnouncerCrowd() { Forward(&GameSoundOps::AnnouncerCrowd); }
