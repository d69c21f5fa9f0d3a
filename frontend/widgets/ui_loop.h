// The one modal loop every screen runs. Each pass takes in the window's
// events (platform/events.h) and hands them to the windows (the mouse to
// the capture or the window under it, inside the topmost modal dialog;
// keys to the focus after the dialog's own keys: Tab, arrows, Return,
// Escape), fires the timers that are due, delivers the posted messages,
// and repaints and presents the picture when something changed. With
// nothing to do it sleeps until the next timer or event (at most 250 ms,
// to look at the host's shutdown flag), so an open screen costs next to
// no processor time.
//
// A close or quit request (or the host's shutdown flag) ends every modal
// run with IDCANCEL; the request is left queued for the main loop once the
// outermost run is over, as are the platform's posted messages that no
// screen maps (UI_WM_USER + code). A screen opened after that answers
// IDCANCEL at once.
//
// Without a window and without a script (frontend/widgets/ui_script.h) a
// modal run paints its first picture, says on standard error that there is
// no window to show it in, and answers IDCANCEL. With a script the same
// loop runs headless: when it has nothing to do it takes the script's next
// step (a click, a key, a wait on the clock, a check).
#pragma once
#include <cstdint>

class CUiDialog;
struct EventRecord;
struct Picture;

// What the toolkit asks of the program around it; an entry left null (or
// no table) keeps the stand-in: never shutting down, the desktop colour
// under the screens, presenting whenever a window is open.
struct UiHostOps {
  int (*ShutdownRequested)();         // 1 once the program is ending
  void (*PaintBackdrop)(Picture* picture);  // what lies under the screens
  int (*MayPresent)();                // 0 while 3-D graphics draw over the window
};
// The table must outlive its installation (null: the stand-ins).
void UiLoop_InstallHost(const UiHostOps* ops);

// Runs a modal dialog's loop until it ends: its answer.
int UiLoop_RunModal(CUiDialog* dialog);
// How many modal runs are going on now.
int UiLoop_Depth();
// The dialog of the innermost modal run (null when none).
CUiDialog* UiLoop_ModalDialog();
// Where events without a target go: the innermost modal dialog, else the
// topmost visible window (null when none).
class CUiWnd;
CUiWnd* UiLoop_ActiveWindow();

// Repaints every window into the picture and presents it now, without
// taking any input (for a handler that animates inside itself).
void UiLoop_UpdateNow();
// Repaints into the picture without presenting.
void UiLoop_Paint();
// The toolkit's 640x480 picture (what the windows were last painted into).
Picture* UiLoop_Picture();
// Pictures presented and passes made since the last reset (tests and
// benchmarks).
int UiLoop_PresentCount();
int UiLoop_PassCount();

// The modifier keys held now, as the loop has read them: UI_MK_SHIFT and
// UI_MK_CONTROL.
int UiLoop_ModifierKeys();
// Hands one event to the windows as the loop does (tests drive single
// events with it): 1 when it was used.
int UiLoop_DispatchEvent(const EventRecord* e);
// Delivers the posted messages waiting now: how many.
int UiLoop_DeliverPosted();

// The shutdown flag: set by a close or quit request (or the host's flag).
int UiLoop_ShutdownRequested();
void UiLoop_RequestShutdown();

// The wait cursor while an object of this class lives (nested ones keep it).
class CUiWaitCursor {
 public:
  CUiWaitCursor();
  ~CUiWaitCursor();
  CUiWaitCursor(const CUiWaitCursor&) = delete;
  CUiWaitCursor& operator=(const CUiWaitCursor&) = delete;
};
// How many wait cursors are alive.
int Ui_WaitCursorDepth();

// Back to a program that has just started: no runs, no shutdown, no host,
// the window manager and the hooks forgotten, the art released. For tests.
void UiLoop_Reset();
