/*
 * Keeps the window tree, focus, mouse capture, timers and posted messages, and carries messages to
 * windows. SendMessage records the message as current and calls proc_, which by default leads to
 * WindowProc; that searches the message maps from the derived class to the base, then falls back
 * on DefWindowProc and its On... handlers. Posted messages and timers just wait here until the
 * host takes or fires them. The globals hold plain pointers they do not own, so UiWnd_DestroyTree
 * has to take a window out of them before its object goes.
 */
#include "frontend/widgets/ui_wnd.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "frontend/widgets/ui_painter.h"
#include "platform/clock.h"

namespace {
struct Timer {
  CUiWnd* wnd;
  int id;
  int period;
  // A clock value in milliseconds that may wrap round, so it is compared through the signed
  // difference from now, never directly.
  uint32_t due;
};

// From bottom to top: the last one is in front. Hit tests therefore walk it backwards.
std::vector<CUiWnd*> g_topLevels;
// Windows from CreateEx until the end of their destruction. Looking up an address here tells
// whether it is a window without reading through the pointer.
std::unordered_set<const CUiWnd*> g_live;
CUiWnd* g_focus = nullptr;
CUiWnd* g_capture = nullptr;
std::vector<Timer> g_timers;
std::deque<UiPosted> g_posted;
bool g_dirty = true;
// The message being handled now; Default reads it to pass the same message on.
UiCurrentMessage g_current = {nullptr, 0, 0, 0};

// A message number of 0 ends an entry list.
const UiMessageEntry kNoEntries[] = {{0, 0, 0, nullptr}};

// Commands and notices must also match the control id, and an entry code of -1 takes any code.
// Other messages match by number alone.
bool Matches(const UiMessageEntry& e, int message, int64_t wParam, int64_t lParam) {
  if (e.message != message) return false;
  if (message == UI_WM_COMMAND)
    return e.id == Ui_CommandId(wParam) && (e.code == -1 || e.code == Ui_CommandCode(wParam));
  if (message == UI_WM_NOTIFY) {
    const UiNotify* n = reinterpret_cast<const UiNotify*>(lParam);
    // A notice without a record can match only an entry that takes any code.
    return e.id == (int)wParam && (e.code == -1 || (n != nullptr && e.code == n->code));
  }
  return true;
}

void DropTimersAndPosts(CUiWnd* w) {
  g_timers.erase(std::remove_if(g_timers.begin(), g_timers.end(), [w](const Timer& t) { return t.wnd == w; }),
                 g_timers.end());
  g_posted.erase(std::remove_if(g_posted.begin(), g_posted.end(), [w](const UiPosted& p) { return p.wnd == w; }),
                 g_posted.end());
}
}  // namespace

const UiMessageMap CUiWnd::kMessageMap = {nullptr, kNoEntries};

const UiCurrentMessage* Ui_GetCurrentMessage() { return &g_current; }

// Returns the previous message so that SendMessage can put it back after a nested send.
UiCurrentMessage Ui_SetCurrentMessage(const UiCurrentMessage& m) {
  UiCurrentMessage old = g_current;
  g_current = m;
  return old;
}

int64_t UiWnd_StandardProc(CUiWnd* wnd, int message, int64_t wParam, int64_t lParam) {
  return wnd->WindowProc(message, wParam, lParam);
}

CUiWnd::CUiWnd() : font_(Ui_DefaultFont()), proc_(UiWnd_StandardProc) {}

CUiWnd::~CUiWnd() {
  // The derived parts are already gone here, so virtual calls reach CUiWnd's own handlers. A class
  // that needs its overrides to run has to be destroyed through DestroyWindow first.
  if (alive_) UiWnd_DestroyTree(this, true);
}

