// The model of a list box, apart from any window: its items (a text and
// a data word each), which of them are selected, the caret (the item with
// the keyboard focus) and the first item shown. A drop-down combo box keeps
// its dropped list in one of these too (frontend/widgets/combo_model.h).
//
// Selection modes:
//   LISTBOX_SINGLE    one item at most; a click or a move selects the item
//                     under it and the caret follows;
//   LISTBOX_MULTIPLE  a click (or Space) toggles the item under it; arrow
//                     keys move the caret only;
//   LISTBOX_EXTENDED  a click selects one item, Ctrl+click toggles one,
//                     Shift+click (and Shift+arrows) select the run from
//                     the anchor to the item.
// Indexes are 0-based; LISTBOX_ERR (-1) answers a bad index or "none". A
// sorted list places each added text by its letters without regard to case
// (equal texts keep the order they came in).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum { LISTBOX_ERR = -1 };
enum ListBoxMode { LISTBOX_SINGLE = 0, LISTBOX_MULTIPLE = 1, LISTBOX_EXTENDED = 2 };
// Modifier bits of clicks and keys.
enum { LISTBOX_SHIFT = 1, LISTBOX_CTRL = 2 };
// Keys the model understands: the toolkit's key codes (ui_types.h).
enum ListBoxKey {
  LISTBOX_KEY_SPACE = 0x20, LISTBOX_KEY_PAGE_UP = 0x21, LISTBOX_KEY_PAGE_DOWN = 0x22, LISTBOX_KEY_END = 0x23,
  LISTBOX_KEY_HOME = 0x24, LISTBOX_KEY_UP = 0x26, LISTBOX_KEY_DOWN = 0x28,
};

struct ListBoxItem {
  std::string text;
  intptr_t data;
  int selected;  // 1 when selected
};

struct ListBoxModel {
  int mode = LISTBOX_SINGLE;  // ListBoxMode
  int sorted = 0;             // 1: added texts are placed in order
  std::vector<ListBoxItem> items;
  int caret = LISTBOX_ERR;   // the item with the focus rectangle
  int anchor = LISTBOX_ERR;  // where an extended run starts
  int top = 0;               // first item shown
  int rowsShown = 1;         // items that fit in the box (at least 1)
};

void ListBox_Init(ListBoxModel* m, int mode, int sorted, int rowsShown);

// Items. Add places the text at the end (sorted: in order) and returns its
// index; Insert puts it at index (-1 or the count: at the end); Delete
// returns the count left. The selection, caret and anchor stay on their items.
int ListBox_AddString(ListBoxModel* m, const char* text);
int ListBox_InsertString(ListBoxModel* m, int index, const char* text);
int ListBox_DeleteString(ListBoxModel* m, int index);
void ListBox_ResetContent(ListBoxModel* m);
int ListBox_GetCount(const ListBoxModel* m);
// The text of an item into out (cut to size): its length, or LISTBOX_ERR.
int ListBox_GetText(const ListBoxModel* m, int index, char* out, int size);
int ListBox_SetItemData(ListBoxModel* m, int index, intptr_t data);  // 0 or LISTBOX_ERR
intptr_t ListBox_GetItemData(const ListBoxModel* m, int index);    // LISTBOX_ERR for a bad index
// The first item after start (-1: from the top) whose text begins with
// prefix (FindString) or equals text (FindStringExact), letters compared
// without regard to case; the search wraps to the top. LISTBOX_ERR: none.
int ListBox_FindString(const ListBoxModel* m, int start, const char* prefix);
int ListBox_FindStringExact(const ListBoxModel* m, int start, const char* text);

// Selection. SetCurSel (single mode) selects index alone (-1: none) and puts
// the caret there; GetCurSel answers the selected item (single) or the
// caret (other modes). SetSel (multiple and extended modes) selects or
// clears one item, or every item for index -1. 0 or LISTBOX_ERR.
int ListBox_SetCurSel(ListBoxModel* m, int index);
int ListBox_GetCurSel(const ListBoxModel* m);
int ListBox_SetSel(ListBoxModel* m, int index, int on);
int ListBox_GetSel(const ListBoxModel* m, int index);  // 1, 0 or LISTBOX_ERR
int ListBox_GetSelCount(const ListBoxModel* m);
// The selected indexes in order into out (up to max): how many were written.
int ListBox_GetSelItems(const ListBoxModel* m, int* out, int max);
int ListBox_SetCaretIndex(ListBoxModel* m, int index);
int ListBox_GetCaretIndex(const ListBoxModel* m);
int ListBox_SetTopIndex(ListBoxModel* m, int index);

// Input. A click on item index (LISTBOX_ERR: below the last item) with the
// modifier bits, or a key: 1 when the selection changed.
int ListBox_Click(ListBoxModel* m, int index, int modifiers);
int ListBox_Key(ListBoxModel* m, int key, int modifiers);
// Scrolls so that the caret is shown.
void ListBox_ShowCaret(ListBoxModel* m);
