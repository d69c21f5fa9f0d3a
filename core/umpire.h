// The four umpires, actors 13 (plate) to 16 (first, second, third base):
// their places, their calls and signs, and each umpire's look.
//
// Until the umpires are built, the looks are kept, the plate umpire's
// position is his actor's, and the update and reset do nothing.
#pragma once

#include "core/mathlib.h"

enum { UMPIRE_COUNT = 4 };

// Once per game step. Does nothing until built.
void Umpire_Update();
// Game-start reset: places the four umpires. Does nothing until built.
void Umpire_ResetAll();
// The look (1-3) of umpire 0-3; other umpire numbers are ignored (read 0).
void Umpire_SetLook(int umpire, int look);
int Umpire_GetLook(int umpire);
// The plate umpire's position, where his sounds are played.
Vec3* Umpire_GetPlatePos();

// The base umpire's safe call on a runner reaching a base. Does nothing until
// the umpires are built.
void Umpire_CallSafe(int base, int slot);

// The plate umpire calls a balk. Does nothing until the umpires are built.
void Umpire_CallBalk();

// The umpires' signs on a batted ball (fair or foul) and on a ball off the
// wall or landing fair. Do nothing until the umpires are built.
void Umpire_SignalBattedBall();
void Umpire_SignalWallBall();
