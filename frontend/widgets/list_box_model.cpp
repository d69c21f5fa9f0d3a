/*
 * Keeps a list box's items with their selected flags, the caret, the anchor and the top row, for
 * single, multiple and extended selection. Clicks go through ListBox_Click and movement keys
 * through ListBox_Key and MoveTo; both entry points compare the selection before and after to
 * answer whether it changed. Caret and anchor are item indexes, so inserting and deleting shift
 * them, and ListBox_ShowCaret scrolls the top row after the caret moves.
 */
#include "frontend/widgets/list_box_model.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace {
bool Valid(const ListBoxModel* m, int index) { return index >= 0 && index < static_cast<int>(m->items.size()); }

int Count(const ListBoxModel* m) { return static_cast<int>(m->items.size()); }

// An index that shifts when an item is inserted (delta 1) or removed (-1)
// at place; one on the removed item itself becomes none.
int Shift(int index, int place, int delta) {
  // For an insert at 3, index 2 stays and 3 becomes 4; for a removal at 3, index 4 becomes 3 and 3
  // itself becomes none.
  if (index == LISTBOX_ERR || index < place) return index;
  if (delta < 0 && index == place) return LISTBOX_ERR;
  return index + delta;
}

void ClearAll(ListBoxModel* m) {
  for (ListBoxItem& item : m->items) item.selected = 0;
}

void SelectRun(ListBoxModel* m, int from, int to) {
  ClearAll(m);
  // Without an anchor the run is just the one item.
  if (from == LISTBOX_ERR) from = to;
  // The run may go either way: from 5 to 2 selects 2, 3, 4 and 5.
  for (int i = std::min(from, to); i <= std::max(from, to); i++) m->items[i].selected = 1;
}

std::vector<int> Selection(const ListBoxModel* m) {
  std::vector<int> out;
  for (int i = 0; i < Count(m); i++)
    if (m->items[i].selected) out.push_back(i);
  return out;
}

// Moves the caret to index and selects as the mode says for a key move.
void MoveTo(ListBoxModel* m, int index, int modifiers) {
  m->caret = index;
  // Multiple mode matches neither branch: there a key moves only the caret, and Space does the
  // selecting.
  if (m->mode == LISTBOX_SINGLE) {
    ClearAll(m);
    m->items[index].selected = 1;
  } else if (m->mode == LISTBOX_EXTENDED) {
    // The anchor stays put under Shift, so further Shift moves grow or shrink the same run. Ctrl
    // alone moves the caret and leaves the selection.
    if (modifiers & LISTBOX_SHIFT) {
      SelectRun(m, m->anchor, index);
    } else if (!(modifiers & LISTBOX_CTRL)) {
      SelectRun(m, index, index);
      m->anchor = index;
    }
  }
  ListBox_ShowCaret(m);
}
}  // namespace

void ListBox_Init(ListBoxModel* m, int mode, int sorted, int rowsShown) {
  *m = ListBoxModel{};
  // An unknown mode becomes single selection.
  m->mode = mode == LISTBOX_MULTIPLE || mode == LISTBOX_EXTENDED ? mode : LISTBOX_SINGLE;
  m->sorted = sorted != 0 ? 1 : 0;
  // At least one row, or ListBox_ShowCaret would scroll the top past the caret.
  m->rowsShown = std::max(1, rowsShown);
}

int ListBox_AddString(ListBoxModel* m, const char* text) {
  if (!m->sorted) return ListBox_InsertString(m, -1, text);
  const char* t = text != nullptr ? text : "";
  // Equal strings are passed over too, so a duplicate lands after those already there. The scan
  // relies on the items being in order, which ListBox_InsertString at a caller's index doesn't
  // check.
  int place = 0;
  while (place < Count(m) && strcasecmp(m->items[place].text.c_str(), t) <= 0) place++;
  return ListBox_InsertString(m, place, t);
}

int ListBox_InsertString(ListBoxModel* m, int index, const char* text) {
  if (index == -1) index = Count(m);
  // An index equal to the count is allowed and appends.
  if (index < 0 || index > Count(m)) return LISTBOX_ERR;
  m->items.insert(m->items.begin() + index, ListBoxItem{text != nullptr ? text : "", 0, 0});
  // The selected flags live in the items and move with them; only these two indexes need
  // adjusting.
  m->caret = Shift(m->caret, index, 1);
  m->anchor = Shift(m->anchor, index, 1);
  return index;
}

