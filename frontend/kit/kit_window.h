// The kit's operations on the toolkit's windows (frontend/widgets/):
// placing a screen, drawing a bitmap resource into it, skinning its push
// buttons and the season year caption.
#pragma once

class CUiBitmapButton;
class CUiPainter;
class CUiWnd;

// Moves the window (its size kept) by half the difference between 640x480
// and its size, and repaints it: a window at the origin ends centred.
void Ui_CenterWindow(CUiWnd* wnd);
// Moves the window (its size kept) within the parent's client area shifted
// by the window's own top-left corner, by the placement flags of
// frontend/kit/placement.h; a null parent places it in the 640x480 picture.
void Ui_CenterInParent(CUiWnd* wnd, int flags, CUiWnd* parent);
// Draws bitmap resource id at (x, y) of the window's client area at its own
// size, now, into the toolkit's picture; a missing bitmap draws nothing (it
// is reported once). Outside a paint the drawing lasts until the window is
// next painted, so a screen draws its decorations from its paint handler.
void Ui_DrawBitmapAt(CUiWnd* wnd, int id, int x, int y);
// Loads the four bitmaps of ButtonSkinStyle style (0-24) into the button,
// then sizes it to them; another style loads nothing and only sizes it.
void Ui_SkinButton(CUiBitmapButton* button, int style);
// In season mode only, draws "Year: %d" of SeasonYear with the painter of
// the window's paint, in RGB(255, 125, 125), transparent, in the rectangle
// from (client right - 120, 2) to (client right - 5, 18), on one line,
// centred both ways, ended with "..." when it does not fit.
void Frontend_DrawYearCaption(CUiPainter& painter, CUiWnd* wnd);
