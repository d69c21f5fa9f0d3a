// Attract mode: the demo game that starts when the main screen stays idle.
// Until the demo exists (app/attract_standin.cpp) attract mode stays off:
// arming and disarming change nothing, no idle time is counted and no demo
// runs.
#pragma once

// Arms the idle timer when the preference block's attract switch is on.
void Attract_Arm();
// Deletes the idle timer and records attract mode as disarmed.
void Attract_Disarm();
// Ends a running demo at once.
void Attract_StopDemo();
// 1 while the idle timer counts.
int Attract_IsArmed();
// 1 while the demo game runs.
int Attract_IsRunning();
// The idle time starts again (a key, a mouse move or a joystick move).
void Attract_RestartIdle();
