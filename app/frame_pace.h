// The game frame's pace. The LOGIC step falls due every 33 ms and runs in
// the next timer update; time beyond the 33 ms is dropped. A frame drawn
// while the step falls due makes it late by the rest of the frame, for
// good, and with the updates a frame apart the steps would fall short of
// 30 a second. So before each game frame the shell waits for a step that
// falls due sooner than a frame takes to draw, and runs it at its time;
// the frames fill the time between the steps, each showing the latest.
//
// The drawing time is that of the recent frames: it follows a longer frame
// at once and a shorter one slowly. With the manual clock (tests, the
// headless runner) nothing waits: only the clock's owner moves it.
#pragma once

// Before a game frame: runs a step that is due and waits for one that falls
// due within a frame's drawing, running it.
void FramePace_WaitForStep();
// Around the frame's drawing and presenting.
void FramePace_BeginFrame();
void FramePace_EndFrame();
// The drawing time the pace goes by, in seconds (0 before the first frame).
double FramePace_DrawSeconds();
// Forgets the frames drawn so far.
void FramePace_Reset();
