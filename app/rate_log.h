// The rate log, for the benchmarks: with the "-ratelog" switch the program
// starts a game as soon as the front end stands at its main screen (as its
// NEW GAME does) and writes to stderr, once a second, the game steps run
// and the frames presented in that second:
//   vrnl-rate: t=12.003 state=2 steps=30 frames=64
// t is the end of the second in seconds since the log began, state the
// application state at that moment. In the game state's first pass it writes the
// memory the game's scene holds (Ballpark_CountMemory, engine/ballpark_frame.h):
//   vrnl-rate: scene memory 12191280 bytes: textures ... animation 2724976 Without the switch every call here
// does nothing.
#pragma once

// Begins the log when g_Shell.rateLogSwitch is set (after the options are
// read); starts the first second now.
void RateLog_Begin();
// One game step ran (the LOGIC step in the game state).
void RateLog_CountStep();
// One frame was presented.
void RateLog_CountFrame();
// Once per main-loop pass: writes the line of every second that has ended.
void RateLog_Tick();
