// Attract mode off: no idle timer, no demo.
#include "app/attract.h"

void Attract_Arm() {}

void Attract_Disarm() {}
