/*
 * Shows a short text with one or two buttons as a modal dialog whose template is built in memory
 * from the flags. The constructor picks the buttons, OnInitDialog sizes the box around the
 * measured text, and OnCommand turns a click into the answer. Ui_MessageBox is the way in: it
 * hands over to the platform's box when there is neither a window nor a script, and otherwise
 * makes sure that a Yes and No box answers only one of those two.
 */
#include "frontend/widgets/ui_message_box.h"

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_script.h"
#include "platform/msgbox.h"
#include "platform/window.h"

namespace {
enum { MARGIN = 12, ICON = 32, BUTTON_W = 75, BUTTON_H = 23, GAP = 8, TEXT_MAX_W = 360, TEXT_MIN_W = 160, CAPTION_H = 18 };
}  // namespace

// The base receives the address of template_ before that member is filled, so the template counts
// only once the body has run. It points at this object's own items_ and caption_, which ties it to
// the object's address.
CUiMessageBox::CUiMessageBox(const char* text, const char* caption, int flags, CUiWnd* parent)
    : CUiDialog(&template_, parent),
      text_(text != nullptr ? text : ""),
      caption_(caption != nullptr ? caption : ""),
      flags_(flags) {
  const bool yesNo = (flags & 0xF) == UI_MB_YESNO, okCancel = (flags & 0xF) == UI_MB_OKCANCEL;
  const int first = yesNo ? IDYES : IDOK;
  // Both items are filled in every case; the template's item count decides whether the second is
  // used.
  items_[0] = {UI_KIND_BUTTON, first, yesNo ? "Yes" : "OK", 0, 0, 10, 10, UI_WS_TABSTOP | UI_WS_GROUP | UI_BS_DEFPUSHBUTTON, 0};
  items_[1] = {UI_KIND_BUTTON, yesNo ? IDNO : IDCANCEL, yesNo ? "No" : "Cancel", 0, 0, 10, 10, UI_WS_TABSTOP, 0};
  // The template is laid out in OnInitDialog, in pixels; its units here only
  // need to be valid.
  template_ = {0, "message box", 0, 0, 200, 80, "MS Sans Serif", 8, UI_DS_CENTER, caption_.c_str(), items_,
               yesNo || okCancel ? 2 : 1};
}

// Works in pixels. One 13-pixel line with no icon and the least text width gives a box 184 wide
// (12 + 160 + 12) and 90 high (18 + 12 + 13 + 12 + 23 + 12), placed at (228, 195) in the 640x480
// picture.
void CUiMessageBox::Layout() {
  const UiFont font = GetFont();
  int textW = Ui_TextWidth(font, text_.c_str());
  if (textW > TEXT_MAX_W) textW = TEXT_MAX_W;
  if (textW < TEXT_MIN_W) textW = TEXT_MIN_W;
  // The wrapped height, measured by drawing into nothing.
  CUiPainter measure(nullptr);
  const int textH = measure.DrawText(text_.c_str(), {0, 0, textW, 2000}, font, UI_COLOUR_TEXT, UI_DT_WORDBREAK);
  const int iconW = HasIcon() ? ICON + MARGIN : 0;
  const int buttons = template_.itemCount;
  const int buttonsW = buttons * BUTTON_W + (buttons - 1) * GAP;
  int width = MARGIN * 2 + iconW + textW;
  if (width < buttonsW + 2 * MARGIN) width = buttonsW + 2 * MARGIN;
  // The body is at least as high as the icon when there is one. Empty text measures 0 and also
  // gets the icon's height.
  const int body = textH > (HasIcon() ? ICON : 0) ? textH : ICON;
  const int height = CAPTION_H + MARGIN + body + MARGIN + BUTTON_H + MARGIN;
  MoveWindow((640 - width) / 2, (480 - height) / 2, width, height);
  textRect_ = {MARGIN + iconW, CAPTION_H + MARGIN, MARGIN + iconW + textW, CAPTION_H + MARGIN + body};
  int x = (width - buttonsW) / 2;
  const int y = height - MARGIN - BUTTON_H;
  for (int i = 0; i < buttons; i++, x += BUTTON_W + GAP) {
    CUiWnd* b = GetDlgItem(items_[i].id);
    if (b != nullptr) b->MoveWindow(x, y, BUTTON_W, BUTTON_H);
  }
}

bool CUiMessageBox::OnInitDialog() {
  Layout();
  return true;
}

int CUiMessageBox::OnCommand(int id, int code, CUiWnd*) {
  if (code != UI_BN_CLICKED) return 0;
  const bool yesNo = (flags_ & 0xF) == UI_MB_YESNO;
  if (id == IDCANCEL && yesNo) return 1;  // Escape does nothing for Yes and No
  // With OK alone, a cancel command counts as OK.
  if (id == IDCANCEL && template_.itemCount == 1) id = IDOK;
  if (id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO) EndDialog(id);
  return 1;
}

void CUiMessageBox::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  p.FillRect(c, UI_COLOUR_FACE);
  p.Bevel(c, false);
  p.FillRect({2, 2, c.right - 2, CAPTION_H}, UI_COLOUR_SELECTION);
  p.DrawText(caption_.c_str(), {6, 2, c.right - 6, CAPTION_H}, GetFont(), UI_COLOUR_SELECTION_TEXT,
             UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_END_ELLIPSIS);
  if (HasIcon()) {  // a blue disc with a white "i"
    const int x0 = MARGIN, y0 = CAPTION_H + MARGIN;
    const double r = (double)ICON / 2;
    for (int y = 0; y < ICON; y++)
      for (int x = 0; x < ICON; x++) {
        // Measured from pixel centres, which keeps the disc symmetric: its top row has dy = -15.5
        // and covers x 12 to 19, eight pixels.
        const double dx = x + 0.5 - r, dy = y + 0.5 - r;
        if (dx * dx + dy * dy <= r * r) p.SetPixel(x0 + x, y0 + y, Ui_Rgb(30, 80, 200));
      }
    p.FillRect({x0 + 14, y0 + 6, x0 + 18, y0 + 10}, UI_COLOUR_WINDOW);
    p.FillRect({x0 + 14, y0 + 13, x0 + 18, y0 + 26}, UI_COLOUR_WINDOW);
  }
  p.DrawText(text_.c_str(), textRect_, GetFont(), UI_COLOUR_TEXT, UI_DT_WORDBREAK);
}

int Ui_MessageBox(CUiWnd* parent, const char* text, const char* caption, int flags) {
  if (!UiScript_Active() && !Window_IsOpen()) {
    const int kind = (flags & 0xF) == UI_MB_YESNO ? MSGBOX_YESNO : (flags & 0xF) == UI_MB_OKCANCEL ? MSGBOX_OKCANCEL : MSGBOX_OK;
    return MsgBox_Show(text, caption, kind);
  }
  CUiMessageBox box(text, caption, flags, parent);
  const int answer = box.DoModal();
  if (answer == IDOK || answer == IDCANCEL || answer == IDYES || answer == IDNO) {
    // A shutdown cancels the dialog whatever its buttons are, and a caller that asked Yes or No
    // should not have to handle IDCANCEL.
    if (answer == IDCANCEL && (flags & 0xF) == UI_MB_YESNO) return IDNO;  // ended under it
    return answer;
  }
  // Any other result of the run counts as a refusal.
  return (flags & 0xF) == UI_MB_YESNO ? IDNO : IDCANCEL;
}
