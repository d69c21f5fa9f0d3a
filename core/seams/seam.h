// The seams between the game and its presentation. Every presentation module
// the game calls (camera, replay, scene objects, overlays, between-pitch
// menus, pause, sound, announcer, network, front-end screens) is declared in
// an interface header of its room ("engine/api/camera.h", ...) and reaches
// the game only through a table of entry points that the module installs at
// start-up. The game keeps, next to each forwarder, the module's headless
// stand-in: what a game with nothing to show needs of the module, including
// the answers the game waits on (the pre-game shots over, the play-event log
// emptied at the start of a play, the between-pitch decisions made, a replay
// ended).
//
// One rule decides, for every module alike: the installed entry runs when
// the module installed one and the current game is shown; in a headless
// game (vrnl-sim, QuickSIM, the game tests) or with nothing installed the
// stand-in runs.
#pragma once

// 1 while the current game is shown (not headless); the modules' tables are
// only consulted then.
int Seam_GameShown();

// A headless game may be heard: while on (the runner's record of calls),
// the sound's, the crowd's and the announcer's tables are consulted in
// headless games too. They answer the game nothing, so its play is the same.
void Seam_SetHeard(int on);
// 1 while the current game is shown or heard.
int Seam_GameHeard();
