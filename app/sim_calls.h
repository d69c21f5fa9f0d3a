// The headless runner's record of calls (vrnl-sim --calls FILE): the games
// are played with the sound engine on a recording device (the fake sound
// device, sound enabled, nothing reaching a speaker, each playing buffer
// moved on by the game step's 33 ms, so every sample plays for its own
// length on the game clock), the sound and announcer seams live in the
// headless games, and every call the announcer starts is written to the
// file with its texts (announcer/call_log.h). The games' play is the same
// with and without it.
#pragma once

// Opens the file and starts the engine: 1, or 0 with a message in error.
int SimCalls_Start(const char* path);
// A game's start, before its first step: its sound and announcer tables.
void SimCalls_BeginGame();
// After every game step: the device's buffers move on.
void SimCalls_Step();
// A game's end: its tables go.
void SimCalls_EndGame();
// Closes the file and stops the engine.
void SimCalls_Stop();
const char* SimCalls_Error();
