/*
 * Keeps one shared front-end timer moving from window to window and supplies the handlers that go
 * with it. FrontEndTimer holds the id and s_owner the window that armed it, and both change
 * together when a screen takes the timer. Timer ticks go through s_serviceStreams and then to the
 * window's own handling.
 */
#include "frontend/kit/kit_dialog.h"

#include "audio/api/audio_engine.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/widgets/ui_dialog.h"

int32_t FrontEndTimer = 0;

namespace {
CUiWnd* s_owner = nullptr;
void (*s_serviceStreams)() = Audio_ServiceStreams;
}  // namespace

void Dialog_SetStreamService(void (*service)()) {
  s_serviceStreams = service != nullptr ? service : Audio_ServiceStreams;
}

void Dialog_TakeFrontEndTimer(CUiWnd* wnd) {
  if (FrontEndTimer > 0) {
    // The screen underneath may not have killed its timer: kill it where it
    // runs, so that only one front-end timer is ever left.
    if (s_owner != nullptr && s_owner != wnd && Ui_IsLiveWindow(s_owner)) s_owner->KillTimer(FrontEndTimer);
    wnd->KillTimer(FrontEndTimer);
    FrontEndTimer = 0;
    s_owner = nullptr;
  }
  FrontEndTimer = wnd->SetTimer(FRONTEND_TIMER_ID, FRONTEND_TIMER_MS);
  // An id of 0 or less means that no timer was armed, so no owner is recorded.
  s_owner = FrontEndTimer > 0 ? wnd : nullptr;
}

void Dialog_KillFrontEndTimer(CUiWnd* wnd) {
  if (FrontEndTimer > 0) wnd->KillTimer(FrontEndTimer);
  FrontEndTimer = 0;
  if (s_owner == wnd) s_owner = nullptr;
}

CUiWnd* Dialog_FrontEndTimerOwner() {
  return FrontEndTimer > 0 && s_owner != nullptr && Ui_IsLiveWindow(s_owner) ? s_owner : nullptr;
}

void Dialog_OnTimer(CUiWnd* dialog, int id) {
  s_serviceStreams();
  // The qualified call skips virtual dispatch, so an OnTimer override that delegates here is not
  // entered again.
  dialog->CUiWnd::OnTimer(id);
}

void Dialog_OnOK(CUiDialog* dialog) {
  Dialog_KillFrontEndTimer(dialog);
  dialog->CUiDialog::OnOK();
}

void Dialog_PostNcDestroy(CUiDialog* dialog) {
  if (dialog->m_modeless != 0) delete dialog;
}

int64_t Dialog_DefaultMessage(CUiWnd* wnd, int message, int64_t wParam, int64_t lParam) {
  return wnd->DefWindowProc(message, wParam, lParam);
}
