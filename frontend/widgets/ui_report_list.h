// The report list as a window: a header of columns over rows, each with a
// text per column, painted from its model (frontend/widgets/report_list_model.h).
//
// What the list hears it handles first in its own virtual handlers (the
// notices a list of old reflected to itself), whose default tells the
// parent with a UI_WM_NOTIFY (UiNotify: code, item, subItem, point):
//   OnClick, OnDblClk, OnRClick     a press on a row (item -1 off the rows)
//   OnKeyNote                       a key-down (UiNotify.data: the key)
//   OnColumnClick                   a header item clicked
//   OnHeaderRClick                  the header right-clicked (subItem -1 beyond the last)
//   OnBeginDrag                     a row dragged; the default starts the
//                                   drag (below) when dragging is enabled
//   OnDrop                          a drag released over a registered target
//   GetCellText                     the text of a REPORT_TEXT_CALLBACK cell
//
// Rows: drawn by the list (the selection bar across the row, the columns'
// texts in their alignment) or, after SetOwnerDraw(true), by the virtual
// DrawItem, which gets the row's rectangle and whether it is selected,
// focused and drop-highlighted and whether the list has the focus.
//
// Dragging: the list holds the mouse, a picture of the dragged row follows
// the cursor (held at the hot spot 8, 8), the window under the cursor is
// looked up, and when it is a report list in this list's drop-target table
// the row under the cursor there is framed by the drop marker (2 pixels).
// The release ends the drag: over a registered list OnDrop hears the
// target, its mode and its row, else nothing happens.
#pragma once
#include <cstdint>
#include <vector>

#include "frontend/widgets/drag_model.h"
#include "frontend/widgets/report_list_model.h"
#include "frontend/widgets/ui_dialog.h"

// Notification codes (UiNotify.code).
enum {
  UI_NM_CLICK = -2,
  UI_NM_DBLCLK = -3,
  UI_NM_RCLICK = -5,
  UI_LVN_ITEMCHANGED = -101,
  UI_LVN_COLUMNCLICK = -108,
  UI_LVN_BEGINDRAG = -109,
  UI_LVN_KEYDOWN = -155,
  UI_HDN_RCLICK = -330,  // the header right-clicked
  UI_LVN_DROP = -400,    // item: the dragged row, subItem: the drop row, data: the target list
};

// Report list style bits (the low word).
enum : uint32_t {
  UI_LVS_SINGLESEL = 0x0004,
  UI_LVS_SHOWSELALWAYS = 0x0008,
  UI_LVS_NOSORTHEADER = 0x8000,  // header items are not buttons
};

class CUiReportList;
class CUiGallery;
// The gallery's section of report lists (frontend/widgets/ui_gallery.h).
void UiGallery_ReportLists(CUiGallery* gallery, const UiRect& area);

// What DrawItem is asked to draw.
struct UiReportDrawItem {
  int item;
  UiRect rect;  // the row across every column, in the list's client
  bool selected, focused, dropHilited;
  bool listFocused;
};

// The sort arrow of a header item: a raised triangle at its right,
// pointing up (ascending) or down.
void Ui_PaintSortArrow(CUiPainter& p, const UiRect& item, bool ascending);

class CUiReportList : public CUiControl {
 public:
  // An owning list deletes its rows' ReportItemData objects; a single
  // selection list keeps one row selected at most.
  explicit CUiReportList(bool ownsItemData = false, bool singleSelection = true);
  ~CUiReportList() override;

  ReportListModel* Model() { return &model_; }
  const ReportListModel* Model() const { return &model_; }

