/*
 * Servicing music through this function does nothing, as its body is empty.
 */
#include "audio/music.h"

void Audio_ServiceMusic() {}
