// Pop-up menus on screen: a menu (frontend/widgets/menu_model.h) tracked
// over every window from a point, until an item is chosen or the pop-up is
// closed. Before it opens, the owner's top-level window hears
// UI_WM_INITMENUPOPUP (so its hooks, the menu manager among them, see the
// pop-up); when it closes, UI_WM_MENUSELECT with the "menu closed" flags;
// the chosen item's command then reaches the top-level window as a
// UI_WM_COMMAND (posted, so it arrives after the tracking has returned),
// unless the caller asked for the command back instead.
//
// The pop-up shows separators as etched lines, disabled items greyed, the
// default item in heavier letters, a check mark or, for a radio choice,
// the radio mark (Menu_RadioMark) at the left, and the text after a tab
// right-aligned.
#pragma once

#include "frontend/widgets/menu_model.h"
#include "frontend/widgets/ui_wnd.h"

// The menu messages.
enum {
  UI_WM_SYSCOLORCHANGE = 0x0015,
  UI_WM_SETTINGCHANGE = 0x001A,
  UI_WM_DRAWITEM = 0x002B,     // lParam: the MenuItem* to draw
  UI_WM_MEASUREITEM = 0x002C,  // lParam: the MenuItem* to measure
  UI_WM_INITMENUPOPUP = 0x0117,  // wParam: the Menu*, lParam: its index (low word), 1 in the high word for a system menu
  UI_WM_MENUSELECT = 0x011F,     // wParam: item id (low word), flags (high word); lParam: the Menu* (0: closed)
  UI_WM_MENUCHAR = 0x0120,       // wParam: the character (low byte), flags (high word); lParam: the Menu*
  UI_MENU_CLOSED = 0xFFFF,       // UI_WM_MENUSELECT's flags when the menu has closed
};

// Tracking flags.
enum { UI_TPM_LEFTBUTTON = 0, UI_TPM_RIGHTBUTTON = 2, UI_TPM_RETURNCMD = 0x100 };

// Tracks the pop-up at a point of the picture for owner: the command chosen
// (0 none). Without UI_TPM_RETURNCMD the command is also posted to the
// owner's top-level window.
int Ui_TrackPopupMenu(Menu* popup, int flags, UiPoint picturePoint, CUiWnd* owner);
// The pop-up being tracked now (null when none): tests and the gallery
// look at it.
const PopupTrack* Ui_TrackedPopup();
// Paints a tracked pop-up (what the pop-up's window draws).
void Ui_PaintPopup(CUiPainter& painter, const PopupTrack& track, const UiFont& font);
