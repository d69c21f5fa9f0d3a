// The front-end modes as the shell's engine frame and shutdown call them:
// the background, menu and hot spots of each mode, the step run each pass
// while the application state is the front end, and the leaving of the
// front end. The front-end modes module defines these; the program hands
// them to the shell through its table (app/shell_front.h), so the shell's
// own code and its tests do not link them.
#pragma once

// Switches the main window to a front-end mode (1 main screen, 2 game
// set-up, 3 season hub, 4 network chat, 5 playoff hub, 7-10 start-up
// pictures).
void Frontend_SetMode(int mode);
// The current front-end mode, 0 before the first switch.
int Frontend_GetMode();
// One front-end step with the reason the last game or step ended (an
// EndReasonValue of app/shell.h): a FrontendStepResultValue.
int Frontend_Step(int reason);
// Leaves the front end: 0 for good (the preference file is saved), 2 for a
// game, 3 to resume a suspended game.
void Frontend_Leave(int exitMode);
// After a season or playoff game over: a one-time milestone code of a
// human team (5 to 9), else -1.
int Season_GetMilestoneCode();
