/*
 * Keeps a chain of hooks for each hooked window: the map holds the newest one and m_pNextHook
 * leads to the older ones. HookWindow links and unlinks, SharedWndProc takes a message from the
 * window to the newest hook, and the base WindowProc carries it down the chain to the saved
 * procedure. The hooks of one chain hold the same saved procedure, so whichever is the last to
 * leave can put it back.
 */
#include "frontend/widgets/subclass_wnd.h"

#include <unordered_map>

namespace {
// SubclassHookMap: window -> newest hook.
std::unordered_map<const CUiWnd*, CSubclassWnd*>& HookMap() {
  static std::unordered_map<const CUiWnd*, CSubclassWnd*> map(10);
  return map;
}
}  // namespace

CSubclassWnd* SubclassHookMap_Find(const CUiWnd* wnd) {
  auto found = HookMap().find(wnd);
  return found != HookMap().end() ? found->second : nullptr;
}

int SubclassHookMap_Count() { return (int)HookMap().size(); }

void SubclassHookMap_Reset() { HookMap().clear(); }

CSubclassWnd::CSubclassWnd() : m_pHookedWnd(nullptr), m_pfnSavedWndProc(nullptr), m_pNextHook(nullptr) {}

CSubclassWnd::~CSubclassWnd() {
  if (m_pHookedWnd != nullptr) HookWindow(nullptr);
}

bool CSubclassWnd::HookWindow(CUiWnd* wnd) {
  if (wnd != nullptr) {
    if (m_pHookedWnd != nullptr) HookWindow(nullptr);
    CSubclassWnd* previous = SubclassHookMap_Find(wnd);
    m_pNextHook = previous;
    HookMap()[wnd] = this;
    // With a hook in place the window's procedure is already SharedWndProc; saving that would send
    // a message round in circles, so the saved one is copied from the older hook.
    if (previous != nullptr) {
      m_pfnSavedWndProc = previous->m_pfnSavedWndProc;
    } else {
      m_pfnSavedWndProc = wnd->GetWndProc();
      wnd->SetWndProc(SharedWndProc);
    }
    m_pHookedWnd = wnd;
    return true;
  }
  CUiWnd* hooked = m_pHookedWnd;
  CSubclassWnd* newest = hooked != nullptr ? SubclassHookMap_Find(hooked) : nullptr;
  if (newest == this) {
    if (m_pNextHook == nullptr) {
      HookMap().erase(hooked);
      hooked->SetWndProc(m_pfnSavedWndProc);
    } else {
      HookMap()[hooked] = m_pNextHook;
    }
  } else {
    // An older hook leaves from the middle: the newer one that points at it is linked past it, and
    // the map's entry stays.
    for (CSubclassWnd* h = newest; h != nullptr; h = h->m_pNextHook)
      if (h->m_pNextHook == this) {
        h->m_pNextHook = m_pNextHook;
        break;
      }
  }
  m_pNextHook = nullptr;
  m_pfnSavedWndProc = nullptr;
  m_pHookedWnd = nullptr;
  return true;
}

int64_t CSubclassWnd::WindowProc(int message, int64_t wParam, int64_t lParam) {
  if (m_pNextHook != nullptr) return m_pNextHook->WindowProc(message, wParam, lParam);
  if (m_pfnSavedWndProc != nullptr && m_pHookedWnd != nullptr)
    return m_pfnSavedWndProc(m_pHookedWnd, message, wParam, lParam);
  return 0;
}

int64_t CSubclassWnd::SharedWndProc(CUiWnd* wnd, int message, int64_t wParam, int64_t lParam) {
  const UiCurrentMessage saved = Ui_SetCurrentMessage({wnd, message, wParam, lParam});
  int64_t result = 0;
  CSubclassWnd* newest = SubclassHookMap_Find(wnd);
  if (message != UI_WM_NCDESTROY) {
    if (newest != nullptr) result = newest->WindowProc(message, wParam, lParam);
    else result = UiWnd_StandardProc(wnd, message, wParam, lParam);
  } else {
    // Read before the loop, since unhooking clears m_pfnSavedWndProc. Each pass takes off the
    // newest hook, so the map's entry moves down the chain until it is erased.
    UiWndProc own = newest != nullptr ? newest->m_pfnSavedWndProc : UiWnd_StandardProc;
    while ((newest = SubclassHookMap_Find(wnd)) != nullptr) newest->HookWindow(nullptr);
    if (own != nullptr) result = own(wnd, message, wParam, lParam);
  }
  Ui_SetCurrentMessage(saved);
  return result;
}
