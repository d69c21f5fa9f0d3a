// The sound engine as the announcer uses it: the announcer's sample queue
// (a call's first sample queued, the rest chained behind it), the chains,
// the playing test, starting, stopping and the volume of a sample, and the
// loading of the announcer's per-game tables with their sample lists. The
// announcer reaches the engine through this header alone; the entries are
// the engine's own (announcer_queue.h, audio_control.h, audio_device.h,
// sound_tables.h), with their units: seconds of game time, hundredths of a
// decibel. Everything is inert while the sound system is off.
#pragma once

#include "audio/announcer_queue.h"
#include "audio/audio_control.h"
#include "audio/audio_device.h"
#include "audio/sound_tables.h"
