// The menu music as the game sees it, and its stand-in.
#include "audio/api/music.h"

#include "core/seams/seam.h"

namespace {
const MusicOps* s_ops = nullptr;

// The one place that decides between the sound engine and the stand-in.
const MusicOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }
}  // namespace

void Music_Install(const MusicOps* ops) { s_ops = ops; }

// Without the sound engine there is no stream to keep playing.
void Audio_ServiceMusic() {
  const MusicOps* o = Live();
  if (o != nullptr && o->ServiceMusic != nullptr) o->ServiceMusic();
}