  int InsertColumn(int index, const char* title, int format = REPORT_LEFT, int width = 60);
  int SetColumnTitle(int column, const char* title);
  int SetColumnWidth(int column, int width);  // REPORT_AUTOSIZE or _USEHEADER: sized by the font
  int GetColumnWidth(int column) const { return ReportList_GetColumnWidth(&model_, column); }
  int GetColumnCount() const { return ReportList_GetColumnCount(&model_); }
  int InsertItem(int index, const char* text);
  int GetItemCount() const { return ReportList_GetItemCount(&model_); }
  int SetItemText(int item, int subItem, const char* text);
  int GetItemText(int item, int subItem, char* out, int size) const {
    return ReportList_GetItemText(&model_, item, subItem, out, size);
  }
  int SetItemData(int item, intptr_t data);
  intptr_t GetItemData(int item) const { return ReportList_GetItemData(&model_, item); }
  int DeleteItem(int item);
  void DeleteAllItems();
  int SetItemState(int item, int state, int mask);
  int GetItemState(int item, int mask) const { return ReportList_GetItemState(&model_, item, mask); }
  int GetNextItem(int start, int relation) const { return ReportList_GetNextItem(&model_, start, relation); }
  void SortItems(ReportCompareFn compare, void* user);
  int SetSortMark(int column, bool ascending);
  int GetSortColumn() const { return model_.sortColumn; }
  bool IsSortAscending() const { return model_.sortAscending != 0; }
  ReportHit HitTest(UiPoint clientPoint) const { return ReportList_HitTest(&model_, clientPoint.x, clientPoint.y); }
  // A row's rectangle in the client (false when it is not shown).
  bool GetItemRect(int item, int kind, UiRect* out) const;
  // The picture point at x pixels into a row, half way down it (where a
  // script clicks the row); the list's corner for a row not shown.
  UiPoint RowPoint(int item, int x) const;
  void EnsureVisible(int item);
  // Turns the row drawing over to DrawItem: true when the mode changed.
  bool SetOwnerDraw(bool on);
  bool IsOwnerDraw() const { return ownerDraw_; }
  // The colour of the client area below and beside the rows (white unless set).
  void SetBackground(UiColour colour) { background_ = colour; }
  int HeaderHeight() const;
  int RowHeight() const;
  // The scroll track at the right while not every row fits (else empty).
  UiRect ScrollTrack() const;

  // Dragging.
  void EnableDrag(bool on) { dragEnabled_ = on; }
  bool IsDragEnabled() const { return dragEnabled_; }
  void SetDropTarget(int index, CUiReportList* target, int mode) { DropTargets_Set(&targets_, index, target, mode); }
  const DropTargetTable* DropTargets() const { return &targets_; }
  bool IsDragging() const { return dragging_; }
  // Starts dragging a row with the cursor at a client point.
  void BeginDrag(int item, UiPoint clientPoint);

  // The reflected notices (see above).
  virtual void OnClick(int item, int subItem, UiPoint p);
  virtual void OnDblClk(int item, int subItem, UiPoint p);
  virtual void OnRClick(int item, int subItem, UiPoint p);
  virtual void OnKeyNote(int key);
  virtual void OnColumnClick(int column);
  virtual void OnHeaderRClick(int column, UiPoint p);
  virtual void OnBeginDrag(int item, UiPoint p);
  virtual void OnDrop(CUiReportList* target, int mode, int dragRow, int dropRow);
  virtual void GetCellText(int item, int subItem, intptr_t data, char* out, int size);
  virtual void DrawItem(CUiPainter& painter, const UiReportDrawItem& draw);

  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  void OnPaint(CUiPainter& painter) override;
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnLButtonDblClk(int flags, UiPoint p) override;
  void OnLButtonUp(int flags, UiPoint p) override;
  void OnRButtonDown(int flags, UiPoint p) override;
  void OnMouseMove(int flags, UiPoint p) override;
  void OnCaptureChanged() override;
  // The keys move the focus and selection; the Menu key and Shift+F10 open
  // the row's context menu as a right click on the focused (else the
  // selected) row does, nothing without one.
  void OnKeyDown(int key, int repeat) override;
  void OnSetFocus() override { Invalidate(); }
  void OnKillFocus() override { Invalidate(); }
  int GetDlgCode() override { return UI_DLGC_WANTARROWS; }

 protected:
  void OpenContextMenuFromKeys();
  // The list's own drawing of a row (the default DrawItem uses it too).
  void DrawRowPlain(CUiPainter& painter, const UiReportDrawItem& draw);
  void PaintHeader(CUiPainter& painter);
  // Tells the parent.
  void Notify(int code, int item, int subItem, UiPoint p, int64_t data);

 private:
  void Layout();
  void DeliverNotes();
  void DragMove(UiPoint clientPoint);
  void EndDrag(bool drop);
  ReportListModel model_;
  DropTargetTable targets_;
  bool ownerDraw_ = false;
  UiColour background_ = UI_COLOUR_WINDOW;
  bool dragEnabled_ = true;
  bool dragging_ = false;
  int dragItem_ = -1;
  class CUiDragImage* image_ = nullptr;
};
