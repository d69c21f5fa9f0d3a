// The teardown of a scene built for the credits sequence: its view, camera,
// animations, the two figures the credits show, the home uniforms, the sky,
// the groups, the stadium, the scene and the fonts go, and the display is
// given back to the front end (the display mode of the game device put
// back, graphics inactive). The ballpark scene of a game has its own
// unload (engine/ballpark_frame.h).
#pragma once

// Always 1, whatever the steps answer.
int Scene_Teardown();
