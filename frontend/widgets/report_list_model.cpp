/*
 * Keeps the rows and columns of a report list and turns mouse and key input into state changes and
 * queued notices. Input finds its row by ReportList_HitTest or by the focus, then goes through
 * SelectOnly and SetState, which hold the selection and focus rules. A press lives in the model
 * between mouse down and mouse up, and inserting, deleting or sorting rows adjusts it so that it
 * never names another row. Places on screen are worked out on demand from top, scrollX and the
 * column widths.
 */
#include "frontend/widgets/report_list_model.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "frontend/widgets/list_box_model.h"

// Recognised by its address, not its characters: a separate buffer holding the same text makes an
// ordinary cell.
const char* const REPORT_TEXT_CALLBACK = "<callback>";

namespace {
int Count(const ReportListModel* m) { return static_cast<int>(m->items.size()); }
int Columns(const ReportListModel* m) { return static_cast<int>(m->columns.size()); }
bool ValidItem(const ReportListModel* m, int item) { return item >= 0 && item < Count(m); }
bool ValidColumn(const ReportListModel* m, int column) { return column >= 0 && column < Columns(m); }

// The word is cast straight back, so owners must store a pointer already converted to
// ReportItemData*; with multiple inheritance a derived pointer's bits may differ. Zero means no
// object.
void DeleteData(const ReportListModel* m, intptr_t data) {
  if (m->ownsItemData && data != 0) delete reinterpret_cast<ReportItemData*>(data);
}

ReportCell MakeCell(const char* text) {
  if (text == REPORT_TEXT_CALLBACK) return ReportCell{"", 1};
  return ReportCell{text != nullptr ? text : "", 0};
}

void Note(ReportListModel* m, int code, int item, int subItem, int x, int y, int key) {
  m->notes.push_back(ReportNote{code, item, subItem, x, y, key});
}

// Sets the bits of one row, keeping the rules of a single selection and a
// single focus; a change is noted.
void SetState(ReportListModel* m, int item, int state, int mask) {
  // This reference outlives the recursive calls below because they only change state bits and
  // never resize items.
  ReportItem& row = m->items[item];
  int next = (row.state & ~mask) | (state & mask);
  // Other rows lose the bit before this one gains it, so the old row's notice comes first. The
  // recursion stops at one level, as it only clears bits.
  if ((next & REPORT_FOCUSED) && !(row.state & REPORT_FOCUSED)) {
    for (int i = 0; i < Count(m); i++)
      if (i != item && (m->items[i].state & REPORT_FOCUSED)) SetState(m, i, 0, REPORT_FOCUSED);
  }
  if (m->singleSelection && (next & REPORT_SELECTED) && !(row.state & REPORT_SELECTED)) {
    for (int i = 0; i < Count(m); i++)
      if (i != item && (m->items[i].state & REPORT_SELECTED)) SetState(m, i, 0, REPORT_SELECTED);
  }
  if (next == row.state) return;
  row.state = next;
  Note(m, REPORT_NOTE_ITEMCHANGED, item, 0, 0, 0, 0);
}

// Selects and focuses one row alone (a click or a key move).
void SelectOnly(ReportListModel* m, int item) {
  // A list allowing several selections needs this loop, since SetState clears the others only
  // under singleSelection. Moving from row 0, selected and focused, to row 2 raises three
  // REPORT_NOTE_ITEMCHANGED: row 0 loses selection, row 0 loses focus, row 2 gains both.
  for (int i = 0; i < Count(m); i++)
    if (i != item && (m->items[i].state & REPORT_SELECTED)) SetState(m, i, 0, REPORT_SELECTED);
  SetState(m, item, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
  ReportList_EnsureVisible(m, item);
}

// Bottom-up merge sort of the rows: each step only asks whether the right
// row goes before the left, so no answer of the compare function can make
// it read outside the rows.
void MergeSort(std::vector<ReportItem>& rows, ReportCompareFn compare, void* user) {
  size_t n = rows.size();
  std::vector<ReportItem> spare(n);
  // Sorted runs double in length each pass: 5 rows merge with run 1, 2 and 4, and the clamped mid
  // and hi carry a short tail over.
  for (size_t run = 1; run < n; run *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * run) {
      size_t mid = std::min(lo + run, n), hi = std::min(lo + 2 * run, n);
      size_t a = lo, b = mid, out = lo;
      while (a < mid && b < hi) {
        // Only a strictly negative answer takes the right row, which keeps equal rows in their
        // order.
        bool rightFirst = compare(rows[b].data, rows[a].data, user) < 0;
        spare[out++] = std::move(rightFirst ? rows[b++] : rows[a++]);
      }
      while (a < mid) spare[out++] = std::move(rows[a++]);
      while (b < hi) spare[out++] = std::move(rows[b++]);
    }
    rows.swap(spare);
  }
}
}  // namespace

