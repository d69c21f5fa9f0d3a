// The toolkit's shared words: rectangles and points (picture pixels unless
// a header says dialog units), colours (0x00RRGGBB), the message numbers
// windows exchange, window and control style bits, the dialog answers, the
// key codes and the command notifications. Numbers follow the window
// messages the screens were written against, so a screen's "private
// message 1124" or "user message + 109" reads as it always did.
#pragma once
#include <cstdint>

struct UiPoint {
  int x, y;
};

// left and top inside, right and bottom just outside.
struct UiRect {
  int left, top, right, bottom;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(UiPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
};

UiRect Ui_MakeRect(int x, int y, int width, int height);
// The overlap (empty, at a's origin, when none).
UiRect Ui_IntersectRect(const UiRect& a, const UiRect& b);
UiRect Ui_OffsetRect(const UiRect& r, int dx, int dy);
UiRect Ui_InflateRect(const UiRect& r, int dx, int dy);
bool Ui_EqualRect(const UiRect& a, const UiRect& b);

typedef uint32_t UiColour;  // 0x00RRGGBB
inline UiColour Ui_Rgb(int r, int g, int b) {
  return (uint32_t)(r & 0xFF) << 16 | (uint32_t)(g & 0xFF) << 8 | (uint32_t)(b & 0xFF);
}

// The kit's own colours for what a skin does not paint.
constexpr UiColour UI_COLOUR_FACE = 0xC0C0C0;       // button faces, boxes
constexpr UiColour UI_COLOUR_LIGHT = 0xFFFFFF;      // the lit edge
constexpr UiColour UI_COLOUR_SHADOW = 0x808080;     // the shaded edge
constexpr UiColour UI_COLOUR_DARK = 0x404040;       // the outer shaded edge
constexpr UiColour UI_COLOUR_TEXT = 0x000000;
constexpr UiColour UI_COLOUR_GRAY_TEXT = 0x808080;  // disabled text
constexpr UiColour UI_COLOUR_WINDOW = 0xFFFFFF;     // edit and list fields
constexpr UiColour UI_COLOUR_SELECTION = 0x000080;  // selected items
constexpr UiColour UI_COLOUR_SELECTION_TEXT = 0xFFFFFF;
constexpr UiColour UI_COLOUR_DESKTOP = 0x101418;    // behind every screen when the host paints nothing

// Messages.
enum {
  UI_WM_CREATE = 0x0001,
  UI_WM_DESTROY = 0x0002,
  UI_WM_MOVE = 0x0003,
  UI_WM_SIZE = 0x0005,
  UI_WM_SETFOCUS = 0x0007,
  UI_WM_KILLFOCUS = 0x0008,
  UI_WM_ENABLE = 0x000A,
  UI_WM_SETTEXT = 0x000C,
  UI_WM_PAINT = 0x000F,        // wParam: the CUiPainter* to paint with
  UI_WM_CLOSE = 0x0010,
  UI_WM_SHOWWINDOW = 0x0018,   // wParam: 1 shown, 0 hidden
  UI_WM_NOTIFY = 0x004E,       // wParam: control id, lParam: UiNotify*
  UI_WM_NCDESTROY = 0x0082,    // the last message a window gets
  UI_WM_KEYDOWN = 0x0100,      // wParam: UI_KEY_*, lParam: 1 when the key repeats
  UI_WM_KEYUP = 0x0101,
  UI_WM_CHAR = 0x0102,         // wParam: const char* of the UTF-8 characters typed
  UI_WM_INITDIALOG = 0x0110,
  UI_WM_COMMAND = 0x0111,      // wParam: Ui_MakeCommand(id, code), lParam: CUiWnd* of the control
  UI_WM_TIMER = 0x0113,        // wParam: timer id
  UI_WM_HSCROLL = 0x0114,      // sliders and spin buttons: wParam position, lParam CUiWnd*
  UI_WM_VSCROLL = 0x0115,
  UI_WM_MOUSEMOVE = 0x0200,    // wParam: UI_MK_*, lParam: Ui_MakePointParam (client), or -1/-1 notices
  UI_WM_LBUTTONDOWN = 0x0201,
  UI_WM_LBUTTONUP = 0x0202,
  UI_WM_LBUTTONDBLCLK = 0x0203,
  UI_WM_RBUTTONDOWN = 0x0204,
  UI_WM_RBUTTONUP = 0x0205,
  UI_WM_CAPTURECHANGED = 0x0215,  // the window lost the mouse capture
  UI_BM_GETCHECK = 0x00F0,     // buttons: the check state
  UI_BM_SETCHECK = 0x00F1,     // wParam: UI_BST_*
  UI_BM_CLICK = 0x00F5,        // pressed and released, as by the mouse
  UI_WM_USER = 0x0400,
  // The screens' private posted messages, 1124-1133 (user + 100 to + 109);
  // the platform's posted codes c arrive as UI_WM_USER + c.
  UI_WM_PRIVATE_FIRST = UI_WM_USER + 100,
  UI_WM_PRIVATE_LAST = UI_WM_USER + 109,
};

// Check states.
enum { UI_BST_UNCHECKED = 0, UI_BST_CHECKED = 1 };
// Mouse-message wParam bits.
enum { UI_MK_LBUTTON = 1, UI_MK_RBUTTON = 2, UI_MK_SHIFT = 4, UI_MK_CONTROL = 8 };

// Dialog answers.
enum { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
// The id of a control no one addresses (labels, frames).
enum { UI_ID_STATIC = -1 };

// Window style bits (the high word) and control style bits (the low word,
// meaning what the control's header says).
constexpr uint32_t UI_WS_VISIBLE = 0x10000000u;
constexpr uint32_t UI_WS_DISABLED = 0x08000000u;
constexpr uint32_t UI_WS_GROUP = 0x00020000u;    // the first control of a group (radio buttons, Tab stops)
constexpr uint32_t UI_WS_TABSTOP = 0x00010000u;  // Tab reaches it
constexpr uint32_t UI_WS_CHILD = 0x40000000u;

// Command notification codes (the high half of a UI_WM_COMMAND's wParam).
enum {
  UI_BN_CLICKED = 0,
  UI_EN_CHANGE = 0x0300,    // an edit's text changed
  UI_EN_MAXTEXT = 0x0501,   // typing stopped at the edit's limit
  UI_CBN_SELCHANGE = 1,     // a list's or combo's selection changed
  UI_CBN_DBLCLK = 2,
  UI_SN_CHANGED = 0x0700,   // a slider's or spin button's position changed
};

inline int64_t Ui_MakeCommand(int id, int code) { return (int64_t)((uint32_t)(code & 0xFFFF) << 16 | (uint32_t)(id & 0xFFFF)); }
// Ids are 16-bit words: menu commands run up to 40046, and 0xFFFF is the
// id of no control (UI_ID_STATIC).
inline int Ui_CommandId(int64_t wParam) { return (wParam & 0xFFFF) == 0xFFFF ? -1 : (int)(wParam & 0xFFFF); }
inline int Ui_CommandCode(int64_t wParam) { return (int)((wParam >> 16) & 0xFFFF); }
// A mouse message's point, as a 16-bit signed x and y.
inline int64_t Ui_MakePointParam(UiPoint p) { return (int64_t)((uint32_t)(uint16_t)p.y << 16 | (uint16_t)p.x); }
inline UiPoint Ui_PointFromParam(int64_t l) { return {(int)(int16_t)(l & 0xFFFF), (int)(int16_t)((l >> 16) & 0xFFFF)}; }
// The notices the player lists post to their screens: a mouse message with
// wParam and lParam both -1 (a press in a list, a drop carried out); a
// screen tells them from real mouse messages by this.
inline bool Ui_IsMouseNotice(int64_t wParam, int64_t lParam) { return wParam == -1 && lParam == -1; }

// A UI_WM_NOTIFY's record (controls with more to say than a command).
struct UiNotify {
  class CUiWnd* from;
  int id;
  int code;
  int item, subItem;   // the row and column concerned, -1 none
  UiPoint point;       // client point of the control, where it matters
  int64_t data;        // the control's own word
};

// Key codes (a UI_WM_KEYDOWN's wParam): letters and digits are their
// upper-case ASCII codes.
enum {
  UI_KEY_NONE = 0,
  UI_KEY_BACKSPACE = 0x08,
  UI_KEY_TAB = 0x09,
  UI_KEY_RETURN = 0x0D,
  UI_KEY_SHIFT = 0x10,
  UI_KEY_CONTROL = 0x11,
  UI_KEY_ESCAPE = 0x1B,
  UI_KEY_SPACE = 0x20,
  UI_KEY_PAGE_UP = 0x21,
  UI_KEY_PAGE_DOWN = 0x22,
  UI_KEY_END = 0x23,
  UI_KEY_HOME = 0x24,
  UI_KEY_LEFT = 0x25,
  UI_KEY_UP = 0x26,
  UI_KEY_RIGHT = 0x27,
  UI_KEY_DOWN = 0x28,
  UI_KEY_INSERT = 0x2D,
  UI_KEY_DELETE = 0x2E,
  UI_KEY_APPS = 0x5D,  // the Menu (application) key: a context menu
  UI_KEY_F1 = 0x70,  // to UI_KEY_F1 + 11
  UI_KEY_F10 = 0x79,
  // Shift+Tab, as the dialog's key handling receives it.
  UI_KEY_BACKTAB = 0x10009,
};
