/*
 * Turns mouse, key and message input into clicks and paints the push, bitmap, check and radio
 * buttons. Input ends in the virtual Click, where a check box or radio button changes its check
 * before UI_BN_CLICKED goes to the parent. The mouse handlers share tracking_ and pressed_: a
 * press starts tracking and captures the mouse, a move shows whether the pointer is still inside,
 * a release decides on the click, and a lost capture cancels it. Painting only reads this state,
 * so the setters invalidate the button when it changes.
 */
#include "frontend/widgets/ui_button.h"

#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_painter.h"

namespace {
const UiDialogScale kDefaultScale = {1.5, 1.625};

UiDialogScale ScaleOf(const CUiWnd* w) {
  const CUiDialog* d = w->GetParent() != nullptr ? dynamic_cast<const CUiDialog*>(w->GetParent()) : nullptr;
  return d != nullptr ? d->GetDialogScale() : kDefaultScale;
}
}  // namespace

void CUiButton::Click() { NotifyParent(UI_BN_CLICKED); }

void CUiButton::SetState(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Invalidate();
}

int64_t CUiButton::WindowProc(int message, int64_t wParam, int64_t lParam) {
  if (message == UI_BM_CLICK) {
    if (IsWindowEnabled()) Click();
    return 0;
  }
  return CUiControl::WindowProc(message, wParam, lParam);
}

int CUiButton::GetDlgCode() { return UI_DLGC_BUTTON | (IsDefault() ? UI_DLGC_DEFPUSHBUTTON : 0); }

void CUiButton::OnLButtonDown(int, UiPoint) {
  tracking_ = true;
  SetState(true);
  // With the capture held, a release outside the button still arrives here, and tracking ends
  // without a click.
  SetCapture();
}

void CUiButton::OnMouseMove(int, UiPoint p) {
  if (tracking_) SetState(GetClientRect().Contains(p));
}

void CUiButton::OnLButtonUp(int, UiPoint p) {
  if (!tracking_) return;
  // Tracking and the pressed look are reset before the capture is given up, so an OnCaptureChanged
  // that follows from it finds nothing left to undo. The inside test is kept in a local for the
  // click.
  tracking_ = false;
  const bool inside = GetClientRect().Contains(p);
  SetState(false);
  if (Ui_GetCapture() == this) Ui_ReleaseCapture();
  if (inside) Click();  // last: the parent may end the dialog
}

void CUiButton::OnCaptureChanged() {
  tracking_ = false;
  SetState(false);
}

void CUiButton::OnKeyDown(int key, int) {
  if (key == UI_KEY_SPACE) Click();
}

// With OK as the default and Cancel focused, Cancel wears the frame and OK loses it; with the
// focus in an edit field, OK has it again. Kinds whose GetDlgCode lacks UI_DLGC_BUTTON, such as
// the check box, never wear it. Ui_IsLiveWindow has to be asked before focus is dereferenced.
bool CUiButton::ShowsDefaultFrame() {
  if (!(GetDlgCode() & UI_DLGC_BUTTON)) return false;
  if (HasFocus()) return true;
  CUiWnd* focus = Ui_GetFocus();
  const bool otherPushFocused = focus != nullptr && focus != this && Ui_IsLiveWindow(focus) &&
                                focus->GetTopLevel() == GetTopLevel() && (focus->GetDlgCode() & UI_DLGC_BUTTON);
  return IsDefault() && !otherPushFocused;
}

void CUiButton::PaintPlain(CUiPainter& p) {
  const UiRect c = GetClientRect();
  UiRect face = c;
  if (ShowsDefaultFrame()) {
    p.FrameRect(c, UI_COLOUR_TEXT);
    face = Ui_InflateRect(c, -1, -1);
  }
  p.FillRect(face, UI_COLOUR_FACE);
  p.Bevel(face, pressed_);
  // The text moves one pixel right and down with the pressed face.
  const int shift = pressed_ ? 1 : 0;
  const UiRect textRect = Ui_OffsetRect(Ui_InflateRect(face, -3, -2), shift, shift);
  const int flags = UI_DT_CENTER | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_END_ELLIPSIS;
  if (IsWindowEnabled()) {
    p.DrawText(GetWindowText(), textRect, GetFont(), text_, flags);
  } else {
    // The light copy goes first, one pixel right and down, so the grey text drawn over it looks
    // engraved.
    p.DrawText(GetWindowText(), Ui_OffsetRect(textRect, 1, 1), GetFont(), UI_COLOUR_LIGHT, flags);
    p.DrawText(GetWindowText(), textRect, GetFont(), UI_COLOUR_GRAY_TEXT, flags);
  }
  if (LooksFocused()) p.FocusRect(Ui_InflateRect(face, -4, -4));
}

