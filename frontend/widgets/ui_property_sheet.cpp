/*
 * Runs several dialog templates as one tabbed dialog. DoModal builds the sheet's own template from
 * the pages' sizes, OnInitDialog lays out the tabs and shows the start page, and ShowPage creates
 * page windows as they are needed. The model holds tab positions, the active index and which pages
 * have been made; pages_ holds the dialogs, and one index serves both lists.
 */
#include "frontend/widgets/ui_property_sheet.h"

#include <algorithm>

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_painter.h"

namespace {
int TabMeasure(const char* text, void* font) { return Ui_TextWidth(*static_cast<const UiFont*>(font), text); }
}  // namespace

CUiPropertySheet::CUiPropertySheet(const char* caption, CUiWnd* parent)
    : CUiDialog(nullptr, parent), caption_(caption != nullptr ? caption : "") {}

// The model takes the page first and may refuse it; pushing only afterwards keeps pages_ and
// model_.pages in step.
void CUiPropertySheet::AddPage(CUiPropertyPage* page) {
  if (page == nullptr || PropSheet_AddPage(&model_, page->GetTemplate()->caption) < 0) return;
  pages_.push_back(page);
}

// An index out of range is kept in startPage_ as it is; OnInitDialog then opens page 0.
void CUiPropertySheet::SetActivePage(int index) {
  startPage_ = index;
  PropSheet_SetStartPage(&model_, index);
  if (IsWindow()) ShowPage(index);
}

CUiPropertyPage* CUiPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

int CUiPropertySheet::DoModal() {
  if (pages_.empty()) return -1;
  // The sheet is as large as its largest page, with the tabs above and
  // the buttons below, in the first page's units.
  const UiDialogTemplate* first = pages_[0]->GetTemplate();
  int cx = 0, cy = 0;
  for (CUiPropertyPage* page : pages_) {
    cx = std::max(cx, page->GetTemplate()->cx);
    cy = std::max(cy, page->GetTemplate()->cy);
  }
  const UiDialogScale s = Ui_DialogScale(first->face, first->points);
  const double tabH = UI_SHEET_TAB_H, buttonH = UI_SHEET_BUTTON_H, buttonW = UI_SHEET_BUTTON_W;
  // Pixel sizes become dialog units, with + 1 so the truncation never leaves too little: at 1.5
  // pixels a unit, 22 / 1.5 + 1 gives 15 units, or 22.5 pixels. The 12 is a margin of 6 above and
  // below the buttons.
  const int tabDu = static_cast<int>(tabH / s.y + 1), buttonDu = static_cast<int>((buttonH + 12) / s.y + 1);
  const int bw = static_cast<int>(buttonW / s.x), bh = static_cast<int>(buttonH / s.y);
  const int width = cx + 8, height = cy + tabDu + buttonDu + 4;
  buttons_[0] = UiDialogItem{UI_KIND_BUTTON, IDOK, "OK", width - 2 * bw - 8, height - bh - 4, bw, bh,
                             UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0};
  buttons_[1] = UiDialogItem{UI_KIND_BUTTON, IDCANCEL, "Cancel", width - bw - 4, height - bh - 4, bw, bh, UI_WS_TABSTOP, 0};
  // The template points into caption_ and buttons_, so both must stay unchanged while the sheet
  // runs.
  tmpl_sheet_ = UiDialogTemplate{0, caption_.c_str(), 0, 0, width, height, first->face, first->points, UI_DS_CENTER,
                                 caption_.c_str(), buttons_, 2};
  tmpl_ = &tmpl_sheet_;
  // The windows of an earlier run were destroyed at its end, so each page must count as not yet
  // made for ShowPage to create it again.
  for (PropertySheetPage& p : model_.pages) p.initialised = 0;
  model_.active = -1;
  const int result = CUiDialog::DoModal();
  for (CUiPropertyPage* page : pages_)
    if (page->IsWindow()) page->DestroyWindow();
  return result;
}