// Fails on a window that already exists. The fields, alive_ and the link to the parent are set
// before UI_WM_CREATE, because SendMessage ignores a window that is not alive and the handler may
// already add children. The handler's result is not looked at.
bool CUiWnd::CreateEx(CUiWnd* parent, int id, const UiRect& rect, uint32_t style, const char* text) {
  if (alive_) return false;
  parent_ = parent;
  id_ = id;
  rect_ = rect;
  style_ = style | (parent != nullptr ? (uint32_t)UI_WS_CHILD : 0u);
  text_ = text != nullptr ? text : "";
  // The parent's font is copied once; a later SetFont on the parent does not reach this window.
  if (parent != nullptr) font_ = parent->font_;
  alive_ = true;
  g_live.insert(this);
  if (parent != nullptr) parent->children_.push_back(this);
  else g_topLevels.push_back(this);
  SendMessage(UI_WM_CREATE);
  Invalidate();
  return true;
}

void CUiWnd::Unlink() {
  std::vector<CUiWnd*>& list = parent_ != nullptr ? parent_->children_ : g_topLevels;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// A parent hears UI_WM_DESTROY while its children still exist, and UI_WM_NCDESTROY after they have
// been destroyed. The destroying_ flag stops a handler that calls DestroyWindow again from
// starting a second pass.
void UiWnd_DestroyTree(CUiWnd* w, bool fromDestructor) {
  w->destroying_ = true;
  w->SendMessage(UI_WM_DESTROY);
  // Walks a copy, since each child's Unlink takes it out of the real list.
  const std::vector<CUiWnd*> children = w->children_;
  for (CUiWnd* child : children)
    if (child->alive_ && !child->destroying_) UiWnd_DestroyTree(child, false);
  DropTimersAndPosts(w);
  // Focus and capture are simply dropped here: no UI_WM_KILLFOCUS or UI_WM_CAPTURECHANGED is sent.
  if (g_focus == w) g_focus = nullptr;
  if (g_capture == w) g_capture = nullptr;
  w->Unlink();
  w->parent_ = nullptr;
  g_dirty = true;
  w->SendMessage(UI_WM_NCDESTROY);
  // Cleared only after the last message, which SendMessage would otherwise drop.
  w->alive_ = false;
  w->destroying_ = false;
  g_live.erase(w);
  // Has to stay the last step, with w not touched afterwards. From the destructor it is skipped,
  // as the object is already being deleted.
  if (!fromDestructor) w->PostNcDestroy();  // may delete w
}

void CUiWnd::DestroyWindow() {
  if (alive_ && !destroying_) UiWnd_DestroyTree(this, false);
}

int64_t CUiWnd::SendMessage(int message, int64_t wParam, int64_t lParam) {
  if (!alive_) return 0;
  // Handlers send further messages, so the outer one is restored afterwards and a later Default
  // still sees its own. After the call only locals are used, because the handler may have deleted
  // this window.
  const UiCurrentMessage saved = Ui_SetCurrentMessage({this, message, wParam, lParam});
  const int64_t result = proc_(this, message, wParam, lParam);
  Ui_SetCurrentMessage(saved);
  return result;
}

void CUiWnd::PostMessage(int message, int64_t wParam, int64_t lParam) {
  if (alive_) g_posted.push_back({this, message, wParam, lParam});
}

const UiMessageMap* CUiWnd::GetMessageMap() const { return &kMessageMap; }

// The first entry that matches and has a handler wins, so a derived class's map hides its base's.
// The handler's result is final; it calls Default if it wants the standard handling too.
int64_t CUiWnd::WindowProc(int message, int64_t wParam, int64_t lParam) {
  for (const UiMessageMap* map = GetMessageMap(); map != nullptr; map = map->base)
    for (const UiMessageEntry* e = map->entries; e != nullptr && e->message != 0; e++)
      if (e->handler != nullptr && Matches(*e, message, wParam, lParam)) return e->handler(this, wParam, lParam);
  return DefWindowProc(message, wParam, lParam);
}

// Looks at the message number only: an entry for one control's command counts as handling
// UI_WM_COMMAND.
bool CUiWnd::HandlesMessage(int message) const {
  for (const UiMessageMap* map = GetMessageMap(); map != nullptr; map = map->base)
    for (const UiMessageEntry* e = map->entries; e != nullptr && e->message != 0; e++)
      if (e->message == message && e->handler != nullptr) return true;
  return false;
}

bool Ui_IsLiveWindow(const CUiWnd* wnd) { return wnd != nullptr && g_live.count(wnd) != 0; }

// Goes straight to DefWindowProc and not through the maps, which would find the calling handler
// again.
int64_t CUiWnd::Default() {
  const UiCurrentMessage* m = Ui_GetCurrentMessage();
  return DefWindowProc(m->message, m->wParam, m->lParam);
}

int64_t CUiWnd::DefWindowProc(int message, int64_t wParam, int64_t lParam) {
  const int flags = (int)wParam;
  const UiPoint p = Ui_PointFromParam(lParam);
  // Must be told apart before the parameters are used: -1 and -1 would otherwise read as every
  // flag set at point (-1, -1).
  const bool notice = Ui_IsMouseNotice(wParam, lParam);
  switch (message) {
    case UI_WM_PAINT:
      if (wParam != 0) OnPaint(*reinterpret_cast<CUiPainter*>(wParam));
      return 0;
    case UI_WM_TIMER: OnTimer((int)wParam); return 0;
    case UI_WM_MOUSEMOVE:
    case UI_WM_LBUTTONDOWN:
    case UI_WM_LBUTTONUP:
    case UI_WM_LBUTTONDBLCLK:
    case UI_WM_RBUTTONDOWN:
    case UI_WM_RBUTTONUP:
      if (notice) OnMouseNotice(message);
      else if (message == UI_WM_MOUSEMOVE) OnMouseMove(flags, p);
      else if (message == UI_WM_LBUTTONDOWN) OnLButtonDown(flags, p);
      else if (message == UI_WM_LBUTTONUP) OnLButtonUp(flags, p);
      else if (message == UI_WM_LBUTTONDBLCLK) OnLButtonDblClk(flags, p);
      else if (message == UI_WM_RBUTTONDOWN) OnRButtonDown(flags, p);
      else OnRButtonUp(flags, p);
      return 0;
    case UI_WM_KEYDOWN: OnKeyDown((int)wParam, (int)lParam); return 0;
    case UI_WM_KEYUP: OnKeyUp((int)wParam); return 0;
    case UI_WM_CHAR: OnChar(reinterpret_cast<const char*>(wParam)); return 0;
    case UI_WM_SETFOCUS: OnSetFocus(); return 0;
    case UI_WM_KILLFOCUS: OnKillFocus(); return 0;
    case UI_WM_CAPTURECHANGED: OnCaptureChanged(); return 0;
    case UI_WM_ENABLE: OnEnable(wParam != 0); return 0;
    // Commands and notices are the two cases whose handler result goes back to the sender; the
    // rest return 0.
    case UI_WM_COMMAND: return OnCommand(Ui_CommandId(wParam), Ui_CommandCode(wParam), reinterpret_cast<CUiWnd*>(lParam));
    case UI_WM_NOTIFY: return OnNotify((int)wParam, reinterpret_cast<UiNotify*>(lParam));
    case UI_WM_CLOSE: OnClose(); return 0;
    case UI_WM_DESTROY: OnDestroy(); return 0;
    default: return 0;
  }
}

void CUiWnd::OnPaint(CUiPainter&) {}
void CUiWnd::OnTimer(int) {}
void CUiWnd::OnMouseMove(int, UiPoint) {}
void CUiWnd::OnLButtonDown(int, UiPoint) {}
void CUiWnd::OnLButtonUp(int, UiPoint) {}
// The second press of a double click acts as a plain press unless a class overrides this, so quick
// clicking loses none.
void CUiWnd::OnLButtonDblClk(int flags, UiPoint p) { OnLButtonDown(flags, p); }
void CUiWnd::OnRButtonDown(int, UiPoint) {}
void CUiWnd::OnRButtonUp(int, UiPoint) {}
void CUiWnd::OnMouseNotice(int) {}
void CUiWnd::OnKeyDown(int, int) {}
void CUiWnd::OnKeyUp(int) {}
void CUiWnd::OnChar(const char*) {}
void CUiWnd::OnSetFocus() { Invalidate(); }
void CUiWnd::OnKillFocus() { Invalidate(); }
void CUiWnd::OnCaptureChanged() {}
void CUiWnd::OnEnable(bool) { Invalidate(); }
int CUiWnd::OnCommand(int, int, CUiWnd*) { return 0; }
int64_t CUiWnd::OnNotify(int, UiNotify*) { return 0; }
// Closing destroys by default; a window that should stay has to override this.
void CUiWnd::OnClose() { DestroyWindow(); }
void CUiWnd::OnDestroy() {}
// The last call on a destroyed window, where an override may delete the object.
void CUiWnd::PostNcDestroy() {}
int CUiWnd::GetDlgCode() { return 0; }

CUiWnd* CUiWnd::GetTopLevel() {
  CUiWnd* w = this;
  while (w->parent_ != nullptr) w = w->parent_;
  return w;
}

// Direct children are searched before anything deeper, so with a repeated id the nearer control
// wins, then the earlier one.
CUiWnd* CUiWnd::GetDlgItem(int id) const {
  for (CUiWnd* child : children_)
    if (child->id_ == id) return child;
  for (CUiWnd* child : children_) {
    CUiWnd* deeper = child->GetDlgItem(id);
    if (deeper != nullptr) return deeper;
  }
  return nullptr;
}

// The window lands in front of its new siblings. Its rectangle is kept as it is and now counts
// from the new parent's corner.
void CUiWnd::SetParent(CUiWnd* parent) {
  if (!alive_ || parent == parent_ || parent == this) return;
  Unlink();
  parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(this);
    style_ |= UI_WS_CHILD;
  } else {
    g_topLevels.push_back(this);
    style_ &= ~UI_WS_CHILD;
  }
  Invalidate();
}

