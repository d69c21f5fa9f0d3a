// The stadium view: the free view of an empty park that a front-end
// screen's VIEW opens (frontend/screens/stadium_view.h). The shell builds
// the park without players, puts the camera at the rig's defaults and gives
// every input device to pad 0 (the keyboard also to pad 2, whose pause key
// leaves); each frame the player flies the camera as in the pause menu's
// view, and the exit button ends the view: the scene goes, the pointer
// comes back and the front end returns as after a quit game, reopening the
// screen the VIEW button noted.
#pragma once

// Enters the view of the park (the ballpark table's index): 1; or 0 when
// the park's scene could not be built (the front end then comes back).
int StadiumView_Enter(int park);
// One frame of the view: the clock, the pads, the camera, the picture.
void StadiumView_Frame();
// Leaves the view for the front end (also when the player pressed exit).
void StadiumView_Leave();