int ListBox_DeleteString(ListBoxModel* m, int index) {
  if (!Valid(m, index)) return LISTBOX_ERR;
  m->items.erase(m->items.begin() + index);
  m->caret = Shift(m->caret, index, -1);
  m->anchor = Shift(m->anchor, index, -1);
  // Removing one of 5 items with the top at 4 brings it to 3. The inner max keeps the range valid
  // once the list is empty.
  m->top = std::clamp(m->top, 0, std::max(0, Count(m) - 1));
  return Count(m);
}

void ListBox_ResetContent(ListBoxModel* m) {
  m->items.clear();
  m->caret = m->anchor = LISTBOX_ERR;
  m->top = 0;
}

int ListBox_GetCount(const ListBoxModel* m) { return Count(m); }

int ListBox_GetText(const ListBoxModel* m, int index, char* out, int size) {
  if (!Valid(m, index) || out == nullptr || size <= 0) return LISTBOX_ERR;
  const std::string& text = m->items[index].text;
  // Text that doesn't fit is cut: size 4 takes three bytes and the terminator, and the answer is
  // the length copied.
  size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

int ListBox_SetItemData(ListBoxModel* m, int index, intptr_t data) {
  if (!Valid(m, index)) return LISTBOX_ERR;
  m->items[index].data = data;
  return 0;
}

intptr_t ListBox_GetItemData(const ListBoxModel* m, int index) {
  // Stored data equal to LISTBOX_ERR can't be told from a bad index by the answer alone.
  return Valid(m, index) ? m->items[index].data : static_cast<intptr_t>(LISTBOX_ERR);
}

namespace {
int Find(const ListBoxModel* m, int start, const char* text, bool exact) {
  if (text == nullptr || Count(m) == 0) return LISTBOX_ERR;
  size_t n = std::strlen(text);
  // The start item itself is tried last: of 5 items with start 3, the order is 4, 0, 1, 2, 3. An
  // invalid start, such as -1, begins at 0.
  int from = Valid(m, start) ? start + 1 : 0;
  for (int k = 0; k < Count(m); k++) {
    int i = (from + k) % Count(m);
    const std::string& t = m->items[i].text;
    // An empty prefix matches the first item tried.
    bool hit = exact ? strcasecmp(t.c_str(), text) == 0 : t.size() >= n && strncasecmp(t.c_str(), text, n) == 0;
    if (hit) return i;
  }
  return LISTBOX_ERR;
}
}  // namespace

int ListBox_FindString(const ListBoxModel* m, int start, const char* prefix) { return Find(m, start, prefix, false); }

int ListBox_FindStringExact(const ListBoxModel* m, int start, const char* text) { return Find(m, start, text, true); }

int ListBox_SetCurSel(ListBoxModel* m, int index) {
  if (m->mode != LISTBOX_SINGLE) return LISTBOX_ERR;
  // A bad index clears the selection just as -1 does; only the answer differs. The caret stays in
  // both cases.
  if (index != -1 && !Valid(m, index)) {
    ClearAll(m);
    return LISTBOX_ERR;
  }
  ClearAll(m);
  if (index >= 0) {
    m->items[index].selected = 1;
    m->caret = m->anchor = index;
    ListBox_ShowCaret(m);
  }
  return 0;
}

int ListBox_GetCurSel(const ListBoxModel* m) {
  // In the other modes the answer is the caret, whether or not its item is selected.
  if (m->mode != LISTBOX_SINGLE) return m->caret;
  for (int i = 0; i < Count(m); i++)
    if (m->items[i].selected) return i;
  return LISTBOX_ERR;
}

int ListBox_SetSel(ListBoxModel* m, int index, int on) {
  if (m->mode == LISTBOX_SINGLE) return LISTBOX_ERR;
  // Here -1 means every item; the caret and anchor are left alone.
  if (index == -1) {
    for (ListBoxItem& item : m->items) item.selected = on != 0;
    return 0;
  }
  if (!Valid(m, index)) return LISTBOX_ERR;
  m->items[index].selected = on != 0;
  return 0;
}

int ListBox_GetSel(const ListBoxModel* m, int index) { return Valid(m, index) ? m->items[index].selected : LISTBOX_ERR; }

int ListBox_GetSelCount(const ListBoxModel* m) { return static_cast<int>(Selection(m).size()); }

int ListBox_GetSelItems(const ListBoxModel* m, int* out, int max) {
  std::vector<int> selection = Selection(m);
  // A negative max counts as 0, so nothing is written to out.
  int n = std::min(static_cast<int>(selection.size()), std::max(0, max));
  for (int i = 0; i < n; i++) out[i] = selection[i];
  return n;
}

int ListBox_SetCaretIndex(ListBoxModel* m, int index) {
  if (!Valid(m, index)) return LISTBOX_ERR;
  m->caret = index;
  ListBox_ShowCaret(m);
  return 0;
}

int ListBox_GetCaretIndex(const ListBoxModel* m) { return m->caret; }

int ListBox_SetTopIndex(ListBoxModel* m, int index) {
  if (!Valid(m, index)) return LISTBOX_ERR;
  // Stops where the last page fills the box: 20 items with 8 rows allow a top of at most 12.
  m->top = std::min(index, std::max(0, Count(m) - m->rowsShown));
  return 0;
}

void ListBox_ShowCaret(ListBoxModel* m) {
  if (m->caret < 0) return;
  if (m->caret < m->top) m->top = m->caret;
  // Scrolls just far enough to make the caret the last row: with 8 rows and caret 10, the top
  // becomes 3.
  if (m->caret >= m->top + m->rowsShown) m->top = m->caret - m->rowsShown + 1;
}

int ListBox_Click(ListBoxModel* m, int index, int modifiers) {
  if (!Valid(m, index)) return 0;
  std::vector<int> before = Selection(m);
  m->caret = index;
  if (m->mode == LISTBOX_SINGLE) {
    SelectRun(m, index, index);
  } else if (m->mode == LISTBOX_MULTIPLE) {
    m->items[index].selected = !m->items[index].selected;
  } else if (modifiers & LISTBOX_SHIFT) {
    // The anchor isn't moved, so the next Shift click runs from the same item.
    SelectRun(m, m->anchor, index);
  } else if (modifiers & LISTBOX_CTRL) {
    m->items[index].selected = !m->items[index].selected;
    // The toggled item becomes the start of a later Shift run, even when the click deselected it.
    m->anchor = index;
  } else {
    SelectRun(m, index, index);
    m->anchor = index;
  }
  if (m->mode == LISTBOX_SINGLE) m->anchor = index;
  ListBox_ShowCaret(m);
  return Selection(m) != before ? 1 : 0;
}

int ListBox_Key(ListBoxModel* m, int key, int modifiers) {
  int n = Count(m);
  if (n == 0) return 0;
  std::vector<int> before = Selection(m);
  int from = m->caret;
  int to = from;
  switch (key) {
    // The steps may run past either end; the clamp before MoveTo brings them back. A caret of -1
    // goes to item 0 on Up or Down and counts as 0 for paging.
    case LISTBOX_KEY_UP: to = from < 0 ? 0 : from - 1; break;
    case LISTBOX_KEY_DOWN: to = from < 0 ? 0 : from + 1; break;
    case LISTBOX_KEY_PAGE_UP: to = (from < 0 ? 0 : from) - (m->rowsShown - 1 > 0 ? m->rowsShown - 1 : 1); break;
    case LISTBOX_KEY_PAGE_DOWN: to = (from < 0 ? 0 : from) + (m->rowsShown - 1 > 0 ? m->rowsShown - 1 : 1); break;
    case LISTBOX_KEY_HOME: to = 0; break;
    case LISTBOX_KEY_END: to = n - 1; break;
    case LISTBOX_KEY_SPACE:
      // Space reuses the click. Extended mode passes Ctrl so that the item is toggled and the rest
      // of the selection kept.
      if (m->mode != LISTBOX_SINGLE && from >= 0) ListBox_Click(m, from, m->mode == LISTBOX_EXTENDED ? LISTBOX_CTRL : 0);
      return Selection(m) != before ? 1 : 0;
    default: return 0;
  }
  MoveTo(m, std::clamp(to, 0, n - 1), modifiers);
  return Selection(m) != before ? 1 : 0;
}
