// CSubclassWnd: an object that watches and handles the messages of a window
// of another class without deriving from it. The first hook on a window
// replaces the window's procedure with SharedWndProc; later hooks on the
// same window chain in front of the earlier ones, so a message reaches the
// newest hook first and each hook's base WindowProc passes it to the next
// older one, the oldest to the window's own procedure. When the window is
// destroyed every hook is unhooked before the window's own procedure hears
// UI_WM_NCDESTROY. SubclassHookMap keeps, per window, its newest hook.
//
// Three uses the old form left to its callers are made safe here: hooking
// an object that is already hooked first unhooks it (a hook cannot end up
// in its own chain), unhooking an object that is in no chain changes
// nothing but its own fields, and a hook destroyed while still hooked
// unhooks itself (the chain never points at a dead hook). Main thread only.
#pragma once
#include <cstdint>

#include "frontend/widgets/ui_wnd.h"

class CSubclassWnd {
 public:
  CSubclassWnd();
  // Unhooks the object when it is still hooked.
  virtual ~CSubclassWnd();
  CSubclassWnd(const CSubclassWnd&) = delete;
  CSubclassWnd& operator=(const CSubclassWnd&) = delete;

  // Hooks this object to wnd (null: unhooks it). Always true.
  bool HookWindow(CUiWnd* wnd);
  // The default passes the message on: to the next older hook, else to the
  // window's own procedure. A derived hook handles what it wants and calls
  // this for the rest.
  virtual int64_t WindowProc(int message, int64_t wParam, int64_t lParam);
  bool IsHooked() const { return m_pHookedWnd != nullptr; }

  // The procedure of every hooked window.
  static int64_t SharedWndProc(CUiWnd* wnd, int message, int64_t wParam, int64_t lParam);

  CUiWnd* m_pHookedWnd;          // the window hooked, null while not hooked
  UiWndProc m_pfnSavedWndProc;   // the window's procedure before its first hook
  CSubclassWnd* m_pNextHook;     // the hook installed before this one
};

// The newest hook of a window (null when none), and how many windows have
// hooks (tests).
CSubclassWnd* SubclassHookMap_Find(const CUiWnd* wnd);
int SubclassHookMap_Count();
// Forgets every hook (tests; the windows' procedures are not touched).
void SubclassHookMap_Reset();
