// CUiWnd, the base of every window of the toolkit: a rectangle in its
// parent's client area (a top-level window's in the 640x480 picture), an id,
// style bits, a text and a font, its children, and its messages. A message
// sent to a window goes through its window procedure: the standard one
// calls the virtual WindowProc, which looks the message up in the class's
// message map (plain tables of handlers, each class's map linked to its
// base's) and else gives it the default handling (DefWindowProc), which
// calls the virtual handlers (OnPaint, OnTimer, OnLButtonDown, ...). Hooks
// (frontend/widgets/subclass_wnd.h) replace the procedure to watch a window.
//
// The window manager's words are here too: the top-level windows in their
// stacking order, the keyboard focus, the mouse capture, the timers, the
// posted messages and the repaint flag. The modal loop
// (frontend/widgets/ui_loop.h) drives them. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/widgets/ui_font.h"
#include "frontend/widgets/ui_types.h"

class CUiPainter;
class CUiWnd;

// A window procedure: the standard one, or a hook's.
typedef int64_t (*UiWndProc)(CUiWnd* wnd, int message, int64_t wParam, int64_t lParam);

// One entry of a message map. message UI_WM_COMMAND with id matches that
// control's commands (code -1: any notification, else that code only);
// UI_WM_NOTIFY likewise. Any other message matches by number alone. The
// handler's answer is the message's result.
typedef int64_t (*UiMessageHandler)(CUiWnd* self, int64_t wParam, int64_t lParam);
struct UiMessageEntry {
  int message;
  int id;    // control id for commands and notifies
  int code;  // notification code, -1 any
  UiMessageHandler handler;
};
// A class's map: its entries (ended by an entry of message 0) and its base
// class's map (null at the root).
struct UiMessageMap {
  const UiMessageMap* base;
  const UiMessageEntry* entries;
};

// The message being handled (what default handling called from inside a
// handler or a hook works on).
struct UiCurrentMessage {
  CUiWnd* wnd;
  int message;
  int64_t wParam, lParam;
};
const UiCurrentMessage* Ui_GetCurrentMessage();
// Sets it and answers the one it replaces (hooks save and put it back).
UiCurrentMessage Ui_SetCurrentMessage(const UiCurrentMessage& m);

// What a control wants of the dialog's keyboard handling (GetDlgCode).
enum {
  UI_DLGC_WANTARROWS = 0x0001,  // arrows go to the control
  UI_DLGC_WANTTAB = 0x0002,
  UI_DLGC_WANTALLKEYS = 0x0004,
  UI_DLGC_WANTCHARS = 0x0080,
  UI_DLGC_BUTTON = 0x2000,         // a push button: Return clicks it while focused
  UI_DLGC_DEFPUSHBUTTON = 0x0010,  // the dialog's default button
  UI_DLGC_RADIOBUTTON = 0x0040,
  UI_DLGC_STATIC = 0x0100,         // never takes the focus
};

class CUiWnd {
 public:
  CUiWnd();
  // A window still alive is destroyed first (its hooks unhooked, its
  // children destroyed); its PostNcDestroy is not called from here.
  virtual ~CUiWnd();
  CUiWnd(const CUiWnd&) = delete;
  CUiWnd& operator=(const CUiWnd&) = delete;

  // Makes the window: a child of parent (null: a top-level window over the
  // picture, on top of the others) at rect of the parent's client area.
  // Sends UI_WM_CREATE; false when it is already a window.
  bool CreateEx(CUiWnd* parent, int id, const UiRect& rect, uint32_t style, const char* text);
  // Destroys the window and its children: UI_WM_DESTROY, the children,
  // then UI_WM_NCDESTROY (hooks end here) and PostNcDestroy, after which
  // the object may be gone. Its timers and posted messages go with it, and
  // the focus and capture if it held them. Nothing when not a window.
  void DestroyWindow();
  bool IsWindow() const { return alive_; }