void CUiButton::OnPaint(CUiPainter& p) { PaintPlain(p); }

int CUiBitmapButton::LoadBitmaps(int normal, int pressed, int focused, int disabled) {
  const int ids[UI_BITMAP_STATES] = {normal, pressed, focused, disabled};
  int found = 0;
  for (int i = 0; i < UI_BITMAP_STATES; i++) {
    ids_[i] = ids[i];
    // Counts an id with a picture once per state that uses it. The lookup also fills the picture
    // cache, so the first paint in another state need not read a file.
    found += Ui_GetBitmap(ids[i]) != nullptr;
  }
  Invalidate();
  return found;
}

// The order is the precedence: a disabled button shows as disabled even while pressed or focused,
// and pressed wins over focused.
int CUiBitmapButton::ShownState() const {
  if (!IsWindowEnabled()) return UI_BITMAP_DISABLED;
  if (pressed_) return UI_BITMAP_PRESSED;
  if (LooksFocused()) return UI_BITMAP_FOCUSED;
  return UI_BITMAP_NORMAL;
}

const Bitmap* CUiBitmapButton::ShownBitmap() const {
  const Bitmap* b = Ui_GetBitmap(ids_[ShownState()]);
  return b != nullptr ? b : Ui_GetBitmap(ids_[UI_BITMAP_NORMAL]);
}

void CUiBitmapButton::SizeToContent() {
  const Bitmap* b = Ui_GetBitmap(ids_[UI_BITMAP_NORMAL]);
  for (int i = 1; b == nullptr && i < UI_BITMAP_STATES; i++) b = Ui_GetBitmap(ids_[i]);
  if (b == nullptr) return;
  const UiRect r = GetRect();
  MoveWindow(r.left, r.top, b->width, b->height);
}

void CUiBitmapButton::OnPaint(CUiPainter& p) {
  const Bitmap* b = ShownBitmap();
  if (b == nullptr) {
    PaintPlain(p);
    return;
  }
  p.DrawBitmap(b, 0, 0);
}

void CUiCheckButton::SetCheck(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Invalidate();
}

int64_t CUiCheckButton::WindowProc(int message, int64_t wParam, int64_t lParam) {
  if (message == UI_BM_GETCHECK) return checked_ ? UI_BST_CHECKED : UI_BST_UNCHECKED;
  if (message == UI_BM_SETCHECK) {
    // A value other than UI_BST_CHECKED clears the check. No UI_BN_CLICKED is sent for a check set
    // by message.
    SetCheck(wParam == UI_BST_CHECKED);
    return 0;
  }
  return CUiButton::WindowProc(message, wParam, lParam);
}

UiRect CUiCheckButton::BoxRect() const {
  const UiDialogScale s = ScaleOf(this);
  const int w = Ui_DuToPixelsX(s, 8), h = Ui_DuToPixelsY(s, 8);
  // The two scales can differ, so the smaller side is used to keep the box square: 12 by 13 pixels
  // becomes 12 by 12.
  const int side = w < h ? w : h;
  const int top = (GetRect().Height() - side) / 2;
  const int left = (GetStyle() & UI_BS_LEFTTEXT) ? GetRect().Width() - side : 0;
  return Ui_MakeRect(left, top, side, side);
}

UiRect CUiCheckButton::TextRect() const {
  const UiRect box = BoxRect();
  if (GetStyle() & UI_BS_LEFTTEXT) return {0, 0, box.left - 4, GetRect().Height()};
  return {box.right + 4, 0, GetRect().Width(), GetRect().Height()};
}

