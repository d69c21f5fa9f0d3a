// The sound streams as the front end sees them, and their stand-in.
#include "audio/api/streams.h"

#include "core/seams/seam.h"

namespace {
const StreamOps* s_ops = nullptr;

// The one place that decides between the sound engine and the stand-in.
const StreamOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }
}  // namespace

void Streams_Install(const StreamOps* ops) { s_ops = ops; }

// Without the sound engine there is no stream to feed.
void Audio_ServiceStreams() {
  const StreamOps* o = Live();
  if (o != nullptr && o->ServiceStreams != nullptr) o->ServiceStreams();
}
