// The front end as the shell reaches it: the program installs the real
// front-end step, leave, mode calls and the main window's procedure at
// start-up (ShellFront_Install); until then, and in the shell's tests, each
// call has a stand-in that stays in the front end and does nothing else,
// so the engine frame and the main loop run without any screen.
#pragma once

struct EventRecord;

struct ShellFrontOps {
  int (*Step)(int reason);                 // Frontend_Step
  void (*Leave)(int exitMode);             // Frontend_Leave
  void (*SetMode)(int mode);               // Frontend_SetMode
  int (*GetMode)();                        // Frontend_GetMode
  int (*WindowProc)(const EventRecord*);   // Frame_WindowProc: 1 ends the program
  int (*MilestoneCode)();                  // Season_GetMilestoneCode
  void (*GreyMenuBar)();                   // Frontend_DisableMenuBar
  void (*UpdateWindow)();                  // Frame_RedrawBackground
};

// The table (null puts the stand-ins back); it must outlive its
// installation; a null entry keeps its stand-in.
void ShellFront_Install(const ShellFrontOps* ops);

// The stand-in step answers FRONTEND_STEP_STAY.
int ShellFront_Step(int reason);
void ShellFront_Leave(int exitMode);
void ShellFront_SetMode(int mode);
// 0 without a front end.
int ShellFront_GetMode();
// 1 when the program is to end (the window was closed).
int ShellFront_WindowProc(const EventRecord* event);
// -1 (no milestone) without a front end.
int ShellFront_MilestoneCode();
// Greys the main window's menu bar (a demo game takes no menu commands).
void ShellFront_GreyMenuBar();
// Repaints the main window's front-end picture and presents it.
void ShellFront_UpdateWindow();