CUiWnd* CUiWnd::ChildFromPoint(UiPoint p) {
  if (!GetClientRect().Contains(p)) return nullptr;
  // Later children are painted over earlier ones, so the search runs backwards to find the front
  // one first.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    CUiWnd* child = *it;
    if (!(child->style_ & UI_WS_VISIBLE) || !child->rect_.Contains(p)) continue;
    CUiWnd* found = child->ChildFromPoint({p.x - child->rect_.left, p.y - child->rect_.top});
    // A hit-transparent child is passed over when it is itself the result, but a control inside it
    // can still be hit.
    if (found != nullptr && !(found == child && child->IsHitTransparent())) return found;
  }
  return this;
}

// A bit given in both arguments ends up set. No message is sent, unlike in EnableWindow and
// ShowWindow.
void CUiWnd::ModifyStyle(uint32_t remove, uint32_t add) {
  style_ = (style_ & ~remove) | add;
  Invalidate();
}

void CUiWnd::SetWindowText(const char* text) {
  // Copied before text_ changes, so the argument may point into the old text. Setting an equal
  // text sends nothing.
  const std::string t = text != nullptr ? text : "";
  if (t == text_) return;
  text_ = t;
  SendMessage(UI_WM_SETTEXT, reinterpret_cast<int64_t>(text_.c_str()));
  Invalidate();
}