void CUiCheckButton::PaintBox(CUiPainter& p, bool round) {
  const UiRect box = BoxRect();
  const bool enabled = IsWindowEnabled();
  const UiColour fill = enabled && !pressed_ ? UI_COLOUR_WINDOW : UI_COLOUR_FACE;
  const UiColour mark = enabled ? UI_COLOUR_TEXT : UI_COLOUR_GRAY_TEXT;
  const int n = box.Width();
  if (!round) {
    p.FillRect(box, fill);
    p.Bevel(box, true);
    if (checked_) {  // a tick: a short stroke down, a long one up, two pixels thick
      // For a 13 pixel box down is 3 and up is 4: the stroke falls through columns 3 to 5 with its
      // top at rows 5, 6, 7, then climbs through columns 6 to 9 at rows 6, 5, 4, 3, which leaves
      // three columns free on either side.
      const int x0 = box.left + 3, y0 = box.top + n / 2 - 1, down = (n - 6) / 3 + 1, up = n - 6 - down;
      for (int i = 0; i < down; i++) p.FillRect({x0 + i, y0 + i, x0 + i + 1, y0 + i + 2}, mark);
      for (int j = 1; j <= up; j++) p.FillRect({x0 + down - 1 + j, y0 + down - 1 - j, x0 + down + j, y0 + down + 1 - j}, mark);
    }
  } else {
    const double r = n / 2.0, cx = box.left + r, cy = box.top + r;
    for (int y = box.top; y < box.bottom; y++)
      for (int x = box.left; x < box.right; x++) {
        // Distances are taken from the pixel's centre, hence the 0.5, and compared squared. In a
        // 13 pixel box r is 6.5: the ring lies beyond 5 pixels from the centre, dark at the upper
        // left and light at the lower right for a sunken look, and the dot reaches 2.6.
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
        if (d2 > r * r) continue;
        UiColour c = fill;
        if (d2 > (r - 1.5) * (r - 1.5)) c = dx + dy < 0 ? UI_COLOUR_SHADOW : UI_COLOUR_LIGHT;
        if (checked_ && d2 <= (r / 2.5) * (r / 2.5)) c = mark;
        p.SetPixel(x, y, c);
      }
  }
  const UiRect text = TextRect();
  const int flags = UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_END_ELLIPSIS | ((GetStyle() & UI_BS_LEFTTEXT) ? UI_DT_RIGHT : 0);
  p.DrawText(GetWindowText(), text, GetFont(), enabled ? text_ : UI_COLOUR_GRAY_TEXT, flags);
  if (LooksFocused()) {
    const int w = Ui_TextWidth(GetFont(), GetWindowText()), h = Ui_LineHeight(GetFont());
    const int top = (text.Height() - h) / 2;
    const int left = (GetStyle() & UI_BS_LEFTTEXT) ? text.right - w : text.left;
    // The frame is cut to the text's rectangle when the text is too long and drawn with an
    // ellipsis.
    p.FocusRect({left - 2, top - 1, left + (w < text.Width() ? w : text.Width()) + 2, top + h + 1});
  }
}

void CUiCheckBox::Click() {
  // Changed before the notice, so the parent reads the new check when it handles the click.
  SetCheck(!checked_);
  NotifyParent(UI_BN_CLICKED);
}

void CUiRadioButton::Click() {
  CUiWnd* parent = GetParent();
  if (parent != nullptr) {
    // The group: from the nearest WS_GROUP at or before this one to the next.
    const std::vector<CUiWnd*>& siblings = parent->Children();
    int at = 0;
    while (at < (int)siblings.size() && siblings[at] != this) at++;
    // For siblings A, B, C, D with UI_WS_GROUP on A and D, a click on C gives at 2 and start 0,
    // and the loop below stops at D, so A and B are unchecked. Without a mark the group begins at
    // the first child.
    int start = at;
    while (start > 0 && !(siblings[start]->GetStyle() & UI_WS_GROUP)) start--;
    for (int i = start; i < (int)siblings.size(); i++) {
      // Only marks after this button end the group; the one at start, which may be this button's
      // own, opens it. Siblings that are not radio buttons are passed over.
      if (i > at && (siblings[i]->GetStyle() & UI_WS_GROUP)) break;
      CUiRadioButton* other = dynamic_cast<CUiRadioButton*>(siblings[i]);
      if (other != nullptr && other != this) other->SetCheck(false);
    }
  }
  SetCheck(true);
  NotifyParent(UI_BN_CLICKED);
}
