/*
 * Runs a pop-up menu as a modal window. The item layout, hot row and chosen command live in one
 * PopupTrack on the stack of Ui_TrackPopupMenu, and the window turns mouse and key messages into
 * calls on it. After an input that may close the menu, Finish looks at the track's done flag and
 * ends the modal loop with the command. While the loop runs, g_tracked points at the track and
 * keeps a second pop-up from starting.
 */
#include "frontend/widgets/ui_popup_menu.h"

#include <string>

#include "frontend/widgets/combo_model.h"
#include "frontend/widgets/menu_manager.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_painter.h"

namespace {
PopupTrack* g_tracked = nullptr;

// Text with a tab counts as label, a gap of 24 pixels and key text: a label 40 wide and keys 30
// wide give 94.
int Measure(const char* text, void* font) {
  std::string t = text;
  size_t tab = t.find('\t');
  if (tab == std::string::npos) return Ui_TextWidth(*static_cast<const UiFont*>(font), text);
  return Ui_TextWidth(*static_cast<const UiFont*>(font), t.substr(0, tab).c_str()) + 24 +
         Ui_TextWidth(*static_cast<const UiFont*>(font), t.substr(tab + 1).c_str());
}

// A tick in the box at the item's left.
void PaintCheck(CUiPainter& p, int x, int y, UiColour ink) {
  // Columns 2 pixels high: three step down to the right, then five step up, so the tick spans x to
  // x + 7 and y - 1 to y + 5.
  for (int k = 0; k < 3; k++) p.FillRect({x + k, y + 2 + k, x + k + 1, y + 4 + k}, ink);
  for (int k = 0; k < 5; k++) p.FillRect({x + 3 + k, y + 3 - k, x + 4 + k, y + 5 - k}, ink);
}

void PaintRadio(CUiPainter& p, int x, int y, UiColour ink) {
  const MenuMarkBitmap* mark = Menu_RadioMark();
  for (int j = 0; j < mark->h; j++)
    for (int i = 0; i < mark->w; i++)
      if (mark->ink[j * mark->w + i]) p.SetPixel(x + i, y + j, ink);
}

const UiDialogItem kNoItems[1] = {{UI_KIND_STATIC, UI_ID_STATIC, "", 0, 0, 1, 1, 0, 0}};
const UiDialogTemplate kPopupTemplate = {0, "pop-up menu", 0, 0, 40, 20, "MS Sans Serif", 8, 0, "", kNoItems, 0};

// The pop-up's window: over every other, holding the mouse.
class CUiPopupWnd : public CUiDialog {
 public:
  CUiPopupWnd(PopupTrack* track, bool rightButton) : CUiDialog(&kPopupTemplate, nullptr), t_(track), right_(rightButton) {}
  bool OnInitDialog() override {
    MoveWindow(Ui_MakeRect(t_->x, t_->y, t_->w, t_->h));
    SetFocus();
    // The capture brings presses outside the window to Press, which closes the menu on them.
    SetCapture();
    return false;
  }
  void OnPaint(CUiPainter& p) override {
    // The painter's origin is the window's corner: the track in picture
    // coordinates is drawn through a painter moved back by it.
    CUiPainter whole = p.Within({-t_->x, -t_->y, 640 - t_->x, 480 - t_->y});
    // With the track at (100, 50) the rectangle above is {-100, -50, 540, 430}, whose corner is
    // the picture's (0, 0).
    Ui_PaintPopup(whole, *t_, GetFont());
  }
  void OnMouseMove(int, UiPoint p) override {
    UiPoint s = ClientToScreen(p);
    int before = t_->hot;
    Popup_Hover(t_, s.x, s.y);
    if (t_->hot != before) Invalidate();
  }
  void OnLButtonDown(int, UiPoint p) override { Press(p); }
  void OnRButtonDown(int, UiPoint p) override { Press(p); }
  void OnLButtonUp(int, UiPoint p) override { Release(p); }
  void OnRButtonUp(int, UiPoint p) override {
    if (right_) Release(p);
  }
  void OnKeyDown(int key, int) override {
    Popup_Key(t_, key);
    Invalidate();
    Finish();
  }
  // Losing the mouse counts as Escape. When Finish itself gives the capture up, done is already
  // set, so a choice is not overwritten.
  void OnCaptureChanged() override {
    if (!t_->done) {
      Popup_Key(t_, COMBO_KEY_ESCAPE);
      Finish();
    }
  }
  int GetDlgCode() override { return UI_DLGC_WANTALLKEYS; }

 private:
  // A press inside does nothing, as the choice falls on the release; a press outside goes to the
  // track at once.
  void Press(UiPoint p) {
    UiPoint s = ClientToScreen(p);
    bool inside = s.x >= t_->x && s.x < t_->x + t_->w && s.y >= t_->y && s.y < t_->y + t_->h;
    if (!inside) {
      Popup_Click(t_, s.x, s.y);
      Finish();
    }
  }
  void Release(UiPoint p) {
    UiPoint s = ClientToScreen(p);
    Popup_Click(t_, s.x, s.y);
    Finish();
  }
  // Does nothing until the track is done, nor once the dialog is ending, so the input handlers
  // call it without checking first.
  void Finish() {
    if (!t_->done || IsEnding()) return;
    if (Ui_GetCapture() == this) Ui_ReleaseCapture();
    EndDialog(t_->command);
  }
  PopupTrack* t_;
  bool right_;
};
}  // namespace

