// The announcer as the program starts it: installs its answers behind the
// game's announcer seam (announcer/api/announcer.h) so that a shown game's
// calls reach it, sets up each game's announcer tables after the game's
// sound tables are loaded, and notes the staff when a game is suspended.
// Headless games keep the seam's inert stand-ins. The announcer's entry
// AnnouncerOp_X answers the game's Announcer_X where both would share a name.
#pragma once

// After the sound engine started (AudioModule_Start): the announcer's
// state cleared and its table installed (nothing while the sound is off).
void AnnouncerModule_Start();
// The announcer's entries back to the stand-ins.
void AnnouncerModule_Stop();
// A game's sound tables are loaded: the announcer's own per-game tables.
void AnnouncerModule_SetupGame();
// The game goes into the front end suspended: the warm-up slots noted.
void AnnouncerModule_GameSuspended();