void CUiWnd::EnableWindow(bool enable) {
  // Compares this window's own bit only; IsWindowEnabled also asks the parents.
  const bool was = !(style_ & UI_WS_DISABLED);
  if (was == enable) return;
  if (enable) style_ &= ~UI_WS_DISABLED;
  else style_ |= UI_WS_DISABLED;
  // Ends a drag in progress, as the holder gets UI_WM_CAPTURECHANGED.
  if (!enable && g_capture == this) Ui_ReleaseCapture();
  SendMessage(UI_WM_ENABLE, enable ? 1 : 0);
  Invalidate();
}

bool CUiWnd::IsWindowEnabled() const {
  for (const CUiWnd* w = this; w != nullptr; w = w->parent_)
    if (w->style_ & UI_WS_DISABLED) return false;
  return alive_;
}

void CUiWnd::ShowWindow(bool show) {
  const bool was = (style_ & UI_WS_VISIBLE) != 0;
  if (was == show) return;
  if (show) style_ |= UI_WS_VISIBLE;
  else style_ &= ~UI_WS_VISIBLE;
  SendMessage(UI_WM_SHOWWINDOW, show ? 1 : 0);
  g_dirty = true;
}

bool CUiWnd::IsWindowVisible() const {
  for (const CUiWnd* w = this; w != nullptr; w = w->parent_)
    if (!(w->style_ & UI_WS_VISIBLE)) return false;
  return alive_;
}

