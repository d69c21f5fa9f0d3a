#include "frontend/widgets/ui_script.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_wnd.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace {
std::vector<UiScriptStep> g_steps;
size_t g_next = 0;
void* g_user = nullptr;
bool g_active = false;
bool g_waiting = false;
uint32_t g_waitUntil = 0;
UiScriptReport g_report;

void Fail(const char* fmt, int a, const char* text) {
  g_report.failures++;
  if (g_report.failures == 1) std::snprintf(g_report.firstFailure, sizeof g_report.firstFailure, fmt, a, text != nullptr ? text : "");
}

EventRecord Blank(int kind) {
  EventRecord e;
  std::memset(&e, 0, sizeof e);
  e.kind = kind;
  return e;
}

void Mouse(int kind, int x, int y, int button) {
  EventRecord e = Blank(kind);
  e.x = x;
  e.y = y;
  e.button = button;
  Events_Inject(&e);
}

void Click(int x, int y, int button) {
  Mouse(EVENT_MOUSE_MOVE, x, y, 0);
  Mouse(EVENT_MOUSE_DOWN, x, y, button);
  Mouse(EVENT_MOUSE_UP, x, y, button);
}

void Key(int kind, const char* name) {
  EventRecord e = Blank(kind);
  std::snprintf(e.keyName, sizeof e.keyName, "%s", name);
  Events_Inject(&e);
}

void PressKey(const char* name) {
  const bool shift = std::strncmp(name, "Shift+", 6) == 0;
  if (shift) {
    Key(EVENT_KEY_DOWN, "Left Shift");
    name += 6;
  }
  Key(EVENT_KEY_DOWN, name);
  Key(EVENT_KEY_UP, name);
  if (shift) Key(EVENT_KEY_UP, "Left Shift");
}

// The centre of control id of the active window in the picture.
bool ControlCentre(int id, int* x, int* y) {
  CUiWnd* active = UiLoop_ActiveWindow();
  CUiWnd* control = active != nullptr ? active->GetDlgItem(id) : nullptr;
  if (control == nullptr || !control->IsWindowVisible()) return false;
  const UiRect r = control->GetWindowRect();
  *x = (r.left + r.right) / 2;
  *y = (r.top + r.bottom) / 2;
  return true;
}

void Run(const UiScriptStep& s) {
  int x = 0, y = 0;
  switch (s.op) {
    case UI_STEP_CLICK: Click(s.a, s.b, EVENT_BUTTON_LEFT); break;
    case UI_STEP_RCLICK: Click(s.a, s.b, EVENT_BUTTON_RIGHT); break;
    case UI_STEP_CLICK_ID:
    case UI_STEP_DBLCLICK_ID:
      if (!ControlCentre(s.a, &x, &y)) {
        Fail("no control %d%s to click", s.a, "");
        break;
      }
      Click(x, y, EVENT_BUTTON_LEFT);
      if (s.op == UI_STEP_DBLCLICK_ID) Click(x, y, EVENT_BUTTON_LEFT);
      break;
    case UI_STEP_PRESS_ID:
      if (!ControlCentre(s.a, &x, &y)) {
        Fail("no control %d%s to press", s.a, "");
        break;
      }
      Mouse(EVENT_MOUSE_MOVE, x, y, 0);
      Mouse(EVENT_MOUSE_DOWN, x, y, EVENT_BUTTON_LEFT);
      break;
    case UI_STEP_PRESS: Mouse(EVENT_MOUSE_DOWN, s.a, s.b, EVENT_BUTTON_LEFT); break;
    case UI_STEP_MOVE: Mouse(EVENT_MOUSE_MOVE, s.a, s.b, 0); break;
    case UI_STEP_RELEASE: Mouse(EVENT_MOUSE_UP, s.a, s.b, EVENT_BUTTON_LEFT); break;
    case UI_STEP_KEY: PressKey(s.text != nullptr ? s.text : ""); break;
    case UI_STEP_KEY_DOWN: Key(EVENT_KEY_DOWN, s.text != nullptr ? s.text : ""); break;
    case UI_STEP_KEY_UP: Key(EVENT_KEY_UP, s.text != nullptr ? s.text : ""); break;
    case UI_STEP_DBLCLICK:
      Click(s.a, s.b, EVENT_BUTTON_LEFT);
      Click(s.a, s.b, EVENT_BUTTON_LEFT);
      break;
    case UI_STEP_TEXT: {
      EventRecord e = Blank(EVENT_TEXT);
      std::snprintf(e.text, sizeof e.text, "%s", s.text != nullptr ? s.text : "");
      Events_Inject(&e);
      break;
    }
    case UI_STEP_POST: {
      CUiWnd* active = UiLoop_ActiveWindow();
      if (active != nullptr) active->PostMessage(s.a, s.b, s.c);
      else Fail("no window to post message %d to%s", s.a, "");
      break;
    }
    case UI_STEP_CLOSE: {
      EventRecord e = Blank(EVENT_CLOSE);
      Events_Inject(&e);
      break;
    }
    case UI_STEP_CHECK: {
      UiLoop_Paint();
      char why[200] = "";
      if (s.check != nullptr && !s.check(g_user, UiLoop_Picture(), why, sizeof why)) {
        std::string line = std::string(s.text != nullptr ? s.text : "check") + ": " + why;
        Fail("step %d: %s", (int)g_next, line.c_str());
      }
      break;
    }
    default: Fail("step of unknown kind %d%s", s.op, ""); break;
  }
}
}  // namespace

void UiScript_Install(const UiScriptStep* steps, int count, void* user) {
  UiScript_Clear();
  if (steps == nullptr || count <= 0) return;
  g_steps.assign(steps, steps + count);
  g_user = user;
  g_active = true;
}

void UiScript_Clear() {
  g_steps.clear();
  g_next = 0;
  g_user = nullptr;
  g_active = false;
  g_waiting = false;
  std::memset(&g_report, 0, sizeof g_report);
}

int UiScript_Active() { return g_active ? 1 : 0; }
int UiScript_HasSteps() { return g_active && (g_waiting || g_next < g_steps.size()) ? 1 : 0; }

int UiScript_Next(int nextTimerMs, int* sleepMs) {
  *sleepMs = 0;
  if (g_waiting) {
    const uint32_t now = Clock_GetMs();
    const int left = (int32_t)(g_waitUntil - now);
    if (left > 0) {
      int step = nextTimerMs > 0 && nextTimerMs < left ? nextTimerMs : left;
      if (Clock_IsManual()) Clock_AdvanceMs((uint32_t)step);
      else *sleepMs = step;
      return UI_SCRIPT_WAITING;
    }
    g_waiting = false;
  }
  if (!g_active || g_next >= g_steps.size()) return UI_SCRIPT_DONE;
  const UiScriptStep& s = g_steps[g_next++];
  g_report.stepsRun++;
  if (s.op == UI_STEP_WAIT) {
    g_waiting = s.a > 0;
    g_waitUntil = Clock_GetMs() + (uint32_t)(s.a > 0 ? s.a : 0);
    return UI_SCRIPT_STEPPED;
  }
  Run(s);
  return UI_SCRIPT_STEPPED;
}

void UiScript_NoteCancelledOpen() { g_report.cancelledOpen++; }

const UiScriptReport* UiScript_Report() { return &g_report; }