UiRect CUiPropertySheet::PageRect() const {
  const UiRect c = GetClientRect();
  return {UI_SHEET_MARGIN, UI_SHEET_MARGIN + UI_SHEET_TAB_H, c.right - UI_SHEET_MARGIN,
          c.bottom - UI_SHEET_BUTTON_H - 2 * UI_SHEET_MARGIN};
}

UiRect CUiPropertySheet::TabRect(int index) const {
  if (index < 0 || index >= GetPageCount()) return {0, 0, 0, 0};
  const PropertySheetPage& p = model_.pages[index];
  // The active tab starts 2 pixels higher and ends 1 lower: rows 6 to 28 against 8 to 27 for the
  // others, so it reaches over the page's top edge at row 28.
  const int lift = index == model_.active ? 2 : 0;
  return {UI_SHEET_MARGIN + p.tabX, UI_SHEET_MARGIN + 2 - lift, UI_SHEET_MARGIN + p.tabX + p.tabW,
          UI_SHEET_MARGIN + UI_SHEET_TAB_H + (lift > 0 ? 1 : 0)};
}

bool CUiPropertySheet::ShowPage(int index) {
  CUiPropertyPage* page = GetPage(index);
  if (page == nullptr || !IsWindow()) return false;
  // Read before PropSheet_ShowPage, which moves the active index on to the new page.
  CUiPropertyPage* before = GetPage(model_.active);
  if (PropSheet_ShowPage(&model_, index) == 1) {
    // The first showing: the page's window and its OnInitDialog.
    if (!page->Create(page->GetTemplate(), this)) return false;
  }
  const UiRect r = PageRect();
  page->MoveWindow(Ui_InflateRect(r, -2, -2));
  if (before != nullptr && before != page && before->IsWindow()) before->ShowWindow(false);
  page->ShowWindow(true);
  Invalidate();
  return true;
}

bool CUiPropertySheet::OnInitDialog() {
  UiFont font = GetFont();
  PropSheet_LayoutTabs(&model_, TabMeasure, &font);
  ShowPage(startPage_ >= 0 && startPage_ < GetPageCount() ? startPage_ : 0);
  return true;
}

void CUiPropertySheet::OnOK() {
  // Pages never shown have no window and are passed over. CUiPropertyPage's own OnOK is empty, so
  // a page without an override ends nothing by itself.
  for (CUiPropertyPage* page : pages_)
    if (page->IsWindow()) page->OnOK();
  EndDialog(IDOK);
}

void CUiPropertySheet::OnCancel() {
  for (CUiPropertyPage* page : pages_)
    if (page->IsWindow()) page->OnCancel();
  EndDialog(IDCANCEL);
}

void CUiPropertySheet::OnLButtonDown(int flags, UiPoint p) {
  for (int i = 0; i < GetPageCount(); i++)
    if (TabRect(i).Contains(p)) {
      ShowPage(i);
      return;
    }
  CUiDialog::OnLButtonDown(flags, p);
}

void CUiPropertySheet::OnPaint(CUiPainter& p) {
  const UiRect c = GetClientRect();
  p.FillRect(c, UI_COLOUR_FACE);
  p.Bevel(c, false);
  const UiRect page = PageRect();
  p.Edge(page, UI_COLOUR_LIGHT, UI_COLOUR_DARK);
  for (int i = 0; i < GetPageCount(); i++) {
    const UiRect t = TabRect(i);
    p.FillRect(t, UI_COLOUR_FACE);
    p.FillRect({t.left, t.top, t.right, t.top + 1}, UI_COLOUR_LIGHT);
    p.FillRect({t.left, t.top, t.left + 1, t.bottom}, UI_COLOUR_LIGHT);
    p.FillRect({t.right - 1, t.top, t.right, t.bottom}, UI_COLOUR_DARK);
    const int flags = UI_DT_CENTER | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_END_ELLIPSIS;
    p.DrawText(model_.pages[i].caption.c_str(), t, GetFont(), UI_COLOUR_TEXT, flags);
    // Painted after the page's edge, this opens the edge under the active tab, so that tab and
    // page look joined.
    if (i == model_.active) p.FillRect({t.left + 1, page.top, t.right - 1, page.top + 1}, UI_COLOUR_FACE);
  }
}