void CUiWnd::SetFont(const UiFont& font) {
  font_ = font;
  Invalidate();
}

UiRect CUiWnd::GetWindowRect() const {
  UiPoint origin = ClientToScreen({0, 0});
  return Ui_MakeRect(origin.x, origin.y, rect_.Width(), rect_.Height());
}

void CUiWnd::MoveWindow(const UiRect& r) {
  if (Ui_EqualRect(r, rect_)) return;
  const bool sized = r.Width() != rect_.Width() || r.Height() != rect_.Height();
  rect_ = r;
  // Sent for any change, even when only the size differs; UI_WM_SIZE follows only if it does.
  SendMessage(UI_WM_MOVE);
  if (sized) SendMessage(UI_WM_SIZE);
  g_dirty = true;
}

// Each rectangle counts from its parent's corner, so the corners add up: (1, 1) in a child at (10,
// 20) of a window at (100, 50) is (111, 71).
UiPoint CUiWnd::ClientToScreen(UiPoint p) const {
  for (const CUiWnd* w = this; w != nullptr; w = w->parent_) {
    p.x += w->rect_.left;
    p.y += w->rect_.top;
  }
  return p;
}

UiPoint CUiWnd::ScreenToClient(UiPoint p) const {
  const UiPoint origin = ClientToScreen({0, 0});
  return {p.x - origin.x, p.y - origin.y};
}

void CUiWnd::Invalidate() { g_dirty = true; }

void CUiWnd::PaintTree(CUiPainter& outer) {
  if (!alive_ || !(style_ & UI_WS_VISIBLE)) return;
  CUiPainter own = outer.Within(rect_);
  // Nothing of this window would show, so its children are left out as well.
  if (own.ClipRect().IsEmpty()) return;
  // The handler gets its own copy, so whatever it changes in the painter does not carry over to
  // the children.
  CUiPainter forHandler = own;
  SendMessage(UI_WM_PAINT, reinterpret_cast<int64_t>(&forHandler));
  // Copied because painting calls handlers that may change the list.
  const std::vector<CUiWnd*> children = children_;
  for (CUiWnd* child : children) child->PaintTree(own);
}

int CUiWnd::SetTimer(int id, int periodMs) {
  // An id of 0 is refused, since 0 is the failure result.
  if (!alive_ || id == 0) return 0;
  if (periodMs < 10) periodMs = 10;
  const uint32_t due = Clock_GetMs() + (uint32_t)periodMs;
  // Setting an existing id again restarts it with the new period, so a window has one timer per
  // id.
  for (Timer& t : g_timers)
    if (t.wnd == this && t.id == id) {
      t.period = periodMs;
      t.due = due;
      return id;
    }
  g_timers.push_back({this, id, periodMs, due});
  return id;
}

void CUiWnd::KillTimer(int id) {
  g_timers.erase(std::remove_if(g_timers.begin(), g_timers.end(),
                                [this, id](const Timer& t) { return t.wnd == this && t.id == id; }),
                 g_timers.end());
}

void CUiWnd::SetFocus() {
  if (alive_) Ui_SetFocus(this);
}

bool CUiWnd::HasFocus() const { return g_focus == this; }

void CUiWnd::SetCapture() {
  if (!alive_ || g_capture == this) return;
  CUiWnd* old = g_capture;
  // Changed before the old holder is told, so its handler already sees the new one.
  g_capture = this;
  if (old != nullptr) old->SendMessage(UI_WM_CAPTURECHANGED);
}

const std::vector<CUiWnd*>& Ui_TopLevelWindows() { return g_topLevels; }

void Ui_BringToTop(CUiWnd* wnd) {
  auto it = std::find(g_topLevels.begin(), g_topLevels.end(), wnd);
  if (it == g_topLevels.end()) return;
  g_topLevels.erase(it);
  g_topLevels.push_back(wnd);
  g_dirty = true;
}

