// Attract mode: the demo game that starts when the main screen stays idle.
// Until the demo exists (app/attract_standin.cpp) attract mode stays off:
// arming and disarming change nothing.
#pragma once

// Arms the idle timer when the preference block's attract switch is on.
void Attract_Arm();
// Deletes the idle timer and records attract mode as disarmed.
void Attract_Disarm();
