// The sound effects as the game sees them, and their stand-ins.
#include "audio/api/sound.h"

#include "core/seams/seam.h"

namespace {
const SoundOps* s_ops = nullptr;

// The one place that decides between the sound engine and the stand-in.
const SoundOps* Live() { return Seam_GameHeard() ? s_ops : nullptr; }
}  // namespace

void Sound_Install(const SoundOps* ops) { s_ops = ops; }

// Without the sound engine every call is inert.

void Audio_Play(int table, int sample, int flags, const Vec3* point, float delay) {
  const SoundOps* o = Live();
  if (o != nullptr && o->Play != nullptr) o->Play(table, sample, flags, point, delay);
}

void Audio_Stop(int table, int sample) {
  const SoundOps* o = Live();
  if (o != nullptr && o->Stop != nullptr) o->Stop(table, sample);
}

void Audio_SetVolume(int table, int sample, int volume) {
  const SoundOps* o = Live();
  if (o != nullptr && o->SetVolume != nullptr) o->SetVolume(table, sample, volume);
}

void Audio_Update() {
  const SoundOps* o = Live();
  if (o != nullptr && o->Update != nullptr) o->Update();
}
