/*
 * Turns Backspace and F12 into chat window calls, answering 1 so callers stop there.
 */
#include "frontend/widgets/chat_key.h"

#include "net/api/net.h"

int ChatKey_OnKeyDown(int key, int /*repeatCount*/, int /*flags*/) {
  if (key == CHAT_KEY_BACKSPACE) {
    Net_Notify(NET_NOTIFY_CHAT_FOCUS, 0, 0, 0);
    return 1;
  }
  if (key == CHAT_KEY_F12) {
    Net_ToggleChat();
    return 1;
  }
  return 0;
}