  // Messages: sent now through the window procedure (0 for a window that
  // is gone), or posted for the loop to deliver after what it is doing.
  int64_t SendMessage(int message, int64_t wParam = 0, int64_t lParam = 0);
  void PostMessage(int message, int64_t wParam = 0, int64_t lParam = 0);
  // The map, then the default handling.
  virtual int64_t WindowProc(int message, int64_t wParam, int64_t lParam);
  // The default handling: the virtual handlers below.
  virtual int64_t DefWindowProc(int message, int64_t wParam, int64_t lParam);
  // The default handling of the message being handled.
  int64_t Default();
  virtual const UiMessageMap* GetMessageMap() const;
  // Whether the class's map has an entry for the message.
  bool HandlesMessage(int message) const;
  static const UiMessageMap kMessageMap;  // the root: no entries
  UiWndProc GetWndProc() const { return proc_; }
  void SetWndProc(UiWndProc proc) { proc_ = proc; }

  // The virtual handlers of the default handling.
  virtual void OnPaint(CUiPainter& painter);
  virtual void OnTimer(int id);
  virtual void OnMouseMove(int flags, UiPoint p);
  virtual void OnLButtonDown(int flags, UiPoint p);
  virtual void OnLButtonUp(int flags, UiPoint p);
  virtual void OnLButtonDblClk(int flags, UiPoint p);  // default: as a press
  virtual void OnRButtonDown(int flags, UiPoint p);
  virtual void OnRButtonUp(int flags, UiPoint p);
  // A mouse message with wParam and lParam -1 (a list's notice).
  virtual void OnMouseNotice(int message);
  virtual void OnKeyDown(int key, int repeat);
  virtual void OnKeyUp(int key);
  virtual void OnChar(const char* utf8);
  virtual void OnSetFocus();
  virtual void OnKillFocus();
  virtual void OnCaptureChanged();
  virtual void OnEnable(bool enabled);
  // A command from a control (or a menu): 1 when handled. The default
  // passes it to the parent.
  virtual int OnCommand(int id, int code, CUiWnd* from);
  virtual int64_t OnNotify(int id, UiNotify* notify);
  virtual void OnClose();  // default: destroys the window
  virtual void OnDestroy();
  // The last step of a window's life; a self-owning window deletes itself.
  virtual void PostNcDestroy();
  virtual int GetDlgCode();
  // Mouse tests pass through a window that answers true (labels, frames).
  virtual bool IsHitTransparent() const { return false; }

  // Relations.
  CUiWnd* GetParent() const { return parent_; }
  // The top-level window this one is inside (itself for a top-level one).
  CUiWnd* GetTopLevel();
  const std::vector<CUiWnd*>& Children() const { return children_; }
  CUiWnd* GetDlgItem(int id) const;  // a child (or deeper) with the id
  int GetDlgCtrlID() const { return id_; }
  void SetDlgCtrlID(int id) { id_ = id; }
  // Makes the window a child of another (null: top-level), keeping its rect.
  void SetParent(CUiWnd* parent);
  // The deepest visible, not hit-transparent window at a client point
  // (this one when no child is there; null outside).
  CUiWnd* ChildFromPoint(UiPoint clientPoint);

  // State.
  uint32_t GetStyle() const { return style_; }
  void ModifyStyle(uint32_t remove, uint32_t add);
  void SetWindowText(const char* text);
  const char* GetWindowText() const { return text_.c_str(); }
  void EnableWindow(bool enable);
  // Enabled itself and all its parents.
  bool IsWindowEnabled() const;
  void ShowWindow(bool show);
  // Visible itself and all its parents.
  bool IsWindowVisible() const;
  void SetFont(const UiFont& font);
  const UiFont& GetFont() const { return font_; }

