// Attract mode: when the player has switched it on and leaves the main
// screen untouched for the idle delay, the program saves its settings and
// plays a computer-against-computer demo game on the 3-D field; a key, a
// mouse move or click, or the end of the demo time stops it, puts the
// settings back and returns to the main screen. The idle delay and the
// demo time are counted by one count-down timer, "Attract", whose callback
// is Attract_OnTimer. The switch, the two times, the armed flag and the
// demo-running flag are the game record's five attract words.
#pragma once

enum {
  ATTRACT_WORD_SWITCH = 0,   // 1 when attract mode is on
  ATTRACT_WORD_IDLE_MS = 1,  // idle delay before a demo; below 1 switches attract mode off
  ATTRACT_WORD_DEMO_MS = 2,  // demo length; below 1 reads as 120,000 when a demo starts
  ATTRACT_WORD_ARMED = 3,    // 1 while "Attract" counts the idle delay
  ATTRACT_WORD_RUNNING = 4,  // 1 while the demo runs ("Attract" counts the demo length)
  ATTRACT_DEFAULT_IDLE_MS = 60000,
  ATTRACT_DEFAULT_DEMO_MS = 120000,
  ATTRACT_DEMO_HOME_CLUB = 18,
  ATTRACT_DEMO_VISITOR_CLUB = 23,
};

#define ATTRACT_TIMER_NAME "Attract"

// Starts counting the idle delay when attract mode is on and not armed yet
// (at start-up and at every switch to the main screen); an idle delay
// below 1 switches attract mode off (idle delay back to 60,000). The armed
// flag afterwards; 0 without a game record.
int Attract_Arm();
// Deletes the idle timer when armed; the armed flag afterwards.
int Attract_Disarm();
// The "Attract" timer's callback, at the end of the idle delay or the demo.
void Attract_OnTimer();
// Starts the demo game and its timer: 1 when the demo timer runs.
int Attract_StartDemo();
// Prepares the demo game: club 18 at home against club 23, one-pitch mode,
// both sides played by the computer. 1.
int Attract_PickDemoTeams();
// Ends a running demo at once and returns to the main screen.
void Attract_StopDemo();
// 1 while the idle timer counts.
int Attract_IsArmed();
// 1 while the demo game runs.
int Attract_IsRunning();
// The idle time starts again (a key, a mouse move or a joystick move).
void Attract_RestartIdle();
