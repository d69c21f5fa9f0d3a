// The model of a report list (a table of rows under a header of columns),
// apart from any window: its columns (title, width in pixels, alignment),
// its rows (a text per column, a data word, state bits), the header's sort
// mark, where it is scrolled to, and the notices its mouse and key input
// raise for the owning screen.
//
// Texts: a cell holds its own text, or REPORT_TEXT_CALLBACK, in which case
// the list asks the owner's text callback each time the text is needed (the
// owner computes it from the row's data). Setting a cell's text replaces
// the callback for that cell.
//
// Row data: a word of the owner's choosing. A list made owning
// (ReportList_Init with ownsItemData 1) takes each non-zero data word as a
// ReportItemData object of its own and deletes it exactly once: when its
// row is deleted, when another object replaces it, or when the list is
// freed.
//
// Geometry, in pixels of the list's own area: the header takes the top
// headerHeight rows of pixels (0: no header), rows are rowHeight tall below
// it, starting from row `top`; columns run from x = -scrollX in column
// order.
//
// Selection: every row has the state bits REPORT_SELECTED, REPORT_FOCUSED
// (one row at most) and REPORT_DROPHILITED. A single-selection list keeps
// at most one row selected.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum { REPORT_ERR = -1 };
enum ReportFormat { REPORT_LEFT = 0, REPORT_RIGHT = 1, REPORT_CENTER = 2 };
enum ReportState { REPORT_SELECTED = 1, REPORT_FOCUSED = 2, REPORT_DROPHILITED = 4 };
// ReportList_GetNextItem's relation.
enum { REPORT_NEXT_ALL = 0, REPORT_NEXT_SELECTED = REPORT_SELECTED, REPORT_NEXT_FOCUSED = REPORT_FOCUSED };
// ReportList_AutoSizeColumn's modes.
enum { REPORT_AUTOSIZE = -1, REPORT_AUTOSIZE_USEHEADER = -2 };
// Hit test results.
enum { REPORT_HIT_NOWHERE = 0, REPORT_HIT_HEADER = 1, REPORT_HIT_ITEM = 2, REPORT_HIT_BELOW = 3 };
// Rectangles of a row.
enum { REPORT_RECT_BOUNDS = 0, REPORT_RECT_LABEL = 1 };
// Pixels a cell's text keeps from each edge, and that auto-sizing adds.
enum { REPORT_CELL_MARGIN = 6, REPORT_DRAG_START_PX = 4 };

// The notices the input raises, in the order they happened.
enum ReportNoteCode {
  REPORT_NOTE_CLICK = 1,       // item (or -1), subItem, x, y
  REPORT_NOTE_DBLCLK,          // item (or -1), subItem, x, y
  REPORT_NOTE_RCLICK,          // item (or -1), subItem, x, y
  REPORT_NOTE_KEYDOWN,         // key
  REPORT_NOTE_COLUMNCLICK,     // subItem: the header item clicked
  REPORT_NOTE_HEADER_RCLICK,   // subItem: the header item (-1 beyond the last), x, y
  REPORT_NOTE_BEGINDRAG,       // item, x, y: where the press was
  REPORT_NOTE_ITEMCHANGED,     // item: its state bits changed
};

struct ReportNote {
  int code;  // ReportNoteCode
  int item;
  int subItem;
  int x, y;
  int key;
};

// The base of row objects an owning list deletes.
struct ReportItemData {
  virtual ~ReportItemData() = default;
};

extern const char* const REPORT_TEXT_CALLBACK;

struct ReportListModel;
// Writes the text of a callback cell into out (size bytes, at least 1).
typedef void (*ReportTextFn)(const ReportListModel* list, int item, int subItem, intptr_t data, char* out, int size,
                             void* user);
// Negative, 0 or positive for the order of two rows' data words.
typedef int (*ReportCompareFn)(intptr_t a, intptr_t b, void* user);
// The width in pixels a text takes in the list's face.
typedef int (*ReportMeasureFn)(const char* text, void* user);

struct ReportColumn {
  std::string title;
  int width;
  int format;  // ReportFormat
};

struct ReportCell {
  std::string text;
  int callback;  // 1: asked of the text callback
};

struct ReportItem {
  std::vector<ReportCell> cells;  // as many as there are columns
  intptr_t data;
  int state;  // ReportState bits
};

struct ReportListModel {
  std::vector<ReportColumn> columns;
  std::vector<ReportItem> items;
  int ownsItemData = 0;
  int singleSelection = 1;
  ReportTextFn textFn = nullptr;
  void* textUser = nullptr;
  // The header's sort mark: -1 none.
  int sortColumn = -1;
  int sortAscending = 1;
  // Geometry.
  int width = 0, height = 0, headerHeight = 0, rowHeight = 1;
  int top = 0, scrollX = 0;
  // Input in progress.
  int pressItem = REPORT_ERR;  // the row a left press fell on, until it ends
  int pressX = 0, pressY = 0;
  int pressed = 0;  // a single left press is held (a double click's is not)
  int pressHeader = REPORT_ERR;  // the header item a left press fell on
  int dragging = 0;              // BEGINDRAG was raised for the press
  std::vector<ReportNote> notes;
};

