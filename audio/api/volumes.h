// The sound engine's volumes as the in-game menus set them: the user's
// levels 0-9 of the seven categories as attenuations (hundredths of a
// decibel, -10000 silent .. 0 full), a table's base attenuation, and the
// playing samples brought to their tables' new levels. The entries are the
// engine's own (audio_device.h, sound_tables.h); all are inert while the
// sound system is off.
#pragma once

#include "audio/audio_device.h"
#include "audio/sound_tables.h"
