#include "audio/api/music.h"

void Audio_ServiceMusic() {}