void ReportList_Init(ReportListModel* m, int ownsItemData, int singleSelection, int width, int height,
                     int headerHeight, int rowHeight);
// Deletes every row (owned data with it) and the columns.
void ReportList_Free(ReportListModel* m);
void ReportList_SetTextCallback(ReportListModel* m, ReportTextFn fn, void* user);

// Columns. Insert returns the new column's index (at most the count).
int ReportList_InsertColumn(ReportListModel* m, int index, const char* title, int format, int width);
int ReportList_SetColumnTitle(ReportListModel* m, int column, const char* title);  // 1, or 0 for a bad column
int ReportList_SetColumnWidth(ReportListModel* m, int column, int width);          // width < 0: a REPORT_AUTOSIZE mode
int ReportList_GetColumnWidth(const ReportListModel* m, int column);              // REPORT_ERR for a bad column
int ReportList_GetColumnCount(const ReportListModel* m);
// Sizes a column to its widest text (REPORT_AUTOSIZE) or to the wider of
// that and its title (REPORT_AUTOSIZE_USEHEADER), measured with measure
// plus a margin each side. 1, or 0 for a bad column.
int ReportList_AutoSizeColumn(ReportListModel* m, int column, int mode, ReportMeasureFn measure, void* user);

// Rows. Insert returns the new row's index (REPORT_ERR for a bad index);
// the text is column 0's (REPORT_TEXT_CALLBACK allowed).
int ReportList_InsertItem(ReportListModel* m, int index, const char* text);
int ReportList_GetItemCount(const ReportListModel* m);
int ReportList_SetItemText(ReportListModel* m, int item, int subItem, const char* text);
// A cell's text (its own or the callback's) into out: its length, or
// REPORT_ERR (out then empty).
int ReportList_GetItemText(const ReportListModel* m, int item, int subItem, char* out, int size);
int ReportList_SetItemData(ReportListModel* m, int item, intptr_t data);
intptr_t ReportList_GetItemData(const ReportListModel* m, int item);  // 0 for a bad row
int ReportList_DeleteItem(ReportListModel* m, int item);              // 1, or 0 for a bad row
void ReportList_DeleteAllItems(ReportListModel* m);

// State. Set changes the bits of mask to those of state, for one row or
// every row (item -1). Get answers the bits of mask.
int ReportList_SetItemState(ReportListModel* m, int item, int state, int mask);
int ReportList_GetItemState(const ReportListModel* m, int item, int mask);
// The next row after start (-1: from the top) with every bit of relation.
int ReportList_GetNextItem(const ReportListModel* m, int start, int relation);
int ReportList_GetSelectedCount(const ReportListModel* m);

// Sorting. The rows are put in the compare function's order of their data
// words, rows that compare equal keeping their order; a compare function
// that contradicts itself leaves some order of the same rows.
void ReportList_SortItems(ReportListModel* m, ReportCompareFn compare, void* user);
// The header's sort mark: the previous column.
int ReportList_SetSortMark(ReportListModel* m, int column, int ascending);

// Geometry.
int ReportList_RowsShown(const ReportListModel* m);  // whole rows that fit
// The left edge of a column in the list's pixels (the count: the right edge
// of the last).
int ReportList_ColumnLeft(const ReportListModel* m, int column);
// A row's rectangle (REPORT_RECT_BOUNDS: across every column; LABEL: column
// 0's cell): 1, or 0 for a row that is not shown. x, y, w, h out.
int ReportList_GetItemRect(const ReportListModel* m, int item, int kind, int* x, int* y, int* w, int* h);
struct ReportHit {
  int where;    // REPORT_HIT_*
  int item;     // the row, or -1
  int subItem;  // the column under x, or -1 beyond the last
};
ReportHit ReportList_HitTest(const ReportListModel* m, int x, int y);
// Scrolls so the row is shown; scrolls by rows (clamped).
void ReportList_EnsureVisible(ReportListModel* m, int item);
void ReportList_Scroll(ReportListModel* m, int rows);

// Input, in the list's pixels. Each may add notices to m->notes; the owner
// takes them with ReportList_TakeNotes.
enum { REPORT_BUTTON_LEFT = 1, REPORT_BUTTON_RIGHT = 3 };
void ReportList_MouseDown(ReportListModel* m, int x, int y, int button, int doubleClick);
void ReportList_MouseMove(ReportListModel* m, int x, int y, int leftHeld);
void ReportList_MouseUp(ReportListModel* m, int x, int y, int button);
// Keys: ListBoxKey values (frontend/widgets/list_box_model.h) move the focus
// and selection, Left and Right scroll columns wider than the list by
// REPORT_SCROLL_STEP pixels; every key raises REPORT_NOTE_KEYDOWN first.
enum { REPORT_KEY_LEFT = 0x25, REPORT_KEY_RIGHT = 0x27, REPORT_SCROLL_STEP = 24 };
void ReportList_KeyDown(ReportListModel* m, int key);
std::vector<ReportNote> ReportList_TakeNotes(ReportListModel* m);
