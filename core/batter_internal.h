// Helpers shared by the batter control's source files; not for other
// modules.
#pragma once
#include <cstdint>

#include "core/input.h"

struct PlayerRecord;

namespace batter {

enum { kActor = 9 };

int InRange(int v, int lo, int hi);
// The current or the queued task of the batter actor is in lo-hi.
int TaskOrNextIn(int lo, int hi);
float Now();
float Step();
float Draw();
int CurrentPlayState();
// 1 on the step the play state was entered.
int StateBegan(int state);
int Strikes();
int Balls();
// The batting side is computer-controlled or lets the computer bat.
int CpuBats();
// The batting side is human-controlled and bats itself.
int HumanBatsHimself();
// The batting side looks through camera view 2 (left and right mirrored).
int MirroredView();
PlayerRecord* CurrentBatter();
PlayerRecord* CurrentPitcher();
// Row and direction from a human pad: row from the held up/down, direction
// from the pressed left/right, mirrored in view 2 and exchanged for a
// right-handed batter.
void PadChoice(const VirtualPad* pad, int* row, int* direction);
// Records the swing row and direction (brought into 0-2) here and for the
// contact code.
void SetSwingChoice(int row, int direction);

}  // namespace batter
