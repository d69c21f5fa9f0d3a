// The program: start-up (one copy per run directory, the options, the main
// window, the settings key, the timers, the engine), the main loop (which
// sleeps while idle) and the exit, which runs the shutdown once whichever
// way it is reached.
#pragma once

enum {
  APP_EXIT_OK = 0,
  APP_START_SECOND_COPY = 1,   // App_InitInstance: another copy runs (exit 0)
  APP_EXIT_NO_DISPLAY = 2,     // no display to open the window on
  APP_EXIT_START_FAILED = 3,   // the engine could not start
  APP_EXIT_INSTANCE_FAILED = 4 // the single-instance lock could not be made
};

#define APP_WINDOW_TITLE "Varnel 2000"

// The longest sleep of an idle main loop (ms): the most an event that does
// not wake it (a second copy's raise request) waits.
enum { APP_IDLE_WAIT_MAX_MS = 50 };

// Start-up in the run directory (the current directory): 0 success,
// APP_START_SECOND_COPY after bringing the running copy forward, or an
// APP_EXIT_* failure status. Unless 0, the exit has already run.
int App_InitInstance(const char* commandLine);
// The main loop; returns App_ExitInstance's value.
int App_Run();
// Takes every waiting event and hands each to the main window's procedure;
// 1 when a quit was among them (also remembered for the main loop). Never
// waits.
int App_PumpMessages();
// Sleeps until an event or the next timer (at most APP_IDLE_WAIT_MAX_MS)
// on the front end and while the program is hidden or in the background;
// returns at once in a game, which paces itself.
void App_WaitWhileIdle();
// Final clean-up, safe after a start-up that stopped early: 0.
int App_ExitInstance();
// Gives the keyboard focus to the main window.
void App_FocusMainWindow();
// One service pass of the main loop: the engine frame, then the timers;
// non-zero when the frame asked to quit.
int App_ServicePass();
