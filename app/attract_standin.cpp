// Attract mode off: no idle timer, no demo.
#include "app/attract.h"

void Attract_Arm() {}
void Attract_Disarm() {}
void Attract_StopDemo() {}
int Attract_IsArmed() { return 0; }
int Attract_IsRunning() { return 0; }
void Attract_RestartIdle() {}