void ReportList_Init(ReportListModel* m, int ownsItemData, int singleSelection, int width, int height,
                     int headerHeight, int rowHeight) {
  // Old rows go while the old ownsItemData still holds, because the reset that follows forgets who
  // owns their data. The model must therefore already be constructed, not raw memory.
  ReportList_Free(m);
  *m = ReportListModel{};
  m->ownsItemData = ownsItemData != 0 ? 1 : 0;
  m->singleSelection = singleSelection != 0 ? 1 : 0;
  m->width = std::max(0, width);
  m->height = std::max(0, height);
  m->headerHeight = std::max(0, headerHeight);
  // At least 1, as the row height is a divisor in ReportList_RowsShown and ReportList_HitTest.
  m->rowHeight = std::max(1, rowHeight);
}

void ReportList_Free(ReportListModel* m) {
  ReportList_DeleteAllItems(m);
  m->columns.clear();
  m->notes.clear();
}

void ReportList_SetTextCallback(ReportListModel* m, ReportTextFn fn, void* user) {
  m->textFn = fn;
  m->textUser = user;
}

int ReportList_InsertColumn(ReportListModel* m, int index, const char* title, int format, int width) {
  index = std::clamp(index, 0, Columns(m));
  // A row made before any column already has the first column's cell.
  bool first = Columns(m) == 0;
  int f = format == REPORT_RIGHT || format == REPORT_CENTER ? format : REPORT_LEFT;
  m->columns.insert(m->columns.begin() + index, ReportColumn{title != nullptr ? title : "", std::max(0, width), f});
  for (ReportItem& row : m->items) {
    if (first) continue;
    if (static_cast<int>(row.cells.size()) < index) row.cells.resize(index, ReportCell{"", 0});
    row.cells.insert(row.cells.begin() + index, ReportCell{"", 0});
  }
  // The mark stays with its column: marked 2, an insert at 1 makes it 3; with no mark, -1 stays.
  if (m->sortColumn >= index && m->sortColumn >= 0) m->sortColumn++;
  return index;
}

int ReportList_SetColumnTitle(ReportListModel* m, int column, const char* title) {
  if (!ValidColumn(m, column)) return 0;
  m->columns[column].title = title != nullptr ? title : "";
  return 1;
}

int ReportList_SetColumnWidth(ReportListModel* m, int column, int width) {
  if (!ValidColumn(m, column)) return 0;
  m->columns[column].width = std::max(0, width);
  return 1;
}

int ReportList_GetColumnWidth(const ReportListModel* m, int column) {
  return ValidColumn(m, column) ? m->columns[column].width : REPORT_ERR;
}

int ReportList_GetColumnCount(const ReportListModel* m) { return Columns(m); }

int ReportList_AutoSizeColumn(ReportListModel* m, int column, int mode, ReportMeasureFn measure, void* user) {
  if (!ValidColumn(m, column) || measure == nullptr) return 0;
  int widest = 0;
  char text[260];
  for (int i = 0; i < Count(m); i++) {
    ReportList_GetItemText(m, i, column, text, sizeof text);
    widest = std::max(widest, measure(text, user));
  }
  if (mode == REPORT_AUTOSIZE_USEHEADER) widest = std::max(widest, measure(m->columns[column].title.c_str(), user));
  // A widest text of 50 pixels gives 50 + 2 * 6 = 62; an empty list under REPORT_AUTOSIZE gives
  // 12.
  m->columns[column].width = widest + 2 * REPORT_CELL_MARGIN;
  return 1;
}

