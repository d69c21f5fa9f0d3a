/*
 * Applies the kit's geometry and tables to real windows. The placing functions convert the window
 * rectangle to a KitRect, let placement.h work out the corner, and move the window through MoveTo.
 * The drawing functions go to the toolkit's picture or to a painter handed in, and the skinning
 * takes its bitmap ids from the skin table.
 */
#include "frontend/kit/kit_window.h"

#include "frontend/kit/placement.h"
#include "frontend/kit/skin_table.h"
#include "frontend/kit/year_caption.h"
#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_wnd.h"

namespace {

KitRect ToKit(const UiRect& r) { return KitRect{r.left, r.top, r.right, r.bottom}; }

// Moves by rewriting the whole rectangle, so the present width and height are read first and
// passed back unchanged.
void MoveTo(CUiWnd* wnd, int x, int y) {
  const UiRect r = wnd->GetRect();
  wnd->MoveWindow(x, y, r.Width(), r.Height());
  wnd->Invalidate();
}

}  // namespace

void Ui_CenterWindow(CUiWnd* wnd) {
  const KitRect r = ToKit(wnd->GetRect());
  int x, y;
  // The result depends on where the window stands now: 400x300 at (0, 0) goes to (120, 90), but at
  // (10, 10) it goes to (130, 100). A second call therefore moves it again.
  Ui_CenteredOrigin(&r, &x, &y);
  MoveTo(wnd, x, y);
}

void Ui_CenterInParent(CUiWnd* wnd, int flags, CUiWnd* parent) {
  const KitRect w = ToKit(wnd->GetRect());
  const KitRect c = parent != nullptr ? ToKit(parent->GetClientRect()) : KitRect{0, 0, KIT_SCREEN_W, KIT_SCREEN_H};
  int x, y;
  Ui_PlacedOrigin(&w, &c, flags, &x, &y);
  MoveTo(wnd, x, y);
}

void Ui_DrawBitmapAt(CUiWnd* wnd, int id, int x, int y) {
  Picture* picture = UiLoop_Picture();
  const Bitmap* bitmap = Ui_GetBitmap(id);
  // Without a current picture, a loaded bitmap or an existing window there is nothing to draw on
  // or with, so the call ends quietly.
  if (picture == nullptr || bitmap == nullptr || !wnd->IsWindow()) return;
  CUiPainter painter = CUiPainter(picture).Within(wnd->GetWindowRect());
  painter.DrawBitmap(bitmap, x, y);
}

void Ui_SkinButton(CUiBitmapButton* button, int style) {
  const ButtonSkinStyle* s = ButtonSkin_Get(style);
  if (s != nullptr) button->LoadBitmaps(s->bitmaps[0], s->bitmaps[1], s->bitmaps[2], s->bitmaps[3]);
  button->SizeToContent();
}

void Frontend_DrawYearCaption(CUiPainter& painter, CUiWnd* wnd) {
  char text[YEAR_CAPTION_CHARS];
  // A false result means there is no caption to show, and text is then not used.
  if (!Frontend_YearCaptionText(text)) return;
  const KitRect r = Frontend_YearCaptionRect(wnd->GetClientRect().right);
  painter.DrawText(text, UiRect{r.left, r.top, r.right, r.bottom}, wnd->GetFont(), Ui_Rgb(255, 125, 125),
                   UI_DT_CENTER | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_NOPREFIX | UI_DT_END_ELLIPSIS);
}