CUiWnd* Ui_WindowFromPoint(UiPoint p) {
  for (auto it = g_topLevels.rbegin(); it != g_topLevels.rend(); ++it) {
    CUiWnd* w = *it;
    if (!w->IsWindowVisible() || !w->GetRect().Contains(p)) continue;
    // The frontmost window containing the point takes it, even where it has no control; those
    // behind are not tried.
    return w->ChildFromPoint({p.x - w->GetRect().left, p.y - w->GetRect().top});
  }
  return nullptr;
}

CUiWnd* Ui_GetFocus() { return g_focus; }

void Ui_SetFocus(CUiWnd* wnd) {
  if (wnd == g_focus) return;
  CUiWnd* old = g_focus;
  g_focus = wnd;
  if (old != nullptr) old->SendMessage(UI_WM_KILLFOCUS);
  // The UI_WM_KILLFOCUS handler may have moved the focus or destroyed wnd, which clears g_focus;
  // either way wnd must not be told it has the focus.
  if (wnd != nullptr && g_focus == wnd) wnd->SendMessage(UI_WM_SETFOCUS);
  g_dirty = true;
}

CUiWnd* Ui_GetCapture() { return g_capture; }

void Ui_ReleaseCapture() {
  CUiWnd* old = g_capture;
  // Cleared first, so a handler that releases again finds no holder and sends nothing.
  g_capture = nullptr;
  if (old != nullptr) old->SendMessage(UI_WM_CAPTURECHANGED);
}

bool Ui_NeedsRepaint() { return g_dirty; }
void Ui_SetNeedsRepaint(bool needed) { g_dirty = needed; }

// Takes the oldest message, or returns 0 and leaves out untouched when none waits. Delivering it
// is up to the caller.
int Ui_TakePosted(UiPosted* out) {
  if (g_posted.empty()) return 0;
  *out = g_posted.front();
  g_posted.pop_front();
  return 1;
}

int Ui_PostedCount() { return (int)g_posted.size(); }

void Ui_PostMouseNotice(CUiWnd* to, int message) {
  if (to != nullptr) to->PostMessage(message, -1, -1);
}

// Gives -1 without timers and 0 when one is overdue.
int Ui_NextTimerMs(uint32_t now) {
  int best = -1;
  for (const Timer& t : g_timers) {
    // Right across the clock's wrap: due 5 with now 0xFFFFFFFB gives 10.
    int left = (int32_t)(t.due - now);
    if (left < 0) left = 0;
    if (best < 0 || left < best) best = left;
  }
  return best;
}

int Ui_FireDueTimers(uint32_t now) {
  // The due timers are copied out first, because handlers may set or kill timers and change
  // g_timers during the loop. Each one fires at most once per call.
  std::vector<Timer> due;
  for (const Timer& t : g_timers)
    if ((int32_t)(t.due - now) <= 0) due.push_back(t);
  int fired = 0;
  for (const Timer& d : due) {
    bool still = false;
    for (Timer& t : g_timers)
      if (t.wnd == d.wnd && t.id == d.id && (int32_t)(t.due - now) <= 0) {
        // Counted from now, so missed periods do not pile up: a 100 ms timer that is 350 ms late
        // fires once. It is set before the send, which lets the handler's own SetTimer or
        // KillTimer have the last word.
        t.due = now + (uint32_t)t.period;
        still = true;
        break;
      }
    if (!still) continue;  // killed by an earlier timer's handler
    d.wnd->SendMessage(UI_WM_TIMER, d.id);
    fired++;
  }
  return fired;
}

int Ui_TimerCount() { return (int)g_timers.size(); }

bool Ui_HasTimer(const CUiWnd* wnd, int id) {
  for (const Timer& t : g_timers)
    if (t.wnd == wnd && t.id == id) return true;
  return false;
}

// Only empties the lists: no window gets a message or is deleted by it.
void Ui_ResetWindowManager() {
  g_topLevels.clear();
  g_focus = nullptr;
  g_capture = nullptr;
  g_timers.clear();
  g_posted.clear();
  g_dirty = true;
  g_current = {nullptr, 0, 0, 0};
}
