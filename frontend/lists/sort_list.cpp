/*
 * Sorts a report list by its clicked header column and paints its rows cell by cell. A header
 * click picks the direction and goes to SortByColumn, which stores the mark in the list's model
 * and then sorts through a static callback that hands each pair to the derived list's
 * CompareItems. DrawItem reads the same mark to shade the sorted column, so the mark is the one
 * state that sorting and painting share.
 */
#include "frontend/lists/sort_list.h"

#include <algorithm>
#include <cstring>

#include "frontend/widgets/ui_font.h"
#include "frontend/widgets/ui_message_box.h"
#include "frontend/widgets/ui_painter.h"

namespace {
const int kCellFlags = UI_DT_SINGLELINE | UI_DT_VCENTER | UI_DT_NOPREFIX | UI_DT_END_ELLIPSIS;

int AlignFlags(int format) {
  return format == REPORT_RIGHT ? UI_DT_RIGHT : format == REPORT_CENTER ? UI_DT_CENTER : UI_DT_LEFT;
}

// A one-pixel grid line from (x0, y0) to (x1, y1), either upright or level.
void GridLine(CUiPainter& p, int x0, int y0, int x1, int y1) {
  // The rectangle's right and bottom edges are exclusive, hence the + 1 to include the end point.
  // The ends may come in either order: (5, 20) to (5, 0) fills x 5 to 6 and y 0 to 21.
  if (x0 == x1) p.FillRect({x0, y0 < y1 ? y0 : y1, x0 + 1, (y0 < y1 ? y1 : y0) + 1}, SORTLIST_GRID);
  else p.FillRect({x0 < x1 ? x0 : x1, y0, (x0 < x1 ? x1 : x0) + 1, y0 + 1}, SORTLIST_GRID);
}
}  // namespace

UiColour SortList_NameColour(const char* text) {
  if (text == nullptr) return UI_COLOUR_TEXT;
  // The blank before the sign is part of the test, so a star joined to the name does not colour
  // it. The star is tested first and wins when both marks are present.
  if (std::strstr(text, " *") != nullptr) return SORTLIST_TIRED_NAME;
  if (std::strstr(text, " (") != nullptr) return SORTLIST_INJURED_NAME;
  return UI_COLOUR_TEXT;
}

const char* StatHeader_Definition(const char* title) {
  if (title != nullptr && std::strcmp(title, "ERA") == 0)
    return "ERA\n\nEarned Runs Average\n\n= ( Earned Runs * 9 ) / Innings Pitched";
  return nullptr;
}

// The header holds no mark of its own; these three go straight to the list's model.
int CStatHeaderCtrl::SetSortMark(int column, bool ascending) { return list_->SetSortMark(column, ascending); }
int CStatHeaderCtrl::GetSortColumn() const { return list_->Model()->sortColumn; }
bool CStatHeaderCtrl::IsSortAscending() const { return list_->Model()->sortAscending != 0; }

int CStatHeaderCtrl::OnRButtonDown(int column) {
  const ReportListModel* m = list_->Model();
  if (column < 0 || column >= (int)m->columns.size()) return 0;
  const char* definition = StatHeader_Definition(m->columns[column].title.c_str());
  if (definition == nullptr) return 0;
  // The caption is fixed because ERA is the only title with a definition. Another definition would
  // need its own caption here.
  Ui_MessageBox(list_, definition, "ERA", UI_MB_OK | UI_MB_ICONINFORMATION);
  return 1;
}

CSortListCtrl::CSortListCtrl(bool useStatHeader, bool ownsItemData)
    : CUiReportList(ownsItemData, true), header_(this), useStatHeader_(useStatHeader) {
  SetBackground(SORTLIST_ROW_BK);
}

int CSortListCtrl::SortByColumn(int column, bool ascending) {
  if (!useStatHeader_) return 0;
  // The mark must be set before sorting, because CompareItems depends on the current column and
  // direction.
  header_.SetSortMark(column, ascending);
  SortItems(CompareCallback, this);
  return 1;
}

int CSortListCtrl::CompareItems(intptr_t, intptr_t) { return 0; }

