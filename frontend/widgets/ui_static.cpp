/*
 * Paints three display-only controls: a label, a titled frame and a bitmap. Setters only store a
 * value and mark the screen for repainting, and the next OnPaint reads the fields, the style bits
 * and the window text afresh. Label style bits are turned into drawing flags by TextFlags at each
 * paint, so a style change needs no other update.
 */
#include "frontend/widgets/ui_static.h"

#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_painter.h"

void CUiStatic::SetTextColour(UiColour colour) {
  text_ = colour;
  Invalidate();
}

void CUiStatic::SetBackColour(UiColour colour) {
  back_ = colour;
  Invalidate();
}

void CUiStatic::SetTransparent(bool transparent) {
  const uint32_t bit = UI_SS_OPAQUE;
  // ModifyStyle takes the bits to remove, then those to add, and asks for the repaint itself.
  ModifyStyle(transparent ? bit : 0, transparent ? 0 : bit);
}

int CUiStatic::TextFlags() const {
  const uint32_t s = GetStyle();
  int flags = UI_DT_NOPREFIX;
  if (s & UI_SS_CENTER) flags |= UI_DT_CENTER;
  else if (s & UI_SS_RIGHT) flags |= UI_DT_RIGHT;
  // Vertical centring and the ellipsis each imply one line, so only a label with none of these
  // three bits wraps. UI_SS_CENTER with UI_SS_VCENTER gives centred, single-line, vertically
  // centred text.
  if (s & (UI_SS_VCENTER | UI_SS_SINGLELINE | UI_SS_ENDELLIPSIS)) flags |= UI_DT_SINGLELINE;
  else flags |= UI_DT_WORDBREAK;
  if (s & UI_SS_VCENTER) flags |= UI_DT_VCENTER;
  if (s & UI_SS_ENDELLIPSIS) flags |= UI_DT_END_ELLIPSIS;
  return flags;
}

void CUiStatic::OnPaint(CUiPainter& p) {
  if (!IsTransparent()) p.FillRect(GetClientRect(), back_);
  p.DrawText(GetWindowText(), GetClientRect(), GetFont(), IsWindowEnabled() ? text_ : UI_COLOUR_GRAY_TEXT, TextFlags());
}

void CUiGroupBox::SetTextColour(UiColour colour) {
  text_ = colour;
  Invalidate();
}

void CUiGroupBox::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  const int line = Ui_LineHeight(GetFont());
  // The frame's top edge runs through the middle of the title's line: a 16-pixel line puts it 8
  // down.
  const int top = line / 2;
  const char* title = GetWindowText();
  // An empty title leaves no gap, so the two pieces of the top edge meet.
  const int titleWidth = title[0] != '\0' ? Ui_TextWidth(GetFont(), title) + 4 : 0;
  // An etched frame: a shaded line with a lit one inside it, broken for the title.
  const UiRect outer = {c.left, c.top + top, c.right - 1, c.bottom - 1};
  // The outer frame stops one pixel short at the right and bottom, which keeps this shifted copy
  // inside the client.
  const UiRect inner = Ui_OffsetRect(outer, 1, 1);
  for (int pass = 0; pass < 2; pass++) {
    const UiRect& r = pass == 0 ? outer : inner;
    const UiColour colour = pass == 0 ? UI_COLOUR_SHADOW : UI_COLOUR_LIGHT;
    p.FillRect({r.left, r.top, r.left + 6, r.top + 1}, colour);
    // With a titleWidth of 40 the outer edge is open from left + 6 to left + 46, and the title
    // starts at left + 8.
    p.FillRect({r.left + 6 + titleWidth, r.top, r.right, r.top + 1}, colour);
    p.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    p.FillRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    p.FillRect({r.right - 1, r.top, r.right, r.bottom}, colour);
  }
  if (titleWidth > 0)
    p.DrawText(title, {c.left + 8, c.top, c.left + 8 + titleWidth, c.top + line}, GetFont(),
               IsWindowEnabled() ? text_ : UI_COLOUR_GRAY_TEXT, UI_DT_SINGLELINE);
}

bool CUiPicture::CreateFromItem(CUiWnd* parent, const UiDialogItem& item, const UiRect& rect) {
  // Stored before the base creation, so the id is already in place for whatever runs during it.
  bitmap_ = item.resource;
  return CUiControl::CreateFromItem(parent, item, rect);
}

void CUiPicture::SetBitmap(int id) {
  bitmap_ = id;
  Invalidate();
}

void CUiPicture::OnPaint(CUiPainter& p) { p.DrawBitmap(Ui_GetBitmap(bitmap_), 0, 0); }
