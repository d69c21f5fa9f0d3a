/*
 * Takes platform events, due timers and posted messages to the toolkit's windows for as long as a
 * modal dialog is up, and repaints and presents the picture when something asks for it.
 * UiLoop_RunModal is the driver. It pushes its dialog on a stack, so runs can nest, and the top of
 * that stack decides which windows may take input. Key and mouse handling share the held modifiers
 * and buttons, which later messages carry as flags. Events meant for the main loop are set aside
 * and go back into the queue when the last run ends.
 */
#include "frontend/widgets/ui_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frontend/widgets/subclass_wnd.h"
#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_script.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/window.h"

namespace {
enum { DOUBLE_CLICK_MS = 500, DOUBLE_CLICK_SLOP = 4, IDLE_LIMIT_MS = 250 };

// May be null, and so may each entry in it, so both are tested before a call.
const UiHostOps* g_host = nullptr;
// The modal runs going on, innermost last. The pointers are borrowed and each stays here only
// while its UiLoop_RunModal call runs.
std::vector<CUiDialog*> g_modal;
std::vector<EventRecord> g_kept;  // for the main loop once the outermost run ends
Picture* g_picture = nullptr;
int g_shutdown = 0;
int g_presents = 0, g_passes = 0;
int g_waitCursors = 0;
bool g_shift = false;
bool g_control = false;
int g_buttons = 0;  // UI_MK_LBUTTON | UI_MK_RBUTTON held
// The last left press, for double clicks.
CUiWnd* g_lastPressWnd = nullptr;
uint32_t g_lastPressMs = 0;
UiPoint g_lastPressAt = {0, 0};

struct KeyName {
  const char* name;
  int key;
};
const KeyName kKeys[] = {
    {"Return", UI_KEY_RETURN}, {"Keypad Enter", UI_KEY_RETURN}, {"Escape", UI_KEY_ESCAPE},
    {"Tab", UI_KEY_TAB},       {"Backspace", UI_KEY_BACKSPACE}, {"Space", UI_KEY_SPACE},
    {"Left", UI_KEY_LEFT},     {"Right", UI_KEY_RIGHT},         {"Up", UI_KEY_UP},
    {"Down", UI_KEY_DOWN},     {"Home", UI_KEY_HOME},           {"End", UI_KEY_END},
    {"PageUp", UI_KEY_PAGE_UP}, {"PageDown", UI_KEY_PAGE_DOWN}, {"Delete", UI_KEY_DELETE},
    {"Insert", UI_KEY_INSERT}, {"Left Shift", UI_KEY_SHIFT},    {"Right Shift", UI_KEY_SHIFT},
    {"Left Ctrl", UI_KEY_CONTROL}, {"Right Ctrl", UI_KEY_CONTROL},
    {"Application", UI_KEY_APPS}, {"Menu", UI_KEY_APPS},
};

int KeyOf(const char* name) {
  for (const KeyName& k : kKeys)
    if (std::strcmp(k.name, name) == 0) return k.key;
  // "F10" gives 10 and so UI_KEY_F1 + 9, while "F13" falls through to UI_KEY_NONE. A plain "F"
  // fails the digit test and is taken as a letter below.
  if (name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    const int n = std::atoi(name + 1);
    if (n >= 1 && n <= 12) return UI_KEY_F1 + n - 1;
  }
  // Letters of either case give the capital's code, so "a" and "A" are the same key.
  if (name[0] != '\0' && name[1] == '\0') {
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  return UI_KEY_NONE;
}

int HostShutdown() { return g_host != nullptr && g_host->ShutdownRequested != nullptr && g_host->ShutdownRequested(); }

// The window of the innermost modal run, or the topmost window, that
// events without a target go to.
CUiWnd* ActiveWindow() {
  if (!g_modal.empty()) return g_modal.back();
  const std::vector<CUiWnd*>& tops = Ui_TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if ((*it)->IsWindowVisible()) return *it;
  return nullptr;
}

// Input reaches a window inside the innermost modal dialog or above it.
bool InputAllowed(CUiWnd* target) {
  if (target == nullptr || !target->IsWindowEnabled()) return false;
  if (g_modal.empty()) return true;
  const std::vector<CUiWnd*>& tops = Ui_TopLevelWindows();
  auto modalAt = std::find(tops.begin(), tops.end(), static_cast<CUiWnd*>(g_modal.back()));
  auto targetAt = std::find(tops.begin(), tops.end(), target->GetTopLevel());
  // The list runs from bottom to top, so a window at or after the dialog's place is the dialog
  // itself or something opened over it, such as a pop-up. When the dialog is not in the list,
  // nothing is held back.
  return modalAt == tops.end() || (targetAt != tops.end() && targetAt >= modalAt);
}

CUiDialog* DialogOf(CUiWnd* w) {
  for (; w != nullptr; w = w->GetParent()) {
    CUiDialog* d = dynamic_cast<CUiDialog*>(w);
    if (d != nullptr) return d;
  }
  return nullptr;
}

int DispatchMouse(const EventRecord& e) {
  const UiPoint at = {e.x, e.y};
  // A window holding the capture gets the event wherever the pointer is, and without the
  // InputAllowed test; that test is only for windows found under the pointer.
  CUiWnd* target = Ui_GetCapture();
  if (target == nullptr) {
    target = Ui_WindowFromPoint(at);
    if (!InputAllowed(target)) return 0;
  }
  const int bit = e.button == EVENT_BUTTON_RIGHT ? UI_MK_RBUTTON : e.button == EVENT_BUTTON_LEFT ? UI_MK_LBUTTON : 0;
  int message = UI_WM_MOUSEMOVE;
  if (e.kind == EVENT_MOUSE_DOWN) {
    // The held set changes before the flags are built, so a press message includes its own button
    // and a release message does not.
    g_buttons |= bit;
    message = bit == UI_MK_RBUTTON ? UI_WM_RBUTTONDOWN : UI_WM_LBUTTONDOWN;
    if (bit == UI_MK_LBUTTON) {
      const uint32_t now = Clock_GetMs();
      // The earlier window is only compared, never used, so it may be gone by now. The unsigned
      // subtraction stays right when the clock wraps.
      const bool twice = target == g_lastPressWnd && now - g_lastPressMs <= DOUBLE_CLICK_MS &&
                         std::abs(at.x - g_lastPressAt.x) <= DOUBLE_CLICK_SLOP && std::abs(at.y - g_lastPressAt.y) <= DOUBLE_CLICK_SLOP;
      // A double click forgets its window, so a third quick press counts as a first one: presses
      // at 0, 300 and 600 ms give down, double click, down.
      g_lastPressWnd = twice ? nullptr : target;
      g_lastPressMs = now;
      g_lastPressAt = at;
      if (twice) message = UI_WM_LBUTTONDBLCLK;
    }
    if ((target->GetStyle() & UI_WS_TABSTOP) && !(target->GetDlgCode() & UI_DLGC_STATIC) && !target->HasFocus())
      target->SetFocus();
  } else if (e.kind == EVENT_MOUSE_UP) {
    g_buttons &= ~bit;
    message = bit == UI_MK_RBUTTON ? UI_WM_RBUTTONUP : UI_WM_LBUTTONUP;
  }
  // Buttons other than left and right have no bit and send no message.
  if (e.kind != EVENT_MOUSE_MOVE && bit == 0) return 0;
  // Setting the focus above runs window handlers, which may have destroyed the target.
  if (!Ui_IsLiveWindow(target)) return 1;
  const int flags = g_buttons | UiLoop_ModifierKeys();
  target->SendMessage(message, flags, Ui_MakePointParam(target->ScreenToClient(at)));
  return 1;
}

int DispatchKey(const EventRecord& e) {
  int key = KeyOf(e.keyName);
  // The modifiers are noted before any return below, so they stay right even when no window takes
  // the key.
  if (key == UI_KEY_SHIFT) g_shift = e.kind == EVENT_KEY_DOWN;
  if (key == UI_KEY_CONTROL) g_control = e.kind == EVENT_KEY_DOWN;
  if (key == UI_KEY_NONE) return 0;
  CUiWnd* focus = Ui_GetFocus();
  // A focus left behind in a window under the modal dialog must not receive keys; they go to the
  // active window instead.
  if (focus != nullptr && !InputAllowed(focus)) focus = nullptr;
  CUiWnd* active = ActiveWindow();
  if (e.kind == EVENT_KEY_UP) {
    if (focus != nullptr) focus->SendMessage(UI_WM_KEYUP, key, 0);
    return 1;
  }
  CUiDialog* dialog = focus != nullptr ? DialogOf(focus) : dynamic_cast<CUiDialog*>(active);
  // The focused control's code says which keys it keeps for itself. An edit-like control that
  // wants arrows gets them, while Tab still moves the focus unless it asks for that too.
  const int wants = focus != nullptr ? focus->GetDlgCode() : 0;
  bool dialogKey = false;
  switch (key) {
    case UI_KEY_TAB: dialogKey = !(wants & (UI_DLGC_WANTTAB | UI_DLGC_WANTALLKEYS)); break;
    case UI_KEY_LEFT:
    case UI_KEY_RIGHT:
    case UI_KEY_UP:
    case UI_KEY_DOWN: dialogKey = !(wants & (UI_DLGC_WANTARROWS | UI_DLGC_WANTALLKEYS)); break;
    case UI_KEY_RETURN:
    case UI_KEY_ESCAPE: dialogKey = !(wants & UI_DLGC_WANTALLKEYS); break;
    default: break;
  }
  if (dialogKey && dialog != nullptr) {
    const int asked = key == UI_KEY_TAB && g_shift ? UI_KEY_BACKTAB : key;
    // A key the dialog does not use goes on to the focused window as an ordinary key press.
    if (dialog->HandleDialogKey(asked)) return 1;
  }
  CUiWnd* to = focus != nullptr ? focus : active;
  if (to != nullptr && InputAllowed(to)) to->SendMessage(UI_WM_KEYDOWN, key, e.repeat);
  return 1;
}

int DispatchPosted(const EventRecord& e) {
  CUiWnd* to = ActiveWindow();
  const int message = UI_WM_USER + e.code;
  // A message the active window does not map is kept for the main loop rather than dropped, and 0
  // tells the caller no window used it.
  if (to == nullptr || !to->HandlesMessage(message)) {
    g_kept.push_back(e);
    return 0;
  }
  to->SendMessage(message, e.a, e.b);
  return 1;
}

void Present() {
  // Counts every attempt, including those where the host or a closed window keeps the picture
  // back, so headless runs count too.
  g_presents++;
  const bool may = g_host == nullptr || g_host->MayPresent == nullptr || g_host->MayPresent();
  if (may && Window_IsOpen()) Presenter_ShowPicture(g_picture);
}

void ReleaseKept() {
  for (const EventRecord& e : g_kept) Events_Inject(&e);
  g_kept.clear();
}
}  // namespace

void UiLoop_InstallHost(const UiHostOps* ops) { g_host = ops; }

Picture* UiLoop_Picture() {
  // Made on first use and never freed. UiLoop_Reset only refills it, so a pointer handed out
  // earlier stays good.
  if (g_picture == nullptr) {
    g_picture = new Picture;
    Picture_Fill(g_picture, UI_COLOUR_DESKTOP);
  }
  return g_picture;
}

void UiLoop_Paint() {
  Picture* p = UiLoop_Picture();
  if (g_host != nullptr && g_host->PaintBackdrop != nullptr) g_host->PaintBackdrop(p);
  else Picture_Fill(p, UI_COLOUR_DESKTOP);
  CUiPainter painter(p);
  // A copy, since painting may open or close windows and change the list; the test in the loop
  // passes over those that went meanwhile.
  const std::vector<CUiWnd*> tops = Ui_TopLevelWindows();
  for (CUiWnd* w : tops)
    if (Ui_IsLiveWindow(w)) w->PaintTree(painter);
  Ui_SetNeedsRepaint(false);
}

void UiLoop_UpdateNow() {
  UiLoop_Paint();
  Present();
}

int UiLoop_ModifierKeys() { return (g_shift ? UI_MK_SHIFT : 0) | (g_control ? UI_MK_CONTROL : 0); }

int UiLoop_PresentCount() { return g_presents; }
int UiLoop_PassCount() { return g_passes; }

int UiLoop_DispatchEvent(const EventRecord* e) {
  switch (e->kind) {
    case EVENT_KEY_DOWN:
    case EVENT_KEY_UP: return DispatchKey(*e);
    case EVENT_TEXT: {
      CUiWnd* focus = Ui_GetFocus();
      if (focus == nullptr || !InputAllowed(focus)) return 0;
      // The text travels as a pointer in the first parameter, not as a character code.
      focus->SendMessage(UI_WM_CHAR, reinterpret_cast<int64_t>(e->text));
      return 1;
    }
    case EVENT_MOUSE_MOVE:
    case EVENT_MOUSE_DOWN:
    case EVENT_MOUSE_UP: return DispatchMouse(*e);
    case EVENT_CLOSE:
    case EVENT_QUIT:
      // The flag ends all the runs, and the kept event lets the main loop see the request
      // afterwards.
      g_shutdown = 1;
      g_kept.push_back(*e);
      return 1;
    case EVENT_POSTED: return DispatchPosted(*e);
    case EVENT_ACTIVATE:
    case EVENT_DEACTIVATE:
      // Keys and buttons released while another window is active are not reported here, so the
      // held state starts afresh.
      g_shift = g_control = false;
      g_buttons = 0;
      Ui_SetNeedsRepaint(true);
      return 1;
    default: return 0;
  }
}

int UiLoop_DeliverPosted() {
  // The count is taken once, so a handler that posts again cannot keep this loop going: with two
  // waiting, at most two are taken and later ones wait for the next pass. Messages to destroyed
  // windows use up a turn but are not counted as delivered.
  int n = Ui_PostedCount(), delivered = 0;
  UiPosted p;
  while (n-- > 0 && Ui_TakePosted(&p)) {
    if (!Ui_IsLiveWindow(p.wnd)) continue;
    p.wnd->SendMessage(p.message, p.wParam, p.lParam);
    delivered++;
  }
  return delivered;
}

int UiLoop_ShutdownRequested() { return g_shutdown || HostShutdown(); }
void UiLoop_RequestShutdown() { g_shutdown = 1; }
int UiLoop_Depth() { return (int)g_modal.size(); }
CUiWnd* UiLoop_ActiveWindow() { return ActiveWindow(); }
CUiDialog* UiLoop_ModalDialog() { return g_modal.empty() ? nullptr : g_modal.back(); }

int UiLoop_RunModal(CUiDialog* d) {
  g_modal.push_back(d);
  Ui_BringToTop(d);
  UiLoop_UpdateNow();
  if (!UiScript_Active() && !Window_IsOpen()) {
    const UiDialogTemplate* t = d->GetTemplate();
    std::fprintf(stderr, "[%s] no window to show the screen in: cancelled\n", t != nullptr && t->name ? t->name : "dialog");
    d->EndDialog(IDCANCEL);
  }
  while (!d->IsEnding()) {
    g_passes++;
    if (UiLoop_ShutdownRequested() || !d->IsWindow()) {  // ending, or its window destroyed under it
      d->EndDialog(IDCANCEL);
      break;
    }
    bool worked = false;
    EventRecord e;
    while (!d->IsEnding() && Events_Poll(&e)) {
      UiLoop_DispatchEvent(&e);
      worked = true;
      if (UiLoop_ShutdownRequested()) break;
    }
    // Back to the top of the loop, which either leaves or cancels the dialog; timers and posted
    // messages must not reach a dialog that is ending.
    if (d->IsEnding() || UiLoop_ShutdownRequested()) continue;
    worked |= Ui_FireDueTimers(Clock_GetMs()) > 0;
    worked |= UiLoop_DeliverPosted() > 0;
    if (d->IsEnding()) break;
    // Comes before the script and the sleep, so a script's check looks at an up-to-date picture
    // and a user never waits for one.
    if (Ui_NeedsRepaint()) UiLoop_UpdateNow();
    // Work may have led to more work, so the script moves on only after a pass that found nothing
    // to do.
    if (worked) continue;
    const int nextTimer = Ui_NextTimerMs(Clock_GetMs());
    if (UiScript_Active()) {
      int sleepMs = 0;
      const int r = UiScript_Next(nextTimer, &sleepMs);
      // A script that runs out with the dialog still open cancels it, or the loop would never end.
      if (r == UI_SCRIPT_DONE) {
        UiScript_NoteCancelledOpen();
        d->EndDialog(IDCANCEL);
      } else if (r == UI_SCRIPT_WAITING && sleepMs > 0) {
        Events_Wait(sleepMs);
      }
      continue;
    }
    if (!Window_IsOpen()) {
      d->EndDialog(IDCANCEL);
      break;
    }
    // With no timer (a negative value) or one 900 ms away it sleeps 250 ms; with one 40 ms away it
    // sleeps 40.
    Events_Wait(nextTimer < 0 || nextTimer > IDLE_LIMIT_MS ? IDLE_LIMIT_MS : nextTimer);
  }
  // Looked up rather than popped, since UiLoop_Reset may have emptied the stack during the run.
  auto at = std::find(g_modal.begin(), g_modal.end(), d);
  if (at != g_modal.end()) g_modal.erase(at);
  // Only once the outermost run is over: an enclosing run would just poll the events again.
  if (g_modal.empty()) ReleaseKept();
  Ui_SetNeedsRepaint(true);
  return d->GetResult();
}

CUiWaitCursor::CUiWaitCursor() {
  // Only the first object switches the cursor on and only the last to go switches it off.
  if (g_waitCursors++ == 0) Window_SetBusyCursor(1);
}

CUiWaitCursor::~CUiWaitCursor() {
  if (--g_waitCursors == 0) Window_SetBusyCursor(0);
}

int Ui_WaitCursorDepth() { return g_waitCursors; }

// Kept events are dropped here, not put back in the queue. The wait cursor count is left alone,
// because objects still alive will count it down.
void UiLoop_Reset() {
  g_host = nullptr;
  g_modal.clear();
  g_kept.clear();
  g_shutdown = 0;
  g_presents = g_passes = 0;
  g_shift = g_control = false;
  g_buttons = 0;
  g_lastPressWnd = nullptr;
  UiScript_Clear();
  Ui_ResetWindowManager();
  SubclassHookMap_Reset();
  Ui_ReleaseArt();
  if (g_picture != nullptr) Picture_Fill(g_picture, UI_COLOUR_DESKTOP);
}
