// The four umpires, actors 13 (plate) to 16 (first, second, third base).
// They decide nothing: the ball, runner and scoring code make every call, and
// the umpires show it with signal tasks and call sounds, each signal followed
// a little later by the umpire's base task again. They are placed at game
// start (off the field in the derby), follow the play state, face the ball,
// and each has a look (1-3) that picks his textures.
#pragma once

#include "core/mathlib.h"

enum { UMPIRE_COUNT = 4 };

// Once per game step: play-state entries, watching the ball, the return
// timers and the scheduled plate reset.
void Umpire_Update();
// Game start: clears the timers; places the four umpires (the derby takes
// them off the field).
void Umpire_ResetAll();
// The look (1-3) of umpire 0-3; other umpire numbers are ignored (read 0).
void Umpire_SetLook(int umpire, int look);
int Umpire_GetLook(int umpire);
// The plate umpire's position, where his sounds are played.
Vec3* Umpire_GetPlatePos();

// Puts the plate umpire back behind the plate after delay seconds (at once
// for a delay of 0 or less). The next Menus entry cancels a pending reset.
void Umpire_SchedulePlateReset(float delay);
// The game time of the pending plate reset; -1 none.
float Umpire_GetPlateResetTime();
// 1 while umpire 0-3 waits to go back to his base task.
int Umpire_ReturnPending(int umpire);

// The base umpire's safe call on a runner reaching a base (1-3, 4 home); one
// call at most every two seconds.
void Umpire_CallSafe(int base, int slot);
// The out call of the umpire nearest the ball, by out kind.
void Umpire_CallPlay(int slot, int kind);
// The umpire nearest the ball signals a balk.
void Umpire_CallBalk();
// The plate umpire's strike (or strike three) signal; swung 1 when the
// batter swung.
void Umpire_StrikeCall(int swung);

// The signs on a batted ball (fair or foul) and on a ball at the wall.
void Umpire_SignalBattedBall();
void Umpire_SignalWallBall();
