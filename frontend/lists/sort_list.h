// The statistics table every roster and statistics screen shows: a report
// list that draws its own rows (pale yellow rows, grey cell lines, a
// darker band under the sorted column, the selection bar across the row,
// names coloured by their marker) and sorts its rows when a header item is
// clicked, and its header, which carries the sort arrow and shows the
// definition of a statistic on a right click of its title.
//
// Sorting: a first click on a column sorts it ascending, each further click
// on the same column reverses the order, a click on another column sorts
// that one ascending. The order of two rows is the derived list's
// CompareItems of their data words; rows without data sort first.
#pragma once
#include <cstdint>

#include "frontend/widgets/ui_report_list.h"

// The row colours.
constexpr UiColour SORTLIST_ROW_BK = 0xFFFFDC;          // RGB(255,255,220)
constexpr UiColour SORTLIST_SORT_COLUMN_BK = 0xFFFFB4;  // RGB(255,255,180)
constexpr UiColour SORTLIST_GRID = 0xC0C0C0;            // RGB(192,192,192)
constexpr UiColour SORTLIST_TIRED_NAME = 0x0000FF;      // a name with " *"
constexpr UiColour SORTLIST_INJURED_NAME = 0xFF0000;    // a name with " (" (and no " *")

// The colour of an unselected row's name text: blue for a " *" in it, else
// red for a " (", else black.
UiColour SortList_NameColour(const char* text);
// The definition a right click on a header title shows, or null: only the
// title "ERA", exactly, has one.
const char* StatHeader_Definition(const char* title);

class CSortListCtrl;

// The header's sort state and its right click. It belongs to its list and
// keeps the mark in the list's model, so the list paints the arrow.
class CStatHeaderCtrl {
 public:
  explicit CStatHeaderCtrl(CSortListCtrl* list) : list_(list) {}
  // Marks the column sorted in that direction: the previous sort column.
  int SetSortMark(int column, bool ascending);
  int GetSortColumn() const;
  bool IsSortAscending() const;
  // A right click on header item `column` (-1 beyond the last): the
  // definition of its statistic in a message box, when it has one. 1 when
  // one was shown.
  int OnRButtonDown(int column);

 private:
  CSortListCtrl* list_;
};

class CSortListCtrl : public CUiReportList {
 public:
  // useStatHeader false: header clicks and SortByColumn do nothing and the
  // header shows no arrow. ownsItemData: each row's data is a
  // ReportItemData the list deletes with the row.
  CSortListCtrl(bool useStatHeader, bool ownsItemData);

  // Sorts by the column in that direction and marks the header: 1, or 0
  // when the list has no statistic header.
  int SortByColumn(int column, bool ascending);
  int GetSortColumn() const { return header_.GetSortColumn(); }
  bool IsSortAscending() const { return header_.IsSortAscending(); }
  CStatHeaderCtrl* Header() { return &header_; }
  bool UsesStatHeader() const { return useStatHeader_; }
  // Switches header sorting on or off (a batting order must keep its
  // order whatever header is clicked).
  void SetUseStatHeader(bool on) { useStatHeader_ = on; }
  // Negative, 0 or positive for the order of two rows' data words under the
  // current sort column and direction; the base compares all rows equal.
  virtual int CompareItems(intptr_t a, intptr_t b);
  // -1 when a or b is 0, else list->CompareItems(a, b).
  static int CompareCallback(intptr_t a, intptr_t b, void* list);
  // Redraws the focused row and the selected ones (the selection bar
  // follows the focus).
  void RepaintSelectedItems();

  void OnColumnClick(int column) override;
  void OnHeaderRClick(int column, UiPoint p) override;
  void DrawItem(CUiPainter& painter, const UiReportDrawItem& draw) override;
  void OnSetFocus() override;
  void OnKillFocus() override;

 private:
  CStatHeaderCtrl header_;
  bool useStatHeader_;
};