  // Geometry: the rectangle in the parent's client area (the picture for
  // a top-level window); the client rectangle (0, 0, width, height); the
  // rectangle in the picture.
  UiRect GetRect() const { return rect_; }
  UiRect GetClientRect() const { return {0, 0, rect_.Width(), rect_.Height()}; }
  UiRect GetWindowRect() const;
  void MoveWindow(const UiRect& rectInParent);
  void MoveWindow(int x, int y, int width, int height) { MoveWindow(Ui_MakeRect(x, y, width, height)); }
  UiPoint ClientToScreen(UiPoint p) const;
  UiPoint ScreenToClient(UiPoint p) const;

  // Painting: marks the window for the loop's next repaint; paints this
  // window and its visible children with a painter for the picture.
  void Invalidate();
  void PaintTree(CUiPainter& pictureClip);

  // Timers of this window (period of at least 10 ms): the id, or 0 for an
  // id of 0 or a window that is gone. Setting an id again restarts it.
  int SetTimer(int id, int periodMs);
  void KillTimer(int id);
  // Focus and capture.
  void SetFocus();
  bool HasFocus() const;
  // Whether the window paints its focused look: with the focus, or while
  // SetFocusLook holds it (the gallery shows every state at once).
  bool LooksFocused() const { return HasFocus() || focusLook_; }
  void SetFocusLook(bool on) { focusLook_ = on; Invalidate(); }
  void SetCapture();

 private:
  friend void UiWnd_DestroyTree(CUiWnd* wnd, bool fromDestructor);
  void Unlink();
  CUiWnd* parent_ = nullptr;
  std::vector<CUiWnd*> children_;
  UiRect rect_ = {0, 0, 0, 0};
  int id_ = 0;
  uint32_t style_ = 0;
  std::string text_;
  UiFont font_;
  UiWndProc proc_;
  bool alive_ = false;
  bool destroying_ = false;
  bool focusLook_ = false;
};

// The standard window procedure: the window's WindowProc.
int64_t UiWnd_StandardProc(CUiWnd* wnd, int message, int64_t wParam, int64_t lParam);

// The window manager.
// Whether a pointer is a window alive now.
bool Ui_IsLiveWindow(const CUiWnd* wnd);
// The top-level windows, the bottom one first.
const std::vector<CUiWnd*>& Ui_TopLevelWindows();
// Brings a top-level window to the top of the stacking order.
void Ui_BringToTop(CUiWnd* wnd);
// The topmost visible top-level window at a picture point, and in it the
// window the mouse is over (null when none).
CUiWnd* Ui_WindowFromPoint(UiPoint picturePoint);
CUiWnd* Ui_GetFocus();
// Moves the focus (null: nowhere): the old window hears UI_WM_KILLFOCUS,
// the new one UI_WM_SETFOCUS.
void Ui_SetFocus(CUiWnd* wnd);
CUiWnd* Ui_GetCapture();
void Ui_ReleaseCapture();
// A repaint is due (something was invalidated since the last paint).
bool Ui_NeedsRepaint();
void Ui_SetNeedsRepaint(bool needed);

// Posted messages waiting, oldest first; Ui_TakePosted takes the oldest
// into out (1) or answers 0 when none waits.
struct UiPosted {
  CUiWnd* wnd;
  int message;
  int64_t wParam, lParam;
};
int Ui_TakePosted(UiPosted* out);
int Ui_PostedCount();
// Posts a mouse notice (wParam and lParam -1) of message to a window.
void Ui_PostMouseNotice(CUiWnd* to, int message);

// Timers: the milliseconds until the next one falls due (0 when one is due,
// -1 when none runs); Ui_FireDueTimers sends UI_WM_TIMER for every timer due
// at now (once each, however late) and answers how many it sent.
int Ui_NextTimerMs(uint32_t now);
int Ui_FireDueTimers(uint32_t now);
int Ui_TimerCount();
// Whether a window has a timer of the id running.
bool Ui_HasTimer(const CUiWnd* wnd, int id);

// Back to nothing: every window's focus, capture, timer and posted message
// forgotten (the windows themselves are not touched). For tests.
void Ui_ResetWindowManager();
