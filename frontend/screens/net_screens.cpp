/*
 * Routes a session's notices to a window by pairing it with a posting callback, and switches that
 * registration on or off; switching off leaves a different registered target alone.
 */
#include "frontend/screens/net_screens.h"

#include "frontend/widgets/ui_wnd.h"
#include "platform/events.h"

namespace {
void PostToScreen(void* context, int message, int64_t wParam, int64_t lParam) {
  static_cast<CUiWnd*>(context)->PostMessage(message, wParam, lParam);
}
}  // namespace

NetNotifyTarget NetScreen_Target(CUiWnd* screen) { return {screen, PostToScreen}; }

void NetScreen_Listen(const NetNotifyTarget* target, bool on) {
  if (on) Net_SetNotifyWindow(target);
  else if (Net_GetNotifyWindow() == target) Net_SetNotifyWindow(nullptr);
}

void NetScreen_CloseProgram() {
  // Zero-initialised so that the event carries nothing but its kind.
  EventRecord close{};
  close.kind = EVENT_CLOSE;
  Events_Inject(&close);
}