int ReportList_InsertItem(ReportListModel* m, int index, const char* text) {
  if (index == -1 || index > Count(m)) index = Count(m);
  if (index < 0) return REPORT_ERR;
  // A row holds at least one cell even with no columns, so its text has a place and becomes column
  // 0's once a column is inserted.
  ReportItem row{std::vector<ReportCell>(std::max(1, Columns(m)), ReportCell{"", 0}), 0, 0};
  row.cells[0] = MakeCell(text);
  m->items.insert(m->items.begin() + index, std::move(row));
  if (m->pressItem >= index) m->pressItem++;
  return index;
}

int ReportList_GetItemCount(const ReportListModel* m) { return Count(m); }

int ReportList_SetItemText(ReportListModel* m, int item, int subItem, const char* text) {
  if (!ValidItem(m, item) || subItem < 0 || subItem >= std::max(1, Columns(m))) return 0;
  std::vector<ReportCell>& cells = m->items[item].cells;
  if (static_cast<int>(cells.size()) <= subItem) cells.resize(subItem + 1, ReportCell{"", 0});
  cells[subItem] = MakeCell(text);
  return 1;
}

int ReportList_GetItemText(const ReportListModel* m, int item, int subItem, char* out, int size) {
  if (out == nullptr || size <= 0) return REPORT_ERR;
  // Emptied first, so bad indexes and a callback cell without a callback function both yield an
  // empty string.
  out[0] = '\0';
  if (!ValidItem(m, item) || subItem < 0) return REPORT_ERR;
  const std::vector<ReportCell>& cells = m->items[item].cells;
  if (subItem >= static_cast<int>(cells.size())) return 0;
  const ReportCell& cell = cells[subItem];
  if (cell.callback) {
    if (m->textFn != nullptr) m->textFn(m, item, subItem, m->items[item].data, out, size, m->textUser);
    out[size - 1] = '\0';
    return static_cast<int>(std::strlen(out));
  }
  size_t n = std::min(cell.text.size(), static_cast<size_t>(size - 1));
  std::memcpy(out, cell.text.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

int ReportList_SetItemData(ReportListModel* m, int item, intptr_t data) {
  if (!ValidItem(m, item)) return 0;
  intptr_t old = m->items[item].data;
  // The new word is in place before the old object dies, so a destructor reading the list finds no
  // dangling word. Storing the same word again deletes nothing.
  m->items[item].data = data;
  if (old != data) DeleteData(m, old);
  return 1;
}

intptr_t ReportList_GetItemData(const ReportListModel* m, int item) { return ValidItem(m, item) ? m->items[item].data : 0; }

int ReportList_DeleteItem(ReportListModel* m, int item) {
  if (!ValidItem(m, item)) return 0;
  intptr_t data = m->items[item].data;
  m->items.erase(m->items.begin() + item);
  DeleteData(m, data);
  if (m->pressItem == item) m->pressItem = REPORT_ERR;
  else if (m->pressItem > item) m->pressItem--;
  m->top = std::clamp(m->top, 0, std::max(0, Count(m) - 1));
  return 1;
}

void ReportList_DeleteAllItems(ReportListModel* m) {
  // Each row leaves the list before its data goes, so a destructor that
  // looks at the list never sees a row whose data is gone.
  while (!m->items.empty()) ReportList_DeleteItem(m, Count(m) - 1);
  m->top = 0;
  m->pressItem = REPORT_ERR;
}

int ReportList_SetItemState(ReportListModel* m, int item, int state, int mask) {
  // Under single selection, or when setting focus, each row takes the bit from the one before, so
  // the last row ends up holding it.
  if (item == -1) {
    for (int i = 0; i < Count(m); i++) SetState(m, i, state, mask);
    return 1;
  }
  if (!ValidItem(m, item)) return 0;
  SetState(m, item, state, mask);
  return 1;
}

int ReportList_GetItemState(const ReportListModel* m, int item, int mask) {
  return ValidItem(m, item) ? m->items[item].state & mask : 0;
}

int ReportList_GetNextItem(const ReportListModel* m, int start, int relation) {
  // Begins after start and does not wrap. A relation of REPORT_NEXT_ALL, 0, matches any row,
  // giving a plain walk.
  for (int i = start < 0 ? 0 : start + 1; i < Count(m); i++)
    if ((m->items[i].state & relation) == relation) return i;
  return REPORT_ERR;
}

int ReportList_GetSelectedCount(const ReportListModel* m) {
  int n = 0;
  for (const ReportItem& row : m->items) n += (row.state & REPORT_SELECTED) ? 1 : 0;
  return n;
}

void ReportList_SortItems(ReportListModel* m, ReportCompareFn compare, void* user) {
  if (compare == nullptr || m->items.size() < 2) return;
  MergeSort(m->items, compare, user);
  // The index could now name a different row; without it a held press can no longer become a drag.
  m->pressItem = REPORT_ERR;
}

int ReportList_SetSortMark(ReportListModel* m, int column, int ascending) {
  int previous = m->sortColumn;
  m->sortColumn = column >= 0 ? column : -1;
  m->sortAscending = ascending != 0 ? 1 : 0;
  return previous;
}

// With height 200, header 20 and rows of 16, 180 / 16 gives 11 whole rows; a header taller than
// the list gives 0.
int ReportList_RowsShown(const ReportListModel* m) { return std::max(0, (m->height - m->headerHeight) / m->rowHeight); }

int ReportList_ColumnLeft(const ReportListModel* m, int column) {
  int x = -m->scrollX;
  for (int c = 0; c < column && c < Columns(m); c++) x += m->columns[c].width;
  return x;
}

int ReportList_GetItemRect(const ReportListModel* m, int item, int kind, int* x, int* y, int* w, int* h) {
  if (!ValidItem(m, item) || item < m->top || item >= m->top + ReportList_RowsShown(m) + 1) return 0;
  *x = -m->scrollX;
  *y = m->headerHeight + (item - m->top) * m->rowHeight;
  *h = m->rowHeight;
  *w = kind == REPORT_RECT_LABEL ? ReportList_GetColumnWidth(m, 0) : ReportList_ColumnLeft(m, Columns(m)) + m->scrollX;
  if (*w < 0) *w = 0;
  return 1;
}

ReportHit ReportList_HitTest(const ReportListModel* m, int x, int y) {
  ReportHit hit{REPORT_HIT_NOWHERE, REPORT_ERR, REPORT_ERR};
  if (x < 0 || y < 0 || x >= m->width || y >= m->height) return hit;
  // The column is found before the header is tested, so header hits carry one too; a zero-width
  // column is never hit.
  for (int c = 0; c < Columns(m); c++) {
    int left = ReportList_ColumnLeft(m, c);
    if (x >= left && x < left + m->columns[c].width) hit.subItem = c;
  }
  if (y < m->headerHeight) {
    hit.where = REPORT_HIT_HEADER;
    return hit;
  }
  int item = m->top + (y - m->headerHeight) / m->rowHeight;
  if (item >= Count(m) || hit.subItem < 0) {
    hit.where = item >= Count(m) ? REPORT_HIT_BELOW : REPORT_HIT_NOWHERE;
    return hit;
  }
  hit.where = REPORT_HIT_ITEM;
  hit.item = item;
  return hit;
}

void ReportList_EnsureVisible(ReportListModel* m, int item) {
  if (!ValidItem(m, item)) return;
  // Counts as one row even when none fits whole, so the item then becomes the top. With 11 rows
  // shown from top 0, item 15 gives top 5.
  int rows = std::max(1, ReportList_RowsShown(m));
  if (item < m->top) m->top = item;
  if (item >= m->top + rows) m->top = item - rows + 1;
}

void ReportList_Scroll(ReportListModel* m, int rows) {
  int last = std::max(0, Count(m) - std::max(1, ReportList_RowsShown(m)));
  m->top = std::clamp(m->top + rows, 0, last);
}

void ReportList_MouseDown(ReportListModel* m, int x, int y, int button, int doubleClick) {
  ReportHit hit = ReportList_HitTest(m, x, y);
  if (hit.where == REPORT_HIT_HEADER) {
    if (button == REPORT_BUTTON_LEFT) m->pressHeader = hit.subItem;
    else if (button == REPORT_BUTTON_RIGHT) Note(m, REPORT_NOTE_HEADER_RCLICK, REPORT_ERR, hit.subItem, x, y, 0);
    return;
  }
  // The row is selected before the button is looked at, so its change notices precede the click's.
  // A press on empty space leaves the selection alone.
  if (hit.item >= 0) SelectOnly(m, hit.item);
  if (button == REPORT_BUTTON_RIGHT) {
    Note(m, REPORT_NOTE_RCLICK, hit.item, hit.subItem, x, y, 0);
    return;
  }
  if (button != REPORT_BUTTON_LEFT) return;
  if (doubleClick) {
    // pressed is not set here, so the release after a double click adds no REPORT_NOTE_CLICK.
    Note(m, REPORT_NOTE_DBLCLK, hit.item, hit.subItem, x, y, 0);
    return;
  }
  // May be -1 on empty space; pressed still records the press so the release can raise a click.
  m->pressItem = hit.item;
  m->pressed = 1;
  m->pressX = x;
  m->pressY = y;
  m->dragging = 0;
}

void ReportList_MouseMove(ReportListModel* m, int x, int y, int leftHeld) {
  if (!leftHeld || m->pressItem < 0 || m->dragging) return;
  // Movement on either axis is enough: from (50, 30), (53, 33) is still a click and (54, 30)
  // starts a drag.
  if (std::abs(x - m->pressX) < REPORT_DRAG_START_PX && std::abs(y - m->pressY) < REPORT_DRAG_START_PX) return;
  m->dragging = 1;
  Note(m, REPORT_NOTE_BEGINDRAG, m->pressItem, 0, m->pressX, m->pressY, 0);
}

void ReportList_MouseUp(ReportListModel* m, int x, int y, int button) {
  if (button != REPORT_BUTTON_LEFT) return;
  if (m->pressHeader >= 0) {
    ReportHit hit = ReportList_HitTest(m, x, y);
    if (hit.where == REPORT_HIT_HEADER && hit.subItem == m->pressHeader) {
      Note(m, REPORT_NOTE_COLUMNCLICK, REPORT_ERR, hit.subItem, x, y, 0);
    }
    m->pressHeader = REPORT_ERR;
    return;
  }
  bool dragged = m->dragging != 0, pressed = m->pressed != 0;
  int item = m->pressItem;
  m->pressItem = REPORT_ERR;
  m->pressed = 0;
  m->dragging = 0;
  if (dragged || !pressed) return;
  ReportHit hit = ReportList_HitTest(m, x, y);
  // The pressed row wins over the row under the release; subItem comes from the release point.
  Note(m, REPORT_NOTE_CLICK, item >= 0 ? item : hit.item, hit.subItem, x, y, 0);
}

void ReportList_KeyDown(ReportListModel* m, int key) {
  Note(m, REPORT_NOTE_KEYDOWN, REPORT_ERR, 0, 0, 0, key);
  if (key == REPORT_KEY_LEFT || key == REPORT_KEY_RIGHT) {
    // Columns wider than the list scroll sideways.
    const int wide = ReportList_ColumnLeft(m, Columns(m)) + m->scrollX;
    // Columns 400 wide in a 300 wide list allow 100: from 96 a right step lands on 100, not 120.
    m->scrollX = std::clamp(m->scrollX + (key == REPORT_KEY_LEFT ? -REPORT_SCROLL_STEP : REPORT_SCROLL_STEP), 0,
                            std::max(0, wide - m->width));
    return;
  }
  int n = Count(m);
  if (n == 0) return;
  int focus = ReportList_GetNextItem(m, -1, REPORT_FOCUSED);
  // One row less than the view: with 11 rows shown from row 0, Page Down on row 10 goes to 20 and
  // top becomes 10, keeping row 10 in sight.
  int page = std::max(1, ReportList_RowsShown(m) - 1);
  int to;
  switch (key) {
    case LISTBOX_KEY_UP: to = focus < 0 ? 0 : focus - 1; break;
    case LISTBOX_KEY_DOWN: to = focus < 0 ? 0 : focus + 1; break;
    case LISTBOX_KEY_PAGE_UP: to = (focus < 0 ? 0 : focus) - page; break;
    case LISTBOX_KEY_PAGE_DOWN: to = (focus < 0 ? 0 : focus) + page; break;
    case LISTBOX_KEY_HOME: to = 0; break;
    case LISTBOX_KEY_END: to = n - 1; break;
    default: return;
  }
  // The moves above may leave the range, such as -1 for Up on row 0; the clamp stops them at the
  // first or last row.
  SelectOnly(m, std::clamp(to, 0, n - 1));
}

std::vector<ReportNote> ReportList_TakeNotes(ReportListModel* m) {
  std::vector<ReportNote> out;
  // The swap leaves notes empty, so each notice is handed out once.
  out.swap(m->notes);
  return out;
}
