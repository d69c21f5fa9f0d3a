// Earned runs: the reconstruction of a half inning without its fielding
// errors, which decides whether a run is charged as earned.
//
// Until the reconstruction is built, no misplay is ever tracked: the state
// stays inactive and unsettled.
#pragma once

// The half-inning reset. Does nothing until built.
void Earned_Reset();
// 1 from the first misplay of the half inning. Until built: 0.
int Earned_IsActive();
// 1 once the current batter's result has been played in the reconstruction.
// Until built: 0.
int Earned_IsSettled();