const PopupTrack* Ui_TrackedPopup() { return g_tracked; }

void Ui_PaintPopup(CUiPainter& p, const PopupTrack& t, const UiFont& font) {
  const UiRect frame = Ui_MakeRect(t.x, t.y, t.w, t.h);
  p.FillRect(frame, UI_COLOUR_FACE);
  p.Bevel(frame, false);
  const int flags = UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_NOPREFIX;
  for (int i = 0; i < Menu_GetItemCount(t.menu); i++) {
    const MenuItem& item = t.menu->items[i];
    const int top = Popup_ItemTop(&t, i);
    if (item.type & MENU_SEPARATOR) {
      const int y = top + MENU_SEPARATOR_HEIGHT / 2 - 1;
      p.FillRect({t.x + 3, y, t.x + t.w - 3, y + 1}, UI_COLOUR_SHADOW);
      p.FillRect({t.x + 3, y + 1, t.x + t.w - 3, y + 2}, UI_COLOUR_LIGHT);
      continue;
    }
    const UiRect row = {t.x + 3, top, t.x + t.w - 3, top + MENU_ITEM_HEIGHT};
    const bool hot = i == t.hot;
    const bool disabled = (item.state & MENU_DISABLED) != 0;
    if (hot) p.FillRect(row, UI_COLOUR_SELECTION);
    const UiColour ink = disabled ? UI_COLOUR_GRAY_TEXT : hot ? UI_COLOUR_SELECTION_TEXT : UI_COLOUR_TEXT;
    if (item.state & MENU_CHECKED) {
      const int boxY = top + (static_cast<int>(MENU_ITEM_HEIGHT) - static_cast<int>(MENU_MARK_SIZE)) / 2;
      if (item.state & MENU_RADIO) PaintRadio(p, t.x + 5, boxY, ink);
      else PaintCheck(p, t.x + 7, boxY + 3, ink);
    }
    std::string text = item.text, keys;
    size_t tab = text.find('\t');
    if (tab != std::string::npos) {
      keys = text.substr(tab + 1);
      text = text.substr(0, tab);
    }
    const UiRect label = {t.x + MENU_TEXT_LEFT, top, t.x + t.w - MENU_TEXT_RIGHT, top + MENU_ITEM_HEIGHT};
    // The default item's label is drawn twice, one pixel apart, to thicken it; key text shares the
    // rectangle, aligned right.
    auto draw = [&](const UiRect& r, UiColour colour) {
      p.DrawText(text.c_str(), r, font, colour, flags);
      if (item.state & MENU_DEFAULT) p.DrawText(text.c_str(), Ui_OffsetRect(r, 1, 0), font, colour, flags);
      if (!keys.empty()) p.DrawText(keys.c_str(), r, font, colour, flags | UI_DT_RIGHT);
    };
    // A light copy one pixel down and right goes under the grey ink for an engraved look; on the
    // selection bar it is left out.
    if (disabled && !hot) draw(Ui_OffsetRect(label, 1, 1), UI_COLOUR_LIGHT);
    draw(label, ink);
  }
}

int Ui_TrackPopupMenu(Menu* popup, int flags, UiPoint point, CUiWnd* owner) {
  if (popup == nullptr || g_tracked != nullptr) return 0;
  CUiWnd* top = owner != nullptr && Ui_IsLiveWindow(owner) ? owner->GetTopLevel() : nullptr;
  // Sent before Popup_Start, so items that a handler changes are measured as changed.
  if (top != nullptr) top->SendMessage(UI_WM_INITMENUPOPUP, reinterpret_cast<int64_t>(popup), 0);
  UiFont font = Ui_DefaultFont();
  PopupTrack track;
  Popup_Start(&track, popup, point.x, point.y, Measure, &font);
  int command = 0;
  if (!track.done) {
    g_tracked = &track;
    CUiPopupWnd wnd(&track, (flags & UI_TPM_RIGHTBUTTON) != 0);
    int answer = wnd.DoModal();
    g_tracked = nullptr;
    command = answer > 0 && track.done ? track.command : 0;
  }
  // Handlers run during the modal loop may have destroyed the top-level window, so it is checked
  // again. The closed flags become 0xFFFF0000, which needs the 64-bit cast before the shift.
  if (top != nullptr && Ui_IsLiveWindow(top)) {
    top->SendMessage(UI_WM_MENUSELECT, static_cast<int64_t>(UI_MENU_CLOSED) << 16, 0);
    if (command != 0 && !(flags & UI_TPM_RETURNCMD)) top->PostMessage(UI_WM_COMMAND, Ui_MakeCommand(command, 0), 0);
  }
  return command;
}
