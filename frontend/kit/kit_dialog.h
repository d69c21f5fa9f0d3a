// The idiom every front-end screen repeats, on the toolkit's dialogs
// (frontend/widgets/ui_dialog.h): the one 300 ms front-end timer that keeps
// the sound streams fed while a screen's modal loop runs, and the shared
// timer, OK, clean-up and default-message handlers.
//
// FrontEndTimer holds the id of the running front-end timer, 0 when none.
// At most one screen owns it: a screen's OnInitDialog takes it over
// (Dialog_TakeFrontEndTimer), and every path that ends a screen kills it
// (Dialog_KillFrontEndTimer, Dialog_OnOK) before the screen closes.
#pragma once
#include <cstdint>

class CUiDialog;
class CUiWnd;

// The timer's id; its period is the front end's 300 ms (FRONTEND_TIMER_MS of
// frontend/frame/frontend_modes.h).
enum { FRONTEND_TIMER_ID = 1 };

extern int32_t FrontEndTimer;

// The hand-over: a running front-end timer is killed (on the window that
// runs it, and on this one) and FrontEndTimer set to 0; then a timer of id
// 1 and period 300 ms is armed on wnd and its id kept in FrontEndTimer.
void Dialog_TakeFrontEndTimer(CUiWnd* wnd);
// Kills the front-end timer on wnd when FrontEndTimer is positive, and sets
// FrontEndTimer to 0.
void Dialog_KillFrontEndTimer(CUiWnd* wnd);
// The window that armed the running front-end timer (null when none runs
// or its window is gone).
CUiWnd* Dialog_FrontEndTimerOwner();
// The timer handler of every screen: services the sound streams, then the
// window's default timer handling. The id is not looked at.
void Dialog_OnTimer(CUiWnd* dialog, int id);
// What Dialog_OnTimer calls to feed the streams: the sound engine's
// Audio_ServiceStreams, or another function a test counts with (null puts
// the engine's back).
void Dialog_SetStreamService(void (*service)());
// The shared OK: kills the front-end timer, then the dialog's own OK (the
// end of the dialog with IDOK).
void Dialog_OnOK(CUiDialog* dialog);
// The clean-up of a screen that can run modeless: a dialog created
// modeless (m_modeless non-zero) deletes itself; a modal one does nothing.
void Dialog_PostNcDestroy(CUiDialog* dialog);
// Passes the message to the window's default handling and answers its
// result (a screen uses it to stop a message going further).
int64_t Dialog_DefaultMessage(CUiWnd* wnd, int message, int64_t wParam, int64_t lParam);