int CSortListCtrl::CompareCallback(intptr_t a, intptr_t b, void* list) {
  // CompareItems is never called from here with a zero data word, so an override may treat both as
  // rows. The list argument must be a CSortListCtrl, as SortByColumn passes.
  if (a == 0 || b == 0) return -1;
  return static_cast<CSortListCtrl*>(list)->CompareItems(a, b);
}

// Invalidates the whole list instead of picking out rows.
void CSortListCtrl::RepaintSelectedItems() { Invalidate(); }

void CSortListCtrl::OnColumnClick(int column) {
  // Read before SortByColumn overwrites the mark. With column 3 sorted ascending, a click on 3
  // gives descending and a click on 5 gives ascending.
  const bool ascending = column == GetSortColumn() ? !IsSortAscending() : true;
  if (!useStatHeader_) return;
  SortByColumn(column, ascending);
}

void CSortListCtrl::OnHeaderRClick(int column, UiPoint) {
  if (useStatHeader_) header_.OnRButtonDown(column);
}

void CSortListCtrl::OnSetFocus() {
  CUiReportList::OnSetFocus();
  // DrawItem may show the selection bar only while the list has the focus, so a focus change
  // alters rows whose data has not changed.
  if (IsOwnerDraw()) RepaintSelectedItems();
}

void CSortListCtrl::OnKillFocus() {
  CUiReportList::OnKillFocus();
  if (IsOwnerDraw()) RepaintSelectedItems();
}

void CSortListCtrl::DrawItem(CUiPainter& p, const UiReportDrawItem& d) {
  // Texts are inset by the width of two blanks on both sides of the cell.
  const int o = 2 * Ui_TextWidth(GetFont(), " ");
  const bool selected = (d.selected && (d.listFocused || (GetStyle() & UI_LVS_SHOWSELALWAYS))) || d.dropHilited;
  const UiRect row = d.rect;
  const int sortColumn = GetSortColumn();
  if (selected) p.FillRect(row, UI_COLOUR_SELECTION);
  else p.FillRect({row.left, row.top, std::max(row.right, GetClientRect().right), row.bottom}, SORTLIST_ROW_BK);
  char text[260];
  // Column 0: the name, coloured by its marker.
  int left = ReportList_ColumnLeft(Model(), 0);
  UiRect cell = {left, row.top, left + GetColumnWidth(0), row.bottom};
  GetItemText(d.item, 0, text, sizeof text);
  if (sortColumn == 0 && !selected) p.FillRect(cell, SORTLIST_SORT_COLUMN_BK);
  const UiColour nameInk = selected ? UI_COLOUR_SELECTION_TEXT : SortList_NameColour(text);
  p.DrawText(text, Ui_InflateRect(cell, -o, 0), GetFont(), nameInk, kCellFlags | AlignFlags(Model()->columns[0].format));
  const UiColour ink = selected ? UI_COLOUR_SELECTION_TEXT : UI_COLOUR_TEXT;
  GridLine(p, cell.right, cell.bottom, cell.right, cell.top);
  GridLine(p, row.left, row.bottom - 1, row.right - 1, row.bottom - 1);
  for (int c = 1; c < GetColumnCount(); c++) {
    // The cell moves on before the empty test, so skipping an empty cell does not shift the
    // columns after it.
    cell.left = cell.right;
    cell.right += GetColumnWidth(c);
    if (GetItemText(d.item, c, text, sizeof text) <= 0) continue;  // an empty cell: no fill, no line
    if (c == sortColumn && !selected) {
      p.FillRect(cell, SORTLIST_SORT_COLUMN_BK);
      // The band has just covered this row's bottom line, so the line is drawn again.
      GridLine(p, row.left, row.bottom - 1, row.right - 1, row.bottom - 1);
    }
    p.DrawText(text, Ui_InflateRect(cell, -o, 0), GetFont(), ink, kCellFlags | AlignFlags(Model()->columns[c].format));
    GridLine(p, cell.right, cell.bottom, cell.right, cell.top);
  }
  // Drawn last, so that no cell fill or grid line covers it.
  if (d.focused && d.listFocused) p.FocusRect(row);
}
