// The headless script driver: a list of steps played into the modal loop
// as a user would, each when the loop has nothing else to do. Clicks and
// keys become the platform's own events (Events_Inject), so they take the
// same path as real ones; waits move the manual clock (or sleep on the real
// one) timer by timer; checks look at the windows and the painted picture
// and note what failed. When the steps run out while a modal run is still
// going, that run answers IDCANCEL (and the report counts it), so a script
// can never hang a test.
//
// Steps address controls by id in the innermost modal dialog (or, with
// none, the topmost window) and points in picture pixels.
#pragma once
#include <cstdint>

struct Picture;

enum UiScriptOp {
  UI_STEP_CLICK = 1,    // a left click at (a, b)
  UI_STEP_CLICK_ID,     // a left click at the centre of control a
  UI_STEP_DBLCLICK_ID,  // two left clicks there, at once
  UI_STEP_RCLICK,       // a right click at (a, b)
  UI_STEP_PRESS,        // the left button down at (a, b)
  UI_STEP_MOVE,         // the mouse to (a, b)
  UI_STEP_RELEASE,      // the left button up at (a, b)
  UI_STEP_KEY,          // the key named text pressed and released ("Return",
                        // "Escape", "Tab", "Shift+Tab", "Down", "A", ...)
  UI_STEP_TEXT,         // text typed
  UI_STEP_WAIT,         // a milliseconds pass
  UI_STEP_POST,         // message a posted to the dialog with wParam b, lParam c
  UI_STEP_CLOSE,        // the user closes the program's window
  UI_STEP_CHECK,        // check(user, picture, why) must answer 1; text names it
  UI_STEP_PRESS_ID,     // the left button down at the centre of control a (held)
  UI_STEP_DBLCLICK,     // two left clicks at (a, b), at once
  UI_STEP_KEY_DOWN,     // the key named text pressed and held ("Left Ctrl", "Left Shift")
  UI_STEP_KEY_UP,       // and released
};

// A check: 1 when what it looks at is right, else 0 with why filled.
typedef int (*UiScriptCheck)(void* user, const Picture* picture, char* why, int whySize);

struct UiScriptStep {
  int op;
  int a, b;
  const char* text;
  int64_t c;
  UiScriptCheck check;
};

struct UiScriptReport {
  int stepsRun;
  int failures;           // checks that answered 0 (and steps that found no control)
  char firstFailure[256];
  int cancelledOpen;      // modal runs cancelled because the steps ran out
};

// Installs the steps (copied; the texts must outlive the script) with the
// user word the checks get; replaces any script. count 0 clears it.
void UiScript_Install(const UiScriptStep* steps, int count, void* user);
void UiScript_Clear();
// 1 while a script is installed (even with its steps used up).
int UiScript_Active();
// 1 while steps are left (or a wait is going on).
int UiScript_HasSteps();

// What the loop calls when it is idle.
enum { UI_SCRIPT_STEPPED = 1, UI_SCRIPT_WAITING = 2, UI_SCRIPT_DONE = 3 };
// Takes the next step (or moves a wait on): UI_SCRIPT_STEPPED, or
// UI_SCRIPT_WAITING with *sleepMs the real time to sleep before asking
// again (0 with the manual clock, which it moved itself), or UI_SCRIPT_DONE
// when no step is left. nextTimerMs is the loop's next timer (-1 none).
int UiScript_Next(int nextTimerMs, int* sleepMs);
// The loop notes a modal run it cancelled because the steps ran out.
void UiScript_NoteCancelledOpen();
const UiScriptReport* UiScript_Report();
