// What the set-up screens of a network game share: the screen as the
// session's notification window (the session's notices posted to it as
// window messages), and the program's end when a lobby's session is left.
#pragma once

#include "net/api/net_setup.h"

class CUiWnd;

// A notification target that posts to the screen.
NetNotifyTarget NetScreen_Target(CUiWnd* screen);
// Makes the target the session's notification window (on), or stops it
// being one when it still is (off).
void NetScreen_Listen(const NetNotifyTarget* target, bool on);
// Closes the main window: the program ends, as after a lobby's session.
void NetScreen_CloseProgram();
